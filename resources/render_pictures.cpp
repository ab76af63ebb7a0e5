// Draws every picture the screens show, at the sizes they show it, into a C++
// source file that is built into the program:  ps_render_pictures FILE
// The sizes come from opening each screen as the program does (in an empty
// temporary folder, every question answered as a script would), so a design
// change brings its new sizes with it.

#include <QGuiApplication>
#include <QImage>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/qt/control_widget.h"
#include "resources/pictures.h"

namespace {

using Wanted = std::set<std::tuple<std::string, int, int>>;

// Every picture of the screen's design, shown now or later.
void addPicturesOf(const ps::Form& form, Wanted& wanted) {
    for (const auto& c : form.controls()) {
        const ps::ShownPicture shown = ps::shownPicture(*c);
        if (ps::hasPicture(shown.name) && !shown.size.isEmpty()) {
            wanted.insert({shown.name, shown.size.width(), shown.size.height()});
        }
    }
}

Wanted screensPictures() {
    Wanted wanted;
    const std::filesystem::path home = std::filesystem::current_path();
    char folder[] = "/tmp/ps_render_pictures_XXXXXX";
    if (!mkdtemp(folder)) return wanted;
    std::filesystem::current_path(folder);
    {
        ps::ScriptedDialogs dialogs;
        ps::App app(dialogs);
        for (ps::ScreenId id : {ps::ScreenId::Start, ps::ScreenId::Info, ps::ScreenId::MainMenu, ps::ScreenId::Lotto,
                                ps::ScreenId::Strike, ps::ScreenId::Powerball}) {
            ps::Screen& s = app.screen(id);
            app.show(s);
            if (s.form()) addPicturesOf(*s.form(), wanted);
            app.close(s);
            app.collect();
        }
    }
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
    // The window icon, at the sizes it offers.
    for (int size : {16, 32, 48, 64}) wanted.insert({"icon", size, size});
    return wanted;
}

// Bytes as a string literal: octal escapes, three digits each, so that no
// following character can extend one.
void writeBytes(std::ostream& out, const unsigned char* bytes, std::size_t n) {
    static const char digits[] = "01234567";
    std::string line;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 32 == 0) {
            if (i) out << line << "\"\n";
            line = "    \"";
        }
        const unsigned b = bytes[i];
        line += '\\';
        line += digits[(b >> 6) & 7];
        line += digits[(b >> 3) & 7];
        line += digits[b & 7];
    }
    out << line << "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QGuiApplication qapp(argc, argv);
    const Wanted wanted = screensPictures();
    if (wanted.empty()) return 1;

    const std::string file = argv[1];
    std::ostringstream out;
    out << "// Made by ps_render_pictures from the picture code as the program was built.\n"
           "#include <iterator>\n\n#include \"resources/pictures.h\"\n\nnamespace {\n\n";
    int k = 0;
    for (const auto& [name, w, h] : wanted) {
        QImage img = ps::drawnPicture(name, QSize(w, h)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out << "// " << name << ", " << w << " x " << h << "\n";
        out << "alignas(16) const char picture" << k++ << "[] =\n";
        for (int y = 0; y < h; ++y) {
            writeBytes(out, img.constScanLine(y), static_cast<std::size_t>(w) * 4);
            out << (y + 1 < h ? "\n" : ";\n\n");
        }
    }
    out << "const ps::BuiltPicture pictures[] = {\n";
    k = 0;
    for (const auto& [name, w, h] : wanted) {
        out << "    {\"" << name << "\", " << w << ", " << h << ", reinterpret_cast<const unsigned char*>(picture"
            << k++ << ")},\n";
    }
    out << "};\n\nconst bool registered = (ps::setBuiltPictures(pictures, std::size(pictures)), true);\n\n"
           "}  // namespace\n";
    ps::stopPreparingPictures();
    // The same pictures as last time: the file and its date stay, so the build
    // tool does not compile its megabytes again.
    const std::string made = std::move(out).str();
    {
        std::ifstream old(file, std::ios::binary);
        const std::string was{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
        if (old && was == made) return 0;
    }
    {
        std::ofstream fresh(file + ".new", std::ios::binary);
        fresh << made;
        fresh.close();
        if (!fresh) return 1;
    }
    std::filesystem::rename(file + ".new", file);
    return 0;
}

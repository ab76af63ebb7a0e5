// Pictures of every screen in its main states, for comparing the look before
// and after a change that should not alter it. Offscreen, in a fresh folder
// with draws 700 and 725; the screens are driven through the model as the
// tests drive them, with scripted answers, and each window is grabbed to PNG.
// A message box is not drawn: the window behind it is grabbed as it opens.
//
//   ps_snapshots shoot FOLDER [WALK...] writes FOLDER/<state>.png (of these walks:
//                                       start, info, menu, lotto, strike, powerball)
//   ps_snapshots compare FOLDER FOLDER  lists every picture that differs or is
//                                       missing; exit status 1 if any does

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/qt/qt_host.h"
#include "support/screen_driver.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

struct Step {
    const char* name;  // the picture taken after it
    std::function<void(ScreenDriver&)> input;
};

struct Walk {
    const char* name;
    ScreenId screen;
    std::vector<Step> steps;
};

// A checking screen from its opening to a shown result, then its saved tickets
// on a fresh showing. `typed` is every number of the ticket, two digits each.
Walk checking(const char* name, ScreenId id, const char* lineButton, std::string typed,
              std::function<void(ScreenDriver&)> afterLines) {
    return {name,
            id,
            {
                {"new-ticket", [](ScreenDriver& d) { d.click("BtnCheckNewTicket"); }},
                {"lines-chosen", [=](ScreenDriver& d) { d.click(lineButton); }},
                {"wrong-number", [](ScreenDriver& d) { d.type("99"); }},
                {"first-digit", [=](ScreenDriver& d) { d.type(typed.substr(0, 1)); }},
                {"lines-typed", [=](ScreenDriver& d) { d.type(typed.substr(1)); }},
                {"ticket-done", afterLines},
                {"saved",
                 [](ScreenDriver& d) {
                     d.dialogs.inputs.push_back("7");
                     d.click("BtnSaveTicket");
                 }},
                {"results", [](ScreenDriver& d) { d.click("CmdShowResults"); }},
                {"restart", [](ScreenDriver& d) { d.click("BtnRestart"); }},
                {"reopened", [=](ScreenDriver& d) { d.open(id); }},
                {"saved-tickets", [](ScreenDriver& d) { d.click("BtnCheckSavedTickets"); }},
                {"saved-ticket-opened",
                 [](ScreenDriver& d) { d.pick("LstLottoTicket", d.list("LstLottoTicket").items().front()); }},
            }};
}

std::vector<Walk> walks() {
    const auto none = [](ScreenDriver&) {};
    return {
        {"start", ScreenId::Start, {}},
        {"info", ScreenId::Info, {}},
        {"menu",
         ScreenId::MainMenu,
         {
             {"draw-700", [](ScreenDriver& d) { d.pick("List1", "700"); }},
             {"games", [](ScreenDriver& d) { d.click("BtnCheckTickets"); }},
             {"cancelled", [](ScreenDriver& d) { d.click("BtnCancel"); }},
             {"lotto-draw",
              [](ScreenDriver& d) {
                  d.dialogs.inputs.push_back("726");
                  d.alt('L');
              }},
             {"lotto-draw-wrong", [](ScreenDriver& d) { d.type("0599"); }},
             {"lotto-draw-typed", [](ScreenDriver& d) { d.type("3105401223190703"); }},
             {"lotto-draw-saved", [](ScreenDriver& d) { d.click("BtnYes"); }},
             {"strike-draw",
              [](ScreenDriver& d) {
                  d.dialogs.inputs.push_back("727");
                  d.alt('S');
              }},
             {"strike-draw-typed", [](ScreenDriver& d) { d.type("17033822"); }},
             {"strike-draw-saved", [](ScreenDriver& d) { d.click("BtnYes2"); }},
         }},
        checking("lotto", ScreenId::Lotto, "BtnLineD",
                 "030917223038"
                 "030911172230"
                 "010203040506"
                 "030910111213",
                 none),
        checking("strike", ScreenId::Strike, "BtnLineB",
                 "17033822"
                 "03172238",
                 none),
        checking("powerball", ScreenId::Powerball, "BtnLineD",
                 "030917223038"
                 "030911172230"
                 "010203040506"
                 "030910111213",
                 [](ScreenDriver& d) {
                     d.click("BtnYes");
                     d.type("04");
                 }),
    };
}

// Writes FOLDER/<walk>-<step>.png; message boxes as <walk>-<step>-box<n>.png.
int shoot(const QString& folder, const QStringList& only) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "ps_snapshots: cannot make %s\n", qPrintable(folder));
        return 2;
    }
    int failed = 0;
    for (const Walk& walk : walks()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(walk.name))) continue;
        ScopedTempFolder files;
        installDraw725();
        put("700", "700\r\nX0102030405060708\r\nZ01020304\r\n");
        ScreenDriver d;
        QtHost host(d.app);
        std::string shot;
        int boxes = 0;
        auto grab = [&](const std::string& name) {
            host.syncAll();
            Screen* open = d.app.openScreen();
            QWidget* w = open && open->form() ? host.window(*open->form()) : nullptr;
            const QString file = folder + "/" + QString::fromStdString(name) + ".png";
            if (!w || !w->grab().save(file)) {
                std::fprintf(stderr, "ps_snapshots: no picture for %s\n", name.c_str());
                ++failed;
            }
        };
        d.dialogs.onAsk = [&](const ScriptedDialogs::Asked&) { grab(shot + "-box" + std::to_string(++boxes)); };
        try {
            shot = walk.name;
            d.open(walk.screen);
            grab(shot);
            for (const Step& s : walk.steps) {
                shot = std::string(walk.name) + "-" + s.name;
                boxes = 0;
                s.input(d);
                grab(shot);
            }
        } catch (const std::exception& e) {
            // The walk no longer fits the screen: the pictures after this one are missing.
            std::fprintf(stderr, "ps_snapshots: %s: %s\n", shot.c_str(), e.what());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

int compare(const QString& a, const QString& b) {
    QStringList names = QDir(a).entryList({"*.png"}, QDir::Files);
    for (const QString& n : QDir(b).entryList({"*.png"}, QDir::Files)) {
        if (!names.contains(n)) names.append(n);
    }
    names.sort();
    int differ = 0;
    for (const QString& n : names) {
        const QImage x(a + "/" + n), y(b + "/" + n);
        if (x.isNull() || y.isNull()) {
            std::printf("%s: only in %s\n", qPrintable(n), qPrintable(x.isNull() ? b : a));
            ++differ;
            continue;
        }
        const QImage p = x.convertToFormat(QImage::Format_ARGB32), q = y.convertToFormat(QImage::Format_ARGB32);
        if (p.size() != q.size()) {
            std::printf("%s: %dx%d against %dx%d\n", qPrintable(n), p.width(), p.height(), q.width(), q.height());
            ++differ;
            continue;
        }
        long pixels = 0;
        for (int row = 0; row < p.height(); ++row) {
            const auto* r = reinterpret_cast<const QRgb*>(p.constScanLine(row));
            const auto* s = reinterpret_cast<const QRgb*>(q.constScanLine(row));
            for (int col = 0; col < p.width(); ++col) pixels += r[col] != s[col];
        }
        if (pixels) {
            std::printf("%s: %ld pixels differ\n", qPrintable(n), pixels);
            ++differ;
        }
    }
    std::printf("%lld pictures compared, %d differ\n", static_cast<long long>(names.size()), differ);
    return differ || names.isEmpty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc >= 3 && std::strcmp(argv[1], "shoot") == 0) {
        QStringList only;
        for (int i = 3; i < argc; ++i) only.append(QString::fromLocal8Bit(argv[i]));
        return shoot(QDir(argv[2]).absolutePath(), only);
    }
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return compare(argv[2], argv[3]);
    std::fprintf(stderr, "usage: ps_snapshots shoot FOLDER [WALK...] | compare FOLDER FOLDER\n");
    return 2;
}

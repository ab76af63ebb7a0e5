// Types a Lotto ticket on the Lotto screen, headless, saves it under 7 and
// tells what the screen said, so that inject_screen_save_faults.sh can fail the
// save's system calls one at a time; ctest runs it through that script.
//   screen_save_probe old|new   (in a folder holding the current draw)
// exit 0: the screen showed "Has been Saved"; 1: it did not; 2: bad usage.

#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/form.h"
#include "checking/game_rules.h"

using namespace ps;

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "old") != 0 && std::strcmp(argv[1], "new") != 0)) {
        std::fprintf(stderr, "usage: screen_save_probe old|new\n");
        return 2;
    }
    // Four lines before, fourteen after: the new file is longer and differs
    // from its very first line on.
    const bool fresh = std::strcmp(argv[1], "new") == 0;
    const int lines = fresh ? 14 : 4;
    ScriptedDialogs dialogs;
    dialogs.inputs = {"7"};
    App app(dialogs);
    app.start(ScreenId::Lotto);
    Form& f = *app.openScreen()->form();
    f.click(f.button("BtnCheckNewTicket"));
    f.click(f.button(std::string("BtnLine") + lineLetter(lines)));
    for (int line = 1; line <= lines; ++line) {
        for (int i = 0; i < 6; ++i) {
            const int n = line + 5 * i + (fresh ? 1 : 0);
            f.typeText(std::to_string(n / 10) + std::to_string(n % 10));
        }
    }
    Button& save = f.button("BtnSaveTicket");
    if (!save.visible()) {
        std::fprintf(stderr, "the ticket did not complete\n");
        return 2;
    }
    f.click(save);
    const Label& status = f.label("LblSaved");
    const bool saved = status.visible() && status.caption == "Ticket Lotto # 7 Has been Saved";
    // Printing may fail under fault injection too; the exit code is the answer.
    std::printf("%s\n", saved ? "saved" : "not saved");
    return saved ? 0 : 1;
}

// Enters the Lotto numbers of one draw on the main menu, headless, answers
// "DRAW ALERT" with Yes if it is asked, confirms with Yes and tells what the
// menu said, so that inject_draw_save_faults.sh can fail the save's system
// calls one at a time; ctest runs it through that script.
//   draw_save_probe DRAW   (in a folder holding the current draw)
// exit 0: saved, no message; 1: "The Draw could not be saved"; 3: the message
// that the draw was saved but could not be made current; 2: anything else.

#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/form.h"

using namespace ps;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_save_probe DRAW\n");
        return 2;
    }
    ScriptedDialogs dialogs;
    dialogs.inputs = {argv[1]};
    dialogs.answers = {Answer::Yes};
    App app(dialogs);
    app.start(ScreenId::MainMenu);
    Form& f = *app.openScreen()->form();
    f.pressAlt('L');
    f.typeText("0512192331400703");
    Button& yes = f.button("BtnYes");
    if (!yes.visible()) {
        std::fprintf(stderr, "the entry did not reach its question\n");
        return 2;
    }
    dialogs.asked.clear();
    f.click(yes);
    int answer = 2;
    if (dialogs.asked.empty()) {
        answer = f.button("BtnEnterLottoDrawNumbers").visible() ? 0 : 2;
    } else if (dialogs.asked.size() == 1) {
        const std::string& said = dialogs.asked[0].text;
        if (said == "The Draw could not be saved") answer = 1;
        if (said == "The Draw was saved, but the Draw Number could not be saved") answer = 3;
    }
    // Printing may fail under fault injection too; the exit code is the answer.
    std::printf("%d\n", answer);
    return answer;
}

// Enters the Lotto numbers of one draw on the main menu, headless, answers
// "DRAW ALERT" if it is asked, confirms with Yes and tells what the menu said,
// so that inject_draw_save_faults.sh can fail the save's system calls one at a
// time; ctest runs it through that script.
//   draw_save_probe DRAW [no|again]   (in a folder holding the current draw)
// "DRAW ALERT" is answered Yes, or No with "no"; with "again", Yes is pressed
// once more after the draw was saved but could not be made current, and the
// answer is what that second press gave.
// exit 0: saved, no message; 1: "The Draw could not be saved" (at the prompt
// or after Yes); 3: the message that the draw was saved but could not be made
// current; 4: "DRAW ALERT" answered No, back at the menu; 2: anything else.

#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/form.h"

using namespace ps;

namespace {

// What the menu said since the last look: the code of its one message.
int said(const ScriptedDialogs& dialogs) {
    int answer = 2;
    int messages = 0;
    for (const auto& a : dialogs.asked) {
        if (a.isInput || a.title == "DRAW ALERT") continue;
        ++messages;
        if (a.text == "The Draw could not be saved") answer = 1;
        if (a.text == "The Draw was saved, but the Draw Number could not be saved") answer = 3;
    }
    return messages == 1 ? answer : 2;
}

bool alerted(const ScriptedDialogs& dialogs) {
    for (const auto& a : dialogs.asked) {
        if (a.title == "DRAW ALERT") return true;
    }
    return false;
}

int probe(const std::string& draw, const std::string& mode) {
    ScriptedDialogs dialogs;
    dialogs.inputs = {draw};
    dialogs.answers = {mode == "no" ? Answer::No : Answer::Yes};
    App app(dialogs);
    app.start(ScreenId::MainMenu);
    Form& f = *app.openScreen()->form();
    f.pressAlt('L');
    if (!f.textBox("TxtDrawnNumbers", 1).visible()) {
        // Turned back at the prompt.
        if (!f.button("BtnEnterLottoDrawNumbers").visible()) return 2;
        if (dialogs.asked.size() == 2 && alerted(dialogs)) return 4;
        return said(dialogs);
    }
    f.typeText("0512192331400703");
    Button& yes = f.button("BtnYes");
    if (!yes.visible()) {
        std::fprintf(stderr, "the entry did not reach its question\n");
        return 2;
    }
    for (int press = 1;; ++press) {
        dialogs.asked.clear();
        f.click(yes);
        if (dialogs.asked.empty()) return f.button("BtnEnterLottoDrawNumbers").visible() ? 0 : 2;
        const int answer = said(dialogs);
        if (answer != 3 || mode != "again" || press == 2) return answer;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && mode != "no" && mode != "again")) {
        std::fprintf(stderr, "usage: draw_save_probe DRAW [no|again]\n");
        return 2;
    }
    const int answer = probe(argv[1], mode);
    // Printing may fail under fault injection too; the exit code is the answer.
    std::printf("%d\n", answer);
    return answer;
}

// Typing a ticket: the line choice prepares the grid for N lines, then the
// entry scan drives the boxes until the last number is complete.

#include "app/convert.h"
#include "checking/checking_screen.h"

namespace ps {

namespace {

// Builds the entry scan's rules from the game: numbers may go up to the game's highest number, and
// each line is tested for order when the game's rules ask for it, otherwise for repeats.
EntryRules ticketRules(const GameRules& rules) {
    EntryRules r;
    r.maximum = rules.game.highestNumber;
    r.rangeMessage = rangeWarning40;
    r.lineTest = rules.orderTest ? LineTest::Order : LineTest::Repeat;
    r.firstBoxTabStop = true;
    r.showNextOnAdvance = true;
    return r;
}

}  // namespace

// Wires the entry scan to this screen: it asks lastTicketBox for its end, calls prompt for each
// box it handles and completed once the last number is in.
CheckingScreen::CheckingScreen(App& app, const GameRules& rules)
    : Screen(app, rules.formName), rules_(rules), scan_(app.dialogs(), ticketRules(rules)) {
    scan_.lastBox = [this] { return lastTicketBox(); };
    scan_.passStart = [this] {
        if (rules_.hidesResultsEachPass) c_->CmdShowResults->setVisible(false);
    };
    scan_.afterRangeMessage = [this](int) {
        if (rules_.promptBackAfterWarning) c_->LblEnterLine->setVisible(true);
    };
    // The prompt label is hidden while EntBox may move and recaption it, then shown again, so it
    // never shows half changed.
    scan_.prompt = [this](int k, int& lineStart) {
        c_->LblEnterLine->setVisible(false);
        EntBox(k, lineStart);
        c_->LblEnterLine->setVisible(true);
    };
    // completeTicket runs before true is returned to the scan.
    scan_.completed = [this](int) {
        completeTicket();
        return true;
    };
}

// ---- Line choice -----------------------------------------------------------

void CheckingScreen::lineChoice(int lines) {
    CheckingControls& c = *c_;
    // NoOfLines must be set first, because OwnNumRoutine and coverTop both size the grid from it.
    d_.NoOfLines = lines;
    // OwnNumRoutine paints the cover light yellow, so the grey for the longest ticket has to come
    // after this call.
    OwnNumRoutine();
    TextBox& cover = c.boxes(coverBox(rules_.game.id));
    cover.top = coverTop(rules_, lines);
    // The longest ticket has no row after it: its cover lies grey below the panel.
    if (lines == rules_.game.maxLines) cover.back = colors::lightGrey;
    cover.setVisible(true);
    // Box 1 is unlocked so that typing starts there.
    c.boxes(1).locked = false;
}

void CheckingScreen::OwnNumRoutine() {
    CheckingControls& c = *c_;
    const int n = d_.NoOfLines;
    const int perLine = rules_.game.perLine;
    // Boxes past the ticket are hidden: with six per line and three lines, boxes 19 up to maxBox.
    for (int k = perLine * n + 1; k <= rules_.game.maxBox(); ++k) c.boxes(k).setVisible(false);
    for (int k = 1; k <= perLine * n; ++k) {
        c.IntResult(k).setText(" ");
        c.IntResult(k).back = colors::lightYellow;
        c.IntResult(k).accessible.description.clear();
    }
    // The emptying reaches rules_.emptiedPastTicket boxes beyond the ticket, so a few boxes after
    // the last line are cleared as well.
    const int emptied = perLine * n + rules_.emptiedPastTicket;
    for (int k = 1; k <= emptied; ++k) {
        TextBox& box = c.boxes(k);
        box.setText(" ");
        box.back = colors::white;
        box.border = Border::Single;
        // An opened ticket's boxes were flat; the spare boxes past the grid
        // (the longest ticket's) keep the flat frame they are designed with.
        if (k <= rules_.game.maxBox()) box.flat = false;
    }
    for (int k = 1; k <= perLine * n; ++k) c.boxes(k).setVisible(true);
    for (int k = 1; k <= rules_.game.maxLines; ++k) {
        c.TextATxt(k).setVisible(k <= n);
        c.TextBTxt(k).setVisible(k <= n);
    }
    // A typing font size of 0 or less leaves the boxes' font size as it is.
    if (rules_.typingFontSize > 0) {
        for (int k = 1; k <= rules_.game.maxBox(); ++k) c.boxes(k).font.size = rules_.typingFontSize;
    }
    c.TxtNoofLines->setVisible(false);
    c.BtnCancel->setVisible(false);
    for (auto& [lines, b] : c.lineButtons) b->setVisible(false);
    c.LblEnterLine->setVisible(true);
    message(texts::backtrackHint, 615);
    c.boxes(coverBox(rules_.game.id)).back = colors::lightYellow;
    c.boxes(1).setFocus();
}

// ---- Entry scan ------------------------------------------------------------

void CheckingScreen::LineA_Change() { scan_.pass(c_->boxes); }

void CheckingScreen::EntBox(int k, int& lineStart) {
    const int perLine = rules_.game.perLine;
    if (k % perLine != 0) return;
    const int line = k / perLine;                          // the line just finished
    if (line < 1 || line >= rules_.game.maxLines) return;  // none after the last line
    const char next = lineLetter(line + 1);
    Label& prompt = *c_->LblEnterLine;
    prompt.caption = std::string("Line ") + next + " -- Enter the " + std::to_string(perLine) + " Two Digit numbers";
    prompt.top = promptTop(rules_.game.id, line + 1);
    lineStart = perLine * line + 1;
}

// Lotto and Strike: the typed ticket is complete and is matched at once.
void CheckingScreen::completeTicket() {
    CheckingControls& c = *c_;
    // The box after the ticket stays unlocked and takes the focus, so typing leaves the ticket's
    // boxes.
    const int last = lastTicketBox();
    lockBoxesOutsideTicket(true);
    c.boxes(last + 1).setFocus();
    // The numbers must be read into TicketNums, and DrawMain filled, before matchTicket matches
    // them.
    takeTicket();
    c.LblSpaceBar->setVisible(false);
    c.LblEnterLine->setVisible(false);
    for (int i = 1; i <= last; ++i) {
        TextBox& box = c.boxes(i);
        box.back = colors::lightYellow;
        box.border = Border::None;
        if (rules_.finishedFontSize > 0) box.font.size = rules_.finishedFontSize;
    }
    matchTicket();
    c.boxes(1).tabStop = false;
    offerSave();
}

void CheckingScreen::takeTicket() {
    // Each box's leading whole number goes to TicketNums at the box's own index, starting at 1.
    for (int i = 1; i <= lastTicketBox(); ++i) {
        d_.TicketNums[static_cast<std::size_t>(i)] = static_cast<int>(leadingWhole(c_->boxes(i).text()));
    }
    // Strike lines are matched against DrawNums directly; the other games read the six main
    // numbers from DrawMain.
    if (!rules_.strikeLine) {
        for (int k = 1; k <= 6; ++k)
            d_.DrawMain[static_cast<std::size_t>(k)] = d_.DrawNums[static_cast<std::size_t>(k)];
    }
}

void CheckingScreen::matchTicket() {
    const int last = lastTicketBox();
    // The result cells are unlocked only while NumberSortRoutine marks them, then locked again.
    for (int i = 1; i <= last; ++i) c_->IntResult(i).locked = false;
    NumberSortRoutine();
    for (int i = 1; i <= last; ++i) c_->IntResult(i).locked = true;
}

void CheckingScreen::offerSave() {
    CheckingControls& c = *c_;
    c.BtnCheckNewTicket->setVisible(false);
    message(texts::savedTicketHint, 880);
    c.BtnSaveTicket->setVisible(true);
    c.CmdShowResults->setVisible(true);
    c.CmdShowResults->setFocus();
}

// Powerball: the six-number lines are typed; the Powerball numbers follow.
void PowerballScreen::completeTicket() {
    CheckingControls& c = *c_;
    c.LblEnterLine->setVisible(false);
    TextBox& question = *c.TxtNoofLines;
    question.left = 4360;
    question.width = 3300;
    question.setText(texts::samePowerballQuestion);
    question.setVisible(true);
    c.BtnYes->top = 2000;
    c.BtnNo->top = 2000;
    c.BtnYes->setVisible(true);
    c.BtnNo->setVisible(true);
    // Box 1 leaves the tab order, as it does once any ticket is complete.
    c.boxes(1).tabStop = false;
    c.BtnYes->setFocus();
}

}  // namespace ps

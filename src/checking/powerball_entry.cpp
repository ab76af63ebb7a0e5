// The Powerball numbers of a typed Powerball ticket: after the six-number
// lines, one number for all lines ("&Yes") or one per line ("&No").

#include "app/convert.h"
#include "checking/checking_screen.h"

namespace ps {

namespace {

EntryRules powerballEntryRules(bool single) {
    EntryRules r;
    r.maximum = games::powerball.highestPowerball;
    r.rangeMessage = rangeWarning08;
    r.lineTest = LineTest::None;
    r.firstBoxTabStop = true;
    r.showNextOnAdvance = !single;
    return r;
}

}  // namespace

PowerballScreen::PowerballScreen(App& app)
    : CheckingScreen(app, powerballRules),
      singleScan_(app.dialogs(), powerballEntryRules(true)),
      columnScan_(app.dialogs(), powerballEntryRules(false)) {
    singleScan_.lastBox = [] { return 1; };
    singleScan_.boxesExamined = [] { return 2; };
    // A refused single number leaves its box green; a key refused in the
    // parking box at the bottom edge leaves it the grey of the spare boxes.
    singleScan_.recolour = [](TextBox& box, int k) { box.back = k == 1 ? colors::green : colors::lightGrey; };
    singleScan_.completed = [this](int k) { return singleDone(k); };

    columnScan_.lastBox = [this] { return d_.NoOfLines; };
    columnScan_.boxesExamined = [this] { return d_.NoOfLines + 1; };
    // Box 15, the parking box of a 14-line ticket, is a grey spare at the bottom edge.
    columnScan_.recolour = [](TextBox& box, int k) { box.back = k == 15 ? colors::lightGrey : colors::white; };
    columnScan_.prompt = [this](int k, int&) {
        c_->LblEnterLine->setVisible(false);
        PBEntBox(k);
        c_->LblEnterLine->setVisible(true);
    };
    columnScan_.completed = [this](int) {
        completePowerball();
        return false;  // the pass goes on with the parking box
    };
}

void PowerballScreen::build(Form& f) {
    CheckingScreen::build(f);
    for (auto& [k, box] : c_->TxtPwrBallNumber.items()) box->onChange = [this] { TxtPwrBallNumber_Change(); };
    for (auto& [k, box] : c_->TxtPowerBall.items()) box->onChange = [this] { TxtPowerBall_Change(); };
    c_->BtnYes->onClick = [this] { BtnYes_Click(); };
    c_->BtnNo->onClick = [this] { BtnNo_Click(); };
}

void PowerballScreen::TxtPwrBallNumber_Change() { singleScan_.pass(c_->TxtPwrBallNumber); }

void PowerballScreen::TxtPowerBall_Change() { columnScan_.pass(c_->TxtPowerBall); }

// ---- The answers -----------------------------------------------------------

void PowerballScreen::BtnYes_Click() {
    CheckingControls& c = *c_;
    const int n = d_.NoOfLines;
    // The six-number lines are done: no box of the grid outside them takes
    // typing, which would ask the question again.
    CheckingScreen::lockBoxesOutsideTicket();
    d_.SamePowerBall = 1;
    for (int k = 1; k <= n; ++k) {
        TextBox& box = c.TxtPowerBall(k);
        box.back = colors::white;
        box.border = Border::Single;
        box.setVisible(true);
    }
    c.BtnYes->setVisible(false);
    c.BtnNo->setVisible(false);
    TextBox& prompt = *c.TxtNoofLines;
    prompt.left = 4000;
    prompt.width = 2800;
    prompt.back = colors::darkBlue;
    prompt.fore = colors::white;
    prompt.setText("Enter the 2 Digit PowerBall Number");
    c.TxtPwrBallNumber(1).setVisible(true);
    c.TxtPwrBallNumber(1).setFocus();
}

void PowerballScreen::BtnNo_Click() {
    CheckingControls& c = *c_;
    const int n = d_.NoOfLines;
    CheckingScreen::lockBoxesOutsideTicket();
    d_.SamePowerBall = 0;
    for (int k = 1; k <= n; ++k) {
        TextBox& box = c.TxtPowerBall(k);
        box.setText(" ");
        box.fore = colors::black;
        box.back = colors::white;
        box.border = Border::Single;
        box.setVisible(true);
    }
    c.BtnYes->setVisible(false);
    c.BtnNo->setVisible(false);
    c.TxtNoofLines->setVisible(false);
    Label& prompt = *c.LblEnterLine;
    prompt.caption = "Line A -- Enter the Two Digit PowerBall Number";
    prompt.top = 1500;
    prompt.width = 3500;
    prompt.setVisible(true);
    c.TxtPowerBall(1).locked = false;
    c.TxtPowerBall(1).setVisible(true);
    c.TxtPowerBall(1).setFocus();
}

// ---- The two entries -------------------------------------------------------

void PowerballScreen::PBEntBox(int k) {
    if (k < 1 || k > 13) return;
    Label& prompt = *c_->LblEnterLine;
    prompt.caption = std::string("Line ") + lineLetter(k + 1) + " -- Enter the Two Digit PowerBall number";
    prompt.top = promptTop(Game::Powerball, k + 1);
}

// The single number is complete: every line's box gets it, which completes
// the ticket through the column's own entry scan.
bool PowerballScreen::singleDone(int) {
    CheckingControls& c = *c_;
    const int n = d_.NoOfLines;
    const std::string number = c.TxtPwrBallNumber(1).text();
    for (int k = 1; k <= n; ++k) c.TxtPowerBall(k).setText(number);
    paintColumnDone();
    c.TxtNoofLines->setVisible(false);
    c.TxtPwrBallNumber(1).setVisible(false);
    offerSave();
    return false;
}

void PowerballScreen::paintColumnDone() {
    for (int k = 1; k <= d_.NoOfLines; ++k) {
        TextBox& box = c_->TxtPowerBall(k);
        box.back = colors::green;
        box.border = Border::None;
        box.fore = colors::white;
        box.setVisible(true);
    }
}

void PowerballScreen::completePowerball() {
    CheckingControls& c = *c_;
    const int n = d_.NoOfLines;
    const int last = lastTicketBox();
    lockBoxesOutsideTicket(true);
    c.LblEnterLine->setVisible(false);
    c.LblSpaceBar->setVisible(false);
    takeTicket();
    for (int i = 1; i <= last + 1; ++i) {
        c.boxes(i).back = colors::lightYellow;
        c.boxes(i).border = Border::None;
    }
    // Only this ticket's Powerball matches may show.
    for (int k = 1; k <= n; ++k) {
        TextBox& cell = c.TxtPwrBall(k);
        cell.back = colors::lightYellow;
        cell.accessible.description.clear();
        cell.border = Border::None;
        cell.setVisible(true);
    }
    matchTicket();
    paintColumnDone();
    PwrBallBox();
    offerSave();
}

void PowerballScreen::PwrBallBox() {
    const int n = d_.NoOfLines;
    if (n < 4 || n > 13) return;  // 14 lines: the parking box is the spare at the bottom edge
    TextBox& cover = c_->TxtPowerBall(17);
    cover.top = rowTop(Game::Powerball, n + 1);  // the row after the last line
    cover.setVisible(true);
}

// The column past the ticket (its parking box, spares and cover) and the
// single entry's parking and spare boxes too: a key in any of them would redo
// the completion over the saved status or the results.
void PowerballScreen::lockBoxesOutsideTicket(bool keepParking) {
    CheckingScreen::lockBoxesOutsideTicket(keepParking);
    const int n = d_.NoOfLines;
    for (auto& [k, box] : c_->TxtPowerBall.items()) {
        if (k > n && !(keepParking && k == n + 1)) box->locked = true;
    }
    for (auto& [k, box] : c_->TxtPwrBallNumber.items()) {
        if (k > 1 && !(keepParking && k == 2)) box->locked = true;
    }
}

// ---- Opening a saved ticket --------------------------------------------------

void PowerballScreen::openPowerballColumn(const std::vector<std::string>& fields) {
    CheckingControls& c = *c_;
    for (int j = 1; j <= d_.NoOfLines && j <= static_cast<int>(fields.size()); ++j) {
        c.TxtPowerBall(j).setText(fields[static_cast<std::size_t>(j - 1)]);
    }
    for (int k = 1; k <= 14; ++k) {
        c.TxtPwrBall(k).back = colors::lightYellow;
        TextBox& box = c.TxtPowerBall(k);
        box.back = colors::lightYellow;
        box.border = Border::None;
        box.flat = true;
        box.setVisible(false);
    }
    for (int k = 1; k <= d_.NoOfLines; ++k) {
        c.TxtPowerBall(k).flat = true;
        c.TxtPowerBall(k).setVisible(true);
        c.TxtPwrBall(k).flat = true;
        c.TxtPwrBall(k).setVisible(true);
    }
}

void PowerballScreen::paintOpenedColumn() {
    paintColumnDone();
    for (int k = 1; k <= d_.NoOfLines; ++k) c_->TxtPowerBall(k).flat = true;
}

}  // namespace ps

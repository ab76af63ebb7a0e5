/*
 * Lays out the main menu's controls and wires their events, then loads and shows the current draw
 * and handles the draw list and the ticket-checking menu. build must run first: it creates every
 * control that the handlers reach through pointers and control arrays, sets up the entry scans,
 * and only then attaches the change handlers. Form_Load reads the draw named in "DrawNumber" into
 * draw_, shows its number and its Lotto and Strike lines, and fills the draw and ticket lists. A
 * pick in the draw list replaces draw_ and, while an entry is open, moves entryDrawNo_ to the
 * picked draw.
 */
#include "draws/main_menu.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "app/design.h"
#include "draws/draw_pick.h"
#include "tickets/ticket_list.h"

namespace ps {

namespace {

// A text box of the screen; none of them is a tab stop.
TextBox& box(Form& f, const std::string& name, int index, int left, int top, int width, int height) {
    return displayBox(f, name, index, {left, top, width, height}, "");
}

// A grid cell or caption that only shows: light yellow, borderless, locked.
TextBox& cell(Form& f, const std::string& name, int index, int left, int top, int width, int height) {
    TextBox& t = box(f, name, index, left, top, width, height);
    t.border = Border::None;
    t.back = colors::lightYellow;
    t.locked = true;
    return t;
}

// A box of the draw entries: one blank at rest, centred.
TextBox& entryBox(Form& f, const std::string& name, int index, int left, int top, int width, int height) {
    TextBox& t = box(f, name, index, left, top, width, height);
    t.align = Align::Center;
    // The single blank is the resting text of every entry box; EmptyEntryBoxes and
    // RejectDrawNumbers write the same " " back.
    t.setText(" ");
    return t;
}

// The bonus number's and the Powerball's boxes: white bold figures, centred, on their colour.
TextBox& ballBox(TextBox& t, Color back) {
    t.back = back;
    t.fore = colors::white;
    t.font.bold = true;
    t.font.size = 9.75;
    t.align = Align::Center;
    // Returns the box it was given, so a call can wrap box(...) or entryBox(...) inline, as the
    // draw rows and entry rows below do.
    return t;
}

// A parking or spare box of the draw entries: light grey, flat, locked; it
// holds nothing a screen reader should read.
TextBox& parkingBox(Form& f, const std::string& name, int index, int left, int top, int width, int height) {
    TextBox& t = entryBox(f, name, index, left, top, width, height);
    t.back = colors::lightGrey;
    t.flat = true;
    // DrawEntryCompleted depends on the parking box taking no keystrokes, and locks it again
    // there.
    t.locked = true;
    t.accessible.decorative = true;
    return t;
}

}  // namespace

void MainMenu::build(Form& f) {
    setUpWindow(f, 11880, 8595, true);

    // Emptied first so that each array holds only the boxes this build sets; set(k, ...) places
    // each box under its index k.
    TxtDrawnNumbers2.clear();
    TxtStrikeNumbers2.clear();
    TxtDrawnNumbers.clear();
    TxtDrawnNumeric.clear();
    TxtStrikeNumbers.clear();

    // Title.
    Label& title = label(f, "lblLotto", {3480, 120, 4935, 705}, "Lotto Prizesifter", colors::red);
    title.fore = colors::darkGrey;
    title.font.size = 24;
    title.font.bold = true;
    title.align = Align::Center;
    title.border = Border::Single;

    // Shadows first, so that the panels lie over them.
    decoration(f, "Label7", {120, 360, 90, 5790}, colors::grey);
    decoration(f, "Label8", {210, 6045, 2805, 105}, colors::grey);
    decoration(f, "Label4", {11700, 360, 90, 5790}, colors::grey);
    decoration(f, "Label5", {8895, 6045, 2805, 105}, colors::grey);

    // Left panel: the sample ticket.
    decoration(f, "Label1", {210, 120, 3000, 5925}, colors::lightYellow);
    document(f, "OLE5", {255, 165, 2895, 675}, "logo");
    document(f, "OLE6", {2955, 165, 165, 225}, "mark");
    cardHeading(f, "Label3", 360, 960);
    sampleTicket(f, 480, 915, 1680, "", TextATxt, LineA);
    picture(f, "Image1", {480, 4620, 2370, 1320}, "banknotes");

    // Right panel: an empty prize grid. It never shows a result here: decoration to a screen reader.
    decoration(f, "Label2", {8692, 120, 3000, 5925}, colors::lightYellow);
    document(f, "OLE1", {8745, 165, 2895, 675}, "logo");
    document(f, "OLE2", {11445, 165, 165, 195}, "mark");
    // A lone box takes -1 as its index, as TxtDrawBox does, while array boxes take 1 on.
    TextBox& prizes = cell(f, "TxtLottoPrizes", -1, 8970, 1035, 2415, 285);
    prizes.font = Font{"Arial", 12, true};
    prizes.setText("LOTTO PRIZES");
    for (int r = 0; r < 14; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Cells are numbered 1 to 84 row by row: row r = 1, column c = 2 gives k = 9, placed
            // at left 9450 + 600 = 10050 and top 1500 + 255 = 1755.
            const int k = 6 * r + c + 1;
            TextBox& t = cell(f, "IntResult", k, 9450 + 300 * c, 1500 + 255 * r, 300, 250);
            t.accessible.decorative = true;
        }
    }
    picture(f, "Image3", {8970, 5280, 1050, 600}, "banknotes");
    picture(f, "Image4", {10290, 5280, 975, 615}, "coins");

    // Menu, game choice and the buttons of every state.
    BtnEnterLottoDrawNumbers =
        &plainButton(f, "BtnEnterLottoDrawNumbers", {4020, 4680, 3855, 325}, "Enter &Lotto Winning Numbers");
    BtnEnterStrikeNumbers =
        &plainButton(f, "BtnEnterStrikeNumbers", {4020, 5040, 3855, 325}, "Enter &Strike Winning Numbers");
    BtnCheckTickets = &plainButton(f, "BtnCheckTickets", {4020, 5400, 3855, 325}, "Check &Your Tickets");
    BtnPowerBall = &pictureButton(f, "BtnPowerBall", {4680, 3120, 2535, 855}, "powerball", "Click to start PowerBall");
    Btn1Lotto = &pictureButton(f, "Btn1Lotto", {3840, 4200, 1575, 855}, "lotto", "Click to start Lotto");
    Btn2Strike = &pictureButton(f, "Btn2Strike", {6480, 4200, 1575, 855}, "strike", "Click to start Strike");
    for (Button* b : {BtnPowerBall, Btn1Lotto, Btn2Strike}) b->setVisible(false);  // until "Check &Your Tickets"
    BtnCancel = &plainButton(f, "BtnCancel", {5520, 7320, 855, 375}, "&Cancel", "Cancel this action");
    BtnCancel->setVisible(false);
    BtnRestart = &plainButton(f, "BtnRestart", {4440, 7320, 975, 375}, "&Restart", "Restart Prizesifter");
    CmdEnd = &plainButton(f, "CmdEnd", {6480, 7320, 975, 375}, "E&xit", "Exit Prizesifter");

    // Current draw. The boxes take typing, which changes only what they show.
    Label& lblDraw = label(f, "LblDraw", {570, 6400, 2055, 195}, "Current Draw Number");
    lblDraw.font.bold = true;
    TxtDrawBox = &box(f, "TxtDrawBox", -1, 2520, 6360, 735, 360);
    TxtDrawBox->font.size = 9.75;
    TxtDrawBox->align = Align::Center;
    label(f, "LblLottoDraw", {580, 6705, 1335, 195}, "Lotto Numbers").font.bold = true;
    for (int k = 1; k <= 6; ++k) {
        // Box k sits 360 to the right of box k - 1, from 120: box 6 lands at 1920, with boxes 7
        // and 8 placed on their own below.
        TextBox& t = box(f, "TxtDrawnNumbers2", k, 120 + 360 * (k - 1), 6960, 350, 300);
        t.align = Align::Center;
        TxtDrawnNumbers2.set(k, &t);
    }
    // Boxes 7 and 8 show the bonus and Powerball fields; ShowLottoNumbers fills all eight from
    // draw_.lottoLine.
    TxtDrawnNumbers2.set(7, &ballBox(box(f, "TxtDrawnNumbers2", 7, 2400, 6930, 375, 375), colors::blue));
    TxtDrawnNumbers2.set(8, &ballBox(box(f, "TxtDrawnNumbers2", 8, 2880, 6930, 375, 375), colors::green));
    label(f, "LblStrikeDraw", {550, 7320, 1335, 195}, "Strike Numbers").font.bold = true;
    for (int k = 1; k <= 4; ++k) {
        TextBox& t = box(f, "TxtStrikeNumbers2", k, 480 + 360 * (k - 1), 7560, 350, 300);
        t.align = Align::Center;
        TxtStrikeNumbers2.set(k, &t);
    }

    // Draw list and saved tickets.
    Label& drawsEntered = label(f, "LblDrawsAvailble", {3480, 6600, 735, 375}, "Draws Entered");
    drawsEntered.font.bold = true;
    drawsEntered.align = Align::Center;
    // FileExists2 fills this list with draw names, and List1_Click makes the clicked one current.
    List1 = &f.addListBox("List1");
    List1->place(3480, 7080, 735, 1230);
    List1->tooltip = "Draw Numbers";
    List1->tabStop = false;
    Label& change = label(f, "LbLchangeDraw", {4320, 8050, 3100, 255}, "<-------- Click Here to change draw number",
                          colors::yellow);
    change.fore = colors::red;
    change.align = Align::Center;
    Label& saved = label(f, "LblSavedTickets", {7850, 6600, 735, 375}, "Saved Tickets");
    saved.font.bold = true;
    saved.align = Align::Center;
    LstLottoTicket = &f.addListBox("LstLottoTicket");
    LstLottoTicket->place(7680, 7080, 1095, 1230);
    LstLottoTicket->tooltip = "Saved Tickets";
    LstLottoTicket->tabStop = false;

    // Lotto draw entry, hidden until a draw number is accepted.
    static const int mainLefts[] = {4455, 4800, 5160, 5520, 5880, 6240};
    for (int k = 1; k <= 6; ++k) {
        TextBox& t = entryBox(f, "TxtDrawnNumbers", k, mainLefts[k - 1], 3915, 350, 300);
        // Only box 1 takes typing at first; SetUpDrawEntry locks every box again and unlocks box 1
        // when an entry starts.
        t.locked = k > 1;
        t.setVisible(false);
        TxtDrawnNumbers.set(k, &t);
    }
    TextBox& bonusEntry = ballBox(entryBox(f, "TxtDrawnNumbers", 7, 6900, 3885, 375, 375), colors::blue);
    TextBox& powerEntry = ballBox(entryBox(f, "TxtDrawnNumbers", 8, 7605, 3885, 375, 375), colors::green);
    for (TextBox* t : {&bonusEntry, &powerEntry}) {
        t->locked = true;
        t->setVisible(false);
    }
    TxtDrawnNumbers.set(7, &bonusEntry);
    TxtDrawnNumbers.set(8, &powerEntry);
    for (int k = 9; k <= 11; ++k) {
        // Boxes 9 to 11 follow the eight Lotto boxes: 9 is the parking box (lastBox 8 plus 1) that
        // DrawEntryCompleted locks, and 10 and 11 are spares; at 1680, 1920 and 2160 they stay
        // visible.
        TextBox& t = parkingBox(f, "TxtDrawnNumbers", k, 1680 + 240 * (k - 9), 8160, 240, 240);
        // Grey figures on a grey back, so the blank a parking box holds does not show.
        t.fore = colors::lightGrey;
        TxtDrawnNumbers.set(k, &t);
    }
    static const int numericLefts[] = {4815, 5160, 5520, 5880, 6240, 6600};
    for (int k = 1; k <= 6; ++k) {
        // These hold the six main numbers sorted by NumberSortRoutine; they stay locked and are
        // shown only when the sort swapped something.
        TextBox& t = entryBox(f, "TxtDrawnNumeric", k, numericLefts[k - 1], 4965, 350, 300);
        t.locked = true;
        t.setVisible(false);
        TxtDrawnNumeric.set(k, &t);
    }
    LblDrawnOrder = &label(f, "LblDrawnOrder", {4455, 3210, 2130, 450},
                           " Enter Numbers in either drawn or numeric order", colors::yellow);
    LblDrawnOrder->fore = colors::red;
    LblDrawnOrder->align = Align::Center;
    LblBonusNumber = &label(f, "LblBonusNumber", {6775, 3330, 615, 375}, "Bonus Number");
    LblBonusNumber->align = Align::Center;
    LblPwrBall = &label(f, "LblPwrBall", {7550, 3330, 495, 375}, "Power    Ball");
    LblNumericOrder = &label(f, "LblNumericOrder", {4680, 4560, 2400, 255}, "Numbers in numeric order", colors::yellow);
    LblNumericOrder->fore = colors::red;
    LblNumericOrder->align = Align::Center;

    // Strike draw entry.
    static const int strikeLefts[] = {5160, 5520, 5880, 6240};
    for (int k = 1; k <= 4; ++k) {
        TextBox& t = entryBox(f, "TxtStrikeNumbers", k, strikeLefts[k - 1], 4320, 350, 300);
        // As for Lotto, only box 1 is open until SetUpDrawEntry runs.
        t.locked = k > 1;
        t.setVisible(false);
        TxtStrikeNumbers.set(k, &t);
    }
    for (int k = 5; k <= 7; ++k) {
        TextBox& t = parkingBox(f, "TxtStrikeNumbers", k, 120 + 240 * (k - 5), 8160, 250, 285);
        // Box 5 follows the Strike lastBox of 4 and is the parking box, the only one of 5 to 7
        // shown.
        t.setVisible(k == 5);
        TxtStrikeNumbers.set(k, &t);
    }
    LblDrawnOrder2 = &label(f, "LblDrawnOrder2", {4680, 3600, 2415, 495},
                            " Enter the Strike Numbers in the drawn order", colors::yellow);
    LblDrawnOrder2->fore = colors::red;
    LblDrawnOrder2->font.size = 9.75;
    LblDrawnOrder2->align = Align::Center;

    // The question and its answers, shared by both entries.
    LblCorrectNumbers = &label(f, "LblCorrectNumbers", {4680, 5520, 2400, 255}, {}, colors::blue);
    LblCorrectNumbers->fore = colors::white;
    LblCorrectNumbers->align = Align::Center;
    BtnYes = &plainButton(f, "BtnYes", {4680, 6000, 750, 435}, "&Yes", "Continue");
    BtnNo = &plainButton(f, "BtnNo", {6480, 6000, 750, 435}, "&No", "Go back");
    // Same places as BtnYes and BtnNo; each pair is shown only for its own game's question, so
    // they never appear together.
    BtnYes2 = &plainButton(f, "BtnYes2", {4680, 6000, 750, 435}, "&Yes", "Continue");
    BtnNo2 = &plainButton(f, "BtnNo2", {6480, 6000, 750, 435}, "&No", "Go back");
    // Every label and answer of the two entries starts hidden; SetUpDrawEntry and
    // DrawEntryCompleted show the ones needed.
    for (Control* c :
         std::initializer_list<Control*>{LblDrawnOrder, LblBonusNumber, LblPwrBall, LblNumericOrder, LblDrawnOrder2,
                                         LblCorrectNumbers, BtnYes, BtnNo, BtnYes2, BtnNo2}) {
        c->setVisible(false);
    }

    // The number boxes as a screen reader names them.
    TxtDrawBox->accessible.name = "Current draw number";
    nameDrawBoxes(TxtDrawnNumbers2, 6, "Drawn number", "Drawn bonus number", "Drawn Powerball number", false);
    nameDrawBoxes(TxtStrikeNumbers2, 4, "Drawn Strike number", {}, {}, false);
    nameDrawBoxes(TxtDrawnNumbers, 6, "Number", "Bonus number", "Powerball number", true);
    nameDrawBoxes(TxtStrikeNumbers, 4, "Strike number", {}, {}, true);
    nameDrawBoxes(TxtDrawnNumeric, 6, "In numeric order, number", {}, {}, false);

    // Only buttons are listed, matching the boxes built with no tab stop.
    f.setTabOrder({BtnEnterLottoDrawNumbers, BtnEnterStrikeNumbers, BtnCheckTickets, BtnPowerBall, Btn1Lotto,
                   Btn2Strike, BtnCancel, BtnRestart, CmdEnd, BtnYes, BtnNo, BtnYes2, BtnNo2});

    // The scans must exist before the handlers are attached, since each change handler calls
    // lottoScan_ or strikeScan_; the blanks entryBox wrote above came before any handler, so they
    // ran no pass.
    SetUpScans();
    for (const auto& [k, b] : TxtDrawnNumbers.items())
        b->onChange = [this, index = k] { TxtDrawnNumbers_Change(index); };
    for (const auto& [k, b] : TxtStrikeNumbers.items()) b->onChange = [this] { TxtStrikeNumbers_Change(); };

    List1->onClick = [this] { List1_Click(); };
    BtnEnterLottoDrawNumbers->onClick = [this] { BtnEnterLottoDrawNumbers_Click(); };
    BtnEnterStrikeNumbers->onClick = [this] { BtnEnterStrikeNumbers_Click(); };
    BtnCheckTickets->onClick = [this] { BtnCheckTickets_Click(); };
    BtnCancel->onClick = [this] { BtnCancel_Click(); };
    Btn1Lotto->onClick = [this] { Btn1Lotto_Click(); };
    Btn2Strike->onClick = [this] { Btn2Strike_Click(); };
    BtnPowerBall->onClick = [this] { BtnPowerBall_Click(); };
    BtnRestart->onClick = [this] { BtnRestart_Click(); };
    CmdEnd->onClick = [this] { CmdEnd_Click(); };
    BtnYes->onClick = [this] { BtnYes_Click(); };
    BtnNo->onClick = [this] { BtnNo_Click(); };
    BtnYes2->onClick = [this] { BtnYes2_Click(); };
    BtnNo2->onClick = [this] { BtnNo2_Click(); };
}

void MainMenu::Form_Load() {
    // With no entry open, a pick in the draw list only changes the current draw and leaves
    // entryDrawNo_ alone.
    entering_.reset();
    // A missing "DrawNumber" gives an empty draw, so the boxes show blank; a missing or short draw
    // file leaves the lines it lacks empty.
    draw_ = draws::readCurrentDraw();
    ShowCurrentDraw();
    // FileExists2 only appends; every other rebuild of the list calls ListClear before it.
    FileExists2();
    FileExists4();
    BtnEnterLottoDrawNumbers->setFocus();
}

void MainMenu::ShowDrawNumber() { TxtDrawBox->setText(draw_.drawNo); }

void MainMenu::ShowLottoNumbers() {
    // Field k is the two characters after the marker at position 2k - 1 from 0: in "X0512..."
    // field 1 is "05" and field 2 is "12"; an empty or short line blanks the boxes past its end.
    for (int k = 1; k <= 8; ++k) TxtDrawnNumbers2(k).setText(draws::field(draw_.lottoLine, k));
    // Draws before the first Powerball draw carry a Powerball field that means nothing.
    if (!draws::showsPowerball(draw_.drawNo)) TxtDrawnNumbers2(8).setText(" ");
}

void MainMenu::ShowStrikeNumbers() {
    for (int k = 1; k <= 4; ++k) TxtStrikeNumbers2(k).setText(draws::field(draw_.strikeLine, k));
}

// Used after loading, after a pick, and when StartDrawEntry takes up a stored draw's record.
void MainMenu::ShowCurrentDraw() {
    ShowDrawNumber();
    ShowLottoNumbers();
    ShowStrikeNumbers();
}

void MainMenu::ListClear() { List1->clear(); }

void MainMenu::FileExists2() {
    // Each name from the first Lotto draw to lastListedDraw is probed and kept only when the file
    // is present, so the items come in ascending order.
    for (const std::string& name : draws::drawNames(games::lotto.firstDraw)) List1->addItem(name);
}

void MainMenu::FileExists4() {
    // The names come in a temporary vector, so each one is moved into the list.
    for (std::string& name : tickets::ticketNames(games::lotto.ticketPrefix)) LstLottoTicket->addItem(std::move(name));
}

void MainMenu::HideDrawEntry() {
    // Hides every entry box, sorted box, label and answer but leaves their texts and locks as they
    // are; the parking boxes are not touched.
    for (int k = 1; k <= 8; ++k) TxtDrawnNumbers(k).setVisible(false);
    for (int k = 1; k <= 6; ++k) TxtDrawnNumeric(k).setVisible(false);
    for (int k = 1; k <= 4; ++k) TxtStrikeNumbers(k).setVisible(false);
    for (Control* c :
         std::initializer_list<Control*>{LblDrawnOrder, LblBonusNumber, LblPwrBall, LblNumericOrder, LblDrawnOrder2,
                                         LblCorrectNumbers, BtnYes, BtnNo, BtnYes2, BtnNo2}) {
        c->setVisible(false);
    }
}

void MainMenu::List1_Click() {
    const std::string item = List1->text();
    // The current number is passed so that a failed write can reselect it in the list.
    auto picked = draws::pickDraw(*List1, draw_.drawNo, dialogs());
    if (!picked) return;
    draw_ = std::move(*picked);
    ShowCurrentDraw();
    // The entry goes on for the picked draw; Yes asks before it replaces it.
    if (entering_) entryDrawNo_ = item;
}

// Swaps the three menu buttons for the game choice; BtnCancel_Click swaps them back.
void MainMenu::BtnCheckTickets_Click() {
    BtnEnterLottoDrawNumbers->setVisible(false);
    BtnEnterStrikeNumbers->setVisible(false);
    BtnCheckTickets->setVisible(false);
    BtnCancel->setVisible(true);
    BtnPowerBall->setVisible(true);
    Btn1Lotto->setVisible(true);
    Btn2Strike->setVisible(true);
    BtnPowerBall->setFocus();
}

void MainMenu::BtnCancel_Click() {
    BtnCancel->setVisible(false);
    BtnPowerBall->setVisible(false);
    Btn1Lotto->setVisible(false);
    Btn2Strike->setVisible(false);
    // Also removes any draw entry left on screen and empties the draw-number box, without changing
    // draw_ or entering_.
    HideDrawEntry();
    TxtDrawBox->setText("");
    BtnEnterLottoDrawNumbers->setVisible(true);
    BtnEnterStrikeNumbers->setVisible(true);
    BtnCheckTickets->setVisible(true);
}

// Each game button hands over to that game's screen through the app, passing this screen.
void MainMenu::Btn1Lotto_Click() { app().moveTo(ScreenId::Lotto, *this); }

void MainMenu::Btn2Strike_Click() { app().moveTo(ScreenId::Strike, *this); }

void MainMenu::BtnPowerBall_Click() { app().moveTo(ScreenId::Powerball, *this); }

void MainMenu::BtnRestart_Click() { app().moveTo(ScreenId::Start, *this); }

void MainMenu::CmdEnd_Click() { app().end(); }

}  // namespace ps

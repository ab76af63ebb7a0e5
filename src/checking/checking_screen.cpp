/*
 * Drives the checking screens of Lotto, Strike and Powerball. build creates the controls through
 * buildCheckingScreen and wires each click and change to a handler, so it must run before
 * Form_Load or any handler, since they all dereference c_. Form_Load then prepares the grids,
 * reads the current draw, fills the draw and ticket lists and offers the two mode buttons. Each
 * mode button moves the draw list and shows its mode's controls, and Cancel puts the load-time
 * layout back. The game classes override grid preparation, draw loading and a few hooks, while
 * CheckingScreen holds the shared steps, driven by rules_ and the screen data d_.
 */
#include "checking/checking_screen.h"

#include <initializer_list>

#include "app/convert.h"
#include "draws/draw_pick.h"
#include "tickets/ticket_list.h"

namespace ps {

LottoScreen::LottoScreen(App& app) : CheckingScreen(app, lottoRules) {}
StrikeScreen::StrikeScreen(App& app) : CheckingScreen(app, strikeRules) {}

namespace {

// Every pointer in the list is dereferenced, so none may be null.
void show(std::initializer_list<Control*> controls, bool visible) {
    for (Control* c : controls) c->setVisible(visible);
}

// The current draw as read becomes the screen's.
void takeDraw(const draws::CurrentDraw& draw, CheckingData& d) {
    // DrawFile starts out as the draw number; List1_Click replaces it afterwards with the whole
    // number at the start of the clicked item.
    d.DrawNo = draw.drawNo;
    d.LottoLine = draw.lottoLine;
    d.StrikeLine = draw.strikeLine;
    d.DrawFile = draw.drawNo;
}

void addAll(ListBox& list, const std::vector<std::string>& items) {
    for (const std::string& item : items) list.addItem(item);
}

}  // namespace

// Each button's handler is the screen method of the same name, and each lambda captures this.
void CheckingScreen::build(Form& f) {
    c_ = std::make_unique<CheckingControls>();
    CheckingControls& c = *c_;
    buildCheckingScreen(f, rules_, c);

    c.BtnCheckNewTicket->onClick = [this] { BtnCheckNewTicket_Click(); };
    c.BtnCheckSavedTickets->onClick = [this] { BtnCheckSavedTickets_Click(); };
    c.BtnCancel->onClick = [this] { BtnCancel_Click(); };
    c.BtnRestart->onClick = [this] { BtnRestart_Click(); };
    c.CmdEnd->onClick = [this] { CmdEnd_Click(); };
    c.List1->onClick = [this] { List1_Click(); };
    c.CmdShowResults->onClick = [this] { CmdShowResults_Click(); };
    c.BtnSaveTicket->onClick = [this] { BtnSaveTicket_Click(); };
    c.LstLottoTicket->onClick = [this] { LstLottoTicket_Click(); };
    c.BtnDeleteTicket->onClick = [this] { BtnDeleteTicket_Click(); };
    // The key is copied into n so that each button calls lineChoice with its own line count.
    for (auto& [lines, b] : c.lineButtons) b->onClick = [this, n = lines] { lineChoice(n); };
    // Every change of any box of the grid's array runs the entry scan.
    for (auto& [k, box] : c.boxes.items()) box->onChange = [this] { LineA_Change(); };
}

// ---- Load step -----------------------------------------------------------

void CheckingScreen::Form_Load() {
    CheckingControls& c = *c_;
    prepareGridsAtLoad();
    LoadDraw();
    show({c.BtnCheckNewTicket, c.BtnCheckSavedTickets}, true);
    // FileExists2 runs at load so that TicketFlag is already set when BtnCheckSavedTickets_Click
    // chooses its message.
    FileExists2();
    ListVisible();
    FileExists();
    FileExists1();
    c.List1->tabStop = false;
    c.BtnCheckNewTicket->setFocus();
}

// Lotto: lines A to D shown and white; every letter stays; all boxes and result cells locked.
void CheckingScreen::prepareGridsAtLoad() {
    CheckingControls& c = *c_;
    d_.SavedMode = 0;
    d_.NoOfLines = 0;
    // Only the at-rest lines are shown; with, say, six numbers a line and four lines at rest, that
    // is boxes 1..24.
    for (int k = 1; k <= rules_.game.perLine * rules_.linesAtRest; ++k) {
        c.boxes(k).setVisible(true);
        c.boxes(k).back = colors::white;
    }
    // Locking reaches every box up to maxBox, hidden ones included, so no grid box takes typing
    // after load.
    for (int k = 1; k <= rules_.game.maxBox(); ++k) {
        c.boxes(k).locked = true;
        c.IntResult(k).locked = true;
    }
}

void StrikeScreen::prepareGridsAtLoad() {
    CheckingControls& c = *c_;
    d_.SavedMode = 0;
    // Boxes 1..12 sit under the three line letters that stay, because letters 4..12 are hidden
    // below.
    for (int k = 1; k <= 12; ++k) {
        c.boxes(k).setVisible(true);
        c.boxes(k).back = colors::white;
        c.boxes(k).border = Border::Single;
    }
    for (int k = 4; k <= 12; ++k) c.TextATxt(k).setVisible(false);
    for (int k = 13; k <= 48; ++k) c.boxes(k).setVisible(false);
    for (int k = 1; k <= 48; ++k) {
        c.boxes(k).locked = true;
        c.IntResult(k).locked = true;
    }
    // Boxes 49..51 are past the grid's 48 and are locked as well.
    for (int k = 49; k <= 51; ++k) c.boxes(k).locked = true;
}

void PowerballScreen::prepareGridsAtLoad() {
    CheckingControls& c = *c_;
    for (int k = 1; k <= 14; ++k) {
        c.TxtPowerBall(k).locked = true;
        c.TxtPwrBall(k).locked = true;
    }
    // The single entry's parking box takes typing only once that entry has begun.
    for (int k = 2; k <= 4; ++k) c.TxtPwrBallNumber(k).locked = true;
    // The shared step also resets SavedMode and NoOfLines and locks the whole grid and result
    // side.
    CheckingScreen::prepareGridsAtLoad();
    for (int k = 11; k <= 14; ++k) c.TextATxt(k).setVisible(false);
    for (int k = 61; k <= 84; ++k) c.boxes(k).setVisible(false);
}

// ---- Current draw ----------------------------------------------------------

void CheckingScreen::ZeroDrawNums() {
    // Indexing starts at 1, so DrawNums must hold drawFields + 1 entries, and entry 0 is never
    // used.
    for (int k = 1; k <= rules_.drawFields; ++k) d_.DrawNums[static_cast<std::size_t>(k)] = 0;
}

void CheckingScreen::ShowDrawFields() {
    CheckingControls& c = *c_;
    c.TxtDrawBox->setText(d_.DrawNo);
    for (int k = 1; k <= rules_.drawFields; ++k) {
        const std::string field = draws::field(gameLine(), k);
        c.drawn(k).setText(field);
        // The stored number is the whole number at the start of the field text, not the text
        // itself.
        d_.DrawNums[static_cast<std::size_t>(k)] = static_cast<int>(leadingWhole(field));
    }
}

// Strike and Powerball: the first-draw message below the game's first draw,
// else the no-numbers message, else the draw.
void CheckingScreen::LoadDraw() {
    takeDraw(draws::readCurrentDraw(), d_);
    c_->LblSpaceBar->setVisible(false);
    if (draws::drawValue(d_.DrawNo) < rules_.game.firstDraw) {
        // Before the first draw the fields are not shown, and the stored numbers are zeroed
        // instead.
        message(rules_.firstDrawMessage, 615, true);
        ZeroDrawNums();
    } else if (gameLine().empty()) {
        message(texts::noNumbers, 615, false);
        ZeroDrawNums();
    } else {
        ShowDrawFields();
    }
}

void LottoScreen::LoadDraw() {
    takeDraw(draws::readCurrentDraw(), d_);
    // Lotto has no first-draw test and shows the fields even when its line is empty.
    if (d_.LottoLine.empty()) message(texts::noNumbers, 615, true);
    ShowDrawFields();
}

void CheckingScreen::ListVisible() {
    CheckingControls& c = *c_;
    // This is the new-ticket placing; BtnCheckSavedTickets_Click moves the list to 4980, and
    // Cancel hides it.
    c.LblDrawsAvailable->left = 3300;
    c.LblDrawsAvailable->top = 6720;
    c.List1->left = 3300;
    c.List1->top = 7200;
    c.List1->height = 1230;
    show({c.LblDrawsAvailable, c.List1}, true);
}

void CheckingScreen::FileExists() { addAll(*c_->List1, draws::drawNames(rules_.game.firstDraw)); }

void CheckingScreen::List1_Click() {
    CheckingControls& c = *c_;
    // The item is read before pickDraw so that DrawFile comes from the text that was clicked.
    const std::string item = c.List1->text();
    const auto picked = draws::pickDraw(*c.List1, d_.DrawNo, dialogs());
    // When no draw comes back, the draw, its fields and DrawFile all stay as they were.
    if (!picked) return;
    takeDraw(*picked, d_);
    // The parking box's repeat of the completion would now match the new draw.
    if (c.BtnSaveTicket->visible()) lockBoxesOutsideTicket();
    d_.DrawFile = numberText(leadingWhole(item));
    c.LblSpaceBar->setVisible(false);
    if (gameLine().empty()) {
        // With pickKeepsMessageBoldness the label keeps whatever boldness it last had; otherwise
        // it turns bold.
        message(texts::noNumbers, 615, rules_.pickKeepsMessageBoldness ? std::nullopt : std::optional<bool>(true));
    } else if (d_.SavedMode != 0) {
        message(texts::savedTicketHint, 880, false);
    }
    ShowDrawFields();
}

// ---- Ticket lists ----------------------------------------------------------

void CheckingScreen::FileExists1() { addAll(*c_->List2, tickets::ticketNames(rules_.game.ticketPrefix)); }

void CheckingScreen::FileExists2() {
    const std::vector<std::string> names = tickets::ticketNames(rules_.game.ticketPrefix);
    addAll(*c_->LstLottoTicket, names);
    // TicketFlag records whether any saved ticket was listed.
    d_.TicketFlag = !names.empty();
}

void CheckingScreen::ListClear1() { c_->List2->clear(); }

void CheckingScreen::ListClear() { c_->LstLottoTicket->clear(); }

// ---- Message label ---------------------------------------------------------

void CheckingScreen::message(const std::string& caption, int height, std::optional<bool> bold,
                             std::optional<double> size) {
    Label& l = *c_->LblSpaceBar;
    l.caption = caption;
    l.height = height;
    // Boldness and size change only when they are given, so a size set by messageSizeForNewTicket
    // carries over to later messages that give none.
    if (bold) l.font.bold = *bold;
    if (size) l.font.size = *size;
    l.setVisible(true);
}

// ---- Modes -----------------------------------------------------------------

void CheckingScreen::BtnCheckNewTicket_Click() {
    CheckingControls& c = *c_;
    ListVisible();
    refillNewTicketList();
    show({c.LblSavedTickets2, c.List2}, true);
    show({c.BtnCheckNewTicket, c.BtnCheckSavedTickets}, false);
    show({c.BtnCancel, c.TxtNoofLines}, true);
    // All line buttons are shown together with Cancel; Cancel hides them again.
    for (auto& [n, b] : c.lineButtons) b->setVisible(true);
    message(texts::backtrackHint, 615, false);
    messageSizeForNewTicket();
    // The user picks the last line next: the first line button has the focus.
    c.lineButtons.begin()->second->setFocus();
}

// Strike reloads List2 from the ticket names each time this mode opens.
void StrikeScreen::refillNewTicketList() {
    ListClear1();
    FileExists1();
}

void StrikeScreen::messageSizeForNewTicket() { c_->LblSpaceBar->font.size = 10; }
void PowerballScreen::messageSizeForNewTicket() { c_->LblSpaceBar->font.size = 10; }

void CheckingScreen::BtnCheckSavedTickets_Click() {
    CheckingControls& c = *c_;
    show({c.LblSavedTickets2, c.List2}, false);
    // Saved mode moves the draw list up and to the right, beside the ticket list.
    c.LblDrawsAvailable->left = 4980;
    c.LblDrawsAvailable->top = 5850;
    c.List1->left = 4980;
    c.List1->top = 4560;
    c.List1->height = 1230;
    show({c.LblDrawsAvailable, c.List1, c.LstLottoTicket}, true);
    show({c.BtnCheckNewTicket, c.BtnCheckSavedTickets}, false);
    show({c.LblSavedTickets, c.LbLchangeDraw, c.LbLchangeTicket, c.BtnDeleteTicket, c.BtnCancel}, true);
    if (d_.TicketFlag) {
        message(texts::savedTicketHint, 880, false);
    } else {
        message(texts::noSavedTickets, 615, true, 10);
    }
    // With SavedMode set, a later draw pick shows the saved-ticket hint again.
    d_.SavedMode = 1;
    c.List1->tabStop = false;
    c.LstLottoTicket->tabStop = false;
    c.BtnCancel->setFocus();
}

void CheckingScreen::BtnCancel_Click() {
    CheckingControls& c = *c_;
    c.BtnCancel->setVisible(false);
    show({c.BtnCheckNewTicket, c.BtnCheckSavedTickets}, true);
    for (auto& [n, b] : c.lineButtons) b->setVisible(false);
    show({c.LblSavedTickets2, c.List2, c.LblEnterLine, c.LblSpaceBar, c.TxtNoofLines, c.CmdShowResults,
          c.LblDrawsAvailable, c.LblSavedTickets, c.LbLchangeDraw, c.LbLchangeTicket, c.BtnDeleteTicket, c.List1,
          c.LstLottoTicket, c.LblSaved},
         false);
    show({c.Image3, c.Image4}, true);
    ClearResults();
    // Every box up to maxBox is hidden first, and only the at-rest ones are then reset and shown,
    // so lines opened beyond them disappear.
    for (int k = 1; k <= rules_.game.maxBox(); ++k) c.boxes(k).setVisible(false);
    const int atRest = rules_.game.perLine * rules_.linesAtRest;
    for (int k = 1; k <= atRest; ++k) {
        TextBox& box = c.boxes(k);
        box.back = colors::white;
        // A single space is written rather than empty text, as is done for the result cells.
        box.setText(" ");
        box.border = Border::Single;
        box.flat = false;  // an opened ticket's boxes were flat
    }
    for (int k = 1; k <= atRest; ++k) c.boxes(k).setVisible(true);
    hideColumnsOnCancel();
    for (int k = 1; k <= rules_.linesAtRest; ++k) {
        c.TextATxt(k).setVisible(true);
        c.TextBTxt(k).setVisible(true);
    }
    c.BtnCheckNewTicket->setFocus();
}

// The column goes back to its design look too: a later "&Yes" shows it as it
// is, and must not show an earlier ticket's numbers.
void PowerballScreen::hideColumnsOnCancel() {
    for (int k = 1; k <= 14; ++k) {
        TextBox& box = c_->TxtPowerBall(k);
        box.setVisible(false);
        box.setText(" ");
        box.back = colors::white;
        box.fore = colors::black;
        box.border = Border::Single;
        box.flat = false;
        c_->TxtPwrBall(k).setVisible(false);
    }
}

// ---- Results side ----------------------------------------------------------

void CheckingScreen::ClearResults() {
    CheckingControls& c = *c_;
    // Result cells go back to light yellow with black text and no accessible description.
    for (int k = 1; k <= rules_.game.maxBox(); ++k) {
        TextBox& cell = c.IntResult(k);
        cell.setText(" ");
        cell.back = colors::lightYellow;
        cell.fore = colors::black;
        cell.accessible.description.clear();
    }
    // The has(k) test stops at the first missing index, so a screen without that column skips the
    // loop.
    for (int k = 1; k <= 14 && c.TxtPwrBall.has(k); ++k) {
        c.TxtPwrBall(k).setText(" ");
        c.TxtPwrBall(k).accessible.description.clear();
    }
    // Letters up to maxLines are hidden here; Cancel then shows the at-rest ones again.
    for (int k = 1; k <= rules_.game.maxLines; ++k) {
        c.TextATxt(k).setVisible(false);
        c.TextBTxt(k).setVisible(false);
    }
    show({c.ImgCoins, c.ImgMoney}, false);
    show({c.Image1, c.Image2}, true);
    // Every prize row's box and caption are hidden until a result is shown.
    for (auto& [name, row] : c.rows) show({row.count, row.label}, false);
    show({c.LblYouveWon, c.LblEnterLine}, false);
}

// ---- Ways out --------------------------------------------------------------

void CheckingScreen::BtnRestart_Click() { app().moveTo(ScreenId::MainMenu, *this); }

void CheckingScreen::CmdEnd_Click() { app().end(); }

}  // namespace ps

// Saving, opening and deleting the tickets of the screen's game.

#include "app/textfiles.h"
#include "checking/checking_screen.h"

namespace ps {

namespace {

inline constexpr const char* ticketTitle = "Ticket Number";
inline constexpr const char* deleteTitle = "Delete Ticket";

// A number field: the first two characters of a box. A box left empty holds
// one blank; it is stored as two, so that every field keeps its place.
std::string numberField(const std::string& text) {
    std::string field = text.substr(0, 2);
    field.resize(2, ' ');
    return field;
}

// A stored field as a box holds it: two blanks are an empty box, not the
// signal to step back.
std::string boxText(const std::string& field) { return field == "  " ? " " : field; }

}  // namespace

std::string CheckingScreen::TicketNumber(const std::string& prompt, const std::string& title) {
    return dialogs().input(prompt, title);
}

void CheckingScreen::lockBoxesOutsideTicket(bool keepParking) {
    const int last = lastTicketBox();
    for (auto& [k, box] : c_->boxes.items()) {
        if ((k < 1 || k > last) && !(keepParking && k == last + 1)) box->locked = true;
    }
}

// ---- Save --------------------------------------------------------------------

void CheckingScreen::BtnSaveTicket_Click() {
    CheckingControls& c = *c_;
    const GameRecord& game = rules_.game;
    std::string answer;
    for (;;) {
        answer = TicketNumber("Enter the Ticket Number", ticketTitle);
        if (answer.empty()) return;
        const tickets::TicketAnswer verdict = tickets::checkTicketAnswer(game, answer);
        if (verdict == tickets::TicketAnswer::Accepted) break;
        // A number that would name a file outside this folder, or no file at
        // all, is refused like a number out of range.
        dialogs().message(verdict == tickets::TicketAnswer::NotAFileName
                              ? "The Ticket Number cannot hold that character"
                              : "You Must enter the Ticket Number",
                          ticketTitle, MsgStyle::Ok);
    }
    d_.TicketFile = tickets::ticketName(game, answer);
    d_.TicketName = d_.TicketFile;

    tickets::Ticket ticket;
    ticket.lines = d_.NoOfLines;
    d_.TicketLine = " ";
    for (int k = 1; k <= lastTicketBox(); ++k) {
        ticket.numbers.push_back(numberField(c.boxes(k).text()));
        d_.TicketLine += ticket.numbers.back();
    }
    if (game.hasPowerball) {
        d_.PowerBallLine.clear();
        for (int k = 1; k <= d_.NoOfLines; ++k) {
            ticket.powerballs.push_back(numberField(c.TxtPowerBall(k).text()));
            d_.PowerBallLine += ticket.powerballs.back();
        }
    }
    if (!tickets::saveTicket(game, d_.TicketFile, ticket)) {
        dialogs().message("Ticket " + d_.TicketName + " could not be saved", ticketTitle, MsgStyle::Ok);
        return;
    }

    ListClear1();
    FileExists1();
    c.LblSaved->caption = "Ticket " + d_.TicketName + " Has been Saved";
    c.LblSaved->setVisible(true);
    for (Control* ctl :
         std::initializer_list<Control*>{c.BtnSaveTicket, c.LblDrawsAvailable, c.LblSavedTickets, c.LbLchangeDraw,
                                         c.LbLchangeTicket, c.BtnDeleteTicket, c.List1, c.LstLottoTicket}) {
        ctl->setVisible(false);
    }
    lockBoxesOutsideTicket();
    if (c.CmdShowResults->visible()) c.CmdShowResults->setFocus();
}

// ---- Open --------------------------------------------------------------------

void CheckingScreen::LstLottoTicket_Click() {
    CheckingControls& c = *c_;
    const std::string item = c.LstLottoTicket->text();
    // A file changed or removed since the list was filled is refused whole,
    // before anything on the screen changes.
    const tickets::TicketRead read = tickets::readTicketFile(rules_.game, item);
    if (!read.ok()) {
        dialogs().message("Ticket " + item + " could not be opened", ticketTitle, MsgStyle::Ok);
        return;
    }
    d_.TicketName = item;
    d_.TicketFile = item;
    tickets::writeLastTicket(d_.TicketName);
    d_.NoOfLines = read.ticket.lines;
    d_.TicketLine.clear();
    for (const std::string& f : read.ticket.numbers) d_.TicketLine += f;
    d_.PowerBallLine.clear();
    for (const std::string& f : read.ticket.powerballs) d_.PowerBallLine += f;

    const int last = lastTicketBox();
    lockBoxesOutsideTicket();
    for (int k = last + 1; k <= rules_.game.maxBox(); ++k) c.boxes(k).setVisible(false);
    for (int k = 1; k <= last; ++k) c.boxes(k).setText(boxText(read.ticket.numbers[static_cast<std::size_t>(k - 1)]));
    std::vector<std::string> powerballs;
    for (const std::string& f : read.ticket.powerballs) powerballs.push_back(boxText(f));
    openPowerballColumn(powerballs);
    for (int k = 1; k <= last; ++k) {
        TextBox& box = c.boxes(k);
        box.back = colors::lightYellow;
        box.border = Border::None;
        box.flat = true;
        box.setVisible(true);
    }
    takeTicket();
    ClearResults();
    d_.SamePowerBall = 0;
    NumberSortRoutine();
    paintOpenedColumn();
    for (int k = 1; k <= d_.NoOfLines; ++k) {
        c.TextATxt(k).setVisible(true);
        c.TextBTxt(k).setVisible(true);
    }
    c.Image3->setVisible(true);
    c.Image4->setVisible(true);
    c.LblSaved->setVisible(false);
    c.BtnCheckNewTicket->setVisible(false);
    c.CmdShowResults->setVisible(true);
    c.boxes(1).tabStop = false;
    c.List1->tabStop = false;
}

// ---- Delete ------------------------------------------------------------------

void CheckingScreen::BtnDeleteTicket_Click() {
    CheckingControls& c = *c_;
    c.CmdShowResults->setVisible(false);
    c.BtnCheckNewTicket->setVisible(false);
    c.LblSaved->setVisible(false);
    const std::string answer = TicketNumber("Enter the Ticket Number to delete", deleteTitle);
    if (answer.empty()) return;
    d_.TicketFile = std::string(rules_.game.ticketPrefix) + answer;
    ListClear();
    FileExists2();
    // Only the listed names can be found, so no answer reaches outside the folder.
    const files::Existence found = tickets::listedTicket(rules_.game.ticketPrefix, d_.TicketFile);
    if (found == files::Existence::Absent) {
        c.LblSaved->caption = d_.TicketFile + " does not exist";
        c.LblSaved->setVisible(true);
        return;
    }
    const std::string notDeleted = d_.TicketFile + " could not be Deleted";
    if (found == files::Existence::Unknown) {
        // Whether the ticket is there could not be told: nothing is asked, nothing deleted.
        c.LblSaved->caption = notDeleted;
    } else if (dialogs().message("Are you sure you want to delete Ticket " + d_.TicketFile, deleteTitle,
                                 MsgStyle::YesNo) != Answer::Yes) {
        c.LblSaved->caption = "Ticket Deletion Cancelled";
    } else if (files::remove(d_.TicketFile)) {
        c.LblSaved->caption = d_.TicketFile + " has been Deleted";
    } else {
        c.LblSaved->caption = notDeleted;
    }
    c.LblSaved->setVisible(true);
    ListClear();
    FileExists2();
}

}  // namespace ps

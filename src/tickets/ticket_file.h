#pragma once
// The ticket files, one per saved ticket, named by the game's prefix and the
// ticket number as typed:
//   line 1  the line count as a whole number (" 4 ")
//   line 2  the ticket name
//   line 3  a blank, then the number fields (two characters each) in box order
//   line 4  Powerball tickets only: one Powerball field per line, no blank
// and the last-ticket file "TicketNumber", which holds the name of the ticket
// last saved or opened.

#include <string>
#include <string_view>
#include <vector>

#include "app/games.h"
#include "tickets/ticket_list.h"

namespace ps::tickets {

inline constexpr int firstTicketNumber = 1;
inline constexpr int lastTicketNumber = 1768;

inline constexpr const char* lastTicketFile = "TicketNumber";

enum class TicketAnswer {
    Accepted,
    // Leading value outside 1..1768: "You Must enter the Ticket Number".
    NotATicketNumber,
    // The ticket name could not be a plain file name in this folder (a path
    // separator, "..", a control character, too long): it must not be written.
    NotAFileName,
};

// Judges an answer of the ticket prompt; an empty answer (Cancel) is the
// caller's to handle before this.
TicketAnswer checkTicketAnswer(const GameRecord& game, std::string_view answer);

// The ticket name: the prefix followed by the answer exactly as typed.
std::string ticketName(const GameRecord& game, std::string_view answer);

struct Ticket {
    int lines = 0;                        // the line count, NoOfLines
    std::vector<std::string> numbers;     // number fields in box order, two characters each
    std::vector<std::string> powerballs;  // Powerball game only (line 4): one field per line, line A first
    friend bool operator==(const Ticket&, const Ticket&) = default;
};

// Replaces the last-ticket file with one line, the name. False when it failed.
bool writeLastTicket(const std::string& name);

// Saves a ticket: the last-ticket file names it, then the ticket file `name`
// is replaced whole; all or nothing (files::writePair). False when a write
// failed, when the name could not be a plain file name, or when the ticket is
// one that could not be opened again: a line count outside the game's range,
// fields of the wrong number or length, a field with a line break or above its
// maximum. When false, the ticket file is as it was, and so is the last-ticket
// file unless it could not even be put back (nothing reads it).
bool saveTicket(const GameRecord& game, const std::string& name, const Ticket& ticket);

enum class TicketError {
    None,
    Unreadable,        // missing, not a plain file, unreadable
    BadLineCount,      // line 1 not a whole number in the game's range
    BadNumbersLine,    // missing, not starting with a blank, short, or a field above the box maximum
    BadPowerballLine,  // missing, short, or a field above the Powerball maximum
};

struct TicketRead {
    TicketError error = TicketError::None;
    Ticket ticket;  // empty unless error is None
    bool ok() const { return error == TicketError::None; }
};

// Reads a ticket file for opening. The lines are taken whole and the numbers
// line loses exactly its one leading blank, so every field reads back as saved,
// a leading blank or a comma included. A file that does not fit the game gives
// an error and no ticket; the file is never changed.
TicketRead readTicketFile(const GameRecord& game, const std::string& name);

}  // namespace ps::tickets

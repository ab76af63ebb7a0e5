#pragma once
// The lists of saved tickets: one file per ticket, named by the game's prefix
// and the ticket number.

#include <string>
#include <string_view>
#include <vector>

#include "app/textfiles.h"

namespace ps::tickets {

// The lists know only the tickets numbered 1..100, written plainly.
inline constexpr int lastListedTicket = 100;

// In ascending order, the names prefix + number text of 1..100 that name an
// existing file. Each name is probed on its own; no folder is listed. A name
// whose probe could not tell is left out, as a ticket that cannot be opened.
std::vector<std::string> ticketNames(std::string_view prefix);

// The delete's search: whether `name` is exactly one of those 100 names and
// its file exists; Absent for any other name.
files::Existence listedTicket(std::string_view prefix, const std::string& name);

}  // namespace ps::tickets

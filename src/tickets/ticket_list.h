#pragma once
// The lists of saved tickets: one file per ticket, named by the game's prefix
// and the ticket number.

#include <string_view>

namespace ps {

class ListBox;

namespace tickets {

inline constexpr std::string_view lottoPrefix = "Lotto # ";
inline constexpr std::string_view strikePrefix = "Strike # ";
inline constexpr std::string_view powerballPrefix = "P-Ball # ";

// The lists know only the tickets numbered 1..100, written plainly.
inline constexpr int lastListedTicket = 100;

// Adds to the list, in ascending order, the names prefix + number text of
// 1..100 that name an existing file; the list is not emptied first. True when
// it added any.
bool fillTicketList(ListBox& list, std::string_view prefix);

}  // namespace tickets
}  // namespace ps

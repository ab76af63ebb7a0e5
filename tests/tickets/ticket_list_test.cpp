/*
 * Checks ticket listing against one fixed folder. SetUp plants near-miss names alongside real
 * tickets: a leading zero, extra blanks, numbers over 100, the wrong case, a missing "#" and
 * another game's prefix, plus a folder. Each test then asks ticketNames or listedTicket which
 * entries count. Only the exact prefix followed by a plain number from 1 to 100, naming a regular
 * file, is expected to count.
 */
#include "tickets/ticket_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/games.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

using Names = std::vector<std::string>;

class TicketList : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        for (const char* name : {"Lotto # 1", "Lotto # 07", "Lotto # 7 ", "Lotto #  8", "Lotto # 9", "Lotto # 100",
                                 "Lotto # 101", "Lotto # 1500", "Strike # 3", "P-Ball # 100", "Lotto 4", "lotto # 2"}) {
            // Holds only a line-count line; listing is expected to go by name and file type, not
            // by a readable ticket.
            put(name, " 4 \r\n");
        }
        // A folder of a ticket's name is no ticket.
        std::filesystem::create_directory("Lotto # 5");
    }
};

}  // namespace

TEST_F(TicketList, ListsTheTicketsNumbered1To100WrittenPlainly) {
    const struct {
        std::string_view prefix;
        Names names;
    } cases[] = {
        {games::lotto.ticketPrefix, {"Lotto # 1", "Lotto # 9", "Lotto # 100"}},
        {games::strike.ticketPrefix, {"Strike # 3"}},
        {games::powerball.ticketPrefix, {"P-Ball # 100"}},
    };
    // Each game's prefix selects only its own tickets, listed in number order.
    for (const auto& c : cases) EXPECT_EQ(tickets::ticketNames(c.prefix), c.names) << c.prefix;
}

TEST_F(TicketList, NoTicketsGiveAnEmptyList) {
    std::filesystem::remove("Lotto # 1");
    std::filesystem::remove("Lotto # 9");
    std::filesystem::remove("Lotto # 100");
    EXPECT_EQ(tickets::ticketNames(games::lotto.ticketPrefix), Names{});
}

TEST_F(TicketList, DeleteFindsOnlyAListedTicketThatExists) {
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"Lotto # 1", true},   {"Lotto # 100", true}, {"Lotto # 9", true},    {"Lotto # 2", false},  // not saved
        {"Lotto # 07", false},  // saved, but not under a listed name
        {"Lotto # 7 ", false}, {"Lotto #  8", false}, {"Lotto # 101", false}, {"Lotto # 5", false},  // a folder
        {"Strike # 3", false},                                                                       // another game's
        {"Lotto # ", false},   {"", false},
    };
    for (const auto& c : cases) {
        // Present only for a name ticketNames would list that also exists as a file. The Strike
        // call below shows that the prefix argument decides the game.
        EXPECT_EQ(tickets::listedTicket(games::lotto.ticketPrefix, c.name) == files::Existence::Present, c.found)
            << c.name;
    }
    EXPECT_EQ(tickets::listedTicket(games::strike.ticketPrefix, "Strike # 3"), files::Existence::Present);
}

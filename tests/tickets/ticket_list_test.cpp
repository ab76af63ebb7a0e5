#include "tickets/ticket_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/form.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

class TicketList : public TempFolder {};

}  // namespace

TEST_F(TicketList, ListsTheTicketsNumbered1To100WrittenPlainly) {
    for (const char* name : {"Lotto # 1", "Lotto # 07", "Lotto # 7 ", "Lotto #  8", "Lotto # 9", "Lotto # 100",
                             "Lotto # 101", "Lotto # 1500", "Strike # 3", "P-Ball # 100", "Lotto 4", "lotto # 2"}) {
        put(name, " 4 \r\n");
    }
    std::filesystem::create_directory("Lotto # 5");
    const struct {
        std::string_view prefix;
        std::vector<std::string> items;
    } cases[] = {
        {tickets::lottoPrefix, {"Lotto # 1", "Lotto # 9", "Lotto # 100"}},
        {tickets::strikePrefix, {"Strike # 3"}},
        {tickets::powerballPrefix, {"P-Ball # 100"}},
    };
    for (const auto& c : cases) {
        Form form("f");
        ListBox& list = form.addListBox("LstLottoTicket");
        EXPECT_TRUE(tickets::fillTicketList(list, c.prefix));
        EXPECT_EQ(list.items(), c.items) << c.prefix;
    }
}

TEST_F(TicketList, TellsWhetherItFoundAnyAndAddsToTheList) {
    Form form("f");
    ListBox& list = form.addListBox("LstLottoTicket");
    list.addItem("old");
    EXPECT_FALSE(tickets::fillTicketList(list, tickets::lottoPrefix));
    put("Lotto # 101", "");
    EXPECT_FALSE(tickets::fillTicketList(list, tickets::lottoPrefix));
    put("Lotto # 2", "");
    EXPECT_TRUE(tickets::fillTicketList(list, tickets::lottoPrefix));
    EXPECT_EQ(list.items(), (std::vector<std::string>{"old", "Lotto # 2"}));
}

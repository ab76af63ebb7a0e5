// What a number box stores is what it was tested as: keys that move the cursor
// or delete the box's blank, typed into a ticket box and into a draw-entry box,
// against the number field that reaches the file.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/screen_driver.h"
#include "support/temp_folder.h"
#include "support/user_texts.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

// Types keys into the focused box: characters as they are, "[Del]", "[BS]",
// "[End]", "[Home]", "[Left]" and "[Right]" as those keys.
void typeKeys(ScreenDriver& d, std::string_view keys) {
    static const std::map<std::string_view, KeyCode> named = {
        {"Del", KeyCode::Delete}, {"BS", KeyCode::Backspace}, {"End", KeyCode::End},
        {"Home", KeyCode::Home},  {"Left", KeyCode::Left},    {"Right", KeyCode::Right},
    };
    while (!keys.empty()) {
        if (keys.front() == '[') {
            const std::size_t close = keys.find(']');
            d.key(named.at(keys.substr(1, close - 1)));
            keys.remove_prefix(close + 1);
        } else {
            d.type(std::string(1, keys.front()));
            keys.remove_prefix(1);
        }
    }
}

struct Typed {
    const char* name;
    const char* keys;   // into the second box of a line 10 _ 37 38
    const char* field;  // stored for it; nullptr: refused with the range warning
};
void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }

const Typed cases[] = {
    // The box would show one number and keep another.
    {"BlankDeletedThenTwoDigits", "0[Del]03", nullptr},
    {"EndThenTwoDigits", "[End]23", nullptr},
    {"RightThenTwoDigits", "[Right]23", nullptr},
    {"BlankDeletedThenABlankTypedInFront", "0[Del]3[Home] ", nullptr},
    {"BlankBackspacedThenThreeDigits", "[Right][BS]123", nullptr},
    // The box keeps what it shows.
    {"BlankDeletedThenDigitAndSpaceBar", "2[Del]3 ", "23"},
    {"BlankBackspacedThenTwoDigitsAndSpaceBar", "[Right][BS]03 ", "03"},
    {"DigitBackspacedThenTwoDigits", "2[BS]23", "23"},
    {"HomeThenADigitInFront", "2[Home]1", "12"},
    {"LeftThenADigitInFront", "3[Left]0", "03"},
    {"EndThenDigitAndSpaceBar", "[End]5 ", " 5"},
};

class StoredField : public TempFolder, public ::testing::WithParamInterface<Typed> {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        installDraw725();
    }

    // Types the second box; a refused one is typed again as 20, so that the
    // entry still ends and what it stored can be seen. Gives that field.
    std::string typeSecondBox(const std::string& boxes) {
        const Typed& t = GetParam();
        d.type("10");
        typeKeys(d, t.keys);
        if (t.field) {
            EXPECT_EQ(d.messages(), Texts{});
            EXPECT_EQ(d.focus(), boxes + "(3)");
            d.type("3738");
            return t.field;
        }
        EXPECT_EQ(d.messages(), Texts{userText::range1To40});
        EXPECT_EQ(d.text(boxes, 2), " ");
        EXPECT_EQ(d.focus(), boxes + "(2)");
        d.type("203738");
        return "20";
    }

    ScreenDriver d;
};

TEST_P(StoredField, OfATicketBox) {
    d.open(ScreenId::Strike);
    d.click("BtnCheckNewTicket");
    d.click("BtnLineA");
    const std::string field = typeSecondBox("TxtStrike");
    ASSERT_TRUE(d.shown("BtnSaveTicket"));
    d.dialogs.inputs = {"1"};
    d.click("BtnSaveTicket");
    EXPECT_EQ(get("Strike # 1"), " 1 \r\nStrike # 1\r\n 10" + field + "3738\r\n");
}

TEST_P(StoredField, OfADrawEntryBox) {
    d.open(ScreenId::MainMenu);
    d.dialogs.inputs = {"726"};
    d.alt('S');
    const std::string field = typeSecondBox("TxtStrikeNumbers");
    ASSERT_TRUE(d.shown("BtnYes2"));
    d.click("BtnYes2");
    EXPECT_EQ(get("726"), "726\r\n\r\nZ10" + field + "3738\r\n");
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredField, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

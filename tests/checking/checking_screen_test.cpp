// The Lotto, Strike and Powerball screens as a user meets them: their design,
// the current draw and the draw list, the load step and the three modes.

#include "checking/checking_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/form.h"
#include "checking/checking_layout.h"
#include "support/checking_session.h"
#include "support/user_texts.h"

using namespace ps;
using namespace ps::test;

namespace {

namespace c = ps::colors;
using Texts = std::vector<std::string>;

// Fills Font in its member order: name, size, bold, italic. Most designed fonts are MS Sans Serif.
Font ss(double size, bool bold = false, bool italic = false) { return {"MS Sans Serif", size, bold, italic}; }

// Left, top, width and height as one array, so one comparison reports a whole place.
std::array<int, 4> placeOf(const Control& k) { return {k.left, k.top, k.width, k.height}; }

std::string textOf(const Control& k) {
    // Only text boxes, labels and buttons have text; other kinds give an empty string, which is
    // why image, list and OLE rows leave text unset.
    switch (k.kind()) {
        case Kind::TextBox: return static_cast<const TextBox&>(k).text();
        case Kind::Label: return static_cast<const Label&>(k).caption;
        case Kind::Button: return static_cast<const Button&>(k).caption;
        default: return {};
    }
}

// ---- The design ------------------------------------------------------------

// One control as designed. Unset looks are not checked; a tooltip is always.
struct Spot {
    // Chooses which of the three built forms the row is checked against.
    Game game;
    const char* name;
    // -1 for a single control, otherwise the array index; some arrays start at 0, such as LineA
    // and LblPwrBall1.
    int index;
    Place at;
    // nullptr skips the check, whereas "" requires the text to be empty.
    const char* text = nullptr;  // text or caption
    std::optional<Color> back{}, fore{};
    std::optional<Font> font{};
    // Always compared: a row that leaves it out expects the control to be shown.
    bool visible = true;
    // Always compared: a control with a tooltip fails any row that names none.
    const char* tooltip = "";
    // Checked only when set, and set only on rows naming text boxes, since the check casts to
    // TextBox.
    std::optional<bool> locked{};
};

// One-letter aliases keep the design rows short.
constexpr Game L = Game::Lotto, S = Game::Strike, P = Game::Powerball;
const auto none = std::nullopt;

// Where the three designs part, and the odd indexes of the arrays.
// One row a control, as the design lists them.
// clang-format off
const Spot spots[] = {
    // Frame and decoration.
    {L, "Label1", -1, {210, 120, 3000, 5925}, " ", c::lightYellow},
    {S, "Label2", -1, {8685, 120, 3000, 5925}, " ", c::lightYellow},
    {P, "Label2", -1, {8620, 120, 3075, 5925}, " ", c::lightYellow},
    {L, "Label7", -1, {120, 360, 90, 5790}, "", c::grey},
    {S, "Label7", -1, {120, 360, 90, 5775}, "", c::grey},
    {S, "Label8", -1, {120, 6045, 2805, 105}, "", c::grey},
    {P, "Label4", -1, {11700, 360, 90, 5790}, "", c::grey},
    {P, "Label5", -1, {8895, 6045, 2805, 105}, "", c::grey},
    {L, "OLE2", -1, {11460, 165, 165, 195}, nullptr, c::blue},
    {S, "OLE2", -1, {11445, 165, 165, 225}, nullptr, c::blue},
    {P, "OLE5", -1, {240, 165, 3000, 675}, nullptr, c::blue},
    {P, "OLE6", -1, {3045, 165, 165, 225}, nullptr, c::blue},
    {P, "OLE1", -1, {8670, 165, 3000, 675}, nullptr, c::blue},
    {P, "OLE2", -1, {11475, 165, 165, 195}, nullptr, c::blue},
    {L, "Label3", -1, {330, 960, 2775, 375}, "Lotto Prizesifter", c::lightYellow, c::black, ss(13.5)},
    {S, "Label3", -1, {330, 840, 2775, 375}, "Lotto Prizesifter", c::lightYellow},
    {L, "lblLotto", -1, {5160, 120, 1575, 705}, "Lotto", c::darkBlue, c::white, ss(24, true, true)},
    {S, "lblStrike", -1, {5160, 120, 1695, 705}, "Strike", c::yellow, c::red, ss(24, true, true)},
    {P, "lblPowerBall", -1, {4650, 120, 2655, 705}, "Powerball", c::green, c::white, ss(24, true, true)},
    {L, "TxtLottoPrizes", -1, {8970, 1035, 2415, 285}, "LOTTO PRIZES", c::lightYellow, c::black,
     Font{"Arial", 12, true}},
    {S, "TxtLottoPrizes", -1, {8970, 915, 2415, 285}, "STRIKE PRIZES", c::lightYellow},
    {P, "TxtLottoPrizes", -1, {9285, 960, 1815, 285}, "LOTTO PRIZES", c::lightYellow},
    {L, "Image4", -1, {10290, 5280, 975, 615}},
    {S, "Image2", -1, {1890, 5280, 1050, 615}},
    {S, "Image3", -1, {8850, 5280, 1050, 600}},
    {S, "Image4", -1, {10290, 5280, 1050, 615}},
    {P, "Image1", -1, {480, 5280, 1050, 600}},
    {P, "Image4", -1, {10320, 5280, 975, 615}},

    // Grids: the first and last cells, the letters, the headings.
    {L, "LineA", 1, {885, 1500, 300, 250}, " ", c::white, c::black, ss(8.25), false},
    {L, "LineA", 84, {2385, 4815, 300, 250}, " ", c::white, c::black, ss(8.25), false},
    {S, "TxtStrike", 1, {855, 1635, 300, 285}, " ", c::white, c::black, ss(12), false},
    {S, "TxtStrike", 48, {2655, 4770, 300, 285}, " ", c::white, c::black, ss(12), false},
    {P, "LineA", 1, {765, 1500, 300, 250}, " ", c::white, c::black, ss(8.25), false},
    {P, "LineA", 84, {2265, 4815, 300, 250}, " ", c::white, c::black, ss(8.25), false},
    {L, "TextATxt", 14, {450, 4815, 300, 250}, "O.", c::lightYellow, c::black, ss(8.25, true), true, "", true},
    {S, "TextATxt", 12, {390, 4770, 300, 285}, "M.", c::lightYellow, c::black, ss(12, true), true, "", false},
    {P, "TextATxt", 1, {330, 1500, 300, 250}, "A.", c::lightYellow, c::black, ss(8.25, true), true, "", true},
    {L, "TextBTxt", 1, {8970, 1500, 300, 250}, "A.", c::lightYellow, c::black, ss(8.25, true), false},
    {S, "TextBTxt", 12, {8925, 4770, 300, 285}, "M.", c::lightYellow, c::black, ss(12, true), false},
    {P, "TextBTxt", 14, {8730, 4815, 300, 250}, "O.", c::lightYellow, c::black, ss(8.25, true), false},
    {L, "IntResult", 1, {9450, 1500, 300, 250}, " ", c::lightYellow, c::black, ss(9.75)},
    {L, "IntResult", 84, {10950, 4815, 300, 250}, " ", c::lightYellow, c::black, ss(9.75)},
    {S, "IntResult", 48, {11085, 4770, 300, 285}, " ", c::lightYellow, c::black, ss(12)},
    {P, "IntResult", 84, {10710, 4815, 300, 250}, " ", c::lightYellow, c::black, ss(8.25)},
    {S, "Txt1ST", 1, {810, 1320, 450, 300}, "1ST", c::lightYellow, c::black, ss(9.75)},
    {S, "Txt1ST", 8, {11010, 1320, 450, 300}, "4TH", c::lightYellow, c::black, ss(9.75)},
    {P, "TxtPowerBall", 1, {2760, 1500, 350, 250}, " ", c::white, c::black, ss(8.25, true), false},
    {P, "TxtPowerBall", 14, {2760, 4815, 350, 250}, " ", c::white, c::black, ss(8.25, true), false},
    {P, "TxtPwrBall", 1, {11160, 1500, 350, 285}, " ", c::lightYellow, c::black, ss(8.25, true)},
    {P, "TxtPwrBall", 14, {11160, 4815, 350, 250}, " ", c::lightYellow, c::black, ss(8.25, true)},
    {P, "LblPwrBall1", 0, {2760, 1155, 390, 345}, "Power   Ball", c::lightYellow, c::black, Font{"MS Serif", 6.75}},
    {P, "LblPwrBall1", 1, {11160, 1155, 390, 345}, "Power   Ball", c::lightYellow, c::black, Font{"MS Serif", 6.75}},
    {P, "TxtPwrBallNumber", 1, {6960, 1400, 375, 375}, " ", c::white, c::black, ss(9.75, true), false},

    // Cover and spare boxes.
    {L, "LineA", 0, {120, 8230, 300, 285}, " ", c::lightGrey, none, none, true},
    {L, "LineA", 85, {480, 8230, 300, 285}, " ", c::lightYellow, none, none, true},
    {L, "LineA", 86, {840, 8230, 300, 285}, " ", c::lightGrey, none, none, true},
    {L, "LineA", 87, {1200, 8230, 300, 285}, " ", c::lightGrey, none, none, true},
    {L, "LineA", 88, {840, 7440, 420, 285}, " ", c::lightYellow, none, none, false},
    {L, "TxtDrawnNumbers", 8, {1560, 8250, 240, 240}, " ", c::lightGrey, c::lightGrey, none, true, "", true},
    {L, "TxtDrawnNumbers", 10, {2280, 8250, 240, 240}, " ", c::lightGrey, c::lightGrey, none, true, "", true},
    {S, "TxtStrike", 49, {120, 8280, 250, 250}, " ", c::lightGrey, none, none, false},
    {S, "TxtStrike", 51, {840, 8280, 250, 250}, " ", c::lightGrey, none, none, false},
    {S, "TxtStrike", 52, {830, 7560, 1740, 300}, " ", c::lightYellow, none, ss(12), false, "", true},
    {S, "TxtDrawnNumbers", 5, {1200, 8280, 225, 195}, " ", c::lightGrey, none, none, true, "", true},
    {S, "TxtDrawnNumbers", 7, {1920, 8280, 225, 195}, " ", c::lightGrey, none, none, true, "", true},
    {P, "LineA", 85, {1680, 8205, 300, 285}, " ", c::lightGrey, none, none, false},
    {P, "LineA", 87, {2400, 8205, 300, 285}, " ", c::lightGrey, none, none, false},
    {P, "LineA", 88, {720, 7560, 420, 285}, " ", c::lightYellow, none, none, false},
    {P, "TxtPowerBall", 15, {360, 8205, 250, 285}, " ", c::lightGrey, none, none, false},
    {P, "TxtPowerBall", 16, {600, 8205, 250, 285}, " ", c::lightGrey, none, none, false},
    {P, "TxtPowerBall", 17, {2760, 8040, 420, 520}, " ", c::lightYellow, none, none, false},
    {P, "TxtPwrBallNumber", 2, {840, 8205, 250, 285}, " ", c::lightGrey, none, none, true},
    {P, "TxtPwrBallNumber", 4, {1320, 8205, 250, 285}, " ", c::lightGrey, none, none, true},

    // Current draw.
    {L, "LblDraw", -1, {360, 6420, 1935, 195}, "Current Draw Number", none, none, ss(8.25, true)},
    {S, "LblDraw", -1, {330, 6405, 2055, 195}, "Current Draw Number", none, none, ss(8.25, true)},
    {P, "LblDraw", -1, {570, 6360, 1935, 195}, "Current Draw Number", none, none, ss(8.25, true)},
    {L, "TxtDrawBox", -1, {2265, 6360, 735, 360}, " ", c::white, c::black, ss(9.75)},
    {S, "TxtDrawBox", -1, {2265, 6360, 735, 360}, " ", c::white, c::black, ss(9.75)},
    {P, "TxtDrawBox", -1, {2520, 6240, 735, 360}, " ", c::white, c::black, ss(9.75)},
    {L, "LblLottoDraw", -1, {840, 6705, 1335, 195}, "Lotto Numbers", none, none, ss(8.25, true)},
    {S, "LblStrikeDraw", -1, {1035, 6840, 1335, 195}, "Strike Numbers", none, none, ss(8.25, true)},
    {P, "LblLottoDraw", -1, {600, 6705, 1335, 195}, "Lotto Numbers", none, none, ss(8.25, true)},
    {L, "TxtDrawnNumbers2", 6, {2160, 6960, 350, 300}, " ", c::white, c::black},
    {L, "TxtDrawnNumbers2", 7, {2640, 6930, 375, 375}, " ", c::blue, c::white, ss(8.25, true)},
    {S, "TxtStrikeNumbers2", 1, {960, 7080, 350, 300}, " ", c::white, c::black},
    {S, "TxtStrikeNumbers2", 4, {2040, 7080, 350, 300}, " ", c::white, c::black},
    {P, "TxtDrawnNumbers2", 1, {120, 6960, 350, 300}, " ", c::white, c::black},
    {P, "TxtDrawnNumbers2", 7, {2400, 6930, 375, 375}, " ", c::blue, c::white, ss(8.25, true)},
    {P, "TxtDrawnNumbers2", 8, {2880, 6930, 375, 375}, " ", c::green, c::white, ss(8.25, true)},

    // Lists: the draw list at its saved-ticket place in the design.
    {L, "List1", -1, {4980, 4560, 735, 1230}, nullptr, none, none, none, true, "Draw Numbers"},
    {L, "LblDrawsAvailable", -1, {4980, 5850, 735, 375}, "Draws Entered", none, none, ss(8.25, true)},
    {S, "LstLottoTicket", -1, {5805, 4560, 1095, 1230}, nullptr, none, none, none, false, "Saved Tickets"},
    {S, "LblSavedTickets", -1, {6000, 5850, 735, 375}, "Saved Tickets", none, none, ss(8.25, true), false},
    {P, "List2", -1, {7680, 7200, 1095, 1230}, nullptr, none, none, none, true, "Saved Tickets"},
    {P, "LblSavedTickets2", -1, {7875, 6720, 735, 375}, "Saved Tickets", none, none, ss(8.25, true)},

    // Buttons, and the status line that shares a place with two of them.
    {L, "BtnCheckNewTicket", -1, {4320, 6360, 3255, 325}, "Check &New Ticket", c::lightYellow, c::black,
     ss(9.75, true), false, "Click to check a New ticket"},
    {P, "BtnCheckNewTicket", -1, {4250, 6360, 3255, 325}, "Check &New Ticket", c::lightYellow, c::black,
     ss(9.75, true), false, "Click to check a New ticket"},
    {L, "BtnSaveTicket", -1, {4320, 6360, 3255, 325}, "Click to &Save this Ticket", c::lightYellow, c::black,
     ss(9.75, true), false, "Save ticket"},
    {L, "LblSaved", -1, {4320, 6360, 3255, 330}, "Ticket has been Saved", c::lightYellow, c::black, ss(8.25, true),
     false},
    {P, "LblSaved", -1, {4245, 6360, 3255, 330}, "Ticket has been Saved", c::lightYellow, c::black, ss(8.25, true),
     false},
    {S, "BtnCheckSavedTickets", -1, {4320, 6720, 3255, 325}, "Check &Saved Ticket", c::lightYellow, c::black,
     ss(9.75, true), false, "Click to check a Saved ticket"},
    {L, "CmdShowResults", -1, {4320, 6720, 3255, 325}, "&Click Here to Show Results", c::lightYellow, c::black,
     ss(9.75, true), false, "Display results of winnings"},
    {S, "CmdShowResults", -1, {4320, 6720, 3255, 325}, "&Click here to Show results", c::lightYellow, c::black,
     ss(9.75, true), false, "Display results of winnings"},
    {P, "CmdShowResults", -1, {4250, 6720, 3255, 325}, "&Click Here to Show Results", c::lightYellow, c::black,
     ss(9.75, true), false, "Display results of winnings"},
    {L, "BtnCancel", -1, {5520, 8040, 975, 375}, "&Cancel", c::lightYellow, c::black, ss(8.25, true), false,
     "Cancel this action"},
    {P, "BtnCancel", -1, {5450, 8040, 975, 375}, "&Cancel", c::lightYellow, c::black, ss(8.25, true), false,
     "Cancel this action"},
    {L, "BtnDeleteTicket", -1, {5470, 7560, 1095, 255}, "Delete Ticket", c::lightYellow, c::black, ss(8.25), false},
    {S, "BtnDeleteTicket", -1, {5475, 7560, 1095, 255}, "Delete Ticket", c::lightYellow, c::black, ss(8.25), false},
    {P, "BtnDeleteTicket", -1, {5350, 7560, 1095, 255}, "Delete Ticket", c::lightYellow, c::black, ss(8.25), false},
    {P, "BtnYes", -1, {5040, 7080, 800, 325}, "&Yes", c::lightYellow, c::black, ss(8.25, true), false},
    {P, "BtnNo", -1, {6000, 7080, 800, 325}, "&No", c::lightYellow, c::black, ss(8.25, true), false},
    {L, "BtnLineD", -1, {3360, 2265, 855, 250}, "Line &D", none, none, ss(8.25, true), false},
    {L, "BtnLineO", -1, {3360, 4815, 855, 250}, "Line &O", none, none, ss(8.25, true), false},
    {S, "BtnLineA", -1, {3360, 1635, 855, 285}, "Line &A", none, none, ss(8.25, true), false},
    {S, "BtnLineM", -1, {3360, 4770, 855, 285}, "Line &M", none, none, ss(8.25, true), false},
    {P, "BtnLineD", -1, {3400, 2280, 855, 250}, "Line &D", none, none, ss(8.25, true), false},
    {P, "BtnLineO", -1, {3400, 4830, 855, 250}, "Line &O", none, none, ss(8.25, true), false},

    // Hints and messages.
    {L, "LblSpaceBar", -1, {8880, 6480, 2655, 615}, "To correct errors  backtrack with the Space Bar", c::darkOrange,
     c::white, ss(9.75, false, true), false},
    {L, "TxtNoofLines", -1, {4440, 1440, 2970, 315}, "Click on the last line letter on your ticket", none, none, none,
     false, "", true},
    {S, "TxtNoofLines", -1, {4650, 1080, 2775, 315}, " Click the last line letter on your ticket", none, none, none,
     false, "", true},
    {P, "TxtNoofLines", -1, {4440, 1440, 2970, 300}, "Click on the last line letter on your ticket", none, none, none,
     false, "", true},
    {L, "LbLchangeDraw", -1, {3480, 5160, 1395, 450}, "Click to change ---> the draw number", c::yellow, c::red, none,
     false},
    {L, "LbLchangeTicket", -1, {7020, 5160, 1395, 450}, "<---Click to change the ticket number", c::yellow, c::red,
     none, false},
    {S, "LbLchangeTicket", -1, {7020, 5160, 1395, 450}, "<--- Click to change the ticket number", c::yellow, c::red,
     none, false},
    {L, "LblEnterLine", -1, {3000, 1500, 3135, 255}, " Line A -- Enter the 6 Two Digit  numbers", c::darkBlue,
     c::white, none, false},
    {S, "LblEnterLine", -1, {3090, 1635, 3015, 255}, " Line A -- Enter the 4 Two Digit  numbers", c::darkBlue,
     c::white, none, false},
    {P, "LblEnterLine", -1, {3225, 1500, 3015, 255}, " Line A -- Enter the 6 Two Digit  numbers", c::darkBlue,
     c::white, none, false},

    // Results display.
    {L, "LblYouveWon", -1, {4560, 1005, 2775, 600}, nullptr, none, none, ss(12, true, true), false},
    {S, "LblYouveWon", -1, {4935, 1005, 2295, 600}, nullptr, none, none, ss(9.75, true, true), false},
    {P, "LblYouveWon", -1, {4860, 1005, 2295, 600}, nullptr, none, none, ss(9.75, true, true), false},
    {L, "TxtDivision5", -1, {4650, 3000, 375, 285}, " ", none, none, none, false, "", true},
    {L, "LblDivision5", -1, {5280, 3000, 2150, 255}, "Division 5 prize", none, none, ss(12, true, true), false},
    {S, "TxtStrike4", -1, {4770, 2880, 375, 285}, " ", none, none, none, false, "", true},
    {S, "LblStrike4", -1, {5490, 2880, 2000, 255}, "Strike 4 prize", none, none, ss(12, true, true), false},
    {P, "LblDivision5", -1, {5040, 3000, 2105, 255}, "Division 5 prize", none, none, ss(12, true, true), false},
    {P, "TxtDivPwrBall1", -1, {4440, 3300, 375, 285}, " ", none, none, none, false, "", true},
    {P, "LblDivPwrBall5", -1, {5040, 4500, 3420, 255}, "Division 5 PowerBall Prize", none, none, ss(12, true, true),
     false},
    {L, "ImgMoney", -1, {360, 1800, 2655, 1215}, nullptr, none, none, none, false},
    {S, "ImgCoins", -1, {570, 3600, 2295, 1500}, nullptr, none, none, none, false},
    {P, "ImgMoney", -1, {360, 1800, 2745, 1215}, nullptr, none, none, none, false},
    {P, "ImgCoins", -1, {450, 3480, 2295, 1500}, nullptr, none, none, none, false},
};
// clang-format on

const GameRules& rulesOf(Game g) {
    // Maps a game to its rules object; the final return covers any value outside the three cases.
    switch (g) {
        case Game::Lotto: return lottoRules;
        case Game::Strike: return strikeRules;
        case Game::Powerball: return powerballRules;
    }
    return lottoRules;
}

TEST(CheckingScreenDesign, ControlsStandAndLookAsDesigned) {
    std::map<Game, std::unique_ptr<Form>> forms;
    CheckingControls controls;
    for (Game g : {L, S, P}) {
        // Each form is built from its game's rules. One CheckingControls receives all three
        // builds, and only the forms are checked here.
        forms[g] = std::make_unique<Form>(rulesOf(g).formName);
        buildCheckingScreen(*forms[g], rulesOf(g), controls);
    }
    for (const Spot& s : spots) {
        const Form& f = *forms[s.game];
        SCOPED_TRACE(f.name() + " " + s.name + "(" + std::to_string(s.index) + ")");
        const Control* k = f.find(s.name, s.index);
        // ASSERT ends the test at the first missing control, since everything after it
        // dereferences k; the trace names the form, the control and its index.
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(placeOf(*k), (std::array{s.at.left, s.at.top, s.at.width, s.at.height}));
        if (s.text) {
            EXPECT_EQ(textOf(*k), s.text);
        }
        if (s.back) {
            EXPECT_EQ(k->back, *s.back);
        }
        if (s.fore) {
            EXPECT_EQ(k->fore, *s.fore);
        }
        if (s.font) {
            // Font members are compared one by one, so a failure names the member that differs.
            EXPECT_EQ(k->font.name, s.font->name);
            EXPECT_EQ(k->font.size, s.font->size);
            EXPECT_EQ(k->font.bold, s.font->bold);
            EXPECT_EQ(k->font.italic, s.font->italic);
        }
        EXPECT_EQ(k->visible(), s.visible);
        EXPECT_EQ(k->tooltip, s.tooltip);
        if (s.locked) {
            EXPECT_EQ(static_cast<const TextBox&>(*k).locked, *s.locked);
        }
    }
}

TEST(CheckingScreenDesign, EachScreenHasOnlyItsOwnLineButtonsAndColumns) {
    struct Row {
        Game game;
        Texts present, absent;
    };
    const Row rows[] = {
        {L,
         {"BtnLineD", "BtnLineO", "TxtDrawnNumbers2(7)"},
         {"BtnLineC", "Txt1ST(1)", "TxtPowerBall(1)", "BtnYes", "TxtDrawnNumbers2(8)", "LineA(89)"}},
        {S,
         {"BtnLineA", "BtnLineM", "TxtStrike(52)"},
         {"BtnLineN", "LineA(1)", "TxtStrike(0)", "TxtStrike(53)", "TxtStrikeNumbers2(5)", "TxtDrawnNumbers2(1)"}},
        {P,
         {"BtnLineD", "BtnLineO", "TxtPowerBall(17)"},
         {"BtnLineC", "LineA(0)", "TxtDrawnNumbers(8)", "Txt1ST(1)", "TxtPwrBall(15)"}},
    };
    for (const Row& r : rows) {
        Form f(rulesOf(r.game).formName);
        CheckingControls controls;
        buildCheckingScreen(f, rulesOf(r.game), controls);
        // has() matches the full id, which carries the index in parentheses for array members,
        // e.g. "TxtStrike(52)".
        auto has = [&](const std::string& id) {
            for (const auto& k : f.controls()) {
                if (k->id() == id) return true;
            }
            return false;
        };
        for (const std::string& id : r.present) EXPECT_TRUE(has(id)) << f.name() << " " << id;
        for (const std::string& id : r.absent) EXPECT_FALSE(has(id)) << f.name() << " " << id;
        // std::max(..., 1) treats a minimum of zero lines as one. A game of 14 lines with a
        // minimum of 4 would get 14 - 4 + 1 = 11 buttons, one for each line from the minimum to
        // the last.
        const int buttons = gameRecord(r.game).maxLines - std::max(gameRecord(r.game).minLines, 1) + 1;
        EXPECT_EQ(static_cast<int>(controls.lineButtons.size()), buttons) << f.name();
    }
}

// ---- The screens, driven ---------------------------------------------------

// What else the tests need to know of each screen.
struct Case : CheckingGame {
    // Selects the rules. The inherited CheckingGame supplies id, prefix, boxes and name, which the
    // fixture uses to open the screen, name tickets and name the test instances.
    Game game;
    const char* drawn;          // the drawn-number boxes
    Texts drawn725, drawn800;   // what they show for the stored draws below
    const char* noNumbersDraw;  // a stored draw without the game's numbers
    int lettersAtStart;         // "A." on, before any mode
    const char* pictureButton;  // the main menu's way to the screen
    // The line buttons of new-ticket mode, which stay hidden at rest and in saved-ticket mode.
    Texts lineButtons;
    // Font size of the backtrack hint in new-ticket mode.
    double newTicketMessageSize;
    bool refillsList2;        // "Check &New Ticket" lists the saved tickets afresh
    bool noNumbersPickBold;   // the pick's no-numbers message, after a start with none shown
    const char* otherPrefix;  // of another game's ticket names
};

const Case cases[] = {
    {lottoGame,
     Game::Lotto,
     "TxtDrawnNumbers2",
     {"03", "09", "17", "22", "30", "38", "11"},
     {"01", "02", "03", "04", "05", "06", "07"},
     "760",
     14,
     "Btn1Lotto",
     {"BtnLineD", "BtnLineE", "BtnLineF", "BtnLineG", "BtnLineH", "BtnLineJ", "BtnLineK", "BtnLineL", "BtnLineM",
      "BtnLineN", "BtnLineO"},
     9.75,
     false,
     true,
     "Strike # "},
    {strikeGame,
     Game::Strike,
     "TxtStrikeNumbers2",
     {"17", "03", "38", "22"},
     {"09", "10", "11", "12"},
     "750",
     3,
     "Btn2Strike",
     {"BtnLineA", "BtnLineB", "BtnLineC", "BtnLineD", "BtnLineE", "BtnLineF", "BtnLineG", "BtnLineH", "BtnLineJ",
      "BtnLineK", "BtnLineL", "BtnLineM"},
     10,
     true,
     true,
     "P-Ball # "},
    {powerballGame,
     Game::Powerball,
     "TxtDrawnNumbers2",
     {"03", "09", "17", "22", "30", "38", "11", "04"},
     {"01", "02", "03", "04", "05", "06", "07", "08"},
     "760",
     10,
     "BtnPowerBall",
     {"BtnLineD", "BtnLineE", "BtnLineF", "BtnLineG", "BtnLineH", "BtnLineJ", "BtnLineK", "BtnLineL", "BtnLineM",
      "BtnLineN", "BtnLineO"},
     10,
     false,
     false,
     "Lotto # "},
};

// Turns two-digit texts into numbers, e.g. "03" into 3, for comparison with DrawNums; it is used
// only on texts made of digits.
std::vector<int> valuesOf(const Texts& fields) {
    std::vector<int> out;
    for (const std::string& f : fields) out.push_back(std::stoi(f));
    return out;
}

// Everything a user could see or reach of every control, to compare two showings.
Texts describe(const Form& f) {
    // Writes one line per control in form order. Two forms therefore compare equal only with the
    // same controls, in the same order, placed, styled and filled alike; lists add their chosen
    // index and their items.
    Texts out;
    for (const auto& k : f.controls()) {
        std::ostringstream s;
        // Colour channels go through int so that they print as numbers.
        s << k->id() << " " << static_cast<int>(k->kind()) << " at " << k->left << "," << k->top << " " << k->width
          << "x" << k->height << " shown " << k->visible() << " back " << int(k->back.r) << "," << int(k->back.g) << ","
          << int(k->back.b) << " fore " << int(k->fore.r) << "," << int(k->fore.g) << "," << int(k->fore.b) << " font "
          << k->font.name << " " << k->font.size << " " << k->font.bold << k->font.italic << k->font.underline
          << " align " << static_cast<int>(k->align) << " border " << static_cast<int>(k->border) << " flat " << k->flat
          << " tab " << k->tabStop << "/" << k->tabIndex << " tip '" << k->tooltip << "' text '" << textOf(*k)
          << "' focus " << k->hasFocus();
        if (k->kind() == Kind::TextBox) s << " locked " << static_cast<const TextBox&>(*k).locked;
        if (k->kind() == Kind::ListBox) {
            const auto& l = static_cast<const ListBox&>(*k);
            s << " chosen " << l.listIndex() << " items";
            for (const std::string& item : l.items()) s << " '" << item << "'";
        }
        out.push_back(s.str());
    }
    return out;
}

// Parametrised by Case; CheckingSession supplies the ui driver and file helpers such as put().
class CheckingScreenTest : public CheckingSession, public ::testing::WithParamInterface<Case> {
protected:
    const Case& game() const { return GetParam(); }
    const GameRules& rules() const { return rulesOf(game().game); }

    // Besides draw 725, current with both games' numbers: 800 stored with
    // both; 750 with Lotto numbers only, 760 with Strike numbers only.
    static void installDraws() {
        // A stored draw is its number, then an X line for Lotto and Powerball, then a Z line for
        // Strike; an empty line means the draw lacks those numbers. From draw 800, Lotto shows 01
        // to 07, Powerball 01 to 08 and Strike 09 10 11 12.
        put("800", "800\r\nX0102030405060708\r\nZ09101112\r\n");
        put("750", "750\r\nX1112131415161718\r\n\r\n");
        put("760", "760\r\n\r\nZ21222324\r\n");
    }
    void open() { ui.open(game().id); }
    // ticket("9") is the game's file prefix followed by 9.
    std::string ticket(const std::string& number = "3") const { return game().prefix + number; }
    const CheckingData& data() { return CheckingSession::data(game()); }

    Texts drawnTexts() {
        Texts out;
        // The drawn-number boxes are numbered from 1 up to the rules' drawFields.
        for (int k = 1; k <= rules().drawFields; ++k) out.push_back(ui.text(game().drawn, k));
        return out;
    }
    std::vector<int> drawNums() {
        const auto& n = data().DrawNums;
        // DrawNums is indexed from 1, so element 0 is skipped and the next drawFields values are
        // taken.
        return std::vector<int>(n.begin() + 1, n.begin() + 1 + rules().drawFields);
    }
    // The tests expect " " in some cases and "" in others, so the blank is passed in.
    Texts blanks(const std::string& blank) const { return Texts(static_cast<std::size_t>(rules().drawFields), blank); }

    // LblSpaceBar carries every hint and message; the tests tell them apart by caption, height
    // (615 or 880) and boldness.
    Label& message() { return ui.label("LblSpaceBar"); }
    void expectShown(const Texts& names, bool shown) {
        for (const std::string& n : names) EXPECT_EQ(ui.shown(n), shown) << n;
    }
    void expectPlace(const std::string& name, std::array<int, 4> at) {
        EXPECT_EQ(placeOf(ui.control(name)), at) << name;
    }

    // "&Main Menu", then back through the game choice.
    void leaveAndComeBack() {
        // Main menu, then its ticket-checking button, then the game's picture button: this is the
        // way a user returns, and it runs the screen's load step again.
        ui.click("BtnRestart");
        ui.click("BtnCheckTickets");
        ui.click(game().pictureButton);
    }
};

// Instances are named after each case's name, and the empty first argument leaves them without a
// prefix.
INSTANTIATE_TEST_SUITE_P(, CheckingScreenTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Current draw ----------------------------------------------------------

TEST_P(CheckingScreenTest, ShowsTheCurrentDrawAndLoadsItsNumbers) {
    installDraws();
    open();
    EXPECT_EQ(ui.text("TxtDrawBox"), "725");
    // The drawn boxes show draw 725's numbers, and the loaded DrawNums hold the same values.
    EXPECT_EQ(drawnTexts(), game().drawn725);
    EXPECT_EQ(drawNums(), valuesOf(game().drawn725));
    // A draw that has the game's numbers needs no message.
    EXPECT_FALSE(ui.shown("LblSpaceBar"));
}

// The games that began later than Lotto: Strike at draw 293, Powerball at 711.
class LaterGameTest : public CheckingScreenTest {};
// Starts one past Lotto, so only Strike and Powerball run these tests.
INSTANTIATE_TEST_SUITE_P(, LaterGameTest, ::testing::ValuesIn(std::begin(cases) + 1, std::end(cases)),
                         [](const auto& info) { return std::string(info.param.name); });

// The draw last shown on the screen must not stay loaded.
TEST_P(LaterGameTest, DrawBeforeTheGameBeganShowsWhereItStarts) {
    const std::string early = game().game == Game::Strike ? "100" : "710";
    installDraws();
    // The early draw holds both games' numbers, so the screen can only be refusing the draw's age,
    // not missing numbers.
    put(early, early + "\r\nX0102030405060708\r\nZ09101112\r\n");
    open();
    // Draw 725 must be loaded first, so that the zeros below show the earlier load was cleared.
    ASSERT_EQ(drawNums(), valuesOf(game().drawn725));

    // Picked on the main menu, as a user would.
    ui.click("BtnRestart");
    // The pick happens on the main menu's List1, which makes the early draw current before the
    // screen is reached again.
    ui.pick("List1", early);
    ui.click("BtnCheckTickets");
    ui.click(game().pictureButton);
    EXPECT_EQ(message().caption,
              game().game == Game::Strike ? "Strike Starts at Draw Number 293" : "PowerBall Starts at Draw Number 711");
    EXPECT_TRUE(message().font.bold);
    EXPECT_EQ(message().height, 615);
    EXPECT_TRUE(message().visible());
    EXPECT_EQ(ui.text("TxtDrawBox"), " ");
    EXPECT_EQ(drawnTexts(), blanks(" "));
    // Every loaded number is reset to 0.
    EXPECT_EQ(drawNums(), std::vector<int>(drawNums().size(), 0));
    // The screen's own list leaves out draws from before the game began.
    EXPECT_EQ(ui.list("List1").indexOf(early), -1);

    // Saved tickets then bring their hint, not bold.
    put(ticket(), "x");
    leaveAndComeBack();
    ui.click("BtnCheckSavedTickets");
    EXPECT_EQ(message().caption, userText::savedTicketHint);
    EXPECT_FALSE(message().font.bold);
}

TEST_P(CheckingScreenTest, DrawWithoutTheGamesNumbersSaysSo) {
    installDraws();
    // The current draw is made one that lacks this game's numbers; for Strike, a second put
    // replaces it with draw 300.
    put("DrawNumber", std::string(game().noNumbersDraw) + "\r\n");
    // The Strike screen's own case: draw 300 saved with Lotto numbers alone.
    if (game().game == Game::Strike) {
        put("300", "300\r\nX0102030405060708\r\n\r\n");
        put("DrawNumber", "300\r\n");
    }
    open();
    EXPECT_EQ(message().caption, userText::noNumbers);
    EXPECT_EQ(message().height, 615);
    EXPECT_TRUE(message().visible());
    // With no numbers to load, DrawNums holds zeros for every game.
    EXPECT_EQ(drawNums(), std::vector<int>(drawNums().size(), 0));
    if (game().game == Game::Lotto) {
        // The Lotto screen shows the draw beside empty boxes, in bold.
        EXPECT_TRUE(message().font.bold);
        EXPECT_EQ(ui.text("TxtDrawBox"), "760");
        EXPECT_EQ(drawnTexts(), blanks(""));
    } else {
        EXPECT_FALSE(message().font.bold);
        EXPECT_EQ(ui.text("TxtDrawBox"), " ");
        EXPECT_EQ(drawnTexts(), blanks(" "));
    }
    // "Check &New Ticket" puts the backtrack hint in its place; "&Cancel" hides it.
    ui.click("BtnCheckNewTicket");
    EXPECT_EQ(message().caption, userText::backtrackHint);
    ui.click("BtnCancel");
    // Cancel hides the message altogether rather than bringing the no-numbers text back.
    EXPECT_FALSE(message().visible());
}

// ---- Draw list -------------------------------------------------------------

TEST_P(CheckingScreenTest, DrawListHoldsTheGamesDrawsInNumericOrder) {
    installDraws();
    for (const char* name :
         {"9", "10", "100", "292", "293", "710", "711", "1500", "1501", "0", "09", "10a", " 12", "0725", "Lotto # 1"}) {
        put(name, "x\r\n");
    }
    open();
    // Of the names put here, "0", "09", "10a", " 12", "0725", "1501" and "Lotto # 1" never appear.
    // The rest sort by value, 9 before 10 before 100, and only draws from the game's first draw on
    // remain. For Strike, starting at 293, the list runs 293, 710, 711, 725 and on.
    const Texts all = {"9", "10", "100", "292", "293", "710", "711", "725", "750", "760", "800", "1500"};
    Texts expected;
    for (const std::string& n : all) {
        if (std::stoi(n) >= rules().game.firstDraw) expected.push_back(n);
    }
    EXPECT_EQ(ui.list("List1").items(), expected);
    // No draw is chosen in the list on opening.
    EXPECT_EQ(ui.list("List1").listIndex(), -1);
}

// ---- Draw picks ------------------------------------------------------------

TEST_P(CheckingScreenTest, PickMakesTheDrawCurrentForEveryScreen) {
    installDraws();
    put("DrawNumber", std::string(game().noNumbersDraw) + "\r\n");
    open();
    ASSERT_TRUE(message().visible());
    // The pick is made while the no-numbers message shows, and it must clear that message.
    ui.pick("List1", "800");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(message().visible());
    EXPECT_EQ(ui.text("TxtDrawBox"), "800");
    EXPECT_EQ(drawnTexts(), game().drawn800);
    EXPECT_EQ(drawNums(), valuesOf(game().drawn800));
    // The pick is saved to DrawNumber, so the main menu shows 800 as well.
    EXPECT_EQ(get("DrawNumber"), "800\r\n");
    ui.click("BtnRestart");
    EXPECT_EQ(ui.text("TxtDrawBox"), "800");
}

TEST_P(CheckingScreenTest, PickAfterCheckingSavedTicketsShowsTheirHintAlsoAfterCancel) {
    installDraws();
    put(ticket(), "x");
    open();
    ui.click("BtnCheckSavedTickets");
    // The SavedMode set by saved-ticket mode decides which hint a pick brings.
    ui.pick("List1", "800");
    EXPECT_EQ(message().caption, userText::savedTicketHint);
    EXPECT_EQ(message().height, 880);
    EXPECT_FALSE(message().font.bold);
    EXPECT_TRUE(message().visible());

    ui.click("BtnCancel");
    // Cancel hides the hint but keeps SavedMode at 1, as CancelResetsTheScreenFromEitherMode
    // shows. So even from new-ticket mode, the next pick brings the saved-ticket hint back.
    EXPECT_FALSE(message().visible());
    ui.click("BtnCheckNewTicket");
    ASSERT_EQ(message().caption, userText::backtrackHint);
    ui.pick("List1", "725");
    EXPECT_EQ(message().caption, userText::savedTicketHint);
    EXPECT_EQ(message().height, 880);
    EXPECT_TRUE(message().visible());
    EXPECT_EQ(drawNums(), valuesOf(game().drawn725));
}

TEST_P(CheckingScreenTest, PickInNewTicketModeHidesTheBacktrackHint) {
    installDraws();
    open();
    ui.click("BtnCheckNewTicket");
    ASSERT_TRUE(message().visible());
    ui.pick("List1", "800");
    EXPECT_FALSE(message().visible());
    EXPECT_EQ(ui.text("TxtDrawBox"), "800");
}

TEST_P(CheckingScreenTest, PickOfADrawWithoutTheGamesNumbersSaysSo) {
    installDraws();
    open();
    ui.pick("List1", game().noNumbersDraw);
    EXPECT_EQ(message().caption, userText::noNumbers);
    EXPECT_EQ(message().height, 615);
    // Whether this message is bold depends on the game; Powerball's is not.
    EXPECT_EQ(message().font.bold, game().noNumbersPickBold);
    EXPECT_TRUE(message().visible());
    EXPECT_EQ(ui.text("TxtDrawBox"), game().noNumbersDraw);
    EXPECT_EQ(drawnTexts(), blanks(""));
    EXPECT_EQ(drawNums(), std::vector<int>(drawNums().size(), 0));
    // DrawNumber is rewritten with the picked draw even though that draw has no numbers for this
    // game.
    EXPECT_EQ(get("DrawNumber"), std::string(game().noNumbersDraw) + "\r\n");
}

// A directory in the way makes the rename fail, even for root.
TEST_P(CheckingScreenTest, PickThatCannotBeSavedKeepsTheShownDraw) {
    installDraws();
    open();
    // DrawNumber is replaced by a folder of that name, so that saving it fails.
    std::filesystem::remove("DrawNumber");
    std::filesystem::create_directory("DrawNumber");
    // The folder's state before the pick, kept to prove that no file is added or left behind.
    const auto files = snapshot();
    ui.pick("List1", "800");
    // The failure is reported through one message, and everything shown stays on draw 725,
    // including the list's selection.
    EXPECT_EQ(ui.messages(), Texts{"The Draw Number could not be saved"});
    EXPECT_EQ(ui.text("TxtDrawBox"), "725");
    EXPECT_EQ(drawnTexts(), game().drawn725);
    EXPECT_EQ(drawNums(), valuesOf(game().drawn725));
    EXPECT_EQ(data().DrawNo, "725");
    EXPECT_EQ(ui.list("List1").text(), "725");
    EXPECT_FALSE(message().visible());
    EXPECT_TRUE(std::filesystem::is_directory("DrawNumber"));
    EXPECT_EQ(snapshot(), files);  // no temporary file left behind
}

// ---- Modes -----------------------------------------------------------------

TEST_P(CheckingScreenTest, StartStateShowsTheFirstLinesLockedAndBothModeButtons) {
    installDraws();
    put(ticket(), "x");
    put(game().otherPrefix + std::string("3"), "x");
    open();
    // Boxes shown at rest are perLine numbers on each of linesAtRest lines; with 6 numbers a line
    // and 2 lines, boxes 1 to 12 would show.
    const int atRest = rules().game.perLine * rules().linesAtRest;
    for (int k = 1; k <= rules().game.maxBox(); ++k) {
        const TextBox& b = ui.box(game().boxes, k);
        EXPECT_EQ(b.visible(), k <= atRest) << k;
        EXPECT_TRUE(b.locked) << k;
        EXPECT_TRUE(ui.box("IntResult", k).locked) << k;
        if (k <= atRest) {
            EXPECT_EQ(b.back, c::white) << k;
            EXPECT_EQ(b.border, Border::Single) << k;
            EXPECT_EQ(b.text(), " ") << k;
        }
    }
    for (int r = 1; r <= rules().game.maxLines; ++r) {
        // The A. letters on the left follow lettersAtStart, which need not match the lines at
        // rest, and no right-hand letters show.
        EXPECT_EQ(ui.shown("TextATxt", r), r <= game().lettersAtStart) << r;
        EXPECT_FALSE(ui.shown("TextBTxt", r)) << r;
    }
    if (game().game == Game::Strike) {
        for (int k = 49; k <= 51; ++k) EXPECT_TRUE(ui.box("TxtStrike", k).locked) << k;
    }
    if (game().game == Game::Powerball) {
        for (int k = 1; k <= 14; ++k) {
            EXPECT_TRUE(ui.box("TxtPowerBall", k).locked) << k;
            EXPECT_TRUE(ui.box("TxtPwrBall", k).locked) << k;
            EXPECT_FALSE(ui.shown("TxtPowerBall", k)) << k;
            EXPECT_TRUE(ui.shown("TxtPwrBall", k)) << k;
        }
        EXPECT_TRUE(ui.shown("LblPwrBall1", 0));
        EXPECT_TRUE(ui.shown("LblPwrBall1", 1));
    }

    // At rest the draw list sits at 3300, 7200, away from its design place at 4980, 4560, which
    // saved-ticket mode uses.
    expectPlace("List1", {3300, 7200, 735, 1230});
    expectPlace("LblDrawsAvailable", {3300, 6720, 735, 375});
    expectShown({"List1", "LblDrawsAvailable", "List2", "LblSavedTickets2", "BtnCheckNewTicket", "BtnCheckSavedTickets",
                 "BtnRestart", "CmdEnd"},
                true);
    expectShown({"LstLottoTicket", "LblSavedTickets", "BtnCancel", "BtnSaveTicket", "CmdShowResults", "BtnDeleteTicket",
                 "LblSpaceBar", "TxtNoofLines", "LbLchangeDraw", "LbLchangeTicket", "LblSaved"},
                false);
    expectShown(game().lineButtons, false);
    // Only this game's ticket is listed, not the one with otherPrefix.
    EXPECT_EQ(ui.list("List2").items(), Texts{ticket()});
    EXPECT_EQ(ui.list("LstLottoTicket").items(), Texts{ticket()});
    EXPECT_TRUE(data().TicketFlag);
    EXPECT_FALSE(ui.list("List1").tabStop);
    EXPECT_EQ(data().SavedMode, 0);
}

TEST_P(CheckingScreenTest, NewTicketModeOffersTheLineButtonsAndTheBacktrackHint) {
    installDraws();
    put(ticket(), "x");
    open();
    // This ticket is put after opening, so it appears in List2 only where entering the mode
    // refills the list.
    put(ticket("9"), "x");
    ui.click("BtnCheckNewTicket");
    expectPlace("List1", {3300, 7200, 735, 1230});
    expectShown({"List1", "LblDrawsAvailable", "List2", "LblSavedTickets2", "BtnCancel", "TxtNoofLines"}, true);
    expectShown(game().lineButtons, true);
    expectShown({"BtnCheckNewTicket", "BtnCheckSavedTickets", "LstLottoTicket", "BtnDeleteTicket"}, false);
    EXPECT_EQ(message().caption, userText::backtrackHint);
    EXPECT_EQ(message().height, 615);
    EXPECT_FALSE(message().font.bold);
    EXPECT_EQ(message().font.size, game().newTicketMessageSize);
    EXPECT_TRUE(message().visible());
    // Only the Strike screen lists the saved tickets afresh here.
    const Texts refilled = {ticket(), ticket("9")};
    EXPECT_EQ(ui.list("List2").items(), game().refillsList2 ? refilled : Texts{ticket()});
}

TEST_P(CheckingScreenTest, SavedTicketModeWithoutTicketsSaysThereAreNone) {
    installDraws();
    // Only another game's ticket exists, so this game has none.
    put(game().otherPrefix + std::string("3"), "x");
    open();
    ui.click("BtnCheckSavedTickets");
    EXPECT_EQ(message().caption, userText::noSavedTickets);
    EXPECT_TRUE(message().font.bold);
    EXPECT_EQ(message().font.size, 10);
    EXPECT_EQ(message().height, 615);
    EXPECT_TRUE(message().visible());
    EXPECT_TRUE(ui.list("LstLottoTicket").items().empty());
    EXPECT_EQ(data().SavedMode, 1);
}

TEST_P(CheckingScreenTest, SavedTicketModeShowsTheListsSideBySideWithTheirHints) {
    installDraws();
    // Of these seven names only 3, 12 and 100 appear, in numeric order; names such as "03", "0"
    // and "3 " are left out.
    for (const char* n : {"3", "12", "100", "101", "03", "0", "3 "}) put(ticket(n), "x");
    open();
    ui.click("BtnCheckSavedTickets");
    EXPECT_EQ(ui.list("LstLottoTicket").items(), (Texts{ticket("3"), ticket("12"), ticket("100")}));
    EXPECT_EQ(message().caption, userText::savedTicketHint);
    EXPECT_EQ(message().height, 880);
    EXPECT_FALSE(message().font.bold);
    EXPECT_TRUE(message().visible());

    // Saved-ticket mode moves the draw list back to its design place beside the ticket list.
    expectPlace("List1", {4980, 4560, 735, 1230});
    expectPlace("LblDrawsAvailable", {4980, 5850, 735, 375});
    expectShown({"List1", "LblDrawsAvailable", "LstLottoTicket", "LblSavedTickets", "LbLchangeDraw", "LbLchangeTicket",
                 "BtnDeleteTicket", "BtnCancel"},
                true);
    expectShown({"List2", "LblSavedTickets2", "BtnCheckNewTicket", "BtnCheckSavedTickets", "TxtNoofLines"}, false);
    expectShown(game().lineButtons, false);
    EXPECT_FALSE(ui.list("List1").tabStop);
    EXPECT_FALSE(ui.list("LstLottoTicket").tabStop);
    EXPECT_EQ(data().SavedMode, 1);
}

// From either mode "&Cancel" leads to the same reset state.
TEST_P(CheckingScreenTest, CancelResetsTheScreenFromEitherMode) {
    installDraws();
    put(ticket(), "x");
    // Both modes are tried, each from a fresh opening.
    for (const char* mode : {"BtnCheckNewTicket", "BtnCheckSavedTickets"}) {
        SCOPED_TRACE(mode);
        open();
        ui.click(mode);
        ui.click("BtnCancel");
        const int atRest = rules().game.perLine * rules().linesAtRest;
        for (int k = 1; k <= rules().game.maxBox(); ++k) {
            const TextBox& b = ui.box(game().boxes, k);
            EXPECT_EQ(b.visible(), k <= atRest) << k;
            EXPECT_TRUE(b.locked) << k;
            if (k <= atRest) {
                EXPECT_EQ(b.back, c::white) << k;
                EXPECT_EQ(b.border, Border::Single) << k;
                EXPECT_EQ(b.text(), " ") << k;
            }
            const TextBox& cell = ui.box("IntResult", k);
            EXPECT_EQ(cell.text(), " ") << k;
            EXPECT_EQ(cell.back, c::lightYellow) << k;
        }
        for (int r = 1; r <= rules().game.maxLines; ++r) {
            // After Cancel, both letter columns show for the lines at rest, unlike the start
            // state, where the right-hand letters are hidden.
            EXPECT_EQ(ui.shown("TextATxt", r), r <= rules().linesAtRest) << r;
            EXPECT_EQ(ui.shown("TextBTxt", r), r <= rules().linesAtRest) << r;
        }
        if (game().game == Game::Powerball) {
            for (int k = 1; k <= 14; ++k) {
                EXPECT_FALSE(ui.shown("TxtPowerBall", k)) << k;
                EXPECT_FALSE(ui.shown("TxtPwrBall", k)) << k;
            }
        }
        expectShown({"BtnCheckNewTicket", "BtnCheckSavedTickets", "Image1", "Image2", "Image3", "Image4", "BtnRestart",
                     "CmdEnd"},
                    true);
        expectShown(
            {"BtnCancel", "List1", "LblDrawsAvailable", "List2", "LblSavedTickets2", "LstLottoTicket",
             "LblSavedTickets", "LbLchangeDraw", "LbLchangeTicket", "BtnDeleteTicket", "LblSpaceBar", "TxtNoofLines",
             "CmdShowResults", "LblEnterLine", "LblSaved", "ImgMoney", "ImgCoins", "LblYouveWon"},
            false);
        expectShown(game().lineButtons, false);
        // Cancel keeps SavedMode at 1 after saved-ticket mode; after new-ticket mode it is 0.
        EXPECT_EQ(data().SavedMode, mode == std::string("BtnCheckSavedTickets") ? 1 : 0);
        EXPECT_TRUE(ui.messages().empty());
        // Each round ends at the main menu, so the next open() starts the same way.
        ui.click("BtnRestart");
    }
}

// Leaving discards the window but not the screen's data; the load step resets
// what it owns and builds every control afresh.
TEST_P(CheckingScreenTest, SecondShowingStartsFromTheDesignAgain) {
    installDraws();
    put(ticket(), "x");
    open();
    ui.click("BtnCheckSavedTickets");
    // Saved-ticket mode and a pick of 800 leave behind state that the next showing must not keep,
    // apart from the saved draw number.
    ui.pick("List1", "800");
    ASSERT_EQ(data().SavedMode, 1);

    // Draw 900, which has neither game's numbers, and ticket 7 appear only while the screen is
    // away, so both lists must be read again.
    put("900", "900\r\n\r\n\r\n");
    put(ticket("7"), "x");
    leaveAndComeBack();
    ASSERT_EQ(ui.app.openScreen(), &ui.screen(game().id));
    // The load step resets SavedMode on every screen, and NoOfLines on all but the Strike screen.
    EXPECT_EQ(data().SavedMode, 0);
    if (game().game != Game::Strike) {
        EXPECT_EQ(data().NoOfLines, 0);
    }

    // A run that shows the screen for the first time, in the same folder.
    ScreenDriver fresh;
    fresh.open(game().id);
    // A driver that never showed the screen gives the reference, and both forms must describe
    // alike, control for control.
    EXPECT_EQ(describe(ui.form()), describe(fresh.form()));
    // Draw 900 sorts after 800 and comes last.
    EXPECT_EQ(ui.list("List1").indexOf("900"), static_cast<int>(ui.list("List1").items().size()) - 1);
    EXPECT_EQ(ui.list("LstLottoTicket").items(), (Texts{ticket(), ticket("7")}));
    // The draw picked before leaving was saved, so it is still current.
    EXPECT_EQ(ui.text("TxtDrawBox"), "800");
}

// ---- Keyboard --------------------------------------------------------------

TEST_P(CheckingScreenTest, TabWalksTheVisibleButtonsInTheirOrderInEachMode) {
    installDraws();
    open();
    // The first mode button holds the focus on opening.
    EXPECT_EQ(ui.focus(), "BtnCheckNewTicket");

    // Tab from the focus once round the cycle, each press to the next of it.
    auto walk = [&](const Texts& cycle) {
        // The walk starts from wherever the focus is, which must be in the cycle; a failing ASSERT
        // here leaves only the lambda.
        const auto at = std::find(cycle.begin(), cycle.end(), ui.focus());
        ASSERT_NE(at, cycle.end()) << ui.focus();
        const std::size_t from = static_cast<std::size_t>(at - cycle.begin());
        for (std::size_t i = 1; i <= cycle.size(); ++i) {
            ui.key(KeyCode::Tab);
            // After cycle.size() presses the focus is back where it began. With four buttons,
            // starting from the first, the presses reach the second, third, fourth and first.
            EXPECT_EQ(ui.focus(), cycle[(from + i) % cycle.size()]) << "press " << i;
        }
        // The true second argument moves backwards, to the place just before the start.
        ui.key(KeyCode::Tab, true);
        EXPECT_EQ(ui.focus(), cycle[(from + cycle.size() - 1) % cycle.size()]) << "back";
    };
    {
        SCOPED_TRACE("start state");
        walk({"BtnCheckNewTicket", "BtnCheckSavedTickets", "BtnRestart", "CmdEnd"});
    }
    {
        SCOPED_TRACE("new-ticket mode");
        // Alt+N reaches the &N of "Check &New Ticket".
        ui.alt('n');
        ASSERT_TRUE(ui.shown("BtnCancel"));
        ASSERT_FALSE(ui.shown("BtnCheckNewTicket"));
        Texts cycle = {"BtnRestart", "BtnCancel", "CmdEnd"};
        // The line buttons follow CmdEnd in the cycle.
        cycle.insert(cycle.end(), game().lineButtons.begin(), game().lineButtons.end());
        walk(cycle);
    }
    // Cancel returns to the start state before the other mode is tried.
    ui.click("BtnCancel");
    {
        SCOPED_TRACE("saved-ticket mode");
        // Alt+S reaches the &S of "Check &Saved Ticket".
        ui.alt('s');
        ASSERT_TRUE(ui.shown("LstLottoTicket"));
        walk({"BtnRestart", "BtnCancel", "CmdEnd", "BtnDeleteTicket"});
    }
}

}  // namespace

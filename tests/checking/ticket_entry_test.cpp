// Typing a ticket on the three checking screens: the line buttons, the line
// prompts, warnings and stepping back as the screens show them, and the end
// of a typed ticket.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checking/checking_screen.h"
#include "checking/entry_scan.h"
#include "checking/game_rules.h"
#include "support/screen_driver.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

// What a user of each screen sees differ while typing a ticket.
struct GameCase {
    const char* name;
    ScreenId id;
    const char* boxes;  // the entry grid's array
    int perLine;
    int minLines, maxLines;
    int rowTop, rowPitch;
    int lineBPrompt;  // Top of line B's prompt
    int cover;        // the end cover box
    int coverBelow;   // its Top for the longest ticket
    bool sparesShown;  // the spare boxes past the longest ticket, as designed
    int buttonLeft, buttonOffset, buttonHeight;
    Place firstPrompt;
    const char* firstPromptText;
    const char* showResults;
};

const GameCase lotto{"Lotto", ScreenId::Lotto, "LineA", 6, 4, 14, 1500, 255, 1775, 88, 6160, true, 3360, 0, 250,
                     {3000, 1500, 3135, 255}, " Line A -- Enter the 6 Two Digit  numbers",
                     "&Click Here to Show Results"};
const GameCase strike{"Strike", ScreenId::Strike, "TxtStrike", 4, 1, 12, 1635, 285, 1920, 52, 6240, false, 3360, 0,
                      285, {3090, 1635, 3015, 255}, " Line A -- Enter the 4 Two Digit  numbers",
                      "&Click here to Show results"};
const GameCase powerball{"Powerball", ScreenId::Powerball, "LineA", 6, 4, 14, 1500, 255, 1775, 88, 7560, false, 3400,
                         15, 250, {3225, 1500, 3015, 255}, " Line A -- Enter the 6 Two Digit  numbers",
                         "&Click Here to Show Results"};

void PrintTo(const GameCase& g, std::ostream* os) { *os << g.name; }

// The number typed in line L (from 1), column c (from 0): each line rises and
// no number repeats, so every screen takes it.
int number(int line, int column) { return line + 5 * column; }
std::string typed(int line, int column) {
    const int n = number(line, column);
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

std::string promptText(const GameCase& g, int line) {
    return std::string("Line ") + lineLetter(line) + " -- Enter the " + std::to_string(g.perLine) +
           " Two Digit numbers";
}

// A fresh folder with draw 725 installed, one checking screen and what it
// takes to get to typing.
class Typing : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        installDraw725();
    }

    // Opens the screen afresh and chooses the ticket's last line.
    void start(const GameCase& game, int lines) {
        g = &game;
        d.open(game.id);
        d.click("BtnCheckNewTicket");
        d.click(lineButton(lines));
    }
    static std::string lineButton(int lines) { return std::string("BtnLine") + lineLetter(lines); }

    TextBox& box(int k) { return d.box(g->boxes, k); }
    std::string boxId(int k) const { return std::string(g->boxes) + "(" + std::to_string(k) + ")"; }
    Label& prompt() { return d.label("LblEnterLine"); }
    const CheckingData& data() { return dynamic_cast<CheckingScreen&>(d.screen(g->id)).data(); }

    void typeLine(int line) {
        for (int c = 0; c < g->perLine; ++c) d.type(typed(line, c));
    }
    Texts texts(int from, int to) {
        Texts out;
        for (int k = from; k <= to; ++k) out.push_back(box(k).text());
        return out;
    }
    std::vector<int> redBoxes() {
        std::vector<int> out;
        for (int k = 1; k <= g->perLine * g->maxLines; ++k) {
            if (box(k).back == colors::red) out.push_back(k);
        }
        return out;
    }

    const GameCase* g = nullptr;
    ScreenDriver d;
};

class EachScreen : public Typing, public ::testing::WithParamInterface<GameCase> {};

INSTANTIATE_TEST_SUITE_P(Games, EachScreen, ::testing::Values(lotto, strike, powerball),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The line buttons --------------------------------------------------------

TEST_P(EachScreen, EachLineButtonPreparesItsLinesAndPutsTheEndCoverAfterThem) {
    const GameCase& game = GetParam();
    const int maxBox = game.perLine * game.maxLines;
    for (int n = game.minLines; n <= game.maxLines; ++n) {
        SCOPED_TRACE("last line " + std::string(1, lineLetter(n)));
        g = &game;
        d.open(game.id);
        d.click("BtnCheckNewTicket");
        Button& button = d.form().button(lineButton(n));
        EXPECT_EQ(button.caption, std::string("Line &") + lineLetter(n));
        EXPECT_EQ((std::vector{button.left, button.top, button.width, button.height}),
                  (std::vector{game.buttonLeft, game.rowTop + game.rowPitch * (n - 1) + game.buttonOffset, 855,
                               game.buttonHeight}));
        d.click(lineButton(n));

        EXPECT_EQ(data().NoOfLines, n);
        const TextBox& cover = box(game.cover);
        const bool longest = n == game.maxLines;
        EXPECT_TRUE(cover.visible());
        EXPECT_EQ(cover.top, longest ? game.coverBelow : game.rowTop + game.rowPitch * n);
        EXPECT_EQ(cover.back, longest ? colors::lightGrey : colors::lightYellow);

        const int last = game.perLine * n;
        for (int k = 1; k <= maxBox; ++k) {
            const TextBox& b = box(k);
            EXPECT_EQ(b.visible(), k <= last) << "box " << k;
            if (game.id == ScreenId::Strike) {
                EXPECT_EQ(b.font.size, 10) << "box " << k;
            }
            if (k > last) continue;
            EXPECT_EQ(b.text(), " ") << "box " << k;
            EXPECT_EQ(b.back, colors::white) << "box " << k;
            EXPECT_EQ(b.border, Border::Single) << "box " << k;
            EXPECT_EQ(b.locked, k != 1) << "box " << k;
            EXPECT_EQ(d.box("IntResult", k).text(), " ") << "cell " << k;
            EXPECT_EQ(d.box("IntResult", k).back, colors::lightYellow) << "cell " << k;
        }
        // Lotto and Powerball also make ready the parking box and the two after it.
        if (game.id != ScreenId::Strike) {
            for (int k = last + 1; k <= last + 3; ++k) {
                EXPECT_EQ(box(k).text(), " ") << "box " << k;
                EXPECT_EQ(box(k).back, colors::white) << "box " << k;
                EXPECT_EQ(box(k).border, Border::Single) << "box " << k;
                if (longest) {
                    EXPECT_EQ(box(k).visible(), game.sparesShown) << "box " << k;
                }
            }
        }
        for (int line = 1; line <= game.maxLines; ++line) {
            EXPECT_EQ(d.shown("TextATxt", line), line <= n) << "letter " << line;
            EXPECT_EQ(d.shown("TextBTxt", line), line <= n) << "result letter " << line;
        }

        EXPECT_EQ(d.focus(), boxId(1));
        EXPECT_TRUE(prompt().visible());
        EXPECT_EQ(prompt().caption, game.firstPromptText);
        EXPECT_EQ((std::vector{prompt().left, prompt().top, prompt().width, prompt().height}),
                  (std::vector{game.firstPrompt.left, game.firstPrompt.top, game.firstPrompt.width,
                               game.firstPrompt.height}));
        EXPECT_EQ(d.label("LblSpaceBar").caption, texts::backtrackHint);
        EXPECT_EQ(d.label("LblSpaceBar").height, 615);
        EXPECT_TRUE(d.shown("LblSpaceBar"));
        EXPECT_FALSE(d.shown("TxtNoofLines"));
        EXPECT_FALSE(d.shown("BtnCancel"));
        for (int other = game.minLines; other <= game.maxLines; ++other) EXPECT_FALSE(d.shown(lineButton(other)));
        EXPECT_TRUE(d.messages().empty());
    }
}

// ---- The line prompts --------------------------------------------------------

TEST_P(EachScreen, ThePromptMovesToEachNextLineWithItsCaption) {
    start(GetParam(), GetParam().maxLines);
    for (int line = 1; line < g->maxLines; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        typeLine(line);
        const int next = g->perLine * line + 1;
        EXPECT_EQ(d.focus(), boxId(next));
        EXPECT_FALSE(box(next).locked);
        EXPECT_TRUE(box(next - 1).locked);
        EXPECT_TRUE(prompt().visible());
        EXPECT_EQ(prompt().caption, promptText(*g, line + 1));
        EXPECT_EQ(prompt().top, line == 1 ? g->lineBPrompt : g->rowTop + g->rowPitch * line);
    }
    EXPECT_TRUE(d.messages().empty());
}

TEST(LinePrompts, SitOnTheirRowsWithLineBALittleLowerOnLottoAndNoLineI) {
    struct Row {
        const GameCase& game;
        int afterLines;
        std::string caption;
        int top;
    };
    const Row rows[] = {
        {lotto, 1, "Line B -- Enter the 6 Two Digit numbers", 1775},
        {lotto, 2, "Line C -- Enter the 6 Two Digit numbers", 2010},
        {lotto, 8, "Line J -- Enter the 6 Two Digit numbers", 3540},
        {lotto, 13, "Line O -- Enter the 6 Two Digit numbers", 4815},
        {strike, 1, "Line B -- Enter the 4 Two Digit numbers", 1920},
        {strike, 11, "Line M -- Enter the 4 Two Digit numbers", 4770},
        {powerball, 2, "Line C -- Enter the 6 Two Digit numbers", 2010},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.game.name) + " after " + std::to_string(r.afterLines) + " lines");
        ScopedTempFolder folder;
        installDraw725();
        ScreenDriver d;
        d.open(r.game.id);
        d.click("BtnCheckNewTicket");
        d.click(std::string("BtnLine") + lineLetter(r.game.maxLines));
        for (int line = 1; line <= r.afterLines; ++line) {
            for (int c = 0; c < r.game.perLine; ++c) d.type(typed(line, c));
        }
        EXPECT_EQ(d.label("LblEnterLine").caption, r.caption);
        EXPECT_EQ(d.label("LblEnterLine").top, r.top);
    }
}

// ---- Stepping back -----------------------------------------------------------

TEST_P(EachScreen, SteppingBackIntoLineAKeepsThePromptOnLineBAndFromLaterLinesTakesItBack) {
    start(GetParam(), 4);
    const int n = g->perLine;
    typeLine(1);
    d.type(" ");
    EXPECT_EQ(d.focus(), boxId(n));
    EXPECT_EQ(texts(n, n + 1), (Texts{" ", " "}));
    EXPECT_FALSE(box(n).locked);
    EXPECT_FALSE(box(n + 1).locked);
    EXPECT_EQ(prompt().caption, promptText(*g, 2));
    EXPECT_EQ(prompt().top, g->lineBPrompt);

    d.type(typed(1, n - 1));
    EXPECT_EQ(d.focus(), boxId(n + 1));
    EXPECT_EQ(prompt().caption, promptText(*g, 2));

    typeLine(2);
    typeLine(3);
    EXPECT_EQ(prompt().caption, promptText(*g, 4));
    d.type(" ");
    EXPECT_EQ(d.focus(), boxId(3 * n));
    EXPECT_EQ(prompt().caption, promptText(*g, 3));
    EXPECT_EQ(prompt().top, g->rowTop + 2 * g->rowPitch);
    EXPECT_EQ(texts(1, 3 * n - 1)[0], typed(1, 0) + " ");
    EXPECT_TRUE(d.messages().empty());
}

// ---- Wrong numbers -----------------------------------------------------------

struct WrongNumber {
    const char* name;
    const GameCase& game;
    std::string keys;
    Texts texts;        // boxes 1 on, afterwards
    int focus;          // the box with the focus afterwards
    Texts messages;     // one per failing entry
    std::vector<int> red;  // the boxes red while the message is shown
};

void PrintTo(const WrongNumber& w, std::ostream* os) { *os << w.name; }

class WrongNumbers : public Typing, public ::testing::WithParamInterface<WrongNumber> {};

TEST_P(WrongNumbers, AreWarnedAboutOnceAndEmptiedWhileTheOtherBoxesStay) {
    const WrongNumber& w = GetParam();
    start(w.game, 4);
    std::vector<std::vector<int>> redAtMessages;
    d.dialogs.onAsk = [&](const ScriptedDialogs::Asked& a) {
        EXPECT_EQ(a.title, numberWarningTitle);
        EXPECT_EQ(a.style, MsgStyle::Ok);
        redAtMessages.push_back(redBoxes());
    };
    d.type(w.keys);

    EXPECT_EQ(texts(1, static_cast<int>(w.texts.size())), w.texts);
    EXPECT_EQ(d.focus(), boxId(w.focus));
    EXPECT_FALSE(box(w.focus).locked);
    EXPECT_EQ(d.messages(), w.messages);
    std::vector<std::vector<int>> expectRed;
    if (!w.red.empty()) expectRed.push_back(w.red);
    EXPECT_EQ(redAtMessages, expectRed);
    EXPECT_TRUE(redBoxes().empty());
}

const std::string incorrect = incorrectNumberWarning;
const std::string range = rangeWarning40;

INSTANTIATE_TEST_SUITE_P(
    Lines, WrongNumbers,
    ::testing::Values(
        WrongNumber{"LottoRepeatedNumber", lotto, "051212", {"05 ", "12 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"LottoLowerNumber", lotto, "051207", {"05 ", "12 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"LottoFortyFirstThenNothingAfterIt", lotto, "0102030405064039", {"01 ", "02 ", "03 ", "04 ",
                    "05 ", "06 ", "40 ", " "}, 8, {incorrect}, {8}},
        WrongNumber{"LottoAboveForty", lotto, "0541", {"05 ", " "}, 2, {range}, {2}},
        WrongNumber{"LottoZero", lotto, "00", {" "}, 1, {range}, {1}},
        WrongNumber{"LottoLineBStartsLowerThanLineA", lotto, "10203031323301", {"10 ", "20 ", "30 ", "31 ", "32 ",
                    "33 ", "01 ", " "}, 8, {}, {}},
        WrongNumber{"StrikeRepeatedNumber", strike, "120512", {"12 ", "05 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"StrikeAnyOrder", strike, "12053001", {"12 ", "05 ", "30 ", "01 ", " "}, 5, {}, {}},
        WrongNumber{"StrikeFortyFirstThenLower", strike, "4039", {"40 ", "39 ", " "}, 3, {}, {}},
        WrongNumber{"StrikeLastRepeatsFirst", strike, "12053012", {"12 ", "05 ", "30 ", " "}, 4, {incorrect}, {4}},
        WrongNumber{"StrikeLineBRepeatsLineA", strike, "1205300112", {"12 ", "05 ", "30 ", "01 ", "12 ", " "}, 6, {},
                    {}},
        WrongNumber{"StrikeAboveForty", strike, "45", {" "}, 1, {range}, {1}},
        WrongNumber{"PowerballRepeatedNumber", powerball, "051212", {"05 ", "12 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"PowerballFortyFirst", powerball, "4039", {"40 ", " "}, 2, {incorrect}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Other procedures hide the prompt (the reset does). A range warning in the
// first box, with no number before it to re-advance over, brings it back on
// the Strike screen only.
TEST_P(EachScreen, ARangeWarningShowsTheHiddenPromptOnlyOnTheStrikeScreen) {
    start(GetParam(), 4);
    prompt().setVisible(false);
    d.type("41");
    EXPECT_EQ(d.messages(), Texts{rangeWarning40});
    EXPECT_EQ(prompt().visible(), g->id == ScreenId::Strike);
    EXPECT_EQ(d.focus(), boxId(1));
}

// ---- The end of a typed ticket -----------------------------------------------

struct WholeTicket {
    const GameCase& game;
    int lines;
};

void PrintTo(const WholeTicket& t, std::ostream* os) { *os << t.game.name << " " << t.lines; }

class TypingToTheEnd : public Typing, public ::testing::WithParamInterface<WholeTicket> {
protected:
    void typeTicket() {
        start(GetParam().game, GetParam().lines);
        for (int line = 1; line <= GetParam().lines; ++line) typeLine(line);
    }
    int last() const { return GetParam().game.perLine * GetParam().lines; }
};

TEST_P(TypingToTheEnd, TheLastNumberCompletesTheTicketReadyToShowResults) {
    typeTicket();
    const bool isStrike = g->id == ScreenId::Strike;
    for (int k = 1; k <= last(); ++k) {
        const int line = (k - 1) / g->perLine + 1;
        const int column = (k - 1) % g->perLine;
        EXPECT_EQ(box(k).text(), typed(line, column) + " ") << "box " << k;
        EXPECT_EQ(data().TicketNums[static_cast<std::size_t>(k)], number(line, column)) << "box " << k;
        EXPECT_EQ(box(k).back, colors::lightYellow) << "box " << k;
        EXPECT_EQ(box(k).border, Border::None) << "box " << k;
        EXPECT_TRUE(box(k).locked) << "box " << k;
        EXPECT_EQ(box(k).font.size, isStrike ? 12 : 8.25) << "box " << k;
        EXPECT_TRUE(d.box("IntResult", k).locked) << "cell " << k;
    }
    if (!isStrike) {
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(data().DrawMain[static_cast<std::size_t>(k)], data().DrawNums[static_cast<std::size_t>(k)]);
        }
        EXPECT_EQ(data().DrawMain[1], 3);
    }
    EXPECT_TRUE(box(last() + 1).visible());
    EXPECT_FALSE(box(last() + 1).locked);
    EXPECT_FALSE(box(1).tabStop);

    EXPECT_FALSE(d.shown("LblEnterLine"));
    EXPECT_FALSE(d.shown("BtnCheckNewTicket"));
    EXPECT_TRUE(d.shown("BtnSaveTicket"));
    EXPECT_EQ(d.form().button("BtnSaveTicket").caption, "Click to &Save this Ticket");
    EXPECT_TRUE(d.shown("CmdShowResults"));
    EXPECT_EQ(d.form().button("CmdShowResults").caption, g->showResults);
    EXPECT_EQ(d.focus(), "CmdShowResults");
    EXPECT_TRUE(d.shown("LblSpaceBar"));
    EXPECT_EQ(d.label("LblSpaceBar").caption, texts::savedTicketHint);
    EXPECT_EQ(d.label("LblSpaceBar").height, 880);
    EXPECT_TRUE(d.messages().empty());
}

// The parking box stays open after the last number; what is typed there is
// never taken into the ticket, whatever it is.
TEST_P(TypingToTheEnd, KeysTypedIntoTheParkingBoxLeaveTheTicketAsItWasAndGiveTheFocusBack) {
    typeTicket();
    const Texts ticket = texts(1, last());
    const CheckingData before = data();

    for (const char* key : {"4", "5", " "}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        d.click(g->boxes, last() + 1);
        EXPECT_EQ(d.focus(), boxId(last() + 1));
        d.type(key);
        EXPECT_EQ(d.focus(), "CmdShowResults");
        EXPECT_EQ(texts(1, last()), ticket);
        EXPECT_EQ(data().TicketNums, before.TicketNums);
        EXPECT_TRUE(box(last()).locked);
        EXPECT_EQ(box(last()).back, colors::lightYellow);
        EXPECT_TRUE(d.shown("BtnSaveTicket"));
        EXPECT_TRUE(d.messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Tickets, TypingToTheEnd,
                         ::testing::Values(WholeTicket{lotto, 4}, WholeTicket{lotto, 14}, WholeTicket{strike, 1},
                                           WholeTicket{strike, 12}),
                         [](const auto& info) {
                             return std::string(info.param.game.name) + std::to_string(info.param.lines) + "Lines";
                         });

TEST_F(Typing, ThePowerballTicketsLastNumberAsksWhetherThePowerballIsTheSameForAllLines) {
    start(powerball, 4);
    for (int line = 1; line <= 4; ++line) typeLine(line);

    const TextBox& question = d.box("TxtNoofLines");
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.text(), "Is the PowerBall number the same for all lines");
    EXPECT_EQ(question.left, 4360);
    EXPECT_EQ(question.width, 3300);
    for (const char* name : {"BtnYes", "BtnNo"}) {
        EXPECT_TRUE(d.shown(name)) << name;
        EXPECT_EQ(d.control(name).top, 2000) << name;
    }
    EXPECT_EQ(d.form().button("BtnYes").caption, "&Yes");
    EXPECT_EQ(d.form().button("BtnNo").caption, "&No");
    EXPECT_EQ(d.focus(), "BtnYes");
    EXPECT_FALSE(d.shown("LblEnterLine"));
    EXPECT_FALSE(box(1).tabStop);
    // The lines stay as typed until the Powerball numbers are in.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(box(k).back, colors::white) << "box " << k;
        EXPECT_EQ(box(k).border, Border::Single) << "box " << k;
        EXPECT_TRUE(box(k).locked) << "box " << k;
    }
    EXPECT_FALSE(d.shown("CmdShowResults"));
    EXPECT_FALSE(d.shown("BtnSaveTicket"));
    EXPECT_TRUE(d.messages().empty());
}

// ---- Access keys that two shown buttons share ---------------------------------

// Choosing lines, the focus is on the first line button: the first press
// goes on to the line button, the next round to the other button.
TEST_P(EachScreen, AltMWithLineMAndMainMenuShownOnlyMovesTheFocusUntilEnter) {
    const GameCase& game = GetParam();
    g = &game;
    d.open(game.id);
    d.click("BtnCheckNewTicket");

    d.alt('M');
    EXPECT_EQ(d.focus(), "BtnLineM");
    d.alt('M');
    EXPECT_EQ(d.focus(), "BtnRestart");
    d.alt('M');
    EXPECT_EQ(d.focus(), "BtnLineM");
    EXPECT_TRUE(d.screen(game.id).isOpen());
    EXPECT_EQ(data().NoOfLines, 0);
    EXPECT_TRUE(d.shown("BtnLineM"));

    d.key(KeyCode::Enter);
    EXPECT_EQ(data().NoOfLines, 12);
    EXPECT_EQ(d.focus(), boxId(1));
    // Line M is gone: the key belongs to the main menu button alone again.
    d.alt('M');
    EXPECT_FALSE(d.screen(game.id).isOpen());
    EXPECT_TRUE(d.screen(ScreenId::MainMenu).isOpen());
}

TEST_F(Typing, StrikeAltCWithLineCAndCancelShownOnlyMovesTheFocusUntilEnter) {
    g = &strike;
    d.open(ScreenId::Strike);
    d.click("BtnCheckNewTicket");
    d.alt('C');
    EXPECT_EQ(d.focus(), "BtnLineC");
    d.alt('C');
    EXPECT_EQ(d.focus(), "BtnCancel");
    EXPECT_TRUE(d.shown("BtnLineC"));
    EXPECT_EQ(data().NoOfLines, 0);

    d.key(KeyCode::Enter);
    EXPECT_FALSE(d.shown("BtnCancel"));
    EXPECT_FALSE(d.shown("BtnLineC"));
    EXPECT_TRUE(d.shown("BtnCheckNewTicket"));
    EXPECT_EQ(data().NoOfLines, 0);
}

}  // namespace

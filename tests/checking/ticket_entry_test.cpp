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
#include "support/checking_session.h"
#include "support/user_texts.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

// What else a user of each screen sees differ while typing a ticket.
struct GameCase : CheckingGame {
    // Vertical layout of the number rows: line L's row starts at rowTop + rowPitch × (L − 1). The
    // line buttons, the later prompts and the end cover are all placed from it. For example, Lotto
    // after 8 lines puts line J's prompt at 1500 + 255 × 8 = 3540, as the LinePrompts table
    // expects.
    int rowTop, rowPitch;
    // Line B's prompt is placed apart from the rows. On Lotto and Powerball it is 1775, which is
    // 20 below 1500 + 255. On Strike it is 1920, which equals 1635 + 285.
    int lineBPrompt;   // Top of line B's prompt
    // Index of the end cover in the same box array as the numbers. Lotto's 14 lines × 6 = 84
    // boxes, so 88 lies past the parking box 85 and the two boxes after it.
    int cover;         // the end cover box
    // Used only when the chosen line count is mostLines. Otherwise the cover sits just below the
    // last row, at rowTop + rowPitch × n.
    int coverBelow;    // its Top for the longest ticket
    // Checked only for the longest ticket, on boxes last + 1 to last + 3, and only on the screens
    // that are not Strike. Only Lotto has this set to true.
    bool sparesShown;  // the spare boxes past the longest ticket, as designed
    // A line button's top is rowTop + rowPitch × (n − 1) + buttonOffset, and its width is always
    // expected to be 855. For example, Powerball's Line M button is at 1500 + 255 × 11 + 15 =
    // 4320.
    int buttonLeft, buttonOffset, buttonHeight;
    // Left, top, width and height of the line A prompt, compared in that order after a line button
    // is clicked.
    Place firstPrompt;
    // Keeps a leading space and a double space that the later prompts built by promptText do not
    // have.
    const char* firstPromptText;
    const char* showResults;
};

// Lotto is the only screen whose spare boxes past the longest ticket are expected to be visible.
const GameCase lotto{lottoGame,
                     1500,
                     255,
                     1775,
                     88,
                     6160,
                     true,
                     3360,
                     0,
                     250,
                     {3000, 1500, 3135, 255},
                     " Line A -- Enter the 6 Two Digit  numbers",
                     "&Click Here to Show Results"};
// Strike uses taller line buttons, 285 instead of 250, and needs no buttonOffset.
const GameCase strike{strikeGame,
                      1635,
                      285,
                      1920,
                      52,
                      6240,
                      false,
                      3360,
                      0,
                      285,
                      {3090, 1635, 3015, 255},
                      " Line A -- Enter the 4 Two Digit  numbers",
                      "&Click here to Show results"};
// Powerball differs from Lotto in its cover height, its button column and buttonOffset, and its
// first prompt's left edge.
const GameCase powerball{powerballGame,
                         1500,
                         255,
                         1775,
                         88,
                         7560,
                         false,
                         3400,
                         15,
                         250,
                         {3225, 1500, 3015, 255},
                         " Line A -- Enter the 6 Two Digit  numbers",
                         "&Click Here to Show Results"};

// The number typed in line L (from 1), column c (from 0): each line rises and
// no number repeats, so every screen takes it.
int number(int line, int column) { return line + 5 * column; }
std::string typed(int line, int column) {
    const int n = number(line, column);
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// Builds the caption for lines after A. It has no leading space and a single space before
// "numbers", unlike firstPromptText. The letter comes from lineLetter, which the prompt table
// shows skipping I.
std::string promptText(const GameCase& g, int line) {
    return std::string("Line ") + lineLetter(line) + " -- Enter the " + std::to_string(g.perLine) +
           " Two Digit numbers";
}

// One checking screen and what it takes to get to typing.
class Typing : public CheckingSession {
protected:
    // Opens the screen afresh and chooses the ticket's last line.
    void start(const GameCase& game, int lines) {
        // Must be set before box, boxId, data or typeLine are used, because they all dereference
        // g.
        g = &game;
        startTicket(game, lines);
    }

    // k is 1-based and indexes the screen's box array named by g->boxes.
    TextBox& box(int k) { return ui.box(g->boxes, k); }
    // Matches the "Name(k)" form that ui.focus() reports for a box in an array.
    std::string boxId(int k) const { return std::string(g->boxes) + "(" + std::to_string(k) + ")"; }
    Label& prompt() { return ui.label("LblEnterLine"); }
    const CheckingData& data() { return CheckingSession::data(*g); }

    // Sends each number as its two digits with nothing between them. A box that has taken two
    // digits moves the focus on by itself.
    void typeLine(int line) {
        for (int c = 0; c < g->perLine; ++c) ui.type(typed(line, c));
    }
    // Both ends are inclusive, so texts(n, n + 1) gives two boxes.
    Texts texts(int from, int to) {
        Texts out;
        for (int k = from; k <= to; ++k) out.push_back(box(k).text());
        return out;
    }
    // Scans only the number boxes of the longest ticket. The parking box and the cover are never
    // counted.
    std::vector<int> redBoxes() {
        std::vector<int> out;
        for (int k = 1; k <= g->perLine * g->mostLines; ++k) {
            if (box(k).back == colors::red) out.push_back(k);
        }
        return out;
    }

    // Stays null until start() runs or a test sets it directly, as the access-key tests do.
    const GameCase* g = nullptr;
};

class EachScreen : public Typing, public ::testing::WithParamInterface<GameCase> {};

// Each test name is the game's name field from CheckingGame.
INSTANTIATE_TEST_SUITE_P(Games, EachScreen, ::testing::Values(lotto, strike, powerball),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The line buttons --------------------------------------------------------

TEST_P(EachScreen, EachLineButtonPreparesItsLinesAndPutsTheEndCoverAfterThem) {
    const GameCase& game = GetParam();
    const int maxBox = game.perLine * game.mostLines;
    // The screen is reopened on each round, so one line count cannot carry state into the next.
    for (int n = game.fewestLines; n <= game.mostLines; ++n) {
        SCOPED_TRACE("last line " + std::string(1, lineLetter(n)));
        g = &game;
        ui.open(game.id);
        // The frames are recorded before any click, so the comparison at the end shows what the
        // ticket set-up changed.
        const auto design = flatFrames(ui.form());
        ui.click("BtnCheckNewTicket");
        Button& button = ui.form().button(lineButton(n));
        EXPECT_EQ(button.caption, std::string("Line &") + lineLetter(n));
        // The button's top steps one row per line and adds the screen's buttonOffset.
        EXPECT_EQ((std::vector{button.left, button.top, button.width, button.height}),
                  (std::vector{game.buttonLeft, game.rowTop + game.rowPitch * (n - 1) + game.buttonOffset, 855,
                               game.buttonHeight}));
        ui.click(lineButton(n));

        EXPECT_EQ(data().NoOfLines, n);
        const TextBox& cover = box(game.cover);
        const bool longest = n == game.mostLines;
        EXPECT_TRUE(cover.visible());
        // For example, Strike with 3 lines puts the cover at 1635 + 285 × 3 = 2490.
        EXPECT_EQ(cover.top, longest ? game.coverBelow : game.rowTop + game.rowPitch * n);
        EXPECT_EQ(cover.back, longest ? colors::lightGrey : colors::lightYellow);

        const int last = game.perLine * n;
        for (int k = 1; k <= maxBox; ++k) {
            const TextBox& b = box(k);
            EXPECT_EQ(b.visible(), k <= last) << "box " << k;
            // On Strike every box, shown or hidden, has font size 10 while typing. Completing the
            // ticket raises it to 12.
            if (game.id == ScreenId::Strike) {
                EXPECT_EQ(b.font.size, 10) << "box " << k;
            }
            if (k > last) continue;
            EXPECT_EQ(b.text(), " ") << "box " << k;
            EXPECT_EQ(b.back, colors::white) << "box " << k;
            EXPECT_EQ(b.border, Border::Single) << "box " << k;
            // Only box 1 is open for typing. Each later box is unlocked as the one before it
            // fills.
            EXPECT_EQ(b.locked, k != 1) << "box " << k;
            EXPECT_EQ(ui.box("IntResult", k).text(), " ") << "cell " << k;
            EXPECT_EQ(ui.box("IntResult", k).back, colors::lightYellow) << "cell " << k;
        }
        // Lotto and Powerball also make ready the parking box and the two after it.
        if (game.id != ScreenId::Strike) {
            // The parking box is last + 1; it and the two boxes after it are reset like number
            // boxes.
            for (int k = last + 1; k <= last + 3; ++k) {
                EXPECT_EQ(box(k).text(), " ") << "box " << k;
                EXPECT_EQ(box(k).back, colors::white) << "box " << k;
                EXPECT_EQ(box(k).border, Border::Single) << "box " << k;
                if (longest) {
                    EXPECT_EQ(box(k).visible(), game.sparesShown) << "box " << k;
                }
            }
        }
        // The spare boxes past the longest ticket are emptied too, but keep their flat frame.
        EXPECT_EQ(framesUnlike(ui.form(), design), Texts{});
        // The row letters and result letters are shown for exactly the first n lines.
        for (int line = 1; line <= game.mostLines; ++line) {
            EXPECT_EQ(ui.shown("TextATxt", line), line <= n) << "letter " << line;
            EXPECT_EQ(ui.shown("TextBTxt", line), line <= n) << "result letter " << line;
        }

        EXPECT_EQ(ui.focus(), boxId(1));
        EXPECT_TRUE(prompt().visible());
        EXPECT_EQ(prompt().caption, game.firstPromptText);
        EXPECT_EQ((std::vector{prompt().left, prompt().top, prompt().width, prompt().height}),
                  (std::vector{game.firstPrompt.left, game.firstPrompt.top, game.firstPrompt.width,
                               game.firstPrompt.height}));
        EXPECT_EQ(ui.label("LblSpaceBar").caption, userText::backtrackHint);
        EXPECT_EQ(ui.label("LblSpaceBar").height, 615);
        EXPECT_TRUE(ui.shown("LblSpaceBar"));
        EXPECT_FALSE(ui.shown("TxtNoofLines"));
        EXPECT_FALSE(ui.shown("BtnCancel"));
        for (int other = game.fewestLines; other <= game.mostLines; ++other) EXPECT_FALSE(ui.shown(lineButton(other)));
        EXPECT_TRUE(ui.messages().empty());
    }
}

// ---- The line prompts --------------------------------------------------------

TEST_P(EachScreen, ThePromptMovesToEachNextLineWithItsCaption) {
    start(GetParam(), GetParam().mostLines);
    for (int line = 1; line < g->mostLines; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        typeLine(line);
        const int next = g->perLine * line + 1;
        EXPECT_EQ(ui.focus(), boxId(next));
        EXPECT_FALSE(box(next).locked);
        EXPECT_TRUE(box(next - 1).locked);
        EXPECT_TRUE(prompt().visible());
        EXPECT_EQ(prompt().caption, promptText(*g, line + 1));
        // Line B uses its own top; later prompts follow the row formula for line + 1.
        EXPECT_EQ(prompt().top, line == 1 ? g->lineBPrompt : g->rowTop + g->rowPitch * line);
    }
    EXPECT_TRUE(ui.messages().empty());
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
    // Each row gets its own temporary folder and driver holding draw 725, so rows cannot affect
    // one another.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.game.name) + " after " + std::to_string(r.afterLines) + " lines");
        ScopedTempFolder folder;
        installDraw725();
        ScreenDriver ui;
        ui.open(r.game.id);
        ui.click("BtnCheckNewTicket");
        // Always chooses the longest ticket, so every row's next line exists.
        ui.click(lineButton(r.game.mostLines));
        for (int line = 1; line <= r.afterLines; ++line) {
            for (int c = 0; c < r.game.perLine; ++c) ui.type(typed(line, c));
        }
        EXPECT_EQ(ui.label("LblEnterLine").caption, r.caption);
        EXPECT_EQ(ui.label("LblEnterLine").top, r.top);
    }
}

// ---- Stepping back -----------------------------------------------------------

TEST_P(EachScreen, SteppingBackIntoLineAKeepsThePromptOnLineBAndFromLaterLinesTakesItBack) {
    start(GetParam(), 4);
    const int n = g->perLine;
    typeLine(1);
    // A space in the first box of line B steps back. Boxes n and n + 1 are emptied and unlocked,
    // and the focus moves to line A's last box. The prompt stays on line B.
    ui.type(" ");
    EXPECT_EQ(ui.focus(), boxId(n));
    EXPECT_EQ(texts(n, n + 1), (Texts{" ", " "}));
    EXPECT_FALSE(box(n).locked);
    EXPECT_FALSE(box(n + 1).locked);
    EXPECT_EQ(prompt().caption, promptText(*g, 2));
    EXPECT_EQ(prompt().top, g->lineBPrompt);

    // Retyping the last number of line A moves on to line B again, with no prompt change.
    ui.type(typed(1, n - 1));
    EXPECT_EQ(ui.focus(), boxId(n + 1));
    EXPECT_EQ(prompt().caption, promptText(*g, 2));

    typeLine(2);
    typeLine(3);
    EXPECT_EQ(prompt().caption, promptText(*g, 4));
    // From line D the same space takes the prompt back to line C, at rowTop + 2 × rowPitch.
    ui.type(" ");
    EXPECT_EQ(ui.focus(), boxId(3 * n));
    EXPECT_EQ(prompt().caption, promptText(*g, 3));
    EXPECT_EQ(prompt().top, g->rowTop + 2 * g->rowPitch);
    // Only the emptied boxes change; box 1 still holds line A's first number.
    EXPECT_EQ(texts(1, 3 * n - 1)[0], typed(1, 0) + " ");
    EXPECT_TRUE(ui.messages().empty());
}

// ---- Wrong numbers -----------------------------------------------------------

struct WrongNumber {
    const char* name;
    const GameCase& game;
    std::string keys;
    // Only the first texts.size() boxes are compared. The last entry is the emptied box that holds
    // the focus.
    Texts texts;           // boxes 1 on, afterwards
    int focus;             // the box with the focus afterwards
    Texts messages;        // one per failing entry
    // Empty when no warning is expected.
    std::vector<int> red;  // the boxes red while the message is shown
};

void PrintTo(const WrongNumber& w, std::ostream* os) { *os << w.name; }

class WrongNumbers : public Typing, public ::testing::WithParamInterface<WrongNumber> {};

TEST_P(WrongNumbers, AreWarnedAboutOnceAndEmptiedWhileTheOtherBoxesStay) {
    const WrongNumber& w = GetParam();
    start(w.game, 4);
    std::vector<std::vector<int>> redAtMessages;
    // Runs each time a dialog is asked, so it records the red boxes at the moment the warning is
    // up.
    ui.dialogs.onAsk = [&](const ScriptedDialogs::Asked& a) {
        EXPECT_EQ(a.title, userText::warningTitle);
        EXPECT_EQ(a.style, MsgStyle::Ok);
        redAtMessages.push_back(redBoxes());
    };
    ui.type(w.keys);

    EXPECT_EQ(texts(1, static_cast<int>(w.texts.size())), w.texts);
    EXPECT_EQ(ui.focus(), boxId(w.focus));
    EXPECT_FALSE(box(w.focus).locked);
    EXPECT_EQ(ui.messages(), w.messages);
    std::vector<std::vector<int>> expectRed;
    // Each case expects at most one warning, so at most one snapshot of red boxes.
    if (!w.red.empty()) expectRed.push_back(w.red);
    EXPECT_EQ(redAtMessages, expectRed);
    // Closing the warning clears every red box.
    EXPECT_TRUE(redBoxes().empty());
}

const std::string incorrect = userText::incorrectNumber;
const std::string range = userText::range1To40;

INSTANTIATE_TEST_SUITE_P(
    Lines, WrongNumbers,
    ::testing::Values(
        WrongNumber{"LottoRepeatedNumber", lotto, "051212", {"05 ", "12 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"LottoLowerNumber", lotto, "051207", {"05 ", "12 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"LottoFortyFirstThenNothingAfterIt",
                    lotto,
                    "0102030405064039",
                    {"01 ", "02 ", "03 ", "04 ", "05 ", "06 ", "40 ", " "},
                    8,
                    {incorrect},
                    {8}},
        WrongNumber{"LottoAboveForty", lotto, "0541", {"05 ", " "}, 2, {range}, {2}},
        WrongNumber{"LottoZero", lotto, "00", {" "}, 1, {range}, {1}},
        WrongNumber{"LottoLineBStartsLowerThanLineA",
                    lotto,
                    "10203031323301",
                    {"10 ", "20 ", "30 ", "31 ", "32 ", "33 ", "01 ", " "},
                    8,
                    {},
                    {}},
        WrongNumber{"StrikeRepeatedNumber", strike, "120512", {"12 ", "05 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"StrikeAnyOrder", strike, "12053001", {"12 ", "05 ", "30 ", "01 ", " "}, 5, {}, {}},
        WrongNumber{"StrikeFortyFirstThenLower", strike, "4039", {"40 ", "39 ", " "}, 3, {}, {}},
        WrongNumber{"StrikeLastRepeatsFirst", strike, "12053012", {"12 ", "05 ", "30 ", " "}, 4, {incorrect}, {4}},
        WrongNumber{
            "StrikeLineBRepeatsLineA", strike, "1205300112", {"12 ", "05 ", "30 ", "01 ", "12 ", " "}, 6, {}, {}},
        WrongNumber{"StrikeAboveForty", strike, "45", {" "}, 1, {range}, {1}},
        WrongNumber{"PowerballRepeatedNumber", powerball, "051212", {"05 ", "12 ", " "}, 3, {incorrect}, {3}},
        WrongNumber{"PowerballFortyFirst", powerball, "4039", {"40 ", " "}, 2, {incorrect}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Other procedures hide the prompt (the reset does). A range warning in the
// first box, with no number before it to re-advance over, brings it back on
// the Strike screen only.
TEST_P(EachScreen, ARangeWarningShowsTheHiddenPromptOnlyOnTheStrikeScreen) {
    // The prompt is hidden by hand before typing starts.
    start(GetParam(), 4);
    prompt().setVisible(false);
    // 41 is out of range, and box 1 has no earlier number to step back over.
    ui.type("41");
    EXPECT_EQ(ui.messages(), Texts{userText::range1To40});
    EXPECT_EQ(prompt().visible(), g->id == ScreenId::Strike);
    EXPECT_EQ(ui.focus(), boxId(1));
}

// ---- The end of a typed ticket -----------------------------------------------

struct WholeTicket {
    const GameCase& game;
    int lines;
};

void PrintTo(const WholeTicket& t, std::ostream* os) { *os << t.game.name << " " << t.lines; }

class TypingToTheEnd : public Typing, public ::testing::WithParamInterface<WholeTicket> {
protected:
    // Types every line, so the last number ends the ticket.
    void typeTicket() {
        start(GetParam().game, GetParam().lines);
        for (int line = 1; line <= GetParam().lines; ++line) typeLine(line);
    }
    // Index of the ticket's last box; the parking box is last() + 1.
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
        // A completed ticket turns its boxes light yellow, with no border, and locks them.
        EXPECT_EQ(box(k).back, colors::lightYellow) << "box " << k;
        EXPECT_EQ(box(k).border, Border::None) << "box " << k;
        EXPECT_TRUE(box(k).locked) << "box " << k;
        // The font changes to 12 on Strike and 8.25 on the other screens.
        EXPECT_EQ(box(k).font.size, isStrike ? 12 : 8.25) << "box " << k;
        EXPECT_TRUE(ui.box("IntResult", k).locked) << "cell " << k;
    }
    if (!isStrike) {
        for (int k = 1; k <= 6; ++k) {
            // On the other screens the first six DrawMain entries are expected to copy DrawNums.
            EXPECT_EQ(data().DrawMain[static_cast<std::size_t>(k)], data().DrawNums[static_cast<std::size_t>(k)]);
        }
        EXPECT_EQ(data().DrawMain[1], 3);
    }
    // The parking box stays open after the ticket is complete.
    EXPECT_TRUE(box(last() + 1).visible());
    EXPECT_FALSE(box(last() + 1).locked);
    EXPECT_FALSE(box(1).tabStop);

    EXPECT_FALSE(ui.shown("LblEnterLine"));
    EXPECT_FALSE(ui.shown("BtnCheckNewTicket"));
    EXPECT_TRUE(ui.shown("BtnSaveTicket"));
    EXPECT_EQ(ui.form().button("BtnSaveTicket").caption, "Click to &Save this Ticket");
    EXPECT_TRUE(ui.shown("CmdShowResults"));
    EXPECT_EQ(ui.form().button("CmdShowResults").caption, g->showResults);
    EXPECT_EQ(ui.focus(), "CmdShowResults");
    EXPECT_TRUE(ui.shown("LblSpaceBar"));
    EXPECT_EQ(ui.label("LblSpaceBar").caption, userText::savedTicketHint);
    EXPECT_EQ(ui.label("LblSpaceBar").height, 880);
    EXPECT_TRUE(ui.messages().empty());
}

// The parking box stays open after the last number; what is typed there is
// never taken into the ticket, whatever it is.
TEST_P(TypingToTheEnd, KeysTypedIntoTheParkingBoxLeaveTheTicketAsItWasAndGiveTheFocusBack) {
    typeTicket();
    const Texts ticket = texts(1, last());
    const CheckingData before = data();

    // A digit and a space are each tried, one per round, in the same parking box.
    for (const char* key : {"4", "5", " "}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        ui.click(g->boxes, last() + 1);
        EXPECT_EQ(ui.focus(), boxId(last() + 1));
        ui.type(key);
        // Any key in the parking box sends the focus back to CmdShowResults.
        EXPECT_EQ(ui.focus(), "CmdShowResults");
        EXPECT_EQ(texts(1, last()), ticket);
        // Neither the boxes nor the stored TicketNums pick up the key.
        EXPECT_EQ(data().TicketNums, before.TicketNums);
        EXPECT_TRUE(box(last()).locked);
        EXPECT_EQ(box(last()).back, colors::lightYellow);
        EXPECT_TRUE(ui.shown("BtnSaveTicket"));
        EXPECT_TRUE(ui.messages().empty());
    }
}

// Powerball is left out because its last number asks about the Powerball instead of ending the
// ticket.
INSTANTIATE_TEST_SUITE_P(Tickets, TypingToTheEnd,
                         ::testing::Values(WholeTicket{lotto, 4}, WholeTicket{lotto, 14}, WholeTicket{strike, 1},
                                           WholeTicket{strike, 12}),
                         [](const auto& info) {
                             return std::string(info.param.game.name) + std::to_string(info.param.lines) + "Lines";
                         });

TEST_F(Typing, ThePowerballTicketsLastNumberAsksWhetherThePowerballIsTheSameForAllLines) {
    start(powerball, 4);
    for (int line = 1; line <= 4; ++line) typeLine(line);

    const TextBox& question = ui.box("TxtNoofLines");
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.text(), "Is the PowerBall number the same for all lines");
    EXPECT_EQ(question.left, 4360);
    EXPECT_EQ(question.width, 3300);
    for (const char* name : {"BtnYes", "BtnNo"}) {
        EXPECT_TRUE(ui.shown(name)) << name;
        EXPECT_EQ(ui.control(name).top, 2000) << name;
    }
    EXPECT_EQ(ui.form().button("BtnYes").caption, "&Yes");
    EXPECT_EQ(ui.form().button("BtnNo").caption, "&No");
    EXPECT_EQ(ui.focus(), "BtnYes");
    EXPECT_FALSE(ui.shown("LblEnterLine"));
    EXPECT_FALSE(box(1).tabStop);
    // The lines stay as typed until the Powerball numbers are in.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(box(k).back, colors::white) << "box " << k;
        EXPECT_EQ(box(k).border, Border::Single) << "box " << k;
        EXPECT_TRUE(box(k).locked) << "box " << k;
    }
    EXPECT_FALSE(ui.shown("CmdShowResults"));
    EXPECT_FALSE(ui.shown("BtnSaveTicket"));
    EXPECT_TRUE(ui.messages().empty());
}

// The longest ticket parks the cursor in a spare box at the bottom edge: it
// comes into sight with the flat frame it is designed with, and so does every
// other box.
TEST_F(Typing, TheSpareBoxThatParksTheLongestTicketKeepsItsFlatFrame) {
    for (const GameCase* game : {&lotto, &strike, &powerball}) {
        SCOPED_TRACE(game->name);
        // The screen is shown before the frames are recorded, so the design is taken from the
        // freshly opened screen.
        show(*game);
        const auto design = flatFrames(ui.form());
        start(*game, game->mostLines);
        for (int line = 1; line <= game->mostLines; ++line) typeLine(line);
        // The box just past the longest ticket.
        const int parking = game->perLine * game->mostLines + 1;
        EXPECT_TRUE(box(parking).visible());
        EXPECT_EQ(framesUnlike(ui.form(), design), Texts{});
        if (game == &powerball) {
            EXPECT_TRUE(ui.shown("BtnYes")) << "the Powerball question";
            ui.click("BtnYes");
            // Answering Yes and typing one shared Powerball number completes the ticket, and the
            // save button appears.
            ui.type("05");
            EXPECT_TRUE(ui.shown("BtnSaveTicket"));
            EXPECT_TRUE(box(parking).visible());
            EXPECT_EQ(framesUnlike(ui.form(), design), Texts{});
        }
        EXPECT_TRUE(ui.messages().empty());
    }
}

// ---- Access keys that two shown buttons share ---------------------------------

// Choosing lines, the focus is on the first line button: the first press
// goes on to the line button, the next round to the other button.
TEST_P(EachScreen, AltMWithLineMAndMainMenuShownOnlyMovesTheFocusUntilEnter) {
    const GameCase& game = GetParam();
    g = &game;
    ui.open(game.id);
    ui.click("BtnCheckNewTicket");

    // Line M and Main Menu share Alt+M. Each press only moves the focus in turn: line button, then
    // BtnRestart, then back. Nothing is clicked, so NoOfLines stays 0.
    ui.alt('M');
    EXPECT_EQ(ui.focus(), "BtnLineM");
    ui.alt('M');
    EXPECT_EQ(ui.focus(), "BtnRestart");
    ui.alt('M');
    EXPECT_EQ(ui.focus(), "BtnLineM");
    EXPECT_TRUE(ui.screen(game.id).isOpen());
    EXPECT_EQ(data().NoOfLines, 0);
    EXPECT_TRUE(ui.shown("BtnLineM"));

    // Enter activates the focused BtnLineM, which chooses 12 lines.
    ui.key(KeyCode::Enter);
    EXPECT_EQ(data().NoOfLines, 12);
    EXPECT_EQ(ui.focus(), boxId(1));
    // Line M is gone: the key belongs to the main menu button alone again.
    ui.alt('M');
    EXPECT_FALSE(ui.screen(game.id).isOpen());
    EXPECT_TRUE(ui.screen(ScreenId::MainMenu).isOpen());
}

TEST_F(Typing, StrikeAltCWithLineCAndCancelShownOnlyMovesTheFocusUntilEnter) {
    g = &strike;
    ui.open(ScreenId::Strike);
    ui.click("BtnCheckNewTicket");
    // Line C and Cancel share Alt+C on Strike. The first press focuses BtnLineC and the second
    // focuses BtnCancel.
    ui.alt('C');
    EXPECT_EQ(ui.focus(), "BtnLineC");
    ui.alt('C');
    EXPECT_EQ(ui.focus(), "BtnCancel");
    EXPECT_TRUE(ui.shown("BtnLineC"));
    EXPECT_EQ(data().NoOfLines, 0);

    // Enter activates BtnCancel, which hides the choice and brings back BtnCheckNewTicket with no
    // lines chosen.
    ui.key(KeyCode::Enter);
    EXPECT_FALSE(ui.shown("BtnCancel"));
    EXPECT_FALSE(ui.shown("BtnLineC"));
    EXPECT_TRUE(ui.shown("BtnCheckNewTicket"));
    EXPECT_EQ(data().NoOfLines, 0);
}

}  // namespace

// Entering a draw's winning numbers on the main menu: the draw-number prompt,
// the overwrite question, the Lotto and Strike entries and what Yes stores.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "checking/entry_scan.h"
#include "support/screen_driver.h"
#include "support/temp_folder.h"
#include "support/user_texts.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

// Tests the main-menu draw entry through a ScreenDriver working in a temporary folder. Each test
// opens the menu and presses the Lotto or Strike key with scripted prompt inputs and Yes/No
// answers. It then types into the number boxes, clicks Yes or No, and checks the dialogs shown,
// the box colours and focus, and the draw files written. Each draw file holds the draw number, an
// X line for Lotto and a Z line for Strike, all ending in CRLF, with an empty line for a game not
// entered. Comparing snapshot() results shows that refusals, No answers and failed saves leave
// every file as it was.
const char* const file700 = "700\r\nX0102030405060708\r\nZ09101112\r\n";
// The two overwrite questions differ only in the spacing before Yes/No, so each test compares
// against the one for its own game.
const char* const lottoQuestion = "Numbers already exist for this Draw    OverWrite?  Yes/No";
const char* const strikeQuestion = "Numbers already exist for this Draw    OverWrite? Yes/No";
const char* const ticketDrawNumber = "You Must enter the Ticket Draw Number";
const char* const strikeBegins = "Lotto Strike begins at Draw # 293";

// Draw 725 is current with both games' numbers; draw 700 is stored too.
class EnteringADraw : public TempFolder {
protected:
    // The base setup runs before any file is written; draw 700 gives a stored draw other than the
    // current one, for the overwrite and pick tests.
    void SetUp() override {
        TempFolder::SetUp();
        installDraw725();
        put("700", file700);
    }

    // Opens the menu and clicks a menu button ('L' or 'S') with these answers
    // ready for the prompt and the questions.
    void start(char game, const Texts& inputs, std::initializer_list<Answer> answers = {}) {
        // The menu is opened only when no screen is open, so a second start in the same test goes
        // on from the menu already shown.
        if (!d.app.openScreen()) d.open(ScreenId::MainMenu);
        // Inputs answer the input-box prompts in order; a second entry answers the re-prompt that
        // follows a refused draw number.
        d.dialogs.inputs.assign(inputs.begin(), inputs.end());
        // Answers are used by the Yes/No questions, such as the draw alert, in the order they are
        // asked.
        d.dialogs.answers.assign(answers);
        // The prompt appears as soon as the key is pressed, so the inputs and answers above must
        // be loaded first.
        d.alt(game);
    }

    // Reads the eight Lotto display boxes: six main numbers, then the bonus (index 6) and the
    // Powerball (index 7).
    Texts shownLotto() {
        Texts out;
        for (int k = 1; k <= 8; ++k) out.push_back(d.text("TxtDrawnNumbers2", k));
        return out;
    }
    // Reads the four Strike display boxes, in drawn order.
    Texts shownStrike() {
        Texts out;
        for (int k = 1; k <= 4; ++k) out.push_back(d.text("TxtStrikeNumbers2", k));
        return out;
    }
    // Reads the six main numbers as the entry shows them in numeric order.
    Texts numericRow() {
        Texts out;
        for (int k = 1; k <= 6; ++k) out.push_back(d.text("TxtDrawnNumeric", k));
        return out;
    }
    // True once the entry has closed and the three menu buttons are back.
    bool menuState() {
        return d.shown("BtnEnterLottoDrawNumbers") && d.shown("BtnEnterStrikeNumbers") && d.shown("BtnCheckTickets");
    }
    // True while the confirmation question is up with the given Yes button shown and focused.
    bool asking(const std::string& yes) {
        const Label& q = d.label("LblCorrectNumbers");
        return q.visible() && q.caption == "Are these numbers correct?" && d.shown(yes) && d.focus() == yes;
    }

    ScreenDriver d;
};

// One Lotto entry: the keys typed, whether the numeric-order row appears, what that row holds and
// the X line expected in the file.
struct LottoCase {
    const char* name;
    const char* keys;
    bool rowShown;
    Texts row;
    const char* line;
};

TEST_F(EnteringADraw, LottoNumbersAreStoredSortedWithTheBonusAndPowerball) {
    // Entry boxes hold two characters and a trailing space, so the numeric row texts end in a
    // space.
    const Texts sorted = {"05 ", "12 ", "19 ", "23 ", "31 ", "40 "};
    // Sorting compares texts, not values: "5 " sorts after "40" because '5' follows '4', and " 5"
    // sorts first because a space comes before every digit.
    const LottoCase cases[] = {
        {"typed in order", "0512192331400703", false, sorted, "X0512192331400703"},
        {"typed out of order", "3105401223190703", true, sorted, "X0512192331400703"},
        {"a digit and the space bar sorts after 40",
         "5 1219233140"
         "0703",
         true,
         {"12 ", "19 ", "23 ", "31 ", "40 ", "5  "},
         "X12192331405 0703"},
        {"a blank first in box 1 sorts first",
         " 540122319310703",
         true,
         {" 5 ", "12 ", "19 ", "23 ", "31 ", "40 "},
         "X 512192331400703"},
        {"Powerball equal to the bonus", "0512192331400707", false, sorted, "X0512192331400707"},
        {"Powerball equal to a main number", "0512192331400705", false, sorted, "X0512192331400705"},
    };
    // Draw 726 is removed before each case so that every case enters a new draw and no draw alert
    // is asked.
    for (const LottoCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("726");
        start('L', {"726"});
        EXPECT_EQ(d.text("TxtDrawBox"), "726");
        EXPECT_EQ(d.focus(), "TxtDrawnNumbers(1)");
        d.type(c.keys);
        EXPECT_TRUE(d.messages().empty());
        EXPECT_TRUE(asking("BtnYes"));
        // The question label sits at 5520 for Lotto and at 4800 for Strike.
        EXPECT_EQ(d.label("LblCorrectNumbers").top, 5520);
        // The numeric-order row appears only when the main numbers were typed out of order; the
        // Powerball cases repeat numbers without any warning.
        EXPECT_EQ(d.shown("LblNumericOrder"), c.rowShown);
        EXPECT_EQ(d.shown("TxtDrawnNumeric", 1), c.rowShown);
        EXPECT_EQ(numericRow(), c.row);

        d.click("BtnYes");
        // The Lotto line was held, so the new draw starts without draw 725's Strike line.
        EXPECT_EQ(get("726"), "726\r\n" + std::string(c.line) + "\r\n\r\n");
        // The DrawNumber file now names 726 as the current draw.
        EXPECT_EQ(get("DrawNumber"), "726\r\n");
        EXPECT_EQ(get("725"), draw725File);
        // Characters 13 and 14 of the X line are the bonus: "07" from X0512192331400703. Display
        // box 7 shows it without the trailing space.
        EXPECT_EQ(shownLotto()[6], std::string(c.line).substr(13, 2));
        EXPECT_EQ(shownStrike(), (Texts{"", "", "", ""}));
        // The new draw joins the list after the two stored draws.
        EXPECT_EQ(d.list("List1").items(), (Texts{"700", "725", "726"}));
        EXPECT_TRUE(menuState());
        EXPECT_FALSE(d.shown("TxtDrawnNumbers", 1));
        EXPECT_FALSE(d.shown("BtnYes"));
        EXPECT_FALSE(d.shown("LblNumericOrder"));
    }
}

// Draw 710 keeps its Powerball number in the file, but display box 8 shows a single space for it.
TEST_F(EnteringADraw, PowerballNumberOfADrawBefore711IsStoredButShownBlank) {
    start('L', {"710"});
    d.type("0512192331400703");
    d.click("BtnYes");
    EXPECT_EQ(get("710"), "710\r\nX0512192331400703\r\n\r\n");
    EXPECT_EQ(shownLotto(), (Texts{"05", "12", "19", "23", "31", "40", "07", " "}));
}

// One refused entry: the keys typed up to the refused box, the warning text and the number of that
// box.
struct WarningCase {
    const char* name;
    const char* keys;
    const char* message;
    int box;  // in error: emptied, and keeps the focus
};

TEST_F(EnteringADraw, LottoWarningsEmptyTheBoxInErrorAndKeepTheBallColours) {
    // Examples: "05121923314005" repeats 05 in the bonus box 7, "051200" puts 00 in box 3, and
    // "0541" is refused as soon as the second digit of box 2 is typed.
    const WarningCase cases[] = {
        {"bonus repeats a main number", "05121923314005", userText::incorrectNumber, 7},
        {"00", "051200", userText::range1To40, 3},
        {"41 at its second digit", "0541", userText::range1To40, 2},
        {"Powerball above 40", "0512192331400741", userText::range1To40, 8},
        {"bonus above 40", "05121923314041", userText::range1To40, 7},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("726");
        // The menu is reopened for every case, so the previous case's warned boxes are gone.
        d.open(ScreenId::MainMenu);
        start('L', {"726"});
        int redAtMessage = 0;
        // Runs as each dialog appears and records the last box that is red at that moment, which
        // is the box highlighted while the warning is up.
        d.dialogs.onAsk = [&](const ScriptedDialogs::Asked&) {
            for (int k = 1; k <= 8; ++k) {
                if (d.box("TxtDrawnNumbers", k).back == colors::red) redAtMessage = k;
            }
        };
        d.type(c.keys);
        // The hook is cleared before redAtMessage goes out of scope at the end of this pass.
        d.dialogs.onAsk = nullptr;
        EXPECT_EQ(redAtMessage, c.box);
        // The two dialogs are the draw-number prompt and the warning.
        ASSERT_EQ(d.dialogs.asked.size(), 2u);
        EXPECT_EQ(d.dialogs.asked[1].title, "WARNING");
        EXPECT_EQ(d.messages(), Texts{c.message});
        EXPECT_EQ(d.text("TxtDrawnNumbers", c.box), " ");
        EXPECT_EQ(d.focus(), "TxtDrawnNumbers(" + std::to_string(c.box) + ")");
        // Boxes before the refused one keep what was typed.
        EXPECT_EQ(d.text("TxtDrawnNumbers", 1), "05 ");
        // A warned bonus box is white and empty until its number is typed again.
        EXPECT_EQ(d.box("TxtDrawnNumbers", 7).back, c.box == 7 ? colors::white : colors::blue);
        // The Powerball box stays green in every case.
        EXPECT_EQ(d.box("TxtDrawnNumbers", 8).back, colors::green);
        if (c.box == 7) {
            // A single digit leaves the bonus box white; only the completed "07" turns it blue.
            d.type("0");
            EXPECT_EQ(d.box("TxtDrawnNumbers", 7).back, colors::white);
            d.type("7");
            EXPECT_EQ(d.box("TxtDrawnNumbers", 7).back, colors::blue);
        }
    }
}

// The warned bonus box stays white while the boxes before it are walked again,
// and turns blue at the next box typed to its end, whichever box that is.
TEST_F(EnteringADraw, WarnedBonusBoxTurnsBlueAgainWhenTheNextBoxIsCompleted) {
    // Both cases type the main numbers out of order and end with a bad bonus, so box 6 holds 19
    // when the warning appears.
    const struct {
        const char* name;
        const char* keys;
        const char* message;
    } cases[] = {
        {"bonus repeats a main number", "31054012231905", userText::incorrectNumber},
        {"bonus above 40", "31054012231941", userText::range1To40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("726");
        d.open(ScreenId::MainMenu);
        start('L', {"726"});
        d.type(c.keys);
        EXPECT_EQ(d.messages(), Texts{c.message});
        const TextBox& bonus = d.box("TxtDrawnNumbers", 7);
        EXPECT_EQ(bonus.back, colors::white);
        // A space in the empty bonus box steps back to box 6.
        d.type(" ");
        EXPECT_EQ(d.focus(), "TxtDrawnNumbers(6)");
        EXPECT_EQ(bonus.back, colors::white);
        d.type("2");
        EXPECT_EQ(bonus.back, colors::white);
        // Completing box 6 as "20 " turns the bonus box blue and moves the focus on to it.
        d.type("0");
        EXPECT_EQ(d.text("TxtDrawnNumbers", 6), "20 ");
        EXPECT_EQ(bonus.back, colors::blue);
        EXPECT_EQ(d.focus(), "TxtDrawnNumbers(7)");
        // messages() already returned the warning above, so an empty list means typing 20 raised
        // no new warning.
        EXPECT_TRUE(d.messages().empty());
    }
}

// Unlike Lotto, Strike numbers are stored in the order typed, without sorting.
TEST_F(EnteringADraw, StrikeNumbersAreStoredInDrawnOrder) {
    start('S', {"726"});
    EXPECT_EQ(d.focus(), "TxtStrikeNumbers(1)");
    // The drawn-order note is shown while typing and hidden once the question appears.
    EXPECT_TRUE(d.shown("LblDrawnOrder2"));
    d.type("17033822");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(asking("BtnYes2"));
    EXPECT_EQ(d.label("LblCorrectNumbers").top, 4800);
    EXPECT_FALSE(d.shown("LblDrawnOrder2"));

    d.click("BtnYes2");
    // The Lotto line of the new draw is empty.
    EXPECT_EQ(get("726"), "726\r\n\r\nZ17033822\r\n");
    EXPECT_EQ(get("DrawNumber"), "726\r\n");
    EXPECT_EQ(shownStrike(), (Texts{"17", "03", "38", "22"}));
    EXPECT_EQ(shownLotto(), (Texts{"", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(menuState());
    EXPECT_FALSE(d.shown("TxtStrikeNumbers", 1));
}

// A repeat is found by value: "3 " typed with the space bar matches the earlier 03.
TEST_F(EnteringADraw, StrikeNumberRepeatedInAnyOrderIsRefused) {
    const WarningCase cases[] = {
        {"the first again", "170317", userText::incorrectNumber, 3},
        {"03 and 3 with the space bar", "17033 ", userText::incorrectNumber, 3},
        {"41", "1741", userText::range1To40, 2},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        d.open(ScreenId::MainMenu);
        start('S', {"726"});
        d.type(c.keys);
        EXPECT_EQ(d.messages(), Texts{c.message});
        EXPECT_EQ(d.text("TxtStrikeNumbers", c.box), " ");
        EXPECT_EQ(d.box("TxtStrikeNumbers", c.box).back, colors::white);
        EXPECT_EQ(d.focus(), "TxtStrikeNumbers(" + std::to_string(c.box) + ")");
    }
}

// Draw 725 is reinstalled and 726 removed for each order. The second game then completes the same
// 726 file without a draw alert, in either order.
TEST_F(EnteringADraw, BothGamesOfANewDrawMakeOneRecordWithoutAQuestion) {
    const struct { char first, second; } orders[] = {{'S', 'L'}, {'L', 'S'}};
    const std::string expected = "726\r\nX0512192331400703\r\nZ17033822\r\n";
    for (const auto& o : orders) {
        SCOPED_TRACE(std::string(1, o.first) + " then " + o.second);
        std::filesystem::remove("726");
        installDraw725();
        d.open(ScreenId::MainMenu);
        // The second start finds the menu already open and goes on without reopening it.
        for (char game : {o.first, o.second}) {
            start(game, {"726"});
            d.type(game == 'L' ? "0512192331400703" : "17033822");
            d.click(game == 'L' ? "BtnYes" : "BtnYes2");
        }
        EXPECT_TRUE(d.messages().empty());
        EXPECT_EQ(get("726"), expected);
        EXPECT_EQ(get("725"), draw725File);
        EXPECT_EQ(shownLotto(), (Texts{"05", "12", "19", "23", "31", "40", "07", "03"}));
        EXPECT_EQ(shownStrike(), (Texts{"17", "03", "38", "22"}));
    }
}

struct PromptCase {
    char game;
    const char* answer;
    const char* message;   // refused with this; nullptr: accepted or abandoned
    const char* accepted;  // the draw entered; nullptr: none
};

TEST_F(EnteringADraw, DrawNumberPromptAcceptsWholeNumbersInRangeAsTheirPlainText) {
    // Lotto accepts draws 1 to 1768 and Strike 293 to 1768. For Strike, "abc", "0" and "292" get
    // the Strike message instead of the ticket message. Leading zeros, spaces, a plus sign and
    // ".0" are accepted and stored as the plain number, so "0726" is entered as draw 726.
    const PromptCase cases[] = {
        {'L', "1", nullptr, "1"},
        {'L', "1768", nullptr, "1768"},
        {'L', "0", ticketDrawNumber, nullptr},
        {'L', "abc", ticketDrawNumber, nullptr},
        {'L', "1769", ticketDrawNumber, nullptr},
        {'L', "", nullptr, nullptr},  // Cancel
        {'S', "292", strikeBegins, nullptr},
        {'S', "293", nullptr, "293"},
        {'S', "1768", nullptr, "1768"},
        {'S', "1769", ticketDrawNumber, nullptr},
        {'S', "abc", strikeBegins, nullptr},
        {'S', "0", strikeBegins, nullptr},
        {'S', "", nullptr, nullptr},
        // Stored and listed under the plain number text, or refused.
        {'L', "0726", nullptr, "726"},
        {'L', " 726 ", nullptr, "726"},
        {'L', "726.0", nullptr, "726"},
        {'S', "+726", nullptr, "726"},
        {'L', "726abc", ticketDrawNumber, nullptr},
        {'L', "726/1", ticketDrawNumber, nullptr},
        {'S', "726.5", ticketDrawNumber, nullptr},
        {'L', "../726", ticketDrawNumber, nullptr},
        // A character beyond Latin-1, as the input box gives it: refused, never read without it.
        {'L',
         "72\x1a"
         "6",
         ticketDrawNumber, nullptr},
        {'L', "\x1a", ticketDrawNumber, nullptr},
        {'S', "726\x1a", ticketDrawNumber, nullptr},
        // The Strike entry's first draw is tested first, on the leading value.
        {'S', "1\x1a", strikeBegins, nullptr},
        {'S', "\x1a", strikeBegins, nullptr},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.game) + " \"" + c.answer + "\"");
        // Draw 725 is reinstalled for each case so that every snapshot starts from the same files.
        installDraw725();
        d.open(ScreenId::MainMenu);
        // The prompt alone never writes, whether the number is accepted, refused or cancelled.
        const auto before = snapshot();
        start(c.game, {c.answer, ""});  // a refused answer is followed by Cancel

        const auto& asked = d.dialogs.asked;
        ASSERT_FALSE(asked.empty());
        EXPECT_TRUE(asked[0].isInput);
        EXPECT_EQ(asked[0].text, "Enter the Draw Number");
        EXPECT_EQ(asked[0].title, "Draw Number");
        // A refusal shows the prompt, then an OK warning under the same title, then the prompt
        // again, which the scripted empty input cancels.
        if (c.message) {
            ASSERT_EQ(asked.size(), 3u);
            EXPECT_EQ(asked[1].title, "Draw Number");
            EXPECT_EQ(asked[1].style, MsgStyle::OkExclamation);
            EXPECT_TRUE(asked[2].isInput);
        }
        EXPECT_EQ(d.messages(), c.message ? Texts{c.message} : Texts{});
        if (c.accepted) {
            EXPECT_EQ(d.text("TxtDrawBox"), c.accepted);
            EXPECT_TRUE(d.shown("TxtDrawnNumbers", 1) || d.shown("TxtStrikeNumbers", 1));
            EXPECT_FALSE(menuState());
        } else {
            // The menu focus returns to the Lotto button after either game is abandoned.
            EXPECT_TRUE(menuState());
            EXPECT_EQ(d.focus(), "BtnEnterLottoDrawNumbers");
        }
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(EnteringADraw, StoredDrawIsOverwrittenOnlyAfterTheDrawAlert) {
    // Draw 1600 exists only as a file; the last case shows that the alert is still asked for it.
    put("1600", "1600\r\nX0102030405060708\r\n\r\n");
    const struct {
        char game;
        const char* draw;
        Answer answer;
        const char* question;
    } cases[] = {
        {'L', "725", Answer::No, lottoQuestion},  {'L', "725", Answer::Yes, lottoQuestion},
        {'S', "725", Answer::No, strikeQuestion}, {'S', "725", Answer::Yes, strikeQuestion},
        {'L', "1600", Answer::No, lottoQuestion},  // above the last listed draw
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.game) + " " + c.draw + (c.answer == Answer::Yes ? " Yes" : " No"));
        installDraw725();
        d.open(ScreenId::MainMenu);
        const auto before = snapshot();
        start(c.game, {c.draw}, {c.answer});
        // The two dialogs are the draw-number prompt and the DRAW ALERT question.
        ASSERT_EQ(d.dialogs.asked.size(), 2u);
        EXPECT_EQ(d.dialogs.asked[1].title, "DRAW ALERT");
        EXPECT_EQ(d.dialogs.asked[1].style, MsgStyle::YesNoExclamation);
        EXPECT_EQ(d.messages(), Texts{c.question});
        // Nothing is written when the alert is answered, whether by Yes or No.
        EXPECT_EQ(snapshot(), before);
        if (c.answer == Answer::No) {
            // No ends the entry at once and returns to the menu.
            EXPECT_TRUE(menuState());
            EXPECT_EQ(d.focus(), "BtnEnterLottoDrawNumbers");
            continue;
        }
        EXPECT_EQ(d.text("TxtDrawBox"), c.draw);
        d.type(c.game == 'L' ? "0512192331400703" : "12343536");
        d.click(c.game == 'L' ? "BtnYes" : "BtnYes2");
        EXPECT_TRUE(d.messages().empty());  // asked once only
        // This game's line was held: the draw is entered anew.
        EXPECT_EQ(get("725"), c.game == 'L' ? "725\r\nX0512192331400703\r\n\r\n" : "725\r\n\r\nZ12343536\r\n");
    }
}

// Each case refers to the same current draw 725, which holds only Strike numbers, and types a
// Lotto line for the draw named.
TEST_F(EnteringADraw, HeldLineOfTheCurrentDrawIsNeverWrittenIntoAnotherDraw) {
    const struct {
        const char* draw;
        bool asked;
        const char* file;
    } cases[] = {
        {"725", false, "725\r\nX0512192331400703\r\nZ17033822\r\n"},  // completes the current draw
        {"726", false, "726\r\nX0512192331400703\r\n\r\n"},
        {"700", true, "700\r\nX0512192331400703\r\nZ09101112\r\n"},  // keeps its own Strike numbers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // The files are rewritten for every case, since each case saves a draw.
        put("DrawNumber", "725\r\n");
        put("725", "725\r\n\r\nZ17033822\r\n");  // current, Strike numbers only
        put("700", file700);
        d.open(ScreenId::MainMenu);
        start('L', {c.draw}, {Answer::Yes});
        d.type("0512192331400703");
        d.click("BtnYes");
        // Only 700 already holds a Lotto line, so only 700 brings up the overwrite question.
        EXPECT_EQ(d.messages(), c.asked ? Texts{lottoQuestion} : Texts{});
        EXPECT_EQ(get(c.draw), c.file);
        // Entering another draw leaves the current draw's file exactly as it was.
        if (std::string(c.draw) != "725") {
            EXPECT_EQ(get("725"), "725\r\n\r\nZ17033822\r\n");
        }
    }
}

// Picking draw 700 from the list in the middle of the entry replaces draw 726 in the draw box.
TEST_F(EnteringADraw, DrawPickedDuringTheEntryIsReplacedOnlyAfterTheDrawAlert) {
    start('L', {"726"});
    d.type("0512");
    d.pick("List1", "700");
    EXPECT_EQ(d.text("TxtDrawBox"), "700");
    EXPECT_EQ(d.text("TxtDrawnNumbers", 2), "12 ");  // the typing goes on
    // Clicking box 3 puts the caret back to finish typing the numbers.
    d.form().click(d.box("TxtDrawnNumbers", 3), 0);
    d.type("192331400703");
    const auto before = snapshot();

    // No to the alert writes nothing and keeps the confirmation on screen.
    d.dialogs.answers = {Answer::No};
    d.click("BtnYes");
    EXPECT_EQ(d.messages(), Texts{lottoQuestion});
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(d.shown("BtnYes"));  // still asking: the user may pick again or say No

    d.dialogs.answers = {Answer::Yes};
    d.click("BtnYes");
    EXPECT_EQ(d.messages(), Texts{lottoQuestion});
    // Yes writes the new Lotto line into 700, keeps 700's own Strike line, makes 700 current and
    // never creates 726.
    EXPECT_EQ(get("700"), "700\r\nX0512192331400703\r\nZ09101112\r\n");
    EXPECT_EQ(get("DrawNumber"), "700\r\n");
    EXPECT_FALSE(std::filesystem::exists("726"));
    EXPECT_TRUE(menuState());
}

TEST_F(EnteringADraw, FailedSaveSaysSoKeepsTheFilesAndStillAsks) {
    const struct {
        const char* name;
        const char* draw;
        const char* directory;  // in the way of a file
    } cases[] = {
        {"new draw, DrawNumber cannot be replaced", "726", "DrawNumber"},
        {"stored draw, DrawNumber cannot be replaced", "700", "DrawNumber"},
        {"the draw file cannot be written", "726", "726"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.open(ScreenId::MainMenu);
        // The queued Yes answers the alert asked for the stored draw 700.
        start('L', {c.draw}, {Answer::Yes});
        d.type("0512192331400703");
        // A directory is put where a file must be written, after the numbers are typed and just
        // before Yes.
        std::filesystem::remove(c.directory);
        std::filesystem::create_directory(c.directory);
        const auto before = snapshot();
        // Drains the messages from the prompt and the alert, so that only the save failure is
        // counted below.
        d.messages();

        d.click("BtnYes");
        // The only dialog is the failure warning; no other question follows it.
        ASSERT_EQ(d.dialogs.asked.size(), 1u);
        EXPECT_EQ(d.dialogs.asked[0].title, "Draw Number");
        EXPECT_EQ(d.dialogs.asked[0].style, MsgStyle::OkExclamation);
        EXPECT_EQ(d.messages(), Texts{"The Draw could not be saved"});
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(shownLotto()[0], "");  // not shown as saved
        // The confirmation stays up, so Yes can be clicked again.
        EXPECT_TRUE(d.shown("BtnYes"));
        EXPECT_FALSE(menuState());

        // The file is restored and draw 725 reinstalled, so that the next case starts from the
        // usual files.
        std::filesystem::remove(c.directory);
        installDraw725();
    }
}

// Whether the draw is stored cannot be told (a loop of links, in place of a
// failing disk): it is never replaced unasked; the user is told and nothing is written.
TEST_F(EnteringADraw, ADrawThatCannotBeProbedIsNotEnteredAndNothingIsWritten) {
    std::filesystem::remove("700");
    // A link that points to itself makes any check of whether 700 exists fail.
    std::filesystem::create_symlink("700", "700");
    for (char game : {'L', 'S'}) {
        SCOPED_TRACE(game);
        // The queued Yes is never used: no alert is asked, and the second dialog is the failure
        // warning.
        start(game, {"700"}, {Answer::Yes});
        ASSERT_EQ(d.dialogs.asked.size(), 2u);
        EXPECT_EQ(d.dialogs.asked[1].title, "Draw Number");
        EXPECT_EQ(d.dialogs.asked[1].style, MsgStyle::OkExclamation);
        EXPECT_EQ(d.messages(), Texts{"The Draw could not be saved"});
        EXPECT_TRUE(menuState());
        EXPECT_EQ(d.focus(), "BtnEnterLottoDrawNumbers");
        EXPECT_FALSE(d.shown("TxtDrawnNumbers", 1));
        EXPECT_FALSE(d.shown("TxtStrikeNumbers", 1));
        EXPECT_TRUE(std::filesystem::is_symlink("700"));
        // The current draw is still 725.
        EXPECT_EQ(get("DrawNumber"), "725\r\n");
    }

    // Picked during the entry, then the probe fails: Yes writes nothing and still asks.
    std::filesystem::remove("700");
    put("700", file700);
    d.open(ScreenId::MainMenu);
    start('L', {"726"});
    d.type("0512");
    // The pick succeeds while 700 is a plain file; the link replaces it only after the pick.
    d.pick("List1", "700");
    std::filesystem::remove("700");
    std::filesystem::create_symlink("700", "700");
    d.form().click(d.box("TxtDrawnNumbers", 3), 0);
    d.type("192331400703");
    // Drains the earlier prompt messages, so that the check below sees only the save failure.
    d.messages();
    d.dialogs.answers = {Answer::Yes};
    d.click("BtnYes");
    EXPECT_EQ(d.messages(), Texts{"The Draw could not be saved"});
    EXPECT_TRUE(std::filesystem::is_symlink("700"));
    EXPECT_FALSE(std::filesystem::exists("726"));
    EXPECT_EQ(get("DrawNumber"), "700\r\n");  // as the pick left it
    EXPECT_TRUE(d.shown("BtnYes"));
}

// The boxes after the last number (9 and 10 for Lotto, 5 and 6 for Strike) take no typing. Typing
// into them leaves each one holding a space and does not change the saved line.
TEST_F(EnteringADraw, StrayKeystrokesNeverChangeWhatYesWrites) {
    const struct {
        char game;
        const char* keys;
        int parking;
        const char* yes;
        const char* file;
    } cases[] = {
        {'L', "0512192331400703", 9, "BtnYes", "726\r\nX0512192331400703\r\n\r\n"},
        {'S', "17033822", 5, "BtnYes2", "726\r\n\r\nZ17033822\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        std::filesystem::remove("726");
        installDraw725();
        d.open(ScreenId::MainMenu);
        start(c.game, {"726"});
        d.type(c.keys);
        const std::string boxes = c.game == 'L' ? "TxtDrawnNumbers" : "TxtStrikeNumbers";
        // Each box is clicked, then a space and digits are typed into it; the box must still hold
        // only a space.
        for (int k : {c.parking, c.parking + 1}) {
            d.form().click(d.box(boxes, k), 0);
            d.type(" ");
            d.type("12");
            EXPECT_EQ(d.text(boxes, k), " ") << k;
        }
        d.click(c.yes);
        EXPECT_EQ(get("726"), c.file);
        // The parking box of the finished entry takes nothing either.
        d.form().click(d.box(boxes, c.parking), 0);
        d.type(" 12");
        EXPECT_EQ(d.text(boxes, c.parking), " ");
        EXPECT_TRUE(d.messages().empty());
    }
}

// Typing fourteen digits leaves the focus in the empty Powerball box. The space then steps back
// into the bonus box and empties it.
TEST_F(EnteringADraw, BoxLeftEmptyBySteppingBackIsTypedBeforeTheQuestion) {
    start('L', {"726"});
    d.type("05121923314007");
    d.type(" ");  // back from the Powerball box into the bonus box
    EXPECT_EQ(d.focus(), "TxtDrawnNumbers(7)");
    TextBox& powerball = d.box("TxtDrawnNumbers", 8);
    // The Powerball is typed by clicking its box at each position; the focus then returns to the
    // empty bonus box and no question appears yet.
    d.form().click(powerball, 0);
    d.type("0");
    d.form().click(powerball, 1);
    d.type("3");
    EXPECT_EQ(powerball.text(), "03 ");
    EXPECT_FALSE(d.shown("BtnYes"));
    EXPECT_EQ(d.focus(), "TxtDrawnNumbers(7)");

    // Filling the bonus box with 09 completes every box and brings up the question; the file
    // stores 09 as the bonus.
    d.type("09");
    EXPECT_TRUE(asking("BtnYes"));
    d.click("BtnYes");
    EXPECT_EQ(get("726"), "726\r\nX0512192331400903\r\n\r\n");
}

// The Lotto keys are typed out of order, so the numeric row is showing when No is clicked.
TEST_F(EnteringADraw, NoEmptiesTheBoxesForANewAttempt) {
    const struct {
        char game;
        const char* keys;
        const char* no;
        int top;
        bool noteStaysWhileTyping;
    } cases[] = {
        {'L', "3105401223190703", "BtnNo", 5520, false},
        {'S', "17033822", "BtnNo2", 4800, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        std::filesystem::remove("726");
        installDraw725();
        d.open(ScreenId::MainMenu);
        start(c.game, {"726"});
        d.type(c.keys);
        const auto before = snapshot();
        // No empties the boxes, shows the re-enter note at the question's position and writes
        // nothing.
        d.click(c.no);

        const std::string boxes = c.game == 'L' ? "TxtDrawnNumbers" : "TxtStrikeNumbers";
        const Label& note = d.label("LblCorrectNumbers");
        EXPECT_TRUE(note.visible());
        EXPECT_EQ(note.caption, "Re-enter Numbers");
        EXPECT_EQ(note.top, c.top);
        EXPECT_EQ(d.text(boxes, 1), " ");
        EXPECT_EQ(d.text(boxes, c.game == 'L' ? 8 : 4), " ");
        EXPECT_EQ(d.focus(), boxes + "(1)");
        EXPECT_FALSE(d.shown(c.no));
        EXPECT_FALSE(d.shown("LblNumericOrder"));
        EXPECT_EQ(snapshot(), before);

        // After the first key the Lotto note disappears, while the Strike note stays up while
        // typing.
        d.type(std::string(1, c.keys[0]));
        EXPECT_EQ(note.visible(), c.noteStaysWhileTyping);
        EXPECT_FALSE(d.shown(c.no));
        // Skips the first key, which was already typed, and types the rest; Yes then saves the
        // same line as an entry with no retry.
        d.type(c.keys + 1);
        d.click(c.game == 'L' ? "BtnYes" : "BtnYes2");
        EXPECT_EQ(get("726"), c.game == 'L' ? "726\r\nX0512192331400703\r\n\r\n" : "726\r\n\r\nZ17033822\r\n");
        EXPECT_TRUE(d.messages().empty());
    }
}

}  // namespace

// Typing numbers into number boxes: completion, warnings, stepping back, the
// line tests and the end of the entry, on a small ticket of its own.

#include "checking/entry_scan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"
#include "app/form.h"
#include "support/user_texts.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

// Collects the keys of the boxes whose background is red at the moment of the call, in the order
// `items()` yields them. The message hook uses it to record which box was marked while a warning
// was up.
std::vector<int> redBoxes(const ControlArray<TextBox>& boxes) {
    std::vector<int> out;
    for (const auto& [k, b] : boxes.items()) {
        if (b->back == colors::red) out.push_back(k);
    }
    return out;
}

// A ticket as the checking screens lay it out: `lines` lines of `perLine`
// boxes, then the parking box and two more, hidden; a line prompt that follows
// the typing and a results button that the end of the ticket shows.
struct Ticket {
    // Builds `perLine * lines` visible boxes plus three hidden ones. For example, Ticket(6, 3,
    // ...) shows boxes 1 to 18 and hides 19 to 21. A maximum of 8 gives the scan `rangeWarning08`;
    // any other maximum gives `rangeWarning40`.
    Ticket(int perLine, int lines, LineTest test, int maximum = 40)
        : scan(dialogs, {maximum, maximum == 8 ? rangeWarning08 : rangeWarning40, test, true, true}) {
        const int last = perLine * lines;
        for (int k = 1; k <= last + 3; ++k) {
            TextBox& b = form.addTextBox("LineA", k);
            b.setText(" ");
            // Only box 1 starts unlocked, so typing can begin nowhere else.
            b.locked = k != 1;
            // Box `last + 1` and the two after it start hidden. The parking box is only revealed
            // by the scan at the ticket's end.
            b.setVisible(k <= last);
            // Every change to any box reruns the scan over the whole array. The lambdas capture
            // `this`, so a Ticket must stay at the address where it was built.
            b.onChange = [this] { scan.pass(boxes); };
            boxes.set(k, &b);
        }
        prompt.caption = "Line A";
        results.setVisible(false);

        // The scan asks for the last numbered box through this hook rather than counting the
        // array, which also holds the three extra boxes.
        scan.lastBox = [last] { return last; };
        // Each pass hides the results button first, so it stays visible only after a pass that
        // reaches `completed`.
        scan.passStart = [this] { results.setVisible(false); };
        // Counts range warnings so that the line tests can show they never raise one.
        scan.afterRangeMessage = [this](int) { ++afterRange; };
        // The hook records every box the prompt step runs for. When box k ends a line that is not
        // the last, it moves the caption to the next line's letter and sets `lineStart` to k + 1.
        // With perLine 6, k = 6 gives index 1, "Line B" and lineStart 7. With 3 lines, k = 18
        // gives 18 / 6 = 3, which is not below 3, so nothing changes.
        scan.prompt = [this, perLine, lines](int k, int& lineStart) {
            prompted.push_back(k);
            if (k % perLine == 0 && k / perLine < lines) {
                prompt.caption = std::string("Line ") + "ABCDEFGHJKLMNO"[k / perLine];
                lineStart = k + 1;
            }
        };
        // Returning true tells the scan that completion was handled. The results button is shown
        // and given the focus, which is what the ticket-end tests look for.
        scan.completed = [this](int) {
            ++completions;
            results.setVisible(true);
            results.setFocus();
            return true;
        };
        // Snapshots the red boxes as each message is asked. This shows which box was marked while
        // the warning was visible, even though the box is white again afterwards.
        dialogs.onAsk = [this](const ScriptedDialogs::Asked&) { redAtMessages.push_back(redBoxes(boxes)); };
        box(1).setFocus();
    }

    // `ControlArray` is indexed by the box's own number, starting at 1, not by position.
    TextBox& box(int k) { return boxes(k); }
    void type(std::string_view keys) { form.typeText(keys); }
    // Gives "(none)" when nothing has the focus, so comparisons never touch a null control.
    std::string focused() const { return form.focused() ? form.focused()->id() : "(none)"; }
    // Returns the texts of boxes `from` to `to` inclusive.
    Texts texts(int from, int to) {
        Texts out;
        for (int k = from; k <= to; ++k) out.push_back(box(k).text());
        return out;
    }
    Texts messages() const {
        Texts out;
        for (const auto& a : dialogs.asked) out.push_back(a.text);
        return out;
    }

    // Members initialise in declaration order. `form` must come before `prompt` and `results`,
    // which are created through it, and `dialogs` before `scan`, which is built from it.
    Form form{"Ticket"};
    ScriptedDialogs dialogs;
    ControlArray<TextBox> boxes;
    Label& prompt = form.addLabel("LblEnterLine");
    Button& results = form.addButton("CmdShowResults");
    EntryScan scan;
    std::vector<int> prompted;                    // the boxes the prompt step ran for
    std::vector<std::vector<int>> redAtMessages;  // the red boxes behind each message
    int completions = 0;
    int afterRange = 0;
};

// Test names come from the rows.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    // Uses the row's own name as the gtest parameter name. That name must therefore be unique and
    // made of letters, digits and underscores only.
    return info.param.name;
}

// One keystroke sequence typed into box 1 of a fresh 6-by-3 ticket, with the text, warning and
// completion it should leave.
struct TypedBox {
    const char* name;
    int maximum;
    const char* keys;
    const char* text;     // of box 1 afterwards
    const char* warning;  // nullptr when none
    bool complete;
};
// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const TypedBox& c, std::ostream* os) { *os << c.name; }

class TypingIntoABox : public ::testing::TestWithParam<TypedBox> {};

TEST_P(TypingIntoABox, CompletesWarnsOrWaits) {
    const TypedBox& c = GetParam();
    // Six boxes per line and three lines, with the ascending test. Only box 1 is involved, so the
    // line test never applies here.
    Ticket t(6, 3, LineTest::Order, c.maximum);
    t.type(c.keys);

    EXPECT_EQ(t.box(1).text(), c.text);
    // A completed box 1 is locked and hands the lock to box 2. An incomplete or refused box 1
    // keeps the input.
    EXPECT_EQ(t.box(1).locked, c.complete);
    EXPECT_EQ(t.box(2).locked, !c.complete);
    EXPECT_EQ(t.focused(), c.complete ? "LineA(2)" : "LineA(1)");
    // Whether warned about or not, box 1 ends up white. The red mark only exists while the message
    // is shown.
    EXPECT_EQ(t.box(1).back, colors::white);
    if (c.warning) {
        EXPECT_EQ(t.messages(), Texts{c.warning});
        EXPECT_EQ(t.dialogs.asked[0].title, "WARNING");
        EXPECT_EQ(t.dialogs.asked[0].style, MsgStyle::Ok);
        EXPECT_EQ(t.redAtMessages, (std::vector<std::vector<int>>{{1}}));
        EXPECT_EQ(t.afterRange, 1);
    } else {
        EXPECT_TRUE(t.messages().empty());
    }
}

// In "AboveForty", 41 exceeds 40, so box 1 is reset to a single blank with the 1-to-40 warning.
// With a maximum of 8, "9" is refused at once, without waiting for a second character. "09" is
// refused as a whole, while "08" and "8 " complete.
INSTANTIATE_TEST_SUITE_P(Keys, TypingIntoABox,
                         ::testing::Values(TypedBox{"TwoDigits", 40, "05", "05 ", nullptr, true},
                                           TypedBox{"DigitAndSpaceBar", 40, "5 ", "5  ", nullptr, true},
                                           TypedBox{"DigitAndLetterReadAsTheDigit", 40, "5a", "5a ", nullptr, true},
                                           TypedBox{"BlankInTheFirstBoxStays", 40, " ", "  ", nullptr, false},
                                           TypedBox{"BlankThenDigitInTheFirstBox", 40, " 5", " 5 ", nullptr, true},
                                           TypedBox{"OneDigitWaits", 40, "4", "4 ", nullptr, false},
                                           TypedBox{"ZeroWaitsForItsSecondCharacter", 40, "0", "0 ", nullptr, false},
                                           TypedBox{"AboveForty", 40, "41", " ", userText::range1To40, false},
                                           TypedBox{"DoubleZero", 40, "00", " ", userText::range1To40, false},
                                           TypedBox{"ZeroAndSpaceBar", 40, "0 ", " ", userText::range1To40, false},
                                           TypedBox{"LetterFirst", 40, "a5", " ", userText::range1To40, false},
                                           TypedBox{"ThreeBlanksInTheFirstBox", 40, "  ", " ", userText::range1To40,
                                                    false},
                                           TypedBox{"Negative", 40, "-5", " ", userText::range1To40, false},
                                           TypedBox{"NineAboveEightAtOnce", 8, "9", " ", userText::range01To08, false},
                                           TypedBox{"ZeroNineAboveEight", 8, "09", " ", userText::range01To08, false},
                                           TypedBox{"ZeroEight", 8, "08", "08 ", nullptr, true},
                                           TypedBox{"EightAndSpaceBar", 8, "8 ", "8  ", nullptr, true}),
                         rowName<TypedBox>);

// After the warning for 9, box 1 keeps the input and the focus. "08" then completes it with no
// second message.
TEST(RangeWarning, TheWarnedBoxTakesTheNextTryAtOnce) {
    Ticket t(6, 3, LineTest::Order, 8);
    t.type("9");
    t.type("08");
    EXPECT_EQ(t.box(1).text(), "08 ");
    EXPECT_EQ(t.focused(), "LineA(2)");
    EXPECT_EQ(t.messages().size(), 1u);
}

// A run of two-character entries from box 1 on. The first box the line test rejects is named; the
// others must keep what was typed.
struct TypedLine {
    const char* name;
    LineTest test;
    int perLine;
    const char* keys;  // two characters per box from box 1
    int failing;       // the box warned about, 0 for none
};
void PrintTo(const TypedLine& c, std::ostream* os) { *os << c.name; }

class TypingALine : public ::testing::TestWithParam<TypedLine> {};

TEST_P(TypingALine, EachNumberIsTestedAgainstTheNumbersBeforeItOnItsLine) {
    const TypedLine& c = GetParam();
    // Three lines, so each row's keys must fit the boxes of one ticket.
    Ticket t(c.perLine, 3, c.test);
    const std::string keys = c.keys;
    t.type(keys);

    // Two keys fill one box. For example, "051212" covers boxes 1 to 3.
    const int typed = static_cast<int>(keys.size()) / 2;
    for (int k = 1; k <= typed; ++k) {
        // A box that passes holds its two keys and a trailing blank. For "051212", box 2 must read
        // "12 ", while the failing box 3 is reset to " ".
        const std::string want = k == c.failing ? " " : keys.substr(2 * (k - 1), 2) + " ";
        EXPECT_EQ(t.box(k).text(), want) << "box " << k;
    }
    // A rejected box raises exactly one message, is red only while it shows, and is left white,
    // unlocked and focused for a new try.
    if (c.failing) {
        EXPECT_EQ(t.messages(), Texts{userText::incorrectNumber});
        EXPECT_EQ(t.redAtMessages, (std::vector<std::vector<int>>{{c.failing}}));
        EXPECT_EQ(t.box(c.failing).back, colors::white);
        EXPECT_FALSE(t.box(c.failing).locked);
        EXPECT_EQ(t.focused(), "LineA(" + std::to_string(c.failing) + ")");
    } else {
        EXPECT_TRUE(t.messages().empty());
        EXPECT_EQ(t.focused(), "LineA(" + std::to_string(typed + 1) + ")");
    }
    // The line test uses a different message, so no range warning may appear for any row.
    EXPECT_EQ(t.afterRange, 0);
}

// "055 " fails at box 2 because "5 " is the same number as "05". "4001" fails because nothing can
// follow 40 in ascending order. With 6 per line, box 7's "01" after box 6's "06" passes because
// line B starts afresh. With 4 per line, "12033 " fails at box 3 because "3 " repeats box 2's 03.
INSTANTIATE_TEST_SUITE_P(
    Lines, TypingALine,
    ::testing::Values(TypedLine{"AscendingRepeatsANumber", LineTest::Order, 6, "051212", 3},
                      TypedLine{"AscendingGoesDown", LineTest::Order, 6, "051207", 3},
                      TypedLine{"AscendingSameNumberTypedTwoWays", LineTest::Order, 6, "055 ", 2},
                      TypedLine{"AscendingNothingFollowsForty", LineTest::Order, 6, "4001", 2},
                      TypedLine{"AscendingNewLineStartsAfresh", LineTest::Order, 6, "0102030405060102", 0},
                      TypedLine{"NoRepeatRepeatsANumber", LineTest::Repeat, 4, "120512", 3},
                      TypedLine{"NoRepeatSameNumberTypedTwoWays", LineTest::Repeat, 4, "12033 ", 3},
                      TypedLine{"NoRepeatAnyOrder", LineTest::Repeat, 4, "12053001", 0},
                      TypedLine{"NoRepeatNewLineStartsAfresh", LineTest::Repeat, 4, "120530010512", 0}),
    rowName<TypedLine>);

// "0512 " leaves a blank in the empty box 3. That clears box 2 and reopens it with the focus. Box
// 1 stays locked and box 3 is left unlocked.
TEST(SteppingBack, ABlankInAnEmptyBoxReopensTheBoxBeforeIt) {
    Ticket t(6, 3, LineTest::Order);
    t.type("0512 ");

    EXPECT_EQ(t.texts(1, 3), (Texts{"05 ", " ", " "}));
    EXPECT_EQ(t.focused(), "LineA(2)");
    EXPECT_TRUE(t.box(1).locked);
    EXPECT_FALSE(t.box(2).locked);
    EXPECT_FALSE(t.box(3).locked);
    EXPECT_TRUE(t.messages().empty());

    // The reopened box 2 takes "07" and box 3 takes "09", so typing carries on from the step back
    // as usual.
    t.type("0709");
    EXPECT_EQ(t.texts(1, 3), (Texts{"05 ", "07 ", "09 "}));
    EXPECT_EQ(t.focused(), "LineA(4)");
}

// Twelve entries end line A, so the caption reads "Line B" with the focus in box 13 of an 18-box
// ticket.
TEST(SteppingBack, ThePromptStaysOnLineBWhenLineAIsReopenedAndFollowsLaterLinesBack) {
    Ticket t(6, 3, LineTest::Order);
    t.type("010203040506");
    EXPECT_EQ(t.prompt.caption, "Line B");

    // The blank in empty box 13 reopens box 12 (line A's last). The caption stays on B.
    t.type(" ");
    EXPECT_EQ(t.focused(), "LineA(6)");
    EXPECT_EQ(t.texts(6, 7), (Texts{" ", " "}));
    EXPECT_EQ(t.prompt.caption, "Line B");

    // "07" refills box 12, and the next six entries fill boxes 13 to 18. Box 18 ends line B, so
    // the hook moves the caption to C.
    t.type("07081011121314");  // box 6 again, then line B
    EXPECT_EQ(t.prompt.caption, "Line C");
    // The blank in empty box 19 reopens box 18. The caption goes back to B, and the last box the
    // prompt step ran for is 17.
    t.type(" ");
    EXPECT_EQ(t.focused(), "LineA(12)");
    EXPECT_EQ(t.prompt.caption, "Line B");
    EXPECT_EQ(t.prompted.back(), 11);

    // Retyping box 18 ends line B again, so the caption returns to C with no warnings.
    t.type("20");
    EXPECT_EQ(t.prompt.caption, "Line C");
    EXPECT_EQ(t.box(12).text(), "20 ");
    EXPECT_TRUE(t.messages().empty());
}

// A ticket where trailing blanks have emptied boxes by stepping back, followed by a number typed
// by clicks into a later box beside an emptied one.
struct BesideAnEmptiedBox {
    const char* name;
    LineTest test;
    int perLine;
    const char* keys;  // from box 1, blanks stepping back at the end
    int box;           // then typed into after clicks
    const char* number;
    const char* refocus;  // the first empty box, where every pass leaves the focus
    bool passes;
};
void PrintTo(const BesideAnEmptiedBox& c, std::ostream* os) { *os << c.name; }

class TypingBesideAnEmptiedBox : public ::testing::TestWithParam<BesideAnEmptiedBox> {};

TEST_P(TypingBesideAnEmptiedBox, PassesOnlyWhereTheEmptyBoxesAllowIt) {
    const BesideAnEmptiedBox& c = GetParam();
    // Three lines; the rows use 6 or 4 boxes a line.
    Ticket t(c.perLine, 3, c.test);
    t.type(c.keys);
    // The box just before the one typed into must come through unchanged, whether the number
    // passes or fails.
    const std::string kept = t.box(c.box - 1).text();

    // The first character sends the focus away, so the second needs a click of its own.
    const std::string_view number = c.number;
    // The click puts the focus into a box the scan has not opened. The first key then runs a pass
    // that moves the focus back to the first empty box.
    t.form.click(t.box(c.box));
    t.type(number.substr(0, 1));
    EXPECT_EQ(t.focused(), c.refocus);
    t.form.click(t.box(c.box), 1);
    t.type(number.substr(1, 1));

    // Neither passing nor failing may alter the neighbour.
    EXPECT_EQ(t.box(c.box - 1).text(), kept);
    // A passing number keeps both characters plus a trailing blank, locks its box and moves the
    // focus to the next box.
    if (c.passes) {
        EXPECT_TRUE(t.messages().empty());
        EXPECT_EQ(t.box(c.box).text(), std::string(c.number) + " ");
        EXPECT_TRUE(t.box(c.box).locked);
        EXPECT_EQ(t.focused(), "LineA(" + std::to_string(c.box + 1) + ")");
    } else {
        // A failing number raises the line message, blanks the box and sends the focus back to the
        // first empty box.
        EXPECT_EQ(t.messages(), Texts{userText::incorrectNumber});
        EXPECT_EQ(t.box(c.box).text(), " ");
        EXPECT_EQ(t.focused(), c.refocus);
    }
}

// In the Order rows, 6 per line, box 7 is "05" and box 8 "07", and the trailing blanks empty box 8
// or both boxes. In the Repeat rows, 4 per line, boxes 5 and 6 hold 05 and 07 before box 6 is
// emptied. Typing "05" into box 7 then repeats box 5, while "12" is new to line B.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingBesideAnEmptiedBox,
    ::testing::Values(
        // The emptied box opens its line: nothing before it to compare with.
        BesideAnEmptiedBox{"AscendingEmptyFirstBox", LineTest::Order, 6, "01020304050605 ", 8, "12", "LineA(7)", true},
        // An earlier number of the line is not below the emptied box's 0.
        BesideAnEmptiedBox{"AscendingEmptyMiddleBox", LineTest::Order, 6, "0102030405060507 ", 9, "12", "LineA(8)",
                           false},
        // Two empty boxes end the comparison.
        BesideAnEmptiedBox{"AscendingTwoEmptyBoxes", LineTest::Order, 6, "0102030405060507  ", 9, "12", "LineA(7)",
                           true},
        // Without order, an empty box is just a 0.
        BesideAnEmptiedBox{"NoRepeatNewNumber", LineTest::Repeat, 4, "120530010507 ", 7, "12", "LineA(6)", true},
        BesideAnEmptiedBox{"NoRepeatRepeatedNumber", LineTest::Repeat, 4, "120530010507 ", 7, "05", "LineA(6)", false}),
    rowName<BesideAnEmptiedBox>);

// Two lines of four give 8 numbered boxes, with box 9 as the parking box and boxes 10 and 11 still
// hidden.
TEST(TicketEnd, TheLastNumberEndsTheTicketAndTypingIntoTheParkingBoxEndsItAgain) {
    Ticket t(4, 2, LineTest::Repeat);
    // Seven entries fill boxes 1 to 7, which is not yet the last box, so there is no completion.
    t.type("01020304050607");
    EXPECT_EQ(t.completions, 0);
    t.type("08");

    // The eighth number completes the ticket once. Results get the focus, every numbered box is
    // locked, and only the parking box is shown and unlocked.
    EXPECT_EQ(t.completions, 1);
    EXPECT_EQ(t.focused(), "CmdShowResults");
    EXPECT_TRUE(t.results.visible());
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(t.box(k).locked) << "box " << k;
    EXPECT_TRUE(t.box(9).visible());  // the parking box
    EXPECT_FALSE(t.box(9).locked);
    EXPECT_FALSE(t.box(10).visible());

    // A key typed into the parking box runs another pass that completes again. The key itself is
    // kept as "5 ".
    t.form.click(t.box(9));
    t.type("5");
    EXPECT_EQ(t.completions, 2);
    EXPECT_EQ(t.focused(), "CmdShowResults");
    EXPECT_EQ(t.texts(1, 9), (Texts{"01 ", "02 ", "03 ", "04 ", "05 ", "06 ", "07 ", "08 ", "5 "}));
    EXPECT_TRUE(t.messages().empty());
}

// Setting box 3 from code on a finished ticket still runs a pass. The 51 is refused and blanked,
// and that same pass completes the ticket a second time.
TEST(TicketEnd, AWarningRaisedFromCodeAfterTheEndEndsItsPassSoTheTicketEndsOnlyOnceMore) {
    Ticket t(4, 2, LineTest::Repeat);
    t.type("0102030405060708");
    ASSERT_EQ(t.completions, 1);

    t.box(3).setText("51");
    EXPECT_EQ(t.messages(), Texts{userText::range1To40});
    EXPECT_EQ(t.box(3).text(), " ");
    EXPECT_EQ(t.completions, 2);
}

TEST(HiddenBoxes, TextsSetWhileHiddenAreKeptOrWarnedAboutWithoutMovingTheFocus) {
    // One line of six boxes. All are hidden and the focus is on another control, so the scan
    // cannot rely on focus to move through them.
    Ticket t(6, 1, LineTest::Order);
    for (int k = 1; k <= 6; ++k) t.box(k).setVisible(false);
    Button& list = t.form.addButton("List1");
    list.setFocus();

    const Texts fields = {"05", "12", "51", "20", "30", "40"};
    // Each `setText` runs a pass. A valid number is kept exactly as set, with no trailing blank
    // added. 51 exceeds 40 and is blanked after a warning, with box 3 red behind it.
    for (int k = 1; k <= 6; ++k) t.box(k).setText(fields[static_cast<std::size_t>(k - 1)]);

    EXPECT_EQ(t.texts(1, 6), (Texts{"05", "12", " ", "20", "30", "40"}));
    EXPECT_EQ(t.messages(), Texts{userText::range1To40});
    EXPECT_EQ(t.redAtMessages, (std::vector<std::vector<int>>{{3}}));
    // Neither acceptance nor the warning takes the focus from the outside button.
    EXPECT_EQ(t.focused(), "List1");
}

TEST(LongTexts, AreLeftAloneUntilEditedBackToThreeCharactersUnlessAboveTheMaximum) {
    Ticket t(6, 3, LineTest::Order);
    // Four characters are left as they are: no completion, no lock and no warning.
    t.box(1).setText("5ab ");
    EXPECT_EQ(t.box(1).text(), "5ab ");
    EXPECT_FALSE(t.box(1).locked);
    EXPECT_EQ(t.focused(), "LineA(1)");
    EXPECT_TRUE(t.messages().empty());

    // Backspace at the end cuts the text to "5ab". At three characters it is read as 5, accepted,
    // and the focus moves on to box 2.
    t.form.keyPress({KeyCode::End});
    t.form.keyPress({KeyCode::Backspace});
    EXPECT_EQ(t.box(1).text(), "5ab");
    EXPECT_EQ(t.focused(), "LineA(2)");

    // A long text whose number is above the maximum is still refused and blanked.
    t.box(2).setText("41ab");
    EXPECT_EQ(t.messages(), Texts{userText::range1To40});
    EXPECT_EQ(t.box(2).text(), " ");
}

// The main menu's Lotto draw: six numbers, a blue bonus box and a green
// Powerball box, none a tab stop; the Powerball number is not compared.
TEST(DrawEntry, HooksKeepTheBonusAndPowerballColoursAndSkipThePowerballTest) {
    // The draw form has 11 boxes. The scan is told to stop at box 8 and to examine box 9, which
    // receives the focus when the ticket completes.
    Form form("Menu");
    ScriptedDialogs dialogs;
    ControlArray<TextBox> boxes;
    // Repeat test with a maximum of 40. The two trailing flags are false here, where `Ticket` uses
    // true, and the only tested effect is that box 1 has no tab stop.
    EntryScan scan(dialogs, {40, rangeWarning40, LineTest::Repeat, false, false});
    Button& yes = form.addButton("BtnYes");
    for (int k = 1; k <= 11; ++k) {
        TextBox& b = form.addTextBox("TxtDrawnNumbers", k);
        b.setText(" ");
        b.locked = k != 1;
        // The handlers capture the locals by reference, which is valid because every keystroke is
        // typed before the test returns.
        b.onChange = [&] { scan.pass(boxes); };
        boxes.set(k, &b);
    }
    // Box 7 starts blue and box 8 starts green. The hooks below must restore these colours after a
    // warning.
    boxes(7).back = colors::blue;
    boxes(8).back = colors::green;
    boxes(1).setFocus();

    std::vector<int> redAtMessage;
    dialogs.onAsk = [&](const ScriptedDialogs::Asked&) { redAtMessage = redBoxes(boxes); };
    std::string focusAtEnd;
    scan.lastBox = [] { return 8; };
    scan.boxesExamined = [] { return 9; };
    // Box 1 has nothing before it to compare with, and box 8, the Powerball box, is excluded from
    // the line test.
    scan.lineTested = [](int k) { return k != 1 && k != 8; };
    // Each recolour whitens the box it is given, then forces box 8 back to green so a warning
    // cannot leave it white.
    scan.recolour = [&](TextBox& box, int) {
        box.back = colors::white;
        boxes(8).back = colors::green;
    };
    // Before the focus advances, box 7 is made blue again, which undoes the recolour.
    scan.beforeAdvance = [&](int) { boxes(7).back = colors::blue; };
    // Records which box held the focus when the draw was finished, then hands the focus to the
    // button.
    scan.completed = [&](int) {
        focusAtEnd = form.focused()->id();
        yes.setFocus();
        return true;
    };

    // Six main numbers fill boxes 1 to 6.
    form.typeText("051219233140");
    // 05 repeats box 1, so box 7 is marked red behind the message and keeps the focus.
    form.typeText("05");  // bonus repeats a main number
    EXPECT_EQ(redAtMessage, (std::vector<int>{7}));
    EXPECT_EQ(form.focused()->id(), "TxtDrawnNumbers(7)");
    // 07 is new, so box 7 is accepted and returned to blue.
    form.typeText("07");
    EXPECT_EQ(boxes(7).back, colors::blue);
    // 41 is above 40. Box 8 is red behind the warning and green afterwards, and the draw is not
    // yet finished.
    form.typeText("41");  // the Powerball box keeps its colour after a warning
    EXPECT_EQ(redAtMessage, (std::vector<int>{8}));
    EXPECT_EQ(boxes(8).back, colors::green);
    EXPECT_TRUE(focusAtEnd.empty());
    // 07 equals the bonus, but box 8 is not line-tested, so it passes and completes the draw with
    // the focus on box 9.
    form.typeText("07");  // equal to the bonus: accepted

    // Two warnings in all: one line warning for box 7 and one range warning for box 8.
    EXPECT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].text, userText::incorrectNumber);
    EXPECT_EQ(dialogs.asked[1].text, userText::range1To40);
    EXPECT_EQ(focusAtEnd, "TxtDrawnNumbers(9)");
    EXPECT_EQ(form.focused(), &yes);
    EXPECT_EQ(boxes(8).text(), "07 ");
    EXPECT_FALSE(boxes(1).tabStop);
}

}  // namespace

// Matching a completed ticket on the checking screens, and the results shown
// by "Click Here to Show Results".

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/convert.h"
#include "checking/checking_screen.h"
#include "support/checking_session.h"

using namespace ps;
using namespace ps::test;

namespace {

// A screen as the completion of a ticket leaves it, so that matching can be
// tested before typing is wired: the boxes hold the ticket's texts, TicketNums
// and DrawMain are filled, the result cells are blank, then the match runs.
template <class S>
class Completed : public S {
public:
    using S::S;

    // Exposes the screen's protected control set and, below, its data, so tests can fill and
    // inspect them directly.
    CheckingControls& controls() { return *this->c_; }
    const CheckingData& screenData() const { return this->d_; }

    // DrawNums from 1 on, as a pick in the draw list leaves them.
    void draw(const std::vector<int>& numbers) {
        // DrawNums is indexed from 1, so numbers[0] goes to DrawNums[1] and index 0 is left as it
        // was.
        for (std::size_t k = 0; k < numbers.size(); ++k) this->d_.DrawNums.at(k + 1) = numbers[k];
    }

    // Lines of two-digit fields ("03 09 17 22 30 38"); typed boxes hold each
    // field and the blank behind it, opened boxes the field alone. Powerball
    // screen: one column text per line, or one for all lines with `same`.
    void match(const std::vector<std::string>& lines, bool typed = true,
               const std::vector<std::string>& powerballs = {}, bool same = false) {
        CheckingControls& c = *this->c_;
        CheckingData& d = this->d_;
        // Record the line count before matching, since the screen's own routine reads NoOfLines.
        d.NoOfLines = static_cast<int>(lines.size());
        int box = 0;
        for (const std::string& line : lines) {
            // Fields are three characters apart, "NN ", so substr(i, 2) takes the digits; "03 09"
            // gives "03" and then "09".
            for (std::size_t i = 0; i < line.size(); i += 3) {
                const std::string text = line.substr(i, 2) + (typed ? " " : "");
                // Box numbers run on across lines, so with six fields per line the second line
                // starts at box 7.
                quietly(c.boxes(++box), text);
                c.boxes(box).setVisible(true);
                // TicketNums holds the number read from the same text, so "03 " puts 3 into the
                // box's slot.
                d.TicketNums.at(static_cast<std::size_t>(box)) = static_cast<int>(leadingWhole(text));
            }
        }
        // Shows the box just past the last field, for example box 25 after four six-field lines,
        // which later tests check is hidden or kept.
        c.boxes(box + 1).setVisible(true);  // the parking box
        for (std::size_t l = 0; l < powerballs.size(); ++l) {
            quietly(c.TxtPowerBall(static_cast<int>(l) + 1), powerballs[l]);
            c.TxtPowerBall(static_cast<int>(l) + 1).setVisible(true);
        }
        // With one Powerball for all lines its first text goes to TxtPwrBallNumber(1), and
        // powerballs must then hold at least one entry.
        if (same) quietly(c.TxtPwrBallNumber(1), powerballs.at(0));
        d.SamePowerBall = same ? 1 : 0;
        // Copies draw numbers 1 to 6 into DrawMain, where the sort routine finds the drawn
        // numbers.
        for (std::size_t k = 1; k <= 6; ++k) d.DrawMain[k] = d.DrawNums[k];
        // Runs the screen's matching, which fills the IntResult and TxtPwrBall cells, the counts
        // in d_ and the count boxes.
        this->NumberSortRoutine();
        c.CmdShowResults->setVisible(true);
    }

    // What opening a saved ticket does before it matches.
    void clearResults() { this->ClearResults(); }

private:
    // The entry's own scan has already run over these texts.
    static void quietly(TextBox& box, const std::string& text) {
        // Takes the change handler out while the text is set and puts it back after, so the screen
        // reacts as though the entry already scanned these texts; the one-Powerball test relies on
        // this to see no column change.
        auto handler = std::exchange(box.onChange, nullptr);
        box.setText(text);
        box.onChange = std::move(handler);
    }
};

// One prize row in sight: its count box name, its top, its count text and its label's caption; ==
// and << let gtest compare and print rows.
struct Row {
    std::string countBox;
    int top = 0;
    std::string count;
    std::string caption;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << r.countBox << " at " << r.top << " \"" << r.count << "\" \"" << r.caption << "\"";
    }
};

// The prize rows in sight, from the top.
std::vector<Row> shownRows(const CheckingControls& c) {
    std::vector<Row> rows;
    for (const auto& [name, row] : c.rows) {
        // A count box and its label must share visibility and top, or the row would show half of
        // itself.
        EXPECT_EQ(row.count->visible(), row.label->visible()) << name;
        EXPECT_EQ(row.count->top, row.label->top) << name;
        if (row.count->visible()) rows.push_back({name, row.count->top, row.count->text(), row.label->caption});
    }
    // c.rows is keyed by name, so sorting by top yields rows in the order they appear from the top
    // of the screen.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.top < b.top; });
    return rows;
}

// Texts of the result cells first to last, both ends included.
std::vector<std::string> cellTexts(const CheckingControls& c, int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) out.push_back(c.IntResult(k).text());
    return out;
}

// What a screen reader is told a result cell's colours say: a marked cell
// "matched", the bonus "matched the bonus number", an empty cell nothing.
std::string saidOf(const TextBox& cell) { return cell.accessible.description; }
// Derives the expected description from the cell's own state: a blank " " says nothing, a blue
// back is the bonus, and any other marked cell says "matched".
std::string saidOfMark(const TextBox& cell) {
    if (cell.text() == " ") return "";
    return cell.back == colors::blue ? "matched the bonus number" : "matched";
}

class CheckingResults : public CheckingSession {
protected:
    template <class S>
    Completed<S>& open() {
        // Starts a Completed screen of type S and returns it, so tests can use the helpers that
        // the screen keeps protected.
        ui.app.start<Completed<S>>();
        return ui.app.screen<Completed<S>>();
    }

    std::vector<Control*> pictures() {
        std::vector<Control*> out;
        // The six win pictures, looked up by name on the driver.
        for (const char* name : {"ImgMoney", "ImgCoins", "Image1", "Image2", "Image3", "Image4"}) {
            out.push_back(&ui.control(name));
        }
        return out;
    }
};

// ---- Matching --------------------------------------------------------------

TEST_F(CheckingResults, LottoMarksEveryMatchedBoxWithItsTextAndTheBonusWhiteOnBlue) {
    auto& s = open<LottoScreen>();
    std::vector<std::string> division3Texts;
    // Records every text the Division 3 count box takes while the match runs.
    ui.box("TxtDivision3").onChange = [&] { division3Texts.push_back(ui.text("TxtDivision3")); };
    s.match({
        "03 10 17 25 30 40",  // three, no bonus: marked, wins nothing
        "03 09 11 17 22 30",  // five and the bonus: Division 2
        "04 09 11 17 22 39",  // three and the bonus: Division 5
        "01 02 04 05 06 07",
    });
    const CheckingControls& c = s.controls();
    EXPECT_EQ(cellTexts(c, 1, 6), (std::vector<std::string>{"03 ", " ", "17 ", " ", "30 ", " "}));
    EXPECT_EQ(cellTexts(c, 7, 12), (std::vector<std::string>{"03 ", "09 ", "11 ", "17 ", "22 ", "30 "}));
    EXPECT_EQ(cellTexts(c, 19, 24), std::vector<std::string>(6, " "));
    for (int k = 1; k <= 24; ++k) {
        const bool bonus = k == 9 || k == 15;
        EXPECT_EQ(c.IntResult(k).back, bonus ? colors::blue : colors::lightYellow) << k;
        EXPECT_EQ(c.IntResult(k).fore, bonus ? colors::white : colors::black) << k;
        EXPECT_EQ(saidOf(c.IntResult(k)), saidOfMark(c.IntResult(k))) << k;
    }
    EXPECT_EQ(saidOf(c.IntResult(9)), "matched the bonus number");
    EXPECT_EQ(saidOf(c.IntResult(7)), "matched");

    EXPECT_EQ(s.screenData().DivCount, (std::array<int, 6>{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(ui.text("TxtDivision2"), "1");
    EXPECT_EQ(ui.text("TxtDivision5"), "1");
    // Division 2 passes through Division 3, whose box sees both counts.
    EXPECT_EQ(division3Texts, (std::vector<std::string>{"1", "0"}));
    // An unwon division's count box holds a single blank.
    EXPECT_EQ(ui.text("TxtDivision4"), " ");
}

TEST_F(CheckingResults, SecondTicketThatWinsNothingLeavesTheOldCountTextButShowsNoRow) {
    auto& s = open<LottoScreen>();
    // typed is false, so each box holds the bare field, and the result cells copy it without the
    // trailing blank.
    s.match({"03 09 17 22 39 40", "01 02 04 05 06 07", "01 02 04 05 06 08", "01 02 04 05 06 10"}, false);
    EXPECT_EQ(ui.text("TxtDivision4"), "1");
    EXPECT_EQ(ui.box("IntResult", 1).text(), "03");  // an opened box holds the field alone

    s.clearResults();
    s.match({"01 02 04 05 06 07", "01 02 04 05 06 08", "01 02 04 05 06 10", "01 02 04 05 06 12"}, false);
    EXPECT_EQ(s.screenData().DivCount, (std::array<int, 6>{}));
    // ClearResults and a losing second ticket leave Division 4's old "1" in its box; only Show
    // Results, by showing no row, hides it.
    EXPECT_EQ(ui.text("TxtDivision4"), "1");
    EXPECT_EQ(cellTexts(s.controls(), 1, 24), std::vector<std::string>(24, " "));
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(saidOf(s.controls().IntResult(k)), "") << k;

    ui.click("CmdShowResults");
    EXPECT_EQ(ui.label("LblYouveWon").caption, "There are no Prizes on this Ticket");
    EXPECT_EQ(shownRows(s.controls()), std::vector<Row>{});
}

TEST_F(CheckingResults, StrikeMarksOnlyNumbersInTheirDrawnPlaceAndSetsEveryCellToTwelvePoints) {
    auto& s = open<StrikeScreen>();
    // Cells start at 8.25 points so the test can prove the match sets every one of the 48 cells
    // (12 lines of 4) to 12.
    for (int k = 1; k <= 48; ++k) s.controls().IntResult(k).font.size = 8.25;
    s.draw({5, 12, 30, 1});
    s.match({"12 05 30 01", "01 30 12 05", "05 11 22 33"});
    EXPECT_EQ(cellTexts(s.controls(), 1, 12),
              (std::vector<std::string>{" ", " ", "30 ", "01 ", " ", " ", " ", " ", "05 ", " ", " ", " "}));
    // Indexed by prize level: index 1 for bonus tickets, index 2 for Strike 2.
    EXPECT_EQ(s.screenData().StrikeCount, (std::array<int, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(ui.text("TxtStrike1"), "1");
    EXPECT_EQ(ui.text("TxtStrike2"), "1");
    for (int k = 1; k <= 48; ++k) {
        EXPECT_EQ(s.controls().IntResult(k).font.size, 12) << k;
        EXPECT_EQ(s.controls().IntResult(k).back, colors::lightYellow) << k;
        EXPECT_EQ(saidOf(s.controls().IntResult(k)), saidOfMark(s.controls().IntResult(k))) << k;
    }
}

TEST_F(CheckingResults, PowerballCellTurnsGreenOnItsLineEvenWhenTheLineWinsNothing) {
    auto& s = open<PowerballScreen>();
    s.match(
        {
            "03 09 11 17 22 30",  // five, the bonus and the Powerball
            "03 09 17 22 30 40",  // five and the Powerball
            "01 02 03 05 06 09",  // the Powerball only
            "03 05 09 17 22 40",  // four without the Powerball
        },
        true, {"04 ", "04 ", "04 ", "05 "});
    const CheckingControls& c = s.controls();
    for (int line = 1; line <= 4; ++line) {
        const bool hit = line != 4;
        // TxtPwrBall is the result column: a hit shows the ticket's text on green, a miss a blank
        // on light yellow.
        EXPECT_EQ(c.TxtPwrBall(line).text(), hit ? "04 " : " ") << line;
        EXPECT_EQ(c.TxtPwrBall(line).back, hit ? colors::green : colors::lightYellow) << line;
        EXPECT_EQ(c.TxtPwrBall(line).fore, hit ? colors::white : colors::black) << line;
        EXPECT_EQ(saidOf(c.TxtPwrBall(line)), hit ? "matched the Powerball number" : "") << line;
    }
    EXPECT_EQ(s.screenData().DivCount, (std::array<int, 6>{0, 0, 1, 1, 1, 0}));
    EXPECT_EQ(s.screenData().PwrBallDivCount, (std::array<int, 6>{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(ui.text("TxtDivPwrBall2"), "1");
    EXPECT_EQ(ui.text("TxtDivPwrBall3"), "1");
    EXPECT_EQ(ui.text("TxtDivPwrBall4"), " ");
    // After this match box 25, shown by match, is out of sight, unlike the one-Powerball case
    // below.
    EXPECT_FALSE(ui.shown("LineA", 25));  // the parking box of a ticket typed line by line
}

TEST_F(CheckingResults, OnePowerballForAllLinesMarksEveryLineWithoutTouchingTheColumn) {
    auto& s = open<PowerballScreen>();
    int columnChanges = 0;
    // Counts changes to the typed Powerball column, which marking the lines must not cause.
    for (int line = 1; line <= 4; ++line) s.controls().TxtPowerBall(line).onChange = [&] { ++columnChanges; };
    s.match({"01 02 05 06 07 08", "01 02 05 06 07 10", "01 02 05 06 07 12", "01 02 05 06 07 13"}, true,
            {"04 ", "04 ", "04 ", "04 "}, true);
    EXPECT_EQ(columnChanges, 0);
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(s.controls().TxtPwrBall(line).text(), "04 ") << line;
        EXPECT_EQ(s.controls().TxtPwrBall(line).back, colors::green) << line;
    }
    EXPECT_TRUE(ui.shown("LineA", 25));
    // No line matches a main number, so the green Powerball hits add no Powerball division.
    EXPECT_EQ(s.screenData().PwrBallDivCount, (std::array<int, 6>{}));
}

// A draw without numbers holds zeros, and a damaged saved ticket may hold a
// field "00": nothing matches them.
template <class S>
class DrawWithoutNumbers : public CheckingResults {};
using Screens = ::testing::Types<LottoScreen, StrikeScreen, PowerballScreen>;
TYPED_TEST_SUITE(DrawWithoutNumbers, Screens);

TYPED_TEST(DrawWithoutNumbers, MarksNothingAndCountsNothing) {
    auto& s = this->template open<TypeParam>();
    // perLine is 6 for the Lotto and Powerball screens and 4 for Strike, as the line chosen below
    // assumes.
    const int perLine = s.rules().game.perLine;
    // Every draw field, including any bonus or Powerball field the game has, is 0.
    s.draw(std::vector<int>(static_cast<std::size_t>(s.rules().drawFields), 0));
    // Only the first field is 00, and the other fields cannot match a draw of zeros either.
    const std::string line = perLine == 6 ? "00 01 02 03 04 05" : "00 01 02 03";
    const bool powerball = s.rules().game.id == Game::Powerball;
    s.match({line, line, line, line}, false,
            powerball ? std::vector<std::string>(4, "00") : std::vector<std::string>{});
    EXPECT_EQ(cellTexts(s.controls(), 1, 4 * perLine), std::vector<std::string>(4 * perLine, " "));
    if (powerball) {
        // Only the first line's Powerball cell is checked, since all four lines hold the same
        // "00".
        EXPECT_EQ(s.controls().TxtPwrBall(1).text(), " ");
    }
    EXPECT_EQ(s.screenData().DivCount, (std::array<int, 6>{}));
    EXPECT_EQ(s.screenData().PwrBallDivCount, (std::array<int, 6>{}));
    EXPECT_EQ(s.screenData().StrikeCount, (std::array<int, 5>{}));
}

// ---- Results display -------------------------------------------------------

template <class S>
std::vector<Row> displayed(const std::vector<std::string>& lines, const std::vector<std::string>& powerballs) {
    // Each call builds its own driver, so every case starts from a fresh screen rather than the
    // fixture's.
    ScreenDriver ui;
    ui.app.start<Completed<S>>();
    auto& s = ui.app.screen<Completed<S>>();
    s.match(lines, true, powerballs);
    ui.click("CmdShowResults");
    EXPECT_EQ(ui.label("LblYouveWon").caption, "CONGRATULATIONS You've WON !!!");
    // The entry side is cleared away; the result grid and its headings stay.
    const CheckingControls& c = s.controls();
    // After a win every entry box up to the game's highest box is hidden.
    for (int k = 1; k <= s.rules().game.maxBox(); ++k) EXPECT_FALSE(c.boxes(k).visible()) << k;
    for (const auto& [line, box] : c.TxtPowerBall.items()) EXPECT_FALSE(box->visible()) << line;
    // Of the Powerball headings only index 1 stays, and of the Txt1ST headings only those above 4
    // stay.
    for (const auto& [k, heading] : c.LblPwrBall1.items()) EXPECT_EQ(heading->visible(), k == 1) << k;
    for (const auto& [k, heading] : c.Txt1ST.items()) EXPECT_EQ(heading->visible(), k > 4) << k;
    return shownRows(c);
}

TEST_F(CheckingResults, PrizeRowsStandInTheScreensOrderEachWithItsCountAndCaption) {
    const std::string none = "01 02 04 05 06 07";
    const std::string six = "03 09 17 22 30 38", fiveBonus = "03 09 11 17 22 30", five = "03 09 17 22 30 40",
                      four = "03 09 17 22 39 40", threeBonus = "03 09 11 17 39 40";
    const std::vector<std::string> pb4(5, "04 ");
    const struct {
        const char* what;
        Game screen;
        std::vector<std::string> lines;
        std::vector<std::string> powerballs;
        std::vector<Row> rows;
    } cases[] = {
        {"Lotto Division 3 twice and Division 5",
         Game::Lotto,
         {five, "03 09 17 22 31 38", threeBonus, none},
         {},
         {{"TxtDivision3", 2100, "2", "Division 3 Prizes"}, {"TxtDivision5", 2400, "1", "Division 5 Prize"}}},
        {"Lotto Division 1 twice and Division 4",
         Game::Lotto,
         {six, six, four, none},
         {},
         {{"TxtDivision1", 1800, "2", "Division 1 prize"}, {"TxtDivision4", 2100, "1", "Division 4 Prize"}}},
        {"Powerball Division 2 with its Powerball",
         Game::Powerball,
         {fiveBonus, none, none, none},
         {"04 ", "01 ", "01 ", "01 "},
         {{"TxtDivPwrBall2", 2100, "1", "Division 2 PowerBall Prize"},
          {"TxtDivision2", 2400, "1", "Division 2 Prize"}}},
        {"Powerball every division with its Powerball",
         Game::Powerball,
         {six, fiveBonus, five, four, threeBonus},
         pb4,
         {{"TxtDivPwrBall1", 1800, "1", "Division 1 PowerBall Prize"},
          {"TxtDivision1", 2100, "1", "Division 1 prize"},
          {"TxtDivPwrBall2", 2400, "1", "Division 2 PowerBall Prize"},
          {"TxtDivision2", 2700, "1", "Division 2 Prize"},
          {"TxtDivPwrBall3", 3000, "1", "Division 3 PowerBall Prize"},
          {"TxtDivision3", 3300, "1", "Division 3 Prize"},
          {"TxtDivPwrBall4", 3600, "1", "Division 4 PowerBall Prize"},
          {"TxtDivision4", 3900, "1", "Division 4 Prize"},
          {"TxtDivPwrBall5", 4200, "1", "Division 5 PowerBall Prize"},
          {"TxtDivision5", 4500, "1", "Division 5 Prize"}}},
        {"Strike 4 alone", Game::Strike, {"17 03 38 22"}, {}, {{"TxtStrike4", 1800, "1", "Strike 4 prize"}}},
        {"Strike 2 and three Bonus Tickets",
         Game::Strike,
         {"17 03 01 02", "17 01 02 04", "01 03 02 04", "01 02 38 04"},
         {},
         {{"TxtStrike2", 2100, "1", "Strike 2 prize"}, {"TxtStrike1", 2400, "3", "Bonus Tickets"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Maps the runtime Game to the screen type displayed needs as a template argument.
        switch (c.screen) {
            case Game::Lotto: EXPECT_EQ(displayed<LottoScreen>(c.lines, c.powerballs), c.rows); break;
            case Game::Strike: EXPECT_EQ(displayed<StrikeScreen>(c.lines, c.powerballs), c.rows); break;
            case Game::Powerball: EXPECT_EQ(displayed<PowerballScreen>(c.lines, c.powerballs), c.rows); break;
        }
    }
}

TEST_F(CheckingResults, WinningFourteenLineTicketClearsTheEntrySideAndShowsTheWinPictures) {
    auto& s = open<LottoScreen>();
    // Box 88 is shown first so the test can prove that a win hides it along with the rest of the
    // entry side.
    s.controls().boxes(88).setVisible(true);
    s.match(std::vector<std::string>(14, "03 09 17 22 39 40"));
    EXPECT_EQ(ui.text("TxtDivision4"), "14");
    ui.click("CmdShowResults");

    EXPECT_EQ(ui.label("LblYouveWon").caption, "CONGRATULATIONS You've WON !!!");
    EXPECT_TRUE(ui.shown("LblYouveWon"));
    // All 14 lines win Division 4, so the count is "14" and the caption plural; with no Division 1
    // the row takes the 2100 slot.
    EXPECT_EQ(shownRows(s.controls()), (std::vector<Row>{{"TxtDivision4", 2100, "14", "Division 4 Prizes"}}));
    for (int k = 1; k <= 88; ++k) EXPECT_FALSE(ui.shown("LineA", k)) << k;
    for (int line = 1; line <= 14; ++line) EXPECT_FALSE(ui.shown("TextATxt", line)) << line;
    for (Control* p : pictures()) {
        // Four of the six pictures appear on a win; Image1 and Image2 stay hidden.
        EXPECT_EQ(p->visible(), p->name() != "Image1" && p->name() != "Image2") << p->name();
    }
    for (const char* name : {"LblSaved", "BtnCheckNewTicket", "BtnCancel", "BtnSaveTicket", "CmdShowResults"}) {
        EXPECT_FALSE(ui.shown(name)) << name;
    }
    // Focus moves to the restart button once the entry controls are hidden.
    EXPECT_EQ(ui.focus(), "BtnRestart");
}

// A ticket that won nothing is shown again as it was typed, flat on the
// panel, with the letters of its lines; nothing else of a win is in sight.
void expectShownAgain(ScreenDriver& ui, const CheckingControls& c, const char* boxName,
                      const std::vector<std::string>& lines) {
    // Shared check for a ticket without a win: the message, no rows, none of the six pictures, and
    // each field shown again with its text and blank, flat on light yellow.
    EXPECT_EQ(ui.label("LblYouveWon").caption, "There are no Prizes on this Ticket");
    EXPECT_TRUE(ui.shown("LblYouveWon"));
    EXPECT_EQ(shownRows(c), std::vector<Row>{});
    for (const char* name : {"ImgMoney", "ImgCoins", "Image1", "Image2", "Image3", "Image4"}) {
        EXPECT_FALSE(ui.shown(name)) << name;
    }
    int k = 0;
    for (const std::string& line : lines) {
        for (std::size_t i = 0; i < line.size(); i += 3) {
            const TextBox& box = ui.box(boxName, ++k);
            EXPECT_TRUE(box.visible()) << k;
            EXPECT_EQ(box.text(), line.substr(i, 2) + " ") << k;
            EXPECT_EQ(box.back, colors::lightYellow) << k;
            EXPECT_EQ(box.border, Border::None) << k;
        }
    }
    // Line letters stay visible only for the lines the ticket used.
    for (const auto& [line, letter] : c.TextATxt.items()) {
        EXPECT_EQ(letter->visible(), line <= static_cast<int>(lines.size())) << line;
    }
    EXPECT_EQ(ui.focus(), "BtnRestart");
}

TEST_F(CheckingResults, LottoTicketThatWonNothingIsShownAgainWithoutTheBoxesAfterIt) {
    auto& s = open<LottoScreen>();
    const std::vector<std::string> lines{"01 02 04 05 06 07", "01 02 04 05 06 08", "01 02 04 05 06 10",
                                         "01 02 04 05 06 12", "01 02 04 05 06 13"};
    s.match(lines);
    ui.click("CmdShowResults");
    expectShownAgain(ui, s.controls(), "LineA", lines);
    // Five six-field lines fill boxes 1 to 30; boxes 31 to 33 and box 88 stay hidden.
    for (int k = 31; k <= 33; ++k) EXPECT_FALSE(ui.shown("LineA", k)) << k;
    EXPECT_FALSE(ui.shown("LineA", 88));
}

TEST_F(CheckingResults, PowerballTicketThatWonNothingBringsBackItsGreenColumnAndHeading) {
    auto& s = open<PowerballScreen>();
    const std::vector<std::string> lines{"01 02 04 05 06 07", "01 02 04 05 06 08", "01 02 04 05 06 10",
                                         "01 02 04 05 06 12"};
    // The completion paints the column before the results are asked for.
    for (int line = 1; line <= 4; ++line) {
        // Paints the typed column green as completion leaves it, so the test can check Show
        // Results keeps those colours.
        s.controls().TxtPowerBall(line).back = colors::green;
        s.controls().TxtPowerBall(line).fore = colors::white;
    }
    s.match(lines, true, {"04 ", "01 ", "02 ", "03 "});
    EXPECT_EQ(s.controls().TxtPwrBall(1).back, colors::green);  // the Powerball alone wins nothing
    ui.click("CmdShowResults");
    expectShownAgain(ui, s.controls(), "LineA", lines);
    for (int line = 1; line <= 14; ++line) {
        // Only the four used Powerball boxes return, still green on white; boxes 5 to 14 stay
        // hidden.
        EXPECT_EQ(ui.shown("TxtPowerBall", line), line <= 4) << line;
        if (line <= 4) {
            EXPECT_EQ(ui.box("TxtPowerBall", line).back, colors::green) << line;
            EXPECT_EQ(ui.box("TxtPowerBall", line).fore, colors::white) << line;
        }
    }
    EXPECT_TRUE(ui.shown("LblPwrBall1", 0));
    EXPECT_TRUE(ui.shown("LblPwrBall1", 1));
}

TEST_F(CheckingResults, StrikeTicketThatWonNothingIsShownAgainWithoutItsColumnHeadings) {
    auto& s = open<StrikeScreen>();
    // Twelve Strike lines of four fill boxes 1 to 48.
    const std::vector<std::string> lines(12, "01 02 04 05");
    s.controls().boxes(52).setVisible(true);  // the end cover box after "Line &M"
    s.match(lines);
    ui.click("CmdShowResults");
    expectShownAgain(ui, s.controls(), "TxtStrike", lines);
    // The four Txt1ST headings 1 to 4 stay hidden while those above 4 show.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(ui.shown("Txt1ST", k), k > 4) << k;
    // The end cover box 52 shown before the match is still in sight after the results.
    EXPECT_TRUE(ui.shown("TxtStrike", 52));
}

}  // namespace

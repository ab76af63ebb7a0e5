/*
 * Exercises the prize rules without any screen. classify turns a match count, a bonus hit and a
 * Powerball hit into a division. matchLine marks a ticket line against a draw. countLotto,
 * countPowerball and countStrike add whole tickets into a Counts. placeRows, won and verdict turn
 * a Counts into result rows and the headline. Most matching tests share the fixed draw725, while
 * the row tests fill Counts by hand so each screen layout can be checked apart from matching.
 */
#include "checking/prizes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

using namespace ps::prizes;
using ps::Game;

namespace {

// Draw 725: 03 09 17 22 30 38, bonus 11, Powerball 4.
const LottoDraw draw725{{3, 9, 17, 22, 30, 38}, 11, 4};

// Builds six box flags with true at each listed zero-based index, which must lie from 0 to 5;
// marks({}) is all false, the expected result when nothing matches.
std::array<bool, 6> marks(std::initializer_list<int> boxes) {
    std::array<bool, 6> out{};
    for (int b : boxes) out[static_cast<std::size_t>(b)] = true;
    return out;
}

}  // namespace

// Every row of the prize tables, each with and without the drawn Powerball.
TEST(PrizeClasses, EachMatchAndBonusWinsItsDivisionAndThePowerballOnlyAddsTheSameNumber) {
    // One row per match count and bonus pair; movedUp is true only for 5 and the bonus, the line
    // that rises from the Division 3 row to Division 2.
    const struct {
        int matched;
        bool bonus;
        Division division;
        bool movedUp;
    } cases[] = {
        {0, false, Division::None, false}, {0, true, Division::None, false},   {1, false, Division::None, false},
        {1, true, Division::None, false},  {2, false, Division::None, false},  {2, true, Division::None, false},
        {3, false, Division::None, false}, {3, true, Division::Five, false},   {4, false, Division::Four, false},
        {4, true, Division::Four, false},  {5, false, Division::Three, false}, {5, true, Division::Two, true},
        {6, false, Division::One, false},  {6, true, Division::One, false},
    };
    for (const auto& c : cases) {
        for (const bool powerball : {false, true}) {
            const LineClass got = classify(c.matched, c.bonus, powerball);
            SCOPED_TRACE(testing::Message()
                         << c.matched << (c.bonus ? " and the bonus" : "") << (powerball ? " with the Powerball" : ""));
            EXPECT_EQ(got.division, c.division);
            // The Powerball division copies the line's own division when the Powerball is drawn,
            // so 2 matched with the Powerball still gives None.
            EXPECT_EQ(got.powerballDivision, powerball ? c.division : Division::None);
            EXPECT_EQ(got.movedUp, c.movedUp);
        }
    }
}

TEST(LottoMatching, MarksEveryMatchedBoxAndTheBonusBox) {
    // 3 main numbers and the bonus in box 5: Division 5.
    const LineMatch m = matchLine({3, 10, 17, 25, 30, 11}, draw725.main, draw725.bonus);
    // Flags follow ticket box positions, not draw positions: 3, 17 and 30 sit in ticket boxes 0, 2
    // and 4, and the 11 in box 5 is the draw's bonus.
    EXPECT_EQ(m.main, marks({0, 2, 4}));
    EXPECT_EQ(m.bonus, marks({5}));
    EXPECT_EQ(m.matchCount, 3);
    EXPECT_TRUE(m.bonusHit);

    // Without the bonus the three boxes are still marked, yet nothing is won.
    const LineMatch noBonus = matchLine({3, 10, 17, 25, 30, 40}, draw725.main, draw725.bonus);
    EXPECT_EQ(noBonus.main, marks({0, 2, 4}));
    EXPECT_FALSE(noBonus.bonusHit);
    // Per the table, 3 matched without the bonus falls in the {3, false} row, which is
    // Division::None.
    EXPECT_EQ(classify(noBonus.matchCount, noBonus.bonusHit).division, Division::None);
}

TEST(LottoMatching, WholeTicketCountsEachLineInOneDivisionOnly) {
    const std::vector<LottoLine> ticket = {
        {3, 9, 17, 22, 30, 38},  // 6: Division 1
        {3, 9, 11, 17, 22, 30},  // 5 and the bonus: Division 2, not 3
        {3, 9, 17, 22, 30, 40},  // 5: Division 3
        {3, 9, 11, 17, 22, 40},  // 4 and the bonus: Division 4 only
        {1, 2, 3, 11, 17, 22},   // 3 and the bonus: Division 5
        {1, 2, 3, 17, 22, 40},   // 3: nothing
    };
    Counts expected;
    // div is indexed by division number, so index 0 stays 0; each of Divisions 1 to 5 is won by
    // exactly one line and the last line adds nothing.
    expected.div = {0, 1, 1, 1, 1, 1};
    EXPECT_EQ(countLotto(ticket, draw725), expected);
}

TEST(LottoMatching, FourteenLinesOfFourNumbersAllCountInDivisionFour) {
    // Fourteen identical lines, each holding 3, 9, 17 and 22, check that one division count climbs
    // past 1 to 14.
    const std::vector<LottoLine> ticket(14, LottoLine{3, 9, 17, 22, 39, 40});
    EXPECT_EQ(countLotto(ticket, draw725).div[4], 14);
}

TEST(PowerballMatching, LineCountsInThePowerballDivisionOfItsOwnDivisionOnly) {
    const std::vector<LottoLine> ticket = {
        {3, 9, 11, 17, 22, 30},  // 5 and the bonus
        {3, 9, 17, 22, 30, 40},  // 5
        {3, 9, 20, 21, 23, 24},  // 2: the Powerball alone wins nothing
        {3, 9, 17, 22, 39, 40},  // 4, Powerball not drawn
    };
    // Powerballs pair with lines by position; only the last line's 5 differs from the drawn 4.
    const std::vector<int> powerballs = {4, 4, 4, 5};
    Counts expected;
    expected.div = {0, 0, 1, 1, 1, 0};
    // The 2-match line and the 4-match line with a wrong Powerball add nothing here, although the
    // latter still counts in div[4].
    expected.pwrBallDiv = {0, 0, 1, 1, 0, 0};
    EXPECT_EQ(countPowerball(ticket, powerballs, draw725), expected);
}

TEST(PowerballMatching, DrawnPowerballAboveEightMatchesNoTicket) {
    EXPECT_TRUE(powerballHit(4, 4));
    EXPECT_TRUE(powerballHit(8, 8));
    EXPECT_FALSE(powerballHit(5, 4));
    // Ticket Powerballs are 1 to 8: a 9 or a 0 can only come from a damaged file.
    EXPECT_FALSE(powerballHit(9, 9));
    EXPECT_FALSE(powerballHit(40, 40));
    EXPECT_FALSE(powerballHit(0, 0));

    // Even when the ticket holds the same out-of-range 9 as the draw, no Powerball hit is counted,
    // so only the six-number line's div[1] is set.
    LottoDraw draw = draw725;
    draw.powerball = 9;
    const std::vector<LottoLine> ticket = {{3, 9, 17, 22, 30, 38}};
    const std::vector<int> powerballs = {9};
    Counts expected;
    expected.div[1] = 1;
    EXPECT_EQ(countPowerball(ticket, powerballs, draw), expected);
}

// A draw without numbers holds zeros; a ticket read from a damaged file may too.
TEST(Matching, DrawWithoutNumbersMatchesNothingEvenATicketOfZeros) {
    // Value-initialised, so every main number, the bonus and the Powerball are 0.
    const LottoDraw zeros{};
    const std::vector<LottoLine> ticket = {{0, 0, 0, 0, 0, 0}, {3, 9, 17, 22, 30, 38}};
    const LineMatch m = matchLine(ticket[0], zeros.main, zeros.bonus);
    // A 0 on the ticket against a 0 in the draw is never a match, so no box is marked and nothing
    // is counted.
    EXPECT_EQ(m.main, marks({}));
    EXPECT_EQ(m.bonus, marks({}));
    EXPECT_EQ(countPowerball(ticket, std::vector<int>{0, 0}, zeros), Counts{});
    EXPECT_EQ(countLotto(ticket, zeros), Counts{});

    const std::vector<StrikeLine> strike = {{0, 0, 0, 0}, {5, 12, 30, 1}};
    // A Strike draw of all zeros gives no hit even to the line of zeros.
    EXPECT_EQ(countStrike(strike, StrikeLine{}), Counts{});
}

// Entry refuses repeats, but a damaged ticket or draw file can hold them.
TEST(Matching, RepeatedNumberCountsOnceAndWinsNoMoreThanItHolds) {
    const LineMatch m = matchLine({3, 3, 3, 3, 3, 3}, draw725.main, draw725.bonus);
    // Every box holding the drawn 3 is marked, yet matchCount counts the number once, giving 1
    // rather than 6.
    EXPECT_EQ(m.main, marks({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m.matchCount, 1);

    const LottoLine repeatedDraw = {3, 3, 3, 3, 9, 17};
    // The draw's four 3s count once, so the ticket's 3, 9 and 17 give 3 matches.
    EXPECT_EQ(matchLine({3, 9, 17, 22, 30, 38}, repeatedDraw, 11).matchCount, 3);
}

TEST(StrikeMatching, OnlyANumberInItsDrawnPlaceIsAHit) {
    // Strike compares place by place: in {12, 5, 30, 1} only 30 and 1 stand where they were drawn,
    // giving two hits and Strike 2.
    const StrikeLine drawn = {5, 12, 30, 1};
    const struct {
        StrikeLine line;
        std::array<bool, 4> hit;
        StrikePrize prize;
    } cases[] = {
        {{12, 5, 30, 1}, {false, false, true, true}, StrikePrize::Strike2},
        {{1, 30, 12, 5}, {false, false, false, false}, StrikePrize::None},
        {{5, 11, 22, 33}, {true, false, false, false}, StrikePrize::BonusTicket},
        {{5, 12, 30, 2}, {true, true, true, false}, StrikePrize::Strike3},
        {{5, 12, 30, 1}, {true, true, true, true}, StrikePrize::Strike4},
    };
    for (const auto& c : cases) {
        const StrikeMatch m = matchStrike(c.line, drawn);
        EXPECT_EQ(m.hit, c.hit) << c.line[0] << ' ' << c.line[1] << ' ' << c.line[2] << ' ' << c.line[3];
        EXPECT_EQ(m.prize, c.prize) << c.line[0] << ' ' << c.line[1] << ' ' << c.line[2] << ' ' << c.line[3];
    }

    std::vector<StrikeLine> ticket;
    for (const auto& c : cases) ticket.push_back(c.line);
    Counts expected;
    // strike is indexed by prize level, with 1 for a bonus ticket and 2 to 4 for Strike 2 to 4;
    // the no-hit case adds nothing to it.
    expected.strike = {0, 1, 1, 1, 1};
    EXPECT_EQ(countStrike(ticket, drawn), expected);
}

namespace {

// The fields of one expected PrizeRow, in the order the aggregate initialiser below fills them.
struct Shown {
    const char* countBox;
    const char* label;
    int count;
    int top;
    const char* caption;
};

// Every caller expects a win, so it is used only with counts that place at least one row.
void expectRows(Game game, const Counts& counts, const std::vector<Shown>& want) {
    std::vector<PrizeRow> expected;
    for (const Shown& s : want) expected.push_back({s.countBox, s.label, s.count, s.top, s.caption});
    EXPECT_EQ(placeRows(game, counts), expected);
    EXPECT_TRUE(won(game, counts));
    EXPECT_EQ(verdict(game, counts), "CONGRATULATIONS You've WON !!!");
}

}  // namespace

// Division 1 alone takes the 1800 slot, so here the first row starts at 2100 and the next comes
// 300 lower; a count of 2 gets the plural caption "Prizes".
TEST(ResultsRows, WhenTheFirstRowIsNotWonTheRowsStartOneStepLower) {
    Counts c;
    c.div[3] = 2;
    c.div[5] = 1;
    expectRows(Game::Lotto, c,
               {{"TxtDivision3", "LblDivision3", 2, 2100, "Division 3 Prizes"},
                {"TxtDivision5", "LblDivision5", 1, 2400, "Division 5 Prize"}});
}

// Division 1 keeps its lower-case "prize" caption even with a count of 2.
TEST(ResultsRows, DivisionOneKeepsItsCaptionAndStandsAtTheTop) {
    Counts c;
    c.div[1] = 2;
    c.div[4] = 1;
    expectRows(Game::Lotto, c,
               {{"TxtDivision1", "LblDivision1", 2, 1800, "Division 1 prize"},
                {"TxtDivision4", "LblDivision4", 1, 2100, "Division 4 Prize"}});
}

TEST(ResultsRows, PowerballRowStandsAboveItsDivision) {
    const std::vector<LottoLine> ticket = {{3, 9, 11, 17, 22, 30}};
    // One five-and-bonus line with the drawn Powerball 4 sets both div[2] and pwrBallDiv[2]; the
    // Powerball row takes 2100, above the Division 2 row at 2400.
    const Counts c = countPowerball(ticket, std::vector<int>{4}, draw725);
    expectRows(Game::Powerball, c,
               {{"TxtDivPwrBall2", "LblDivPwrBall2", 1, 2100, "Division 2 PowerBall Prize"},
                {"TxtDivision2", "LblDivision2", 1, 2400, "Division 2 Prize"}});
}

TEST(ResultsRows, AllTenPowerballRowsEndAt4500AndPowerballCaptionsNeverChange) {
    Counts c;
    c.div = {0, 2, 2, 2, 2, 2};
    c.pwrBallDiv = {0, 2, 2, 2, 2, 2};
    const std::vector<PrizeRow> rows = placeRows(Game::Powerball, c);
    ASSERT_EQ(rows.size(), 10u);
    // Rows step by 300 from 1800, so the tenth row (i = 9) stands at 1800 + 2700 = 4500.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].top, 1800 + 300 * static_cast<int>(i));
    EXPECT_EQ(rows[0].caption, "Division 1 PowerBall Prize");
    EXPECT_EQ(rows[1].caption, "Division 1 prize");
    EXPECT_EQ(rows[8].caption, "Division 5 PowerBall Prize");
    EXPECT_EQ(rows[9].label, "LblDivision5");
    // With a count of 2 the division row turns plural, while the Powerball row at index 8 stays
    // singular.
    EXPECT_EQ(rows[9].caption, "Division 5 Prizes");
}

TEST(ResultsRows, StrikeRowsRunFromStrikeFourToBonusTickets) {
    Counts alone;
    alone.strike[4] = 1;
    // Strike 4 is the first Strike row, so on its own it stands at 1800.
    expectRows(Game::Strike, alone, {{"TxtStrike4", "LblStrike4", 1, 1800, "Strike 4 prize"}});

    Counts c;
    c.strike[2] = 1;
    // A bonus ticket count of 3 is shown under the caption "Bonus Tickets", below Strike 2.
    c.strike[1] = 3;
    expectRows(Game::Strike, c,
               {{"TxtStrike2", "LblStrike2", 1, 2100, "Strike 2 prize"},
                {"TxtStrike1", "LblStrike1", 3, 2400, "Bonus Tickets"}});
}

// Each screen reads only its own counts.
TEST(ResultsRows, NothingWonShowsNoRowAndSaysSo) {
    // Counts set only in the other game's array must leave these screens with no rows and no win.
    Counts strikeOnly;
    strikeOnly.strike[4] = 1;
    Counts lottoOnly;
    lottoOnly.div[4] = 1;
    const struct {
        Game game;
        Counts counts;
    } cases[] = {
        {Game::Lotto, Counts{}},   {Game::Strike, Counts{}},      {Game::Powerball, Counts{}},
        {Game::Lotto, strikeOnly}, {Game::Powerball, strikeOnly}, {Game::Strike, lottoOnly},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(placeRows(c.game, c.counts).empty());
        EXPECT_FALSE(won(c.game, c.counts));
        EXPECT_EQ(verdict(c.game, c.counts), "There are no Prizes on this Ticket");
    }
}

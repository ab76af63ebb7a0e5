/*
 * Matches ticket lines against a draw and tallies the winning lines per prize class. matchLine
 * marks each line's main and bonus hits, classify turns the hit count, bonus and Powerball into a
 * division, and Counts keeps the tallies, calling a CountChanged hook after every change.
 * countLotto, countPowerball and countStrike run a ticket through these steps line by line,
 * calling the TicketSteps hooks. placeRows and verdict then turn the finished counts into the
 * results rows and text.
 */
#include "checking/prizes.h"

#include <algorithm>
#include <cstddef>

namespace ps::prizes {

namespace {

// Anything outside 1..highestNumber, such as a 0 left by an empty field, never matches.
bool isNumber(const GameRecord& game, int n) { return n >= 1 && n <= game.highestNumber; }

}  // namespace

LineMatch matchLine(const LottoLine& line, const LottoLine& drawnMain, int bonus) {
    LineMatch m;
    // Records which drawn positions were matched, so matchCount counts drawn values rather than
    // line positions.
    std::array<bool, 6> drawnFound{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int n = line[i];
        if (!isNumber(games::lotto, n)) continue;
        for (std::size_t k = 0; k < drawnMain.size(); ++k) {
            if (drawnMain[k] == n) {
                m.main[i] = true;
                drawnFound[k] = true;
            }
        }
        // The bonus is tested apart from the main numbers, so a line number can set both marks.
        if (n == bonus) {
            m.bonus[i] = true;
            m.bonusHit = true;
        }
    }
    // Each drawn value once, should the draw hold it twice.
    for (std::size_t k = 0; k < drawnMain.size(); ++k) {
        // Only the first position of a repeated drawn value counts. A line holding 7 twice against
        // one drawn 7 counts 1, and one 7 against a draw holding 7 twice also counts 1.
        const auto earlier = drawnMain.begin() + static_cast<std::ptrdiff_t>(k);
        if (drawnFound[k] && std::find(drawnMain.begin(), earlier, drawnMain[k]) == earlier) ++m.matchCount;
    }
    return m;
}

bool powerballHit(int linePowerball, int drawnPowerball) {
    return linePowerball >= 1 && linePowerball <= games::powerball.highestPowerball && linePowerball == drawnPowerball;
}

LineClass classify(int matchCount, bool bonusHit, bool powerballHit) {
    LineClass c;
    // Three main numbers win only with the bonus; three without it, or fewer, leave
    // Division::None.
    if (matchCount == 3 && bonusHit) {
        c.division = Division::Five;
    } else if (matchCount == 4) {
        c.division = Division::Four;
    } else if (matchCount == 5) {
        c.division = Division::Three;
        // Five plus the bonus moves up to Division Two, and movedUp tells Counts::add about the
        // move.
        if (bonusHit) {
            c.division = Division::Two;
            c.movedUp = true;
        }
    } else if (matchCount == 6) {
        c.division = Division::One;
    }
    // The Powerball class copies the main division, so a Powerball hit on a line with no division
    // stays None.
    if (powerballHit) c.powerballDivision = c.division;
    return c;
}

StrikeMatch matchStrike(const StrikeLine& line, const StrikeLine& drawn) {
    StrikeMatch m;
    for (std::size_t j = 0; j < line.size(); ++j) {
        m.hit[j] = isNumber(games::strike, line[j]) && line[j] == drawn[j];
        if (m.hit[j]) ++m.hits;
    }
    // The hit count 0..4 becomes the prize value itself; a line with no hits gives the value 0.
    m.prize = static_cast<StrikePrize>(m.hits);
    return m;
}

template <class C>
auto& Counts::slot(C& counts, CountKind kind, int number) {
    const auto n = static_cast<std::size_t>(number);
    switch (kind) {
        // at() throws std::out_of_range for a number past the array.
        case CountKind::Division: return counts.div.at(n);
        case CountKind::PowerballDivision: return counts.pwrBallDiv.at(n);
        case CountKind::Strike: break;
    }
    return counts.strike.at(n);
}

int Counts::count(CountKind kind, int number) const { return slot(*this, kind, number); }

void Counts::change(CountKind kind, int number, int by, const CountChanged& changed) {
    int& count = slot(*this, kind, number);
    count += by;
    if (changed) changed(kind, number, count);
}

void Counts::add(const LineClass& c, const CountChanged& changed) {
    if (c.division == Division::None) return;
    // Division Three is raised and then lowered again: its count ends unchanged, but the hook sees
    // both changes before Division Two's.
    if (c.movedUp) {
        change(CountKind::Division, rank(Division::Three), 1, changed);
        change(CountKind::Division, rank(Division::Three), -1, changed);
    }
    change(CountKind::Division, rank(c.division), 1, changed);
    if (c.powerballDivision != Division::None)
        change(CountKind::PowerballDivision, rank(c.powerballDivision), 1, changed);
}

void Counts::add(StrikePrize p, const CountChanged& changed) {
    if (p != StrikePrize::None) change(CountKind::Strike, static_cast<int>(p), 1, changed);
}

namespace {

Counts countLines(std::span<const LottoLine> lines, std::span<const int> powerballs, const LottoDraw& draw,
                  bool withPowerball, const TicketSteps& steps) {
    Counts counts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A Powerball list shorter than the lines reads as 0, which powerballHit always refuses.
        const int powerball = i < powerballs.size() ? powerballs[i] : 0;
        const bool hit = withPowerball && powerballHit(powerball, draw.powerball);
        const LineMatch m = matchLine(lines[i], draw.main, draw.bonus);
        if (steps.lottoLine) steps.lottoLine(i, m, hit);
        counts.add(classify(m.matchCount, m.bonusHit, hit), steps.countChanged);
    }
    return counts;
}

}  // namespace

Counts countLotto(std::span<const LottoLine> lines, const LottoDraw& draw, const TicketSteps& steps) {
    return countLines(lines, {}, draw, false, steps);
}

Counts countPowerball(std::span<const LottoLine> lines, std::span<const int> powerballs, const LottoDraw& draw,
                      const TicketSteps& steps) {
    return countLines(lines, powerballs, draw, true, steps);
}

Counts countStrike(std::span<const StrikeLine> lines, const StrikeLine& drawn, const TicketSteps& steps) {
    Counts counts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StrikeMatch m = matchStrike(lines[i], drawn);
        if (steps.strikeLine) steps.strikeLine(i, m);
        counts.add(m.prize, steps.countChanged);
    }
    return counts;
}

std::vector<PrizeClass> rowOrder(Game game) {
    const auto classes = gameRecord(game).prizeClasses;
    std::vector<PrizeClass> rows(classes.begin(), classes.end());
    std::sort(rows.begin(), rows.end(), [](const PrizeClass& a, const PrizeClass& b) { return a.shownAt < b.shownAt; });
    return rows;
}

std::vector<PrizeRow> placeRows(Game game, const Counts& counts) {
    std::vector<PrizeRow> rows;
    int top = firstRowTop;
    const auto order = rowOrder(game);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PrizeClass& row = order[i];
        const int count = counts.count(row.kind, row.number);
        // Empty classes take no row and no place.
        if (count <= 0) continue;
        // Only the first row of the order stands at the starting place itself.
        if (i > 0) top += rowStep;
        rows.push_back({std::string(row.countBox), std::string(row.label), count, top,
                        std::string(count > 1 ? row.captionMany : row.captionOne)});
    }
    return rows;
}

bool won(Game game, const Counts& counts) {
    const auto classes = gameRecord(game).prizeClasses;
    return std::any_of(classes.begin(), classes.end(),
                       [&](const PrizeClass& c) { return counts.count(c.kind, c.number) > 0; });
}

// Any class with a count above zero gives wonText; otherwise noPrizeText is returned.
std::string_view verdict(Game game, const Counts& counts) { return won(game, counts) ? wonText : noPrizeText; }

}  // namespace ps::prizes

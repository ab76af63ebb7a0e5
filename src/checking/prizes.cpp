#include "checking/prizes.h"

#include <algorithm>
#include <cstddef>

namespace ps::prizes {

namespace {

bool isNumber(const GameRecord& game, int n) { return n >= 1 && n <= game.highestNumber; }

}  // namespace

LineMatch matchLine(const LottoLine& line, const LottoLine& drawnMain, int bonus) {
    LineMatch m;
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
        if (n == bonus) {
            m.bonus[i] = true;
            m.bonusHit = true;
        }
    }
    // Each drawn value once, should the draw hold it twice.
    for (std::size_t k = 0; k < drawnMain.size(); ++k) {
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
    if (matchCount == 3 && bonusHit) {
        c.division = Division::Five;
    } else if (matchCount == 4) {
        c.division = Division::Four;
    } else if (matchCount == 5) {
        c.division = Division::Three;
        if (bonusHit) {
            c.division = Division::Two;
            c.movedUp = true;
        }
    } else if (matchCount == 6) {
        c.division = Division::One;
    }
    if (powerballHit) c.powerballDivision = c.division;
    return c;
}

StrikeMatch matchStrike(const StrikeLine& line, const StrikeLine& drawn) {
    StrikeMatch m;
    for (std::size_t j = 0; j < line.size(); ++j) {
        m.hit[j] = isNumber(games::strike, line[j]) && line[j] == drawn[j];
        if (m.hit[j]) ++m.hits;
    }
    m.prize = static_cast<StrikePrize>(m.hits);
    return m;
}

void Counts::add(const LineClass& c) {
    if (c.division != Division::None) ++div[rank(c.division)];
    if (c.powerballDivision != Division::None) ++pwrBallDiv[rank(c.powerballDivision)];
}

void Counts::add(StrikePrize p) {
    if (p != StrikePrize::None) ++strike[static_cast<int>(p)];
}

Counts countLotto(std::span<const LottoLine> lines, const LottoDraw& draw) {
    Counts counts;
    for (const LottoLine& line : lines) {
        const LineMatch m = matchLine(line, draw.main, draw.bonus);
        counts.add(classify(m.matchCount, m.bonusHit));
    }
    return counts;
}

Counts countPowerball(std::span<const LottoLine> lines, std::span<const int> powerballs, const LottoDraw& draw) {
    Counts counts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineMatch m = matchLine(lines[i], draw.main, draw.bonus);
        const int powerball = i < powerballs.size() ? powerballs[i] : 0;
        counts.add(classify(m.matchCount, m.bonusHit, powerballHit(powerball, draw.powerball)));
    }
    return counts;
}

Counts countStrike(std::span<const StrikeLine> lines, const StrikeLine& drawn) {
    Counts counts;
    for (const StrikeLine& line : lines) counts.add(matchStrike(line, drawn).prize);
    return counts;
}

int countOf(const PrizeClass& prize, const Counts& counts) {
    switch (prize.kind) {
    case CountKind::Division: return counts.div.at(prize.number);
    case CountKind::PowerballDivision: return counts.pwrBallDiv.at(prize.number);
    case CountKind::Strike: return counts.strike.at(prize.number);
    }
    return 0;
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
        const int count = countOf(row, counts);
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
    return std::any_of(classes.begin(), classes.end(), [&](const PrizeClass& c) { return countOf(c, counts) > 0; });
}

std::string_view verdict(Game game, const Counts& counts) { return won(game, counts) ? wonText : noPrizeText; }

}  // namespace ps::prizes

#include "checking/prizes.h"

#include <algorithm>
#include <cstddef>

namespace ps::prizes {

namespace {

bool isNumber(int n) { return n >= 1 && n <= highestNumber; }

constexpr RowDesign lottoRows[] = {
    {CountKind::Division, 1, "TxtDivision1", "LblDivision1", "Division 1 prize", "Division 1 prize"},
    {CountKind::Division, 2, "TxtDivision2", "LblDivision2", "Division 2 Prize", "Division 2 Prizes"},
    {CountKind::Division, 3, "TxtDivision3", "LblDivision3", "Division 3 Prize", "Division 3 Prizes"},
    {CountKind::Division, 4, "TxtDivision4", "LblDivision4", "Division 4 Prize", "Division 4 Prizes"},
    {CountKind::Division, 5, "TxtDivision5", "LblDivision5", "Division 5 Prize", "Division 5 Prizes"},
};

// The Powerball rows keep their design captions whatever the count.
constexpr RowDesign powerballRows[] = {
    {CountKind::PowerballDivision, 1, "TxtDivPwrBall1", "LblDivPwrBall1", "Division 1 PowerBall Prize",
     "Division 1 PowerBall Prize"},
    lottoRows[0],
    {CountKind::PowerballDivision, 2, "TxtDivPwrBall2", "LblDivPwrBall2", "Division 2 PowerBall Prize",
     "Division 2 PowerBall Prize"},
    lottoRows[1],
    {CountKind::PowerballDivision, 3, "TxtDivPwrBall3", "LblDivPwrBall3", "Division 3 PowerBall Prize",
     "Division 3 PowerBall Prize"},
    lottoRows[2],
    {CountKind::PowerballDivision, 4, "TxtDivPwrBall4", "LblDivPwrBall4", "Division 4 PowerBall Prize",
     "Division 4 PowerBall Prize"},
    lottoRows[3],
    {CountKind::PowerballDivision, 5, "TxtDivPwrBall5", "LblDivPwrBall5", "Division 5 PowerBall Prize",
     "Division 5 PowerBall Prize"},
    lottoRows[4],
};

constexpr RowDesign strikeRows[] = {
    {CountKind::Strike, 4, "TxtStrike4", "LblStrike4", "Strike 4 prize", "Strike 4 Prizes"},
    {CountKind::Strike, 3, "TxtStrike3", "LblStrike3", "Strike 3 prize", "Strike 3 Prizes"},
    {CountKind::Strike, 2, "TxtStrike2", "LblStrike2", "Strike 2 prize", "Strike 2 Prizes"},
    {CountKind::Strike, 1, "TxtStrike1", "LblStrike1", "Bonus Ticket", "Bonus Tickets"},
};

}  // namespace

LineMatch matchLine(const LottoLine& line, const LottoLine& drawnMain, int bonus) {
    LineMatch m;
    std::array<bool, 6> drawnFound{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int n = line[i];
        if (!isNumber(n)) continue;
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
    return linePowerball >= 1 && linePowerball <= highestPowerball && linePowerball == drawnPowerball;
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
        m.hit[j] = isNumber(line[j]) && line[j] == drawn[j];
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

int RowDesign::count(const Counts& counts) const {
    switch (kind) {
    case CountKind::Division: return counts.div.at(number);
    case CountKind::PowerballDivision: return counts.pwrBallDiv.at(number);
    case CountKind::Strike: return counts.strike.at(number);
    }
    return 0;
}

std::span<const RowDesign> rowOrder(Game game) {
    switch (game) {
    case Game::Lotto: return lottoRows;
    case Game::Strike: return strikeRows;
    case Game::Powerball: return powerballRows;
    }
    return {};
}

std::vector<PrizeRow> placeRows(Game game, const Counts& counts) {
    std::vector<PrizeRow> rows;
    int top = firstRowTop;
    const auto order = rowOrder(game);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const RowDesign& row = order[i];
        const int count = row.count(counts);
        if (count <= 0) continue;
        // Only the first row of the order stands at the starting place itself.
        if (i > 0) top += rowStep;
        rows.push_back(
            {std::string(row.countBox), std::string(row.label), count, top, std::string(row.caption(count))});
    }
    return rows;
}

bool won(Game game, const Counts& counts) {
    const auto rows = rowOrder(game);
    return std::any_of(rows.begin(), rows.end(), [&](const RowDesign& row) { return row.count(counts) > 0; });
}

std::string_view verdict(Game game, const Counts& counts) { return won(game, counts) ? wonText : noPrizeText; }

}  // namespace ps::prizes

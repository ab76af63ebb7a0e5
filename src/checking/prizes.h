#pragma once
// Whether a line won, and what: matching a ticket against a draw, the prize
// classes, and the prize rows of the results display. The checking screens
// only paint what these functions decide.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/games.h"

namespace ps::prizes {

// Only a game's numbers match: the zeros of a draw without numbers or a number
// read wrongly from a damaged file match nothing.

enum class Division { None, One, Two, Three, Four, Five };

// 1 to 5 for Division::One to Five, 0 for none.
constexpr int rank(Division d) { return static_cast<int>(d); }

using LottoLine = std::array<int, 6>;
using StrikeLine = std::array<int, 4>;

struct LottoDraw {
    LottoLine main{};  // the six main numbers
    int bonus = 0;
    int powerball = 0;  // drawn 1 to 40; above 8 no ticket has it
};

// One Lotto or Powerball line against the main numbers and the bonus.
struct LineMatch {
    std::array<bool, 6> main{};   // the box holds one of the drawn main numbers
    std::array<bool, 6> bonus{};  // the box holds the bonus number
    int matchCount = 0;           // drawn main numbers on the line, 0 to 6
    bool bonusHit = false;
};

// A drawn number counts once however often the line repeats it, so a damaged
// ticket or draw cannot win more than the numbers it really holds.
LineMatch matchLine(const LottoLine& line, const LottoLine& drawnMain, int bonus);

// The line's Powerball (1 to 8) is the drawn one.
bool powerballHit(int linePowerball, int drawnPowerball);

struct LineClass {
    Division division = Division::None;
    Division powerballDivision = Division::None;  // only ever equal to `division`
    // Five numbers and the bonus: counted in Division 3 first, then moved up to
    // Division 2, so Division 3's count box shows the raised and then the
    // lowered count.
    bool movedUp = false;
};

// Tests in order: 3 and the bonus, 4, 5 (then up with the bonus), 6. Three
// without the bonus, or fewer, win nothing with or without the Powerball.
LineClass classify(int matchCount, bool bonusHit, bool powerballHit = false);

// Strike prizes by number of hits: 1 hit a Bonus Ticket, 2 to 4 Strike 2 to 4.
enum class StrikePrize { None, BonusTicket, Strike2, Strike3, Strike4 };

struct StrikeMatch {
    std::array<bool, 4> hit{};  // the line's number in this place is the one drawn in this place
    int hits = 0;
    StrikePrize prize = StrikePrize::None;
};

// Place by place against the four numbers in drawn order; a drawn number in
// another place of the line is no hit.
StrikeMatch matchStrike(const StrikeLine& line, const StrikeLine& drawn);

// Told of every change of a count as it happens: its class and its new value.
using CountChanged = std::function<void(CountKind kind, int number, int count)>;

// Winning lines per prize class, indexed by the class's number as the count
// names have it: div[3] is Div3Count, strike[1] Strike1Count (lines with one
// hit). Slot 0 is unused.
struct Counts {
    std::array<int, 6> div{};
    std::array<int, 6> pwrBallDiv{};
    std::array<int, 5> strike{};

    // A line of five numbers and the bonus counts in Division 3 first and then
    // moves up, so Division 3 changes twice on its way to Division 2.
    void add(const LineClass& c, const CountChanged& changed = {});
    void add(StrikePrize p, const CountChanged& changed = {});
    int count(CountKind kind, int number) const;
    friend bool operator==(const Counts&, const Counts&) = default;

private:
    template <class C>
    static auto& slot(C& counts, CountKind kind, int number);
    void change(CountKind kind, int number, int by, const CountChanged& changed);
};

// What the screens do with each line of a ticket as it is matched, before
// its class is counted, and with each change of a count.
struct TicketSteps {
    std::function<void(std::size_t line, const LineMatch& m, bool powerballHit)> lottoLine;
    std::function<void(std::size_t line, const StrikeMatch& m)> strikeLine;
    CountChanged countChanged;
};

// Whole tickets, line by line; every count starts at 0. A Powerball line
// without an entry in `powerballs` has no Powerball.
Counts countLotto(std::span<const LottoLine> lines, const LottoDraw& draw, const TicketSteps& steps = {});
Counts countPowerball(std::span<const LottoLine> lines, std::span<const int> powerballs, const LottoDraw& draw,
                      const TicketSteps& steps = {});
Counts countStrike(std::span<const StrikeLine> lines, const StrikeLine& drawn, const TicketSteps& steps = {});

// The results display.
inline constexpr std::string_view wonText = "CONGRATULATIONS You've WON !!!";
inline constexpr std::string_view noPrizeText = "There are no Prizes on this Ticket";

// The first row of a screen's order stands here when shown; each later shown
// row comes one step lower, so rows begin one step down when the first is not
// shown.
inline constexpr int firstRowTop = 1800;
inline constexpr int rowStep = 300;

// Every prize class of the game in the order of its rows, from the top: Lotto
// Division 1 to 5; Powerball each Powerball division above its Division;
// Strike 4, 3, 2, Bonus Ticket.
std::vector<PrizeClass> rowOrder(Game game);

struct PrizeRow {
    std::string countBox;
    std::string label;
    int count = 0;
    int top = 0;
    std::string caption;
    friend bool operator==(const PrizeRow&, const PrizeRow&) = default;
};

// The rows to show, those whose count is above 0, placed and captioned.
std::vector<PrizeRow> placeRows(Game game, const Counts& counts);

// Some prize class of the screen has a count above 0.
bool won(Game game, const Counts& counts);
std::string_view verdict(Game game, const Counts& counts);

}  // namespace ps::prizes

#pragma once
// The three games, one record each: what a ticket holds, the prefix of its
// files, the first draw with the game's results, and its prize classes with
// the captions of their rows. The screens, the files and the matching read
// them from here.

#include <span>
#include <string_view>

namespace ps {

enum class Game { Lotto, Strike, Powerball };

enum class CountKind { Division, PowerballDivision, Strike };

// A prize class, counted per ticket and shown as one row of the results.
struct PrizeClass {
    CountKind kind;
    int number;                      // Division, Powerball division or hits, 1 to 5
    int shownAt;                     // the row's place among the rows shown, from the top
    std::string_view countBox;       // TxtDivision3
    std::string_view label;          // LblDivision3
    std::string_view designCaption;  // the label's caption in the design
    std::string_view captionOne;     // its caption for a count of 1
    std::string_view captionMany;    // its caption for a count above 1
};

struct GameRecord {
    Game id;
    int perLine;             // numbers of a line
    int minLines, maxLines;  // lines of a ticket
    int highestNumber;       // a line's numbers are 1 to this
    bool hasPowerball;       // every line also has a Powerball number
    int highestPowerball;    // a ticket's Powerball numbers are 1 to this
    std::string_view ticketPrefix;
    int firstDraw;                             // the game's results exist from this draw on
    std::span<const PrizeClass> prizeClasses;  // in the design's order

    int maxBox() const { return perLine * maxLines; }
};

inline constexpr PrizeClass lottoPrizes[] = {
    {CountKind::Division, 1, 0, "TxtDivision1", "LblDivision1", "Division 1 prize", "Division 1 prize",
     "Division 1 prize"},
    {CountKind::Division, 2, 1, "TxtDivision2", "LblDivision2", "Division 2 prize", "Division 2 Prize",
     "Division 2 Prizes"},
    {CountKind::Division, 3, 2, "TxtDivision3", "LblDivision3", "Division 3 prize", "Division 3 Prize",
     "Division 3 Prizes"},
    {CountKind::Division, 4, 3, "TxtDivision4", "LblDivision4", "Division 4 prize", "Division 4 Prize",
     "Division 4 Prizes"},
    {CountKind::Division, 5, 4, "TxtDivision5", "LblDivision5", "Division 5 prize", "Division 5 Prize",
     "Division 5 Prizes"},
};

// Shown from Strike 4 down to the Bonus Ticket of a single hit.
inline constexpr PrizeClass strikePrizes[] = {
    {CountKind::Strike, 1, 3, "TxtStrike1", "LblStrike1", "Strike 1 prize", "Bonus Ticket", "Bonus Tickets"},
    {CountKind::Strike, 2, 2, "TxtStrike2", "LblStrike2", "Strike 2 prize", "Strike 2 prize", "Strike 2 Prizes"},
    {CountKind::Strike, 3, 1, "TxtStrike3", "LblStrike3", "Strike 3 prize", "Strike 3 prize", "Strike 3 Prizes"},
    {CountKind::Strike, 4, 0, "TxtStrike4", "LblStrike4", "Strike 4 prize", "Strike 4 prize", "Strike 4 Prizes"},
};

// The Lotto divisions, each shown below its Powerball division, whose
// caption never changes.
inline constexpr PrizeClass powerballPrizes[] = {
    {CountKind::Division, 1, 1, "TxtDivision1", "LblDivision1", "Division 1 prize", "Division 1 prize",
     "Division 1 prize"},
    {CountKind::Division, 2, 3, "TxtDivision2", "LblDivision2", "Division 2 prize", "Division 2 Prize",
     "Division 2 Prizes"},
    {CountKind::Division, 3, 5, "TxtDivision3", "LblDivision3", "Division 3 prize", "Division 3 Prize",
     "Division 3 Prizes"},
    {CountKind::Division, 4, 7, "TxtDivision4", "LblDivision4", "Division 4 prize", "Division 4 Prize",
     "Division 4 Prizes"},
    {CountKind::Division, 5, 9, "TxtDivision5", "LblDivision5", "Division 5 prize", "Division 5 Prize",
     "Division 5 Prizes"},
    {CountKind::PowerballDivision, 1, 0, "TxtDivPwrBall1", "LblDivPwrBall1", "Division 1 PowerBall Prize",
     "Division 1 PowerBall Prize", "Division 1 PowerBall Prize"},
    {CountKind::PowerballDivision, 2, 2, "TxtDivPwrBall2", "LblDivPwrBall2", "Division 2 PowerBall Prize",
     "Division 2 PowerBall Prize", "Division 2 PowerBall Prize"},
    {CountKind::PowerballDivision, 3, 4, "TxtDivPwrBall3", "LblDivPwrBall3", "Division 3 PowerBall Prize",
     "Division 3 PowerBall Prize", "Division 3 PowerBall Prize"},
    {CountKind::PowerballDivision, 4, 6, "TxtDivPwrBall4", "LblDivPwrBall4", "Division 4 PowerBall Prize",
     "Division 4 PowerBall Prize", "Division 4 PowerBall Prize"},
    {CountKind::PowerballDivision, 5, 8, "TxtDivPwrBall5", "LblDivPwrBall5", "Division 5 PowerBall Prize",
     "Division 5 PowerBall Prize", "Division 5 PowerBall Prize"},
};

namespace games {

inline constexpr GameRecord lotto{
    .id = Game::Lotto,
    .perLine = 6,
    .minLines = 4,
    .maxLines = 14,
    .highestNumber = 40,
    .hasPowerball = false,
    .highestPowerball = 0,
    .ticketPrefix = "Lotto # ",
    .firstDraw = 1,
    .prizeClasses = lottoPrizes,
};
inline constexpr GameRecord strike{
    .id = Game::Strike,
    .perLine = 4,
    .minLines = 1,
    .maxLines = 12,
    .highestNumber = 40,
    .hasPowerball = false,
    .highestPowerball = 0,
    .ticketPrefix = "Strike # ",
    .firstDraw = 293,
    .prizeClasses = strikePrizes,
};
inline constexpr GameRecord powerball{
    .id = Game::Powerball,
    .perLine = 6,
    .minLines = 4,
    .maxLines = 14,
    .highestNumber = 40,
    .hasPowerball = true,
    .highestPowerball = 8,
    .ticketPrefix = "P-Ball # ",
    .firstDraw = 711,
    .prizeClasses = powerballPrizes,
};

}  // namespace games

constexpr const GameRecord& gameRecord(Game game) {
    switch (game) {
        case Game::Lotto: return games::lotto;
        case Game::Strike: return games::strike;
        case Game::Powerball: return games::powerball;
    }
    return games::lotto;
}

}  // namespace ps

#pragma once
// What the rules of the three games make different on their checking screens.
// Looks and places live in checking_layout; behaviour that differs lives in
// the screens' overrides.

#include <string_view>

namespace ps {

enum class Game { Lotto, Strike, Powerball };

struct GameRules {
    Game game;
    const char* formName;
    int perLine;             // numbers of a line
    int minLines, maxLines;  // lines of a ticket
    int firstDraw;           // the screen shows and matches drawn numbers from this draw on
    std::string_view ticketPrefix;
    bool orderTest;          // a line must rise (Lotto, Powerball); else no number twice (Strike)
    int drawFields;          // drawn numbers held: main and bonus (and Powerball), or the four Strike numbers
    bool strikeLine;         // matched against the draw's Strike line, not its Lotto line
    const char* firstDrawMessage;  // shown below the first draw; none on the Lotto screen
    int linesAtRest;         // lines of boxes shown before a ticket is chosen
    int lettersAtRest;       // line letters of the entry grid shown at the start

    int maxBox() const { return perLine * maxLines; }
    // Box of line L (from 1) and column c (from 1).
    int box(int line, int column) const { return perLine * (line - 1) + column; }
};

inline constexpr int ticketMaximum = 40;

inline constexpr GameRules lottoRules{
    Game::Lotto, "Prizesifter7b", 6, 4, 14, 1, "Lotto # ", true, 7, false, nullptr, 4, 14,
};
inline constexpr GameRules strikeRules{
    Game::Strike, "Prizesifter7c", 4, 1, 12, 293, "Strike # ", false, 4, true, "Strike Starts at Draw Number 293", 3, 3,
};
inline constexpr GameRules powerballRules{
    Game::Powerball, "Prizesifter7e", 6, 4, 14, 711, "P-Ball # ", true, 8, false,
    "PowerBall Starts at Draw Number 711", 4, 10,
};

// Line letters: A to O without I.
inline constexpr std::string_view lineLetters = "ABCDEFGHJKLMNO";
inline char lineLetter(int line) { return lineLetters[static_cast<std::size_t>(line - 1)]; }

// The message label's texts.
namespace texts {
inline constexpr const char* backtrackHint = "To correct errors  backtrack with the Space Bar";
inline constexpr const char* savedTicketHint =
    "To check saved tickets  Click on the Draw Number and then the Ticket Number";
inline constexpr const char* noSavedTickets = "There are no Saved Tickets";
inline constexpr const char* noNumbers = "No numbers have been entered for this draw";
}  // namespace texts

}  // namespace ps

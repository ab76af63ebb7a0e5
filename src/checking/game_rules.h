#pragma once
// What makes the three checking screens different beyond the games' own
// records: the entry and the messages. Looks and places live in
// checking_layout; behaviour that differs lives in the screens' overrides.

#include <string_view>

#include "app/games.h"

namespace ps {

struct GameRules {
    const GameRecord& game;  // the screen shows and matches drawn numbers from its first draw on
    const char* formName;
    bool orderTest;                // a line must rise (Lotto, Powerball); else no number twice (Strike)
    int drawFields;                // drawn numbers held: main and bonus (and Powerball), or the four Strike numbers
    bool strikeLine;               // matched against the draw's Strike line, not its Lotto line
    const char* firstDrawMessage;  // shown below the first draw; none on the Lotto screen
    int linesAtRest;               // lines of boxes shown before a ticket is chosen
    int lettersAtRest;             // line letters of the entry grid shown at the start

    // How the entry and the screen's messages differ.
    bool hidesResultsEachPass;      // every pass of the entry scan hides the results button
    bool promptBackAfterWarning;    // the line prompt is shown again after a range warning
    int emptiedPastTicket;          // boxes past the ticket that the line choice empties too
    double typingFontSize;          // the boxes' size while typed; 0 keeps the design's
    double finishedFontSize;        // the boxes' size once the ticket is complete; 0 keeps it
    bool pickKeepsMessageBoldness;  // a pick's no-numbers message leaves the boldness as it was
};

inline constexpr GameRules lottoRules{
    .game = games::lotto,
    .formName = "Prizesifter7b",
    .orderTest = true,
    .drawFields = 7,
    .strikeLine = false,
    .firstDrawMessage = nullptr,
    .linesAtRest = 4,
    .lettersAtRest = 14,
    .hidesResultsEachPass = true,
    .promptBackAfterWarning = false,
    .emptiedPastTicket = 3,
    .typingFontSize = 0,
    .finishedFontSize = 0,
    .pickKeepsMessageBoldness = false,
};
inline constexpr GameRules strikeRules{
    .game = games::strike,
    .formName = "Prizesifter7c",
    .orderTest = false,
    .drawFields = 4,
    .strikeLine = true,
    .firstDrawMessage = "Strike Starts at Draw Number 293",
    .linesAtRest = 3,
    .lettersAtRest = 3,
    .hidesResultsEachPass = false,
    .promptBackAfterWarning = true,
    .emptiedPastTicket = 0,
    .typingFontSize = 10,
    .finishedFontSize = 12,
    .pickKeepsMessageBoldness = false,
};
inline constexpr GameRules powerballRules{
    .game = games::powerball,
    .formName = "Prizesifter7e",
    .orderTest = true,
    .drawFields = 8,
    .strikeLine = false,
    .firstDrawMessage = "PowerBall Starts at Draw Number 711",
    .linesAtRest = 4,
    .lettersAtRest = 10,
    .hidesResultsEachPass = false,
    .promptBackAfterWarning = false,
    .emptiedPastTicket = 3,
    .typingFontSize = 0,
    .finishedFontSize = 0,
    .pickKeepsMessageBoldness = true,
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
inline constexpr const char* samePowerballQuestion = "Is the PowerBall number the same for all lines";
}  // namespace texts

}  // namespace ps

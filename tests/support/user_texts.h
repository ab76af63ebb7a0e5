#pragma once
// The program's messages as the user reads them, blanks included. Written out
// here rather than taken from the program, so that a changed letter or blank
// in the program's own copy fails the tests.

namespace ps::test::userText {

// The checking screens' message label.
inline constexpr const char* backtrackHint = "To correct errors  backtrack with the Space Bar";
inline constexpr const char* savedTicketHint =
    "To check saved tickets  Click on the Draw Number and then the Ticket Number";
inline constexpr const char* noSavedTickets = "There are no Saved Tickets";
inline constexpr const char* noNumbers = "No numbers have been entered for this draw";

// The number boxes' warnings, all under the title "WARNING".
inline constexpr const char* warningTitle = "WARNING";
inline constexpr const char* range1To40 = "You Must enter a Number between 1 and 40";
inline constexpr const char* range01To08 = "You Must enter a Number between 01 and 08";
inline constexpr const char* incorrectNumber = "This is an incorrect number";

}  // namespace ps::test::userText

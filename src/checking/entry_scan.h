#pragma once
// The entry scan of number boxes: after every change of any box of an array it
// walks the boxes, backtracks, tests, warns and advances. Ticket lines, a
// ticket's Powerball numbers and the main menu's draw numbers all run it, each
// with its own rules and hooks. It knows no screen: only the form model.

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/form.h"

namespace ps {

inline constexpr const char* rangeWarning40 = "You Must enter a Number between 1 and 40";
inline constexpr const char* rangeWarning08 = "You Must enter a Number between 01 and 08";
inline constexpr const char* incorrectNumberWarning = "This is an incorrect number";
inline constexpr const char* numberWarningTitle = "WARNING";

// How a complete box is tested against the boxes before it on its line.
enum class LineTest {
    None,
    Order,   // strictly ascending
    Repeat,  // no number twice, in any order
};

// What stays fixed for one entry.
struct EntryRules {
    int maximum = 40;
    std::string rangeMessage = rangeWarning40;
    LineTest lineTest = LineTest::None;
    bool firstBoxTabStop = true;    // what every pass makes of box 1's tab stop
    bool showNextOnAdvance = true;  // the advance makes the next box visible
};

// A box is empty when it holds one blank; it is complete with exactly three
// characters (two typed in front of the blank). Two blanks are the signal to
// step back. A complete box is stored as its number field, its first two
// characters, and tested as the leading value of that field; one that shows a
// longer number than its field ("003", " 23") fails the range test. Any other
// box is tested as the leading value of its whole text.
bool isComplete(const TextBox& box);

//
// pass() must be called from the change handler of every box of the array: a
// pass ends at the first change it makes itself to a box text, because the
// handler has then already run the next pass, nested inside that change.
class EntryScan {
public:
    EntryScan(Dialogs& dialogs, EntryRules rules);

    const EntryRules& rules() const { return rules_; }

    // Hooks; an unset one does nothing unless said otherwise.
    // The box whose completion ends the entry; must be set.
    std::function<int()> lastBox;
    // How many boxes a pass examines; unset: lastBox() + 2.
    std::function<int()> boxesExamined;
    // The first step of every pass.
    std::function<void()> passStart;
    // After the range message is closed, before the box is recoloured.
    std::function<void(int k)> afterRangeMessage;
    // A warned box's colour once its message is closed; unset: white.
    std::function<void(TextBox& box, int k)> recolour;
    // Whether a complete box k is line-tested; unset: every box but the first.
    std::function<bool(int k)> lineTested;
    // First step of the advance from box k.
    std::function<void(int k)> beforeAdvance;
    // The prompt step of the advance from box k; it moves lineStart to the
    // first box of the next line when it moves the prompt there.
    std::function<void(int k, int& lineStart)> prompt;
    // Runs when the advance leaves lastBox(); true ends the pass there.
    std::function<bool(int k)> completed;

    // One pass over the boxes of the current showing.
    void pass(const ControlArray<TextBox>& boxes);

private:
    // Red behind the message, then recoloured, focused and emptied. True when
    // the emptying changed the text, which ends the pass.
    bool warn(TextBox& box, int k, const std::string& message, bool range);
    bool lineFails(const ControlArray<TextBox>& boxes, int lineStart, int k) const;

    Dialogs& dialogs_;
    EntryRules rules_;
    // The boxes of the line under test, as lineFails read them; kept to spare an allocation per test.
    struct LineBox {
        bool present = false, empty = false;
        double value = 0;
    };
    mutable std::vector<LineBox> line_;
};

}  // namespace ps

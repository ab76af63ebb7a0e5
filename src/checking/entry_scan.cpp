#include "checking/entry_scan.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/convert.h"

namespace ps {

namespace {

const std::string emptyText = " ";
const std::string backtrackSignal = "  ";

bool isEmpty(const TextBox& box) { return box.text() == emptyText; }

// A complete box is stored as its number field, its first two characters, so
// that is what it is tested as. Any other text counts whole: no box keeps it.
double value(const TextBox& box) {
    const std::string_view text = box.text();
    return leadingValue(isComplete(box) ? text.substr(0, 2) : text);
}

// A third character that carries on the number ("003" after the blank was
// deleted, " 23" typed behind it) would be shown but never stored: the box
// reads as another number than the one it keeps.
bool showsMoreThanItKeeps(const TextBox& box) { return isComplete(box) && leadingValue(box.text()) != value(box); }

}  // namespace

bool isComplete(const TextBox& box) { return box.text().size() == 3; }

EntryScan::EntryScan(Dialogs& dialogs, EntryRules rules) : dialogs_(dialogs), rules_(std::move(rules)) {}

void EntryScan::pass(const ControlArray<TextBox>& boxes) {
    if (passStart) passStart();
    int lineStart = 1;
    if (boxes.has(1)) boxes(1).tabStop = rules_.firstBoxTabStop;

    const int last = lastBox ? lastBox() : 0;
    const int examined = boxesExamined ? boxesExamined() : last + 2;
    for (int k = 1; k <= examined && boxes.has(k); ++k) {
        TextBox& box = boxes(k);

        // A blank typed into an empty box steps back: the box before is
        // reopened and emptied, then this one. Box 1 has nowhere to go.
        if (k != 1 && box.text() == backtrackSignal) {
            TextBox& before = boxes(k - 1);
            before.locked = false;
            before.setFocus();
            if (before.setText(emptyText)) return;
            if (box.setText(emptyText)) return;
        }

        // Above the maximum fails at once, so "41" is caught at its second
        // character; nothing below 1 can be told before the box is complete.
        const double v = value(box);
        if (v > rules_.maximum || (v < 1 && isComplete(box)) || showsMoreThanItKeeps(box)) {
            if (warn(box, k, rules_.rangeMessage, true)) return;
        }

        if (isComplete(box) && (lineTested ? lineTested(k) : k != 1) && lineFails(boxes, lineStart, k)) {
            if (warn(box, k, incorrectNumberWarning, false)) return;
        }

        if (isComplete(box)) {
            if (beforeAdvance) beforeAdvance(k);
            if (boxes.has(k + 1)) {
                TextBox& next = boxes(k + 1);
                next.locked = false;
                if (rules_.showNextOnAdvance) next.setVisible(true);
                next.setFocus();
            }
            box.locked = true;
            if (prompt) prompt(k, lineStart);
            if (k == last && completed && completed(k)) return;
        }
    }
}

bool EntryScan::warn(TextBox& box, int k, const std::string& message, bool range) {
    box.back = colors::red;
    dialogs_.message(message, numberWarningTitle, MsgStyle::Ok);
    if (range && afterRangeMessage) afterRangeMessage(k);
    if (recolour) {
        recolour(box, k);
    } else {
        box.back = colors::white;
    }
    // A hidden box cannot take the focus (a saved ticket's boxes are filled
    // before they are shown): the focus then stays where it is.
    box.setFocus();
    return box.setText(emptyText);
}

// The pairs (i, j) of the line up to box k, in this order; two empty boxes end
// the test, so boxes emptied one after another are never compared. A missing
// box ends it too.
bool EntryScan::lineFails(const ControlArray<TextBox>& boxes, int lineStart, int k) const {
    if (rules_.lineTest == LineTest::None) return false;
    // Each box of the line is read once: a pass tests every complete box again.
    std::vector<LineBox>& line = line_;
    line.clear();
    for (int i = std::max(lineStart, 1); i <= k; ++i) {
        LineBox& b = line.emplace_back();
        if (!boxes.has(i)) continue;
        b.present = true;
        b.empty = isEmpty(boxes(i));
        b.value = value(boxes(i));
    }
    if (line.empty()) return false;
    const double vk = line.back().value;  // box k, which the pass is testing
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (std::size_t j = i + 1; j < line.size(); ++j) {
            if (!line[i].present || !line[j].present) return false;
            if (line[i].empty && line[j].empty) return false;
            const double vi = line[i].value;
            const double vj = line[j].value;
            const bool fails = rules_.lineTest == LineTest::Order ? (vi >= vj || vk == vi) : (vi == vj || vk == vi);
            if (fails) return true;
        }
    }
    return false;
}

}  // namespace ps

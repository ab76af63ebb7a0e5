/*
 * Builds the controls that the screens' designs repeat. Most helpers add one control through the
 * form's add methods, place it with placed(), set the properties that make it what it is, and
 * return it so the caller can set the rest. setUpWindow only sets the form's own fields. nameGrid
 * and nameDrawBoxes add nothing: they fill in the accessible name, entry flag and label of boxes
 * that already exist. sampleTicket builds on sampleBox and refills the caller's arrays with the
 * boxes it creates.
 */
#include "app/design.h"

#include <utility>

namespace ps {

namespace {

// A box of the sample ticket, 300 x 250. It only shows: no tab stop, and
// locked so that a click cannot change it. A picture of a ticket, not one to
// check: a screen reader is not told of it.
TextBox& sampleBox(Form& f, const std::string& name, int index, int left, int top, const std::string& text) {
    TextBox& t = placed(f.addTextBox(name, index), {left, top, 300, 250});
    // Being locked makes typeChar, backspace and deleteForward return at once, so only setText can
    // change the box.
    t.tabStop = false;
    t.locked = true;
    t.setText(text);
    t.accessible.decorative = true;
    return t;
}

}  // namespace

void setUpWindow(Form& f, int clientWidth, int clientHeight, bool sizable) {
    f.caption = "Prizesifter";
    f.icon = "icon";
    f.clientWidth = clientWidth;
    f.clientHeight = clientHeight;
    f.sizable = sizable;
}

// The back colour defaults to buttonFace, the same colour the Label constructor already gives.
Label& label(Form& f, const std::string& name, const Place& p, const std::string& caption, Color back) {
    Label& l = placed(f.addLabel(name), p);
    l.caption = caption;
    l.back = back;
    return l;
}

Label& decoration(Form& f, const std::string& name, const Place& p, Color back, const std::string& caption) {
    Label& l = label(f, name, p, caption, back);
    l.accessible.decorative = true;
    return l;
}

void nameGrid(const ControlArray<TextBox>& boxes, int perLine, std::string_view rowLetters, const std::string& what,
              const ControlArray<TextBox>* letters, bool entry) {
    // Example: with perLine 6 and rowLetters "AB", r = 1 and c = 2 give k = 6 * 1 + 2 + 1 = 9,
    // named "<what> B, number 3" and labelled by letters(2).
    for (int r = 0; r < static_cast<int>(rowLetters.size()); ++r) {
        const std::string row = what + " " + rowLetters[static_cast<std::size_t>(r)] + ", number ";
        for (int c = 0; c < perLine; ++c) {
            const int k = perLine * r + c + 1;
            // Indexes missing from the array are skipped, so a grid with gaps can be named.
            if (!boxes.has(k)) continue;
            Control::Accessible& a = boxes(k).accessible;
            a.name = row + std::to_string(c + 1);
            a.entry = entry;
            if (letters && letters->has(r + 1)) a.label = &(*letters)(r + 1);
        }
    }
}

void nameDrawBoxes(const ControlArray<TextBox>& boxes, int mainNumbers, const std::string& number,
                   const std::string& bonus, const std::string& powerball, bool entry) {
    for (const auto& [k, box] : boxes.items()) {
        // Example with mainNumbers 6: box 3 gives "<number> 3", box 7 gives bonus, box 8 gives
        // powerball, box 9 gives nothing. The main-number test comes first, so with mainNumbers 7
        // or more, box 7 takes a number name.
        std::string name = k <= mainNumbers ? number + " " + std::to_string(k)
                           : k == 7         ? bonus
                           : k == 8         ? powerball
                                            : "";
        if (name.empty()) continue;  // a parking or spare box
        box->accessible.name = std::move(name);
        box->accessible.entry = entry;
    }
}

TextBox& displayBox(Form& f, const std::string& name, int index, const Place& p, const std::string& text) {
    TextBox& t = placed(f.addTextBox(name, index), p);
    t.tabStop = false;
    t.border = Border::Single;
    t.setText(text);
    return t;
}

Label& cardHeading(Form& f, const std::string& name, int left, int top) {
    Label& l = label(f, name, {left, top, 2775, 375}, "Lotto Prizesifter", colors::lightYellow);
    l.font.size = 13.5;
    l.align = Align::Center;
    return l;
}

DocumentBox& document(Form& f, const std::string& name, const Place& p, const std::string& doc) {
    DocumentBox& d = placed(f.addDocument(name), p);
    d.document = doc;
    return d;
}

Picture& picture(Form& f, const std::string& name, const Place& p, const std::string& pic) {
    Picture& i = placed(f.addPicture(name), p);
    i.picture = pic;
    return i;
}

Button& plainButton(Form& f, const std::string& name, const Place& p, const std::string& caption,
                    const std::string& tooltip) {
    Button& b = placed(f.addButton(name), p);
    b.caption = caption;
    b.tooltip = tooltip;
    b.back = colors::lightYellow;
    b.font.bold = true;
    return b;
}

Button& pictureButton(Form& f, const std::string& name, const Place& p, const std::string& pic,
                      const std::string& tooltip) {
    Button& b = placed(f.addButton(name), p);
    b.picture = pic;
    b.tooltip = tooltip;
    return b;
}

void sampleTicket(Form& f, int lettersLeft, int boxesLeft, int top, const std::string& blank,
                  ControlArray<TextBox>& letters, ControlArray<TextBox>& lines) {
    // show() builds a fresh form at every showing. Emptying the arrays first drops pointers to the
    // boxes of an earlier form.
    letters.clear();
    lines.clear();
    static const char* const names[] = {"A.", "B.", "C.", "D.", "E.", "F.", "G.", "H.", "J.", "K."};
    for (int r = 0; r < 10; ++r) {
        // Letter r sits 255 twips below letter r - 1 and is stored at index r + 1.
        TextBox& t = sampleBox(f, "TextATxt", r + 1, lettersLeft, top + 255 * r, names[r]);
        t.back = colors::lightYellow;
        t.font.bold = true;
        letters.set(r + 1, &t);
    }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Example: r = 2 and c = 4 is typed, giving "07" at index 17, boxesLeft + 1200 and top
            // + 510. r = 4 and c = 3 is past the last line's three numbers, so it holds blank. r +
            // c + 1 never exceeds 9 for a typed box, so "0" always gives two digits.
            const bool typed = r < 4 || c < 3;
            const std::string text = typed ? "0" + std::to_string(r + c + 1) : blank;  // 01 to 09
            TextBox& t = sampleBox(f, "LineA", 6 * r + c + 1, boxesLeft + 300 * c, top + 255 * r, text);
            t.border = Border::Single;
            t.align = Align::Center;
            lines.set(6 * r + c + 1, &t);
        }
    }
}

}  // namespace ps

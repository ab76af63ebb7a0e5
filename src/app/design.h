#pragma once
// The few kinds of control that every screen's design repeats. Each builder adds
// one control (or one group) to the form, placed, with the properties that make
// it what it is; a screen sets whatever else is its own on the control returned.

#include <string>
#include <string_view>

#include "app/form.h"

namespace ps {

// Left, top, width and height in twips, as Control::place takes them.
struct Place {
    int left, top, width, height;
};

// The control, placed.
template <class C>
C& placed(C& c, const Place& p) {
    c.place(p.left, p.top, p.width, p.height);
    return c;
}

// The window: the program's caption and icon, the client area and whether it can be resized.
void setUpWindow(Form& f, int clientWidth, int clientHeight, bool sizable);

Label& label(Form& f, const std::string& name, const Place& p, const std::string& caption = {},
             Color back = colors::buttonFace);

// A captionless label that only colours its place (a shadow, a card, a strip):
// a screen reader is not told of it.
Label& decoration(Form& f, const std::string& name, const Place& p, Color back, const std::string& caption = {});

// Names a grid's boxes for a screen reader: box perLine * r + c + 1 is
// "<what> <letter>, number <c + 1>", the letter rowLetters[r], and is
// labelled by its row's letter box where `letters` has one. `entry` marks
// boxes the user types into.
void nameGrid(const ControlArray<TextBox>& boxes, int perLine, std::string_view rowLetters, const std::string& what,
              const ControlArray<TextBox>* letters, bool entry);

// Names the boxes of a draw's numbers: "<what> 1" and on for the main numbers,
// then "<what's bonus>" and "<Powerball>" for boxes 7 and 8 where they are:
// "Drawn number 1" ... "Drawn bonus number", "Drawn Powerball number".
void nameDrawBoxes(const ControlArray<TextBox>& boxes, int mainNumbers, const std::string& number,
                   const std::string& bonus, const std::string& powerball, bool entry);

// A text box that only shows what the program puts in it: bordered, no tab
// stop, holding `text` (one blank, an empty box, unless given).
TextBox& displayBox(Form& f, const std::string& name, int index, const Place& p, const std::string& text = " ");

// "Lotto Prizesifter" under the logo of a light-yellow card, 2775 x 375.
Label& cardHeading(Form& f, const std::string& name, int left, int top);

// Where a logo, a mark or a link is shown.
DocumentBox& document(Form& f, const std::string& name, const Place& p, const std::string& doc);

Picture& picture(Form& f, const std::string& name, const Place& p, const std::string& pic);

// A text button in bold on light yellow, as most of the screens' buttons are.
Button& plainButton(Form& f, const std::string& name, const Place& p, const std::string& caption,
                    const std::string& tooltip = {});

// A button that shows one of the game pictures in place of a caption.
Button& pictureButton(Form& f, const std::string& name, const Place& p, const std::string& pic,
                      const std::string& tooltip);

// The sample ticket of the start screen, also shown on the main menu: the line
// letters `TextATxt` 1..10 ("A." to "K.", no "I.") in a column at lettersLeft,
// and five lines of six numbers `LineA` 1..30 from boxesLeft, rows 255 apart
// from top. Line r runs from r + 1 to r + 6; the last line has three numbers
// and its other three boxes hold `blank` (one space on the start screen, none
// on the main menu). Every box only shows: locked and no tab stop, and is
// decoration to a screen reader. The arrays are emptied, then name the new
// boxes.
void sampleTicket(Form& f, int lettersLeft, int boxesLeft, int top, const std::string& blank,
                  ControlArray<TextBox>& letters, ControlArray<TextBox>& lines);

}  // namespace ps

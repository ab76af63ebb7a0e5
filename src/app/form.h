#pragma once
// A toolkit-free model of the program's windows. Screens are written against
// this model only; a thin Qt layer draws it, and tests drive it headless.
// Places and sizes are in twips (1/1440 inch; 15 twips make one pixel).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ps {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color lightYellow{255, 255, 192};
inline constexpr Color red{255, 0, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color green{0, 128, 0};
inline constexpr Color lightGrey{192, 192, 192};
inline constexpr Color grey{128, 128, 128};
inline constexpr Color darkGrey{64, 64, 64};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color navy{0, 0, 128};
inline constexpr Color darkBlue{0, 0, 192};
inline constexpr Color darkOrange{192, 64, 0};
inline constexpr Color buttonFace{212, 208, 200};
}  // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Kind { TextBox, Label, Button, ListBox, Picture, Document };
enum class Align { Left, Center, Right };
enum class Border { None, Single };

class Form;

// Common to every control. Look properties are plain fields: the drawing layer
// reads them after every event. Properties with behaviour (visibility, focus,
// text) go through member functions.
class Control {
public:
    Control(Form& form, Kind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 for a control outside an array
    // "Name" or "Name(3)": used to find controls and as the accessible name.
    std::string id() const;
    Form& form() const { return form_; }

    void place(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool v);

    bool hasFocus() const;
    void setFocus();

    int left = 0, top = 0, width = 0, height = 0;
    Color back = colors::white;
    Color fore = colors::black;
    bool transparent = false;  // back colour not painted
    Font font;
    Align align = Align::Left;
    Border border = Border::None;
    bool flat = false;
    bool tabStop = false;
    int tabIndex = 0;
    std::string tooltip;

    // What a screen reader is told of the control beyond what it shows. Set
    // as the screen is built and read when the window is made; only the
    // description may change later, as the look does.
    struct Accessible {
        std::string name;                // what a box holds ("Line A, number 1"); empty: its text or caption
        std::string description;         // the question a button answers; what a result cell's colours say
        const Control* label = nullptr;  // the label of its row, as a line letter is
        bool entry = false;              // a number box the user types into: editable even while locked
        bool decorative = false;         // a shadow, card or colour strip: left out
        bool announced = false;          // its showing is told at once (the verdict, a status line)
    };
    Accessible accessible;

private:
    Form& form_;
    Kind kind_;
    std::string name_;
    int index_;
    bool visible_ = true;
};

// A one-line text box. Its change handler runs inside every change of its
// text, typed or set by the program, and never for a text equal to the old.
// Written here rather than taken from a toolkit: the entry scans rest on
// exactly these rules, and on the cursor going first after a program-set text.
class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index);

    const std::string& text() const { return text_; }
    // Program assignment: cursor before the first character, then the handler.
    // True when the text changed (and so the handler ran).
    bool setText(std::string text);

    bool locked = false;     // ignores typing; may still hold the focus
    bool multiLine = false;  // wraps its text (display boxes of several lines)
    std::function<void()> onChange;

    int cursor() const { return cursor_; }
    void setCursor(int pos);

    // Typing, as the keyboard does it; all ignored while locked.
    void typeChar(char c);
    void backspace();
    void deleteForward();

private:
    bool assign(std::string text, int cursor);
    std::string text_;
    int cursor_ = 0;
};

class Label : public Control {
public:
    Label(Form& form, std::string name, int index);
    std::string caption;
    bool wordWrap = true;
};

// A caption read for its access key: "&" marks the character after it as the
// key and is not shown; "&&" is one plain "&".
struct CaptionKey {
    std::string shown;  // the caption without the marks
    char key = 0;       // the first marked character in upper case, or 0
};
CaptionKey readCaption(std::string_view caption);

// A command button with a caption ("&" marks the access key) or a picture.
class Button : public Control {
public:
    Button(Form& form, std::string name, int index);
    std::string caption;
    std::string picture;  // name of a drawn picture; empty for a text button
    std::function<void()> onClick;
    // Runs the handler when the button is visible.
    void click();
    // The access key in upper case, or 0 when the caption has none.
    char accessKey() const;
};

class ListBox : public Control {
public:
    ListBox(Form& form, std::string name, int index);
    const std::vector<std::string>& items() const { return items_; }
    int listIndex() const { return listIndex_; }  // -1 when nothing is chosen
    // The chosen item's text, or the empty text.
    std::string text() const;
    void clear();
    void addItem(std::string item);  // at the end, never sorted
    // The first item of exactly this text, or -1.
    int indexOf(const std::string& item) const;
    // Chooses an item (or none for -1) without running the handler.
    void select(int i);
    // A click on item i: it becomes the chosen item, then the handler runs.
    void clickItem(int i);
    std::function<void()> onClick;
    int topIndex = 0;  // first item in view, kept by the drawing layer

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class Picture : public Control {
public:
    Picture(Form& form, std::string name, int index);
    std::string picture;
    bool stretch = true;
};

// Stands where an embedded document is shown: the drawing layer renders the
// named document (a logo, a mark, a link).
class DocumentBox : public Control {
public:
    DocumentBox(Form& form, std::string name, int index);
    std::string document;
};

enum class KeyCode {
    Character,  // ch holds the character
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Escape,
    Other,
};

struct KeyEvent {
    KeyCode code = KeyCode::Other;
    char ch = 0;
    bool alt = false;
    bool shift = false;
};

// One window: its controls in creation order (later ones lie on top), the
// focus, and the keyboard and mouse rules. The focus and the tab walk are the
// model's own, not a toolkit's: the screens move the focus between locked and
// unlocked boxes as their design does, which no toolkit focus chain follows.
class Form {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    std::string caption = "Prizesifter";
    int clientWidth = 0, clientHeight = 0;  // twips
    bool sizable = false;
    std::string icon = "icon";
    Color back = colors::buttonFace;

    TextBox& addTextBox(const std::string& name, int index = -1);
    Label& addLabel(const std::string& name, int index = -1);
    Button& addButton(const std::string& name, int index = -1);
    ListBox& addListBox(const std::string& name, int index = -1);
    Picture& addPicture(const std::string& name, int index = -1);
    DocumentBox& addDocument(const std::string& name, int index = -1);

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;
    TextBox& textBox(const std::string& name, int index = -1) const;
    Label& label(const std::string& name, int index = -1) const;
    Button& button(const std::string& name, int index = -1) const;
    ListBox& listBox(const std::string& name, int index = -1) const;

    Control* focused() const { return focused_; }
    // Hidden controls, labels and pictures cannot take the focus.
    bool setFocus(Control* c);
    bool canFocus(const Control& c) const;
    // Tab order: these controls first, in this order; the rest keep theirs after them.
    void setTabOrder(const std::vector<Control*>& order);
    // The first visible tab stop in tab order; used when a form opens.
    void focusFirst();

    // Input as the keyboard and mouse give it.
    void keyPress(const KeyEvent& e);
    void typeText(std::string_view text);  // every character as a key press
    // Alt+letter: presses the one shown button with that access key; when
    // several share it, focuses the next of them after the focused control
    // in tab order instead.
    void pressAlt(char letter);
    // A mouse click on a control: the focus goes to it (when it can hold it),
    // a text box's cursor goes to `cursorPos`, a button is pressed.
    void click(Control& c, int cursorPos = -1);
    void clickListItem(ListBox& list, int item);

    // Called by a control that turns invisible: the focus moves on.
    void controlHidden(Control& c);

private:
    template <class T>
    T& add(const std::string& name, int index);
    template <class T>
    T& get(const std::string& name, int index, Kind kind) const;
    std::vector<Control*> tabChain() const;
    void moveTab(bool backwards);

    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::pair<std::string, int>, Control*> byName_;
    Control* focused_ = nullptr;
};

// A control array as the screens name it: LineA(5) is element 5.
template <class T>
class ControlArray {
public:
    void set(int index, T* c) { items_[index] = c; }
    T& operator()(int index) const { return *items_.at(index); }
    bool has(int index) const { return items_.count(index) != 0; }
    const std::map<int, T*>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::map<int, T*> items_;
};

}  // namespace ps

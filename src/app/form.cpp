/*
 * Models windows and their controls without drawing them. A Form owns every control it adds, finds
 * controls by name and index, and keeps the focus and the tab order. Input enters through
 * keyPress, click and clickListItem, which route it to the focused or clicked control; controls
 * report back through their onChange and onClick handlers. A control that becomes hidden tells its
 * form, so the focus can leave it. The tab order follows tabIndex, which add first sets in
 * creation order and setTabOrder can rewrite.
 */
#include "app/form.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ps {

// ---- Control ---------------------------------------------------------------

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

// Example: name "LineA" with index 3 gives "LineA(3)"; a negative index gives the bare name.
std::string Control::id() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::place(int l, int t, int w, int h) {
    left = l;
    top = t;
    width = w;
    height = h;
}

// Only hiding a focused control moves the focus; showing a control never takes the focus.
void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (!v) form_.controlHidden(*this);
}

bool Control::hasFocus() const { return form_.focused() == this; }

void Control::setFocus() { form_.setFocus(this); }

// ---- TextBox ---------------------------------------------------------------

TextBox::TextBox(Form& form, std::string name, int index) : Control(form, Kind::TextBox, std::move(name), index) {
    tabStop = true;
}

bool TextBox::setText(std::string text) { return assign(std::move(text), 0); }

bool TextBox::assign(std::string text, int cursor) {
    // An unchanged text is no change: the handler must not run, or the
    // screens' entry scans would never come to rest.
    if (text == text_) {
        // The cursor still moves, clamped to the text, even though the handler does not run.
        cursor_ = std::clamp(cursor, 0, static_cast<int>(text_.size()));
        return false;
    }
    text_ = std::move(text);
    cursor_ = std::clamp(cursor, 0, static_cast<int>(text_.size()));
    // The handler runs after both text and cursor are set, so it reads the new state.
    if (onChange) onChange();
    return true;
}

void TextBox::setCursor(int pos) { cursor_ = std::clamp(pos, 0, static_cast<int>(text_.size())); }

void TextBox::typeChar(char c) {
    if (locked) return;
    std::string t = text_;
    // Example: text "12" with cursor 1, typing '5' gives "152" with cursor 2.
    t.insert(static_cast<std::size_t>(cursor_), 1, c);
    assign(std::move(t), cursor_ + 1);
}

void TextBox::backspace() {
    // Example: "152" with cursor 2 erases index 1, giving "12" with cursor 1; at cursor 0 nothing
    // comes before it.
    if (locked || cursor_ == 0) return;
    std::string t = text_;
    t.erase(static_cast<std::size_t>(cursor_ - 1), 1);
    assign(std::move(t), cursor_ - 1);
}

void TextBox::deleteForward() {
    if (locked || cursor_ >= static_cast<int>(text_.size())) return;
    std::string t = text_;
    t.erase(static_cast<std::size_t>(cursor_), 1);
    assign(std::move(t), cursor_);
}

// ---- Label, Button, ListBox, Picture, DocumentBox --------------------------

Label::Label(Form& form, std::string name, int index) : Control(form, Kind::Label, std::move(name), index) {
    back = colors::buttonFace;
}

Button::Button(Form& form, std::string name, int index) : Control(form, Kind::Button, std::move(name), index) {
    back = colors::buttonFace;
    tabStop = true;
}

void Button::click() {
    // A hidden button ignores every click, whether from the mouse, Enter, Space or an Alt key.
    if (!visible()) return;
    if (onClick) onClick();
}

// "&&" shows one ampersand. The first single "&" marks the next character as the access key,
// upper-cased, and that character is still shown. Later single "&"s and a trailing one are
// dropped. Example: "&Save && E&xit" gives "Save & Exit" with key 'S'.
CaptionKey readCaption(std::string_view caption) {
    CaptionKey read;
    read.shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            read.shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            read.shown += '&';
            ++i;
        } else if (i + 1 < caption.size() && read.key == 0) {
            read.key = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        }
    }
    return read;
}

char Button::accessKey() const { return readCaption(caption).key; }

ListBox::ListBox(Form& form, std::string name, int index) : Control(form, Kind::ListBox, std::move(name), index) {
    tabStop = true;
}

std::string ListBox::text() const {
    // With no selection (-1) the text is empty.
    if (listIndex_ < 0 || listIndex_ >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<std::size_t>(listIndex_)];
}

void ListBox::clear() {
    items_.clear();
    listIndex_ = -1;
    topIndex = 0;
}

void ListBox::addItem(std::string item) { items_.push_back(std::move(item)); }

int ListBox::indexOf(const std::string& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == item) return static_cast<int>(i);
    }
    return -1;
}

// An index out of range clears the selection to -1. Unlike clickItem, no handler runs.
void ListBox::select(int i) { listIndex_ = i >= 0 && i < static_cast<int>(items_.size()) ? i : -1; }

void ListBox::clickItem(int i) {
    // Clicks on a hidden list or outside its items change nothing.
    if (!visible() || i < 0 || i >= static_cast<int>(items_.size())) return;
    listIndex_ = i;
    if (onClick) onClick();
}

Picture::Picture(Form& form, std::string name, int index) : Control(form, Kind::Picture, std::move(name), index) {
    transparent = true;
}

DocumentBox::DocumentBox(Form& form, std::string name, int index)
    : Control(form, Kind::Document, std::move(name), index) {}

// ---- Form ------------------------------------------------------------------

Form::Form(std::string name) : name_(std::move(name)) {}

template <class T>
T& Form::add(const std::string& name, int index) {
    // A repeated name and index pair throws before anything is added. tabIndex is the count of
    // controls already added, so creation order is the first tab order. controls_ owns each
    // control through a unique_ptr, so the references returned stay valid for the form's life.
    auto key = std::make_pair(name, index);
    if (byName_.count(key)) throw std::logic_error("duplicate control " + name);
    auto c = std::make_unique<T>(*this, name, index);
    T& ref = *c;
    ref.tabIndex = static_cast<int>(controls_.size());
    byName_[key] = &ref;
    controls_.push_back(std::move(c));
    return ref;
}

TextBox& Form::addTextBox(const std::string& n, int i) { return add<TextBox>(n, i); }
Label& Form::addLabel(const std::string& n, int i) { return add<Label>(n, i); }
Button& Form::addButton(const std::string& n, int i) { return add<Button>(n, i); }
ListBox& Form::addListBox(const std::string& n, int i) { return add<ListBox>(n, i); }
Picture& Form::addPicture(const std::string& n, int i) { return add<Picture>(n, i); }
DocumentBox& Form::addDocument(const std::string& n, int i) { return add<DocumentBox>(n, i); }

Control* Form::find(const std::string& name, int index) const {
    auto it = byName_.find({name, index});
    return it == byName_.end() ? nullptr : it->second;
}

template <class T>
T& Form::get(const std::string& name, int index, Kind kind) const {
    Control* c = find(name, index);
    // A missing control and one of another kind both throw out_of_range, naming the control and
    // the form.
    if (!c || c->kind() != kind) {
        throw std::out_of_range("no control " + name + (index < 0 ? "" : "(" + std::to_string(index) + ")") + " on " +
                                name_);
    }
    return static_cast<T&>(*c);
}

TextBox& Form::textBox(const std::string& n, int i) const { return get<TextBox>(n, i, Kind::TextBox); }
Label& Form::label(const std::string& n, int i) const { return get<Label>(n, i, Kind::Label); }
Button& Form::button(const std::string& n, int i) const { return get<Button>(n, i, Kind::Button); }
ListBox& Form::listBox(const std::string& n, int i) const { return get<ListBox>(n, i, Kind::ListBox); }

bool Form::canFocus(const Control& c) const {
    // tabStop is not checked here, so a click or setFocus can focus a box that Tab skips.
    if (!c.visible()) return false;
    return c.kind() == Kind::TextBox || c.kind() == Kind::Button || c.kind() == Kind::ListBox;
}

bool Form::setFocus(Control* c) {
    // A null pointer clears the focus. A refused control leaves the focus unchanged and returns
    // false.
    if (c && !canFocus(*c)) return false;
    focused_ = c;
    return true;
}

void Form::setTabOrder(const std::vector<Control*>& order) {
    std::vector<Control*> rest;
    for (auto& c : controls_) {
        // Example: controls a, b and c with tabIndex 0, 1 and 2 and order {c} give c 0, a 1, b 2.
        // The unlisted controls keep their relative order after the listed ones.
        if (std::find(order.begin(), order.end(), c.get()) == order.end()) rest.push_back(c.get());
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    int n = 0;
    for (Control* c : order) c->tabIndex = n++;
    for (Control* c : rest) c->tabIndex = n++;
}

std::vector<Control*> Form::tabChain() const {
    std::vector<Control*> all;
    for (auto& c : controls_) {
        // The chain keeps hidden controls and those without a tab stop; its callers filter them.
        // The stable sort keeps creation order between equal tabIndex values.
        if (c->kind() == Kind::TextBox || c->kind() == Kind::Button || c->kind() == Kind::ListBox) {
            all.push_back(c.get());
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    return all;
}

void Form::focusFirst() {
    for (Control* c : tabChain()) {
        if (c->tabStop && canFocus(*c)) {
            focused_ = c;
            return;
        }
    }
    focused_ = nullptr;
}

void Form::moveTab(bool backwards) {
    std::vector<Control*> chain = tabChain();
    if (chain.empty()) return;
    const int n = static_cast<int>(chain.size());
    // Start from the focused control's place in the order, tab stop or not.
    int pos = -1;
    for (int i = 0; i < n; ++i) {
        if (chain[static_cast<std::size_t>(i)] == focused_) pos = i;
    }
    // With no focus in the chain, the search starts so that its first step lands on the first
    // control going forward, or on the last going back. Example: n = 4 backwards gives pos 0, then
    // ((0 - 1) % 4 + 4) % 4 = 3.
    if (pos < 0) pos = backwards ? 0 : n - 1;
    // The step runs up to n, so the focused control is tried last and keeps the focus when it is
    // the only tab stop left.
    for (int step = 1; step <= n; ++step) {
        int i = ((pos + (backwards ? -step : step)) % n + n) % n;
        Control* c = chain[static_cast<std::size_t>(i)];
        if (c->tabStop && canFocus(*c)) {
            focused_ = c;
            return;
        }
    }
}

void Form::controlHidden(Control& c) {
    if (focused_ != &c) return;
    moveTab(false);
    // The hidden control fails canFocus, so if no other control takes the focus, it is cleared
    // rather than left on an invisible control.
    if (focused_ == &c) focused_ = nullptr;
}

void Form::pressAlt(char letter) {
    const char want = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (want == 0) return;
    const std::vector<Control*> chain = tabChain();
    std::vector<std::size_t> matches;  // places in the chain
    std::size_t here = chain.size();   // the focused control's place, if it is in the chain
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Control* c = chain[i];
        // The focused place is recorded for any kind of control, not only buttons.
        if (c == focused_) here = i;
        if (c->kind() != Kind::Button || !c->visible()) continue;
        if (static_cast<Button*>(c)->accessKey() == want) matches.push_back(i);
    }
    if (matches.empty()) return;
    if (matches.size() == 1) {
        // A single match takes the focus and is clicked at once.
        auto* b = static_cast<Button*>(chain[matches.front()]);
        focused_ = b;
        b->click();
        return;
    }
    // A key that two shown buttons share presses neither: it moves the focus
    // to the next of them after the focused control in tab order, round to
    // the first, and Enter or Space presses the one chosen.
    std::size_t next = matches.front();
    // Example: matches at places 2 and 5 with the focus at 3 choose 5. With the focus at 6, or
    // with no focus in the chain, the choice wraps to 2.
    for (std::size_t i : matches) {
        if (here < chain.size() && i > here) {
            next = i;
            break;
        }
    }
    focused_ = chain[next];
}

void Form::keyPress(const KeyEvent& e) {
    // Alt with anything but a character is consumed and does nothing.
    if (e.alt) {
        if (e.code == KeyCode::Character) pressAlt(e.ch);
        return;
    }
    if (e.code == KeyCode::Tab) {
        moveTab(e.shift);
        return;
    }
    Control* f = focused_;
    if (!f) return;
    // On a button, only Enter and Space act; every other key is ignored.
    if (f->kind() == Kind::Button) {
        if (e.code == KeyCode::Enter || (e.code == KeyCode::Character && e.ch == ' ')) {
            static_cast<Button*>(f)->click();
        }
        return;
    }
    if (f->kind() != Kind::TextBox) return;
    auto* t = static_cast<TextBox*>(f);
    switch (e.code) {
        case KeyCode::Character:
            // Control characters and DEL are dropped. The unsigned test lets bytes from 0x80 up
            // through, so Latin-1 letters are typed.
            if (static_cast<unsigned char>(e.ch) >= 0x20 && e.ch != 0x7f) t->typeChar(e.ch);
            break;
        case KeyCode::Backspace: t->backspace(); break;
        case KeyCode::Delete: t->deleteForward(); break;
        // setCursor clamps, so Left at 0 and Right at the end leave the cursor where it is.
        case KeyCode::Left: t->setCursor(t->cursor() - 1); break;
        case KeyCode::Right: t->setCursor(t->cursor() + 1); break;
        case KeyCode::Home: t->setCursor(0); break;
        case KeyCode::End: t->setCursor(static_cast<int>(t->text().size())); break;
        default: break;
    }
}

void Form::typeText(std::string_view text) {
    // Each character goes through keyPress as a Character key to the focused control, so a tab
    // character in the text is dropped rather than moving the focus.
    for (char c : text) keyPress({KeyCode::Character, c});
}

void Form::click(Control& c, int cursorPos) {
    if (!c.visible()) return;
    // Labels, pictures and documents take no focus from a click, and nothing else happens to them.
    // A negative cursorPos leaves a text box's cursor where it was.
    if (canFocus(c)) focused_ = &c;
    switch (c.kind()) {
        case Kind::TextBox:
            if (cursorPos >= 0) static_cast<TextBox&>(c).setCursor(cursorPos);
            break;
        case Kind::Button: static_cast<Button&>(c).click(); break;
        default: break;
    }
}

void Form::clickListItem(ListBox& list, int item) {
    if (!list.visible()) return;
    // The list takes the focus even when the item index is out of range, in which case clickItem
    // then ignores the click.
    focused_ = &list;
    list.clickItem(item);
}

}  // namespace ps

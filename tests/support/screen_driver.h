#pragma once
// Drives the program's screens headless as a user would: opens a screen,
// presses buttons, types, clicks list items, and answers the dialogs from a
// script. After every input it does what the window layer does after every
// event.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/form.h"

namespace ps::test {

class ScreenDriver {
public:
    ScreenDriver() = default;

    // Shows the screen as the program does: a fresh showing with its load step.
    void open(ScreenId id) {
        app.show(app.screen(id));
        app.collect();
    }
    Screen& screen(ScreenId id) { return app.screen(id); }
    // The window open now.
    Form& form() {
        Screen* s = app.openScreen();
        if (!s || !s->form()) throw std::logic_error("no screen is open");
        return *s->form();
    }
    Control& control(const std::string& name, int index = -1) {
        Control* c = form().find(name, index);
        if (!c) throw std::out_of_range("no control " + name + "(" + std::to_string(index) + ")");
        return *c;
    }
    TextBox& box(const std::string& name, int index = -1) { return form().textBox(name, index); }
    Label& label(const std::string& name, int index = -1) { return form().label(name, index); }
    ListBox& list(const std::string& name) { return form().listBox(name); }

    std::string text(const std::string& name, int index = -1) { return box(name, index).text(); }
    bool shown(const std::string& name, int index = -1) { return control(name, index).visible(); }
    std::string focus() {
        Control* f = form().focused();
        return f ? f->id() : "(none)";
    }

    // Input.
    void click(const std::string& name, int index = -1) {
        done([&] { form().click(control(name, index)); });
    }
    void alt(char letter) {
        done([&] { form().pressAlt(letter); });
    }
    void key(KeyCode code, bool shift = false) {
        done([&] { form().keyPress({code, 0, false, shift}); });
    }
    void type(const std::string& text) {
        done([&] { form().typeText(text); });
    }
    // A click on the list item of this text; fails the test when it is not listed.
    void pick(const std::string& listName, const std::string& item) {
        ListBox& l = list(listName);
        const auto& items = l.items();
        const auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << item << " is not in " << listName;
        const int i = static_cast<int>(it - items.begin());
        done([&] { form().clickListItem(l, i); });
    }

    // Texts of the message boxes shown since the last call.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& a : dialogs.asked) {
            if (!a.isInput) out.push_back(a.text);
        }
        dialogs.asked.clear();
        return out;
    }

    ScriptedDialogs dialogs;
    App app{dialogs};

private:
    template <class F>
    void done(F&& input) {
        input();
        app.collect();
    }
};

}  // namespace ps::test

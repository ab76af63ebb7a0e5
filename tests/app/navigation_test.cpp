// Moves between the start screen, the information screen and the main menu,
// driven with keys and clicks as the user gives them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/info_screen.h"
#include "app/start_screen.h"
#include "draws/main_menu.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

// key() wraps a bare key code. alt() fills the same aggregate with a character and a true third
// member, which is how the tests reach a caption's &-marked letter, e.g. alt('x') for "E&xit" or
// alt('r') for "&Readme".
KeyEvent key(KeyCode code) { return KeyEvent{code}; }
KeyEvent alt(char letter) { return KeyEvent{KeyCode::Character, letter, true}; }

// Visibility of every control, by id.
std::map<std::string, bool> visibility(const Form& f) {
    std::map<std::string, bool> out;
    // Keyed by id(), which for array members carries the index, so each element has its own entry.
    // Comparing two such maps catches any control whose visibility changed and any control that
    // was added or removed.
    for (const auto& c : f.controls()) out[c->id()] = c->visible();
    return out;
}

// Runs in a fresh current directory holding what an installation supplies,
// so that the main menu finds its current draw.
class Navigation : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        installDraw725();
        // The draw is installed before the app starts, and the app opens on the start screen, so
        // every test begins there with the focus on BtnStart.
        app.start<StartScreen>();
    }

    // The open window, as the user sees it.
    Form& form() {
        Screen* s = app.openScreen();
        // Throws rather than dereferencing null when the program has ended or the open screen
        // holds no form, so a helper called too late fails with a message.
        if (!s || !s->form()) throw std::logic_error("no window open");
        return *s->form();
    }
    // One event, then what the window layer does after every event.
    void press(const KeyEvent& e) {
        form().keyPress(e);
        // The tests inspect the app only after collect() has run, so a screen change or exit
        // caused by the event has already happened when they look.
        app.collect();
    }
    void click(const std::string& name) {
        Form& f = form();
        // Finds the control by name alone, without an index, which fits the single buttons these
        // tests click.
        f.click(*f.find(name));
        app.collect();
    }

    // Exactly this screen is open, and it is the app's open screen.
    template <class S>
    void expectOnlyOpen() {
        // An ASSERT here returns from this helper only; the failure is recorded and the calling
        // test goes on.
        ASSERT_FALSE(app.ended());
        S& s = app.screen<S>();
        EXPECT_TRUE(s.isOpen());
        EXPECT_EQ(app.openScreen(), &s);
        // Goes through existing() so that the check never creates a screen. Any other screen that
        // does exist must have released its form, not merely hidden it.
        for (Screen* other : {existing<StartScreen>(), existing<InfoScreen>(), existing<MainMenu>()}) {
            if (other && other != &s) {
                // Streaming name() makes the failure say which screen kept its window.
                EXPECT_EQ(other->form(), nullptr) << other->name();
            }
        }
    }
    // The screen if it was ever shown; asking does not create it.
    template <class S>
    Screen* existing() {
        // created<S>() guards screen<S>(). A check that built the main menu would spoil the tests
        // that expect created<MainMenu>() to stay false after calling expectOnlyOpen.
        return app.created<S>() ? &app.screen<S>() : nullptr;
    }

    // Returns the sentinel "(none)" when nothing has focus, so comparisons stay readable instead
    // of dereferencing null.
    std::string focused() { return form().focused() ? form().focused()->id() : "(none)"; }

    // dialogs is declared before app because members are built in declaration order and app is
    // built from dialogs.
    ScriptedDialogs dialogs;
    App app{dialogs};
};

// ---- start screen ------------------------------------------------------------

TEST_F(Navigation, StartScreenLeadsToTheMainMenuByEnterAltEOrClick) {
    // Each way pairs a label, shown through SCOPED_TRACE, with an action that must take the user
    // from the start screen to the main menu.
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"Enter on the opened screen", [this] { press(key(KeyCode::Enter)); }},
        {"Alt+E", [this] { press(alt('e')); }},
        {"click", [this] { click("BtnStart"); }},
    };
    for (const auto& [way, act] : ways) {
        SCOPED_TRACE(way);
        // From the second round on, the previous way left the main menu open, and moving back lets
        // every way start from the same place. In the first round no menu exists yet, so nothing
        // is moved.
        if (app.created<MainMenu>()) app.moveTo<StartScreen>(app.screen<MainMenu>());
        expectOnlyOpen<StartScreen>();
        // The Enter way works only because BtnStart holds the focus on arrival.
        EXPECT_EQ(focused(), "BtnStart");
        act();
        expectOnlyOpen<MainMenu>();
    }
    // None of the three ways may raise a dialog.
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(Navigation, ReadmeLeadsToTheInformationScreenAndStartBack) {
    press(alt('r'));
    expectOnlyOpen<InfoScreen>();
    // The information screen has its own control with the id BtnStart, and it too takes the focus
    // on opening. That is why a plain Enter later goes back to the start screen.
    EXPECT_EQ(focused(), "BtnStart");
    press(alt('s'));
    expectOnlyOpen<StartScreen>();
    EXPECT_EQ(focused(), "BtnStart");

    click("CmdReadme");
    expectOnlyOpen<InfoScreen>();
    press(key(KeyCode::Enter));  // the focus is on "&Start"
    expectOnlyOpen<StartScreen>();
}

TEST_F(Navigation, ExitOnTheStartScreenEndsTheProgram) {
    press(alt('x'));
    EXPECT_TRUE(app.ended());
    // After the end no screen is open, the start screen's form is released, and the main menu was
    // never created on the way out.
    EXPECT_EQ(app.openScreen(), nullptr);
    EXPECT_EQ(app.screen<StartScreen>().form(), nullptr);
    EXPECT_FALSE(app.created<MainMenu>());
}

TEST_F(Navigation, ExitByClickEndsTheProgramToo) {
    // The click goes through the same collect() step as the key, and it ends the program the same
    // way.
    click("CmdForm1Exit");
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.openScreen(), nullptr);
}

TEST_F(Navigation, ClosingTheOnlyWindowEndsTheProgram) {
    // Closing the window directly, without any button, ends the program when that window is the
    // only one.
    app.windowClosed(form());  // the start screen
    EXPECT_TRUE(app.ended());

    // The information screen has no Exit: its close box is the way out.
    App again{dialogs};
    // This second App is driven by hand because the fixture's helpers act on app, not on again.
    // pressAlt('r') followed by collect() is what press(alt('r')) does.
    again.start<StartScreen>();
    again.screen<StartScreen>().form()->pressAlt('r');
    again.collect();
    Form* info = again.screen<InfoScreen>().form();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->find("CmdForm1Exit"), nullptr);
    // Once the start screen has handed over to the information screen, that window is the only
    // one, so closing it ends the program.
    again.windowClosed(*info);
    EXPECT_TRUE(again.ended());
    EXPECT_EQ(again.openScreen(), nullptr);
}

TEST_F(Navigation, TabFollowsTheDesignedOrderAndSkipsTheSampleTicket) {
    std::vector<std::string> seen{focused()};
    // Six presses from BtnStart must visit five other buttons and wrap back, so none of the sample
    // ticket's LineA or TextATxt boxes ever takes the focus.
    for (int i = 0; i < 6; ++i) {
        press(key(KeyCode::Tab));
        seen.push_back(focused());
    }
    // Btn2Strike comes after CmdForm1Exit, so the order follows the designed tab order rather than
    // the place on screen.
    EXPECT_EQ(seen, (std::vector<std::string>{"BtnStart", "BtnPowerBall", "Btn1Lotto", "CmdReadme", "CmdForm1Exit",
                                              "Btn2Strike", "BtnStart"}));
}

TEST_F(Navigation, StartScreenPictureButtonsDoNothingOnClickOrEnter) {
    for (const std::string name : {"BtnPowerBall", "Btn1Lotto", "Btn2Strike"}) {
        SCOPED_TRACE(name);
        // The form's address is kept so the test can later prove that the window was not replaced.
        Form* before = &form();
        const auto shown = visibility(form());

        click(name);
        EXPECT_EQ(focused(), name);
        press(key(KeyCode::Enter));
        // Enter and a space character are both tried; neither may act on a picture button.
        press(KeyEvent{KeyCode::Character, ' '});

        expectOnlyOpen<StartScreen>();
        EXPECT_EQ(&form(), before);  // not even rebuilt
        EXPECT_EQ(visibility(form()), shown);
        // No click or key on these buttons may create another screen.
        EXPECT_FALSE(app.created<MainMenu>());
        EXPECT_FALSE(app.created<InfoScreen>());
    }
    EXPECT_TRUE(dialogs.asked.empty());
}

// A few controls that place the screen; the sample ticket's numbering is the
// part most easily got wrong.
TEST_F(Navigation, StartScreenLayout) {
    Form& f = form();
    EXPECT_EQ(f.caption, "Prizesifter");
    EXPECT_EQ(f.clientWidth, 11910);
    EXPECT_EQ(f.clientHeight, 8625);
    EXPECT_FALSE(f.sizable);
    EXPECT_EQ(f.icon, "icon");

    struct Row {
        std::string name;
        int index, left, top, width, height;
        std::string text;
    };
    // Index -1 marks a single control. LineA cells go six to a row: cell k sits in row (k-1)/6 and
    // column (k-1)%6, at left 1575 + 300·column and top 2220 + 255·row. Cell 27 thus lands in row
    // 4, column 2, at (2175, 3240).
    const std::vector<Row> rows = {
        {"BtnStart", -1, 5880, 6840, 4335, 615, "Press &Enter to Start"},
        {"CmdReadme", -1, 5880, 7920, 1095, 375, "&Readme"},
        {"CmdForm1Exit", -1, 9120, 7920, 1095, 375, "E&xit"},
        {"BtnPowerBall", -1, 6840, 4320, 2535, 735, ""},
        {"Label6", -1, 3660, 3240, 2895, 255, "Line E -- Enter the 6 Two Digit Numbers"},
        {"TextATxt", 1, 1140, 2220, 300, 250, "A."},
        {"TextATxt", 9, 1140, 4260, 300, 250, "J."},  // no line I
        {"TextATxt", 10, 1140, 4515, 300, 250, "K."},
        {"LineA", 1, 1575, 2220, 300, 250, "01"},
        {"LineA", 12, 3075, 2475, 300, 250, "07"},
        {"LineA", 24, 3075, 2985, 300, 250, "09"},
        {"LineA", 27, 2175, 3240, 300, 250, "07"},
        {"LineA", 28, 2475, 3240, 300, 250, " "},
        {"LineA", 30, 3075, 3240, 300, 250, " "},
    };
    for (const Row& r : rows) {
        Control* c = f.find(r.name, r.index);
        // ASSERT ends the test at a missing control, since the checks below dereference it; the
        // message names the control and its index.
        ASSERT_NE(c, nullptr) << r.name << r.index;
        SCOPED_TRACE(c->id());
        EXPECT_EQ(c->left, r.left);
        EXPECT_EQ(c->top, r.top);
        EXPECT_EQ(c->width, r.width);
        EXPECT_EQ(c->height, r.height);
        std::string text;
        // Only buttons, labels and text boxes carry text here; any other kind compares as an empty
        // string, as the picture button's "" row does.
        if (c->kind() == Kind::Button) text = static_cast<Button*>(c)->caption;
        if (c->kind() == Kind::Label) text = static_cast<Label*>(c)->caption;
        if (c->kind() == Kind::TextBox) text = static_cast<TextBox*>(c)->text();
        EXPECT_EQ(text, r.text);
    }
    // There are thirty cells (five rows of six) and ten letter labels, and one past either end
    // must be absent.
    EXPECT_EQ(f.find("LineA", 31), nullptr);
    EXPECT_EQ(f.find("TextATxt", 11), nullptr);
    EXPECT_EQ(f.button("BtnPowerBall").picture, "powerball");
    EXPECT_EQ(f.button("Btn1Lotto").picture, "lotto");
    EXPECT_EQ(f.button("Btn2Strike").picture, "strike");
    EXPECT_EQ(f.button("BtnStart").back, colors::red);
}

// ---- information screen ----------------------------------------------------

TEST_F(Navigation, DisclaimerShowsExactlyItsThreeTextsUntilTheScreenCloses) {
    press(alt('r'));
    const auto designed = visibility(form());
    // The disclaimer's three controls start hidden in the design.
    for (const char* name : {"Label6", "Text2", "Text3"}) EXPECT_FALSE(designed.at(name)) << name;

    press(alt('d'));
    auto expected = designed;
    // Only these three entries change in the copy, so comparing whole maps proves that nothing
    // else was shown or hidden.
    expected["Label6"] = expected["Text2"] = expected["Text3"] = true;
    EXPECT_EQ(visibility(form()), expected);
    expectOnlyOpen<InfoScreen>();

    click("CmdDisclaimer");  // a second time changes nothing
    EXPECT_EQ(visibility(form()), expected);
    EXPECT_TRUE(dialogs.asked.empty());

    // The next visit opens as designed again.
    press(alt('s'));
    // Leaving by Alt+S and coming back by Alt+R must bring the three texts back hidden, so the
    // window is built from the design on each visit.
    press(alt('r'));
    expectOnlyOpen<InfoScreen>();
    EXPECT_EQ(visibility(form()), designed);
}

// The texts whose blanks and quotation marks are easily lost.
TEST_F(Navigation, InformationScreenTextsKeepTheirBlanks) {
    press(alt('r'));
    Form& f = form();
    EXPECT_EQ(f.caption, "Prizesifter");
    EXPECT_EQ(f.clientWidth, 11910);
    EXPECT_EQ(f.clientHeight, 8625);
    EXPECT_FALSE(f.sizable);
    EXPECT_EQ(f.label("Label4").caption,
              "If you are not using a mouse, you can use the Tab key to move through the options, or use Alt + "
              "underscored letter. ");
    // Substring checks pin the double blanks and embedded quotes inside long captions without
    // repeating the whole captions.
    EXPECT_NE(f.label("Label14").caption.find("640x480 pixels  mode"), std::string::npos);
    EXPECT_NE(f.label("Label14").caption.find("resolution -  Right"), std::string::npos);
    EXPECT_NE(f.label("Label8").caption.find("effect.  You"), std::string::npos);
    EXPECT_NE(f.label("Label11").caption.find("Add/Remove Programs. \"Prizesifter\" will appear"), std::string::npos);
    EXPECT_NE(f.label("Label11").caption.find("Control  Panel"), std::string::npos);
    EXPECT_EQ(f.label("Label9").caption, " NOTE");
    for (const char* name : {"Label14", "Label4", "Label8", "Label11"}) EXPECT_EQ(f.label(name).back, colors::white);
}

}  // namespace

// The checking screens' window and their ways out: "&Main Menu" and "E&xit".

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/app.h"
#include "app/dialogs.h"
#include "checking/checking_screen.h"
#include "draws/main_menu.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

// Runs in a fresh current directory holding what an installation supplies,
// so that the main menu finds its current draw.
template <class S>
class CheckingNavigation : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        installDraw725();
        // The app starts straight on the checking screen S, without the main menu, which is why
        // the menu exists only once a test leaves for it.
        app.start<S>();
    }

    S& screen() { return app.screen<S>(); }
    // Valid only while S is open, and every caller uses it before leaving.
    Form& form() { return *screen().form(); }
    bool menuCreated() const { return app.created<MainMenu>(); }
    MainMenu& menu() { return app.screen<MainMenu>(); }
    // moveTo<S>(menu()) releases the menu's form and shows S again, which is the way the tests
    // come back after "&Main Menu".
    void backFromMenu() { app.moveTo<S>(menu()); }
    // One key or click, then what the window layer does after every event.
    void pressAlt(char letter) {
        form().pressAlt(letter);
        app.collect();
    }
    void click(const std::string& name) {
        form().click(*form().find(name));
        app.collect();
    }

    ScriptedDialogs dialogs;
    App app{dialogs};
};

using Screens = ::testing::Types<LottoScreen, StrikeScreen, PowerballScreen>;
// Every TYPED_TEST below runs once for each of the three screen types.
TYPED_TEST_SUITE(CheckingNavigation, Screens);

TYPED_TEST(CheckingNavigation, WindowAndTheButtonsOfTheMoves) {
    Form& f = this->form();
    EXPECT_EQ(f.caption, "Prizesifter");
    EXPECT_EQ(f.clientWidth, 11880);
    EXPECT_EQ(f.clientHeight, 8595);
    EXPECT_TRUE(f.sizable);
    EXPECT_EQ(f.icon, "icon");

    // The Powerball design sets its button row 70 units further left. E&xit stands 2280 to the
    // right of &Main Menu, so it is at 6530 on Powerball and at 6600 on the others.
    const int left = this->screen().rules().game.id == Game::Powerball ? 4250 : 4320;
    Button& menu = f.button("BtnRestart");
    Button& exit = f.button("CmdEnd");
    EXPECT_EQ(menu.caption, "&Main Menu");
    EXPECT_EQ(menu.tooltip, "Restart Prizesifter");
    EXPECT_EQ(exit.caption, "E&xit");
    EXPECT_EQ(exit.tooltip, "Exit Prizesifter");
    // Comparing the four numbers as one array reports the whole place on failure.
    EXPECT_EQ((std::array{menu.left, menu.top, menu.width, menu.height}), (std::array{left, 8040, 1085, 375}));
    EXPECT_EQ((std::array{exit.left, exit.top, exit.width, exit.height}), (std::array{left + 2280, 8040, 975, 375}));
    for (Button* b : {&menu, &exit}) {
        EXPECT_EQ(b->back, colors::lightYellow);
        EXPECT_TRUE(b->font.bold);
        EXPECT_EQ(b->font.size, 8.25);
        EXPECT_TRUE(b->visible());
    }
}

TYPED_TEST(CheckingNavigation, MainMenuReturnsToTheMainMenuByAltMOrClick) {
    this->pressAlt('m');
    // Leaving releases the screen's form and opens the main menu.
    EXPECT_EQ(this->screen().form(), nullptr);
    EXPECT_TRUE(this->menu().isOpen());
    EXPECT_EQ(this->app.openScreen(), &this->menu());

    // Back again: the same screen object, rebuilt from its design.
    this->backFromMenu();
    EXPECT_EQ(this->menu().form(), nullptr);
    ASSERT_TRUE(this->screen().isOpen());
    // The button on the rebuilt form must work as the first one did.
    this->click("BtnRestart");
    EXPECT_EQ(this->screen().form(), nullptr);
    EXPECT_EQ(this->app.openScreen(), &this->menu());
    EXPECT_FALSE(this->app.ended());
}

TYPED_TEST(CheckingNavigation, ExitEndsTheProgramByAltXOrClick) {
    this->pressAlt('x');
    EXPECT_TRUE(this->app.ended());
    EXPECT_EQ(this->app.openScreen(), nullptr);
    EXPECT_EQ(this->screen().form(), nullptr);
    // Exit ends the program without ever creating the main menu.
    EXPECT_FALSE(this->menuCreated());

    // A second App over the same dialogs tests the click way from a fresh start.
    App again{this->dialogs};
    again.start<TypeParam>();
    Form& f = *again.screen<TypeParam>().form();
    f.click(f.button("CmdEnd"));
    // The click alone ends the program, with no collect() after it.
    EXPECT_TRUE(again.ended());
    EXPECT_EQ(again.openScreen(), nullptr);
}

TYPED_TEST(CheckingNavigation, ClosingTheWindowEndsTheProgram) {
    // Closing the window of the only open screen ends the program.
    this->app.windowClosed(this->form());
    EXPECT_TRUE(this->app.ended());
    EXPECT_EQ(this->app.openScreen(), nullptr);
}

// One design, three sets of values: the title tells the screens apart.
TEST(CheckingScreens, EachCarriesItsOwnTitleAndFrame) {
    // There is no fixture and no installed draw here; each screen is shown directly with
    // app.show() rather than started.
    ScriptedDialogs dialogs;
    App app{dialogs};
    struct Row {
        CheckingScreen* screen;
        std::string form, title, caption;
        Color back, fore;
        int titleLeft, rightPanelLeft;
        std::string prizes;
    };
    const Row rows[] = {
        {&app.screen<LottoScreen>(), "Prizesifter7b", "lblLotto", "Lotto", colors::darkBlue, colors::white, 5160, 8680,
         "LOTTO PRIZES"},
        {&app.screen<StrikeScreen>(), "Prizesifter7c", "lblStrike", "Strike", colors::yellow, colors::red, 5160, 8685,
         "STRIKE PRIZES"},
        {&app.screen<PowerballScreen>(), "Prizesifter7e", "lblPowerBall", "Powerball", colors::green, colors::white,
         4650, 8620, "LOTTO PRIZES"},
    };
    // The three screens share one design, and the rows differ only in names, title colours and
    // places. Powerball's prizes box reads "LOTTO PRIZES", as Lotto's does.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.form);
        EXPECT_EQ(r.screen->name(), r.form);
        app.show(*r.screen);
        Form& f = *r.screen->form();
        Label& title = f.label(r.title);
        EXPECT_EQ(title.caption, r.caption);
        EXPECT_EQ(title.back, r.back);
        EXPECT_EQ(title.fore, r.fore);
        EXPECT_EQ(title.left, r.titleLeft);
        EXPECT_EQ(f.label("Label2").left, r.rightPanelLeft);
        EXPECT_EQ(f.textBox("TxtLottoPrizes").text(), r.prizes);
        // Each screen is closed again before the next row shows its own.
        app.close(*r.screen);
    }
}

}  // namespace

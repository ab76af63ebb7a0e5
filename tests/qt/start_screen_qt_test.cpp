/*
 * Checks through the Qt host that Alt+E on the start window closes the start screen, opens the
 * main menu and shows its window, and that the old window is gone once deferred deletions run.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "app/start_screen.h"
#include "draws/main_menu.h"
#include "support/temp_folder.h"
#include "test_screens.h"

using namespace ps;
using namespace ps::test;

using StartScreenQtTest = QtFixture;

TEST_F(StartScreenQtTest, AltEOnTheStartScreenOpensTheMainMenu) {
    // The main menu reads the current draw as it opens: give it one.
    ScopedTempFolder folder;
    installDraw725();
    app.start<StartScreen>();
    QPointer<QWidget> start = host.window(*app.screen<StartScreen>().form());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->size(), QSize(794, 575));
    QTest::keyClick(start, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(app.screen<StartScreen>().isOpen());
    ASSERT_TRUE(app.screen<MainMenu>().isOpen());
    // The start window is deleted only when posted deferred deletions are sent, which clears the
    // QPointer checked next.
    settle();
    EXPECT_FALSE(start);
    QWidget* menu = host.window(*app.screen<MainMenu>().form());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
}

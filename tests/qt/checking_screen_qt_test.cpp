// The checking screens in real windows, where the mouse finds its control by
// the widgets' stacking.

#include <gtest/gtest.h>

#include <QTest>

#include "support/checking_session.h"
#include "test_screens.h"

using namespace ps;
using namespace ps::test;

namespace {

using CheckingScreenQtTest = QtFixture;

// A left click at `p` of the window, given to the widget that lies on top there.
void clickAt(QWidget* window, QPoint p) {
    QWidget* target = window->childAt(p);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, p));
}

TEST_F(CheckingScreenQtTest, TenPowerballPrizeRowsLeaveTheFirstItemsOfBothListsClickable) {
    ScopedTempFolder folder;
    installDraw725();
    put("712", "712\r\nX0102030405060708\r\nZ01020304\r\n");
    put("P-Ball # 1", tenPowerballRowsTicket("P-Ball # 1"));
    app.start(ScreenId::Powerball);
    auto& screen = static_cast<CheckingScreen&>(app.screen(ScreenId::Powerball));
    Form& f = *screen.form();
    QWidget* window = host.window(f);
    ASSERT_NE(window, nullptr);

    QTest::mouseClick(widget(f.button("BtnCheckSavedTickets")), Qt::LeftButton);
    const ListBox& tickets = f.listBox("LstLottoTicket");
    const ListBox& draws = f.listBox("List1");
    // A point of a list's first item, in the window.
    auto firstItem = [&](const ListBox& list) { return widget(list)->geometry().topLeft() + QPoint(8, 6); };
    clickAt(window, firstItem(tickets));
    ASSERT_EQ(screen.data().TicketName, "P-Ball # 1");
    QTest::mouseClick(widget(f.button("CmdShowResults")), Qt::LeftButton);
    const Label& tenth = f.label("LblDivision5");
    ASSERT_TRUE(tenth.visible());
    ASSERT_EQ(tenth.top, 4500);
    ASSERT_TRUE(widget(tenth)->geometry().contains(firstItem(tickets)));
    ASSERT_TRUE(widget(tenth)->geometry().contains(firstItem(draws)));

    // The first draw is picked, and the ticket opened again, rows cleared away.
    clickAt(window, firstItem(draws));
    EXPECT_EQ(screen.data().DrawNo, "712");
    clickAt(window, firstItem(tickets));
    EXPECT_FALSE(tenth.visible());
    EXPECT_TRUE(f.button("CmdShowResults").visible());
}

}  // namespace

// The checking screens in real windows, where the mouse finds its control by
// the widgets' stacking.

#include <gtest/gtest.h>

#include <QAccessible>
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

// Through assistive technology alone: the lists are one-column tables whose
// rows are chosen as a click chooses them, and whose items can be pressed.
TEST_F(CheckingScreenQtTest, ASavedTicketIsOpenedAndADrawPickedThroughAssistiveTechnology) {
    ScopedTempFolder folder;
    installDraw725();
    put("700", "700\r\nX0102030405060708\r\nZ01020304\r\n");
    // Line A: five and the bonus of draw 725; line B: one number of draw 700.
    put("Lotto # 3", " 4 \r\nLotto # 3\r\n 030911172230010910121314101112131415161718192021\r\n");
    app.start(ScreenId::Lotto);
    auto& screen = static_cast<CheckingScreen&>(app.screen(ScreenId::Lotto));
    Form& f = *screen.form();
    auto reader = [&](const Control& c) { return QAccessible::queryAccessibleInterface(widget(c)); };
    const QString press = QAccessibleActionInterface::pressAction();

    reader(f.button("BtnCheckSavedTickets"))->actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.listBox("LstLottoTicket").visible());

    QAccessibleInterface* tickets = reader(f.listBox("LstLottoTicket"));
    ASSERT_NE(tickets->tableInterface(), nullptr);
    ASSERT_EQ(tickets->tableInterface()->rowCount(), 1);
    QAccessibleInterface* item = tickets->tableInterface()->cellAt(0, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), "Lotto # 3");
    ASSERT_NE(item->actionInterface(), nullptr);
    EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{press});
    item->actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.data().TicketName, "Lotto # 3");
    EXPECT_TRUE(item->tableCellInterface()->isSelected());
    EXPECT_EQ(tickets->tableInterface()->selectedRows(), QList<int>{0});
    // The colours of the result grid, in words.
    struct Cell {
        int box;
        const char* said;
    };
    for (const Cell& c : {Cell{1, "matched"}, Cell{3, "matched the bonus number"}, Cell{6, "matched"}, Cell{7, ""}}) {
        EXPECT_EQ(reader(f.textBox("IntResult", c.box))->text(QAccessible::Description), c.said) << c.box;
    }

    // Draw 700 picked by choosing its row; the ticket opened again matches it.
    QAccessibleInterface* draws = reader(f.listBox("List1"));
    ASSERT_NE(draws->tableInterface(), nullptr);
    const int row700 = f.listBox("List1").indexOf("700");
    ASSERT_GE(row700, 0);
    EXPECT_TRUE(draws->tableInterface()->selectRow(row700));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.data().DrawNo, "700");
    EXPECT_TRUE(draws->tableInterface()->isRowSelected(row700));
    EXPECT_TRUE(tickets->tableInterface()->selectRow(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.textBox("IntResult", 7).text(), "01");
    EXPECT_EQ(reader(f.textBox("IntResult", 7))->text(QAccessible::Description), "matched");
    EXPECT_EQ(reader(f.textBox("IntResult", 2))->text(QAccessible::Description), "");
    // A click never leaves a list without a choice.
    EXPECT_FALSE(tickets->tableInterface()->unselectRow(0));
    EXPECT_FALSE(tickets->tableInterface()->selectRow(1));
}

// A status line is told as it shows, as the verdict is.
TEST_F(CheckingScreenQtTest, StatusLinesAreNotifications) {
    ScopedTempFolder folder;
    installDraw725();
    app.start(ScreenId::Lotto);
    Form& f = *app.screen(ScreenId::Lotto).form();
    for (const char* name : {"LblSaved", "LblSpaceBar", "LblYouveWon"}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(f.label(name)))->role(), QAccessible::Notification)
            << name;
    }
}

}  // namespace

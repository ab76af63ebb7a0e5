/*
 * Tests QtHost, which builds a Qt window for each open screen's form and keeps its widgets in step
 * with the model. Each test designs ScreenA or ScreenB through the fixture's open, drives the
 * window with mouse, key and wheel events, and checks both the model (text, cursor, focus,
 * topIndex, handlers) and the widgets (geometry, visibility, painted pixels). Model positions are
 * in twips and widgets sit at a fifteenth of them, rounded to the nearest pixel. The last tests
 * cover a handler closing its own window and the program ending with its event loop.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "app/qt/control_widget.h"
#include "app/qt/look.h"
#include "test_screens.h"

using namespace ps;
using namespace ps::test;

namespace {

QPoint centreOf(const QWidget* w) { return w->rect().center(); }

// One notch is 120 units of angle delta; negative notches scroll down, and the event is sent
// straight to the widget.
void wheel(QWidget* w, int notches) {
    const QPointF pos = centreOf(w);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

using QtHostTest = QtFixture;

// Min and max size being equal fixes the frame; only the close button is offered, and the window
// is centred on the screen within 2 pixels of rounding.
TEST_F(QtHostTest, WindowHasTheDesignedClientAreaCaptionAndFixedFrame) {
    QWidget* w = open<ScreenA>([](ScreenA&, Form& f) { f.caption = "Prizesifter"; });
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(794, 575));
    EXPECT_EQ(w->windowTitle(), "Prizesifter");
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QList<QSize> sizes = w->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 2);
}

// With sizable set, 11880 by 8595 twips give 792 by 573 pixels; after a resize the label stays at
// 210, 120, 3000, 5925 twips over 15, that is 14, 8, 200, 395.
TEST_F(QtHostTest, SizableWindowCanBeResizedAndKeepsItsLayout) {
    Label* label = nullptr;
    QWidget* w = open<ScreenA>([&](ScreenA&, Form& f) {
        f.sizable = true;
        f.clientWidth = 11880;
        f.clientHeight = 8595;
        label = &f.addLabel("Label1");
        label->place(210, 120, 3000, 5925);
    });
    EXPECT_EQ(w->size(), QSize(792, 573));
    EXPECT_LT(w->minimumSize().width(), w->maximumSize().width());
    w->resize(900, 700);
    // Lets the resize be delivered before the label's geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(widget(*label)->geometry(), QRect(14, 8, 200, 395));
}

// 1575, 2475, 300, 255 twips give 105, 165, 20, 17; the card's 820 gives 54.67, which rounds to
// 55.
TEST_F(QtHostTest, ControlsSitAtTheirTwipsOverFifteenWithLaterOnesOnTop) {
    TextBox* box = nullptr;
    Label* card = nullptr;
    Label* over = nullptr;
    open<ScreenA>([&](ScreenA&, Form& f) {
        card = &f.addLabel("Label3");
        card->place(820, 840, 3240, 5925);
        box = &f.addTextBox("LineA", 7);
        box->place(1575, 2475, 300, 255);
        box->tooltip = "a number";
        over = &f.addLabel("Label6");
        over->place(1800, 2475, 2895, 255);
    });
    QWidget* bw = widget(*box);
    ASSERT_NE(bw, nullptr);
    EXPECT_EQ(bw->geometry(), QRect(105, 165, 20, 17));
    EXPECT_EQ(widget(*card)->geometry(), QRect(55, 56, 216, 395));
    // An indexed text box is named by its name with the index in brackets.
    EXPECT_EQ(bw->accessibleName(), "LineA(7)");
    EXPECT_EQ(widget(*card)->accessibleName(), "Label3");
    EXPECT_EQ(bw->toolTip(), "a number");
    // The widget takes no Qt focus; keyboard focus is the model's, as the later tests read it
    // through hasFocus.
    EXPECT_EQ(bw->focusPolicy(), Qt::NoFocus);
    // Where they overlap, the one made later is the one under the mouse.
    QWidget* win = bw->window();
    // x 122 lies both in the box (105 to 125) and in Label6 (from 1800/15 = 120); the later-made
    // label wins, while x 106 is the box's alone.
    EXPECT_EQ(win->childAt(QPoint(122, 170)), widget(*over));
    EXPECT_EQ(win->childAt(QPoint(106, 170)), bw);
    EXPECT_EQ(win->childAt(QPoint(60, 60)), widget(*card));
}

// The click's handler moves the label to 600, 600 twips (40, 40 pixels) and hides the box; the
// widgets follow once the event is done.
TEST_F(QtHostTest, EveryEventBringsTheWidgetsInStepWithTheModel) {
    Label* label = nullptr;
    Button* button = nullptr;
    TextBox* box = nullptr;
    open<ScreenA>([&](ScreenA&, Form& f) {
        label = &f.addLabel("LblSaved");
        label->place(300, 300, 1500, 300);
        label->caption = "before";
        box = &f.addTextBox("Txt");
        box->place(300, 900, 600, 300);
        button = &f.addButton("Btn");
        button->place(300, 1500, 1500, 375);
        button->caption = "&Go";
        button->onClick = [&] {
            label->caption = "after";
            label->place(600, 600, 1500, 300);
            box->setVisible(false);
            box->back = colors::red;
        };
    });
    QWidget* lw = widget(*label);
    QWidget* tw = widget(*box);
    QTest::mouseClick(widget(*button), Qt::LeftButton);
    EXPECT_EQ(lw->geometry(), QRect(40, 40, 100, 20));
    EXPECT_TRUE(tw->isHidden());
    // The label paints what the model says now.
    QImage before = lw->grab().toImage();
    // A change made outside any event reaches the widget through syncAll, and the repainted label
    // then differs from its old image.
    label->caption = "";
    host.syncAll();
    EXPECT_NE(lw->grab().toImage(), before);
}

// The box starts as " " and typing inserts at the cursor, calling onChange once per key: "0 " and
// then "05 ". Backspace removes 5, Home moves to 0 and Delete removes 0, leaving " " with the
// cursor at 0.
TEST_F(QtHostTest, TypedKeysReachTheFocusedTextBoxAndItsChangeHandler) {
    TextBox* box = nullptr;
    std::vector<std::string> seen;
    QWidget* w = open<ScreenA>([&](ScreenA&, Form& f) {
        box = &f.addTextBox("LineA", 1);
        box->place(1575, 2220, 300, 255);
        box->setText(" ");
        box->onChange = [&] { seen.push_back(box->text()); };
    });
    // The only text box holds focus as soon as the screen opens.
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(w, "05");
    EXPECT_EQ(box->text(), "05 ");
    EXPECT_EQ(seen, (std::vector<std::string>{"0 ", "05 "}));
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClick(w, Qt::Key_Home);
    QTest::keyClick(w, Qt::Key_Delete);
    EXPECT_EQ(box->text(), " ");
    EXPECT_EQ(box->cursor(), 0);
    // A character beyond Latin-1 cannot be held: nothing changes.
    QKeyEvent euro(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x20ac)));
    QCoreApplication::sendEvent(w, &euro);
    EXPECT_EQ(box->text(), " ");
}

// The buttons are made C, A, B but tabbed A, B, C: the first in tab order gets focus, and Backtab
// with shift steps back.
TEST_F(QtHostTest, TabAndBacktabFollowTheModelsTabOrder) {
    Button *first = nullptr, *second = nullptr, *third = nullptr;
    QWidget* w = open<ScreenA>([&](ScreenA&, Form& f) {
        third = &f.addButton("C");
        first = &f.addButton("A");
        second = &f.addButton("B");
        f.setTabOrder({first, second, third});
    });
    EXPECT_TRUE(first->hasFocus());
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_TRUE(third->hasFocus());
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(second->hasFocus());
}

// A left click presses and focuses; a right click does neither; Return and Space press the focused
// button, bringing clicks to 3; Alt+X, the access key of E&xit, presses the other button and moves
// focus to it.
TEST_F(QtHostTest, MouseAndKeysPressButtons) {
    int clicks = 0, alts = 0;
    Button *button = nullptr, *other = nullptr;
    QWidget* w = open<ScreenA>([&](ScreenA&, Form& f) {
        button = &f.addButton("CmdReadme");
        button->place(5880, 7920, 1095, 375);
        button->caption = "&Readme";
        button->onClick = [&] { ++clicks; };
        other = &f.addButton("CmdForm1Exit");
        other->place(9120, 7920, 1095, 375);
        other->caption = "E&xit";
        other->onClick = [&] { ++alts; };
    });
    QTest::mouseClick(widget(*button), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->hasFocus());
    QTest::mouseClick(widget(*button), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(alts, 1);
    EXPECT_TRUE(other->hasFocus());
}

// A click near the right end lands after the sixth character and one at x = 1 before the first.
TEST_F(QtHostTest, ClickInATextBoxPutsTheCursorAtTheNearestCharacter) {
    TextBox* box = nullptr;
    open<ScreenA>([&](ScreenA&, Form& f) {
        box = &f.addTextBox("Txt");
        box->place(300, 300, 3000, 300);
        box->setText("abcdef");
    });
    auto* bw = static_cast<ControlWidget*>(widget(*box));
    QTest::mouseClick(bw, Qt::LeftButton, {}, QPoint(bw->width() - 3, bw->height() / 2));
    EXPECT_EQ(box->cursor(), 6);
    QTest::mouseClick(bw, Qt::LeftButton, {}, QPoint(1, bw->height() / 2));
    EXPECT_EQ(box->cursor(), 0);
    // Just right of "abc" (after the box's inner margin): the font decides where that is.
    const int x = 2 + QFontMetrics(toQFont(box->font)).horizontalAdvance("abc");
    QTest::mouseClick(bw, Qt::LeftButton, {}, QPoint(x, bw->height() / 2));
    EXPECT_EQ(box->cursor(), 3);
}

// Twenty items in a 1230-twip (82-pixel) list cannot all show, so the scroll bar appears.
TEST_F(QtHostTest, ListClicksPickTheRowUnderTheMouseAndScrollKeepsTopIndex) {
    ListBox* list = nullptr;
    std::vector<std::string> picked;
    open<ScreenA>([&](ScreenA&, Form& f) {
        list = &f.addListBox("List1");
        list->place(3480, 7080, 735, 1230);
        for (int n = 1; n <= 20; ++n) list->addItem(std::to_string(700 + n));
        list->onClick = [&] { picked.push_back(list->text()); };
    });
    auto* lw = static_cast<ControlWidget*>(widget(*list));
    const int rows = lw->visibleRows();
    ASSERT_LT(rows, 20);
    auto* bar = lw->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isHidden());

    // Taking 2 pixels of frame at top and bottom, the row height is the inner height over the
    // visible rows; 2 + 1.5 rows lands in the second row, "702".
    const int rowHeight = (lw->height() - 4) / rows;
    QTest::mouseClick(lw, Qt::LeftButton, {}, QPoint(10, 2 + rowHeight + rowHeight / 2));
    EXPECT_EQ(picked, (std::vector<std::string>{"702"}));

    // One notch down moves topIndex by 3, and the bar follows it; a click on the top row then
    // picks index 3, "704".
    wheel(lw, -1);  // down three rows
    EXPECT_EQ(list->topIndex, 3);
    EXPECT_EQ(bar->value(), 3);
    QTest::mouseClick(lw, Qt::LeftButton, {}, QPoint(10, 2 + rowHeight / 2));
    EXPECT_EQ(picked.back(), "704");
    // The bar is clamped so the last row sits at the bottom: topIndex becomes 20 minus the visible
    // rows.
    bar->setValue(100);  // dragged to the end: no further than the last row
    EXPECT_EQ(list->topIndex, 20 - rows);
    // Ten notches up would be 30 rows back, clamped to 0.
    wheel(lw, 10);
    EXPECT_EQ(list->topIndex, 0);

    // A short list: no scroll bar, and a click below its last item does nothing.
    list->clear();
    list->addItem("725");
    // The item change is made outside any event, so syncAll is called to hide the bar.
    host.syncAll();
    EXPECT_TRUE(bar->isHidden());
    picked.clear();
    // Below the last item no row is picked and onClick is not called.
    QTest::mouseClick(lw, Qt::LeftButton, {}, QPoint(10, lw->height() - 5));
    EXPECT_TRUE(picked.empty());
    QTest::mouseClick(lw, Qt::LeftButton, {}, QPoint(10, 2 + rowHeight / 2));
    EXPECT_EQ(picked, (std::vector<std::string>{"725"}));
}

// A handler that closes the window delivering its event: the next screen
// opens, the old window goes, and nothing touches it afterwards.
TEST_F(QtHostTest, HandlerMayCloseTheWindowWhoseEventItRuns) {
    // Three rounds go A to B and back, pressing A's button by a click, by Return on the focused
    // button, and by Alt+E from its caption "&Enter"; each closes the window whose event is
    // running.
    Button* toB = nullptr;
    open<ScreenA>([&](ScreenA& s, Form& f) {
        toB = &f.addButton("BtnStart");
        toB->place(300, 300, 1500, 375);
        toB->caption = "Press &Enter to Start";
        toB->onClick = [&s] { s.app().moveTo<ScreenB>(s); };
    });
    app.screen<ScreenB>().design = [](ScreenB& s, Form& f) {
        Button& back = f.addButton("BtnRestart");
        back.place(300, 300, 1500, 375);
        back.caption = "&Restart";
        back.onClick = [&s] { s.app().moveTo<ScreenA>(s); };
    };
    for (int round = 0; round < 3; ++round) {
        // The QPointer turns null once A's window is deleted, which settle lets happen.
        QPointer<QWidget> a = host.window(form<ScreenA>());
        ASSERT_TRUE(a);
        switch (round) {
            case 0: QTest::mouseClick(widget(*toB), Qt::LeftButton); break;
            case 1: QTest::keyClick(a, Qt::Key_Return); break;
            default: QTest::keyClick(a, Qt::Key_E, Qt::AltModifier); break;
        }
        ASSERT_TRUE(app.screen<ScreenB>().isOpen());
        EXPECT_FALSE(app.screen<ScreenA>().isOpen());
        settle();
        EXPECT_FALSE(a);
        QWidget* b = host.window(form<ScreenB>());
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        QTest::keyClick(b, Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(app.screen<ScreenA>().isOpen());
        settle();
        // ScreenA is designed again when reopened, so the button is fetched from its new form
        // rather than kept from the old one.
        toB = &form<ScreenA>().button("BtnStart");
    }
}

// The button's left edge at mid-height shows the powerball card's green.
TEST_F(QtHostTest, PictureButtonsAndPicturesShowTheirDrawnPicture) {
    Button* button = nullptr;
    Picture* notes = nullptr;
    open<ScreenA>([&](ScreenA&, Form& f) {
        button = &f.addButton("BtnPowerBall");
        button->place(4680, 3120, 2535, 855);
        button->picture = "powerball";
        notes = &f.addPicture("Image1");
        notes->place(1140, 5160, 2370, 1320);
        notes->picture = "banknotes";
    });
    const QImage b = widget(*button)->grab().toImage();
    EXPECT_EQ(b.pixelColor(4, b.height() / 2), QColor(0, 128, 0));
    // The picture lies on the form's colour where it leaves room.
    QWidget* nw = widget(*notes);
    // Grabbing from the window keeps what lies behind the picture, so its corner shows the form's
    // colour.
    const QImage n = nw->window()->grab(nw->geometry()).toImage();
    EXPECT_EQ(n.pixelColor(n.width() - 1, 0), QColor(212, 208, 200));
    EXPECT_NE(n.pixelColor(n.width() / 2, n.height() / 2), QColor(212, 208, 200));
}

// The event loop ends with the program, whichever way it ends.
TEST_F(QtHostTest, EndingTheProgramLeavesTheEventLoop) {
    // The Alt+X press runs from a zero timer once exec has started; end must make exec return 0,
    // and the guard exits with 1 after five seconds so a hang fails instead of blocking.
    Button* exit = nullptr;
    open<ScreenA>([&](ScreenA& s, Form& f) {
        exit = &f.addButton("CmdForm1Exit");
        exit->caption = "E&xit";
        exit->onClick = [&s] { s.app().end(); };
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QTimer::singleShot(0, [&] { QTest::keyClick(host.window(form<ScreenA>()), Qt::Key_X, Qt::AltModifier); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.openScreen(), nullptr);
}

// Closing the only window ends the program and leaves no screen open; settle then lets the window
// be deleted.
TEST_F(QtHostTest, ClosingTheLastWindowEndsTheProgram) {
    QPointer<QWidget> w = open<ScreenA>([](ScreenA&, Form&) {});
    ASSERT_TRUE(w);
    w->close();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.openScreen(), nullptr);
    settle();
    EXPECT_FALSE(w);
}

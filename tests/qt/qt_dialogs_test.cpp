/*
 * Tests QtDialogs, the Qt side of the model's message and input boxes, by answering each modal box
 * while it is open. answerNext sets the dialogs' onOpen hook so that, once a box opens, a
 * zero-time timer lets the test inspect the box and then press a button, accept or reject it; the
 * blocking call (message, input, or a click handler that calls one) then returns with the answer.
 * The fixture supplies dialogs, open and widget.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include "test_screens.h"

using namespace ps;
using namespace ps::test;

namespace {

// Answers the next box once it is open, after `look` has seen it.
void answerNext(QtDialogs& d, std::function<void(QDialog&)> look, std::function<void(QDialog&)> answer) {
    // The timer defers look and answer to the event loop, so they run after onOpen has returned
    // and while the box is showing.
    d.onOpen = [look, answer](QDialog& box) {
        // The QPointer turns null if the box is deleted before the timer fires, and the callback
        // then does nothing.
        QPointer<QDialog> open(&box);
        QTimer::singleShot(0, [open, look, answer] {
            if (!open) return;
            // look may be empty; answer is always called.
            if (look) look(*open);
            answer(*open);
        });
    };
}

// NoButton stands for Escape, which the case table below expects to answer No on a Yes/No box.
void press(QDialog& box, QMessageBox::StandardButton which) {
    auto& m = static_cast<QMessageBox&>(box);
    if (which == QMessageBox::NoButton) {
        QTest::keyClick(&m, Qt::Key_Escape);
    } else {
        // button(which) is null for a button the box lacks; each case only presses one its style
        // shows.
        m.button(which)->click();
    }
}

}  // namespace

using QtDialogsTest = QtFixture;

// A handler turns a box red and then warns: the box must be red behind the warning.
TEST_F(QtDialogsTest, BoxShowsTheModelAsTheHandlerLeftItBehindAModalBox) {
    // The handler makes the box red, blocks in message, then makes it white: the grab taken while
    // the warning is open must show red, and the warning's parent must be the screen's window.
    TextBox* box = nullptr;
    Button* button = nullptr;
    QWidget* w = open<ScreenA>([&](ScreenA& s, Form& f) {
        box = &f.addTextBox("LineA", 1);
        box->place(1575, 2220, 300, 255);
        box->border = Border::Single;
        button = &f.addButton("Btn");
        button->place(300, 300, 1500, 375);
        button->onClick = [&s, &box = *box] {
            box.back = colors::red;
            s.dialogs().message("You Must enter a Number between 1 and 40", "WARNING", MsgStyle::Ok);
            box.back = colors::white;
        };
    });
    QColor during;
    QWidget* parent = nullptr;
    answerNext(
        dialogs,
        [&](QDialog& d) {
            parent = d.parentWidget();
            // Pixel (5, 5) lies inside the single border.
            during = widget(*box)->grab().toImage().pixelColor(5, 5);
        },
        [](QDialog& d) { press(d, QMessageBox::Ok); });
    QTest::mouseClick(widget(*button), Qt::LeftButton);
    EXPECT_EQ(during, QColor(255, 0, 0));
    EXPECT_EQ(parent, w);
    EXPECT_EQ(widget(*box)->grab().toImage().pixelColor(5, 5), QColor(255, 255, 255));
}

TEST_F(QtDialogsTest, MessageStylesGiveTheirButtonsIconAndAnswer) {
    struct Case {
        MsgStyle style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;  // NoButton: Escape
        Answer answer;
    };
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const Case cases[] = {
        {MsgStyle::Ok, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
        {MsgStyle::OkExclamation, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
        {MsgStyle::YesNo, QMessageBox::NoIcon, yesNo, QMessageBox::Yes, Answer::Yes},
        {MsgStyle::YesNo, QMessageBox::NoIcon, yesNo, QMessageBox::No, Answer::No},
        {MsgStyle::YesNoExclamation, QMessageBox::Warning, yesNo, QMessageBox::Yes, Answer::Yes},
        {MsgStyle::YesNoExclamation, QMessageBox::Warning, yesNo, QMessageBox::NoButton, Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        QString title, text;
        // Value-initialised so an unopened box leaves a known icon.
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons;
        answerNext(
            dialogs,
            [&](QDialog& d) {
                auto& m = static_cast<QMessageBox&>(d);
                title = m.windowTitle();
                text = m.text();
                icon = m.icon();
                buttons = m.standardButtons();
            },
            [&](QDialog& d) { press(d, c.press); });
        // message blocks until answer has run, so the fields captured by look are filled by the
        // time it returns.
        const Answer a = dialogs.message("This Draw Number exists", "DRAW ALERT", c.style);
        EXPECT_EQ(a, c.answer);
        EXPECT_EQ(title, "DRAW ALERT");
        EXPECT_EQ(text, "This Draw Number exists");
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
    }
}

// The place is 3280/15 = 218.67 and 2750/15 = 183.33 pixels from the screen's corner, rounded to
// the nearest, giving 219 by 183.
TEST_F(QtDialogsTest, InputBoxOpensAtItsPlaceOnTheScreenAndCancelGivesEmpty) {
    QWidget* w = open<ScreenA>([](ScreenA&, Form&) {});
    const QPoint corner = w->screen()->geometry().topLeft();
    struct Case {
        QString typed;
        bool accept;
        std::string result;
    };
    // Cancel gives empty whatever was typed, so it cannot be told from accepting an empty line;
    // the euro is kept as one beyondLatin1 byte.
    const Case cases[] = {
        {"725", true, "725"},
        {"725", false, ""},
        {QString("7") + QChar(0x20ac) + "25", true, std::string("7") + beyondLatin1 + "25"},  // never dropped
        {"", true, ""},
    };
    for (const Case& c : cases) {
        QPoint at;
        // The preset starts as "not read" so a box that never opens fails the empty-preset check.
        QString title, prompt, preset = "not read";
        answerNext(
            dialogs,
            [&](QDialog& d) {
                auto& in = static_cast<QInputDialog&>(d);
                at = in.pos();
                title = in.windowTitle();
                prompt = in.labelText();
                preset = in.textValue();
            },
            [&](QDialog& d) {
                auto& in = static_cast<QInputDialog&>(d);
                // The text is set before rejecting, which makes the cancel case prove that typed
                // text is discarded.
                in.setTextValue(c.typed);
                if (c.accept) {
                    in.accept();
                } else {
                    in.reject();
                }
            });
        EXPECT_EQ(dialogs.input("Enter the Draw Number", "Draw Number"), c.result);
        EXPECT_EQ(at, corner + QPoint(219, 183));  // 3280 x 2750 twips
        EXPECT_EQ(title, "Draw Number");
        EXPECT_EQ(prompt, "Enter the Draw Number");
        EXPECT_EQ(preset, "");
    }
}

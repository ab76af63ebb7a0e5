/*
 * Checks the form layer the screens run on. Text boxes run onChange inside setText, nested and
 * skipped for unchanged text, typing goes in at the cursor, and a locked box keeps out typing but
 * not setText. Buttons are pressed by Alt with their access key, or by Enter and Space when
 * focused, and Tab walks only visible tab stops. ScriptedDialogs answers prompts from queues and
 * records them, and App rebuilds a screen's form at every showing while the screen object's own
 * variables persist, ending when the open window closes.
 */
#include "app/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"

using namespace ps;

namespace {

// A key event with only its code set: no character, no Alt, no Shift, as the field order of the
// Tab-with-Shift event below shows.
KeyEvent key(KeyCode code) { return KeyEvent{code}; }

}  // namespace

// The screens' entry scans rest on these: a handler runs inside the
// assignment, nests, and a text equal to the old one runs nothing.
TEST(TextBox, ChangeHandlersNestInsideTheAssignmentAndSkipUnchangedTexts) {
    Form f("f");
    TextBox& a = f.addTextBox("Box", 1);
    TextBox& b = f.addTextBox("Box", 2);
    std::vector<std::string> log;
    a.onChange = [&] {
        log.push_back("a:" + a.text());
        b.setText(a.text() + "!");  // nested change
        log.push_back("a done");
    };
    b.onChange = [&] { log.push_back("b:" + b.text()); };

    // The log shows b's handler running in the middle of a's, before a's setText returns.
    a.setText("x");
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "b:x!", "a done"}));

    log.clear();
    a.setText("x");  // unchanged: nothing runs, nested or not
    b.setText("x!");
    EXPECT_TRUE(log.empty());

    // A handler that empties its own box: the inner run sees the new text,
    // the outer run goes on after it.
    TextBox& c = f.addTextBox("C");
    int runs = 0;
    c.onChange = [&] {
        ++runs;
        if (c.text() == "bad") c.setText(" ");
    };
    // Two runs: the outer run sets " ", the inner run sees " " and sets nothing more, then the
    // outer run finishes.
    c.setText("bad");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(c.text(), " ");
}

TEST(TextBox, ProgramSetTextPutsTheCursorFirstSoTypingGoesInFront) {
    Form f("f");
    TextBox& box = f.addTextBox("LineA", 1);
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.text()); };
    // After a program setText the cursor is at 0, so typing "05" into " " inserts in front and
    // fires onChange per keystroke: " ", then "0 ", then "05 ".
    box.setText(" ");
    EXPECT_EQ(box.cursor(), 0);
    f.setFocus(&box);
    f.typeText("05");
    EXPECT_EQ(box.text(), "05 ");
    EXPECT_EQ(seen, (std::vector<std::string>{" ", "0 ", "05 "}));

    box.setText(" ");
    f.keyPress({KeyCode::Character, ' '});  // the backtrack signal
    EXPECT_EQ(box.text(), "  ");
}

// Home, End, Left and Right move the cursor; Backspace removes the character before it and Delete
// the one after it.
TEST(TextBox, EditingKeysMoveAndDeleteAtTheCursor) {
    Form f("f");
    TextBox& box = f.addTextBox("T");
    box.setText("abc");
    f.setFocus(&box);
    f.keyPress(key(KeyCode::End));
    f.keyPress(key(KeyCode::Backspace));
    EXPECT_EQ(box.text(), "ab");
    f.keyPress(key(KeyCode::Home));
    f.keyPress(key(KeyCode::Delete));
    EXPECT_EQ(box.text(), "b");
    f.keyPress(key(KeyCode::Right));
    f.keyPress({KeyCode::Character, 'z'});
    EXPECT_EQ(box.text(), "bz");
    f.keyPress(key(KeyCode::Left));
    f.keyPress(key(KeyCode::Left));
    f.keyPress(key(KeyCode::Left));  // stops at the start
    f.keyPress({KeyCode::Character, 'y'});
    EXPECT_EQ(box.text(), "ybz");
    f.keyPress({KeyCode::Character, '\x07'});  // control characters are not typed
    EXPECT_EQ(box.text(), "ybz");
}

TEST(TextBox, LockedBoxHoldsTheFocusButIgnoresTyping) {
    Form f("f");
    TextBox& box = f.addTextBox("T");
    box.setText("05 ");
    box.locked = true;
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // Clicking at position 1 gives the locked box the focus and puts the cursor there, yet neither
    // editing keys nor typing change the text or run onChange.
    f.click(box, 1);
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.cursor(), 1);
    for (KeyCode k : {KeyCode::Backspace, KeyCode::Delete}) f.keyPress(key(k));
    f.typeText("7 ");
    EXPECT_EQ(box.text(), "05 ");
    EXPECT_EQ(changes, 0);
    box.setText("06 ");  // the program still can
    EXPECT_EQ(changes, 1);
}

TEST(Form, AltWithTheAccessKeyPressesAVisibleButtonOnly) {
    Form f("f");
    Button& start = f.addButton("BtnStart");
    start.caption = "Press &Enter to Start";
    Button& hidden = f.addButton("BtnEdit");
    hidden.caption = "&Edit";
    hidden.setVisible(false);
    Button& plain = f.addButton("BtnDelete");
    plain.caption = "Delete Ticket";
    Button& amp = f.addButton("BtnAmp");
    amp.caption = "Fish && &Chips";
    std::string pressed;
    start.onClick = [&] { pressed += "start "; };
    hidden.onClick = [&] { pressed += "hidden "; };
    plain.onClick = [&] { pressed += "plain "; };
    amp.onClick = [&] { pressed += "amp "; };

    // The access key is the character after a single "&", and "&&" stands for a literal ampersand,
    // so "Fish && &Chips" has 'C' and "Delete Ticket" has none.
    EXPECT_EQ(plain.accessKey(), 0);
    EXPECT_EQ(amp.accessKey(), 'C');
    f.pressAlt('e');
    // Alt matching ignores case: 'e' pressed "Press &Enter to Start" and skipped the hidden
    // "&Edit"; the Alt press also moved the focus to the amp button.
    f.keyPress({KeyCode::Character, 'c', /*alt=*/true});
    f.pressAlt('d');                        // no button has D
    f.keyPress({KeyCode::Character, 'E'});  // without Alt: nothing
    EXPECT_EQ(pressed, "start amp ");
    EXPECT_TRUE(amp.hasFocus());
}

TEST(Form, EnterAndSpacePressTheFocusedButtonAndNothingElse) {
    Form f("f");
    Button& b = f.addButton("B");
    TextBox& t = f.addTextBox("T");
    Label& l = f.addLabel("L");
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    // Enter and Space each click the focused button once, while 'q' and Escape do nothing, giving
    // two clicks.
    f.setFocus(&b);
    f.keyPress(key(KeyCode::Enter));
    f.keyPress({KeyCode::Character, ' '});
    f.keyPress({KeyCode::Character, 'q'});
    f.keyPress(key(KeyCode::Escape));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(f.setFocus(&l));  // a label cannot hold the focus
    EXPECT_TRUE(b.hasFocus());
    f.setFocus(&t);
    f.keyPress(key(KeyCode::Enter));
    EXPECT_EQ(t.text(), "");
}

TEST(Form, TabWalksTheVisibleTabStopsInTabOrder) {
    Form f("f");
    Button& a = f.addButton("A");
    Button& b = f.addButton("B");
    Button& c = f.addButton("C");
    TextBox& d = f.addTextBox("D");
    ListBox& list = f.addListBox("List1");
    d.tabStop = false;
    list.tabStop = false;
    f.setTabOrder({&c, &a, &b});
    // focusFirst starts at the first entry of the given tab order, and Tab wraps from its end back
    // to its start.
    f.focusFirst();
    EXPECT_TRUE(c.hasFocus());
    std::string order;
    for (int i = 0; i < 4; ++i) {
        order += f.focused()->name();
        f.keyPress(key(KeyCode::Tab));
    }
    EXPECT_EQ(order, "CABC");

    a.setVisible(false);  // hidden buttons are passed over
    f.setFocus(&c);
    f.keyPress(key(KeyCode::Tab));
    EXPECT_TRUE(b.hasFocus());
    f.keyPress({KeyCode::Tab, 0, false, /*shift=*/true});
    EXPECT_TRUE(c.hasFocus());

    // From a box that is no tab stop, Tab goes on from its place in the order.
    f.setFocus(&d);
    f.keyPress(key(KeyCode::Tab));
    EXPECT_TRUE(c.hasFocus());

    // Hiding the focused control moves the focus on.
    c.setVisible(false);
    EXPECT_TRUE(b.hasFocus());
    EXPECT_FALSE(f.setFocus(&c));
}

TEST(Form, ClicksOnHiddenControlsAndListsOutOfRangeDoNothing) {
    Form f("f");
    Button& b = f.addButton("B");
    ListBox& list = f.addListBox("List1");
    int clicks = 0;
    std::vector<std::string> picked;
    b.onClick = [&] { ++clicks; };
    list.onClick = [&] { picked.push_back(list.text()); };
    b.setVisible(false);
    // A click on a hidden button runs nothing.
    f.click(b);
    EXPECT_EQ(clicks, 0);

    EXPECT_EQ(list.text(), "");
    list.addItem("725");
    list.addItem("711");  // kept in the order added
    // Index 5 of a two-item list reports nothing; each click on index 1 is reported, even when the
    // same item is clicked twice.
    f.clickListItem(list, 5);
    f.clickListItem(list, 1);
    f.clickListItem(list, 1);  // every click is reported
    EXPECT_EQ(picked, (std::vector<std::string>{"711", "711"}));
    EXPECT_EQ(list.items(), (std::vector<std::string>{"725", "711"}));
    // Clearing the list leaves no selection: empty text and index -1.
    list.clear();
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(ScriptedDialogs, RecordWhatWasAskedAndAnswerFromTheQueue) {
    ScriptedDialogs d;
    // An Ok message is answered Ok without taking from the queue; Yes/No messages take from
    // answers and get No once it is empty; inputs give "" as Cancel once empty. Every call,
    // message or input, is recorded in asked.
    d.answers = {Answer::Yes};
    d.inputs = {"725"};
    EXPECT_EQ(d.message("You Must enter a Number between 1 and 40", "WARNING", MsgStyle::Ok), Answer::Ok);
    EXPECT_EQ(d.message("Overwrite?", "DRAW ALERT", MsgStyle::YesNoExclamation), Answer::Yes);
    EXPECT_EQ(d.message("Again?", "DRAW ALERT", MsgStyle::YesNoExclamation), Answer::No);
    EXPECT_EQ(d.input("Enter the draw number", "Draw Number"), "725");
    EXPECT_EQ(d.input("Enter the draw number", "Draw Number"), "");  // Cancel
    ASSERT_EQ(d.asked.size(), 5u);
    EXPECT_EQ(d.asked[0].title, "WARNING");
    EXPECT_TRUE(d.asked[3].isInput);
}

namespace {

// Two screens that count their showings and keep a variable across them.
struct Counter : Screen {
    // Two screens that move to each other on Alt+N and end the program on Alt+X; builds and loads
    // count the calls, and kept is a plain member the test sets to see whether it survives.
    explicit Counter(App& app, std::string name = "One") : Screen(app, std::move(name)) {}
    int builds = 0, loads = 0, kept = 0;
    std::string loadSawText;
    void build(Form& f) override {
        ++builds;
        f.addTextBox("T").setText("design");
        Button& next = f.addButton("Next");
        next.caption = "&Next";
        next.onClick = [this] { onNext(); };
        Button& quit = f.addButton("Quit");
        quit.caption = "E&xit";
        quit.onClick = [this] { app().end(); };
    }
    void load() override {
        ++loads;
        loadSawText = form()->textBox("T").text();
    }
    virtual void onNext();
};

struct Other : Counter {
    explicit Other(App& app) : Counter(app, "Two") {}
    void onNext() override;
};

void Counter::onNext() { app().moveTo<Other>(*this); }
void Other::onNext() { app().moveTo<Counter>(*this); }

}  // namespace

TEST(App, ScreensAreRebuiltAtEveryShowingAndKeepTheirVariables) {
    ScriptedDialogs d;
    App app(d);
    app.start<Counter>();
    Counter& one = app.screen<Counter>();
    EXPECT_EQ(one.loadSawText, "design");  // the load step runs on the built controls
    one.form()->textBox("T").setText("typed");
    one.kept = 7;

    one.form()->pressAlt('n');
    Other& two = app.screen<Other>();
    EXPECT_FALSE(one.isOpen());  // one window at a time
    EXPECT_TRUE(two.isOpen());
    EXPECT_EQ(app.openScreen(), &two);
    app.collect();

    // Coming back to the first screen builds and loads it a second time: the box shows its
    // designed text again, but kept still holds 7.
    two.form()->pressAlt('n');
    EXPECT_EQ(app.openScreen(), &one);
    EXPECT_EQ(one.builds, 2);
    EXPECT_EQ(one.loads, 2);
    EXPECT_EQ(one.form()->textBox("T").text(), "design");  // controls as designed again
    EXPECT_EQ(one.kept, 7);                                // variables survive

    // Exit ends the program, no window is open afterwards, and a later start opens nothing.
    one.form()->pressAlt('x');
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.openScreen(), nullptr);
    app.start<Other>();  // nothing opens once the program has ended
    EXPECT_EQ(app.openScreen(), nullptr);
}

TEST(App, ClosingTheOpenWindowEndsTheProgram) {
    ScriptedDialogs d;
    App app(d);
    app.start<Counter>();
    // Closing the only open window both ends the program and leaves the screen closed.
    app.windowClosed(*app.screen<Counter>().form());
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.screen<Counter>().isOpen());
}

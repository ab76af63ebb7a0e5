// What a screen reader finds in the windows: every control's role, name and
// states, and the model's focus moves as it is told of them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QInputDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/design.h"
#include "app/qt/control_widget.h"
#include "app/start_screen.h"
#include "draws/main_menu.h"
#include "support/temp_folder.h"
#include "test_screens.h"

using namespace ps;
using namespace ps::test;

namespace {

// The interface assistive technology would query for the widget; the tests read roles, names,
// states and actions through it and never delete it.
QAccessibleInterface* reader(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// One notification Qt sent: its kind and the object it concerns.
struct Heard {
    QAccessible::Event type;
    QObject* object;
};
// A plain global, because the handler Qt accepts is a bare function pointer and cannot capture; it
// is null whenever no Listener lives, so record then drops events.
std::vector<Heard>* told = nullptr;

void record(QAccessibleEvent* e) {
    if (told) told->push_back({e->type(), e->object()});
}

// Listens as a screen reader would while it lives. Qt tells of nothing
// until it believes one is listening, which a platform without assistive
// technology (offscreen) never does: there only the states can be checked.
class Listener {
public:
    // before_ is initialised first, by declaration order, so record is installed and the previous
    // handler kept before activity is forced on; told is set before setActive so no event from
    // activation is missed.
    Listener() : before_(QAccessible::installUpdateHandler(record)), wasActive_(QAccessible::isActive()) {
        told = &events;
        QAccessible::setActive(true);
    }
    // Undoes the constructor in reverse, and clears told so a later event cannot write into the
    // destroyed vector.
    ~Listener() {
        QAccessible::setActive(wasActive_);
        QAccessible::installUpdateHandler(before_);
        told = nullptr;
    }
    // A copy would restore the old handler and clear told a second time, under the other's feet.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // What was told of taking the focus, in order.
    std::vector<QObject*> focusMoves() const {
        std::vector<QObject*> out;
        for (const Heard& h : events) {
            if (h.type == QAccessible::Focus) out.push_back(h.object);
        }
        return out;
    }
    // True if any recorded event matches both the kind and the object.
    bool heardOf(QAccessible::Event type, QObject* object) const {
        for (const Heard& h : events) {
            if (h.type == type && h.object == object) return true;
        }
        return false;
    }
    void clear() { events.clear(); }
    // Tests check recorded events only when this is true; the states are checked either way.
    static bool hearing() { return QAccessible::isActive(); }

    // Every event since construction or the last clear, oldest first.
    std::vector<Heard> events;

private:
    QAccessible::UpdateHandler before_;
    bool wasActive_;
};

}  // namespace

using Accessibility = QtFixture;

// Builds one form with a control of every kind, then checks what a reader reports for each before
// and after the model changes.
TEST_F(Accessibility, EveryControlHasARoleANameAndItsStates) {
    Button *exit = nullptr, *fish = nullptr, *card = nullptr, *spare = nullptr;
    Label *label = nullptr, *shadow = nullptr, *verdict = nullptr;
    TextBox *drawBox = nullptr, *line = nullptr, *letter = nullptr, *prizes = nullptr;
    ListBox* list = nullptr;
    Picture* notes = nullptr;
    DocumentBox* logo = nullptr;
    int exits = 0;
    QWidget* w = open<ScreenA>([&](ScreenA&, Form& f) {
        f.caption = "Lotto Prizesifter";
        shadow = &f.addLabel("Label7");
        shadow->place(120, 360, 90, 5790);
        // A decorative control is left out of the window's children, checked below.
        shadow->accessible.decorative = true;
        letter = &f.addTextBox("TextATxt", 1);
        letter->place(450, 1500, 300, 250);
        letter->setText("A.");
        letter->locked = true;
        letter->tabStop = false;
        line = &f.addTextBox("LineA", 1);
        line->place(885, 1500, 300, 250);
        line->setText("05 ");
        line->tabStop = true;
        line->accessible.name = "Line A, number 1";
        // Ties the box to its row's letter, giving the Label/Labelled pair of relations checked
        // below.
        line->accessible.label = letter;
        line->accessible.entry = true;
        // A typed box is locked, and still a number box.
        TextBox& typed = f.addTextBox("LineA", 2);
        typed.place(1185, 1500, 300, 250);
        typed.locked = true;
        typed.tabStop = false;
        typed.accessible.name = "Line A, number 2";
        typed.accessible.entry = true;
        prizes = &f.addTextBox("TxtLottoPrizes");
        prizes->setText("LOTTO PRIZES");
        prizes->tabStop = false;
        verdict = &f.addLabel("LblYouveWon");
        // An announced label reads as a Notification, and raises an Alert when it is shown.
        verdict->accessible.announced = true;
        verdict->setVisible(false);
        exit = &f.addButton("CmdEnd");
        // A single & marks the access key, so the name reads "Exit" and the accelerator "Alt+X";
        // the "&&" below is a literal ampersand, read as "Fish & Chips".
        exit->caption = "E&xit";
        exit->tooltip = "Exit Prizesifter";
        exit->onClick = [&exits] { ++exits; };
        fish = &f.addButton("BtnFish");
        fish->caption = "Fish && &Chips";
        fish->accessible.description = "Is the fish fresh";
        card = &f.addButton("Btn1Lotto");
        card->picture = "lotto";
        card->tooltip = "Click to start Lotto";
        spare = &f.addButton("BtnSpare");
        spare->caption = "&Spare";
        spare->setVisible(false);
        label = &f.addLabel("LblDrawsAvailble");
        label->caption = "Draws Entered";
        drawBox = &f.addTextBox("TxtDrawBox");
        drawBox->setText("725");
        drawBox->locked = true;
        list = &f.addListBox("List1");
        list->place(3480, 7000, 735, 1200);
        list->tooltip = "Draw Numbers";
        for (const char* d : {"700", "725"}) list->addItem(d);
        // Selects "725", the second item, which becomes the list's value and its one selected row.
        list->select(1);
        notes = &f.addPicture("Image1");
        notes->picture = "banknotes";
        logo = &f.addDocument("OLE5");
        logo->document = "logo";
    });
    struct Case {
        Control* control;
        QAccessible::Role role;
        QString name;
        bool readOnly;
        bool invisible;
        bool focused;
    };
    // The readings per control. A locked box reads as StaticText unless it is marked as an entry,
    // as the second LineA box is, which stays EditableText but read-only. Only line reads as
    // focused. The hidden verdict has no caption yet, so its name is empty.
    const Case cases[] = {
        {letter, QAccessible::StaticText, "A.", true, false, false},
        {line, QAccessible::EditableText, "Line A, number 1", false, false, true},
        {form<ScreenA>().find("LineA", 2), QAccessible::EditableText, "Line A, number 2", true, false, false},
        {prizes, QAccessible::EditableText, "LOTTO PRIZES", false, false, false},
        {verdict, QAccessible::Notification, "", false, true, false},
        {exit, QAccessible::PushButton, "Exit", false, false, false},
        {fish, QAccessible::PushButton, "Fish & Chips", false, false, false},
        {card, QAccessible::PushButton, "Lotto", false, false, false},
        {spare, QAccessible::PushButton, "Spare", false, true, false},
        {label, QAccessible::StaticText, "Draws Entered", false, false, false},
        {drawBox, QAccessible::StaticText, "725", true, false, false},
        {list, QAccessible::List, "Draw Numbers", false, false, false},
        {notes, QAccessible::Graphic, "Banknotes", false, false, false},
        {logo, QAccessible::Graphic, "Prizesifter", false, false, false},
    };
    // Each control must also be a direct child of the window.
    for (const Case& c : cases) {
        // Failures name the control they came from.
        SCOPED_TRACE(c.control->id());
        QAccessibleInterface* a = reader(widget(*c.control));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        EXPECT_EQ(a->state().readOnly, c.readOnly);
        EXPECT_EQ(a->state().invisible, c.invisible);
        EXPECT_EQ(a->state().focused, c.focused);
        EXPECT_EQ(a->parent()->object(), w);
    }
    QAccessibleInterface* exitReader = reader(widget(*exit));
    EXPECT_EQ(exitReader->text(QAccessible::Description), "Exit Prizesifter");
    EXPECT_EQ(exitReader->text(QAccessible::Accelerator), "Alt+X");
    EXPECT_TRUE(exitReader->state().focusable);
    EXPECT_FALSE(reader(widget(*label))->state().focusable);
    EXPECT_EQ(reader(widget(*fish))->text(QAccessible::Description), "Is the fish fresh");

    // A number box: its text as text and value, labelled by its row's letter.
    QAccessibleInterface* lineReader = reader(widget(*line));
    EXPECT_EQ(lineReader->text(QAccessible::Value), "05 ");
    ASSERT_NE(lineReader->textInterface(), nullptr);
    // The trailing space counts: "05 " is three characters, read whole by text(0, 3).
    EXPECT_EQ(lineReader->textInterface()->text(0, 3), "05 ");
    EXPECT_EQ(lineReader->textInterface()->characterCount(), 3);
    // (Each pair tells what the other control is to this one.)
    const auto itsLabel = lineReader->relations(QAccessible::Label);
    ASSERT_EQ(itsLabel.size(), 1);
    EXPECT_EQ(itsLabel[0].first->object(), widget(*letter));
    const auto labelled = reader(widget(*letter))->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object(), widget(*line));

    // The window goes by its caption and points at the control the model gave the focus.
    QAccessibleInterface* window = reader(w);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Lotto Prizesifter");
    ASSERT_NE(window->focusChild(), nullptr);
    EXPECT_EQ(window->focusChild()->object(), widget(*line));
    // Its controls come in screen order, a row's letter before its boxes; a shadow is not among them.
    std::vector<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i) children.push_back(window->child(i)->object());
    EXPECT_EQ(std::count(children.begin(), children.end(), widget(*shadow)), 0);
    // Position of a control's widget among the window's children; an absent one gives childCount,
    // so an ordering check against it fails.
    const auto at = [&](Control* c) {
        return std::find(children.begin(), children.end(), widget(*c)) - children.begin();
    };
    EXPECT_LT(at(letter), at(line));
    EXPECT_LT(at(line), at(form<ScreenA>().find("LineA", 2)));
    // indexOfChild must agree with the order child(i) walks.
    EXPECT_EQ(window->indexOfChild(reader(widget(*line))), at(line));

    // A list's items are its children, the chosen one selected.
    QAccessibleInterface* listReader = reader(widget(*list));
    EXPECT_EQ(listReader->text(QAccessible::Value), "725");
    ASSERT_GE(listReader->childCount(), 2);
    // Rows 0 and 1 hold "700" and "725"; only row 1 is selected, from select(1) above.
    for (int row : {0, 1}) {
        QAccessibleInterface* item = listReader->child(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromStdString(list->items()[row]));
        EXPECT_EQ(item->state().selected, row == 1);
        EXPECT_EQ(item->parent()->object(), widget(*list));
        EXPECT_EQ(listReader->indexOfChild(item), row);
    }

    // The states follow the model after the next event.
    Listener listener;
    drawBox->locked = false;
    drawBox->setText("726");
    spare->setVisible(true);
    verdict->caption = "You have won a prize";
    verdict->setVisible(true);
    // Typing 7 into "05 " gives "705 ". The box's name is its fixed accessible name, so only a
    // TextInserted is expected, while drawBox, named by its text, changes name from "725" to
    // "726".
    line->typeChar('7');
    // The model changes reach the widgets only here; the readings below come after it.
    host.syncAll();
    // Unlocking turns drawBox from StaticText into EditableText.
    EXPECT_EQ(reader(widget(*drawBox))->role(), QAccessible::EditableText);
    EXPECT_EQ(reader(widget(*verdict))->text(QAccessible::Name), "You have won a prize");
    EXPECT_EQ(reader(widget(*line))->text(QAccessible::Value), "705 ");
    EXPECT_FALSE(reader(widget(*drawBox))->state().readOnly);
    EXPECT_EQ(reader(widget(*drawBox))->text(QAccessible::Name), "726");
    if (Listener::hearing()) {
        EXPECT_TRUE(listener.heardOf(QAccessible::NameChanged, widget(*drawBox)));
        EXPECT_TRUE(listener.heardOf(QAccessible::Alert, widget(*verdict)));
        EXPECT_TRUE(listener.heardOf(QAccessible::TextInserted, widget(*line)));
        EXPECT_FALSE(listener.heardOf(QAccessible::NameChanged, widget(*line)));
    }
    EXPECT_FALSE(reader(widget(*spare))->state().invisible);

    // A button is pressed through its action, as a click presses it; the access key goes with it.
    const QString pressAction = QAccessibleActionInterface::pressAction();
    const QString focusAction = QAccessibleActionInterface::setFocusAction();
    QAccessibleActionInterface* actions = exitReader->actionInterface();
    ASSERT_NE(actions, nullptr);
    // A button offers press and focus, in that order, with the press bound to its access key.
    EXPECT_EQ(actions->actionNames(), (QStringList{pressAction, focusAction}));
    EXPECT_EQ(actions->keyBindingsForAction(pressAction), QStringList{"Alt+X"});
    actions->doAction(pressAction);
    // Counts are read after the event loop has run, so work posted by the action has been done.
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 1);
    // Pressing through the action also moves the model's focus to the button, as a click does.
    EXPECT_EQ(form<ScreenA>().focused(), exit);
    // The focus action moves the model's focus; a label has no action.
    reader(widget(*line))->actionInterface()->doAction(focusAction);
    QCoreApplication::processEvents();
    EXPECT_EQ(form<ScreenA>().focused(), line);
    EXPECT_EQ(reader(widget(*label))->actionInterface()->actionNames(), QStringList{});
}

// Drives the focus by keys and by handlers, and checks each step's focus and the Focus events it
// raised.
TEST_F(Accessibility, ScreenReaderFollowsTheModelsFocusMoves) {
    TextBox *box1 = nullptr, *box2 = nullptr;
    Button* back = nullptr;
    QWidget* w = open<ScreenA>([&](ScreenA& s, Form& f) {
        box1 = &f.addTextBox("LineA", 1);
        box2 = &f.addTextBox("LineA", 2);
        back = &f.addButton("BtnBack");
        back->caption = "&Back";
        for (TextBox* b : {box1, box2}) b->tabStop = true;
        // Number boxes move on by themselves once two digits are in.
        box1->onChange = [box1, box2] {
            if (box1->text().size() == 2) box2->setFocus();
        };
        // box2 moves the focus back before opening its warning, so the move must be announced
        // before the box appears.
        box2->onChange = [&s, box1, box2] {
            if (box2->text().size() != 2) return;
            box1->setFocus();
            s.dialogs().message("You Must enter a Number between 1 and 40", "WARNING", MsgStyle::Ok);
        };
        back->onClick = [box1] { box1->setFocus(); };
    });
    Listener listener;
    QObject* const first = widget(*box1);
    QObject* const second = widget(*box2);
    QObject* const button = widget(*back);
    QAccessibleInterface* window = reader(w);
    auto focusChild = [window]() -> QObject* {
        return window->focusChild() ? window->focusChild()->object() : nullptr;
    };
    EXPECT_EQ(focusChild(), first);

    struct Step {
        const char* what;
        std::function<void()> act;
        QObject* focus;
        std::vector<QObject*> told;
    };
    // Traced: Tab goes box1 to box2 and then to the button; Space presses it and its handler
    // refocuses box1; "0" leaves box1 one character short; "5" makes "05" and moves to box2; "1"
    // leaves box2 at one character, so nothing moves and no Focus event is expected.
    const Step steps[] = {
        {"Tab", [&] { QTest::keyClick(w, Qt::Key_Tab); }, second, {second}},
        {"Tab to the button", [&] { QTest::keyClick(w, Qt::Key_Tab); }, button, {button}},
        {"a handler moves the focus", [&] { QTest::keyClick(w, Qt::Key_Space); }, first, {first}},
        {"a first digit stays", [&] { QTest::keyClick(w, Qt::Key_0); }, first, {}},
        {"a second digit moves on", [&] { QTest::keyClick(w, Qt::Key_5); }, second, {second}},
        {"typing on in the focused box", [&] { QTest::keyClick(w, Qt::Key_1); }, second, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared per step, so focusMoves holds only that step's events.
        listener.clear();
        step.act();
        EXPECT_EQ(focusChild(), step.focus);
        // Whichever control the model holds focused, its widget must report the focused state.
        EXPECT_TRUE(reader(widget(*form<ScreenA>().focused()))->state().focused);
        if (Listener::hearing()) {
            EXPECT_EQ(listener.focusMoves(), step.told);
        }
    }

    // The second box's warning: the reader knows of the focus move before the box opens.
    QObject* focusAsTheBoxOpened = nullptr;
    std::vector<QObject*> toldAsTheBoxOpened;
    // Runs with the box open: records where the focus is and what was announced, then closes the
    // box on the next turn of the event loop. The QPointer keeps the timer from touching a dialog
    // already gone.
    dialogs.onOpen = [&](QDialog& box) {
        focusAsTheBoxOpened = focusChild();
        toldAsTheBoxOpened = listener.focusMoves();
        QPointer<QDialog> open(&box);
        QTimer::singleShot(0, [open] {
            if (open) open->accept();
        });
    };
    listener.clear();
    // box2 holds "1", so "2" makes "12", two characters, which sends the focus to box1 and then
    // opens the warning.
    QTest::keyClick(w, Qt::Key_2);
    EXPECT_EQ(focusAsTheBoxOpened, first);
    if (Listener::hearing()) {
        EXPECT_EQ(toldAsTheBoxOpened, std::vector<QObject*>{first});
    }
}

namespace {

// A control's reader by the control's name.
QAccessibleInterface* readerOf(QtHost& host, Form& f, const std::string& name, int index = -1) {
    // Null when the form has no such control, which the callers' ASSERT_NE catches; index -1 looks
    // a control up without an index.
    Control* c = f.find(name, index);
    return c ? reader(host.widget(*c)) : nullptr;
}

}  // namespace

TEST_F(Accessibility, StartScreenAndMainMenuReadOutTheirControls) {
    // The real screens are opened inside a scoped temporary folder, after installDraw725 has run.
    ScopedTempFolder folder;
    installDraw725();
    struct Expect {
        const char* name;
        int index;
        QAccessible::Role role;
        const char* text;
    };
    const Expect start[] = {
        {"BtnStart", -1, QAccessible::PushButton, "Press Enter to Start"},
        {"CmdReadme", -1, QAccessible::PushButton, "Readme"},
        {"CmdForm1Exit", -1, QAccessible::PushButton, "Exit"},
        {"BtnPowerBall", -1, QAccessible::PushButton, "PowerBall"},
        {"Label5", -1, QAccessible::StaticText, "Check your Lotto tickets for prizes"},
        {"Image1", -1, QAccessible::Graphic, "Banknotes"},
    };
    const Expect menu[] = {
        {"BtnEnterLottoDrawNumbers", -1, QAccessible::PushButton, "Enter Lotto Winning Numbers"},
        {"BtnCheckTickets", -1, QAccessible::PushButton, "Check Your Tickets"},
        {"CmdEnd", -1, QAccessible::PushButton, "Exit"},
        {"LblDraw", -1, QAccessible::StaticText, "Current Draw Number"},
        {"TxtDrawBox", -1, QAccessible::EditableText, "Current draw number"},
        {"TxtDrawnNumbers2", 7, QAccessible::EditableText, "Drawn bonus number"},
        {"TxtDrawnNumbers", 1, QAccessible::EditableText, "Number 1"},
        {"List1", -1, QAccessible::List, "Draw Numbers"},
    };
    // Generic in expected, so it takes both tables whatever their lengths.
    auto check = [&](ScreenId id, const auto& expected) {
        app.start(id);
        Form& f = *app.screen(id).form();
        QWidget* w = host.window(f);
        ASSERT_NE(w, nullptr);
        for (const Expect& e : expected) {
            SCOPED_TRACE(e.name);
            QAccessibleInterface* a = readerOf(host, f, e.name, e.index);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), e.role);
            EXPECT_EQ(a->text(QAccessible::Name), e.text);
        }
        // No control is left a nameless filler, and the focus is where the model has it.
        QAccessibleInterface* window = reader(w);
        int focused = 0;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* c = window->child(i);
            // A Client role means no proper role was given; the object name tells which control it
            // was.
            EXPECT_NE(c->role(), QAccessible::Client) << c->object()->objectName().toStdString();
            if (c->state().focused) ++focused;
        }
        // Exactly one child may report the focus.
        EXPECT_EQ(focused, 1);
        for (const auto& c : f.controls()) {
            // For every text box, the read-only state must equal the model's locked flag.
            if (c->kind() != Kind::TextBox) continue;
            EXPECT_EQ(reader(host.widget(*c))->state().readOnly, static_cast<TextBox&>(*c).locked) << c->id();
        }
        ASSERT_NE(window->focusChild(), nullptr);
        EXPECT_EQ(window->focusChild()->object(), host.widget(*f.focused()));
        // Each screen is closed and settled before the next opens, so the next check finds only
        // its own window.
        app.close(app.screen(id));
        settle();
    };
    check(ScreenId::Start, start);
    check(ScreenId::MainMenu, menu);
}

TEST_F(Accessibility, ScreenReaderFollowsTheMainMenusDrawEntry) {
    ScopedTempFolder folder;
    installDraw725();
    app.start(ScreenId::MainMenu);
    Form& f = *app.screen(ScreenId::MainMenu).form();
    QWidget* w = host.window(f);
    // The draw number asked for first.
    dialogs.onOpen = [](QDialog& box) {
        QPointer<QDialog> open(&box);
        QTimer::singleShot(0, [open] {
            if (!open) return;
            static_cast<QInputDialog&>(*open).setTextValue("726");
            open->accept();
        });
    };
    Listener listener;
    QWidget* const box1 = host.widget(*f.find("TxtDrawnNumbers", 1));
    QWidget* const box2 = host.widget(*f.find("TxtDrawnNumbers", 2));
    // Alt+L is followed by the input box; once it is answered, the focus must be on the first
    // drawn-number box.
    QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);
    ASSERT_NE(reader(w)->focusChild(), nullptr);
    EXPECT_EQ(reader(w)->focusChild()->object(), box1);
    if (Listener::hearing()) {
        // Only the last Focus event is checked, since more than one may come before it.
        EXPECT_EQ(listener.focusMoves().back(), box1);
    }
    listener.clear();
    // Two digits fill the first box, which moves the focus to the second, the only move announced.
    QTest::keyClicks(w, "05");
    EXPECT_EQ(reader(w)->focusChild()->object(), box2);
    if (Listener::hearing()) {
        EXPECT_EQ(listener.focusMoves(), std::vector<QObject*>{box2});
    }
    EXPECT_EQ(readerOf(host, f, "TxtDrawnNumbers", 1)->text(QAccessible::Value), "05 ");
    EXPECT_TRUE(readerOf(host, f, "TxtDrawnNumbers", 2)->state().focused);
    EXPECT_FALSE(readerOf(host, f, "TxtDrawnNumbers", 1)->state().focused);
}

namespace {

// The window's children as a screen reader walks them.
std::vector<QObject*> readOut(QWidget* window) {
    QAccessibleInterface* w = reader(window);
    std::vector<QObject*> out;
    for (int i = 0; i < w->childCount(); ++i) out.push_back(w->child(i)->object());
    return out;
}

// Whether the control's widget is among its window's children as a reader walks them.
bool isReadOut(QtHost& host, const Control& c) {
    const std::vector<QObject*> children = readOut(host.window(c.form()));
    return std::find(children.begin(), children.end(), host.widget(c)) != children.end();
}

}  // namespace

// For each screen, the controls a sighted user sees are the window's children and the rest are
// not, even after a ticket is typed.
TEST_F(Accessibility, OnlyWhatASightedUserSeesIsReadOut) {
    ScopedTempFolder folder;
    installDraw725();
    struct Step {
        const char* what;
        ScreenId screen;
        // Run once the screen has opened; an empty one is skipped.
        std::function<void(Form&)> input;  // from the screen as it opens
        // readOut lists controls that must be among the window's children, left those that must
        // not.
        std::vector<std::pair<const char*, int>> readOut, left;
    };
    // Opens a new ticket, chooses line D and types keys into the form.
    const auto typeTicket = [](const std::string& keys) {
        return [keys](Form& f) {
            f.click(*f.find("BtnCheckNewTicket"));
            f.click(*f.find("BtnLineD"));
            f.typeText(keys);
        };
    };
    // 48 digits make four lines of six two-digit numbers, 24 boxes, so LineA 1 to 24 are read out
    // on the Lotto screen and box 25 is not.
    const std::string ticket =
        "030911172230"
        "010203040506"
        "010203040507"
        "010203040508";
    const Step steps[] = {
        {"the start screen's sample ticket is a picture",
         ScreenId::Start,
         {},
         {{"BtnStart", -1}, {"Label5", -1}},
         {{"LineA", 1}, {"LineA", 30}, {"TextATxt", 1}}},
        {"the main menu's sample ticket and empty prize grid are pictures; hidden buttons are not there",
         ScreenId::MainMenu,
         {},
         {{"TxtLottoPrizes", -1}, {"BtnCheckTickets", -1}},
         {{"LineA", 8}, {"TextATxt", 2}, {"IntResult", 1}, {"IntResult", 84}, {"Btn1Lotto", -1}, {"BtnCancel", -1}}},
        {"a Lotto ticket of four lines: the parking box lies under its cover",
         ScreenId::Lotto,
         typeTicket(ticket),
         {{"LineA", 1}, {"LineA", 24}, {"IntResult", 24}, {"CmdShowResults", -1}},
         {{"LineA", 25}, {"LineA", 88}, {"BtnCheckNewTicket", -1}}},
        {"a Powerball ticket of four lines, a number for each line: the column's parking box lies under its cover",
         ScreenId::Powerball,
         [&](Form& f) {
             typeTicket(ticket)(f);
             f.click(*f.find("BtnNo"));
             // Four two-digit numbers, one per line, so TxtPowerBall 4 is read out and 5 is not.
             f.typeText("01020304");
         },
         {{"LineA", 24}, {"TxtPowerBall", 4}},
         {{"LineA", 25}, {"TxtPowerBall", 5}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        app.start(step.screen);
        Form& f = *app.screen(step.screen).form();
        // host.feed applies the input to the opened form.
        if (step.input) host.feed(&f, step.input);
        for (const auto& [name, index] : step.readOut) {
            const Control& c = *f.find(name, index);
            EXPECT_TRUE(isReadOut(host, c)) << c.id();
            EXPECT_FALSE(reader(host.widget(c))->state().invisible) << c.id();
        }
        for (const auto& [name, index] : step.left) {
            const Control& c = *f.find(name, index);
            EXPECT_FALSE(isReadOut(host, c)) << c.id();
            // Decorative controls are only required to be absent; the rest must also be invisible,
            // not editable and offer no action.
            if (c.accessible.decorative) continue;
            // Reached another way, it is out of sight and offers nothing to do.
            EXPECT_TRUE(reader(host.widget(c))->state().invisible) << c.id();
            EXPECT_FALSE(reader(host.widget(c))->state().editable) << c.id();
            EXPECT_EQ(reader(host.widget(c))->actionInterface()->actionNames(), QStringList{}) << c.id();
        }
        app.close(app.screen(step.screen));
        settle();
    }
}

namespace {

// Which kind of box the Ask button opens in each case.
enum class BoxKind { Input, Message, YesNo };

}  // namespace

// With each kind of box open, no route reaches the controls behind it, and once it closes they
// work again.
TEST_F(Accessibility, NothingIsDoneBehindAnOpenBoxThatAClickCouldNotDo) {
    const QString pressAction = QAccessibleActionInterface::pressAction();
    const QString focusAction = QAccessibleActionInterface::setFocusAction();
    struct Case {
        const char* what;
        BoxKind box;
    };
    const Case cases[] = {
        {"an input box", BoxKind::Input}, {"a message box", BoxKind::Message}, {"a Yes/No box", BoxKind::YesNo}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        int restarts = 0, picks = 0, asked = 0;
        Button *ask = nullptr, *restart = nullptr;
        TextBox* box = nullptr;
        ListBox* list = nullptr;
        QWidget* w = open<ScreenA>([&](ScreenA& s, Form& f) {
            ask = &placed(f.addButton("BtnAsk"), {600, 600, 1500, 375});
            ask->caption = "&Ask";
            ask->onClick = [&s, &asked, kind = k.box] {
                ++asked;
                switch (kind) {
                    case BoxKind::Input: s.dialogs().input("Enter the Draw Number", "Draw Number"); break;
                    case BoxKind::Message:
                        s.dialogs().message("This is an incorrect number", "WARNING", MsgStyle::Ok);
                        break;
                    case BoxKind::YesNo: s.dialogs().message("Delete it?", "Delete Ticket", MsgStyle::YesNo); break;
                }
            };
            restart = &placed(f.addButton("BtnRestart"), {600, 1200, 1500, 375});
            restart->caption = "&Restart";
            restart->onClick = [&s, &restarts] {
                ++restarts;
                // A restart would switch screens, which the open-screen check inside the hook
                // would catch.
                s.app().moveTo<ScreenB>(s);
            };
            box = &placed(f.addTextBox("LineA", 1), {600, 1800, 300, 250});
            box->accessible.entry = true;
            list = &placed(f.addListBox("List1"), {3000, 600, 735, 1230});
            for (const char* d : {"700", "725"}) list->addItem(d);
            list->onClick = [&picks] { ++picks; };
        });
        QAccessibleInterface* restartReader = reader(widget(*restart));
        QAccessibleInterface* boxReader = reader(widget(*box));
        QAccessibleInterface* listReader = reader(widget(*list));
        // selectRow needs the list's table interface, used below both while the box is open and
        // after it has closed.
        ASSERT_NE(listReader->tableInterface(), nullptr);
        bool opened = false;
        // Runs while the box is open, after the Ask click has opened it.
        dialogs.onOpen = [&](QDialog& d) {
            opened = true;
            QPointer<QDialog> open(&d);
            // Nothing is offered...
            for (QAccessibleInterface* a : {restartReader, boxReader, listReader, listReader->child(0)}) {
                EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{})
                    << a->text(QAccessible::Name).toStdString();
            }
            // Selecting a row is refused outright while the box is open.
            EXPECT_FALSE(listReader->tableInterface()->selectRow(1));
            // ...nothing asked for is done: not as asked, not from a request made
            // before the box opened, not from a key sent to the window itself.
            restartReader->actionInterface()->doAction(pressAction);
            boxReader->actionInterface()->doAction(focusAction);
            listReader->child(1)->actionInterface()->doAction(pressAction);
            static_cast<ControlWidget*>(widget(*restart))->pressLater();
            static_cast<ControlWidget*>(widget(*box))->focusLater();
            static_cast<ControlWidget*>(widget(*list))->clickItemLater(1);
            QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
            // Both calls let any queued request run before the counts and the focus are read.
            QCoreApplication::processEvents();
            settle();
            // The box must still be open, with the screen, the focus and the counts untouched.
            EXPECT_TRUE(open);
            EXPECT_EQ(restarts, 0);
            EXPECT_EQ(picks, 0);
            EXPECT_EQ(app.openScreen(), &app.screen<ScreenA>());
            EXPECT_EQ(form<ScreenA>().focused(), ask);
            // Closed only after this hook returns, on the next loop turn, and only if still there.
            QTimer::singleShot(0, [open] {
                if (open) open->reject();
            });
        };
        QTest::mouseClick(widget(*ask), Qt::LeftButton);
        // Cleared so a later box is not answered by this hook, whose captures belong to this case.
        dialogs.onOpen = nullptr;
        ASSERT_TRUE(opened);
        ASSERT_EQ(asked, 1);

        // Once it has closed, the window is as it was and takes them again.
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(picks, 0);
        // -1 means no row is chosen: the item click queued while the box was open did not happen
        // once it closed either.
        EXPECT_EQ(list->listIndex(), -1);
        EXPECT_EQ(form<ScreenA>().focused(), ask);
        EXPECT_EQ(restartReader->actionInterface()->actionNames(), (QStringList{pressAction, focusAction}));
        // Now the row is selected and, after the event loop runs, its click handler counts one
        // pick.
        EXPECT_TRUE(listReader->tableInterface()->selectRow(1));
        QCoreApplication::processEvents();
        EXPECT_EQ(picks, 1);
        EXPECT_EQ(list->listIndex(), 1);
        // Closed and settled so the next case opens a fresh ScreenA.
        app.close(app.screen<ScreenA>());
        settle();
    }
}

TEST_F(Accessibility, AWindowClosedWhileItsBoxIsOpenGoesOnlyOnceTheBoxHasClosed) {
    Button* ask = nullptr;
    // A QPointer, so it reads as null once the window has been deleted.
    QPointer<QWidget> window = open<ScreenA>([&](ScreenA& s, Form& f) {
        ask = &placed(f.addButton("BtnAsk"), {600, 600, 1500, 375});
        ask->onClick = [&s] { s.dialogs().message("This is an incorrect number", "WARNING", MsgStyle::Ok); };
    });
    bool opened = false;
    dialogs.onOpen = [&](QDialog& d) {
        opened = true;
        QPointer<QDialog> box(&d);
        // The program itself moves on behind the box.
        app.moveTo<ScreenB>(app.screen<ScreenA>());
        QCoreApplication::processEvents();
        settle();
        EXPECT_TRUE(box);
        EXPECT_TRUE(window);
        QTimer::singleShot(0, [box] {
            // Closed on the next loop turn, after this hook has returned.
            if (box) box->reject();
        });
    };
    QTest::mouseClick(widget(*ask), Qt::LeftButton);
    dialogs.onOpen = nullptr;
    ASSERT_TRUE(opened);
    // With the box closed, the delayed close goes ahead: the window is gone and ScreenB is the
    // open screen.
    settle();
    EXPECT_FALSE(window);
    EXPECT_EQ(app.openScreen(), &app.screen<ScreenB>());
}

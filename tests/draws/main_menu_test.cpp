/*
 * Drives the main menu headless through an App built on ScriptedDialogs, in a temporary folder
 * that each test fills with draw and ticket files. Most tests call install(), open the menu with
 * app.show, then read its text boxes, lists, focus and button visibility through the fixture's
 * helpers. A snapshot of the folder taken before an action and compared after it proves which
 * files the menu wrote, and dialogs.asked records every message box it raised. Picks go through
 * clickListItem on List1, and the game choice is entered with Alt+Y and left with Alt+C.
 */
#include "draws/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/start_screen.h"
#include "checking/checking_screen.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

using Texts = std::vector<std::string>;

const char* const file700 = "700\r\nX0102030405060708\r\nZ09101112\r\n";
// Draw 700 comes before draw 711, so the eighth box shows a blank instead of the file's "08".
const Texts lotto700 = {"01", "02", "03", "04", "05", "06", "07", " "};
const Texts lotto725 = {"03", "09", "17", "22", "30", "38", "11", "04"};
const Texts strike700 = {"09", "10", "11", "12"};
// The pairs after the marker of "Z17033822": 17, 03, 38, 22.
const Texts strike725 = {"17", "03", "38", "22"};

class MainMenuTest : public TempFolder {
protected:
    // The installation's files: draw 725 current, draw 700 stored.
    void install() {
        installDraw725();
        put("700", file700);
    }

    // Each show makes the menu read the current draw again, so a test can change files and call
    // open() a second time to see them.
    Form& open() {
        app.show(app.screen<MainMenu>());
        return form();
    }
    MainMenu& menu() { return app.screen<MainMenu>(); }
    Form& form() { return *menu().form(); }

    // Control arrays count from 1; the default index is used for single boxes such as TxtDrawBox.
    std::string text(const std::string& name, int index = -1) { return form().textBox(name, index).text(); }
    Texts lottoBoxes() {
        Texts out;
        for (int k = 1; k <= 8; ++k) out.push_back(text("TxtDrawnNumbers2", k));
        return out;
    }
    Texts strikeBoxes() {
        Texts out;
        for (int k = 1; k <= 4; ++k) out.push_back(text("TxtStrikeNumbers2", k));
        return out;
    }
    Texts items(const std::string& list) { return form().listBox(list).items(); }
    // find is dereferenced unchecked, so the name must be a control on the form.
    bool shown(const std::string& name) { return form().find(name)->visible(); }
    std::string focused() { return form().focused() ? form().focused()->id() : "(none)"; }
    // Clicks List1 at the position of the item's text. If the item is not listed, the assertion
    // fails and returns from this helper only, without clicking.
    void pick(const std::string& item) {
        ListBox& list = form().listBox("List1");
        const auto& all = list.items();
        const auto it = std::find(all.begin(), all.end(), item);
        ASSERT_NE(it, all.end()) << item;
        form().clickListItem(list, static_cast<int>(it - all.begin()));
    }
    // True checks the menu state; false checks the game choice. Restart and End are shown in both.
    void expectMenuButtons(bool menuState) {
        for (const char* name : {"BtnEnterLottoDrawNumbers", "BtnEnterStrikeNumbers", "BtnCheckTickets"}) {
            EXPECT_EQ(shown(name), menuState) << name;
        }
        for (const char* name : {"BtnPowerBall", "Btn1Lotto", "Btn2Strike", "BtnCancel"}) {
            EXPECT_EQ(shown(name), !menuState) << name;
        }
        EXPECT_TRUE(shown("BtnRestart"));
        EXPECT_TRUE(shown("CmdEnd"));
    }

    // Declared before app so that app is built on a dialogs object that already exists.
    ScriptedDialogs dialogs;
    App app{dialogs};
};

}  // namespace

// "0725" is not plain number text, "1501" is past 1500 and "5" is a folder, so List1 holds only
// 700 and 725. Of the tickets, only "Lotto # 3" and "Lotto # 12" are listed; "Lotto # 07", "Lotto
// # 101" and the Strike ticket are not.
TEST_F(MainMenuTest, LoadShowsTheCurrentDrawAndListsDrawsAndLottoTickets) {
    install();
    put("0725", draw725File);
    put("1501", "1501\r\n\r\n\r\n");
    for (const char* name : {"Lotto # 3", "Lotto # 12", "Lotto # 07", "Lotto # 101", "Strike # 4"}) {
        put(name, " 4 \r\n");
    }
    std::filesystem::create_directory("5");
    const auto before = snapshot();

    open();
    EXPECT_EQ(text("TxtDrawBox"), "725");
    EXPECT_EQ(lottoBoxes(), lotto725);
    EXPECT_EQ(strikeBoxes(), strike725);
    EXPECT_EQ(items("List1"), (Texts{"700", "725"}));
    EXPECT_EQ(items("LstLottoTicket"), (Texts{"Lotto # 3", "Lotto # 12"}));
    EXPECT_EQ(focused(), "BtnEnterLottoDrawNumbers");
    expectMenuButtons(true);
    EXPECT_EQ(menu().drawNo(), "725");
    EXPECT_EQ(menu().lottoLine(), "X0309172230381104");
    EXPECT_EQ(menu().strikeLine(), "Z17033822");
    // Loading writes nothing and asks nothing.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(dialogs.asked.empty());
}

// The seventh box always shows "11", while the eighth shows "04" only from 711 on. "0725" counts
// as 725, and "725abc" counts by its leading value 725.
TEST_F(MainMenuTest, PowerballNumberIsBlankBeforeDraw711) {
    const struct {
        const char* drawNo;
        const char* powerball;
    } cases[] = {
        {"710", " "},
        {"711", "04"},
        {"0725", "04"},
        {"0710", " "},
        // No strict number: the leading value decides.
        {"725abc", "04"},
        {"abc", " "},
    };
    for (const auto& c : cases) {
        const std::string no = c.drawNo;
        put("DrawNumber", no + "\r\n");
        put(no, no + "\r\nX0309172230381104\r\nZ17033822\r\n");
        open();
        EXPECT_EQ(text("TxtDrawBox"), no);
        EXPECT_EQ(text("TxtDrawnNumbers2", 7), "11") << no;
        EXPECT_EQ(text("TxtDrawnNumbers2", 8), c.powerball) << no;
        EXPECT_EQ(strikeBoxes(), strike725) << no;
    }
}

// With no usable DrawNumber there is no draw number, so the Powerball box shows " " rather than
// "". With "725", an absent Lotto line leaves it "".
TEST_F(MainMenuTest, LoadMeetsMissingShortAndEmptyFilesWithoutWriting) {
    const Texts none8 = {"", "", "", "", "", "", "", ""};
    const Texts none8Blank = {"", "", "", "", "", "", "", " "};
    const Texts none4 = {"", "", "", ""};
    const struct {
        const char* what;
        const char* drawNumber;  // nullptr: no file
        const char* drawFile;    // the file "725"; nullptr: none
        const char* drawBox;
        Texts lotto;
        Texts strike;
    } cases[] = {
        {"first start", nullptr, nullptr, "", none8Blank, none4},
        {"no DrawNumber", nullptr, draw725File, "", none8Blank, none4},
        {"empty DrawNumber", "", draw725File, "", none8Blank, none4},
        {"missing draw file", "725\r\n", nullptr, "725", none8, none4},
        {"only line 1", "725\r\n", "725\r\n", "725", none8, none4},
        {"no Strike line", "725\r\n", "725\r\nX0309172230381104\r\n", "725", lotto725, none4},
        {"no numbers yet", "725\r\n", "725\r\n\r\n\r\n", "725", none8, none4},
        {"Strike only", "725\r\n", "725\r\n\r\nZ17033822\r\n", "725", none8, strike725},
        {"short Lotto line",
         "725\r\n",
         "725\r\nX0309\r\nZ17\r\n",
         "725",
         {"03", "09", "", "", "", "", "", ""},
         {"17", "", "", ""}},
    };
    for (const auto& c : cases) {
        putOrRemove("DrawNumber", c.drawNumber);
        putOrRemove("725", c.drawFile);
        const auto before = snapshot();
        open();
        EXPECT_EQ(text("TxtDrawBox"), c.drawBox) << c.what;
        EXPECT_EQ(lottoBoxes(), c.lotto) << c.what;
        EXPECT_EQ(strikeBoxes(), c.strike) << c.what;
        // List1 lists a draw only while its file exists.
        EXPECT_EQ(items("List1"), c.drawFile ? Texts{"725"} : Texts{}) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
}

TEST_F(MainMenuTest, PickMakesTheDrawCurrentWithoutTouchingDrawFilesOrLists) {
    install();
    put("Lotto # 1", " 4 \r\n");
    open();
    // Stored after the load, "800" stays out of List1 because a pick does not refill the lists.
    put("800", "800\r\n\r\n\r\n");  // stored after the load: the lists are not refilled
    auto before = snapshot();

    pick("700");
    EXPECT_EQ(get("DrawNumber"), "700\r\n");
    EXPECT_EQ(text("TxtDrawBox"), "700");
    EXPECT_EQ(lottoBoxes(), lotto700);
    EXPECT_EQ(strikeBoxes(), strike700);
    EXPECT_EQ(menu().drawNo(), "700");
    // The pick rewrites DrawNumber alone; every other file keeps its bytes.
    before["DrawNumber"] = "700\r\n";
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(items("List1"), (Texts{"700", "725"}));

    pick("725");
    EXPECT_EQ(get("DrawNumber"), "725\r\n");
    EXPECT_EQ(lottoBoxes(), lotto725);

    // A saved ticket in the menu's list is only listed.
    before = snapshot();
    // Clicking a ticket in the menu's list neither opens a screen nor writes a file.
    form().clickListItem(form().listBox("LstLottoTicket"), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(menu().isOpen());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainMenuTest, PickOfADrawWhoseFileHasGoneShowsItsNumberAlone) {
    install();
    open();
    // List1 still holds 700, so the pick shows the number with empty boxes and a blank Powerball
    // box, since 700 is below 711.
    std::filesystem::remove("700");
    pick("700");
    EXPECT_EQ(get("DrawNumber"), "700\r\n");
    EXPECT_EQ(text("TxtDrawBox"), "700");
    EXPECT_EQ(lottoBoxes(), (Texts{"", "", "", "", "", "", "", " "}));
    EXPECT_EQ(strikeBoxes(), (Texts{"", "", "", ""}));
}

TEST_F(MainMenuTest, PickThatCannotBeSavedSaysSoAndKeepsTheCurrentDraw) {
    install();
    open();
    std::filesystem::remove("DrawNumber");
    // With DrawNumber a folder, the pick cannot be stored. It raises one OkExclamation message and
    // leaves the display, drawNo() and the list selection on 725.
    std::filesystem::create_directory("DrawNumber");  // cannot be replaced by a file
    pick("700");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Draw Number");
    EXPECT_EQ(dialogs.asked[0].style, MsgStyle::OkExclamation);
    EXPECT_EQ(text("TxtDrawBox"), "725");
    EXPECT_EQ(lottoBoxes(), lotto725);
    EXPECT_EQ(menu().drawNo(), "725");
    EXPECT_EQ(form().listBox("List1").text(), "725");  // the list does not show the refused pick as chosen
}

TEST_F(MainMenuTest, GameChoiceAndCancel) {
    install();
    open();
    // Alt+Y swaps the menu buttons for the game choice and focuses the Powerball picture.
    form().pressAlt('Y');
    expectMenuButtons(false);
    EXPECT_EQ(focused(), "BtnPowerBall");

    // A pick works in the game choice too.
    pick("700");
    EXPECT_EQ(text("TxtDrawBox"), "700");
    expectMenuButtons(false);

    form().pressAlt('C');
    expectMenuButtons(true);
    // Cancel empties the draw box but keeps the number boxes and drawNo() of the last pick.
    EXPECT_EQ(text("TxtDrawBox"), "");  // until the next load or pick
    EXPECT_EQ(lottoBoxes(), lotto700);
    EXPECT_EQ(strikeBoxes(), strike700);
    EXPECT_EQ(menu().drawNo(), "700");
    for (const char* name : {"LblDrawnOrder", "LblBonusNumber", "LblPwrBall", "LblNumericOrder", "LblDrawnOrder2",
                             "LblCorrectNumbers", "BtnYes", "BtnNo", "BtnYes2", "BtnNo2"}) {
        EXPECT_FALSE(shown(name)) << name;
    }

    pick("725");
    EXPECT_EQ(text("TxtDrawBox"), "725");
    // BtnCancel is hidden in the menu state, so its access key does nothing.
    form().pressAlt('C');  // hidden: nothing happens
    EXPECT_EQ(text("TxtDrawBox"), "725");

    // Shown again, the menu reads the current draw afresh.
    form().pressAlt('Y');
    form().pressAlt('C');
    open();
    EXPECT_EQ(text("TxtDrawBox"), "725");
    expectMenuButtons(true);
}

// Each case builds its own App so that the screen it leaves open cannot affect the next one. The
// files from install() stay shared.
TEST_F(MainMenuTest, MovesToTheOtherScreensAndExit) {
    const struct {
        const char* what;
        std::function<void(Form&)> act;
        std::function<bool(App&)> arrived;
    } cases[] = {
        {"Lotto picture",
         [](Form& f) {
             f.pressAlt('Y');
             f.click(f.button("Btn1Lotto"));
         },
         [](App& a) { return a.screen<LottoScreen>().isOpen(); }},
        {"Strike picture",
         [](Form& f) {
             f.pressAlt('Y');
             f.click(f.button("Btn2Strike"));
         },
         [](App& a) { return a.screen<StrikeScreen>().isOpen(); }},
        {"Enter on the Powerball picture",
         [](Form& f) {
             f.pressAlt('Y');
             f.keyPress({KeyCode::Enter});
         },
         [](App& a) { return a.screen<PowerballScreen>().isOpen(); }},
        {"Restart", [](Form& f) { f.pressAlt('R'); }, [](App& a) { return a.screen<StartScreen>().isOpen(); }},
        {"Exit", [](Form& f) { f.pressAlt('X'); }, [](App& a) { return a.ended(); }},
    };
    // All cases read the same installed draw.
    install();
    for (const auto& c : cases) {
        ScriptedDialogs d;
        App a(d);
        a.show(a.screen<MainMenu>());
        Form& f = *a.screen<MainMenu>().form();
        c.act(f);
        a.collect();
        EXPECT_TRUE(c.arrived(a)) << c.what;
        // Moving to another screen or ending closes the menu.
        EXPECT_FALSE(a.screen<MainMenu>().isOpen()) << c.what;
    }
    // The game choice's pictures are hidden in the menu state: no move.
    open();
    // A click on a hidden picture is ignored, and the menu stays open.
    form().click(form().button("Btn1Lotto"));
    EXPECT_TRUE(menu().isOpen());
    // Exit from the game choice.
    form().pressAlt('Y');
    form().pressAlt('X');
    EXPECT_TRUE(app.ended());
}

// Tab steps only through visible buttons and wraps from the last to the first.
TEST_F(MainMenuTest, TabMovesOverTheVisibleButtonsOnly) {
    install();
    open();
    const auto tabs = [this](int n) {
        Texts out;
        for (int i = 0; i < n; ++i) {
            form().keyPress({KeyCode::Tab});
            out.push_back(focused());
        }
        return out;
    };
    // Five presses from BtnEnterLottoDrawNumbers go around all five visible menu buttons and come
    // back to it.
    EXPECT_EQ(tabs(5),
              (Texts{"BtnEnterStrikeNumbers", "BtnCheckTickets", "BtnRestart", "CmdEnd", "BtnEnterLottoDrawNumbers"}));
    form().pressAlt('Y');
    EXPECT_EQ(tabs(6), (Texts{"Btn1Lotto", "Btn2Strike", "BtnCancel", "BtnRestart", "CmdEnd", "BtnPowerBall"}));
}

TEST_F(MainMenuTest, DisplayBoxesTakeTypingThatChangesOnlyWhatTheyShow) {
    install();
    open();
    const auto before = snapshot();
    TextBox& first = form().textBox("TxtDrawnNumbers2", 1);
    // The caret at 0 puts the typed "9" before "03", which gives "903".
    form().click(first, 0);
    form().typeText("9");
    EXPECT_EQ(first.text(), "903");
    form().click(form().textBox("TxtDrawBox"), 3);
    form().typeText("0");
    // Typing changes only the box. drawNo(), lottoLine(), List1 and the files keep their values.
    EXPECT_EQ(text("TxtDrawBox"), "7250");
    EXPECT_EQ(menu().drawNo(), "725");
    EXPECT_EQ(menu().lottoLine(), "X0309172230381104");
    EXPECT_EQ(items("List1"), (Texts{"700", "725"}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MainMenuTest, WindowAndControlArraysAsDesigned) {
    install();
    Form& f = open();
    EXPECT_EQ(f.caption, "Prizesifter");
    EXPECT_EQ(f.icon, "icon");
    EXPECT_EQ(f.clientWidth, 11880);
    EXPECT_EQ(f.clientHeight, 8595);
    EXPECT_TRUE(f.sizable);

    // Arrays count from 1, row by row.
    const struct {
        const char* name;
        int first, last;
    } arrays[] = {
        {"TextATxt", 1, 10},         {"LineA", 1, 30},          {"IntResult", 1, 84},      {"TxtDrawnNumbers2", 1, 8},
        {"TxtStrikeNumbers2", 1, 4}, {"TxtDrawnNumbers", 1, 8}, {"TxtDrawnNumeric", 1, 6}, {"TxtStrikeNumbers", 1, 4}};
    // For each array, index first-1 must be absent and index last present.
    for (const auto& a : arrays) {
        EXPECT_EQ(f.find(a.name, a.first - 1), nullptr) << a.name;
        EXPECT_NE(f.find(a.name, a.last), nullptr) << a.name;
    }
    // 84 cells are 6 columns by 14 rows, so 85 is absent.
    EXPECT_EQ(f.find("IntResult", 85), nullptr);
    // 6*13+5+1 = 84 is row 13, column 5: left 9450+1500 = 10950, top 1500+3315 = 4815.
    const TextBox& cell = f.textBox("IntResult", 6 * 13 + 5 + 1);  // last row, last column
    EXPECT_EQ(cell.left, 9450 + 300 * 5);
    EXPECT_EQ(cell.top, 1500 + 255 * 13);
    // 6*3+5+1 = 24 is row 3, column 5 of the 30 LineA boxes (6 by 5).
    const TextBox& sample = f.textBox("LineA", 6 * 3 + 5 + 1);
    EXPECT_EQ(sample.text(), "09");
    EXPECT_EQ(sample.left, 915 + 300 * 5);
    EXPECT_EQ(sample.top, 1680 + 255 * 3);
    Texts lastLine;
    // Row 4 holds indexes 25 to 30; only the first three carry numbers.
    for (int c = 0; c < 6; ++c) lastLine.push_back(text("LineA", 6 * 4 + c + 1));
    EXPECT_EQ(lastLine, (Texts{"05", "06", "07", "", "", ""}));
    EXPECT_EQ(text("TextATxt", 8), "H.");
    EXPECT_EQ(text("TextATxt", 9), "J.");

    // The draw entries lie ready and hidden.
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(f.textBox("TxtDrawnNumbers", k).visible()) << k;
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(f.textBox("TxtDrawnNumeric", k).visible()) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(f.textBox("TxtStrikeNumbers", k).visible()) << k;
    // Only the first TxtDrawnNumbers box is unlocked, and it starts as " ".
    EXPECT_FALSE(f.textBox("TxtDrawnNumbers", 1).locked);
    EXPECT_TRUE(f.textBox("TxtDrawnNumbers", 2).locked);
    EXPECT_EQ(f.textBox("TxtDrawnNumbers", 1).text(), " ");
}

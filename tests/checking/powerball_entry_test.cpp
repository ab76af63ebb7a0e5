// Typing the Powerball numbers of a ticket on the Powerball screen: the
// question after the last line, one number for all lines ("&Yes") or one per
// line ("&No"), the finished ticket and what later keystrokes do to it.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/convert.h"
#include "checking/checking_screen.h"
#include "checking/game_rules.h"
#include "support/screen_driver.h"
#include "support/temp_folder.h"
#include "support/user_texts.h"

using namespace ps;
using namespace ps::test;

namespace {

// Lines that match nothing of draw 725 (03 09 17 22 30 38, bonus 11, Powerball 04).
const std::string noMatch = "01 02 05 06 07 08";

// A fresh folder holding draw 725 as current, and the Powerball screen open in
// it as the program shows it.
class PowerballSession {
    // Declared ahead of `ui`, so the driver is destroyed before the folder it works in.
    ScopedTempFolder folder_;  // first made, last gone

public:
    // The draw is installed before the screen is opened, and every test starts from this point.
    PowerballSession() {
        installDraw725();
        ui.open(ScreenId::Powerball);
    }

    const CheckingData& data() { return screen().data(); }
    // The `dynamic_cast` on a reference throws `std::bad_cast` if the screen registered under this
    // id is not a `PowerballScreen`.
    PowerballScreen& screen() { return dynamic_cast<PowerballScreen&>(ui.screen(ScreenId::Powerball)); }

    // "Check &New Ticket", the line button beside the last line, then every
    // line's numbers ("03 09 17 22 30 38"), two digits a box.
    void typeLines(const std::vector<std::string>& lines) {
        // Kept so that `expectComplete` can check every number that was typed.
        lines_ = lines;
        ui.alt('n');
        // The line button is chosen from the number of lines, so only that many lines are entered.
        ui.click(std::string("BtnLine") + lineLetter(static_cast<int>(lines.size())));
        for (const std::string& line : lines) {
            // Spaces are dropped, so "03 09 17 22 30 38" is typed as "030917223038": two digits
            // per box, which completes each box in turn.
            std::string digits;
            for (char ch : line) {
                if (ch != ' ') digits += ch;
            }
            ui.type(digits);
        }
    }
    // Every line is `noMatch`, so only the Powerball can match the draw.
    void typeLines(int count) { typeLines(std::vector<std::string>(static_cast<std::size_t>(count), noMatch)); }

    // A whole ticket: its lines, then "&Yes" and the one number, or "&No" and a number per line.
    void typeTicket(const std::vector<std::string>& lines, const std::vector<std::string>& powerballs) {
        typeLines(lines);
        // A single Powerball means "&Yes"; any other count means "&No" with one number per line. A
        // one-line ticket typed with `typeTicket` therefore always goes through "&Yes".
        ui.click(powerballs.size() == 1 ? "BtnYes" : "BtnNo");
        for (const std::string& pb : powerballs) ui.type(pb);
    }

    // The texts of the entry grid's Powerball column.
    std::vector<std::string> column(int lines) {
        std::vector<std::string> out;
        for (int k = 1; k <= lines; ++k) out.push_back(ui.text("TxtPowerBall", k));
        return out;
    }
    // The result grid's Powerball cells: green with the number where it matched.
    std::vector<std::string> matchedCells(int lines) {
        std::vector<std::string> out;
        for (int k = 1; k <= lines; ++k) {
            const TextBox& cell = ui.box("TxtPwrBall", k);
            EXPECT_TRUE(cell.visible()) << k;
            EXPECT_EQ(cell.back, cell.text() == " " ? colors::lightYellow : colors::green) << k;
            out.push_back(cell.text());
        }
        return out;
    }

    // What the completion leaves: the ticket's numbers taken, a green locked
    // column, and the way on to the results.
    void expectComplete() {
        const int lines = static_cast<int>(lines_.size());
        ASSERT_EQ(data().NoOfLines, lines);
        int k = 0;
        for (const std::string& line : lines_) {
            for (std::size_t i = 0; i < line.size(); i += 3) {
                ++k;
                EXPECT_EQ(data().TicketNums.at(static_cast<std::size_t>(k)), std::stoi(line.substr(i, 2))) << k;
                EXPECT_TRUE(ui.box("IntResult", k).locked) << k;
            }
        }
        // The loop includes box 6 × lines + 1, the lines' parking box, which must look like the
        // others.
        for (int b = 1; b <= 6 * lines + 1; ++b) {
            EXPECT_EQ(ui.box("LineA", b).back, colors::lightYellow) << b;
            EXPECT_EQ(ui.box("LineA", b).border, Border::None) << b;
        }
        // Each Powerball box must be locked green with white text. Its stored number must equal
        // the leading whole number of its text, so "5  " stores 5.
        for (int line = 1; line <= lines; ++line) {
            const TextBox& box = ui.box("TxtPowerBall", line);
            EXPECT_TRUE(box.visible()) << line;
            EXPECT_TRUE(box.locked) << line;
            EXPECT_EQ(box.back, colors::green) << line;
            EXPECT_EQ(box.fore, colors::white) << line;
            EXPECT_EQ(box.border, Border::None) << line;
            EXPECT_EQ(data().PowerBallNums.at(static_cast<std::size_t>(line)),
                      static_cast<int>(leadingWhole(box.text())))
                << line;
        }
        // Every question and prompt control of the entry must be gone, leaving only saving and the
        // results.
        for (const char* name : {"LblEnterLine", "TxtNoofLines", "BtnCheckNewTicket", "BtnYes", "BtnNo"}) {
            EXPECT_FALSE(ui.shown(name)) << name;
        }
        EXPECT_FALSE(ui.shown("TxtPwrBallNumber", 1));
        EXPECT_TRUE(ui.shown("BtnSaveTicket"));
        EXPECT_EQ(ui.label("LblSpaceBar").caption, userText::savedTicketHint);
        EXPECT_EQ(ui.label("LblSpaceBar").height, 880);
        EXPECT_TRUE(ui.shown("LblSpaceBar"));
        EXPECT_TRUE(ui.shown("CmdShowResults"));
        EXPECT_EQ(ui.focus(), "CmdShowResults");
        EXPECT_TRUE(ui.box("TxtPowerBall", 1).tabStop);
    }

    ScreenDriver ui;

private:
    std::vector<std::string> lines_;
};

// ---- The question and "&Yes" -----------------------------------------------

TEST(PowerballQuestion, LastLineAsksItAndYesTurnsItIntoThePromptOfTheOneNumber) {
    // Four lines end the line entry, so the Powerball question appears in place of the line
    // prompt.
    PowerballSession s;
    s.typeLines(4);
    const TextBox& question = s.ui.box("TxtNoofLines");
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.text(), "Is the PowerBall number the same for all lines");
    EXPECT_EQ(question.left, 4360);
    EXPECT_EQ(question.width, 3300);
    for (const char* name : {"BtnYes", "BtnNo"}) {
        EXPECT_TRUE(s.ui.shown(name)) << name;
        EXPECT_EQ(s.ui.control(name).top, 2000) << name;
    }
    EXPECT_EQ(s.ui.focus(), "BtnYes");
    // While the question is shown, line box 1 is not a tab stop.
    EXPECT_FALSE(s.ui.box("LineA", 1).tabStop);

    // Alt+Y picks "&Yes". It stores the choice and turns the question box into the prompt for the
    // single number.
    s.ui.alt('y');
    EXPECT_EQ(s.data().SamePowerBall, 1);
    EXPECT_FALSE(s.ui.shown("BtnYes"));
    EXPECT_FALSE(s.ui.shown("BtnNo"));
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.text(), "Enter the 2 Digit PowerBall Number");
    EXPECT_EQ(question.left, 4000);
    EXPECT_EQ(question.width, 2800);
    EXPECT_EQ(question.back, colors::darkBlue);
    EXPECT_EQ(question.fore, colors::white);
    // The column is shown but locked. The number is typed into `TxtPwrBallNumber(1)` and copied
    // into the column.
    for (int line = 1; line <= 4; ++line) {
        const TextBox& box = s.ui.box("TxtPowerBall", line);
        EXPECT_TRUE(box.visible()) << line;
        EXPECT_TRUE(box.locked) << line;  // nothing is typed into the column
        EXPECT_EQ(box.back, colors::white) << line;
        EXPECT_EQ(box.border, Border::Single) << line;
    }
    EXPECT_TRUE(s.ui.shown("TxtPwrBallNumber", 1));
    EXPECT_EQ(s.ui.focus(), "TxtPwrBallNumber(1)");
    // A key in the lines' parking box would ask the question again.
    EXPECT_TRUE(s.ui.box("LineA", 25).locked);
}

// Each case starts a fresh five-line session. Refused characters bring one warning and are
// dropped: "908" refuses the 9 and keeps "08", and "003 " refuses "00" and keeps "3 ". Only a
// copied 04 equals the draw's Powerball, so only those rows show matched cells.
TEST(PowerballForAllLines, TheOneNumberIsCopiedToEveryLineAndMatched) {
    const struct {
        const char* typed;
        std::vector<std::string> warnings;
        std::string copied;   // into every line's box
        std::string matched;  // every line's Powerball cell (draw: 04)
    } cases[] = {
        {"5 ", {}, "5  ", " "},
        {"04", {}, "04 ", "04 "},
        {"908", {userText::range01To08}, "08 ", " "},
        {"003 ", {userText::range01To08}, "3  ", " "},
        {"a504", {userText::range01To08}, "04 ", "04 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PowerballSession s;
        s.typeLines(5);
        s.ui.click("BtnYes");
        s.ui.type(c.typed);
        EXPECT_EQ(s.ui.messages(), c.warnings);
        EXPECT_EQ(s.ui.text("TxtPwrBallNumber", 1), c.copied);
        EXPECT_EQ(s.column(5), std::vector<std::string>(5, c.copied));
        EXPECT_EQ(s.matchedCells(5), std::vector<std::string>(5, c.matched));
        // A value-initialised array holds six zeros, because `noMatch` lines win no Powerball
        // division.
        EXPECT_EQ(s.data().PwrBallDivCount, (std::array<int, 6>{}));  // the lines win nothing
        s.expectComplete();
        // Box 31 is 6 × 5 + 1, the parking box after five lines.
        EXPECT_TRUE(s.ui.shown("LineA", 31));  // only a ticket typed line by line hides it
    }
}

TEST(PowerballForAllLines, NineIsRefusedAtOnceAndTheBoxTurnsGreenEmptyAndKeepsTheFocus) {
    PowerballSession s;
    s.typeLines(4);
    s.ui.click("BtnYes");
    Color behindMessage;
    // The hook checks the message style and samples the single box's colour while the warning is
    // up.
    s.ui.dialogs.onAsk = [&](const ScriptedDialogs::Asked& a) {
        EXPECT_EQ(a.title, "WARNING");
        EXPECT_EQ(a.style, MsgStyle::Ok);
        behindMessage = s.ui.box("TxtPwrBallNumber", 1).back;
    };
    // A 9 cannot begin a number from 01 to 08, so it is refused on the first key.
    s.ui.type("9");
    EXPECT_EQ(s.ui.messages(), std::vector<std::string>{userText::range01To08});
    EXPECT_EQ(behindMessage, colors::red);
    const TextBox& single = s.ui.box("TxtPwrBallNumber", 1);
    EXPECT_EQ(single.text(), " ");
    EXPECT_EQ(single.back, colors::green);
    EXPECT_EQ(s.ui.focus(), "TxtPwrBallNumber(1)");
    EXPECT_EQ(s.column(4), std::vector<std::string>(4, " "));

    // After the refusal the box keeps the focus. "0" alone waits, and the "8" that follows
    // completes 08 in every line.
    s.ui.type("0");
    EXPECT_EQ(single.back, colors::green);
    s.ui.type("8");
    EXPECT_EQ(s.ui.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.column(4), std::vector<std::string>(4, "08 "));
    s.expectComplete();
}

// ---- "&No": one number per line ----------------------------------------------

TEST(PowerballPerLine, EachLineIsPromptedInTurnAndTheLastCompletesTheTicket) {
    PowerballSession s;
    s.typeLines(4);
    // Alt+N picks "&No", which stores 0 and hides the question in favour of a per-line prompt.
    s.ui.alt('n');
    EXPECT_EQ(s.data().SamePowerBall, 0);
    for (const char* name : {"BtnYes", "BtnNo", "TxtNoofLines"}) EXPECT_FALSE(s.ui.shown(name)) << name;
    EXPECT_EQ(s.ui.label("LblEnterLine").width, 3500);

    const struct {
        const char* prompt;
        int top;
        const char* typed;
    } lines[] = {
        {"Line A -- Enter the Two Digit PowerBall Number", 1500, "01"},
        {"Line B -- Enter the Two Digit PowerBall number", 1775, "2 "},
        {"Line C -- Enter the Two Digit PowerBall number", 2010, "07"},
        {"Line D -- Enter the Two Digit PowerBall number", 2265, "08"},
    };
    // Each line must be prompted with its own caption and height, with its own box focused, empty
    // and open while every later box stays locked.
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE(line);
        const Label& prompt = s.ui.label("LblEnterLine");
        EXPECT_TRUE(prompt.visible());
        EXPECT_EQ(prompt.caption, lines[line - 1].prompt);
        EXPECT_EQ(prompt.top, lines[line - 1].top);
        const TextBox& box = s.ui.box("TxtPowerBall", line);
        EXPECT_EQ(s.ui.focus(), box.id());
        EXPECT_FALSE(box.locked);
        EXPECT_TRUE(box.visible());
        EXPECT_EQ(box.text(), " ");
        EXPECT_EQ(box.back, colors::white);
        EXPECT_EQ(box.fore, colors::black);
        EXPECT_EQ(box.border, Border::Single);
        for (int later = line + 1; later <= 4; ++later) EXPECT_TRUE(s.ui.box("TxtPowerBall", later).locked) << later;
        s.ui.type(lines[line - 1].typed);
    }
    EXPECT_EQ(s.ui.messages(), std::vector<std::string>{});
    // "2 " is kept with a blank added, just as a two-digit entry is.
    EXPECT_EQ(s.column(4), (std::vector<std::string>{"01 ", "2  ", "07 ", "08 "}));
    s.expectComplete();
    // A per-line ticket hides box 25, the lines' parking box for four lines. The column's box 17
    // is shown at 2520.
    EXPECT_FALSE(s.ui.shown("LineA", 25));
    EXPECT_TRUE(s.ui.shown("TxtPowerBall", 17));
    EXPECT_EQ(s.ui.box("TxtPowerBall", 17).top, 2520);
}

// Line A takes "03" first, so every refusal below happens in line B's box.
TEST(PowerballPerLine, ANumberOutsideOneToEightEmptiesOnlyItsOwnBox) {
    const char* const refused[] = {"9", "09", "00", "0 ", "x1"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        PowerballSession s;
        s.typeLines(4);
        s.ui.click("BtnNo");
        s.ui.type("03");
        // 9 is refused at once; "00", "0 " and "x1" are refused as two-character entries.
        s.ui.type(typed);
        EXPECT_EQ(s.ui.messages(), std::vector<std::string>{userText::range01To08});
        // Only line B's box is blanked. Line A keeps "03 ", and the prompt stays on line B.
        EXPECT_EQ(s.column(4), (std::vector<std::string>{"03 ", " ", " ", " "}));
        EXPECT_EQ(s.ui.box("TxtPowerBall", 2).back, colors::white);
        EXPECT_FALSE(s.ui.box("TxtPowerBall", 2).locked);
        EXPECT_EQ(s.ui.focus(), "TxtPowerBall(2)");
        EXPECT_EQ(s.ui.label("LblEnterLine").caption, "Line B -- Enter the Two Digit PowerBall number");
    }
}

// A blank in an empty box empties the box before it and reopens it. The prompt never goes back
// past line B.
TEST(PowerballPerLine, ABlankInAnEmptyBoxStepsBackALine) {
    const char* const lineB = "Line B -- Enter the Two Digit PowerBall number";
    const struct {
        const char* what;
        const char* typed;  // after "&No", from line A on
        int focus;          // the line whose box has the focus
        std::vector<std::string> column;
        const char* prompt;
        int promptTop;
    } cases[] = {
        {"line C to B", "0102 ", 2, {"01 ", " ", " ", " "}, lineB, 1775},
        {"line B to A: the prompt stays at B", "01 ", 1, {" ", " ", " ", " "}, lineB, 1775},
        {"line C to B to A", "0102  ", 1, {" ", " ", " ", " "}, lineB, 1775},
        {"line D to C and typed again",
         "010203 04",
         4,
         {"01 ", "02 ", "04 ", " "},
         "Line D -- Enter the Two Digit PowerBall number",
         2265},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PowerballSession s;
        s.typeLines(4);
        s.ui.click("BtnNo");
        s.ui.type(c.typed);
        EXPECT_EQ(s.ui.messages(), std::vector<std::string>{});
        EXPECT_EQ(s.ui.focus(), "TxtPowerBall(" + std::to_string(c.focus) + ")");
        EXPECT_FALSE(s.ui.box("TxtPowerBall", c.focus).locked);
        EXPECT_EQ(s.column(4), c.column);
        for (int line = 1; line < c.focus; ++line) EXPECT_TRUE(s.ui.box("TxtPowerBall", line).locked) << line;
        EXPECT_EQ(s.ui.label("LblEnterLine").caption, c.prompt);
        EXPECT_EQ(s.ui.label("LblEnterLine").top, c.promptTop);
        EXPECT_TRUE(s.ui.shown("LblEnterLine"));
        EXPECT_FALSE(s.ui.shown("CmdShowResults"));
    }
}

TEST(PowerballPerLine, FourteenLinesArePromptedDownToLineO) {
    PowerballSession s;
    // Fourteen lines; line A is prompted first, so the loop checks the prompts for B to O.
    s.typeLines(14);
    s.ui.click("BtnNo");
    const std::string letters = "BCDEFGHJKLMNO";
    const int tops[] = {1775, 2010, 2265, 2520, 2775, 3030, 3285, 3540, 3795, 4050, 4305, 4560, 4815};
    for (std::size_t k = 0; k < letters.size(); ++k) {
        // Each "05" completes a line and moves the prompt to the next letter and height, with the
        // focus in that line's box.
        s.ui.type("05");
        EXPECT_EQ(s.ui.label("LblEnterLine").caption,
                  std::string("Line ") + letters[k] + " -- Enter the Two Digit PowerBall number");
        EXPECT_EQ(s.ui.label("LblEnterLine").top, tops[k]);
        EXPECT_EQ(s.ui.focus(), "TxtPowerBall(" + std::to_string(k + 2) + ")");
    }
    s.ui.type("04");
    s.expectComplete();
    std::vector<std::string> matched(13, " ");
    matched.push_back("04 ");
    EXPECT_EQ(s.matchedCells(14), matched);
}

// Each line count is run with one Powerball for all lines and with one per line, so layout checks
// are made both ways.
TEST(PowerballTicketEnd, TheColumnsCoverLiesOverItsParkingBoxBelowTheLastLine) {
    const struct {
        int lines;
        bool covered;
        int top;  // of the parking box, under the cover or at the bottom edge
    } cases[] = {{4, true, 2520}, {10, true, 4050}, {13, true, 4815}, {14, false, 8205}};
    for (const auto& c : cases) {
        for (bool same : {true, false}) {
            SCOPED_TRACE(std::to_string(c.lines) + (same ? " lines, one number" : " lines, a number each"));
            PowerballSession s;
            const auto n = static_cast<std::size_t>(c.lines);
            s.typeTicket(std::vector<std::string>(n, noMatch), std::vector<std::string>(same ? 1 : n, "06"));
            s.expectComplete();
            const TextBox& cover = s.ui.box("TxtPowerBall", 17);
            // The column's parking box is box lines + 1. It must be visible and unlocked in every
            // case, and it must sit exactly where the cover is when the cover is shown.
            const TextBox& parking = s.ui.box("TxtPowerBall", c.lines + 1);
            EXPECT_EQ(cover.visible(), c.covered);
            if (c.covered) {
                EXPECT_EQ(cover.top, c.top);
            }
            EXPECT_TRUE(parking.visible());
            EXPECT_FALSE(parking.locked);
            EXPECT_EQ(parking.top, c.top);
        }
    }
}

// ---- From the typed ticket to the results ----------------------------------------

TEST(PowerballTicketEnd, LinesWithTheDrawnPowerballAreMarkedAndCountedInTheResults) {
    // Read with the row comments, `DivCount` index n holds Division n, and `PwrBallDivCount`
    // counts the same divisions won with the Powerball.
    PowerballSession s;
    s.typeTicket(
        {
            "03 09 11 17 22 30",  // five and the bonus, with the Powerball: Division 2 both ways
            "03 09 17 22 39 40",  // four, another Powerball: Division 4 alone
            noMatch,              // the Powerball alone: marked, wins nothing
            "03 09 17 22 30 38",  // six, another Powerball: Division 1 alone
        },
        {"04", "05", "04", "01"});
    s.expectComplete();
    EXPECT_EQ(s.matchedCells(4), (std::vector<std::string>{"04 ", " ", "04 ", " "}));
    EXPECT_EQ(s.data().DivCount, (std::array<int, 6>{0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(s.data().PwrBallDivCount, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(s.ui.text("IntResult", 3), "11 ");
    EXPECT_EQ(s.ui.box("IntResult", 3).back, colors::blue);
    for (int k = 13; k <= 18; ++k) EXPECT_EQ(s.ui.text("IntResult", k), " ") << k;

    // The results list only the divisions won, stacked in order from 2100. The Powerball rows sit
    // among the plain ones.
    s.ui.click("CmdShowResults");
    EXPECT_EQ(s.ui.label("LblYouveWon").caption, "CONGRATULATIONS You've WON !!!");
    const struct {
        const char* row;  // the count box "Txt..." and its caption "Lbl..."
        int top;
        const char* count;
        const char* caption;
    } shown[] = {
        {"Division1", 2100, "1", "Division 1 prize"},  // 1800 is the Division 1 Powerball row's
        {"DivPwrBall2", 2400, "1", "Division 2 PowerBall Prize"},
        {"Division2", 2700, "1", "Division 2 Prize"},
        {"Division4", 3000, "1", "Division 4 Prize"},
    };
    for (const auto& r : shown) {
        SCOPED_TRACE(r.row);
        const TextBox& count = s.ui.box(std::string("Txt") + r.row);
        const Label& caption = s.ui.label(std::string("Lbl") + r.row);
        EXPECT_TRUE(count.visible());
        EXPECT_TRUE(caption.visible());
        EXPECT_EQ(count.top, r.top);
        EXPECT_EQ(caption.top, r.top);
        EXPECT_EQ(count.text(), r.count);
        EXPECT_EQ(caption.caption, r.caption);
    }
    for (const char* hidden :
         {"TxtDivPwrBall1", "TxtDivPwrBall3", "TxtDivPwrBall4", "TxtDivPwrBall5", "TxtDivision3", "TxtDivision5"}) {
        EXPECT_FALSE(s.ui.shown(hidden)) << hidden;
    }
    // Showing the results must not change the Powerball cells.
    EXPECT_EQ(s.matchedCells(4), (std::vector<std::string>{"04 ", " ", "04 ", " "}));
    EXPECT_EQ(s.ui.focus(), "BtnRestart");
}

// ---- After an opened saved ticket ------------------------------------------------

TEST(PowerballTicketEnd, ANewTicketAfterAnOpenedOneStartsEmptyAndShowsOnlyItsOwnMatches) {
    PowerballSession s;
    // A saved ticket is written into the folder, and the screen is opened again so that it appears
    // in the list.
    put("P-Ball # 3", " 4 \r\nP-Ball # 3\r\n 030917223038030917223038030917223038030917223038\r\n04040404\r\n");
    s.ui.open(ScreenId::Powerball);  // the list is filled as the screen opens
    s.ui.click("BtnCheckSavedTickets");
    s.ui.pick("LstLottoTicket", "P-Ball # 3");
    // The opened ticket's cells show "04" with no trailing blank, which shows they come from the
    // file rather than from typing.
    ASSERT_EQ(s.matchedCells(4), std::vector<std::string>(4, "04"));
    s.ui.click("BtnCancel");

    // The new ticket's column must not carry the opened ticket's numbers or colours.
    s.typeLines(4);
    s.ui.click("BtnNo");
    for (int line = 1; line <= 4; ++line) {
        const TextBox& box = s.ui.box("TxtPowerBall", line);
        EXPECT_TRUE(box.visible()) << line;
        EXPECT_EQ(box.text(), " ") << line;
        EXPECT_EQ(box.fore, colors::black) << line;
        EXPECT_EQ(box.back, colors::white) << line;
        EXPECT_EQ(box.border, Border::Single) << line;
    }
    for (const char* pb : {"04", "01", "02", "03"}) s.ui.type(pb);
    s.expectComplete();
    EXPECT_EQ(s.matchedCells(4), (std::vector<std::string>{"04 ", " ", " ", " "}));
    EXPECT_EQ(s.data().PowerBallNums[2], 1);
}

// ---- Stray keys after the end --------------------------------------------------

// Every control as the user sees it and as typing finds it; the box typed into
// is compared without its text.
std::map<std::string, std::string> look(const Form& f, const Control& typedInto) {
    // Fingerprints each control by id: its visibility, geometry, colours and border, plus lock,
    // tab stop and text for boxes and the caption for labels and buttons. The typed-into box's
    // text is left out so that the stray key itself does not count as a change.
    std::map<std::string, std::string> out;
    for (const auto& c : f.controls()) {
        std::ostringstream os;
        os << c->visible() << ' ' << c->left << ',' << c->top << ',' << c->width << ',' << c->height << " back "
           << int{c->back.r} << '.' << int{c->back.g} << '.' << int{c->back.b} << " fore " << int{c->fore.r} << '.'
           << int{c->fore.g} << '.' << int{c->fore.b} << " border " << static_cast<int>(c->border);
        if (c->kind() == Kind::TextBox) {
            const auto& box = static_cast<const TextBox&>(*c);
            os << " locked " << box.locked << " tab " << box.tabStop;
            if (c.get() != &typedInto) os << " \"" << box.text() << '"';
        }
        if (c->kind() == Kind::Label) os << " \"" << static_cast<const Label&>(*c).caption << '"';
        if (c->kind() == Kind::Button) os << " \"" << static_cast<const Button&>(*c).caption << '"';
        out[c->id()] = os.str();
    }
    return out;
}

// Reports each id whose fingerprint changed or vanished. Ids that appear only in `after` are not
// reported.
std::vector<std::string> differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after) {
    std::vector<std::string> out;
    for (const auto& [id, was] : before) {
        const auto it = after.find(id);
        const std::string now = it == after.end() ? "(gone)" : it->second;
        if (now != was) out.push_back(id + ": " + was + " -> " + now);
    }
    return out;
}

enum class Moment { Completed, Saved, ResultsShown };

// Clicks a parking box of a finished ticket and types `key` into it.
void expectStrayKeyChangesNothing(const std::vector<std::string>& lines, bool same, Moment moment,
                                  const std::string& name, int index, const std::string& key) {
    PowerballSession s;
    std::vector<std::string> powerballs(lines.size(), "05");
    powerballs.front() = "04";
    s.typeTicket(lines, same ? std::vector<std::string>{"04"} : powerballs);
    if (moment == Moment::Saved) {
        // The queued input answers the save dialog before the click that opens it.
        s.ui.dialogs.inputs.push_back("3");
        s.ui.click("BtnSaveTicket");
    } else if (moment == Moment::ResultsShown) {
        s.ui.click("CmdShowResults");
    }
    s.ui.messages();
    // A copy of the data taken before the key, so that every result field can be compared
    // afterwards.
    const CheckingData before = s.data();
    const TextBox& box = s.ui.box(name, index);
    // Everything is recorded before the click, because the click itself may move the focus.
    const auto seen = look(s.ui.form(), box);
    const std::string focus = s.ui.focus();

    s.ui.click(name, index);
    s.ui.type(key);
    // The click may leave the focus in the box; the completion, when it repeats, takes it back.
    if (s.ui.focus() != box.id()) {
        EXPECT_EQ(s.ui.focus(), focus);
    }
    // Right after completion, messages are not checked; once the ticket is saved or the results
    // are shown, a stray key must raise none.
    if (moment != Moment::Completed) {
        EXPECT_EQ(s.ui.messages(), std::vector<std::string>{});
    }
    EXPECT_EQ(differences(seen, look(s.ui.form(), box)), std::vector<std::string>{});
    EXPECT_EQ(s.data().TicketNums, before.TicketNums);
    EXPECT_EQ(s.data().PowerBallNums, before.PowerBallNums);
    EXPECT_EQ(s.data().DivCount, before.DivCount);
    EXPECT_EQ(s.data().PwrBallDivCount, before.PwrBallDivCount);
    EXPECT_EQ(s.data().SamePowerBall, before.SamePowerBall);
}

TEST(PowerballTicketEnd, AStrayKeyInAParkingBoxLeavesTheFinishedTicketAsItWas) {
    const std::vector<std::string> four{"03 09 11 17 22 30", "03 09 17 22 39 40", noMatch, "01 03 09 17 22 30"};
    std::vector<std::string> fourteen(10, noMatch);
    fourteen.insert(fourteen.end(), four.begin(), four.end());
    // The four-line ticket, and a fourteen-line one with the same four at the end.
    for (const auto& lines : {four, fourteen}) {
        const int n = static_cast<int>(lines.size());
        // For 4 lines these are `TxtPowerBall(5)`, `TxtPwrBallNumber(2)` and `LineA(25)`; for 14
        // lines, `TxtPowerBall(15)` and `LineA(85)`.
        const std::pair<const char*, int> parkingBoxes[] = {
            {"TxtPowerBall", n + 1}, {"TxtPwrBallNumber", 2}, {"LineA", 6 * n + 1}};
        for (bool same : {true, false}) {
            for (Moment moment : {Moment::Completed, Moment::Saved, Moment::ResultsShown}) {
                for (const auto& [name, index] : parkingBoxes) {
                    // "7" and "05" lie in 01 to 08, while "9" does not. Every combination is one
                    // fresh session, 108 in all.
                    for (const char* key : {"7", "9", "05"}) {
                        std::ostringstream what;
                        what << n << " lines, " << (same ? "one number" : "a number a line") << ", moment "
                             << static_cast<int>(moment) << ", " << name << '(' << index << "), \"" << key << '"';
                        SCOPED_TRACE(what.str());
                        expectStrayKeyChangesNothing(lines, same, moment, name, index, key);
                    }
                }
            }
        }
    }
}

}  // namespace

/*
 * Builds the checking screen that Lotto, Strike and Powerball share. layoutOf holds one GameLayout
 * per game: Lotto's is written out in full, and Strike's and Powerball's are copies of it with
 * their differences overwritten. buildCheckingScreen reads that layout and the game's rules (line
 * count, numbers per line, prize classes), adds every control in a fixed order and stores pointers
 * to them in CheckingControls for the screen's later use; where controls overlap, the one added
 * later lies in front. rowTop, coverBox, coverTop and promptTop give positions derived from the
 * same tables.
 */
#include "checking/checking_layout.h"

#include <initializer_list>

namespace ps {

namespace {

// A box placed away from the grid under the game's box name, stored in the same array as the grid
// boxes at `index`; `visible` false means it starts hidden.
struct SpareBox {
    int index;
    Place place;
    Color back;
    bool visible;
};

// Where a prize row stands in the design.
struct RowPlace {
    // A prize row's count box and its caption share one top; the count box has a fixed width and
    // the label takes labelWidth.
    int countLeft, top, labelLeft, labelWidth;
};

// Where the three screens differ in their design. The Lotto screen is the model.
struct GameLayout {
    // Frame and decoration.
    Place leftPanel, rightPanel;   // Label1, Label2
    Place leftStrip, leftFloor;    // Label7, Label8: grey, left of and under the left panel
    Place rightStrip, rightFloor;  // Label4, Label5: the same for the right panel
    Place leftLogo, leftMark;      // OLE5, OLE6
    Place rightLogo, rightMark;    // OLE1, OLE2
    int headingTop;                // Label3 "Lotto Prizesifter" under the left logo
    const char* titleName;         // lblLotto, lblStrike, lblPowerBall
    const char* titleText;
    Color titleBack, titleFore;
    int titleLeft, titleWidth;
    const char* prizesText;  // TxtLottoPrizes, heading of the right panel
    int prizesLeft, prizesTop, prizesWidth;
    Place image1, image2, image3, image4;  // banknotes and coins at the foot of each panel

    // Grids.
    const char* boxName;  // LineA or TxtStrike
    int boxLeft, boxPitch, rowTop, rowPitch, cellWidth, cellHeight;
    double boxFont;
    int lettersLeft, resultLettersLeft;
    double lettersFont;
    bool lettersLocked;
    int resultLeft;
    Font resultFont;
    // The index of the cover box in the boxes array.
    int cover;
    Place coverPlace;
    int lastCoverTop;  // the cover of the longest ticket, below the panel
    int lineBPromptTop;
    bool coverLocked;
    double coverFont;
    std::vector<SpareBox> spares;
    std::vector<Place> drawnSpares;  // TxtDrawnNumbers
    // The index that the first of drawnSpares takes in TxtDrawnNumbers; the others follow, so
    // Lotto's three are 8, 9 and 10 and Strike's are 5, 6 and 7.
    int drawnSpareFirst;

    // Current draw.
    Place lblDraw, drawBox;
    const char* numbersLabel;
    Place numbersLabelPlace;
    const char* drawnName;
    int drawnLeft, drawnTop;
    Place bonus, powerball;  // Lotto, Powerball screens; width 0 for none

    // Buttons and hints.
    int buttonLeft, savedLeft, deleteLeft;
    const char* showResults;
    Place noOfLines;
    const char* noOfLinesText;
    const char* changeTicket;
    Place enterLine;
    Align enterLineAlign;
    const char* enterLineText;
    // The offset is added to the row's top for each line button; only Powerball moves it, by 15.
    int lineButtonLeft, lineButtonOffset, lineButtonHeight;

    // Results display.
    Place verdict;
    double verdictFont;
    std::vector<RowPlace> rows;  // by the game's prize classes
    Place money, coins;
};

// Five rows 300 apart from top 1800: 1800, 2100, 2400, 2700 and 3000. With narrowFifth the last
// label is 2105 wide instead of 2150.
std::vector<RowPlace> divisionRows(int countLeft, int labelLeft, bool narrowFifth) {
    std::vector<RowPlace> rows;
    for (int k = 0; k < 5; ++k)
        rows.push_back({countLeft, 1800 + 300 * k, labelLeft, narrowFifth && k == 4 ? 2105 : 2150});
    return rows;
}

// The three layouts are function-local statics, built once on first call and kept for the life of
// the program, so the references returned stay valid. The final return covers a Game value outside
// the three cases.
const GameLayout& layoutOf(Game game) {
    static const GameLayout lotto{
        .leftPanel = {210, 120, 3000, 5925},
        .rightPanel = {8680, 120, 3000, 5925},
        .leftStrip = {120, 360, 90, 5790},
        .leftFloor = {210, 6045, 2805, 105},
        .rightStrip = {11685, 360, 90, 5790},
        .rightFloor = {8880, 6045, 2805, 105},
        .leftLogo = {255, 165, 2895, 675},
        .leftMark = {2955, 165, 165, 225},
        .rightLogo = {8745, 165, 2895, 675},
        .rightMark = {11460, 165, 165, 195},
        .headingTop = 960,
        .titleName = "lblLotto",
        .titleText = "Lotto",
        .titleBack = colors::darkBlue,
        .titleFore = colors::white,
        .titleLeft = 5160,
        .titleWidth = 1575,
        .prizesText = "LOTTO PRIZES",
        .prizesLeft = 8970,
        .prizesTop = 1035,
        .prizesWidth = 2415,
        .image1 = {450, 5280, 1050, 600},
        .image2 = {1890, 5280, 975, 615},
        .image3 = {8970, 5280, 1050, 600},
        .image4 = {10290, 5280, 975, 615},
        .boxName = "LineA",
        .boxLeft = 885,
        .boxPitch = 300,
        .rowTop = 1500,
        .rowPitch = 255,
        .cellWidth = 300,
        .cellHeight = 250,
        .boxFont = 8.25,
        .lettersLeft = 450,
        .resultLettersLeft = 8970,
        .lettersFont = 8.25,
        .lettersLocked = true,
        .resultLeft = 9450,
        .resultFont = Font{"MS Sans Serif", 9.75},
        .cover = 88,
        .coverPlace = {840, 7440, 420, 285},
        .lastCoverTop = 6160,
        .lineBPromptTop = 1775,
        .coverLocked = false,
        .coverFont = 8.25,
        .spares = {{0, {120, 8230, 300, 285}, colors::lightGrey, true},
                   {85, {480, 8230, 300, 285}, colors::lightYellow, true},
                   {86, {840, 8230, 300, 285}, colors::lightGrey, true},
                   {87, {1200, 8230, 300, 285}, colors::lightGrey, true}},
        .drawnSpares = {{1560, 8250, 240, 240}, {1920, 8250, 240, 240}, {2280, 8250, 240, 240}},
        .drawnSpareFirst = 8,
        .lblDraw = {360, 6420, 1935, 195},
        .drawBox = {2265, 6360, 735, 360},
        .numbersLabel = "LblLottoDraw",
        .numbersLabelPlace = {840, 6705, 1335, 195},
        .drawnName = "TxtDrawnNumbers2",
        .drawnLeft = 360,
        .drawnTop = 6960,
        .bonus = {2640, 6930, 375, 375},
        .powerball = {0, 0, 0, 0},
        .buttonLeft = 4320,
        .savedLeft = 4320,
        .deleteLeft = 5470,
        .showResults = "&Click Here to Show Results",
        .noOfLines = {4440, 1440, 2970, 315},
        .noOfLinesText = "Click on the last line letter on your ticket",
        .changeTicket = "<---Click to change the ticket number",
        .enterLine = {3000, 1500, 3135, 255},
        .enterLineAlign = Align::Center,
        .enterLineText = " Line A -- Enter the 6 Two Digit  numbers",
        .lineButtonLeft = 3360,
        .lineButtonOffset = 0,
        .lineButtonHeight = 250,
        .verdict = {4560, 1005, 2775, 600},
        .verdictFont = 12,
        .rows = divisionRows(4650, 5280, false),
        .money = {360, 1800, 2655, 1215},
        .coins = {570, 3720, 2295, 1500},
    };
    // Lotto is declared first in this block and so is already built when this copy of it is taken.
    static const GameLayout strike = [] {
        GameLayout s = lotto;
        s.rightPanel = {8685, 120, 3000, 5925};
        s.leftStrip = {120, 360, 90, 5775};
        s.leftFloor = {120, 6045, 2805, 105};
        s.rightMark = {11445, 165, 165, 225};
        s.headingTop = 840;
        s.titleName = "lblStrike";
        s.titleText = "Strike";
        s.titleBack = colors::yellow;
        s.titleFore = colors::red;
        s.titleWidth = 1695;
        s.prizesText = "STRIKE PRIZES";
        s.prizesTop = 915;
        s.image2 = {1890, 5280, 1050, 615};
        s.image3 = {8850, 5280, 1050, 600};
        s.image4 = {10290, 5280, 1050, 615};
        s.boxName = "TxtStrike";
        s.boxLeft = 855;
        s.boxPitch = 600;
        s.rowTop = 1635;
        s.rowPitch = 285;
        s.cellHeight = 285;
        s.boxFont = 12;
        s.lettersLeft = 390;
        s.resultLettersLeft = 8925;
        s.lettersFont = 12;
        s.lettersLocked = false;
        s.resultLeft = 9285;
        s.resultFont = Font{"MS Sans Serif", 12};
        s.cover = 52;
        s.coverPlace = {830, 7560, 1740, 300};
        s.lastCoverTop = 6240;
        s.lineBPromptTop = 1920;
        s.coverLocked = true;
        s.coverFont = 12;
        // Strike's three spares all start hidden, at indexes 49 to 51, unlike Lotto's four, which
        // show.
        s.spares = {{49, {120, 8280, 250, 250}, colors::lightGrey, false},
                    {50, {480, 8280, 250, 250}, colors::lightGrey, false},
                    {51, {840, 8280, 250, 250}, colors::lightGrey, false}};
        s.drawnSpares = {{1200, 8280, 225, 195}, {1560, 8280, 225, 195}, {1920, 8280, 225, 195}};
        s.drawnSpareFirst = 5;
        s.lblDraw = {330, 6405, 2055, 195};
        s.numbersLabel = "LblStrikeDraw";
        s.numbersLabelPlace = {1035, 6840, 1335, 195};
        s.drawnName = "TxtStrikeNumbers2";
        s.drawnLeft = 960;
        s.drawnTop = 7080;
        s.bonus = {0, 0, 0, 0};
        s.deleteLeft = 5475;
        s.showResults = "&Click here to Show results";
        s.noOfLines = {4650, 1080, 2775, 315};
        s.noOfLinesText = " Click the last line letter on your ticket";
        s.changeTicket = "<--- Click to change the ticket number";
        s.enterLine = {3090, 1635, 3015, 255};
        s.enterLineText = " Line A -- Enter the 4 Two Digit  numbers";
        s.lineButtonHeight = 285;
        s.verdict = {4935, 1005, 2295, 600};
        s.verdictFont = 9.75;
        // Strike has four prize rows 360 apart: tops 1800, 2160, 2520 and 2880, each count at 4770
        // and label at 5490, 2000 wide.
        s.rows.clear();
        for (int k = 0; k < 4; ++k) s.rows.push_back({4770, 1800 + 360 * k, 5490, 2000});
        s.money = {360, 2040, 2655, 1215};
        s.coins = {570, 3600, 2295, 1500};
        return s;
    }();
    static const GameLayout powerball = [] {
        GameLayout p = lotto;
        p.leftPanel = {210, 120, 3075, 5925};
        p.rightPanel = {8620, 120, 3075, 5925};
        p.rightStrip = {11700, 360, 90, 5790};
        p.rightFloor = {8895, 6045, 2805, 105};
        p.leftLogo = {240, 165, 3000, 675};
        p.leftMark = {3045, 165, 165, 225};
        p.rightLogo = {8670, 165, 3000, 675};
        p.rightMark = {11475, 165, 165, 195};
        p.headingTop = 840;
        p.titleName = "lblPowerBall";
        p.titleText = "Powerball";
        p.titleBack = colors::green;
        p.titleLeft = 4650;
        p.titleWidth = 2655;
        p.prizesLeft = 9285;
        p.prizesTop = 960;
        p.prizesWidth = 1815;
        p.image1 = {480, 5280, 1050, 600};
        p.image2 = {1920, 5280, 975, 615};
        p.image3 = {9000, 5280, 1050, 600};
        p.image4 = {10320, 5280, 975, 615};
        p.boxLeft = 765;
        p.lettersLeft = 330;
        p.resultLettersLeft = 8730;
        p.resultLeft = 9210;
        // The default Font, where Lotto and Strike name a family and size.
        p.resultFont = Font{};
        p.coverPlace = {720, 7560, 420, 285};
        // The cover of the longest ticket stays where the cover box itself is placed.
        p.lastCoverTop = 7560;
        p.spares = {{85, {1680, 8205, 300, 285}, colors::lightGrey, false},
                    {86, {2040, 8205, 300, 285}, colors::lightGrey, false},
                    {87, {2400, 8205, 300, 285}, colors::lightGrey, false}};
        // No drawn spares on Powerball, so the loop in buildCheckingScreen adds no TxtDrawnNumbers
        // boxes.
        p.drawnSpares.clear();
        p.lblDraw = {570, 6360, 1935, 195};
        p.drawBox = {2520, 6240, 735, 360};
        p.numbersLabelPlace = {600, 6705, 1335, 195};
        p.drawnLeft = 120;
        p.bonus = {2400, 6930, 375, 375};
        p.powerball = {2880, 6930, 375, 375};
        p.buttonLeft = 4250;
        p.savedLeft = 4245;
        p.deleteLeft = 5350;
        p.noOfLines = {4440, 1440, 2970, 300};
        p.enterLine = {3225, 1500, 3015, 255};
        p.enterLineAlign = Align::Left;
        p.lineButtonLeft = 3400;
        p.lineButtonOffset = 15;
        p.verdict = {4860, 1005, 2295, 600};
        p.verdictFont = 9.75;
        // Ten prize rows: five from divisionRows at tops 1800 to 3000, then five at 3300, 3600,
        // 3900, 4200 and 4500, with wide labels of 3420. The last row reaches down to 4500 + 285 =
        // 4785, over the lists that start at 4560.
        p.rows = divisionRows(4440, 5040, true);
        for (int k = 0; k < 5; ++k) p.rows.push_back({4440, 3300 + 300 * k, 5040, 3420});
        p.money = {360, 1800, 2745, 1215};
        p.coins = {450, 3480, 2295, 1500};
        return p;
    }();
    switch (game) {
        case Game::Lotto: return lotto;
        case Game::Strike: return strike;
        case Game::Powerball: return powerball;
    }
    return lotto;
}

// A light-yellow cell of a grid: flat, borderless.
TextBox& cell(Form& f, const std::string& name, int index, const Place& p, const std::string& text = " ") {
    // Every grid cell starts from a display box and is then made flat, borderless and light
    // yellow.
    TextBox& t = displayBox(f, name, index, p, text);
    t.back = colors::lightYellow;
    t.border = Border::None;
    t.flat = true;
    return t;
}

// A flat box at the bottom edge or under the grid, for parking and covering:
// it holds nothing a screen reader should read.
TextBox& spareBox(Form& f, const std::string& name, int index, const Place& p, Color back, bool visible) {
    // A spare starts as a cell, then takes its own back colour and visibility; marking it
    // decorative keeps it out of what assistive technology reads.
    TextBox& t = cell(f, name, index, p);
    t.back = back;
    t.setVisible(visible);
    t.accessible.decorative = true;
    return t;
}

// The size defaults to 8.25 and is set even when the caller gives none, so it overrides whatever
// label() gave.
Label& boldLabel(Form& f, const std::string& name, const Place& p, const std::string& caption, double size = 8.25) {
    Label& l = label(f, name, p, caption);
    l.font.bold = true;
    l.font.size = size;
    return l;
}

Label& listLabel(Form& f, const std::string& name, const Place& p, const std::string& caption) {
    Label& l = boldLabel(f, name, p, caption);
    l.align = Align::Center;
    l.wordWrap = true;
    return l;
}

// No list is a tab stop, which is why none of them appears in the tab order built at the end.
ListBox& list(Form& f, const std::string& name, const Place& p, const std::string& tooltip) {
    ListBox& l = placed(f.addListBox(name), p);
    l.tooltip = tooltip;
    l.tabStop = false;
    return l;
}

// These hints start hidden and are shown later by the screen.
Label& redOnYellow(Form& f, const std::string& name, const Place& p, const std::string& caption) {
    Label& l = label(f, name, p, caption, colors::yellow);
    l.fore = colors::red;
    l.align = Align::Center;
    l.setVisible(false);
    return l;
}

// Returns the same button, so a creation call can be wrapped and its result stored in one
// expression.
Button& hidden(Button& b) {
    b.setVisible(false);
    return b;
}

}  // namespace

int rowTop(Game game, int line) {
    const GameLayout& g = layoutOf(game);
    return g.rowTop + g.rowPitch * (line - 1);
}

int coverBox(Game game) { return layoutOf(game).cover; }

// Below the maximum the cover goes to the top of the first unused line: a Lotto ticket of 4 lines
// puts it at rowTop(5) = 1500 + 4 * 255 = 2520. A full ticket has no such line, so the layout's
// lastCoverTop is used.
int coverTop(const GameRules& rules, int lines) {
    return lines < rules.game.maxLines ? rowTop(rules.game.id, lines + 1) : layoutOf(rules.game.id).lastCoverTop;
}

int promptTop(Game game, int line) { return line == 2 ? layoutOf(game).lineBPromptTop : rowTop(game, line); }

// Controls are added strictly in drawing order, since later ones lie in front; pointers stored in
// c point into the form's controls.
void buildCheckingScreen(Form& f, const GameRules& rules, CheckingControls& c) {
    const GameLayout& g = layoutOf(rules.game.id);
    const bool powerball = rules.game.id == Game::Powerball;
    const bool strike = rules.game.id == Game::Strike;
    setUpWindow(f, 11880, 8595, true);

    // Frame and decoration. Strips first, so that the panels lie over them.
    decoration(f, "Label7", g.leftStrip, colors::grey);
    decoration(f, "Label8", g.leftFloor, colors::grey);
    decoration(f, "Label4", g.rightStrip, colors::grey);
    decoration(f, "Label5", g.rightFloor, colors::grey);
    decoration(f, "Label1", g.leftPanel, colors::lightYellow, " ");
    decoration(f, "Label2", g.rightPanel, colors::lightYellow, " ");
    // Logos and marks sit in containers with a blue back.
    document(f, "OLE5", g.leftLogo, "logo").back = colors::blue;
    document(f, "OLE6", g.leftMark, "mark").back = colors::blue;
    document(f, "OLE1", g.rightLogo, "logo").back = colors::blue;
    document(f, "OLE2", g.rightMark, "mark").back = colors::blue;
    cardHeading(f, "Label3", 330, g.headingTop);

    Label& title = label(f, g.titleName, {g.titleLeft, 120, g.titleWidth, 705}, g.titleText, g.titleBack);
    title.fore = g.titleFore;
    title.font = Font{"MS Sans Serif", 24, true, true};
    title.align = Align::Center;
    title.border = Border::Single;

    // Display boxes that the design leaves unlocked; nothing reads them back.
    TextBox& prizes = cell(f, "TxtLottoPrizes", -1, {g.prizesLeft, g.prizesTop, g.prizesWidth, 285}, g.prizesText);
    prizes.font = Font{"Arial", 12, true};
    prizes.align = Align::Center;

    c.Image1 = &picture(f, "Image1", g.image1, "banknotes");
    c.Image2 = &picture(f, "Image2", g.image2, "coins");
    c.Image3 = &picture(f, "Image3", g.image3, "banknotes");
    c.Image4 = &picture(f, "Image4", g.image4, "coins");

    // Line letters of both grids.
    for (int r = 0; r < rules.game.maxLines; ++r) {
        const std::string letter = std::string(1, lineLetter(r + 1)) + ".";
        for (bool result : {false, true}) {
            TextBox& t =
                cell(f, result ? "TextBTxt" : "TextATxt", r + 1,
                     {result ? g.resultLettersLeft : g.lettersLeft, rowTop(rules.game.id, r + 1), 300, g.cellHeight},
                     letter);
            t.font = Font{"MS Sans Serif", g.lettersFont, true};
            t.locked = g.lettersLocked;
            t.setVisible(!result);
            (result ? c.TextBTxt : c.TextATxt).set(r + 1, &t);
        }
    }

    // Column headings of the Strike grids.
    if (strike) {
        static const char* const headings[] = {"1ST", "2ND", "3RD", "4TH"};
        for (int k = 0; k < 8; ++k) {
            // Four headings over the left grid from 810 and four over the right from 9210, 600
            // apart to match Strike's box pitch: k = 5 gives 9210 + 600 = 9810 and "2ND".
            const int left = (k < 4 ? 810 : 9210) + 600 * (k % 4);
            TextBox& t = cell(f, "Txt1ST", k + 1, {left, 1320, 450, 300}, headings[k % 4]);
            t.font.size = 9.75;
            t.align = Align::Center;
            c.Txt1ST.set(k + 1, &t);
        }
    }

    // The result grid: empty light-yellow cells on the light-yellow panel.
    for (int r = 0; r < rules.game.maxLines; ++r) {
        for (int col = 0; col < rules.game.perLine; ++col) {
            // Boxes are numbered line after line from 1: with 6 per line, line index 1, column 2
            // is box 6 + 2 + 1 = 9. The entry grid below uses the same numbering, so box k of one
            // grid matches box k of the other.
            const int k = rules.game.perLine * r + col + 1;
            TextBox& t = cell(f, "IntResult", k,
                              {g.resultLeft + g.boxPitch * col, rowTop(rules.game.id, r + 1), 300, g.cellHeight});
            t.font = g.resultFont;
            t.align = Align::Center;
            c.IntResult.set(k, &t);
        }
    }

    // The entry grid: bordered boxes holding one blank, hidden until shown.
    for (int r = 0; r < rules.game.maxLines; ++r) {
        for (int col = 0; col < rules.game.perLine; ++col) {
            const int k = rules.game.perLine * r + col + 1;
            TextBox& t =
                displayBox(f, g.boxName, k,
                           {g.boxLeft + g.boxPitch * col, rowTop(rules.game.id, r + 1), g.cellWidth, g.cellHeight});
            t.font.size = g.boxFont;
            t.align = Align::Center;
            t.setVisible(false);
            c.boxes.set(k, &t);
        }
    }
    // Only as many letters as the game has lines, so the names given match the grid.
    const std::string_view letters = lineLetters.substr(0, static_cast<std::size_t>(rules.game.maxLines));
    nameGrid(c.boxes, rules.game.perLine, letters, "Line", &c.TextATxt, true);
    nameGrid(c.IntResult, rules.game.perLine, letters, "Result line", &c.TextBTxt, false);
    // Spares go into the same array as the grid boxes under the same name, at indexes the layout
    // gives (Lotto's are 0 and 85 to 87).
    for (const SpareBox& s : g.spares) {
        TextBox& t = spareBox(f, g.boxName, s.index, s.place, s.back, s.visible);
        t.font.size = g.boxFont;
        t.align = Align::Center;
        c.boxes.set(s.index, &t);
    }
    for (std::size_t i = 0; i < g.drawnSpares.size(); ++i) {
        const int k = g.drawnSpareFirst + static_cast<int>(i);
        TextBox& t = spareBox(f, "TxtDrawnNumbers", k, g.drawnSpares[i], colors::lightGrey, true);
        // The text colour equals the back colour, so anything these boxes hold does not show.
        t.fore = colors::lightGrey;
        t.locked = true;
        c.TxtDrawnNumbers.set(k, &t);
    }

    // Powerball columns, the single box and their headings.
    if (powerball) {
        for (int r = 0; r < rules.game.maxLines; ++r) {
            const int top = rowTop(rules.game.id, r + 1);
            // One Powerball entry box per line at left 2760, hidden like the rest of the entry
            // grid; its result box is at 11160, 285 high on the first line and 250 on the others.
            TextBox& entry = displayBox(f, "TxtPowerBall", r + 1, {2760, top, 350, 250});
            entry.font.bold = true;
            entry.align = Align::Center;
            entry.setVisible(false);
            c.TxtPowerBall.set(r + 1, &entry);
            TextBox& result = cell(f, "TxtPwrBall", r + 1, {11160, top, 350, r == 0 ? 285 : 250});
            result.font.bold = true;
            result.align = Align::Center;
            c.TxtPwrBall.set(r + 1, &result);
            const std::string line = std::string(", line ") + lineLetter(r + 1);
            entry.accessible.name = "Powerball number" + line;
            // The letter cells were set in c earlier in this function, so these links must come
            // after that loop.
            entry.accessible.label = &c.TextATxt(r + 1);
            entry.accessible.entry = true;
            result.accessible.name = "Result Powerball number" + line;
            result.accessible.label = &c.TextBTxt(r + 1);
        }
        // Two hidden spares at lefts 360 and 600, indexes 15 and 16, after the per-line boxes.
        for (int k : {15, 16}) {
            TextBox& t =
                spareBox(f, "TxtPowerBall", k, {360 + 240 * (k - 15), 8205, 250, 285}, colors::lightGrey, false);
            t.font.bold = true;
            t.align = Align::Center;
            c.TxtPowerBall.set(k, &t);
        }
        // Index 0 heads the entry column at 2760, index 1 the result column at 11160.
        for (int k = 0; k < 2; ++k) {
            Label& l = placed(f.addLabel("LblPwrBall1", k), {k == 0 ? 2760 : 11160, 1155, 390, 345});
            l.caption = "Power   Ball";
            l.back = colors::lightYellow;
            l.font = Font{"MS Serif", 6.75};
            l.align = Align::Center;
            c.LblPwrBall1.set(k, &l);
        }
        // Box 1 is the one that takes input and is a tab stop; boxes 2 to 4 are spares at lefts
        // 840, 1080 and 1320.
        TextBox& single = displayBox(f, "TxtPwrBallNumber", 1, {6960, 1400, 375, 375});
        single.font = Font{"MS Sans Serif", 9.75, true};
        single.align = Align::Center;
        single.tabStop = true;
        single.setVisible(false);
        single.accessible.name = "Powerball number for all lines";
        single.accessible.entry = true;
        c.TxtPwrBallNumber.set(1, &single);
        for (int k = 2; k <= 4; ++k) {
            TextBox& t =
                spareBox(f, "TxtPwrBallNumber", k, {840 + 240 * (k - 2), 8205, 250, 285}, colors::lightGrey, true);
            t.align = Align::Center;
            c.TxtPwrBallNumber.set(k, &t);
        }
    }

    // The end cover boxes lie in front of the boxes they cover.
    TextBox& cover = spareBox(f, g.boxName, g.cover, g.coverPlace, colors::lightYellow, false);
    cover.font.size = g.coverFont;
    cover.locked = g.coverLocked;
    c.boxes.set(g.cover, &cover);
    // Powerball's column gets its own cover box at index 17, added here for the same reason: it
    // must lie in front.
    if (powerball)
        c.TxtPowerBall.set(17, &spareBox(f, "TxtPowerBall", 17, {2760, 8040, 420, 520}, colors::lightYellow, false));

    // Current draw.
    boldLabel(f, "LblDraw", g.lblDraw, "Current Draw Number");
    c.TxtDrawBox = &displayBox(f, "TxtDrawBox", -1, g.drawBox);
    c.TxtDrawBox->font.size = 9.75;
    c.TxtDrawBox->align = Align::Center;
    boldLabel(f, g.numbersLabel, g.numbersLabelPlace, strike ? "Strike Numbers" : "Lotto Numbers");
    // Strike draws 4 numbers, the others 6. Lotto then adds a bonus ball at 7 and Powerball a
    // bonus at 7 and a Powerball at 8, so the drawn array holds 4, 7 or 8 boxes.
    const int plainDrawn = strike ? 4 : 6;
    for (int k = 1; k <= plainDrawn; ++k) {
        TextBox& t = displayBox(f, g.drawnName, k, {g.drawnLeft + 360 * (k - 1), g.drawnTop, 350, 300});
        t.align = Align::Center;
        c.drawn.set(k, &t);
    }
    auto ball = [&](int k, const Place& p, Color back) {
        TextBox& t = displayBox(f, g.drawnName, k, p);
        t.back = back;
        t.fore = colors::white;
        t.font.bold = true;
        t.align = Align::Center;
        c.drawn.set(k, &t);
    };
    if (!strike) ball(7, g.bonus, colors::blue);
    if (powerball) ball(8, g.powerball, colors::green);
    c.TxtDrawBox->accessible.name = "Current draw number";
    nameDrawBoxes(c.drawn, plainDrawn, strike ? "Drawn Strike number" : "Drawn number", "Drawn bonus number",
                  "Drawn Powerball number", false);

    // The lists' labels; the draw list stands at its saved-ticket place in the design.
    c.LblDrawsAvailable = &listLabel(f, "LblDrawsAvailable", {4980, 5850, 735, 375}, "Draws Entered");
    c.LblSavedTickets = &listLabel(f, "LblSavedTickets", {6000, 5850, 735, 375}, "Saved Tickets");
    c.LblSavedTickets->setVisible(false);
    c.LblSavedTickets2 = &listLabel(f, "LblSavedTickets2", {7875, 6720, 735, 375}, "Saved Tickets");

    // Buttons. Two places are shared by controls that take turns.
    const int L = g.buttonLeft;
    c.BtnCheckNewTicket = &hidden(
        plainButton(f, "BtnCheckNewTicket", {L, 6360, 3255, 325}, "Check &New Ticket", "Click to check a New ticket"));
    c.BtnSaveTicket =
        &hidden(plainButton(f, "BtnSaveTicket", {L, 6360, 3255, 325}, "Click to &Save this Ticket", "Save ticket"));
    c.LblSaved = &label(f, "LblSaved", {g.savedLeft, 6360, 3255, 330}, "Ticket has been Saved", colors::lightYellow);
    c.LblSaved->font.bold = true;
    c.LblSaved->align = Align::Center;
    c.LblSaved->border = Border::Single;
    c.LblSaved->setVisible(false);
    c.LblSaved->accessible.announced = true;
    c.BtnCheckSavedTickets = &hidden(plainButton(f, "BtnCheckSavedTickets", {L, 6720, 3255, 325}, "Check &Saved Ticket",
                                                 "Click to check a Saved ticket"));
    c.CmdShowResults =
        &hidden(plainButton(f, "CmdShowResults", {L, 6720, 3255, 325}, g.showResults, "Display results of winnings"));
    for (Button* b : {c.BtnCheckNewTicket, c.BtnSaveTicket, c.BtnCheckSavedTickets, c.CmdShowResults}) {
        b->font.size = 9.75;
    }
    // The bottom row runs from the game's left: for Lotto, Main Menu at 4320, Cancel at 5520 and
    // Exit at 6600.
    c.BtnRestart = &plainButton(f, "BtnRestart", {L, 8040, 1085, 375}, "&Main Menu", "Restart Prizesifter");
    c.BtnCancel = &hidden(plainButton(f, "BtnCancel", {L + 1200, 8040, 975, 375}, "&Cancel", "Cancel this action"));
    c.CmdEnd = &plainButton(f, "CmdEnd", {L + 2280, 8040, 975, 375}, "E&xit", "Exit Prizesifter");
    c.BtnDeleteTicket = &hidden(plainButton(f, "BtnDeleteTicket", {g.deleteLeft, 7560, 1095, 255}, "Delete Ticket"));
    c.BtnDeleteTicket->font = Font{};
    // BtnYes and BtnNo exist only on Powerball and stay null elsewhere, which the tab order below
    // respects.
    if (powerball) {
        c.BtnYes = &hidden(plainButton(f, "BtnYes", {5040, 7080, 800, 325}, "&Yes"));
        c.BtnNo = &hidden(plainButton(f, "BtnNo", {6000, 7080, 800, 325}, "&No"));
        c.BtnYes->accessible.description = texts::samePowerballQuestion;
        c.BtnNo->accessible.description = texts::samePowerballQuestion;
    }
    // Line buttons start at the game's fewest lines but never below 1, and each is stored under
    // its line number, placed on that line's row plus the game's offset.
    for (int n = std::max(rules.game.minLines, 1); n <= rules.game.maxLines; ++n) {
        const char letter = lineLetter(n);
        Button& b = f.addButton(std::string("BtnLine") + letter);
        b.place(g.lineButtonLeft, rowTop(rules.game.id, n) + g.lineButtonOffset, 855, g.lineButtonHeight);
        b.caption = std::string("Line &") + letter;
        b.font.bold = true;
        b.setVisible(false);
        c.lineButtons[n] = &b;
    }

    // Hints and messages.
    c.LblSpaceBar = &label(f, "LblSpaceBar", {8880, 6480, 2655, 615}, texts::backtrackHint, colors::darkOrange);
    c.LblSpaceBar->fore = colors::white;
    c.LblSpaceBar->font = Font{"MS Sans Serif", 9.75, false, true};
    c.LblSpaceBar->align = Align::Center;
    c.LblSpaceBar->border = Border::Single;
    c.LblSpaceBar->setVisible(false);
    c.LblSpaceBar->accessible.announced = true;
    // The hint box is locked and holds the layout's text; it starts hidden like the other hints.
    c.TxtNoofLines = &displayBox(f, "TxtNoofLines", -1, g.noOfLines, g.noOfLinesText);
    c.TxtNoofLines->locked = true;
    c.TxtNoofLines->align = Align::Center;
    c.TxtNoofLines->setVisible(false);
    c.LbLchangeDraw = &redOnYellow(f, "LbLchangeDraw", {3480, 5160, 1395, 450}, "Click to change ---> the draw number");
    c.LbLchangeTicket = &redOnYellow(f, "LbLchangeTicket", {7020, 5160, 1395, 450}, g.changeTicket);
    c.LblEnterLine = &label(f, "LblEnterLine", g.enterLine, g.enterLineText, colors::darkBlue);
    c.LblEnterLine->fore = colors::white;
    c.LblEnterLine->border = Border::Single;
    c.LblEnterLine->align = g.enterLineAlign;
    c.LblEnterLine->setVisible(false);

    // Results display: verdict, prize rows and the pictures of a win over the left panel.
    c.LblYouveWon = &label(f, "LblYouveWon", g.verdict);
    c.LblYouveWon->font = Font{"MS Sans Serif", g.verdictFont, true, true};
    c.LblYouveWon->align = Align::Center;
    c.LblYouveWon->wordWrap = true;
    c.LblYouveWon->setVisible(false);
    c.LblYouveWon->accessible.announced = true;
    // g.rows.at(i) throws std::out_of_range if a game has more prize classes than its layout has
    // rows: Lotto has 5 rows, Strike 4, Powerball 10.
    const auto classes = rules.game.prizeClasses;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const PrizeClass& prize = classes[i];
        const RowPlace& r = g.rows.at(i);
        const std::string countBox(prize.countBox);
        TextBox& count = displayBox(f, countBox, -1, {r.countLeft, r.top, 375, 285});
        count.locked = true;
        count.align = Align::Center;
        count.setVisible(false);
        Label& l = label(f, std::string(prize.label), {r.labelLeft, r.top, r.labelWidth, 255},
                         std::string(prize.designCaption));
        l.font = Font{"MS Sans Serif", 12, true, true};
        l.setVisible(false);
        count.accessible.label = &l;
        // Rows are stored under the name of their count box, pairing each count with its caption.
        c.rows[countBox] = {&count, &l};
    }
    c.ImgMoney = &picture(f, "ImgMoney", g.money, "banknotes");
    c.ImgMoney->setVisible(false);
    c.ImgCoins = &picture(f, "ImgCoins", g.coins, "coins");
    c.ImgCoins->setVisible(false);

    // The lists last, so that they lie in front: the Powerball screen's tenth
    // prize row reaches down over their first items in saved-ticket mode.
    c.List1 = &list(f, "List1", {4980, 4560, 735, 1230}, "Draw Numbers");
    c.LstLottoTicket = &list(f, "LstLottoTicket", {5805, 4560, 1095, 1230}, "Saved Tickets");
    c.LstLottoTicket->setVisible(false);
    c.List2 = &list(f, "List2", {7680, 7200, 1095, 1230}, "Saved Tickets");

    // Tab order: the buttons in their fixed order; lists and display boxes are no tab stops.
    std::vector<Control*> order{c.BtnCheckNewTicket, c.BtnCheckSavedTickets, c.BtnRestart, c.BtnCancel, c.CmdEnd};
    if (powerball) {
        order.push_back(c.BtnYes);
        order.push_back(c.BtnNo);
    }
    for (auto& [n, b] : c.lineButtons) order.push_back(b);
    // The last three buttons come in a different order for each game.
    switch (rules.game.id) {
        case Game::Lotto: order.insert(order.end(), {c.CmdShowResults, c.BtnSaveTicket, c.BtnDeleteTicket}); break;
        case Game::Strike: order.insert(order.end(), {c.CmdShowResults, c.BtnDeleteTicket, c.BtnSaveTicket}); break;
        case Game::Powerball: order.insert(order.end(), {c.BtnSaveTicket, c.CmdShowResults, c.BtnDeleteTicket}); break;
    }
    f.setTabOrder(order);
}

}  // namespace ps

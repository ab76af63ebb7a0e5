#pragma once
// The design of the three checking screens: one layout, three sets of places.
// Building it makes the controls of one showing; they live in CheckingControls
// and go with the window.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/design.h"
#include "app/form.h"
#include "checking/game_rules.h"

namespace ps {

// A prize row of the results display: its count box and caption label.
struct PrizeRow {
    TextBox* count = nullptr;
    Label* label = nullptr;
};

// The controls of one showing of a checking screen, by their design names.
struct CheckingControls {
    // Entry grid: `LineA` (Lotto, Powerball) or `TxtStrike` (Strike), with its
    // cover and spare boxes; the result grid; line letters of both grids.
    ControlArray<TextBox> boxes;
    ControlArray<TextBox> IntResult;
    ControlArray<TextBox> TextATxt;
    ControlArray<TextBox> TextBTxt;
    ControlArray<TextBox> Txt1ST;  // Strike: column headings, 1..4 entry grid, 5..8 result grid
    // Powerball: the column of the entry grid (1..14, 15..16 spare, 17 its cover),
    // the result grid's column, the single box (1; 2 parking, 3..4 spare), headings.
    ControlArray<TextBox> TxtPowerBall;
    ControlArray<TextBox> TxtPwrBall;
    ControlArray<TextBox> TxtPwrBallNumber;
    ControlArray<Label> LblPwrBall1;
    ControlArray<TextBox> TxtDrawnNumbers;  // spare boxes at the bottom edge, touched by nothing

    // Current draw.
    TextBox* TxtDrawBox = nullptr;
    ControlArray<TextBox> drawn;  // `TxtDrawnNumbers2` (Lotto, Powerball) or `TxtStrikeNumbers2` (Strike)

    // Lists.
    ListBox* List1 = nullptr;
    ListBox* LstLottoTicket = nullptr;
    ListBox* List2 = nullptr;
    Label* LblDrawsAvailable = nullptr;
    Label* LblSavedTickets = nullptr;
    Label* LblSavedTickets2 = nullptr;

    // Buttons.
    Button* BtnCheckNewTicket = nullptr;
    Button* BtnSaveTicket = nullptr;
    Label* LblSaved = nullptr;
    Button* BtnCheckSavedTickets = nullptr;
    Button* CmdShowResults = nullptr;
    Button* BtnRestart = nullptr;
    Button* BtnCancel = nullptr;
    Button* CmdEnd = nullptr;
    Button* BtnDeleteTicket = nullptr;
    Button* BtnYes = nullptr;  // Powerball only
    Button* BtnNo = nullptr;
    std::map<int, Button*> lineButtons;  // by the line count they choose

    // Hints and messages.
    Label* LblSpaceBar = nullptr;
    TextBox* TxtNoofLines = nullptr;
    Label* LbLchangeDraw = nullptr;
    Label* LbLchangeTicket = nullptr;
    Label* LblEnterLine = nullptr;

    // Results display.
    Label* LblYouveWon = nullptr;
    std::map<std::string, PrizeRow> rows;  // by count box name: "TxtDivision1", "TxtDivPwrBall2", "TxtStrike4" ...
    Picture* ImgMoney = nullptr;
    Picture* ImgCoins = nullptr;
    Picture* Image1 = nullptr;
    Picture* Image2 = nullptr;
    Picture* Image3 = nullptr;
    Picture* Image4 = nullptr;
};

// Builds every control of the game's checking screen as designed.
void buildCheckingScreen(Form& f, const GameRules& rules, CheckingControls& c);

// Top of the row of line L (from 1) of the game's grids.
int rowTop(Game game, int line);

// Top of the end cover box of an N-line ticket: the row after the last line,
// or below the left panel for the longest ticket.
int coverTop(const GameRules& rules, int lines);

// Top of the line prompt for line L (from 1): its row, but line B's a little lower.
int promptTop(Game game, int line);

// Index of the end cover box in the entry grid's array.
int coverBox(Game game);

}  // namespace ps

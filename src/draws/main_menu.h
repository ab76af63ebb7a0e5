#pragma once
#include <string>

#include "app/app.h"
#include "draws/draw_file.h"

namespace ps {

// Prizesifter7f: the hub. Shows the current draw, lists the stored draws and the
// saved Lotto tickets, makes a picked draw current, and leads to the game
// screens through the game choice.
class MainMenu : public Screen {
public:
    explicit MainMenu(App& app) : Screen(app, "Prizesifter7f") {}

    // The current draw as last read, picked or saved; kept between visits.
    const std::string& drawNo() const { return draw_.drawNo; }
    const std::string& lottoLine() const { return draw_.lottoLine; }
    const std::string& strikeLine() const { return draw_.strikeLine; }

protected:
    void build(Form& form) override;
    void load() override { Form_Load(); }

    void Form_Load();

    // Showing the current draw, in the three steps that a save also runs alone.
    void ShowDrawNumber();
    void ShowLottoNumbers();
    void ShowStrikeNumbers();
    void ShowCurrentDraw();

    void ListClear();    // empties the draw list
    void FileExists2();  // fills the draw list
    void FileExists4();  // fills the saved Lotto ticket list
    void HideDrawEntry();

    void List1_Click();
    void BtnEnterLottoDrawNumbers_Click();
    void BtnEnterStrikeNumbers_Click();
    void BtnCheckTickets_Click();
    void BtnCancel_Click();
    void Btn1Lotto_Click();
    void Btn2Strike_Click();
    void BtnPowerBall_Click();
    void BtnRestart_Click();
    void CmdEnd_Click();

    draws::CurrentDraw draw_;

    // Controls of the open window, set by build().
    ControlArray<TextBox> TextATxt;  // 1..10: the sample ticket's line letters
    ControlArray<TextBox> LineA;     // 1..30: the sample ticket, 6r + c + 1
    TextBox* TxtDrawBox = nullptr;
    ControlArray<TextBox> TxtDrawnNumbers2;  // 1..8: six main numbers, bonus, Powerball
    ControlArray<TextBox> TxtStrikeNumbers2;  // 1..4
    ListBox* List1 = nullptr;
    ListBox* LstLottoTicket = nullptr;

    Button* BtnEnterLottoDrawNumbers = nullptr;
    Button* BtnEnterStrikeNumbers = nullptr;
    Button* BtnCheckTickets = nullptr;
    Button* BtnPowerBall = nullptr;
    Button* Btn1Lotto = nullptr;
    Button* Btn2Strike = nullptr;
    Button* BtnCancel = nullptr;
    Button* BtnRestart = nullptr;
    Button* CmdEnd = nullptr;

    // The draw entries, hidden in the design.
    ControlArray<TextBox> TxtDrawnNumbers;   // 1..8 entry, 9 parking box, 10..11 spare
    ControlArray<TextBox> TxtDrawnNumeric;   // 1..6
    ControlArray<TextBox> TxtStrikeNumbers;  // 1..4 entry, 5 parking box, 6..7 spare
    Label* LblDrawnOrder = nullptr;
    Label* LblBonusNumber = nullptr;
    Label* LblPwrBall = nullptr;
    Label* LblNumericOrder = nullptr;
    Label* LblDrawnOrder2 = nullptr;
    Label* LblCorrectNumbers = nullptr;
    Button* BtnYes = nullptr;
    Button* BtnNo = nullptr;
    Button* BtnYes2 = nullptr;
    Button* BtnNo2 = nullptr;
};

}  // namespace ps

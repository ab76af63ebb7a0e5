#pragma once
#include <optional>
#include <string>

#include "app/app.h"
#include "app/games.h"
#include "checking/entry_scan.h"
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

    // Entering a draw's winning numbers: one procedure for the two games whose
    // numbers are drawn, Lotto (with the Powerball number) and Strike.
    void StartDrawEntry(Game game);
    void DrawNumber();  // the draw-number prompt
    // Asks until a draw number is accepted (true) or the answer is empty.
    bool AskDrawNumber(Game game);
    void FileExists3();  // is the entered draw stored?
    // The "DRAW ALERT" question for the draw about to be written; true for Yes.
    bool OverwriteConfirmed(Game game);
    void AbandonDrawEntry();
    void SetUpDrawEntry(Game game);
    void SetUpScans();
    void TxtDrawnNumbers_Change(int index);
    void TxtStrikeNumbers_Change();
    bool DrawEntryCompleted(Game game);
    void NumberSortRoutine();
    void ConfirmDrawNumbers(Game game);
    void RejectDrawNumbers(Game game);
    void PutAwayDrawEntry(Game game);
    void EmptyEntryBoxes(Game game);
    void BtnYes_Click();
    void BtnNo_Click();
    void BtnYes2_Click();
    void BtnNo2_Click();
    ControlArray<TextBox>& EntryBoxes(Game game);
    bool Held(Game game) const;
    void BtnCheckTickets_Click();
    void BtnCancel_Click();
    void Btn1Lotto_Click();
    void Btn2Strike_Click();
    void BtnPowerBall_Click();
    void BtnRestart_Click();
    void CmdEnd_Click();

    draws::CurrentDraw draw_;

    // The draw entry under way, if any.
    std::optional<Game> entering_;
    std::string entryDrawNo_;  // the draw that Yes writes: as accepted, or as picked since
    std::string clearedDraw_;  // the draw that Yes may write without asking again
    files::Existence drawExists_ = files::Existence::Absent;  // is the entered draw stored?
    // A draw whose file Yes wrote but could not make current: Yes again for the
    // same draw writes "DrawNumber" alone.
    std::optional<draws::CurrentDraw> drawFileOnly_;
    bool sortSwapped_ = false;
    bool boxCompleted_ = false;  // the Lotto pass under way runs for a box typed to its end
    std::optional<EntryScan> lottoScan_;
    std::optional<EntryScan> strikeScan_;

    // Controls of the open window, set by build().
    ControlArray<TextBox> TextATxt;  // 1..10: the sample ticket's line letters
    ControlArray<TextBox> LineA;     // 1..30: the sample ticket, 6r + c + 1
    TextBox* TxtDrawBox = nullptr;
    ControlArray<TextBox> TxtDrawnNumbers2;   // 1..8: six main numbers, bonus, Powerball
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

#pragma once
// The Lotto, Strike and Powerball screens: one screen, three games. The
// differences are data (GameRules, the layout's places) and a few overrides.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "checking/checking_layout.h"
#include "checking/entry_scan.h"
#include "checking/game_rules.h"
#include "checking/prizes.h"
#include "draws/draw_file.h"
#include "tickets/ticket_file.h"

namespace ps {

// What a checking screen keeps for the whole run: it outlives every showing,
// and only the load step resets part of it. Arrays are indexed from 1.
struct CheckingData {
    int NoOfLines = 0;
    int SavedMode = 0;
    int BoxPtr = 0;
    int MatchCount = 0;
    int PosTop = 0;
    int BonusHit = 0;
    int PowerBallHit = 0;
    int SamePowerBall = 0;
    std::array<int, 88> TicketNums{};
    std::array<int, 9> DrawNums{};
    std::array<int, 7> DrawMain{};
    std::array<int, 17> PowerBallNums{};
    std::array<int, 6> DivCount{};         // Div1Count .. Div5Count
    std::array<int, 6> PwrBallDivCount{};  // PwrBallDiv1Count .. PwrBallDiv5Count
    std::array<int, 5> StrikeCount{};      // Strike1Count .. Strike4Count: lines with 1..4 hits
    std::string DrawNo, LottoLine, StrikeLine, DrawFile;
    std::string TicketName, TicketLine, TicketFile, PowerBallLine;
    bool TicketFlag = false;
};

class CheckingScreen : public Screen {
public:
    const GameRules& rules() const { return rules_; }
    const CheckingData& data() const { return d_; }

protected:
    CheckingScreen(App& app, const GameRules& rules);

    void build(Form& form) override;
    void load() override { Form_Load(); }

    // Load step, modes and the ways out.
    void Form_Load();
    void BtnCheckNewTicket_Click();
    void BtnCheckSavedTickets_Click();
    void BtnCancel_Click();
    void BtnRestart_Click();
    void CmdEnd_Click();

    // Current draw and draw list.
    virtual void LoadDraw();  // the draw part of the load step
    void ListVisible();
    void FileExists();  // fills the draw list
    void List1_Click();
    // Shows the current draw's number and the game's fields; DrawNums take their values.
    void ShowDrawFields();
    void ZeroDrawNums();
    const std::string& gameLine() const { return rules_.strikeLine ? d_.StrikeLine : d_.LottoLine; }

    // Ticket lists.
    void FileExists1();  // List2
    void FileExists2();  // LstLottoTicket and TicketFlag
    void ListClear1();
    void ListClear();

    // Line choice: the line buttons, then the grid prepared for N lines.
    void lineChoice(int lines);
    void OwnNumRoutine();  // the preparation (the Strike screen calls it NumberOfLines)
    // Typing the ticket: the entry scan over the grid's boxes and its steps.
    void LineA_Change();
    void EntBox(int k, int& lineStart);
    virtual void completeTicket();  // when the last box completes: the completion (Powerball: the question)
    // Shared by the completions and the opening of a saved ticket.
    void takeTicket();   // TicketNums from the boxes; DrawMain from the draw
    void matchTicket();  // the result cells unlocked, matched, locked again
    void offerSave();    // the ticket-complete state's buttons and hint
    int lastTicketBox() const { return rules_.game.perLine * d_.NoOfLines; }

    // Ticket files: save, open, delete.
    void BtnSaveTicket_Click();
    void LstLottoTicket_Click();
    void BtnDeleteTicket_Click();
    std::string TicketNumber(const std::string& prompt, const std::string& title);
    // Once a ticket is complete, no box outside it takes typing: a key there
    // would run the finished entry again over the saved status or the results.
    // With keepParking the parking boxes are left as they are: in the
    // ticket-complete state a key there repeats the completion unchanged.
    virtual void lockBoxesOutsideTicket(bool keepParking = false);
    // Opening: the Powerball column from the file (Powerball screen only).
    virtual void openPowerballColumn(const std::vector<std::string>&) {}
    virtual void paintOpenedColumn() {}

    // Matching: marks the matched numbers in the result grid and counts the
    // winning lines per prize class, writing each count's box as it changes.
    virtual void NumberSortRoutine();
    // The marks of each matched line and the count boxes' texts, as the
    // matching decides them; the draw the lines are matched against.
    prizes::TicketSteps matchingSteps();
    prizes::LottoDraw matchedDraw() const;
    // Results display.
    void CmdShowResults_Click();
    void ClearResults();
    // Per-game steps of the results display: the entry side cleared away, and
    // the ticket shown again when it won nothing.
    virtual void hideEntrySide();
    virtual void showTicketAgain();

    // The message label: caption, height, and (when given) boldness and size, shown.
    void message(const std::string& caption, int height, std::optional<bool> bold = std::nullopt,
                 std::optional<double> size = std::nullopt);

    // Per-game steps of the mode handlers.
    virtual void prepareGridsAtLoad();
    virtual void refillNewTicketList() {}
    virtual void messageSizeForNewTicket() {}
    virtual void hideColumnsOnCancel() {}

    const GameRules& rules_;
    CheckingData d_;
    EntryScan scan_;
    std::unique_ptr<CheckingControls> c_;  // the open showing's controls
};

// Prizesifter7b.
class LottoScreen : public CheckingScreen {
public:
    explicit LottoScreen(App& app);

protected:
    void LoadDraw() override;
};

// Prizesifter7c.
class StrikeScreen : public CheckingScreen {
public:
    explicit StrikeScreen(App& app);

protected:
    void prepareGridsAtLoad() override;
    void refillNewTicketList() override;
    void messageSizeForNewTicket() override;
    void NumberSortRoutine() override;
    void hideEntrySide() override;
};

// Prizesifter7e.
class PowerballScreen : public CheckingScreen {
public:
    explicit PowerballScreen(App& app);

protected:
    void build(Form& form) override;
    void completeTicket() override;
    void lockBoxesOutsideTicket(bool keepParking = false) override;
    void openPowerballColumn(const std::vector<std::string>& fields) override;
    void paintOpenedColumn() override;

    // The Powerball numbers of a typed ticket: one for all lines, or one per line.
    void BtnYes_Click();
    void BtnNo_Click();
    void TxtPwrBallNumber_Change();
    void TxtPowerBall_Change();
    void PBEntBox(int k);
    void PwrBallBox();
    bool singleDone(int k);    // the single entry's own steps once its number is complete
    void completePowerball();  // the completion of a typed Powerball ticket
    void paintColumnDone();

    EntryScan singleScan_;
    EntryScan columnScan_;
    void prepareGridsAtLoad() override;
    void messageSizeForNewTicket() override;
    void hideColumnsOnCancel() override;
    void NumberSortRoutine() override;
    void hideEntrySide() override;
    void showTicketAgain() override;
};

}  // namespace ps

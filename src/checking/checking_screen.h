#pragma once
#include "app/app.h"
#include "app/design.h"

namespace ps {

enum class Game { Lotto, Strike, Powerball };

// What sets the Lotto, Strike and Powerball screens apart: one design, three
// sets of values.
struct CheckingParams {
    const char* formName;
    Game game;

    // Frame and decoration.
    Place leftPanel, rightPanel;  // Label1, Label2
    Place leftStrip, leftFloor;   // Label7, Label8: grey, left of and under the left panel
    Place rightStrip, rightFloor;  // Label4, Label5: the same for the right panel
    Place leftLogo, leftMark;     // OLE5, OLE6
    Place rightLogo, rightMark;   // OLE1, OLE2
    int headingTop;               // Label3 "Lotto Prizesifter" under the left logo
    const char* titleName;        // lblLotto, lblStrike, lblPowerBall
    const char* titleText;
    Color titleBack, titleFore;
    int titleLeft, titleWidth;
    const char* prizesText;       // TxtLottoPrizes, heading of the right panel
    int prizesLeft, prizesTop, prizesWidth;
    Place image1, image2, image3, image4;  // banknotes and coins at the foot of each panel

    // Left of "&Main Menu"; the bottom row of buttons is laid out from it.
    int buttonLeft;
};

// A checking screen: the frame shared by the three games.
class CheckingScreen : public Screen {
public:
    const CheckingParams& params() const { return p_; }

protected:
    CheckingScreen(App& app, const CheckingParams& params) : Screen(app, params.formName), p_(params) {}

    void build(Form& form) override;

    void BtnRestart_Click();
    void CmdEnd_Click();

    // Controls of the open window, set by build().
    Button* BtnRestart = nullptr;
    Button* CmdEnd = nullptr;

private:
    const CheckingParams& p_;
};

// Prizesifter7b.
class LottoScreen : public CheckingScreen {
public:
    explicit LottoScreen(App& app);
};

// Prizesifter7c.
class StrikeScreen : public CheckingScreen {
public:
    explicit StrikeScreen(App& app);
};

// Prizesifter7e.
class PowerballScreen : public CheckingScreen {
public:
    explicit PowerballScreen(App& app);
};

}  // namespace ps

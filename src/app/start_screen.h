#pragma once
#include "app/app.h"

namespace ps {

// Prizesifter7a: the screen the program opens on. It holds no data and has no
// load step: every showing opens as designed, with the focus on the start
// button so that Enter starts.
class StartScreen : public Screen {
public:
    explicit StartScreen(App& app) : Screen(app, "Prizesifter7a") {}

protected:
    void build(Form& form) override;

    void BtnStart_Click();
    void CmdReadme_Click();
    void CmdForm1Exit_Click();

    // Controls of the open window, set by build().
    ControlArray<TextBox> TextATxt;  // 1..10: the sample ticket's line letters
    ControlArray<TextBox> LineA;     // 1..30: the sample ticket, 6r + c + 1
    Button* BtnStart = nullptr;
    Button* BtnPowerBall = nullptr;
    Button* Btn1Lotto = nullptr;
    Button* Btn2Strike = nullptr;
    Button* CmdReadme = nullptr;
    Button* CmdForm1Exit = nullptr;
};

}  // namespace ps

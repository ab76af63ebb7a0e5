#pragma once
#include "app/app.h"

namespace ps {

// Prizesifter7d: instructions, uninstalling, the copy notice and, on request,
// the disclaimer. No data, no load step, no Exit: it is left by "&Start" or
// by closing its window.
class InfoScreen : public Screen {
public:
    explicit InfoScreen(App& app) : Screen(app, "Prizesifter7d") {}

protected:
    void build(Form& form) override;

    void CmdDisclaimer_Click();
    void BtnStart_Click();

    // Controls of the open window, set by build().
    Button* BtnStart = nullptr;
    Button* CmdDisclaimer = nullptr;
    Label* Label6 = nullptr;   // the disclaimer
    TextBox* Text2 = nullptr;  // ownership of the program
    TextBox* Text3 = nullptr;  // ownership of its source
};

}  // namespace ps

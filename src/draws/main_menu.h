#pragma once
#include "app/app.h"

namespace ps {

// Prizesifter7f: the hub. (Stub; filled in by the main-menu work.)
class MainMenu : public Screen {
public:
    explicit MainMenu(App& app) : Screen(app, "Prizesifter7f") {}

protected:
    void build(Form& form) override;
};

}  // namespace ps

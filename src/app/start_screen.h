#pragma once
#include "app/app.h"

namespace ps {

// Prizesifter7a: the screen the program opens on. (Stub.)
class StartScreen : public Screen {
public:
    explicit StartScreen(App& app) : Screen(app, "Prizesifter7a") {}

protected:
    void build(Form& form) override;
};

}  // namespace ps

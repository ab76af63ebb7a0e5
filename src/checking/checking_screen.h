#pragma once
#include "app/app.h"

namespace ps {

// Prizesifter7b, 7c, 7e: the three checking screens. (Stub.)
class LottoScreen : public Screen {
public:
    explicit LottoScreen(App& app) : Screen(app, "Prizesifter7b") {}
protected:
    void build(Form& form) override;
};

class StrikeScreen : public Screen {
public:
    explicit StrikeScreen(App& app) : Screen(app, "Prizesifter7c") {}
protected:
    void build(Form& form) override;
};

class PowerballScreen : public Screen {
public:
    explicit PowerballScreen(App& app) : Screen(app, "Prizesifter7e") {}
protected:
    void build(Form& form) override;
};

}  // namespace ps

#pragma once
// The three checking screens as their tests meet them: what a user sees differ
// from game to game, and a fresh folder holding draw 725 (Lotto 03 09 17 22 30
// 38, bonus 11, Powerball 04; Strike 17 03 38 22) in which to show them.

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "checking/checking_screen.h"
#include "checking/game_rules.h"
#include "support/screen_driver.h"
#include "support/temp_folder.h"

namespace ps::test {

struct CheckingGame {
    const char* name;
    ScreenId id;
    const char* boxes;   // the entry grid's array
    std::string prefix;  // of the game's ticket names
    int perLine;
    int fewestLines, mostLines;
};
inline void PrintTo(const CheckingGame& g, std::ostream* os) { *os << g.name; }

inline const CheckingGame lottoGame{"Lotto", ScreenId::Lotto, "LineA", "Lotto # ", 6, 4, 14};
inline const CheckingGame strikeGame{"Strike", ScreenId::Strike, "TxtStrike", "Strike # ", 4, 1, 12};
inline const CheckingGame powerballGame{"Powerball", ScreenId::Powerball, "LineA", "P-Ball # ", 6, 4, 14};
inline const CheckingGame checkingGames[] = {lottoGame, strikeGame, powerballGame};

// The button beside a ticket's last line: "BtnLineA" on.
inline std::string lineButton(int lines) { return std::string("BtnLine") + lineLetter(lines); }

// The keys of a ticket whose line L holds L, L+5, L+10 ... (rising, no
// repeats), which every screen takes.
inline std::string plainTicket(const CheckingGame& g, int lines) {
    std::string keys;
    for (int line = 1; line <= lines; ++line) {
        for (int i = 0; i < g.perLine; ++i) {
            const int n = line + 5 * i;
            keys += std::to_string(n / 10) + std::to_string(n % 10);
        }
    }
    return keys;
}

// A ten-line Powerball ticket file that wins all ten prize rows against draw
// 725: each division twice, with the drawn Powerball 04 and without it.
inline std::string tenPowerballRowsTicket(const std::string& name) {
    const std::string lines =
        "030917223038030917223038"   // six
        "030911172230030911172230"   // five and the bonus
        "030917223040030917223040"   // five
        "030917223940030917223940"   // four
        "030911173940030911173940";  // three and the bonus
    return " 10 \r\n" + name + "\r\n " + lines + "\r\n04050405040504050405\r\n";
}

// Whether each text box of the window has the flat frame, by its id: on a
// fresh showing, the design's.
inline std::map<std::string, bool> flatFrames(const Form& f) {
    std::map<std::string, bool> out;
    for (const auto& c : f.controls()) {
        if (dynamic_cast<const TextBox*>(c.get())) out[c->id()] = c->flat;
    }
    return out;
}

// The text boxes (only the shown ones, if so asked) whose frame is not as in `design`.
inline std::vector<std::string> framesUnlike(const Form& f, const std::map<std::string, bool>& design,
                                             bool shownOnly = false) {
    std::vector<std::string> out;
    for (const auto& c : f.controls()) {
        if (!dynamic_cast<const TextBox*>(c.get()) || (shownOnly && !c->visible())) continue;
        if (c->flat != design.at(c->id())) out.push_back(c->id());
    }
    return out;
}

// Every test in a fresh folder holding draw 725 as current.
class CheckingSession : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        installDraw725();
    }

    // A fresh showing of the game's screen.
    void show(const CheckingGame& g) {
        if (Screen* open = ui.app.openScreen()) ui.app.close(*open);
        ui.open(g.id);
    }
    // "Check &New Ticket" on a fresh showing, then the button of the ticket's last line.
    void startTicket(const CheckingGame& g, int lines) {
        show(g);
        ui.click("BtnCheckNewTicket");
        ui.click(lineButton(lines));
    }
    const CheckingData& data(const CheckingGame& g) { return dynamic_cast<CheckingScreen&>(ui.screen(g.id)).data(); }

    ScreenDriver ui;
};

}  // namespace ps::test

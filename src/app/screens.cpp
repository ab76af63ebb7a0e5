// Every screen of the program by its id: the moves between screens go
// through here, so no screen includes another.

#include "app/app.h"
#include "app/info_screen.h"
#include "app/start_screen.h"
#include "checking/checking_screen.h"
#include "draws/main_menu.h"

namespace ps {

std::unique_ptr<Screen> makeScreen(App& app, ScreenId id) {
    switch (id) {
        case ScreenId::Start: return std::make_unique<StartScreen>(app);
        case ScreenId::Info: return std::make_unique<InfoScreen>(app);
        case ScreenId::MainMenu: return std::make_unique<MainMenu>(app);
        case ScreenId::Lotto: return std::make_unique<LottoScreen>(app);
        case ScreenId::Strike: return std::make_unique<StrikeScreen>(app);
        case ScreenId::Powerball: return std::make_unique<PowerballScreen>(app);
    }
    return nullptr;
}

}  // namespace ps

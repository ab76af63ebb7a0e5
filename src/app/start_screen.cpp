#include "app/start_screen.h"

namespace ps {

void StartScreen::build(Form& form) {
    form.clientWidth = 11910;
    form.clientHeight = 8625;
}

}  // namespace ps

#include "draws/main_menu.h"

namespace ps {

void MainMenu::build(Form& form) {
    form.clientWidth = 11880;
    form.clientHeight = 8595;
    form.sizable = true;
}

}  // namespace ps

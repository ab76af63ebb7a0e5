#include "checking/checking_screen.h"

namespace ps {

void LottoScreen::build(Form& form) { form.clientWidth = 11880; form.clientHeight = 8595; }
void StrikeScreen::build(Form& form) { form.clientWidth = 11880; form.clientHeight = 8595; }
void PowerballScreen::build(Form& form) { form.clientWidth = 11880; form.clientHeight = 8595; }

}  // namespace ps

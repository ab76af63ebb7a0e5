// Matching a ticket against the current draw, and showing what it won.

#include "checking/checking_screen.h"

namespace ps {

void CheckingScreen::NumberSortRoutine() {}

void CheckingScreen::DivisionResults() {}

void CheckingScreen::CmdShowResults_Click() {}

}  // namespace ps

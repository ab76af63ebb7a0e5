#pragma once

namespace ps::bench {

// Times typing a 14-line Lotto ticket on the real window, offscreen, against
// the same keys typed into a bare line edit; prints the results. Makes its own
// QApplication. Nonzero when it could not run.
int ticketTyping(int argc, char** argv, int runs);

}  // namespace ps::bench

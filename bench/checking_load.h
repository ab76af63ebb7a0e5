#pragma once

namespace ps::bench {

// Times each checking screen's showing (design and load step) against the bare
// name probes its load step makes; prints the results. Nonzero when it could not run.
int checkingLoad(int runs);

}  // namespace ps::bench

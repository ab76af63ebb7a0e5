#pragma once

namespace ps::bench {

// Times the main menu's showing (design and load step) against the bare name
// probes it makes; prints the results. Nonzero when it could not run.
int menuLoad(int runs);

}  // namespace ps::bench

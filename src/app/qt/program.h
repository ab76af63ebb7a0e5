#pragma once

namespace ps {

// Runs the program in the QApplication that the caller has made: opens the
// start screen and returns once the program has ended.
int runProgram();

}  // namespace ps

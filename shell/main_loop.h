// The launcher's start-up and its single loop.
#pragma once

#include "launcher/suite.h"

namespace korvante {

// Refuses a suite root that would split, reach the terminal raw or read as
// another, and a root or a launch tag that the programs could not be given
// as they are; else clears the screen, says so when the suite's folder
// cannot be used, then shows the menu and runs what it chooses until the
// user ends or the input ends. The program's exit status.
int run_launcher(const Suite& suite);

}  // namespace korvante

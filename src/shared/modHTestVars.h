#pragma once
// State of the interval benchmarks, shared by the benchmark window, the start-up and the
// writer of the benchmark files. It lives for the whole run.
#include "shared/VarArray.h"
#include <QString>

namespace modHTestVars {
// The name the benchmark window writes into the benchmark file headers; starts empty and is
// set at start-up from a header that carries a real name.
extern QString sUserNameH;
// The kind of the running benchmark, 0..5; the writer stores into that kind's file.
extern int iWhichTest;
// Items left in the running benchmark: 60 at its start, 0 ends it.
extern int iTestItems;
// (0..11) by interval class: how many more times the running benchmark asks it.
extern modVars::VarArray<int, 1> iPitchesAvailable;

// Back to the values of a new run of the program (tests).
void ResetAll();
} // namespace modHTestVars

/*
 * Defines the interval benchmarks' shared state and restores its starting values.
 */
#include "shared/modHTestVars.h"

namespace modHTestVars {
QString sUserNameH;
int iWhichTest = 0;
int iTestItems = 0;
modVars::VarArray<int, 1> iPitchesAvailable(11);

void ResetAll() {
    sUserNameH.clear();
    iWhichTest = 0;
    iTestItems = 0;
    // A fresh array restores both the bound and the zeros.
    iPitchesAvailable = modVars::VarArray<int, 1>(11);
}
} // namespace modHTestVars

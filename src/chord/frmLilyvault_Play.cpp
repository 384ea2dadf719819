// The big bug and the pitch wheel's handlers; the challenge and the pitch stage behind them
// come with their own concern files.
#include "chord/frmLilyvault.h"
#include "shell/Resources.h"

bool frmLilyvault::cnvBigBug_MouseDown(int, int) {
    if (bChallengeOn) return false;
    cnvBigBug->Backdrop = imgBigBugDn();
    return true;
}

void frmLilyvault::cnvBigBug_MouseUp(int, int) { cnvBigBug->Backdrop = imgBigBugUp(); }

void frmLilyvault::tmrPitchRaise_Action() {}
void frmLilyvault::tmrPitches_Action() {}
void frmLilyvault::tmrPitchDelay_Action() {}
void frmLilyvault::cnvTilePitchBig_MouseUp(int, int, int) {}
bool frmLilyvault::cnvTilePitchBig_MouseDown(int, int, int) { return false; }
bool frmLilyvault::_mnuWheelClockwise_Action(int) { return false; }
bool frmLilyvault::_mnuWheelTop_Action(int) { return false; }

// Flies are awarded with the challenge.
void frmLilyvault::FlyCheck() {}
void frmLilyvault::ChallengeFinish() {}

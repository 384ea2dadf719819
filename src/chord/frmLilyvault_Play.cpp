// The board's handlers. The big bug shows its pressed picture while no challenge runs; the
// rules of play behind the other handlers come in their own concern files.
#include "chord/frmLilyvault.h"
#include "shell/Resources.h"

bool frmLilyvault::cnvBigBug_MouseDown(int, int) {
    if (bChallengeOn) return false;
    cnvBigBug->Backdrop = imgBigBugDn();
    return true;
}

void frmLilyvault::cnvBigBug_MouseUp(int, int) { cnvBigBug->Backdrop = imgBigBugUp(); }

bool frmLilyvault::cnvNext_MouseDown(int, int) { return false; }
void frmLilyvault::cnvNext_MouseUp(int, int) {}
void frmLilyvault::cnvChord_MouseEnter(int) {}
void frmLilyvault::cnvChord_MouseExit(int) {}
void frmLilyvault::cnvChord_MouseUp(int, int, int) {}
bool frmLilyvault::cnvChord_MouseDown(int, int, int) { return false; }
void frmLilyvault::tmrChords_Action() {}
bool frmLilyvault::cnvAnswer_MouseDown(int, int) { return false; }
void frmLilyvault::cnvAnswer_MouseUp(int, int) {}
bool frmLilyvault::cnvRepeat_MouseDown(int, int) { return false; }
void frmLilyvault::cnvRepeat_MouseUp(int, int) {}
void frmLilyvault::tmrFrog_Action() {}
void frmLilyvault::tmrFlash_Action() {}
bool frmLilyvault::cnvLevelArrow_MouseDown(int, int, int) { return false; }
void frmLilyvault::cnvLevelArrow_MouseUp(int, int, int) {}
void frmLilyvault::tmrPitchRaise_Action() {}
void frmLilyvault::tmrPitches_Action() {}
void frmLilyvault::tmrPitchDelay_Action() {}
void frmLilyvault::tmrNextDelay_Action() {}
void frmLilyvault::cnvTilePitchBig_MouseUp(int, int, int) {}
bool frmLilyvault::cnvTilePitchBig_MouseDown(int, int, int) { return false; }
bool frmLilyvault::cnvPitchAnswer_MouseDown(int, int) { return false; }
void frmLilyvault::cnvPitchAnswer_MouseUp(int, int) {}

bool frmLilyvault::_mnuChordLevel_Action() { return false; }
bool frmLilyvault::_mnuLevelRecall_Action() { return false; }
bool frmLilyvault::_mnuChordScores_Action() { return false; }
bool frmLilyvault::_mnuChordStats_Action() { return false; }
bool frmLilyvault::_mnuWheelClockwise_Action(int) { return false; }
bool frmLilyvault::_mnuWheelTop_Action(int) { return false; }

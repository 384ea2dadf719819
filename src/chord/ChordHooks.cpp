/*
 * Opens the high-score and statistics windows, unless the hook that tests install takes the call
 * instead.
 */
#include "chord/ChordHooks.h"
#include "chord/dlgChordScores.h"
#include "chord/frmChordStats.h"

namespace chord {

void ShowHighScores() {
    if (!handover::hooked(Handover::HighScores)) dlgChordScores::instance()->ShowModal();
}

void ShowChordStats() {
    if (!handover::hooked(Handover::ChordStats)) frmChordStats::instance()->Show();
}

} // namespace chord

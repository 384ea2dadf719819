/*
 * Loads the chord scores, runs MakeChords and replaces a chord height tolerance of 0 with 150.
 */
#include "chord/placeholders/frmLilyvault.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"

void frmLilyvault::ReadFiles() {
    modInputOutput::IOChordScores(false, false);
    modLookups::MakeChords();
    if (modVars::iChordHeightTolerance == 0) modVars::iChordHeightTolerance = 150;
}

/*
 * Gives three game windows their ReadFiles, which hand the reading to the shared input and output
 * routines.
 */
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/placeholders/frmLilyvault.h"
#include "shell/placeholders/frmPaintGame.h"
#include "shell/placeholders/frmStrollway.h"

void frmStrollway::ReadFiles() { modInputOutput::IOPitchScores(false); }

void frmLilyvault::ReadFiles() {
    modInputOutput::IOChordScores(false, false);
    modLookups::MakeChords();
    // Zero counts as not set and becomes 150; a value such as 40 stays.
    if (modVars::iChordHeightTolerance == 0) modVars::iChordHeightTolerance = 150;
}

void frmPaintGame::ReadFiles() {
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
}


/*
 * Loads the pitch scores; false makes IOPitchScores read, not write.
 */
#include "street/placeholders/frmStrollway.h"
#include "shared/modInputOutputGames.h"

void frmStrollway::ReadFiles() { modInputOutput::IOPitchScores(false); }

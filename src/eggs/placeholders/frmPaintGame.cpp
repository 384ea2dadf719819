#include "eggs/placeholders/frmPaintGame.h"
#include "shared/modInputOutputGames.h"

// False reads the files; the level-up window passes true to save them.
void frmPaintGame::ReadFiles() {
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
}

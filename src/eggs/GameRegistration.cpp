// The game's entry in the shell's game registry, with what every quit keeps of a game under way.
#include "eggs/frmPaintGame.h"
#include "shell/GameRegistry.h"

namespace {
const bool registered =
    shell::registerGame<frmPaintGame>(paint::kGameNumber, paint::kGameName, &frmPaintGame::QuitSaves);
}

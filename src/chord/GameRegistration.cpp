// The game's entry in the shell's game registry.
#include "chord/frmLilyvault.h"
#include "shell/GameRegistry.h"

namespace {
const bool registered = shell::registerGame<frmLilyvault>(chord::kGameNumber, chord::kGameName);
}

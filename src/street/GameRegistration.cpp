// The game's entry in the shell's game registry.
#include "shell/GameRegistry.h"
#include "street/frmStrollway.h"

namespace {
const bool registered = shell::registerGame<frmStrollway>(strollway::kGameNumber, strollway::kGameName);
}

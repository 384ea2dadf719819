// The game's entry in the shell's game registry.
#include "street/frmStrollway.h"
#include "shell/GameRegistry.h"

namespace {
const bool registered = shell::registerGame<frmStrollway>(strollway::kGameNumber, strollway::kGameName);
}

// The game's entry in the shell's game registry.
#include "street/frmStrollway.h"
#include "shell/GameRegistry.h"

namespace {
const bool registered = shell::registerGame<frmStrollway>(0, "Dirivide Rozuz Strollway");
}

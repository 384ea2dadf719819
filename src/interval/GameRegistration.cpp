// The game's entry in the shell's game registry.
#include "interval/frmHarmonicGame.h"
#include "shell/GameRegistry.h"

namespace {
const bool registered = shell::registerGame<frmHarmonicGame>(harmonic::kGameNumber, harmonic::kGameName);
}

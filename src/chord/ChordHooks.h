#pragma once
// Where the chord game hands over to its other windows: the high-score table and the chord
// statistics. Tests put a hook in place of a window (an empty function puts the window back).
#include "shared/Handover.h"

namespace chord {

// The high-score table, waiting until it closes.
void ShowHighScores();
// The chord statistics window, beside the game window (which the caller hides).
void ShowChordStats();

enum class Handover { HighScores, ChordStats };
inline void setHandoverHook(std::function<void(Handover)> hook) { handover::setHook(std::move(hook)); }

} // namespace chord

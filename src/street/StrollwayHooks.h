#pragma once
// Where the street game hands over to its other windows: the high-score table, the statistics,
// the pitch chooser and the starting-level dialog, each modal. Tests put a hook in place of a
// window (an empty function puts the window back).
#include "shared/Handover.h"

namespace strollway {

// The high-score table of the current target pitch (or of the random-pitch games).
void ShowHighScores();
// The statistics of the loaded statistics track.
void ShowPitchStats();
// The pitch chooser and the starting-level dialog.
void ChoosePitch();
void ChooseLevel();

enum class Handover { HighScores, PitchStats, ChoosePitch, ChooseLevel };
inline void setHandoverHook(std::function<void(Handover)> hook) { handover::setHook(std::move(hook)); }

} // namespace strollway

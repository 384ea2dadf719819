#pragma once
// Where the egg-dyeing game hands over to its other windows: the high-score dialog, the level
// chooser, the level-up test and the two statistics windows. Tests put a hook in place of a
// window (an empty function puts the window back).
#include "shared/Handover.h"

namespace paint {

// The high-score dialog beside the game window, not waiting. With a new score (the window's
// bScoreNew), the dialog enters the window's iScoreTotal, also when it is already open.
void ShowHighScores();
// The level chooser, waiting until it closes.
void ChooseLevel();
// The level-up test window.
void ShowLevelUpTest();
// The pitch statistics and the level-up statistics windows.
void ShowPitchStats();
void ShowLevelUpStats();

enum class Handover { HighScores, ChooseLevel, LevelUpTest, PitchStats, LevelUpStats };
inline void setHandoverHook(std::function<void(Handover)> hook) { handover::setHook(std::move(hook)); }

} // namespace paint

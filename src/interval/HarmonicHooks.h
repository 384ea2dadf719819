#pragma once
// Where the interval game hands over to its other windows: the new-high-score dialog, the
// high-score table, the level chooser and the benchmark window. Tests put a hook in place of a
// window (an empty function puts the window back).
#include "shared/Handover.h"

namespace harmonic {

// A game has ended with a score above the lowest of the ten high scores: the new-high-score
// dialog takes the window's HarmonicScore, enters it in the table and saves the score file.
void ShowNewHighScore();
// The high-score table, always a new one (an open table closes first).
void ShowHighScores();
// The level chooser, waiting until it closes.
void ChooseLevel();
// The benchmark window.
void ShowBenchmark();

enum class Handover { NewHighScore, HighScores, ChooseLevel, Benchmark };
inline void setHandoverHook(std::function<void(Handover)> hook) { handover::setHook(std::move(hook)); }

} // namespace harmonic

#pragma once
// Where the interval game hands over to its dialogs.
#include <functional>

namespace harmonic {

// A game has ended with a score above the lowest of the ten high scores: the new-high-score
// dialog takes the window's HarmonicScore, enters it in the table and saves the score file.
void ShowNewHighScore();

// Tests: runs in place of the dialog (an empty function puts the dialog back).
void setNewHighScoreHook(std::function<void()> hook);

} // namespace harmonic

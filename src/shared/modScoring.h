#pragma once
// Starting entries of the interval top-ten tables and the closed-level message.

namespace modScoring {
// With 2: score 0, level 1, today's date text and "Mr. Nobody" in every cell of both game
// types. Any other selector changes nothing. The games-played counters are left alone.
void ResetScores(int selector);
// "You have not yet unlocked that round." ... as a plain message box.
void LockedLevel();
} // namespace modScoring

#pragma once

namespace modActions {
// Starts recorded tone n (s000..s178; s179 for 179 and for any number outside 0..178) and
// returns at once; earlier tones go on sounding. A tone whose file could not be read is silent.
void PlayMicro(int n);
} // namespace modActions

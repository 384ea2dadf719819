#pragma once
// What the games' fixtures set up alike, after AppTest's own set-up: the shared state as
// start-up fills it, the shared generator seeded so a run repeats, and a game's hand-overs
// counted in place of its windows. The keyboard's held keys and modifiers, like the rest of the
// platform's state, are AppTest's to clear.
#include "shared/Handover.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <cstdint>
#include <map>

namespace testsupport {

// The shared state as start-up fills it.
inline void startUp() {
    modVars::ResetAll();
    QRV().Event_Open();
}

// The shared state as start-up fills it, with the shared generator seeded.
inline void startPlay(uint64_t seed) {
    startUp();
    modVars::XX.setSeed(seed);
}

// The same, and the game's hand-overs counted in `handovers` in place of its windows, until the
// fixture's TearDown sets an empty hook.
template <class Handover>
void startPlay(uint64_t seed, std::map<Handover, int>& handovers) {
    startPlay(seed);
    handover::setHook<Handover>([&handovers](Handover h) { ++handovers[h]; });
}

} // namespace testsupport

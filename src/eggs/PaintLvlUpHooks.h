#pragma once
// What tests set before a level-up window is built.
#include <cstdint>

namespace lvlup {

// The seed of the next windows' plan shuffles; 0 (the default) seeds from the clock.
void setShuffleSeed(uint64_t seed);
uint64_t shuffleSeed();

} // namespace lvlup

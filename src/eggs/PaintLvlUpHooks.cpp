/*
 * Keeps one seed for the whole process, 0 until setShuffleSeed changes it.
 */
#include "eggs/PaintLvlUpHooks.h"

namespace lvlup {

namespace {
uint64_t& seed() {
    static uint64_t s = 0;
    return s;
}
} // namespace

void setShuffleSeed(uint64_t s) { seed() = s; }
uint64_t shuffleSeed() { return seed(); }

} // namespace lvlup

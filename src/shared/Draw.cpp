/*
 * Holds one replaceable source, empty at first, that drawInt asks before falling back to
 * modVars::XX.
 */
#include "shared/Draw.h"
#include "platform/Random.h"
#include "shared/modVars.h"

namespace draw {

namespace {
Draw& drawSource() {
    static Draw source;
    return source;
}
} // namespace

int drawInt(int lo, int hi) {
    const Draw& d = drawSource();
    return d ? d(lo, hi) : modVars::XX.InRange(lo, hi);
}

void setDrawSource(Draw source) { drawSource() = std::move(source); }

Draw drawFrom(plat::Random& generator) {
    return [&generator](int lo, int hi) { return generator.InRange(lo, hi); };
}

ScopedDraw::ScopedDraw(Draw source) : previous_(std::move(drawSource())) { drawSource() = std::move(source); }
// Scopes must end in reverse order of their start, or an older source replaces a newer one.
ScopedDraw::~ScopedDraw() { drawSource() = std::move(previous_); }

} // namespace draw

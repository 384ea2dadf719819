#pragma once
// The games' random draws. Every draw goes through here: a rule that draws takes a Draw, so a
// test hands it a script, and the windows draw with drawInt (or hand it in), which draws from
// the shared generator modVars::XX (a uniform whole number from lo to hi, any bounds, a negative
// lo too; lo when hi is below it) unless a test has put a source of its own in place.
#include <functional>

namespace plat {
class Random;
}

namespace draw {

// A draw of a whole number from lo to hi, both included.
using Draw = std::function<int(int lo, int hi)>;

int drawInt(int lo, int hi);
void setDrawSource(Draw source); // an empty source goes back to modVars::XX

// A draw from a generator of the caller's own, as the egg games' shuffles use, which never take
// from the shared one. The generator must outlive the draw.
Draw drawFrom(plat::Random& generator);

// Tests: the games draw from `source` while this lives; the source before it comes back after.
class ScopedDraw {
public:
    explicit ScopedDraw(Draw source);
    ~ScopedDraw();
    ScopedDraw(const ScopedDraw&) = delete;
    ScopedDraw& operator=(const ScopedDraw&) = delete;

private:
    Draw previous_;
};

} // namespace draw

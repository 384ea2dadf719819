#include "interval/HarmonicHooks.h"

namespace harmonic {

namespace {
std::function<void()>& hook() {
    static std::function<void()> h;
    return h;
}
} // namespace

void setNewHighScoreHook(std::function<void()> h) { hook() = std::move(h); }

void ShowNewHighScore()
{
    if (hook()) {
        hook()();
        return;
    }
    // The new-high-score dialog opens here once it exists.
}

} // namespace harmonic

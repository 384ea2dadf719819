#include "interval/HarmonicHooks.h"
#include "interval/dlgHarmonicScoreNew.h"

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
    dlgHarmonicScoreNew::instance()->Show();
}

} // namespace harmonic

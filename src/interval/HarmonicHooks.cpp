/*
 * Each function first offers its hand-over to the hook and opens the real window only when none
 * took it. The level chooser alone runs modally, so its caller waits for the choice.
 */
#include "interval/HarmonicHooks.h"
#include "interval/dlgHarmonicLevel.h"
#include "interval/dlgHarmonicScoreNew.h"
#include "interval/dlgHarmonicScores.h"
#include "interval/frmHarmonicTest.h"

namespace harmonic {

void ShowNewHighScore() {
    if (!handover::hooked(Handover::NewHighScore)) dlgHarmonicScoreNew::instance()->Show();
}

void ShowHighScores() {
    if (!handover::hooked(Handover::HighScores)) dlgHarmonicScores::OpenAfresh();
}

void ChooseLevel() {
    if (!handover::hooked(Handover::ChooseLevel)) dlgHarmonicLevel::instance()->ShowModal();
}

void ShowBenchmark() {
    if (!handover::hooked(Handover::Benchmark)) frmHarmonicTest::instance()->Show();
}

} // namespace harmonic

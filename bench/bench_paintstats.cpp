// Opening the egg-dyeing pitch statistics: its 218 controls built, the opening level and size
// chosen, the 36 bars and the egg row drawn from a full table of tallies, and the window drawn
// once. The first opening of a run reads its pictures; later ones find them held.
#include "BenchMain.h"
#include "eggs/dlgPaintStats.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Every level reached and played at every size, with tallies on every pitch.
void playedEverything() {
    modVars::iPaintCurLevel = 3;
    for (int l = 0; l <= 10; ++l) {
        modVars::iPaintSnapLvl(l) = 3;
        for (int s = 0; s < 4; ++s) {
            modVars::iPaintGamesPlayed(l, s) = 5;
            for (int p = 0; p < 180; ++p) {
                modVars::iPaintStatsPitch(l, s, p, 0) = 10 + p % 7;
                modVars::iPaintStatsPitch(l, s, p, 1) = p % 11;
            }
        }
    }
}

void openAndDraw() {
    auto* d = dlgPaintStats::instance();
    benchmark::DoNotOptimize(d->grab());
}

void closeIt() {
    if (auto* d = dlgPaintStats::existing()) d->Close();
    plat::flushClosedWindows();
}

const bool openingsRegistered = benchsupport::registerOpenings(openAndDraw, closeIt);

// A redraw by a level step: bars, egg row and labels.
void BM_LevelStep(benchmark::State& state) {
    auto* d = dlgPaintStats::instance();
    int step = 1;
    for (auto _ : state) {
        if (d->iStatLvl == 10) step = -1;
        if (d->iStatLvl == 0) step = 1;
        d->ChangeStatLvl(step);
    }
    closeIt();
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [](plat::RecordingBackend&) {
        modVars::ResetAll();
        QRV().Event_Open();
        playedEverything();
    });
}

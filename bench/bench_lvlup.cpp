// The level-up window at its fullest: a test at the top level makes 728 eggs (720 trials and
// eight demonstration pairs). How long making them takes, and one 10 ms belt step (with the
// window painted whole) while all of them lie in the nests, and saving the three files at the end.
// And the level-up statistics window opened on a top-level session and drawn in its fullest view.
#include "BenchMain.h"
#include "eggs/PaintLvlUpTables.h"
#include "eggs/dlgPaintStatsSnap.h"
#include "eggs/frmPaintLvlUp.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

frmPaintLvlUp* openTopLevel() {
    modVars::ResetAll();
    QRV().Event_Open();
    modLookups::FillPaintCatBown();
    modVars::XX.setSeed(2026);
    for (int l = 0; l <= 10; ++l) modVars::iPaintSnapLvl(l) = 3;
    return frmPaintLvlUp::instance();
}

// The eggs of a whole test after member 0 of each array: 7 demonstration and 719 trial eggs.
void makeEggs(frmPaintLvlUp* w) {
    for (int i = 1; i < lvlup::kDemoPairs; ++i) w->cnvEggDemo.New(w);
    for (int i = 1; i < lvlup::kMaxTrials; ++i) w->cnvEggTwin.New(w);
}

void closeWindow(frmPaintLvlUp* w) {
    w->Close();
    plat::Clock::runUntilIdle(0);
}

void BM_Make728Eggs(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        frmPaintLvlUp* w = openTopLevel();
        const auto t0 = Clock::now();
        makeEggs(w);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        longest = std::max(longest, ms);
        closeWindow(w);
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_Make728Eggs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BeltStepWith728Eggs(benchmark::State& state) {
    frmPaintLvlUp* w = openTopLevel();
    makeEggs(w);
    // Every egg shown in a nest, as after a whole test.
    int k = 0;
    for (auto* arr : {&w->cnvEggDemo, &w->cnvEggTwin})
        for (auto [index, egg] : *arr) {
            egg->Left = (k % 2 ? 334 : 137) + (k * 7) % 140;
            egg->Top = 14 + (k * 13) % 150;
            egg->Visible = true;
            ++k;
        }
    w->SkipDemo();
    w->iTestCyc = lvlup::kMaxTrials - 1; // the last trial's egg rides in
    w->Show();
    double longest = 0, total = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        w->iConveyCyc = 1;
        w->cnvEggTwin(w->iTestCyc)->Left = -42;
        w->iConveyRate = 10;
        const auto t0 = Clock::now();
        w->EggConvey();
        if (state.range(0)) benchmark::DoNotOptimize(w->grab());
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        longest = std::max(longest, ms);
        total += ms;
        ++steps;
    }
    state.counters["longest_ms"] = longest;
    state.counters["mean_ms"] = steps ? total / double(steps) : 0;
    closeWindow(w);
}
// Argument 1: the step and then a whole paint of the window's content, all eggs drawn.
BENCHMARK(BM_BeltStepWith728Eggs)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

// The end of a passed test: the statistics file (1,077,120 bytes, every answer of the test
// changed), the scores and the preferences, each through its temporary file, synced and renamed.
void BM_SaveAtTheEndOfATest(benchmark::State& state) {
    double longest = 0;
    int round = 0;
    for (auto _ : state) {
        frmPaintLvlUp* w = openTopLevel();
        for (int l = 1; l <= 10; ++l) modVars::iPaintSnapLvl(l) = -1;
        modVars::iPaintSnapLvl(0) = 0;
        w->iTestLvl = w->iTestSnap = 0;
        ++round;
        for (int t = 0; t < 240; ++t)
            for (int f = 0; f < lvlup::kFields; ++f) modVars::iPaintStatsSnap(0, 0, t, f) = round + t + f;
        const auto t0 = Clock::now();
        w->GameEndCP();
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        longest = std::max(longest, ms);
        closeWindow(w);
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_SaveAtTheEndOfATest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Every level and size passed; the top level's Large session answered with a few errors.
void topLevelPlayer() {
    modVars::ResetAll();
    QRV().Event_Open();
    modLookups::FillPaintCatBown();
    const lvlup::Boundaries b = lvlup::boundariesNow();
    for (int l = 0; l <= 10; ++l) modVars::iPaintSnapLvl(l) = 3;
    modVars::iPaintCurLevel = 10;
    int flip = 0;
    const lvlup::Plan plan = lvlup::buildPlan(10, false, b, [&](int, int) { return flip++ % 2; });
    for (int t = 0; t < int(plan.size()); ++t) {
        const int right = lvlup::isSameType(plan[t].type) ? lvlup::kSameNest : lvlup::kDiffNest;
        lvlup::writeRecord({10, 2}, t, lvlup::recordFor(plan[t], t % 9 ? right : 1 - right));
    }
}

void BM_OpenAndDrawTopLevelSession(benchmark::State& state) {
    topLevelPlayer();
    double longest = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        dlgPaintStatsSnap* d = dlgPaintStatsSnap::instance();
        d->optCum(2)->setValue(true);
        d->keyDown(QStringLiteral("S"));
        if (state.range(0)) benchmark::DoNotOptimize(d->grab());
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        longest = std::max(longest, ms);
        benchmark::DoNotOptimize(d->dMaxD);
        d->Close();
        plat::Clock::runUntilIdle(0);
    }
    state.counters["longest_ms"] = longest;
}
// Argument 1: and then a whole paint of the window's content.
BENCHMARK(BM_OpenAndDrawTopLevelSession)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }

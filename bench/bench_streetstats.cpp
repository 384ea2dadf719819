// The street statistics over a long history: 10,000 submitted sets of five eggs (50,000
// records) over a year of play days, either all of one pitch class or spread over all twelve.
// Opening builds the dialog, splits the records by pitch, fills both day pop-ups and draws the
// bars; a range change recounts the shown pitch's eggs; a pitch step refills and recounts.
#include "BenchMain.h"
#include "platform/DateTime.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "street/dlgStrollwayStats.h"
#include "street/frmStrollway.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kSets = 10000, kEggs = 5, kDays = 365;

void history(int pitches) {
    modScores::dSwyStats = modVars::DblArray2(kSets * kEggs - 1, 11);
    const double first = plat::Date(2025, 1, 1).TotalSeconds();
    for (int s = 0; s < kSets; ++s) {
        const double when = first + 86400.0 * (s % kDays) + 37.0 * (s / kDays);
        for (int e = 0; e < kEggs; ++e) {
            const int r = s * kEggs + e;
            modScores::dSwyStats(r, 0) = when;
            modScores::dSwyStats(r, 1) = s % pitches;
            modScores::dSwyStats(r, 6) = e == 0 ? 1 : 0;
            modScores::dSwyStats(r, 7) = (s + e) % 3 == 0 ? 1 : 0;
        }
    }
    for (int p = 0; p < 12; ++p) modScores::iSwyLevels(p) = p < pitches ? 5 : 0;
}

void closeIt() {
    if (auto* d = dlgStrollwayStats::existing()) d->Close();
    plat::flushClosedWindows();
}

void BM_OpenStatistics(benchmark::State& state) {
    history(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(dlgStrollwayStats::instance());
        state.PauseTiming();
        closeIt();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatistics)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_ChangeRange(benchmark::State& state) {
    history(int(state.range(0)));
    auto* d = dlgStrollwayStats::instance();
    const int last = d->lstDait(1)->ListCount() - 1;
    int row = 0;
    for (auto _ : state) {
        row = (row + 17) % last;
        d->lstDait(0)->setListIndex(row);
    }
    closeIt();
}
BENCHMARK(BM_ChangeRange)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_PitchStep(benchmark::State& state) {
    history(12);
    auto* d = dlgStrollwayStats::instance();
    plat::Canvas* right = d->cnvArrow(1);
    for (auto _ : state) d->cnvArrow_MouseUp(1, right->Width / 2, right->Height / 2);
    closeIt();
}
BENCHMARK(BM_PitchStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [](plat::RecordingBackend&) {
        modVars::ResetAll();
        QRV().Event_Open();
        frmStrollway::instance(); // the dialog's eggs come from the street window
    });
}

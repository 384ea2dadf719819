// The interval benchmarks' speed: the longest timer tick of the label flights and of the
// put-back while whole 60-item benchmarks are answered by key on the manual clock, with Auto
// Drop and Auto Play on; and a redraw of the results window from six files of 100 benchmarks
// each, read afresh every time. The one landing tick that also stores the finished benchmark (Auto Drop
// submits the sixtieth answer as it lands) is reported apart.
#include "BenchMain.h"
#include "interval/HarmonicTestRules.h"
#include "interval/frmHTestScores.h"
#include "interval/frmHarmonicTest.h"
#include "interval/mnuHarmonicTest.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/GameFileIO.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

using Ticks = benchsupport::TickTimes;

int storedBenchmarks() {
    int n = 0;
    for (int k = 0; k < htest::kKinds; ++k) n += modVars::iNumBenchH(k);
    return n;
}

// Times every tick of one timer; a tick that stored a benchmark counts under `saves`.
void watch(plat::Timer* t, Ticks& into, Ticks& saves) {
    auto inner = t->Action;
    t->Action = [inner, &into, &saves] {
        const int before = storedBenchmarks();
        const auto t0 = std::chrono::steady_clock::now();
        inner();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        (storedBenchmarks() != before ? saves : into).add(ms);
    };
}

void playRun(int kind, Ticks& flights, Ticks& putBacks, Ticks& saves) {
    modVars::ResetAll();
    modHTestVars::ResetAll();
    QRV().Event_Open();
    modVars::XX.setSeed(2026);
    frmHarmonicTest* w = frmHarmonicTest::instance();
    w->triggerMenu(QString::fromLatin1(kind == 0 ? "mnuTwo" : "mnuDouble"));
    watch(w->tmrMoveLabel, flights, saves);
    watch(w->tmrReplaceLabels, putBacks, saves);
    mnuHarmonicTest()->item(QStringLiteral("mnuAutoDrop"))->setChecked(true);
    mnuHarmonicTest()->item(QStringLiteral("mnuAutoPlayH"))->setChecked(true);
    static const char* const keys[12] = {"u", "j", "i", "k", "l", "o", ";", "e", "d", "r", "f", " "};
    w->keyDown(QStringLiteral("\r"));
    const int labelsPerItem = htest::asksTwoNotes(kind) ? 2 : 1;
    int answered = 0;
    for (int ms = 0; ms < 3600000 && answered < 60 * labelsPerItem; ms += 5) {
        plat::Clock::advance(5);
        if (!w->LabelWanted() || w->IsMoving()) continue;
        const int slot = w->cnvMover(0)->Visible ? 1 : 0;
        w->keyDown(QString::fromLatin1(keys[w->iTestNotes[size_t(slot)]]));
        ++answered;
    }
    plat::Clock::runUntilIdle(10000);
    w->Close();
    plat::Clock::runUntilIdle(0);
}

void BM_LongestLabelTick(benchmark::State& state) {
    Ticks flights, putBacks, saves;
    for (auto _ : state) playRun(int(state.range(0)), flights, putBacks, saves);
    state.counters["flight_longest_ms"] = flights.longestMs;
    state.counters["flight_mean_us"] = flights.meanUs();
    state.counters["putback_longest_ms"] = putBacks.longestMs;
    state.counters["putback_mean_us"] = putBacks.meanUs();
    state.counters["saving_tick_longest_ms"] = saves.longestMs;
    state.counters["ticks"] = double(flights.ticks + putBacks.ticks + saves.ticks);
}
BENCHMARK(BM_LongestLabelTick)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

void writeHundredEach() {
    for (int kind = 0; kind < htest::kKinds; ++kind) {
        std::vector<modInputOutput::BenchRecord> recs;
        for (int r = 0; r < 100; ++r) {
            modInputOutput::BenchRecord rec{QStringLiteral("%1/01/26").arg(1 + r % 12, 2, 10, QLatin1Char('0')), r, {}};
            for (int j = 0; j < 12; ++j) rec.correct[size_t(j)] = (r + j) % (htest::maxPerClass(kind) + 1);
            recs.push_back(rec);
        }
        modInputOutput::gamefiles::writeFile(modInputOutput::BenchFilePath(kind),
                                             modInputOutput::BenchFileBytes(QStringLiteral("Somebody"), recs));
    }
}

// range(0): the view redrawn, a kind (its dates reloaded as well) or Everything.
void BM_ResultsRedraw(benchmark::State& state) {
    modVars::ResetAll();
    modHTestVars::ResetAll();
    QRV().Event_Open();
    writeHundredEach();
    frmHTestScores* w = frmHTestScores::instance();
    const int view = int(state.range(0));
    w->triggerMenu(QString::fromLatin1(view == htest::kEverything ? "mnuEverything" : "mnuDouble"));
    double longestMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (view == htest::kEverything) w->ResizeBars();
        else w->FillDropDown();
        w->Refresh();
        longestMs = std::max(longestMs,
                             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["longest_ms"] = longestMs;
    w->Close();
    plat::Clock::runUntilIdle(0);
}
BENCHMARK(BM_ResultsRedraw)->Arg(4)->Arg(htest::kEverything)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }

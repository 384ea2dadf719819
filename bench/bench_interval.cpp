// The interval game's speed: building its window, the question engine (mode, interval(s), key
// and instrument of a box) for 100,000 boxes, and the longest timer tick while whole games are
// played on the manual clock with auto play, answers by key, stacks, loads, punches and a game over.
#include "BenchMain.h"
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void startUpState() {
    modVars::ResetAll();
    QRV().Event_Open();
    modVars::HarmonyPretestShown = true;
    modVars::XX.setSeed(2026);
}

void BM_QuestionEngine(benchmark::State& state) {
    startUpState();
    const harmonic::Order order = harmonic::levelOrder();
    std::vector<int> pool;
    for (int i = 0; i <= modVars::iRandomInstruments.UBound(); ++i) pool.push_back(modVars::iRandomInstruments(i));
    harmonic::Question q;
    int64_t boxes = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const int level = 1 + i % 120;
            const int cycle = (i / 120) % 2;
            q = harmonic::pickRandomNotes(level, cycle, q, order, draw::drawInt);
            const int inst = harmonic::boxInstrument(1, false, level, q.mode, pool, draw::drawInt);
            benchmark::DoNotOptimize(inst);
            benchmark::DoNotOptimize(harmonic::checkGuess(q, {q.interval - 1, 0, 0}));
        }
        boxes += 100000;
    }
    state.SetItemsProcessed(boxes);
    state.counters["boxes_per_s"] = benchmark::Counter(double(boxes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuestionEngine)->Unit(benchmark::kMillisecond);

// Building the interval window from its design table (148 controls, Open included), then
// closing it.
void BM_OpenIntervalWindow(benchmark::State& state) {
    startUpState();
    benchsupport::timeOpenings(
        state, [] { benchmark::DoNotOptimize(frmHarmonicGame::instance()); },
        [] {
            frmHarmonicGame::existing()->Close();
            plat::Clock::runUntilIdle(0);
        });
}
BENCHMARK(BM_OpenIntervalWindow)->Unit(benchmark::kMillisecond);

// Plays one game from `level` under auto play: seven right answers in eight until the trash
// fills after `boxes` boxes. Every timer action is timed.
struct TickStats : benchsupport::TickTimes {
    int score = 0, boxes = 0;
};

void playGame(int level, int boxes, TickStats& stats) {
    startUpState();
    frmHarmonicGame* w = frmHarmonicGame::instance();
    w->ChangeLevel(level);
    for (plat::Control* c : w->controls()) {
        if (c->kind() == plat::Kind::Timer) stats.time(static_cast<plat::Timer*>(c));
    }
    w->mnuAutoInterval()->setChecked(true); // the menu bar keeps its marks from game to game
    w->keyDown(QStringLiteral("n"));
    int answered = 0;
    for (int ms = 0; ms < 3600000 && (w->bHGameOn || w->BoxInPlay); ms += 5) {
        plat::Clock::advance(5);
        if (!w->bLabelReady) continue;
        const bool right = answered < boxes && answered % 8 != 7;
        const int correct = (w->iIntervalTest == 0 ? 12 : w->iIntervalTest) - 1;
        int tile = correct;
        for (int t = 0; !right && t < 12; ++t)
            if (t != correct && w->cnvLabel(t)->Enabled) {
                tile = t;
                break;
            }
        w->SelectLabel(tile);
        ++answered;
    }
    plat::Clock::runUntilIdle(60000);
    stats.score = w->HarmonicScore;
    stats.boxes = answered;
    w->Close();
    plat::Clock::runUntilIdle(0);
}

void BM_LongestTickInAPlayedGame(benchmark::State& state) {
    TickStats stats;
    for (auto _ : state) { playGame(int(state.range(0)), 60, stats); }
    stats.report(state);
    state.counters["boxes"] = stats.boxes;
    state.counters["score"] = stats.score;
}
BENCHMARK(BM_LongestTickInAPlayedGame)->Arg(1)->Arg(13)->Arg(61)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }

// The chord game's speed: building and showing its window (350 controls, 180 of them picture
// wells), first in a run, when every picture is read from disk, and later, when the catalogue
// holds them; and the longest timer tick while whole games are played on the manual clock.
#include "BenchMain.h"
#include "chord/frmLilyvault.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void buildAndShow() {
    frmLilyvault* w = frmLilyvault::instance();
    w->Show();
    w->Refresh();
    benchmark::DoNotOptimize(w);
}

void closeIt() {
    if (auto* w = frmLilyvault::existing()) w->Close();
    plat::flushClosedWindows();
}

// The first opening reads the window's pictures from their files; later ones find them held.
const bool openingsRegistered = benchsupport::registerOpenings(buildAndShow, closeIt);

// Plays whole games from `level` under Auto Play, one answer in six wrong, by key, and names
// the pitch stage's tones; every timer action is timed, the one that ends a game (and saves
// it) apart.
struct TickStats {
    double longestMs = 0, saveMs = 0, totalMs = 0;
    int64_t ticks = 0;
    int hops = 0;
};

void playGames(int level, int games, TickStats& stats) {
    modVars::iChordLevel = level;
    modVars::ChordAutoPlay = true;
    frmLilyvault* w = frmLilyvault::instance();
    for (plat::Control* c : w->controls()) {
        if (c->kind() != plat::Kind::Timer) continue;
        auto* t = static_cast<plat::Timer*>(c);
        auto inner = t->Action;
        t->Action = [inner, &stats, w] {
            const bool wasOn = w->bGameOn;
            const auto t0 = std::chrono::steady_clock::now();
            inner();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            // The landing that ends a game writes both chord files to disk (synced).
            if (wasOn && !w->bGameOn) stats.saveMs = std::max(stats.saveMs, ms);
            else stats.longestMs = std::max(stats.longestMs, ms);
            stats.totalMs += ms;
            ++stats.ticks;
        };
    }
    for (int g = 0; g < games; ++g) {
        w->keyDown(plat::Chr(13));
        for (int ms = 0; ms < 600000 && (w->bGameOn || w->tmrFrog->Mode == 2); ms += 10) {
            plat::Clock::advance(10);
            if (w->PitchOn() && w->bPitchGuessTime && w->tmrPitchRaise->Mode == 0 && w->tmrPitchDelay->Mode == 0) {
                // The pitch stage: the chord's tones in their order, by the pitch keys.
                for (int i = 0; i <= chord::lastTone(w->KordPlaying); ++i)
                    w->keyDown(modVars::sPitchKeys(w->KordPlaying[size_t(i)] % 12));
                continue;
            }
            if (!w->Aktive()) continue;
            const int played = w->KordPlaying[4];
            const int guess = ++stats.hops % 6 == 0 && played > 0 ? played - 1 : played;
            w->keyDown(modVars::sChordKeys(guess));
        }
    }
    closeIt();
}

void BM_LongestTickInPlayedGames(benchmark::State& state) {
    TickStats stats;
    for (auto _ : state) playGames(int(state.range(0)), 3, stats);
    state.counters["longest_tick_ms"] = stats.longestMs;
    state.counters["game_end_save_ms"] = stats.saveMs;
    state.counters["mean_tick_us"] = stats.ticks ? 1000.0 * stats.totalMs / double(stats.ticks) : 0;
    state.counters["ticks"] = double(stats.ticks);
    state.counters["hops"] = stats.hops;
}
BENCHMARK(BM_LongestTickInPlayedGames)->Arg(0)->Arg(20)->Arg(74)->Unit(benchmark::kMillisecond)->Iterations(2);

// The wheel's slide down and up again (the frame and its 13 tiles move each 100 ms tick),
// each tick timed alone and with the repaint it leads to.
void BM_WheelSlideTicks(benchmark::State& state) {
    frmLilyvault* w = frmLilyvault::instance();
    w->Show();
    double longest = 0, longestPainted = 0;
    int64_t ticks = 0;
    auto inner = w->tmrPitchRaise->Action;
    bool paint = false;
    w->tmrPitchRaise->Action = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        inner();
        if (paint) benchmark::DoNotOptimize(w->grab()); // renders the whole board
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        (paint ? longestPainted : longest) = std::max(paint ? longestPainted : longest, ms);
        ++ticks;
    };
    for (auto _ : state) {
        for (bool painted : {false, true}) {
            paint = painted;
            for (int way = 0; way < 2; ++way) {
                w->PitchFrameDrop();
                while (w->tmrPitchRaise->Mode == 2) plat::Clock::advance(100);
                // Arriving below starts a stage; its chord is silenced before the way up.
                w->tmrPitchDelay->Mode = 0;
            }
        }
    }
    state.counters["longest_tick_ms"] = longest;
    state.counters["longest_tick_with_repaint_ms"] = longestPainted;
    state.counters["ticks"] = double(ticks);
    closeIt();
}
BENCHMARK(BM_WheelSlideTicks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [](plat::RecordingBackend&) {
        modVars::ResetAll();
        QRV().Event_Open();
    });
}

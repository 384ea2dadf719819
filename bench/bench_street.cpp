// The street game's speed: opening its window, what the window builds when it opens (melody files, chord
// templates, the query catalogue and note rows, the melodies), one egg set drawn at the top
// level, and one tick of the tone sequencer.
#include "BenchMain.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "street/StrollwayRules.h"
#include "street/StrollwaySound.h"
#include "street/frmStrollway.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

plat::RecordingBackend* g_sound = nullptr; // its log is emptied between runs

void startUpState() {
    modVars::ResetAll();
    QRV().Event_Open();
    modVars::XX.setSeed(2026);
}

void BM_WindowTables(benchmark::State& state) {
    startUpState();
    for (auto _ : state) {
        StrollwaySound snd;
        snd.BuildTables();
        benchmark::DoNotOptimize(snd.iSdQryStructures.data());
    }
}
BENCHMARK(BM_WindowTables)->Unit(benchmark::kMillisecond);

// Five eggs at the last level of the catalogue, where every block of queries is in reach.
void BM_EggSetAtTheTopLevel(benchmark::State& state) {
    startUpState();
    StrollwaySound snd;
    snd.BuildTables();
    modVars::iSwyCurrentLevel = 536;
    int pitch = 0;
    for (auto _ : state) {
        modVars::iSwyCurrentPitch = pitch++ % 12;
        snd.EggClear();
        const auto hold = strollway::dealHold(draw::drawInt);
        for (int e = 0; e < 5; ++e) benchmark::DoNotOptimize(snd.EggSdChoose(hold[e], e));
    }
}
BENCHMARK(BM_EggSetAtTheTopLevel)->Unit(benchmark::kMicrosecond);

struct TickWindow : plat::Window {};

// Ticks of the longest sound there is, an eighteen-note progression, and of a melody.
void BM_SequencerTick(benchmark::State& state) {
    startUpState();
    auto* w = plat::Window::instance<TickWindow>();
    auto* notes = w->make<plat::NotePlayer>("notStrollway");
    auto* timer = w->make<plat::Timer>("tmrSwyPlayer");
    StrollwaySound snd;
    snd.attach(notes, timer, nullptr);
    snd.BuildTables();
    modVars::iSwyCurrentLevel = 334;
    double longestUs = 0;
    int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        snd.PlayStopper();
        g_sound->events.clear();
        snd.EggClear();
        snd.EggSdChoose(true, 0);
        snd.PlaySdBoxlift(0, false);
        state.ResumeTiming();
        do {
            const auto t0 = std::chrono::steady_clock::now();
            snd.PlayTones();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            longestUs = std::max(longestUs, us);
            ++ticks;
        } while (snd.bStuffPlaying);
    }
    state.SetItemsProcessed(ticks);
    state.counters["longest_tick_us"] = longestUs;
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    w->Close();
}
BENCHMARK(BM_SequencerTick)->Unit(benchmark::kMicrosecond);

// Building, opening and showing the street window, its first paint included; the close is not timed.
void BM_OpenWindow(benchmark::State& state) {
    startUpState();
    benchsupport::timeOpenings(
        state, [] { benchmark::DoNotOptimize(frmStrollway::instance()->grab()); },
        [] {
            frmStrollway::existing()->Close();
            plat::flushClosedWindows();
        });
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

// Plays whole games with animation on: every egg and the melody heard, the right eggs painted,
// GO until six chicks are across. Every timer action (walk, flash, playback) is timed.
struct TickStats : benchsupport::TickTimes {
    int games = 0;
};

void timeTimers(frmStrollway* w, TickStats& stats) {
    for (plat::Timer* t : {w->tmrWalk, w->tmrHandFlash, w->tmrSwyPlayer}) stats.time(t);
}

void press(frmStrollway* w, plat::Control* c) {
    w->mousePress(c->Left + c->Width / 2, c->Top + c->Height / 2);
    w->mouseRelease(c->Left + c->Width / 2, c->Top + c->Height / 2);
    plat::Clock::runUntilIdle(60000);
}

void playGame(frmStrollway* w, int tries) {
    press(w, w->cnvGo);
    while (w->bSwyGameOn) {
        press(w, w->cnvEggBut(5));
        for (int e = 0; e < 5; ++e) press(w, w->cnvEggBut(e));
        for (int e = 0; e < 5; ++e) {
            // one egg in `tries` is left wrong, so some GOs walk back or flash
            const bool want = w->iEggAnswers[size_t(e)] != 12;
            const bool wrong = (e + w->iTriesLeft) % tries == 0;
            if ((w->iEggColor[size_t(e)] != 12) == (want != wrong)) continue;
            press(w, w->cnvEggBut(e));
            press(w, w->cnvBrush);
        }
        press(w, w->cnvGo);
    }
}

void BM_LongestTickInAPlayedGame(benchmark::State& state) {
    TickStats stats;
    for (auto _ : state) {
        startUpState();
        modVars::iSwyCurrentLevel = int(state.range(0));
        modScores::iSwyLevels(0) = int(state.range(0));
        modInputOutput::IOPitchScores(true);
        frmStrollway* w = frmStrollway::instance();
        timeTimers(w, stats);
        playGame(w, 4);
        ++stats.games;
        state.PauseTiming();
        w->Close();
        plat::flushClosedWindows();
        state.ResumeTiming();
    }
    stats.report(state);
}
BENCHMARK(BM_LongestTickInAPlayedGame)->Arg(1)->Arg(119)->Arg(536)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [](plat::RecordingBackend& sound) { g_sound = &sound; });
}

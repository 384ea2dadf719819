// The street game's speed: opening its window, what the window builds when it opens (melody files, chord
// templates, the query catalogue and note rows, the melodies), one egg set drawn at the top
// level, and one tick of the tone sequencer.
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "street/StrollwayRules.h"
#include "street/StrollwaySound.h"
#include "street/frmStrollway.h"
#include "platform/Dispatch.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

plat::RecordingBackend* g_sound = nullptr;   // its log is emptied between runs

void startUpState() {
    modVars::ResetAll();
    QRV().Event_Open();
    modVars::XX.setSeed(2026);
}

void buildTables(StrollwaySound& snd) {
    snd.BuildMIDIMelodies();
    snd.BuildChords();
    snd.BuildQryNames();
    snd.BuildQrySounds();
    snd.BuildMelodyWords();
}

void BM_WindowTables(benchmark::State& state) {
    startUpState();
    for (auto _ : state) {
        StrollwaySound snd;
        buildTables(snd);
        benchmark::DoNotOptimize(snd.iSdQryStructures.data());
    }
}
BENCHMARK(BM_WindowTables)->Unit(benchmark::kMillisecond);

// Five eggs at the last level of the catalogue, where every block of queries is in reach.
void BM_EggSetAtTheTopLevel(benchmark::State& state) {
    startUpState();
    StrollwaySound snd;
    buildTables(snd);
    modVars::iSwyCurrentLevel = 536;
    int pitch = 0;
    for (auto _ : state) {
        modVars::iSwyCurrentPitch = pitch++ % 12;
        snd.EggClear();
        const auto hold = strollway::dealHold(strollway::drawInt);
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
    buildTables(snd);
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
    for (auto _ : state) {
        frmStrollway* w = frmStrollway::instance();
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        w->Close();
        plat::flushClosedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir prefs;
    plat::Folders::setPreferences(prefs.path());
    plat::setTestMode(true);
    plat::setMsgBoxResponder([](const plat::MsgBoxCall&) { return 1; });
    plat::Clock::useManual(true);
    auto rec = std::make_unique<plat::RecordingBackend>();
    g_sound = rec.get();
    plat::Audio::install(std::move(rec));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

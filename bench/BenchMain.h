#pragma once
// The start of a benchmark program: the program's windows offscreen, its data files in a
// temporary preferences folder, exports in a temporary desktop, every message box answered
// with its first button, the manual clock and a recording sound backend, then the benchmarks
// registered in the program. `prepare`, when given, runs once all that is in place and before
// the first benchmark (start-up state, a filled table); it gets the sound backend.
// Also what several programs measure the same way: openings of a window, and timer ticks.
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "shell/Resources.h"
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace benchsupport {

inline int runBenchmarks(int argc, char** argv, const std::function<void(plat::RecordingBackend&)>& prepare = {}) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir prefs, desktop;
    plat::Folders::setPreferences(prefs.path());
    plat::Folders::setDesktop(desktop.path());
    plat::setTestMode(true);
    plat::setMsgBoxResponder([](const plat::MsgBoxCall&) { return 1; });
    plat::Clock::useManual(true);
    auto sound = std::make_unique<plat::RecordingBackend>();
    plat::RecordingBackend& recorded = *sound;
    plat::Audio::install(std::move(sound));
    if (prepare) prepare(recorded);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Times `open` alone: each iteration opens (and draws) a window, then closes it untimed.
inline void timeOpenings(benchmark::State& state, const std::function<void()>& open,
                         const std::function<void()>& close) {
    for (auto _ : state) {
        open();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
}

// Registers BM_FirstOpening, run once after every picture is forgotten so that the opening
// reads them from their files, then BM_LaterOpening, whose openings find them held. Called at
// namespace scope (`const bool registered = registerOpenings(...)`), so that the two run in
// their place among the program's BENCHMARKs.
inline bool registerOpenings(const std::function<void()>& open, const std::function<void()>& close) {
    benchmark::RegisterBenchmark("BM_FirstOpening",
                                 [open, close](benchmark::State& state) {
                                     catalogue::forgetAll();
                                     timeOpenings(state, open, close);
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LaterOpening", [open, close](benchmark::State& state) {
        timeOpenings(state, open, close);
    })->Unit(benchmark::kMillisecond);
    return true;
}

// How long timer actions ran: the longest, the sum and how many.
struct TickTimes {
    double longestMs = 0, totalMs = 0;
    int64_t ticks = 0;
    // From now on every tick of the timer is timed into this record.
    void time(plat::Timer* t) {
        std::function<void()> inner = t->Action;
        t->Action = [inner, this] {
            const auto t0 = std::chrono::steady_clock::now();
            inner();
            add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
    }
    // One tick that took `ms`, timed by the caller.
    void add(double ms) {
        longestMs = std::max(longestMs, ms);
        totalMs += ms;
        ++ticks;
    }
    double meanUs() const { return ticks ? 1000.0 * totalMs / double(ticks) : 0; }
    // The counters longest_tick_ms, mean_tick_us and ticks.
    void report(benchmark::State& state) const {
        state.counters["longest_tick_ms"] = longestMs;
        state.counters["mean_tick_us"] = meanUs();
        state.counters["ticks"] = double(ticks);
    }
};

} // namespace benchsupport

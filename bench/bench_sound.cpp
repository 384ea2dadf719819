// Sound: soundfont start-up, the wait from a note to its first sample on the real output, and
// the synth's CPU while eight notes sound. The output runs on SDL's driver of the environment
// (SDL_AUDIODRIVER; the desktop's sound server when unset).
#include "platform/AudioReal.h"
#include "platform/Synth.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

static void BM_SynthStartup(benchmark::State& state) {
    for (auto _ : state) {
        plat::Synth s(44100);
        if (!s.ok()) {
            state.SkipWithError("soundfont did not load");
            break;
        }
        benchmark::DoNotOptimize(s.raw());
    }
}
BENCHMARK(BM_SynthStartup)->Unit(benchmark::kMillisecond);

// What the user-interface thread pays to open the output (the soundfont loads meanwhile on
// its own thread, and is not counted).
static void BM_OutputOpen(benchmark::State& state) {
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto out = std::make_unique<plat::RealBackend>();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        if (!out->opened()) {
            state.SkipWithError("no audio device");
            break;
        }
        out.reset();
    }
}
BENCHMARK(BM_OutputOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// From the note-on to the mixer's callback rendering its first non-zero sample. The device's
// own buffer adds its latency after that; the period gives it by calculation.
static void BM_PlayNoteToFirstSample(benchmark::State& state) {
    plat::RealBackend out;
    if (!out.opened()) {
        state.SkipWithError("no audio device");
        return;
    }
    out.waitForSynth();
    plat::Synth* synth = out.noteSynth();
    if (!synth) {
        state.SkipWithError("soundfont did not load");
        return;
    }
    int ch = out.allocChannel();
    out.programChange(ch, 0);
    // A new stream on a sound server may start in fits; measure once it runs steadily.
    auto warm = Clock::now();
    while (out.framesMixed() < out.sampleRate() && Clock::now() - warm < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    double worst = 0;
    for (auto _ : state) {
        synth->allSoundsOff(-1);
        std::this_thread::sleep_for(std::chrono::milliseconds(15)); // two silent periods
        out.armOnsetProbe();
        auto t0 = Clock::now();
        out.noteOn(ch, 60, 100);
        while (!out.onsetSeen() && Clock::now() - t0 < std::chrono::seconds(1))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        double s = out.onsetSeen() ? std::chrono::duration<double>(out.onsetTime() - t0).count() : 1.0;
        worst = std::max(worst, s);
        state.SetIterationTime(s);
        out.noteOff(ch, 60);
    }
    double periodMs = 1000.0 * out.periodFrames() / out.sampleRate();
    state.counters["period_ms"] = periodMs;
    state.counters["worst_ms"] = worst * 1000;
    state.counters["calc_worst_ms"] = 2 * periodMs; // one period waiting, one in the device
    state.SetLabel(out.driver().toStdString());
    out.releaseChannel(ch);
}
BENCHMARK(BM_PlayNoteToFirstSample)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// One second of audio with eight notes held, rendered in mixer periods; the counter is the
// share of one core that real-time playback costs.
static void BM_EightNotesCpu(benchmark::State& state) {
    plat::Synth synth(44100);
    if (!synth.ok()) {
        state.SkipWithError("soundfont did not load");
        return;
    }
    const int programs[8] = {0, 0, 40, 40, 73, 24, 0, 40};
    const int keys[8] = {48, 55, 60, 64, 67, 72, 76, 79};
    std::vector<float> buf(2 * plat::RealBackend::kPeriodFrames);
    double rendering = 0;
    for (auto _ : state) {
        state.PauseTiming();
        synth.allSoundsOff(-1);
        for (int i = 0; i < 8; ++i) {
            synth.programChange(i, programs[i]);
            synth.noteOn(i, keys[i], 100);
        }
        state.ResumeTiming();
        auto t0 = Clock::now();
        for (int done = 0; done < 44100; done += plat::RealBackend::kPeriodFrames)
            synth.render(buf.data(), plat::RealBackend::kPeriodFrames);
        benchmark::DoNotOptimize(buf.data());
        rendering += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["core_percent"] = 100.0 * rendering / double(state.iterations());
}
BENCHMARK(BM_EightNotesCpu)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// The chord game's speed: building and showing its window (350 controls, 180 of them picture
// wells), first in a run, when every picture is read from disk, and later, when the catalogue
// holds them.
#include "chord/frmLilyvault.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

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

// Runs first: the window's pictures are read from their files.
void BM_FirstBuildOfTheRun(benchmark::State& state) {
    for (auto _ : state) {
        buildAndShow();
        state.PauseTiming();
        closeIt();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstBuildOfTheRun)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaterBuild(benchmark::State& state) {
    for (auto _ : state) {
        buildAndShow();
        state.PauseTiming();
        closeIt();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaterBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir prefs;
    plat::Folders::setPreferences(prefs.path());
    plat::setTestMode(true);
    plat::setMsgBoxResponder([](const plat::MsgBoxCall&) { return 1; });
    plat::Clock::useManual(true);
    plat::Audio::install(std::make_unique<plat::RecordingBackend>());
    modVars::ResetAll();
    QRV().Event_Open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The egg-dyeing game's speed: opening its window, and making the 575 eggs of a first Jumbo
// game.
#include "eggs/frmPaintGame.h"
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

void startUpState() {
    modVars::ResetAll();
    QRV().Event_Open();
    modVars::XX.setSeed(2026);
}

void closeAll() {
    for (plat::Window* w : plat::Window::openWindows()) w->Close();
    plat::flushClosedWindows();
}

// From no window to the opened one (files read, tables filled, menus set).
void BM_OpenWindow(benchmark::State& state) {
    startUpState();
    for (auto _ : state) {
        frmPaintGame* w = frmPaintGame::instance();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

// The first Jumbo game of a window makes eggs 1..575 (animation off: all placed at once).
void BM_MakeJumboEggs(benchmark::State& state) {
    startUpState();
    modVars::bPntAnimOff = true;
    for (auto _ : state) {
        state.PauseTiming();
        frmPaintGame* w = frmPaintGame::instance();
        modVars::iPaintCurSize = 3;
        state.ResumeTiming();
        w->EggMake();
        if (w->iEggsCreated != 575) state.SkipWithError("not a Jumbo game");
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeJumboEggs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir prefs, desktop;
    plat::Folders::setPreferences(prefs.path());
    plat::Folders::setDesktop(desktop.path());
    plat::setTestMode(true);
    plat::setMsgBoxResponder([](const plat::MsgBoxCall&) { return 1; });
    plat::Clock::useManual(true);
    plat::Audio::install(std::make_unique<plat::RecordingBackend>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

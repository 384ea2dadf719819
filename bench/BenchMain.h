#pragma once
// The start of a benchmark program: the program's windows offscreen, its data files in a
// temporary preferences folder, exports in a temporary desktop, every message box answered
// with its first button, the manual clock and a recording sound backend, then the benchmarks
// registered in the program. `prepare`, when given, runs once all that is in place and before
// the first benchmark (start-up state, a filled table); it gets the sound backend.
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <memory>

namespace benchsupport {

inline int runBenchmarks(int argc, char** argv,
                         const std::function<void(plat::RecordingBackend&)>& prepare = {}) {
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

} // namespace benchsupport

// Writing and then reading the preferences file, as a game window's close and a change of
// player do.
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include "shared/modLists.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_PrefsWriteRead(benchmark::State& state) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    modLookups::PopulateInstrumentList();
    modVars::bInstrumentRandom.resize(modVars::sInstrumentList.UBound());
    modLists::MakeChordKeys();
    modLists::MakePaintKeys();
    for (int i = 0; i < 12; ++i) modVars::sSwyTriggers(i) = "/home/player/Music/melody" + QString::number(i) + ".mid";
    const bool changed = state.range(0) != 0;
    for (auto _ : state) {
        // A real write each time, or the same settings again (the file is then left alone).
        if (changed) ++modVars::HarmonySingOct;
        modInputOutput::IOPrefs(true);
        benchmark::DoNotOptimize(modInputOutput::IOPrefs(false));
    }
    state.counters["bytes"] = static_cast<double>(plat::fileLength(plat::Folders::prefFile("QRVPrefs7")));
}
BENCHMARK(BM_PrefsWriteRead)->Arg(1)->Arg(0)->Iterations(1000)->Unit(benchmark::kMicrosecond);

static void BM_PrefsRead(benchmark::State& state) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    modVars::bInstrumentRandom.resize(75);
    modInputOutput::IOPrefs(false);
    for (auto _ : state) benchmark::DoNotOptimize(modInputOutput::IOPrefs(false));
}
BENCHMARK(BM_PrefsRead)->Iterations(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// Reading the player list and the preferences at start-up, from a whole file and from the same
// file with a 2 GiB hole after its fields (a sparse tail). The readers take only what their
// layout can hold, so the two should cost the same; "rss_growth_MB" is how far the process's
// peak memory rose during the run.
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include "shared/modLists.h"
#include "shared/modVars.h"
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {
double peakRssMB() {
    struct rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// Writes the file once as the program does, then gives it the hole when asked.
void prepare(const QString& name, bool sparse, void (*io)(bool)) {
    modVars::ResetAll();
    modVars::bInstrumentRandom.resize(75);
    modLists::MakeChordKeys();
    modLists::MakePaintKeys();
    io(true);
    if (sparse) QFile(plat::Folders::prefFile(name)).resize(qint64(2) << 30);
}

void run(benchmark::State& state, const QString& name, void (*io)(bool)) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    const bool sparse = state.range(0) != 0;
    prepare(name, sparse, io);
    const double before = peakRssMB();
    for (auto _ : state) io(false);
    state.counters["file_MB"] = double(plat::fileLength(plat::Folders::prefFile(name))) / (1 << 20);
    state.counters["rss_growth_MB"] = peakRssMB() - before;
    state.SetLabel(sparse ? "2 GiB sparse" : "whole");
}
} // namespace

static void BM_PlayersRead(benchmark::State& state) {
    run(state, QStringLiteral("QRVPlayers"), [](bool w) { modInputOutput::IOPlayers(w); });
}
BENCHMARK(BM_PlayersRead)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

static void BM_PrefsRead(benchmark::State& state) {
    run(state, QStringLiteral("QRVPrefs7"), [](bool w) { modInputOutput::IOPrefs(w); });
}
BENCHMARK(BM_PrefsRead)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

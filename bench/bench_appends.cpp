// The appends a game's end makes to a record file, with no other copy of the program about: a
// street game's set of twelve records, and a chord game's save (its record appended and the levels
// file rewritten). Each append takes the file's lock, writes and waits for the disk.
#include "platform/Files.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_StreetSetAppend(benchmark::State& state) {
    QTemporaryDir dir;
    const QString track = dir.path() + QStringLiteral("/QRVStrollwayStatTrack");
    const QByteArray set(12 * 52, '\x07');
    for (auto _ : state) {
        const auto done = modInputOutput::gamefiles::appendRecords(track, set, 52);
        benchmark::DoNotOptimize(done);
    }
    state.counters["MB"] = plat::fileLength(track) / 1e6;
}
BENCHMARK(BM_StreetSetAppend)->Iterations(2000)->Unit(benchmark::kMicrosecond);

static void BM_ChordGameSave(benchmark::State& state) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    modInputOutput::IOChordScores(false, false);
    double date = 3800000000.0;
    for (auto _ : state) {
        modScores::dChordStats = modVars::DblArray3(0, 3, 49);
        modScores::dChordStats(0, 0, 0) = ++date;
        modScores::dChordStats(0, 0, 1) = 100;
        const auto saved = modInputOutput::IOChordScores(true, false);
        benchmark::DoNotOptimize(saved);
    }
    state.counters["records"] = plat::fileLength(plat::Folders::prefFile("QRVVaulterStats")) / 1224.0;
}
BENCHMARK(BM_ChordGameSave)->Iterations(500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

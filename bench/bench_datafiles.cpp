// Loading years of chord statistics (10,000 records, about 12 MB) for the statistics window,
// and reading the egg-dyeing statistics file as the egg-dyeing window does when it opens.
#include "platform/Files.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_ChordStatsFullRead(benchmark::State& state) {
    QTemporaryDir dir;
    // This program starts through BENCHMARK_MAIN, so each benchmark must point the preferences at
    // its own temporary folder before any file is read or written. The folder is deleted when the
    // function returns.
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    const int records = 10000;
    modInputOutput::gamefiles::FieldWriter file;
    for (int r = 0; r < records; ++r) {
        // A record is 3 leading doubles and 3 rows of 50, 153 in all or 1,224 bytes, so 10,000
        // records make 12.24 MB.
        file.dbl(3500000000.0 + r * 3600.0);
        file.dbl(r % 5000);
        file.dbl(r % 90);
        // The remainder keeps every value within 0 to 74: record 10, row 3, s 49 gives 157 % 75 =
        // 7.
        for (int row = 1; row <= 3; ++row)
            for (int s = 0; s < 50; ++s) file.dbl((r + s * row) % 75);
    }
    modInputOutput::gamefiles::writeFile(plat::Folders::prefFile("QRVVaulterStats"), file.bytes());
    modInputOutput::IOChordScores(false, false); // the levels file
    for (auto _ : state) {
        modInputOutput::IOChordScores(false, true);
        benchmark::DoNotOptimize(modScores::dChordStats.data());
    }
    // UBound gives the highest index, so 9,999 means 10,000 records.
    state.counters["records"] = modScores::dChordStats.UBound(1) + 1;
    state.counters["MB"] = plat::fileLength(plat::Folders::prefFile("QRVVaulterStats")) / 1e6;
}
BENCHMARK(BM_ChordStatsFullRead)->Iterations(50)->Unit(benchmark::kMillisecond);

static void BM_PaintStatsRead(benchmark::State& state) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    for (int i = 0; i < int(modVars::iPaintStatsSnap.size()); ++i) modVars::iPaintStatsSnap.data()[i] = i % 180;
    // Done before the loop so that creating the file is not timed as a read.
    modInputOutput::IOPaintStats(false); // creates the file
    for (auto _ : state) {
        modInputOutput::IOPaintStats(false);
        benchmark::DoNotOptimize(modVars::iPaintStatsSnap.data());
    }
    state.counters["bytes"] = double(plat::fileLength(plat::Folders::prefFile("QRVPaintStats")));
}
BENCHMARK(BM_PaintStatsRead)->Iterations(200)->Unit(benchmark::kMillisecond);

static void BM_PaintStatsWrite(benchmark::State& state) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    // Nothing fills the tables here; they are written as ResetAll leaves them.
    for (auto _ : state) modInputOutput::IOPaintStats(true);
}
BENCHMARK(BM_PaintStatsWrite)->Iterations(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Reading the files that grow, and what their windows compute from them: the chord statistics
// (read whole, then the figures over every play day), the street track (read and exported)
// and a benchmark file (read). Each is timed over a file of real records (10,000 chord games,
// 10,000 benchmarks, 120,000 judged eggs: 10,000 street games of twelve), a 2 GiB sparse file
// (a chord file's starting record, a street track, a benchmark header counting 2^31-1
// records, each before a 2 GiB hole) and the real records followed by the hole.
// "records" is what the read kept; "rss_growth_MB" is how far the process's peak memory rose.
// Last, the one-time conversion of a chord statistics file of the older layout (its 9-byte
// head, then records) at the chord game's opening with no levels file: over three games
// (a 4 KB file), 10,000 games, and each of them before a 2 GiB hole. "written_MB" is what the
// conversion handed to the system to write (both files it makes, the converted file and the
// original kept beside it), "disk_MB" what those files take on the disk.
#include "BenchMain.h"
#include "chord/ChordStatsRules.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <QFile>
#include <QtEndian>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
constexpr qint64 kHole = qint64(2) << 30;
constexpr int kGames = 10000;
enum Shape { Real = 0, Sparse = 1, RealThenHole = 2 };

double peakRssMB() {
    struct rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

void appendBE(QByteArray& b, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    char raw[8];
    qToBigEndian<uint64_t>(bits, raw);
    b.append(raw, 8);
}
void appendBE(QByteArray& b, int32_t v) {
    char raw[4];
    qToBigEndian<int32_t>(v, raw);
    b.append(raw, 4);
}

void putFile(const QString& name, const QByteArray& bytes, bool hole) {
    QFile f(plat::Folders::prefFile(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    f.close();
    if (hole) f.resize(bytes.size() + kHole);
}

QByteArray chordGames(int games) {
    QByteArray b(modInputOutput::kChordRecordBytes, '\0'); // the starting record
    for (int g = 0; g < games; ++g) {
        appendBE(b, 3800000000.0 + 3600.0 * g);
        appendBE(b, double(100 + g % 900));
        appendBE(b, double(10 + g % 40));
        for (int k = 0; k < 150; ++k) appendBE(b, double((g + k) % 40));
    }
    return b;
}
QByteArray streetRecords(int records) {
    QByteArray b;
    for (int r = 0; r < records; ++r) {
        appendBE(b, 3817000000.5 + r);
        for (int c = 1; c <= 11; ++c) appendBE(b, int32_t((r + c) % 12));
    }
    return b;
}
QByteArray benchFile(int records, int32_t count) {
    QByteArray b;
    b.append(char(3)).append("Ada");
    appendBE(b, count);
    for (int r = 0; r < records; ++r) {
        b.append(char(8)).append("03/05/26");
        appendBE(b, int32_t(r));
        for (int j = 0; j < 12; ++j) appendBE(b, int32_t(j));
    }
    return b;
}

const char* label(int shape) {
    return shape == Real ? "10,000 games" : shape == Sparse ? "2 GiB sparse" : "10,000 games, then 2 GiB hole";
}

template <typename Prepare, typename Read>
void run(benchmark::State& state, Prepare prepare, Read read) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    modLookups::MakeChords();
    const int shape = int(state.range(0));
    const QString name = prepare(shape);
    const double before = peakRssMB();
    qint64 kept = 0;
    for (auto _ : state) kept = read();
    state.counters["records"] = double(kept);
    state.counters["file_MB"] = double(plat::fileLength(plat::Folders::prefFile(name))) / (1 << 20);
    state.counters["rss_growth_MB"] = peakRssMB() - before;
    state.SetLabel(label(shape));
}
} // namespace

static void BM_ChordStatistics(benchmark::State& state) {
    run(
        state,
        [](int shape) {
            putFile(QStringLiteral("QRVVaulterStats"), chordGames(shape == Sparse ? 0 : kGames), shape != Real);
            modInputOutput::IOChordScores(false, false); // the levels file
            return QStringLiteral("QRVVaulterStats");
        },
        [] {
            modInputOutput::IOChordScores(false, true);
            const std::vector<double> days = chordstats::playDays(modScores::dChordStats);
            const qint64 first = days.empty() ? 0 : qint64(days.front() / chordstats::kSecondsPerDay);
            const qint64 last = days.empty() ? 0 : qint64(days.back() / chordstats::kSecondsPerDay);
            benchmark::DoNotOptimize(chordstats::calculate(modScores::dChordStats, first, last));
            return qint64(modScores::dChordStats.UBound(1)) + 1;
        });
}
BENCHMARK(BM_ChordStatistics)->Arg(Real)->Arg(Sparse)->Arg(RealThenHole)->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_StreetTrackAndExport(benchmark::State& state) {
    run(
        state,
        [](int shape) {
            putFile(QStringLiteral("QRVStrollwayStatTrack"), streetRecords(shape == Sparse ? 0 : 12 * kGames),
                    shape != Real);
            return QStringLiteral("QRVStrollwayStatTrack");
        },
        [] {
            modInputOutput::IOPitchStats(true);
            QFile::remove(modInputOutput::LastPitchExportPath());
            return qint64(modScores::dSwyStats.UBound(1)) + 1;
        });
}
BENCHMARK(BM_StreetTrackAndExport)
    ->Arg(Real)
    ->Arg(Sparse)
    ->Arg(RealThenHole)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

static void BM_BenchmarkFile(benchmark::State& state) {
    run(
        state,
        [](int shape) {
            putFile(QStringLiteral("QRVHarmonyBench3"),
                    shape == Sparse ? benchFile(0, 2147483647) : benchFile(kGames, shape == Real ? kGames : 2147483647),
                    shape != Real);
            return QStringLiteral("QRVHarmonyBench3");
        },
        [] { return qint64(modInputOutput::ReadBenchFile(3).records.size()); });
}
BENCHMARK(BM_BenchmarkFile)->Arg(Real)->Arg(Sparse)->Arg(RealThenHole)->Iterations(5)->Unit(benchmark::kMillisecond);

namespace {
// The bytes this process has handed to write(2) and its kin so far.
double writtenMB() {
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value)
        if (key == "wchar:") return value / (1 << 20);
    return 0;
}

double diskMB(const QString& name) {
    struct stat st {};
    if (::stat(QFile::encodeName(plat::Folders::prefFile(name)).constData(), &st) != 0) return 0;
    return double(st.st_blocks) * 512 / (1 << 20);
}

// A hole of whole records, so that the file keeps the older layout's length.
constexpr qint64 kRecordHole = qint64(modInputOutput::kChordRecordBytes) * 1754481; // just over 2 GiB
} // namespace

static void BM_OldLayoutConversion(benchmark::State& state) {
    QTemporaryDir dir;
    plat::Folders::setPreferences(dir.path());
    modVars::ResetAll();
    const int shape = int(state.range(0));
    // The head (flies, level, the flag), then the records without the starting one.
    QByteArray old;
    appendBE(old, int32_t(6));
    appendBE(old, int32_t(2));
    old.append(char(1));
    old.append(chordGames(shape == Sparse ? 3 : kGames).mid(modInputOutput::kChordRecordBytes));
    const QString stats = QStringLiteral("QRVVaulterStats");
    const double before = peakRssMB();
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(plat::Folders::prefFile(stats + QStringLiteral(".old")));
        QFile::remove(plat::Folders::prefFile(QStringLiteral("QRVVaulterLevs")));
        QFile f(plat::Folders::prefFile(stats));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(old);
        f.close();
        if (shape != Real) f.resize(old.size() + kRecordHole);
        const double from = writtenMB();
        state.ResumeTiming();
        modInputOutput::IOChordScores(false, false);
        written = writtenMB() - from;
    }
    state.counters["records"] = double(modScores::dChordStats.UBound(1)) + 1;
    state.counters["file_MB"] = double(plat::fileLength(plat::Folders::prefFile(stats))) / (1 << 20);
    state.counters["rss_growth_MB"] = peakRssMB() - before;
    state.counters["written_MB"] = written;
    state.counters["disk_MB"] = diskMB(stats) + diskMB(stats + QStringLiteral(".old"));
    state.SetLabel(shape == Real ? "10,000 games" : shape == Sparse ? "4 KB, then 2 GiB hole" : label(shape));
}
BENCHMARK(BM_OldLayoutConversion)
    ->Arg(Real)
    ->Arg(Sparse)
    ->Arg(RealThenHole)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }

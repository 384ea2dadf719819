// The files that grow (the chord statistics, the street track, the benchmark files) read over
// holes and runs of zeros: every real record reads, in order, bytes nobody wrote do not become
// records in memory, the file keeps its bytes, and a request to quit stops a read without any
// write that would follow it.
#include "GameFilesFixture.h"
#include "platform/Signals.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modTestActions.h"
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using namespace gamefiles_test;
using modInputOutput::IOChordScores;
using testsupport::QuitAt;

namespace {
QByteArray chordRecord(double date, double score) {
    Bytes b;
    b.dbl(date).dbl(score).dbl(score / 10);
    for (int k = 0; k < 150; ++k) b.dbl((k + int(score)) % 75);
    return b;
}

QByteArray chordLevels() {
    Bytes b;
    b.i32(3).i32(2);
    for (int i = 0; i < 30; ++i) b.dbl(0);
    return b;
}

QByteArray streetRecord(double stamp, int pitch) {
    Bytes b;
    b.dbl(stamp);
    for (int c = 1; c <= 11; ++c) b.i32(c == 1 ? pitch : c);
    return b;
}

QByteArray benchRecord(const char* date, int games) {
    Bytes b;
    b.str(date).i32(games);
    for (int j = 0; j < 12; ++j) b.i32(j + games);
    return b;
}

class GrowingFiles : public GameFilesTest {
protected:
    // `front`, then `hole` bytes the system never wrote, then `back`.
    void putWithHole(const QString& name, const QByteArray& front, qint64 hole, const QByteArray& back) {
        put(name, front);
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(front.size() + hole));
        ASSERT_TRUE(f.seek(front.size() + hole));
        ASSERT_EQ(f.write(back), back.size());
    }
    static std::vector<double> chordDates() {
        std::vector<double> d;
        for (int r = 0; r <= modScores::dChordStats.UBound(1); ++r) d.push_back(modScores::dChordStats(r, 0, 0));
        return d;
    }
};

constexpr qint64 kChordHole = qint64(1224) * 1754500; // just over 2 GiB, whole records

// What the file takes on the disk.
qint64 diskBytes(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

// Bytes of a file from `at`, without reading the rest of it.
QByteArray bytesAt(const QString& path, qint64 at, qint64 n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(at)) return {};
    return f.read(n);
}

// `count` games of one record each from `date` on, a minute apart.
QByteArray chordGames(double date, int count) {
    QByteArray b;
    for (int g = 0; g < count; ++g) b += chordRecord(date + 60 * g, 100 + 10 * (g % 70));
    return b;
}

constexpr qint64 kStreetHole = qint64(52) * 41300000;
} // namespace

TEST_F(GrowingFiles, ChordRecordsAroundAHoleAllRead) {
    const QByteArray front = QByteArray(1224, '\0') + chordRecord(3800000000, 100) + chordRecord(3800000100, 200);
    const QByteArray back = chordRecord(3800000200, 300) + chordRecord(3800000300, 400);
    putWithHole("QRVVaulterStats", front, kChordHole, back);
    put("QRVVaulterLevs", chordLevels());
    IOChordScores(false, true);
    EXPECT_EQ(chordDates(), (std::vector<double>{0, 3800000000, 3800000100, 3800000200, 3800000300}))
        << "the starting record and every game, none of the hole's records";
    EXPECT_EQ(modScores::dChordStats(4, 0, 1), 400);
    EXPECT_EQ(modScores::dChordStats(3, 3, 49), (149 + 300) % 75);
    EXPECT_EQ(plat::fileLength(file("QRVVaulterStats")), front.size() + kChordHole + back.size());
    EXPECT_EQ(modVars::iChordLevel, 2);
}

// Runs of zero records, written or in a hole, stay out of the table; the whole-table write of
// an older-layout file's conversion puts them back, so the converted file keeps every byte of
// the records.
TEST_F(GrowingFiles, AConversionWritesTheWholeTableWithItsZeroRecords) {
    const QByteArray zero(1224, '\0');
    const QByteArray head = Bytes().i32(3).i32(2).boolean(true);
    const QByteArray front = head + zero + chordRecord(3800000000, 100) + zero + zero + chordRecord(3800000100, 200);
    const QByteArray back = chordRecord(3800000200, 300) + zero;
    putWithHole("QRVVaulterStats", front, 1224 * 20, back);
    const QByteArray before = bytes("QRVVaulterStats").mid(9);
    IOChordScores(false, false);
    EXPECT_EQ(chordDates(), (std::vector<double>{0, 3800000000, 3800000100, 3800000200}));
    EXPECT_EQ(bytes("QRVVaulterStats"), before);

    // A game added to the table goes after them all.
    modScores::dChordStats.resize(4, 3, 49);
    modScores::dChordStats(4, 0, 0) = 3800000300;
    ASSERT_TRUE(IOChordScores(true, false));
    const QByteArray after = bytes("QRVVaulterStats");
    ASSERT_EQ(after.size(), before.size() + 1224);
    EXPECT_EQ(after.left(before.size()), before);
    EXPECT_EQ(dblAt(after, before.size()), 3800000300);
}

TEST_F(GrowingFiles, StreetRecordsAroundAHoleAllReadAndExport) {
    const QByteArray front = streetRecord(3817000000.5, 3) + streetRecord(3817000001, 4);
    putWithHole("QRVStrollwayStatTrack", front + QByteArray(52, '\0'), kStreetHole, streetRecord(3817000002, 5));
    EXPECT_EQ(modInputOutput::IOPitchStats(true), modInputOutput::PitchStatsResult::Exported);
    ASSERT_EQ(modScores::dSwyStats.UBound(1), 2) << "the three records, no record of zeros";
    EXPECT_EQ(modScores::dSwyStats(0, 0), 3817000000.5);
    EXPECT_EQ(modScores::dSwyStats(2, 0), 3817000002);
    EXPECT_EQ(modScores::dSwyStats(2, 1), 5);
    const QList<QByteArray> lines = testsupport::readAll(modInputOutput::LastPitchExportPath()).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith("3817000000.5,3,2,"));
    EXPECT_TRUE(lines[3].startsWith("3817000002,5,2,"));
}

// A header counting 2^31-1 records over a hole: the records the file holds read, the hole's
// empty benchmarks do not, and one real record after a hole of whole empty records reads.
TEST_F(GrowingFiles, BenchmarkRecordsAroundAHole) {
    const QByteArray head = Bytes().str("Ada").i32(2147483647);
    const QByteArray front = head + benchRecord("03/05/26", 1) + QByteArray(53, '\0') + benchRecord("04/05/26", 2);
    putWithHole("QRVHarmonyBench3", front, qint64(53) * 40000000, benchRecord("05/05/26", 3));
    const modInputOutput::BenchFile f = modInputOutput::ReadBenchFile(3);
    EXPECT_TRUE(f.headerWhole);
    EXPECT_FALSE(f.cut);
    ASSERT_EQ(f.records.size(), 3u);
    EXPECT_EQ(f.records[0].date, "03/05/26");
    EXPECT_EQ(f.records[1].correct[11], 13);
    EXPECT_EQ(f.records[2].date, "05/05/26");
    EXPECT_EQ(f.records[2].games, 3);
    EXPECT_EQ(f.records[2].correct[0], 3);

    // The count's end comes before the file's: records past it are not read.
    put("QRVHarmonyBench4", Bytes().str("Ada").i32(2).raw(QByteArray(53 * 5, '\0')).raw(benchRecord("05/05/26", 3)));
    EXPECT_TRUE(modInputOutput::ReadBenchFile(4).records.empty());
}

// A request to quit that comes before or during a read: the read stops, and nothing that
// would have followed it is written.
TEST_F(GrowingFiles, AQuitRequestStopsAReadAndItsWrites) {
    const QByteArray stats = QByteArray(1224, '\0') + chordRecord(3800000000, 100);
    put("QRVVaulterStats", stats);
    put("QRVStrollwayStatTrack", streetRecord(3817000000.5, 3));
    const QByteArray bench = Bytes().str("Ada").i32(1).raw(benchRecord("03/05/26", 1));
    put("QRVHarmonyBench2", bench);
    int quits = 0;
    plat::Signals::install([&] { ++quits; });
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(plat::Signals::quitRequested());

    EXPECT_EQ(modInputOutput::IOPitchStats(true), modInputOutput::PitchStatsResult::Stopped);
    EXPECT_EQ(QDir(desktop()).entryList(QDir::Files), QStringList()) << "no export of part of the records";
    EXPECT_FALSE(IOChordScores(false, false)) << "a lost levels file is not rebuilt from part of the records";
    EXPECT_FALSE(exists("QRVVaulterLevs"));
    EXPECT_TRUE(modInputOutput::ReadBenchFile(2).cut);
    modHTestVars::iWhichTest = 2;
    EXPECT_FALSE(modTestActions::FinishHScoring());
    EXPECT_EQ(bytes("QRVHarmonyBench2"), bench);
    put("QRVVaulterLevs", chordLevels());
    IOChordScores(false, true);
    EXPECT_EQ(bytes("QRVVaulterStats"), stats);

    EXPECT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 2000)) << "the quit follows";
    plat::Signals::uninstall();
    IOChordScores(false, true);
    EXPECT_EQ(modScores::dChordStats.UBound(1), 1) << "once no quit is due, the whole file reads";
}

// An older-layout file (the head of flies, level and flag, then the records) whose records stand
// before and after a 2 GiB hole: every real record converts, the hole stays a hole (nothing is
// written for it) and its zero records stay out of the table.
TEST_F(GrowingFiles, AnOlderLayoutFileAroundAHoleConvertsEveryRecord) {
    const QByteArray head = Bytes().i32(6).i32(2).boolean(true);
    const QByteArray front = head + QByteArray(1224, '\0') + chordGames(3800000000, 2);
    const QByteArray back = chordGames(3800000200, 2);
    putWithHole("QRVVaulterStats", front, kChordHole, back);
    const qint64 length = front.size() + kChordHole + back.size();
    ASSERT_TRUE(IOChordScores(false, false));

    const QString stats = file("QRVVaulterStats");
    EXPECT_EQ(plat::fileLength(stats), length - 9);
    EXPECT_EQ(bytesAt(stats, 0, front.size()), front.mid(9) + QByteArray(9, '\0'));
    EXPECT_EQ(bytesAt(stats, length - 9 - back.size(), back.size() + 1), back);
    EXPECT_EQ(bytesAt(file("QRVVaulterStats.old"), 0, front.size()), front) << "the original kept beside it";
    EXPECT_EQ(plat::fileLength(file("QRVVaulterStats.old")), length);
    const bool holesKept = diskBytes(file("QRVVaulterStats.old")) < (qint64(1) << 20); // as the system keeps them
    if (holesKept) { EXPECT_LT(diskBytes(stats), qint64(1) << 20) << "the hole is not written"; }
    EXPECT_EQ(chordDates(), (std::vector<double>{0, 3800000000, 3800000060, 3800000200, 3800000260}));
    EXPECT_EQ(modScores::dChordStats(4, 3, 49), (149 + 110) % 75);
    EXPECT_EQ(modVars::iChordFlyCount, 6);
    EXPECT_EQ(modVars::iChordLevel, 2);
    EXPECT_EQ(dblAt(bytes("QRVVaulterLevs"), 8), 3800000060) << "the top ten from the records";
    EXPECT_EQ(names().filter(".new"), QStringList());

    // The converted file reads as the current layout.
    IOChordScores(false, true);
    EXPECT_EQ(chordDates().size(), 5u);
}

// A request to quit at any point of a conversion (its records read, checked and loaded, the
// original copied, the table written): the conversion stops with the old file whole, no levels
// file and nothing half written; an original kept beside it is whole too. Without a request it
// converts.
TEST_F(GrowingFiles, AQuitRequestAtAnyPointOfAConversionLeavesTheOldFileWhole) {
    const QByteArray head = Bytes().i32(5).i32(1).boolean(false);
    const QByteArray front = head + chordGames(3800000000, 1500);
    const QByteArray back = chordGames(3830000000, 900);
    putWithHole("QRVVaulterStats", front, 1224 * 2048, back);
    const QByteArray old = bytes("QRVVaulterStats");
    int stops = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        QFile::remove(file("QRVVaulterStats.old"));
        put("QRVVaulterStats", old);
        modVars::ResetAll();
        QuitAt quit(at);
        const bool converted = bool(IOChordScores(false, false));
        if (!quit.came()) {
            EXPECT_TRUE(converted);
            break;
        }
        ++stops;
        EXPECT_FALSE(converted);
        EXPECT_EQ(bytes("QRVVaulterStats"), old);
        EXPECT_FALSE(exists("QRVVaulterLevs"));
        if (exists("QRVVaulterStats.old")) { EXPECT_EQ(bytes("QRVVaulterStats.old"), old); }
        EXPECT_EQ(names().filter(".new"), QStringList());
        ASSERT_LT(at, 200) << "the conversion never ends";
    }
    EXPECT_GT(stops, 10) << "the conversion checks between its pieces";
    EXPECT_EQ(bytes("QRVVaulterStats"), old.mid(9));
    EXPECT_EQ(bytes("QRVVaulterStats.old"), old);
    EXPECT_EQ(chordDates().size(), 2400u);
    EXPECT_EQ(modVars::iChordFlyCount, 5);
}

// A request to quit at any point of a whole read of the statistics (the pieces read, the table
// built): the table in memory stays as it was, and the file as it is.
TEST_F(GrowingFiles, AStoppedReadBuildsNothing) {
    const QByteArray stats = QByteArray(1224, '\0') + chordGames(3800000000, 2000);
    put("QRVVaulterStats", stats);
    put("QRVVaulterLevs", chordLevels());
    int stops = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        modScores::dChordStats = modVars::DblArray3(0, 3, 49);
        modScores::dChordStats(0, 0, 0) = 7; // a game of this session
        QuitAt quit(at);
        IOChordScores(false, true);
        if (!quit.came()) break;
        ++stops;
        EXPECT_EQ(chordDates(), std::vector<double>{7});
        EXPECT_EQ(bytes("QRVVaulterStats"), stats);
        ASSERT_LT(at, 100) << "the read never ends";
    }
    EXPECT_GT(stops, 3) << "the read and the building check between their pieces";
    EXPECT_EQ(chordDates().size(), 2001u);
}

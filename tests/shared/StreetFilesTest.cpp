// The street game's scores file, its statistics track and the export.
#include "GameFilesFixture.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include <QTextStream>

using namespace gamefiles_test;
using modInputOutput::IOPitchScores;
using modInputOutput::IOPitchStats;
using modInputOutput::PitchStatsResult;

namespace {
// One 52-byte record: an eight-byte stamp and eleven integers from base + 1 to base + 11.
QByteArray statRecord(double stamp, int base) {
    Bytes b;
    b.dbl(stamp);
    for (int c = 1; c <= 11; ++c) b.i32(base + c);
    return b;
}

// Drops the empty piece that split leaves after the final newline, so the size is the number of
// lines. A file that cannot be opened gives an empty list.
QStringList exportLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
} // namespace

using StreetFiles = GameFilesTest;

TEST_F(StreetFiles, ScoresLayout) {
    IOPitchScores(false);
    // Reading a missing file creates it with zeros: 24 integers take 96 bytes and 13 x 10 x 3
    // doubles take 3120.
    EXPECT_EQ(bytes("QRVStrollwayScores"), QByteArray(3216, '\0'));

    Bytes b;
    for (int p = 0; p < 12; ++p) b.i32(p + 1);
    for (int p = 0; p < 12; ++p) b.i32(3 * p);
    // Each entry holds its own position plus a quarter, which a double stores exactly, so a
    // swapped index shows as a wrong number.
    for (int i = 0; i < 390; ++i) b.dbl(i + 0.25);
    put("QRVStrollwayScores", b);
    IOPitchScores(false);
    EXPECT_EQ(modScores::iSwyLevels(11), 12);
    EXPECT_EQ(modScores::iSwyChix(5), 15);
    // entry (t, r, f) at 96 + 8 (30 t + 3 r + f); table 12 is the random-pitch table
    EXPECT_EQ(modScores::dSwyTop(0, 0, 0), 0.25);
    EXPECT_EQ(modScores::dSwyTop(4, 7, 2), 30 * 4 + 3 * 7 + 2 + 0.25);
    EXPECT_EQ(modScores::dSwyTop(12, 9, 2), 389.25);
    IOPitchScores(true);
    EXPECT_EQ(bytes("QRVStrollwayScores"), QByteArray(b));
}

TEST_F(StreetFiles, StatisticsAndExport) {
    Bytes track;
    // Integer division gives three sets of five records, each set sharing a stamp. The last record
    // has the stamp plus 120 and a base of 1400, so its last field is 1411.
    for (int r = 0; r < 15; ++r) track.raw(statRecord(3817000000.125 + (r / 5) * 60, r * 100));
    ASSERT_EQ(track.b.size(), 780);
    put("QRVStrollwayStatTrack", track);
    // Larger than the file needs, so the load has to shrink the table to the 15 records it finds.
    modScores::dSwyStats.resize(40, 11);

    ASSERT_EQ(IOPitchStats(false), PitchStatsResult::Loaded);
    ASSERT_EQ(modScores::dSwyStats.UBound(1), 14);
    ASSERT_EQ(modScores::dSwyStats.UBound(2), 11);
    EXPECT_EQ(modScores::dSwyStats(14, 0), 3817000000.125 + 120);
    EXPECT_EQ(modScores::dSwyStats(14, 11), 1411);
    EXPECT_EQ(modScores::dSwyStats(0, 6), 6);
    EXPECT_TRUE(QDir(desktop()).isEmpty()) << "loading exports nothing";

    ASSERT_EQ(IOPitchStats(true), PitchStatsResult::Exported);
    const QString path = desktop() + "/QRVStrollwayEggsPort0.csv";
    EXPECT_EQ(modInputOutput::LastPitchExportPath(), path);
    const QStringList lines = exportLines(path);
    // A heading and 15 records.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0],
              "Timestamp,CurrentPitch,CurrentEgg,TotPitchLevs,EggLevel,EggClix,HadTarget,"
              "PlayerAnswer,MelodyClix,RandInst,RandPitch,TotPitchQty");
    EXPECT_EQ(lines[1], "3817000000.125,1,2,3,4,5,6,7,8,9,10,11");
    EXPECT_EQ(lines[15], "3817000120.125,1401,1402,1403,1404,1405,1406,1407,1408,1409,1410,1411");
    for (int i = 1; i < 16; ++i) EXPECT_EQ(lines[i].count(','), 11);

    // Whole-second stamps are written as integers, never with an exponent.
    put("QRVStrollwayStatTrack", statRecord(3817000000, 0));
    // The first export still holds number 0, so this one goes to number 1.
    EXPECT_EQ(IOPitchStats(true), PitchStatsResult::Exported);
    EXPECT_EQ(exportLines(desktop() + "/QRVStrollwayEggsPort1.csv").value(1), "3817000000,1,2,3,4,5,6,7,8,9,10,11");
}

// The number is the lowest one not in use, not one past the highest: with 1 taken, the exports go
// to 0 and then 2, and the existing file is never overwritten.
TEST_F(StreetFiles, ExportTakesTheFirstFreeNumber) {
    put("QRVStrollwayStatTrack", statRecord(1, 0));
    testsupport::writeAll(desktop() + "/QRVStrollwayEggsPort1.csv", "keep");
    EXPECT_EQ(IOPitchStats(true), PitchStatsResult::Exported);
    EXPECT_TRUE(plat::fileExists(desktop() + "/QRVStrollwayEggsPort0.csv"));
    EXPECT_EQ(IOPitchStats(true), PitchStatsResult::Exported);
    EXPECT_EQ(testsupport::readAll(desktop() + "/QRVStrollwayEggsPort1.csv"), "keep");
    EXPECT_TRUE(plat::fileExists(desktop() + "/QRVStrollwayEggsPort2.csv"));
}

TEST_F(StreetFiles, NoStatistics) {
    modScores::dSwyStats.resize(2, 11);
    modScores::dSwyStats(2, 3) = 42;
    EXPECT_EQ(IOPitchStats(false), PitchStatsResult::NoStatistics);
    EXPECT_EQ(IOPitchStats(true), PitchStatsResult::NoStatistics);
    EXPECT_FALSE(exists("QRVStrollwayStatTrack")) << "the track is not created";
    EXPECT_EQ(modScores::dSwyStats(2, 3), 42) << "the table keeps its rows";

    // A file without a whole record shows and exports nothing.
    for (const QByteArray& b : {QByteArray(), statRecord(5, 0).left(51)}) {
        // The second case is one byte short of a record. Unlike a missing track, which leaves the
        // table alone, a track that exists but has no whole record empties it.
        put("QRVStrollwayStatTrack", b);
        EXPECT_EQ(IOPitchStats(true), PitchStatsResult::NoStatistics);
        EXPECT_EQ(modScores::dSwyStats.UBound(1), -1);
    }
    EXPECT_TRUE(QDir(desktop()).isEmpty());

    // A torn last record is ignored.
    put("QRVStrollwayStatTrack", statRecord(5, 0) + statRecord(6, 0).left(30));
    // 82 bytes hold one whole record, and the 30 left over do not count.
    EXPECT_EQ(IOPitchStats(false), PitchStatsResult::Loaded);
    EXPECT_EQ(modScores::dSwyStats.UBound(1), 0);
}

// Records are loaded before the export file is opened, so a bad folder costs only the export.
TEST_F(StreetFiles, ExportFailureIsReported) {
    put("QRVStrollwayStatTrack", statRecord(5, 0));
    plat::Folders::setDesktop(desktop() + "/no/such/folder");
    EXPECT_EQ(IOPitchStats(true), PitchStatsResult::ExportFailed);
    EXPECT_EQ(modScores::dSwyStats.UBound(1), 0) << "the records are still loaded";
}

TEST_F(StreetFiles, AppendedSetsStayOnRecordBoundaries) {
    std::vector<modInputOutput::PitchStatRecord> set(5);
    for (int egg = 0; egg < 5; ++egg) {
        set[egg].timestamp = 3817000000.75;
        for (int c = 0; c < 11; ++c) set[egg].fields[c] = egg * 100 + c;
    }
    ASSERT_EQ(modInputOutput::AppendPitchStats(set), modInputOutput::gamefiles::Appended::Kept);
    Bytes expected;
    // The set counts its fields from 0 and statRecord adds 1 to 11, so the base is one lower to
    // give the same numbers.
    for (int egg = 0; egg < 5; ++egg) expected.raw(statRecord(3817000000.75, egg * 100 - 1));
    EXPECT_EQ(bytes("QRVStrollwayStatTrack"), QByteArray(expected));

    // After a torn write the next set starts where the torn record began.
    put("QRVStrollwayStatTrack", QByteArray(expected) + QByteArray(20, '\x7F'));
    // The file is 280 bytes long here. The append goes back to 260, the last multiple of 52, and
    // overwrites the torn bytes; starting at 280 would misalign every later record.
    ASSERT_EQ(modInputOutput::AppendPitchStats(set), modInputOutput::gamefiles::Appended::Kept);
    EXPECT_EQ(bytes("QRVStrollwayStatTrack"), QByteArray(expected) + QByteArray(expected));
    ASSERT_EQ(IOPitchStats(false), PitchStatsResult::Loaded);
    EXPECT_EQ(modScores::dSwyStats.UBound(1), 9);
    // Record 9 is egg 4 of the second set. Column 0 is the stamp, so column 11 is fields[10], 4 x
    // 100 + 10.
    EXPECT_EQ(modScores::dSwyStats(9, 11), 410);

    modVars::iCurrentPlayer = 3;
    ASSERT_EQ(modInputOutput::AppendPitchStats(set), modInputOutput::gamefiles::Appended::Kept);
    // Player 3 has a separate track, which starts with just these five records of 52 bytes.
    EXPECT_EQ(bytes("QRVStrollwayStatTrack3").size(), 260);
}

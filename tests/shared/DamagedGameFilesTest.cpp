// Every reader of the games' data files against the damaged-file table: no crash, no index
// outside an array, no file rewritten by a read, no other player's file touched.
#include "GameFilesFixture.h"
#include "shared/DamagedFiles.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include <cmath>

using namespace gamefiles_test;
using testsupport::DamagedFile;
using testsupport::damagedFiles;
using testsupport::damagedName;
using testsupport::hex;
using testsupport::patched;

namespace {
// A good file and the offsets where its fields end.
struct Good {
    QByteArray bytes;
    // Offsets at or below 0, or at or past the end of `bytes`, are skipped by damagedFiles, so
    // each useful one lies strictly inside the file.
    std::vector<int> boundaries;
};

// Each of the 20 entries takes 24 bytes: a score (4), a date behind its length byte (1 + 8), a
// level (4) and a name behind its length byte (1 + 6). Two counts follow at 480 and 484, which
// makes 488 bytes. Entry i holds score 100 * i and level i + 1, so a value read back tells which
// entry it came from.
Good harmonicFile() {
    Good g;
    Bytes b;
    for (int i = 0; i < 20; ++i) {
        b.i32(100 * i);
        g.boundaries.push_back(b.size());
        b.str("01/02/26");
        g.boundaries.push_back(b.size());
        b.i32(i + 1);
        g.boundaries.push_back(b.size());
        b.str("Player");
        g.boundaries.push_back(b.size());
    }
    b.i32(3);
    g.boundaries.push_back(b.size());
    b.i32(4);
    g.bytes = b;
    return g;
}

// One record is 1224 bytes: three doubles (24) and 150 more (1200). The tests divide file sizes by
// this number, so a change here must reach them too.
QByteArray chordRecord(double date, double score) {
    Bytes b;
    b.dbl(date).dbl(score).dbl(score / 10);
    for (int k = 0; k < 150; ++k) b.dbl(k % 75);
    return b;
}

// Two records, 2448 bytes. The cuts fall after the first three doubles (8, 16, 24), at each third
// of the 150 values (24 + 50 * 8 = 424), after the first record (1224), 8 bytes into the second,
// and one byte before the end.
Good chordStats() {
    return {chordRecord(100, 500) + chordRecord(200, 900), {8, 16, 24, 424, 824, 1224, 1224 + 8, 2447}};
}

// Fly count 7, level 2 and 30 doubles give 4 + 4 + 240 = 248 bytes, the size LostLevelsAreRebuilt
// expects of a rebuilt file.
Good chordLevels() {
    Bytes b;
    b.i32(7).i32(2);
    for (int i = 0; i < 30; ++i) b.dbl(i * 11.5);
    return {b, {4, 8, 16, 32, 128, 240}};
}

// The first 12 integers are read as iSwyLevels and the next 12 as iSwyChix, so iSwyChix(3) sits at
// 48 + 3 * 4 = 60 and holds 15. The dSwyTop doubles begin at 96, with the last index running
// fastest.
Good streetScores() {
    Bytes b;
    for (int i = 0; i < 24; ++i) b.i32(i);
    for (int i = 0; i < 390; ++i) b.dbl(i);
    return {b, {4, 48, 96, 104, 3208}};
}

// Three records of 52 bytes, a double stamp and 11 integers each. The cut at 155 leaves two whole
// records and a third that lacks one byte.
Good streetTrack() {
    Bytes b;
    for (int r = 0; r < 3; ++r) {
        b.dbl(3817000000.5 + r);
        for (int c = 1; c <= 11; ++c) b.i32(c % 2);
    }
    return {b, {8, 12, 52, 60, 104, 155}};
}

// The 220 entries take 1140 bytes, since an empty date is just its length byte and five entries
// carry a full one. Then come 44 integers (to 1316), the 11 snap levels (to 1360), three integers
// and two booleans of one byte each, 1374 bytes in all. The offsets at size - 3 cut inside a date.
Good paintScores() {
    Good g;
    Bytes b;
    for (int i = 0; i < 220; ++i) {
        b.i32(i);
        b.str(i % 50 == 0 ? "03/05/26" : "");
        if (i % 50 == 0) g.boundaries.push_back(b.size() - 3);
    }
    g.boundaries.push_back(b.size());
    for (int i = 0; i < 44; ++i) b.i32(i);
    g.boundaries.push_back(b.size());
    for (int s : {3, 2, 1, 0, -1, -1, -1, -1, -1, -1, -1}) b.i32(s);
    g.boundaries.push_back(b.size() - 24);
    g.boundaries.push_back(b.size());
    b.i32(2).i32(1).i32(3);
    g.boundaries.push_back(b.size() - 4);
    b.boolean(true).boolean(true);
    g.bytes = b;
    g.boundaries.push_back(b.size() - 1);
    return g;
}

// Start of the 11 snap levels. The fourth boundary from the end lies 24 bytes before their end,
// thus 20 bytes after their start: 1336 - 20 = 1316. A boundary added to paintScores after that
// one shifts the index and breaks this.
int snapAt(const Good& g) { return g.boundaries[g.boundaries.size() - 4] - 20; }

// Checks that hold after every read of a damaged file.
class DamagedRead : public GameFilesTest, public ::testing::WithParamInterface<DamagedFile> {
protected:
    // `name` gets the damaged bytes; another player's file of the same name must survive.
    void plant(const QString& name) {
        put(name, GetParam().bytes);
        put(name + "1", "another player's file");
        watched = name;
    }
    void TearDown() override {
        // `watched` stays empty in a test that never calls plant, and then there is no neighbour
        // file to compare.
        if (!watched.isEmpty()) { EXPECT_EQ(bytes(watched + "1"), "another player's file"); }
        GameFilesTest::TearDown();
    }
    QString watched;
};

// `good` is expanded twice, so it must give the same bytes and offsets each time. The extra cases
// go through __VA_ARGS__ because the preprocessor splits a braced list at its commas; for the same
// reason a Good written in place needs its own parentheses.
#define DAMAGED_SUITE(Suite, good, ...)    \
    class Suite : public DamagedRead {};   \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, \
                             ::testing::ValuesIn(damagedFiles(good.bytes, good.boundaries, __VA_ARGS__)), damagedName)
} // namespace

DAMAGED_SUITE(DamagedIntervalScores, harmonicFile(),
              {{"name_length_past_end", patched(harmonicFile().bytes, 4, hex("FF"))}});
TEST_P(DamagedIntervalScores, WholeEntriesOrStartingEntries) {
    plant("QRVHarmonicScoring");
    modInputOutput::IOHarmonicScores(false);
    const QByteArray& b = GetParam().bytes;
    // Noise and the patched length byte give no predictable entries, so those cases check only
    // that the file is unchanged, besides the fixture's checks.
    if (GetParam().name.rfind("cut_at_", 0) == 0 || b.isEmpty()) {
        // Entries (24 bytes each here) the file holds whole are read; the others start afresh.
        for (int e = 0; e < 20; ++e) {
            // With cut_at_52, entries 0 and 1 are whole (48 bytes) and entry 2 has only its score,
            // so it falls back completely: score 0, level 1, "Mr. Nobody" and the date of the
            // fixture's fixed clock.
            const bool whole = b.size() >= 24 * (e + 1);
            EXPECT_EQ(modScores::iHarmonicScores(e / 10, e % 10), whole ? 100 * e : 0) << e;
            EXPECT_EQ(modScores::iHarmonicLevels(e / 10, e % 10), whole ? e + 1 : 1) << e;
            EXPECT_EQ(modScores::sHarmonicScores(e / 10, e % 10), whole ? "Player" : "Mr. Nobody") << e;
            EXPECT_EQ(modScores::sHarmonicDates(e / 10, e % 10), whole ? "01/02/26" : "03/05/26") << e;
        }
        // The first count ends at 480 + 4, so cut_at_484 still gives 3 and cut_at_483 gives 0.
        EXPECT_EQ(modVars::HarmonyGamesPlayed(0), b.size() >= 484 ? 3 : 0);
    }
    EXPECT_EQ(bytes("QRVHarmonicScoring"), GetParam().bytes);
}

// The name takes 9 bytes with its length byte, which puts the bench count at offset 9 and the 30
// data bytes at 13. Both patched cases overwrite that count.
const QByteArray kBench = Bytes().str("Somebody").i32(3).raw(QByteArray(30, '\x05'));
DAMAGED_SUITE(DamagedBenchHeader, (Good{kBench, {1, 9, 13}}),
              {{"count_2pow31_minus_1", patched(kBench, 9, hex("7F FF FF FF"))},
               {"count_minus_1", patched(kBench, 9, hex("FF FF FF FF"))}});
TEST_P(DamagedBenchHeader, NeverCrashesOrRewrites) {
    put("QRVHarmonyBench2", GetParam().bytes);
    modInputOutput::InitializeHBenches();
    const bool anyBench = modLookups::CheckForBenchesH(2);
    EXPECT_EQ(anyBench, modVars::iNumBenchH(2) > 0);
    EXPECT_GE(modVars::iNumBenchH(2), 0);
    EXPECT_EQ(bytes("QRVHarmonyBench2"), GetParam().bytes);
    // The test never puts this file, so its 15 bytes come from the calls above.
    EXPECT_EQ(bytes("QRVHarmonyBench1").size(), 15);
}

DAMAGED_SUITE(DamagedChordStats, chordStats(),
              {{"nan_score", patched(chordStats().bytes, 8, hex("7F F8 00 00 00 00 00 00"))},
               {"huge_chord_number", patched(chordStats().bytes, 24, hex("7F EF FF FF FF FF FF FF"))},
               {"old_head_length", chordStats().bytes.left(9)},
               // A current file whose third record was cut 9 bytes in: the older layout's length.
               {"torn_9_into_a_record", chordStats().bytes + chordStats().bytes.left(9)},
               {"old_layout", Bytes().i32(3).i32(1).boolean(false).raw(chordStats().bytes)}});
TEST_P(DamagedChordStats, WholeReadBesideTheLevels) {
    plant("QRVVaulterStats");
    const QByteArray levels = chordLevels().bytes;
    put("QRVVaulterLevs", levels);
    modInputOutput::IOChordScores(false, true);
    // A partial record at the end is not counted, and one row remains even without any whole
    // record: 2448 bytes give an upper bound of 1, while 2447 bytes and an empty file give 0.
    EXPECT_EQ(modScores::dChordStats.UBound(1), std::max<int>(GetParam().bytes.size() / 1224, 1) - 1);
    EXPECT_EQ(bytes("QRVVaulterStats"), GetParam().bytes);
    EXPECT_EQ(bytes("QRVVaulterLevs"), levels);
    EXPECT_EQ(modVars::iChordFlyCount, 7);
}
TEST_P(DamagedChordStats, LostLevelsAreRebuilt) {
    plant("QRVVaulterStats");
    modInputOutput::IOChordScores(false, false);
    const QByteArray& damaged = GetParam().bytes;
    // Only a file whose head and records read as the older layout's is converted.
    const bool old = GetParam().name == "old_layout";
    // The older layout has a 9-byte head (two integers and a boolean) before the records.
    // Conversion drops the head and keeps the full original as ".old". The torn file has the same
    // length, 2448 + 9, so length alone must not trigger it.
    EXPECT_EQ(bytes("QRVVaulterStats"), old ? damaged.mid(9) : damaged);
    EXPECT_EQ(exists("QRVVaulterStats.old"), old);
    if (old) { EXPECT_EQ(bytes("QRVVaulterStats.old"), damaged); }
    EXPECT_EQ(bytes("QRVVaulterLevs").size(), 248);
    EXPECT_EQ(modVars::iChordLevel, old ? 1 : 0);
    EXPECT_GE(modVars::iChordFlyCount, 0);
    EXPECT_LE(modVars::iChordFlyCount, 24);
    EXPECT_GE(modVars::iChordLevel, 0);
}

DAMAGED_SUITE(DamagedChordLevels, chordLevels(),
              {{"flies_minus_1", patched(chordLevels().bytes, 0, hex("FF FF FF FF"))},
               {"level_minus_5", patched(chordLevels().bytes, 4, hex("FF FF FF FB"))},
               {"level_2pow31_minus_1", patched(chordLevels().bytes, 4, hex("7F FF FF FF"))}});
TEST_P(DamagedChordLevels, ReadBesideTheStatistics) {
    plant("QRVVaulterLevs");
    const QByteArray stats = chordStats().bytes;
    put("QRVVaulterStats", stats);
    modInputOutput::IOChordScores(false, false);
    EXPECT_GE(modVars::iChordFlyCount, 0);
    EXPECT_LE(modVars::iChordFlyCount, 24);
    EXPECT_GE(modVars::iChordLevel, 0);
    EXPECT_LE(modVars::iChordLevel, 74) << "a level is a chord id";
    if (GetParam().name == "level_2pow31_minus_1") { EXPECT_EQ(modVars::iChordLevel, 74); }
    EXPECT_EQ(bytes("QRVVaulterLevs"), GetParam().bytes);
    EXPECT_EQ(bytes("QRVVaulterStats"), stats);
}

DAMAGED_SUITE(DamagedStreetScores, streetScores(),
              {{"level_minus_3", patched(streetScores().bytes, 8, hex("FF FF FF FD"))},
               {"chicks_minus_1", patched(streetScores().bytes, 60, hex("FF FF FF FF"))},
               {"nan_score", patched(streetScores().bytes, 104, hex("7F F8 00 00 00 00 00 00"))},
               {"infinite_date", patched(streetScores().bytes, 96, hex("7F F0 00 00 00 00 00 00"))}});
TEST_P(DamagedStreetScores, ReadWhatIsThere) {
    plant("QRVStrollwayScores");
    // A stale value planted before the read. A file cut before offset 64 must replace it with 0,
    // which shows that absent fields are cleared and not left alone.
    modScores::iSwyChix(3) = 77;
    modInputOutput::IOPitchScores(false);
    const QByteArray& b = GetParam().bytes;
    // Negative levels and counts read as 0, a cell that is no number as 0.
    for (int p = 0; p <= 11; ++p) {
        EXPECT_GE(modScores::iSwyLevels(p), 0) << p;
        EXPECT_GE(modScores::iSwyChix(p), 0) << p;
    }
    for (double v : modScores::dSwyTop) EXPECT_TRUE(std::isfinite(v));
    if (GetParam().name == "level_minus_3") { EXPECT_EQ(modScores::iSwyLevels(2), 0); }
    if (GetParam().name == "chicks_minus_1") { EXPECT_EQ(modScores::iSwyChix(3), 0); }
    if (GetParam().name == "nan_score") { EXPECT_EQ(modScores::dSwyTop(0, 0, 1), 0); }
    if (GetParam().name == "infinite_date") { EXPECT_EQ(modScores::dSwyTop(0, 0, 0), 0); }
    if (GetParam().name.rfind("cut_at_", 0) == 0 || b.isEmpty()) {
        // Whole fields of a cut file are read; the rest are 0.
        for (int p = 0; p <= 11; ++p) EXPECT_EQ(modScores::iSwyLevels(p), b.size() >= 4 * (p + 1) ? p : 0) << p;
        EXPECT_EQ(modScores::iSwyChix(3), b.size() >= 64 ? 15 : 0);
        EXPECT_EQ(modScores::dSwyTop(0, 0, 0), 0);
        // This cell occupies bytes 104 to 111 and holds 1 in the good file, so cut_at_104 must
        // give 0.
        EXPECT_EQ(modScores::dSwyTop(0, 0, 1), b.size() >= 112 ? 1 : 0);
    }
    EXPECT_EQ(bytes("QRVStrollwayScores"), b);
}

DAMAGED_SUITE(DamagedStreetTrack, streetTrack(),
              {{"nan_stamp", patched(streetTrack().bytes, 52, hex("7F F8 00 00 00 00 00 00"))},
               {"huge_stamp", patched(streetTrack().bytes, 0, hex("7F EF FF FF FF FF FF FF"))}});
TEST_P(DamagedStreetTrack, WholeRecordsLoadAndExport) {
    plant("QRVStrollwayStatTrack");
    const int whole = GetParam().bytes.size() / 52;
    EXPECT_EQ(modInputOutput::IOPitchStats(true),
              whole > 0 ? modInputOutput::PitchStatsResult::Exported : modInputOutput::PitchStatsResult::NoStatistics);
    // Unlike the chord statistics, no row is kept for an empty result: without a whole record the
    // upper bound is -1.
    EXPECT_EQ(modScores::dSwyStats.UBound(1), whole - 1);
    const QStringList exported = QDir(desktop()).entryList(QDir::Files);
    EXPECT_EQ(exported.size(), whole > 0 ? 1 : 0);
    if (whole > 0) {
        const QList<QByteArray> lines = testsupport::readAll(desktop() + "/" + exported[0]).split('\n');
        EXPECT_EQ(lines.size(), whole + 2); // header, records, and the empty text after the last line end
        for (int i = 1; i <= whole; ++i) {
            EXPECT_EQ(lines[i].count(','), 11);
            // Twelve fields make 11 commas. An "e" would mean a number in exponent form, which the
            // huge stamp would provoke.
            EXPECT_FALSE(lines[i].contains('e')) << lines[i].constData();
        }
    }
    EXPECT_EQ(bytes("QRVStrollwayStatTrack"), GetParam().bytes);
}

DAMAGED_SUITE(DamagedPaintScores, paintScores(),
              {{"snaps_out_of_range",
                patched(paintScores().bytes, snapAt(paintScores()), hex("FF FF FF F0 00 00 00 09"))},
               {"level_minus_1", patched(paintScores().bytes, paintScores().bytes.size() - 14, hex("FF FF FF FF"))},
               {"date_length_past_end", patched(paintScores().bytes, 4, hex("FF"))}});
TEST_P(DamagedPaintScores, OpenLevelsStayValid) {
    plant("QRVPaintScores");
    // Valid starting values that differ from 0. Whatever the file holds, level and size must end
    // inside their ranges after the read.
    modVars::iPaintCurLevel = 1;
    modVars::iPaintCurSize = 2;
    modInputOutput::IOPaintScores(false);
    EXPECT_GE(modVars::iPaintSnapLvl(0), 0) << "level 0 is always open";
    for (int l = 0; l <= 10; ++l) {
        EXPECT_GE(modVars::iPaintSnapLvl(l), -1);
        EXPECT_LE(modVars::iPaintSnapLvl(l), 3);
    }
    EXPECT_EQ(modVars::iPaintUnlocked, modInputOutput::PaintUnlockedLevel());
    EXPECT_GE(modVars::iPaintCurLevel, 0);
    EXPECT_LE(modVars::iPaintCurLevel, 10);
    EXPECT_GE(modVars::iPaintCurSize, 0);
    EXPECT_LE(modVars::iPaintCurSize, 3);
    EXPECT_EQ(bytes("QRVPaintScores"), GetParam().bytes);
}

const QByteArray kPaintStats = [] {
    QByteArray b(1077120, '\0');
    for (int i = 0; i < b.size(); i += 97) b[i] = char(i % 251);
    return b;
}();
DAMAGED_SUITE(DamagedPaintStats, (Good{kPaintStats, {4, 8, 63360, 63364, 1077088}}), {});
TEST_P(DamagedPaintStats, ReadWhatIsThere) {
    plant("QRVPaintStats");
    modInputOutput::IOPaintStats(false);
    const QByteArray& b = GetParam().bytes;
    // The second integer ends at byte 8, so cut_at_7 holds only part of it and must read as 0.
    if (b.size() >= 8) EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, 0, 1), qFromBigEndian<int32_t>(b.constData() + 4));
    else EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, 0, 1), 0);
    EXPECT_EQ(bytes("QRVPaintStats"), b);
}

// What a kill in the middle of a rewrite leaves: the file's temporary ".<name>.new", here a
// whole score file of other values. It is never read as the data, and the next write of the
// file reuses it, so no leftover remains.
TEST_F(GameFilesTest, ALeftoverTemporaryFileIsNeverReadAndIsReused) {
    put(".QRVHarmonicScoring.new", harmonicFile().bytes);
    modInputOutput::IOHarmonicScores(false);
    // The leftover holds 100 here and 4 as the second games-played count, so a zero in both places
    // shows it was not used.
    EXPECT_EQ(modScores::iHarmonicScores(0, 1), 0) << "the starting entries, not the leftover's";
    EXPECT_EQ(modVars::HarmonyGamesPlayed(1), 0);
    // The read found no data file, so it wrote the starting entries under the real name, and that
    // write used up the leftover. names() lists hidden files too, so a remaining ".new" would
    // show.
    EXPECT_EQ(names(), QStringList{"QRVHarmonicScoring"});
    // This time the leftover is cut short, as after a kill during the write.
    put(".QRVHarmonicScoring.new", harmonicFile().bytes.left(100));
    modScores::iHarmonicScores(0, 1) = 5;
    ASSERT_TRUE(modInputOutput::IOHarmonicScores(true));
    EXPECT_EQ(names(), QStringList{"QRVHarmonicScoring"});
    modInputOutput::IOHarmonicScores(false);
    EXPECT_EQ(modScores::iHarmonicScores(0, 1), 5);
}

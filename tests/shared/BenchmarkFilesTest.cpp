// The benchmark files "QRVHarmonyBench0".."5": the one reader of header and whole records, and
// the writer of a finished benchmark, against hand-made bytes.
#include "GameFilesFixture.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modTestActions.h"
#include "shared/modVars.h"
#include <QFile>

using namespace gamefiles_test;

namespace {

// One record as the file stores it: date, games, twelve counts.
Bytes& record(Bytes& b, const char* date, int games, std::array<int, 12> counts) {
    // An eight-character date makes a record 61 bytes long: 1 length byte, 8 characters, 4 for the
    // games and 12 times 4 for the counts.
    b.str(date).i32(games);
    for (int c : counts) b.i32(c);
    return b;
}

class BenchmarkFiles : public GameFilesTest {
protected:
    void SetUp() override {
        GameFilesTest::SetUp();
        modHTestVars::ResetAll();
        modInputOutput::InitializeHBenches(); // six fresh placeholders
        modHTestVars::sUserNameH = "Somebody";
        modVars::HarmonyGameType = 1;
        // The two game types get different totals, so a stored 17 shows that the save picked the
        // total by HarmonyGameType.
        modVars::HarmonyGamesPlayed(0) = 3;
        modVars::HarmonyGamesPlayed(1) = 17;
    }
    // The run of a kind: counts 0..11 plus `plus`, then stored as the benchmark window does.
    bool finish(int kind, int plus) {
        modHTestVars::iWhichTest = kind;
        // `plus` rotates the pattern so that records can be told apart: 0 gives 0,1,2,3,4,5,0...,
        // while 3 gives 3,4,5,0,1,2,3...
        for (int j = 0; j < 12; ++j) modVars::iTestCorrectH(kind, j) = (j + plus) % 6;
        // The caller raises the count before the save. A successful save then replaces it with the
        // number of records the file holds.
        modVars::iNumBenchH(kind) += 1;
        return modTestActions::FinishHScoring();
    }
    static std::array<int, 12> counts(int plus) {
        std::array<int, 12> c{};
        for (int j = 0; j < 12; ++j) c[size_t(j)] = (j + plus) % 6;
        return c;
    }
};

TEST_F(BenchmarkFiles, FirstSaveOnAFreshFileIs74Bytes) {
    ASSERT_TRUE(finish(2, 0));
    Bytes expected;
    expected.str("Somebody").i32(1);
    record(expected, "03/05/26", 17, counts(0));
    EXPECT_EQ(bytes("QRVHarmonyBench2"), QByteArray(expected));
    // The header takes 13 bytes (1 + 8 for the name, 4 for the count) and the record 61. The
    // placeholder was 15 bytes, so its header has to be replaced, not just added to.
    EXPECT_EQ(bytes("QRVHarmonyBench2").size(), 74);
    EXPECT_EQ(modVars::iNumBenchH(2), 1);
    EXPECT_TRUE(modLookups::CheckForBenchesH(2));
    EXPECT_EQ(bytes("QRVHarmonyBench0").size(), 15) << "only the kind's own file is written";
}

TEST_F(BenchmarkFiles, ThirdSaveKeepsTheTwoStoredRecordsUnchanged) {
    Bytes stored;
    stored.str("Somebody").i32(2);
    record(stored, "01/02/25", 4, counts(1));
    // Counts such as 10 and 9 never come out of finish(), so this record can only match if its
    // stored values were carried over as they were.
    record(stored, "12/31/25", 9, {10, 10, 0, 0, 3, 3, 9, 9, 1, 1, 2, 2});
    put("QRVHarmonyBench5", stored);
    // SetUp counted the placeholder, so the start-up read has to run again to see the file just
    // put in place.
    modInputOutput::InitializeHBenches();
    ASSERT_EQ(modVars::iNumBenchH(5), 2);

    ASSERT_TRUE(finish(5, 3));
    Bytes expected;
    expected.str("Somebody").i32(3);
    record(expected, "01/02/25", 4, counts(1));
    record(expected, "12/31/25", 9, {10, 10, 0, 0, 3, 3, 9, 9, 1, 1, 2, 2});
    record(expected, "03/05/26", 17, counts(3));
    EXPECT_EQ(bytes("QRVHarmonyBench5"), QByteArray(expected));
    EXPECT_EQ(modVars::iNumBenchH(5), 3);

    // Read back through the shared reader.
    const auto f = modInputOutput::ReadBenchFile(5);
    ASSERT_EQ(f.records.size(), 3u);
    EXPECT_EQ(f.records[1].date, "12/31/25");
    EXPECT_EQ(f.records[1].correct[0], 10);
    EXPECT_EQ(f.records[2].games, 17);
}

// Files this program did not leave whole: after the next save each holds its whole records
// and the new one, under the current name, with the count of what it holds.
TEST_F(BenchmarkFiles, DamagedFilesAreWholeAfterTheNextSave) {
    Bytes one;
    record(one, "07/04/25", 2, counts(5));
    const QByteArray rec = one;
    // The stored count is only an upper limit on what is kept. A count of 4 with one record there
    // keeps 1, a torn record (30 of its 61 bytes) is dropped, and a count of 1 with two records
    // there drops the second.
    const struct {
        const char* name;
        QByteArray before; // nullptr-like empty with `missing` for a removed file
        bool missing;
        int kept; // whole records kept
    } cases[] = {
        {"a longer foreign name", Bytes().str("Someone Else Entirely").i32(1).raw(rec), false, 1},
        {"a shorter foreign name", Bytes().str("Al").i32(1).raw(rec), false, 1},
        {"over-counted", Bytes().str("Somebody").i32(4).raw(rec), false, 1},
        {"a torn last record", Bytes().str("Somebody").i32(2).raw(rec).raw(rec.left(30)), false, 1},
        {"under-counted keeps only the counted", Bytes().str("Somebody").i32(1).raw(rec).raw(rec), false, 1},
        {"a negative count", Bytes().str("Somebody").i32(-3).raw(rec), false, 0},
        {"a huge count", Bytes().str("Somebody").i32(0x7FFFFFFF).raw(rec), false, 1},
        {"cut inside the header", Bytes().raw("\x08Some"), false, 0},
        {"empty", QByteArray(), false, 0},
        {"removed since start-up", QByteArray(), true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a finished file here, which the "removed" case must not find.
        QFile::remove(file("QRVHarmonyBench3"));
        if (!c.missing) put("QRVHarmonyBench3", c.before);
        // finish() raises this to 8, yet the expected result is `kept` + 1, so the number must
        // come from the file and not from memory.
        modVars::iNumBenchH(3) = 7; // whatever start-up read
        ASSERT_TRUE(finish(3, 2));
        Bytes expected;
        expected.str("Somebody").i32(c.kept + 1);
        for (int k = 0; k < c.kept; ++k) expected.raw(rec);
        record(expected, "03/05/26", 17, counts(2));
        EXPECT_EQ(bytes("QRVHarmonyBench3"), QByteArray(expected));
        EXPECT_EQ(modVars::iNumBenchH(3), c.kept + 1);
    }
}

TEST_F(BenchmarkFiles, AFailedWriteReportsIt) {
    // A folder where the file should be: it can be neither read nor replaced.
    QFile::remove(file("QRVHarmonyBench1"));
    // The inner folder keeps the outer one from being empty, so it cannot be removed as an empty
    // folder to make way for the file.
    ASSERT_TRUE(QDir(prefs()).mkpath("QRVHarmonyBench1/x"));
    modVars::iNumBenchH(1) = 0;
    EXPECT_FALSE(finish(1, 0));
    EXPECT_EQ(modVars::iNumBenchH(1), 1) << "left as the caller raised it";
    EXPECT_TRUE(QDir(file("QRVHarmonyBench1/x")).exists());
}

TEST_F(BenchmarkFiles, ReaderTakesOnlyWholeRecordsUpToTheCount) {
    Bytes two;
    two.str("Zed").i32(3);
    record(two, "01/01/25", 1, counts(0));
    record(two, "02/01/25", 2, counts(1));
    const QByteArray full = two;
    // The full file is 130 bytes: an 8-byte header and two 61-byte records. One byte less costs
    // the whole second record, and 5 bytes end inside the count. In the last case the date claims
    // 64 bytes but 3 follow, so the header is whole with no record.
    const struct {
        const char* name;
        QByteArray bytes;
        bool header;
        size_t records;
    } cases[] = {
        {"over-counted", full, true, 2},
        {"torn second record", full.left(full.size() - 1), true, 1},
        {"count cut", full.left(5), false, 0},
        {"a date running past the end",
         Bytes().str("Zed").i32(1).raw("\x40"
                                       "01/"),
         true, 0},
    };
    for (const auto& c : cases) {
        put("QRVHarmonyBench4", c.bytes);
        const auto f = modInputOutput::ReadBenchFile(4);
        // `opened` says only that the file could be read. A damaged header shows in `headerWhole`
        // instead.
        EXPECT_TRUE(f.opened) << c.name;
        EXPECT_EQ(f.headerWhole, c.header) << c.name;
        EXPECT_EQ(f.records.size(), c.records) << c.name;
        // A benchmark counts as present only if at least one whole record can be read, whatever
        // the header claims.
        EXPECT_EQ(modLookups::CheckForBenchesH(4), c.records > 0) << c.name;
        modInputOutput::InitializeHBenches();
        EXPECT_EQ(modVars::iNumBenchH(4), int(c.records)) << c.name;
        // Damage is left on disk at start-up; it is the next save that rewrites the file.
        EXPECT_EQ(bytes("QRVHarmonyBench4"), c.bytes) << c.name << ": start-up only reads";
    }
    // The kinds run from 0 to 5, so 6 must give an unopened result, just as a missing file does
    // below.
    EXPECT_FALSE(modInputOutput::ReadBenchFile(6).opened);
    QFile::remove(file("QRVHarmonyBench4"));
    EXPECT_FALSE(modInputOutput::ReadBenchFile(4).opened);
}

} // namespace

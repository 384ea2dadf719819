// A fixed-layout data file that has grown a 2 GiB hole after its fields (a sparse tail, as a
// damaged disk or a careless copy leaves it): every reader takes its fields as before, a read
// leaves the file alone, and the next write gives exactly the fields again, never the tail.
#include "GameFilesFixture.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLists.h"
#include "shared/modScores.h"
#include <functional>

using namespace gamefiles_test;

namespace {

struct FixedFile {
    const char* name;
    std::function<void()> fill; // distinct values, so a read that takes nothing shows
    std::function<void(bool write)> io;
};

// clang-format off
const FixedFile kFiles[] = {
    {"QRVPlayers",
     [] {
         modVars::sPlayerNames.resize(2);
         for (int i = 0; i <= 2; ++i) modVars::sPlayerNames(i) = QStringLiteral("Name %1").arg(i);
         modVars::iCurrentPlayer = 2;
     },
     [](bool w) { modInputOutput::IOPlayers(w); }},
    {"QRVPrefs7",
     [] {
         modLists::MakeChordKeys();
         modLists::MakePaintKeys();
         modVars::sSwyTriggers(11) = QStringLiteral("/home/a/melody.mid");
         modVars::iPaintCurSize = 2;
     },
     [](bool w) { modInputOutput::IOPrefs(w); }},
    {"QRVHarmonicScoring",
     [] {
         modScores::iHarmonicScores(1, 9) = 4321;
         modVars::HarmonyGamesPlayed(1) = 77;
     },
     [](bool w) { modInputOutput::IOHarmonicScores(w); }},
    {"QRVVaulterLevs",
     [] {
         modVars::iChordFlyCount = 9;
         modVars::iChordLevel = 4;
         modScores::iChordTop(9, 2) = 31;
     },
     [](bool w) { modInputOutput::IOChordScores(w, false); }},
    {"QRVStrollwayScores",
     [] {
         modScores::iSwyChix(11) = 5;
         modScores::dSwyTop(12, 9, 2) = 1.5;
     },
     [](bool w) { modInputOutput::IOPitchScores(w); }},
    {"QRVPaintScores",
     [] {
         modVars::iPaintGamesPlayed(10, 3) = 12;
         modVars::bPaintSensitive = true;
     },
     [](bool w) { modInputOutput::IOPaintScores(w); }},
    {"QRVPaintStats",
     [] { modVars::iPaintStatsSnap(10, 3, 719, 7) = 6; },
     [](bool w) { modInputOutput::IOPaintStats(w); }},
};
// clang-format on

class SparseTail : public GameFilesTest, public ::testing::WithParamInterface<FixedFile> {};

} // namespace

TEST_P(SparseTail, FieldsReadAndRewrittenWithoutTheTail) {
    const FixedFile& f = GetParam();
    f.fill();
    f.io(true);
    const QByteArray good = bytes(f.name);
    ASSERT_FALSE(good.isEmpty());
    constexpr qint64 kHole = qint64(2) << 30;
    ASSERT_TRUE(QFile(file(f.name)).resize(kHole));

    modVars::ResetAll();
    f.io(false);
    EXPECT_EQ(plat::fileLength(file(f.name)), kHole) << "a read leaves the file alone";
    f.io(true);
    EXPECT_EQ(bytes(f.name), good) << "the fields as read, and no tail";
    EXPECT_EQ(names().filter(QStringLiteral(".new")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Table, SparseTail, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<FixedFile>& info) { return std::string(info.param.name); });

// A benchmark file's header counts its records: they are read, and the hole after them is not.
TEST_F(GameFilesTest, ABenchmarkFileWithAHoleReadsItsRecords) {
    std::vector<modInputOutput::BenchRecord> records(2);
    records[0].date = QStringLiteral("02/05/26");
    records[1].date = QStringLiteral("03/05/26");
    records[1].correct[11] = 9;
    put("QRVHarmonyBench4", modInputOutput::BenchFileBytes(QStringLiteral("Ada"), records));
    ASSERT_TRUE(QFile(file("QRVHarmonyBench4")).resize(qint64(2) << 30));
    const modInputOutput::BenchFile f = modInputOutput::ReadBenchFile(4);
    EXPECT_TRUE(f.headerWhole);
    EXPECT_EQ(f.name, QStringLiteral("Ada"));
    ASSERT_EQ(f.records.size(), 2u);
    EXPECT_EQ(f.records[1].date, QStringLiteral("03/05/26"));
    EXPECT_EQ(f.records[1].correct[11], 9);
}

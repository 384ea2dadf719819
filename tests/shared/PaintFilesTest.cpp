// The egg-dyeing game's scores file and statistics file.
#include "GameFilesFixture.h"
#include "shared/modInputOutputGames.h"

using namespace gamefiles_test;
using modInputOutput::IOPaintScores;
using modInputOutput::IOPaintStats;

namespace {
// A scores file: 220 (score, date) pairs, 44 games-played counts, 11 open sizes, level,
// size, highest open level and the two flags.
QByteArray paintScores(const std::array<int, 11>& snap, int level, int size, const QByteArray& date = "") {
    // With empty dates the size is 220 * 5 + 44 * 4 + 11 * 4 + 3 * 4 + 2 = 1334 bytes: an empty
    // date is one length byte and a flag is one byte.
    Bytes b;
    // Each score is its own position, so a value read back tells which cell it came from. Cell (l,
    // s, r) is at (l * 4 + s) * 5 + r, which makes (10, 3, 4) the last one, 219.
    for (int i = 0; i < 220; ++i) b.i32(i).str(i == 219 ? date : QByteArray());
    for (int i = 0; i < 44; ++i) b.i32(1000 + i);
    for (int s : snap) b.i32(s);
    // The highest open level is the last one whose size is not -1; for kSnap that is 3.
    int unlocked = 0;
    for (int l = 0; l < 11; ++l)
        if (snap[l] >= 0) unlocked = l;
    return b.i32(level).i32(size).i32(unlocked).boolean(true).boolean(false);
}
// Per level the largest open size, 0 to 3, or -1 for a closed level. Level 3 with size 0 is open,
// so a test for > 0 would miss it.
const std::array<int, 11> kSnap = {3, 3, 2, 0, -1, -1, -1, -1, -1, -1, -1};
} // namespace

using PaintFiles = GameFilesTest;

TEST_F(PaintFiles, NewPlayerGetsBothFiles) {
    modVars::iPaintCurLevel = 0;
    IOPaintScores(false);
    IOPaintStats(false);
    const std::array<int, 11> fresh = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Bytes expected;
    for (int i = 0; i < 220; ++i) expected.i32(0).str("");
    expected.zeros(176);
    for (int s : fresh) expected.i32(s);
    expected.i32(0).i32(0).i32(0).boolean(false).boolean(false);
    EXPECT_EQ(bytes("QRVPaintScores").size(), 1334);
    EXPECT_EQ(bytes("QRVPaintScores"), QByteArray(expected));
    for (int l = 0; l < 11; ++l) EXPECT_EQ(modVars::iPaintSnapLvl(l), fresh[l]);
    // The size is 11 * 4 * 180 * 8 = 63360 bytes of pitch counts plus 11 * 4 * 720 * 32 = 1013760
    // bytes of trials.
    EXPECT_EQ(bytes("QRVPaintStats"), QByteArray(1077120, '\0'));
}

TEST_F(PaintFiles, ScoresRoundTrip) {
    // 255 is the longest text that one length byte can describe.
    const QByteArray date(255, 'd');
    const QByteArray file = paintScores(kSnap, 2, 1, date);
    ASSERT_EQ(file.size(), 1334 + 255);
    put("QRVPaintScores", file);
    modVars::iPaintCurLevel = 7; // from the preferences; the scores file wins
    IOPaintScores(false);
    EXPECT_EQ(modVars::iPaintScores(0, 0, 1), 1);
    EXPECT_EQ(modVars::iPaintScores(10, 3, 4), 219);
    EXPECT_EQ(modVars::sPaintScoreDates(10, 3, 4), QString(date));
    EXPECT_EQ(modVars::iPaintGamesPlayed(10, 3), 1043);
    EXPECT_EQ(modVars::iPaintSnapLvl(3), 0);
    EXPECT_EQ(modVars::iPaintSnapLvl(4), -1);
    EXPECT_EQ(modVars::iPaintCurLevel, 2);
    EXPECT_EQ(modVars::iPaintCurSize, 1);
    EXPECT_EQ(modVars::iPaintUnlocked, 3);
    EXPECT_TRUE(modVars::bPaintConsent);
    EXPECT_FALSE(modVars::bPaintSensitive);
    IOPaintScores(true);
    EXPECT_EQ(bytes("QRVPaintScores"), file);

    // A longer date text moves every later field along.
    modVars::sPaintScoreDates(0, 0, 0) = "03/05/2026";
    IOPaintScores(true);
    EXPECT_EQ(bytes("QRVPaintScores").size(), 1334 + 255 + 10);
    IOPaintScores(false);
    // The first date grew by 10 bytes, so the counts moved too. The reader has to follow the
    // length bytes; fixed offsets would give another value here.
    EXPECT_EQ(modVars::iPaintGamesPlayed(0, 0), 1000);
    EXPECT_EQ(modVars::iPaintCurSize, 1);
}

TEST_F(PaintFiles, HighestOpenLevelFollowsTheOpenSizes) {
    modVars::iPaintSnapLvl.fill(-1);
    modVars::iPaintSnapLvl(0) = 3;
    modVars::iPaintSnapLvl(6) = 0;
    // An outdated value on purpose: the write works it out again from the open sizes. Levels 1 to
    // 5 are closed, so neither a count of open levels nor the first gap gives 6.
    modVars::iPaintUnlocked = 1;
    IOPaintScores(true);
    EXPECT_EQ(modVars::iPaintUnlocked, 6);
    // The last six bytes are this four-byte number and the two flags.
    EXPECT_EQ(i32At(bytes("QRVPaintScores"), 1334 - 6), 6);
}

TEST_F(PaintFiles, StatisticsLayout) {
    // Offsets into the file, with the last index running fastest. A pitch entry is two four-byte
    // numbers; a trial is eight, and the trials start after all 63360 bytes of pitch entries.
    auto pitchAt = [](int l, int s, int p) { return ((l * 4 + s) * 180 + p) * 8; };
    auto trialAt = [](int l, int s, int t) { return 63360 + ((l * 4 + s) * 720 + t) * 32; };
    QByteArray file(1077120, '\0');
    // Numbers are stored high byte first, whatever the machine's own order.
    auto poke = [&](int at, int v) { qToBigEndian<int32_t>(v, file.data() + at); };
    poke(pitchAt(0, 0, 0), 11);
    poke(pitchAt(3, 2, 179) + 4, 12);
    poke(pitchAt(10, 3, 179) + 4, 13);
    poke(trialAt(0, 0, 0), 21);
    poke(trialAt(5, 1, 300) + 4 * 6, 22);
    poke(trialAt(10, 3, 719) + 4 * 7, -23);
    // This is 32 bytes before the end of the file, so the last trial fills it exactly.
    ASSERT_EQ(trialAt(10, 3, 719), 1077088);
    put("QRVPaintStats", file);
    IOPaintStats(false);
    EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, 0, 0), 11);
    EXPECT_EQ(modVars::iPaintStatsPitch(3, 2, 179, 1), 12);
    EXPECT_EQ(modVars::iPaintStatsPitch(10, 3, 179, 1), 13);
    EXPECT_EQ(modVars::iPaintStatsSnap(0, 0, 0, 0), 21);
    EXPECT_EQ(modVars::iPaintStatsSnap(5, 1, 300, 6), 22);
    EXPECT_EQ(modVars::iPaintStatsSnap(10, 3, 719, 7), -23);
    EXPECT_EQ(modVars::iPaintStatsSnap(10, 3, 719, 6), 0);
    IOPaintStats(true);
    EXPECT_EQ(bytes("QRVPaintStats"), file);
}

TEST_F(PaintFiles, ShortFilesGiveTheNewPlayersValues) {
    // Cut inside the open sizes: levels 0 to 2 read, the rest not reached.
    const QByteArray full = paintScores(kSnap, 2, 1);
    // 12 bytes hold three of the eleven sizes. Level 3 would be open in kSnap, but its size is not
    // reached, so it reads as closed and the highest open level drops to 2.
    put("QRVPaintScores", full.left(1100 + 176 + 12));
    modVars::iPaintCurLevel = 1;
    modVars::iPaintCurSize = 0;
    modVars::bPaintConsent = true;
    IOPaintScores(false);
    EXPECT_EQ(modVars::iPaintSnapLvl(2), 2);
    EXPECT_EQ(modVars::iPaintSnapLvl(3), -1);
    EXPECT_EQ(modVars::iPaintUnlocked, 2);
    EXPECT_EQ(modVars::iPaintCurLevel, 1) << "the preferences' level stays";
    // A flag that the file does not reach goes back to false, unlike the level, which keeps the
    // value from memory.
    EXPECT_FALSE(modVars::bPaintConsent);

    // Out-of-range sizes, level and size are not taken.
    Bytes bad;
    bad.raw(full.left(1100 + 176));
    // Sizes from -1 to 3 are taken; 9, -7 and 4 become -1. Level 0 cannot be closed, so its -1
    // becomes 0.
    for (int s : {-1, 9, -7, 2, 0, 0, 0, 0, 0, 0, 4}) bad.i32(s);
    bad.i32(40).i32(-2).i32(0).boolean(false).boolean(true);
    put("QRVPaintScores", bad);
    modVars::iPaintCurLevel = 3;
    IOPaintScores(false);
    const int expected[11] = {0, -1, -1, 2, 0, 0, 0, 0, 0, 0, -1};
    for (int l = 0; l < 11; ++l) EXPECT_EQ(modVars::iPaintSnapLvl(l), expected[l]) << l;
    EXPECT_EQ(modVars::iPaintCurLevel, 3);
    EXPECT_EQ(modVars::iPaintCurSize, 0);
    // A refused level or size still uses up its four bytes, so the flags after them are read from
    // the right place.
    EXPECT_TRUE(modVars::bPaintSensitive);

    // A short statistics file: what is there is read, the rest is 0.
    modVars::iPaintStatsSnap(0, 0, 0, 0) = 99;
    // Two whole numbers and then half of a third: the two stray bytes must not turn into a value.
    put("QRVPaintStats", Bytes().i32(5).i32(6).raw("\x01\x02"));
    IOPaintStats(false);
    EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, 0, 1), 6);
    EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, 1, 0), 0);
    EXPECT_EQ(modVars::iPaintStatsSnap(0, 0, 0, 0), 0);
}

// The interval game's score file, the benchmark headers and the score reset.
#include "GameFilesFixture.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modScoring.h"

using namespace gamefiles_test;
using modInputOutput::IOHarmonicScores;

namespace {
// Twenty starting entries (today is 03/05/26) and the two counters.
QByteArray startingScoreFile(int played0, int played1) {
    // One entry takes 28 bytes: score 4, date 1 + 8, level 4, name 1 + 10, each text led by a
    // single length byte. Twenty of them make 560, and the two counters bring the file to 568.
    Bytes b;
    for (int i = 0; i < 20; ++i) b.i32(0).str("03/05/26").i32(1).str("Mr. Nobody");
    return b.i32(played0).i32(played1);
}
} // namespace

using IntervalScoreFile = GameFilesTest;

TEST_F(IntervalScoreFile, MissingFileGetsStartingEntries) {
    // Starts away from zero so that the check below proves the missing file clears the count.
    modVars::HarmonyGamesPlayed(1) = 4;
    IOHarmonicScores(false);
    const QByteArray written = bytes("QRVHarmonicScoring");
    EXPECT_EQ(written.size(), 568);
    EXPECT_EQ(written, startingScoreFile(0, 0)) << "a player without scores has played no game";
    EXPECT_EQ(modScores::sHarmonicScores(1, 9), "Mr. Nobody");
    EXPECT_EQ(modScores::iHarmonicLevels(0, 0), 1);
    EXPECT_EQ(modVars::HarmonyGamesPlayed(1), 0);

    // Player 2's file carries the player's number.
    modVars::iCurrentPlayer = 2;
    IOHarmonicScores(false);
    EXPECT_TRUE(exists("QRVHarmonicScoring2"));
}

// Each field gets its own pattern, so two fields read in the wrong order would show. Table 1, row
// 7 holds score 1000 * 1 + 7 = 1007, and row 9 holds level 9 + 2 = 11. The last name also covers
// an empty text, which is a length byte alone.
TEST_F(IntervalScoreFile, ReadsEveryFieldInPlace) {
    Bytes b;
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < 10; ++r) b.i32(1000 * t + r).str(QByteArray::number(r)).i32(r + 2).str(t ? "Ann" : "");
    // The counters are signed and read as they stand: -3 is neither clipped nor replaced.
    put("QRVHarmonicScoring", b.i32(17).i32(-3));
    IOHarmonicScores(false);
    EXPECT_EQ(modScores::iHarmonicScores(1, 7), 1007);
    EXPECT_EQ(modScores::sHarmonicDates(0, 3), "3");
    EXPECT_EQ(modScores::iHarmonicLevels(1, 9), 11);
    EXPECT_EQ(modScores::sHarmonicScores(1, 0), "Ann");
    EXPECT_EQ(modScores::sHarmonicScores(0, 0), "");
    EXPECT_EQ(modVars::HarmonyGamesPlayed(0), 17);
    EXPECT_EQ(modVars::HarmonyGamesPlayed(1), -3);

    // Written back unchanged.
    IOHarmonicScores(true);
    EXPECT_EQ(bytes("QRVHarmonicScoring"), QByteArray(b));
}

TEST_F(IntervalScoreFile, ShorterContentWritesOnlyTheFields) {
    // Fills every entry first, so that the name changed below replaces a known ten bytes.
    modScoring::ResetScores(2);
    modScores::sHarmonicScores(0, 0) = QString(300, QChar(0x00E9)); // clipped to 127 characters
    IOHarmonicScores(true);
    const qint64 longLength = bytes("QRVHarmonicScoring").size();
    // The 127 characters kept take two bytes each, 254 in all, which still fits a one-byte length.
    // They replace the 10 bytes of "Mr. Nobody": 568 - 10 + 254 = 812.
    EXPECT_EQ(longLength, 568 - 10 + 254);
    modScores::sHarmonicScores(0, 0) = "Bo";
    IOHarmonicScores(true);
    // The file must shrink to 812 - 254 + 2 = 560 bytes; a tail left from the longer save would
    // make it larger.
    EXPECT_EQ(bytes("QRVHarmonicScoring").size(), longLength - 254 + 2);
    // Changed in memory only, so the read has to bring "Bo" back from the file.
    modScores::sHarmonicScores(0, 0) = "x";
    IOHarmonicScores(false);
    EXPECT_EQ(modScores::sHarmonicScores(0, 0), "Bo");
    EXPECT_EQ(modScores::sHarmonicScores(1, 9), "Mr. Nobody");
}

// Any selector but 2 leaves the tables alone, even when they hold no names yet. The reset itself
// covers scores, dates, levels and names but not the games played, which stay at 9.
TEST_F(IntervalScoreFile, ResetOnlyWithSelectorTwo) {
    modScores::iHarmonicScores(0, 0) = 50;
    modVars::HarmonyGamesPlayed(0) = 9;
    for (int n : {0, 1, 3}) modScoring::ResetScores(n);
    EXPECT_EQ(modScores::iHarmonicScores(0, 0), 50);
    EXPECT_EQ(modScores::sHarmonicScores(0, 0), "");
    modScoring::ResetScores(2);
    EXPECT_EQ(modScores::iHarmonicScores(0, 0), 0);
    EXPECT_EQ(modScores::sHarmonicDates(1, 5), "03/05/26");
    EXPECT_EQ(modVars::HarmonyGamesPlayed(0), 9);
}

TEST_F(IntervalScoreFile, LockedLevelMessage) {
    answer(1);
    modScoring::LockedLevel();
    expectBox("You have not yet unlocked that round.\n\nGet high scores to advance to new levels!", 0, "");
}

using BenchmarkHeaders = GameFilesTest;

TEST_F(BenchmarkHeaders, FirstStartCreatesSixPlaceholders) {
    // A stale count that the new, empty file must overwrite.
    modVars::iNumBenchH(2) = 7;
    modInputOutput::InitializeHBenches();
    const QByteArray placeholder = testsupport::hex("0A 4E 6F 62 6F 64 79 58 58 58 58 00 00 00 00");
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(bytes("QRVHarmonyBench" + QString::number(k)), placeholder) << k;
        EXPECT_EQ(modVars::iNumBenchH(k), 0);
        EXPECT_FALSE(modLookups::CheckForBenchesH(k));
    }
    EXPECT_FALSE(exists("QRVHarmonyBench"));
    EXPECT_EQ(modHTestVars::sUserNameH, "");
}

TEST_F(BenchmarkHeaders, CountsAndNameFromHeaders) {
    modInputOutput::InitializeHBenches();
    Bytes three;
    // A record here is 9 bytes of date, 4 of count and 48 of filler, 61 in all; the header before
    // them is 1 + 8 + 4 = 13.
    for (int r = 0; r < 3; ++r)
        three.str("01/0" + QByteArray::number(r + 1) + "/25").i32(r).raw(QByteArray(48, '\x02'));
    const QByteArray records = three;
    put("QRVHarmonyBench1", Bytes().str("Somebody").i32(3).raw(records));
    // A negative count reads as 0, and the placeholder name does not displace "Somebody", although
    // this kind is higher.
    put("QRVHarmonyBench4", Bytes().str("NobodyXXXX").i32(-2));
    modHTestVars::sUserNameH = "before";
    modInputOutput::InitializeHBenches();
    const int expected[6] = {0, 3, 0, 0, 0, 0};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(modVars::iNumBenchH(k), expected[k]) << k;
        EXPECT_EQ(modLookups::CheckForBenchesH(k), k == 1) << k;
    }
    EXPECT_EQ(modHTestVars::sUserNameH, "Somebody");
    EXPECT_EQ(bytes("QRVHarmonyBench1").size(), 13 + 3 * 61) << "existing files are only read";

    // The highest kind with a real name wins.
    put("QRVHarmonyBench5", Bytes().str("Zed").i32(1));
    modInputOutput::InitializeHBenches();
    EXPECT_EQ(modHTestVars::sUserNameH, "Zed");
}

TEST_F(BenchmarkHeaders, MissingOrShortFilesAnswerFalse) {
    // The first four headers break off before their count is complete; the last is whole but
    // counts nothing. "\xFF" stands apart from "abc" because a hex escape would take those letters
    // as further digits, and the zero bytes need their length given because a plain C string ends
    // at the first one.
    const struct {
        const char* name;
        QByteArray header;
    } cases[] = {
        {"empty", QByteArray()},
        {"name cut", Bytes().raw("\x0A"
                                 "Nobo")},
        {"count cut", Bytes().str("Somebody").raw(QByteArray("\0\0\0", 3))},
        {"length past the end", Bytes().raw("\xFF"
                                            "abc")},
        {"zero count", Bytes().str("Somebody").i32(0)},
    };
    // CheckForBenchesH only looks, unlike InitializeHBenches, which would create the missing file.
    // Kinds outside 0 to 5 answer false too.
    EXPECT_FALSE(modLookups::CheckForBenchesH(0)) << "missing";
    EXPECT_FALSE(exists("QRVHarmonyBench0")) << "the test creates nothing";
    EXPECT_FALSE(modLookups::CheckForBenchesH(6));
    EXPECT_FALSE(modLookups::CheckForBenchesH(-1));
    for (const auto& c : cases) {
        put("QRVHarmonyBench3", c.header);
        EXPECT_FALSE(modLookups::CheckForBenchesH(3)) << c.name;
        modHTestVars::sUserNameH = "kept";
        modInputOutput::InitializeHBenches();
        EXPECT_EQ(modVars::iNumBenchH(3), 0) << c.name;
        EXPECT_EQ(bytes("QRVHarmonyBench3"), c.header) << c.name << ": a damaged header is not rewritten";
        // Below 13 bytes the header of "Somebody" cannot be whole, so the name in memory must
        // survive. The zero count case has exactly 13 and is left out.
        if (c.header.size() < 13) { EXPECT_EQ(modHTestVars::sUserNameH, "kept") << c.name; }
    }
}

// A player who opens a game for the first time, after another player has played it in the
// same run: the new files hold a new player's values, not what the other player left in memory.
#include "GameFilesFixture.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"

using namespace gamefiles_test;
using namespace modInputOutput;

namespace {
// What player 0 leaves in memory after playing every game.
void playedByAnotherPlayer() {
    for (int t = 0; t <= 1; ++t)
        for (int r = 0; r <= 9; ++r) {
            modScores::iHarmonicScores(t, r) = 900 - r;
            modScores::iHarmonicLevels(t, r) = 14;
            modScores::sHarmonicDates(t, r) = "01/02/25";
            modScores::sHarmonicScores(t, r) = "Ann";
        }
    modVars::HarmonyGamesPlayed.fill(31);
    modScores::dChordStats(0, 0, 0) = 3500000000.0;
    modScores::dChordStats(0, 0, 1) = 700;
    modScores::iChordTop.fill(77);
    modVars::iChordFlyCount = 20;
    modVars::iChordLevel = 4;
    modScores::iSwyLevels.fill(6);
    modScores::iSwyChix.fill(3);
    modScores::dSwyTop.fill(55);
    modVars::iPaintScores.fill(400);
    modVars::sPaintScoreDates.fill("1/2/25");
    modVars::iPaintGamesPlayed.fill(9);
    modVars::iPaintSnapLvl.fill(3);
    modVars::iPaintCurLevel = 10;
    modVars::iPaintCurSize = 3;
    modVars::bPaintConsent = true;
    modVars::bPaintSensitive = true;
    modVars::iPaintStatsPitch.fill(12);
    modVars::iPaintStatsSnap.fill(1);
}
} // namespace

using NewPlayerFiles = GameFilesTest;

TEST_F(NewPlayerFiles, GetTheFirstStartsFiles) {
    playedByAnotherPlayer();
    modVars::iCurrentPlayer = 1;
    IOHarmonicScores(false);
    IOChordScores(false, false);
    IOPitchScores(false);
    IOPaintScores(false);
    IOPaintStats(false);

    Bytes harmonic;
    for (int e = 0; e < 20; ++e) harmonic.i32(0).str("03/05/26").i32(1).str("Mr. Nobody");
    harmonic.i32(0).i32(0);
    EXPECT_EQ(bytes("QRVHarmonicScoring1"), QByteArray(harmonic));
    EXPECT_EQ(bytes("QRVVaulterStats1"), QByteArray(1224, '\0'));
    EXPECT_EQ(bytes("QRVVaulterLevs1"), QByteArray(248, '\0'));
    EXPECT_EQ(modVars::iChordLevel, 0);
    EXPECT_EQ(modScores::dChordStats(0, 0, 1), 700) << "the chord game's table in memory is its own";
    EXPECT_EQ(bytes("QRVStrollwayScores1"), QByteArray(3216, '\0'));
    Bytes paint;
    for (int i = 0; i < 220; ++i) paint.i32(0).str("");
    paint.zeros(176).i32(0);
    for (int l = 1; l < 11; ++l) paint.i32(-1);
    paint.i32(0).i32(0).i32(0).boolean(false).boolean(false);
    EXPECT_EQ(bytes("QRVPaintScores1"), QByteArray(paint));
    EXPECT_EQ(modVars::iPaintCurLevel, 0) << "the other player's level is not open to this one";
    EXPECT_EQ(modVars::iPaintUnlocked, 0);
    EXPECT_EQ(bytes("QRVPaintStats1"), QByteArray(1077120, '\0'));
}

TEST_F(NewPlayerFiles, WriteCallsStoreMemoryAsItIs) {
    // A file deleted while the program runs: a write stores what the caller has in memory.
    playedByAnotherPlayer();
    IOChordScores(true, false);
    EXPECT_EQ(dblAt(bytes("QRVVaulterStats"), 8), 700);
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 0), 20);
    IOPitchScores(true);
    EXPECT_EQ(i32At(bytes("QRVStrollwayScores"), 0), 6);
    IOPaintScores(true);
    EXPECT_EQ(i32At(bytes("QRVPaintScores"), 0), 400);
    IOHarmonicScores(true);
    EXPECT_EQ(i32At(bytes("QRVHarmonicScoring"), 0), 900);
}

// The games-played counter of a damaged score file, one game later and back on disk.
#include "HarmonicPlayFixture.h"
#include "platform/Files.h"
#include <QtEndian>
#include <limits>

using testsupport::HarmonicPlay;

// The counter must stop at the 32-bit maximum instead of wrapping to a negative number, in memory
// and on disk.
TEST_F(HarmonicPlay, GamesPlayedAtTheTopOfTheRangeStaysThere) {
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    modVars::HarmonyGamesPlayed(0) = kMax;
    modVars::HarmonyGamesPlayed(1) = kMax - 1;
    ASSERT_TRUE(modInputOutput::IOHarmonicScores(true));
    open();
    ASSERT_EQ(modVars::HarmonyGamesPlayed(0), kMax) << "read back from the file";
    // Type 0 starts at the maximum and stays there. Type 1 starts one below, reaches it with its
    // first game and holds it with the second.
    for (int type : {0, 1, 1}) {
        modVars::HarmonyGameType = type;
        w->GameOver();
    }
    EXPECT_EQ(modVars::HarmonyGamesPlayed(0), kMax);
    EXPECT_EQ(modVars::HarmonyGamesPlayed(1), kMax);
    w->Close();
    // The two counters are the last eight bytes, big-endian, type 0 first.
    const QByteArray file = testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVHarmonicScoring")));
    ASSERT_GE(file.size(), 8);
    EXPECT_EQ(qFromBigEndian<int32_t>(file.constData() + file.size() - 8), kMax);
    EXPECT_EQ(qFromBigEndian<int32_t>(file.constData() + file.size() - 4), kMax);
}

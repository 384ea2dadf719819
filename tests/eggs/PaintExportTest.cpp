// The research export: the whole file for three small players, compared with text written
// out here line by line, a second export replacing the first, the refusal when no game was
// played, and a desktop where the file cannot be written.
#include "PaintFixture.h"
#include "eggs/PaintExport.h"
#include "platform/Files.h"
#include <QDir>

using testsupport::PaintTest;

namespace {

// Drives the export through its menu entry and compares the bytes on disk with text built here,
// without calling the code that writes the export. fillTables and expected share the same
// formulas, so a change to one needs the same change in the other. In the tests that use the menu,
// the reply to the message box is queued with answer before the menu is triggered.
class PaintExport : public PaintTest {
protected:
    QString path() const { return QDir(desktop()).filePath(QStringLiteral("PaintStats-1.csv")); }
    // Distinct values everywhere, so a row out of place shows.
    static void fillTables() {
        for (int l = 0; l < 11; ++l)
            for (int s = 0; s < 4; ++s) {
                for (int p = 0; p < 180; ++p) {
                    // Pitch 9 of level 1, size 2 gets 1209 and 9 % 7 = 2.
                    modVars::iPaintStatsPitch(l, s, p, 0) = 1000 * l + 100 * s + p;
                    modVars::iPaintStatsPitch(l, s, p, 1) = p % 7;
                }
                // Field 6, which lands under the Pitch1 heading, is zero or negative, so a lost
                // minus sign shows. Trial 8 stores -3 there and 72 in field 7.
                for (int t = 0; t < 720; ++t)
                    for (int f = 0; f < 8; ++f)
                        modVars::iPaintStatsSnap(l, s, t, f) = f == 6 ? -(t % 5) : 10 * f + t % 3;
            }
    }
    // The file as the study reads it, row by row.
    static QByteArray expected(const std::vector<std::pair<int, int>>& cells, int trialLevels) {
        // Only the listed (level, size) cells get pitch rows, while trial rows cover all four
        // sizes of the first trialLevels levels.
        QByteArray out = "Lvl,GmSz,PitchNum,TotPres,TotCorr\n";
        for (auto [l, s] : cells)
            for (int p = 0; p < 180; ++p)
                out += QByteArray::number(l) + ',' + QByteArray::number(s) + ',' + QByteArray::number(p) + ',' +
                       QByteArray::number(1000 * l + 100 * s + p) + ',' + QByteArray::number(p % 7) + '\n';
        out += "GameLev,SnapLev,TrialNum,CatNum,Diff,AnsCorr,Dist,Above,MovAway,Pitch1,Pitch2\n";
        // A size holds 120 * (l + 2) trials: 240 at level 0, 600 at level 3, and 720 from level 4
        // on, where the cap takes over.
        for (int l = 0; l < trialLevels; ++l)
            for (int s = 0; s < 4; ++s)
                for (int t = 0; t < std::min(120 * (l + 2), 720); ++t) {
                    out += QByteArray::number(l) + ',' + QByteArray::number(s) + ',' + QByteArray::number(t);
                    for (int f = 0; f < 8; ++f) out += ',' + QByteArray::number(f == 6 ? -(t % 5) : 10 * f + t % 3);
                    out += '\n';
                }
        return out;
    }
};

TEST_F(PaintExport, ThreeSmallPlayers) {
    open();
    fillTables();
    struct Case {
        const char* what;
        // The highest size open at each level, from level 0 up; levels past the end of the list
        // stay at -1, not reached.
        std::vector<int> snaps;
        std::vector<std::pair<int, int>> cells;
        int trialLevels;
        int rows1, rows2;
    };
    // With only size 0 open no test has been passed, so there are no trial rows. One more size
    // brings the trials of level 0, 4 * 240 = 960 rows. The third case has four cells from level 0
    // and one from level 1, 5 * 180 = 900 pitch rows, but still one level of trials.
    const Case cases[] = {
        {"one finished game", {0}, {{0, 0}}, 0, 180, 0},
        {"a size opened by a level-up test", {1}, {{0, 0}, {0, 1}}, 1, 360, 960},
        {"a second level reached", {3, 0}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}, 1, 900, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the progress of the case before, since the cases share one window and one state.
        modVars::iPaintSnapLvl.fill(-1);
        for (size_t i = 0; i < c.snaps.size(); ++i) modVars::iPaintSnapLvl(int(i)) = c.snaps[i];
        // One game in one cell is enough to pass the check that otherwise refuses the export.
        modVars::iPaintGamesPlayed(0, 0) = 1;
        answer(1);
        EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuPntStatExport")));
        const QByteArray got = testsupport::readAll(path());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files, up to 1862 lines
        // each.
        EXPECT_TRUE(got == expected(c.cells, c.trialLevels));
        const QList<QByteArray> lines = got.split('\n');
        // The last 1 is the empty piece that split yields after the final line end; the second
        // case gives 1 + 360 + 1 + 960 + 1 = 1323.
        EXPECT_EQ(lines.size(), 1 + c.rows1 + 1 + c.rows2 + 1) << "headers, rows, and nothing after the last line end";
        EXPECT_EQ(lines[1], "0,0,0,0,0");
        expectBox(QStringLiteral("The stats file has been created on your desktop.\nIt is named PaintStats-1.csv."), 64,
                  QStringLiteral("Dirivide Rozuz Tintsmith"));
        boxes.clear();
    }
    EXPECT_EQ(QDir(desktop()).entryList(QDir::Files), QStringList{"PaintStats-1.csv"}) << "one file, the last export";
}

// A fresh account has no Desktop folder: the file goes to the home folder, and the message says
// which folder that is; once the account has a desktop the message is the usual one.
TEST_F(PaintExport, TheMessageNamesTheFolderWhenItIsNotTheDesktop) {
    open();
    modVars::iPaintGamesPlayed(0, 0) = 1;
    const QString home = withoutDesktop();
    answer(1);
    EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuPntStatExport")));
    EXPECT_TRUE(plat::fileExists(home + QStringLiteral("/PaintStats-1.csv")));
    expectBox(QStringLiteral("The stats file has been created in the folder ") + QDir::toNativeSeparators(home) +
                  QStringLiteral(".\nIt is named PaintStats-1.csv."),
              64, QStringLiteral("Dirivide Rozuz Tintsmith"));

    boxes.clear();
    // The folder appears while the window stays open, so the second export passes only if the
    // target folder is looked up again each time.
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Desktop")));
    answer(1);
    EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuPntStatExport")));
    EXPECT_TRUE(plat::fileExists(home + QStringLiteral("/Desktop/PaintStats-1.csv")));
    expectBox(QStringLiteral("The stats file has been created on your desktop.\nIt is named PaintStats-1.csv."), 64,
              QStringLiteral("Dirivide Rozuz Tintsmith"));
}

TEST_F(PaintExport, LevelsFromFourOnHoldSevenHundredTwentyTrialsPerSize) {
    open();
    // Levels 0 to 4 have all four sizes open, level 5 only sizes 0 and 1.
    for (int l = 0; l <= 5; ++l) modVars::iPaintSnapLvl(l) = l < 5 ? 3 : 1;
    modVars::iPaintGamesPlayed(0, 0) = 1;
    const QStringList lines = paint::exportLines();
    int trials = 0;
    // Both tables begin their rows with level and size, so one prefix counts pitch rows and trial
    // rows together.
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("4,2,"))) ++trials;
    EXPECT_EQ(trials, 180 + 720) << "the pitch rows and the trials of level index 4, size 2";
    // Two headers, 3600 + 360 pitch rows and 4 * 3120 trial rows make 16442. Level 5 adds trials
    // for all four sizes although just two are open.
    EXPECT_EQ(lines.size(), 2 + 5 * 4 * 180 + 2 * 180 + 4 * (240 + 360 + 480 + 600 + 720 + 720));
}

TEST_F(PaintExport, RefusedWhenNoGameWasPlayed) {
    open();
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPntStatExport"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You have not yet played any games."));
    EXPECT_EQ(boxes[0].code, 32);
    EXPECT_FALSE(plat::fileExists(path()));
}

TEST_F(PaintExport, AFileThatCannotBeWrittenIsReportedAndWhatWasThereStays) {
    open();
    modVars::iPaintGamesPlayed(0, 0) = 1;
    // A folder that already bears the file's name makes the write fail, and the file inside it
    // shows whether the folder was removed or replaced.
    ASSERT_TRUE(QDir(desktop()).mkdir(QStringLiteral("PaintStats-1.csv")));
    testsupport::writeAll(path() + QStringLiteral("/mine.txt"), "the player's own");
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPntStatExport"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].code, 16);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Dirivide Rozuz Tintsmith"));
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(path()))) << boxes[0].text.toStdString();
    EXPECT_FALSE(boxes[0].text.contains(QStringLiteral("has been created")));
    EXPECT_EQ(testsupport::readAll(path() + QStringLiteral("/mine.txt")), "the player's own");
}

} // namespace

// The chord game's statistics records and levels file, and the old-layout conversion.
#include "AppendWriterProcess.h"
#include "GameFilesFixture.h"
#include "platform/Signals.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/file.h>
#include <unistd.h>

using namespace gamefiles_test;
using modInputOutput::IOChordScores;

namespace {
// One record as the file holds it: date, score, distance, then 50 chords played, 50 answered
// and 50 counts of chords in play, each derived from `seed`.
QByteArray record(double date, double score, double distance, int seed = 0) {
    Bytes b;
    b.dbl(date).dbl(score).dbl(distance);
    for (int row = 1; row <= 3; ++row)
        for (int k = 0; k < 50; ++k) b.dbl(seed ? (seed + row * 100 + k) % 75 : 0);
    return b;
}

QByteArray levels(int flies, int level, const std::vector<std::array<double, 3>>& top) {
    Bytes b;
    b.i32(flies).i32(level);
    for (int i = 0; i < 10; ++i)
        for (int f = 0; f < 3; ++f) b.dbl(i < int(top.size()) ? top[i][f] : 0);
    return b;
}

// The chord game's bookkeeping at the end of a game: the first game goes into the empty
// record 0, later ones are appended; a challenge game takes two records.
void playGame(double date, double score, double distance, bool challenge = false) {
    int r = modScores::dChordStats.UBound(1);
    if (modScores::dChordStats(r, 0, 0) != 0) ++r;
    const int last = r + (challenge ? 1 : 0);
    modScores::dChordStats.resize(last, 3, 49);
    for (int k = r; k <= last; ++k) {
        modScores::dChordStats(k, 0, 0) = date;
        modScores::dChordStats(k, 0, 1) = score;
        modScores::dChordStats(k, 0, 2) = distance;
        for (int s = 0; s < 50; ++s) modScores::dChordStats(k, 1, s) = (k * 7 + s) % 75;
    }
}

int records() { return modScores::dChordStats.UBound(1) + 1; }

// The bytes of the game playGame() puts in table record `k`.
QByteArray playedRecord(int k, double date, double score, double distance) {
    Bytes b;
    b.dbl(date).dbl(score).dbl(distance);
    for (int s = 0; s < 50; ++s) b.dbl((k * 7 + s) % 75);
    return b.raw(QByteArray(100 * 8, '\0'));
}
} // namespace

using ChordFiles = GameFilesTest;

TEST_F(ChordFiles, FirstOpeningCreatesBothFiles) {
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), QByteArray(1224, '\0'));
    EXPECT_EQ(bytes("QRVVaulterLevs"), QByteArray(248, '\0'));
    IOChordScores(false, true);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(modScores::dChordStats(0, 0, 0), 0) << "no game played yet";
}

TEST_F(ChordFiles, LayoutsOfRecordsAndLevels) {
    const QByteArray stats = record(3500000000.5, 4200, 310, 3) + record(3500000100, 800, 12, 9);
    put("QRVVaulterStats", stats);
    put("QRVVaulterLevs", levels(7, 3, {{3500000000.5, 4200, 310}, {1, 2, 3}}));
    playGame(1, 1, 1);
    playGame(2, 2, 2);
    playGame(3, 3, 3);

    IOChordScores(false, true);
    ASSERT_EQ(records(), 2) << "the table holds exactly the file's records";
    EXPECT_EQ(modScores::dChordStats(0, 0, 0), 3500000000.5);
    EXPECT_EQ(modScores::dChordStats(1, 0, 1), 800);
    EXPECT_EQ(modScores::dChordStats(0, 1, 0), (3 + 100) % 75);       // byte 24
    EXPECT_EQ(modScores::dChordStats(0, 2, 49), (3 + 200 + 49) % 75); // byte 816
    EXPECT_EQ(modScores::dChordStats(1, 3, 0), (9 + 300) % 75);       // byte 1224 + 824
    EXPECT_EQ(modScores::dChordStats(0, 0, 3), 0) << "row 0 beyond slot 2 is not stored";
    EXPECT_EQ(modVars::iChordFlyCount, 7);
    EXPECT_EQ(modVars::iChordLevel, 3);
    EXPECT_EQ(modScores::iChordTop(0, 0), 3500000000.5);
    EXPECT_EQ(modScores::iChordTop(1, 2), 3);

    // A save of the table read back gives the same bytes back: no game again, the levels as read.
    IOChordScores(true, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), stats);
    EXPECT_EQ(bytes("QRVVaulterLevs"), QByteArray(levels(7, 3, {{3500000000.5, 4200, 310}, {1, 2, 3}})));
}

TEST_F(ChordFiles, ReadingLevelsOnlyLeavesTheTable) {
    put("QRVVaulterStats", record(10, 20, 30, 1));
    put("QRVVaulterLevs", levels(5, 1, {}));
    playGame(99, 99, 99);
    IOChordScores(false, false);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(modScores::dChordStats(0, 0, 0), 99);
    EXPECT_EQ(modVars::iChordFlyCount, 5);
}

TEST_F(ChordFiles, AppendsEachGameOnce) {
    IOChordScores(false, false);
    playGame(1000, 500, 40);
    modVars::iChordFlyCount = 3;
    IOChordScores(true, false);
    EXPECT_EQ(bytes("QRVVaulterStats").size(), 2 * 1224);

    playGame(2000, 900, 80, /*challenge=*/true);
    IOChordScores(true, false);
    QByteArray stats = bytes("QRVVaulterStats");
    ASSERT_EQ(stats.size(), 4 * 1224);
    EXPECT_EQ(dblAt(stats, 2 * 1224), 2000);
    EXPECT_EQ(dblAt(stats, 3 * 1224 + 8), 900);
    EXPECT_EQ(dblAt(stats, 3 * 1224 + 24), (2 * 7) % 75) << "the second half keeps its own hops";

    // The save after a passed challenge stores the level and flies and appends nothing.
    modVars::iChordLevel = 1;
    modVars::iChordFlyCount = 0;
    IOChordScores(true, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), stats);
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 0), 0);
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 4), 1);

    // After a full read the table holds the file; the next game follows it.
    IOChordScores(false, true);
    EXPECT_EQ(records(), 4);
    playGame(3000, 100, 5);
    IOChordScores(true, false);
    EXPECT_EQ(bytes("QRVVaulterStats").size(), 5 * 1224);
}

// The dates of the file's records, in order.
std::vector<double> dates(const QByteArray& stats) {
    std::vector<double> d;
    for (qint64 at = 0; at + 1224 <= stats.size(); at += 1224) d.push_back(dblAt(stats, at));
    return d;
}

TEST_F(ChordFiles, AGameTheDiskRefusedWaitsAndReachesTheFileOnce) {
    using modInputOutput::gamefiles::Appended;
    IOChordScores(false, false);
    playGame(1000, 500, 40);
    ASSERT_TRUE(IOChordScores(true, false));
    const QByteArray before = bytes("QRVVaulterStats");
    playGame(2000, 900, 80, /*challenge=*/true);
    {
        testsupport::FullDisk room(before.size() + 1000); // the levels file fits, the game does not
        const auto saved = IOChordScores(true, false);
        EXPECT_TRUE(saved.kept) << "the levels";
        EXPECT_EQ(saved.appended, Appended::Refused);
        EXPECT_EQ(bytes("QRVVaulterStats"), before);
        modVars::iChordLevel = 1; // a passed challenge saves again: the waiting game is not doubled
        EXPECT_EQ(IOChordScores(true, false).appended, Appended::Waiting);
    }
    // The statistics window reads the file back, without the waiting game; then a game follows.
    IOChordScores(false, true);
    EXPECT_EQ(records(), 2);
    playGame(3000, 100, 5);
    EXPECT_TRUE(IOChordScores(true, false));
    EXPECT_EQ(dates(bytes("QRVVaulterStats")), (std::vector<double>{0, 1000, 2000, 2000, 3000}));
    EXPECT_TRUE(IOChordScores(true, false)) << "nothing left to send";
    EXPECT_EQ(dates(bytes("QRVVaulterStats")).size(), 5u);

    // A first game refused: no file is left, and the next game's file holds both.
    modVars::iCurrentPlayer = 2;
    modScores::dChordStats = modVars::DblArray3(0, 3, 49);
    playGame(4000, 10, 1);
    {
        testsupport::FullDisk full;
        EXPECT_EQ(IOChordScores(true, false).appended, Appended::Refused);
    }
    EXPECT_FALSE(exists("QRVVaulterStats2"));
    playGame(5000, 20, 2);
    EXPECT_TRUE(IOChordScores(true, false));
    EXPECT_EQ(dates(bytes("QRVVaulterStats2")), (std::vector<double>{4000, 5000}));
    EXPECT_EQ(dates(bytes("QRVVaulterStats")).size(), 5u) << "the first player's file gets nothing of the second's";
}

TEST_F(ChordFiles, WholeRecordsOnly) {
    playGame(1, 1, 1);
    put("QRVVaulterLevs", levels(0, 0, {}));
    put("QRVVaulterStats", QByteArray());
    IOChordScores(false, true);
    EXPECT_EQ(records(), 1) << "an empty file has no record";
    EXPECT_EQ(modScores::dChordStats(0, 0, 0), 0) << "and shows no game";

    const QByteArray two = record(10, 1, 1, 1) + record(20, 2, 2, 2);
    put("QRVVaulterStats", two + record(30, 3, 3, 3).left(700));
    IOChordScores(false, true);
    EXPECT_EQ(records(), 2) << "a torn last record is ignored";
    EXPECT_EQ(modScores::dChordStats(1, 0, 0), 20);

    // An append starts on a record boundary, cutting the torn record off.
    playGame(40, 4, 4);
    IOChordScores(true, false);
    const QByteArray after = bytes("QRVVaulterStats");
    ASSERT_EQ(after.size(), 3 * 1224);
    EXPECT_EQ(after.left(2 * 1224), two);
    EXPECT_EQ(dblAt(after, 2 * 1224), 40);
}

TEST_F(ChordFiles, OldLayoutConverts) {
    const QByteArray records3 = record(100, 500, 30, 1) + record(200, 900, 50, 2) + record(300, 700, 40, 3);
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(records3);
    ASSERT_EQ(old.size(), 3681);
    put("QRVVaulterStats", old);
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), records3);
    EXPECT_EQ(bytes("QRVVaulterLevs"), QByteArray(levels(6, 2,
                                                         {{200, 900, 50},
                                                          {300, 700, 40},
                                                          {100, 500, 30},
                                                          {0, -1, -1},
                                                          {0, -1, -1},
                                                          {0, -1, -1},
                                                          {0, -1, -1},
                                                          {0, -1, -1},
                                                          {0, -1, -1},
                                                          {0, -1, -1}})));
    EXPECT_EQ(records(), 3);
    EXPECT_EQ(modVars::iChordFlyCount, 6);
    EXPECT_EQ(names(), (QStringList{"QRVVaulterLevs", "QRVVaulterStats", "QRVVaulterStats.old"}))
        << "the original beside the converted file, and no temporary file";
    EXPECT_EQ(bytes("QRVVaulterStats.old"), old);
    // Converted once: the next opening reads both files as they are.
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), records3);

    // A head with no record after it: the converted file holds the starting record.
    modVars::iCurrentPlayer = 1;
    put("QRVVaulterStats1", Bytes().i32(3).i32(1).boolean(false));
    EXPECT_TRUE(IOChordScores(false, false));
    EXPECT_EQ(bytes("QRVVaulterStats1"), QByteArray(1224, '\0'));
    EXPECT_EQ(modVars::iChordLevel, 1);
}

// Another copy holds an older-layout file's lock past the wait as the game opens and as its
// game ends: nothing is converted or cut meanwhile, the player goes on from the head's flies and
// level (not what another player left in memory), and the game waits as a refused one does. The
// next save once the lock is free converts the file and puts the game after its records.
TEST_F(ChordFiles, AnOlderLayoutFileAnotherCopyHoldsKeepsItsProgressAndTheGame) {
    using modInputOutput::gamefiles::Appended;
    appendtest::LockWait wait(100);
    const QByteArray records3 = record(100, 500, 30, 1) + record(200, 900, 50, 2) + record(300, 700, 40, 3);
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(records3);
    put("QRVVaulterStats", old);
    modVars::iChordFlyCount = 11;
    modVars::iChordLevel = 40;
    {
        appendtest::LockHolder other(file("QRVVaulterStats"));
        EXPECT_FALSE(IOChordScores(false, false));
        EXPECT_EQ(modVars::iChordFlyCount, 6);
        EXPECT_EQ(modVars::iChordLevel, 2);
        EXPECT_EQ(modScores::iChordTop(0, 1), 900) << "the top ten from the records";
        playGame(400, 600, 35);
        modVars::iChordFlyCount = 7;
        const auto saved = IOChordScores(true, false);
        EXPECT_FALSE(saved.kept) << "the progress";
        EXPECT_EQ(saved.appended, Appended::Refused);
        EXPECT_EQ(bytes("QRVVaulterStats"), old) << "not converted, nothing appended";
        EXPECT_EQ(names(), QStringList{"QRVVaulterStats"});
    }
    EXPECT_TRUE(IOChordScores(true, false));
    const QByteArray stats = bytes("QRVVaulterStats");
    ASSERT_EQ(stats.size(), 4 * 1224);
    EXPECT_EQ(stats.left(3 * 1224), records3);
    EXPECT_EQ(dblAt(stats, 3 * 1224 + 8), 600);
    EXPECT_EQ(bytes("QRVVaulterStats.old"), old);
    const QByteArray levs = bytes("QRVVaulterLevs");
    EXPECT_EQ(i32At(levs, 0), 7);
    EXPECT_EQ(i32At(levs, 4), 2);
}

// The levels file lost while the game runs, and an older-layout file in the statistics file's
// place: a game's end converts the file's own records and puts the game after them. The table
// stays this run's, so the save after a passed challenge adds nothing and the next game goes in
// once. A request to quit at any point of the conversion stops it with the old file whole and
// the run's table as it was, and the game waiting for the next save.
TEST_F(ChordFiles, AGamesEndConvertsTheFilesRecordsAndKeepsTheRunsTable) {
    using modInputOutput::gamefiles::Appended;
    IOChordScores(false, false);
    playGame(1000, 500, 40);
    ASSERT_TRUE(IOChordScores(true, false));
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(record(100, 500, 30, 1) + record(200, 900, 50, 2));
    QFile::remove(file("QRVVaulterLevs"));
    put("QRVVaulterStats", old);
    playGame(2000, 900, 80);
    modVars::iChordFlyCount = 4;
    int stops = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        testsupport::QuitAt quit(at);
        const auto saved = IOChordScores(true, false);
        if (!quit.came()) {
            EXPECT_TRUE(saved);
            break;
        }
        ++stops;
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.appended, stops == 1 ? Appended::Refused : Appended::Waiting) << "the game waits";
        EXPECT_EQ(modInputOutput::gamefiles::waitingRecords(file("QRVVaulterStats")).size(), 1224) << "once";
        EXPECT_EQ(bytes("QRVVaulterStats"), old);
        EXPECT_FALSE(exists("QRVVaulterLevs"));
        ASSERT_EQ(records(), 2);
        EXPECT_EQ(modScores::dChordStats(1, 0, 0), 2000);
        QFile::remove(file("QRVVaulterStats.old"));
        ASSERT_LT(at, 50) << "the conversion never ends";
    }
    EXPECT_GE(stops, 4) << "the read, the copy and the write each stop it";
    EXPECT_EQ(dates(bytes("QRVVaulterStats")), (std::vector<double>{100, 200, 2000}));
    EXPECT_EQ(bytes("QRVVaulterStats.old"), old);
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 0), 4) << "the run's progress";
    ASSERT_EQ(records(), 2);
    EXPECT_EQ(modScores::dChordStats(1, 0, 0), 2000) << "the run's table";
    EXPECT_TRUE(IOChordScores(true, false));
    playGame(3000, 100, 5);
    EXPECT_TRUE(IOChordScores(true, false));
    EXPECT_EQ(dates(bytes("QRVVaulterStats")), (std::vector<double>{100, 200, 2000, 3000}));
}

// A game left waiting beside an older-layout file (another copy held its lock as the game opened
// and as it ended) never goes into the file unconverted, where the head's 9 bytes would be cut as
// a torn record and every record after it would read shifted. The player's quit converts the file
// first, the original kept beside it, and puts the game and the run's progress after the file's
// records; a quit from outside (a request to quit stops a conversion) or a lock still held leaves
// the file as it was, and the game is told lost.
TEST_F(ChordFiles, AQuitConvertsAnOlderLayoutFileBeforeTheGameLeftWaitingGoesIn) {
    using modInputOutput::gamefiles::Appended;
    const QByteArray records3 = record(100, 500, 30, 1) + record(200, 900, 50, 2) + record(300, 700, 40, 3);
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(records3);
    const QString lost = QString::fromUtf8(saves::kGameLost);
    struct Case {
        const char* name;
        bool outside, held, kept;
    };
    for (const Case& c :
         {Case{"the player's quit", false, false, true}, Case{"a quit from outside", true, false, false},
          Case{"the lock still held", false, true, false}}) {
        SCOPED_TRACE(c.name);
        saves::reset();
        boxes.clear();
        for (const QString& n : names()) QFile::remove(file(n));
        put("QRVVaulterStats", old);
        modScores::dChordStats = modVars::DblArray3(0, 3, 49);
        appendtest::LockWait wait(100);
        std::optional<appendtest::LockHolder> other(std::in_place, file("QRVVaulterStats"));
        EXPECT_FALSE(IOChordScores(false, false));
        ASSERT_EQ(records(), 3);
        playGame(3800000400, 600, 35);
        modVars::iChordFlyCount = 7;
        ASSERT_EQ(IOChordScores(true, false).appended, Appended::Refused);
        if (!c.held) other.reset();

        std::vector<QString> lines;
        {
            testsupport::ErrorOutput out;
            if (c.outside) {
                plat::Signals::install([] {});
                saves::quitFromOutside();
                ::raise(SIGTERM);
            }
            if (!c.kept && !c.outside) answer(1);
            saves::beginQuit();
            saves::endQuit();
            plat::Signals::uninstall();
            lines = out.lines;
        }
        std::vector<QString> told;
        for (const auto& b : boxes) told.push_back(b.text);
        EXPECT_EQ(told, c.kept || c.outside ? std::vector<QString>{} : std::vector<QString>{lost});
        EXPECT_EQ(lines, c.outside ? std::vector<QString>{lost} : std::vector<QString>{});
        if (!c.kept) {
            EXPECT_EQ(bytes("QRVVaulterStats"), old) << "nothing cut, shifted or appended";
            EXPECT_EQ(names(), QStringList{"QRVVaulterStats"});
            continue;
        }
        EXPECT_EQ(bytes("QRVVaulterStats"), records3 + playedRecord(3, 3800000400, 600, 35));
        EXPECT_EQ(bytes("QRVVaulterStats.old"), old);
        const QByteArray levs = bytes("QRVVaulterLevs");
        EXPECT_EQ(levs.size(), 248);
        if (levs.size() < 8) continue;
        EXPECT_EQ(i32At(levs, 0), 7) << "the run's flies";
        EXPECT_EQ(i32At(levs, 4), 2) << "the head's level";
        EXPECT_EQ(names(), (QStringList{"QRVVaulterLevs", "QRVVaulterStats", "QRVVaulterStats.old"}));
    }
}

// A game whose end meets a conversion that cannot be made (a request to quit stops it, or the
// disk refuses its write) waits, as a game the disk refused does (Refused, then Waiting), and the
// old file stays whole. The quit that follows converts the file and puts it in.
TEST_F(ChordFiles, AGameAConversionCouldNotBeMadeForWaitsAndTheQuitPutsItIn) {
    using modInputOutput::gamefiles::Appended;
    const QByteArray records2 = record(100, 500, 30, 1) + record(200, 900, 50, 2);
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(records2);
    const QString temporary = plat::temporaryPath(file("QRVVaulterStats"));
    for (const bool quitRequest : {true, false}) {
        SCOPED_TRACE(quitRequest ? "a request to quit" : "a refused write");
        saves::reset();
        for (const QString& n : names()) QFile::remove(file(n));
        put("QRVVaulterStats", old);
        modScores::dChordStats = modVars::DblArray3(0, 3, 49);
        const double date = quitRequest ? 3800000400 : 3800001400; // a game of its own in each case
        playGame(date, 600, 35);
        modVars::iChordFlyCount = 4;
        QByteArray games = playedRecord(0, date, 600, 35);
        if (quitRequest) {
            testsupport::QuitAt quit(1);
            const auto saved = IOChordScores(true, false);
            ASSERT_TRUE(quit.came());
            EXPECT_EQ(saved.appended, Appended::Refused);
        } else {
            // Nothing can be written through the file's temporary name.
            ASSERT_TRUE(QDir().mkdir(temporary));
            EXPECT_EQ(IOChordScores(true, false).appended, Appended::Refused);
            playGame(date + 100, 700, 45);
            games += playedRecord(1, date + 100, 700, 45);
            EXPECT_EQ(IOChordScores(true, false).appended, Appended::Waiting) << "not told again";
            ASSERT_TRUE(QDir().rmdir(temporary));
        }
        EXPECT_EQ(bytes("QRVVaulterStats"), old);
        EXPECT_FALSE(exists("QRVVaulterLevs"));

        saves::beginQuit();
        saves::endQuit();
        EXPECT_TRUE(boxes.empty()) << "every game kept";
        EXPECT_EQ(bytes("QRVVaulterStats"), records2 + games);
        EXPECT_EQ(bytes("QRVVaulterStats.old"), old);
        EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 0), 4) << "the run's flies";
    }
}

// A game's end that converts the file (its levels file lost) writes the levels file before it
// lets the file's lock go: a second copy that began waiting for the lock meanwhile finds both
// files done, instead of taking the converted file for one whose levels were lost and starting
// the player's progress again. The test is that copy, twice: it opened the file before the
// conversion, or opens the converted file after its rename, and looks at its lock while the
// levels file's write is held up by its temporary file's lock.
TEST_F(ChordFiles, AGamesEndWritesTheLevelsFileOfAConversionBeforeTheLockGoes) {
    const QByteArray records2 = record(100, 500, 30, 1) + record(200, 900, 50, 2);
    put("QRVVaulterStats", Bytes().i32(6).i32(2).boolean(true).raw(records2));
    modScores::dChordStats = modVars::DblArray3(0, 3, 49);
    playGame(3800000400, 600, 35);
    modVars::iChordFlyCount = 4;
    modVars::iChordLevel = 3;
    const QByteArray stats = QFile::encodeName(file("QRVVaulterStats"));
    const int waiter = ::open(stats.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(waiter, 0);
    const QByteArray levelsTemporary = QFile::encodeName(plat::temporaryPath(file("QRVVaulterLevs")));
    int heldUp = ::open(levelsTemporary.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(heldUp, LOCK_EX), 0);
    appendtest::LockWait wait(30000);
    std::optional<bool> letIn, lateLetIn;
    plat::Signals::setProbe([&] {
        // The file converted, its levels file waiting to be written.
        if (heldUp < 0 || plat::fileLength(file("QRVVaulterStats")) % 1224 != 0 || exists("QRVVaulterLevs")) return;
        letIn = ::flock(waiter, LOCK_EX | LOCK_NB) == 0;
        const int late = ::open(stats.constData(), O_RDONLY | O_CLOEXEC);
        if (late >= 0) lateLetIn = ::flock(late, LOCK_EX | LOCK_NB) == 0;
        if (late >= 0) ::close(late);
        ::close(heldUp);
        heldUp = -1;
    });
    const bool saved = bool(IOChordScores(true, false));
    plat::Signals::setProbe(nullptr);
    ::close(waiter);
    if (heldUp >= 0) ::close(heldUp);
    EXPECT_TRUE(saved);
    ASSERT_TRUE(letIn.has_value()) << "the levels file's write was not held up";
    EXPECT_FALSE(*letIn) << "the waiting copy was let in with no levels file there";
    ASSERT_TRUE(lateLetIn.has_value());
    EXPECT_FALSE(*lateLetIn) << "a copy opening the converted file was let in with no levels file there";
    EXPECT_EQ(bytes("QRVVaulterStats"), records2 + playedRecord(0, 3800000400, 600, 35));
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 0), 4) << "the run's progress";
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 4), 3);
}

// A new player's file (the all-zero starting record, then games) torn 9 bytes into a record,
// its levels file lost: its length is the older layout's and its head reads as flies 0 and
// level 0, but its records read 9 bytes on would be garbage. It keeps its records as they are.
TEST_F(ChordFiles, ATornFileIsNotTakenForTheOlderLayout) {
    const double march2026 = 3855600000.0; // seconds since 1904, before the pinned now
    const QByteArray whole = record(0, 0, 0) + record(march2026, 900, 50, 2) + record(march2026 + 60, 700, 40, 3);
    const QByteArray torn = whole + record(march2026 + 120, 800, 45, 4).left(9);
    ASSERT_EQ(torn.size() % 1224, 9);
    put("QRVVaulterStats", torn);
    IOChordScores(false, true);
    EXPECT_EQ(bytes("QRVVaulterStats"), torn) << "the file is not rewritten";
    EXPECT_FALSE(exists("QRVVaulterStats.old"));
    ASSERT_EQ(records(), 3);
    EXPECT_EQ(modScores::dChordStats(1, 0, 1), 900);
    EXPECT_EQ(modScores::dChordStats(2, 1, 0), (3 + 100) % 75);
    const QByteArray levs = bytes("QRVVaulterLevs");
    ASSERT_EQ(levs.size(), 248);
    EXPECT_EQ(i32At(levs, 0), 0);
    EXPECT_EQ(i32At(levs, 4), 0);
    EXPECT_EQ(dblAt(levs, 8 + 8), 900) << "the top ten comes from the records";
}

// The original of a conversion stays beside it, and the first original is never replaced.
TEST_F(ChordFiles, AConversionKeepsTheFirstOriginal) {
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(record(100, 500, 30, 1));
    put("QRVVaulterStats1", old);
    modVars::iCurrentPlayer = 1;
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterStats1.old"), old);
    EXPECT_EQ(bytes("QRVVaulterStats1"), record(100, 500, 30, 1));
    // The levels file lost again, and an older-layout file once more.
    QFile::remove(file("QRVVaulterLevs1"));
    const QByteArray again = Bytes().i32(7).i32(2).boolean(false).raw(record(100, 500, 30, 1) + record(160, 20, 2, 5));
    put("QRVVaulterStats1", again);
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterStats1"), again.mid(9));
    EXPECT_EQ(bytes("QRVVaulterStats1.old"), old);
    EXPECT_EQ(modVars::iChordFlyCount, 7);
}

TEST_F(ChordFiles, CurrentLayoutWithoutLevelsIsNotConverted) {
    const QByteArray stats = record(100, 500, 30, 1) + record(200, 900, 50, 2);
    put("QRVVaulterStats", stats);
    playGame(7, 7, 7);
    modVars::iChordFlyCount = 12;
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), stats);
    const QByteArray levs = bytes("QRVVaulterLevs");
    ASSERT_EQ(levs.size(), 248);
    EXPECT_EQ(i32At(levs, 0), 0);
    EXPECT_EQ(i32At(levs, 4), 0);
    EXPECT_EQ(dblAt(levs, 8 + 8), 900);
    EXPECT_EQ(dblAt(levs, 8 + 24 + 8), 500);
    EXPECT_EQ(dblAt(levs, 8 + 48 + 8), -1);
    EXPECT_EQ(records(), 1) << "the table is not touched";
    EXPECT_EQ(modScores::dChordStats(0, 0, 0), 7);
}

TEST_F(ChordFiles, StartingRecordIsNoHighScore) {
    // An old file that began as a new player's: the all-zero starting record, then one game.
    put("QRVVaulterStats", Bytes().i32(2).i32(0).boolean(false).raw(record(0, 0, 0) + record(100, 500, 30, 1)));
    IOChordScores(false, false);
    std::vector<std::array<double, 3>> top(10, {0, -1, -1});
    top[0] = {100, 500, 30};
    EXPECT_EQ(bytes("QRVVaulterLevs"), QByteArray(levels(2, 0, top)));

    // A new player's statistics file whose levels file was lost.
    QFile::remove(file("QRVVaulterLevs"));
    put("QRVVaulterStats", record(0, 0, 0));
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterLevs"), QByteArray(levels(0, 0, std::vector<std::array<double, 3>>(10, {0, -1, -1}))));
}

TEST_F(ChordFiles, MissingStatisticsKeepsTheLevels) {
    const QByteArray levs = levels(9, 4, {{123, 456, 78}});
    put("QRVVaulterLevs", levs);
    IOChordScores(false, false);
    EXPECT_EQ(bytes("QRVVaulterLevs"), levs) << "the player's levels are not overwritten";
    EXPECT_EQ(modVars::iChordFlyCount, 9);
    EXPECT_EQ(modScores::iChordTop(0, 1), 456);
    EXPECT_EQ(bytes("QRVVaulterStats"), QByteArray(1224, '\0'));

    // A write that finds the statistics gone stores the newest game and the levels in memory.
    QFile::remove(file("QRVVaulterStats"));
    playGame(50, 60, 70);
    modVars::iChordFlyCount = 10;
    IOChordScores(true, false);
    EXPECT_EQ(bytes("QRVVaulterStats").size(), 1224);
    EXPECT_EQ(dblAt(bytes("QRVVaulterStats"), 0), 50);
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 0), 10);
}

TEST_F(ChordFiles, PlayerSuffix) {
    modVars::iCurrentPlayer = 10;
    IOChordScores(false, false);
    EXPECT_EQ(names(), (QStringList{"QRVVaulterLevs10", "QRVVaulterStats10"}));
}

TEST_F(ChordFiles, EmptyTableWritesTheStartingRecord) {
    modScores::dChordStats.resize(-1, 3, 49);
    IOChordScores(true, false);
    EXPECT_EQ(bytes("QRVVaulterStats"), QByteArray(1224, '\0'));
}

TEST_F(ChordFiles, FailedWritesAreReported) {
    EXPECT_TRUE(IOChordScores(false, false));
    playGame(50, 60, 70);
    EXPECT_TRUE(IOChordScores(true, false));

    // A folder where the levels file belongs: the game is appended, the levels cannot be.
    QFile::remove(file("QRVVaulterLevs"));
    QDir(prefs()).mkdir("QRVVaulterLevs");
    playGame(80, 90, 100);
    EXPECT_FALSE(IOChordScores(true, false));
    EXPECT_EQ(records(), 2) << "the table in memory stays";
    EXPECT_EQ(modScores::dChordStats(1, 0, 1), 90);

    // Nowhere to put the statistics file either.
    QDir(prefs()).rmdir("QRVVaulterLevs");
    QFile::remove(file("QRVVaulterStats"));
    QDir(prefs()).mkdir("QRVVaulterStats");
    EXPECT_FALSE(IOChordScores(true, false));
    EXPECT_FALSE(IOChordScores(false, false));
    EXPECT_EQ(records(), 2);
}

// ---- two copies of the program on one player's files

namespace {
// What the second copy (tests/AppendWriter.cpp, `chord`) plays: copy `writer`'s game of round
// `player` carries this date.
double copysDate(int writer, int player) { return 3800000000.0 + writer * 100000 + player; }

// Both copies open the chord game for players 1..rounds at the same moment, each round, and each
// plays one game and saves it. Returns the rounds each copy was told were kept.
std::map<int, std::set<int>> playTogether(const QString& folder, int rounds) {
    QTemporaryDir sync;
    std::map<int, std::unique_ptr<QProcess>> copies;
    for (int writer : {1, 2})
        copies[writer] = appendtest::startWriter(
            {"chord", folder, QString::number(writer), "1", QString::number(rounds), sync.path()});
    std::map<int, std::set<int>> kept;
    for (auto& [writer, p] : copies)
        for (const QByteArray& line : appendtest::linesOf(*p)) kept[writer].insert(line.toInt());
    return kept;
}

// How many times each copy's game of round `player` is in the dates of its file; -1 for any
// record that is neither a game of theirs nor `expectedBefore`'s, in order, at the front.
std::map<int, int> gamesIn(const std::vector<double>& found, int player, const std::vector<double>& expectedBefore) {
    std::map<int, int> count{{1, 0}, {2, 0}, {-1, 0}};
    for (size_t i = 0; i < found.size(); ++i) {
        if (i < expectedBefore.size() && found[i] == expectedBefore[i]) continue;
        if (found[i] == copysDate(1, player)) ++count[1];
        else if (found[i] == copysDate(2, player)) ++count[2];
        else ++count[-1];
    }
    return count;
}
} // namespace

// Two copies starting a new player's game together: the starting record goes in only where the
// file holds nothing yet, so neither copy's first game is lost to the other's start.
TEST_F(ChordFiles, TwoCopiesStartingANewPlayerTogetherLoseNoFirstGame) {
    constexpr int kRounds = 30;
    const auto kept = playTogether(prefs(), kRounds);
    int lost = 0, doubled = 0, foreign = 0;
    for (int player = 1; player <= kRounds; ++player) {
        SCOPED_TRACE(player);
        const std::vector<double> found = dates(bytes(QStringLiteral("QRVVaulterStats%1").arg(player)));
        const auto count = gamesIn(found, player, {0});
        for (int writer : {1, 2}) {
            EXPECT_TRUE(kept.at(writer).count(player)) << "on a disk with room every game is kept";
            lost += count.at(writer) == 0 ? 1 : 0;
            doubled += count.at(writer) > 1 ? 1 : 0;
        }
        foreign += count.at(-1);
    }
    EXPECT_EQ(lost, 0) << "first games lost";
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(foreign, 0) << "records that are neither the starting record, at the front, nor a game";
}

// Two copies opening an older-layout file together: it is converted once, the second copy finds
// it converted, and every record, the head's progress and both new games are kept.
TEST_F(ChordFiles, TwoCopiesConvertingAnOlderLayoutFileTogetherConvertItOnce) {
    constexpr int kRounds = 20;
    const QByteArray records3 = record(100, 500, 30, 1) + record(200, 900, 50, 2) + record(300, 700, 40, 3);
    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(records3);
    for (int player = 1; player <= kRounds; ++player) put(QStringLiteral("QRVVaulterStats%1").arg(player), old);
    const auto kept = playTogether(prefs(), kRounds);
    int garbled = 0, lost = 0, doubled = 0;
    for (int player = 1; player <= kRounds; ++player) {
        SCOPED_TRACE(player);
        const QString stats = QStringLiteral("QRVVaulterStats%1").arg(player);
        const QByteArray now = bytes(stats);
        garbled += now.size() % 1224 != 0 || !now.startsWith(records3) ? 1 : 0;
        const auto count = gamesIn(dates(now), player, {100, 200, 300});
        garbled += count.at(-1);
        for (int writer : {1, 2}) {
            EXPECT_TRUE(kept.at(writer).count(player));
            lost += count.at(writer) == 0 ? 1 : 0;
            doubled += count.at(writer) > 1 ? 1 : 0;
        }
        EXPECT_EQ(bytes(stats + ".old"), old);
        const QByteArray levs = bytes(QStringLiteral("QRVVaulterLevs%1").arg(player));
        EXPECT_EQ(levs.size(), 248);
        EXPECT_EQ(i32At(levs, 0), 6) << "the head's flies";
        EXPECT_EQ(i32At(levs, 4), 2) << "the head's level";
    }
    EXPECT_EQ(garbled, 0) << "files cut twice, or with records shifted";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(doubled, 0);
}

// A passed challenge saves its game at the game's end and again after the challenge's box;
// another copy's game appended in between does not make the second save put it in again.
TEST_F(ChordFiles, AChallengesSecondSaveAddsNothingAfterAnotherCopysGame) {
    IOChordScores(false, false);
    playGame(3800000500, 900, 80, /*challenge=*/true);
    ASSERT_TRUE(IOChordScores(true, false));
    auto other = appendtest::startWriter({"chord", prefs(), "2", "0", "1", "-"});
    ASSERT_EQ(appendtest::linesOf(*other), QList<QByteArray>{"0"});
    modVars::iChordLevel = 1;
    modVars::iChordFlyCount = 0;
    EXPECT_TRUE(IOChordScores(true, false));
    EXPECT_EQ(dates(bytes("QRVVaulterStats")), (std::vector<double>{0, 3800000500, 3800000500, copysDate(2, 0)}));
    EXPECT_EQ(i32At(bytes("QRVVaulterLevs"), 4), 1) << "the second save keeps the level";
}

// Records the disk refuses wait in memory and reach their own file with the next append to it,
// or at the quit: on a disk that fills up and under a file-size limit, a freed disk keeps every
// record once, in the order played; the player is told at the first refusal and then not while
// they wait, and a quit that still cannot write them says so.
#include "AppendRecord.h"
#include "AppendWriterProcess.h"
#include "GameFilesFixture.h"
#include "platform/Signals.h"
#include "shared/GameFileIO.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include <csignal>
#include <functional>
#include <optional>

using namespace gamefiles_test;
using modInputOutput::gamefiles::Appended;
using modInputOutput::gamefiles::appendRecords;
using modInputOutput::gamefiles::waitingRecords;

namespace {

// The `n`th set of records a game appends; larger than a page of the disk, so that a full disk
// cannot take it in the room the file's last page has left.
QByteArray set(int n) {
    constexpr int kRecords = 100;
    QByteArray b;
    for (int i = 0; i < kRecords; ++i) b += appendtest::record(1, n * kRecords + i);
    return b;
}

} // namespace

class WaitingRecords : public GameFilesTest {
protected:
    void TearDown() override {
        release();
        saves::reset();
        GameFilesTest::TearDown();
    }
    // The disk refuses the next appends: full (a small disk of its own that fills up), or
    // `room` bytes a file may grow to (a file-size limit).
    bool refuse(bool fullDisk, qint64 room) {
        if (!fullDisk) {
            limit.emplace(room);
            return true;
        }
        if (!disk) {
            ADD_FAILURE() << "no small disk";
            return false;
        }
        disk->fill(file("filler"));
        return true;
    }
    void release() {
        limit.reset();
        QFile::remove(file("filler"));
    }
    // Mounts the small disk over the preferences folder; false where that cannot be done.
    bool smallDisk() {
        disk.emplace(prefs(), "64k");
        if (disk->mounted()) return true;
        disk.reset();
        std::printf("[   NOTE   ] no small disk can be mounted here (not root): the full disk is left out\n");
        return false;
    }
    std::optional<testsupport::FullDisk> limit;
    std::optional<testsupport::SmallDisk> disk;
};

TEST_F(WaitingRecords, ARefusedAppendWaitsAndGoesFirstWithTheNextToItsFile) {
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "a disk that fills up" : "a file-size limit");
        if (fullDisk && !smallDisk()) continue;
        const QString track = file("QRVStrollwayStatTrack"), other = file("QRVStrollwayStatTrack2");
        ASSERT_EQ(appendRecords(track, set(0), appendtest::kBytes), Appended::Kept);
        if (!refuse(fullDisk, set(0).size() + 60)) return; // room for one more record and a bit
        EXPECT_EQ(appendRecords(track, set(1), appendtest::kBytes), Appended::Refused) << "told";
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0)) << "what the refused append put down went again";
        EXPECT_EQ(appendRecords(track, set(2), appendtest::kBytes), Appended::Waiting) << "not told again";
        EXPECT_EQ(waitingRecords(track), set(1) + set(2));
        release();

        ASSERT_EQ(appendRecords(other, set(7), appendtest::kBytes), Appended::Kept);
        EXPECT_EQ(bytes("QRVStrollwayStatTrack2"), set(7)) << "another player's file gets none of them";
        EXPECT_EQ(appendRecords(track, set(3), appendtest::kBytes), Appended::Kept);
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0) + set(1) + set(2) + set(3)) << "every set, once, in order";
        EXPECT_TRUE(waitingRecords(track).isEmpty());

        if (!refuse(fullDisk, bytes("QRVStrollwayStatTrack").size() + 60)) return;
        EXPECT_EQ(appendRecords(track, set(4), appendtest::kBytes), Appended::Refused)
            << "after a kept append, a refusal is told again";
        release();
        EXPECT_TRUE(modInputOutput::gamefiles::sendWaiting());
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0) + set(1) + set(2) + set(3) + set(4));
        QFile::remove(track);
        QFile::remove(other);
        disk.reset();
    }
}

TEST_F(WaitingRecords, AQuitTriesThemOnceMoreAndTellsWhenTheyAreStillRefused) {
    struct Case {
        const char* name;
        bool outside, freed;
        std::vector<QString> boxes, lines;
        QByteArray file;
    };
    const QString lost = QString::fromUtf8(saves::kGameLost);
    const std::vector<Case> cases = {
        {"the player's quit, the disk still refusing", false, false, {lost}, {}, set(0)},
        {"the player's quit, the disk freed", false, true, {}, {}, set(0) + set(1)},
        {"a quit from outside, the disk still refusing", true, false, {}, {lost}, set(0)},
        {"a quit from outside, the disk freed", true, true, {}, {}, set(0) + set(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saves::reset();
        boxes.clear();
        const QString track = file("QRVStrollwayStatTrack");
        QFile::remove(track);
        ASSERT_EQ(appendRecords(track, set(0), appendtest::kBytes), Appended::Kept);
        refuse(false, 0);
        ASSERT_EQ(appendRecords(track, set(1), appendtest::kBytes), Appended::Refused);
        if (c.freed) release();
        std::vector<QString> lines;
        {
            testsupport::ErrorOutput out;
            if (c.outside) saves::quitFromOutside();
            for (size_t i = 0; i < c.boxes.size(); ++i) answer(1);
            saves::beginQuit();
            saves::endQuit();
            lines = out.lines;
        }
        release();
        std::vector<QString> told;
        for (const auto& b : boxes) told.push_back(b.text);
        EXPECT_EQ(told, c.boxes);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), c.file);
    }
}

// Another copy holding the file's lock (stopped in the middle of an append, a backup tool): the
// append comes back refused after the wait, as on a full disk, so the game goes on; the player is
// told once that the game will be saved with the next; the next append once the lock is free
// puts every record down once, in order.
TEST_F(WaitingRecords, ALockHeldByAnotherCopyRefusesTheAppendAfterAMomentAndTheRecordsWait) {
    appendtest::LockWait wait(100);
    const QString track = file("QRVStrollwayStatTrack");
    ASSERT_EQ(appendRecords(track, set(0), appendtest::kBytes), Appended::Kept);
    {
        appendtest::LockHolder other(track);
        answer(1);
        {
            saves::Moment m;
            EXPECT_FALSE(m.records(appendRecords(track, set(1), appendtest::kBytes))) << "refused";
        }
        {
            saves::Moment m;
            EXPECT_EQ(appendRecords(track, set(2), appendtest::kBytes), Appended::Waiting);
        }
        ASSERT_EQ(boxes.size(), 1u) << "told once";
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(saves::kGameWaits));
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0));
        EXPECT_EQ(waitingRecords(track), set(1) + set(2));
        other.release();
    }
    EXPECT_EQ(appendRecords(track, set(3), appendtest::kBytes), Appended::Kept);
    EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0) + set(1) + set(2) + set(3));
}

// A quit's last try waits no longer than any append: with the lock still held the quit ends and
// tells the waiting set lost; in another run, a quit request that comes during an append's wait
// ends the wait at once; the quit's own writes (made while the request is pending) still wait,
// and get through once the lock is let go.
TEST_F(WaitingRecords, AQuitEndsWhileAnotherCopyHoldsTheLock) {
    const QString track = file("QRVStrollwayStatTrack");
    ASSERT_EQ(appendRecords(track, set(0), appendtest::kBytes), Appended::Kept);
    {
        appendtest::LockWait wait(100);
        appendtest::LockHolder other(track);
        ASSERT_EQ(appendRecords(track, set(1), appendtest::kBytes), Appended::Refused);
        answer(1);
        saves::beginQuit();
        saves::endQuit();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(saves::kGameLost)) << "the waiting set is lost";
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0));
    }
    saves::reset(); // another run: no quit has begun, and the set waits again
    ASSERT_EQ(modInputOutput::gamefiles::holdRecords(track, set(1), appendtest::kBytes), Appended::Refused);
    int quits = 0;
    plat::Signals::install([&] { ++quits; });
    {
        appendtest::LockWait wait(60000); // only the request can end this wait in time
        appendtest::LockHolder other(track);
        int looks = 0;
        plat::Signals::setProbe([&] {
            if (++looks == 2) ::raise(SIGTERM); // once the wait has begun
        });
        EXPECT_EQ(appendRecords(track, set(2), appendtest::kBytes), Appended::Waiting);
        plat::Signals::setProbe(nullptr);
        EXPECT_TRUE(plat::Signals::quitRequested());
    }
    {
        appendtest::LockWait wait(15000);
        appendtest::LockHolder other(track, 300); // lets go by itself
        EXPECT_TRUE(modInputOutput::gamefiles::sendWaiting()) << "the quit's last try waits its time";
    }
    plat::Signals::uninstall();
    EXPECT_EQ(bytes("QRVStrollwayStatTrack"), set(0) + set(1) + set(2));
}

// Every other lock a write waits for has the same limit: a rewrite's temporary file another copy
// holds fails the save the reported way, and the chord statistics' conversion is refused with
// the file untouched; each goes through once the lock is free.
TEST_F(WaitingRecords, EveryWriteWaitsForAHeldLockAMomentOnly) {
    appendtest::LockWait wait(100);
    const QString paint = file("QRVPaintScores");
    {
        appendtest::LockHolder other(plat::temporaryPath(paint));
        EXPECT_FALSE(modInputOutput::gamefiles::writeFile(paint, "abc"));
        EXPECT_FALSE(exists("QRVPaintScores"));
    }
    EXPECT_TRUE(modInputOutput::gamefiles::writeFile(paint, "abc"));
    EXPECT_EQ(bytes("QRVPaintScores"), "abc");

    const QByteArray old = Bytes().i32(6).i32(2).boolean(true).raw(QByteArray(1224, '\0'));
    put("QRVVaulterStats", old);
    {
        appendtest::LockHolder other(file("QRVVaulterStats"));
        EXPECT_FALSE(modInputOutput::IOChordScores(false, true));
        EXPECT_EQ(bytes("QRVVaulterStats"), old) << "not converted";
        EXPECT_FALSE(exists("QRVVaulterLevs"));
    }
    EXPECT_TRUE(modInputOutput::IOChordScores(false, true));
    EXPECT_EQ(bytes("QRVVaulterStats"), old.mid(9));
}

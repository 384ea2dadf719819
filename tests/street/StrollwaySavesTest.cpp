// The street game on a disk that refuses its files: each moment that writes them tells the
// player once, in the words of what was lost, the game goes on with what it holds, the files
// stay as they were, and the next save once the disk takes bytes again keeps it all.
#include "StrollwayFixture.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "street/dlgStrollwayLevel.h"
#include "street/dlgStrollwayPitchCx.h"
#include <QDir>
#include <optional>

using testsupport::StreetTest;

namespace {

const QString kGame = QString::fromUtf8(saves::kGameLost);
const QString kWaits = QString::fromUtf8(saves::kGameWaits);
const QString kSettings = QString::fromUtf8(saves::kSettingsLost);

// The files a moment writes in full (the statistics track is appended to).
enum Files { Scores = 1, Settings = 2 };

struct SaveCase {
    const char* moment;
    const char* folder; // nullptr: a full disk; else the folder that stands in the way
    const QString& box;
    int files;                   // what the moment writes
    const char* alsoWritten;     // a file the moment may still write; nothing else changes
    std::function<void()> ready; // up to the moment, the disk taking bytes
    std::function<void()> act;   // the moment
    std::function<void()> next;  // the next moment of the same kind, the disk free
    int nextSets;                // sets the track gains by then: a set it refused comes first
    bool option;                 // a settings save of its own: told once until one is kept
};

class StreetSaves : public StreetTest {
protected:
    void SetUp() override {
        StreetTest::SetUp();
        strollway::setHandoverHook({}); // the real dialogs
    }
    void TearDown() override {
        disk.reset();
        plat::Window::setModalResponder(nullptr);
        StreetTest::TearDown();
    }
    // A first run of the game: nothing on disk but what opening the window writes.
    void fresh() {
        disk.reset(); // a row that stopped early may have left it full
        if (w) w->Close();
        plat::Clock::runUntilIdle(0);
        plat::flushClosedWindows();
        w = nullptr;
        QDir(prefs()).removeRecursively();
        QDir().mkpath(prefs());
        saves::reset();
        boxes.clear();
        replies.clear();
        testsupport::startPlay(4711);
        open();
    }
    // The disk refuses: full, or a folder stands at `folder` of the preferences folder.
    void refuse(const char* folder) {
        if (!folder) disk.emplace();
        else ASSERT_TRUE(QDir().mkpath(plat::Folders::prefFile(QString::fromLatin1(folder))));
    }
    void release(const char* folder) {
        if (!folder) disk.reset();
        else ASSERT_TRUE(QDir(plat::Folders::prefFile(QString::fromLatin1(folder))).removeRecursively());
    }
    // A setting changed that no command writes, so the next save of the settings is a real one.
    void touchSettings() {
        speed = (speed + 1) % 3;
        w->triggerMenu(QStringLiteral("mnuSwySpeed"), speed);
    }
    // Every egg right on a set heard in full: the chick crosses, and the next one comes.
    void cross(int chicks = 1) {
        for (int i = 0; i < chicks; ++i) {
            hearAll();
            goWith(5);
            settle();
        }
    }
    void wholeGame() {
        startGame();
        cross(6);
        EXPECT_FALSE(w->bSwyGameOn);
    }
    // Starting level `level`, typed and taken with the keypad's Enter.
    void chooseLevel(int level) {
        plat::Window::setModalResponder([level](plat::Window* win) {
            auto* d = dynamic_cast<dlgStrollwayLevel*>(win);
            ASSERT_NE(d, nullptr);
            d->Event_KeyDown(QString::number(level));
            plat::Keyboard::setHeld(plat::Keyboard::Enter, true);
            d->Event_KeyDown(QStringLiteral("\x03"));
            plat::Keyboard::setHeld(plat::Keyboard::Enter, false);
        });
        w->triggerMenu(QStringLiteral("mnuSwyLvl"));
    }
    void choosePitch(int pitch) {
        plat::Window::setModalResponder([pitch](plat::Window* win) {
            auto* d = dynamic_cast<dlgStrollwayPitchCx*>(win);
            ASSERT_NE(d, nullptr);
            testsupport::click(d, d->cnvPitchCx(pitch), 20, 30);
        });
        w->triggerMenu(QStringLiteral("mnuSwyPitchCx"));
    }
    // The file holds what memory holds: writing memory again leaves it as it is.
    static void expectHoldsMemory(const char* name, bool (*write)(bool)) {
        const QString path = plat::Folders::prefFile(QString::fromLatin1(name));
        const QByteArray held = testsupport::readAll(path);
        EXPECT_FALSE(held.isEmpty()) << name;
        ASSERT_TRUE(write(true)) << name;
        EXPECT_EQ(testsupport::readAll(path), held) << name << " was not kept";
    }
    // The moment on a disk that refuses; then the disk free again.
    void loseAndKeep(const SaveCase& row) {
        fresh();
        row.ready();
        touchSettings();
        const auto before = testsupport::folderFiles(prefs());
        const QByteArray trackBefore = testsupport::readAll(track());
        refuse(row.folder);
        answer(1);
        row.act();
        ASSERT_EQ(boxes.size(), 1u) << "one box for the moment";
        EXPECT_EQ(boxes[0].text, row.box);
        EXPECT_EQ(boxes[0].code, 0);
        EXPECT_EQ(boxes[0].title, QString());
        auto after = testsupport::folderFiles(prefs());
        if (row.alsoWritten) {
            const QString name = QString::fromLatin1(row.alsoWritten);
            after[name] = before.at(name);
        }
        EXPECT_EQ(after, before) << "the files kept before are as they were";
        if (row.option) {
            touchSettings();
            row.act();
            EXPECT_EQ(boxes.size(), 1u) << "settings lost again: told once until a save of them is kept";
        }
        release(row.folder);

        if (row.option) {
            touchSettings();
            row.act();
        } else {
            row.next();
        }
        EXPECT_EQ(boxes.size(), 1u) << "the next save is kept";
        if (row.files & Scores) {
            EXPECT_EQ(modScores::iSwyLevels(0), 3) << "the rises of both games";
            expectHoldsMemory("QRVStrollwayScores", modInputOutput::IOPitchScores);
        }
        if (row.files & Settings) expectHoldsMemory("QRVPrefs7", modInputOutput::IOPrefs);
        const QByteArray trackNow = testsupport::readAll(track());
        EXPECT_TRUE(trackNow.startsWith(trackBefore));
        EXPECT_EQ(trackNow.size() - trackBefore.size(), 260 * row.nextSets) << "the sets recorded since";
        if (row.option) {
            refuse(row.folder);
            touchSettings();
            answer(1);
            row.act();
            ASSERT_EQ(boxes.size(), 2u) << "after a kept save a new loss is told again";
            EXPECT_EQ(boxes[1].text, kSettings);
            release(row.folder);
        }
        if (!w->bSwyGameOn) startGame(); // the game goes on: a next game starts
        EXPECT_TRUE(w->bSwyGameOn);
    }
    std::optional<testsupport::FullDisk> disk;
    int speed = 0;
    int turn = 0; // options: each use of one chooses something else
};

} // namespace

TEST_F(StreetSaves, EveryMomentThatLosesItsFilesTellsOnceAndTheNextSaveKeepsThem) {
    auto lastChickCrossing = [this] {
        startGame();
        cross(5);
        hearAll();
        goWith(5); // the walk of the last chick begins
    };
    auto secondSetHeard = [this] {
        startGame();
        cross(1);
        hearAll();
    };
    auto firstSetHeard = [this] {
        startGame();
        hearAll();
    };
    auto goesOnToANewSet = [this] {
        EXPECT_TRUE(w->bSwyGameOn);
        EXPECT_EQ(w->iChickPosition, 1);
        const int chick = w->iCurrentChick;
        goWith(5); // the rest of the way on the same set
        settle();
        cross(1);
        EXPECT_EQ(w->iCurrentChick, chick + 2);
    };
    // clang-format off
    const SaveCase table[] = {
        {"a game's end: the scores and the settings", nullptr, kGame, Scores | Settings, nullptr,
         lastChickCrossing, [this] { settle(); }, [this] { wholeGame(); }, 6, false},
        {"a game's end: a folder at the scores' temporary name", ".QRVStrollwayScores.new", kGame, Scores, "QRVPrefs7",
         lastChickCrossing, [this] { settle(); }, [this] { wholeGame(); }, 6, false},
        {"a submission whose set's records cannot be appended", nullptr, kWaits, 0, nullptr,
         secondSetHeard, [this] { goWith(1); settle(); }, goesOnToANewSet, 2, false},
        {"a submission with a folder at the track", "QRVStrollwayStatTrack", kWaits, 0, nullptr,
         firstSetHeard, [this] { goWith(1); settle(); }, goesOnToANewSet, 2, false},
        {"a submission that appends and ends the game", nullptr, kGame, Scores | Settings, nullptr,
         [this] {
             modVars::bSwyAnimOff = true; // the whole walk, and so the game's end, within the GO
             startGame();
             cross(5);
             hearAll();
             judge(5);
         },
         [this] { press(w->cnvGo); }, [this] { wholeGame(); }, 7, false},
        {"Animation Off", nullptr, kSettings, Settings, nullptr,
         [] {}, [this] { w->triggerMenu(QStringLiteral("mnuSwyAnim")); }, {}, 0, true},
        {"an instrument item", nullptr, kSettings, Settings, nullptr,
         [] {}, [this] { w->triggerMenu(QStringLiteral("mnuSwyInst"), ++turn % 2); }, {}, 0, true},
        {"the starting level", ".QRVPrefs7.new", kSettings, Settings, nullptr,
         [] { modScores::iSwyLevels(0) = 25; }, [this] { chooseLevel(2 + ++turn % 2); }, {}, 0, true},
        {"the pitch", nullptr, kSettings, Settings, nullptr,
         [] { modScores::iSwyLevels(0) = 130; }, [this] { choosePitch(++turn % 2 * 7); }, {}, 0, true},
    };
    // clang-format on
    for (const SaveCase& row : table) {
        SCOPED_TRACE(row.moment);
        loseAndKeep(row);
    }
}

TEST_F(StreetSaves, AFullDiskGameTellsItsSetsOnceAndItsEndOnceAndAFreedDiskKeepsEverySet) {
    fresh();
    const QByteArray trackBefore = testsupport::readAll(track());
    refuse(nullptr);
    answer(1);
    answer(1);
    wholeGame();
    ASSERT_EQ(boxes.size(), 2u) << "one box for the sets, one for the game's end";
    EXPECT_EQ(boxes[0].text, kWaits) << "the sets wait for the next";
    EXPECT_EQ(boxes[1].text, kGame);
    EXPECT_EQ(testsupport::readAll(track()), trackBefore) << "no set got there";
    release(nullptr);
    startGame();
    cross(1);
    EXPECT_EQ(boxes.size(), 2u);
    const QByteArray trackNow = testsupport::readAll(track());
    EXPECT_TRUE(trackNow.startsWith(trackBefore));
    EXPECT_EQ(trackNow.size() - trackBefore.size(), 260 * 7) << "the six refused sets, then the new one";
}

TEST_F(StreetSaves, AQuitWithSetsStillWaitingTriesThemAndTellsWhenTheyAreStillRefused) {
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "the disk freed before the quit" : "the disk still full at the quit");
        fresh();
        const QByteArray trackBefore = testsupport::readAll(track());
        startGame();
        refuse(nullptr);
        answer(1);
        cross(1);
        ASSERT_EQ(boxes.size(), 1u);
        if (freed) release(nullptr);
        if (!freed) answer(1);
        saves::beginQuit();
        saves::endQuit();
        release(nullptr);
        EXPECT_EQ(boxes.size(), freed ? 1u : 2u);
        if (!freed) { EXPECT_EQ(boxes.back().text, kGame) << "the quit's box says the game could not be saved"; }
        EXPECT_EQ(testsupport::readAll(track()).size() - trackBefore.size(), freed ? 260 : 0);
    }
}

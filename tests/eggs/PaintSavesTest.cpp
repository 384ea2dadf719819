// A disk that refuses the egg game's files, at every moment of the game that saves: one box
// for the moment in the words of what was lost, the game going on with what it holds, the files
// on disk as they were, and, once the disk takes bytes again, the next save keeping it all.
// Settings are told once until a save of them is kept again.
#include "LvlUpPlayFixture.h"
#include "PaintFixture.h"
#include "eggs/dlgPaintLvlChg.h"
#include "eggs/dlgPaintScores.h"
#include "platform/DateTime.h"
#include "platform/Dispatch.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shell/modActions.h"
#include <QDir>
#include <QLocale>
#include <optional>

using testsupport::PaintTest;

namespace {

// While it lives, the disk refuses: all of it when `file` is null (a full disk), else the one
// file, whose rewrite finds a folder standing at its temporary name.
class Refusal {
public:
    Refusal(const QString& prefs, const char* file) {
        if (!file) {
            full_.emplace();
            return;
        }
        folder_ = prefs + QStringLiteral("/.%1.new").arg(QLatin1String(file));
        EXPECT_TRUE(QDir().mkpath(folder_));
    }
    ~Refusal() {
        if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    }
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;

private:
    std::optional<testsupport::FullDisk> full_;
    QString folder_;
};

// What the egg game keeps in its three files.
struct Held {
    modVars::IntArray3 scores;
    modVars::StrArray3 dates;
    modVars::IntArray2 played;
    modVars::IntArray1 open;
    modVars::IntArray4 pitch, snap;
    int level, size;
    bool sensitive, animOff, instruxOff;
    bool operator==(const Held&) const = default;
};

Held held() {
    using namespace modVars;
    return {iPaintScores,   sPaintScoreDates, iPaintGamesPlayed, iPaintSnapLvl, iPaintStatsPitch, iPaintStatsSnap,
            iPaintCurLevel, iPaintCurSize,    bPaintSensitive,   bPntAnimOff,   bPntInstruxOff};
}

// Fatal failures of the running test so far: a row stops at its own, the next row runs.
int fatalFailures() {
    const testing::TestResult* r = testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).fatally_failed();
    return n;
}

int judged(int level, int size) {
    int n = 0;
    for (int p = 0; p < paint::kPitches; ++p) n += modVars::iPaintStatsPitch(level, size, p, 0);
    return n;
}

class PaintSaves : public PaintTest {
protected:
    frmPaintLvlUp* test = nullptr;

    void SetUp() override {
        PaintTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        plat::Date::setNowSource([] { return QDateTime(QDate(2026, 3, 9), QTime(10, 0)); });
        lvlup::setShuffleSeed(77);
        fresh();
    }
    void TearDown() override {
        lvlup::setShuffleSeed(0);
        plat::Date::setNowSource(nullptr);
        QLocale::setDefault(QLocale::system());
        PaintTest::TearDown();
    }

    // A player's first opening of the egg game, on an empty preferences folder, with the real
    // dialogs and the level-up test.
    void fresh() {
        for (plat::Window* win : plat::Window::openWindows()) win->Close();
        plat::Clock::runUntilIdle(0);
        plat::flushClosedWindows();
        plat::Window::setModalResponder(nullptr);
        EXPECT_TRUE(replies.empty()) << "answers the moment before left unused";
        replies.clear();
        QDir(prefs()).removeRecursively();
        QDir().mkpath(prefs());
        testsupport::startPlay(4242);
        paint::setHandoverHook({});
        saves::reset();
        boxes.clear();
        test = nullptr;
        modVars::bPntAnimOff = true;
        open();
    }
    QString file(const char* name) const { return QDir(prefs()).filePath(QString::fromLatin1(name)); }
    static void keepAll() {
        ASSERT_TRUE(modInputOutput::IOPrefs(true));
        ASSERT_TRUE(modInputOutput::IOPaintScores(true));
        ASSERT_TRUE(modInputOutput::IOPaintStats(true));
    }
    // What the files hold, read in the order the program reads them, is what the game holds.
    static void expectOnDisk() {
        const Held mem = held();
        modVars::iPaintScores.fill(-5);
        modVars::iPaintGamesPlayed.fill(-5);
        modVars::iPaintSnapLvl.fill(-5);
        modVars::iPaintStatsPitch.fill(-5);
        modVars::iPaintStatsSnap.fill(-5);
        modVars::iPaintCurLevel = modVars::iPaintCurSize = -5;
        modVars::bPaintSensitive = !mem.sensitive;
        modVars::bPntAnimOff = !mem.animOff;
        modVars::bPntInstruxOff = !mem.instruxOff;
        modInputOutput::IOPrefs(false);
        modInputOutput::IOPaintScores(false);
        modInputOutput::IOPaintStats(false);
        EXPECT_TRUE(held() == mem) << "the files hold what the game holds";
    }

    bool menu(const char* item, int index = -1) { return w->triggerMenu(QString::fromLatin1(item), index); }
    // A whole game, by the START key and right answers by keys, to the end of its slide. The
    // score dialog left open by the game before is closed first, as the player must.
    void playGame() {
        if (dlgPaintScores* d = dlgPaintScores::existing()) d->keyDown(QStringLiteral("\r"));
        testsupport::key(w, QStringLiteral("\r"));
        ASSERT_TRUE(w->bGameOn) << "a game starts";
        for (int answers = 0; w->bGameOn && answers < 200; ++answers) {
            ASSERT_TRUE(testsupport::runUntil([&] { return w->CheckAnim() || !w->bGameOn; }, 5000, 10));
            if (w->bGameOn) answerByKeys(true);
        }
        ASSERT_FALSE(w->bGameOn);
        testsupport::runUntil([&] { return w->CheckAnim(); });
    }
    // Opens the level-up test by the game's command; the game window closes.
    void openLevelUp() {
        ASSERT_TRUE(menu("mnuPntLvlUp"));
        test = frmPaintLvlUp::existing();
        ASSERT_NE(test, nullptr);
        test->SkipDemo();
    }
    // The level chooser, moved by keys to that level and closed by Return.
    void chooseLevel(int level) {
        plat::Window::setModalResponder([level](plat::Window* win) {
            auto* d = dynamic_cast<dlgPaintLvlChg*>(win);
            ASSERT_NE(d, nullptr);
            const int arrow = level > modVars::iPaintCurLevel ? plat::Keyboard::Up : plat::Keyboard::Down;
            plat::Keyboard::setHeld(arrow, true);
            for (int k = 0; k < 12 && modVars::iPaintCurLevel != level; ++k) d->keyDown(QStringLiteral("x"));
            plat::Keyboard::setHeld(arrow, false);
            d->keyDown(QStringLiteral("\r"));
        });
        ASSERT_TRUE(menu("mnuPntLvl"));
        EXPECT_EQ(modVars::iPaintCurLevel, level);
    }
    // A score entered as the end of a game enters it.
    void enterScore(int score) {
        w->iScoreTotal = score;
        w->bScoreNew = true;
        paint::ShowHighScores();
    }
    bool gameGoesOn() const { return !w->isClosed() && w->Visible() && !w->bGameOn && w->lblStart->Visible; }
};

TEST_F(PaintSaves, EachMomentThatCannotSaveTellsOnceAndTheNextSaveKeepsItAll) {
    const QString gameLost = QString::fromUtf8(saves::kGameLost);
    const QString settingsLost = QString::fromUtf8(saves::kSettingsLost);
    struct Row {
        const char* moment;
        const char* refused;          // the file refused, by a folder at its temporary name; null: a full disk
        QString box;                  // what the one box says
        bool settings;                // told once until a save of them is kept again
        int questions;                // boxes the moment asks first (answered OK)
        std::function<void()> setUp;  // before the files are kept
        std::function<void(int)> act; // the moment, the k-th time; each time changes something
        std::function<void()> goesOn; // what the game holds and shows after it
        std::function<void()> next;   // the disk free again: the next save (settings: act(3))
    };
    // clang-format off
    const Row rows[] = {
        {"a finished game with a new high score: one box, not two", nullptr, gameLost, false, 0,
         [] {},
         [this](int) { playGame(); },
         [this] {
             EXPECT_TRUE(gameGoesOn());
             ASSERT_NE(dlgPaintScores::existing(), nullptr);
             EXPECT_EQ(modVars::iPaintScores(0, 0, 4), w->iScoreTotal);
             EXPECT_EQ(modVars::iPaintGamesPlayed(0, 0), 1);
             EXPECT_EQ(judged(0, 0), 72);
         },
         [this] {
             playGame();
             EXPECT_EQ(modVars::iPaintGamesPlayed(0, 0), 2);
             EXPECT_EQ(judged(0, 0), 144);
             EXPECT_EQ(modVars::iPaintScores(0, 0, 3), w->iScoreTotal) << "both games' scores";
         }},
        {"a finished game with no high score", "QRVPaintStats", gameLost, false, 0,
         [] { fiveAbove(0, 0, 1000000); },
         [this](int) { playGame(); },
         [this] {
             EXPECT_TRUE(gameGoesOn());
             EXPECT_EQ(dlgPaintScores::existing(), nullptr);
             EXPECT_EQ(judged(0, 0), 72);
         },
         [this] {
             playGame();
             EXPECT_EQ(judged(0, 0), 144);
         }},
        {"the level-up test's completion", nullptr, gameLost, false, 0,
         [this] {
             fiveAbove(0, 0, 401);
             openLevelUp();
         },
         [this](int) { testsupport::answerLastTrial(test); },
         [this] {
             EXPECT_FALSE(test->isClosed());
             EXPECT_TRUE(test->bGameOver);
             EXPECT_EQ(test->lblInstrux->Text, "Congratulations!  You've done it!");
             EXPECT_EQ(modVars::iPaintSnapLvl(0), 1);
         },
         [this] {
             answer(1); // where the scores can be seen
             testsupport::click(test, test->cnvNok, 5, 5);
             ASSERT_TRUE(test->isClosed());
             w = frmPaintGame::existing();
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(gameGoesOn());
             EXPECT_EQ(modVars::iPaintSnapLvl(0), 1) << "the fresh game window reads the test's end";
             EXPECT_EQ(modVars::iPaintCurSize, 1);
         }},
        {"the level-up test's opening after a passed test, an option changed", nullptr, gameLost, false, 0,
         [] {
             reach(0, 1);
             fiveAbove(0, 1, 1001);
             modVars::bPaintSensitive = false;
         },
         [this](int) {
             menu("mnuPntAnim"); // kept as the game window closes
             openLevelUp();
         },
         [this] {
             EXPECT_FALSE(test->isClosed());
             EXPECT_EQ(frmPaintGame::existing(), nullptr);
             EXPECT_TRUE(modVars::bPaintSensitive);
             EXPECT_FALSE(modVars::bPntAnimOff);
         },
         [this] {
             testsupport::answerLastTrial(test);
             EXPECT_EQ(modVars::iPaintSnapLvl(0), 2);
         }},
        {"a level change through the level dialog", "QRVPaintScores", settingsLost, true, 0,
         [] { reach(4, 0); },
         [this](int k) { chooseLevel(k); },
         [this] { EXPECT_TRUE(gameGoesOn()); },
         nullptr},
        {"a size change from the menu", nullptr, settingsLost, true, 0,
         [] { reach(0, 3); },
         [this](int k) {
             ASSERT_TRUE(menu("mnuPntGameSz", k % paint::kSizes));
             EXPECT_EQ(modVars::iPaintCurSize, k % paint::kSizes);
         },
         [this] { EXPECT_TRUE(gameGoesOn()); },
         nullptr},
        {"the instructions option", "QRVPrefs7", settingsLost, true, 0,
         [] {},
         [this](int k) {
             // Two states only: an even time changes the animation option too, kept with it.
             if (k % 2 == 0) menu("mnuPntAnim");
             ASSERT_TRUE(menu("mnuPntInstrux"));
             EXPECT_EQ(modVars::bPntInstruxOff, k % 2 == 1);
         },
         [this] {
             EXPECT_TRUE(gameGoesOn());
             EXPECT_EQ(w->lblInstruxP->Visible, !modVars::bPntInstruxOff);
         },
         nullptr},
        {"a high-score entry", "QRVPaintScores", QString::fromUtf8(saves::kHighScoreLost), false, 0,
         [] {},
         [this](int) { enterScore(500); },
         [this] {
             EXPECT_TRUE(gameGoesOn());
             ASSERT_NE(dlgPaintScores::existing(), nullptr);
             EXPECT_EQ(dlgPaintScores::existing()->lblSkor(4)->Text, "500");
         },
         [this] {
             enterScore(700);
             EXPECT_EQ(modVars::iPaintScores(0, 0, 4), 700);
             EXPECT_EQ(modVars::iPaintScores(0, 0, 3), 500);
         }},
        {"a quit with a game on, as the player's Quit asks for it", nullptr, gameLost, false, 1,
         [] {},
         [this](int) {
             testsupport::key(w, QStringLiteral("\r"));
             for (int k = 0; k < 3; ++k) {
                 testsupport::runUntil([&] { return w->CheckAnim(); });
                 answerByKeys(true);
             }
             menu("mnuPntQuit");
         },
         [this] {
             EXPECT_EQ(boxes[0].text, "Abandon your current game?");
             EXPECT_TRUE(w->isClosed()) << "the program ends";
             EXPECT_EQ(judged(0, 0), 3) << "booked in memory";
         },
         nullptr},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        const int fatal = fatalFailures();
        auto stopped = [&] { return fatalFailures() > fatal; };
        fresh();
        row.setUp();
        if (stopped()) continue;
        keepAll();
        const std::map<QString, QByteArray> before = testsupport::folderFiles(prefs());
        auto unchanged = [&](const char* when) {
            if (row.refused) {
                EXPECT_EQ(testsupport::readAll(file(row.refused)), before.at(QString::fromLatin1(row.refused))) << when;
            } else {
                EXPECT_TRUE(testsupport::folderFiles(prefs()) == before) << when << ": nothing written, nothing left";
            }
        };
        auto toldOnce = [&](size_t shown, const char* when) {
            ASSERT_EQ(boxes.size(), shown) << when;
            EXPECT_EQ(boxes.back().text, row.box) << when;
            EXPECT_EQ(boxes.back().code, 0);
            EXPECT_EQ(boxes.back().title, QString());
        };
        {
            const Refusal refusal(prefs(), row.refused);
            for (int q = 0; q <= row.questions; ++q) answer(1);
            row.act(1);
            toldOnce(size_t(row.questions) + 1, "the moment");
            unchanged("the moment");
            row.goesOn();
            if (row.settings) {
                row.act(2);
                EXPECT_EQ(boxes.size(), 1u) << "a second loss of the settings is not told again";
                unchanged("a second loss");
            }
        }
        if (stopped()) continue;
        if (row.settings) {
            row.act(3);
            EXPECT_EQ(boxes.size(), 1u) << "kept";
        } else if (row.next) {
            row.next();
        } else {
            continue;
        }
        if (stopped()) continue;
        EXPECT_FALSE(testsupport::folderFiles(prefs()) == before) << "the next save writes";
        expectOnDisk();
        if (row.settings) {
            const Refusal refusal(prefs(), row.refused);
            answer(1);
            row.act(4);
            toldOnce(2, "a loss after a kept save is told again");
        }
    }
}

TEST_F(PaintSaves, LeavingAPassedTestWhoseEndWasRefusedTriesAgainAndTellsAgain) {
    fiveAbove(0, 0, 401);
    openLevelUp();
    keepAll();
    const std::map<QString, QByteArray> before = testsupport::folderFiles(prefs());
    const testsupport::FullDisk full;
    answer(1);
    testsupport::answerLastTrial(test);
    ASSERT_EQ(boxes.size(), 1u);
    answer(1); // where the scores can be seen
    answer(1);
    testsupport::click(test, test->cnvNok, 5, 5);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, QString::fromUtf8(saves::kGameLost)) << "the way out saves again, and is refused";
    EXPECT_TRUE(testsupport::folderFiles(prefs()) == before);
    EXPECT_TRUE(test->isClosed());
    ASSERT_NE(frmPaintGame::existing(), nullptr);
    EXPECT_TRUE(frmPaintGame::existing()->Visible());
}

} // namespace

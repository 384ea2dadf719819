// The high-score dialog and the level chooser: entering a new score (where it goes, its mark,
// the file), the level-up hint, paging through levels by arrows and keys, the egg rows, every
// way out, where the chooser opens, a score that arrives while the dialog is open, and the game
// window closing first.
#include "PaintFixture.h"
#include "eggs/dlgPaintLvlChg.h"
#include "eggs/dlgPaintScores.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "shared/modLookups.h"
#include <QImage>
#include <QLocale>

using testsupport::PaintTest;

namespace {

// Drives the real high-score dialog and level chooser with simulated mouse, key and menu input,
// then checks the labels, pictures and score file that result. The dialogs work on the shared
// modVars tables, so the tests set level, size and scores there before opening one. In a table of
// five, row 0 is the lowest score and row 4 the best. Arrow keys count by being held, not by the
// text passed to keyDown, so a test sets the arrow held, sends a key and lets go again.
class PaintDialogs : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        paint::setHandoverHook({}); // the real dialogs
        // An entry's date is stored as text in the locale's short form. Pinning both locale and
        // day lets a test compare that text with plat::Date(2026, 3, 9).LocaleShortDate() on any
        // machine and any day.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        plat::Date::setNowSource([] { return QDateTime(QDate(2026, 3, 9), QTime(10, 0)); });
    }
    // Clock source, locale and modal responder are global to the process and would carry over into
    // later tests. The responder matters here because choose() leaves its own installed when it
    // returns.
    void TearDown() override {
        plat::Date::setNowSource(nullptr);
        QLocale::setDefault(QLocale::system());
        plat::Window::setModalResponder(nullptr);
        PaintTest::TearDown();
    }
    // Tests delete this file just before a step, so that finding it afterwards proves the step
    // wrote it, and not finding it proves the step did not.
    QString scoreFile() const { return plat::Folders::prefFile(QStringLiteral("QRVPaintScores")); }
    // Values go in from lowest to highest, as the game keeps them. A 0 means no entry and gets an
    // empty date; the others get "old 0" to "old 4" by row, so that a date which moved or was
    // replaced can be told apart.
    static void setFive(int level, int size, std::array<int, 5> v) {
        for (int r = 0; r < 5; ++r) {
            modVars::iPaintScores(level, size, r) = v[r];
            modVars::sPaintScoreDates(level, size, r) = v[r] ? QStringLiteral("old %1").arg(r) : QString();
        }
    }
    static std::array<int, 5> five(int level, int size) {
        std::array<int, 5> v{};
        for (int r = 0; r < 5; ++r) v[r] = modVars::iPaintScores(level, size, r);
        return v;
    }
    // Opens the score dialog as the end of a game with that score does.
    dlgPaintScores* afterGame(int score) {
        // Score and flag must both be set before the call, which takes the new entry from them.
        // The result is null if no dialog came up, so callers that depend on it assert first.
        w->iScoreTotal = score;
        w->bScoreNew = true;
        paint::ShowHighScores();
        return dlgPaintScores::existing();
    }
    // The point is given relative to the control and shifted to window coordinates, so the event
    // goes through the window's own handling and may deliberately fall outside the control.
    static void press(plat::Window* d, plat::Control* c, int x, int y) { d->mousePress(c->Left + x, c->Top + y); }
    static void release(plat::Window* d, plat::Control* c, int x, int y) { d->mouseRelease(c->Left + x, c->Top + y); }
};

// Each case loads one table, ends a game with a score and compares the whole table, the file and
// the look of every row. Level 2 and size 1 are used so that a mix-up with level 0 or size 0 would
// show.
TEST_F(PaintDialogs, NewScoreGoesAboveEqualOnesAndIsMarked) {
    open();
    modVars::iPaintCurLevel = 2;
    modVars::iPaintCurSize = 1;
    struct Case {
        const char* what;
        std::array<int, 5> before;
        int score;
        std::array<int, 5> after;
        int marked; // the entry marked, -1 none
    };
    const Case cases[] = {
        {"above the equal ones", {100, 200, 200, 300, 400}, 200, {200, 200, 200, 300, 400}, 2},
        {"into an empty table at the top", {0, 0, 0, 0, 0}, 5000, {0, 0, 0, 0, 5000}, 4},
        {"a 0 into an empty table", {0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}, 4},
        {"the best of a full table", {100, 200, 300, 400, 500}, 900, {200, 300, 400, 500, 900}, 4},
        {"too low", {100, 200, 300, 400, 500}, 50, {100, 200, 300, 400, 500}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setFive(2, 1, c.before);
        plat::deleteFile(scoreFile());
        dlgPaintScores* d = afterGame(c.score);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(five(2, 1), c.after);
        EXPECT_TRUE(plat::fileExists(scoreFile())) << "written also when nothing went in";
        EXPECT_EQ(d->levelShown(), 2);
        for (int r = 0; r < 5; ++r) {
            const bool marked = r == c.marked;
            // The dialog shows all four sizes at once, five labels each, so size 1 has labels 5 to
            // 9 and row r is label 5 + r.
            plat::Label* date = d->lblDait(5 + r);
            plat::Label* skor = d->lblSkor(5 + r);
            EXPECT_EQ(date->TextFont.get(), marked ? QStringLiteral("Arial Black") : QStringLiteral("System")) << r;
            EXPECT_EQ(skor->TextFont.get(), marked ? QStringLiteral("Arial Black") : QStringLiteral("System")) << r;
            // Only the score label grows to 14; the date label changes its font but keeps size 0,
            // as in an unmarked row.
            EXPECT_EQ(skor->TextSize.get(), marked ? 14 : 0) << r;
            EXPECT_EQ(date->TextSize.get(), 0) << r;
            if (marked) { EXPECT_EQ(modVars::sPaintScoreDates(2, 1, r), plat::Date(2026, 3, 9).LocaleShortDate()); }
            EXPECT_EQ(date->Text.get(),
                      c.after[r] == 0 ? QStringLiteral("not played") : modVars::sPaintScoreDates(2, 1, r));
        }
        // Rows are 26 apart and count upwards, so the best score is highest on screen: 401 - 4 *
        // 26 = 297.
        EXPECT_EQ(d->lblSkor(9)->Top.get(), 401 - 4 * 26) << "entry 4 stands at the top of its block";
        // Any level step takes the mark away for good.
        d->keyDown(QStringLiteral("x"));
        // One step right and one step left end on level 2 again, where the entry was marked. The
        // mark must not return with the level, so all 20 score labels are checked for the plain
        // font.
        plat::Keyboard::setHeld(plat::Keyboard::Right, true);
        d->keyDown(QStringLiteral("x"));
        plat::Keyboard::setHeld(plat::Keyboard::Right, false);
        plat::Keyboard::setHeld(plat::Keyboard::Left, true);
        d->keyDown(QStringLiteral("x"));
        plat::Keyboard::setHeld(plat::Keyboard::Left, false);
        EXPECT_EQ(d->levelShown(), 2);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(d->lblSkor(i)->TextFont.get(), QStringLiteral("System"));
        d->Close();
        plat::Clock::advance(1);
    }
}

// A leftover flag and a score of 999, which would top this table, are planted on purpose. The menu
// command has to clear the flag, or an old game's score would be entered a second time.
TEST_F(PaintDialogs, FromTheMenuNothingGoesInAndNothingIsWritten) {
    open();
    setFive(0, 0, {10, 20, 30, 40, 50});
    w->bScoreNew = true;
    w->iScoreTotal = 999;
    plat::deleteFile(scoreFile());
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    EXPECT_FALSE(w->bScoreNew);
    ASSERT_NE(dlgPaintScores::existing(), nullptr);
    EXPECT_EQ(five(0, 0), (std::array<int, 5>{10, 20, 30, 40, 50}));
    EXPECT_FALSE(plat::fileExists(scoreFile()));
    EXPECT_TRUE(w->Visible()) << "beside the game window";
}

TEST_F(PaintDialogs, TheCupsStandOnTheDialogsOwnBlue) {
    open();
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    dlgPaintScores* d = dlgPaintScores::existing();
    ASSERT_NE(d, nullptr);
    // The suite's window colour where it is defined, which start-up hands to every window.
    const QRgb blue = qRgb(modLookups::BaqColor(1), modLookups::BaqColor(2), modLookups::BaqColor(3));
    EXPECT_EQ(d->BackColor.rgb(), blue);
    const QImage shot = d->grab();
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const plat::Canvas* cup = d->cnvCup(s);
        const QImage picture = cup->Backdrop->image();
        ASSERT_EQ(picture.size(), QSize(cup->Width, cup->Height));
        // The upper corners, either side of the rim (the foot spans the bottom edge).
        const int r = cup->Width - 1;
        for (const QPoint at : {QPoint(0, 0), QPoint(r, 0), QPoint(0, cup->Height / 2), QPoint(r, cup->Height / 2)})
            EXPECT_EQ(picture.pixel(at) | 0xff000000u, blue) << at.x() << "," << at.y();
        // As the window draws it: the top row of the cup's place, above the rim, is the window's blue.
        for (int x = 0; x <= r; ++x) EXPECT_EQ(shot.pixel(cup->Left + x, cup->Top) | 0xff000000u, blue) << x;
    }
}

// The hint counts the scores of the current level at its highest open size that lie strictly above
// the threshold, and asks for what is missing from five.
TEST_F(PaintDialogs, LevelUpHint) {
    open();
    reach(3, 1); // level index 3 reached at Medium: threshold 1000
    struct {
        std::array<int, 5> scores;
        const char* hint;
    } cases[] = {
        {{0, 0, 0, 0, 0}, "Get 5 scores above 1000 to level up!"},
        {{0, 900, 1200, 1500, 2000}, "Get 2 more scores above 1000 to level up!"},
        {{1000, 1001, 1200, 1500, 2000}, "Get 1 more score above 1000 to level up!"},
        {{1001, 1001, 1200, 1500, 2000}, "Level up now!"},
        {{0, 0, 1001, 1001, 1001}, "Get 2 more scores above 1000 to level up!"},
    };
    modVars::iPaintCurLevel = 3;
    for (auto& c : cases) {
        SCOPED_TRACE(c.hint);
        setFive(3, 1, c.scores);
        setFive(3, 2, {5000, 5000, 5000, 5000, 5000}); // another size's scores count for nothing
        w->triggerMenu(QStringLiteral("mnuPntScores"));
        dlgPaintScores* d = dlgPaintScores::existing();
        EXPECT_TRUE(d->lblLevelUp->Visible);
        EXPECT_EQ(d->lblLevelUp->Text.get(), QString::fromUtf8(c.hint));
        d->Close();
        plat::Clock::advance(1);
    }
    // Only at the highest level reached, and never at the last level.
    modVars::iPaintCurLevel = 2;
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    EXPECT_FALSE(dlgPaintScores::existing()->lblLevelUp->Visible);
    dlgPaintScores::existing()->Close();
    plat::Clock::advance(1);
    reach(10, 3);
    modVars::iPaintCurLevel = 10;
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    EXPECT_FALSE(dlgPaintScores::existing()->lblLevelUp->Visible);
    // With Small open: "Get 5 scores above 400".
    dlgPaintScores::existing()->Close();
    plat::Clock::advance(1);
    // The threshold depends on the open size: 400 for Small here, against 1000 for Medium above.
    // With no score above it, the wording leaves out "more".
    reach(0, 0);
    modVars::iPaintCurLevel = 0;
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    EXPECT_EQ(dlgPaintScores::existing()->lblLevelUp->Text.get(),
              QStringLiteral("Get 5 scores above 400 to level up!"));
}

// Walks from the first level to the eleventh with the right arrow, checking the arrow pictures and
// the egg row at both ends, then tries releases outside and inside the controls.
TEST_F(PaintDialogs, ScoreDialogPagesThroughAllElevenLevels) {
    open();
    // The counter of out-of-range table reads is noted before the dialog opens, so the later
    // comparison covers its opening and every page turned.
    const int outside = modVars::outOfRangeCount();
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    dlgPaintScores* d = dlgPaintScores::existing();
    plat::Canvas* left = d->cnvLevel(0);
    plat::Canvas* right = d->cnvLevel(1);
    EXPECT_EQ(d->lblLevel->Text.get(), QStringLiteral("Level 1"));
    EXPECT_EQ(left->Backdrop.get(), imgCArrowLtOff());
    EXPECT_FALSE(left->MouseDown(10, 10)) << "an arrow at its end refuses the press";
    EXPECT_EQ(left->Backdrop.get(), imgCArrowLtOff());
    // Eggs of level index 0: two, at 193 and 366.
    EXPECT_EQ(d->cnvEggy(0)->Left.get(), 193);
    EXPECT_EQ(d->cnvEggy(1)->Left.get(), 366);
    EXPECT_FALSE(d->cnvEggy(2)->Visible);
    EXPECT_EQ(d->cnvEggy(1)->Backdrop.get(), w->welEgg(2)->Image.get());
    for (int level = 1; level <= 10; ++level) {
        // The press only changes the picture; the level moves on the release, which is why each
        // step needs both.
        press(d, right, 10, 10);
        EXPECT_EQ(right->Backdrop.get(), imgCArrowRtDn());
        release(d, right, 10, 10);
        EXPECT_EQ(d->levelShown(), level) << "levels not reached are shown too";
    }
    EXPECT_EQ(d->lblLevel->Text.get(), QStringLiteral("Level 11"));
    EXPECT_EQ(right->Backdrop.get(), imgCArrowRtOff());
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(d->cnvEggy(i)->Visible);
        // Twelve eggs in one row, 40 apart, run from 60 to 500.
        EXPECT_EQ(d->cnvEggy(i)->Left.get(), 60 + 40 * i);
        EXPECT_EQ(d->cnvEggy(i)->Top.get(), 76);
    }
    EXPECT_EQ(d->lblDait(0)->Text.get(), QStringLiteral("not played"));
    EXPECT_EQ(modVars::outOfRangeCount(), outside) << "levels not reached read no size -1";
    // A release outside only puts the arrow back.
    press(d, left, 10, 10);
    // An x of 41 lies past the arrow's right edge, so the release counts as outside and the level
    // stays at 10.
    release(d, left, 41, 10);
    EXPECT_EQ(d->levelShown(), 10);
    EXPECT_EQ(left->Backdrop.get(), imgCArrowLtUp());
    // The check mark closes on a release inside only.
    press(d, d->cnvOK, 5, 5);
    EXPECT_EQ(d->cnvOK->Backdrop.get(), imgCheckDn());
    // The very edge counts as outside: x = 0 does not close the dialog, while x = 5 does.
    release(d, d->cnvOK, 0, 5);
    EXPECT_FALSE(d->isClosed());
    EXPECT_EQ(d->cnvOK->Backdrop.get(), imgCheckUp());
    press(d, d->cnvOK, 5, 5);
    release(d, d->cnvOK, 5, 5);
    EXPECT_TRUE(d->isClosed());
}

// Every case starts at level index 3. The held arrow is handled before the key itself, so Right
// with Return shows level 4 and then closes. Level and closed state are read before the clock
// moves on.
TEST_F(PaintDialogs, ScoreDialogKeys) {
    struct {
        const char* what;
        std::vector<int> held;
        const char* key;
        int level;
        bool closes;
    } cases[] = {
        {"up", {plat::Keyboard::Up}, "x", 4, false},
        {"right", {plat::Keyboard::Right}, "x", 4, false},
        {"down and up: down wins", {plat::Keyboard::Down, plat::Keyboard::Up}, "x", 2, false},
        {"left", {plat::Keyboard::Left}, "x", 2, false},
        {"a held arrow and Return: moves, then closes", {plat::Keyboard::Right}, "\r", 4, true},
        {"Escape closes", {}, "\x1b", 3, true},
        {"another key", {}, "q", 3, false},
    };
    open();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        modVars::iPaintCurLevel = 3;
        w->triggerMenu(QStringLiteral("mnuPntScores"));
        dlgPaintScores* d = dlgPaintScores::existing();
        for (int k : c.held) plat::Keyboard::setHeld(k, true);
        d->keyDown(QString::fromLatin1(c.key));
        for (int k : c.held) plat::Keyboard::setHeld(k, false);
        EXPECT_EQ(d->levelShown(), c.level);
        EXPECT_EQ(d->isClosed(), c.closes);
        if (!d->isClosed()) d->Close();
        plat::Clock::advance(1);
    }
}

// The score dialog is not modal, so a game can end while it shows another level. It must then be
// reused, jump to the finished game's level and mark the new entry.
TEST_F(PaintDialogs, AScoreArrivesWhileTheDialogIsOpen) {
    open();
    modVars::iPaintCurLevel = 0;
    modVars::iPaintCurSize = 0;
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    dlgPaintScores* d = dlgPaintScores::existing();
    d->keyDown(QStringLiteral("x"));
    plat::Keyboard::setHeld(plat::Keyboard::Right, true);
    d->keyDown(QStringLiteral("x")); // the player looks at level 2
    plat::Keyboard::setHeld(plat::Keyboard::Right, false);
    ASSERT_EQ(d->levelShown(), 1);
    plat::deleteFile(scoreFile());
    // A game ends meanwhile (the slide's first step books it).
    startGame(0, paint::Small);
    // The end of a game is set up by hand, so that a single CartonSlide step books the score
    // without playing through.
    w->iScoreTotal = 321;
    w->iEggsInPlay = -1;
    w->bPreDone = false;
    w->CartonSlide();
    EXPECT_TRUE(w->bScoreNew);
    EXPECT_EQ(dlgPaintScores::existing(), d) << "the same dialog";
    EXPECT_EQ(modVars::iPaintScores(0, 0, 4), 321);
    EXPECT_EQ(d->levelShown(), 0) << "the game's level";
    // Size 0 has labels 0 to 4, so label 4 is the best Small score; text size 14 shows that it is
    // marked.
    EXPECT_EQ(d->lblSkor(4)->Text.get(), QStringLiteral("321"));
    EXPECT_EQ(d->lblSkor(4)->TextSize.get(), 14);
    EXPECT_TRUE(plat::fileExists(scoreFile()));
}

TEST_F(PaintDialogs, ClosingTheGameWindowTakesTheScoreDialogAlong) {
    open();
    w->triggerMenu(QStringLiteral("mnuPntScores"));
    ASSERT_NE(dlgPaintScores::existing(), nullptr);
    // The dialog must be gone as soon as the call returns, before any clock step. The step
    // afterwards shows that nothing brings either window back later.
    w->Close();
    EXPECT_EQ(dlgPaintScores::existing(), nullptr);
    plat::Clock::advance(1);
    const auto open = plat::Window::openWindows();
    EXPECT_TRUE(std::none_of(open.begin(), open.end(), [](plat::Window* x) {
        return !x->isClosed() && (dynamic_cast<frmPaintGame*>(x) || dynamic_cast<dlgPaintScores*>(x));
    })) << "neither the dialog nor a hidden game window is left";
    EXPECT_EQ(frmPaintGame::existing(), nullptr) << "no game window built again behind the player's back";
    // A score dialog with no game window enters nothing.
    dlgPaintScores::instance();
    EXPECT_EQ(frmPaintGame::existing(), nullptr);
}

// ---- the level chooser

class PaintLevelChooser : public PaintDialogs {
protected:
    // Opens the chooser through the game's command; `act` runs while it waits.
    void choose(const std::function<void(dlgPaintLvlChg*)>& act) {
        // The responder refers to `act` by reference, so it is valid only while choose() runs.
        // This is enough because the menu command returns only after the chooser has closed, and
        // an `act` that leaves it open is reported as a failure.
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgPaintLvlChg*>(win);
            ASSERT_NE(d, nullptr);
            act(d);
            if (!d->isClosed()) ADD_FAILURE() << "the chooser stayed open";
        });
        EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuPntLvl")));
    }
};

// The cases form a chain: each starts from the level and size the one before left, so their order
// matters. Level and size go from 1, 0 to 1, 3, then 3, 2, then 2, 3, and stay there.
TEST_F(PaintLevelChooser, EachMoveAppliesAtOnceAndEveryWayOutWrites) {
    open();
    reach(3, 2);
    modVars::iPaintCurLevel = 1;
    modVars::iPaintCurSize = 0; // a smaller size chosen before
    // Setting the level variable directly does not touch the label, and the first case makes no
    // move that would refresh it, so the text is set to match.
    w->lblLevel->Text = QStringLiteral("Level 2");
    struct {
        const char* what;
        std::function<void(dlgPaintLvlChg*)> act;
        int level, size;
    } cases[] = {
        {"no move, check mark",
         [](dlgPaintLvlChg* d) {
             press(d, d->cnvOK, 5, 5);
             release(d, d->cnvOK, 5, 5);
         },
         1, 0},
        {"up and back: the largest open size",
         [](dlgPaintLvlChg* d) {
             press(d, d->cnvArroh(1), 5, 5);
             release(d, d->cnvArroh(1), 5, 5);
             EXPECT_EQ(modVars::iPaintCurLevel, 2);
             EXPECT_EQ(frmPaintGame::existing()->lblLevel->Text.get(), QStringLiteral("Level 3")) << "at once";
             press(d, d->cnvArroh(0), 5, 5);
             release(d, d->cnvArroh(0), 5, 5);
             d->keyDown(QStringLiteral("\r"));
         },
         1, 3},
        {"to the highest by keys, Escape saves",
         [](dlgPaintLvlChg* d) {
             plat::Keyboard::setHeld(plat::Keyboard::Up, true);
             d->keyDown(QStringLiteral("x"));
             d->keyDown(QStringLiteral("x"));
             d->keyDown(QStringLiteral("x")); // not past the highest reached
             plat::Keyboard::setHeld(plat::Keyboard::Up, false);
             EXPECT_EQ(d->cnvArroh(1)->Backdrop.get(), imgCArrowRtOff());
             EXPECT_FALSE(d->cnvArroh(1)->MouseDown(5, 5));
             d->keyDown(QStringLiteral("\x1b"));
         },
         3, 2},
        {"down and left held with Return: down wins, moves first",
         [](dlgPaintLvlChg* d) {
             plat::Keyboard::setHeld(plat::Keyboard::Down, true);
             plat::Keyboard::setHeld(plat::Keyboard::Up, true);
             d->keyDown(QStringLiteral("\r"));
             plat::Keyboard::setHeld(plat::Keyboard::Down, false);
             plat::Keyboard::setHeld(plat::Keyboard::Up, false);
         },
         2, 3},
        {"a close request saves as the check mark", [](dlgPaintLvlChg* d) { d->Event_CloseRequest(); }, 2, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::deleteFile(scoreFile());
        choose(c.act);
        EXPECT_EQ(modVars::iPaintCurLevel, c.level);
        EXPECT_EQ(modVars::iPaintCurSize, c.size);
        EXPECT_EQ(w->lblLevel->Text.get(), QStringLiteral("Level %1").arg(c.level + 1));
        EXPECT_TRUE(plat::fileExists(scoreFile()));
        EXPECT_EQ(w->mnuPntGameSz(c.size)->Checked(), true) << "the menus follow";
        plat::Clock::advance(1);
    }
}

TEST_F(PaintLevelChooser, ArrowsAndEggRow) {
    open();
    reach(10, 0);
    modVars::iPaintCurLevel = 0;
    // All levels are open, so the chooser can be walked from end to end in one opening. The checks
    // sit inside the callback because the chooser exists only while it runs.
    choose([](dlgPaintLvlChg* d) {
        EXPECT_EQ(d->lblLevel->Text.get(), QStringLiteral("Level 1"));
        EXPECT_EQ(d->cnvArroh(0)->Backdrop.get(), imgCArrowLtOff());
        EXPECT_FALSE(d->cnvArroh(0)->MouseDown(5, 5));
        EXPECT_EQ(d->cnvEgLvl(0)->Left.get(), 159);
        EXPECT_EQ(d->cnvEgLvl(1)->Left.get(), 298);
        EXPECT_EQ(d->cnvEgLvl(0)->Backdrop.get(), frmPaintGame::existing()->welEgg(1)->Image.get());
        EXPECT_FALSE(d->cnvEgLvl(2)->Visible);
        // Pressed, dragged out and released outside: back to rest, no move.
        press(d, d->cnvArroh(1), 5, 5);
        EXPECT_EQ(d->cnvArroh(1)->Backdrop.get(), imgCArrowRtDn());
        // Dragging off the arrow already restores its resting picture while the button is still
        // down, so the release at x = 41 has nothing left to do.
        d->mouseMove(200, 150);
        EXPECT_EQ(d->cnvArroh(1)->Backdrop.get(), imgCArrowRtUp());
        release(d, d->cnvArroh(1), 41, 5);
        EXPECT_EQ(modVars::iPaintCurLevel, 0);
        for (int k = 0; k < 10; ++k) {
            press(d, d->cnvArroh(1), 5, 5);
            release(d, d->cnvArroh(1), 5, 5);
        }
        EXPECT_EQ(d->lblLevel->Text.get(), QStringLiteral("Level 11"));
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(d->cnvEgLvl(i)->Visible);
            EXPECT_EQ(d->cnvEgLvl(i)->Left.get(), 52 + 32 * i);
            EXPECT_EQ(d->cnvEgLvl(i)->Top.get(), 74);
            EXPECT_EQ(d->cnvEgLvl(i)->Backdrop.get(), frmPaintGame::existing()->welEgg(4 + i)->Image.get());
        }
        d->keyDown(QStringLiteral("\r"));
    });
    // The highest level, index 10, is open at Small only, so arriving there gives size 0.
    EXPECT_EQ(modVars::iPaintCurSize, 0);

    // Only the first level reached: the command is off, and the chooser's arrows both.
    reach(0, 0);
    modVars::iPaintCurLevel = 0;
    w->Event_EnableMenuItems();
    EXPECT_FALSE(w->mnuPntLvl()->Enabled());
    plat::Window::setModalResponder([](plat::Window* win) {
        auto* d = static_cast<dlgPaintLvlChg*>(win);
        EXPECT_EQ(d->cnvArroh(0)->Backdrop.get(), imgCArrowLtOff());
        EXPECT_EQ(d->cnvArroh(1)->Backdrop.get(), imgCArrowRtOff());
        d->keyDown(QStringLiteral("\x1b"));
    });
    // The menu command is disabled now, so the chooser is opened by a direct call, with its own
    // responder to check both arrows and leave.
    paint::ChooseLevel();
    EXPECT_EQ(dlgPaintLvlChg::existing(), nullptr);
}

TEST_F(PaintLevelChooser, OpensCentredOverTheGameWindowWhereverItIs) {
    open();
    reach(3, 2);
    for (const QPoint at : {QPoint(4, 24), QPoint(20, 2)}) { // the whole window on the test screen
        w->widget()->move(at);
        // The chooser's place is recorded while it is open and compared with the game window's
        // after it has closed. Two pixels of difference are allowed for rounding when the centres
        // are worked out.
        QRect seen;
        choose([&](dlgPaintLvlChg* d) {
            seen = d->widget()->frameGeometry();
            EXPECT_EQ(d->widget()->size(), QSize(458, 197));
            d->keyDown(QStringLiteral("\r"));
        });
        const QRect game = w->widget()->frameGeometry();
        EXPECT_LE(std::abs(seen.center().x() - game.center().x()), 2) << at.x();
        EXPECT_LE(std::abs(seen.center().y() - game.center().y()), 2) << at.y();
        plat::Clock::advance(1);
    }
}

// The open size of a level is stored as an index, with -1 for a level not reached. Moving onto
// such a level would make -1 the current size, an index outside the tables, so it has to become 0.
TEST_F(PaintLevelChooser, ALevelLeftUnreachedByADamagedFileGivesNoSizeBelowZero) {
    open();
    reach(2, 1);
    modVars::iPaintSnapLvl(1) = -1; // a gap below the highest
    modVars::iPaintCurLevel = 2;
    choose([](dlgPaintLvlChg* d) {
        // With no arrow held this key moves nothing; the one step from 2 to 1 comes from Left,
        // held while Return closes the chooser.
        d->keyDown(QStringLiteral("x"));
        plat::Keyboard::setHeld(plat::Keyboard::Left, true);
        d->keyDown(QStringLiteral("\r"));
        plat::Keyboard::setHeld(plat::Keyboard::Left, false);
    });
    EXPECT_EQ(modVars::iPaintCurLevel, 1);
    EXPECT_EQ(modVars::iPaintCurSize, 0);
}

} // namespace

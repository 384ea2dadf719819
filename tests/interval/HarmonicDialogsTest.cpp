// The interval game's dialogs used directly: the level dialog's steps and ways out, the new
// high score's rank, name and file, the high-score table's rows, and the custom cargo choice.
#include "HarmonicPlayFixture.h"
#include "interval/dlgCustomCargo.h"
#include "interval/dlgHarmonicLevel.h"
#include "interval/dlgHarmonicScoreNew.h"
#include "interval/dlgHarmonicScores.h"
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include "shared/modScoring.h"
#include <QDir>

using testsupport::HarmonicPlay;

namespace {

// The level dialog gives this message for every refused step, even for a step down that still ends
// above the best level.
const QString kLocked =
    QStringLiteral("You have not yet unlocked that round.\n\nGet high scores to advance to new levels!");

// Starts each test from reset interval scores, with Ada as the current player and a game window
// open, because the dialogs read their score and level from the game's state.
class HarmonicDialogs : public HarmonicPlay {
protected:
    void SetUp() override {
        HarmonicPlay::SetUp();
        modScoring::ResetScores(2);
        modVars::sPlayerNames(0) = QStringLiteral("Ada");
        open();
    }
    // The best level of the game type's table.
    static void setTop(int level) { modScores::iHarmonicLevels(modVars::HarmonyGameType, 4) = level; }
    // Fills the table of game type 0 from rank 0 downwards. The names P0, P1 and so on record each
    // row's first rank, so a test can see which rows have moved.
    static void setScores(std::initializer_list<int> scores) {
        int r = 0;
        for (int s : scores) {
            modScores::iHarmonicScores(0, r) = s;
            modScores::sHarmonicScores(0, r) = QStringLiteral("P%1").arg(r);
            ++r;
        }
    }
    QString scoreFile() const { return plat::Folders::prefFile(QStringLiteral("QRVHarmonicScoring")); }
};

} // namespace

// ---- level dialog

TEST_F(HarmonicDialogs, LevelStepsStayWithinTheUnlockedLevels) {
    // The rule behind the table is that a step is refused when it would end above the best level,
    // whichever way it goes. From 40 with best level 30, a step down to 39 is still refused. A
    // step below level 1 just stops there without a message.
    struct Case {
        const char* what;
        int top, start, step, result;
        bool refused;
    };
    const Case table[] = {
        {"below the first level", 30, 1, -1, 1, false},
        {"up to the best level", 30, 29, 1, 30, false},
        {"past the best level", 30, 30, 1, 30, true},
        {"an empty table unlocks only level 1", 1, 1, 1, 1, true},
        {"a level reached in play and not yet stored: down is refused too", 30, 40, -1, 40, true},
        {"from there, down to level 1 is allowed", 30, 2, -1, 1, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // Resetting on each pass returns the other rows to level 1, so the row written by setTop
        // alone decides which levels are unlocked.
        modScoring::ResetScores(2);
        setTop(c.top);
        modVars::HarmonyGameLevel = c.start;
        dlgHarmonicLevel* d = dlgHarmonicLevel::instance();
        // An answer is queued only where a message is expected, so none is left over for a later
        // case.
        if (c.refused) answer(1);
        const size_t before = boxes.size();
        if (c.step > 0) d->spnChordLevel->Up();
        else d->spnChordLevel->Down();
        EXPECT_EQ(modVars::HarmonyGameLevel, c.result);
        EXPECT_EQ(d->txtLevel->Text, QString::number(c.result));
        ASSERT_EQ(boxes.size(), before + (c.refused ? 1 : 0));
        if (c.refused) { EXPECT_EQ(boxes.back().text, kLocked); }
        // The steps write straight to the game's level while the dialog is open, so Cancel has to
        // put back the level it opened with.
        d->cmdCancel_Action();
        EXPECT_EQ(modVars::HarmonyGameLevel, c.start);
        EXPECT_EQ(dlgHarmonicLevel::existing(), nullptr);
    }
}

TEST_F(HarmonicDialogs, LevelShowsItsModeAndNewestTile) {
    // The levels are picked at the edges of the modes, such as 12 and 13 or 96 and 97, where a
    // range that is off by one would show the wrong mode.
    struct Case {
        int level;
        const char* mode;
        plat::PicturePtr tile;
    };
    // clang-format off
    const Case table[] = {
        {1, "Two Notes", imgInt05()},  {12, "Two Notes", imgInt11()}, {13, "One Note", imgInt05()},
        {73, "Double notes", imgInt05()}, {96, "Combinations", imgInt11()}, {97, "Everything", imgInt05()},
        {110, "Everything", imgInt03()},
    };
    // clang-format on
    for (const Case& c : table) {
        SCOPED_TRACE(c.level);
        modVars::HarmonyGameLevel = c.level;
        dlgHarmonicLevel* d = dlgHarmonicLevel::instance();
        EXPECT_EQ(d->lblLevelType->Text, QString::fromLatin1(c.mode));
        EXPECT_EQ(d->cnvLevelLabel->Backdrop, c.tile);
        EXPECT_EQ(d->txtLevel->Text, QString::number(c.level));
        d->Close();
    }
}

TEST_F(HarmonicDialogs, SetLevelRestartsOnlyAfterAChangeAndKeysStepAndClose) {
    setTop(20);
    modVars::HarmonyGameLevel = 5;
    // A restart replaces the message with its own text, so a marker that survives proves that no
    // restart took place.
    const QString marker = QStringLiteral("still playing");
    {
        SCOPED_TRACE("away and back, then Return: kept, no restart");
        w->txtMessage->Text = marker;
        dlgHarmonicLevel* d = dlgHarmonicLevel::instance();
        // The dialog looks at whether the arrow is held, not at the character it is given, so even
        // an x steps the level up.
        plat::Keyboard::setHeld(plat::Keyboard::Up, true);
        EXPECT_FALSE(d->Event_KeyDown(QStringLiteral("x"))) << "any key counts while Up is held";
        plat::Keyboard::setHeld(plat::Keyboard::Up, false);
        EXPECT_EQ(modVars::HarmonyGameLevel, 6);
        plat::Keyboard::setHeld(plat::Keyboard::Down, true);
        d->Event_KeyDown(QString(QChar(31)));
        plat::Keyboard::setHeld(plat::Keyboard::Down, false);
        // With no arrow held the same x does nothing, and the level stays at 5 after going up to 6
        // and back.
        d->Event_KeyDown(QStringLiteral("x"));
        EXPECT_EQ(modVars::HarmonyGameLevel, 5);
        // Return acts as Set Level. The level equals the one the dialog opened with, so the game
        // in progress is kept.
        d->keyDown(QString(QChar(13)));
        EXPECT_EQ(dlgHarmonicLevel::existing(), nullptr);
        EXPECT_EQ(w->txtMessage->Text, marker);
    }
    {
        SCOPED_TRACE("a new level, then Set Level: the game restarts");
        dlgHarmonicLevel* d = dlgHarmonicLevel::instance();
        d->spnChordLevel->Up();
        d->cmdSetLevel->Push();
        EXPECT_EQ(modVars::HarmonyGameLevel, 6);
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the ON switch to begin."));
    }
    {
        SCOPED_TRACE("a new level, then Escape: the old level back, no restart");
        w->txtMessage->Text = marker;
        dlgHarmonicLevel* d = dlgHarmonicLevel::instance();
        d->spnChordLevel->Up();
        // The step had already raised the level to 7; Escape brings back the 6 set in the block
        // above.
        d->keyDown(QString(QChar(27)));
        EXPECT_EQ(dlgHarmonicLevel::existing(), nullptr);
        EXPECT_EQ(modVars::HarmonyGameLevel, 6);
        EXPECT_EQ(w->txtMessage->Text, marker);
    }
}

// ---- new high score

TEST_F(HarmonicDialogs, NewScoreTakesItsRankBelowEqualScores) {
    // A new score goes in above the first score that is strictly lower. 400 passes 500 and both
    // 400s and lands at rank 3, pushing 300 to rank 4. A score of 2 beats only the 1 at rank 9,
    // which drops out of the table.
    struct Case {
        const char* what;
        int score, rank;
    };
    const Case table[] = {
        {"above every score", 600, 0},
        {"equal scores stay above", 400, 3},
        {"beats only the last rank", 2, 9},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        setScores({500, 400, 400, 300, 200, 100, 50, 40, 30, 1});
        std::vector<int> before;
        for (int r = 0; r <= 9; ++r) before.push_back(modScores::iHarmonicScores(0, r));
        // A value in the other game type's table shows whether the insertion shifts rows it should
        // not touch.
        modScores::iHarmonicScores(1, 0) = 777;
        modVars::HarmonyGameLevel = 14;
        w->HarmonicScore = c.score;
        dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::instance();
        d->SaveHarmonicScore();
        for (int r = 0; r <= 9; ++r) {
            // Rows above the new rank keep their score, and rows below take the one from the row
            // before. With rank 3, row 4 must hold the former row 3, which is 300, and the former
            // last row is gone.
            const int expected = r < c.rank ? before[r] : r == c.rank ? c.score : before[r - 1];
            EXPECT_EQ(modScores::iHarmonicScores(0, r), expected) << "rank " << r;
        }
        EXPECT_EQ(modScores::sHarmonicScores(0, c.rank), QStringLiteral("Ada"));
        EXPECT_EQ(modScores::iHarmonicLevels(0, c.rank), 14);
        EXPECT_EQ(modScores::sHarmonicDates(0, c.rank), modLookups::DateBreak(plat::Date()));
        // Names must move together with their scores: the row under the new one still carries the
        // name of its former rank. Rank 9 has no row below it to check.
        if (c.rank < 9) { EXPECT_EQ(modScores::sHarmonicScores(0, c.rank + 1), QStringLiteral("P%1").arg(c.rank)); }
        EXPECT_EQ(modScores::iHarmonicScores(1, 0), 777) << "the other game type is untouched";
        d->Close();
    }
}

TEST_F(HarmonicDialogs, NewScoreNameIsTrimmedAndFitsTheFile) {
    const QString longName(300, QChar(0xE9)); // 600 bytes in UTF-8
    struct Case {
        QString typed, stored;
    };
    // The long name is cut by its size in bytes but only between characters. 127 of these two-byte
    // letters take 254 bytes, and one more would make 256. A name of nothing but blanks is empty
    // after trimming and gets the default.
    const Case table[] = {
        {QStringLiteral("  Bea  "), QStringLiteral("Bea")},
        {QStringLiteral("   "), QStringLiteral("Mr. Nobody")},
        {QString(), QStringLiteral("Mr. Nobody")},
        {longName, QString(127, QChar(0xE9))},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.typed.left(10).toStdString());
        modScoring::ResetScores(2);
        w->HarmonicScore = 10;
        dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::instance();
        // The offer comes from the player's name and not from the last entry, so it is Ada again
        // after another name was saved.
        EXPECT_EQ(d->txtName->Text(), QStringLiteral("Ada")) << "the current player is offered";
        d->txtName->setText(c.typed);
        d->SaveHarmonicScore();
        EXPECT_EQ(modScores::sHarmonicScores(0, 0), c.stored);
        // The name is wiped from memory before the file is read back, so the match can come only
        // from what was written.
        modScores::sHarmonicScores(0, 0) = QString();
        modInputOutput::IOHarmonicScores(false);
        EXPECT_EQ(modScores::sHarmonicScores(0, 0), c.stored) << "the file holds the same name";
        d->Close();
    }
}

// The offered name must be selected when the dialog is shown. Otherwise the typed letter would be
// added to Ada instead of replacing it.
TEST_F(HarmonicDialogs, TypingReplacesTheOfferedName) {
    modScoring::ResetScores(2);
    w->HarmonicScore = 10;
    dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::instance();
    d->Show();
    ASSERT_EQ(d->txtName->Text(), QStringLiteral("Ada"));
    testsupport::typeKey(d, Qt::Key_B);
    EXPECT_EQ(d->txtName->Text(), QStringLiteral("b"));
    d->Close();
}

TEST_F(HarmonicDialogs, NewScoreOkAndEscapeSaveAndShowAFreshTable) {
    // The empty string stands for pushing the OK button, the other entry for Escape. Both must
    // save, so Escape is no way to discard a score here.
    for (QString key : {QString(), QString(QChar(27))}) {
        SCOPED_TRACE(key.isEmpty() ? "OK" : "Escape");
        modScoring::ResetScores(2);
        plat::deleteFile(scoreFile());
        // A table is already open before the score is saved. It would go on showing the old rows,
        // so it has to be closed and replaced.
        dlgHarmonicScores* oldTable = dlgHarmonicScores::OpenAfresh();
        w->HarmonicScore = 12345;
        dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::instance();
        EXPECT_EQ(d->txtSkor->Text, QStringLiteral("12,345"));
        if (key.isEmpty()) d->cmdOK->Push();
        else d->keyDown(key);
        EXPECT_EQ(dlgHarmonicScoreNew::existing(), nullptr);
        EXPECT_TRUE(oldTable->isClosed());
        dlgHarmonicScores* table = dlgHarmonicScores::existing();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->txtScore(0)->Text, QStringLiteral("12,345"));
        EXPECT_EQ(table->txtName(0)->Text, QStringLiteral("Ada"));
        EXPECT_TRUE(plat::fileExists(scoreFile()));
        table->Close();
    }
}

TEST_F(HarmonicDialogs, NewScoreThatCannotBeWrittenIsToldAndStaysInTheTable) {
    // A folder where the file belongs: the file cannot be replaced.
    plat::deleteFile(scoreFile());
    // Creating a folder under the file's own name makes the write fail.
    ASSERT_TRUE(QDir().mkpath(scoreFile()));
    w->HarmonicScore = 50;
    dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::instance();
    answer(1);
    d->cmdOK->Push();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Your high score could not be saved to disk."));
    // The failed write must not undo the entry: the score stays in memory and the table still
    // opens with it.
    EXPECT_EQ(modScores::iHarmonicScores(0, 0), 50);
    ASSERT_NE(dlgHarmonicScores::existing(), nullptr);
    EXPECT_EQ(dlgHarmonicScores::existing()->txtScore(0)->Text, QStringLiteral("50"));
    dlgHarmonicScores::existing()->Close();
    // The close writes the tables again, and says so once more when they still cannot go.
    answer(1);
    w->Close();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Your game could not be saved to disk."));
    // The folder is removed so that the path can hold a score file again.
    QDir(scoreFile()).removeRecursively();
}

TEST_F(HarmonicDialogs, GameOverOffersTheDialogOnlyAboveTheLastRank) {
    harmonic::setHandoverHook({}); // the real dialogs
    // Only the last rank matters for the offer, and the score has to be strictly higher: 20
    // against 20 gets no dialog, 21 does.
    modScores::iHarmonicScores(0, 9) = 20;
    for (int score : {20, 21}) {
        w->HarmonicScore = score;
        w->GameOver();
        EXPECT_EQ(dlgHarmonicScoreNew::existing() != nullptr, score == 21) << score;
    }
    dlgHarmonicScoreNew::existing()->Close();
}

// ---- high-score table

TEST_F(HarmonicDialogs, TableShowsTheGameTypeAndItsTenRows) {
    // Only type 1 gets an entry. Type 0 keeps its reset rows, so a table that read the wrong type
    // would show up in both passes.
    modScores::iHarmonicScores(1, 0) = 1234567;
    modScores::iHarmonicLevels(1, 0) = 25;
    modScores::sHarmonicDates(1, 0) = QStringLiteral("03/04/26");
    modScores::sHarmonicScores(1, 0) = QStringLiteral("Cleo");
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        modVars::HarmonyGameType = type;
        dlgHarmonicScores* t = dlgHarmonicScores::OpenAfresh();
        EXPECT_EQ(t->Title(), QStringLiteral("Interval Boxlift High Scores"));
        EXPECT_EQ(t->txtGame(0)->Text, type == 0 ? QStringLiteral("Listening") : QStringLiteral("Singing"));
        for (int r = 0; r <= 9; ++r) {
            // The rows are 25 pixels apart, starting at 94, which puts the tenth at 319.
            EXPECT_EQ(t->txtDate(r)->Top, 94 + 25 * r);
            EXPECT_EQ(t->txtScore(r)->Left, 275);
        }
        if (type == 0) {
            for (int r = 0; r <= 9; ++r) {
                EXPECT_EQ(t->txtScore(r)->Text, QStringLiteral("0"));
                EXPECT_EQ(t->txtLevel(r)->Text, QStringLiteral("1"));
                EXPECT_EQ(t->txtName(r)->Text, QStringLiteral("Mr. Nobody"));
                // Resetting the scores stamps every row with the current day, so even an unused
                // row shows a date.
                EXPECT_EQ(t->txtDate(r)->Text, modLookups::DateBreak(plat::Date()));
            }
        } else {
            EXPECT_EQ(t->txtScore(0)->Text, QStringLiteral("1,234,567"));
            EXPECT_EQ(t->txtLevel(0)->Text, QStringLiteral("25"));
            EXPECT_EQ(t->txtDate(0)->Text, QStringLiteral("03/04/26"));
            EXPECT_EQ(t->txtName(0)->Text, QStringLiteral("Cleo"));
        }
        t->keyDown(QString(QChar(13)));
        EXPECT_EQ(dlgHarmonicScores::existing(), nullptr);
    }
}

// ---- custom cargo

TEST_F(HarmonicDialogs, CustomCargoOffersTheIntroducedIntervals) {
    // Lists which tiles may be ticked at a level. The choice grows from six at level 4 to eight at
    // level 7 and all twelve at level 11, and a level far beyond that must still give twelve.
    struct Case {
        int level;
        std::vector<int> enabled;
    };
    const Case table[] = {
        {4, {1, 3, 5, 8, 10, 11}},
        {7, {1, 3, 4, 5, 8, 9, 10, 11}},
        {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {300, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.level);
        modVars::HarmonyGameLevel = c.level;
        dlgCustomCargo* d = dlgCustomCargo::instance();
        EXPECT_EQ(d->BackColor, modVars::BC);
        for (int i = 0; i < 12; ++i) {
            const bool on = std::find(c.enabled.begin(), c.enabled.end(), i) != c.enabled.end();
            EXPECT_EQ(d->chkCustomCargo(i)->Enabled, on) << i;
            // The picture's name is built from the tile number with two digits, plus off for a
            // tile not yet introduced: tile 3 gives imgInt03 or imgInt03off.
            EXPECT_EQ(d->cnvCargo(i)->Backdrop,
                      pictureByName(QStringLiteral("imgInt%1%2").arg(i, 2, 10, QLatin1Char('0')).arg(on ? "" : "off")))
                << i;
            // Tiles 5 and 11 start ticked at each of these levels, which already meets the minimum
            // of two.
            EXPECT_EQ(d->chkCustomCargo(i)->Value(), i == 5 || i == 11) << i;
        }
        // The dialog is closed on each pass so that instance() builds a new one for the next
        // level.
        d->cmdCancel->Push();
    }
}

TEST_F(HarmonicDialogs, CustomCargoKeepsTwoTicksAndOkOrCancelSetsTheWindowsSet) {
    dlgCustomCargo* d = dlgCustomCargo::instance();
    // Tiles 5 and 11 are ticked from the start, so this makes three, and taking it away again
    // leaves the permitted two.
    d->chkCustomCargo(1)->setValue(true);
    d->chkCustomCargo(1)->setValue(false);
    EXPECT_TRUE(boxes.empty()) << "three ticks to two needs no message";
    answer(1);
    // This would leave only one tick, so the dialog gives its message and sets the tick again by
    // itself.
    d->chkCustomCargo(5)->setValue(false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You must choose at least two items."));
    EXPECT_TRUE(d->chkCustomCargo(5)->Value());
    d->chkCustomCargo(1)->setValue(true);
    d->cmdOK->Push();
    EXPECT_EQ(dlgCustomCargo::existing(), nullptr);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->bIntervalCustom[i], i == 1 || i == 5 || i == 11) << i;

    // Escape does not keep the set chosen before: it empties it, so all twelve entries are false
    // afterwards.
    dlgCustomCargo::instance()->keyDown(QString(QChar(27)));
    EXPECT_EQ(dlgCustomCargo::existing(), nullptr);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(w->bIntervalCustom[i]) << i;

    w->bIntervalCustom[3] = true;
    w->ChangeGame(0);
    EXPECT_FALSE(w->bIntervalCustom[3]) << "setting the game type empties the set";
}

TEST_F(HarmonicDialogs, CustomCargoTickedBySpaceAndTakenByReturn) {
    // At level 4 tile 0 and tile 2 are disabled, so the focus starts on box 1 and Tab goes from
    // there straight to box 3.
    modVars::HarmonyGameLevel = 4;
    // The keys are sent from the responder because ShowModal waits until the dialog is closed,
    // which the final Return does.
    plat::Window::setModalResponder([](plat::Window* win) {
        auto* d = static_cast<dlgCustomCargo*>(win);
        EXPECT_EQ(d->focusedControl(), d->chkCustomCargo(1)) << "the first box that can be ticked";
        testsupport::typeKey(d, Qt::Key_Space);
        testsupport::typeKey(d, Qt::Key_Tab);
        EXPECT_EQ(d->focusedControl(), d->chkCustomCargo(3));
        testsupport::typeKey(d, Qt::Key_Space);
        EXPECT_TRUE(d->chkCustomCargo(1)->Value());
        EXPECT_TRUE(d->chkCustomCargo(3)->Value());
        testsupport::typeKey(d, Qt::Key_Return);
    });
    dlgCustomCargo::instance()->ShowModal();
    EXPECT_EQ(dlgCustomCargo::existing(), nullptr);
    // The two ticks made by keyboard join the preset 5 and 11, so the window receives four tiles.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->bIntervalCustom[i], i == 1 || i == 3 || i == 5 || i == 11) << i;
}

// The interval game's menu commands through the window's menu bar: refusals while a box is in
// play, the level dialog, Remember Level, handing over to the benchmark window and the other
// games, quitting, repeat, the shortcut editor, instruments, high scores, messages, the web
// pages and the About box.
#include "HarmonicPlayFixture.h"
#include "StandInGames.h"
#include "interval/dlgHarmonicLevel.h"
#include "interval/dlgHarmonicScoreNew.h"
#include "interval/dlgHarmonicScores.h"
#include "interval/frmHarmonicTest.h"
#include "platform/Files.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shared/modScoring.h"
#include "shell/dlgAbout.h"
#include "shell/dlgInstrumentSelect.h"
#include "shell/modActions.h"
#include "shortcuts/dlgKeyboardShorties.h"

using testsupport::HarmonicPlay;
using testsupport::runUntil;

namespace {

// Opens a game window for each test and works it through menu items. Message boxes are answered in
// advance with answer() and collected in boxes, so a test can check both the text and how many
// appeared.
class HarmonicCommands : public HarmonicPlay {
protected:
    void SetUp() override {
        HarmonicPlay::SetUp();
        open();
    }
    // The responder and the URL opener are set globally, and the tests install lambdas that hold
    // references to their own locals. They are removed here so that nothing can call them after
    // those locals are gone.
    void TearDown() override {
        plat::Window::setModalResponder(nullptr);
        plat::setUrlOpener(nullptr);
        HarmonicPlay::TearDown();
    }
    // The index picks one item of a menu array, as with mnuHGameSwitch; -1 is for an item that
    // stands alone.
    bool menu(const char* item, int index = -1) { return w->triggerMenu(QString::fromLatin1(item), index); }
    // A level-1 box asking the octave, waiting for its answer.
    void boxWaiting() {
        // The draws have to be queued before the key starts the box, because the box takes its
        // interval from them.
        draws.push({2, 0});
        w->keyDown(QStringLiteral("n"));
        ASSERT_TRUE(runUntil([&] { return w->JustWaiting(); }, 30000));
    }
    // A game on and no box in play: one box answered right.
    void gameBetweenBoxes() {
        boxWaiting();
        // Tile 11 is the octave that boxWaiting asks for, so the box is answered right and the
        // game stays on.
        click(w->cnvLabel(11));
        ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 30000));
        ASSERT_TRUE(w->bHGameOn);
    }
};

// Both refused commands show this text, so Choose Level speaks of restarting too.
const QString kNoBoxlift = QStringLiteral("You must load this box before restarting the game.");

} // namespace

// The same two commands are tried in three states: without a game, with a box in play and between
// boxes. Only a box in play makes them refuse.
TEST_F(HarmonicCommands, RestartAndChooseLevelAreRefusedWhileABoxIsInPlay) {
    {
        SCOPED_TRACE("no game and no box: Restart does nothing");
        w->txtMessage->Text = QStringLiteral("unchanged");
        // The item counts as handled although there is no game to restart, so neither a message
        // box nor a new text in the window may follow.
        EXPECT_TRUE(menu("mnuRestartGame"));
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("unchanged"));
    }
    // Auto play is switched on before the box, so the unchecked item after the refusal shows that
    // the refusal switched it off.
    menu("mnuAutoInterval");
    boxWaiting();
    for (const char* item : {"mnuRestartGame", "mnuHarmonyLevel"}) {
        SCOPED_TRACE(item);
        // The answer is queued before the command, because the message box asks for it while the
        // command is still running. 1 accepts and 2 cancels.
        answer(1);
        menu(item);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, kNoBoxlift);
        EXPECT_FALSE(w->mnuAutoInterval()->Checked()) << "auto play goes off";
        EXPECT_TRUE(w->bHGameOn);
        // Both the dialog and the handover count are checked, so a dialog opened either directly
        // or through the hook would show up.
        EXPECT_EQ(dlgHarmonicLevel::existing(), nullptr);
        EXPECT_EQ(handovers[harmonic::Handover::ChooseLevel], 0);
    }
    click(w->cnvLabel(11));
    ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 30000));
    answer(1);
    menu("mnuRestartGame");
    EXPECT_EQ(boxes.back().text, QStringLiteral("The game will now restart."));
    EXPECT_FALSE(w->bHGameOn) << "between boxes the game restarts";
    EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the ON switch to begin."));
}

TEST_F(HarmonicCommands, ChooseLevelAppliesTheLevelTheDialogLeaves) {
    harmonic::setHandoverHook({}); // the real dialog
    // One row of the score table with level 20 unlocks the levels up to 20. Without it the first
    // step up would be refused with a message.
    modScores::iHarmonicLevels(0, 2) = 20;
    struct Case {
        const char* what;
        int steps;
        bool set;
        int level;
    };
    // The cases build on each other. The game starts at level 1, two steps up give 3, the
    // cancelled step to 4 falls back to 3, and the last case sets 3 again.
    const Case table[] = {
        {"two up and Set Level", 2, true, 3}, {"one up and Cancel", 1, false, 3}, {"Set Level unchanged", 0, true, 3}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // A foreign text in the level field shows that the field is written again after each way
        // out, even when the level did not change.
        w->txtLevel->Text = QStringLiteral("scribbled");
        // The responder plays the user while the dialog is modal. It has to close the dialog by
        // one of its two buttons so that the menu command can return.
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgHarmonicLevel*>(win);
            ASSERT_NE(d, nullptr);
            for (int i = 0; i < c.steps; ++i) d->LevelIncrement(1);
            if (c.set) d->cmdSetLevel_Action();
            else d->cmdCancel_Action();
        });
        menu("mnuHarmonyLevel");
        EXPECT_EQ(modVars::HarmonyGameLevel, c.level);
        EXPECT_EQ(w->txtLevel->Text, QStringLiteral("Level %1").arg(c.level));
    }
}

// Here the fixture's hook only counts the handovers and opens no dialogs, so each command can be
// checked for asking exactly once.
TEST_F(HarmonicCommands, LevelHighScoresAndBenchmarksHandOverOnceEach) {
    menu("mnuHarmonyLevel");
    menu("mnuHarmonicScores");
    EXPECT_EQ(handovers[harmonic::Handover::ChooseLevel], 1);
    EXPECT_EQ(handovers[harmonic::Handover::HighScores], 1);
    EXPECT_EQ(handovers[harmonic::Handover::Benchmark], 0);
    menu("mnuTest");
    EXPECT_EQ(handovers[harmonic::Handover::Benchmark], 1);
    // The game window closes even though the hook opened no benchmark window. The check after this
    // one therefore reads only the counter and leaves w alone.
    EXPECT_EQ(frmHarmonicGame::existing(), nullptr) << "the game window makes way";
    EXPECT_EQ(handovers[harmonic::Handover::NewHighScore], 0);
}

TEST_F(HarmonicCommands, RememberLevelWarnsEachTimeItIsTurnedOn) {
    const QString warning = QStringLiteral(
        "Please note:  This feature is not recommended.\n\n"
        "You will learn more quickly if you begin each new game from the initial level.");
    // Two rounds show that the warning is not a one-time notice: each switching on adds one box,
    // and switching off adds none.
    for (int round = 0; round < 2; ++round) {
        answer(1);
        menu("mnuHRemember");
        EXPECT_TRUE(modVars::HarmonyRememberLevel);
        EXPECT_TRUE(w->mnuHRemember()->Checked());
        ASSERT_EQ(boxes.size(), size_t(round + 1));
        EXPECT_EQ(boxes.back().text, warning);
        EXPECT_EQ(boxes.back().code, 0);
        menu("mnuHRemember");
        EXPECT_FALSE(modVars::HarmonyRememberLevel);
        EXPECT_FALSE(w->mnuHRemember()->Checked());
        EXPECT_EQ(boxes.size(), size_t(round + 1));
    }
}

TEST_F(HarmonicCommands, BenchmarksTakeOverMidGameAndHandBack) {
    harmonic::setHandoverHook({}); // the real benchmark window
    gameBetweenBoxes();
    const QString scores = plat::Folders::prefFile(QStringLiteral("QRVHarmonicScoring"));
    const QString prefs = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    // Both files are deleted first, so finding them afterwards proves that the handover itself
    // wrote scores and preferences.
    plat::deleteFile(scores);
    plat::deleteFile(prefs);
    // The frame is read now because the game window is gone once the benchmark window is up, and
    // the new window must be centred over that place.
    const QRect gameFrame = w->widget()->frameGeometry();
    menu("mnuTest");
    frmHarmonicTest* bench = frmHarmonicTest::existing();
    ASSERT_NE(bench, nullptr);
    EXPECT_TRUE(bench->Visible());
    testsupport::expectCentredOver(bench->widget(), gameFrame);
    EXPECT_EQ(frmHarmonicGame::existing(), nullptr);
    EXPECT_TRUE(plat::fileExists(scores));
    EXPECT_TRUE(plat::fileExists(prefs));
    EXPECT_TRUE(bench->triggerMenu(QStringLiteral("mnuQuit")));
    EXPECT_EQ(frmHarmonicTest::existing(), nullptr);
    frmHarmonicGame* back = frmHarmonicGame::existing();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->bHGameOn) << "a fresh window";
    // The old window was closed on the way to the benchmarks, so w must point to the new one
    // before anything uses it again.
    w = back;
}

// The menu lists only the other games, so its indexes skip game 1, which is this one: items 0, 1
// and 2 lead to games 0, 2 and 3.
TEST_F(HarmonicCommands, SwitchItemsSkipThisGame) {
    const testsupport::StandInGames games(1); // the other three games as stand-ins
    {
        SCOPED_TRACE("Cancel keeps the game");
        answer(2);
        menu("mnuHGameSwitch", 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Quit to Lilyvault?"));
        EXPECT_EQ(frmHarmonicGame::existing(), w);
        // Menu item 1 leads to game 2, so this is the window that must not appear after Cancel.
        EXPECT_EQ(modActions::ExistingGameWindow(2), nullptr);
    }
    struct Case {
        int index;
        // The target is a function and not a pointer because its window does not exist until the
        // switch has been made.
        std::function<plat::Window*()> target;
    };
    const Case table[] = {{0, [] { return modActions::ExistingGameWindow(0); }},
                          {1, [] { return modActions::ExistingGameWindow(2); }},
                          {2, [] { return modActions::ExistingGameWindow(3); }}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.index);
        // An accepted switch closes the game window, so each pass needs a new one from instance().
        w = frmHarmonicGame::instance();
        answer(1);
        w->triggerMenu(QStringLiteral("mnuHGameSwitch"), c.index);
        EXPECT_EQ(frmHarmonicGame::existing(), nullptr);
        ASSERT_NE(c.target(), nullptr);
        // The window just reached is closed again, so that it does not stay open into the next
        // case.
        c.target()->Close();
    }
    // The last switch closed the game window; a new one leaves w valid for the teardown.
    w = frmHarmonicGame::instance();
}

TEST_F(HarmonicCommands, QuitAsksOnlyDuringAGame) {
    // The quit count runs on from whatever came before, so the test compares with its value at the
    // start instead of with zero.
    const int quits = modActions::quitCount();
    gameBetweenBoxes();
    answer(2);
    menu("mnuHQuit");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Abandon your current game?"));
    EXPECT_EQ(boxes[0].code, 49);
    EXPECT_EQ(modActions::quitCount(), quits);
    EXPECT_EQ(frmHarmonicGame::existing(), w);

    // This answer is for the restart message. Restarting ends the game, and the quit after it must
    // go through without asking; the two boxes counted are the earlier question and this message.
    answer(1);
    menu("mnuRestartGame");
    menu("mnuHQuit");
    EXPECT_EQ(boxes.size(), 2u) << "no game, no question";
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_EQ(frmHarmonicGame::existing(), nullptr);
}

TEST_F(HarmonicCommands, RepeatNeedsABoxThatWaits) {
    answer(1);
    menu("mnuRepeatInterval");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You must play an interval before you can repeat it!"));
    boxWaiting();
    // The time is taken after the box was first played, so the two notes counted below can come
    // only from the repeat.
    const int64_t t0 = plat::Clock::now();
    menu("mnuRepeatInterval");
    ASSERT_TRUE(runUntil([&] { return w->JustWaiting(); }, 30000));
    EXPECT_EQ(notesOn("notIntervals", t0).size(), 2u) << "both notes again";
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(HarmonicCommands, OptionsThatFlipASettingOrOpenAChooser) {
    {
        SCOPED_TRACE("Auto Play while a box is in play changes the switch at once");
        boxWaiting();
        menu("mnuAutoInterval");
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchAuto());
        menu("mnuAutoInterval");
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOn());
    }
    {
        SCOPED_TRACE("Keyboard Shortcuts opens the editor for the pitch keys and does not wait");
        // The value starts at something other than the expected 1, so the check shows that the
        // menu command set it.
        modVars::iKeyboardShorties = 2;
        menu("mnuHKeyboard");
        EXPECT_EQ(modVars::iKeyboardShorties, 1);
        ASSERT_NE(dlgKeyboardShorties::existing(), nullptr);
        EXPECT_FALSE(dlgKeyboardShorties::existing()->cnvKord(0)->Visible) << "no chord tiles";
        EXPECT_EQ(dlgKeyboardShorties::existing()->lblPitch(0)->Text, QStringLiteral("SP"));
        dlgKeyboardShorties::existing()->keyDown(QString(QChar(27)));
        ASSERT_NE(dlgKeyboardShorties::existing(), nullptr) << "Escape does not close it";
        // Return closes the editor where Escape did not. Since the editor is not modal, the test
        // can send it keys right after the menu command has returned.
        dlgKeyboardShorties::existing()->keyDown(QString(QChar(13)));
        EXPECT_EQ(dlgKeyboardShorties::existing(), nullptr);
        EXPECT_TRUE(w->bHGameOn);
    }
    {
        SCOPED_TRACE("Piano, Guitar, Randomize");
        menu("mnuInstGuitar");
        EXPECT_EQ(modVars::HarmonyInst, 25);
        EXPECT_TRUE(w->mnuInstGuitar()->Checked());
        // Piano and Guitar exclude each other: choosing one must also take the check mark off the
        // other.
        menu("mnuInstPiano");
        EXPECT_EQ(modVars::HarmonyInst, 1);
        EXPECT_TRUE(w->mnuInstPiano()->Checked());
        EXPECT_FALSE(w->mnuInstGuitar()->Checked());
        // The starting value is not fixed here, so the test checks for a flip and not for a
        // particular setting.
        const bool before = modVars::bHarmonyInstRandy;
        menu("mnuHInstRandy");
        EXPECT_EQ(modVars::bHarmonyInstRandy, !before);
        EXPECT_EQ(w->mnuHInstRandy()->Checked(), !before);
    }
    {
        SCOPED_TRACE("Random Instruments explains Ctrl, then the pool chooser waits");
        bool pool = false;
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgInstrumentSelect*>(win);
            ASSERT_NE(d, nullptr);
            // The list has to be looked at inside the responder, because OK closes the dialog
            // before the menu command returns.
            pool = d->lstInstrumentsRand->Visible;
            d->cmdOK_Action();
        });
        answer(1);
        menu("mnuHRandSelect");
        EXPECT_EQ(modVars::iInstrumentChoice, 3);
        EXPECT_TRUE(pool);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text,
                  QStringLiteral("Please use Ctrl and the mouse button\n"
                                 "to select the instruments which will be used for randomized levels."));
        EXPECT_EQ(boxes.back().code, 32);
        EXPECT_EQ(boxes.back().title, QStringLiteral("Sonovell"));
    }
}

TEST_F(HarmonicCommands, HelpMenuCommands) {
    harmonic::setHandoverHook({}); // the real table
    {
        SCOPED_TRACE("High Scores always opens a new table");
        menu("mnuHarmonicScores");
        dlgHarmonicScores* first = dlgHarmonicScores::existing();
        ASSERT_NE(first, nullptr);
        // The score changes while the first table is open. Seeing 900 afterwards proves that the
        // second command built a new table instead of raising the old one.
        modScores::iHarmonicScores(0, 0) = 900;
        menu("mnuHarmonicScores");
        EXPECT_TRUE(first->isClosed());
        ASSERT_NE(dlgHarmonicScores::existing(), nullptr);
        EXPECT_EQ(dlgHarmonicScores::existing()->txtScore(0)->Text, QStringLiteral("900"));
        dlgHarmonicScores::existing()->Close();
    }
    {
        SCOPED_TRACE("Show Messages hides and shows the instructions with their text");
        w->txtMessage->Text = QStringLiteral("hello");
        menu("mnuMessages");
        EXPECT_FALSE(w->txtMessage->Visible);
        EXPECT_FALSE(w->mnuMessages()->Checked());
        menu("mnuMessages");
        EXPECT_TRUE(w->txtMessage->Visible);
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("hello"));
    }
    {
        SCOPED_TRACE("the web pages and the About box");
        QList<QUrl> opened;
        // The opener records the address in place of a browser and returns true to report success.
        // The order of the list also checks that each menu item leads to its own page.
        plat::setUrlOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        menu("mnuHelpLaunch");
        menu("mnuHForum");
        EXPECT_EQ(opened,
                  QList<QUrl>({plat::pageUrl(settings::kIntervalHelpPage), plat::pageUrl(settings::kForumPage)}));
        menu("mnuAbout");
        ASSERT_NE(dlgAbout::existing(), nullptr);
        EXPECT_TRUE(dlgAbout::existing()->Visible());
        dlgAbout::existing()->Close();
        EXPECT_EQ(frmHarmonicGame::existing(), w);
    }
}

// Closing the widget goes through Qt's close event, as a click on the title bar does. Each window
// must turn that into its own command instead of simply vanishing.
TEST_F(HarmonicCommands, WindowManagerCloseTakesEachWindowsOwnWayOut) {
    harmonic::setHandoverHook({}); // the real benchmark window
    {
        SCOPED_TRACE("the game asks as Quit does while a game is on");
        gameBetweenBoxes();
        const int quits = modActions::quitCount();
        // Cancel must also veto the close event; otherwise the window would disappear although the
        // player chose to go on.
        answer(2);
        w->widget()->close();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Abandon your current game?"));
        EXPECT_EQ(modActions::quitCount(), quits);
        EXPECT_EQ(frmHarmonicGame::existing(), w);
    }
    {
        SCOPED_TRACE("the level dialog cancels");
        // Level 9 in the table leaves room for the step up, so the level really changes before the
        // close request has to put it back.
        modScores::iHarmonicLevels(0, 0) = 9;
        const int level = modVars::HarmonyGameLevel;
        dlgHarmonicLevel* d = dlgHarmonicLevel::instance();
        d->LevelIncrement(1);
        d->widget()->close();
        EXPECT_EQ(dlgHarmonicLevel::existing(), nullptr);
        EXPECT_EQ(modVars::HarmonyGameLevel, level);
    }
    {
        SCOPED_TRACE("the new-score dialog saves, the table closes");
        // The score is set before the dialog is created and is high enough for the top rank, which
        // is why it is looked for in row 0.
        w->HarmonicScore = 4321;
        dlgHarmonicScoreNew::instance()->widget()->close();
        EXPECT_EQ(dlgHarmonicScoreNew::existing(), nullptr);
        EXPECT_EQ(modScores::iHarmonicScores(0, 0), 4321);
        ASSERT_NE(dlgHarmonicScores::existing(), nullptr);
        dlgHarmonicScores::existing()->widget()->close();
        EXPECT_EQ(dlgHarmonicScores::existing(), nullptr);
    }
    {
        SCOPED_TRACE("a close request closes the shortcut editor; the benchmark stand-in hands back");
        menu("mnuHKeyboard");
        dlgKeyboardShorties::existing()->widget()->close();
        EXPECT_EQ(dlgKeyboardShorties::existing(), nullptr);
        menu("mnuTest");
        frmHarmonicTest::existing()->widget()->close();
        EXPECT_EQ(frmHarmonicTest::existing(), nullptr);
        // Closing the benchmark window has opened a fresh game window, and w must follow it.
        w = frmHarmonicGame::existing();
        EXPECT_NE(w, nullptr);
    }
}

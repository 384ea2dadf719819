// The street window's menu commands with their exact texts, codes and titles, and where each
// writes the preferences.
#include "StrollwayFixture.h"
#include "platform/Files.h"
#include "platform/NativeControls.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shell/dlgInstrumentSelect.h"
#include "street/dlgStrollwayLevel.h"
#include "street/dlgStrollwayPitchCx.h"

using testsupport::StreetTest;

namespace {

// Each test starts with the street window open and no preferences file on disk, so the presence of
// that file later shows that a command wrote it. Commands go through menu(), and message boxes are
// answered in advance with answer() and read back from boxes.
class StreetCommands : public StreetTest {
protected:
    void SetUp() override {
        StreetTest::SetUp();
        open();
        // The deletion comes last, so a file left by the set-up or by opening the window is not
        // taken for a command's write.
        plat::deleteFile(prefsFile());
    }
    void TearDown() override {
        // Both hooks are static and outlive the test, while the lambdas given to them capture the
        // fixture or a test's locals. They are cleared before the base class takes the rest down.
        plat::Window::setModalResponder(nullptr);
        plat::setUrlOpener(nullptr);
        StreetTest::TearDown();
    }
    static QString prefsFile() { return plat::Folders::prefFile(QStringLiteral("QRVPrefs7")); }
    bool prefsWritten() {
        const bool written = plat::fileExists(prefsFile());
        // Asking also clears the evidence, so each call reports only what was written since the
        // call before. Calling it twice in a row gives false the second time.
        plat::deleteFile(prefsFile());
        return written;
    }
    // An index of -1 stands for an item that is not part of a menu array.
    bool menu(const char* item, int index = -1) { return w->triggerMenu(QString::fromLatin1(item), index); }
    // Closes whatever dialog the command shows modally, and names its class.
    QString modalSeen;
    void closeModals() {
        plat::Window::setModalResponder([this](plat::Window* d) {
            // The window's title is what gets recorded, and a test can tell from an empty
            // modalSeen that no dialog came up since it was last cleared.
            modalSeen = d->Title();
            d->Close();
        });
    }
};

} // namespace

TEST_F(StreetCommands, EndGameWithAndWithoutAGame) {
    // The box is modal, so its answer has to be waiting before the command runs.
    answer(1);
    menu("mnuSwyGameEnd");
    expectBox(QStringLiteral("You must be playing a game\nbefore you can end a game."), 48, QString());
    startGame();
    hearAll();
    judge(2);
    press(w->cnvGo);
    settle();
    // The score is kept so that the cancelled command can be shown to leave it alone.
    const int score = w->iGameScore;
    answer(2);
    menu("mnuSwyGameEnd");
    // Index 1 is the second box of the test; the refusal above was the first.
    EXPECT_EQ(boxes[1].text, QStringLiteral("End your game now?"));
    EXPECT_EQ(boxes[1].code, 33);
    EXPECT_EQ(boxes[1].title, QStringLiteral("End Game"));
    EXPECT_TRUE(w->bSwyGameOn) << "Cancel keeps the game";
    EXPECT_EQ(w->iGameScore, score);
    answer(1);
    menu("mnuSwyGameEnd");
    EXPECT_FALSE(w->bSwyGameOn);
    EXPECT_EQ(w->lblSkor(0)->Text.get(), QStringLiteral("0"));
    EXPECT_EQ(w->lblSkor(1)->Text.get(), QStringLiteral("10"));
    EXPECT_EQ(w->cnvChik(0)->Left.get(), -58);
    EXPECT_FALSE(prefsWritten()) << "an abandoned game saves nothing";
}

TEST_F(StreetCommands, SelectPitchIsRefusedDuringAGameAndOtherwiseSwitchesThePitch) {
    // An empty hook lets the command open its real dialog. With the fixture's own hook in place
    // the command is only counted in handovers.
    strollway::setHandoverHook({}); // the real pitch chooser
    startGame();
    answer(1);
    menu("mnuSwyPitchCx");
    expectBox(QStringLiteral("Please finish your game before changing the pitch."), 0, QString());
    EXPECT_EQ(dlgStrollwayPitchCx::existing(), nullptr);
    // The game has to be ended here, or the command would refuse again and the chooser would not
    // open.
    w->GameZap(true);
    // Pitch 0 at 119 or more opens the egg of pitch 7, so 130 lets the click below succeed
    // although pitch 7 has level 0.
    modScores::iSwyLevels(0) = 130;
    modScores::iSwyLevels(7) = 0;
    modVars::iSwyCurrentLevel = 20;
    plat::Window::setModalResponder([this](plat::Window* win) {
        auto* d = dynamic_cast<dlgStrollwayPitchCx*>(win);
        ASSERT_NE(d, nullptr);
        // The point (20, 30) is measured from the egg's corner and lies inside it.
        testsupport::click(d, d->cnvPitchCx(7), 20, 30);
    });
    menu("mnuSwyPitchCx");
    EXPECT_EQ(modVars::iSwyCurrentPitch, 7);
    EXPECT_EQ(modScores::iSwyLevels(7), 1) << "a pitch never played gets level 1";
    EXPECT_EQ(modVars::iSwyCurrentLevel, 1);
    EXPECT_EQ(w->cnvSwy->Backdrop.get(), w->welSwy(7)->Image.get()) << "the sign shows the new pitch";
    EXPECT_TRUE(prefsWritten());
    // Choosing the same pitch again still takes its highest level.
    plat::Window::setModalResponder([this](plat::Window* win) {
        auto* d = dynamic_cast<dlgStrollwayPitchCx*>(win);
        testsupport::click(d, d->cnvPitchCx(0), 20, 30);
    });
    // Pitch 7 is in force and the click takes pitch 0. The 5 set here must give way to pitch 0's
    // highest level, 130.
    modVars::iSwyCurrentLevel = 5;
    menu("mnuSwyPitchCx");
    EXPECT_EQ(modVars::iSwyCurrentLevel, 130);
}

TEST_F(StreetCommands, RandomPitchesBelowAndAtTheReleaseLevel) {
    answer(1);
    menu("mnuSwyPitchRand");
    expectBox(QStringLiteral("You are currently playing with only one pitch."), 64,
              QStringLiteral("Dirivide Rozuz Strollway"));
    EXPECT_FALSE(modVars::bSwyPitchRand);
    EXPECT_FALSE(w->mnuSwyPitchRand()->Checked());
    // 118 is one short of the limit, so the command is refused once more and a second box appears.
    // At 119 it goes through.
    modScores::iSwyLevels(0) = 118;
    answer(1);
    menu("mnuSwyPitchRand");
    EXPECT_EQ(boxes.size(), 2u);
    modScores::iSwyLevels(0) = 119;
    // No answer is prepared from here on, because no box may come: the count below is still 2. The
    // command is a switch, so the next call turns the setting off again.
    menu("mnuSwyPitchRand");
    EXPECT_TRUE(modVars::bSwyPitchRand);
    EXPECT_TRUE(w->mnuSwyPitchRand()->Checked());
    menu("mnuSwyPitchRand");
    EXPECT_FALSE(modVars::bSwyPitchRand);
    EXPECT_FALSE(w->mnuSwyPitchRand()->Checked());
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(prefsWritten()) << "Random Pitches is never stored";
}

TEST_F(StreetCommands, SpeedsReachThePreferencesOnlyWithTheNextWrite) {
    menu("mnuSwySpeed", 1);
    EXPECT_EQ(w->tmrSwyPlayer->Period.get(), 200);
    EXPECT_TRUE(w->mnuSwySpeed(1)->Checked());
    EXPECT_FALSE(w->mnuSwySpeed(0)->Checked());
    menu("mnuSwySpeed", 2);
    EXPECT_EQ(w->tmrSwyPlayer->Period.get(), 90);
    EXPECT_FALSE(prefsWritten());
    // This command writes all preferences at once and so carries the speed chosen earlier into the
    // file.
    menu("mnuSwyAnim");
    EXPECT_TRUE(modVars::bSwyAnimOff);
    EXPECT_TRUE(w->mnuSwyAnim()->Checked());
    ASSERT_TRUE(plat::fileExists(prefsFile()));
    // The value in memory is spoiled first, so the 2 found after IOPrefs(false) can only have been
    // read from the file.
    modVars::iSwySpeed = 0;
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(modVars::iSwySpeed, 2) << "the speed came with the next write";
}

TEST_F(StreetCommands, TheFourInstrumentItemsAndTheOtherInstrumentsCaption) {
    const QString other = QStringLiteral("&Other Instrument...");
    EXPECT_EQ(w->mnuSwyInst(2)->Text(), other);
    menu("mnuSwyInst", 1);
    EXPECT_EQ(modVars::iSwyInstrument, 25);
    EXPECT_EQ(w->notStrollway->Instrument(), 25);
    EXPECT_TRUE(w->mnuSwyInst(1)->Checked());
    EXPECT_EQ(w->mnuSwyInst(2)->Text(), other);
    EXPECT_TRUE(prefsWritten());
    plat::Window::setModalResponder([](plat::Window* win) {
        auto* d = dynamic_cast<dlgInstrumentSelect*>(win);
        ASSERT_NE(d, nullptr);
        // The same dialog serves two purposes, told apart by iInstrumentChoice: 0 here for a
        // single instrument, 3 for the pool of random ones in the next test.
        EXPECT_EQ(modVars::iInstrumentChoice, 0);
        // List rows count from 0 and instrument numbers from 1, so row 40 becomes instrument 41,
        // while its name is still entry 40 of the list.
        d->lstInstruments->setListIndex(40);
        d->cmdOK_Action();
    });
    menu("mnuSwyInst", 2);
    EXPECT_EQ(modVars::iSwyInstrument, 41);
    EXPECT_EQ(w->mnuSwyInst(2)->Text(), modVars::sInstrumentList(40) + QStringLiteral("..."));
    EXPECT_TRUE(w->mnuSwyInst(2)->Checked());
    EXPECT_FALSE(w->mnuSwyInst(1)->Checked());
    EXPECT_TRUE(prefsWritten());
    menu("mnuSwyInst", 0);
    EXPECT_EQ(modVars::iSwyInstrument, 1);
    EXPECT_EQ(w->mnuSwyInst(2)->Text(), modVars::sInstrumentList(40) + QStringLiteral("...")) << "Piano keeps it";
    // Random only sets a flag and the check mark. The player keeps instrument 1 until a sound is
    // due.
    menu("mnuSwyInst", 3);
    EXPECT_TRUE(modVars::bSwyInstRand);
    EXPECT_TRUE(w->mnuSwyInst(3)->Checked());
    EXPECT_EQ(w->notStrollway->Instrument(), 1) << "the next sound draws one";
    EXPECT_TRUE(prefsWritten());
}

TEST_F(StreetCommands, ChooseRandomAsksForCtrlAndEndsWithRandomize) {
    bool pool = false;
    plat::Window::setModalResponder([&](plat::Window* win) {
        auto* d = dynamic_cast<dlgInstrumentSelect*>(win);
        ASSERT_NE(d, nullptr);
        // The choice is read while the dialog is up, so a true value also proves that the dialog
        // opened.
        pool = modVars::iInstrumentChoice == 3;
        d->cmdOK_Action();
    });
    answer(1);
    menu("mnuSwyInstRandCx");
    expectBox(QStringLiteral("Please use Ctrl and the mouse button\n"
                             "to select the instruments which will be used for randomized levels."),
              32, QStringLiteral("Sonovell"));
    EXPECT_TRUE(pool);
    EXPECT_TRUE(w->mnuSwyInst(3)->Checked());
    EXPECT_TRUE(modVars::bSwyInstRand);
    EXPECT_TRUE(prefsWritten());
}

TEST_F(StreetCommands, HighScoresStatisticsAndTheWebPages) {
    strollway::setHandoverHook({}); // the real dialogs
    closeModals();
    menu("mnuSwyScores");
    EXPECT_EQ(modalSeen, QStringLiteral("Dirivide Rozuz Strollway High Scores"));
    // Without this the title of the high scores would still be there, and the emptiness check
    // below could not show that the statistics command opened nothing.
    modalSeen.clear();
    answer(1);
    menu("mnuSwyStats");
    expectBox(QStringLiteral("There are no statistics to show."), 64, QStringLiteral("Pitch Statistics"));
    EXPECT_TRUE(modalSeen.isEmpty());
    // One judged set is enough to give the statistics something to show, after which the same
    // command opens its dialog.
    startGame();
    hearAll();
    judge(0);
    press(w->cnvGo);
    settle();
    menu("mnuSwyStats");
    EXPECT_EQ(modalSeen, QStringLiteral("Dirivide Rozuz Strollway Statistics"));
    std::vector<QUrl> urls;
    // The opener only collects the addresses and reports success, so no browser is started.
    plat::setUrlOpener([&](const QUrl& u) {
        urls.push_back(u);
        return true;
    });
    menu("mnuSwyInstrux");
    menu("mnuSwyForum");
    EXPECT_EQ(urls, (std::vector<QUrl>{plat::pageUrl(settings::kStreetHelpPage), plat::pageUrl(settings::kForumPage)}));
    EXPECT_FALSE(prefsWritten());
}

TEST_F(StreetCommands, EachDialogCommandHandsOverOnceUnlessItRefuses) {
    // The fixture's hook stays in place here, so these commands are counted and no dialog opens.
    menu("mnuSwyScores");
    menu("mnuSwyLvl");
    menu("mnuSwyPitchCx");
    answer(1);
    menu("mnuSwyStats");
    EXPECT_EQ(boxes.back().text, QStringLiteral("There are no statistics to show."));
    // The whole map is compared, so the refused statistics command must not have left an entry.
    // This has to come before the look-ups with [] below, which would themselves add a missing
    // entry with 0.
    EXPECT_EQ(handovers, (std::map<strollway::Handover, int>{{strollway::Handover::HighScores, 1},
                                                             {strollway::Handover::ChooseLevel, 1},
                                                             {strollway::Handover::ChoosePitch, 1}}));
    startGame();
    answer(1);
    menu("mnuSwyPitchCx");
    EXPECT_EQ(handovers[strollway::Handover::ChoosePitch], 1) << "refused during a game";
    hearAll();
    judge(0);
    press(w->cnvGo);
    settle();
    menu("mnuSwyStats");
    EXPECT_EQ(handovers[strollway::Handover::PitchStats], 1) << "a recorded set makes a track";
}

TEST_F(StreetCommands, SelectStartingLevelWritesThePreferencesOnceClosed) {
    strollway::setHandoverHook({}); // the real dialog
    modScores::iSwyLevels(0) = 25;
    plat::Window::setModalResponder([](plat::Window* win) {
        auto* d = dynamic_cast<dlgStrollwayLevel*>(win);
        ASSERT_NE(d, nullptr);
        // Escape cancels the dialog, yet the preferences are still written once it has closed,
        // with the level unchanged.
        d->Event_KeyDown(QStringLiteral("\x1b"));
    });
    menu("mnuSwyLvl");
    EXPECT_TRUE(prefsWritten());
    EXPECT_EQ(modVars::iSwyCurrentLevel, 1);
}

TEST_F(StreetCommands, EveryKeyOfTheWindowAnswersFalseAndTheSwitchHandlerToo) {
    for (const char* k : {"1", "w", "\r", "\x1b", "\t", " ", "z"})
        EXPECT_FALSE(w->Event_KeyDown(QString::fromLatin1(k))) << k;
    answer(2);
    EXPECT_FALSE(w->_mnuSwyGameSwitch_Action(0));
}

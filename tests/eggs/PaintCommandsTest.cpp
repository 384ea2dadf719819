// The egg game's menu commands: which are enabled in and out of a game, during a drag and for
// players at different stages, and what each handler does.
#include "PaintFixture.h"
#include "platform/Files.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shell/dlgAbout.h"
#include "shell/modActions.h"

using testsupport::PaintTest;

namespace {

// Runs the egg game's menu commands by name and checks when they are enabled, what they ask, what
// they write and which window they hand over to. Progress, scores and current level are set
// directly in the shared variables, and a game is then started or left out to reach the state
// wanted. Message boxes and handovers are recorded by the fixture, so a refused command shows as
// an unchanged record. Where a value must be saved, the file is deleted or the variable altered
// first, so that old data cannot satisfy the check.
class PaintCommands : public PaintTest {
protected:
    void TearDown() override {
        // Both hooks are global and would otherwise stay in force for the next test, so they are
        // cleared before the base fixture takes the window down.
        plat::setUrlOpener(nullptr);
        plat::Window::setModalResponder(nullptr);
        PaintTest::TearDown();
    }
    // An index of -1 stands for a command that is not a member of a menu array.
    bool menu(const char* item, int index = -1) { return w->triggerMenu(QString::fromLatin1(item), index); }
    // The enabled items as a string of flags, in a fixed order.
    std::string enabled() {
        // Enabling is worked out on refresh, so without this call the flags could describe the
        // state before the latest change.
        w->refreshMenus();
        static const std::pair<const char*, int> items[] = {
            {"mnuPntLvl", -1},        {"mnuPntLvlUp", -1},       {"mnuPntGameSz", 0},          {"mnuPntGameSz", 1},
            {"mnuPntGameSz", 2},      {"mnuPntGameSz", 3},       {"mnuPntStats", -1},          {"mnuPntSnapStat", -1},
            {"mnuPntStatExport", -1}, {"mnuPntGameSwitch", 0},   {"mnuPntQuit", -1},           {"mnuPntAnim", -1},
            {"mnuPntInstrux", -1},    {"mnuPaintShorties", -1},  {"mnuPaintShortiesShow", -1}, {"mnuPntScores", -1},
            {"mnuPntRestart", -1},    {"mnuPaintHelpStats", -1}, {"mnuPntForum", -1},          {"mnuPntAbout", -1}};
        std::string s;
        for (auto [name, index] : items)
            s += w->menuBar()->item(QString::fromLatin1(name), index)->Enabled() ? 'x' : '.';
        return s;
    }
};

TEST_F(PaintCommands, EnablingFollowsTheGameAndThePlayer) {
    // One flag per item: Game Level, Level Up, the four sizes, Game Statistics, Level-up
    // Statistics, Export, a game switch, Quit, Animation Off, Instructions Off, Keyboard
    // Shortcuts, Display Keyboard Shortcuts, High Scores, Restart, the statistics help, Forum, About.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* flags;
    };
    // clang-format off
    const Case cases[] = {
        {"a new player outside a game", [] {}, "..x...x.xxxxxx.x.xxx"},
        {"in a game", [this] { startGame(0, paint::Small); }, "......x.xxxxx.xxxxxx"},
        {"an egg in the hand", [this] {
             // Only the flag is set, with no real press. The expected flags equal those of a plain
             // game: holding an egg disables no item, and the commands themselves have to hold
             // back.
             startGame(0, paint::Small);
             w->bDragger = true;
         }, "......x.xxxxx.xxxxxx"},
        {"Medium open at level 1", [] { reach(0, 1); }, "..xx..xxxxxxxx.x.xxx"},
        {"level 3 reached, playing level 1 at Large open there", [] {
             // Level and size indices count from 0, so level 3 is index 2. Playing index 0, below
             // the highest level reached, leaves all four sizes open.
             reach(2, 0);
             modVars::iPaintCurLevel = 0;
             modVars::iPaintCurSize = 2;
         }, "x.xxxxxxxxxxxx.x.xxx"},
        {"level 3 reached, on level 3", [] {
             // On the highest level reached only the sizes opened so far can be chosen. With size
             // index 0 reached there, that is Small alone, so the flags for the other three are
             // off.
             reach(2, 0);
             modVars::iPaintCurLevel = 2;
         }, "x.x...xxxxxxxx.x.xxx"},
        {"the five Small scores above 400: Level Up", [] { fiveAbove(0, 0, 401); }, ".xx...x.xxxxxx.x.xxx"},
        {"... also in a game", [this] {
             fiveAbove(0, 0, 401);
             startGame(0, paint::Small);
         }, ".x....x.xxxxx.xxxxxx"},
        {"... and after the last level", [] {
             // Index 10 with size 3 is the far end of the progress, and Level Up stays enabled
             // there once the five scores are high enough.
             reach(10, 3);
             modVars::iPaintCurLevel = 10;
             fiveAbove(10, 3, 4001);
         }, "xxxxxxxxxxxxxx.x.xxx"},
        // Last: it leaves level 2 in the score file.
        {"a restart's end slide: the new game keeps the level and size", [this] {
             reach(1, 1);
             startGame(1, paint::Medium);
             answer(1);
             w->GameRestart();
             // An ASSERT inside a lambda leaves only the lambda. The comparison of flags for this
             // case still runs after a failure here.
             ASSERT_FALSE(w->bGameOn);
         }, "......xxxxxxxx.x.xxx"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        c.setUp();
        EXPECT_EQ(enabled(), c.flags);
        // The current size keeps its mark, in a game too.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w->mnuPntGameSz(i)->Checked(), i == modVars::iPaintCurSize) << i;
        w->bDragger = false;
        w->Close();
        plat::Clock::advance(1);
        // Scores are shared between the cases. Left in place, five high ones would enable Level Up
        // in the next case as well.
        modVars::iPaintScores.fill(0);
    }
}

TEST_F(PaintCommands, SizeChoiceIsWrittenAtOnce) {
    open();
    reach(0, 3);
    const QString file = plat::Folders::prefFile(QStringLiteral("QRVPaintScores"));
    // The repeated 2 covers choosing the current size again. The file is deleted before every
    // choice, so finding it afterwards proves that this choice wrote it.
    for (int size : {2, 2, 0}) {
        plat::deleteFile(file);
        EXPECT_TRUE(menu("mnuPntGameSz", size));
        EXPECT_EQ(modVars::iPaintCurSize, size);
        EXPECT_TRUE(plat::fileExists(file)) << "also for the size already chosen";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w->mnuPntGameSz(i)->Checked(), i == size);
    }
    // Puts a wrong size in memory only. Reading the file must bring back 0, the last choice made
    // in the loop.
    modVars::iPaintCurSize = 3;
    modInputOutput::IOPaintScores(false);
    EXPECT_EQ(modVars::iPaintCurSize, 0);
}

TEST_F(PaintCommands, LevelUpAsksInAGameThenHandsOverAndCloses) {
    open();
    fiveAbove(0, 0, 500);
    startGame(0, paint::Small);
    // First the refusal: the question appears, but no handover is made and the window stays open.
    // Answer 1 then goes through with the same command.
    answer(2);
    EXPECT_TRUE(menu("mnuPntLvlUp"));
    expectBox(QStringLiteral("Abandon your current game?"), 33, QStringLiteral("Dirivide Rozuz Tintsmith"));
    EXPECT_EQ(handovers[paint::Handover::LevelUpTest], 0);
    EXPECT_FALSE(w->isClosed());
    const QString prefs = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    // Deleted while the game is still open, so the file found after the handover must have been
    // written on the way out.
    plat::deleteFile(prefs);
    answer(1);
    menu("mnuPntLvlUp");
    EXPECT_EQ(handovers[paint::Handover::LevelUpTest], 1);
    EXPECT_TRUE(w->isClosed());
    EXPECT_TRUE(plat::fileExists(prefs));
    int tallied = 0;
    for (int p = 0; p < 180; ++p) tallied += modVars::iPaintStatsPitch(0, 0, p, 0);
    EXPECT_EQ(tallied, 0) << "the dropped game adds nothing";
    // Outside a game: no question.
    plat::Clock::advance(1);
    open();
    fiveAbove(0, 0, 500);
    menu("mnuPntLvlUp");
    // Still the two boxes from before, one refused and one accepted, while the handover count has
    // gone up to 2.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(handovers[paint::Handover::LevelUpTest], 2);
}

TEST_F(PaintCommands, StatisticsWindowsAndTheirRefusal) {
    open();
    answer(1);
    EXPECT_FALSE(menu("mnuPntStats")) << "no game played yet";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("You have not yet played any games."));
    EXPECT_EQ(boxes[0].code, 64);
    EXPECT_EQ(handovers[paint::Handover::PitchStats], 0);
    // One game at the first level and size is enough to turn the refusal into a handover.
    modVars::iPaintGamesPlayed(0, 0) = 1;
    EXPECT_TRUE(menu("mnuPntStats"));
    EXPECT_EQ(handovers[paint::Handover::PitchStats], 1);
    EXPECT_FALSE(w->Visible()) << "hidden while the statistics show";
    // The first statistics command hid the window. It is shown again so that the second command
    // can be seen to hide it too.
    w->Show();
    reach(0, 1);
    EXPECT_TRUE(menu("mnuPntSnapStat"));
    EXPECT_EQ(handovers[paint::Handover::LevelUpStats], 1);
    EXPECT_FALSE(w->Visible());
}

TEST_F(PaintCommands, AnimationOffIsRefusedWhileAnythingMoves) {
    open();
    modVars::bPntAnimOff = false;
    w->tmrCartonSlide->Mode = 2;
    // Calls the handler directly, so the refusal seen is the handler's own and does not rest on
    // the item being disabled. It returns false and leaves both the setting and the mark alone.
    EXPECT_FALSE(w->_mnuPntAnim_Action());
    EXPECT_FALSE(modVars::bPntAnimOff);
    EXPECT_FALSE(w->mnuPntAnim()->Checked());
    w->tmrCartonSlide->Mode = 0;
    w->tmrCartonBounce->Mode = 2; // the bounce does not count
    EXPECT_TRUE(w->_mnuPntAnim_Action());
    EXPECT_TRUE(modVars::bPntAnimOff);
    EXPECT_TRUE(w->mnuPntAnim()->Checked());
}

TEST_F(PaintCommands, InstructionsOffIsWrittenAtOnce) {
    open();
    const QString prefs = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    plat::deleteFile(prefs);
    EXPECT_TRUE(menu("mnuPntInstrux"));
    EXPECT_TRUE(modVars::bPntInstruxOff);
    EXPECT_TRUE(w->mnuPntInstrux()->Checked());
    EXPECT_FALSE(w->lblInstruxP->Visible);
    ASSERT_TRUE(plat::fileExists(prefs));
    // Changed in memory only, so the true that comes back can only be the value in the file.
    modVars::bPntInstruxOff = false;
    modInputOutput::IOPrefs(false);
    EXPECT_TRUE(modVars::bPntInstruxOff);
    // Texts keep being set while it is hidden; turned on, the last one shows.
    startGame(0, paint::Small);
    // A second use of the command turns the instructions on again. The text was set by startGame
    // while the label was hidden and must not have been lost.
    menu("mnuPntInstrux");
    EXPECT_TRUE(w->lblInstruxP->Visible);
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click an egg to hear its tone."));
}

TEST_F(PaintCommands, DisplayKeyboardShortcutsTogglesTheLabelsInPlay) {
    open();
    reach(3, 0);
    modVars::bPntShowShorties = false;
    startGame(3, paint::Small);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(w->lblShorty(i)->Visible);
    // The command has to bring all labels to one state. If it flipped each label separately, label
    // 2 would go dark here while the others lit up.
    w->lblShorty(2)->Visible = true; // out of step with label 0
    EXPECT_TRUE(menu("mnuPaintShortiesShow"));
    // In this game at level index 3, five labels belong to the play, 0 to 4. The other seven must
    // stay hidden even when the display is on.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->lblShorty(i)->Visible.get(), i <= 4) << i;
    EXPECT_TRUE(modVars::bPntShowShorties);
    EXPECT_TRUE(w->mnuPaintShortiesShow()->Checked());
    menu("mnuPaintShortiesShow");
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(w->lblShorty(i)->Visible) << i;
    EXPECT_FALSE(modVars::bPntShowShorties);
}

TEST_F(PaintCommands, HelpAndForumOpenTheirPages) {
    open();
    QList<QUrl> opened;
    plat::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    EXPECT_TRUE(menu("mnuPaintHelpStats"));
    EXPECT_TRUE(menu("mnuPntForum"));
    EXPECT_EQ(opened, (QList<QUrl>{plat::pageUrl(settings::kPaintStatsHelpPage), plat::pageUrl(settings::kForumPage)}));
}

TEST_F(PaintCommands, CommandsThatOpenAWindowWaitWhileAnEggIsHeld) {
    open();
    // Everything else these commands need is provided: a size reached, games played and five high
    // scores. What remains to stop them is the egg in the hand.
    reach(0, 1);
    modVars::iPaintGamesPlayed(0, 0) = 3;
    fiveAbove(0, 1, 2000);
    startGame(0, paint::Small);
    const int e = eggOf(0);
    auto [x, y] = centre(w->cnvEgg(e));
    // A press without a release keeps the egg held through all the commands that follow.
    w->mousePress(x, y);
    ASSERT_TRUE(w->bDragger);
    for (const char* item : {"mnuPntLvlUp", "mnuPntStats", "mnuPntSnapStat", "mnuPntStatExport", "mnuPntScores",
                             "mnuPntRestart", "mnuPntAbout"})
        menu(item);
    menu("mnuPntGameSwitch", 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(handovers.empty());
    EXPECT_TRUE(w->bDragger) << "the egg is still in the hand";
    EXPECT_EQ(dlgAbout::existing(), nullptr);
    // Quit first puts the egg down, then asks.
    answer(2);
    // The egg goes back before the question is asked, so even a refused quit leaves nothing in the
    // hand and the egg with its normal picture.
    menu("mnuPntQuit");
    EXPECT_FALSE(w->bDragger);
    EXPECT_EQ(w->iEggDrag, -1);
    EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), imgPEgg00());
    ASSERT_EQ(boxes.size(), 1u);
    // The release that belongs to the earlier press arrives late. With the egg already put down it
    // must not count as a drop, so the score stays at 0.
    w->mouseRelease(x, y);
    EXPECT_EQ(w->iScoreTotal, 0);
}

} // namespace

// Switching between games and quitting, with the questions' exact texts, codes and titles,
// on stand-ins of the four games; and the stand-ins of the games not built yet.
#include "ShellTest.h"
#include "StandInGames.h"
#include "platform/Files.h"
#include "shell/GameRegistry.h"
#include "shell/modActions.h"

using shelltest::Note;
using shelltest::ShellTest;
using testsupport::StandInGame;

namespace {

// Each test starts with the launcher on screen and the splash already closed, working on the games
// the program registers. Tests that open, close or inspect game windows use the derived fixture
// instead.
class SwitchQuitTest : public ShellTest {
protected:
    frmMain* m = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        // The base SetUp has to come first, since it resets the shared state that the start-up run
        // inside launcher() then fills.
        m = launcher();
    }
};

// The same on stand-ins in place of the registered games.
class SwitchQuitStandIns : public SwitchQuitTest {
protected:
    testsupport::StandInGames games;
};

// The comparison covers order as well as content: the registry must list 0 to 3 ascending. Numbers
// just outside that range give an empty name or a null window.
TEST_F(SwitchQuitTest, EveryGameNumberIsRegisteredOnceUnderItsName) {
    std::vector<std::pair<int, QString>> registered;
    for (const shell::GameEntry& g : shell::games()) registered.push_back({g.number, g.name});
    const std::vector<std::pair<int, QString>> want{
        {0, "Dirivide Rozuz Strollway"}, {1, "Interval Boxlift"}, {2, "Lilyvault"}, {3, "Dirivide Rozuz Tintsmith"}};
    EXPECT_EQ(registered, want);
    EXPECT_EQ(modActions::GameName(4), QString());
    EXPECT_EQ(modActions::GameWindow(-1), nullptr);
    EXPECT_EQ(modActions::ExistingGameWindow(4), nullptr);
}

TEST_F(SwitchQuitTest, QuestionNamesTheTarget) {
    const std::pair<int, const char*> table[] = {{0, "Quit to Dirivide Rozuz Strollway?"},
                                                 {1, "Quit to Interval Boxlift?"},
                                                 {2, "Quit to Lilyvault?"},
                                                 {3, "Quit to Dirivide Rozuz Tintsmith?"}};
    for (auto [to, text] : table) {
        answer(2);
        // The source must differ from the target: targets 0, 1 and 2 are asked for from game 3,
        // and target 3 from game 0. The answer 2 cancels, so no switch follows.
        modActions::SwitchToGame(to == 3 ? 0 : 3, to);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, QString::fromLatin1(text));
        EXPECT_EQ(boxes.back().code, 33);
        EXPECT_EQ(boxes.back().title, QStringLiteral("Switch Game"));
    }
}

TEST_F(SwitchQuitStandIns, CancelLeavesTheGameButTheCadenceIsAlreadySilenced) {
    frmMain::instance()->PlayMainChord(1, 60);
    auto* street = StandInGame<0>::instance();
    street->bGameOn = true;
    // Drops the chord's own note-ons: notesOf moves its mark to the end of the recording, so the
    // next call returns only what was sent after this point.
    notesOf("notMain");
    std::vector<Note> atQuestion;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        // Read while the question is still up, so these notes were sent before any answer was
        // given. Three entries with velocity 0 are the note-offs of the chord.
        atQuestion = notesOf("notMain");
        return 2;
    });
    modActions::SwitchToGame(0, 2);
    EXPECT_EQ(atQuestion.size(), 3u);
    for (const Note& n : atQuestion) EXPECT_EQ(n.velocity, 0);
    EXPECT_EQ(StandInGame<0>::existing(), street);
    EXPECT_TRUE(street->bGameOn);
    EXPECT_EQ(StandInGame<2>::existing(), nullptr);
}

TEST_F(SwitchQuitStandIns, OkShowsTheTargetBeforeTheSourceCloses) {
    auto* street = StandInGame<0>::instance();
    EXPECT_FALSE(m->Visible());
    bool targetShownFirst = false;
    // Runs as the source closes; it is true only if the target already exists and is visible at
    // that moment.
    street->onClose = [&] { targetShownFirst = StandInGame<2>::existing() && StandInGame<2>::existing()->Visible(); };
    const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    // Start-up has already written this file, so it is removed here; finding it again after the
    // switch proves a new write.
    plat::deleteFile(prefsFile);
    street->widget()->move(10, 120); // room for a window of another size
    // Taken before the switch, because the source window is gone by the time the target's position
    // is checked.
    const QRect sourceFrame = street->widget()->frameGeometry();
    answer(1);
    modActions::SwitchToGame(0, 2);
    EXPECT_TRUE(targetShownFirst);
    testsupport::expectCentredOver(StandInGame<2>::existing()->widget(), sourceFrame);
    EXPECT_EQ(StandInGame<0>::existing(), nullptr);
    EXPECT_TRUE(plat::fileExists(prefsFile)); // the source's close wrote the preferences
    ASSERT_NE(StandInGame<2>::existing(), nullptr);
    EXPECT_EQ(StandInGame<2>::existing()->openings, 1); // the target's open read its files
    EXPECT_FALSE(frmMain::existing()->Visible());       // the launcher stays hidden
}

// The flag set on the first window is the evidence: a reused window would still have it on. Items
// count from 0 and leave out the caller, so game 2 offers 0, 1, 3 and its item 2 is game 3.
TEST_F(SwitchQuitStandIns, ComingBackMakesTheWindowAfresh) {
    auto* first = StandInGame<2>::instance();
    first->bGameOn = true;
    answer(1);
    first->SwitchAction(2); // item 2 of the chord game: the egg-dyeing game
    ASSERT_NE(StandInGame<3>::existing(), nullptr);
    EXPECT_EQ(StandInGame<2>::existing(), nullptr);
    answer(1);
    StandInGame<3>::existing()->SwitchAction(2); // item 2 of the egg-dyeing game: the chord game
    ASSERT_NE(StandInGame<2>::existing(), nullptr);
    EXPECT_FALSE(StandInGame<2>::existing()->bGameOn);
}

// The remaining games keep their number order, so game 0 offers 1, 2, 3 and game 3 offers 0, 1, 2.
TEST_F(SwitchQuitStandIns, SwitchItemsSkipTheCallersOwnGame) {
    const std::pair<const char*, std::vector<QString>> table[] = {
        {"mnuSwyGameSwitch", {"Quit to Interval Boxlift", "Quit to Lilyvault", "Quit to Dirivide Rozuz Tintsmith"}},
        {"mnuPntGameSwitch", {"Quit to Dirivide Rozuz Strollway", "Quit to Interval Boxlift", "Quit to Lilyvault"}}};
    const plat::MenuBar* bars[] = {StandInGame<0>::instance()->menuBar(), StandInGame<3>::instance()->menuBar()};
    for (int i = 0; i < 2; ++i) {
        std::vector<QString> captions;
        for (plat::MenuItem* it : bars[i]->items(QString::fromLatin1(table[i].first))) captions.push_back(it->Text());
        EXPECT_EQ(captions, table[i].second);
    }
}

TEST_F(SwitchQuitTest, QuitEverythingAsksOnlyWhenAGameRuns) {
    EXPECT_TRUE(modActions::QuitEverything(false));
    EXPECT_TRUE(boxes.empty());
    answer(2);
    EXPECT_FALSE(modActions::QuitEverything(true));
    answer(1);
    EXPECT_TRUE(modActions::QuitEverything(true));
    // Three calls but two boxes: the call with false returned true without asking.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Abandon your current game?"));
    EXPECT_EQ(boxes[0].code, 49);
    EXPECT_EQ(boxes[0].title, QString());
}

TEST_F(SwitchQuitStandIns, GameQuitCancelledKeepsEverythingThenOkClosesAll) {
    auto* street = StandInGame<0>::instance();
    street->bGameOn = true;
    // Only the difference from this count is checked, so quits made earlier do not matter.
    const int quits = modActions::quitCount();
    answer(2);
    street->QuitAction();
    EXPECT_EQ(modActions::quitCount(), quits);
    EXPECT_EQ(StandInGame<0>::existing(), street);

    const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    plat::deleteFile(prefsFile);
    answer(1);
    street->Event_CloseRequest(); // Alt+F4 asks the same question
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    // A closed window may still be listed, so the check accepts an empty list or one whose windows
    // all report closed.
    EXPECT_TRUE(plat::Window::openWindows().empty() ||
                std::all_of(plat::Window::openWindows().begin(), plat::Window::openWindows().end(),
                            [](plat::Window* w) { return w->isClosed(); }));
    EXPECT_TRUE(plat::fileExists(prefsFile));
}

TEST_F(SwitchQuitStandIns, GameQuitWithNoGameRunningAsksNothing) {
    auto* eggs = StandInGame<3>::instance();
    const int quits = modActions::quitCount();
    eggs->triggerMenu(QStringLiteral("mnuPntQuit"));
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(boxes.empty());
}

} // namespace

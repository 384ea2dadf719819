// The benchmark window's opening, menu commands, keys and ways out: the options that outlive
// the window and those that start again, Auto Drop's question, Show Hint, See Results and
// Quit Benchmarks, help and About, and the key map.
#include "BenchmarkFixture.h"
#include "interval/frmHTestScores.h"
#include "platform/Files.h"
#include "shared/Settings.h"
#include "shell/dlgAbout.h"
#include "shell/dlgGenericOK.h"
#include <set>

using namespace testsupport;

namespace {

// Drives the benchmark window through its menu, keys and close requests, and checks the state a
// player would meet. Tests seed modVars and modHTestVars first, because opening the window reads
// them, then openBench() fetches the window into win. A command that leaves the window makes win
// stale, so it is fetched again before further use. Items are scripted before Return opens them,
// and time moves only when a test advances the manual clock.
class BenchmarkCommands : public BenchmarkPlay {};

// Kind 0 holds 2 stored benchmarks and so opens as #3, the count plus one. iWhichTest is left at 4
// on purpose: if opening kept it, the title would name Double Notes with #6.
TEST_F(BenchmarkCommands, OpensAtTwoNotesWithItsNumberAndTheDesignedCadence) {
    modVars::iNumBenchH(0) = 2;
    modVars::iNumBenchH(4) = 5;
    modHTestVars::iWhichTest = 4;
    openBench();
    EXPECT_EQ(modHTestVars::iWhichTest, 0);
    EXPECT_EQ(win->Title(), "Interval Boxlift Benchmark #3 - Two Notes");
    EXPECT_EQ(win->txtMessage->Text.get(), htest::message(1));
    EXPECT_EQ(win->txtItems->Text.get(), "60");
    EXPECT_EQ(win->txtDegree(1)->Text.get(), "Minor 2nd");
    EXPECT_EQ(win->BackColor, modVars::BC);
    EXPECT_TRUE(item("mnuChordsSlow")->Checked());
    EXPECT_FALSE(item("mnuChordsFast")->Checked());
    EXPECT_EQ(win->tmrPlayChord->Period.get(), 1250) << "marked Slower, yet the designed period";
    EXPECT_TRUE(item("mnuHint")->Checked());
    EXPECT_EQ(modHTestVars::sUserNameH, "Somebody");
    for (int r = 0; r < 12; ++r) EXPECT_EQ(modHTestVars::iPitchesAvailable(r), 5);

    // Kind 5 was given no count here, so its number is 1. Going on from a double kind to a single
    // one shows that the switch also undoes things: the second box hides and the first moves from
    // 287 back to 313.
    chooseKind(5);
    EXPECT_EQ(win->Title(), "Interval Boxlift Benchmark #1 - Double Notes Advanced");
    EXPECT_EQ(win->txtDegree(1)->Text.get(), "Di / Ra") << "solfege";
    EXPECT_EQ(win->recChoix(0)->Left.get(), 287);
    EXPECT_TRUE(win->recChoix(1)->Visible);
    chooseKind(2);
    EXPECT_EQ(win->recChoix(0)->Left.get(), 313);
    EXPECT_FALSE(win->recChoix(1)->Visible);
    EXPECT_EQ(win->txtDegree(0)->Text.get(), "Octave (Tonic)");

    win->Close();
    // The name changes while the window is closed, so only the reopening could overwrite it.
    // "Somebody" above was the fallback after a fresh reset.
    modHTestVars::sUserNameH = "Mira";
    openBench();
    EXPECT_EQ(modHTestVars::sUserNameH, "Mira") << "a name from the files stays";
}

// Changes auto play, Auto Drop, speed and hint away from their opening state, then reopens the
// window to see which changes last.
TEST_F(BenchmarkCommands, AutoOptionsOutliveTheWindowAndSpeedsStartAgain) {
    openBench();
    menu("mnuAutoPlayH");
    // The responder has to be in place before the menu call, since the modal question is answered
    // inside that call. It stays installed until another one replaces it.
    plat::Window::setModalResponder([](plat::Window* w) {
        if (auto* d = dynamic_cast<dlgGenericOK*>(w)) d->cmdOK->Push();
    });
    menu("mnuAutoDrop");
    EXPECT_EQ(modVars::iGenericOKCancelBug, 2);
    EXPECT_TRUE(modVars::sGenericOKCancel.startsWith("Are you sure you want to enable autodrop?\n"));
    menu("mnuChordsFast");
    EXPECT_EQ(win->tmrPlayChord->Period.get(), 800);
    menu("mnuHint");
    menu("mnuQuit");
    plat::Clock::advance(1);

    openBench();
    EXPECT_TRUE(item("mnuAutoPlayH")->Checked());
    EXPECT_TRUE(item("mnuAutoDrop")->Checked());
    EXPECT_TRUE(item("mnuChordsSlow")->Checked());
    EXPECT_FALSE(item("mnuChordsFast")->Checked());
    // The period must go back along with the check mark: 800 left over from Faster would
    // contradict the Slower mark.
    EXPECT_EQ(win->tmrPlayChord->Period.get(), 1250);
    EXPECT_TRUE(item("mnuHint")->Checked());
    EXPECT_TRUE(win->recHint->Visible);

    // Off without a question; on again asks each time, and Cancel leaves it off.
    menu("mnuAutoDrop");
    EXPECT_FALSE(item("mnuAutoDrop")->Checked());
    // Replaces the responder that pressed OK, so the same menu command now meets a refusal.
    plat::Window::setModalResponder([](plat::Window* w) {
        if (auto* d = dynamic_cast<dlgGenericOK*>(w)) d->cmdCancel->Push();
    });
    menu("mnuAutoDrop");
    EXPECT_FALSE(item("mnuAutoDrop")->Checked());
    menu("mnuAutoPlayH");
    EXPECT_FALSE(item("mnuAutoPlayH")->Checked());
}

// Hiding the hint moves both counter texts down by 36, from 421 to 457 and from 433 to 469, so the
// 12 between them is kept. The second toggle must restore the exact positions.
TEST_F(BenchmarkCommands, ShowHintMovesTheCounter) {
    openBench();
    menu("mnuHint");
    EXPECT_FALSE(item("mnuHint")->Checked());
    EXPECT_FALSE(win->recHint->Visible);
    EXPECT_FALSE(win->StaticText1->Visible);
    EXPECT_EQ(win->txtItems->Top.get(), 457);
    EXPECT_EQ(win->txtRemaining->Top.get(), 469);
    menu("mnuHint");
    EXPECT_TRUE(win->recHint->Visible);
    EXPECT_TRUE(win->StaticText1->Visible);
    EXPECT_EQ(win->txtItems->Top.get(), 421);
    EXPECT_EQ(win->txtRemaining->Top.get(), 433);
}

TEST_F(BenchmarkCommands, SeeResultsWaitsForTheFirstTwoNotesBenchmark) {
    // Four stored benchmarks of another kind must not open the results; only the count of kind 0
    // decides.
    modVars::iNumBenchH(3) = 4;
    openBench();
    // The draw is queued before Return because opening the item consumes it. The item is then open
    // when the results are refused, which lets the test see that the refusal does not disturb it.
    script(0, 60, {8});
    press("\r");
    answer(1);
    menu("mnuScores");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please complete the initial benchmark\nin order to view the results.");
    EXPECT_EQ(boxes[0].code, 0);
    EXPECT_EQ(frmHarmonicTest::existing(), win);
    EXPECT_TRUE(win->LabelWanted()) << "the item stays open";

    // Raises the count of kind 0 to 1 and writes its file, so the same command now passes and the
    // results window replaces this one.
    storeOne(0);
    menu("mnuScores");
    EXPECT_EQ(frmHarmonicTest::existing(), nullptr);
    ASSERT_NE(frmHTestScores::existing(), nullptr);
    EXPECT_TRUE(frmHTestScores::existing()->Visible());
}

TEST_F(BenchmarkCommands, QuitAndACloseRequestGoBackToTheIntervalGame) {
    for (bool request : {false, true}) {
        SCOPED_TRACE(request);
        openBench();
        // Closing the widget takes the path of a close request from the desktop, which must end in
        // the same place as the menu command.
        if (request) win->widget()->close();
        else menu("mnuQuit");
        EXPECT_EQ(frmHarmonicTest::existing(), nullptr);
        ASSERT_NE(frmHarmonicGame::existing(), nullptr);
        EXPECT_TRUE(frmHarmonicGame::existing()->Visible());
        // The game is closed again so that the next round cannot find this round's window and pass
        // by mistake.
        frmHarmonicGame::existing()->Close();
        plat::Clock::advance(1);
    }
}

// The benchmark window and its results stand in for the game and for each other: each opens
// over the window it takes the place of, wherever the player left that one; the game comes
// back where it was left.
TEST_F(BenchmarkCommands, TheBenchmarkAndItsResultsOpenOverTheWindowTheyTakeThePlaceOf) {
    harmonic::setHandoverHook({}); // the real benchmark window
    storeOne(0);                   // results to see
    // The corner is tried as well, because a position of zero must be kept like any other.
    for (const QPoint at : {QPoint(20, 10), QPoint(0, 0)}) {
        SCOPED_TRACE(testing::Message() << "game at " << at.x() << "," << at.y());
        open()->widget()->move(at);
        // Each frame is copied before the command that leaves its window, as the window may be
        // gone when the next one is compared with it.
        const QRect gameFrame = w->widget()->frameGeometry();
        ASSERT_TRUE(w->triggerMenu(QStringLiteral("mnuTest")));
        // Fetches the window that the game's menu command has opened, so that win no longer points
        // at one from the previous round.
        ASSERT_NE(openBench(), nullptr);
        testsupport::expectCentredOver(win->widget(), gameFrame);
        const QRect benchFrame = win->widget()->frameGeometry();
        menu("mnuScores");
        frmHTestScores* res = frmHTestScores::existing();
        ASSERT_NE(res, nullptr);
        testsupport::expectCentredOver(res->widget(), benchFrame);
        const QRect resultsFrame = res->widget()->frameGeometry();
        ASSERT_TRUE(res->triggerMenu(QStringLiteral("mnuQuit")));
        ASSERT_NE(openBench(), nullptr);
        testsupport::expectCentredOver(win->widget(), resultsFrame);
        menu("mnuQuit");
        ASSERT_NE(frmHarmonicGame::existing(), nullptr);
        // The game returns to its own old place and is not centred over the window just left.
        EXPECT_EQ(frmHarmonicGame::existing()->widget()->pos(), at);
        plat::Clock::advance(1);
    }
}

TEST_F(BenchmarkCommands, HelpAndAbout) {
    QUrl opened;
    // Catches the address instead of starting a browser, and returns true to report that the page
    // opened.
    plat::setUrlOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    openBench();
    menu("mnuIBenchHelp");
    EXPECT_EQ(opened, plat::pageUrl(settings::kBenchmarkHelpPage));
    // The opener holds a reference to the local variable opened, so it must be removed before the
    // test ends.
    plat::setUrlOpener(nullptr);
    menu("mnuAbout");
    ASSERT_NE(dlgAbout::existing(), nullptr);
    EXPECT_EQ(frmHarmonicTest::existing(), win) << "the window stays as it was";
}

TEST_F(BenchmarkCommands, KeysChooseTilesOnlyWhileALabelIsWanted) {
    openBench();
    chooseKind(4);
    script(4, 60, {5, 4});
    press("\r");
    plat::Clock::advance(3000);
    press("u");
    EXPECT_FALSE(win->IsMoving()) << "during the cadence a letter does nothing";
    // Together with the 3000 above this makes 8250 ms since Return, by which time the cadence and
    // the item's notes are over.
    plat::Clock::advance(5250);
    ASSERT_TRUE(win->LabelWanted());
    press("U");
    EXPECT_EQ(win->iNoteGuess[0], 0);
    // A slot without a choice holds -1. The same letter is accepted further down, once the first
    // label has landed.
    press("a");
    EXPECT_EQ(win->iNoteGuess[1], -1) << "keys do nothing while a label flies";
    settle();
    press("\x03");
    EXPECT_FALSE(win->IsMoving()) << "keypad Enter does nothing";
    // Tile 4 also answers to "l", the key the fixture uses for it, so a tile can have more than
    // one key. Capitals work like small letters.
    press("A");
    EXPECT_EQ(win->iNoteGuess[1], 4);
    settle();
    press("s");
    EXPECT_FALSE(win->IsMoving()) << "both slots are full";
    // Tile 0 is not among the drawn classes 5 and 4. A wrong answer is submitted all the same and
    // takes the counter from 60 to 59.
    press("'");
    EXPECT_EQ(win->txtItems->Text.get(), "59") << "the apostrophe submits as Return does";
}

// The menu bar keeps every shortcut to one item.
TEST_F(BenchmarkCommands, EveryShortcutIsUsedOnce) {
    openBench();
    std::set<QString> seen;
    // The function is named and captured by reference so that it can call itself for submenus of
    // any depth.
    std::function<void(const plat::MenuItem&)> walk = [&](const plat::MenuItem& it) {
        // Items without a shortcut are skipped, since their empty strings would count as
        // duplicates of each other. For the rest, insert reports false when the key is already in
        // the set.
        if (!it.KeyboardShortcut().isEmpty()) {
            EXPECT_TRUE(seen.insert(it.KeyboardShortcut()).second) << it.Name().toStdString();
        }
        for (const auto& c : it.children()) walk(*c);
    };
    for (const auto& m : mnuHarmonicTest()->menus()) walk(*m);
}

} // namespace

namespace {

// What the two windows' designs must keep: pictures of their canvas's size, and the overlaps
// the play relies on (a later control lies above an earlier one).
TEST_F(BenchmarkCommands, DesignsKeepPictureSizesAndTheOverlapsThePlayNeeds) {
    storeOne(0);
    openBench();
    // The results window is created directly, because See Results would close the benchmark window
    // and both are needed at once.
    frmHTestScores* res = frmHTestScores::instance();
    for (plat::Window* w : {static_cast<plat::Window*>(win), static_cast<plat::Window*>(res)}) {
        for (auto* c : w->controls()) {
            auto* cv = dynamic_cast<plat::Canvas*>(c);
            // Controls that are not canvases, and canvases without a picture, have no size to
            // compare.
            if (!cv || !cv->Backdrop.get()) continue;
            EXPECT_EQ(cv->Backdrop.get()->Width(), cv->Width.get()) << cv->Name().toStdString() << cv->Index;
            EXPECT_EQ(cv->Backdrop.get()->Height(), cv->Height.get()) << cv->Name().toStdString() << cv->Index;
        }
    }
    auto above = [](const plat::Control* upper, const plat::Control* lower) {
        return upper->creationOrder() > lower->creationOrder();
    };
    for (int m = 0; m < 2; ++m) {
        // A label in flight must pass over the boxes and tiles, yet go behind the basket when it
        // is put back, so the movers belong between these layers.
        EXPECT_TRUE(above(win->cnvMover(m), win->recChoix(0)));
        EXPECT_FALSE(above(win->cnvMover(m), win->cnvBasket)) << "labels sink behind the basket";
        for (int r = 0; r < 12; ++r) EXPECT_TRUE(above(win->cnvMover(m), win->cnvLabel(r)));
    }
    // Three layers make up the button: the text above the face, and the face above the picture.
    EXPECT_TRUE(above(win->txtPlayNext, win->recPlayNext));
    EXPECT_TRUE(above(win->recPlayNext, win->cnvPlayNext));
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(above(res->recPreBar(k), res->linLine(0)));
        EXPECT_TRUE(above(res->recBotBar(k), res->linPost(0)));
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(above(res->txtScaleTop(i), res->linLine(i)));
}

} // namespace

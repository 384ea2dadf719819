// The level-up window from its opening to each pair's answer wait: the plan made at opening,
// the score file the comparison step writes, the egg's ride, the two tones and the egg's
// pictures, what is refused while anything moves or sounds, the hint, and the eggs made per trial.
#include "LvlUpPlayFixture.h"
#include "eggs/frmPaintGame.h"
#include "platform/Files.h"
#include "shared/modInputOutputGames.h"
#include "shell/Resources.h"
#include <QDir>

using namespace testsupport;

namespace {
// Adds the path of the score file and a short way into the first trial to the shared fixture. Most
// tests here then step the clock by hand and look at the window in between.
class LvlUpTrial : public LvlUpPlay {
protected:
    QString scoresFile() const { return QDir(prefs()).filePath(QStringLiteral("QRVPaintScores")); }
    // In the test proper, the first egg brought in by the green button.
    void startFirstTrial() {
        open({1});
        skipToTest();
        clickAt(w->cnvOK);
    }
};
} // namespace

TEST_F(LvlUpTrial, OpeningPlansTheTestOfTheProgress) {
    struct {
        const char* what;
        std::initializer_list<int> open;
        int level, size, trials;
        // The labels count levels from 1, while level and size are indices from 0. The skip button
        // is missing for slot (0, 0) alone.
        bool skip;
    } cases[] = {
        {"a new player's first test", {0}, 0, 0, 240, false},
        {"level 1 at Large", {2}, 0, 2, 240, true},
        {"a gap below the highest level", {3, -1, 0}, 2, 0, 480, true},
        {"level 4 at Small", {3, 3, 3, 0}, 3, 0, 600, true},
        {"level 6 at Jumbo", {3, 3, 3, 3, 3, 3}, 5, 3, 720, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.open);
        EXPECT_EQ(w->iTestLvl, c.level);
        EXPECT_EQ(w->iTestSnap, c.size);
        EXPECT_EQ(int(w->iTestTwins.size()), c.trials);
        // The bar's maximum has to follow the plan, since its value reaches the number of trials
        // at the end of a test.
        EXPECT_EQ(w->prgEgg->Maximum, c.trials);
        EXPECT_EQ(w->cnvSkip->Visible, c.skip);
        EXPECT_EQ(w->lblSkip->Visible, c.skip);
        EXPECT_TRUE(w->bInstruxTime);
        EXPECT_EQ(w->tmrPushIt->Mode, 2);
        EXPECT_EQ(w->BackColor, modVars::BC);
        w->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(LvlUpTrial, TheComparisonStepComesFromThePreviousTestAndIsSaved) {
    {
        SCOPED_TRACE("the first test keeps the stored flag and saves nothing");
        // Set to the value a fresh calculation would have to clear, so finding it unchanged shows
        // that no step was worked out without a previous test.
        modVars::bPaintSensitive = true;
        open({0});
        EXPECT_TRUE(modVars::bPaintSensitive);
        EXPECT_FALSE(plat::fileExists(scoresFile()));
        w->Close();
        plat::Clock::advance(1);
    }
    {
        SCOPED_TRACE("a previous test without records makes every cell count");
        // Starts from the opposite of the expected value, so the true below must come from the
        // opening.
        modVars::bPaintSensitive = false;
        open({1});
        EXPECT_TRUE(modVars::bPaintSensitive);
        ASSERT_TRUE(plat::fileExists(scoresFile()));
        // Cleared again before reading, so the flag cannot pass merely because it is still in
        // memory.
        modVars::bPaintSensitive = false;
        modInputOutput::IOPaintScores(false);
        EXPECT_TRUE(modVars::bPaintSensitive) << "the flag is in the score file";
        // The comparison step of a sensitive test is 3: the centre of 0..74 is compared with 40.
        bool found = false;
        // Type 0 sounds the comparison tone above the centre first: 37 + 3 is 40 with the finer
        // step, where the plain step of 4 would give 41.
        for (const auto& t : w->iTestTwins) found = found || (t.type == 0 && t.category == 0 && t.first == 40);
        EXPECT_TRUE(found);
        w->Close();
        plat::Clock::advance(1);
    }
    {
        SCOPED_TRACE("every different pair of the previous test answered SAME");
        for (int t = 0; t < 240; ++t) {
            // The fields repeat every 12 trials and run through both categories, three distances
            // and two sides. Each of the ten cells therefore gets records, none of them right.
            // That matters because an empty cell would count as reached.
            const std::array<int, 8> f{t % 2, 1, 0, t % 3, (t / 6) % 2, 0, 50, 54};
            for (int k = 0; k < 8; ++k) modVars::iPaintStatsSnap(0, 0, t, k) = f[k];
        }
        open({1});
        EXPECT_FALSE(modVars::bPaintSensitive);
        modVars::bPaintSensitive = true;
        modInputOutput::IOPaintScores(false);
        EXPECT_FALSE(modVars::bPaintSensitive);
    }
}

TEST_F(LvlUpTrial, TheEggRidesToItsStopPointIn36Steps) {
    startFirstTrial();
    plat::Canvas* egg = w->cnvEggTwin(0);
    ASSERT_TRUE(egg->Visible);
    EXPECT_EQ(egg->Top, 299);
    std::vector<int> lefts{egg->Left};
    // The belt alternates between two pictures, so one flag per step is enough to follow it.
    std::vector<bool> beltOne{w->cnvSlider->Backdrop == imgConveyor1()};
    // The limit of 100 ends the loop if the timer should fail to stop, and the size check then
    // reports it.
    while (w->tmrEggConvey->Mode != 0 && lefts.size() < 100) {
        plat::Clock::advance(10);
        lefts.push_back(egg->Left);
        beltOne.push_back(w->cnvSlider->Backdrop == imgConveyor1());
    }
    // 36 positions are 35 moves. 33 moves of 10 lead from -32 to 298, then moves of 8 and 4 bring
    // the egg gently to 310.
    ASSERT_EQ(lefts.size(), 36u);
    EXPECT_EQ(lefts.front(), -32);
    EXPECT_EQ(lefts[33], 298);
    EXPECT_EQ(lefts[34], 306);
    EXPECT_EQ(lefts[35], 310);
    for (std::size_t i = 1; i < 34; ++i) EXPECT_EQ(lefts[i] - lefts[i - 1], 10) << "step " << i;
    for (std::size_t i = 0; i < beltOne.size(); ++i) EXPECT_EQ(beltOne[i], i % 2 == 1) << "step " << i;
}

TEST_F(LvlUpTrial, TwoTonesTwoSecondsApartThenTheAnswerWait) {
    startFirstTrial();
    // Stops when the ride ends, because that moment is time 0 for the table below.
    runUntil([&] { return w->tmrEggConvey->Mode == 0; });
    const int64_t stop = plat::Clock::now();
    plat::Canvas* egg = w->cnvEggTwin(0);
    const auto& pair = w->iTestTwins[0];
    // Each tone has its own egg picture for one second, followed by the plain one. The rows on
    // either side of a change, such as 999 and 1000, fix its exact millisecond.
    struct {
        int at;
        plat::PicturePtr picture;
        bool waits;
    } phases[] = {
        {0, imgPEggTwin1(), false},    {999, imgPEggTwin1(), false},  {1000, imgPEggTwin0(), false},
        {2000, imgPEggTwin2(), false}, {2999, imgPEggTwin2(), false}, {3000, imgPEggTwin0(), true},
    };
    for (const auto& p : phases) {
        // Advances by what is left to the absolute time, so the clicks and keys tried in one row
        // cannot shift the next.
        plat::Clock::advance(stop + p.at - plat::Clock::now());
        EXPECT_EQ(egg->Backdrop, p.picture) << p.at << " ms";
        EXPECT_EQ(w->bDragTime, p.waits) << p.at << " ms";
        if (!p.waits) {
            // Neither the egg nor the answer keys are taken before the pair has sounded.
            press(egg, 20, 15);
            EXPECT_EQ(w->pressed(), nullptr) << p.at << " ms";
            release(egg, 20, 15);
            type(QStringLiteral("a"));
            type(QStringLiteral("L"));
            // An accepted answer would start the ride to the nest, so a stopped nest timer shows
            // that both keys were refused.
            EXPECT_EQ(w->tmrNestConvey->Mode, 0) << p.at << " ms";
        }
    }
    // Times count from the end of the ride: the first tone starts at once and the second after
    // 2000 ms, one second after the first picture went out.
    EXPECT_EQ(tones(stop),
              (std::vector<std::string>{std::to_string(pair.first) + "@0", std::to_string(pair.second) + "@2000"}));
    EXPECT_EQ(w->tmrPlayTwins->Mode, 0);
    press(egg, 20, 15);
    EXPECT_EQ(w->pressed(), egg) << "the waiting egg can be taken";
    release(egg, 20, 15);
}

TEST_F(LvlUpTrial, ButtonsAndKeysAreRefusedWhileAnythingMovesSoundsOrWaits) {
    open({1});
    // Each button is paired with its resting picture, because a refused press must neither capture
    // the mouse nor show the button pushed in.
    const auto refused = [&](const char* when) {
        SCOPED_TRACE(when);
        for (auto [button, up] : {std::pair{w->cnvOK, imgPntStartButUp()}, std::pair{w->cnvNok, imgPntButUp()},
                                  std::pair{w->cnvSkip, imgPntButWtUp()}}) {
            press(button, 10, 10);
            EXPECT_EQ(w->pressed(), nullptr) << button->Name().toStdString();
            EXPECT_EQ(button->Backdrop, up);
            release(button, 10, 10);
        }
        // ENTER stands for the green button, so it is held to the same rule: no further egg may
        // appear.
        const int eggs = w->cnvEggTwin.count();
        type(QStringLiteral("\r"));
        EXPECT_EQ(w->cnvEggTwin.count(), eggs);
    };
    skipToTest();
    clickAt(w->cnvOK);
    refused("riding");
    runUntil([&] { return w->tmrPlayTwins->Mode != 0; });
    refused("sounding");
    waitForAnswer();
    refused("waiting for the answer");
    // G is no answer in the test, and no key is handled.
    EXPECT_FALSE(w->Event_KeyDown(QStringLiteral("g")));
    EXPECT_FALSE(w->Event_KeyDown(QStringLiteral("x")));
    EXPECT_TRUE(w->bDragTime);
    // Unchanged after the G, which shows that the pair was not started again as it would be in the
    // demonstration.
    EXPECT_EQ(w->iPlayCyc, 3);
}

TEST_F(LvlUpTrial, AReleaseOnAButtonsEdgeOnlyRestoresItsPicture) {
    open({1});
    // A click counts when 0 < x < 55 and 0 < y < 35. The points lie on each of the four edges, at
    // two corners and outside altogether.
    skipToTest();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{55, 35}, std::pair{0, 17}, std::pair{30, 0}, std::pair{55, 10},
                        std::pair{20, 35}, std::pair{-4, 10}, std::pair{70, 50}}) {
        press(w->cnvOK, 10, 10);
        EXPECT_EQ(w->cnvOK->Backdrop, imgPntStartButDn());
        release(w->cnvOK, x, y);
        EXPECT_EQ(w->cnvOK->Backdrop, imgPntStartButUp());
        EXPECT_EQ(w->tmrEggConvey->Mode, 0) << x << "," << y;
    }
    press(w->cnvOK, 10, 10);
    release(w->cnvOK, 54, 34);
    EXPECT_EQ(w->tmrEggConvey->Mode, 2) << "a release strictly inside starts the ride";
    waitForAnswer();
    // The first trial is finished here because the red button is refused while a pair waits.
    type(QStringLiteral("A"));
    waitUntilIdle();
    // The red button acts on a release anywhere strictly inside its 57 x 38.
    press(w->cnvNok, 5, 5);
    release(w->cnvNok, 57, 20);
    EXPECT_TRUE(boxes.empty());
    // The reply is prepared first, since the question appears during the release that follows.
    answer(2);
    press(w->cnvNok, 5, 5);
    release(w->cnvNok, 56, 37);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Abandon your leveling up?");
}

TEST_F(LvlUpTrial, TheHintShowsAfter9500MsAndBlinksUntilTheGreenButton) {
    open({0});
    const int64_t t0 = plat::Clock::now();
    // Moves the clock to a time counted from the opening and returns whether the hint is visible
    // then.
    const auto at = [&](int ms) {
        plat::Clock::advance(t0 + ms - plat::Clock::now());
        return bool(w->cnvPushIt->Visible);
    };
    EXPECT_FALSE(at(9499));
    // The hint comes up after 9500 ms and then changes every 500 ms. The ENTER at 10500 catches it
    // visible, so that press has something to hide.
    EXPECT_TRUE(at(9500));
    EXPECT_FALSE(at(10000));
    EXPECT_TRUE(at(10500));
    type(QStringLiteral("\r"));
    EXPECT_FALSE(w->cnvPushIt->Visible);
    EXPECT_EQ(w->tmrPushIt->Mode, 2) << "the first instruction step waits with the hint counting again";
    EXPECT_EQ(w->iPushCyc, 0);
    EXPECT_FALSE(at(10500 + 9999));
    EXPECT_TRUE(at(10500 + 10000)) << "a wait after the green button shows it after 10000 ms";
}

TEST_F(LvlUpTrial, EachTrialGetsANewEggAboveEverythingWithItsOwnHandlers) {
    startFirstTrial();
    waitForAnswer();
    type(QStringLiteral("l"));
    waitUntilIdle();
    // The answer has moved the count on, yet there is still one egg: the next is made by the green
    // button, not by the answer.
    ASSERT_EQ(w->iTestCyc, 1);
    EXPECT_EQ(w->cnvEggTwin.count(), 1);
    const int firstLeft = w->cnvEggTwin(0)->Left;
    clickAt(w->cnvOK);
    ASSERT_EQ(w->cnvEggTwin.count(), 2);
    plat::Canvas* second = w->cnvEggTwin(1);
    EXPECT_EQ(second->Index, 1);
    // The newest control has the highest creation order, which is what keeps the riding egg in
    // front of the others.
    for (plat::Control* c : w->controls())
        if (c != second) { EXPECT_LT(c->creationOrder(), second->creationOrder()) << c->Name().toStdString(); }
    waitForAnswer();
    EXPECT_EQ(second->Left, 310);
    // Its press, drags and release reach the handlers as member 1.
    press(second, 10, 10);
    ASSERT_EQ(w->pressed(), second);
    w->mouseMove(second->Left + 30, second->Top - 150);
    // The egg keeps its grip point of (10, 10) under the pointer: 310 + 30 - 10 is 330, and 299 -
    // 150 - 10 is 139.
    EXPECT_EQ(second->Left, 330);
    EXPECT_EQ(second->Top, 139);
    EXPECT_EQ(w->cnvEggTwin(0)->Left, firstLeft) << "the first egg stays in its nest";
    // A member made from the design starts at member 0's designed place, hidden.
    plat::Canvas* spare = w->cnvEggTwin.New(w);
    EXPECT_EQ(spare->Index, 2);
    EXPECT_EQ(spare->Left, 282);
    EXPECT_EQ(spare->Top, 519);
    EXPECT_FALSE(spare->Visible);
    EXPECT_EQ(spare->Backdrop, imgPEggTwin0());
}

// A picture of another size would be cut off or leave a gap. The walk over the window's controls
// also takes in canvases that are hidden at the opening.
TEST_F(LvlUpTrial, EveryCanvasShowsAPictureOfItsOwnSize) {
    open({1});
    int canvases = 0;
    for (plat::Control* c : w->controls()) {
        if (c->kind() != plat::Kind::Canvas) continue;
        const auto* cv = static_cast<plat::Canvas*>(c);
        ASSERT_TRUE(cv->Backdrop.get()) << c->Name().toStdString();
        EXPECT_EQ(cv->Backdrop.get()->Width(), cv->Width) << c->Name().toStdString() << " " << c->Index;
        EXPECT_EQ(cv->Backdrop.get()->Height(), cv->Height) << c->Name().toStdString() << " " << c->Index;
        ++canvases;
    }
    // Without this the test would pass on a window where the loop found no canvas.
    EXPECT_GT(canvases, 0);
}

TEST_F(LvlUpTrial, TheEggGamesLevelUpOpensTheTestAndTheRedButtonReturnsToAFreshGame) {
    // Each time over the game, wherever the player left it since.
    for (const QPoint at : {QPoint(10, 20), QPoint(60, 80)}) {
        SCOPED_TRACE(testing::Message() << "game at " << at.x() << "," << at.y());
        frmPaintGame* game = frmPaintGame::instance();
        game->widget()->move(at);
        // Read now, because the game window is gone by the time the test window's place is
        // checked.
        const QRect gameFrame = game->widget()->frameGeometry();
        ASSERT_TRUE(game->_mnuPntLvlUp_Action());
        plat::Clock::advance(1);
        w = frmPaintLvlUp::existing();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        testsupport::expectCentredOver(w->widget(), gameFrame);
        EXPECT_EQ(frmPaintGame::existing(), nullptr) << "the game window closed while the test runs";
        EXPECT_EQ(w->iTestLvl, 0);
        EXPECT_EQ(w->iTestSnap, 0);
        // Level 0 has two categories, starting at 0 and at 75.
        EXPECT_EQ(w->iBounds, (std::vector<int>{0, 75})) << "the boundaries the game's opening filled";
        // Prepares the reply that confirms leaving, so the click on the red button closes the
        // window.
        answer(1);
        clickAt(w->cnvNok);
        EXPECT_TRUE(w->isClosed());
        ASSERT_NE(frmPaintGame::existing(), nullptr);
        EXPECT_TRUE(frmPaintGame::existing()->Visible());
        EXPECT_EQ(frmPaintGame::existing()->widget()->pos(), at) << "the game back where it was left";
        plat::Clock::advance(1);
    }
}

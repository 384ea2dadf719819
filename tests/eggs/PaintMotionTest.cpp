// What moves on its own, step by step on the manual clock: egg flights (drop and laying),
// cartons filling, closing, falling, bouncing and sliding away, the START finger, and the
// input gate that waits for them.
#include "PaintFixture.h"

using testsupport::PaintTest;
using testsupport::runUntil;

namespace {

// The helpers write the window's drag fields directly, so no mouse is involved. dye judges one
// egg, boxRight repeats it with a wait between eggs, and ticksUntilOff moves the clock one timer
// period at a time, so that the steps of an animation can be counted exactly.
class PaintMotion : public PaintTest {
protected:
    // Judges egg e as dropped into its own vat (right) or another (wrong).
    void dye(int e, bool right) {
        const int c = w->GiveVatCat(w->iEggs[e]);
        w->iEggDrag = e;
        // A wrong drop goes to vat 0, or to vat 1 when the egg belongs in vat 0, so it can't hit
        // the right vat by chance: category 1 gives 0, category 0 gives 1.
        w->iVatDrop = right ? c : (c == 0 ? 1 : 0);
        w->EggDrop();
    }
    // Dyes eggs right, one after another, each when the last flight has ended.
    void boxRight(int n) {
        // The wait comes before each egg, not after it, so the flight of the last egg may still be
        // running on return. Callers that need it landed wait for CheckAnim themselves.
        for (int k = 0; k < n; ++k) {
            // A failed ASSERT leaves only this helper. The calling test runs on with fewer eggs
            // boxed, and its own counts then fail too.
            ASSERT_TRUE(runUntil([&] { return w->CheckAnim(); }, 5000, 10));
            const int e = fieldEgg();
            ASSERT_GE(e, 0);
            dye(e, true);
        }
    }
    // Steps a timer's method by its ticks on the clock until the timer is off; the ticks taken.
    int ticksUntilOff(plat::Timer* t, int limit = 1000) {
        int n = 0;
        // The limit ends the loop for a timer that never stops; the result is then the limit
        // itself. Tests that start an animation by calling its method add 1, because that call is
        // the first step and takes no tick.
        while (t->Mode != 0 && n < limit) {
            plat::Clock::advance(t->Period);
            ++n;
        }
        return n;
    }
};

TEST_F(PaintMotion, DropFlightThroughTheWorkedPoints) {
    open();
    modVars::bPntAnimOff = false;
    plat::Canvas* egg = w->cnvEgg(0);
    egg->Left = 100;
    egg->Top = 300;
    w->iEggDrag = 0;
    w->iMovX = 600;
    w->iMovY = 100;
    w->bCorrect = false;
    std::vector<paint::Point> path;
    // EggMove is called by hand and the clock stands still, so the timer adds no steps of its own
    // and each entry of path is the position after exactly one call.
    for (int call = 1; call <= 28; ++call) {
        w->EggMove();
        path.push_back({egg->Left, egg->Top});
    }
    // The first step covers a fifth of the way: 500 / 5 = 100 to the right and 200 / 5 = 40 up.
    // Later steps get shorter: after 14 calls 24 of the 500 pixels are left, and those take 14
    // more calls.
    EXPECT_EQ(path[0], (paint::Point{200, 260}));
    EXPECT_EQ(path[13], (paint::Point{576, 109}));
    EXPECT_EQ(path[27], (paint::Point{600, 100})) << "on the target at the 28th step";
    EXPECT_EQ(w->tmrEggMove->Mode.get(), 2);
    EXPECT_EQ(w->iEggDrag, 0);
    // Reaching the target and ending the flight are two separate calls. Only a call that finds the
    // egg already there stops the timer and lets go of the egg, so until then iEggDrag still names
    // it.
    w->EggMove();
    EXPECT_EQ(w->tmrEggMove->Mode.get(), 0) << "the arrival at the 29th call";
    EXPECT_EQ(w->iEggDrag, -1);
}

TEST_F(PaintMotion, FlightsOfOneStepAndAnimationOff) {
    open();
    plat::Canvas* egg = w->cnvEgg(0);
    struct {
        const char* what;
        bool animOff;
        paint::Point from, to;
        // The number of calls includes the one that notices the arrival: a flight of one step
        // needs 2, an egg already on its target needs 1. With animation off, both happen inside
        // the same call.
        int calls;
    } cases[] = {
        {"one pixel right, 250 below", false, {100, 100}, {101, 350}, 2},
        {"straight below", false, {200, 250}, {200, 400}, 2},
        {"already there", false, {50, 300}, {50, 300}, 1},
        {"animation off ends inside the first call", true, {100, 300}, {600, 100}, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        modVars::bPntAnimOff = c.animOff;
        egg->Left = c.from.x;
        egg->Top = c.from.y;
        w->iEggDrag = 0;
        w->iMovX = c.to.x;
        w->iMovY = c.to.y;
        int calls = 0;
        // The timer may be off before the first call, so the condition can only be tested after
        // it. The bound of 50 keeps a flight that never arrives from hanging the test.
        do {
            w->EggMove();
            ++calls;
        } while (w->tmrEggMove->Mode != 0 && calls < 50);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ((paint::Point{egg->Left, egg->Top}), c.to);
        EXPECT_EQ(w->iEggDrag, -1);
    }
}

TEST_F(PaintMotion, LayingFlightsOneEggAfterAnother) {
    open();
    // The worked flight from the hen to (100, 400), then the next egg sets off.
    plat::Canvas* second = w->cnvEgg.New(w);
    // Each entry is the spot where the egg of the same index has to land.
    w->iNewEgg = {{100, 400}, {300, 300}};
    // iEggsInPlay is one less than the number of eggs, so two eggs give 1, and -1 means that none
    // is left.
    w->iEggsInPlay = 1;
    w->iNewEggCyc = 0;
    // With 5 here the flight takes five steps, the five points listed in path below.
    w->iNewEggSpd = 5;
    w->bNewEggs = true;
    w->bCorrect = false;
    modVars::bPntAnimOff = false;
    plat::Canvas* egg = w->cnvEgg(0);
    egg->Left = 369;
    egg->Top = 174;
    // The steps are as even as whole pixels allow: x falls by 53 and then four times by 54, from
    // 369 to 100, while y grows by 45 except for one step of 46, from 174 to 400.
    const paint::Point path[] = {{316, 219}, {262, 264}, {208, 309}, {154, 355}, {100, 400}};
    for (const auto& p : path) {
        w->EggMove();
        EXPECT_EQ((paint::Point{egg->Left, egg->Top}), p);
        // The counter shows the number of the egg in flight and counts from 1, while iNewEggCyc
        // counts from 0.
        EXPECT_EQ(w->lblNewEggs->Text.get(), QStringLiteral("1"));
        EXPECT_TRUE(egg->Visible);
    }
    EXPECT_FALSE(second->Visible);
    w->EggMove(); // finds it on its spot and lays the next
    EXPECT_EQ(w->iNewEggCyc, 1);
    EXPECT_EQ(w->iNewEggSpd, 5);
    EXPECT_TRUE(second->Visible);
    EXPECT_TRUE(w->bNewEggs);

    // A whole Small game laid: the counter counts up to 72 and every egg lands on its spot.
    w->Close();
    plat::Clock::advance(1);
    open();
    modVars::iPaintCurSize = paint::Small;
    modVars::bPntAnimOff = false;
    w->GameStart();
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Each of these eggs will need to be colored."));
    std::vector<int> counted;
    // The condition also does the recording. It stores the counter only when it has changed, so 72
    // entries running from 1 to 72 prove that no number was skipped, repeated or shown out of
    // order.
    runUntil([&] {
        const int n = w->lblNewEggs->Text.get().toInt();
        if (counted.empty() || counted.back() != n) counted.push_back(n);
        return !w->bNewEggs;
    });
    // This has to be an ASSERT, because the loop below reads counted[0] to counted[71] and would
    // run past the end of a shorter list.
    ASSERT_EQ(counted.size(), 72u);
    for (int i = 0; i < 72; ++i) EXPECT_EQ(counted[i], i + 1);
    for (int i = 0; i < 72; ++i) {
        EXPECT_EQ(w->cnvEgg(i)->Left.get(), w->iNewEgg[i][0]) << i;
        EXPECT_EQ(w->cnvEgg(i)->Top.get(), w->iNewEgg[i][1]) << i;
        EXPECT_TRUE(w->cnvEgg(i)->Visible);
    }
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click an egg to hear its tone."));
    EXPECT_EQ(w->tmrEggMove->Mode.get(), 0);
}

TEST_F(PaintMotion, TwelveEggsFillAndCloseACarton) {
    open();
    startGame(0, paint::Small);
    boxRight(11);
    // The six front places, 0 to 5, fill before the back ones. Eleven eggs therefore take the
    // whole front row and back places 0 to 4, which leaves only back place 5 empty.
    EXPECT_TRUE(w->cnvEggFront(5)->Visible);
    EXPECT_TRUE(w->cnvEggBack(4)->Visible);
    EXPECT_FALSE(w->cnvEggBack(5)->Visible);
    EXPECT_EQ(w->iCartonEggCyc, 11);
    // 417 is the top of an open carton standing on the empty belt and 606 its left edge, so the
    // second numbers are the offsets of the places inside the carton.
    EXPECT_EQ(w->cnvEggBack(0)->Top.get(), 417 + 45);
    EXPECT_EQ(w->cnvEggFront(2)->Left.get(), 606 + 56);
    const int last = fieldEgg();
    dye(last, true);
    EXPECT_FALSE(w->cnvEgg(last)->Visible) << "the egg has left the field";
    EXPECT_EQ(w->iCartonCt, 1);
    EXPECT_TRUE(w->cnvCartonClosed(0)->Visible);
    // 417 + 99 - 43 = 473, the same height at which a falling carton lands on the empty belt.
    EXPECT_EQ(w->cnvCartonClosed(0)->Top.get(), 417 + 99 - 43);
    EXPECT_FALSE(w->cnvEggBack(5)->Visible) << "closing hides the places";
    EXPECT_EQ(w->iCartonEggCyc, 0);
    // Animation off: the next carton has fallen and opened on top of the first.
    EXPECT_TRUE(w->cnvCartonOpen->Visible);
    // Each carton in the stack raises the next one by 43 pixels, so this one stands at 374.
    EXPECT_EQ(w->cnvCartonOpen->Top.get(), 417 - 43);
    EXPECT_TRUE(w->CheckAnim());
}

TEST_F(PaintMotion, GiveCartonPicGivesTheRowPictureOfTheColour) {
    open();
    plat::PicturePtr (*const eggs[])() = {imgPEgg01, imgPEgg02, imgPEgg03, imgPEgg04, imgPEgg05, imgPEgg06, imgPEgg07,
                                          imgPEgg08, imgPEgg09, imgPEgg10, imgPEgg11, imgPEgg12, imgPEgg13, imgPEgg14};
    // Places 0 to 5 take front-row pictures and 6 to 11 back-row ones. Testing both ends of each
    // range catches a border that is off by one.
    for (int place : {0, 5, 6, 11}) {
        w->iCartonEggCyc = place;
        const QString row = place <= 5 ? QStringLiteral("imgPFEgg") : QStringLiteral("imgPBEgg");
        // The picture keeps its number and only the row changes, with the number padded to two
        // digits: k = 2 at place 6 must give imgPBEgg03.
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(w->GiveCartonPic(eggs[k]()),
                      pictureByName(row + QStringLiteral("%1").arg(k + 1, 2, 10, QChar('0'))))
                << place << "/" << k + 1;
        for (auto other : {imgPEgg15(), imgPEgg00(), imgPEggQst()})
            EXPECT_EQ(w->GiveCartonPic(other), pictureByName(row + QStringLiteral("15")));
    }
}

TEST_F(PaintMotion, CartonFallsAndBounces) {
    open();
    modVars::bPntAnimOff = false;
    struct {
        // Each stacked carton shortens the fall by 43 pixels: 473 - 8 * 43 = 129.
        int stacked, landing, steps;
    } cases[] = {{0, 473, 23}, {8, 129, 13}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.stacked);
        w->iCartonCt = c.stacked;
        w->iDropCyc = 0;
        // The direct call already runs the first step, so the carton is visible at -46 before the
        // clock moves, and the count below starts at 1.
        w->CartonDrop();
        EXPECT_EQ(w->cnvCartonDrop->Top.get(), -46);
        EXPECT_TRUE(w->cnvCartonDrop->Visible);
        EXPECT_EQ(w->cnvCartonDrop->Left.get(), 606);
        EXPECT_FALSE(w->CheckAnim());
        EXPECT_EQ(1 + ticksUntilOff(w->tmrCartonDrop), c.steps);
        EXPECT_EQ(w->cnvCartonDrop->Top.get(), c.landing);
        // Landed: the bounce's first step has run; six more of 20 ms.
        EXPECT_EQ(w->tmrCartonBounce->Mode.get(), 2);
        EXPECT_TRUE(w->CheckAnim()) << "the bounce does not hold input";
        std::vector<int> tops{w->cnvCartonDrop->Top};
        while (w->tmrCartonBounce->Mode != 0) {
            plat::Clock::advance(20);
            // The seventh step hides the falling carton and shows the open one in its place, so
            // the list holds six heights. From 473 they are 473, 466, 462, 461, 462, 466.
            if (w->cnvCartonDrop->Visible) tops.push_back(w->cnvCartonDrop->Top);
        }
        const int l = c.landing;
        EXPECT_EQ(tops, (std::vector<int>{l, l - 7, l - 11, l - 12, l - 11, l - 7}));
        EXPECT_FALSE(w->cnvCartonDrop->Visible) << "placed after the seventh step";
        EXPECT_TRUE(w->cnvCartonOpen->Visible);
        EXPECT_EQ(w->cnvCartonOpen->Top.get(), 417 - 43 * c.stacked);
    }
    // Animation off: landed at the first step, placed at the first bounce step.
    modVars::bPntAnimOff = true;
    w->iCartonCt = 0;
    // Without animation one call runs the whole fall and places the carton, so the clock need not
    // move at all.
    w->CartonDrop();
    EXPECT_EQ(w->tmrCartonDrop->Mode.get(), 0);
    EXPECT_EQ(w->tmrCartonBounce->Mode.get(), 0);
    EXPECT_TRUE(w->cnvCartonOpen->Visible);
}

TEST_F(PaintMotion, TheNinthCartonOrTheLastEggSlidesTheStackAway) {
    // The round without animation comes first. The handover count carries over from round to
    // round, which is why 1 is expected after the first and 2 after the second.
    for (bool animOff : {true, false}) {
        SCOPED_TRACE(animOff ? "animation off" : "animation on");
        open();
        startGame(0, paint::Medium, animOff);
        for (int carton = 1; carton <= 8; ++carton) {
            boxRight(12);
            runUntil([&] { return w->CheckAnim(); });
            ASSERT_EQ(w->iCartonCt, carton);
        }
        // Eight cartons hold 96 eggs, so these 11 and the one after them make 108. The last egg
        // goes in separately so that the slide can be caught right after its first step.
        boxRight(11);
        runUntil([&] { return w->CheckAnim(); });
        boxRight(1);
        // The flight of the 108th egg ends in the ninth carton, which starts the slide.
        runUntil([&] { return w->tmrCartonSlide->Mode != 0; }, 1000, 1);
        EXPECT_EQ(w->iCartonCt, 9);
        EXPECT_FALSE(w->cnvCartonOpen->Visible);
        EXPECT_EQ(w->cnvCartonClosed(8)->Left.get(), 616) << "the first step has run";
        EXPECT_EQ(1 + ticksUntilOff(w->tmrCartonSlide), 17) << "the slide ignores Animation Off";
        EXPECT_EQ(w->iCartonCt, 0);
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(w->cnvCartonClosed(i)->Visible);
        EXPECT_TRUE(w->bGameOn) << "eggs are left: a new carton falls onto the empty belt";
        runUntil([&] { return w->cnvCartonOpen->Visible; });
        EXPECT_EQ(w->cnvCartonOpen->Top.get(), 417);

        // The last three cartons, then the final slide ends the game.
        boxRight(35);
        runUntil([&] { return w->CheckAnim(); });
        boxRight(1);
        EXPECT_EQ(w->iEggsInPlay, -1);
        runUntil([&] { return w->tmrCartonSlide->Mode != 0; }, 1000, 1);
        EXPECT_TRUE(w->lblWinner->Visible) << "shown at the slide's first step";
        EXPECT_FALSE(w->bGameOn);
        // A carton closed in mid-game sets this counter back to 0. The carton that ends the game
        // leaves it at 12 while the stack slides away.
        EXPECT_EQ(w->iCartonEggCyc, 12);
        EXPECT_EQ(1 + ticksUntilOff(w->tmrCartonSlide), 17);
        EXPECT_FALSE(w->lblWinner->Visible) << "hidden when the game ends";
        EXPECT_EQ(handovers[paint::Handover::HighScores], animOff ? 1 : 2) << "a new high score each game";
        w->Close();
        plat::Clock::advance(1);
    }
}

// A restart while a new carton bounces in: the slide takes that carton along as the empty top
// carton; no open carton stays behind in the air.
TEST_F(PaintMotion, ARestartWhileANewCartonBouncesClosesItOntoTheStack) {
    open();
    startGame(0, paint::Small, false);
    boxRight(12);
    // The bounce doesn't hold input, so a restart is possible at this moment, while the new carton
    // is neither falling nor open yet.
    ASSERT_TRUE(runUntil([&] { return w->tmrCartonBounce->Mode != 0; }, 5000, 1));
    ASSERT_TRUE(w->CheckAnim());
    // The reply has to be waiting before GameRestart runs, because the question is asked inside
    // that call.
    answer(1);
    w->GameRestart();
    EXPECT_EQ(w->iCartonCt, 2) << "the full carton and the empty one";
    EXPECT_EQ(w->cnvCartonClosed(0)->Top.get(), 473);
    EXPECT_EQ(w->cnvCartonClosed(1)->Top.get(), 430) << "the empty carton lies on the full one";
    EXPECT_EQ(w->cnvCartonClosed(1)->Left.get(), 616) << "and slides in line with it";
    EXPECT_EQ(w->cnvCartonClosed(0)->Left.get(), 616);
    EXPECT_EQ(w->tmrCartonBounce->Mode.get(), 0);
    for (plat::Clock::advance(10); w->tmrCartonSlide->Mode != 0; plat::Clock::advance(10)) {
        ASSERT_FALSE(w->cnvCartonOpen->Visible) << "no open carton left in the air while the stack slides";
        ASSERT_FALSE(w->cnvCartonDrop->Visible);
    }
    EXPECT_TRUE(w->bGameOn) << "the restarted game";
}

// Return during the end slide starts the next game at once, with its own carton: no second
// carton falls onto it when the slide is over.
TEST_F(PaintMotion, AGameStartedDuringTheEndSlideGetsOneCarton) {
    open();
    startGame(0, paint::Small, true);
    boxRight(71);
    // Animation is switched on only for the last egg: the first 71 go in quickly, and the new
    // game's carton then falls visibly enough to be counted.
    modVars::bPntAnimOff = false;
    boxRight(1);
    ASSERT_TRUE(runUntil([&] { return w->tmrCartonSlide->Mode != 0; }, 5000, 1));
    w->keyDown(QString(QChar(13)));
    ASSERT_TRUE(w->bGameOn);
    int falls = 0;
    bool falling = false;
    for (int t = 0; t < 3000; t += 10) {
        plat::Clock::advance(10);
        // A fall is counted when the carton turns from hidden to visible, so one that stays in
        // view over many rounds of the loop counts once.
        if (w->cnvCartonDrop->Visible && !falling) ++falls;
        falling = w->cnvCartonDrop->Visible;
    }
    EXPECT_EQ(w->tmrCartonSlide->Mode.get(), 0);
    EXPECT_EQ(falls, 1) << "one carton for the new game";
    EXPECT_TRUE(w->cnvCartonOpen->Visible);
    EXPECT_EQ(w->cnvCartonOpen->Top.get(), 417);
}

TEST_F(PaintMotion, FingerTravelsUpAndDownInTwentyThreeSteps) {
    open();
    modVars::bPntAnimOff = false;
    w->bGameOn = true;
    w->FingerMove();
    // The goal depends on bGameOn: -55 during a game, 60 otherwise. The way down is 115 pixels in
    // 23 steps, 5 pixels a step on average.
    EXPECT_EQ(1 + ticksUntilOff(w->tmrFingerMove), 23);
    EXPECT_EQ(w->cnvStart->Top.get(), -55);
    w->bGameOn = false;
    // Hidden by hand, so that finding it visible afterwards proves that the finger's way down
    // brought it back.
    w->lblStart->Visible = false;
    w->FingerMove();
    EXPECT_EQ(1 + ticksUntilOff(w->tmrFingerMove), 23);
    EXPECT_EQ(w->cnvStart->Top.get(), 60);
    EXPECT_TRUE(w->lblStart->Visible);
    modVars::bPntAnimOff = true;
    w->bGameOn = true;
    w->FingerMove();
    EXPECT_EQ(w->tmrFingerMove->Mode.get(), 0) << "animation off: at its goal in one step";
    EXPECT_EQ(w->cnvStart->Top.get(), -55);
}

TEST_F(PaintMotion, InputWaitsForEveryAnimationButTheBounce) {
    open();
    EXPECT_TRUE(w->CheckAnim());
    for (plat::Timer* t : {w->tmrEggMove, w->tmrCartonSlide, w->tmrCartonDrop, w->tmrFingerMove}) {
        // Only the mode is set and the clock stands still, so no timer method runs. Each timer is
        // switched off again before the next, so every one is tested alone.
        t->Mode = 2;
        EXPECT_FALSE(w->CheckAnim()) << t->Name().toStdString();
        t->Mode = 0;
    }
    for (plat::Timer* t : {w->tmrCartonBounce, w->tmrInstrux}) {
        t->Mode = 2;
        EXPECT_TRUE(w->CheckAnim()) << t->Name().toStdString();
        t->Mode = 0;
    }
}

} // namespace

// The stepped movements of the plant, driven call by call as their timers would: how many
// steps each takes in smooth and rough animation, and that a change between the two in the
// middle of a movement still ends it exactly where it should.
#include "HarmonicPlayFixture.h"

using testsupport::HarmonicPlay;

namespace {

// Each test sets the plant up by hand, makes the starting call and repeats the movement's method
// while its timer is on, without running the clock. Smoothness 1 is smooth and 2 rough; a 0 in a
// test's list is its own code for a run that starts smooth and turns rough on the way.
class HarmonicMovement : public HarmonicPlay {
protected:
    void SetUp() override {
        HarmonicPlay::SetUp();
        open();
        w->bHGameOn = false; // a landing hands over to nothing
    }
    void setRuf(int ruf) { w->ChangeRuf(ruf); }

    // Calls `step` (the starting call has been made) until every timer in `timers` is off;
    // at call `flipAt` the smoothness changes. Returns the number of calls.
    int run(const std::function<void()>& step, std::initializer_list<plat::Timer*> timers, int flipAt = -1) {
        auto running = [&] {
            for (plat::Timer* t : timers)
                if (t->Mode != 0) return true;
            return false;
        };
        int calls = 0;
        while (running()) {
            // Looked at before the step, with calls counted from 0; the default of -1 never
            // matches.
            if (calls == flipAt) setRuf(modVars::HarmonyAnimRuf == 1 ? 2 : 1);
            step();
            // A movement that steps over its end would otherwise hang the test. The failure is not
            // fatal, so the count still goes back to the caller.
            if (++calls > 2000) {
                ADD_FAILURE() << "the movement never ends";
                break;
            }
        }
        return calls;
    }
};

// Calls expected in each smoothness. Whether the starting call is among them depends on the test:
// it is where that call already moves something.
struct Counts {
    int smooth, rough;
};

} // namespace

TEST_F(HarmonicMovement, FallsLandExactlyOnTheirTop) {
    // The claw's row needs 7 rough steps for 77 pixels, which a free fall would pass in 5, so the
    // claw lowers its box at a pace of its own.
    struct {
        const char* what;
        int fromTop, toTop, left;
        Counts ticks;
    } cases[] = {
        {"tube box onto the label station", -60, 201, 332, {23, 7}},
        {"claw box onto conveyor 0", -60, 17, 17, {13, 7}},
        {"conveyor 0 to 1", 17, 54, 132, {9, 4}},
        {"conveyor 2 to 3", 92, 201, 332, {15, 5}},
        {"station to an empty stack", 201, 460, 464, {23, 7}},
    };
    for (auto& c : cases)
        for (int ruf : {1, 2, 0}) { // 0: smooth, turned rough half-way
            setRuf(ruf == 0 ? 1 : ruf);
            w->cnvBoxMain->Top = c.fromTop;
            w->cnvBoxMain->Left = c.left;
            // A top of 17 marks the claw's row, where SetBoxDrop sets the kind of fall and its
            // destination. Top is set again afterwards, so that the fall starts from the row's
            // height.
            if (c.toTop == 17) {
                w->SetBoxDrop(frmHarmonicGame::BoxDrop::Claw);
                w->cnvBoxMain->Top = c.fromTop;
            } else {
                w->BoxDestinationTop = c.toTop;
            }
            w->DropBox();
            EXPECT_EQ(w->cnvBoxMain->Top, c.fromTop) << c.what << ": the starting call moves nothing";
            // With 23 smooth calls the change comes at call 11. The mixed run has no count to
            // meet, just the exact end.
            const int n = run([&] { w->DropBox(); }, {w->tmrDropBox}, ruf == 0 ? c.ticks.smooth / 2 : -1);
            if (ruf == 1) { EXPECT_EQ(n, c.ticks.smooth) << c.what; }
            if (ruf == 2) { EXPECT_EQ(n, c.ticks.rough) << c.what; }
            EXPECT_EQ(w->cnvBoxMain->Top, c.toTop) << c.what << " ruf " << ruf;
            // A landing from the claw leaves the claw's return running; it is stopped so that the
            // next case starts without it.
            w->tmrClawReturn->Mode = 0;
        }
}

TEST_F(HarmonicMovement, RoughFreeFallRoughlyDoubles) {
    setRuf(2);
    w->cnvBoxMain->Top = -60;
    w->BoxDestinationTop = 201;
    w->DropBox();
    std::vector<int> tops;
    run(
        [&] {
            w->DropBox();
            tops.push_back(w->cnvBoxMain->Top);
        },
        {w->tmrDropBox});
    // The steps are 2, 6, 14, 30, 62 and 126, each twice the last plus 2. The next would be 254,
    // but only 21 pixels are left from 180, so the fall is cut at 201.
    EXPECT_EQ(tops, (std::vector<int>{-58, -52, -38, -8, 54, 180, 201}));
}

TEST_F(HarmonicMovement, SlidesEndOnTheirDestination) {
    // Smooth slides go 10 pixels a call and rough ones 20, with the last step cut to fit: 115
    // pixels on belt 0 take 12 or 6 calls, 136 to the trash 14 or 7.
    struct {
        const char* what;
        int top, left;
        bool right;
        int dest;
        Counts ticks;
    } cases[] = {
        {"belt 0", 17, 17, false, 132, {12, 6}},
        {"belt 1", 54, 132, false, 232, {10, 5}},
        {"belt 3 to the trash", 201, 332, false, 196, {14, 7}},
        {"belt 3 to the loaded stack", 201, 332, true, 464, {14, 7}},
    };
    for (auto& c : cases)
        for (int ruf : {1, 2, 0}) {
            setRuf(ruf == 0 ? 1 : ruf);
            w->cnvBoxMain->Top = c.top;
            w->cnvBoxMain->Left = c.left;
            w->iLevCycle = 0;
            w->iIntervalTest = 12;
            // On belt 3 the answer decides the direction. For 12 semitones tile 11 is right and
            // sends the box to the stack; tile 4 is wrong and sends it to the trash.
            w->iLabelMoved = c.right ? 11 : 4;
            w->SlideBox();
            EXPECT_EQ(w->BoxDestinationLeft, c.dest) << c.what;
            const int n = run([&] { w->SlideBox(); }, {w->tmrSlideBox}, ruf == 0 ? c.ticks.smooth / 2 : -1);
            if (ruf == 1) { EXPECT_EQ(n, c.ticks.smooth) << c.what; }
            if (ruf == 2) { EXPECT_EQ(n, c.ticks.rough) << c.what; }
            EXPECT_EQ(w->cnvBoxMain->Left, c.dest) << c.what << " ruf " << ruf;
            // The label sits 13 pixels inside the box and has to travel with it.
            EXPECT_EQ(w->cnvLabelMain->Left, c.dest + 13) << c.what;
            // A slide's end can start the next fall, which must not run on into the next case.
            w->tmrDropBox->Mode = 0;
        }
}

TEST_F(HarmonicMovement, BounceIsTenTicksAndFifteenPixelsEitherWay) {
    for (int ruf : {1, 2}) {
        setRuf(ruf);
        w->iLevCycle = 0;
        w->cnvBoxMain->Top = 201;
        w->BounceBox();
        std::vector<int> tops;
        const int n = run(
            [&] {
                w->BounceBox();
                tops.push_back(w->cnvBoxMain->Top);
            },
            {w->tmrBounceBox});
        EXPECT_EQ(n, 10);
        // Tops grow downwards, so the smallest is the peak of the bounce: 201 - 15 = 186.
        EXPECT_EQ(*std::min_element(tops.begin(), tops.end()), 186);
        EXPECT_EQ(w->cnvBoxMain->Top, 201);
    }
}

TEST_F(HarmonicMovement, TubeSpitsDownToItsMouthAndBack) {
    for (int ruf : {1, 2, 0}) {
        setRuf(ruf == 0 ? 1 : ruf);
        w->TubeSpit(); // the starting call takes the first step
        int lowest = w->cnvDropTube->Top;
        // The way down hands over to the way back, so both timers are watched and one count spans
        // the two: 35 pixels down in 7 calls and back in 35, or 4 and 18 when rough. The change at
        // call 20 falls on the way back.
        const int n = 1 + run(
                              [&] {
                                  w->TubeSpit();
                                  lowest = std::max<int>(lowest, w->cnvDropTube->Top);
                              },
                              {w->tmrTubeSpit, w->tmrTubeYank}, ruf == 0 ? 20 : -1);
        if (ruf == 1) { EXPECT_EQ(n, 7 + 35); }
        if (ruf == 2) { EXPECT_EQ(n, 4 + 18); }
        EXPECT_EQ(lowest, 0) << ruf;
        EXPECT_EQ(w->cnvDropTube->Top, -35) << ruf;
    }
}

TEST_F(HarmonicMovement, ClawRisesToRestWithoutPassingIt) {
    for (int ruf : {1, 2, 0}) {
        setRuf(ruf == 0 ? 1 : ruf);
        w->cnvClaw(0)->Top = -3;
        w->cnvClaw(1)->Top = -3;
        int highest = 0;
        w->ClawReturn(); // the call from the landing is the first step
        // From -3 to -80 are 77 pixels: 19 steps of 4 and a short one, or 9 of 8 and a short one.
        // A change of step on the way must not carry the claw past -80.
        const int m = 1 + run(
                              [&] {
                                  w->ClawReturn();
                                  highest = std::min<int>(highest, w->cnvClaw(0)->Top);
                              },
                              {w->tmrClawReturn}, ruf == 0 ? 8 : -1);
        if (ruf == 1) { EXPECT_EQ(m, 20); }
        if (ruf == 2) { EXPECT_EQ(m, 10); }
        EXPECT_EQ(highest, -80) << ruf;
        EXPECT_EQ(w->cnvClaw(0)->Top, -80);
        EXPECT_EQ(w->cnvClaw(1)->Top, -80);
    }
}

TEST_F(HarmonicMovement, LabelFliesOntoTheBoxAlongALine) {
    struct {
        int tile, ruf;
        int firstLeft, firstTop, steps;
    } cases[] = {
        {0, 1, 78, 452, 26},
        {11, 2, 178, 163, 10},
    };
    for (auto& c : cases) {
        setRuf(c.ruf);
        w->cnvBoxMain->Left = 332;
        w->cnvBoxMain->Top = 201;
        w->iLevCycle = 6; // a cargo box that is not complete: the arrival only asks for more
        w->iLabelMoved = c.tile;
        w->LabelMover();
        std::vector<std::pair<int, int>> path;
        const int n = run(
            [&] {
                w->LabelMover();
                path.emplace_back(w->cnvLabelMain->Left, w->cnvLabelMain->Top);
            },
            {w->tmrMoveLabel});
        EXPECT_EQ(path.front(), std::make_pair(c.firstLeft, c.firstTop)) << c.tile;
        EXPECT_EQ(n, c.steps + 1) << c.tile << ": the tick after the last step finds it in place";
        // The box's 332 and 201 plus 13 each way, the inset that the slides keep as well.
        EXPECT_EQ(path.back(), std::make_pair(345, 214));
        w->cnvLabel(c.tile)->Visible = true;
    }
}

TEST_F(HarmonicMovement, LabelStraightAboveItsPlaceGoesThereAtOnce) {
    w->cnvBoxMain->Left = 332;
    w->cnvBoxMain->Top = 201;
    w->iLevCycle = 6;
    w->iLabelMoved = 3;
    w->LabelMover();
    w->cnvLabelMain->Left = 345; // no horizontal distance left: no line to follow
    w->cnvLabelMain->Top = 100;
    // One call sets the label down and the next finds it in place and ends the movement. A line
    // would need a slope, which a horizontal distance of 0 cannot give.
    EXPECT_EQ(run([&] { w->LabelMover(); }, {w->tmrMoveLabel}), 2);
    EXPECT_EQ(w->cnvLabelMain->Top, 214);
}

TEST_F(HarmonicMovement, TileComesBackIntoItsColumn) {
    for (int ruf : {1, 2, 0}) {
        setRuf(ruf == 0 ? 1 : ruf);
        w->iLevCycle = 0;
        w->iLabelMoved = 4;
        w->LabelReplace();
        EXPECT_EQ(w->cnvLabel(4)->Left, -40);
        const int n = run([&] { w->LabelReplace(); }, {w->tmrReplaceLabel}, ruf == 0 ? 7 : -1);
        // From -40 to 12 are 52 pixels, at 2 or 4 a call, and one more call finds the tile at
        // home.
        if (ruf == 1) { EXPECT_EQ(n, 26 + 1); }
        if (ruf == 2) { EXPECT_EQ(n, 13 + 1); }
        EXPECT_EQ(w->cnvLabel(4)->Left, 12);
        // With -1 no tile is under way, so the next box can be answered.
        EXPECT_EQ(w->iLabelMoved, -1);
    }
}

TEST_F(HarmonicMovement, SpatLabelFallsOntoTheBox) {
    for (int ruf : {1, 2, 0}) {
        setRuf(ruf == 0 ? 1 : ruf);
        w->cnvBoxMain->Top = 201;
        w->cnvBoxMain->Left = 332;
        w->NoteGuess = {11, 4};
        w->SpitLabel();
        EXPECT_EQ(w->iLabelMoved, 4);
        const int n = run([&] { w->SpitLabel(); }, {w->tmrSpitLabel}, ruf == 0 ? 13 : -1);
        if (ruf == 1) { EXPECT_EQ(n, 27 + 1); }
        if (ruf == 2) { EXPECT_EQ(n, 14 + 1); }
        EXPECT_EQ(w->cnvLabelMain->Top, 214);
        EXPECT_FALSE(w->cnvLabelSpit->Visible);
        // The landing can set the slide and the tube going. They are stopped and the tube put back
        // at -35, or the next round would begin in the middle of them.
        w->tmrSlideBox->Mode = 0;
        w->tmrTubeSpit->Mode = w->tmrTubeYank->Mode = 0;
        w->cnvDropTube->Top = -35;
    }
}

TEST_F(HarmonicMovement, StacksAndLoadsMoveTheirWholeWay) {
    // PileLoadedRows decides the distance: with 0 a stack moves one place of 60 pixels, with 4 the
    // whole load ships 360, from 464 to 824. A call covers 10 pixels, or 20 when rough.
    struct {
        const char* what;
        int rows;
        Counts calls;
        int shift;
    } cases[] = {
        {"full stack", 0, {6, 3}, 60},
        {"full load", 4, {36, 18}, 360},
    };
    for (auto& c : cases)
        for (int ruf : {1, 2, 0}) {
            setRuf(ruf == 0 ? 1 : ruf);
            w->cnvBox(0)->Left = 464;
            w->cnvBox(0)->Top = 460;
            w->cnvBox(0)->Visible = true;
            w->PileLoadedRows = c.rows;
            w->MoveLoaded();
            // The starting call already moves, so it is counted. The change has to come early to
            // fall within the six calls of a single stack.
            const int m = 1 + run([&] { w->MoveLoaded(); }, {w->tmrMoveLoaded}, ruf == 0 ? 1 : -1);
            if (ruf == 1) { EXPECT_EQ(m, c.calls.smooth) << c.what; }
            if (ruf == 2) { EXPECT_EQ(m, c.calls.rough) << c.what; }
            if (c.rows == 0) EXPECT_EQ(w->cnvBox(0)->Left, 464 + c.shift) << c.what << " ruf " << ruf;
            else EXPECT_FALSE(w->cnvBox(0)->Visible) << c.what << ": shipped out of the window";
        }
}

TEST_F(HarmonicMovement, PunchKnocksTheBottomTrashBoxOffTheBelt) {
    // The glove goes from 100 to 180 and back. The starting call brings it to 110 or 120, which
    // leaves 7 calls of 10 or 3 of 20; the way back is 16 calls of 5 or 8 of 10.
    struct {
        int ruf;
        int outTicks, backTicks;
    } cases[] = {{1, 7, 16}, {2, 3, 8}, {0, 7, 16}};
    for (auto& c : cases) {
        setRuf(c.ruf == 0 ? 1 : c.ruf);
        w->cnvBox(0)->Left = 196;
        w->cnvBox(0)->Top = 460;
        w->cnvBox(0)->Visible = true;
        w->TrashBoxes = {0, -1, -1, -1, -1};
        w->PileRejected = 1;
        w->PunchOut();
        EXPECT_EQ(w->cnvPunchGlove->Left, c.ruf == 2 ? 120 : 110);
        int reach = 0, pushedTo = 0;
        const int out = run(
            [&] {
                w->PunchOut();
                reach = std::max<int>(reach, w->cnvPunchGlove->Left);
                pushedTo = std::max<int>(pushedTo, w->cnvBox(0)->Left);
            },
            {w->tmrPunchOut}, c.ruf == 0 ? 2 : -1);
        // PunchOut serves both directions and the running timer tells which, so the way back is a
        // second run of the same call.
        const int back = run([&] { w->PunchOut(); }, {w->tmrPunchBack}, c.ruf == 0 ? 5 : -1);
        if (c.ruf != 0) {
            EXPECT_EQ(out, c.outTicks) << c.ruf;
            EXPECT_EQ(back, c.backTicks) << c.ruf;
        }
        EXPECT_EQ(reach, 180);
        EXPECT_LE(pushedTo, 286);
        EXPECT_EQ(w->cnvPunchGlove->Left, 100);
        EXPECT_FALSE(w->cnvPunchGlove->Visible);
        EXPECT_FALSE(w->cnvBox(0)->Visible);
        EXPECT_EQ(w->PileRejected, 0);
        EXPECT_EQ(w->TrashBoxes[0], -1);
    }
}

TEST_F(HarmonicMovement, GloveComesHomeWhenTheTrashPlaceEmptiesUnderIt) {
    // -1 is no box number, so the glove has to come home without a box to refer to, still in 80 /
    // 5 = 16 calls.
    w->TrashBoxes = {-1, -1, -1, -1, -1};
    w->PileRejected = 0;
    w->tmrPunchBack->Mode = 2;
    w->cnvPunchGlove->Left = 180;
    w->cnvPunchGlove->Visible = true;
    EXPECT_EQ(run([&] { w->PunchOut(); }, {w->tmrPunchBack}), 16);
    EXPECT_EQ(w->cnvPunchGlove->Left, 100);
    EXPECT_FALSE(w->cnvPunchGlove->Visible);
}

TEST_F(HarmonicMovement, TrashBoxesDropOnePlace) {
    // Ticks until the drop ends, by the boxes the trash held before its punch.
    struct {
        int boxes;
        Counts ticks;
    } cases[] = {{2, {5, 3}}, {3, {6, 4}}, {4, {7, 4}}, {5, {12, 6}}};
    for (auto& c : cases)
        for (int ruf : {1, 2, 0}) {
            setRuf(ruf == 0 ? 1 : ruf);
            // The trash uses box numbers 0 to 4. Boxes and their labels are made in pairs, so that
            // both arrays keep the same numbering.
            while (w->CountBox < 5) {
                w->cnvBox.New(w);
                w->cnvLabelBox.New(w);
                w->CountBox = w->cnvBox.highest();
            }
            for (int k = 0; k < 5; ++k) {
                w->TrashBoxes[k] = k < c.boxes ? k : -1;
                w->cnvBox(k)->Top = 460 - 58 * k;
                w->cnvBox(k)->Visible = k > 0 && k < c.boxes; // the bottom one has been punched
            }
            w->PileRejected = c.boxes;
            w->bHGameOn = true; // after a game a drop hands over to the dump
            w->TrashPlop();
            const int n = run([&] { w->TrashPlop(); }, {w->tmrTrashPlop}, ruf == 0 ? 2 : -1);
            if (ruf == 1) { EXPECT_EQ(n, c.ticks.smooth) << c.boxes; }
            if (ruf == 2) { EXPECT_EQ(n, c.ticks.rough) << c.boxes; }
            EXPECT_EQ(w->PileRejected, c.boxes - 1);
            for (int k = 0; k < c.boxes - 1; ++k) {
                // The list closes up over the punched box 0. With three boxes, box 1 goes from 402
                // to 460 and box 2 from 344 to 402.
                EXPECT_EQ(w->TrashBoxes[k], k + 1);
                EXPECT_EQ(w->cnvBox(k + 1)->Top, 460 - 58 * k) << c.boxes << " boxes, place " << k;
            }
        }
}

TEST_F(HarmonicMovement, DumpSlidesTheTrashOffAndHidesIt) {
    for (int ruf : {1, 2}) {
        setRuf(ruf);
        w->cnvBox.New(w);
        w->cnvLabelBox.New(w);
        w->CountBox = w->cnvBox.highest();
        for (int k = 0; k < 2; ++k) {
            w->cnvBox(k)->Left = 196;
            w->cnvBox(k)->Top = 460 - 58 * k;
            w->cnvBox(k)->Visible = true;
        }
        w->TrashBoxes = {0, 1, -1, -1, -1};
        w->PileRejected = 2;
        std::vector<int> lefts, bottomTops;
        w->DumpTrash();
        // The starting call takes the first step, so it is recorded by hand. The 91 pixels from
        // 196 to 287 are 10 calls of 10 or 5 of 20, the last cut short.
        lefts.push_back(w->cnvBox(0)->Left);
        EXPECT_FALSE(w->txtMessage->Visible);
        run(
            [&] {
                w->DumpTrash();
                // The second condition lets the call that arrives at 287 still count as a slide;
                // from the next call on the box falls and its top is recorded.
                if (w->cnvBox(0)->Left < 287 || lefts.back() < 287) lefts.push_back(w->cnvBox(0)->Left);
                else bottomTops.push_back(w->cnvBox(0)->Top);
            },
            {w->tmrDumpTrash});
        EXPECT_EQ(lefts.size(), ruf == 1 ? 10u : 5u);
        EXPECT_EQ(lefts.back(), 287);
        if (ruf == 1) {
            // The lower box falls faster: 10, 20, 30, 40 pixels, the upper one 5, 10 ... 40;
            // the tick after the last fall ends the dump.
            EXPECT_EQ(bottomTops, (std::vector<int>{470, 490, 520, 560, 560, 560, 560, 560, 560}));
            // It starts at 460 - 58 = 402 and falls 5 + 10 + ... + 40 = 180 pixels in eight calls,
            // four more than the lower box needs.
            EXPECT_EQ(w->cnvBox(1)->Top, 582);
        }
        // Out of the window, hidden, so that their pairs are used again.
        EXPECT_FALSE(w->cnvBox(0)->Visible);
        EXPECT_FALSE(w->cnvBox(1)->Visible);
        EXPECT_TRUE(w->txtMessage->Visible);
        EXPECT_EQ(w->TrashBoxes[0], -1);
    }
}

// The answer labels in the window: flights into the boxes in 15 steps, undo and its order,
// the refusal of the first undo while the second label is placed, the put-back's 27 ticks,
// the submit gate and Auto Drop.
#include "BenchmarkFixture.h"

using namespace testsupport;

namespace {

// Follows the answer labels through flight, undo, submission and put-back on the manual clock,
// mostly counting 10 ms ticks. Choosing a tile hides it and sends a mover with the same picture to
// the slot's box, while iNoteGuess records the tile, or -1 for an empty slot. Submitting starts
// the put-back, which counts as moving just as a flight does. Each test scripts its draws before
// opening an item, because opening consumes them.
class BenchmarkLabels : public BenchmarkPlay {
protected:
    // Ticks of 10 ms until the running flight lands.
    int ticksToLand() {
        int ticks = 0;
        // The limit of 100 keeps a timer that never stops from hanging the test; the count then
        // misses the expected 16. Ticks that ran before the call are not counted.
        while (win->tmrMoveLabel->Mode != 0 && ticks < 100) {
            plat::Clock::advance(10);
            ++ticks;
        }
        return ticks;
    }
};

// A single label lands at 317. Two labels land at 291 and 343, each 26 to one side of that place.
TEST_F(BenchmarkLabels, ChoicesFlyIntoTheirBoxesInFifteenSteps) {
    const struct {
        int kind;
        std::initializer_list<int> classes;
        std::vector<std::pair<int, int>> boxes;
    } cases[] = {
        {0, {4}, {{317, 160}}},
        {4, {4, 9}, {{291, 160}, {343, 160}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        openBench();
        chooseKind(c.kind);
        script(c.kind, 60, c.classes);
        openItem();
        // Neither tile is among the drawn classes, so the flight is seen not to depend on a right
        // answer.
        const int tiles[2] = {11, 0}; // the top and the bottom tile
        for (size_t m = 0; m < c.boxes.size(); ++m) {
            plat::Canvas* tile = win->cnvLabel(tiles[m]);
            clickMiddle(tile);
            EXPECT_FALSE(tile->Visible) << "the tile's place stays empty";
            plat::Canvas* mover = win->cnvMover(int(m));
            EXPECT_TRUE(mover->Visible);
            EXPECT_EQ(mover->Backdrop.get(), tile->Backdrop.get());
            EXPECT_EQ(win->iNoteGuess[m], tiles[m]);
            EXPECT_EQ(ticksToLand(), 16) << "15 steps, landing at the 16th tick";
            EXPECT_EQ(mover->Left.get(), c.boxes[m].first);
            EXPECT_EQ(mover->Top.get(), c.boxes[m].second);
            const bool last = m + 1 == c.boxes.size();
            // Message 5 stands while another label is wanted, message 2 once none is. A double
            // item shows 5 and then 2, a single item goes straight to 2.
            EXPECT_EQ(win->txtMessage->Text.get(), htest::message(last ? 2 : 5));
        }
        win->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(BenchmarkLabels, UndoTakesTheLaterChoiceFirst) {
    openBench();
    chooseKind(5);
    script(5, 62, {2, 10});
    openItem();
    place({2, 10});
    // The first label cannot go while the second is placed.
    answer(1);
    // Slot 1 still holds tile 10, so the click on slot 0 is met with a box and no flight starts.
    clickMiddle(win->cnvMover(0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You must undo your second choice before you can undo this one.");
    EXPECT_FALSE(win->IsMoving());
    // Backspace picks the latest filled slot by itself, here slot 1, and its label needs the same
    // 16 ticks for the way back.
    press("\b");
    EXPECT_EQ(ticksToLand(), 16);
    EXPECT_FALSE(win->cnvMover(1)->Visible);
    EXPECT_TRUE(win->cnvLabel(10)->Visible);
    EXPECT_EQ(win->cnvLabel(10)->Left.get(), 67);
    EXPECT_EQ(win->iNoteGuess[1], -1);
    EXPECT_EQ(win->txtMessage->Text.get(), htest::message(5));
    EXPECT_TRUE(win->cnvMover(0)->Visible) << "slot 0 stays";
    // With slot 1 empty, the click that was refused before is now accepted.
    clickMiddle(win->cnvMover(0));
    EXPECT_EQ(ticksToLand(), 16);
    EXPECT_TRUE(win->cnvLabel(2)->Visible);
    EXPECT_EQ(win->cnvLabel(2)->Top.get(), 414);
    EXPECT_TRUE(win->LabelWanted());
    // With no label placed Backspace does nothing.
    press("\b");
    EXPECT_FALSE(win->IsMoving());
}

TEST_F(BenchmarkLabels, AClickOnAFlyingLabelSendsItBack) {
    openBench();
    script(0, 60, {7});
    openItem();
    press("e");
    // Three of the 16 ticks have passed, so the label is still on its way when it is clicked.
    plat::Clock::advance(30);
    clickMiddle(win->cnvMover(0));
    settle();
    EXPECT_FALSE(win->cnvMover(0)->Visible);
    EXPECT_TRUE(win->cnvLabel(7)->Visible);
    EXPECT_EQ(win->cnvLabel(7)->Left.get(), 67);
    EXPECT_EQ(win->cnvLabel(7)->Top.get(), 189);
    EXPECT_TRUE(win->LabelWanted());
}

TEST_F(BenchmarkLabels, PlayNextWaitsForEveryWantedLabel) {
    openBench();
    chooseKind(4);
    script(4, 60, {1, 5});
    openItem();
    place({1});
    const QString before = win->txtMessage->Text;
    press("\r");
    // Return and the button are both tried, as either could submit too early.
    clickMiddle(win->txtPlayNext);
    EXPECT_EQ(win->txtItems->Text.get(), "60") << "one label is still wanted";
    EXPECT_EQ(win->txtMessage->Text.get(), before);
    place({5});
    EXPECT_EQ(win->txtMessage->Text.get(), htest::message(2));
    clickAt(win->cnvPlayNext, 5, 5); // the picture, outside the face
    EXPECT_EQ(win->txtItems->Text.get(), "59");
    EXPECT_TRUE(win->IsMoving()) << "the put-back runs";
    // Both classes were answered correctly, so each adds one to its own count.
    EXPECT_EQ(correct(4, 1) + correct(4, 5), 2);
}

TEST_F(BenchmarkLabels, ThePutBackTakesTwentySevenTicks) {
    for (bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay);
        openBench();
        // Set in both rounds, because the option outlives the window and would otherwise carry
        // over from an earlier setting.
        item("mnuAutoPlayH")->setChecked(autoPlay);
        script(0, 60, {9});
        openItem();
        place({9});
        press("\r");
        // The hidden tile does not reappear in place: it starts outside the left edge at -40 and
        // has to be back at 67 when the put-back ends.
        EXPECT_EQ(win->cnvLabel(9)->Left.get(), -40);
        EXPECT_TRUE(win->cnvLabel(9)->Visible);
        // With auto play on, the next item opens inside the loop below, so its draw must be queued
        // by now.
        if (autoPlay) script(0, 60, {2});
        int ticks = 0;
        while (win->tmrReplaceLabels->Mode != 0 && ticks < 100) {
            // Nothing takes the sinking label back, nor chooses a tile meanwhile.
            if (ticks == 5) {
                clickMiddle(win->cnvMover(0));
                press("\b");
                clickMiddle(win->cnvLabel(3));
                EXPECT_EQ(win->iNoteGuess[0], 9);
            }
            plat::Clock::advance(10);
            ++ticks;
            // The label is gone after 13 ticks, while the put-back runs for another 14.
            if (ticks == 13) { EXPECT_FALSE(win->cnvMover(0)->Visible) << "sunk into the basket"; }
        }
        EXPECT_EQ(ticks, 27);
        EXPECT_EQ(win->cnvLabel(9)->Left.get(), 67);
        if (autoPlay) {
            EXPECT_TRUE(win->LabelWanted()) << "the next item opened on the 27th tick";
            EXPECT_EQ(win->iTestNotes[0], 2);
        } else {
            EXPECT_EQ(win->txtMessage->Text.get(), htest::message(2));
            // Without auto play no new item has been opened; the window waits for the player.
            EXPECT_FALSE(win->bNotesPlayed);
        }
        win->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(BenchmarkLabels, AutoDropSubmitsTheLastLanding) {
    openBench();
    chooseKind(4);
    // Set directly, since the menu command would raise its question first.
    item("mnuAutoDrop")->setChecked(true);
    script(4, 60, {3, 3});
    draws.push({8}); // the repeat is drawn again
    openItem();
    // The item ends up as 3 and 8, because a double item does not take the same class twice.
    place({3});
    EXPECT_EQ(win->txtItems->Text.get(), "60") << "the first landing of a double item waits";
    // place() is not used here: it waits until nothing moves, and would run on through the
    // put-back that the landing starts. ticksToLand() stops at the landing, while that put-back
    // can still be seen.
    key(win, keyFor(8));
    EXPECT_EQ(ticksToLand(), 16);
    EXPECT_EQ(win->txtItems->Text.get(), "59");
    EXPECT_EQ(correct(4, 3) + correct(4, 8), 2);
    EXPECT_TRUE(win->IsMoving());
}

// A release counts at offset 32 but not at 0, on either axis, so the left and top edges lie
// outside the tile and the right and bottom edges inside.
TEST_F(BenchmarkLabels, ReleasesOnTheRightAndBottomEdgesChoose) {
    const struct {
        int x, y;
        bool chosen;
    } cases[] = {{32, 32, true}, {32, 1, true}, {0, 16, false}, {16, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        openBench();
        script(0, 60, {4});
        openItem();
        plat::Canvas* tile = win->cnvLabel(5);
        // The press is in the middle of the tile in each case, so only the place of the release
        // decides the outcome.
        win->mousePress(tile->Left + 16, tile->Top + 16);
        win->mouseRelease(tile->Left + c.x, tile->Top + c.y);
        EXPECT_EQ(win->IsMoving(), c.chosen);
        win->Close();
        plat::Clock::advance(1);
    }
}

} // namespace

// The cargo modes on the manual clock with scripted draws: double notes from level 73 (the
// plant labels the box), combinations from level 85 (cargo and label in any order), the mixed
// levels from 97, the flights, the loading with its two notes, and taking cargo back.
#include "HarmonicPlayFixture.h"

using testsupport::HarmonicPlay;
using testsupport::runUntil;

namespace {

// Walks flightStep from a tile to its slot until both coordinates match exactly, so a path that
// ends one pixel off fails. The step count must depend on the roughness alone: climbing 339 pixels
// from 511 to 172 and sinking 57 from 115 to 172 both take 25 steps at roughness 1.
TEST(HarmonicCargoFlight, EveryTileReachesEitherSlotInTheSameNumberOfSteps) {
    struct Case {
        int left, top, slotTop, roughness, steps;
    };
    // Left 56 stands beside 57 because a tile that has flown once comes back one pixel further
    // left, so a later flight starts from there.
    const Case table[] = {
        {57, 511, 172, 1, 25}, {57, 115, 143, 1, 25}, {56, 511, 143, 1, 25}, {56, 115, 172, 1, 25},
        {57, 511, 172, 2, 10}, {57, 115, 143, 2, 10}, {56, 511, 143, 2, 10},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " to " << c.slotTop << " rough " << c.roughness);
        harmonic::Point p{c.left, c.top};
        int steps = 0;
        // The cap of 100 turns a path that never arrives into a wrong step count instead of an
        // endless loop.
        while ((p.x != 343 || p.y != c.slotTop) && steps < 100) {
            p = harmonic::flightStep(p.x, p.y, 343, c.slotTop, c.roughness);
            ASSERT_LE(p.x, 343) << "never past the slot";
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
    }
}

// Drives the cargo levels through the real window. The await helpers advance the game until a
// state is reached. Their ASSERT leaves only the helper, so after a timeout the test body still
// runs on and may report further failures.
class HarmonicCargo : public HarmonicPlay {
protected:
    void openAt(int level) {
        open();
        w->ChangeLevel(level);
    }
    void startBox() { w->keyDown(QStringLiteral("n")); }
    void awaitReady() {
        ASSERT_TRUE(runUntil([&] { return w->bLabelReady; }, 30000));
    }
    void awaitTurnEnd() {
        ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 30000));
    }
    // Loading counts as finished only when the box shows its full picture and the first mover is
    // hidden; either one alone could be seen too early.
    void awaitLoaded() {
        ASSERT_TRUE(runUntil([&] { return w->cnvBoxMain->Backdrop == imgBox() && !w->cnvXMover(0)->Visible; }, 30000));
    }
    // Tile t stands for t + 1 semitones, and the pitch keys are indexed by semitones within one
    // octave. Tile 5 therefore uses key 6, while tile 11, the octave, wraps round to key 0.
    QString keyFor(int tile) const { return modVars::sPitchKeys(tile == 11 ? 0 : tile + 1); }
    // Sets only the held state of Backspace. The tests send the character through keyDown as well,
    // so both ways of reading the key agree.
    void holdDelete(bool down) { plat::Keyboard::setHeld(plat::Keyboard::Backspace, down); }
};

} // namespace

TEST_F(HarmonicCargo, DoubleNotesAreLoadedAsCargoAndTheTubeLabelsTheBox) {
    openAt(73);
    {
        SCOPED_TRACE("the cargo column and its frame from level 73");
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(w->cnvLabelX(i)->Visible);
            EXPECT_EQ(w->cnvLabelX(i)->Left, 57);
        }
        EXPECT_EQ(w->cnvLabelX(11)->Backdrop, imgInt11x());
        EXPECT_EQ(w->cnvLabelX(3)->Backdrop, imgInt03xoff());
        EXPECT_EQ(w->linBox(4)->BorderWidth, 1);
        EXPECT_EQ(w->linBox(4)->BorderColor, QColor(153, 209, 255));
        for (int i : {2, 5, 6}) EXPECT_TRUE(w->linBox(i)->Visible);
    }

    // Mode 6, first note 12 and second 6 semitones above the key 60; a major cadence.
    draws.push({2, 0, 1, 60, 1});
    startBox();
    EXPECT_EQ(w->iLevCycle, 6);
    awaitReady();
    EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the cargo which matches the tones."));
    EXPECT_EQ(w->cnvBoxMain->Backdrop, imgBoxCut());
    EXPECT_TRUE(w->cnvLid->Visible);

    {
        SCOPED_TRACE("a disabled tile, a release outside and a press while not ready are ignored");
        click(w->cnvLabelX(3));
        // The press lands inside tile 5 but the release is 40 pixels to the right of its edge, so
        // it must not count as a click. Both note guesses start at -1, which means no cargo
        // chosen.
        w->mousePress(w->cnvLabelX(5)->Left + 5, w->cnvLabelX(5)->Top + 5);
        w->mouseRelease(w->cnvLabelX(5)->Left + 40, w->cnvLabelX(5)->Top + 5);
        EXPECT_EQ(w->NoteGuess[0], -1);
    }
    {
        SCOPED_TRACE("the first cargo flies to the lower slot; its tile comes back one pixel left");
        // Cargo 11 is 12 semitones, the first note drawn: key 60 plus 12 gives the 72 heard during
        // loading.
        click(w->cnvLabelX(11));
        EXPECT_EQ(w->NoteGuess[0], 11);
        EXPECT_FALSE(w->bLabelReady);
        EXPECT_FALSE(w->cnvLabelX(11)->Visible);
        EXPECT_TRUE(w->cnvXMover(0)->Visible);
        EXPECT_EQ(w->cnvXMover(0)->Backdrop, imgInt11x());
        EXPECT_EQ(w->txtMessage->Text, QString());
        // bLabelReady is false during the flight, and this click shows that it blocks cargo
        // choices as well as labels.
        click(w->cnvLabelX(5)); // in flight: no press is taken
        EXPECT_EQ(w->NoteGuess[1], -1);
        awaitReady();
        EXPECT_EQ(w->cnvXMover(0)->Left, 343);
        EXPECT_EQ(w->cnvXMover(0)->Top, 172);
        EXPECT_TRUE(w->cnvLabelX(11)->Visible);
        EXPECT_EQ(w->cnvLabelX(11)->Left, 56);
    }
    {
        SCOPED_TRACE("the second cargo completes the answer: loading sounds one note, then the other");
        // The time is taken before the click, so that notesOn counts only the notes of this
        // loading and not those that presented the box.
        const int64_t t0 = plat::Clock::now();
        click(w->cnvLabelX(5));
        EXPECT_EQ(w->NoteGuess[1], 5);
        // Stopping as soon as the loading timer starts catches the moment when one note has
        // sounded and the second is still to come.
        ASSERT_TRUE(runUntil([&] { return w->tmrLoadCargo->Mode != 0; }, 5000));
        EXPECT_EQ(notesOn("notIntervals", t0).size(), 1u);
        EXPECT_EQ(notesOn("notIntervals", t0)[0].substr(0, 3), "72@");
        click(w->cnvLabelX(0)); // both slots are taken
        awaitLoaded();
        const auto notes = notesOn("notIntervals", t0);
        ASSERT_EQ(notes.size(), 2u);
        // The second cargo is tile 5, 6 semitones above key 60, hence 66.
        EXPECT_EQ(notes[1].substr(0, 3), "66@");
        EXPECT_EQ(w->cnvXMover(1)->Top, 215);
        EXPECT_FALSE(w->cnvLid->Visible);
        EXPECT_EQ(w->HarmonicScore, 1 + 2) << "each right cargo scores";
    }
    {
        SCOPED_TRACE("the tube spits the label of the two cargo's distance; the box is right");
        ASSERT_TRUE(runUntil([&] { return w->cnvLabelMain->Visible; }, 5000));
        // The label follows from the two cargo: 12 minus 6 leaves 6 semitones, which is tile 5.
        // The player never chooses it at this level.
        EXPECT_EQ(w->iLabelMoved, 5);
        EXPECT_EQ(w->cnvLabelMain->Backdrop, imgInt05());
        awaitTurnEnd();
        EXPECT_EQ(w->PileLoaded, 1);
        EXPECT_EQ(w->PileRejected, 0);
        EXPECT_EQ(w->HarmonicScore, 1 + 2 + 2);
        EXPECT_TRUE(w->cnvLabel(5)->Visible) << "the column's own tile never left";
    }

    // One level below the cargo levels everything added for them must go again, and the frame must
    // get back its wide white border.
    w->ChangeLevel(72);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(w->cnvLabelX(i)->Visible);
    for (int i : {2, 5, 6}) EXPECT_FALSE(w->linBox(i)->Visible);
    EXPECT_EQ(w->linBox(4)->BorderWidth, 3);
    EXPECT_EQ(w->linBox(4)->BorderColor, QColor(255, 255, 255));
}

TEST_F(HarmonicCargo, CombinationsTakeCargoAndLabelInAnyOrderAndUndoTheLastCargo) {
    openAt(85);
    // Mode 7: first note 5, then 12 above it (17, so both come down an octave: -7 and 5); key 62.
    draws.push({2, 0, 5, 0, 1, 62, 1});
    startBox();
    ASSERT_EQ(w->iLevCycle, 7);
    ASSERT_EQ(w->iIntervalTest, -7);
    ASSERT_EQ(w->iIntervalTest2, 5);
    awaitReady();
    EXPECT_EQ(w->txtMessage->Text, QString());

    // Tile 4 is 5 semitones. It also answers the first note, -7, because an octave higher that is
    // 5 again.
    click(w->cnvLabelX(4));
    awaitReady();
    click(w->cnvLabelX(9));
    awaitReady();
    EXPECT_TRUE(w->bLabelReady) << "mode 7 still waits for its label";
    {
        SCOPED_TRACE("a click on either mover takes back the cargo placed last, into the tube");
        // The click is on mover 0, yet the second guess is the one cleared: the order of placing
        // decides, not the mover that was hit.
        click(w->cnvXMover(0));
        EXPECT_FALSE(w->bLabelReady);
        EXPECT_NE(w->tmrTubeSpit->Mode, 0) << "the tube comes down for it";
        awaitReady();
        EXPECT_EQ(w->NoteGuess[0], 4);
        EXPECT_EQ(w->NoteGuess[1], -1);
        EXPECT_EQ(w->cnvXMover(1)->Top, 19);
        EXPECT_TRUE(w->cnvXMover(1)->Visible);
    }
    {
        SCOPED_TRACE("Backspace or Delete takes back the first one; not with Ctrl held");
        holdDelete(true);
        // With Ctrl held the key must start nothing, so the window stays ready. The modifier is
        // released before the same key is sent again.
        plat::Keyboard::setModifiers(false, true, false);
        w->keyDown(QString(QChar(8)));
        EXPECT_TRUE(w->bLabelReady);
        plat::Keyboard::setModifiers(false, false, false);
        w->keyDown(QString(QChar(8)));
        holdDelete(false);
        awaitReady();
        EXPECT_EQ(w->NoteGuess[0], -1);
        EXPECT_EQ(w->cnvXMover(0)->Top, 20);
        // Both slots are empty by now, so Delete must leave the window ready instead of starting
        // the tube.
        plat::Keyboard::setHeld(plat::Keyboard::Delete, true);
        w->keyDown(QString(QChar(127)));
        plat::Keyboard::setHeld(plat::Keyboard::Delete, false);
        EXPECT_TRUE(w->bLabelReady) << "nothing to take back";
    }
    {
        SCOPED_TRACE("cargo, the label between, the same cargo again: the box loads and is right");
        click(w->cnvLabelX(4));
        awaitReady();
        // The two notes, -7 and 5, lie 12 semitones apart, so the label is tile 11. It is given
        // between the cargo to show that the box waits for all three parts in whatever order they
        // come.
        w->keyDown(keyFor(11));
        EXPECT_EQ(w->iLabelMoved, 11);
        awaitReady();
        const int64_t t0 = plat::Clock::now();
        click(w->cnvLabelX(4));
        awaitLoaded();
        const auto notes = notesOn("notIntervals", t0);
        ASSERT_EQ(notes.size(), 2u);
        // The notes follow the intervals asked, not the tile's own height: 62 minus 7 is 55 and 62
        // plus 5 is 67, although both cargo are tile 4.
        EXPECT_EQ(notes[0].substr(0, 3), "55@") << "the first cargo an octave down, as asked";
        EXPECT_EQ(notes[1].substr(0, 3), "67@");
        awaitTurnEnd();
        EXPECT_EQ(w->PileLoaded, 1);
        EXPECT_EQ(w->HarmonicScore, 7 + 7 + 1);
        EXPECT_EQ(w->cnvLabel(11)->Left, 12) << "the label tile went home";
    }
}

TEST_F(HarmonicCargo, MixedLevelsKeepCargoAndLabelsToTheirOwnBoxes) {
    openAt(97);
    {
        SCOPED_TRACE("a label box: cargo choices do nothing, the label answers it");
        // Mode 2 asking 12 semitones, key 60, the first pool instrument; no cadence.
        draws.push({2, 2, 0, 60, 0});
        startBox();
        ASSERT_EQ(w->iLevCycle, 2);
        awaitReady();
        // A refused cargo choice must leave no trace: no guess, no missing tile, and a window
        // still ready for the label.
        click(w->cnvLabelX(3));
        EXPECT_EQ(w->NoteGuess[0], -1);
        EXPECT_TRUE(w->cnvLabelX(3)->Visible);
        EXPECT_TRUE(w->bLabelReady);
        click(w->cnvLabel(11));
        awaitTurnEnd();
        EXPECT_EQ(w->PileLoaded, 1);
        EXPECT_EQ(w->cnvLabel(11)->Left, 12);
    }
    {
        SCOPED_TRACE("a double-note box: label tiles and keys do nothing; the key note is cargo 11");
        // Mode 6, 6 semitones then the key note itself (12 drawn, sounded as 0).
        draws.push({2, 6, 1, 0, 60, 0, 2});
        startBox();
        ASSERT_EQ(w->iLevCycle, 6);
        ASSERT_EQ(w->iIntervalTest2, 0);
        awaitReady();
        // Key and click are both tried, since a label can be given either way; iLabelMoved staying
        // at -1 shows that neither was taken.
        w->keyDown(keyFor(5));
        click(w->cnvLabel(5));
        EXPECT_EQ(w->iLabelMoved, -1);
        EXPECT_TRUE(w->cnvLabel(5)->Visible);
        EXPECT_TRUE(w->bLabelReady);
        click(w->cnvLabelX(5));
        awaitReady();
        const int64_t t0 = plat::Clock::now();
        // There is no tile for 0 semitones, so the octave tile answers the key note. The note
        // sounded is still 60, not 72.
        click(w->cnvLabelX(11));
        awaitLoaded();
        const auto notes = notesOn("notIntervals", t0);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[1].substr(0, 3), "60@");
        awaitTurnEnd();
        EXPECT_EQ(w->PileLoaded, 2);
        EXPECT_EQ(w->PileRejected, 0);
        // The tube labels this box too: 6 minus 0 semitones gives tile 5.
        EXPECT_EQ(w->iLabelMoved, 5);
    }
}

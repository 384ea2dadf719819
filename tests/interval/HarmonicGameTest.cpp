// Whole games of the interval game on the manual clock, with scripted draws and answers: the
// boxes' road, answers by click and by key, stacks, loads, the double-score phase, level up,
// the trash and its punches, auto play, game over and restart.
#include "HarmonicPlayFixture.h"

using testsupport::HarmonicPlay;
using testsupport::runUntil;

namespace {

// Both routes lead to the same tile, a click through the mouse and a key through the key table, so
// a game that alternates them checks that they score alike.
enum class By { Click, Key };

// Keeps its own account of the game beside the window's: `expected` grows by the points formula as
// answers are given, so comparing it with HarmonicScore shows a bonus or doubling gone astray. An
// ASSERT in a helper leaves just that helper, so a loop built on helpers must look at
// HasFatalFailure to stop.
class HarmonicGame : public HarmonicPlay {
protected:
    int rightBoxes = 0;
    int expected = 0; // the score the game should show

    // The draws of one tube box of the current level asking `semitones` (in the level's set).
    void scriptBox(int semitones) {
        // The draw is an index into the level's set, not the interval itself. The search has no
        // other end, so the interval must belong to the level in force at the time of the call.
        int idx = 0;
        while (modVars::IntervalLevelNotes(idx) != semitones) ++idx;
        // The form of the draws follows LoadCycle at the time of the call. A box that starts after
        // a load has changed the phase or the level therefore gets its draws pushed by hand in the
        // tests.
        if (w->LoadCycle == 1) draws.push({2, 0, idx}); // the review mode draw: mode 0 only
        else draws.push({2, idx});
    }
    // Slot 0 holds the octave's key and the next slots those of tiles 0 to 10: tile 5, six
    // semitones, reads slot 6, by default "O". The table is read at each call, so an edited key is
    // picked up.
    QString keyFor(int tile) const { return modVars::sPitchKeys(tile == 11 ? 0 : tile + 1); }
    void label(int tile, By by) {
        if (by == By::Click) click(w->cnvLabel(tile));
        else w->keyDown(keyFor(tile));
    }
    // LoadCycle 0 multiplies by 1, the double-score phase by 2. At level 1 an octave gives 1 point
    // and six semitones 2, or 2 and 4 when doubled.
    int points(int tile) const {
        return harmonic::scoreBase(tile, modVars::HarmonyGameLevel, harmonic::levelOrder()) * (w->LoadCycle + 1);
    }
    // Answers the waiting box right or wrong; `next` scripts the box auto play starts after it.
    void answerBox(bool right, By by, int next = 0) {
        ASSERT_TRUE(w->bLabelReady);
        const int asked = w->iIntervalTest;
        // Tile t stands for t + 1 semitones. The wrong tile is 11, or 5 when the octave itself is
        // asked; level 1 offers both, so the game accepts the answer and judges it wrong.
        const int tile = right ? asked - 1 : (asked == 12 ? 5 : 11);
        if (right) {
            // Counted before the label goes, with the level and phase in force at the answer,
            // since the box's landing can change both.
            expected += points(tile);
            ++rightBoxes;
        }
        // Auto play starts the next box by itself, so its draws must be queued before this answer
        // sets the turn going.
        if (next) scriptBox(next);
        label(tile, by);
        EXPECT_EQ(w->iLabelMoved, tile) << "the label flies";
    }
    void awaitAnswerWanted() {
        ASSERT_TRUE(runUntil([&] { return w->bLabelReady; }, 30000));
    }
    void awaitTurnEnd() {
        ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 30000));
    }
    // Runs until the plant is still: no timer of the window left running.
    void awaitIdle() {
        ASSERT_TRUE(runUntil(
            [&] {
                // Walking all the controls also finds the timers of movements the tests don't
                // name. tmrShutUp is passed over and may still be running on return.
                for (plat::Control* c : w->controls())
                    if (c->kind() == plat::Kind::Timer && static_cast<plat::Timer*>(c)->Mode != 0 &&
                        c->Name() != QLatin1String("tmrShutUp"))
                        return false;
                return true;
            },
            30000));
    }
    // Plays right boxes under auto play, asking 12 and 6 in turn, until the load is full.
    void playRightUntilLoad(int wrongAt = -1) {
        // The caller must have scripted the first box. Each answer scripts its successor: an even
        // n clicks and asks 6 next, an odd n uses the key and asks 12. A wrong answer costs a turn
        // and adds nothing to the load.
        for (int n = 0;; ++n) {
            awaitAnswerWanted();
            // Four stacks of five and four boxes make 24, so the box now waiting is the 25th. It
            // is left to the caller, because the load it completes changes the phase or the level.
            if (HasFatalFailure() || (w->PileLoadedRows == 4 && w->PileLoaded == 4)) return;
            const bool wrong = n == wrongAt;
            answerBox(!wrong, n % 2 ? By::Key : By::Click, n % 2 ? 12 : 6);
            // The label is still flying, so PileLoaded does not count this box yet: 4 means that
            // it completes a stack. At level 1 that adds 10, or 20 when doubled. The fifth stack
            // brings the load bonus instead.
            if (!wrong && w->PileLoaded == 4 && w->PileLoadedRows < 4)
                expected += (5 * modVars::HarmonyGameLevel + 5) * (w->LoadCycle + 1);
            if (HasFatalFailure()) return;
        }
    }
};

} // namespace

TEST_F(HarmonicGame, AWholeGame) {
    open();
    ASSERT_EQ(modVars::HarmonyGameLevel, 1);

    {
        SCOPED_TRACE("first box by the ON switch, answered right by a click");
        scriptBox(12);
        click(w->cnvSwitch);
        EXPECT_TRUE(w->bHGameOn);
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOn());
        EXPECT_EQ(w->txtMessage->Text, QString());
        awaitAnswerWanted();
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the label that matches the interval."));
        answerBox(true, By::Click);
        awaitTurnEnd();
        EXPECT_EQ(w->HarmonicScore, 1);
        EXPECT_EQ(w->PileLoaded, 1);
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOff());
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the ON switch to continue."));
        EXPECT_EQ(w->cnvLabel(11)->Left, 12) << "the tile is back in its column";
        EXPECT_TRUE(w->cnvLabel(11)->Visible);
    }
    {
        SCOPED_TRACE("N starts a box; the default key answers it");
        scriptBox(6);
        w->keyDown(QStringLiteral("n"));
        awaitAnswerWanted();
        answerBox(true, By::Key); // "O"
        awaitTurnEnd();
        EXPECT_EQ(w->HarmonicScore, 3);
    }
    {
        SCOPED_TRACE("an edited key; Ctrl and Alt hold the key back; a disabled tile takes no key");
        modVars::sPitchKeys(6) = QStringLiteral("q");
        scriptBox(6);
        w->keyDown(QStringLiteral("N"));
        awaitAnswerWanted();
        w->keyDown(QStringLiteral("k")); // tile 3, not offered at level 1
        EXPECT_EQ(w->iLabelMoved, -1);
        // Each modifier is held alone, so a check that looked at just one of them would let the
        // label fly here.
        plat::Keyboard::setModifiers(false, true, false);
        w->keyDown(QStringLiteral("q"));
        plat::Keyboard::setModifiers(false, false, true);
        w->keyDown(QStringLiteral("q"));
        plat::Keyboard::setModifiers(false, false, false);
        EXPECT_EQ(w->iLabelMoved, -1);
        // The refused keys must not use up the box: it still waits, and the same key without a
        // modifier then answers it.
        EXPECT_TRUE(w->bLabelReady);
        answerBox(true, By::Key);
        awaitTurnEnd();
        EXPECT_EQ(w->HarmonicScore, 5);
        // The key table lives in modVars, not in the window, so the test puts the default back
        // itself.
        modVars::sPitchKeys(6) = QStringLiteral("O");
    }
    {
        SCOPED_TRACE("a wrong box goes to the trash and scores nothing");
        scriptBox(6);
        w->keyDown(QStringLiteral("n"));
        awaitAnswerWanted();
        answerBox(false, By::Click);
        awaitTurnEnd();
        EXPECT_EQ(w->PileRejected, 1);
        EXPECT_EQ(w->HarmonicScore, expected);
        // TrashBoxes holds box numbers from the bottom up, with entry 0 the box at 196, 460.
        EXPECT_EQ(w->cnvBox(w->TrashBoxes[0])->Left, 196);
        EXPECT_EQ(w->cnvBox(w->TrashBoxes[0])->Top, 460);
    }
    {
        SCOPED_TRACE("auto play: two right boxes make a full stack with its bonus");
        w->triggerMenu(QStringLiteral("mnuAutoInterval"));
        scriptBox(12);
        w->keyDown(QStringLiteral("n"));
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchAuto());
        awaitAnswerWanted();
        answerBox(true, By::Click, 6);
        awaitAnswerWanted();
        answerBox(true, By::Key, 6);
        // Three right boxes were loaded before, so this is the fifth, and a stack at level 1 gives
        // 5 * 1 + 5. The score runs 5, 6, 8, 18.
        expected += 10;
        ASSERT_TRUE(runUntil([&] { return w->txtBonus2->Visible; }, 10000));
        EXPECT_EQ(w->txtBonus2->Text, QStringLiteral("10 point bonus for full stack!"));
        awaitAnswerWanted();
        EXPECT_EQ(w->HarmonicScore, expected);
        EXPECT_EQ(w->PileLoadedRows, 1);
        EXPECT_EQ(w->PileLoaded, 0);
        EXPECT_FALSE(w->txtBonus2->Visible) << "the next box clears the notice";
        // A stack is built at 464 and one place is 60 pixels.
        EXPECT_EQ(w->cnvBox(0)->Left, 524) << "the first stack moved along one place";
    }
    {
        SCOPED_TRACE("one more wrong box, then the first full load");
        // Five boxes are loaded, so nineteen more right ones bring the pile to 24. The second
        // answer goes wrong and becomes the second box in the trash.
        playRightUntilLoad(1);
        EXPECT_EQ(w->PileRejected, 2);
        // The 25th right box is waiting to be labelled.
        answerBox(true, By::Click);
        const int before = expected;
        // Pushed by hand because LoadCycle is still 0: scriptBox would leave out the review mode
        // draw that the next box makes.
        draws.push({2, 0, 1}); // the next box comes in the double-score phase
        // The same timer also moves a single stack along; four counted rows tell that the whole
        // load is shipping.
        ASSERT_TRUE(runUntil([&] { return w->tmrMoveLoaded->Mode != 0 && w->PileLoadedRows == 4; }, 10000));
        ASSERT_TRUE(runUntil([&] { return w->txtBonus->Left == 480; }, 10000));
        EXPECT_EQ(w->txtBonus->Text, QStringLiteral("55 point bonus for full load!"));
        awaitAnswerWanted();
        EXPECT_EQ(w->HarmonicScore, before + 55);
        // The load bonus stands alone, with no separate 10 for the fifth stack.
        expected = before + 55;
        EXPECT_EQ(w->LoadCycle, 1);
        EXPECT_TRUE(w->txtDouble->Visible);
        EXPECT_TRUE(w->txtDouble2->Visible);
        EXPECT_EQ(modVars::HarmonyGameLevel, 1) << "the level stays after the first load";
        EXPECT_EQ(w->PileRejected, 1) << "one trash box was punched out";
        EXPECT_EQ(w->PileLoadedRows, 0);
        EXPECT_EQ(rightBoxes, 25);
    }
    {
        SCOPED_TRACE("the double-score phase ends with a level up and a double punch");
        // The first answer is wrong, which brings the trash from 1 to 2 and gives the double punch
        // two boxes to remove.
        playRightUntilLoad(0);
        EXPECT_EQ(w->PileRejected, 2);
        answerBox(true, By::Key);
        const int before = expected;
        // Index 2 is meant for the set of level 2. Level 1 is still in force, and scriptBox would
        // search its set for a 4 that is not there.
        draws.push({2, 2}); // level 2 asks 4 semitones
        ASSERT_TRUE(runUntil([&] { return w->txtBonus->Left == 480; }, 10000));
        EXPECT_EQ(w->txtBonus->Text, QStringLiteral("110 point bonus for full load!"));
        awaitAnswerWanted();
        // The notice shows 55 doubled, while the score takes the load at level 2, which is 60
        // doubled. `expected` follows the score.
        EXPECT_EQ(w->HarmonicScore, before + 120) << "the points count the raised level";
        expected = before + 120;
        EXPECT_EQ(modVars::HarmonyGameLevel, 2);
        EXPECT_EQ(w->txtLevel->Text, QStringLiteral("Level 2"));
        EXPECT_EQ(w->LoadCycle, 0);
        EXPECT_FALSE(w->txtDouble->Visible);
        EXPECT_EQ(w->PileRejected, 0) << "both trash boxes were punched out";
        EXPECT_FALSE(w->PunchTwo);
        EXPECT_TRUE(w->cnvLabel(3)->Enabled) << "level 2 offers 4 semitones";
    }
    {
        SCOPED_TRACE("two right boxes at level 2, then five wrong ones end the game");
        answerBox(true, By::Click, 4);
        awaitAnswerWanted();
        answerBox(true, By::Key, 4);
        // The trash has five places, so the fifth wrong box ends the game. It scripts no
        // successor, as no box may start after it.
        for (int i = 0; i < 5; ++i) {
            awaitAnswerWanted();
            answerBox(false, i % 2 ? By::Key : By::Click, i < 4 ? 4 : 0);
        }
        ASSERT_TRUE(runUntil([&] { return w->txtGameOver->Visible; }, 10000));
        EXPECT_FALSE(w->bHGameOn);
        EXPECT_EQ(modVars::HarmonyGamesPlayed(0), 1);
        EXPECT_EQ(handovers[harmonic::Handover::NewHighScore], 1);
        EXPECT_EQ(w->HarmonicScore, expected);
        EXPECT_TRUE(boxes.empty()) << "no restart warning at game over";

        awaitIdle();
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the ON switch to begin."));
        EXPECT_TRUE(w->txtMessage->Visible);
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOff());
        EXPECT_EQ(w->HarmonicScore, expected) << "shipping the loaded boxes scores nothing";
        EXPECT_EQ(w->TrashBoxes[0], -1);
        // CountBox is the highest box number, not the number of boxes, so the loop includes it.
        for (int i = 0; i <= w->CountBox; ++i)
            EXPECT_FALSE(w->cnvBox(i)->Visible) << "box " << i << " left the plant and is free again";
        EXPECT_EQ(w->txtLevel->Text, QStringLiteral("Level 2"));
    }
    {
        SCOPED_TRACE("a new game reuses the freed boxes");
        const int pool = w->CountBox;
        // Left on, auto play would start a further box after the answer, with no draws scripted
        // for it.
        w->triggerMenu(QStringLiteral("mnuAutoInterval")); // auto play off
        // The new game stays at level 2, so 4 is in the set that scriptBox searches.
        scriptBox(4);
        w->keyDown(QStringLiteral("n"));
        EXPECT_FALSE(w->txtGameOver->Visible);
        EXPECT_EQ(w->txtScore->Text, QStringLiteral("0"));
        awaitAnswerWanted();
        answerBox(false, By::Click);
        awaitTurnEnd();
        // An unchanged highest number means that no box was made; the trash gets box 0, the lowest
        // of the freed ones.
        EXPECT_EQ(w->CountBox, pool);
        EXPECT_EQ(w->TrashBoxes[0], 0);
    }
}

// The notices over the plant are read above the boxes: during the double-score phase's full
// load, with the loaded boxes shipping under "110 point bonus for full load!" and "Double Score!".
TEST_F(HarmonicGame, NoticesOfAFullLoadLieAboveTheBoxes) {
    open();
    w->triggerMenu(QStringLiteral("mnuAutoInterval"));
    scriptBox(12);
    w->keyDown(QStringLiteral("n"));
    playRightUntilLoad();
    answerBox(true, By::Click);
    draws.push({2, 0, 1}); // the next box comes in the double-score phase
    awaitAnswerWanted();
    ASSERT_EQ(w->LoadCycle, 1);
    playRightUntilLoad();
    answerBox(true, By::Key);
    auto overlapped = [&](const plat::Label* notice) {
        const QRect r(notice->Left, notice->Top, notice->Width, notice->Height);
        for (const auto& [i, box] : w->cnvBox)
            if (box->Visible && r.intersects(QRect(box->Left, box->Top, box->Width, box->Height))) return true;
        return false;
    };
    // The layering shows only while a box lies under the notice, so the wait ends at an overlap
    // and not at a fixed place.
    ASSERT_TRUE(runUntil([&] { return w->txtBonus->Left <= 620 && overlapped(w->txtBonus); }, 10000));
    ASSERT_TRUE(w->txtDouble->Visible);
    EXPECT_EQ(w->txtBonus->Text, QStringLiteral("110 point bonus for full load!"));
    EXPECT_TRUE(overlapped(w->txtDouble));

    // Each notice lies above every box and box label, and every pixel of its text (the pixels of
    // its text colour that go when it is hidden; edges blend with what lies beneath) shows in a
    // grab of the window.
    std::vector<plat::Canvas*> shown;
    // Only canvases visible now are listed, because the loop hides them and shows them again and
    // would otherwise bring up free boxes.
    for (const auto* array : {&w->cnvBox, &w->cnvLabelBox})
        for (const auto& [i, c] : *array)
            if (c->Visible) shown.push_back(c);
    for (plat::Label* notice : {w->txtBonus, w->txtDouble, w->txtDouble2}) {
        SCOPED_TRACE(notice->Name().toStdString());
        // A control created later is drawn over an earlier one, so boxes added to the pool during
        // play need a lower order than the notices too.
        for (const auto* array : {&w->cnvBox, &w->cnvLabelBox})
            for (const auto& [i, c] : *array) EXPECT_LT(c->creationOrder(), notice->creationOrder()) << i;
        for (plat::Canvas* c : shown) c->Visible = false;
        // The clock stands still for three grabs: the notice without boxes, neither of them, and
        // everything in place. What differs between them comes from what was hidden.
        const QImage clear = w->grab();
        notice->Visible = false;
        const QImage without = w->grab();
        notice->Visible = true;
        for (plat::Canvas* c : shown) c->Visible = true;
        const QImage now = w->grab();
        // A notice on its way in may reach past the window, and pixels outside the grab cannot be
        // read.
        const QRect r = QRect(notice->Left, notice->Top, notice->Width, notice->Height) & clear.rect();
        const QRgb ink = notice->TextColor->rgb();
        int own = 0, hidden = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                // A pixel is text if it has the ink colour with the notice and another without it,
                // so background of the same colour drops out.
                if (clear.pixel(x, y) != ink || without.pixel(x, y) == ink) continue;
                ++own;
                if (now.pixel(x, y) != ink) ++hidden;
            }
        // Guards the next check, which would hold without meaning if no text pixel had been found.
        EXPECT_GT(own, 100) << "the notice draws its text";
        EXPECT_EQ(hidden, 0) << "of " << own << " pixels of the notice's text";
    }
}

TEST_F(HarmonicGame, NoNewGameWhileTheLastTrashDrops) {
    open();
    for (int i = 0; i < 5; ++i) {
        scriptBox(6);
        w->keyDown(QStringLiteral("n"));
        awaitAnswerWanted();
        answerBox(false, By::Key);
        awaitTurnEnd();
    }
    EXPECT_TRUE(w->txtGameOver->Visible);
    // The refusals below prove something only while this drop is running, after the turn itself
    // has ended.
    ASSERT_EQ(w->tmrTrashPlop->Mode, 2) << "the four boxes above the punched one drop";
    w->keyDown(QStringLiteral("n"));
    EXPECT_FALSE(w->BoxInPlay);
    w->mousePress(w->cnvSwitch->Left + 40, w->cnvSwitch->Top + 40);
    w->mouseRelease(w->cnvSwitch->Left + 40, w->cnvSwitch->Top + 40);
    EXPECT_FALSE(w->BoxInPlay);
    EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOff());
    awaitIdle();
    for (int i = 0; i <= w->CountBox; ++i) EXPECT_FALSE(w->cnvBox(i)->Visible) << i;
    EXPECT_EQ(handovers[harmonic::Handover::NewHighScore], 0) << "a score of 0 is no high score";
    EXPECT_EQ(modVars::HarmonyGamesPlayed(0), 1);
}

TEST_F(HarmonicGame, RestartWarnsOnceAndClearsThePlant) {
    open();
    // Two octaves and a wrong answer leave boxes both loaded and in the trash, so the restart has
    // both to clear, at a score of 2.
    for (bool right : {true, true, false}) {
        scriptBox(12);
        w->keyDown(QStringLiteral("n"));
        awaitAnswerWanted();
        answerBox(right, By::Key);
        awaitTurnEnd();
    }
    // RestartGame shows its box before it returns, so the reply must be ready beforehand.
    answer(1);
    w->RestartGame(true);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("The game will now restart."));
    EXPECT_FALSE(w->bHGameOn);
    EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the ON switch to begin."));
    awaitIdle();
    for (int i = 0; i <= w->CountBox; ++i) EXPECT_FALSE(w->cnvBox(i)->Visible) << i;
    EXPECT_EQ(w->PileLoadedRows, 0);
    EXPECT_EQ(w->HarmonicScore, 2) << "kept until the next game starts";

    // With nothing left in the plant a restart says nothing.
    w->RestartGame(true);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(HarmonicGame, SwitchTogglesAutoPlayWhileABoxWaits) {
    open();
    w->triggerMenu(QStringLiteral("mnuAutoInterval"));
    scriptBox(6);
    click(w->cnvSwitch);
    EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchAuto());
    awaitAnswerWanted();
    // The switch that starts a box changes auto play while one waits, and its picture must follow
    // the menu's check mark.
    click(w->cnvSwitch);
    EXPECT_FALSE(w->mnuAutoInterval()->Checked()) << "a click while the box waits turns auto play off";
    EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOn());
    click(w->cnvSwitch);
    EXPECT_TRUE(w->mnuAutoInterval()->Checked());
    EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchAuto());
    // A release outside the switch puts its picture back and starts nothing.
    w->triggerMenu(QStringLiteral("mnuAutoInterval"));
    answerBox(true, By::Key);
    awaitTurnEnd();
    w->mousePress(w->cnvSwitch->Left + 10, w->cnvSwitch->Top + 10);
    w->mouseRelease(w->cnvSwitch->Left - 30, w->cnvSwitch->Top + 10);
    EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOff());
    EXPECT_FALSE(w->BoxInPlay);
}

TEST_F(HarmonicGame, TilesAnswerOnlyOnAReleaseInsideThem) {
    open();
    scriptBox(6);
    w->keyDown(QStringLiteral("n"));
    awaitAnswerWanted();
    plat::Canvas* tile = w->cnvLabel(5);
    // On either axis offsets 0 and 32 count as outside and offset 1 as inside, so a release on the
    // tile's edge is no answer.
    for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {32, 10}, {10, 32}}) {
        w->mousePress(tile->Left + 10, tile->Top + 10);
        w->mouseRelease(tile->Left + x, tile->Top + y);
        EXPECT_EQ(w->iLabelMoved, -1) << x << "," << y;
    }
    w->mousePress(tile->Left + 1, tile->Top + 1);
    w->mouseRelease(tile->Left + 1, tile->Top + 1);
    EXPECT_EQ(w->iLabelMoved, 5);
    // A second tile for the same box is refused.
    w->keyDown(QStringLiteral(" "));
    EXPECT_EQ(w->iLabelMoved, 5);
    awaitTurnEnd();
}

TEST_F(HarmonicGame, DoubleNoteBoxTakesNoLabelFromTheColumn) {
    // Level 73 in its double-score phase offers every label tile, but a double-note box is
    // labelled by the drop tube: the column stays whole.
    open();
    // Set before ChangeLevel, so that the tiles are offered as for the double-score phase.
    w->LoadCycle = 1;
    w->ChangeLevel(73);
    w->bHGameOn = true;
    // Everything but the kind of box is made ready for an answer. With no box waiting, or with the
    // tile disabled, the refusal would say nothing about iLevCycle.
    w->bLabelReady = true;
    w->iLevCycle = 6;
    ASSERT_TRUE(w->cnvLabel(5)->Enabled);
    w->keyDown(QStringLiteral("o"));
    click(w->cnvLabel(5));
    EXPECT_EQ(w->iLabelMoved, -1);
    EXPECT_TRUE(w->cnvLabel(5)->Visible);
    EXPECT_EQ(w->tmrMoveLabel->Mode, 0);
}

TEST_F(HarmonicGame, TypedKeysStillAnswerWithANativeControlOnScreen) {
    open();
    // A push button on the plant: clicked, it acts but takes no focus, so the game's keys,
    // Space (the octave's key) among them, still reach the game and never press the button.
    auto* cmd = w->make<plat::PushButton>(QStringLiteral("cmdProbe"));
    cmd->Left = 600;
    cmd->Top = 10;
    cmd->Width = 60;
    cmd->Height = 20;
    int pushes = 0;
    cmd->Action = [&] { ++pushes; };
    testsupport::click(w, cmd, 5, 5);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(w->focusedControl(), nullptr);
    scriptBox(12);
    testsupport::typeKey(w, Qt::Key_N);
    awaitAnswerWanted();
    // A push button with focus takes Space as a press, so this key tells best whether the button
    // kept the focus: the count of pushes must stay at 1.
    ASSERT_EQ(modVars::sPitchKeys(0), QStringLiteral(" "));
    testsupport::typeKey(w, Qt::Key_Space);
    EXPECT_EQ(w->iLabelMoved, 11) << "the octave's label flies";
    EXPECT_EQ(pushes, 1);
    awaitTurnEnd();
    EXPECT_EQ(w->HarmonicScore, 1);
}

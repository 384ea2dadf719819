// A game played by mouse and keys: picking and hearing an egg, dragging it over the vats,
// the four outcomes of a release, vat clicks, the random-egg and dye keys, scoring on the
// window, the tallies of a game, the restart, and a whole game played by keys alone.
#include "PaintFixture.h"
#include "ScriptedDraws.h"
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include <set>

using testsupport::PaintTest;
using testsupport::runUntil;

namespace {

// The helpers play through the window's mouse entry points. They place an egg by its top-left
// corner and add the grab point, so the tests can state egg positions instead of pointer
// positions.
class PaintPlay : public PaintTest {
protected:
    std::vector<int> tones() const {
        std::vector<int> out;
        // Other sounds are left out, so a test can compare the notes in the order they were played
        // without caring what else was heard.
        for (const auto& e : sound->events)
            if (e.type == plat::SoundEvent::Tone) out.push_back(e.note);
        return out;
    }
    // Presses on an egg's centre; the grab point is then (11, 14) inside it.
    void press(int egg) {
        auto [x, y] = centre(w->cnvEgg(egg));
        w->mousePress(x, y);
    }
    // Moves the held egg so that its top-left corner is at (left, top).
    void dragTo(int left, int top) { w->mouseMove(left + 11, top + 14); }
    // The offset is the one dragTo uses, so a release at the corner last dragged to doesn't shift
    // the egg once more.
    void release(int left, int top) { w->mouseRelease(left + 11, top + 14); }
    int score() const { return w->iScoreTotal; }
};

TEST_F(PaintPlay, AClickPlaysTheEggAndAClickWithoutMovingLeavesItWhereItLay) {
    open();
    startGame(0, paint::Small);
    const int e = 5;
    const int left = w->cnvEgg(e)->Left, top = w->cnvEgg(e)->Top;
    press(e);
    // The value stored for an egg is the note it plays, and the same number is shown as text in
    // lblTone.
    EXPECT_EQ(tones(), (std::vector<int>{w->iEggs[e]}));
    EXPECT_EQ(w->lblTone->Text.get(), QString::number(w->iEggs[e]));
    EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), imgPEggQst());
    EXPECT_TRUE(w->bDragger);
    EXPECT_EQ(w->lblInstruxP->Text.get(),
              QStringLiteral("Drag the egg to a vat of dye to color it.\n\nYou can also use the keyboard shortcuts."));
    // The release is at the egg's own corner, so this is a click without a drag. No vat was
    // touched, so nothing is judged and only the question picture goes away.
    release(left, top);
    EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), imgPEgg00());
    EXPECT_EQ((std::array<int, 2>{w->cnvEgg(e)->Left, w->cnvEgg(e)->Top}), (std::array<int, 2>{left, top}));
    EXPECT_EQ(w->iEggDrag, -1);
    EXPECT_FALSE(w->bDragger);
    EXPECT_EQ(w->tmrInstrux->Mode.get(), 0) << "no timer resets the hint";
    EXPECT_EQ(score(), 0);

    // Refused while an animation runs: no tone, no drag.
    w->tmrCartonDrop->Mode = 2;
    press(e);
    EXPECT_EQ(tones().size(), 1u);
    EXPECT_FALSE(w->bDragger);
    w->mouseRelease(0, 0);
}

TEST_F(PaintPlay, KeyboardHintWithEveryThirdEggInTheCarton) {
    open();
    startGame(0, paint::Small);
    // Twelve rounds, from an empty carton to the last free place. The hint about the keyboard must
    // appear with 0, 3, 6 and 9 eggs boxed.
    for (int boxed = 0; boxed <= 11; ++boxed) {
        const int e = fieldEgg();
        press(e);
        EXPECT_EQ(w->lblInstruxP->Text.get().contains(QStringLiteral("keyboard shortcuts")), boxed % 3 == 0) << boxed;
        release(w->cnvEgg(e)->Left, w->cnvEgg(e)->Top);
        // The release has just put the egg back and cleared iEggDrag, so the egg is selected again
        // by hand before it is judged in its own vat.
        w->iEggDrag = e;
        w->iVatDrop = w->GiveVatCat(w->iEggs[e]);
        w->EggDrop();
        // The twelfth egg closes the carton, and the count starts again at 0.
        ASSERT_EQ(w->iCartonEggCyc, boxed == 11 ? 0 : boxed + 1);
    }
}

TEST_F(PaintPlay, DraggingOverExactlyOneVatTintsTheEgg) {
    open();
    startGame(0, paint::Small);
    const int e = eggOf(0);
    press(e);
    struct {
        const char* what;
        int left, top;
        // The vat whose dye the egg carries after this move, or -1 while it has none. All rows
        // belong to one single drag, so their order matters: the rows that keep a dye depend on
        // the row before them.
        int tintVat;
    } cases[] = {
        {"the field: still the question egg", 200, 300, -1},
        {"bottom edge on the vats' top edge", 100, 412, -1},
        {"right edge on vat 0's left edge", -12, 450, -1},
        {"over the gap: two vats", 285, 450, -1},
        {"inside vat 1", 400, 450, 1},
        {"back over two vats keeps vat 1's dye", 285, 450, 1},
        {"inside vat 0", 100, 430, 0},
        {"back over the field keeps it", 200, 300, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only an overlap with exactly one vat changes the dye. Touching edges don't count as
        // overlap, and over two vats or none the egg keeps what it had.
        dragTo(c.left, c.top);
        EXPECT_EQ(w->cnvEgg(e)->Left.get(), c.left) << "not kept inside the field";
        EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), c.tintVat < 0 ? imgPEggQst() : w->GiveEggPic(c.tintVat));
        EXPECT_EQ(w->iVatDrop, c.tintVat);
        if (c.tintVat >= 0) {
            EXPECT_EQ(w->lblInstruxP->Text.get(),
                      QStringLiteral("Release the egg to see if it's supposed to be this color."));
        }
    }
    // The egg is let go over the field, far from any vat. The dye it took last decides, not the
    // place of the release, so it is judged in vat 0.
    release(200, 300);
    EXPECT_EQ(w->cnvEgg(e)->Left.get(), w->cnvEggFront(0)->Left.get()) << "judged in vat 0's colour: right";
    EXPECT_EQ(score(), 1);
}

TEST_F(PaintPlay, FourOutcomesOfARelease) {
    struct Case {
        const char* what;
        int left, top; // where it is released
        int category;  // of the egg picked
        // scored means that the release was judged at all, tallied that it entered iStatsCur, and
        // right that it was the egg's own vat. Only a right egg ends up in the carton.
        bool inCarton, scored, tallied, right;
        const char* message;
        const char* eggsLeft;
    };
    const Case cases[] = {
        {"undyed on the field: stays", 300, 300, 0, false, false, false, false,
         "Drag the egg to a vat of dye to color it.\n\nYou can also use the keyboard shortcuts.", ""},
        {"undyed over the hen: back to the field", 330, 100, 0, false, false, false, false,
         "That egg needs to be a different color.", ""},
        {"right vat", 100, 450, 0, true, true, true, true, "That's the right color!", "71"},
        {"wrong vat", 400, 450, 0, false, true, true, false, "That egg needs to be a different color.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        startGame(0, paint::Small);
        // Emptied first, so that an empty text afterwards proves the release didn't write to it.
        // Only a right answer writes the number of eggs left.
        w->lblNewEggs->Text = QString();
        const int e = eggOf(c.category);
        const int pitch = w->iEggs[e];
        press(e);
        dragTo(c.left, c.top);
        release(c.left, c.top);
        EXPECT_EQ(w->lblInstruxP->Text.get(), QString::fromUtf8(c.message));
        EXPECT_EQ(w->cnvEgg(e)->Visible.get(), !c.inCarton);
        EXPECT_EQ(w->cnvEggFront(0)->Visible.get(), c.inCarton);
        EXPECT_EQ(score(), c.right ? 1 : 0);
        EXPECT_EQ(w->iScoreMult, 1);
        // The first number counts judged eggs of this pitch, the second those that were right: {1,
        // 1} for the right vat, {1, 0} for the wrong one and {0, 0} for an undyed egg.
        EXPECT_EQ(w->iStatsCur[pitch], (std::array<int, 2>{c.tallied ? 1 : 0, c.right ? 1 : 0}));
        EXPECT_EQ(w->lblNewEggs->Text.get(), QString::fromUtf8(c.eggsLeft));
        // One less than the number of eggs again: 72 eggs give 71, and after one is boxed the
        // label says 71 while this field holds 70.
        EXPECT_EQ(w->iEggsInPlay, c.right ? 70 : 71);
        // The timer runs after a verdict message. The egg dropped on the hen gets such a message
        // without being scored, and this check finds that case by the word hen in its description,
        // so the word must stay there.
        EXPECT_EQ(w->tmrInstrux->Mode.get(), c.scored || std::string(c.what).find("hen") != std::string::npos ? 1 : 0);
        if (!c.inCarton) {
            EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), imgPEgg00());
            EXPECT_GE(w->cnvEgg(e)->Top.get(), 217) << "on the field";
        }
        EXPECT_EQ(w->iEggDrag, -1);
        EXPECT_EQ(w->iVatDrop, -1);
        w->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(PaintPlay, LaterDropsOfAnEggAreScoredButNotTallied) {
    open();
    startGame(0, paint::Small);
    const int e = eggOf(1);
    const int pitch = w->iEggs[e];
    // Each wrong drop sends the egg back to the field, where it can be picked again. Three misses
    // still leave {1, 0}, because only an egg's first drop is tallied.
    for (int k = 0; k < 3; ++k) {
        press(e);
        dragTo(100, 450); // vat 0: wrong
        release(100, 450);
    }
    EXPECT_EQ(w->iStatsCur[pitch], (std::array<int, 2>{1, 0}));
    // Set by hand after the misses, so the right drop that follows must be worth 5 points, though
    // the tally stays as the first miss left it.
    w->iScoreMult = 5;
    press(e);
    dragTo(400, 450);
    release(400, 450);
    EXPECT_EQ(score(), 5) << "scored at the multiplier of the moment";
    EXPECT_EQ(w->iStatsCur[pitch], (std::array<int, 2>{1, 0}));
}

TEST_F(PaintPlay, AVatClickJudgesTheSelectedEgg) {
    open();
    startGame(0, paint::Small);
    // With no egg selected, a click on a vat must leave both the score and the number of eggs as
    // they were.
    w->mousePress(300, 500); // vat 1, nothing selected
    w->mouseRelease(300, 500);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(w->iEggsInPlay, 71);
    testsupport::key(w, QStringLiteral(" "));
    const int e = w->iEggDrag;
    ASSERT_GE(e, 0);
    const int c = w->GiveVatCat(w->iEggs[e]);
    const plat::PicturePtr tint = w->GiveEggPic(c);
    // The click goes to the vat of the egg's own category: x = 100 lies in vat 0 and x = 300 in
    // vat 1.
    w->mousePress(c == 0 ? 100 : 300, 500);
    // The press alone judges the egg, so no release follows and no control may be left holding the
    // press.
    EXPECT_EQ(w->pressed(), nullptr) << "a vat takes no press";
    EXPECT_EQ(score(), 1);
    EXPECT_EQ(w->cnvEggFront(0)->Backdrop.get(), w->GiveCartonPic(tint)) << "boxed in its vat's colour";
    EXPECT_FALSE(w->cnvEgg(e)->Visible);
}

TEST_F(PaintPlay, RandomEggKeyFindsAnEggStillOnTheField) {
    open();
    startGame(0, paint::Small);
    // With one egg visible, every starting point of the search must lead to egg 40, whatever
    // number is drawn.
    for (int i = 0; i < 72; ++i) w->cnvEgg(i)->Visible = i == 40;
    for (int k = 0; k < 6; ++k) {
        testsupport::key(w, QStringLiteral(" "));
        EXPECT_EQ(w->iEggDrag, 40);
    }
    // Selecting the egg that is already selected plays it again, so six key presses give six equal
    // notes.
    EXPECT_EQ(tones(), std::vector<int>(6, w->iEggs[40]));
    EXPECT_FALSE(w->bDragger) << "not a mouse pick";
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click an egg to hear its tone."));
    // Stored as the shortcut dialog stores it, the space bar still plays.
    modVars::sPaintKeys(0, 0) = QStringLiteral("(spacebar)");
    w->iEggDrag = -1;
    testsupport::key(w, QStringLiteral(" "));
    EXPECT_EQ(w->iEggDrag, 40);
    testsupport::key(w, QStringLiteral("("));
    EXPECT_EQ(tones().size(), 7u) << "the word's letters do nothing";
    // The search starts at a drawn egg and goes up, wrapping round past the last.
    for (int i = 0; i < 72; ++i) w->cnvEgg(i)->Visible = i == 20 || i == 40;
    // With only eggs 20 and 40 visible, a start at 30 goes up to 40, a start at 41 runs past 71
    // and round to 20, and a start at 20 takes that egg itself.
    testsupport::ScriptedDraws starts{30, 41, 20};
    {
        // Passed by reference, so that the test can ask this same object afterwards which numbers
        // were drawn and from which ranges.
        const draw::ScopedDraw scripted(std::ref(starts));
        for (int egg : {40, 20, 20}) {
            testsupport::key(w, QStringLiteral(" "));
            EXPECT_EQ(w->iEggDrag, egg);
        }
    }
    EXPECT_TRUE(starts.empty());
    // One draw for each key press, over all 72 indices including those of hidden eggs. The search
    // upwards then skips the hidden ones, so no second draw is needed.
    EXPECT_EQ(starts.asked(), (std::vector<std::pair<int, int>>(3, {0, 71})));
}

TEST_F(PaintPlay, DyeKeys) {
    struct Case {
        const char* what;
        // Runs after an egg has been selected. Some cases block input or change the key that
        // selects, so run any earlier they would prevent the selection itself.
        std::function<void()> setUp;
        QString key;
        int dyedVat; // -1: nothing happens
    };
    // clang-format off
    const Case cases[] = {
        {"s dyes vat 0", [] {}, "s", 0},
        {"S is s", [] {}, "S", 0},
        {"; dyes vat 1", [] {}, ";", 1},
        {"a key of no vat", [] {}, "j", -1},
        {"two cells alike: the highest wins", [] { modVars::sPaintKeys(1, 1) = QStringLiteral("s"); }, "s", 1},
        {"a dye key on the space bar", [] {
             // The space bar picks a random egg until this line moves that job to x. Only then can
             // the space bar stand for vat 1 alone.
             modVars::sPaintKeys(0, 0) = QStringLiteral("x");
             modVars::sPaintKeys(1, 1) = QStringLiteral("(spacebar)");
         }, " ", 1},
        {"Ctrl held", [] { plat::Keyboard::setModifiers(false, true, false); }, "s", -1},
        {"Alt held", [] { plat::Keyboard::setModifiers(false, false, true); }, "s", -1},
        {"an animation runs", [this] { w->tmrFingerMove->Mode = 2; }, "s", -1},
        {"an egg in the hand", [this] { w->bDragger = true; }, "s", -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // The key table is global and some cases change it, so it is built afresh for every case.
        modLists::MakePaintKeys();
        startGame(0, paint::Small);
        testsupport::key(w, modVars::sPaintKeys(0, 0));
        const int e = w->iEggDrag;
        ASSERT_GE(e, 0);
        c.setUp();
        testsupport::key(w, c.key);
        if (c.dyedVat < 0) {
            EXPECT_EQ(w->iEggDrag, e) << "still selected";
            EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), imgPEggQst());
        } else {
            // The selected egg is random, so the vat under test may be right or wrong for it. Both
            // count as judged, and the egg leaves the field only if the vat was right.
            const bool right = w->GiveVatCat(w->iEggs[e]) == c.dyedVat;
            EXPECT_EQ(w->iStatsCur[w->iEggs[e]][0], 1) << "judged";
            EXPECT_EQ(w->cnvEgg(e)->Visible.get(), !right);
            EXPECT_EQ(w->iEggDrag, -1);
        }
        // Timer, drag flag and modifier keys are put back, because a case that leaves one of them
        // set would block the keys of the next.
        w->tmrFingerMove->Mode = 0;
        w->bDragger = false;
        plat::Keyboard::setModifiers(false, false, false);
        w->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(PaintPlay, ADyeKeyWithNoEggSelectedAndReturnInAGameDoNothing) {
    open();
    startGame(0, paint::Small);
    // The dye key finds no egg to judge, and Return starts no second game while one is on. Score,
    // tones and all 72 eggs must be untouched.
    testsupport::key(w, QStringLiteral("s"));
    testsupport::key(w, QStringLiteral("\r"));
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(w->iEggsInPlay, 71);
    EXPECT_TRUE(tones().empty());
    for (int i = 0; i < 72; ++i) EXPECT_TRUE(w->cnvEgg(i)->Visible);
}

TEST_F(PaintPlay, ReturnStartsAGameWhenNoneIsOn) {
    open();
    modVars::bPntAnimOff = true;
    // Ctrl blocks the dye keys but must not block Return.
    plat::Keyboard::setModifiers(false, true, false);
    testsupport::key(w, QStringLiteral("\r"));
    EXPECT_TRUE(w->bGameOn) << "also with Ctrl held";
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click an egg to hear its tone."));
    EXPECT_FALSE(w->lblStart->Visible);
    EXPECT_TRUE(w->lblNewEggs->Visible);
}

TEST_F(PaintPlay, ScoreDisplayAndMultiplierSign) {
    open();
    startGame(0, paint::Small);
    EXPECT_EQ(w->lblScore->Text.get(), QStringLiteral("0"));
    EXPECT_EQ(w->cnvMultEgg->Backdrop.get(), imgMult01());
    EXPECT_EQ(w->cnvMultTick(0)->Backdrop.get(), imgMultBlk());
    // The number of usable ticks equals the multiplier, and the places beyond it show the cup
    // picture. At 1, tick 0 is blank and tick 1 is a cup.
    EXPECT_EQ(w->cnvMultTick(1)->Backdrop.get(), imgMultCup());
    w->ScoreAdd(true);
    EXPECT_EQ(w->cnvMultTick(0)->Backdrop.get(), imgMultChk());
    // The first right answer checks the only tick. The second raises the multiplier to 2 and
    // clears the row, which now has two blank ticks.
    w->ScoreAdd(true);
    EXPECT_EQ(w->cnvMultEgg->Backdrop.get(), imgMult02());
    EXPECT_EQ(w->cnvMultTick(0)->Backdrop.get(), imgMultBlk());
    EXPECT_EQ(w->cnvMultTick(1)->Backdrop.get(), imgMultBlk());
    // 1230 + 12 = 1242 also tests the thousands separator, and the multiplier stays at 12 after
    // this right answer.
    w->iScoreTotal = 1230;
    w->iScoreMult = 12;
    w->ScoreAdd(true);
    EXPECT_EQ(w->lblScore->Text.get(), QStringLiteral("1,242"));
    EXPECT_EQ(w->cnvMultEgg->Backdrop.get(), imgMult12());
    // A wrong answer costs no points but takes the multiplier from 12 down to 8, which leaves
    // eight blank ticks and three cups.
    w->ScoreAdd(false);
    EXPECT_EQ(w->cnvMultEgg->Backdrop.get(), imgMult08());
    EXPECT_EQ(w->lblScore->Text.get(), QStringLiteral("1,242"));
    for (int i = 0; i < 11; ++i) EXPECT_EQ(w->cnvMultTick(i)->Backdrop.get(), i < 8 ? imgMultBlk() : imgMultCup()) << i;
}

TEST_F(PaintPlay, LevelUpIsOfferedOnTheHighestLevelWhateverLevelIsPlayed) {
    open();
    reach(2, 1);
    // All five scores have to be above 1000: with 1001 in each the level-up is offered, and a
    // single 1000 in the last place is enough to refuse it. The current level is set to 0 to show
    // that it plays no part.
    for (int r = 0; r < 5; ++r) modVars::iPaintScores(2, 1, r) = 1001;
    modVars::iPaintCurLevel = 0;
    EXPECT_TRUE(w->CheqLvlUp());
    modVars::iPaintScores(2, 1, 4) = 1000;
    EXPECT_FALSE(w->CheqLvlUp());
}

TEST_F(PaintPlay, RestartAsksAndBooksTheJudgedDrops) {
    open();
    reach(0, 1); // Medium open: the tallies go there, the game under Small
    modVars::iPaintCurSize = paint::Small;
    modVars::bPntAnimOff = false;
    w->GameStart();
    // Stops in the middle of the laying. A restart chosen now is ignored without a question, so
    // boxes stays empty.
    plat::Clock::advance(100);
    ASSERT_TRUE(w->bNewEggs);
    w->triggerMenu(QStringLiteral("mnuPntRestart"));
    EXPECT_TRUE(boxes.empty());
    runUntil([&] { return w->CheckAnim(); });

    for (int k = 0; k < 10; ++k) {
        runUntil([&] { return w->CheckAnim(); });
        // Wrong for k = 0, 3, 6 and 9, so ten answers give four misses and six hits, the numbers
        // expected from the tallies below.
        answerByKeys(k % 3 != 0);
    }
    runUntil([&] { return w->CheckAnim(); });
    const int scoreBefore = score();
    // The first question is answered with 2, which refuses: game and score must go on unchanged.
    // The answer 1 further down accepts.
    answer(2);
    w->triggerMenu(QStringLiteral("mnuPntRestart"));
    expectBox(QStringLiteral("Are you sure you want to restart your game?"), 305,
              QStringLiteral("Dirivide Rozuz Tintsmith"));
    EXPECT_TRUE(w->bGameOn);
    EXPECT_EQ(score(), scoreBefore);
    EXPECT_TRUE(w->CheckAnim());

    answer(1);
    w->triggerMenu(QStringLiteral("mnuPntRestart"));
    EXPECT_FALSE(w->bGameOn);
    EXPECT_FALSE(w->lblWinner->Visible) << "no \"Well done!\" for a restart";
    int judged = 0, right = 0;
    for (int p = 0; p < 180; ++p) {
        // The tallies go to size 1, the largest one open, and size 0 must stay empty. The count of
        // games played goes to size 0, the one actually played.
        judged += modVars::iPaintStatsPitch(0, 1, p, 0);
        right += modVars::iPaintStatsPitch(0, 1, p, 1);
        EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, p, 0), 0);
    }
    // Only an egg's first drop is tallied, so this total also means that the ten answers were
    // given on ten different eggs.
    EXPECT_EQ(judged, 10);
    EXPECT_EQ(right, 6);
    EXPECT_EQ(modVars::iPaintGamesPlayed(0, 0), 1);
    EXPECT_EQ(handovers[paint::Handover::HighScores], 1) << "an empty table takes the score";
    // The instruction line through the restart and the new laying: the verdict of the last drop
    // does not come back in between.
    std::vector<QString> said{w->lblInstruxP->Text.get()};
    // The condition records every change of the line while the clock runs. Text shown during the
    // laying gets a mark, so that the list also tells when it was shown.
    runUntil([&] {
        QString now = w->lblInstruxP->Text.get();
        if (w->bNewEggs) now += QStringLiteral(" (laying)");
        if (now != said.back()) said.push_back(now);
        return w->bGameOn && w->CheckAnim();
    });
    EXPECT_EQ(said, (std::vector<QString>{QStringLiteral("Click START to begin a new game."),
                                          QStringLiteral("Each of these eggs will need to be colored. (laying)"),
                                          QStringLiteral("Click an egg to hear its tone.")}));
    EXPECT_EQ(score(), 0) << "a new game at the same level and size";
    EXPECT_EQ(int(w->iEggs.size()), 72);
}

// The games-played count and the per-pitch tallies read from damaged files at the Int32
// limit: a game adds to them and they stay at their largest, in memory and in the files.
TEST_F(PaintPlay, CountsAtTheInt32LimitStayAtTheirLargest) {
    // The largest signed 32-bit number. Adding even 1 to it would overflow, so any count that
    // isn't held at the limit shows up here.
    constexpr int kMost = 2147483647;
    modVars::iPaintGamesPlayed.fill(kMost);
    modVars::iPaintStatsPitch.fill(kMost);
    modInputOutput::IOPaintScores(true);
    modInputOutput::IOPaintStats(true);
    // The arrays are cleared between writing and reading, so the values checked next can only have
    // come from the files.
    modVars::iPaintGamesPlayed.fill(0);
    modVars::iPaintStatsPitch.fill(0);
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
    ASSERT_EQ(modVars::iPaintGamesPlayed(0, 0), kMost);

    open();
    startGame(0, 0);
    // Four answers, of which k = 1 is wrong, so the game has something to add both to the judged
    // and to the right counts before the restart books them.
    for (int k = 0; k < 4; ++k) {
        runUntil([&] { return w->CheckAnim(); });
        answerByKeys(k != 1);
    }
    runUntil([&] { return w->CheckAnim(); });
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPntRestart"));
    ASSERT_FALSE(w->bGameOn);
    // Cleared again, so the checks below see what the restart wrote to the files and not what was
    // left in memory.
    modVars::iPaintGamesPlayed.fill(0);
    modVars::iPaintStatsPitch.fill(0);
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
    EXPECT_EQ(modVars::iPaintGamesPlayed(0, 0), kMost);
    for (int p = 0; p < 180; ++p)
        for (int k = 0; k <= 1; ++k) EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, p, k), kMost) << p << " " << k;
}

TEST_F(PaintPlay, AWholeSmallGameByKeysAlone) {
    open();
    modVars::bPntAnimOff = true;
    testsupport::key(w, QStringLiteral("\r"));
    ASSERT_TRUE(w->bGameOn);
    int answers = 0, wrong = 0;
    std::set<int> tried, wrongFirst;
    // The cap of 500 answers ends the loop if the game never finishes; the count of answers
    // checked below then fails.
    while (w->bGameOn && answers < 500) {
        ASSERT_TRUE(runUntil([&] { return w->CheckAnim() || !w->bGameOn; }, 5000, 10));
        if (!w->bGameOn) break;
        // Answers 4, 14, 24 and so on are wrong. Those eggs stay on the field and need another
        // answer later.
        const bool right = answers % 10 != 4;
        const int e = answerByKeys(right);
        if (!right) ++wrong;
        // insert reports true only for an egg not tried before, so wrongFirst collects exactly the
        // eggs whose first answer was wrong, the only misses the tallies know.
        if (tried.insert(e).second && !right) wrongFirst.insert(e);
        ++answers;
    }
    EXPECT_EQ(answers, 72 + wrong) << "every tenth answer wrong, answered again later";
    EXPECT_TRUE(w->lblWinner->Visible);
    runUntil([&] { return w->CheckAnim(); });
    EXPECT_FALSE(w->lblWinner->Visible);
    EXPECT_TRUE(w->lblStart->Visible);
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click START to begin a new game."));
    // Long enough for a timer left over from the last verdict to run out and overwrite the line,
    // if it were still on.
    plat::Clock::advance(6000);
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click START to begin a new game."))
        << "the last verdict's timer does not bring back the hint of a game";
    EXPECT_EQ(handovers[paint::Handover::HighScores], 1);
    EXPECT_TRUE(w->bScoreNew);
    int judged = 0, right = 0;
    for (int p = 0; p < 180; ++p) {
        judged += w->iStatsCur[p][0];
        right += w->iStatsCur[p][1];
    }
    // Each egg counts once, however many answers it took, so the total is 72 and not the number of
    // answers.
    EXPECT_EQ(judged, 72);
    EXPECT_EQ(right, 72 - int(wrongFirst.size()));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->cnvVat(i)->Top.get(), 750);

    // Both files on disk hold the booked game.
    modVars::iPaintGamesPlayed.fill(0);
    modVars::iPaintStatsPitch.fill(0);
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
    EXPECT_EQ(modVars::iPaintGamesPlayed(0, 0), 1);
    int stored = 0;
    for (int p = 0; p < 180; ++p) stored += modVars::iPaintStatsPitch(0, 0, p, 0);
    EXPECT_EQ(stored, 72);
}

TEST_F(PaintPlay, ALostReleaseLeavesTheEggBlankAndPlayGoingOn) {
    struct Case {
        const char* what;
        std::function<void()> happen;
    };
    // clang-format off
    const Case cases[] = {
        {"the window hides", [this] { w->Hide(); w->Show(); }},
        {"a message box comes up", [this] {
             // The answer is queued before the box is shown, because MsgBox returns only once it
             // has one.
             answer(1);
             plat::MsgBox(QStringLiteral("Something else"), 0, QString());
         }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        startGame(0, paint::Small);
        const int e = eggOf(0);
        press(e);
        // The egg belongs in vat 0 and carries its dye, so if the lost release were judged it
        // would score a point. The score of 0 below proves that it isn't.
        dragTo(100, 450); // over vat 0, tinted
        ASSERT_TRUE(w->bDragger);
        c.happen();
        EXPECT_FALSE(w->bDragger);
        EXPECT_EQ(w->pressed(), nullptr) << "the toolkit holds no stale press";
        EXPECT_EQ(w->cnvEgg(e)->Backdrop.get(), imgPEgg00());
        // The egg hung at 450, over the vat, and is moved up to 411 so that it lies on the field
        // and can be picked again.
        EXPECT_EQ(w->cnvEgg(e)->Top.get(), 411) << "back on the field";
        EXPECT_EQ(w->iEggDrag, -1);
        w->mouseRelease(300, 300); // a late release judges nothing
        EXPECT_EQ(score(), 0);
        EXPECT_EQ(w->iStatsCur[w->iEggs[e]][0], 0);
        answerByKeys(true);
        EXPECT_EQ(score(), 1) << "keyboard play goes on";
        w->Close();
        plat::Clock::advance(1);
    }
}

} // namespace

namespace {

// The control the player sees at a window point: the topmost visible painted one.
const plat::Control* topmostAt(const plat::Window* w, int x, int y) {
    // Among the visible painted controls at the point, the one with the highest creation order
    // counts as topmost. Where there is none, the result is null.
    const plat::Control* top = nullptr;
    for (const plat::Control* c : w->controls())
        if (c->isPainted() && c->Visible && c->contains(x, y) && (!top || c->creationOrder() > top->creationOrder()))
            top = c;
    return top;
}

TEST_F(PaintPlay, AHeldOrFlyingEggLiesAboveVatsCartonAndEggs) {
    open();
    startGame(0, paint::Small, false);
    // Egg 0 is the designed egg, made before the vats; egg 1, made at run time, lies above it.
    for (int i = 1; i < 72; ++i) w->cnvEgg(i)->Visible = i == 1;
    // Egg 1 is put where the first drag goes, so that egg 0, which was made earlier, has to be
    // raised to be seen above it.
    w->cnvEgg(1)->Left = 200;
    w->cnvEgg(1)->Top = 300;
    press(0);
    ASSERT_EQ(w->iEggDrag, 0);
    // The three stops lie over egg 1, over a vat and over the carton, the things the held egg
    // could disappear behind.
    for (auto [left, top] : std::vector<std::pair<int, int>>{{200, 300}, {400, 450}, {640, 470}}) {
        dragTo(left, top);
        EXPECT_EQ(topmostAt(w, left + 11, top + 14), w->cnvEgg(0)) << left << "," << top;
    }
    release(400, 450); // wrong or right, it flies
    // Looks at the first five ticks of the flight at most, and at fewer if the egg arrives sooner.
    for (int k = 0; k < 5 && w->tmrEggMove->Mode != 0; ++k) {
        plat::Clock::advance(10);
        auto [x, y] = centre(w->cnvEgg(0));
        EXPECT_EQ(topmostAt(w, x, y), w->cnvEgg(0));
    }
    // A key-dyed egg flying to the carton passes over the vats.
    runUntil([&] { return w->CheckAnim(); });
    testsupport::key(w, QStringLiteral(" "));
    const int e = w->iEggDrag;
    const int c = w->GiveVatCat(w->iEggs[e]);
    testsupport::key(w, modVars::sPaintKeys(1, c));
    // Read after the dye key, when the egg has been raised for its flight. It must now be the last
    // control in the window's list, above the vats it crosses.
    const int last = w->controls().back()->creationOrder();
    EXPECT_EQ(w->cnvEgg(e)->creationOrder(), last);
}

} // namespace

// Answers into the nests, the record of each answer, the end of a test with the files it
// saves, the red button, and the held-egg rule; then whole tests by keys.
#include "LvlUpPlayFixture.h"
#include "eggs/PaintLvlUpTables.h"
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shell/modActions.h"
#include <QDir>

using namespace testsupport;

namespace {
// Brings a level-up test to the point where an egg waits for its answer, then answers by drag, by
// key or by a direct call. An answer may start a flight on tmrNestConvey, so most tests run
// waitUntilIdle before they look at the egg, the trial counter iTestCyc or the record. Records are
// checked against lvlup::recordFor for the same twin and nest. A finished test saves progress to
// the preference files, and an abandoned one must leave them alone.
class LvlUpAnswers : public LvlUpPlay {
protected:
    QString file(const char* name) const { return QDir(prefs()).filePath(QString::fromLatin1(name)); }
    // Opens a test at this progress and brings its first pair to the answer wait.
    plat::Canvas* firstPair(std::initializer_list<int> progress = {1}) {
        // The list gives the highest open size of each level from level 0 up, so {1} leads to the
        // test of level 0, size 1.
        open(progress);
        skipToTest();
        // The green button starts the pair, and only after the wait is the egg open to an answer.
        clickAt(w->cnvOK);
        waitForAnswer();
        return w->GiveEgg();
    }
    // Drags the waiting egg so that its top-left corner lands at (left, top), and lets go.
    void dropAt(plat::Canvas* egg, int left, int top) {
        // The egg is held 10 pixels in from its corner, so the pointer goes to left + 10, top + 10
        // to put the corner at (left, top).
        press(egg, 10, 10);
        w->mouseMove(left + 10, top + 10);
        w->mouseRelease(left + 10, top + 10);
    }
    // Fetches the records again at each call, so it sees an answer given just before.
    lvlup::TrialRecord record(int trial) const { return lvlup::recordsOf({w->iTestLvl, w->iTestSnap})[trial]; }
    bool insideNest(const plat::Canvas* egg, int nest) const {
        const plat::Canvas* n = w->cnvNest(nest);
        // The whole egg has to lie within the nest, not just its corner.
        return lvlup::wholeInside({egg->Left, egg->Top, egg->Width, egg->Height},
                                  {n->Left, n->Top, n->Width, n->Height});
    }
};
} // namespace

TEST_F(LvlUpAnswers, DropsAtTheNestsEdges) {
    // The values are those of the egg's top-left corner. Between 327 and 328 the answer changes
    // from SAME to DIFF, and at top 270 the egg is too low for either nest.
    struct {
        int left, top, nest;
    } cases[] = {
        {327, 269, lvlup::kSameNest},
        {328, 269, lvlup::kDiffNest},
        {327, 270, lvlup::kNoNest},
        {328, 270, lvlup::kNoNest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        // Empties the records of the case before, so that an unanswered trial compares equal to a
        // blank record.
        modVars::iPaintStatsSnap.fill(0);
        plat::Canvas* egg = firstPair();
        dropAt(egg, c.left, c.top);
        waitUntilIdle();
        if (c.nest == lvlup::kNoNest) {
            // (310, 299) is where an egg waits, so an egg dropped outside both nests has flown
            // back.
            EXPECT_EQ(egg->Left, 310);
            EXPECT_EQ(egg->Top, 299);
            EXPECT_EQ(w->iTestCyc, 0) << "nothing answered";
            EXPECT_TRUE(w->bDragTime) << "the egg waits again";
            EXPECT_EQ(record(0), lvlup::TrialRecord{});
        } else {
            EXPECT_TRUE(insideNest(egg, c.nest)) << "across the edge: a spot wholly inside the nest";
            EXPECT_EQ(w->iTestCyc, 1);
            EXPECT_EQ(record(0), lvlup::recordFor(w->iTestTwins[0], c.nest));
        }
        w->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(LvlUpAnswers, KeyAnswersLandAnywhereInsideTheirNestAndADropInsideStaysPut) {
    firstPair();
    // The lows start above any expected landing and the highs at zero, so the first egg in each
    // nest sets them.
    std::array<int, 2> lowLeft{1000, 1000}, highLeft{0, 0};
    int lowTop = 1000, highTop = 0;
    for (int trial = 0; trial < 40; ++trial) {
        // Nest 0 is SAME and 1 is DIFF. Mixing "A" with "l" also shows that the case of the key
        // does not matter.
        const int nest = trial % 2;
        type(nest == lvlup::kSameNest ? QStringLiteral("A") : QStringLiteral("l"));
        waitUntilIdle();
        plat::Canvas* egg = w->cnvEggTwin(trial);
        ASSERT_TRUE(insideNest(egg, nest)) << "trial " << trial;
        lowLeft[nest] = std::min(lowLeft[nest], int(egg->Left));
        highLeft[nest] = std::max(highLeft[nest], int(egg->Left));
        lowTop = std::min(lowTop, int(egg->Top));
        highTop = std::max(highTop, int(egg->Top));
        EXPECT_EQ(record(trial), lvlup::recordFor(w->iTestTwins[trial], nest)) << "trial " << trial;
        EXPECT_EQ(w->prgEgg->Value, trial + 1);
        EXPECT_EQ(w->lblInstrux->Text, "\n\nClick the green\nbutton to continue");
        clickAt(w->cnvOK);
        waitForAnswer();
    }
    // The landing spots vary, so these are limits that no egg may pass, not values that must be
    // reached. Both nests leave 145 pixels of play from left to right.
    EXPECT_GE(lowLeft[0], 137);
    EXPECT_LE(highLeft[0], 282);
    EXPECT_GE(lowLeft[1], 334);
    EXPECT_LE(highLeft[1], 479);
    EXPECT_GE(lowTop, 14);
    EXPECT_LE(highTop, 167);
    // Dropped wholly inside a nest: it stays there and the answer counts in the same call.
    plat::Canvas* egg = w->GiveEgg();
    // (400, 100) is within the DIFF limits above, so no flight is needed and the timer stays at
    // rest.
    dropAt(egg, 400, 100);
    EXPECT_EQ(w->tmrNestConvey->Mode, 0);
    EXPECT_EQ(egg->Left, 400);
    EXPECT_EQ(egg->Top, 100);
    EXPECT_EQ(w->iTestCyc, 41);
    // The egg lies in the DIFF nest, which is the correct answer for twin types below 10.
    EXPECT_EQ(record(40).AnsCorr, w->iTestTwins[40].type < 10 ? 1 : 0);
}

TEST_F(LvlUpAnswers, TheFlightStepsAndAnimationOff) {
    plat::Canvas* egg = firstPair();
    // A flight of 100 pixels to the right, with nothing to answer at its end.
    egg->Left = 100;
    egg->Top = 50;
    // Sets the target by hand. With bEggUp false the arrival is not taken as an answer, so the
    // flight can be watched alone.
    w->iNest = {200, 50};
    w->bEggUp = false;
    w->NestConvey();
    // NestConvey makes the first move itself, before any tick of the clock.
    std::vector<int> steps{egg->Left - 100};
    // The limit of 100 steps ends the loop should the flight never stop.
    while (w->tmrNestConvey->Mode != 0 && steps.size() < 100) {
        const int before = egg->Left;
        plat::Clock::advance(10);
        steps.push_back(egg->Left - before);
    }
    // Each step is a fifth of the distance left, rounded down but at least 1: 100 gives 20, 80
    // gives 16, 64 gives 12. From 9 pixels on it moves one at a time, and the final 0 is the tick
    // that stops the timer.
    EXPECT_EQ(steps, (std::vector<int>{20, 16, 12, 10, 8, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}))
        << "21 steps, the arrival handled at the tick after the last";
    EXPECT_EQ(egg->Left, 200);
    EXPECT_EQ(egg->Top, 50);
    // Animation off: the key's answer arrives in the same call.
    egg->Left = 310;
    egg->Top = 299;
    // A checked box means animation off.
    w->chkAnim->setValue(true);
    type(QStringLiteral("L"));
    EXPECT_EQ(w->tmrNestConvey->Mode, 0);
    EXPECT_TRUE(insideNest(egg, lvlup::kDiffNest));
    EXPECT_EQ(w->iTestCyc, 1);
}

TEST_F(LvlUpAnswers, AHeldEggKeepsTheKeysOutAndAStaleReleaseAnswersNothing) {
    plat::Canvas* egg = firstPair();
    press(egg, 10, 10);
    w->mouseMove(200, 100);
    for (const char* k : {"a", "L", "\r", "g"}) type(QString::fromLatin1(k));
    EXPECT_EQ(w->tmrNestConvey->Mode, 0) << "no key answers while the egg is held";
    EXPECT_EQ(w->iTestCyc, 0);
    // Held at (10, 10), the egg has its corner at (190, 90), inside the SAME nest.
    w->mouseRelease(200, 100);
    waitUntilIdle();
    EXPECT_EQ(w->iTestCyc, 1) << "the release answers: the egg lay over the SAME nest";
    EXPECT_TRUE(insideNest(egg, lvlup::kSameNest));

    // A press taken for one trial whose release comes after that trial was answered.
    clickAt(w->cnvOK);
    waitForAnswer();
    plat::Canvas* second = w->GiveEgg();
    press(second, 10, 10);
    // Answers the trial from outside while the mouse button is still down, so the later release
    // finds its trial already over.
    w->DropTwin(0, 0, lvlup::kDiffNest);
    waitUntilIdle();
    ASSERT_EQ(w->iTestCyc, 2);
    w->mouseRelease(250, 100);
    EXPECT_EQ(w->tmrNestConvey->Mode, 0);
    EXPECT_EQ(w->iTestCyc, 2);
    // GiveEgg for a third trial would have made a third control, so the count shows that the
    // release did not ask for one.
    EXPECT_EQ(w->cnvEggTwin.count(), 2) << "no egg of the next trial is addressed";
    type(QStringLiteral("\r"));
    EXPECT_EQ(w->cnvEggTwin.count(), 3) << "the keys work again";
}

TEST_F(LvlUpAnswers, PressingAnEggInANestJudgesTheCurrentEggWhichGoesBack) {
    plat::Canvas* first = firstPair();
    type(QStringLiteral("a"));
    waitUntilIdle();
    clickAt(w->cnvOK);
    waitForAnswer();
    plat::Canvas* current = w->GiveEgg();
    const int left = first->Left, top = first->Top;
    // An egg answered earlier can still be dragged, but the drop is judged by where the current
    // egg lies. That one is still at its waiting place, below both nests, so it counts as a miss.
    press(first, 5, 5);
    ASSERT_EQ(w->pressed(), first);
    // The grip is 5 pixels in, so the egg itself moves by 30 and 20.
    w->mouseMove(left + 5 + 30, top + 5 + 20);
    w->mouseRelease(left + 5 + 30, top + 5 + 20);
    waitUntilIdle();
    EXPECT_EQ(first->Left, left + 30) << "the dragged egg stays where it was dropped";
    EXPECT_EQ(current->Left, 310);
    EXPECT_EQ(current->Top, 299);
    EXPECT_EQ(w->iTestCyc, 1) << "the current egg went back unanswered";
    EXPECT_TRUE(w->bDragTime);
}

TEST_F(LvlUpAnswers, TheEndOfATestOpensTheNextSizeOrLevelAndSavesThreeFiles) {
    // open is the progress before the test, level and size the progress expected after it. Five
    // threes lead to the Jumbo test of level index 4, which opens size 0 of level 5; at the top
    // level Jumbo has nothing further to open.
    struct {
        const char* what;
        std::initializer_list<int> open;
        int level, size;
        bool finalMessages;
    } cases[] = {
        {"a size below Jumbo", {0}, 0, 1, false},
        {"Jumbo below the top level", {3, 3, 3, 3, 3}, 5, 0, false},
        {"Large of the top level", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, 10, 3, true},
        {"Jumbo of the top level, again", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the files of the case before, so what is read back below was saved by this one.
        for (const char* f : {"QRVPaintStats", "QRVPaintScores", "QRVPrefs7"}) QFile::remove(file(f));
        open(c.open);
        // Noted before the end of the test moves the current level and size on.
        const int tested = w->iTestLvl, size = w->iTestSnap;
        w->SkipDemo();
        // The three closing messages appear within the last answer, so their replies must be
        // queued ahead of it.
        for (int i = 0; i < (c.finalMessages ? 3 : 0); ++i) answer(1);
        answerLastTrial(w);
        const int last = int(w->iTestTwins.size()) - 1;
        EXPECT_TRUE(w->bGameOver);
        EXPECT_EQ(modVars::iPaintCurLevel, c.level);
        EXPECT_EQ(modVars::iPaintCurSize, c.size);
        EXPECT_EQ(modVars::iPaintSnapLvl(c.level), c.size);
        // After a move to the next level, the level just tested must stay fully open.
        if (c.level > tested) { EXPECT_EQ(modVars::iPaintSnapLvl(tested), 3); }
        EXPECT_EQ(w->prgEgg->Value, last + 1);
        ASSERT_EQ(boxes.size(), c.finalMessages ? 3u : 0u);
        if (c.finalMessages) {
            EXPECT_EQ(boxes[0].text, "This was the final level.");
            EXPECT_TRUE(boxes[1].text.startsWith("It would be extremely helpful if you would\nexport your stats file"));
            EXPECT_EQ(boxes[2].text, "Thank you for playing!");
            for (const auto& b : boxes) EXPECT_EQ(b.code, 64);
        }
        EXPECT_EQ(w->lblInstrux->Text, "Congratulations!  You've done it!");
        EXPECT_EQ(w->lblRedBut->Text, QStringLiteral("\u25C4 Click here to exit"));
        EXPECT_FALSE(w->chkAnim->Enabled);
        EXPECT_FALSE(w->chkAutoPlay->Enabled);

        // What the three files hold, read back into a cleared memory.
        EXPECT_EQ(QFileInfo(file("QRVPaintStats")).size(), modInputOutput::kPaintStatsBytes);
        // Worked out from the window's list of twins, not from the tables, which are wiped next.
        const std::array<int, 8> written = lvlup::recordFor(w->iTestTwins[last], lvlup::kSameNest).fields();
        modVars::iPaintStatsSnap.fill(0);
        modVars::iPaintSnapLvl.fill(-1);
        // False reads from disk and true writes, so after the wipe these values can only come from
        // the files.
        modInputOutput::IOPaintStats(false);
        modInputOutput::IOPaintScores(false);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(modVars::iPaintStatsSnap(tested, size, last, k), written[k]);
        EXPECT_EQ(modVars::iPaintSnapLvl(c.level), c.size);
        // -7 is no level or size, so a read that did nothing would show.
        modVars::iPaintCurLevel = modVars::iPaintCurSize = -7;
        modInputOutput::IOPrefs(false);
        EXPECT_EQ(modVars::iPaintCurLevel, c.level);
        EXPECT_EQ(modVars::iPaintCurSize, c.size);

        // Over: Return does nothing, the green button explains.
        boxes.clear();
        // No reply is queued yet because Return must not open a box, whereas the click below does.
        type(QStringLiteral("\r"));
        EXPECT_TRUE(boxes.empty());
        answer(1);
        clickAt(w->cnvOK);
        expectBox("Click the red button to exit.", 64, "Dirivide Rozuz Tintsmith");
        boxes.clear();
        w->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(LvlUpAnswers, TheRedButtonAsksWhileTheTestRunsAndLeadsBackToAFreshGame) {
    open({0});
    answer(2);
    clickAt(w->cnvNok);
    expectBox("Abandon your leveling up?", 289, "Dirivide Rozuz Tintsmith");
    EXPECT_FALSE(w->isClosed()) << "Cancel goes on with the test";
    // The test's timer is still running, so Cancel has changed nothing.
    EXPECT_EQ(w->tmrPushIt->Mode, 2);
    EXPECT_EQ(modActions::ExistingGameWindow(3), nullptr);
    answer(1);
    w->Event_CloseRequest(); // the window manager's close does what the red button does
    // The question came a second time, and this time its reply ends the test and brings up the
    // game window.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(w->isClosed());
    ASSERT_NE(modActions::ExistingGameWindow(3), nullptr);
    EXPECT_TRUE(modActions::ExistingGameWindow(3)->Visible());

    // After the end: the closing text, and no question.
    boxes.clear();
    plat::Clock::advance(1);
    // Closes that game window before a new test is opened.
    modActions::ExistingGameWindow(3)->Close();
    plat::Clock::advance(1);
    open({0});
    w->SkipDemo();
    answerLastTrial(w);
    answer(1);
    clickAt(w->cnvNok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Your scores can be viewed under the Game menu\nas \"Level-up Statistics...\".");
    EXPECT_EQ(boxes[0].code, 64);
    EXPECT_TRUE(w->isClosed());
}

TEST_F(LvlUpAnswers, AnAbandonedTestLeavesEveryFileAsItWas) {
    // Marks trial 5, which the three answers below never reach, and one score, so that the stored
    // files hold more than blanks.
    modVars::iPaintStatsSnap(0, 0, 5, 6) = 99;
    modVars::iPaintScores(0, 0, 0) = 321;
    modInputOutput::IOPaintStats(true);
    modInputOutput::IOPaintScores(true);
    modInputOutput::IOPrefs(true);
    std::map<std::string, QByteArray> before;
    // The bytes are taken after saving and before the test opens, so they are the state to keep.
    for (const char* f : {"QRVPaintStats", "QRVPaintScores", "QRVPrefs7"}) before[f] = readAll(file(f));
    open({0});
    w->SkipDemo();
    for (int i = 0; i < 3; ++i) {
        clickAt(w->cnvOK);
        waitForAnswer();
        type(QStringLiteral("l"));
        waitUntilIdle();
    }
    EXPECT_NE(modVars::iPaintStatsSnap(0, 0, 0, 6), 0) << "answers are recorded in memory";
    answer(1);
    clickAt(w->cnvNok);
    ASSERT_TRUE(w->isClosed());
    // Trial 0 was recorded in memory but not saved, so reading the files again brings back its
    // stored 0, while the mark in trial 5 returns as 99.
    EXPECT_EQ(modVars::iPaintStatsSnap(0, 0, 0, 6), 0) << "the fresh game window read the stored records";
    EXPECT_EQ(modVars::iPaintStatsSnap(0, 0, 5, 6), 99);
    // Compared byte for byte, so a save of even one answer would show.
    for (const auto& [f, bytes] : before) EXPECT_EQ(readAll(file(f.c_str())), bytes) << f;
}

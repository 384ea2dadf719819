// The instructions and demonstration pairs before the first trial, the skip button, and a
// whole first test played by keys from the first instruction to the saved files.
#include "LvlUpPlayFixture.h"
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include <QDir>

using namespace testsupport;

namespace {
// Plays the demonstration by keys. The helpers read the pair in play from iDemoTwins and iDemoCyc,
// so a test need not know which kinds of pair the plan yielded. A right answer moves iDemoCyc on,
// a wrong one leaves it where it is.
class LvlUpDemo : public LvlUpPlay {
protected:
    QString text() const { return w->lblInstrux->Text; }
    // The right key for the demonstration pair in play.
    void answerRight() {
        type(w->iDemoTwins[w->iDemoCyc].kind == lvlup::kSameNest ? QStringLiteral("a") : QStringLiteral("l"));
        waitUntilIdle();
    }
    void answerWrong() {
        // The capital A here and the small a in answerRight exercise both cases of that key.
        type(w->iDemoTwins[w->iDemoCyc].kind == lvlup::kSameNest ? QStringLiteral("l") : QStringLiteral("A"));
        waitUntilIdle();
    }
    void enter(int times = 1) {
        for (int i = 0; i < times; ++i) type(QStringLiteral("\r"));
    }
    // From the opening to the moment demonstration pair `row` waits for its answer.
    void toPair(int row) {
        enter(4); // steps 0..3: the first pair rides in
        waitForAnswer();
        for (int r = 0; r < row; ++r) {
            answerRight();
            // toPair(2), for example, presses ENTER four times, answers pair 0, presses twice,
            // answers pair 1 and presses once more.
            enter(r == 0 ? 2 : 1); // step 5 then 6 and 7; later the continue prompt
            waitForAnswer();
        }
        // A failed ASSERT leaves this helper but not the calling test, which would carry on with
        // another pair in play.
        ASSERT_EQ(w->iDemoCyc, row);
    }
    // Pitches in playing order, in the text form toneNumbers returns, so the two lists compare
    // directly.
    std::vector<std::string> pairTones(int row) const {
        const auto& d = w->iDemoTwins[row];
        return {std::to_string(d.first), std::to_string(d.second)};
    }
    // Drops the time from each logged tone, so "41@2000" becomes "41". A pair that sounded twice
    // shows up as four entries.
    std::vector<std::string> toneNumbers(int64_t since) const {
        std::vector<std::string> n;
        for (const std::string& t : tones(since)) n.push_back(t.substr(0, t.find('@')));
        return n;
    }
};
const QString kSamePair =
    QStringLiteral("These eggs are the SAME.\nDrag them to the white hen's nest.\nPress G to listen again.");
const QString kDiffPair = QStringLiteral(
    "These eggs are DIFFERENT.\nDrag them to the red hen's nest.\nPress G to listen again.\n\nThe difference is very "
    "small!");
const QString kContinue = QStringLiteral("\n\nClick the green button\nto continue.\n\nYou may also press ENTER.");
} // namespace

TEST_F(LvlUpDemo, TheStepsInOrder) {
    open({0});
    // Computing the pairs again from the window's plan must give the same result, so the plan may
    // not be reordered once the demonstration has been taken from it.
    EXPECT_EQ(w->iDemoTwins, lvlup::makeDemos(w->iTestTwins));
    EXPECT_EQ(text(), QStringLiteral("\r\rClick the green\rbutton to begin."));
    // The element type is spelled out because pointers to different control classes in braces give
    // the loop no common type to deduce.
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{w->lblSame(0), w->lblSame(1), w->lblDiff(0), w->lblDiff(1),
                                               w->cnvChkSame(0), w->cnvChkDiff(1), w->cnvSkip})
        EXPECT_FALSE(c->Visible) << c->Name().toStdString();
    enter();
    EXPECT_EQ(text(), "Each of these hens has lost her eggs!\n\nThey need your help to recover them.");
    enter();
    EXPECT_TRUE(w->lblSame(0)->Visible);
    EXPECT_TRUE(w->cnvChkSame(1)->Visible);
    // The second label of each hen appears when her first pair waits for its answer, not together
    // with the first label.
    EXPECT_FALSE(w->lblSame(1)->Visible);
    enter(2);
    EXPECT_EQ(text(), "These tones are both the SAME as each other.");
    // Mode 0 is a stopped timer. Mode 2, expected again after the answer below, is the hint
    // counting while the window waits for the green button.
    EXPECT_EQ(w->tmrPushIt->Mode, 0) << "no hint while a pair rides, sounds or waits";
    EXPECT_EQ(w->GiveEgg(), w->cnvEggDemo(0));
    // Taken before the pair sounds, so the tones read after the wait belong to this pair alone.
    const int64_t rode = plat::Clock::now();
    waitForAnswer();
    EXPECT_EQ(text(), "Drag the SAME eggs to the white hen's nest.\n\nYou can also press A on the keyboard.");
    EXPECT_TRUE(w->lblSame(1)->Visible);
    EXPECT_EQ(toneNumbers(rode), pairTones(0));
    answerRight();
    EXPECT_EQ(text(), "The red hen only wants eggs that play DIFFERENT tones.");
    EXPECT_TRUE(w->cnvChkDiff(0)->Visible);
    EXPECT_EQ(w->tmrPushIt->Mode, 2);
    enter(2);
    EXPECT_EQ(text(), "These tones are DIFFERENT from each other.\n\nThe difference is very small!");
    EXPECT_EQ(w->GiveEgg(), w->cnvEggDemo(1));
    waitForAnswer();
    EXPECT_EQ(text(), "Drag the DIFFERENT eggs to the red hen's nest.\n\nYou can also press L on the keyboard.");
    EXPECT_TRUE(w->lblDiff(1)->Visible);
    answerRight();
    EXPECT_EQ(text(), "Click the green button to hear more eggs.");
    // From row 2 on a single ENTER brings in a pair, and its text names the right nest at once
    // instead of after the tones.
    for (int row = 2; row < lvlup::kDemoPairs; ++row) {
        SCOPED_TRACE("pair " + std::to_string(row));
        const int64_t t = plat::Clock::now();
        enter();
        EXPECT_EQ(text(), w->iDemoTwins[row].kind == lvlup::kSameNest ? kSamePair : kDiffPair);
        EXPECT_EQ(w->tmrPushIt->Mode, 0);
        waitForAnswer();
        EXPECT_EQ(toneNumbers(t), pairTones(row));
        answerRight();
        EXPECT_EQ(w->iDemoCyc, row + 1);
        // The last pair has no continue prompt, because its right answer leads straight to the
        // closing instructions.
        if (row < lvlup::kDemoPairs - 1) {
            EXPECT_EQ(text(), kContinue);
            EXPECT_EQ(w->tmrPushIt->Mode, 2);
        }
    }
    EXPECT_EQ(text(), "Now you are ready to start.") << "after the last pair without a press";
    // Eight presses from here end the instructions: three, then two up to the animation option,
    // one for auto play and two more. The ninth starts the first trial.
    enter(3);
    EXPECT_EQ(text(), "MOST of the eggs WILL SOUND THE SAME.\nDon't worry!  This is normal.");
    enter();
    EXPECT_FALSE(w->chkAnim->Enabled);
    enter();
    EXPECT_TRUE(w->chkAnim->Enabled);
    EXPECT_FALSE(w->chkAutoPlay->Enabled);
    enter();
    EXPECT_TRUE(w->chkAutoPlay->Enabled);
    enter(2);
    EXPECT_EQ(text(), "Now click the green button one more time to start leveling up!");
    EXPECT_FALSE(w->bInstruxTime);
    EXPECT_EQ(w->cnvEggTwin.count(), 1);
    EXPECT_FALSE(w->cnvEggTwin(0)->Visible);
    enter();
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(w->cnvEggTwin(0)->Visible) << "the first trial rides in";
    EXPECT_EQ(w->cnvEggDemo.count(), 8);
    // An egg on the belt has its top at 299, and 270 is the line above which a nest begins.
    for (int row = 0; row < 8; ++row) EXPECT_LT(w->cnvEggDemo(row)->Top, 270) << "demonstration eggs stay in the nests";
}

TEST_F(LvlUpDemo, AWrongNestSendsTheEggBackAndFromTheThirdPairOnPlaysItAgain) {
    open({0});
    toPair(0);
    int64_t t = plat::Clock::now();
    answerWrong();
    EXPECT_EQ(w->GiveEgg()->Left, 310);
    EXPECT_EQ(w->GiveEgg()->Top, 299);
    EXPECT_EQ(w->iDemoCyc, 0);
    EXPECT_TRUE(w->bDragTime);
    type(QStringLiteral("G"));
    plat::Clock::advance(4000);
    // The mark was taken before the wrong answer, so this covers both the return of the egg and
    // the G key. 4000 ms is longer than a whole pair needs.
    EXPECT_TRUE(tones(t).empty()) << "the first two pairs are not played again";
    // A drag into the wrong nest is refused the same way.
    plat::Canvas* egg = w->GiveEgg();
    press(egg, 10, 10);
    // The pointer is the wanted egg corner plus the grip point (10, 10), which puts the egg at
    // (400, 100), over the red hen's side. Pair 0 is a SAME pair, so that nest is wrong.
    w->mouseMove(400 + 10, 100 + 10);
    w->mouseRelease(400 + 10, 100 + 10);
    waitUntilIdle();
    EXPECT_EQ(egg->Left, 310);
    EXPECT_EQ(w->iDemoCyc, 0);

    w->Close();
    plat::Clock::advance(1);
    open({0});
    toPair(2);
    t = plat::Clock::now();
    type(w->iDemoTwins[2].kind == lvlup::kSameNest ? QStringLiteral("l") : QStringLiteral("a"));
    // Stops at the moment the egg is back, so the replay can be caught while it is still sounding.
    runUntil([&] { return w->tmrNestConvey->Mode == 0; });
    EXPECT_EQ(w->iDemoCyc, 2);
    EXPECT_EQ(w->tmrPlayTwins->Mode, 2) << "back on the belt, the pair sounds again";
    const int eggs = w->cnvEggDemo.count();
    type(w->iDemoTwins[2].kind == lvlup::kSameNest ? QStringLiteral("a") : QStringLiteral("l"));
    type(QStringLiteral("g"));
    press(w->GiveEgg(), 10, 10);
    EXPECT_EQ(w->pressed(), nullptr) << "nothing is taken while it sounds";
    release(w->GiveEgg(), 10, 10);
    waitForAnswer();
    EXPECT_EQ(w->iDemoCyc, 2) << "the right key during the replay was ignored";
    // Two entries mean one replay since the wrong answer. Had the g typed during it been accepted,
    // there would be more.
    EXPECT_EQ(toneNumbers(t), pairTones(2));
    EXPECT_EQ(w->cnvEggDemo.count(), eggs);
    t = plat::Clock::now();
    type(QStringLiteral("G"));
    // Unlike the replay after a wrong answer, the one asked for with G leaves bDragTime set.
    EXPECT_TRUE(w->bDragTime) << "a replayed pair still waits for its answer";
    waitForAnswer();
    EXPECT_EQ(toneNumbers(t), pairTones(2));
    answerRight();
    EXPECT_EQ(w->iDemoCyc, 3);
}

TEST_F(LvlUpDemo, TheSkipButtonAfterAPassedTest) {
    {
        SCOPED_TRACE("a first test has none");
        open({0});
        clickAt(w->cnvSkip);
        EXPECT_TRUE(w->bInstruxTime);
        w->Close();
        plat::Clock::advance(1);
    }
    {
        SCOPED_TRACE("before the first press: the designed text stays, then the first trial");
        open({1});
        clickAt(w->cnvSkip);
        EXPECT_FALSE(w->bInstruxTime);
        EXPECT_FALSE(w->cnvSkip->Visible);
        EXPECT_FALSE(w->lblSkip->Visible);
        EXPECT_TRUE(w->chkAutoPlay->Enabled);
        // Skipping must reveal what the passed-over steps would have shown one by one, since the
        // test proper needs both nests labelled.
        for (plat::Control* c : std::initializer_list<plat::Control*>{
                 w->lblSame(0), w->lblSame(1), w->lblDiff(0), w->lblDiff(1), w->cnvChkSame(0), w->cnvChkDiff(1)})
            EXPECT_TRUE(c->Visible) << c->Name().toStdString();
        EXPECT_EQ(text(), QStringLiteral("\r\rClick the green\rbutton to begin."));
        enter();
        EXPECT_EQ(text(), "");
        EXPECT_TRUE(w->cnvEggTwin(0)->Visible);
        w->Close();
        plat::Clock::advance(1);
    }
    {
        SCOPED_TRACE("refused while a pair waits; between two pairs it ends the instructions");
        open({1});
        toPair(3);
        clickAt(w->cnvSkip);
        EXPECT_TRUE(w->bInstruxTime);
        answerRight();
        // Remembered to show that skipping leaves the egg that was just answered where it lies.
        const int left = w->cnvEggDemo(3)->Left;
        clickAt(w->cnvSkip);
        EXPECT_FALSE(w->bInstruxTime);
        EXPECT_EQ(w->cnvEggDemo(3)->Left, left);
        EXPECT_EQ(text(), kContinue);
        enter();
        EXPECT_EQ(w->GiveEgg(), w->cnvEggTwin(0));
    }
}

TEST_F(LvlUpDemo, AWholeFirstTestByKeysWithAnimationOffAndAutoPlay) {
    open({0});
    toPair(0);
    for (int row = 0; row < lvlup::kDemoPairs; ++row) {
        answerRight();
        if (row + 1 < lvlup::kDemoPairs) {
            enter(row == 0 ? 2 : 1);
            waitForAnswer();
        }
    }
    // The fifth press enables the animation box and the next one the auto play box, so each is
    // clicked as soon as it can be.
    enter(5);
    click(w, w->chkAnim, 5, 10);
    enter();
    click(w, w->chkAutoPlay, 5, 10);
    ASSERT_TRUE(w->chkAnim->Value());
    ASSERT_TRUE(w->chkAutoPlay->Value());
    enter(3);
    ASSERT_FALSE(w->bInstruxTime);
    std::vector<int> nests;
    for (int trial = 0; trial < 240; ++trial) {
        // No ENTER is typed between trials: with auto play on, the next pair has to arrive by
        // itself.
        ASSERT_TRUE(waitForAnswer()) << "trial " << trial;
        // The nest follows the trial number and not the pair, giving 80 DIFFERENT and 160 SAME
        // answers whatever was played. The next size still opens, so completing the test is what
        // counts.
        const int nest = trial % 3 == 0 ? lvlup::kDiffNest : lvlup::kSameNest;
        nests.push_back(nest);
        type(nest == lvlup::kSameNest ? QStringLiteral("a") : QStringLiteral("l"));
    }
    EXPECT_TRUE(w->bGameOver);
    EXPECT_EQ(w->prgEgg->Value, 240);
    EXPECT_EQ(w->cnvEggTwin.count(), 240);
    EXPECT_EQ(modVars::iPaintSnapLvl(0), 1);
    EXPECT_EQ(modVars::iPaintCurSize, 1);
    // Memory is overwritten first, so the values checked below can only have come from the saved
    // files.
    modVars::iPaintStatsSnap.fill(0);
    modVars::iPaintSnapLvl.fill(-1);
    modInputOutput::IOPaintStats(false);
    modInputOutput::IOPaintScores(false);
    EXPECT_EQ(modVars::iPaintSnapLvl(0), 1) << "Medium is open in the score file";
    for (int t = 0; t < 240; ++t) {
        // Row t of the saved records must belong to row t of the plan, so the expected record is
        // worked out again from that pair and the nest chosen for it.
        const auto f = lvlup::recordFor(w->iTestTwins[t], nests[t]).fields();
        for (int k = 0; k < 8; ++k) ASSERT_EQ(modVars::iPaintStatsSnap(0, 0, t, k), f[k]) << t << "," << k;
    }
    // Field 6 is the first pitch. Planned pitches start at 1, so a 0 shows that nothing was stored
    // past the last trial.
    EXPECT_EQ(modVars::iPaintStatsSnap(0, 0, 240, 6), 0);
}

// What the boxes sound, per mode, on the manual clock: the notes and their times on the window's
// note player, the cadence chords on the launcher's, the repeat, the chord tempo.
#include "HarmonicPlayFixture.h"
#include <set>

using testsupport::HarmonicPlay;
using testsupport::runUntil;
using Notes = std::vector<std::string>;

namespace {

// Asks one box with scripted random draws, runs the manual clock until the box waits for its
// answer, then reads what the fixture's sound player recorded. askBox opens the window, sets the
// level and presses N; the time it returns is taken just before that key, and expected times such
// as "60@720" count milliseconds from it. The tests tell the two note players apart by name:
// "notIntervals" carries the box, "notMain" the cadence chords. askBox opens a window on each
// call, so a test that asks again closes the last one first, as the table loop does.
class HarmonicSound : public HarmonicPlay {
protected:
    // Starts a box at `level` with the scripted draws and runs until it waits for its answer.
    int64_t askBox(int level, std::initializer_list<int> script) {
        open();
        w->ChangeLevel(level);
        // Queued before N goes down, because the new box starts taking its draws with that key.
        draws.push(script);
        // velocities() has no time filter, so the list must hold nothing from before this box.
        sound->events.clear();
        const int64_t t0 = plat::Clock::now();
        w->keyDown(QStringLiteral("N"));
        // EXPECT, because gtest's ASSERT needs a function that returns void. If the box does not
        // get ready, the failure is recorded and t0 still goes back to the caller.
        EXPECT_TRUE(runUntil([&] { return w->bLabelReady; }, 20000, 10));
        return t0;
    }
    // Every velocity a note started with on a player.
    std::set<int> velocities(const QString& player) const {
        // A set folds repeated values, so the caller can compare with {127}. Note-ons of velocity
        // 0 are left out, since by MIDI convention they end a note.
        std::set<int> v;
        for (const auto& e : sound->events)
            if (e.type == plat::SoundEvent::NoteOn && e.velocity > 0 && e.player == player) v.insert(e.velocity);
        return v;
    }
};

} // namespace

// An empty chords list is a check too: the launcher's player must stay silent in the modes without
// a cadence. In the first rows the draw after the 2 picks the interval: 0 is the octave, 60 and
// 72; 1 is six semitones, 64 and 70 on root 64.
TEST_F(HarmonicSound, EachModeSoundsItsQuestion) {
    struct Case {
        const char* what;
        int level;
        std::initializer_list<int> script;
        Notes box, chords;
        const char* prompt;
    };
    // Tube boxes land 690 ms after N and sound on the bounce's first tick (720 ms); the
    // melodic and cargo modes sound their second tone on its last tick (990 ms). Claw boxes
    // hear the key chord first, a chord on each upper belt, and sound at 4580 ms.
    // clang-format off
    const Case cases[] = {
        {"two note, octave", 1, {2, 0}, {"60@720", "72@720"}, {}, "Click the label that matches the interval."},
        {"two note advanced on a drawn root", 25, {2, 1, 64}, {"64@720", "70@720"}, {},
         "Click the label that matches the interval."},
        {"intervals, ascending", 49, {2, 1, 60}, {"60@720", "66@990"}, {}, "Click the label that matches the interval."},
        {"intervals, descending from the octave above", 61, {1, 57}, {"69@720", "63@990"}, {},
         "Click the label that matches the interval."},
        {"one note after a major cadence on 60", 13, {2, 1, 1, 1}, {"66@4580"},
         {"60@0", "64@0", "67@0", "60@1140", "65@1140", "69@1140", "59@2130", "62@2130", "67@2130",
          "60@3000", "64@3000", "67@3000"}, "Click the label that matches the interval."},
        {"one note advanced after a minor cadence on 62", 37, {2, 0, 62, 1, 2}, {"74@4580"},
         {"62@0", "66@0", "69@0", "62@1140", "67@1140", "70@1140", "61@2130", "64@2130", "69@2130",
          "62@3000", "65@3000", "69@3000"}, "Click the label that matches the interval."},
        {"one note, the octave box sounds its key", 13, {2, 0, 0, 1}, {"60@4580"},
         {"60@0", "64@0", "67@0", "60@1140", "65@1140", "69@1140", "59@2130", "62@2130", "67@2130",
          "60@3000", "64@3000", "67@3000"}, "Click the label that matches the interval."},
        {"double notes", 73, {2, 1, 0, 60, 1}, {"66@4580", "60@4850"},
         {"60@0", "64@0", "67@0", "60@1140", "65@1140", "69@1140", "59@2130", "62@2130", "67@2130",
          "60@3000", "64@3000", "67@3000"}, "Click the cargo which matches the tones."},
    };
    // clang-format on
    for (const auto& c : cases) {
        const int64_t t0 = askBox(c.level, c.script);
        EXPECT_EQ(notesOn("notIntervals", t0), c.box) << c.what;
        EXPECT_EQ(notesOn("notMain", t0), c.chords) << c.what;
        EXPECT_EQ(w->txtMessage->Text, QString::fromLatin1(c.prompt)) << c.what;
        // Comparing with exactly {127} fails on another velocity and also when no note sounded at
        // all.
        EXPECT_EQ(velocities("notIntervals"), (std::set<int>{127})) << c.what << ": every note starts at 127";
        w->Close();
        // Lets what the closed window left pending run out before the next row takes its t0.
        plat::Clock::advance(5000);
    }
}

TEST_F(HarmonicSound, TwoNotesTogetherAreRememberedToBeEnded) {
    askBox(1, {2, 0});
    // Slot 0 holds the upper note and slot 1 the root, the reverse of the order in the event list.
    EXPECT_EQ(w->iNowPlaying[0], 72);
    EXPECT_EQ(w->iNowPlaying[1], 60);
    // The notes end 3000 ms after the bounce.
    EXPECT_EQ(held("notIntervals"), (std::vector<int>{60, 72}));
    // askBox returns after the bounce has sounded, so another 3000 ms is sure to reach the end of
    // both notes.
    plat::Clock::advance(3000);
    EXPECT_TRUE(held("notIntervals").empty());
}

TEST_F(HarmonicSound, AnswerSoundsTheLabelItCarries) {
    askBox(49, {2, 1, 60}); // ascending 6 on 60
    const int64_t t = plat::Clock::now();
    w->keyDown(QStringLiteral(" ")); // tile 11: the octave, wrong
    ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 20000, 10));
    // The question's 60 and 66 are still in the event list; counting from t + 1 leaves them out.
    const Notes answer = notesOn("notIntervals", t + 1);
    ASSERT_EQ(answer.size(), 2u);
    // Just the pitch is compared, since the time depends on how long the label flies. The root
    // stays 60 and the second note is 60 + 12 = 72, the label's octave and not the box's 66.
    EXPECT_EQ(answer[0].substr(0, 3), "60@");
    EXPECT_EQ(answer[1].substr(0, 3), "72@");
    EXPECT_EQ(w->PileRejected, 1);
    EXPECT_EQ(w->HarmonicScore, 0);
}

TEST_F(HarmonicSound, RepeatReplaysTheCadenceThenTheBox) {
    askBox(13, {2, 1, 1, 1});
    sound->events.clear();
    const int64_t t0 = plat::Clock::now();
    draws.push({2, 1}); // the repeat draws the key twice: minor, then major
    click(w->cnvBoxMain);
    // The flag has to drop at the click. If it stayed up, the wait below would end at once and the
    // lists would be read before anything sounded.
    EXPECT_FALSE(w->bLabelReady);
    ASSERT_TRUE(runUntil([&] { return w->bLabelReady; }, 5000, 10));
    // The first draw shows in the opening chord alone, 60 63 67. The second governs the rest, so
    // the cadence closes in major on 60 64 67. Chords come 300 ms apart here, against about a
    // second when the box first arrives.
    EXPECT_EQ(notesOn("notMain", t0), (Notes{"60@0", "63@0", "67@0", "60@300", "65@300", "69@300", "59@600", "62@600",
                                             "67@600", "60@900", "64@900", "67@900"}));
    EXPECT_EQ(notesOn("notIntervals", t0), (Notes{"66@1730"}));
    EXPECT_TRUE(held("notMain").empty()) << "the cadence is silent before the box sounds";
}

TEST_F(HarmonicSound, RepeatOfATubeBoxBouncesAtOnce) {
    askBox(1, {2, 1});
    sound->events.clear();
    const int64_t t0 = plat::Clock::now();
    click(w->cnvBoxMain);
    ASSERT_TRUE(runUntil([&] { return w->bLabelReady; }, 5000, 10));
    // There is no tube travel on a repeat: the notes come on the first 30 ms bounce tick, where
    // the first play had 690 ms of travel before it.
    EXPECT_EQ(notesOn("notIntervals", t0), (Notes{"60@30", "66@30"}));
    EXPECT_TRUE(notesOn("notMain", t0).empty());
}

TEST_F(HarmonicSound, BoxTakesAClickOnlyWhileItWaits) {
    askBox(1, {2, 1});
    w->keyDown(QStringLiteral("o")); // tile 5: the label is on its way
    // Confirms that the label timer is running, so the press 50 ms later falls inside the flight.
    ASSERT_EQ(w->tmrMoveLabel->Mode, 2);
    plat::Clock::advance(50);
    const int x = w->cnvBoxMain->Left + 20, y = w->cnvBoxMain->Top + 20;
    w->mousePress(x, y);
    EXPECT_EQ(w->pressed(), nullptr) << "a press during the flight is not taken";
    w->mouseRelease(x, y);
    // An idle bounce timer shows that the click did not start a repeat.
    EXPECT_EQ(w->tmrBounceBox->Mode, 0);
    ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 10000, 10));
    // The ignored click left the answer alone: tile 5 is six semitones, which matches 60 and 66,
    // so the box is loaded and scores 2.
    EXPECT_EQ(w->PileLoaded, 1);
    EXPECT_EQ(w->HarmonicScore, 2);
}

TEST_F(HarmonicSound, ChordTempo) {
    open();
    EXPECT_EQ(w->tmrMainChord->Period, 750);
    EXPECT_EQ(w->tmrSlideBox->Period, 60);
    w->triggerMenu(QStringLiteral("mnuFast"));
    w->triggerMenu(QStringLiteral("mnuFast"));
    EXPECT_EQ(w->tmrMainChord->Period, 375) << "the fast tempo halves once";
    EXPECT_EQ(w->tmrSlideBox->Period, 30);
    EXPECT_TRUE(w->mnuFast()->Checked());
    EXPECT_FALSE(w->mnuSlow()->Checked());
    EXPECT_TRUE(modVars::HarmonyChordSpeed);
    w->triggerMenu(QStringLiteral("mnuGameFaster"));
    // One step faster halves the periods on top of the fast tempo: 375 / 2 is 187 in whole
    // milliseconds, and 30 / 2 is 15.
    EXPECT_EQ(w->tmrMainChord->Period, 187);
    EXPECT_EQ(w->tmrSlideBox->Period, 15);
    // Slow doubles the current period and does not go back to the designed 750, hence 187 * 2 =
    // 374.
    w->triggerMenu(QStringLiteral("mnuSlow"));
    EXPECT_EQ(w->tmrMainChord->Period, 374) << "odd periods lose their half";
    EXPECT_EQ(w->tmrSlideBox->Period, 30);
    w->Close();

    // The fast tempo stored: a new window opens with it in force.
    modVars::HarmonyChordSpeed = true;
    // The faster step above left this at -1, which would halve the expected 375 again.
    modVars::HarmonyAnimSpeed = 0;
    open();
    EXPECT_EQ(w->tmrMainChord->Period, 375);
    EXPECT_TRUE(w->mnuFast()->Checked());
}

TEST_F(HarmonicSound, SlowerChordsPaceTheSlides) {
    open();
    modVars::HarmonyAnimSpeed = 5; // factor 1.2
    w->ChangeSpeed();
    w->cnvBoxMain->Top = 17;
    w->cnvBoxMain->Left = 17;
    // The position decides the pace of the slide. From 17, 17 it is the 60 ms period, stretched to
    // 60 * 1.2 = 72; from the second position it is 30 * 1.2 = 36.
    w->SlideBox();
    EXPECT_EQ(w->tmrSlideBox->Period, 72);
    // Stopped by hand so that the second slide does not meet a timer still running from the first.
    w->tmrSlideBox->Mode = 0;
    w->cnvBoxMain->Top = 201;
    w->cnvBoxMain->Left = 332;
    w->SlideBox();
    EXPECT_EQ(w->tmrSlideBox->Period, 36);
}

TEST_F(HarmonicSound, RandomInstrumentRule) {
    modVars::HarmonyInst = 5;
    modVars::bInstrumentRandom(40) = true; // program 41 joins 1 and 25
    modLookups::RefreshRandInst();
    // The last draw in a row's script is an index into the pool 1, 25, 41: 2 gives 41 and 1 gives
    // 25. The first row queues no such draw, because the chosen program 5 stays.
    struct {
        const char* what;
        int level;
        bool randy;
        std::initializer_list<int> script;
        int program;
    } cases[] = {
        {"level 11 keeps the chosen instrument", 11, false, {2, 0}, 5},
        {"level 12 draws from the pool", 12, false, {2, 0, 2}, 41},
        {"randomize draws on any level", 1, true, {2, 0, 1}, 25},
    };
    for (auto& c : cases) {
        modVars::bHarmonyInstRandy = c.randy;
        open();
        w->ChangeLevel(c.level);
        draws.push(c.script);
        sound->events.clear();
        w->keyDown(QStringLiteral("n"));
        // No time has passed since the key, so the instrument must be settled within the key press
        // itself, and on both players.
        EXPECT_EQ(w->iInstrument, c.program) << c.what;
        EXPECT_EQ(w->notIntervals->Instrument(), c.program) << c.what;
        EXPECT_EQ(frmMain::instance()->notMain->Instrument(), c.program) << c.what;
        w->Close();
    }
}

TEST_F(HarmonicSound, ClosingSilencesBothNotePlayers) {
    askBox(13, {2, 1, 1, 1});
    // The cadence is over by the time askBox returns, so a chord and a note are started by hand to
    // give closing something to silence.
    frmMain::instance()->PlayMainChord(1, w->iHarmonicKey);
    w->notIntervals->PlayNote(80, 127);
    // Without a sounding chord here, the empty lists after Close would prove nothing.
    ASSERT_FALSE(held("notMain").empty());
    w->Close();
    EXPECT_TRUE(held("notIntervals").empty());
    EXPECT_TRUE(held("notMain").empty());
}

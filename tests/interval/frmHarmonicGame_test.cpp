// The interval game window as built: one instance, a fresh one after a close, the creation
// order the game's stacking relies on, arrays that grow, timers and handler bindings, and the
// invariants its design table keeps (pictures the size of their canvases, one use per
// shortcut, the periods the timers run at).
#include "interval/frmHarmonicGame.h"
#include "HarmonicPlayFixture.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <QStringList>
#include <vector>

namespace {

// The window as built, without its game play: its Open does nothing.
class DesignedWindow : public frmHarmonicGame {
public:
    // Because nothing from the base handler runs, the tests on this class read the values the
    // window was built with: tmrBounceBox has Period 30 here, whereas an open game re-times it
    // from the speed setting.
    void Event_Open() override {}
};

class HarmonicWindowTest : public testsupport::AppTest {
protected:
    // Points at the current window only. A test that calls Close must assign it again from
    // instance before using it, as the title test and the press test do.
    DesignedWindow* w = nullptr;
    void SetUp() override {
        AppTest::SetUp();
        w = plat::Window::instance<DesignedWindow>();
    }
    // Members of a control array all carry the array's name, so the index is needed to tell them
    // apart: member 0 of welTilesXOff gives "welTilesXOff(0)". A negative Index marks a control
    // outside any array, and its bare name is enough.
    static QString id(const plat::Control* c) {
        return c->Index < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index);
    }
};

TEST_F(HarmonicWindowTest, AccessorKeepsOneWindowAndBuildsAFreshOneAfterClose) {
    modVars::HarmonyPretestShown = true; // no welcome message
    frmHarmonicGame* first = frmHarmonicGame::instance();
    EXPECT_EQ(frmHarmonicGame::instance(), first);
    EXPECT_EQ(frmHarmonicGame::existing(), first);
    // The stacking test expects the same 148, and the growth test adds two boxes and two labels to
    // reach 152, so a control added to the design changes all of these numbers.
    EXPECT_EQ(first->controlCount(), 148);

    // Four kinds of state are changed before the close: a number, a flag, an array element and a
    // control array grown by one member. Any of them surviving into the next window would show
    // below.
    first->BoxDestinationLeft = 62;
    first->PunchTwo = true;
    first->iCadence[3] = 5;
    first->cnvBox.New(first);
    first->Close();
    EXPECT_EQ(frmHarmonicGame::existing(), nullptr);

    // The new window is judged by its state and not by comparing it with first, because a new
    // object can be given the address of a freed one.
    frmHarmonicGame* again = frmHarmonicGame::instance();
    EXPECT_EQ(again->BoxDestinationLeft, 0);
    EXPECT_FALSE(again->PunchTwo);
    EXPECT_EQ(again->iCadence[3], 0);
    EXPECT_EQ(again->controlCount(), 148);
    // Index 1 existed only through the New call on the earlier window. Asking for an index that
    // has no member gives null, so this also shows that the array is back to its single designed
    // member.
    EXPECT_EQ(again->cnvBox(1), nullptr);
    EXPECT_NE(again->cnvBox(0), nullptr);
    EXPECT_EQ(again->menuBar(), mnuHarmonicGame()); // the menu bar outlives the window
}

TEST_F(HarmonicWindowTest, DesignedWindowBeforeItsGamePlayStarts) {
    EXPECT_EQ(w->Width(), 771);
    EXPECT_EQ(w->Height(), 555);
    EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift"));
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->frame, plat::Frame::Document);
    EXPECT_TRUE(w->MenuBarVisible);
    EXPECT_EQ(w->menuBar(), mnuHarmonicGame());
    EXPECT_FALSE(w->HasBackColor);
    EXPECT_EQ(w->HarmonicScore, 0);
    EXPECT_EQ(w->CountBox, 0);

    // A window built again after a close has the designed title, not the one the game gave.
    w->setTitle(QStringLiteral("Interval Boxlift - Level 4"));
    w->Close();
    w = plat::Window::instance<DesignedWindow>();
    EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift"));
}

TEST_F(HarmonicWindowTest, CreationOrderGivesTheStackingTheGameNeeds) {
    const auto& all = w->controls();
    // This has to stop the test on a mismatch, since front and back have no meaning on an empty
    // list.
    ASSERT_EQ(all.size(), 148u);
    EXPECT_EQ(id(all.front()), QStringLiteral("welTilesXOff(0)"));
    EXPECT_EQ(id(all.back()), QStringLiteral("welTiles(11)"));
    // A strict comparison of neighbours shows that the list runs from the bottom of the stack to
    // the top with no two controls sharing a place, so the first entry lies lowest and the last
    // highest.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1]->creationOrder(), all[i]->creationOrder()) << id(all[i]).toStdString();

    // {below, above}: the control created first lies below where the two overlap.
    const std::pair<plat::Control*, plat::Control*> stacked[] = {
        {w->cnvBox(0), w->cnvLabelBox(0)},
        {w->cnvPunchTube, w->cnvPunchGlove},
        {w->cnvClaw(1), w->cnvBoxMain},
        {w->cnvBoxMain, w->cnvClaw(0)},
        {w->cnvBoxMain, w->cnvLid},
        {w->cnvLid, w->cnvLabelMain},
        {w->cnvLabelMain, w->cnvDropTube},
        {w->cnvConveyor(1), w->cnvConveyor(0)},
        {w->cnvConveyor(2), w->cnvConveyor(1)},
        {w->cnvConveyor(4), w->cnvPunchTube},
        {w->cnvConveyor(5), w->txtMessage},
        {w->cnvXMover(0), w->cnvBoxMain},
        {w->txtDouble2, w->txtDouble},
        {w->linBox(5), w->cnvLabel(0)},
        {w->welTilesOff(10), w->welTilesOff(9)},
        {w->cnvLabelX(11), w->cnvLabelX(0)},
    };
    // Several pairs form a chain: cnvClaw(1), cnvBoxMain, cnvLid, cnvLabelMain, cnvDropTube, from
    // bottom to top. The two claw members lie on either side of cnvBoxMain, member 1 behind it and
    // member 0 in front, so they can't be created one right after the other.
    for (const auto& [below, above] : stacked) {
        ASSERT_TRUE(below && above);
        EXPECT_LT(below->creationOrder(), above->creationOrder())
            << id(below).toStdString() << " under " << id(above).toStdString();
    }
}

TEST_F(HarmonicWindowTest, ArraysHoldEveryIndexWhateverTheirCreationOrder) {
    // The parameter is generic because the arrays hold different control types. Within a lambda a
    // failed ASSERT returns from the lambda alone, so a missing member ends the check of that
    // array while the arrays after it are still checked.
    auto check = [](const auto& array, int count) {
        EXPECT_EQ(array.count(), count) << array.name().toStdString();
        for (int i = 0; i < count; ++i) {
            ASSERT_NE(array(i), nullptr) << array.name().toStdString() << i;
            EXPECT_EQ(array(i)->Index, i);
            EXPECT_EQ(array(i)->Name(), array.name());
        }
    };
    check(w->welTiles, 12);
    check(w->welTilesOff, 12);
    check(w->welTilesX, 12);
    check(w->welTilesXOff, 12);
    check(w->cnvConveyor, 6);
    check(w->cnvSign, 2);
    check(w->cnvClaw, 2);
    check(w->cnvXMover, 2);
    check(w->cnvBox, 1);
    check(w->cnvLabelBox, 1);
    check(w->cnvCheat, 3);
    check(w->cnvLabel, 12);
    check(w->cnvLabelX, 12);
    check(w->linBox, 7);
    // The tile stores keep the picture of their own interval, the last-created ones too.
    EXPECT_EQ(w->welTiles(11)->Image, imgInt11());
    EXPECT_EQ(w->welTilesXOff(7)->Image, imgInt07xoff());
}

TEST_F(HarmonicWindowTest, BoxesAndLabelsGrowAtTheNextIndexOnTopOfEverything) {
    // The stacking test shows welTiles(11) to be the last control created, so a higher creation
    // order than this one means lying above the whole designed window.
    const int top = w->welTiles(11)->creationOrder();
    for (int k = 1; k <= 2; ++k) {
        // Member 0 comes with the design, so the first New yields index 1 and the second index 2.
        plat::Canvas* box = w->cnvBox.New(w);
        plat::Canvas* label = w->cnvLabelBox.New(w);
        EXPECT_EQ(w->cnvBox(k), box);
        EXPECT_EQ(w->cnvLabelBox(k), label);
        EXPECT_GT(box->creationOrder(), top);
        // The box has to be created before its label for the label to lie on it. Over both rounds
        // the order is box 1, label 1, box 2, label 2, so a later box also covers an earlier label
        // where they overlap.
        EXPECT_GT(label->creationOrder(), box->creationOrder());
        // A grown member starts hidden at the designed place, without mouse handlers, so the code
        // that calls New has to show it and move it.
        EXPECT_FALSE(box->Visible);
        EXPECT_EQ(box->Backdrop, imgBoxCut());
        EXPECT_EQ(QList<int>({box->Left, box->Top, box->Width, box->Height}), QList<int>({287, 490, 58, 58}));
        EXPECT_FALSE(label->Visible);
        EXPECT_EQ(label->Backdrop, nullptr);
        EXPECT_EQ(QList<int>({label->Left, label->Top}), QList<int>({118, 21}));
        EXPECT_FALSE(box->MouseDown || label->MouseDown);
    }
    EXPECT_EQ(w->cnvBox(3), nullptr);
    // 148 designed controls plus two boxes and two labels: members made by New count as controls
    // of the window.
    EXPECT_EQ(w->controlCount(), 152);

    // An array copies its first-created member, which is not always member 0.
    plat::Canvas* belt = w->cnvConveyor.New(w);
    // The expected place and picture belong to whichever member was created first. Reordering the
    // creation of an array's members therefore changes what New copies, even when each index keeps
    // its own design.
    EXPECT_EQ(QList<int>({belt->Left, belt->Top}), QList<int>({204, 139}));
    EXPECT_EQ(belt->Backdrop, imgConveyor5());
    plat::Canvas* cargo = w->cnvLabelX.New(w);
    EXPECT_EQ(QList<int>({cargo->Left, cargo->Top}), QList<int>({56, 439}));
    EXPECT_EQ(cargo->Backdrop, imgInt02xoff());
    // It has its array's handlers, which get its own index: a double-note box takes it as its
    // first cargo.
    w->iLevCycle = harmonic::kDoubleNotes;
    w->bLabelReady = true;
    // -1 marks a free slot. With both slots free, the label that is taken lands in slot 0, which
    // is the one read below.
    w->NoteGuess = {-1, -1};
    cargo->Visible = true;
    ASSERT_TRUE(cargo->MouseDown && cargo->MouseUp);
    EXPECT_TRUE(cargo->MouseDown(3, 4));
    cargo->MouseUp(3, 4);
    // The designed members have the indexes 0 to 11, so the grown one is 12. Any other number
    // would mean that the handler had been bound to the index of the member it was copied from.
    EXPECT_EQ(w->NoteGuess[0], 12);
}

TEST_F(HarmonicWindowTest, TimersStartOffWithTheirPeriods) {
    // clang-format off
    const std::pair<plat::Timer* frmHarmonicGame::*, int> designed[] = {
        {&frmHarmonicGame::tmrMoveLabel, 10}, {&frmHarmonicGame::tmrBounceBox, 30},
        {&frmHarmonicGame::tmrDropBox, 30}, {&frmHarmonicGame::tmrPlayInterval, 1000},
        {&frmHarmonicGame::tmrSlideBox, 60}, {&frmHarmonicGame::tmrMainChord, 750},
        {&frmHarmonicGame::tmrReplaceLabel, 10}, {&frmHarmonicGame::tmrMoveLoaded, 60},
        {&frmHarmonicGame::tmrClawReturn, 50}, {&frmHarmonicGame::tmrTubeSpit, 30},
        {&frmHarmonicGame::tmrTubeYank, 20}, {&frmHarmonicGame::tmrDumpTrash, 60},
        {&frmHarmonicGame::tmrPlaySecondNote, 750}, {&frmHarmonicGame::tmrMoveCargo, 10},
        {&frmHarmonicGame::tmrReplaceCargo, 10}, {&frmHarmonicGame::tmrLoadCargo, 10},
        {&frmHarmonicGame::tmrSpitLabel, 10}, {&frmHarmonicGame::tmrCheckBox, 750},
        {&frmHarmonicGame::tmrPunchOut, 1000}, {&frmHarmonicGame::tmrPunchBack, 1000},
        {&frmHarmonicGame::tmrTrashPlop, 1000}, {&frmHarmonicGame::tmrFrequency, 350},
        {&frmHarmonicGame::tmrOctBeep, 250}, {&frmHarmonicGame::tmrOneNoteDelay, 500},
        {&frmHarmonicGame::tmrShutUp, 3000}, {&frmHarmonicGame::tmrBounceDelay, 500},
        {&frmHarmonicGame::tmrRepeatChord, 300}, {&frmHarmonicGame::tmrCargoUndo, 10},
    };
    // clang-format on
    // Every tick is counted by the timer's name.
    QStringList ticks;
    for (plat::Control* c : w->controls()) {
        if (c->kind() != plat::Kind::Timer) continue;
        auto* t = static_cast<plat::Timer*>(c);
        ASSERT_TRUE(t->Action) << t->Name().toStdString();
        // The capture copies the old action before the assignment replaces it, so inner still runs
        // the timer's real step and not this wrapper again. The list is captured by reference, so
        // the wrapped actions may run only while this test's body does.
        t->Action = [&ticks, t, inner = t->Action] {
            ticks << t->Name();
            inner();
        };
    }
    // 5000 is longer than the longest period in the table, the 3000 of tmrShutUp, so a timer that
    // was wrongly running would have ticked at least once.
    plat::Clock::advance(5000);
    EXPECT_TRUE(ticks.isEmpty()) << "a timer ran before the game set a mode";
    for (const auto& [member, period] : designed) {
        plat::Timer* t = w->*member;
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->Name().toStdString());
        EXPECT_EQ(t->Period, period);
        EXPECT_EQ(t->Mode, 0);
        // Period can be re-timed later, while DesignedPeriod goes on giving the design. Here,
        // before any re-timing, both must agree with the table; the last test of the file builds
        // its expected values on DesignedPeriod.
        EXPECT_EQ(frmHarmonicGame::DesignedPeriod(t), period);
    }
    EXPECT_EQ(w->notIntervals->Instrument(), 1);

    // A repeating timer ticks at its period (this one's step does nothing).
    w->tmrFrequency->Mode = 2;
    // 1050 ms brings ticks at 350, 700 and 1050, so a tick due exactly at the end of the advance
    // counts. The list holds one name only because the other timers are still at Mode 0.
    plat::Clock::advance(3 * 350);
    EXPECT_EQ(ticks, QStringList({"tmrFrequency", "tmrFrequency", "tmrFrequency"}));
}

TEST_F(HarmonicWindowTest, PressesReachTheHandlersNamedAfterTheControl) {
    // Each press lands on a fresh window set up so that its handler shows what it did; a
    // refused press gets no release, so the release's effect stays away.
    struct Case {
        const char* control;
        // Prepares the window and returns the control to press. The take argument decides whether
        // the handler's own condition lets the press through; the rest of the set-up is the same
        // both ways, so a difference in the result comes from that condition.
        std::function<plat::Control*(DesignedWindow*, bool take)> arrange;
        std::function<bool(DesignedWindow*)> released; // the release's handler ran
    };
    // clang-format off
    const Case cases[] = {
        {"cnvLabel(5)",
         [](DesignedWindow* w, bool take) { w->bLabelReady = take; w->iLabelMoved = -1; return w->cnvLabel(5); },
         [](DesignedWindow* w) { return w->iLabelMoved == 5; }},
        {"cnvLabelX(3)",
         [](DesignedWindow* w, bool take) {
             // This label needs the double-note level as well as bLabelReady. The level is set in
             // both runs, so bLabelReady alone decides between taken and refused.
             w->iLevCycle = harmonic::kDoubleNotes;
             w->bLabelReady = take;
             w->NoteGuess = {-1, -1};
             w->cnvLabelX(3)->Visible = true;
             w->cnvLabelX(3)->Enabled = true;
             return w->cnvLabelX(3);
         },
         [](DesignedWindow* w) { return w->NoteGuess[0] == 3; }},
        {"cnvXMover(1)",
         [](DesignedWindow* w, bool take) {
             // Either timer counts as proof, since the release may lead to the cargo's way back or
             // to the tube, depending on where it is let go.
             w->bLabelReady = take;
             w->cnvXMover(1)->Visible = true;
             return w->cnvXMover(1);
         },
         [](DesignedWindow* w) { return w->tmrCargoUndo->Mode != 0 || w->tmrTubeSpit->Mode != 0; }},
        {"cnvSwitch",
         [](DesignedWindow* w, bool take) {
             w->cnvSwitch->Backdrop = imgSwitchOn();   // the press turns it to Auto
             w->tmrMoveLoaded->Mode = take ? 0 : 2;     // a moving load refuses the press
             return w->cnvSwitch;
         },
         [](DesignedWindow* w) { return w->mnuAutoInterval()->Checked(); }},
        {"cnvBoxMain",
         [](DesignedWindow* w, bool take) {
             w->cnvBoxMain->Visible = true;
             w->cnvBoxMain->Left = 600;             // clear of the claw and belts
             w->cnvBoxMain->Top = 300;
             w->bHGameOn = true;
             w->bLabelReady = take;
             return w->cnvBoxMain;
         },
         [](DesignedWindow* w) { return w->tmrBounceBox->Mode != 0; }},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The taken run comes first, so whatever it left behind would make the refused run after
        // it fail.
        for (bool take : {true, false}) {
            SCOPED_TRACE(std::string(c.control) + (take ? " taken" : " refused"));
            w->Close();
            plat::Clock::runUntilIdle(0);
            w = plat::Window::instance<DesignedWindow>();
            // The menu bar outlives the window, so a fresh window does not clear this mark.
            // Without the reset, the mark set by the taken cnvSwitch run would still be there in
            // the refused run and look like its result.
            mnuHarmonicGame()->item(QStringLiteral("mnuAutoInterval"))->setChecked(false);
            plat::Control* control = c.arrange(w, take);
            ASSERT_NE(control, nullptr);
            testsupport::click(w, control, 5, 6);
            // One comparison covers both runs: a taken press must show the release's effect and a
            // refused one must not.
            EXPECT_EQ(c.released(w), take);
        }
    }
    // The scenery takes no presses.
    for (plat::Control* c :
         {static_cast<plat::Control*>(w->cnvConveyor(0)), static_cast<plat::Control*>(w->cnvSign(1))})
        EXPECT_FALSE(c->MouseDown || c->MouseUp) << c->Name().toStdString();
}

// The window open, with its game: the play fixture.
class HarmonicWindowPlay : public testsupport::HarmonicPlay {};

// Each timer's tick runs its own step of the game: on a fresh open window, set up so that the
// step shows, one Action does what that timer's handler is for.
TEST_F(HarmonicWindowPlay, EachTimerRunsItsOwnStep) {
    using W = frmHarmonicGame;
    struct Case {
        // A pointer to the member and not to a timer, because each case opens a new window and the
        // timer object exists only once that is done.
        plat::Timer* W::*timer;
        std::function<void(W*)> arrange;
        std::function<bool(W*)> done;
    };
    auto none = [](W*) {};
    // Where a case does not set its timer's Mode, the timer is off when the step is called, so
    // finding it on proves that the step started it. tmrMainChord and tmrCheckBox go the other
    // way: they are set to 2 and must be found off.
    auto on = [](plat::Timer* t) { return t->Mode != 0; };
    // clang-format off
    const Case cases[] = {
        {&W::tmrMoveLabel, [](W* w) { w->iLabelMoved = 5; },
         [&](W* w) { return on(w->tmrMoveLabel) && w->cnvLabelMain->Visible && !w->cnvLabel(5)->Visible; }},
        {&W::tmrBounceBox, none, [&](W* w) { return on(w->tmrBounceBox) && w->iCycleMove == -1; }},
        {&W::tmrDropBox, none, [&](W* w) { return on(w->tmrDropBox) && w->iCycleMove == 1; }},
        {&W::tmrPlayInterval, none, [&](W* w) { return on(w->tmrPlayInterval) && !w->notIntervals->held().empty(); }},
        {&W::tmrSlideBox, none, [&](W* w) { return on(w->tmrSlideBox); }},
        {&W::tmrMainChord, [](W* w) { w->tmrMainChord->Mode = 2; },
         [&](W* w) { return !on(w->tmrMainChord) && on(w->tmrDropBox); }},
        {&W::tmrReplaceLabel, [](W* w) { w->iLabelMoved = 3; },
         [&](W* w) { return on(w->tmrReplaceLabel) && w->cnvLabel(3)->Left == -40; }},
        {&W::tmrMoveLoaded, none, [&](W* w) { return on(w->tmrMoveLoaded) && w->txtBonus2->Visible; }},
        {&W::tmrClawReturn, [](W* w) { w->cnvClaw(0)->Top = 0; w->cnvClaw(1)->Top = 0; },
         [&](W* w) { return on(w->tmrClawReturn) && w->cnvClaw(0)->Top < 0; }},
        {&W::tmrTubeSpit, none, [&](W* w) { return on(w->tmrTubeSpit) && w->cnvDropTube->Top == -30; }},
        {&W::tmrTubeYank, [](W* w) { w->tmrTubeYank->Mode = 2; w->cnvDropTube->Top = -10; },
         [](W* w) { return w->cnvDropTube->Top == -11; }},
        {&W::tmrDumpTrash,
         [](W* w) {
             // The first slot names box 0 and the -1 entries are empty. The box stands at its
             // designed Top of 490, so a single step downwards is enough to meet the check for
             // more than 490.
             w->TrashBoxes = {0, -1, -1, -1, -1};
             w->PileRejected = 1;
             w->cnvBox(0)->Visible = true;
         },
         [&](W* w) { return on(w->tmrDumpTrash) && w->cnvBox(0)->Top > 490; }},
        {&W::tmrPlaySecondNote,
         [](W* w) {
             // In ascending mode the second note is the key plus the interval: 60 + 7 = 67. The
             // check wants 67 as the only held note, so the lower note must not be sounding as
             // well.
             w->iLevCycle = harmonic::kAscending;
             w->iHarmonicKey = 60;
             w->iIntervalTest = 7;
             w->cnvBoxMain->Top = w->LocationTops[3];
         },
         [](W* w) { return w->notIntervals->held() == std::vector<int>{67} && w->bLabelReady; }},
        {&W::tmrMoveCargo, [](W* w) { w->NoteGuess = {4, -1}; },
         [&](W* w) { return on(w->tmrMoveCargo) && w->cnvXMover(0)->Visible; }},
        {&W::tmrReplaceCargo, [](W* w) { w->NoteGuess = {4, -1}; },
         [&](W* w) { return on(w->tmrReplaceCargo) && w->cnvLabelX(4)->Left == -41; }},
        {&W::tmrLoadCargo, none, [&](W* w) { return on(w->tmrLoadCargo) && !w->notIntervals->held().empty(); }},
        {&W::tmrSpitLabel, none, [&](W* w) { return on(w->tmrSpitLabel) && w->cnvLabelSpit->Visible; }},
        {&W::tmrCheckBox, [](W* w) { w->BoxInPlay = true; w->tmrCheckBox->Mode = 2; },
         [&](W* w) { return !w->BoxInPlay && !on(w->tmrCheckBox); }},
        {&W::tmrPunchOut, none, [&](W* w) { return on(w->tmrPunchOut) && w->cnvPunchGlove->Left == 110; }},
        {&W::tmrPunchBack, [](W* w) { w->tmrPunchBack->Mode = 2; w->cnvPunchGlove->Left = 150; },
         [](W* w) { return w->cnvPunchGlove->Left == 145; }},
        {&W::tmrTrashPlop, none, [&](W* w) { return on(w->tmrTrashPlop) && w->iPlopCycle == 1; }},
        {&W::tmrOctBeep, none, [](W*) { return true; }},   // checked on the sound record below
        {&W::tmrOneNoteDelay, none, [&](W* w) { return on(w->tmrSlideBox); }},
        {&W::tmrShutUp, [](W* w) { w->tmrPlayInterval->Mode = 2; w->tmrPlaySecondNote->Mode = 2; },
         [&](W* w) { return !on(w->tmrPlayInterval) && !on(w->tmrPlaySecondNote); }},
        {&W::tmrBounceDelay, [](W* w) { w->cnvLid->Visible = true; },
         [&](W* w) { return on(w->tmrBounceBox) && !w->cnvLid->Visible; }},
        {&W::tmrRepeatChord, [this](W*) { draws.push({1}); },   // a major cadence
         [&](W* w) { return on(w->tmrRepeatChord) && frmMain::instance()->notMain->held() == std::vector<int>{60, 64, 67}; }},
        {&W::tmrCargoUndo, [](W* w) { w->cnvXMover(0)->Top = 100; },
         [&](W* w) { return on(w->tmrCargoUndo) && w->cnvXMover(0)->Top == 96; }},
        {&W::tmrFrequency, none, [](W*) { return true; }},  // a step that does nothing
    };
    // clang-format on
    for (const Case& c : cases) {
        open();
        // Looked up after open, because the pointer to the member has to be applied to the window
        // that this round works on.
        plat::Timer* t = w->*c.timer;
        SCOPED_TRACE(t->Name().toStdString());
        c.arrange(w);
        // Cleared after the set-up, so the record holds only what the step itself causes.
        sound->events.clear();
        // The step is called directly and the clock stands still, so neither the timer's period
        // nor a tick of another timer can affect the result.
        t->Action();
        EXPECT_TRUE(c.done(w));
        // The table entry for tmrOctBeep accepts anything; its real check is here. The step must
        // release the notes 24 to 96 in steps of 12, seven in all, in rising order and on the
        // notIntervals player.
        if (t == w->tmrOctBeep) {
            std::vector<std::string> offs;
            for (const auto& e : sound->events)
                if (e.player == QLatin1String("notIntervals") && e.type == plat::SoundEvent::NoteOff)
                    offs.push_back(std::to_string(e.note));
            EXPECT_EQ(offs, (std::vector<std::string>{"24", "36", "48", "60", "72", "84", "96"}));
        }
        w->Close();
        plat::Clock::runUntilIdle(0);
    }
    // As many cases as the window has timers, which the last test counts. A new timer needs an
    // entry in the table above and a change to both numbers.
    EXPECT_EQ(std::size(cases), 28u);
}

// Every picture a canvas is designed with is drawn at the canvas's size.
TEST_F(HarmonicWindowPlay, EveryCanvasPictureHasItsCanvasSize) {
    open();
    int canvases = 0;
    for (plat::Control* c : w->controls()) {
        if (c->kind() != plat::Kind::Canvas) continue;
        auto* cv = static_cast<plat::Canvas*>(c);
        // A canvas may have no picture by design, as the box labels do, and then there is no size
        // to compare.
        if (!cv->Backdrop.get()) continue;
        ++canvases;
        SCOPED_TRACE(cv->Name().toStdString() + "(" + std::to_string(cv->Index) + ")");
        EXPECT_TRUE(cv->Backdrop->isLoaded());
        EXPECT_EQ(cv->Backdrop->Width(), cv->Width);
        EXPECT_EQ(cv->Backdrop->Height(), cv->Height);
    }
    // A lower bound on the canvases compared, so that the test can't pass by having skipped nearly
    // all of them.
    EXPECT_GE(canvases, 40);
}

// The label column's tiles, lit and off, stand on the window's blue with nothing round them.
TEST_F(HarmonicWindowPlay, TheLabelColumnsTilesShowOnlyTheWindowAtTheirCorners) {
    open();
    w->Show();
    const QImage grab = w->grab();
    // Writes the picture to disk only when the variable names a folder. The folder must exist
    // already, since QImage::save does not create it, and a failed save does not affect the test.
    if (const QString dir = qEnvironmentVariable("SONOVELL_SHOTS"); !dir.isEmpty()) grab.save(dir + "/boxlift.png");
    for (int i = 0; i < 12; ++i) {
        plat::Canvas* tile = w->cnvLabel(i);
        // A hidden tile would leave bare window at its corners and pass the check below without
        // having been drawn.
        ASSERT_TRUE(tile->Visible) << i;
        // The tile's window coordinates are used on the grabbed image as they are, which relies on
        // one image pixel for each window unit.
        EXPECT_EQ(
            testsupport::strayCornerPixels(grab, QRect(tile->Left, tile->Top, tile->Width, tile->Height), w->BackColor),
            std::vector<QPoint>{})
            << i;
    }
}

// Each shortcut of the menu bar stands on one item only.
TEST_F(HarmonicWindowPlay, EveryShortcutOfTheMenuBarIsUsedOnce) {
    open();
    std::map<QString, QString> owner;
    // A std::function and not auto, because the lambda calls itself by name to go down into
    // submenus of any depth.
    std::function<void(const plat::MenuItem&)> walk = [&](const plat::MenuItem& item) {
        // Upper case makes two spellings of one shortcut meet, so "Ctrl+a" and "Ctrl+A" count as
        // the same key.
        const QString key = item.KeyboardShortcut().toUpper();
        if (!key.isEmpty()) {
            // The message is put together only on a failure, when the key is already in the map,
            // so reading owner[key] there adds no entry.
            EXPECT_FALSE(owner.count(key))
                << key.toStdString() << " on " << item.Name().toStdString() << " and " << owner[key].toStdString();
            owner[key] = item.Name();
        }
        for (const auto& child : item.children()) walk(*child);
    };
    for (const auto& menu : w->menuBar()->menus()) walk(*menu);
    EXPECT_GE(owner.size(), 10u);
}

// The periods the timers run at once the window is open: the speed setting re-times 21 of
// them from their bases (the designed period, or the punch's and trash drop's own bases), the
// fast chord tempo halves the slide and the claw's chord; the other seven keep their design.
TEST_F(HarmonicWindowPlay, TimersRunAtTheirDesignedPeriodsScaledBySpeedAfterOpen) {
    // These three are scaled from the bases given here and not from their designed period, which
    // is 1000 for each of them.
    const std::map<QString, int> ownBase{{"tmrPunchOut", 30}, {"tmrPunchBack", 20}, {"tmrTrashPlop", 60}};
    const QStringList unscaled{"tmrFrequency",   "tmrOctBeep",     "tmrOneNoteDelay", "tmrShutUp",
                               "tmrBounceDelay", "tmrRepeatChord", "tmrCargoUndo"};
    const QStringList chordPaced{"tmrSlideBox", "tmrMainChord"};
    struct Setting {
        int speed;
        bool fastChords;
    };
    for (const Setting s : {Setting{0, false}, Setting{0, true}, Setting{4, false}, Setting{-7, true}}) {
        SCOPED_TRACE("speed " + std::to_string(s.speed) + (s.fastChords ? ", fast chords" : ""));
        // Both settings must be in place before open, since the periods are worked out while the
        // window opens.
        modVars::HarmonyAnimSpeed = s.speed;
        modVars::HarmonyChordSpeed = s.fastChords;
        open();
        // The expected values use the factor from speedFactor itself, so this test shows which
        // timers are scaled and from what base, not whether the factor for a given speed is right.
        const double f = harmonic::speedFactor(s.speed);
        int timers = 0;
        for (plat::Control* c : w->controls()) {
            if (c->kind() != plat::Kind::Timer) continue;
            auto* t = static_cast<plat::Timer*>(c);
            ++timers;
            const int designed = frmHarmonicGame::DesignedPeriod(t);
            int expect = designed;
            if (!unscaled.contains(t->Name())) {
                const auto own = ownBase.find(t->Name());
                // The product is cut to a whole number and kept at 1 or more, so a strong speed-up
                // can't give a period of 0. With a factor of 0.25, a base of 10 would become 2.
                expect = std::max(1, int((own != ownBase.end() ? own->second : designed) * f));
                // The halving works on the period already scaled by speed. With a factor of 1,
                // tmrSlideBox would go from 60 to 30 and tmrMainChord from 750 to 375.
                if (s.fastChords && chordPaced.contains(t->Name())) expect = std::max(1, int(expect * 0.5));
            }
            EXPECT_EQ(t->Period, expect) << t->Name().toStdString();
            EXPECT_EQ(t->Mode, 0) << t->Name().toStdString();
        }
        EXPECT_EQ(timers, 28);
        w->Close();
        plat::Clock::runUntilIdle(0);
    }
}

} // namespace

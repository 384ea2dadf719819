// The road of a box through the plant: its start, delivery by drop tube or claw, the falls,
// slides along the belts and bounces.
//
// Every movement here is its own starter: called while its timer is off it sets itself up and
// switches the timer to repeating; each later call is one step. A step that would reach or
// pass its end is cut to land on it exactly (harmonic::cutStep), so a change between smooth and
// rough animation in the middle of a movement still ends it.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"

void frmHarmonicGame::NextBox() {
    if (tmrDumpTrash->Mode != 0 || tmrPunchOut->Mode != 0 || tmrPunchBack->Mode != 0 || tmrMoveLoaded->Mode != 0)
        return;
    // A new game must not start while the boxes of the last one still drop in the trash.
    if (!bHGameOn && tmrTrashPlop->Mode != 0) return;

    StopIntervals();
    NoteGuess = {-1, -1};
    iLabelMoved = -1;
    if (!bHGameOn) {
        ResetVars();
        txtScore->Text = QStringLiteral("0");
    }
    BoxInPlay = true;
    bHGameOn = true;
    BoxOct = harmonic::kNoOctave;
    cnvSwitch->Backdrop = mnuAutoInterval()->Checked() ? imgSwitchAuto() : imgSwitchOn();
    txtMessage->Text = QString();
    PickRandomNotes();

    std::vector<int> pool;
    for (int i = 0; i <= modVars::iRandomInstruments.UBound(); ++i) pool.push_back(modVars::iRandomInstruments(i));
    iInstrument = harmonic::boxInstrument(modVars::HarmonyInst, modVars::bHarmonyInstRandy, modVars::HarmonyGameLevel,
                                          iLevCycle, pool, draw::drawInt);
    frmMain* launcher = frmMain::instance();
    launcher->notMain->setInstrument(iInstrument);
    notIntervals->setInstrument(iInstrument);

    txtBonus->Left = 780;
    txtBonus2->Visible = false;

    if (!harmonic::isClawMode(iLevCycle)) {
        SetBoxDrop(BoxDrop::Tube);
        TubeSpit();
        DropBox();
        return;
    }
    launcher->StopMainNotes();
    launcher->PlayMainChord(1, iHarmonicKey);
    // Half of the octave boxes of the one-note modes sound the key note itself.
    if (harmonic::isOneNoteMode(iLevCycle) && draw::drawInt(0, 1) == 0 && iIntervalTest == 12) iIntervalTest = 0;
    SetBoxDrop(BoxDrop::Claw);
    tmrMainChord->Mode = 2;
}

void frmHarmonicGame::SetBoxDrop(BoxDrop from) {
    // The claw sets the box on the first belt; the drop tube drops it onto the label station.
    const int place = from == BoxDrop::Claw ? 0 : 3;
    cnvBoxMain->Left = LocationLefts[place];
    cnvBoxMain->Top = -60;
    cnvBoxMain->Visible = true;
    BoxDestinationTop = LocationTops[place];
}

void frmHarmonicGame::DropBox() {
    const bool clawFall = BoxDestinationTop == LocationTops[0];
    if (tmrDropBox->Mode == 0) {
        iCycleMove = 1;
        tmrDropBox->Mode = 2;
        return;
    }
    const int step = clawFall ? Mov(6) : Mov(iCycleMove);
    const int top = cnvBoxMain->Top;
    if (top + step <= BoxDestinationTop) {
        cnvBoxMain->Top = top + step;
        if (iLabelMoved >= 0) cnvLabelMain->Top = top + step + 13;
        if (clawFall) cnvClaw(0)->Top = cnvClaw(1)->Top = top + step - 20;
        // The next free-fall step is one more than this one: the box speeds up.
        iCycleMove = step + 1;
        return;
    }
    cnvBoxMain->Top = BoxDestinationTop;
    if (iLabelMoved >= 0) cnvLabelMain->Top = BoxDestinationTop + 13;
    if (clawFall) {
        cnvClaw(0)->Top = BoxDestinationTop - 20;
        cnvClaw(1)->Top = BoxDestinationTop - 20;
        ClawReturn();
    }
    tmrDropBox->Mode = 0;
    if (!bHGameOn) return;
    if (cnvBoxMain->Top < LocationTops[3]) ChordBox(true);
    else BounceBox();
}

void frmHarmonicGame::ClawReturn() {
    if (tmrClawReturn->Mode == 0) tmrClawReturn->Mode = 2;
    const int top = cnvClaw(0)->Top;
    const int d = top > -80 ? harmonic::cutStep(top, Mov(-4), -80) : -80 - top;
    cnvClaw(0)->Top = top + d;
    cnvClaw(1)->Top = cnvClaw(1)->Top + d;
    if (cnvClaw(0)->Top == -80) {
        cnvClaw(1)->Top = -80;
        tmrClawReturn->Mode = 0;
    }
}

void frmHarmonicGame::TubeSpit() {
    const int top = cnvDropTube->Top;
    const bool spitting = tmrTubeSpit->Mode != 0;
    const bool yanking = tmrTubeYank->Mode != 0;
    int step = 0;
    if (!spitting && !yanking) {
        tmrTubeSpit->Mode = 2;
        step = harmonic::cutStep(top, Mov(5), 0);
    } else if (spitting) {
        // Down to its mouth at top 0, then back up.
        step = harmonic::cutStep(top, Mov(5), 0);
        if (top + step >= 0) {
            tmrTubeSpit->Mode = 0;
            tmrTubeYank->Mode = 2;
        }
    } else {
        step = harmonic::cutStep(top, Mov(-1), -35);
        if (top + step == -35) tmrTubeYank->Mode = 0;
    }
    cnvDropTube->Top = top + step;
}

void frmHarmonicGame::SlideBox() {
    const int left = cnvBoxMain->Left;
    int c = WhichConveyor();
    if (tmrSlideBox->Mode == 0) {
        // The answer slide off the station always runs at the fast chord tempo (half the
        // designed period); the cadence slides take the designed period again at the slow one.
        const int designed = DesignedPeriod(tmrSlideBox);
        if (c == 3) tmrSlideBox->Period = harmonic::scaledPeriod(designed / 2, GetSpeed());
        else if (mnuSlow()->Checked()) tmrSlideBox->Period = harmonic::scaledPeriod(designed, GetSpeed());
        // The answer is judged as the box leaves the label station: right goes to the loaded
        // stack, wrong to the trash.
        if (c == 3 && CheckGuess()) c = 4;
        BoxDestinationLeft = LocationLefts[std::min(c + 1, 5)];
        tmrSlideBox->Mode = 2;
        return;
    }
    FlipConveyor(c);
    const bool right = left < BoxDestinationLeft;
    const int step = harmonic::cutStep(left, right ? Mov(10) : Mov(-10), BoxDestinationLeft);
    cnvBoxMain->Left = left + step;
    if (iLabelMoved >= 0) cnvLabelMain->Left = left + step + 13;
    if (left + step != BoxDestinationLeft) return;

    // The box falls onto the next belt, or from the station onto its stack or the trash.
    if (c == 3) BoxDestinationTop = right ? LocationTops[5] - 58 * PileLoaded : LocationTops[4] - 58 * PileRejected;
    else BoxDestinationTop = LocationTops[std::min(c + 1, 6)];
    tmrSlideBox->Mode = 0;
    DropBox();
}

void frmHarmonicGame::BounceBox() {
    if (tmrBounceBox->Mode == 0) {
        tmrBounceBox->Mode = 2;
        iCycleMove = -1;
        StopIntervals();
        return;
    }
    const int p = iCycleMove;
    // Below the label station the box has been answered and stands on a pile.
    const bool onPile = cnvBoxMain->Top > LocationTops[3];
    if (p == -1) {
        tmrPlayInterval->Mode = 0;
        PlayInterval();
        if (onPile && CheckGuess()) ScoreAdd(iLabelMoved);
    }
    // A 15-pixel hop in ten ticks, the same in smooth and rough animation.
    if (p >= -5) cnvBoxMain->Top = cnvBoxMain->Top - (p + 6);
    else cnvBoxMain->Top = cnvBoxMain->Top + (-p - 5);
    iCycleMove = p - 1;
    if (iLabelMoved >= 0) {
        cnvLabelMain->Left = cnvBoxMain->Left + 13;
        cnvLabelMain->Top = cnvBoxMain->Top + 13;
    }
    if (iCycleMove > -11) return;

    tmrBounceBox->Mode = 0;
    tmrShutUp->Mode = 2;
    if (onPile) {
        ReplaceBox();
        if (PileLoaded == 5) MoveLoaded();
        LabelReplace();
        if (harmonic::isMelodicMode(iLevCycle)) PlaySecondNote();
        if (PileRejected == 5) GameOver();
        CheckBoxInPlay();
    } else if (harmonic::secondNoteFollows(iLevCycle)) {
        PlaySecondNote();
    } else {
        bLabelReady = true;
        txtMessage->Text = QStringLiteral("Click the label that matches the interval.");
    }
}

void frmHarmonicGame::FlipConveyor(int belt) {
    plat::PicturePtr first, second;
    if (belt == 3) {
        first = imgConveyor3();
        second = imgConveyor4();
    } else if (belt == 5) {
        first = imgConveyor1();
        second = imgConveyor2();
    } else {
        first = imgConveyor5();
        second = imgConveyor6();
    }
    plat::Canvas* c = cnvConveyor(belt);
    if (!c) return;
    c->Backdrop = c->Backdrop == first ? second : first;
}

int frmHarmonicGame::WhichConveyor() {
    for (int i = 0; i <= 3; ++i)
        if (LocationTops[i] == cnvBoxMain->Top) return i;
    return 4;
}

void frmHarmonicGame::tmrDropBox_Action(plat::Timer*) { DropBox(); }
void frmHarmonicGame::tmrClawReturn_Action(plat::Timer*) { ClawReturn(); }
void frmHarmonicGame::tmrTubeSpit_Action(plat::Timer*) { TubeSpit(); }
void frmHarmonicGame::tmrTubeYank_Action(plat::Timer*) { TubeSpit(); }
void frmHarmonicGame::tmrSlideBox_Action(plat::Timer*) { SlideBox(); }
void frmHarmonicGame::tmrBounceBox_Action(plat::Timer*) { BounceBox(); }

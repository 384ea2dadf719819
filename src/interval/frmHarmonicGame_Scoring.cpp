// The loaded stacks and full loads, the resting boxes' pool and the score.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/Format.h"
#include "shared/Counters.h"
#include "shared/modVars.h"

// Turns the judged box into a resting one, rolls finished stacks along the belt and pays for them.
// ReplaceBox copies the main box into a pooled box and label that share an index, then CheckGuess
// sends it to the loaded pile or the trash. MoveLoaded advances on tmrMoveLoaded by one stack or a
// whole load, pays through ScoreAdd and ends in CheckBoxInPlay, which closes the turn. RestartGame
// borrows the same run, without pay, to clear the belt.
void frmHarmonicGame::ScoreAdd(int what) {
    HarmonicScore = counters::countAdd(
        HarmonicScore, harmonic::points(what, modVars::HarmonyGameLevel, LoadCycle, harmonic::levelOrder()));
    txtScore->Text = plat::Format(HarmonicScore, QStringLiteral("#,###,###"));
}

void frmHarmonicGame::ReplaceBox() {
    // A pair is free when its box is hidden or has left the window.
    int slot = -1;
    for (int i = 0; i <= CountBox; ++i) {
        plat::Canvas* b = cnvBox(i);
        if (b && (!b->Visible || b->Left > 775 || b->Top > 590)) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        cnvBox.New(this);
        cnvLabelBox.New(this);
        CountBox = cnvBox.highest();
        slot = CountBox;
        if (plat::Canvas* below = cnvLabelBox(slot - 1)) below->Refresh();
        // The new pair must not cover the notices, so they are raised again whenever the pool
        // grows.
        RaiseNotices();
    }
    plat::Canvas* box = cnvBox(slot);
    plat::Canvas* label = cnvLabelBox(slot);
    box->Backdrop = cnvBoxMain->Backdrop.get();
    label->Backdrop = cnvLabelMain->Backdrop.get();
    box->Left = cnvBoxMain->Left;
    box->Top = cnvBoxMain->Top;
    label->Left = cnvBoxMain->Left + 13;
    label->Top = cnvBoxMain->Top + 13;
    cnvBoxMain->Visible = false;
    cnvLabelMain->Visible = false;
    box->Visible = true;
    label->Visible = true;
    if (CheckGuess()) {
        ++PileLoaded;
    } else {
        // The trash keeps pool indexes, not pointers, and has five places; the test keeps the
        // write inside them while the count still rises.
        if (PileRejected >= 0 && PileRejected <= 4) TrashBoxes[PileRejected] = slot;
        ++PileRejected;
    }
}

void frmHarmonicGame::RaiseNotices() {
    // In their designed order, so the Double Score shadow stays under its text.
    for (plat::Label* notice : {txtDouble2, txtDouble, txtBonus, txtBonus2, txtMessage, txtGameOver})
        notice->BringToFront();
}

void frmHarmonicGame::MoveLoaded() {
    const bool fullLoad = PileLoadedRows == 4;
    // One unit is ten pixels: a stack moves 60, a full load 360, which takes a box at 464 to 824,
    // past the 775 where it is hidden.
    const int endCount = fullLoad ? 36 : 6;
    auto bonus = [this](int what) {
        return QString::number(harmonic::points(what, modVars::HarmonyGameLevel, LoadCycle, harmonic::levelOrder()));
    };
    if (fullLoad) {
        if (bHGameOn) {
            txtBonus->Text = bonus(harmonic::kFullLoad) + QStringLiteral(" point bonus for full load!");
            // From 780 the notice needs 30 smooth steps of 10 to reach 480, so it arrives before
            // the 36 units of the load are done.
            if (txtBonus->Left > 480)
                txtBonus->Left = txtBonus->Left + harmonic::cutStep(txtBonus->Left, Mov(-10), 480);
        }
    } else {
        txtBonus2->Text = bonus(harmonic::kFullStack) + QStringLiteral(" point bonus for full stack!");
        txtBonus2->Visible = true;
    }
    if (tmrMoveLoaded->Mode == 0) {
        iCycleMove = 0;
        tmrMoveLoaded->Mode = 2;
        if (PileRejected > 0 && fullLoad && bHGameOn) {
            // In the double phase the load clears two rejected boxes: TrashPlop punches again once
            // the pile has dropped.
            PunchTwo = LoadCycle == harmonic::kDoublePhase;
            PunchOut();
        }
    }
    FlipConveyor(5);
    // Count and boxes advance together: ten pixels per unit of the count.
    const int units = harmonic::cutStep(iCycleMove, Mov(1), endCount);
    for (int i = 0; i <= CountBox; ++i) {
        plat::Canvas* b = cnvBox(i);
        plat::Canvas* label = cnvLabelBox(i);
        // Trash boxes rest left of this place, so only loaded ones move.
        if (!b || !b->Visible || b->Left < LocationLefts[5]) continue;
        b->Left = b->Left + 10 * units;
        if (label) label->Left = label->Left + 10 * units;
        if (b->Left > 775) {
            b->Visible = false;
            if (label) label->Visible = false;
        }
    }
    iCycleMove += units;
    if (iCycleMove < endCount) return;

    // Must be cleared before CheckBoxInPlay, which returns at once while this timer runs.
    tmrMoveLoaded->Mode = 0;
    PileLoaded = 0;
    if (!fullLoad) {
        ++PileLoadedRows;
        ScoreAdd(harmonic::kFullStack);
    } else {
        PileLoadedRows = 0;
        if (bHGameOn) {
            // The notice showed the bonus of the level before the rise; the points count the
            // level after it.
            if (LoadCycle == harmonic::kDoublePhase)
                modVars::HarmonyGameLevel = counters::countAdd(modVars::HarmonyGameLevel);
            ScoreAdd(harmonic::kFullLoad);
            // Flipped only after ScoreAdd, which reads LoadCycle for the points. The level thus
            // rises on every second full load.
            LoadCycle = LoadCycle == harmonic::kDoublePhase ? harmonic::kFirstPhase : harmonic::kDoublePhase;
            txtDouble->Visible = !txtDouble->Visible;
            txtDouble2->Visible = !txtDouble2->Visible;
            ChangeLevel(modVars::HarmonyGameLevel);
        }
    }
    CheckBoxInPlay();
}

void frmHarmonicGame::tmrMoveLoaded_Action(plat::Timer*) { MoveLoaded(); }

// The trash: the punch that knocks its bottom box out, the drop of the boxes above, the dump
// at the end of a game; the end of each box's turn; restart and game over.
#include "interval/HarmonicHooks.h"
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/MsgBox.h"
#include "shared/Counters.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

void frmHarmonicGame::PunchOut() {
    const int b = TrashBoxes[0];
    const int g = cnvPunchGlove->Left;
    const bool out = tmrPunchOut->Mode != 0;
    const bool back = tmrPunchBack->Mode != 0;
    plat::Canvas* box = b >= 0 ? cnvBox(b) : nullptr;
    plat::Canvas* label = b >= 0 ? cnvLabelBox(b) : nullptr;
    int d = 0, dx = 0, dy = 0;
    if (!out && !back) {
        tmrPunchOut->Mode = 2;
        d = harmonic::cutStep(g, Mov(10), 180);
        cnvPunchGlove->Visible = true;
    } else if (out) {
        d = harmonic::cutStep(g, Mov(10), 180);
        if (g + d == 180) {
            tmrPunchOut->Mode = 0;
            tmrPunchBack->Mode = 2;
        }
        // Once the glove touches the box it pushes it to the end of the belt, half again as
        // far as it moves itself.
        if (g + d > 120 && box) dx = std::min(d * 3 / 2, std::max(0, LocationLefts[6] - 1 - box->Left));
    } else {
        // The glove comes home even when the trash place is empty, so the turn can end.
        if (box) {
            if (box->Left < LocationLefts[6]) {
                box->Left = LocationLefts[6];
                if (label) label->Left = LocationLefts[6] + 13;
            } else {
                dy = Mov((190 - g) / 10); // it falls faster as the glove comes home
            }
        }
        d = harmonic::cutStep(g, Mov(-5), 100);
        if (g + d == 100) {
            if (box) box->Visible = false;
            if (label) label->Visible = false;
            tmrPunchBack->Mode = 0;
            cnvPunchGlove->Visible = false;
            if (box) TrashPlop();
        }
    }
    cnvPunchGlove->Left = g + d;
    cnvPunchTube->Refresh();
    if (box) {
        box->Left = box->Left + dx;
        box->Top = box->Top + dy;
        if (label) {
            label->Left = label->Left + dx;
            label->Top = label->Top + dy;
        }
    }
    CheckBoxInPlay();
}

void frmHarmonicGame::TrashPlop() {
    if (PileRejected == 1) {
        PileRejected = 0;
        TrashBoxes[0] = -1;
        PunchTwo = false;
        return;
    }
    if (tmrTrashPlop->Mode == 0) {
        iPlopCycle = 1;
        tmrTrashPlop->Mode = 2;
        return;
    }
    if (PileRejected < 2) {
        // Nothing above the punched place is left to drop.
        tmrTrashPlop->Mode = 0;
        return;
    }
    for (int k = 1; k <= PileRejected - 1 && k <= 4; ++k) {
        const int b = TrashBoxes[k];
        if (b < 0) continue;
        plat::Canvas* box = cnvBox(b);
        plat::Canvas* label = cnvLabelBox(b);
        const int step = Mov(iPlopCycle * (4 - k) + 5);
        const int target = LocationTops[4] - 58 * (k - 1);
        if (box->Top + step <= target) {
            box->Top = box->Top + step;
            label->Top = box->Top + 13;
            continue;
        }
        box->Top = target;
        label->Top = target + 13;
        if (k != PileRejected - 1) continue;
        // The top box is down: the pile has moved down one place.
        for (int j = 0; j <= 3; ++j) TrashBoxes[j] = TrashBoxes[j + 1];
        --PileRejected;
        tmrTrashPlop->Mode = 0;
        if (PunchTwo) {
            PunchOut();
            PunchTwo = false;
        }
        if (!bHGameOn && PileRejected > 0) DumpTrash();
        break;
    }
    ++iPlopCycle;
}

void frmHarmonicGame::DumpTrash() {
    if (tmrDumpTrash->Mode == 0) {
        if (PileRejected == 0 || TrashBoxes[0] == -1) return;
        txtMessage->Visible = false;
        TrashDropCycle = 1;
        tmrDumpTrash->Mode = 2;
    }
    const int count = std::min(PileRejected, 5);
    int x = cnvBox(TrashBoxes[0])->Left;
    if (x < LocationLefts[6]) {
        x = std::min(x + Mov(10), LocationLefts[6]);
        for (int k = 0; k < count; ++k) {
            FlipConveyor(4);
            if (TrashBoxes[k] < 0) continue;
            cnvBox(TrashBoxes[k])->Left = x;
            cnvLabelBox(TrashBoxes[k])->Left = x + 13;
        }
        return;
    }
    bool moved = false;
    for (int k = 0; k < count; ++k) {
        if (TrashBoxes[k] < 0) continue;
        plat::Canvas* box = cnvBox(TrashBoxes[k]);
        if (box->Top >= LocationTops[6]) continue;
        box->Top = box->Top + (count - k) * Mov(5) * TrashDropCycle;
        cnvLabelBox(TrashBoxes[k])->Top = box->Top + 13;
        moved = true;
    }
    ++TrashDropCycle;
    if (moved) return;
    tmrDumpTrash->Mode = 0;
    txtMessage->Visible = mnuMessages()->Checked();
    // The dumped boxes are out of the window: hide them, so their pairs are used again.
    for (int k = 0; k < count; ++k) {
        if (TrashBoxes[k] < 0) continue;
        cnvBox(TrashBoxes[k])->Visible = false;
        cnvLabelBox(TrashBoxes[k])->Visible = false;
    }
    TrashBoxes.fill(-1);
}

void frmHarmonicGame::CheckBoxInPlay() {
    if (cnvBoxMain->Visible || tmrReplaceLabel->Mode != 0 || tmrMoveLoaded->Mode != 0 || tmrPunchOut->Mode != 0 ||
        tmrPunchBack->Mode != 0)
        return;
    BoxInPlay = false;
    if (mnuAutoInterval()->Checked() && bHGameOn) {
        NextBox();
    } else {
        cnvSwitch->Backdrop = imgSwitchOff();
        txtMessage->Text = QStringLiteral("Click the ON switch to ") +
                           (bHGameOn ? QStringLiteral("continue.") : QStringLiteral("begin."));
    }
    tmrCheckBox->Mode = 0;
}

void frmHarmonicGame::RestartGame(bool) {
    if (PileRejected < 5) {
        for (int i = 0; i <= CountBox; ++i) {
            plat::Canvas* b = cnvBox(i);
            if (b && b->Visible && b->Left < 775 && b->Top < 535) {
                plat::MsgBox(QStringLiteral("The game will now restart."));
                break;
            }
        }
    }
    bHGameOn = false;
    txtDouble->Visible = false;
    txtDouble2->Visible = false;
    txtBonus->Left = 780;
    txtBonus2->Visible = false;
    for (int i = 0; i <= CountBox; ++i) {
        plat::Canvas* b = cnvBox(i);
        if (b && b->Visible && b->Left >= LocationLefts[5]) {
            // The loaded boxes leave as a full load, without bonus or level change.
            PileLoadedRows = 4;
            MoveLoaded();
            break;
        }
    }
    if (PileRejected == 5) PunchOut();
    else DumpTrash();
    // The next game starts in the level's first phase: the column offers that phase's tiles.
    LoadCycle = harmonic::kFirstPhase;
    ChangeLevel(modVars::HarmonyGameLevel);
    txtMessage->Text = QStringLiteral("Click the ON switch to begin.");
    cnvSwitch->Backdrop = imgSwitchOff();
    StopIntervals();
}

void frmHarmonicGame::GameOver() {
    txtGameOver->Visible = true;
    const int type = modVars::HarmonyGameType;
    modVars::HarmonyGamesPlayed(type) = counters::countAdd(modVars::HarmonyGamesPlayed(type));
    RestartGame(false);
    if (HarmonicScore > modScores::iHarmonicScores(type, 9)) harmonic::ShowNewHighScore();
}

void frmHarmonicGame::tmrPunchOut_Action(plat::Timer*) { PunchOut(); }
void frmHarmonicGame::tmrPunchBack_Action(plat::Timer*) { PunchOut(); }
void frmHarmonicGame::tmrTrashPlop_Action(plat::Timer*) { TrashPlop(); }
void frmHarmonicGame::tmrDumpTrash_Action(plat::Timer*) { DumpTrash(); }

// The cargo modes (double notes and combinations): the cargo column, choosing a cargo tile,
// its flight to a slot above the open box, the tile's way back into its column, loading the
// two cargo into the box with their notes, and taking back the last cargo placed.
//
// Each animation is its own starter, as on the rest of the plant: called while its timer is
// off it sets itself up and switches the timer to repeating; every later call is one step.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

namespace {
constexpr int kSlotLeft = 343;          // both slots lie above the box at the label station
constexpr int kSlotTop[2] = {172, 143}; // first cargo below, second above it
constexpr int kColumnLeft = 57;         // the shown cargo column
constexpr int kHomeLeft = 56;           // where a tile that has flown comes back to
constexpr int kInsideTop = 212;         // a mover this low is inside the box
constexpr int kTubeTop = 21;            // a taken-back mover stops above this, in the tube
} // namespace

void frmHarmonicGame::ShowCargo() {
    if (modVars::HarmonyGameType == harmonic::kSingingGame) return;
    const bool shown = harmonic::tierOf(modVars::HarmonyGameLevel) >= harmonic::kDoubleNotes;
    for (int i = 0; i < 12; ++i) {
        cnvLabelX(i)->Left = kColumnLeft;
        cnvLabelX(i)->Visible = shown;
    }
    for (int i = 0; i <= 6; ++i) linBox(i)->BorderColor = i <= 2 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    linBox(4)->BorderWidth = 3;
    if (shown) {
        // The label column's right edge becomes the thin line between the two columns.
        linBox(4)->BorderWidth = 1;
        linBox(4)->BorderColor = QColor(153, 209, 255);
    }
    for (int i : {2, 5, 6}) linBox(i)->Visible = shown;
    Refresh();
}

void frmHarmonicGame::CargoOnOff(int tile, bool on) {
    plat::Canvas* c = cnvLabelX(tile);
    if (!c) return;
    c->Backdrop = on ? welTilesX(tile)->Image.get() : welTilesXOff(tile)->Image.get();
}

bool frmHarmonicGame::cnvLabelX_MouseDown(int, int, int) { return bLabelReady; }

void frmHarmonicGame::cnvLabelX_MouseUp(int index, int x, int y) {
    plat::Canvas* tile = cnvLabelX(index);
    if (tile && modLookups::CheckMouseUp(tile->Height, tile->Width, x, y)) SelectCargo(index);
}

bool frmHarmonicGame::cnvXMover_MouseDown(int, int, int) { return bLabelReady; }

void frmHarmonicGame::cnvXMover_MouseUp(int index, int x, int y) {
    plat::Canvas* mover = cnvXMover(index);
    // Either mover takes back the cargo placed last.
    if (mover && modLookups::CheckMouseUp(mover->Height, mover->Width, x, y)) CargoUndo();
}

void frmHarmonicGame::SelectCargo(int tile) {
    // Only a box that is answered with cargo takes it: a label box would go off unlabelled.
    if (!harmonic::isCargoMode(iLevCycle)) return;
    plat::Canvas* c = cnvLabelX(tile);
    if (!c || !c->Enabled) return;
    if (NoteGuess[0] != -1 && NoteGuess[1] != -1) return;
    if (NoteGuess[0] == -1) NoteGuess[0] = tile;
    else NoteGuess[1] = tile;
    CargoMover();
}

void frmHarmonicGame::CargoMover() {
    const int slot = NoteGuess[1] != -1 ? 1 : 0;
    plat::Canvas* mover = cnvXMover(slot);
    if (tmrMoveCargo->Mode == 0) {
        PickUpTile(cnvLabelX(NoteGuess[slot]), mover, tmrMoveCargo);
        return;
    }
    const int target = kSlotTop[slot];
    const int x = mover->Left;
    const int y = mover->Top;
    if (x == kSlotLeft && y == target) {
        tmrMoveCargo->Mode = 0;
        CargoReplace();
        CheckAnswer();
        return;
    }
    const harmonic::Point p = harmonic::flightStep(x, y, kSlotLeft, target, modVars::HarmonyAnimRuf);
    mover->Left = p.x;
    mover->Top = p.y;
}

void frmHarmonicGame::CargoReplace() {
    const int index = NoteGuess[1] != -1 ? NoteGuess[1] : NoteGuess[0];
    plat::Canvas* tile = cnvLabelX(index);
    if (!tile) {
        tmrReplaceCargo->Mode = 0;
        return;
    }
    if (tmrReplaceCargo->Mode == 0) {
        tile->Left = -41;
        tile->Visible = true;
        tmrReplaceCargo->Mode = 2;
        return;
    }
    if (tile->Left < kHomeLeft) {
        tile->Left = tile->Left + harmonic::cutStep(tile->Left, Mov(4), kHomeLeft);
        return;
    }
    tmrReplaceCargo->Mode = 0;
    if (NoteGuess[1] == -1 || (iLevCycle == harmonic::kCombinations && iLabelMoved == -1)) bLabelReady = true;
}

void frmHarmonicGame::LoadCargo() {
    const int key = iHarmonicKey;
    if (tmrLoadCargo->Mode == 0) {
        tmrLoadCargo->Mode = 2;
        int c0 = NoteGuess[0] + 1;
        if (c0 == 12 && iIntervalTest == 0) c0 = 0;
        if (iIntervalTest < 0) c0 -= 12;
        if (c0 == iIntervalTest) ScoreAdd(NoteGuess[0]);
        iNowPlaying[0] = key + c0;
        notIntervals->PlayNote(iNowPlaying[0], 127);
        return;
    }
    for (int slot = 0; slot <= 1; ++slot) {
        plat::Canvas* mover = cnvXMover(slot);
        if (mover->Top < kInsideTop) {
            mover->Top = mover->Top + Mov(4);
            cnvBoxMain->Refresh();
            return;
        }
    }
    int c1 = NoteGuess[1] + 1;
    if (c1 == 12 && iIntervalTest2 == 0) c1 = 0;
    if (iIntervalTest2 < 0) c1 -= 12;
    if (iIntervalTest2 > 12) c1 += 12;
    if (c1 == iIntervalTest2) ScoreAdd(NoteGuess[1]);
    iNowPlaying[1] = key + c1;
    notIntervals->PlayNote(iNowPlaying[1], 127);
    cnvXMover(0)->Visible = false;
    cnvXMover(1)->Visible = false;
    cnvLid->Visible = false;
    cnvBoxMain->Backdrop = imgBox();
    tmrLoadCargo->Mode = 0;
    if (iLevCycle == harmonic::kDoubleNotes) SpitLabel();
    else SlideBox();
}

void frmHarmonicGame::CargoUndo() {
    if (tmrCargoUndo->Mode == 0) {
        bLabelReady = false;
        tmrCargoUndo->Mode = 2;
        TubeSpit();
    }
    const int slot = NoteGuess[1] != -1 ? 1 : 0;
    plat::Canvas* mover = cnvXMover(slot);
    if (mover->Top < kTubeTop) {
        tmrCargoUndo->Mode = 0;
        NoteGuess[slot] = -1;
        bLabelReady = true;
        return;
    }
    mover->Top = mover->Top - Mov(4);
}

void frmHarmonicGame::tmrMoveCargo_Action(plat::Timer*) { CargoMover(); }
void frmHarmonicGame::tmrReplaceCargo_Action(plat::Timer*) { CargoReplace(); }
void frmHarmonicGame::tmrLoadCargo_Action(plat::Timer*) { LoadCargo(); }
void frmHarmonicGame::tmrCargoUndo_Action(plat::Timer*) { CargoUndo(); }

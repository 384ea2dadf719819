// Answering: the label tiles by mouse and key, the label's flight to the box, the verdict, the
// tile's way back into its column, the label the drop tube spits for a double-note box, and a
// click on the box to hear it again.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/Keyboard.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"

bool frmHarmonicGame::Event_KeyDown(const QString& key) {
    using namespace plat::Keyboard;
    if (ControlKey() || OptionKey()) return false;
    if (key.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0 && !BoxInPlay) {
        NextBox();
        return false;
    }
    if (AsyncKeyDown(Backspace) || AsyncKeyDown(Delete)) {
        if (NoteGuess[0] >= 0 && bLabelReady) CargoUndo();
        return false;
    }
    std::array<QString, 12> keys;
    for (int j = 0; j < 12; ++j) keys[j] = modVars::sPitchKeys(j);
    const int tile = harmonic::tileForKey(key, keys);
    if (tile >= 0 && bHGameOn && bLabelReady) SelectLabel(tile);
    return false;
}

bool frmHarmonicGame::cnvLabel_MouseDown(int, int, int) { return bLabelReady; }

void frmHarmonicGame::cnvLabel_MouseUp(int index, int x, int y) {
    plat::Canvas* tile = cnvLabel(index);
    if (tile && modLookups::CheckMouseUp(tile->Height, tile->Width, x, y)) SelectLabel(index);
}

void frmHarmonicGame::SelectLabel(int tile) {
    // A double-note box is labelled by the drop tube, never from the column.
    if (iLevCycle == harmonic::kDoubleNotes) return;
    plat::Canvas* c = cnvLabel(tile);
    if (!c || !c->Enabled || iLabelMoved != -1) return;
    iLabelMoved = tile;
    LabelMover();
}

void frmHarmonicGame::PickUpTile(plat::Canvas* tile, plat::Canvas* mover, plat::Timer* flight) {
    StopIntervals();
    mover->Left = tile->Left;
    mover->Top = tile->Top;
    mover->Backdrop = tile->Backdrop.get();
    tile->Visible = false;
    mover->Visible = true;
    bLabelReady = false;
    flight->Mode = 2;
    txtMessage->Text = QString();
}

void frmHarmonicGame::LabelMover() {
    if (tmrMoveLabel->Mode == 0) {
        PickUpTile(cnvLabel(iLabelMoved), cnvLabelMain, tmrMoveLabel);
        return;
    }
    const int targetLeft = cnvBoxMain->Left + 13;
    const int targetTop = cnvBoxMain->Top + 13;
    const int l = cnvLabelMain->Left;
    const int t = cnvLabelMain->Top;
    if (l == targetLeft && t == targetTop) {
        tmrMoveLabel->Mode = 0;
        CheckAnswer();
        cnvPunchTube->Refresh();
        return;
    }
    const harmonic::Point p = harmonic::flightStep(l, t, targetLeft, targetTop, modVars::HarmonyAnimRuf);
    cnvLabelMain->Left = p.x;
    cnvLabelMain->Top = p.y;
    cnvPunchTube->Refresh();
}

void frmHarmonicGame::CheckAnswer() {
    if (harmonic::isLabelMode(iLevCycle)) {
        SlideBox();
        return;
    }
    const bool complete =
        NoteGuess[0] != -1 && NoteGuess[1] != -1 && (iLevCycle != harmonic::kCombinations || iLabelMoved != -1);
    if (complete) LoadCargo();
    else if (tmrReplaceCargo->Mode == 0) bLabelReady = true;
}

bool frmHarmonicGame::CheckGuess() { return harmonic::checkGuess(question(), answer()); }

void frmHarmonicGame::LabelReplace() {
    if (iLevCycle == harmonic::kDoubleNotes || iLabelMoved < 0) return;
    plat::Canvas* tile = cnvLabel(iLabelMoved);
    if (tmrReplaceLabel->Mode == 0) {
        tile->Left = -40;
        tile->Visible = true;
        tmrReplaceLabel->Mode = 2;
        return;
    }
    if (tile->Left < 12) {
        tile->Left = tile->Left + harmonic::cutStep(tile->Left, Mov(2), 12);
        return;
    }
    iLabelMoved = -1;
    tmrReplaceLabel->Mode = 0;
    CheckBoxInPlay();
}

void frmHarmonicGame::SpitLabel() {
    if (tmrSpitLabel->Mode == 0) {
        cnvLabelSpit->Top = -2;
        cnvLabelSpit->Left = 345;
        TubeSpit();
        const int tile = harmonic::spitTile(NoteGuess[0], NoteGuess[1]);
        iLabelMoved = tile;
        cnvLabelSpit->Backdrop = welTiles(tile)->Image.get();
        cnvLabelSpit->Visible = true;
        tmrSpitLabel->Mode = 2;
        return;
    }
    if (cnvLabelSpit->Top < 214) {
        cnvLabelSpit->Top = cnvLabelSpit->Top + harmonic::cutStep(cnvLabelSpit->Top, Mov(8), 214);
        return;
    }
    cnvLabelSpit->Top = 214;
    cnvLabelMain->Backdrop = cnvLabelSpit->Backdrop.get();
    cnvLabelMain->Left = 345;
    cnvLabelMain->Top = 214;
    cnvLabelMain->Visible = true;
    cnvLabelMain->Refresh();
    cnvLabelSpit->Visible = false;
    tmrSpitLabel->Mode = 0;
    SlideBox();
}

// The box takes a press only while it waits for its answer, as the Repeat Interval command
// does: a click during a fall, a flight or a loading would start the bounce or the cadence
// again in the middle of that movement.
bool frmHarmonicGame::cnvBoxMain_MouseDown(int, int) { return JustWaiting(); }

void frmHarmonicGame::cnvBoxMain_MouseUp(int x, int y) {
    if (x > 0 && x <= cnvBoxMain->Width && y > 0 && y <= cnvBoxMain->Height && JustWaiting()) RepeatSound();
}

void frmHarmonicGame::tmrMoveLabel_Action(plat::Timer*) { LabelMover(); }
void frmHarmonicGame::tmrReplaceLabel_Action(plat::Timer*) { LabelReplace(); }
void frmHarmonicGame::tmrSpitLabel_Action(plat::Timer*) { SpitLabel(); }
void frmHarmonicGame::tmrCheckBox_Action(plat::Timer*) { CheckBoxInPlay(); }

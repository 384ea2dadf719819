// The answer labels: a chosen tile's copy (cnvMover(m), answer slot m) flies into choice box m,
// an undo flies it home, and after a submission the placed labels sink into the basket while
// the used tiles slide back into the column. A flight steps a third of the way left per tick
// along the straight line, worked out afresh from the mover's place, and lands exactly.
// The timers' ticks are at the foot.
#include "interval/frmHarmonicTest.h"
#include "shared/modHTestVars.h"

namespace {
constexpr int kBoxInset = 4; // a placed label sits 4 px inside its box
} // namespace

bool frmHarmonicTest::LabelWanted() const {
    const int slot = htest::asksTwoNotes(modHTestVars::iWhichTest) ? 1 : 0;
    return bNotesPlayed && !cnvMover(slot)->Visible;
}

bool frmHarmonicTest::IsMoving() const { return tmrMoveLabel->Mode != 0 || tmrReplaceLabels->Mode != 0; }

// iWhich: a tile 0..11 to choose its class, -1 / -2 to take back the label of slot 0 / 1. A
// request while a flight runs starts no second one: it takes over the flight and steps it.
void frmHarmonicTest::MoveLabel(int iWhich) {
    if (tmrReplaceLabels->Mode != 0 || iWhich < -2 || iWhich > 11) return;
    if ((iWhich == -1 && !cnvMover(0)->Visible) || (iWhich == -2 && !cnvMover(1)->Visible)) return;
    const bool flying = tmrMoveLabel->Mode != 0;
    // A new choice needs a free slot: a press taken while one was free can be released after
    // the last label landed, and would otherwise take over a placed label and lose its tile.
    if (iWhich >= 0 && !flying && !LabelWanted()) return;
    iMover = iWhich;

    if (!flying) {
        if (iWhich >= 0) {
            const size_t m = cnvMover(0)->Visible ? 1 : 0;
            plat::Canvas* tile = cnvLabel(iWhich);
            plat::Canvas* mover = cnvMover(int(m));
            mover->Top = tile->Top;
            mover->Left = tile->Left;
            mover->Backdrop = tile->Backdrop;
            tile->Visible = false;
            mover->Visible = true;
            iNoteGuess[m] = iWhich;
        }
        tmrMoveLabel->Mode = 2;
        return;
    }

    const int m = iWhich == -1 ? 0 : iWhich == -2 ? 1 : iNoteGuess[1] == -1 ? 0 : 1;
    plat::Canvas* mover = cnvMover(m);
    int tx = 0, ty = 0;
    if (iWhich < 0) {
        const plat::Canvas* home = cnvLabel(iNoteGuess[size_t(m)]);
        if (!home) return;
        tx = home->Left;
        ty = home->Top;
    } else {
        tx = recChoix(m)->Left + kBoxInset;
        ty = recChoix(m)->Top + kBoxInset;
    }
    if (mover->Left == tx && mover->Top == ty) {
        landFlight(m);
        return;
    }
    const harmonic::Point p = harmonic::lineStep(mover->Left, mover->Top, tx, ty, htest::kFlightDivisor);
    mover->Left = p.x;
    mover->Top = p.y;
}

void frmHarmonicTest::landFlight(int m) {
    const int kind = modHTestVars::iWhichTest;
    tmrMoveLabel->Mode = 0;
    if (iMover < 0) {
        cnvLabel(iNoteGuess[size_t(m)])->Visible = true;
        cnvMover(m)->Visible = false;
        iNoteGuess[size_t(m)] = -1;
        txtMessage->Text = htest::message(htest::asksTwoNotes(kind) ? 5 : 4);
        if (bResettingNow) {
            // Slot 1 follows slot 0; a label a click took over on its way stays in the air
            // no longer than the other one's landing.
            if (cnvMover(1)->Visible) {
                MoveLabel(-2);
            } else if (cnvMover(0)->Visible) {
                MoveLabel(-1);
            } else {
                bResettingNow = false;
                txtMessage->Text = htest::message(1);
            }
        }
        return;
    }
    if (LabelWanted()) return; // the first label of a double item
    if (mark("mnuAutoDrop")->Checked()) SubmitNotes();
    else txtMessage->Text = htest::message(2);
}

// The put-back: the used tiles come in from outside the window's left edge, fast and then
// slower, while the placed labels fall into the basket, faster by a pixel every tick. It takes
// 27 ticks, whichever tiles were used.
void frmHarmonicTest::ReplaceLabels() {
    plat::Canvas* tile0 = cnvLabel(iNoteGuess[0]);
    plat::Canvas* tile1 = iNoteGuess[1] >= 0 ? cnvLabel(iNoteGuess[1]) : tile0;
    if (tmrReplaceLabels->Mode == 0) {
        for (plat::Canvas* t : {tile0, tile1}) {
            if (!t) continue;
            t->Left = htest::kPutBackStart;
            t->Visible = true;
        }
        iReplaceCycle = 1;
        tmrReplaceLabels->Mode = 2;
        return;
    }
    const int c = iReplaceCycle;
    const int x0 = tile0 ? int(tile0->Left) : htest::kTileLeft;
    const bool sinking = cnvMover(0)->Top < cnvBasket->Top;
    for (int m = 0; m < 2; ++m) {
        if (sinking) cnvMover(m)->Top = cnvMover(m)->Top + c;
        else cnvMover(m)->Visible = false;
    }
    if (x0 < htest::kTileLeft) {
        const int left = htest::putBackLeft(x0, c);
        for (plat::Canvas* t : {tile0, tile1})
            if (t) t->Left = left;
    }
    if (x0 == htest::kTileLeft && cnvMover(0)->Top >= cnvBasket->Top) {
        bNotesPlayed = false;
        tmrReplaceLabels->Mode = 0;
        if (mark("mnuAutoPlayH")->Checked()) StartNotes();
        else txtMessage->Text = htest::message(2);
    } else {
        iReplaceCycle = c + 1;
    }
}

void frmHarmonicTest::tmrMoveLabel_Action() { MoveLabel(iMover); }
void frmHarmonicTest::tmrReplaceLabels_Action() { ReplaceLabels(); }

// The player's hand: a press on an egg plays it and picks it up (the pointer hidden, the egg
// laid above everything), a drag over exactly one vat tints it with that vat's dye, a release
// judges it. A right egg flies into the carton, a wrong one is washed blank and flies back to
// a random spot of the field, an undyed egg released on the field stays where it lies. A click
// on a vat, or a dye key, judges the selected egg the same way. Every drop on a vat is scored;
// only an egg's first drop is tallied.
#include "eggs/frmPaintGame.h"
#include "shared/Draw.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/modActionsMicro.h"
#include <algorithm>

namespace {
constexpr int kSingleShot = 1;
constexpr int kFieldLeft = 10;
} // namespace

// ---- mouse on the eggs and vats

bool frmPaintGame::cnvEgg_MouseDown(int index, int x, int y) {
    if (!CheckAnim()) return false;
    cnvEgg(index)->BringToFront(); // the egg in the hand passes over the vats and eggs
    CliqEgg(index, x, y);
    return true;
}

void frmPaintGame::cnvEgg_MouseDrag(int index, int x, int y) {
    plat::Canvas* egg = cnvEgg(index);
    const int left = egg->Left, top = egg->Top;
    egg->Left = egg->Left + x - iSavX;
    egg->Top = egg->Top + y - iSavY;
    if (egg->Left == left && egg->Top == top) {
        if (!bDragFresh) {
            egg->Refresh();
            bDragFresh = true;
        }
    } else {
        bDragFresh = false;
    }
    CheqCollision(egg->Top, egg->Left, egg->Height, egg->Width);
}

void frmPaintGame::cnvEgg_MouseUp(int, int, int) {
    endDrag();
    EggDrop();
}

void frmPaintGame::cnvEgg_MouseEnter(int index) { cnvEgg(index)->MouseCursor = 1; }
void frmPaintGame::cnvEgg_MouseExit(int index) { cnvEgg(index)->MouseCursor = 0; }

// The release never came (a box or another window took the mouse while the button was held):
// nothing is judged; the egg turns blank on the field, at the nearest place of it when it was
// held elsewhere.
void frmPaintGame::cnvEgg_PressLost(int index) {
    if (!bDragger) return;
    endDrag();
    if (plat::Canvas* egg = cnvEgg(index)) {
        egg->Backdrop = imgPEgg00();
        egg->Left = std::clamp(egg->Left.get(), kFieldLeft, iEgBoxRight);
        egg->Top = std::clamp(egg->Top.get(), iEgBoxTop, iEgBoxBot);
    }
    iEggDrag = -1;
    iVatDrop = -1;
}

void frmPaintGame::endDrag() {
    setPointerHidden(false);
    bDragger = false;
}

bool frmPaintGame::cnvVat_MouseDown(int index, int, int) {
    if (CheckAnim() && iEggDrag >= 0) {
        iVatDrop = index;
        cnvEgg(iEggDrag)->Backdrop = GiveEggPic(index);
        EggDrop();
    }
    return false;
}

// ---- picking and playing

void frmPaintGame::CliqEgg(int egg, int x, int y) {
    const QString hint =
        iCartonEggCyc % 3 == 0 ? QStringLiteral("\n\nYou can also use the keyboard shortcuts.") : QString();
    setPointerHidden(true);
    iSavX = x;
    iSavY = y;
    bDragger = true;
    EggPlay(egg);
    tmrInstrux->Mode = 0;
    setInstruction(QStringLiteral("Drag the egg to a vat of dye to color it.") + hint);
}

void frmPaintGame::EggPlay(int egg) {
    if (iEggDrag >= 0 && cnvEgg(iEggDrag)->Backdrop == imgPEggQst()) cnvEgg(iEggDrag)->Backdrop = imgPEgg00();
    modActions::PlayMicro(iEggs[egg]);
    lblTone->Text = QString::number(iEggs[egg]);
    iEggDrag = egg;
    cnvEgg(egg)->Backdrop = imgPEggQst();
}

// Exactly one vat under the dragged egg tints it; none or two (the gap between vats) leave
// the tint it has. Edges lying on a vat's edge do not count.
void frmPaintGame::CheqCollision(int top, int left, int height, int width) {
    plat::Canvas* egg = cnvEgg(iEggDrag);
    if (!egg) return;
    const int bottom = top + height, right = left + width;
    auto strictlyIn = [](int v, int lo, int hi) { return v > lo && v < hi; };
    int hit = -1, hits = 0;
    for (int v = 0; v <= iVatQty; ++v) {
        plat::Canvas* vat = cnvVat(v);
        const bool rows =
            strictlyIn(top, vat->Top, vat->Top + vat->Height) || strictlyIn(bottom, vat->Top, vat->Top + vat->Height);
        const bool cols =
            strictlyIn(left, vat->Left, vat->Left + vat->Width) || strictlyIn(right, vat->Left, vat->Left + vat->Width);
        if (rows && cols) {
            hit = v;
            ++hits;
        }
    }
    if (hits != 1) return;
    const plat::PicturePtr tint = GiveEggPic(hit);
    if (egg->Backdrop != tint) egg->Backdrop = tint;
    iVatDrop = hit;
    setInstruction(QStringLiteral("Release the egg to see if it's supposed to be this color."));
}

// ---- judging

void frmPaintGame::EggDrop() {
    const int e = iEggDrag;
    const int v = iVatDrop;
    plat::Canvas* egg = cnvEgg(e);
    if (!egg) return;
    bool right = false;
    if (v == -1) {
        const bool onField =
            egg->Left > kFieldLeft && egg->Left < iEgBoxRight && egg->Top > iEgBoxTop && egg->Top < iEgBoxBot;
        if (onField) {
            egg->Backdrop = imgPEgg00();
            iEggDrag = -1;
            return;
        }
    } else {
        const int pitch = iEggs[e];
        right = GiveVatCat(pitch) == v;
        if (!bStatsTried[e]) {
            ++iStatsCur[pitch][0];
            if (right) ++iStatsCur[pitch][1];
            bStatsTried[e] = true;
        }
    }
    int x = 0, y = 0;
    if (!right) {
        if (egg->Backdrop != imgPEgg00()) setInstruction(QStringLiteral("That egg needs to be a different color."));
        egg->Backdrop = imgPEgg00();
        x = draw::drawInt(kFieldLeft, iEgBoxRight);
        y = draw::drawInt(iEgBoxTop, iEgBoxBot);
    } else {
        const plat::Canvas* place = nextCartonPlace();
        x = place->Left;
        y = place->Top;
        lblNewEggs->Text = QString::number(iEggsInPlay);
        --iEggsInPlay;
        setInstruction(QStringLiteral("That's the right color!"));
    }
    tmrInstrux->Mode = kSingleShot;
    iMovX = x;
    iMovY = y;
    bCorrect = right;
    if (v >= 0) ScoreAdd(right);
    iVatDrop = -1;
    egg->BringToFront(); // a key-dyed egg flies over the vats and the carton too
    EggMove();
}

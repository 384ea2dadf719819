// The chord tiles and the hints around them: the tiles of the chords in play, the hover glow
// coloured by the chord's position code, the glow blinking over tile 0 while it is the only
// chord, and the Next and Repeat buttons switched between a chord in play and waiting.
#include "chord/frmLilyvault.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

void frmLilyvault::TileReset() {
    KordPlaying[4] = -1;
    const int level = ActualLevel();
    cnvTileGlow->Top = cnvChord(0)->Top;
    cnvTileGlow->Left = cnvChord(0)->Left;
    for (int i = 0; i <= chord::kLastChord; ++i) {
        plat::Canvas* tile = cnvChord(i);
        tile->Backdrop = i <= level ? welChord(i)->Image.get() : imgTileBlank();
        tile->Visible = i <= level;
    }
}

void frmLilyvault::cnvChord_MouseEnter(int index) {
    if (!Aktive() || bPitchRaise) return;
    plat::Canvas* tile = cnvChord(index);
    if (tile->Backdrop == imgTileBlank()) {
        if (tmrFlash->Mode == 0) cnvTileGlow->Visible = false;
        return;
    }
    if (index == 0 && tmrFlash->Mode == 2) TileFlash(true);
    cnvTileGlow->Backdrop = welTileGlow(modVars::KordProperties(index, 3))->Image;
    cnvTileGlow->Left = tile->Left;
    cnvTileGlow->Top = tile->Top;
    cnvTileGlow->Visible = true;
    ChordComponentShow(index);
}

void frmLilyvault::cnvChord_MouseExit(int) {
    if (bPitchRaise) return;
    if (tmrFlash->Mode == 0) cnvTileGlow->Visible = false;
    PitchSwap(false, true);
}

void frmLilyvault::TileFlash(bool stop) {
    cnvTileGlow->Backdrop = welTileGlow(0)->Image;
    cnvTileGlow->Top = cnvChord(0)->Top;
    cnvTileGlow->Left = cnvChord(0)->Left;
    if (stop) {
        cnvTileGlow->Visible = false;
        tmrFlash->Mode = 0;
        return;
    }
    cnvTileGlow->Visible = !cnvTileGlow->Visible;
    if (tmrFlash->Mode == 0) tmrFlash->Mode = 2;
}

void frmLilyvault::tmrFlash_Action() { TileFlash(false); }

void frmLilyvault::NextSwap(bool nextOn) {
    const int level = ActualLevel();
    const bool repeatHints = level > 0 && !nextOn;
    lblPlay(0)->Visible = nextOn;
    lblPlay(1)->Visible = nextOn;
    lblRepeat(0)->Visible = repeatHints;
    lblRepeat(1)->Visible = repeatHints;
    if (nextOn) {
        cnvNext->Backdrop = imgNoteButUp();
        cnvRepeat->Backdrop = imgCheckOff();
        cnvTileGlow->Visible = false;
    } else {
        cnvNext->Backdrop = imgNoteButOff();
        cnvRepeat->Backdrop = level > 0 ? imgCheckUp() : imgCheckOff();
    }
}

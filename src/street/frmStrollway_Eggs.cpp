// A set of five eggs: dealing it, showing it blank, listening to an egg or the target melody,
// painting with the brush, and the egg and brush picture buttons. An egg's colour is its store
// member: 0..11 a pitch class, 12 the blank egg. While any of the window's timers runs, no egg
// takes a press; the brush needs only a selected egg.
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"

using namespace strollway;

namespace {
const QString kPainted = QStringLiteral("Click GO when you're done painting.");
} // namespace

// Deals answers and sounds for the current pitch: a held egg's answer is the pitch, any other's is
// kBlank. With pitch 4, a held egg wants 4 and the others 12. The painted colours stay untouched
// here, so EggReset must follow or the old paint would be judged against the new answers.
void frmStrollway::EggPop() {
    snd.EggClear();
    const std::array<bool, kEggCount> hold = dealHold(draw::drawInt);
    const int p = modVars::iSwyCurrentPitch;
    cnvEggBut(kTargetEgg)->Backdrop = welEggUp(p)->Image.get();
    iEggColor[kTargetEgg] = p;
    QString cheat;
    for (int i = 0; i < kEggCount; ++i) {
        iEggAnswers[size_t(i)] = hold[size_t(i)] ? p : kBlank;
        cheat += hold[size_t(i)] ? QLatin1Char('O') : QLatin1Char('X');
        iEggLevels[size_t(i)] = snd.EggSdChoose(hold[size_t(i)], i);
    }
    lblCheat->Text = cheat;
    // Makes the next GO record this set and ask again that each egg be heard.
    bStatShot = false;
    bOneEgg.fill(false);
    lblMessages->Text = kListenHint;
}

// Serves both a new set and the end of a game: bSwyGameOn decides between blank eggs and the off
// picture, so it must be set before the call. The click counts restart here, after StatSaveSubmit
// has recorded them.
void frmStrollway::EggReset() {
    const int p = modVars::iSwyCurrentPitch;
    cnvEggBut(kTargetEgg)->Backdrop = bSwyGameOn ? welEggUp(p)->Image.get() : imgEggOff();
    iEggColor[kTargetEgg] = p;
    cnvBrush->Backdrop = imgBrushOff();
    for (int i = 0; i < kEggCount; ++i) {
        cnvEggBut(i)->Backdrop = bSwyGameOn ? welEggUp(kBlank)->Image.get() : imgEggOff();
        iEggColor[size_t(i)] = kBlank;
        cnvNumBlue(i)->Backdrop = welNumBlueUnlit(i)->Image.get();
        iEggClicker[size_t(i)] = 0;
    }
    iNumLit = kNoSelection;
    if (bSwyGameOn) lblMessages->Text = kListenHint;
}

void frmStrollway::lightPlate(int egg, bool lit) {
    const bool prog = snd.bProgPop[size_t(egg)];
    plat::ImageWell* plate =
        lit ? (prog ? welPurpNumLit(egg) : welNumBlueLit(egg)) : (prog ? welPurpNumUnlit(egg) : welNumBlueUnlit(egg));
    cnvNumBlue(egg)->Backdrop = plate->Image.get();
}

// The old plate stays lit unless the caller darkens it first. Selecting does not mark the egg as
// heard, so moving with Tab alone does not satisfy VerifyGoBut.
void frmStrollway::selectEgg(int egg) {
    lightPlate(egg, true);
    iNumLit = egg;
    cnvBrush->Backdrop = imgBrushUp();
    lblMessages->Text = kColorHint;
}

void frmStrollway::EggClick(int egg) {
    if (egg == kTargetEgg) {
        PlayMelody();
    } else if (egg >= 0 && egg < kEggCount) {
        // With no selection this darkens plate 0, which does no harm, as selectEgg lights the
        // clicked plate next.
        lightPlate(iNumLit < 0 ? 0 : iNumLit, false);
        selectEgg(egg);
        // VerifyGoBut reads this mark, while iEggClicker below goes into the set's statistics.
        bOneEgg[size_t(egg)] = true;
        snd.Play(egg, false);
        ++iEggClicker[size_t(egg)];
    }
    SetFocus();
}

bool frmStrollway::AnyTimersOn() {
    return tmrHandFlash->Mode.get() != 0 || tmrWalk->Mode.get() != 0 || tmrSwyPlayer->Mode.get() != 0;
}

// The keyboard passes its selection unchecked, so the negative index of no selection has to be
// refused here. The off picture itself marks an egg as out of play.
bool frmStrollway::VerifyEggBut(int egg) {
    if (!bSwyGameOn || AnyTimersOn() || egg < 0) return false;
    plat::Canvas* c = cnvEggBut(egg);
    return c && c->Backdrop.get() != imgEggOff();
}

// Painting is a toggle: with pitch 7 a blank egg goes from 12 to 7, and a second stroke takes it
// back to 12. EggSubmit compares these colours with the answers.
void frmStrollway::EggPaint() {
    if (iNumLit >= 0) {
        const size_t i = size_t(iNumLit);
        const int c = iEggColor[i] == kBlank ? modVars::iSwyCurrentPitch : kBlank;
        cnvEggBut(iNumLit)->Backdrop = welEggUp(c)->Image.get();
        iEggColor[i] = c;
    }
    lblMessages->Text = kPainted;
}

bool frmStrollway::cnvEggBut_MouseDown(int index, int, int) {
    if (!VerifyEggBut(index)) return false;
    cnvEggBut(index)->Backdrop = welEggDn(iEggColor[size_t(index)])->Image.get();
    return true;
}

// The index is not tested again, as cnvEggBut_MouseDown has already done so. iEggColor has a slot
// for the target too, so one lookup serves it and the five eggs.
void frmStrollway::cnvEggBut_MouseUp(int index, int x, int y) {
    plat::Canvas* c = cnvEggBut(index);
    c->Backdrop = welEggUp(iEggColor[size_t(index)])->Image.get();
    if (modLookups::CheckMouseUp(c->Height, c->Width, x, y)) EggClick(index);
}

bool frmStrollway::cnvBrush_MouseDown(int, int) {
    if (iNumLit < 0) return false;
    cnvBrush->Backdrop = imgBrushDn();
    return true;
}

void frmStrollway::cnvBrush_MouseUp(int x, int y) {
    cnvBrush->Backdrop = imgBrushUp();
    if (modLookups::CheckMouseUp(cnvBrush->Height, cnvBrush->Width, x, y)) EggPaint();
}

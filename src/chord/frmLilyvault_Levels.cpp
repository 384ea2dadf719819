// Levels and the starting distance: the arrows that pick the starting level between games,
// the two Game menu items about it, the distance growing on the last pad, and the menu's
// check marks from the shared settings.
#include "chord/frmLilyvault.h"
#include "chord/mnuChords.h"
#include "platform/Menu.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

// Lets the player pick a starting level from 0 up to the earned one, which NewChordGame later
// doubles into a starting distance. The menu command enters ChordLevelSet with step 0 to open the
// arrows, and a released arrow enters it with -1 or 1. Only those steps store the new level as the
// pick. The arrows' pictures double as state, since the "off" picture at either end makes
// MouseDown refuse the press. During a game ChordLevelUp raises the distance instead.
void frmLilyvault::ChordLevelSet(int step) {
    const int earned = modVars::iChordLevel;
    if (earned <= 0) {
        cnvLevelArrow(0)->Visible = false;
        cnvLevelArrow(1)->Visible = false;
        return;
    }
    // A stored pick above the earned level is held to it when the arrows open.
    modVars::iChordLevelChoice = std::clamp(modVars::iChordLevelChoice, 0, earned);
    const int level = chord::steppedPick(step, modVars::ChordRememberLevel, modVars::iChordLevelChoice, earned);
    cnvAnswer->Backdrop = welChord(chord::levelChord(level))->Image;
    cnvLevelArrow(0)->Backdrop = level == 0 ? imgCArrowLtOff() : imgCArrowLtUp();
    cnvLevelArrow(1)->Backdrop = level == earned ? imgCArrowRtOff() : imgCArrowRtUp();
    cnvLevelArrow(0)->Visible = true;
    cnvLevelArrow(1)->Visible = true;
    if (step != 0) modVars::iChordLevelChoice = level;
}

bool frmLilyvault::cnvLevelArrow_MouseDown(int index, int, int) {
    plat::Canvas* arrow = cnvLevelArrow(index);
    if (arrow->Backdrop == imgCArrowLtOff() || arrow->Backdrop == imgCArrowRtOff()) return false;
    arrow->Backdrop = index == 0 ? imgCArrowLtDn() : imgCArrowRtDn();
    return true;
}

void frmLilyvault::cnvLevelArrow_MouseUp(int index, int x, int y) {
    plat::Canvas* arrow = cnvLevelArrow(index);
    // The raised picture must come before ChordLevelSet, which may replace it with the "off" one;
    // the other way round, an arrow at its end would look live and accept another press.
    arrow->Backdrop = index == 0 ? imgCArrowLtUp() : imgCArrowRtUp();
    if (modLookups::CheckMouseUp(arrow->Height, arrow->Width, x, y)) ChordLevelSet(index == 0 ? -1 : 1);
}

bool frmLilyvault::_mnuChordLevel_Action() {
    const QString refusal = chord::startingDistanceRefusal(bGameOn, modVars::iChordLevel, modVars::iChordFlyCount);
    if (!refusal.isEmpty()) plat::MsgBox(refusal);
    else ChordLevelSet(0);
    return false;
}

bool frmLilyvault::_mnuLevelRecall_Action() {
    modVars::ChordRememberLevel = !modVars::ChordRememberLevel;
    ChordMenuSet();
    return false;
}

// FrogLand has already counted the hop, so zero hops left means the game is ending and the tiles
// stay as they are. It calls this before ChordGameOver, so the game's record holds the raised
// distance.
void frmLilyvault::ChordLevelUp() {
    const int hopsLeft = iHopsToGo;
    ++iCurrentDistance;
    lblDistance->Text = QString::number(iCurrentDistance);
    if (hopsLeft > 0) TileReset();
}

void frmLilyvault::ChordMenuSet() {
    plat::MenuBar* bar = mnuChords();
    bar->item(QStringLiteral("mnuChordAuto"))->setChecked(modVars::ChordAutoPlay);
    bar->item(QStringLiteral("mnuLevelRecall"))->setChecked(modVars::ChordRememberLevel);
    bar->item(QStringLiteral("mnuWheelClockwise"), 0)->setChecked(!modVars::bChordClockwise);
    bar->item(QStringLiteral("mnuWheelClockwise"), 1)->setChecked(modVars::bChordClockwise);
    // The stored index may match no menu item, in which case no mark is set.
    if (plat::MenuItem* top = bar->item(QStringLiteral("mnuWheelTop"), modVars::iChordWheelTop)) top->setChecked(true);
}

// The window's opening and closing, the START finger and the instruction line. The opening
// reads both egg files, fills the shared threshold and boundary tables, sets the field and
// carton geometry from the designed hen and conveyor, and sets the menus from the options.
#include "eggs/dlgPaintScores.h"
#include "eggs/frmPaintGame.h"
#include "platform/Menu.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"

namespace {
// The START finger rests this far right of the hen and pokes this far left.
constexpr int kFingerFromHen = 126;
constexpr int kPoke = 24;
} // namespace

frmPaintGame::frmPaintGame() = default;
frmPaintGame::~frmPaintGame() = default;

plat::MenuItem* frmPaintGame::menuItem(const char* name, int index) const {
    return menuBar() ? menuBar()->item(QString::fromLatin1(name), index) : nullptr;
}

void frmPaintGame::Event_Open() { InitPitchGame(); }

// Both egg files, then the level and size they leave playable: a damaged or older file may
// name a level not reached or a size not open there.
void frmPaintGame::loadFiles() {
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
    const paint::LevelSize ls =
        paint::playableLevelAndSize(modVars::iPaintCurLevel, modVars::iPaintCurSize, modVars::iPaintSnapLvl);
    modVars::iPaintCurLevel = ls.level;
    modVars::iPaintCurSize = ls.size;
}

void frmPaintGame::applyOptionsToMenus() {
    mnuPntAnim()->setChecked(modVars::bPntAnimOff);
    mnuPntInstrux()->setChecked(modVars::bPntInstruxOff);
    if (modVars::bPntShowShorties) mnuPaintShortiesShow()->setChecked(true);
}

void frmPaintGame::InitPitchGame() {
    setBackColor(modVars::BC);
    loadFiles();
    for (int s = 0; s < paint::kSizes; ++s) modVars::iPaintLvlUp(s) = paint::kLevelUpThresholds[s];
    frmMain::instance()->Hide();
    iEggsCreated = 0;
    applyOptionsToMenus();
    iVatQty = modVars::iPaintCurLevel + 1;
    lblLevel->Text = QStringLiteral("Level ") + QString::number(modVars::iPaintCurLevel + 1);

    iVatTop = Height() - imgVat0000()->Height() - 10;
    iEgBoxTop = cnvChicken->Top + cnvChicken->Height + 10;
    iEgBoxBot = iVatTop - 30;
    iEgBoxRight = cnvSlider->Left - 20;
    iCartLeft = cnvSlider->Left + 28;
    iCartTop = cnvSlider->Top - 88;
    iEggsRow = {6, 32, 56, 80, 104, 128};
    modLookups::FillPaintCatBown();
    iCartonCt = 0;
    lblInstruxP->Visible = !modVars::bPntInstruxOff;
    refreshMenus();
}

void frmPaintGame::Event_Close() {
    // The score dialog reads this window: it goes with it.
    if (dlgPaintScores* scores = dlgPaintScores::existing()) scores->Close();
    setPointerHidden(false);
    saves::SaveSettings();
}

// ---- the START finger

void frmPaintGame::cnvStart_MouseEnter() {
    if (!bGameOn) cnvStart->MouseCursor = 1;
}

void frmPaintGame::cnvStart_MouseExit() { cnvStart->MouseCursor = 0; }

bool frmPaintGame::cnvStart_MouseDown(int, int) {
    if (bGameOn || !CheckAnim()) return false;
    cnvStart->Left = cnvStart->Left - kPoke;
    return true;
}

void frmPaintGame::cnvStart_MouseUp(int x, int y) {
    // The poked finger stood kPoke pixels further right: a release there still counts.
    if (!bGameOn && modLookups::CheckMouseUp(cnvStart->Height, cnvStart->Width + kPoke, x, y)) {
        GameStart();
        return;
    }
    restFinger();
}

// A press that loses its release (a message box came up, the window lost the focus) takes the
// finger back to where it rests.
void frmPaintGame::cnvStart_PressLost() { restFinger(); }

void frmPaintGame::restFinger() { cnvStart->Left = cnvChicken->Left + kFingerFromHen; }

// ---- the instruction line

void frmPaintGame::setInstruction(const QString& text) { lblInstruxP->Text = text; }

void frmPaintGame::tmrInstrux_Action(plat::Timer*) { setInstruction(QStringLiteral("Click an egg to hear its tone.")); }

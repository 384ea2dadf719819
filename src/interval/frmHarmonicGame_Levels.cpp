// Levels and modes applied to the window (title, level label, tiles), the game type, the draw
// of each box's question and of the cadence's key.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <algorithm>

void frmHarmonicGame::ChangeLevel(int level) {
    // From the custom level upwards only the level label changes; tiles, title and menus stay as
    // they were.
    if (level >= harmonic::kCustomLevel) {
        // The custom game keeps the level it was started from.
        txtLevel->Text = QStringLiteral("Custom");
        return;
    }
    modVars::HarmonyGameLevel = level;
    txtLevel->Text = QStringLiteral("Level ") + QString::number(level);
    // The tiles depend on LoadCycle as well as on the level, so a change of either needs a new
    // call. Each index then gets its enabled state and its picture from the same entry, which
    // keeps the two in step.
    const harmonic::TileStates tiles = harmonic::tilesFor(level, LoadCycle, harmonic::levelOrder());
    for (int i = 0; i < 12; ++i) {
        cnvLabel(i)->Enabled = tiles.label[i];
        cnvLabelX(i)->Enabled = tiles.cargo[i];
        LabelOnOff(i, tiles.label[i]);
        CargoOnOff(i, tiles.cargo[i]);
    }
    ShowCargo();
    ChangeCaption();
    refreshMenus();
}

void frmHarmonicGame::ChangeCaption() { setTitle(harmonic::captionFor(modVars::HarmonyGameLevel)); }

int frmHarmonicGame::TopHLevel() {
    int top = 0;
    // Takes the highest level among ten score entries of the current game type; the result is 0 if
    // none is above zero.
    for (int r = 0; r <= 9; ++r) top = std::max(top, modScores::iHarmonicLevels(modVars::HarmonyGameType, r));
    return top;
}

// The game flag is cleared and the new type stored before RestartGame runs, so the restart already
// sees both.
void frmHarmonicGame::ChangeGame(int gameType) {
    bIntervalCustom.fill(false);
    bHGameOn = false;
    modVars::HarmonyGameType = gameType;
    iHarmonicKey = 60;
    RestartGame(false);
}

void frmHarmonicGame::LabelOnOff(int tile, bool on) {
    cnvLabel(tile)->Backdrop = on ? welTiles(tile)->Image.get() : welTilesOff(tile)->Image.get();
}

// Passes in the current question and stores the new one. NextBox must call this first, because
// iLevCycle then decides the instrument and the choice between tube and claw.
void frmHarmonicGame::PickRandomNotes() {
    const harmonic::Question q = harmonic::pickRandomNotes(modVars::HarmonyGameLevel, LoadCycle, question(),
                                                           harmonic::levelOrder(), draw::drawInt);
    iLevCycle = q.mode;
    iIntervalTest = q.interval;
    iIntervalTest2 = q.interval2;
    iHarmonicKey = q.key;
}

void frmHarmonicGame::CadencePicker() {
    const std::array<int, 3> c = harmonic::cadenceFor(draw::drawInt);
    for (int i = 0; i < 3; ++i) iCadence[i] = c[i];
}

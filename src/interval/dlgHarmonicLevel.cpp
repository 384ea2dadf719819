/*
 * Edits modVars::HarmonyGameLevel itself while the dialog is up, so the shared level has already
 * moved before Set Level is pressed. Event_Open notes the level first; the arrows and the arrow
 * keys then both go through LevelIncrement, which bounds the step and redraws through ChangeImage.
 * Set Level compares the shared level with the noted one to decide on a restart, while Cancel and
 * closing the window write the noted one back.
 */
#include "interval/dlgHarmonicLevel.h"
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/DesignTable.h"
#include "platform/Keyboard.h"
#include "shared/Counters.h"
#include "shared/modScoring.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

namespace {

using Win = dlgHarmonicLevel;
enum class Events { None, Level, Cancel, SetLevel };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    {NAMED(Rectangle1), .geometry = {62, 26, 60, 60}},
    {NAMED(cnvLevelBox), .geometry = {63, 27, 58, 58}, .picture = &imgBox, .parent = {"Rectangle1"}},
    {NAMED(cnvLevelLabel), .geometry = {77, 40, 32, 32}, .picture = &imgInt05, .parent = {"cnvLevelBox"}},
    {NAMED(spnChordLevel), .geometry = {27, 40, 13, 23}, .events = Events::Level},
    {NAMED(txtLevel), .geometry = {133, 40, 55, 31}, .text = "1", .font = "Arial Black", .textSize = 36, .align = plat::Align::Center, .transparent = false},
    {NAMED(lblLevelType), .geometry = {11, 98, 164, 22}, .text = "Two Notes", .textSize = 12, .align = plat::Align::Center},
    {NAMED(cmdCancel), .geometry = {11, 132, 69, 20}, .events = Events::Cancel, .text = "Cancel", .isCancel = true},
    {NAMED(cmdSetLevel), .geometry = {101, 132, 87, 20}, .events = Events::SetLevel, .text = "Set Level", .isDefault = true},
};
// clang-format on

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::Level: b.upDown(&Win::spnChordLevel_Up, &Win::spnChordLevel_Down); break;
    case Events::Cancel: b.action(&Win::cmdCancel_Action); break;
    case Events::SetLevel: b.action(&Win::cmdSetLevel_Action); break;
    }
}

} // namespace

void dlgHarmonicLevel::Layout() {
    setTitle(QStringLiteral("Choose Level"));
    setSize(203, 172);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
    designedVisible = false; // shown by ShowModal
}

void dlgHarmonicLevel::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgHarmonicLevel::Event_Open() {
    // Has to be noted before any step, since both ways out measure against it.
    StartingLevel = modVars::HarmonyGameLevel;
    ChangeImage();
}

bool dlgHarmonicLevel::Event_KeyDown(const QString&) {
    // Any key counts while an arrow key is held, so a held arrow keeps stepping.
    if (plat::Keyboard::AsyncKeyDown(plat::Keyboard::Up)) LevelIncrement(1);
    else if (plat::Keyboard::AsyncKeyDown(plat::Keyboard::Down)) LevelIncrement(-1);
    return false;
}

void dlgHarmonicLevel::LevelIncrement(int n) {
    int next = counters::countAdd(modVars::HarmonyGameLevel, n);
    // There is no level 0: a step down from level 1 comes back to 1 and is taken quietly, without
    // the locked message.
    if (next == 0) next = 1;
    frmHarmonicGame* game = frmHarmonicGame::instance();
    // A top level of 0 counts as 1, so the first level is open to everyone. With a top of 5, a
    // step from 4 to 5 is taken and one from 5 to 6 is refused, leaving the level at 5.
    const int top = std::max(game->TopHLevel(), 1);
    if (next <= 1 || next <= top) {
        // Nothing below the first level.
        modVars::HarmonyGameLevel = std::max(next, 1);
        ChangeImage();
        return;
    }
    modScoring::LockedLevel();
}

void dlgHarmonicLevel::ChangeImage() {
    const int level = modVars::HarmonyGameLevel;
    const int interval = harmonic::newestInterval(level, harmonic::levelOrder());
    frmHarmonicGame* game = frmHarmonicGame::instance();
    // Intervals count from 1 and the tile wells from 0, so interval 5 takes well 4. Without a well
    // the label keeps the picture it had.
    if (plat::ImageWell* well = game->welTiles(interval - 1)) cnvLevelLabel->Backdrop = well->Image.get();
    txtLevel->Text = QString::number(level);
    lblLevelType->Text = harmonic::levelTypeName(level);
}

void dlgHarmonicLevel::cmdSetLevel_Action() {
    // Only the end result counts: stepping from 3 to 5 and back to 3 leaves the running game
    // alone.
    if (modVars::HarmonyGameLevel != StartingLevel) frmHarmonicGame::instance()->RestartGame(false);
    Close();
}

void dlgHarmonicLevel::cmdCancel_Action() {
    modVars::HarmonyGameLevel = StartingLevel;
    Close();
}

void dlgHarmonicLevel::Event_CloseRequest() { cmdCancel_Action(); }

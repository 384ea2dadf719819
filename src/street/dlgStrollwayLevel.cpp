// The starting-level dialog: its layout as design rows, the arrows and eggs as picture
// buttons, the keys (the arrows and the keypad's Enter read as held keys; Return does nothing
// here), typing runs, and the confirmation that resets the street window at a new level.
#include "street/dlgStrollwayLevel.h"
#include "platform/DesignTable.h"
#include "platform/Format.h"
#include "platform/Keyboard.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"

namespace {

using Win = dlgStrollwayLevel;
// Names the handler pair a design row needs; bindEvents turns it into the member functions.
enum class Events { None, Egg, Arrow };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    {NAMED(cnvPitchEgg), .index = 0, .geometry = {27, 111, 40, 60}, .picture = &imgEggOff, .events = Events::Egg},
    {NAMED(cnvPitchEgg), .index = 1, .geometry = {246, 111, 40, 60}, .picture = &imgEgg00Up, .events = Events::Egg},
    {NAMED(cnvArrowLvl), .index = 0, .geometry = {106, 128, 42, 26}, .picture = &imgArrowLeftYOff, .events = Events::Arrow},
    {NAMED(cnvArrowLvl), .index = 1, .geometry = {160, 128, 42, 26}, .picture = &imgArrowRightYUp, .events = Events::Arrow},
    {NAMED(cnvSignLvl), .geometry = {20, -47, 264, 136}, .picture = &imgStreetSignY},
    {NAMED(cnvSwy), .geometry = {192, 50, 83, 27}, .picture = &imgSwy0, .parent = {"cnvSignLvl"}},
    {NAMED(cnvThs), .geometry = {145, 51, 41, 24}, .picture = &imgThs0, .parent = {"cnvSignLvl"}},
    {NAMED(cnvNumGn), .index = 3, .geometry = {39, 51, 22, 24}, .picture = &imgGn9, .visible = false, .parent = {"cnvSignLvl"}},
    {NAMED(cnvNumGn), .index = 2, .geometry = {63, 51, 22, 24}, .picture = &imgGn9, .visible = false, .parent = {"cnvSignLvl"}},
    {NAMED(cnvNumGn), .index = 1, .geometry = {87, 51, 22, 24}, .picture = &imgGn9, .visible = false, .parent = {"cnvSignLvl"}},
    {NAMED(cnvNumGn), .index = 0, .geometry = {122, 51, 11, 24}, .picture = &imgGn1, .parent = {"cnvSignLvl"}},
    {NAMED(welArrow), .index = 0, .geometry = {20, 283, 32, 32}, .picture = &imgArrowLeftYUp, .visible = false},
    {NAMED(welArrow), .index = 1, .geometry = {19, 250, 32, 32}, .picture = &imgArrowLeftYDn, .visible = false},
    {NAMED(welArrow), .index = 2, .geometry = {19, 316, 32, 32}, .picture = &imgArrowLeftYOff, .visible = false},
    {NAMED(welArrow), .index = 3, .geometry = {77, 283, 32, 32}, .picture = &imgArrowRightYUp, .visible = false},
    {NAMED(welArrow), .index = 4, .geometry = {77, 250, 32, 32}, .picture = &imgArrowRightYDn, .visible = false},
    {NAMED(welArrow), .index = 5, .geometry = {77, 316, 32, 32}, .picture = &imgArrowRightYOff, .visible = false},
};
// clang-format on

#undef NAMED

// Rows that name no events get no handlers. Among them are the hidden welArrow pictures, which
// serve only as a store that the arrow buttons copy from.
void bindEvents(plat::DesignBinder<Win>& b, Events events) {
    switch (events) {
    case Events::None: break;
    case Events::Egg: b.mouse(&Win::cnvPitchEgg_MouseDown, &Win::cnvPitchEgg_MouseUp); break;
    case Events::Arrow: b.mouse(&Win::cnvArrowLvl_MouseDown, &Win::cnvArrowLvl_MouseUp); break;
    }
}

constexpr int kCancelEgg = 0, kConfirmEgg = 1;
// Indices of the left and right arrow buttons. The welArrow store follows the same order: 0 to 2
// are the left arrow at rest, pressed and off, 3 to 5 the right one.
constexpr int kDown = 0, kUp = 1;

// Read afresh on each call; the dialog works on the game's current pitch and keeps no copy.
int pitch() { return modVars::iSwyCurrentPitch; }

} // namespace

void dlgStrollwayLevel::Layout() {
    strollway::layoutStreetDialog(*this, QStringLiteral("Choose Level"), 306, 188);
    designedVisible = false; // shown by ShowModal
}

void dlgStrollwayLevel::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

// Sets the range and the starting number before drawing, since the sign needs iNewLvl and the
// arrows need both. Without a street window the egg and the sign keep their design pictures.
void dlgStrollwayLevel::Event_Open() {
    if (frmStrollway* game = frmStrollway::existing())
        cnvPitchEgg(kConfirmEgg)->Backdrop = game->welEggUp(pitch())->Image.get();
    const int furthest = modScores::iSwyLevels(pitch());
    iTopLvl = furthest < 1 ? 1 : furthest;
    // Raised to 1 but not held to the top. With level 5 and top 3 the dialog opens at 5 with the
    // up arrow off, and a step down lands on 3, as stepLevel clamps to the top.
    iNewLvl = modVars::iSwyCurrentLevel < 1 ? 1 : modVars::iSwyCurrentLevel;
    MakeLvlNum();
    CheckArrows();
    SetFocus();
}

void dlgStrollwayLevel::MakeLvlNum() {
    if (frmStrollway* game = frmStrollway::existing())
        game->drawSign({cnvSignLvl, {cnvNumGn(0), cnvNumGn(1), cnvNumGn(2), cnvNumGn(3)}, cnvThs, cnvSwy}, iNewLvl);
}

// Must follow every change of iNewLvl. The left arrow is off below 2 and the right one from the
// top upward, the same limits that cnvArrowLvl_MouseDown uses to refuse a press.
void dlgStrollwayLevel::CheckArrows() {
    cnvArrowLvl(kDown)->Backdrop = welArrow(iNewLvl < 2 ? 2 : 0)->Image.get();
    cnvArrowLvl(kUp)->Backdrop = welArrow(iNewLvl < iTopLvl ? 3 : 5)->Image.get();
}

void dlgStrollwayLevel::LevelIncrement(int delta) {
    iNewLvl = strollway::stepLevel(iNewLvl, delta, iTopLvl);
    MakeLvlNum();
    CheckArrows();
    // A step ends the typing run: after typing 1 and stepping to 2, the digit 5 means 5 and not
    // 25.
    bNumType = false;
}

bool dlgStrollwayLevel::cnvArrowLvl_MouseDown(int index, int, int) {
    const bool counts = (index == kDown && iNewLvl >= 2) || (index == kUp && iNewLvl < iTopLvl);
    // An arrow at its limit keeps its off picture and the press is not taken.
    if (!counts) return false;
    // Picks the pressed picture of the arrow's group of three: 1 for the left, 4 for the right.
    cnvArrowLvl(index)->Backdrop = welArrow(3 * index + 1)->Image.get();
    return true;
}

void dlgStrollwayLevel::cnvArrowLvl_MouseUp(int index, int x, int y) {
    plat::Canvas* c = cnvArrowLvl(index);
    // A release inside steps the level, and LevelIncrement redraws both arrows. A release outside
    // changes no level, but CheckArrows must still replace the pressed picture.
    if (modLookups::CheckMouseUp(c->Height, c->Width, x, y)) LevelIncrement(index == kDown ? -1 : 1);
    else CheckArrows();
}

bool dlgStrollwayLevel::cnvPitchEgg_MouseDown(int index, int, int) {
    // Pressing either egg ends a typing run, even if the release then falls outside and the dialog
    // stays open.
    bNumType = false;
    frmStrollway* game = frmStrollway::existing();
    if (index == kCancelEgg) cnvPitchEgg(index)->Backdrop = imgEggOffDn();
    else if (game) cnvPitchEgg(index)->Backdrop = game->welEggDn(pitch())->Image.get();
    return true;
}

void dlgStrollwayLevel::cnvPitchEgg_MouseUp(int index, int x, int y) {
    plat::Canvas* c = cnvPitchEgg(index);
    if (modLookups::CheckMouseUp(c->Height, c->Width, x, y)) {
        if (index == kCancelEgg) Cansel();
        else LevelSet();
        // The dialog is closing, so the egg's picture at rest is put back only for a release
        // outside.
        return;
    }
    frmStrollway* game = frmStrollway::existing();
    if (index == kCancelEgg) c->Backdrop = imgEggOff();
    else if (game) c->Backdrop = game->welEggUp(pitch())->Image.get();
}

bool dlgStrollwayLevel::Event_KeyDown(const QString& key) {
    namespace kb = plat::Keyboard;
    int delta = 0;
    // The arrow keys are read from the keyboard's state and not from the key argument. The down
    // and left test comes second, so it wins when keys of both directions are held.
    if (kb::AsyncKeyDown(kb::Up) || kb::AsyncKeyDown(kb::Right)) delta = 1;
    if (kb::AsyncKeyDown(kb::Down) || kb::AsyncKeyDown(kb::Left)) delta = -1;
    if (delta != 0) LevelIncrement(delta);
    // Escape leaves before the Enter and digit tests, so a cancelled dialog cannot also set a
    // level.
    if (plat::Asc(key) == 27) {
        Cansel();
        return false; // nothing the same key might also mean is taken
    }
    if (kb::AsyncKeyDown(kb::Enter) || plat::Asc(key) == 3) LevelSet();
    const QChar first = key.isEmpty() ? QChar() : key[0];
    // isDigit accepts the digits of other scripts as well; the second test keeps to 0 to 9 of
    // ASCII.
    if (first.isDigit() && first.unicode() < 128) {
        // A digit starts a number or, in a typing run, extends it; one above the top is refused.
        const strollway::LevelEntry entry = strollway::typeDigit({iNewLvl, bNumType}, first.digitValue(), iTopLvl);
        // With top 30, typing 1 and 2 gives 12; a 5 would make 125, so 12 stays and the run ends.
        // A typed 0 is kept as 0 here, so that further digits can follow, and LevelSet raises it
        // to 1.
        iNewLvl = entry.level;
        bNumType = entry.typing;
        MakeLvlNum();
        CheckArrows();
    }
    return false;
}

void dlgStrollwayLevel::LevelSet() {
    const int level = iNewLvl < 1 ? 1 : iNewLvl;
    // Confirming the level already in use only closes the dialog: the running game and the pitch's
    // chick count are kept.
    if (modVars::iSwyCurrentLevel != level) {
        // Stored before GameZap, so that the reset runs with the new level in place.
        modVars::iSwyCurrentLevel = level;
        frmStrollway* game = frmStrollway::existing();
        if (game) game->GameZap(true);
        // Clears the count of this pitch even when no street window exists, so progress made at
        // the old level does not count towards the next rise.
        modScores::iSwyChix(pitch()) = 0;
        // The reset drew the labels before the count was cleared: show the cleared count.
        if (game) game->ScoreShow();
    }
    Close();
}

// Needs nothing undone: until LevelSet runs, the choice lives only in the dialog's own fields, and
// closing drops it.
void dlgStrollwayLevel::Cansel() { Close(); }

// Closing the window by other means counts as a cancel, so the level stays as it was.
void dlgStrollwayLevel::Event_CloseRequest() { Cansel(); }

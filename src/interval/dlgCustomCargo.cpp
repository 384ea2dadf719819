/*
 * Lets the player tick which of the twelve intervals make up a custom game. The controls come from
 * a static table; on opening, the current level decides which further boxes can be ticked, and
 * each change is checked so that two stay chosen. Nothing reaches the game window while the player
 * ticks: OK copies the boxes into its bIntervalCustom array, and Cancel or closing the dialog
 * clears that array.
 */
#include "interval/dlgCustomCargo.h"
#include "interval/frmHarmonicGame.h"
#include "platform/DesignTable.h"
#include "platform/MsgBox.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

namespace {

using Win = dlgCustomCargo;
// Table rows are plain data, so a row names its handler by one of these values and bindEvents
// attaches the method. A new value needs a case there, or its control does nothing.
enum class Events { None, Tick, OK, Cancel };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

constexpr int kIntervals = 12;
// Each interval's tile, from the 1-semitone tile to the octave's, lit and off.
constexpr plat::PictureFn kTiles[kIntervals] = {&imgInt00, &imgInt01, &imgInt02, &imgInt03, &imgInt04, &imgInt05,
                                                &imgInt06, &imgInt07, &imgInt08, &imgInt09, &imgInt10, &imgInt11};
constexpr plat::PictureFn kTilesOff[kIntervals] = {&imgInt00off, &imgInt01off, &imgInt02off, &imgInt03off,
                                                   &imgInt04off, &imgInt05off, &imgInt06off, &imgInt07off,
                                                   &imgInt08off, &imgInt09off, &imgInt10off, &imgInt11off};
// The intervals the first levels introduce (1, 2, 4, 6, 9 and 12 semitones as tile indexes),
// and of them the two ticked at first (6 and 12).
constexpr bool kDesignedOn[kIntervals] = {false, true, false, true, false, true, false, false, true, false, true, true};
// Two ticks are also the least that chkCustomCargo_Action accepts, so the dialog opens with a
// permitted choice.
constexpr bool kDesignedTick[kIntervals] = {false, false, false, false, false, true,
                                            false, false, false, false, false, true};
constexpr int kCheckLefts[2][6] = {{43, 112, 183, 252, 322, 391}, {43, 112, 181, 252, 322, 391}};

// Two rows of six: each box with its cargo, then the boxes' check boxes, then the buttons.
using Table = plat::DesignRows<Row, 3 * kIntervals + 2>;

// Fills the 38 rows Table is declared with: twelve boxes, tiles and check boxes each, and two
// buttons. Another control means raising that size.
Table makeTable() {
    Table t;
    for (int i = 0; i < kIntervals; ++i) {
        // Index 7 is the second box of the lower row: left 92, top 126.
        const int left = 22 + 70 * (i % 6), top = i < 6 ? 19 : 126;
        t.add({NAMED(cnvBocchs), .index = i, .geometry = {left, top, 58, 58}, .picture = &imgBox});
        // An offset of 13 centres the 32-pixel tile in its 58-pixel box. The position is counted
        // from the window although the box is the parent.
        t.add({NAMED(cnvCargo), .index = i, .geometry = {left + 13, top + 13, 32, 32},
               .picture = kDesignedOn[i] ? kTiles[i] : kTilesOff[i], .parent = {"cnvBocchs", i}});
    }
    for (int i = 0; i < kIntervals; ++i)
        t.add({NAMED(chkCustomCargo), .index = i, .geometry = {kCheckLefts[i / 6][i % 6], i < 6 ? 89 : 196, 19, 20},
               .enabled = kDesignedOn[i], .events = Events::Tick, .value = kDesignedTick[i]});
    t.add({NAMED(cmdOK), .geometry = {245, 243, 69, 20}, .events = Events::OK, .text = "OK", .isDefault = true});
    t.add({NAMED(cmdCancel), .geometry = {138, 243, 69, 20}, .events = Events::Cancel, .text = "Cancel",
           .isCancel = true});
    return t;
}

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::Tick: b.action(&Win::chkCustomCargo_Action); break;
    case Events::OK: b.action(&Win::cmdOK_Action); break;
    case Events::Cancel: b.action(&Win::cmdCancel_Action); break;
    }
}

plat::PicturePtr tilePicture(int i) { return kTiles[i](); }

} // namespace

void dlgCustomCargo::Layout() {
    setTitle(QStringLiteral("Choose Cargo"));
    setSize(450, 288);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
    designedVisible = false; // shown by ShowModal
}

void dlgCustomCargo::CreateControls() {
    // Built on first use and shared by later dialogs, so it must hold nothing that depends on the
    // level; Event_Open makes those changes on the controls.
    static const Table kTable = makeTable();
    plat::buildDesign(*this, kTable, bindEvents);
}

void dlgCustomCargo::Event_Open() {
    setBackColor(modVars::BC);
    // Each level from the sixth on brings in one more interval of the order.
    const int last = std::min(modVars::HarmonyGameLevel, 11);
    // At level 7 this opens order entries 5, 6 and 7; below level 5 the loop does not run and the
    // designed set stands. An entry outside 1..12 is skipped, as it has no tile.
    for (int k = 5; k <= last; ++k) {
        const int i = modVars::IntervalLevelNotes(k) - 1;
        if (i < 0 || i > 11) continue;
        chkCustomCargo(i)->Enabled = true;
        cnvCargo(i)->Backdrop = tilePicture(i);
    }
}

void dlgCustomCargo::Costume(bool apply) {
    frmHarmonicGame* game = frmHarmonicGame::instance();
    // Writes all twelve entries either way, so no earlier choice survives: with `apply` false each
    // becomes false.
    for (int i = 0; i < kIntervals; ++i) game->bIntervalCustom[i] = apply && chkCustomCargo(i)->Value();
}

void dlgCustomCargo::chkCustomCargo_Action(int index) {
    int ticked = 0;
    for (int i = 0; i < kIntervals; ++i)
        if (chkCustomCargo(i)->Value()) ++ticked;
    if (ticked >= 2) return;
    plat::MsgBox(QStringLiteral("You must choose at least two items."));
    // `index` is the box just cleared, so ticking it again brings the count back to two. Should
    // this raise the action once more, the check above returns at once.
    chkCustomCargo(index)->setValue(true);
}

void dlgCustomCargo::cmdOK_Action() {
    Costume(true);
    Close();
}

void dlgCustomCargo::cmdCancel_Action() {
    Costume(false);
    Close();
}

// A close request counts as Cancel, so it too wipes the custom set instead of leaving the former
// one in place.
void dlgCustomCargo::Event_CloseRequest() { cmdCancel_Action(); }

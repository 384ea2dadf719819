#include "interval/dlgCustomCargo.h"
#include "interval/frmHarmonicGame.h"
#include "platform/MsgBox.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include <algorithm>

namespace {
// The intervals the first levels introduce (1, 2, 4, 6, 9 and 12 semitones as tile indexes),
// and of them the two ticked at first (6 and 12).
constexpr bool kDesignedOn[12] = {false, true, false, true, false, true, false, false, true, false, true, true};
constexpr bool kDesignedTick[12] = {false, false, false, false, false, true, false, false, false, false, false, true};
constexpr int kCheckLefts[2][6] = {{43, 112, 183, 252, 322, 391}, {43, 112, 181, 252, 322, 391}};

// "imgInt00" names the 1-semitone tile, "imgInt11" the octave.
QString tileName(int i) { return QStringLiteral("imgInt%1").arg(i, 2, 10, QLatin1Char('0')); }
plat::PicturePtr tilePicture(int i) { return pictureByName(tileName(i)); }
plat::PicturePtr tileOffPicture(int i) { return pictureByName(tileName(i) + QStringLiteral("off")); }
} // namespace

void dlgCustomCargo::Layout() {
    setTitle(QStringLiteral("Choose Cargo"));
    setSize(450, 288);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
    designedVisible = false; // shown by ShowModal
}

void dlgCustomCargo::CreateControls() {
    for (int i = 0; i < 12; ++i) {
        const int c = i % 6;
        const int top = i < 6 ? 19 : 126;
        plat::Canvas* box = design::canvas(this, QStringLiteral("cnvBocchs"), i, 22 + 70 * c, top, 58, 58, imgBox());
        cnvBocchs.add(box);
        plat::Canvas* cargo = design::canvas(this, QStringLiteral("cnvCargo"), i, 35 + 70 * c, top + 13, 32, 32,
                                             kDesignedOn[i] ? tilePicture(i) : tileOffPicture(i));
        cargo->setParent(box);
        cnvCargo.add(cargo);
    }
    for (int i = 0; i < 12; ++i) {
        auto* chk = make<plat::CheckBox>(QStringLiteral("chkCustomCargo"), i);
        design::place(chk, kCheckLefts[i / 6][i % 6], i < 6 ? 89 : 196, 19, 20);
        chk->Enabled = kDesignedOn[i];
        chk->setValue(kDesignedTick[i]);
        chk->Action = [this, i] { chkCustomCargo_Action(i); };
        chkCustomCargo.add(chk);
    }
    cmdOK = design::button(this, QStringLiteral("cmdOK"), 245, 243, 69, 20, QStringLiteral("OK"));
    cmdOK->Default = true;
    cmdOK->Action = [this] { cmdOK_Action(); };
    cmdCancel = design::button(this, QStringLiteral("cmdCancel"), 138, 243, 69, 20, QStringLiteral("Cancel"));
    cmdCancel->Cancel = true;
    cmdCancel->Action = [this] { cmdCancel_Action(); };
}

void dlgCustomCargo::Event_Open() {
    setBackColor(modVars::BC);
    // Each level from the sixth on brings in one more interval of the order.
    const int last = std::min(modVars::HarmonyGameLevel, 11);
    for (int k = 5; k <= last; ++k) {
        const int i = modVars::IntervalLevelNotes(k) - 1;
        if (i < 0 || i > 11) continue;
        chkCustomCargo(i)->Enabled = true;
        cnvCargo(i)->Backdrop = tilePicture(i);
    }
}

void dlgCustomCargo::Costume(bool apply) {
    frmHarmonicGame* game = frmHarmonicGame::instance();
    for (int i = 0; i < 12; ++i) game->bIntervalCustom[i] = apply && chkCustomCargo(i)->Value();
}

void dlgCustomCargo::chkCustomCargo_Action(int index) {
    int ticked = 0;
    for (int i = 0; i < 12; ++i)
        if (chkCustomCargo(i)->Value()) ++ticked;
    if (ticked >= 2) return;
    plat::MsgBox(QStringLiteral("You must choose at least two items."));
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

void dlgCustomCargo::Event_CloseRequest() { cmdCancel_Action(); }

// The pitch chooser: twelve egg buttons in two rows of six and the furthest-road line.
#include "street/dlgStrollwayPitchCx.h"
#include "platform/DesignTable.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"

namespace {

using Win = dlgStrollwayPitchCx;
enum class Events { None, Egg };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)
// Lays egg i in column i % 6, 52 apart, and in the upper row for 0 to 5 or the lower for 6 to 11.
// Egg 7, for example, gets left 22 + 52 * 1 = 74 and top 98.
#define EGG(i, pic)                                                                                               \
    {                                                                                                             \
        NAMED(cnvPitchCx), .index = i, .geometry = {22 + 52 * (i % 6), i < 6 ? 26 : 98, 40, 60}, .picture = &pic, \
                           .events = Events::Egg                                                                  \
    }

// clang-format off
const Row kDesign[] = {
    EGG(0, imgEgg00Up), EGG(1, imgEgg01Up), EGG(2, imgEgg02Up), EGG(3, imgEgg03Up),
    EGG(4, imgEgg04Up), EGG(5, imgEgg05Up), EGG(6, imgEgg06Up), EGG(7, imgEgg07Up),
    EGG(8, imgEgg08Up), EGG(9, imgEgg09Up), EGG(10, imgEgg10Up), EGG(11, imgEgg11Up),
    {NAMED(lblHighLvl), .geometry = {20, 170, 300, 20}, .text = "", .font = "Arial Black", .textSize = 12,
     .align = plat::Align::Center},
};
// clang-format on

#undef EGG
#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events events) {
    switch (events) {
    case Events::None: break;
    case Events::Egg:
        b.mouseEnter(&Win::cnvPitchCx_MouseEnter);
        b.mouseExit(&Win::cnvPitchCx_MouseExit);
        b.mouse(&Win::cnvPitchCx_MouseDown, &Win::cnvPitchCx_MouseUp);
        break;
    }
}

} // namespace

void dlgStrollwayPitchCx::Layout() {
    strollway::layoutStreetDialog(*this, QStringLiteral("Choose Pitch"), 340, 202);
    designedVisible = false; // shown by ShowModal
}

void dlgStrollwayPitchCx::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

// Locks the unopened pitches by swapping their picture. The release level belongs to the street
// window, and 0 stands in for it when that window is not open.
void dlgStrollwayPitchCx::Event_Open() {
    frmStrollway* game = frmStrollway::existing();
    const int release = game ? game->iSwyLvlRelease : 0;
    const std::array<bool, 12> open = strollway::openPitches(modScores::iSwyLevels, release);
    for (int p = 0; p < 12; ++p)
        if (!open[size_t(p)]) cnvPitchCx(p)->Backdrop = imgEggOff();
}

// The lock has no flag of its own: the grey backdrop is the lock. Code that changes an egg's
// Backdrop therefore changes what this answers, and a locked egg must keep imgEggOff().
bool dlgStrollwayPitchCx::locked(int pitch) const { return cnvPitchCx(pitch)->Backdrop.get() == imgEggOff(); }

void dlgStrollwayPitchCx::cnvPitchCx_MouseEnter(int index) {
    if (!locked(index))
        lblHighLvl->Text = QStringLiteral("Furthest Road = ") + QString::number(modScores::iSwyLevels(index));
}

void dlgStrollwayPitchCx::cnvPitchCx_MouseExit(int) { lblHighLvl->Text = QString(); }

// Refuses a locked egg by returning false. cnvPitchCx_MouseUp makes no lock test of its own, so
// this refusal has to stay. Without a street window the press still counts, only the pressed
// picture is left out.
bool dlgStrollwayPitchCx::cnvPitchCx_MouseDown(int index, int, int) {
    if (locked(index)) return false;
    if (frmStrollway* game = frmStrollway::existing()) cnvPitchCx(index)->Backdrop = game->welEggDn(index)->Image.get();
    return true;
}

void dlgStrollwayPitchCx::cnvPitchCx_MouseUp(int index, int x, int y) {
    plat::Canvas* c = cnvPitchCx(index);
    // CheckMouseUp takes the height before the width.
    if (modLookups::CheckMouseUp(c->Height, c->Width, x, y)) {
        // The choice is stored before Close(), and nothing is written on any other path, so a
        // release outside the egg leaves the target pitch as it was.
        modVars::iSwyCurrentPitch = index;
        Close();
        return;
    }
    // Released outside: the egg goes back to its raised picture and the dialog stays open.
    if (frmStrollway* game = frmStrollway::existing()) c->Backdrop = game->welEggUp(index)->Image.get();
}

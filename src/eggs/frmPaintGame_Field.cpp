// The dye vats and the egg field: the vat row of the level with its key labels, the vats
// parked out of sight between games, the eggs of a game made (or reused), blanked and given
// field spots, their hidden pitches, and the dyed-egg picture of each category. Field spots
// are drawn from the shared generator, x before y; the pitches' shuffle has its own.
#include "eggs/frmPaintGame.h"
#include "shared/Draw.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

namespace {
// Where the hen lays: relative to her top-left corner.
constexpr int kLayLeft = 50, kLayTop = 158;
// A key label lies over the lower half of its vat.
constexpr int kLabelBelowVatTop = 50;
// Parked vats wait this far below the window.
constexpr int kParkedBelow = 200;
} // namespace

int frmPaintGame::GiveVatCat(int pitch) const { return paint::categoryOf(pitch, iRgns); }

void frmPaintGame::VatPlace() {
    VatHide();
    VatPop();
    const int w = paint::vatWidth(iVatQty);
    for (int i = 0; i <= iVatQty; ++i) {
        const int x = paint::vatLeft(iVatQty, i);
        plat::Canvas* vat = cnvVat(i);
        vat->Width = w;
        vat->Top = iVatTop;
        vat->Left = x;
        plat::Label* key = lblShorty(i);
        key->Width = w;
        key->Left = x;
        key->Top = iVatTop + kLabelBelowVatTop;
        key->Text = paint::vatLabelText(modVars::sPaintKeys(iVatQty, i));
        key->Visible = modVars::bPntShowShorties;
    }
}

void frmPaintGame::VatPop() {
    for (int v = 0; v <= iVatQty; ++v) cnvVat(v)->Backdrop = welVat(100 * modVars::iPaintCurLevel + v)->Image;
}

void frmPaintGame::VatHide() {
    for (int i = 0; i < paint::kMaxVats; ++i) {
        cnvVat(i)->Top = Height() + kParkedBelow;
        lblShorty(i)->Visible = false;
    }
}

void frmPaintGame::EggMake() {
    iEggsInPlay = paint::eggCount(modVars::iPaintCurSize) - 1;
    bStatsTried.assign(iEggsInPlay + 1, false);
    iNewEgg.assign(iEggsInPlay + 1, {0, 0});
    if (modVars::bPntAnimOff) lblNewEggs->Text = QString::number(iEggsInPlay + 1);
    const plat::PicturePtr blank = imgPEgg00();
    for (int i = 0; i <= iEggsInPlay; ++i) {
        plat::Canvas* egg = cnvEgg(i);
        if (i > iEggsCreated) {
            egg = cnvEgg.New(this);
            ++iEggsCreated;
        }
        egg->Visible = false;
        egg->Backdrop = blank;
        const int x = draw::drawInt(10, iEgBoxRight);
        const int y = draw::drawInt(iEgBoxTop, iEgBoxBot);
        if (modVars::bPntAnimOff) {
            egg->Left = x;
            egg->Top = y;
            egg->Visible = true;
        } else {
            iNewEgg[i] = {x, y};
            egg->Left = cnvChicken->Left + kLayLeft;
            egg->Top = cnvChicken->Top + kLayTop;
        }
    }
}

void frmPaintGame::EggAssign() {
    const std::vector<int> pitches =
        paint::assignPitches(iVatQty - 1, modVars::iPaintCurSize, modVars::iPaintCatBown, draw::drawFrom(shuffle));
    for (size_t i = 0; i < pitches.size() && i < iEggs.size(); ++i) iEggs[i] = pitches[i];
    iRgns = paint::activeBounds(iVatQty - 1, modVars::iPaintCatBown);
}

plat::PicturePtr frmPaintGame::GiveEggPic(int category) {
    const std::vector<int> colours = modLookups::EggArray(iVatQty);
    if (category < 0 || category >= int(colours.size())) return imgPEgg00();
    return welEgg(colours[category])->Image;
}

// Keyboard play: the random-egg key plays a random egg still on the field and selects it; a
// dye key of the level's row dyes the selected egg and has it judged as a drop into that vat.
// Keys count only in a game, with neither Ctrl nor Alt held, no animation running and no egg
// in the hand; outside a game Return starts one. Keys compare through the one key form, so
// the space bar answers whether it is stored as " " or "(spacebar)".
#include "eggs/frmPaintGame.h"
#include "platform/Keyboard.h"
#include "shared/Draw.h"
#include "shared/modVars.h"

bool frmPaintGame::Event_KeyDown(const QString& key) {
    bool accepted = bGameOn && !plat::Keyboard::ControlKey() && !plat::Keyboard::OptionKey();
    if (!CheckAnim()) accepted = false;
    if (bDragger) accepted = false;
    if (accepted) KeePress(key);
    if (!bGameOn && key == QString(QChar(13))) GameStart();
    return false;
}

void frmPaintGame::KeePress(const QString& key) {
    if (key.isEmpty()) return;
    if (paint::sameKey(key, modVars::sPaintKeys(0, 0))) {
        // From a random start, the first egg still on the field, wrapping round.
        const int n = int(iEggs.size()) - 1;
        const int start = draw::drawInt(0, n);
        int i = start;
        while (!cnvEgg(i)->Visible) {
            i = i == n ? 0 : i + 1;
            if (i == start) return;
        }
        EggPlay(i);
        return;
    }
    if (iEggDrag < 0) return;
    int vat = -1;
    for (int c = 0; c <= iVatQty; ++c)
        if (!modVars::sPaintKeys(iVatQty, c).isEmpty() && paint::sameKey(key, modVars::sPaintKeys(iVatQty, c))) vat = c;
    if (vat < 0) return;
    iVatDrop = vat;
    cnvEgg(iEggDrag)->Backdrop = GiveEggPic(vat);
    EggDrop();
}

/*
 * Shared helpers for the street game's dialogs: a common look, a button that closes on release,
 * and egg pictures taken from the existing game window.
 */
#include "street/StrollwayDialogs.h"
#include "platform/Control.h"
#include "platform/Window.h"
#include "shared/modLookups.h"
#include "street/frmStrollway.h"

namespace strollway {

plat::PicturePtr gameEggPicture(int pitch) {
    const frmStrollway* game = frmStrollway::existing();
    // Without a game window, or for a pitch outside 0 to 11, the result is null.
    const plat::ImageWell* well = game && pitch >= 0 && pitch < 12 ? game->welEggUp(pitch) : nullptr;
    return well ? well->Image.get() : nullptr;
}

void layoutStreetDialog(plat::Window& dialog, const QString& title, int width, int height) {
    dialog.setTitle(title);
    dialog.setSize(width, height);
    dialog.frame = plat::Frame::MovableModal;
    dialog.MenuBarVisible = false;
    dialog.HasBackColor = true;
    dialog.BackColor = QColor(248, 195, 0);
}

void closeOnReleaseInside(plat::Window& dialog, plat::Canvas* button, int x, int y, const plat::PicturePtr& atRest) {
    // Releasing outside cancels the press and restores the resting picture.
    if (modLookups::CheckMouseUp(button->Height, button->Width, x, y)) dialog.Close();
    else button->Backdrop = atRest;
}

} // namespace strollway

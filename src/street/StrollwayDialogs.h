#pragma once
// What the street game's dialogs share: where they take their egg pictures, their frame and
// their closing button.
#include "platform/Picture.h"
#include <QString>

namespace plat {
class Canvas;
class Window;
} // namespace plat

namespace strollway {

// The egg picture of pitch class 0..11 from the open street window's stores; none without it.
plat::PicturePtr gameEggPicture(int pitch);

// The frame every street dialog shares: a movable modal window of that title and content size,
// without a menu bar, on the egg box's golden background (never the suite's blue).
void layoutStreetDialog(plat::Window& dialog, const QString& title, int width, int height);
// A picture button that closes its dialog: released strictly inside, the dialog closes (the
// pressed picture stays); elsewhere the button shows its picture at rest again.
void closeOnReleaseInside(plat::Window& dialog, plat::Canvas* button, int x, int y, const plat::PicturePtr& atRest);

} // namespace strollway

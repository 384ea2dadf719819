#pragma once
// How the street game window opens its high-score and statistics dialogs, and where those take
// their egg pictures. The window's High Scores and Game Statistics commands call the two show
// functions and answer what they return.
#include "platform/Picture.h"
#include <QString>

namespace plat { class Canvas; class Window; }

namespace strollway {

// High Scores: the high-score dialog of the current target pitch (or of the random-pitch
// games), modally. Returns true, the command handled.
bool showHighScores();
// Game Statistics: loads the player's statistics track; without one, says so and opens
// nothing; else the statistics dialog, modally. Returns true, the command handled.
bool showPitchStatistics();

// The egg picture of pitch class 0..11 from the open street window's stores; none without it.
plat::PicturePtr gameEggPicture(int pitch);

// The frame both dialogs share: a movable modal window of that title and content size, without
// a menu bar, on the egg box's golden background (never the suite's blue).
void layoutStreetDialog(plat::Window& dialog, const QString& title, int width, int height);
// A picture button that closes its dialog: released strictly inside, the dialog closes (the
// pressed picture stays); elsewhere the button shows its picture at rest again.
void closeOnReleaseInside(plat::Window& dialog, plat::Canvas* button, int x, int y, const plat::PicturePtr& atRest);

} // namespace strollway

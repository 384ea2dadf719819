#pragma once
// What the chord statistics take from the chord game window: the tile picture of a chord, as
// the game window's hidden well welChord(chord) holds it. The statistics window and the
// confusions dialog copy it while the game window is hidden behind them.
#include "platform/Picture.h"
#include <functional>

namespace chordstats {

// The tile of chord 0..74; the blank tile for any other id or when no picture is to be had.
plat::PicturePtr ChordTile(int chord);

// Where the tiles come from: the game window sets its wells' reader here (an empty function
// puts the default back, the blank tile for every chord).
void setChordTileSource(std::function<plat::PicturePtr(int chord)> source);

} // namespace chordstats

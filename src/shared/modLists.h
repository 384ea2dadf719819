#pragma once
// Default keyboard shortcuts of the pitch, chord and egg-dyeing key tables.

namespace modLists {

// Sets all 12 pitch keys and all 75 chord keys to their defaults.
void MakeChordKeys();
// Sets the 78 default egg-dyeing keys, entries (n, 0)..(n, n) of rows 0..11; leaves the rest.
void MakePaintKeys();

} // namespace modLists

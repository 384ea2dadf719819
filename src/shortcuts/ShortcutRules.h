#pragma once
// The shortcut editor's rules without its window: how a key is shown on a label and read back,
// which chord tiles a level shows, how the edited tile is coded, which keys of a group clash
// and what taking a key does to the others, and the names of the pictures the editor holds.
#include "shared/modVars.h"
#include <QString>
#include <vector>

namespace shortcuts {

constexpr int kPitchTiles = 12;
constexpr int kChordTiles = 75;
constexpr int kPositionCodes = 11; // glow pictures, one per chord position code

// The two groups of keys: a key is unique within its group only.
enum class Group { Pitch, Chord };

// The key as a label shows it: a single space is "SP", everything else (empty too) as it is.
QString shownForm(const QString& key);
// A label's text taken back as a key: "SP" is a single space.
QString keyFromShown(const QString& shown);

// The last chord tile the editor shows at a chord level: tiles 0 to min(level, 70) + 4, a
// negative (damaged) level counting as 0, so never past the last tile 74.
int lastChordTileShown(int chordLevel);

// The tile being edited, as the window's iChordChange holds it: chord tile i as i, pitch
// tile i as -(i + 1).
struct Tile {
    Group group = Group::Chord;
    int index = 0;
    bool operator==(const Tile&) const = default;
};
int editCode(const Tile& t);
Tile tileFromCode(int iChordChange);

// Two keys clash when their first characters are the same; an empty key clashes with none.
// Chord keys compare the character as it is ("q" and "Q" are two chords' keys by default);
// pitch keys ignore letter case, as both games do when they read a pitch key.
bool keysClash(Group g, const QString& a, const QString& b);

// The group's key table in the shared state.
modVars::StrArray1& keyTable(Group g);

// Stores `key` as tile `index`'s key and empties every other key of the table that clashes
// with it, in ascending order over the whole table (tiles not shown included). Returns the
// indexes emptied. An empty key is stored and empties nothing.
std::vector<int> takeKey(Group g, modVars::StrArray1& keys, int index, const QString& key);

// Chord pictures come in seven groups of consecutive chords (starting at chords 0, 9, 13, 25,
// 45, 57 and 69); a chord's picture is named by its group 1..7 and its place in it from 1.
struct PicturePlace {
    int group, place;
};
PicturePlace chordPicturePlace(int chord);

// Picture names of the editor's wells.
QString chordPictureName(int chord); // "imgChord" + group digit + two-digit place: 44 -> imgChord420
QString glowPictureName(int code);   // "imgTileGlow" + code, no leading zero
QString pitchPictureName(const QString& stem, int pitch); // stem + two digits: imgChordPitchBigLit07

} // namespace shortcuts

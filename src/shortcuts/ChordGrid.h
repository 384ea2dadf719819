#pragma once
// Where the shortcut editor's 75 chord tiles and their key labels stand, grouped as the keys
// are on a keyboard: the unshifted keys in the upper band, their shifted forms in the lower.
namespace shortcuts {

struct ChordPlace {
    int tileLeft, tileTop;
    int labelLeft, labelTop;
    const char* text; // the label's text as built: the chord's default key
    int labelWidth = 44;
    int textSize = 24;
    bool labelOnTile = true; // a child of its tile; three labels stand on their own
};

const ChordPlace& chordPlace(int chord); // 0..74

// The order the chord tiles are built in, each with its label (unless held back).
extern const int kChordTileOrder[72]; // all but 0, 1 and 2, which are built last
extern const int kHeldBackLabels[3];  // built after the pitch row

} // namespace shortcuts

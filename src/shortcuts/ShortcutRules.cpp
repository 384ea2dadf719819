/*
 * Small functions behind the shortcut editor that hold no state of their own: they convert keys to
 * label text and back, pack a tile into one signed number and turn chord or pitch numbers into
 * picture names. takeKey is the one that changes data, in the table its caller passes, and it
 * relies on keysClash to find the slots to empty.
 */
#include "shortcuts/ShortcutRules.h"
#include <algorithm>
#include <array>

namespace shortcuts {

namespace {
const QString kSpace = QStringLiteral(" ");
const QString kSpaceShown = QStringLiteral("SP");

// The highest chord level whose tiles still fit: 70 + 4 is the last tile.
constexpr int kLevelShowingAll = kChordTiles - 1 - 4;

// The first chord index of each picture group 1..7.
constexpr std::array<int, 7> kPictureGroupStarts{0, 9, 13, 25, 45, 57, 69};

// The first character as a code point (a surrogate pair counts as one character).
char32_t firstCharacter(const QString& s) {
    if (s.isEmpty()) return 0;
    if (s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(0), s.at(1));
    return s.at(0).unicode();
}
} // namespace

QString shownForm(const QString& key) { return key == kSpace ? kSpaceShown : key; }

QString keyFromShown(const QString& shown) { return shown == kSpaceShown ? kSpace : shown; }

// Level 3 gives tile 7; level 90 is held at 70 and gives 74.
int lastChordTileShown(int chordLevel) { return std::clamp(chordLevel, 0, kLevelShowingAll) + 4; }

// The extra 1 keeps pitch tile 0, coded -1, apart from chord tile 0, coded 0.
int editCode(const Tile& t) { return t.group == Group::Pitch ? -(t.index + 1) : t.index; }

Tile tileFromCode(int iChordChange) {
    if (iChordChange < 0) return {Group::Pitch, -iChordChange - 1};
    return {Group::Chord, iChordChange};
}

bool keysClash(Group g, const QString& a, const QString& b) {
    // Without this test two empty keys would clash, since firstCharacter gives 0 for both.
    if (a.isEmpty() || b.isEmpty()) return false;
    char32_t x = firstCharacter(a), y = firstCharacter(b);
    if (g == Group::Pitch) {
        x = QChar::toCaseFolded(x);
        y = QChar::toCaseFolded(y);
    }
    return x == y;
}

modVars::StrArray1& keyTable(Group g) { return g == Group::Pitch ? modVars::sPitchKeys : modVars::sChordKeys; }

std::vector<int> takeKey(Group g, modVars::StrArray1& keys, int index, const QString& key) {
    std::vector<int> emptied;
    if (index < 0 || index > keys.UBound()) return emptied;
    keys(index) = key;
    for (int j = 0; j <= keys.UBound(); ++j) {
        // The tile's own slot now holds the key and would clash with itself.
        if (j == index || !keysClash(g, key, keys(j))) continue;
        keys(j) = QString();
        emptied.push_back(j);
    }
    return emptied;
}

PicturePlace chordPicturePlace(int chord) {
    int group = 0;
    // Counts the starts not above the chord: for 44 these are 0, 9, 13 and 25, so group 4, place
    // 44 - 25 + 1 = 20.
    for (int start : kPictureGroupStarts)
        if (start <= chord) ++group;
    // A negative chord passes no start; group 1 keeps the index below in range.
    group = std::max(group, 1);
    return {group, chord - kPictureGroupStarts[group - 1] + 1};
}

QString chordPictureName(int chord) {
    const PicturePlace p = chordPicturePlace(chord);
    return QStringLiteral("imgChord%1%2").arg(p.group).arg(p.place, 2, 10, QChar('0'));
}

QString glowPictureName(int code) { return QStringLiteral("imgTileGlow%1").arg(code); }

QString pitchPictureName(const QString& stem, int pitch) {
    return stem + QStringLiteral("%1").arg(pitch, 2, 10, QChar('0'));
}

} // namespace shortcuts

// The shortcut editor's rules on their own: shown keys, the chord tiles a level shows, the
// edited-tile code, the clash rule of each group, taking a key, picture names and the grid.
#include "shared/modLists.h"
#include "shared/modVars.h"
#include "shortcuts/ChordGrid.h"
#include "shortcuts/ShortcutRules.h"
#include <QRect>
#include <climits>
#include <gtest/gtest.h>
#include <set>

using namespace shortcuts;

namespace {
// A key table from a list, index 0 first.
modVars::StrArray1 table(std::initializer_list<const char*> keys) {
    // The array is built from its upper bound, not its length: four keys give bound 3 and the
    // indexes 0 to 3.
    modVars::StrArray1 t(int(keys.size()) - 1);
    int i = 0;
    for (const char* k : keys) t(i++) = QString::fromUtf8(k);
    return t;
}
QString joined(const modVars::StrArray1& t) {
    QStringList parts;
    // UBound is the last valid index, so the loop includes it.
    for (int i = 0; i <= t.UBound(); ++i) parts << t(i);
    // The bar keeps empty keys visible: "x", "", "b", "a" becomes "x||b|a".
    return parts.join('|');
}
} // namespace

TEST(ShortcutRules, ShownFormAndBack) {
    // Exactly one space turns into "SP", while two spaces or any other text stay as they are. A
    // key that is literally "SP" looks the same as a space, and the way back yields the space.
    struct {
        const char* key;
        const char* shown;
    } cases[] = {
        {" ", "SP"}, {"", ""}, {"a", "a"}, {"SP", "SP"}, {"  ", "  "}, {"ab", "ab"}, {"&", "&"},
    };
    for (auto& c : cases) EXPECT_EQ(shownForm(QString::fromUtf8(c.key)), QString::fromUtf8(c.shown)) << c.key;
    EXPECT_EQ(keyFromShown(QStringLiteral("SP")), QStringLiteral(" "));
    EXPECT_EQ(keyFromShown(QString()), QString());
    EXPECT_EQ(keyFromShown(QStringLiteral("S")), QStringLiteral("S"));
}

TEST(ShortcutRules, ChordTilesShownPerLevel) {
    // The last tile is the level held between 0 and 70, plus 4: level 69 gives 73, and 71 or more
    // gives 74. The limit has to be applied before the addition, since INT_MAX + 4 would overflow.
    struct {
        int level, last;
    } cases[] = {
        {0, 4}, {1, 5}, {69, 73}, {70, 74}, {71, 74}, {1000, 74}, {INT_MAX, 74}, {-1, 4}, {INT_MIN, 4},
    };
    for (auto& c : cases) EXPECT_EQ(lastChordTileShown(c.level), c.last) << c.level;
}

TEST(ShortcutRules, EditCodeRoundTrip) {
    // A chord's code is its index, and a pitch p is coded as -(p + 1). The extra 1 keeps pitch 0,
    // coded -1, apart from chord 0, and pitch 11 becomes -12.
    struct {
        Tile tile;
        int code;
    } cases[] = {
        {{Group::Pitch, 0}, -1},
        {{Group::Pitch, 11}, -12},
        {{Group::Chord, 0}, 0},
        {{Group::Chord, 74}, 74},
    };
    for (auto& c : cases) {
        EXPECT_EQ(editCode(c.tile), c.code);
        EXPECT_EQ(tileFromCode(c.code), c.tile) << c.code;
    }
}

TEST(ShortcutRules, ClashByGroup) {
    // The two emoji share their first UTF-16 unit and differ in the second. A comparison of the
    // first QChar alone would call them the same key, so the rule has to take the whole code
    // point.
    struct {
        Group g;
        const char* a;
        const char* b;
        bool clash;
    } cases[] = {
        {Group::Chord, "a", "a", true},
        {Group::Chord, "a", "A", false}, // the chord defaults hold both
        {Group::Pitch, "a", "A", true},  // the games read pitch keys without case
        {Group::Pitch, "A", "a", true},
        {Group::Pitch, ";", ":", false}, // not letters: as they are
        {Group::Pitch, "é", "É", true},
        {Group::Chord, "", "", false}, // an empty key clashes with nothing
        {Group::Pitch, "a", "", false},
        {Group::Chord, " ", " ", true},
        {Group::Chord, "ab", "ax", true},                  // the first character only
        {Group::Chord, "\U0001F600", "\U0001F601", false}, // one character, not its first half
    };
    for (auto& c : cases)
        EXPECT_EQ(keysClash(c.g, QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.clash)
            << (c.g == Group::Pitch ? "pitch " : "chord ") << c.a << " / " << c.b;
}

TEST(ShortcutRules, TakingAKey) {
    // takeKey changes the table in place and returns the other indexes it emptied, in rising
    // order. With "q", "q", "w", "q" and index 2 taking "q", the table becomes "", "", "q", "" and
    // the result is 0, 1, 3. The taking index is not reported, even when it held the key already.
    struct Case {
        const char* what;
        Group g;
        // The list only points at its elements. They live as long as the cases array because the
        // list is initialised in place there, so a Case must not be copied to somewhere that
        // outlives it.
        std::initializer_list<const char*> before;
        int index;
        const char* key;
        const char* after;
        std::vector<int> emptied;
    } cases[] = {
        {"another tile loses it", Group::Pitch, {"x", "a", "b", "c"}, 3, "a", "x||b|a", {1}},
        {"the same key again", Group::Pitch, {"x", "a", "b"}, 1, "a", "x|a|b", {}},
        {"case ignored for pitches", Group::Pitch, {"A", "b", "c"}, 2, "a", "|b|a", {0}},
        {"case kept for chords", Group::Chord, {"A", "b", "c"}, 2, "a", "A|b|a", {}},
        {"a space", Group::Chord, {" ", "b", " "}, 1, " ", "| |", {0, 2}},
        {"empty takes nothing", Group::Chord, {"", "b", ""}, 1, "", "||", {}},
        {"every clash in order", Group::Chord, {"q", "q", "w", "q"}, 2, "q", "||q|", {0, 1, 3}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a table of its own, because the call below alters it.
        auto t = table(c.before);
        // This call does the work that the next line checks, so the two cannot change places.
        EXPECT_EQ(takeKey(c.g, t, c.index, QString::fromUtf8(c.key)), c.emptied);
        EXPECT_EQ(joined(t), QString::fromUtf8(c.after));
    }
}

TEST(ShortcutRules, TakingAChordKeyReachesEveryChord) {
    // The defaults hold "b" on chord 73; a low level shows tiles 0..4 only.
    modLists::MakeChordKeys();
    // The call gets the whole table and no level, so a chord whose tile is hidden loses its key
    // too.
    EXPECT_EQ(takeKey(Group::Chord, modVars::sChordKeys, 0, QStringLiteral("b")), std::vector<int>{73});
    EXPECT_EQ(modVars::sChordKeys(0), QStringLiteral("b"));
    EXPECT_EQ(modVars::sChordKeys(73), QString());
    // A pitch key and a chord key may be the same.
    EXPECT_EQ(takeKey(Group::Pitch, modVars::sPitchKeys, 1, QStringLiteral("q")), std::vector<int>{});
    // Chord 0 still has the "b" it took above, which shows that the pitch call wrote to its own
    // table alone.
    EXPECT_EQ(modVars::sChordKeys(0), QStringLiteral("b"));
    // Index 75 is one past the last chord, and the call reports nothing emptied.
    EXPECT_EQ(takeKey(Group::Chord, modVars::sChordKeys, 75, QStringLiteral("q")), std::vector<int>{});
    // The chord table is shared by the whole program, so the defaults are put back for the tests
    // that run after this one.
    modLists::MakeChordKeys();
}

TEST(ShortcutRules, PictureNames) {
    // A name is the series digit and a two-digit place counted from 01. The series start at chords
    // 0, 9, 13, 25, 45, 57 and 69, so chord 24 is 11 places after 13 and gives 312. The rows sit
    // mostly on both sides of a series' border, where an error by one would show.
    struct {
        int chord;
        const char* name;
    } chords[] = {
        {0, "imgChord101"},  {8, "imgChord109"},  {9, "imgChord201"},  {12, "imgChord204"}, {13, "imgChord301"},
        {24, "imgChord312"}, {25, "imgChord401"}, {44, "imgChord420"}, {45, "imgChord501"}, {56, "imgChord512"},
        {57, "imgChord601"}, {68, "imgChord612"}, {69, "imgChord701"}, {74, "imgChord706"},
    };
    for (auto& c : chords) EXPECT_EQ(chordPictureName(c.chord), QString::fromLatin1(c.name));
    // Glow numbers are written without padding, whereas pitch numbers below are padded to two
    // digits.
    EXPECT_EQ(glowPictureName(0), QStringLiteral("imgTileGlow0"));
    EXPECT_EQ(glowPictureName(10), QStringLiteral("imgTileGlow10"));
    EXPECT_EQ(pitchPictureName(QStringLiteral("imgChordPitchBigLit"), 0), QStringLiteral("imgChordPitchBigLit00"));
    EXPECT_EQ(pitchPictureName(QStringLiteral("imgChordPitchBigOff"), 11), QStringLiteral("imgChordPitchBigOff11"));
    std::set<QString> all;
    for (int k = 0; k < kChordTiles; ++k) all.insert(chordPictureName(k));
    EXPECT_EQ(all.size(), size_t(kChordTiles)) << "every chord has a picture of its own";
}

TEST(ChordGrid, TilesApartAndLabelsOnThem) {
    std::vector<QRect> tiles;
    for (int i = 0; i < kChordTiles; ++i) tiles.push_back(QRect(chordPlace(i).tileLeft, chordPlace(i).tileTop, 46, 46));
    // Starting j after i compares each pair once and keeps a tile from being tested against
    // itself.
    for (int i = 0; i < kChordTiles; ++i)
        for (int j = i + 1; j < kChordTiles; ++j) EXPECT_FALSE(tiles[i].intersects(tiles[j])) << i << " " << j;
    for (int i = 0; i < kChordTiles; ++i) {
        const ChordPlace& p = chordPlace(i);
        QRect label(p.labelLeft, p.labelTop, p.labelWidth, 25);
        if (p.labelOnTile) {
            EXPECT_TRUE(tiles[i].contains(label)) << i;
        } else {
            // A label that is not on its tile starts one pixel to the left of the tile's edge.
            EXPECT_EQ(label.left(), tiles[i].left() - 1) << i; // the three labels on their own
        }
        // A tile is 46 pixels each way and must fit whole, so its left can be at most 729 and its
        // top at most 397.
        EXPECT_TRUE(QRect(0, 0, 775, 443).contains(tiles[i])) << i << ": above the glow's resting place";
    }
}

TEST(ChordGrid, LabelsNameTheDefaultKeys) {
    // The table may have been changed by another test, so the defaults are made anew before the
    // texts are compared with them.
    modLists::MakeChordKeys();
    for (int i = 0; i < kChordTiles; ++i) {
        const QString text = QString::fromUtf8(chordPlace(i).text);
        // Two texts differ from the key table on purpose: chord 40 is written "&&", and chord 74
        // is written "SPC", not the "SP" that shownForm gives for a space.
        const QString expected = i == 40   ? QStringLiteral("&&")
                                 : i == 74 ? QStringLiteral("SPC")
                                           : modVars::sChordKeys(i);
        EXPECT_EQ(text, expected) << i;
    }
}

TEST(ChordGrid, BuildOrderHoldsEveryTileOnce) {
    std::set<int> seen(std::begin(kChordTileOrder), std::end(kChordTileOrder));
    // The build order leaves out tiles 0, 1 and 2, which makes 72 of the 75.
    EXPECT_EQ(seen.size(), size_t(72));
    for (int i : {0, 1, 2}) EXPECT_EQ(seen.count(i), 0u);
    for (int i : kHeldBackLabels) EXPECT_FALSE(chordPlace(i).labelOnTile) << i;
}

// Note names, degree labels, the chord table, the egg category tables and the inverse normal.
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>

using namespace modLookups;

// The expected values fit 12 * (digit + 1) plus the letter's offset, with one added for a sharp
// and one taken off for a flat in second place: A3 is 48 + 9 = 57 and Bb3 is 48 + 11 - 1 = 58. A
// first character that is no note letter counts as -24, so H4 is 60 - 24 = 36 and the empty text
// is 12 - 24 = -12. A last character that is no digit counts as octave 0, which makes C 12, and
// C10 ends in 0 and gives 12 too.
TEST(NoteNumberFromLetter, TextsToNumbers) {
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"C4", 60},
        {"C#4", 61},
        {"Db4", 61},
        {"Bb3", 58},
        {"A3", 57},
        {"F5", 77},
        {"Ab3", 56},
        // only the first, second and last characters count
        {"H4", 36},
        {"#4", 36},
        {"C", 12},
        {"C#", 13},
        {"", -12},
        {"C##4", 61},
        {"Cb4", 59},
        {"C10", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(NoteNumberFromLetter(QString::fromLatin1(c.text)), c.number) << c.text;
}

// Any octave folds onto 0 to 11, negative numbers included. The C++ remainder of -1 by 12 is -1,
// so a bare % would not reach the B expected for -1.
TEST(NoteNameFromNumber, PitchClassNames) {
    const struct {
        int n;
        const char* name;
    } cases[] = {
        {0, "C"}, {12, "C"}, {11, "B"}, {61, "C# / Db"}, {70, "A# / Bb"}, {66, "F# / Gb"}, {-1, "B"},
    };
    for (const auto& c : cases) EXPECT_EQ(NoteNameFromNumber(c.n), QString::fromLatin1(c.name)) << c.n;
    // Each two-way name is the sharp and the flat form around " / ", as the statistics window cuts it.
    for (int n : {1, 3, 6, 8, 10}) {
        const QString name = NoteNameFromNumber(n);
        // The cuts below rely on this length: two characters, the three of the separator, two
        // characters. That is why it stops the test instead of only recording a failure.
        ASSERT_EQ(name.size(), 7);
        EXPECT_EQ(name.mid(2, 3), " / ");
        // Going back through NoteNumberFromLetter ties the two functions together. For n = 1 the
        // halves C# and Db become C#4 and Db4, both 61, and 61 % 12 is 1 again.
        EXPECT_EQ(NoteNumberFromLetter(name.left(2) + "4") % 12, n);
        EXPECT_EQ(NoteNumberFromLetter(name.right(2) + "4") % 12, n);
    }
}

// The first flag picks solfege; without it the second flag picks the short form over the long one.
TEST(DegreeLabel, ThreeStyles) {
    const struct {
        int n;
        const char* solfa;
        const char* longName;
        const char* shortName;
    } cases[] = {
        {0, "Do", "Octave (Tonic)", "P8"}, {1, "Di / Ra", "Minor 2nd", "m2"}, {4, "Mi", "Major 3rd", "M3"},
        {6, "Fi / Se", "Tritone", "TT"},   {7, "Sol", "Perfect 5th", "P5"},   {11, "Ti", "Major 7th", "M7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DegreeLabel(c.n, true, false), c.solfa);
        EXPECT_EQ(DegreeLabel(c.n, true, true), c.solfa) << "solfege ignores the second flag";
        EXPECT_EQ(DegreeLabel(c.n, false, false), c.longName);
        EXPECT_EQ(DegreeLabel(c.n, false, true), c.shortName);
    }
    // Degrees outside 0 to 11 give an empty text. They do not wrap round as in NoteNameFromNumber,
    // so 12 is not taken as another octave.
    EXPECT_EQ(DegreeLabel(12, false, true), "");
    EXPECT_EQ(DegreeLabel(-1, true, false), "");
}

namespace {
// One expected chord. The id is the row in all three tables, and tones holds note numbers from low
// to high with 0 in the fourth cell of a triad. props[1] is the mean note times 100, cut to a
// whole number: (60 + 64 + 67) / 3 gives 6366. props[2] is the sum of the squared distances from
// the lowest note: 4 * 4 + 7 * 7 = 65 for C4,E4,G4.
struct ChordRow {
    int id;
    const char* text;
    int tones[4];
    int props[4];
};
// Voicings of one chord share props[0], as rows 0, 5 and 8 do with 1, while props[3] tells the
// voicings apart. Rows 69 to 71 and 72 to 74 have the same tones, so their mean and distance sums
// agree too; only the spelling and props[0], 22 against 23, separate them.
const ChordRow kRows[] = {
    {0, "C4,E4,G4", {60, 64, 67, 0}, {1, 6366, 65, 0}},
    {1, "C4,F4,A4", {60, 65, 69, 0}, {2, 6466, 106, 2}},
    {2, "B3,D4,G4", {59, 62, 67, 0}, {3, 6266, 73, 1}},
    {3, "A3,C4,F4", {57, 60, 65, 0}, {2, 6066, 73, 1}},
    {4, "D4,G4,B4", {62, 67, 71, 0}, {3, 6666, 106, 2}},
    {5, "E4,G4,C5", {64, 67, 72, 0}, {1, 6766, 73, 1}},
    {6, "F4,A4,C5", {65, 69, 72, 0}, {2, 6866, 65, 0}},
    {7, "G4,B4,D5", {67, 71, 74, 0}, {3, 7066, 65, 0}},
    {8, "G4,C5,E5", {67, 72, 76, 0}, {1, 7166, 106, 2}},
    {9, "G4,B4,D5,F5", {67, 71, 74, 77}, {4, 7225, 165, 3}},
    {10, "B3,D4,F4,G4", {59, 62, 65, 67}, {4, 6325, 109, 4}},
    {11, "D4,F4,G4,B4", {62, 65, 67, 71}, {4, 6625, 115, 5}},
    {12, "F4,G4,B4,D5", {65, 67, 71, 74}, {4, 6925, 121, 6}},
    {13, "A3,C4,E4", {57, 60, 64, 0}, {5, 6033, 58, 0}},
    {14, "C4,E4,A4", {60, 64, 69, 0}, {5, 6433, 97, 1}},
    {15, "E4,A4,C5", {64, 69, 72, 0}, {5, 6833, 89, 2}},
    {16, "B3,D4,F4", {59, 62, 65, 0}, {6, 6200, 45, 0}},
    {17, "D4,F4,B4", {62, 65, 71, 0}, {6, 6600, 90, 1}},
    {18, "F4,B4,D5", {65, 71, 74, 0}, {6, 7000, 117, 2}},
    {19, "D4,F4,A4", {62, 65, 69, 0}, {7, 6533, 58, 0}},
    {20, "F4,A4,D5", {65, 69, 74, 0}, {7, 6933, 97, 1}},
    {21, "A3,D4,F4", {57, 62, 65, 0}, {7, 6133, 89, 2}},
    {22, "E4,G4,B4", {64, 67, 71, 0}, {8, 6733, 58, 0}},
    {23, "G4,B4,E5", {67, 71, 76, 0}, {8, 7133, 97, 1}},
    {24, "B3,E4,G4", {59, 64, 67, 0}, {8, 6333, 89, 2}},
    {25, "C4,E4,G4,B4", {60, 64, 67, 71}, {9, 6550, 186, 7}},
    {26, "E4,G4,B4,C5", {64, 67, 71, 72}, {9, 6850, 122, 8}},
    {27, "G4,B4,C5,E5", {67, 71, 72, 76}, {9, 7150, 122, 9}},
    {28, "B3,C4,E4,G4", {59, 60, 64, 67}, {9, 6250, 90, 10}},
    {29, "D4,F4,A4,C5", {62, 65, 69, 72}, {10, 6700, 158, 3}},
    {30, "F4,A4,C5,D5", {65, 69, 72, 74}, {10, 7000, 146, 4}},
    {31, "A3,C4,D4,F4", {57, 60, 62, 65}, {10, 6100, 98, 5}},
    {32, "C4,D4,F4,A4", {60, 62, 65, 69}, {10, 6400, 110, 6}},
    {33, "E4,G4,B4,D5", {64, 67, 71, 74}, {11, 6900, 158, 3}},
    {34, "G4,B4,D5,E5", {67, 71, 74, 76}, {11, 7200, 146, 4}},
    {35, "B3,D4,E4,G4", {59, 62, 64, 67}, {11, 6300, 98, 5}},
    {36, "D4,E4,G4,B4", {62, 64, 67, 71}, {11, 6600, 110, 6}},
    {37, "F4,A4,C5,E5", {65, 69, 72, 76}, {12, 7050, 186, 7}},
    {38, "A4,C5,E5,F5", {69, 72, 76, 77}, {12, 7350, 122, 8}},
    {39, "C4,E4,F4,A4", {60, 64, 65, 69}, {12, 6450, 122, 9}},
    {40, "E4,F4,A4,C5", {64, 65, 69, 72}, {12, 6750, 90, 10}},
    {41, "B3,D4,F4,A4", {59, 62, 65, 69}, {13, 6375, 145, 3}},
    {42, "D4,F4,A4,B4", {62, 65, 69, 71}, {13, 6675, 139, 4}},
    {43, "F4,A4,B4,D5", {65, 69, 71, 74}, {13, 6975, 133, 5}},
    {44, "A4,B4,D5,F5", {69, 71, 74, 77}, {13, 7275, 93, 6}},
    {45, "A3,C#4,E4", {57, 61, 64, 0}, {14, 6066, 65, 0}},
    {46, "C#4,E4,A4", {61, 64, 69, 0}, {14, 6466, 73, 1}},
    {47, "E4,A4,C#5", {64, 69, 73, 0}, {14, 6866, 106, 2}},
    {48, "D4,F#4,A4", {62, 66, 69, 0}, {15, 6566, 65, 0}},
    {49, "F#4,A4,D5", {66, 69, 74, 0}, {15, 6966, 73, 1}},
    {50, "A3,D4,F#4", {57, 62, 66, 0}, {15, 6166, 106, 2}},
    {51, "E4,G#4,B4", {64, 68, 71, 0}, {16, 6766, 65, 0}},
    {52, "G#4,B4,E5", {68, 71, 76, 0}, {16, 7166, 73, 1}},
    {53, "B3,E4,G#4", {59, 64, 68, 0}, {16, 6366, 106, 2}},
    {54, "Bb3,D4,F4", {58, 62, 65, 0}, {17, 6166, 65, 0}},
    {55, "D4,F4,Bb4", {62, 65, 70, 0}, {17, 6566, 73, 1}},
    {56, "F4,Bb4,D5", {65, 70, 74, 0}, {17, 6966, 106, 2}},
    {57, "Ab3,C4,Eb4", {56, 60, 63, 0}, {18, 5966, 65, 0}},
    {58, "C4,Eb4,Ab4", {60, 63, 68, 0}, {18, 6366, 73, 1}},
    {59, "Eb4,Ab4,C5", {63, 68, 72, 0}, {18, 6766, 106, 2}},
    {60, "Db4,F4,Ab4", {61, 65, 68, 0}, {19, 6466, 65, 0}},
    {61, "F4,Ab4,Db5", {65, 68, 73, 0}, {19, 6866, 73, 1}},
    {62, "Ab3,Db4,F4", {56, 61, 65, 0}, {19, 6066, 106, 2}},
    {63, "Eb4,G4,Bb4", {63, 67, 70, 0}, {20, 6666, 65, 0}},
    {64, "G4,Bb4,Eb5", {67, 70, 75, 0}, {20, 7066, 73, 1}},
    {65, "Bb3,Eb4,G4", {58, 63, 67, 0}, {20, 6266, 106, 2}},
    {66, "B3,D#4,F#4", {59, 63, 66, 0}, {21, 6266, 65, 0}},
    {67, "D#4,F#4,B4", {63, 66, 71, 0}, {21, 6666, 73, 1}},
    {68, "F#4,B4,D#5", {66, 71, 75, 0}, {21, 7066, 106, 2}},
    {69, "F#4,A#4,C#5", {66, 70, 73, 0}, {22, 6966, 65, 0}},
    {70, "A#3,C#4,F#4", {58, 61, 66, 0}, {22, 6166, 73, 1}},
    {71, "C#4,F#4,A#4", {61, 66, 70, 0}, {22, 6566, 106, 2}},
    {72, "Gb4,Bb4,Db5", {66, 70, 73, 0}, {23, 6966, 65, 0}},
    {73, "Bb3,Db4,Gb4", {58, 61, 66, 0}, {23, 6166, 73, 1}},
    {74, "Db4,Gb4,Bb4", {61, 66, 70, 0}, {23, 6566, 106, 2}},
};
} // namespace

TEST(ChordTable, AllRowsTonesAndProperties) {
    // No expected cell is -9, so a cell that MakeChords leaves unwritten shows up. This matters
    // most for the unused fourth tone, which has to be written as 0.
    modVars::KordTones.fill(-9);
    modVars::KordProperties.fill(-9);
    MakeChords();
    ASSERT_EQ(std::size(kRows), 75u);
    for (const auto& row : kRows) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(kChordTexts[row.id], row.text);
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(modVars::KordTones(row.id, j), row.tones[j]) << "chord " << row.id << " cell " << j;
            EXPECT_EQ(modVars::KordProperties(row.id, j), row.props[j]) << "chord " << row.id << " column " << j;
        }
    }
    // Building again changes nothing.
    const auto tones = modVars::KordTones;
    const auto props = modVars::KordProperties;
    MakeChords();
    EXPECT_TRUE(tones == modVars::KordTones);
    EXPECT_TRUE(props == modVars::KordProperties);
}

namespace {
// Stores each game as fields 0 to 2 at middle index 0 of its own record. Field 1 is the score that
// ChordCalcHighs ranks by. The first size is the last record's index, not a count, so the list
// needs at least one game.
void setRecords(const std::vector<std::array<double, 3>>& games) {
    modScores::dChordStats.resize(int(games.size()) - 1, 3, 49);
    for (size_t r = 0; r < games.size(); ++r)
        for (int f = 0; f < 3; ++f) modScores::dChordStats(int(r), 0, f) = games[r][f];
}
} // namespace

TEST(ChordCalcHighs, TopTenFromRecords) {
    setRecords({{1000.5, 500, 30}, {2000, 900, 50}, {3000, 700, 40}});
    // Old scores higher than any in the records: a row that ChordCalcHighs fails to overwrite
    // would stand out. Rows without a game must come back as 0, -1, -1.
    for (int k = 0; k < 10; ++k) modScores::iChordTop(k, 1) = 12345;
    ChordCalcHighs();
    const double expected[10][3] = {{2000, 900, 50}, {3000, 700, 40}, {1000.5, 500, 30}, {0, -1, -1}, {0, -1, -1},
                                    {0, -1, -1},     {0, -1, -1},     {0, -1, -1},       {0, -1, -1}, {0, -1, -1}};
    for (int k = 0; k < 10; ++k)
        for (int f = 0; f < 3; ++f) EXPECT_EQ(modScores::iChordTop(k, f), expected[k][f]) << k << "," << f;

    // Twelve games: only the ten best, best first; equal scores keep their game order.
    std::vector<std::array<double, 3>> games;
    // 7 and 12 share no factor, so (r * 7) % 12 takes each value from 0 to 11 once and the scores
    // are 0 to 1100 in mixed order. Field 0 is r + 1, which later identifies the game.
    for (int r = 0; r < 12; ++r) games.push_back({double(r + 1), double((r * 7) % 12) * 100, double(r)});
    // Game 11 had 500 and now ties with game 3 at 900. The sorted list therefore has 900 twice and
    // no 500, and the scores 100 and 0 fall off the end.
    games[11][1] = games[3][1];
    setRecords(games);
    ChordCalcHighs();
    std::vector<double> scores;
    for (int k = 0; k < 10; ++k) scores.push_back(modScores::iChordTop(k, 1));
    EXPECT_EQ(scores, (std::vector<double>{1100, 1000, 900, 900, 800, 700, 600, 400, 300, 200}));
    // Field 0 is one more than the index, so game 3 shows as 4 and game 11 as 12. An unstable sort
    // could swap them.
    EXPECT_EQ(modScores::iChordTop(2, 0), 4); // the older of the two games at 900 first
    EXPECT_EQ(modScores::iChordTop(3, 0), 12);

    // The starting all-zero record that a statistics file begins with is no game.
    setRecords({{0, 0, 0}, {5000, 300, 20}});
    ChordCalcHighs();
    EXPECT_EQ(modScores::iChordTop(0, 1), 300);
    // The zero record must not take second place with a score of 0; the row stays a filler with
    // -1.
    EXPECT_EQ(modScores::iChordTop(1, 1), -1);
    setRecords({{0, 0, 0}});
    ChordCalcHighs();
    EXPECT_EQ(modScores::iChordTop(0, 1), -1);

    // A damaged score that is not a number ranks last.
    setRecords({{1, std::nan(""), 1}, {2, 300, 2}});
    ChordCalcHighs();
    EXPECT_EQ(modScores::iChordTop(0, 1), 300);
    // NaN is not equal even to itself, so EXPECT_EQ could not match it. Comparisons with NaN are
    // false as well, so a sort by plain > has no consistent order for it. The damaged game still
    // counts as a game and comes before the -1 fillers.
    EXPECT_TRUE(std::isnan(modScores::iChordTop(1, 1)));
    EXPECT_EQ(modScores::iChordTop(2, 1), -1);
}

// Level n has n boundaries between 0 and 180 and so n + 1 categories. EggArray gives one egg
// number for each, EggArrayStats the widths in units of 15: level 1 cuts at 75, giving 75 / 15 = 5
// and 105 / 15 = 7.
TEST(EggArray, RowsForEveryLevel) {
    EXPECT_EQ(EggArray(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(EggArray(3), (std::vector<int>{5, 8, 10, 3}));
    EXPECT_EQ(EggArray(11), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(EggArrayStats(1), (std::vector<int>{5, 7}));
    EXPECT_EQ(EggArrayStats(7), (std::vector<int>{1, 2, 2, 2, 1, 2, 1, 1}));
    // Every row's widths match the sorted boundaries they come from.
    const int bounds[11] = {75, 120, 45, 150, 15, 105, 165, 30, 90, 135, 60};
    for (int n = 1; n <= 11; ++n) {
        const auto eggs = EggArray(n);
        const auto widths = EggArrayStats(n);
        // Both sizes are asserted because the loop below indexes widths up to n.
        ASSERT_EQ(eggs.size(), size_t(n + 1)) << n;
        ASSERT_EQ(widths.size(), size_t(n + 1)) << n;
        for (int e : eggs) EXPECT_TRUE(e >= 1 && e <= 15) << n;
        // A level uses the first n boundaries in the order listed, so each level keeps the cuts of
        // the one before and adds one. For n = 3 they sort to 45, 75, 120, and with the closing
        // 180 the widths are 45, 30, 45 and 60, or 3, 2, 3 and 4 units.
        std::vector<int> cuts(bounds, bounds + n);
        std::sort(cuts.begin(), cuts.end());
        cuts.push_back(180);
        int from = 0;
        for (int k = 0; k <= n; ++k) {
            EXPECT_EQ(widths[k] * 15, cuts[k] - from) << "n " << n << " category " << k;
            from = cuts[k];
        }
    }
    // Levels outside 1 to 11 give empty lists. The largest int is included because n + 1 would
    // overflow on it.
    for (int n : {0, 12, -1, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(EggArray(n).empty()) << n;
        EXPECT_TRUE(EggArrayStats(n).empty()) << n;
    }
}

// Takes a proportion and the number of trials behind it. The quantile of exactly 0 or 1 is
// infinite, so these become 0.5 / n and 1 - 0.5 / n: 0 over 20 is read as 0.025 and gives
// -1.959964, and 0 over 80 as 0.00625.
TEST(NormSInv, ReferenceQuantiles) {
    const struct {
        double p;
        int n;
        double z;
    } cases[] = {
        {0.5, 20, 0.0},           {0.5, 1, 0.0},
        {0.975, 20, 1.959964},    {0.025, 20, -1.959964},
        {0.0, 20, -1.959964},     {1.0, 20, 1.959964}, // moved half a trial inward
        {0.0, 80, -2.497705},     {1.0, 80, 2.497705}, // lower and upper tails
        {0.8413447, 10, 1.0},     {0.1586553, 10, -1.0},
        {0.001, 10, -3.090232},   {0.999, 10, 3.090232},
        {0.02425, 10, -1.972961}, {0.02424, 10, -1.973137}, // both sides of the tail boundary
    };
    // The table has six decimals, so its own rounding takes up to 5e-7 of the tolerance.
    for (const auto& c : cases) EXPECT_NEAR(NormSInv(c.p, c.n), c.z, 2e-6) << c.p << " over " << c.n;
}

TEST(NormSInv, FiniteForEveryProportionAndOutOfRange) {
    // With one trial, half a trial is already 0.5. For 0 and -5 half a trial makes no usable
    // proportion, yet the result must still be finite.
    for (int n : {1, 10, 20, 1000, std::numeric_limits<int>::max(), 0, -5}) {
        for (int i = 0; i <= 1000; ++i) EXPECT_TRUE(std::isfinite(NormSInv(i / 1000.0, n))) << i << " over " << n;
        // The smallest positive double is not equal to 0, so a test for exactly 0 does not catch
        // it. Its logarithm is still finite, about -744.
        EXPECT_TRUE(std::isfinite(NormSInv(std::numeric_limits<double>::denorm_min(), n)));
    }
    // A huge count moves 0 and 1 only a little inward, on the right side.
    EXPECT_LT(NormSInv(0.0, std::numeric_limits<int>::max()), -6.0);
    // Half a trial is about 2.3e-10 here, which lies near 6.2 on either side. Doubling this count
    // as an int would overflow and could push the proportion to the wrong side.
    EXPECT_GT(NormSInv(1.0, std::numeric_limits<int>::max()), 6.0);
    // A proportion outside 0 to 1 gives the marker -10000. NaN fails both p < 0 and p > 1, so
    // range checks written that way would let it through.
    for (double p : {-0.1, 1.5, std::nan("")}) EXPECT_EQ(NormSInv(p, 20), -10000.0) << p;
}

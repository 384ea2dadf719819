/*
 * Turns note texts into numbers, builds the chord table and its measures, ranks chord scores and
 * serves the egg-category and statistics helpers. A chord id is the common index of the texts, the
 * position codes and the chroma-class ranges, so a chord added or moved in one must be matched in
 * the others. MakeChords parses the texts into modVars::KordTones and then runs MakeChordProps,
 * which reads those tones back and so needs them filled first.
 */
#include "shared/modLookupsMusic.h"
#include "shared/EggCategories.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace modLookups {

// Letter values are those of octave 1, and each octave above adds 12: "Db4" is 26 - 1 + 12 * 3 =
// 61. An empty text gives -12.
int NoteNumberFromLetter(const QString& note) {
    int accidental = 0;
    if (note.size() >= 2) {
        if (note[1] == QLatin1Char('#')) accidental = 1;
        else if (note[1] == QLatin1Char('b')) accidental = -1;
    }
    int letter = 0;
    if (!note.isEmpty()) {
        switch (note[0].unicode()) {
        case 'C': letter = 24; break;
        case 'D': letter = 26; break;
        case 'E': letter = 28; break;
        case 'F': letter = 29; break;
        case 'G': letter = 31; break;
        case 'A': letter = 33; break;
        case 'B': letter = 35; break;
        default: break;
        }
    }
    int octave = 0;
    if (!note.isEmpty()) {
        // Just one digit is read, so "C10" counts as octave 0.
        const QChar last = note[note.size() - 1];
        if (last >= QLatin1Char('0') && last <= QLatin1Char('9')) octave = last.unicode() - '0';
    }
    return letter + accidental + 12 * (octave - 1);
}

QString NoteNameFromNumber(int n) {
    static const char* const names[12] = {"C",       "C# / Db", "D",       "D# / Eb", "E",       "F",
                                          "F# / Gb", "G",       "G# / Ab", "A",       "A# / Bb", "B"};
    // A C++ remainder keeps the sign of n, hence the second step: -1 becomes -1 + 12 = 11, "B".
    return QString::fromLatin1(names[((n % 12) + 12) % 12]);
}

QString DegreeLabel(int n, bool solfege, bool shortNames) {
    static const char* const solfa[12] = {"Do",      "Di / Ra", "Re",      "Ri / Me", "Mi",      "Fa",
                                          "Fi / Se", "Sol",     "Si / Le", "La",      "Li / Te", "Ti"};
    static const char* const longNames[12] = {"Octave (Tonic)", "Minor 2nd",   "Major 2nd", "Minor 3rd",
                                              "Major 3rd",      "Perfect 4th", "Tritone",   "Perfect 5th",
                                              "Minor 6th",      "Major 6th",   "Minor 7th", "Major 7th"};
    static const char* const shortList[12] = {"P8", "m2", "M2", "m3", "M3", "P4", "TT", "P5", "m6", "M6", "m7", "M7"};
    // Degrees are not wrapped as note numbers are: 12 gives "", not the octave's label.
    if (n < 0 || n > 11) return QString();
    const char* const* table = solfege ? solfa : (shortNames ? shortList : longNames);
    return QString::fromLatin1(table[n]);
}

// clang-format off
const char* const kChordTexts[kChordCount] = {
    // C, F and G major in all positions, interleaved
    "C4,E4,G4", "C4,F4,A4", "B3,D4,G4", "A3,C4,F4", "D4,G4,B4", "E4,G4,C5", "F4,A4,C5", "G4,B4,D5",
    "G4,C5,E5",
    // dominant seventh on G
    "G4,B4,D5,F5", "B3,D4,F4,G4", "D4,F4,G4,B4", "F4,G4,B4,D5",
    // A minor, B diminished, D minor, E minor
    "A3,C4,E4", "C4,E4,A4", "E4,A4,C5", "B3,D4,F4", "D4,F4,B4", "F4,B4,D5", "D4,F4,A4", "F4,A4,D5",
    "A3,D4,F4", "E4,G4,B4", "G4,B4,E5", "B3,E4,G4",
    // the sevenths on C, D, E, F and B
    "C4,E4,G4,B4", "E4,G4,B4,C5", "G4,B4,C5,E5", "B3,C4,E4,G4", "D4,F4,A4,C5", "F4,A4,C5,D5",
    "A3,C4,D4,F4", "C4,D4,F4,A4", "E4,G4,B4,D5", "G4,B4,D5,E5", "B3,D4,E4,G4", "D4,E4,G4,B4",
    "F4,A4,C5,E5", "A4,C5,E5,F5", "C4,E4,F4,A4", "E4,F4,A4,C5", "B3,D4,F4,A4", "D4,F4,A4,B4",
    "F4,A4,B4,D5", "A4,B4,D5,F5",
    // A, D, E and B-flat major
    "A3,C#4,E4", "C#4,E4,A4", "E4,A4,C#5", "D4,F#4,A4", "F#4,A4,D5", "A3,D4,F#4", "E4,G#4,B4",
    "G#4,B4,E5", "B3,E4,G#4", "Bb3,D4,F4", "D4,F4,Bb4", "F4,Bb4,D5",
    // A-flat, D-flat, E-flat and B major
    "Ab3,C4,Eb4", "C4,Eb4,Ab4", "Eb4,Ab4,C5", "Db4,F4,Ab4", "F4,Ab4,Db5", "Ab3,Db4,F4", "Eb4,G4,Bb4",
    "G4,Bb4,Eb5", "Bb3,Eb4,G4", "B3,D#4,F#4", "D#4,F#4,B4", "F#4,B4,D#5",
    // F-sharp and G-flat major
    "F#4,A#4,C#5", "A#3,C#4,F#4", "C#4,F#4,A#4", "Gb4,Bb4,Db5", "Bb3,Db4,Gb4", "Db4,Gb4,Bb4",
};
// clang-format on

namespace {
// Root position, inversions of triads (0..2), of minor-seventh chords (3..6) and of
// major-seventh chords (7..10).
// clang-format off
constexpr int kPositionCodes[kChordCount] = {
    0, 2, 1, 1, 2, 1, 0, 0, 2,                                    // C, F, G
    3, 4, 5, 6,                                                   // G7
    0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,                           // Am, Bdim, Dm, Em
    7, 8, 9, 10, 3, 4, 5, 6, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4, 5, 6, // Cmaj7, Dm7, Em7, Fmaj7, Bm7b5
    0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,                           // A, D, E, Bb
    0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,                           // Ab, Db, Eb, B
    0, 1, 2, 0, 1, 2,                                             // F#, Gb
};
// clang-format on

int chromaClass(int id) {
    // Ids 0 to 8 interleave three chords, so their classes need a table: 1 for C, 2 for F, 3 for
    // G.
    if (id <= 8) {
        static constexpr int first[9] = {1, 2, 3, 2, 3, 1, 2, 3, 1};
        return first[id];
    }
    if (id <= 12) return 4;
    // From here on the positions of a chord sit side by side and integer division numbers the
    // blocks, three ids for a triad and four for a seventh chord. Id 44 gives 9 + 19 / 4 = 13, and
    // id 45 starts class 14.
    if (id <= 24) return 5 + (id - 13) / 3;
    if (id <= 44) return 9 + (id - 25) / 4;
    return 14 + (id - 45) / 3;
}
} // namespace

void MakeChords() {
    for (int i = 0; i < kChordCount; ++i) {
        QString rest = QString::fromLatin1(kChordTexts[i]);
        bool more = true;
        // All four cells are written for each chord. A triad's fourth becomes 0, the mark by which
        // MakeChordProps tells it from a seventh chord.
        for (int j = 0; j <= 3; ++j) {
            // Cells after the last note hold 0: no tone.
            if (!more) {
                modVars::KordTones(i, j) = 0;
                continue;
            }
            const int comma = rest.indexOf(QLatin1Char(','));
            modVars::KordTones(i, j) = NoteNumberFromLetter(comma >= 0 ? rest.left(comma) : rest);
            more = comma >= 0;
            rest = rest.mid(comma + 1);
        }
    }
    MakeChordProps();
}

void MakeChordProps() {
    int squares[12];
    for (int k = 0; k < 12; ++k) squares[k] = k * k;
    for (int i = 0; i < kChordCount; ++i) {
        const int tones = modVars::KordTones(i, 3) == 0 ? 3 : 4;
        const double sum = double(modVars::KordTones(i, 0)) + modVars::KordTones(i, 1) + modVars::KordTones(i, 2) +
                           modVars::KordTones(i, 3);
        // Mean pitch in hundredths of a semitone, rounded down: C4,E4,G4 sums to 191, and 191 / 3
        // * 100 gives 6366. A triad's 0 cell adds nothing to the sum.
        modVars::KordProperties(i, 1) = int(std::floor(sum / tones * 100.0));
        int structure = 0;
        for (int j = 1; j <= 3; ++j) {
            // Distances are taken from the lowest tone, so inversions differ: C4,E4,G4 gives 16 +
            // 49 = 65, E4,G4,C5 gives 9 + 64 = 73. A triad's 0 cell yields a negative distance,
            // which the clamp turns into 0; it also keeps the index inside squares.
            const int d = std::clamp(modVars::KordTones(i, j) - modVars::KordTones(i, 0), 0, 11);
            structure += squares[d];
        }
        modVars::KordProperties(i, 2) = structure;
        modVars::KordProperties(i, 0) = chromaClass(i);
        modVars::KordProperties(i, 3) = kPositionCodes[i];
    }
}

void ChordCalcHighs() {
    // A record dated 0 is the statistics file's starting record, not a game: it never ranks.
    std::vector<int> order;
    for (int r = 0; r <= modScores::dChordStats.UBound(1); ++r)
        if (modScores::isPlayedChordDate(modScores::dChordStats(r, 0, 0))) order.push_back(r);
    const int records = int(order.size());
    // A score that is not a number (a damaged file) ranks below every other.
    auto score = [](int r) {
        // NaN compares false with everything, which would break the strict ordering
        // std::stable_sort requires, so minus infinity stands in for it.
        const double v = modScores::dChordStats(r, 0, 1);
        return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return score(a) > score(b); });
    for (int k = 0; k <= 9; ++k) {
        if (k < records) {
            for (int f = 0; f <= 2; ++f) modScores::iChordTop(k, f) = modScores::dChordStats(order[k], 0, f);
        } else {
            // The -1 keeps an unused row apart from a real score of 0.
            modScores::iChordTop(k, 0) = 0;
            modScores::iChordTop(k, 1) = -1;
            modScores::iChordTop(k, 2) = -1;
        }
    }
}

// The entries a level uses are not in ascending order: level index 2 takes 75, 120, 45. The rows
// of EggArrayStats are the gaps between these same prefixes once sorted, so changing the order
// here means changing those rows.
void FillPaintCatBown() {
    static const int bounds[11] = {75, 120, 45, 150, 15, 105, 165, 30, 90, 135, 60};
    for (int k = 0; k <= 10; ++k) modVars::iPaintCatBown(k) = bounds[k];
}

std::vector<int> EggArray(int n) {
    if (n < 1 || n > kMaxCategoryBounds) return {};
    const int* row = kCategoryEggs[n - 1];
    return std::vector<int>(row, row + n + 1);
}

// For n = 2 the boundaries 75 and 120 cut 0..180 into 75, 45 and 60, which in steps of 15 are 5, 3
// and 4.
std::vector<int> EggArrayStats(int n) {
    static const std::vector<int> rows[11] = {
        {5, 7},
        {5, 3, 4},
        {3, 2, 3, 4},
        {3, 2, 3, 2, 2},
        {1, 2, 2, 3, 2, 2},
        {1, 2, 2, 2, 1, 2, 2},
        {1, 2, 2, 2, 1, 2, 1, 1},
        {1, 1, 1, 2, 2, 1, 2, 1, 1},
        {1, 1, 1, 2, 1, 1, 1, 2, 1, 1},
        {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    };
    if (n < 1 || n > 11) return {};
    return rows[n - 1];
}

// The correction for 0 and 1 comes before the formulas are chosen, so those proportions never
// reach a logarithm of 0.
double NormSInv(double p, int n) {
    // Acklam's rational approximation of the inverse normal distribution.
    static constexpr double a[6] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                                    1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[5] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                    6.680131188771972e+01, -1.328068155288572e+01};
    static constexpr double c[6] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                    -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[4] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                    3.754408661907416e+00};
    constexpr double pLow = 0.02425, pHigh = 1.0 - pLow;

    // A proportion of none or all of the trials counts as half a trial inward. With no trials
    // at all the correction is that of a single trial. 2n is taken in Double so a large
    // count cannot overflow.
    const double e = 1.0 / (2.0 * std::max(n, 1));
    // With n = 10, e is 0.05: p of 0 becomes 0.05 and gives about -1.645, p of 1 becomes 0.95 and
    // gives about 1.645. With n = 0, e is 0.5 and both give 0.
    if (p == 0.0) p = e;
    else if (p == 1.0) p = 1.0 - e;
    // Written as a negated test so that NaN, for which both comparisons are false, is caught too.
    if (!(p >= 0.0 && p <= 1.0)) return -10000.0;

    auto tail = [&](double q) {
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    };
    if (p < pLow) return tail(std::sqrt(-2.0 * std::log(p)));
    // The curve is symmetric about 0.5, so the upper end reuses the lower tail's formula on 1 - p
    // and flips the sign.
    if (p > pHigh) return -tail(std::sqrt(-2.0 * std::log(1.0 - p)));
    // The central formula is odd in q, so p = 0.5 gives exactly 0.
    const double q = p - 0.5, r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

} // namespace modLookups

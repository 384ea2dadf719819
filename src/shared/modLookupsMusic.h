#pragma once
// Music tables: note texts and numbers, pitch-class names, scale-degree labels, the chord
// table, the egg category tables and the inverse normal used by the sensitivity scores.
#include <QString>
#include <vector>

namespace modLookups {

// "C4" 60, "C#4"/"Db4" 61, "Bb3" 58. Only the first, second and last characters count:
// letter (0 when none of C D E F G A B), accidental "#" or "b", octave digit (0 when none).
int NoteNumberFromLetter(const QString& note);
// "C", "C# / Db", ... for n reduced modulo 12 (negative numbers too).
QString NoteNameFromNumber(int n);
// Solfege when `solfege`, else short ("P8", "m2") or long ("Octave (Tonic)") names.
// Degrees outside 0..11 give "".
QString DegreeLabel(int n, bool solfege, bool shortNames);

constexpr int kChordCount = 75;
// The chord texts in id order, lowest tone first ("C4,E4,G4").
extern const char* const kChordTexts[kChordCount];

// Fills modVars::KordTones from the chord texts, then the properties.
void MakeChords();
// Fills modVars::KordProperties (chroma class, height, structure class, position code).
void MakeChordProps();
// Rebuilds modScores::iChordTop from modScores::dChordStats: the ten best scores, best
// first; equal scores keep their record order; missing rows are date 0, score -1, distance -1.
// Records dated 0 (the starting all-zero record) are no games and are left out.
void ChordCalcHighs();

// Fills modVars::iPaintCatBown with the egg-dyeing game's eleven pitch-category boundaries in
// the order in which the levels add them (level index k uses the first k + 1).
void FillPaintCatBown();
// Egg picture numbers (1..15) of the n + 1 categories cut by n boundaries, from the one table in
// shared/EggCategories.h; empty outside 1..11.
std::vector<int> EggArray(int n);
// Widths of those categories in steps of 15 pitches (each row adds up to 12); empty outside 1..11.
std::vector<int> EggArrayStats(int n);

// Inverse standard normal of a proportion p counted over n trials. p of exactly 0 or 1 is
// moved 1/(2n) inward so the result stays finite; p outside 0..1 (or NaN) gives -10000.
double NormSInv(double p, int n);

} // namespace modLookups

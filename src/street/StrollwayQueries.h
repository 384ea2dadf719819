#pragma once
// The street game's sounds without the window: the catalogue of 536 sound queries in difficulty
// order, the look-ups that read a query's name word by word, the note rows built from every
// name, and the choice of the sound that one egg plays. Randomness is passed in as a Draw, so
// tests script or seed it; the window hands in the shared generator.
//
// Rows. A query's rows are (offset in semitones from the note that carries the egg's pitch,
// onset tick, duration in ticks), closed by an end row (-1000, length, 0). An egg's rows are
// (MIDI note, onset, duration, velocity), closed by an end row whose note is below -100.
#include "shared/Draw.h"
#include "shared/modVars.h"
#include <QString>
#include <array>
#include <vector>

namespace strollway {

using draw::Draw;

constexpr int kEndMark = -1000; // field 0 of an end row in the tables
constexpr int kEndBelow = -100; // a note below this ends a sound
constexpr int kQueryCount = 536;
constexpr int kBeat = 2; // ticks per beat
// Rows a sound can need, its end row included: the longest progression has 18 notes.
constexpr int kSoundRows = 19;

// ---- the catalogue
struct Catalogue {
    std::vector<QString> names;   // 0..535 in difficulty order
    std::array<int, 2> octLoop{}; // the bounds of the second pass of the basic block: 50, 99
    int release = 0;              // the level that opens the next pitch: 119
};
Catalogue buildQryNames();

// ---- look-ups of a name
enum class Order { Harmonic = 0, Ascending = 1, Descending = 2, Random = 3, Paired = 4 };
enum Type {
    kTriad = 0,
    kSeventh = 1,
    kFour = 2,
    kFive = 3,
    kSix = 4,
    kSeconds = 5,
    kThirds = 6,
    kFourths = 7,
    kFifths = 8,
    kSixths = 9,
    kSevenths = 10
};
constexpr int kQualityRandom = 7; // random clusters and random intervals
constexpr int kQualityPaired = 8; // paired intervals

int isInterval(const QString& name); // 0..6 for the single tone and the six intervals, else -1
bool isProg(const QString& name);
int chordLookType(const QString& name);                  // Type
int chordLookStructure(const QString& name, bool triad); // template row 0..6, or 7, 8
int chordLookNotePos(const QString& name);               // the row carrying the egg's pitch, 0..5
Order chordLookPlayOrder(const QString& name);

// The chord templates: tones above the root by quality.
extern const int kTriadTones[5][2];
extern const int kSeventhTones[7][3];

// The chords of a progression text ("5m-2m-4"), each as root, middle and top offsets, with the
// major tonic chord after the steps when `intro` is not 0 and before them when it is.
std::vector<std::array<int, 3>> chordParse(const QString& text, int intro);

// ---- note rows
// The rows of every query, (query, row, field 0..2): bounds (535, 6, 2), widened where a
// progression needs more rows. The single tone and the intervals keep zero rows.
modVars::IntArray3 buildQrySounds(const std::vector<QString>& names, const Draw& draw);

// ---- the sound of one egg
struct EggSound {
    int query = 0;                        // the query played, 0..535
    bool prog = false;                    // a chord progression
    int pitchClass = 0;                   // the pitch class the sound is built on
    std::vector<std::array<int, 4>> rows; // notes and the end row
};
// Every query whose notes leave some pitch class other than the target's free, so a distractor
// can be found for it (only the progressions on "2m-3m-6-4-5" cover all twelve).
std::vector<bool> distractorAdmitted(const std::vector<QString>& names, const modVars::IntArray3& rows);
EggSound eggSdChoose(bool isTarget, int level, int targetPitch, const Catalogue& catalogue,
                     const modVars::IntArray3& rows, const std::vector<bool>& admitted, const Draw& draw);

} // namespace strollway

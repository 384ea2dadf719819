#pragma once
// The rules of the interval game that do not need the window: level tiers and captions, which
// tiles a level offers, the draw of each box's question, what a box sounds, how an answer is
// judged and scored, the animation speed factor and the stepped-movement rule. The window's
// methods call these, so tests and the benchmark can drive them without a window.
#include "shared/Draw.h"
#include "shared/FlightStep.h"
#include <QString>
#include <array>
#include <vector>

namespace harmonic {

using draw::Draw;

// The game's name, as its windows and message boxes give it, and its number among the games.
inline constexpr auto kGameName = "Interval Boxlift";
constexpr int kGameNumber = 1;

// The intervals in semitones in the order in which the levels introduce them.
using Order = std::array<int, 12>;

// The shared order of the levels' intervals (modVars::IntervalLevelNotes).
Order levelOrder();

// ---- modes and phases
// The mode of a box (the window's iLevCycle). The levels come in tiers of twelve, and tier t
// plays mode t; from tier 8 ("Everything", levels 97 on) each box draws a mode from 2 to 7.
enum Mode : int {
    kTwoNote = 0,         // the interval's two notes together, on middle C
    kOneNote = 1,         // one note against the cadence's key, middle C
    kTwoNoteAdvanced = 2, // as kTwoNote on a drawn key
    kOneNoteAdvanced = 3, // as kOneNote on a drawn key
    kAscending = 4,       // the key, then the note above it
    kDescending = 5,      // the key, then the note below it
    kDoubleNotes = 6,     // two notes over the key, answered with two cargo tiles
    kCombinations = 7,    // two cargo tiles and the label of their distance
    kEverything = 8,      // the tier whose boxes draw their modes
};
bool isClawMode(int mode);        // 1, 3, 6, 7 come by claw after a cadence
bool isCargoMode(int mode);       // 6, 7 are answered with cargo tiles
bool isLabelMode(int mode);       // 0..5 are answered with one label tile
bool isOneNoteMode(int mode);     // 1, 3: one note against the key's cadence
bool isMelodicMode(int mode);     // 4, 5: the second note follows the key
bool secondNoteFollows(int mode); // 4..7: a second note sounds once the box stands at the station

// The two phases of a level (the window's LoadCycle): a full load turns the first phase into
// the double-score phase, whose points count twice, and the next full load into the next level.
constexpr int kFirstPhase = 0;
constexpr int kDoublePhase = 1;
int phaseFactor(int loadCycle); // 1, or 2 in the double-score phase

// The game types (modVars::HarmonyGameType), each with its own score tables.
constexpr int kListeningGame = 0;
constexpr int kSingingGame = 1; // named by the high-score table; nothing here sets it

// Animation roughness (modVars::HarmonyAnimRuf): screen pixels per designed pixel of a step.
constexpr int kSmooth = 1;
constexpr int kRough = 2;

// Instruments the Options menu names (General MIDI programs from 1).
constexpr int kPiano = 1;
constexpr int kGuitar = 25;

// ---- levels
constexpr int kLevelsPerTier = 12;
constexpr int kLastTieredLevel = 96;               // above it every box draws its mode
constexpr int kCustomLevel = 20000;                // levels from here stand for the custom game
int tierOf(int level);                             // (level - 1) div 12, not capped
int tierIndex(int level);                          // tierOf, held to the named tiers 0..8
int firstLevelOfTier(int level);                   // the first level of the tier that holds `level`
QString modeName(int mode);                        // 0..8; "" outside
QString captionFor(int level);                     // "Interval Boxlift - " + the tier's name (8 and up: "Everything")
QString levelTypeName(int level);                  // the tier's name in the level dialog ("Two Notes")
int newestInterval(int level, const Order& order); // the interval a level adds, in semitones

struct TileStates {
    std::array<bool, 12> label{}; // by tile index (interval - 1)
    std::array<bool, 12> cargo{};
};
TileStates tilesFor(int level, int loadCycle, const Order& order);

// ---- the question of one box
struct Question {
    int mode = 0;      // 0..7
    int interval = 0;  // semitones above the key
    int interval2 = 0; // second tone of modes 6 and 7
    int key = 60;      // root note
};
// Draws mode, interval(s) and key for a box; `interval2` is kept from `previous` in modes 0..5.
Question pickRandomNotes(int level, int loadCycle, const Question& previous, const Order& order, const Draw& draw);
// The cadence's chord numbers: tonic, subdominant, dominant.
std::array<int, 3> cadenceFor(const Draw& draw);

// The player's answer to a box: the label tile chosen and the cargo tiles loaded, -1 for none.
struct Answer {
    int label = -1;               // tile index (interval - 1)
    int cargo0 = -1, cargo1 = -1; // the first and the second cargo tile
};

// ---- sounding
struct Offsets {
    int first = 0, second = 0;
};
// Offsets above the key: at the label station the question, away from it the answer carried.
Offsets soundingOffsets(bool atStation, const Question& q, const Answer& a);
// Whether the key + second note starts together with the main note.
bool soundsSecondTogether(bool atStation, int mode);
constexpr int kNoOctave = -50;
// The octave shift of a one-note box, drawn at its first sounding in the double-score phase.
// Returns kNoOctave when none is drawn (the shift is then 0).
int drawOctaveShift(int mode, int loadCycle, int first, int newest, const Draw& draw);

// ---- answers
// The label tile answered by a typed key: entry j of the key table names j semitones
// (entry 0 the octave); the highest matching entry decides. -1 when none matches.
int tileForKey(const QString& key, const std::array<QString, 12>& keys);
bool checkGuess(const Question& q, const Answer& a);
int spitTile(int guess0, int guess1); // the label named by two cargo tiles

// ---- scoring
// What a score is for: a right answer's tile (0..11, a cargo's included), or one of these.
constexpr int kFullLoad = 50;
constexpr int kFullStack = 75;
int scoreBase(int what, int level, const Order& order);
// The points `what` scores at `level` in phase `loadCycle`: its base, doubled in the
// double-score phase. The bonus notices show the same figure.
int points(int what, int level, int loadCycle, const Order& order);

// ---- instruments
// Asks the player for an instrument instead of naming a program.
constexpr int kAskForInstrument = -1;
int boxInstrument(int chosen, bool randomize, int level, int mode, const std::vector<int>& pool, const Draw& draw);

// ---- speed and movement
constexpr int kSlowestStep = 9;
constexpr int kFastestStep = -10;
double speedFactor(int step);              // finite for every step: clamped to the allowed range
int scaledPeriod(int base, double factor); // whole ms, never below 1
// The step to take from `pos` toward `target`: `step` itself, or cut so that the movement
// lands on the target exactly when it would reach or pass it.
int cutStep(int pos, int step, int target);
// One step of a tile's flight along the straight line from (x, y) to (tx, ty): a fifth of the
// horizontal distance left (rough: a half), then single pixels; the last step lands on the
// target. Straight above or below it, the tile goes there at once.
using Point = flight::Point;
Point flightStep(int x, int y, int tx, int ty, int roughness);
// The same line step with the share of the horizontal distance given: 1/divisor of it, at
// least one pixel (the benchmark labels fly by thirds).
using flight::lineStep;

} // namespace harmonic

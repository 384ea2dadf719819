#pragma once
// The rules of the interval game that do not need the window: level tiers and captions, which
// tiles a level offers, the draw of each box's question, what a box sounds, how an answer is
// judged and scored, the animation speed factor and the stepped-movement rule. The window's
// methods call these, so tests and the benchmark can drive them without a window.
#include "shared/FlightStep.h"
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace harmonic {

// A draw of a whole number from lo to hi, both included.
using Draw = std::function<int(int lo, int hi)>;

// The intervals in semitones in the order in which the levels introduce them.
using Order = std::array<int, 12>;

// The game's draws: modLookups::RandInt unless a test scripts them.
int drawInt(int lo, int hi);
void setDrawSource(Draw source);         // an empty source goes back to RandInt

// The shared order of the levels' intervals (modVars::IntervalLevelNotes).
Order levelOrder();

// ---- levels
int tierOf(int level);                   // (level - 1) div 12, not capped
QString modeName(int mode);              // 0..8; "" outside
QString captionFor(int level);           // "Interval Boxlift - " + the tier's name (8 and up: "Everything")
constexpr int kCustomLevel = 20000;      // levels from here stand for the custom game

struct TileStates {
    std::array<bool, 12> label{};        // by tile index (interval - 1)
    std::array<bool, 12> cargo{};
};
TileStates tilesFor(int level, int loadCycle, const Order& order);

// ---- the question of one box
struct Question {
    int mode = 0;                        // 0..7
    int interval = 0;                    // semitones above the key
    int interval2 = 0;                   // second tone of modes 6 and 7
    int key = 60;                        // root note
};
// Draws mode, interval(s) and key for a box; `interval2` is kept from `previous` in modes 0..5.
Question pickRandomNotes(int level, int loadCycle, const Question& previous, const Order& order,
                         const Draw& draw);
bool isClawMode(int mode);               // 1, 3, 6, 7 come by claw after a cadence
// The cadence's chord numbers: tonic, subdominant, dominant.
std::array<int, 3> cadenceFor(const Draw& draw);

// ---- sounding
struct Offsets { int first = 0, second = 0; };
// Offsets above the key: at the label station the question, away from it the answer carried.
Offsets soundingOffsets(bool atStation, int mode, int interval, int interval2, int labelMoved,
                        int guess0, int guess1);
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
bool checkGuess(int mode, int interval, int interval2, int labelMoved, int guess0, int guess1);
int spitTile(int guess0, int guess1);    // the label named by two cargo tiles
int scoreBase(int p, int level, const Order& order);

// ---- instruments
// Asks the player for an instrument instead of naming a program.
constexpr int kAskForInstrument = -1;
int boxInstrument(int chosen, bool randomize, int level, int mode, const std::vector<int>& pool,
                  const Draw& draw);

// ---- speed and movement
constexpr int kSlowestStep = 9;
constexpr int kFastestStep = -10;
double speedFactor(int step);            // finite for every step: clamped to the allowed range
int scaledPeriod(int base, double factor);   // whole ms, never below 1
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

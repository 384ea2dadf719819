#pragma once
// The rules of the interval benchmarks that need no window: the six kinds, the draw of each
// item from a pool that asks every interval class equally often, the cadence, the scoring of
// an answer, the texts the benchmark window shows, its answer keys and the label steps, and
// the arithmetic of the results window's two charts. The randomness is passed in
// (draw::Draw), so tests state every number drawn.
//
// An interval class r (0..11) is the interval of r + 1 semitones above the key note; class 11
// is the octave.
#include "interval/HarmonicRules.h"
#include "shared/modInputOutputGames.h"
#include <QString>
#include <array>
#include <vector>

namespace htest {

// ---- kinds
enum Kind : int {
    kTwoNotes = 0,            // key and test note together, no cadence
    kOneNote = 1,             // one note after a cadence
    kTwoNotesAdvanced = 2,    // as kTwoNotes, a new key every item
    kOneNoteAdvanced = 3,     // as kOneNote, a new key every item
    kDoubleNotes = 4,         // two notes, one after the other, after a cadence
    kDoubleNotesAdvanced = 5, // as kDoubleNotes, a new key every item
};
constexpr int kKinds = 6;
constexpr int kEverything = 6; // the results window's view over every kind
constexpr int kItemsPerRun = 60;
constexpr int kHomeKey = 60; // the key of the kinds that draw none
constexpr int kLowestKey = 53, kHighestKey = 64;

QString kindName(int kind);  // "Two Notes" .. "Double Notes Advanced", "Everything"; "" outside
bool drawsKey(int kind);     // 2, 3, 5
bool playsCadence(int kind); // 1, 3, 4, 5
bool asksTwoNotes(int kind); // 4, 5
bool showsSolfege(int kind); // every kind but 0 and 2 (and the view Everything)
// The most right answers one benchmark of the kind can give for a class: how often it asks
// each class (5, or 10 in the double kinds).
int maxPerClass(int kind);

// ---- the draw of an item
using Pool = std::array<int, 12>; // by class: how many more times the run asks it
Pool fullPool(int kind);
// One class from the pool: drawn again while its count is 0, and while it repeats `previous`
// and another class is left. The count is taken down and `previous` becomes the class.
// -1 (nothing drawn) when the pool is empty.
int drawClass(Pool& pool, int& previous, const draw::Draw& draw);
struct Item {
    int key = kHomeKey;
    std::array<int, 2> notes{-1, -1}; // the classes asked; -1: no second note
};
// The key (drawn first, in the kinds that draw one), then the class of each note.
Item pickItem(int kind, Pool& pool, int& previous, const draw::Draw& draw);

// ---- sounding
// The cadence's chords above the key: 0 the tonic (0 4 7), 1 the subdominant (0 5 9), 2 the
// dominant (-1 2 7). It plays 0, 1, 2, 0, the last for two steps.
std::array<int, 3> cadenceChord(int chord);
struct CadenceStep {
    int release = -1;       // the chord released at this step, -1 none
    int sound = -1;         // the chord sounded, -1 none
    bool testNotes = false; // the cadence is over: the test notes begin
};
constexpr int kCadenceSteps = 6; // steps 0..5, one per period
CadenceStep cadenceStep(int step);

// ---- answers
// The classes a submitted answer counts as right: each slot is judged against the note of the
// same order, so one item adds 0, 1 or 2 (the same class twice in a double item's last draw).
std::vector<int> rightClasses(const Item& item, const std::array<int, 2>& guesses);
// The answer tile of a typed key, letter case ignored; -1 for any other key.
int tileForKey(const QString& key);
// A release counts as inside a w x h control when 0 < x <= w and 0 < y <= h.
bool releasedInside(int w, int h, int x, int y);

// ---- the labels' movements
constexpr int kFlightDivisor = 3;  // a label flies a third of the distance left each tick
constexpr int kTileLeft = 67;      // the answer column
constexpr int kPutBackStart = -40; // the used tiles slide in from outside the window
// One tick of a used tile sliding back in at put-back tick `cycle` (1, 2, ...): fast, then
// slower, never past the column.
int putBackLeft(int left, int cycle);

// ---- texts
// The instruction texts 1..5 ("" for any other n); lines end in "\n".
QString message(int n);
QString savedMessage();    // a finished benchmark was stored
QString notSavedMessage(); // ... could not be stored
// "Interval Boxlift Benchmark #<stored + 1> - <kind name>".
QString title(int kind, int stored);

// ---- the results charts
// The upper chart shows the initial benchmark (record 1), the lower one a later benchmark
// (Snapshot) or the sum of the later ones up to it (Cumulative); the view Everything sums
// every kind, cumulatively.
struct Charts {
    std::array<qint64, 12> upper{}, lower{}; // by interval class
    qint64 upperMax = 0, lowerMax = 0;       // what a full bar stands for
    qint64 games = 0;                        // interval games played at the benchmark(s)
    bool lowerShown = false;                 // a later record was read
};
using RecordsByKind = std::array<std::vector<modInputOutput::BenchRecord>, kKinds>;
// view: a kind 0..5 or kEverything; chosenEntry: the drop-down entry of a single kind (entry
// e is record e + 2), taken into the records present. Only the views' own kinds are read.
Charts chartsFor(int view, bool cumulative, int chosenEntry, const RecordsByKind& records);
constexpr int kFullBar = 212;
// A bar's height: the count's share of the maximum, in double precision, the fraction dropped
// last; 0 for a maximum of 0, never outside 0..kFullBar.
int barHeight(qint64 count, qint64 max);
// The four scale labels from the top: max - i x (max div 4).
std::array<qint64, 4> scaleLabels(qint64 max);
// The games number as shown: below 1 it shows 0.
QString gamesText(qint64 games);

} // namespace htest

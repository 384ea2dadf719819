#pragma once
// The rules of the egg-dyeing level-up test that need no window: which level and size a test
// is for, the comparison step taken from the previous test's records, the trial plan with its
// category blocks and sweeps, the record an answer writes, the nest a dropped egg lands in,
// what a completed test opens, and the demonstration pairs copied from the plan. The window
// calls these; tests and the benchmark drive them with plain tables and scripted draws.
#include "shared/Draw.h"
#include <array>
#include <optional>
#include <vector>

namespace lvlup {

// The window hands in the shared generator's draws.
using draw::Draw;

constexpr int kLevels = 11; // level indexes 0..10
constexpr int kTopLevel = kLevels - 1;
constexpr int kTopSize = 3;     // sizes 0..3, Jumbo the largest
constexpr int kMaxTrials = 720; // trial records kept per level and size
constexpr int kFields = 8;      // Int32 fields of one trial record
constexpr int kClasses = 5;     // position classes 0..4 of a different pair

// Per level index: the highest open game size, -1 for a level not reached.
using Progress = std::array<int, kLevels>;
// The eleven category boundaries in the order in which the levels add them.
using Boundaries = std::array<int, kLevels>;

// Nests, and the kind of a demonstration pair: the SAME nest of the white hen (key A) and the
// DIFFERENT nest of the red hen (key L). A drop that lands in neither gives kNoNest.
constexpr int kSameNest = 0;
constexpr int kDiffNest = 1;
constexpr int kNoNest = 2;

struct Slot {
    int level = 0;
    int size = 0;
    bool operator==(const Slot&) const = default;
};

// ---- which test
// The highest level with an open size, at that size; level 0 at size 0 when none is open.
// A level not reached below an open one does not stop the search.
Slot testSlot(const Progress& progress);
// The test taken before `slot`: the size below, or the largest size of the level below.
// None before the very first test (level 0, size 0).
std::optional<Slot> previousTest(Slot slot);
// Pairs planned for a test of level index L: min(120 x (L + 2), 720).
int trialCount(int level);

// ---- the trial record
struct TrialRecord {
    int CatNum = 0;  // category index 0..L+1
    int Diff = 0;    // 1 different pair, 0 same pair
    int AnsCorr = 0; // 1 answered right
    int Dist = 0;    // 0 centre, 1 inside near an edge, 2 at the edge
    int Above = 0;   // 1 upper side, 0 lower; 2 a same pair at the centre
    int MovAway = 0; // 0 or 1 by order for a different pair; else 2
    int Pitch1 = 0;
    int Pitch2 = 0;
    std::array<int, kFields> fields() const;
    static TrialRecord fromFields(const std::array<int, kFields>& f);
    bool operator==(const TrialRecord&) const = default;
};

// ---- the comparison step
// The position class 0..4 of a different pair's record, or -1 when (dist, above) is no pair
// the test writes (a damaged or foreign record).
int positionClass(int dist, int above);
// Cells, of the L' + 2 categories by 5 classes, that must reach 0.9 right: 5 (L' + 2) / 3.
int sensitivityNeed(int prevLevel);
// Whether the records of the previous test (of level index prevLevel) reach the need. Only
// different pairs count; a cell with none presented counts as reached. Records whose
// category or position class lies outside the table are skipped.
bool reachesSensitivity(const std::vector<TrialRecord>& records, int prevLevel);

// The comparison pitch `direction` (+1 up, -1 down) of `pitch`: 4 steps, 3 when sensitive,
// one less when the range from pitch to it holds any of the eleven boundaries. Not clamped.
int jndTone(int pitch, int direction, bool sensitive, const Boundaries& all);

// ---- the plan
// One pitch category of the test, with its anchor pitches.
struct Category {
    int lo = 0, hi = 0;
    int mid() const; // hi - (hi - lo) / 2, halves rounded away from zero
};
// Category k of a test runs from bounds[k] to bounds[k + 1] - 1, the last up to 179.
// `bounds` is 0 followed by the level's boundaries, ascending.
std::vector<Category> categoriesOf(const std::vector<int>& bounds);
// 0 and the first L + 1 boundaries, ascending.
std::vector<int> testBounds(int level, const Boundaries& all);

// Pair types: t 0..9 for a different pair, 10 + t for the same pair of the same place.
constexpr int kSameType = 10;
constexpr bool isSameType(int type) { return type >= kSameType; }
constexpr int placeOf(int type) { return isSameType(type) ? type - kSameType : type; }
constexpr int kBlockTrials = 24; // 12 different pairs, then their 12 same pairs
constexpr int kMaxSweeps = 5;

struct Twin {
    int first = 0, second = 0; // recorded pitches, played in this order
    int type = 0;              // pair type 0..19
    int category = 0;
    bool operator==(const Twin&) const = default;
};
using Plan = std::vector<Twin>;

// PiqOne: first or second, by one draw of 0..1.
int piqOne(int first, int second, const Draw& draw);
// The 24 trials of category k of `cats` (the two draws of its same half come from `draw`).
std::vector<Twin> categoryBlock(const std::vector<Category>& cats, int k, bool sensitive, const Boundaries& all,
                                const Draw& draw);
// The plan in build order: sweep after sweep of every category's block, five sweeps at most,
// never more than 720 trials.
Plan buildPlan(int level, bool sensitive, const Boundaries& all, const Draw& draw);
// Puts the rows in a uniformly random order; `draw` gives the swaps.
void shuffle(Plan& plan, const Draw& draw);

// ---- answers
// The record an accepted answer in `nest` writes for `twin`.
TrialRecord recordFor(const Twin& twin, int nest);

// The nest an egg lands in, by its top-left corner: above the progress bar's top, left or
// right of the divider's left edge; at or below it, none.
int dropArea(int eggLeft, int eggTop, int barTop, int dividerLeft);

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};
bool wholeInside(const Box& inner, const Box& outer);

// ---- the end of a completed test
struct Opened {
    int level = 0; // the level and size of the next egg game
    int size = 0;
    bool finalLevel = false; // the messages of the final level follow
    bool operator==(const Opened&) const = default;
};
// What completing the test of `level` opens, given that level's highest open size.
Opened afterCompleted(int level, int openSize);

// ---- the demonstration
struct DemoTwin {
    int first = 0, second = 0;
    int kind = 0; // kSameNest or kDiffNest: the right nest
    bool operator==(const DemoTwin&) const = default;
};
constexpr int kDemoPairs = 8;
using Demos = std::array<DemoTwin, kDemoPairs>;
// A different pair the demonstration may use: an edge pair that crosses a boundary.
bool isDemoDifferent(const Twin& twin);
// The eight demonstration pairs, from the end of the plan: row 0 the last same pair, row 1
// the last crossing pair rising and one step wider, rows 2..7 three of each kind as the scan
// meets them from the second pick on (going on from the top past the rows already used when
// the rows below run short). Also gives the plan rows copied, for tests.
Demos makeDemos(const Plan& plan, std::array<int, kDemoPairs>* sourceRows = nullptr);

} // namespace lvlup

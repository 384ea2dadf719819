#pragma once
// The rules of the egg-dyeing game that need no window: the pitch categories of each level,
// game sizes, the vat row, which categories a game draws its eggs from and how their pitches
// are drawn, the egg's flight step, scoring with the multiplier and its streak boxes, the
// high-score and level-up tests, the one form of the dye keys, and which level and size the
// stored files leave playable. The window's methods call these; tests and benchmarks drive
// them directly. Randomness is passed in as a Draw.
#include "shared/Draw.h"
#include "shared/modVars.h"
#include <QString>
#include <array>
#include <vector>

namespace paint {

using draw::Draw;

// The game's name, as its windows and message boxes give it, and its number among the games.
inline constexpr auto kGameName = "Dirivide Rozuz Tintsmith";
constexpr int kGameNumber = 3;

constexpr int kLevels = 11;   // level index 0..10, shown as "Level " + (index + 1)
constexpr int kSizes = 4;     // Small, Medium, Large, Jumbo
constexpr int kPitches = 180; // recorded pitches 0..179
constexpr int kMaxVats = 12;
constexpr int kMaxEggs = 576;
constexpr int kTopRanks = 5;

enum Size { Small = 0, Medium = 1, Large = 2, Jumbo = 3 };

// The score that all five stored scores of a size must pass for the level-up test.
constexpr std::array<int, kSizes> kLevelUpThresholds{400, 1000, 2000, 4000};

int eggCount(int size); // 72, 144, 288, 576; any other size counts as Jumbo

// ---- categories
// The boundary table holds the boundaries in the order in which the levels add them, as the
// window's opening fills modVars::iPaintCatBown: level k uses the first k + 1.
using BoundaryTable = modVars::IntArray1;
// The active boundaries of a level index, ascending (k + 1 of them).
std::vector<int> activeBounds(int level, const BoundaryTable& table);
// The category (and vat) of a pitch: how many of the ascending boundaries are not above it.
int categoryOf(int pitch, const std::vector<int>& bounds);

// ---- the vat row (vats 0..vatQty, vatQty = level index + 1)
constexpr int kVatRowLeft = 10;
constexpr int kVatGap = 2;
int vatWidth(int vatQty);
int vatLeft(int vatQty, int vat);

// ---- the eggs of a game
struct CategoryDraw {
    int lo = 0, hi = 0; // first and last pitch
    int count = 0;      // eggs drawn from it
};
// Small and Medium: the two categories around the level's newest boundary; Large and Jumbo:
// every category. The eggs are shared out evenly, the remainder to the lowest categories.
std::vector<CategoryDraw> categoriesInPlay(int level, int size, const BoundaryTable& table);
// The bell-shaped weights of a category of that many pitches (15, 30, 45, 60, 75, 105);
// empty for any other width.
const std::vector<int>& gaussWeights(int width);
// `count` pitches from lo..hi without replacement from a pool holding pitch lo + i w(i) + 1
// times, shuffled by `shuffle`. A width without weights gives each pitch once; a count above
// the pool is cut to the pool.
std::vector<int> giveGauss(int count, int lo, int hi, const Draw& shuffle);
// Every egg's pitch, lowest category first, for a game of this level and size.
std::vector<int> assignPitches(int level, int size, const BoundaryTable& table, const Draw& shuffle);

// ---- an egg's flight: one step from `at` toward `target` with divisor d; the laying flight
// puts the egg on its target once it is level with it or straight above or below it. Unlike
// the shared flight::lineStep, the step that reaches the target's column keeps the line's row:
// a laid egg may arrive there a pixel off and is put on its target by the next step.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
Point flightStep(Point at, Point target, int divisor, bool laying);

// ---- scoring
constexpr int kMaxMultiplier = 12;
constexpr int kStreakBoxes = 11;
struct Score {
    int total = 0;
    int mult = 1; // 1..12
    int tick = 0; // right answers in a row since the multiplier changed
};
int penalty(int mult); // multiplier steps lost on a wrong answer
// Returns whether the multiplier changed.
bool scoreAnswer(Score& score, bool right);
enum class Box { Cup, Open, Ticked }; // not in use, still to be filled, filled by the streak
Box streakBox(const Score& score, int box);

// The game's score reaches the stored five of its level and size (ties and empty places count).
bool reachesTopFive(const modVars::IntArray3& scores, int level, int size, int total);
// The five scores of the highest level reached, at its largest open size, all pass its
// threshold.
bool levelUpOffered(const modVars::IntArray1& snapLevels, const modVars::IntArray3& scores);

// ---- keys: a stored key is one typed character, or " " or "(spacebar)" for the space bar.
inline constexpr auto kSpaceBarText = "(spacebar)";
bool isSpaceBar(const QString& key);
// Two keys are the same key: letter case ignored, both space forms the space bar.
bool sameKey(const QString& a, const QString& b);
QString vatLabelText(const QString& key);  // "_" for the space bar
QString dialogKeyText(const QString& key); // "(spacebar)" for the space bar
// "SP" for the space bar, as the shortcut editor shows it: a dye key's field in the shortcut
// dialog is one character wide, and two letters are no key one keystroke gives.
QString dyeFieldText(const QString& key);

// ---- the stored files
// The level and size a game can start at: a level not reached becomes the highest reached,
// the size stays within 0 and the level's largest open size.
struct LevelSize {
    int level = 0, size = 0;
};
LevelSize playableLevelAndSize(int level, int size, const modVars::IntArray1& snapLevels);

} // namespace paint

#pragma once
// The egg-dyeing pitch statistics without their window: which levels and sizes count as
// played, the level and size the window opens on, the walk down to a played size, the default
// bar width, the arrow keys' step along the sizes, and the geometry of the bar chart and of the
// category egg row. The window reads its tables and controls into these and applies the result.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pstats {

constexpr int kLevels = 11; // level indexes 0..10
constexpr int kTopLevel = kLevels - 1;
constexpr int kSizes = 4; // Small, Medium, Large, Jumbo
constexpr int kTopSize = kSizes - 1;
constexpr int kPitches = 180;
constexpr int kMaxGran = 5; // six pitches per bar at the most

// What the score file says of the player's progress.
struct Progress {
    std::array<int, kLevels> openSize{};                  // highest open size, -1 not reached
    std::array<std::array<int, kSizes>, kLevels> games{}; // games finished per level and size
};

// A size counts as played when games of it were finished on a level that was reached; a
// level when its Small size was. Indexes outside the tables are never played.
bool sizePlayed(const Progress& p, int level, int size);
bool levelPlayed(const Progress& p, int level);
// The level's highest open size kept within 0..3 (a level not reached gives 0).
int openSizeOf(const Progress& p, int level);
// The highest played level, or -1 when none is.
int highestPlayedLevel(const Progress& p);

struct Shown {
    int level = 0;
    int size = 0;
    bool operator==(const Shown&) const = default;
};

// Where the window opens: the current level at its highest open size, or one size down when
// that size has no finished game (from Small: the level below at Jumbo), without a message.
// When that lands on a level that was not played (a damaged or foreign score file), the
// highest played level at its highest played size instead; level 0 at Small when none is.
Shown openingChoice(const Progress& p, int currentLevel);

// Asking for `size` on `level`: the size shown is the largest played size from it down.
struct SizeWalk {
    int size = 0;                 // the size shown, when !toPreviousLevel
    bool refused = false;         // the size asked for had no game: one message
    bool toPreviousLevel = false; // no played size at all: step one level down
};
SizeWalk walkSize(const Progress& p, int level, int size);

// Pitches per bar minus one whenever a level is shown: 5 per bar up to level index 3, else 3.
int defaultGran(int level);
// The size the arrow keys step to from `size` on `level` (left wins when both are held): -1
// past Small, 4 past Jumbo, and no step at the two ends of the scale.
int arrowStep(bool left, bool right, int level, int size);

// Size names in messages: "Small", "Medium", "Large", "Jumbo".
QString sizeName(int size);

// ---- the bar chart
struct Tally {
    int presented = 0; // eggs whose first drop was judged
    int right = 0;     // of those, first drops into the right vat
};
using Tallies = std::array<Tally, kPitches>;

// Where the chart's two lines stand (read from the window's separators).
struct Frame {
    int baseLeft = 0, baseTop = 0, baseWidth = 0; // the base line the bars stand on
    int topTop = 0, topHeight = 0;                // the top line
};

struct Bar {
    int pitch = 0; // the group's last pitch: the rectangle that shows it
    int left = 0, top = 0, height = 0;
};
struct BarChart {
    int width = 0;         // every rectangle's width
    std::vector<Bar> bars; // one per group of gran + 1 pitches, left to right
    QString topLabel, bottomLabel;
};
// "Pitches Played" (totals) scales each group's presentations to the largest group; "Percent
// Correct" shows each group's share of right answers. Ratios stay within 0..1 whatever the
// tallies hold, so a bar never rises above the chart or hangs below its base line.
BarChart barChart(const Tallies& t, bool totals, int gran, const Frame& f);

// ---- the category egg row
struct EggRow {
    std::vector<int> eggLefts;    // one per category, low to high
    std::vector<int> eggPictures; // the game window's egg picture of each category
    int eggTop = 0;
    std::vector<int> dividerLefts; // one per boundary between categories
    int dividerTop = 0, dividerHeight = 0;
};
EggRow eggRow(int level, const Frame& f, int baseHeight, int eggWidth, int eggHeight, int dividerWidth);

} // namespace pstats

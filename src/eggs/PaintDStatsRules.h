#pragma once
// The level-up statistics without their window: which sessions can be shown, the session the
// window opens on, the sensitivity scores d' of a session from its trial records, and the
// geometry of the chart's points, segments and egg row for each of the four views.
#include "eggs/PaintLvlUpRules.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace dstats {

using lvlup::Progress;
using lvlup::Slot;
using lvlup::TrialRecord;

constexpr int kDistClasses = 3; // 0 category centre, 1 within-category, 2 cross-category
constexpr int kRanges = 5;      // 0 lower boundary, 1 lower part, 2 centre, 3 upper part, 4 upper boundary

// ---- sessions
// A record the level-up test wrote: every planned pitch lies in 1..178, a cell never written is 0.
bool isWritten(const TrialRecord& r);
// Whether the progress says the session (level, size) was passed: its level's entry above the
// size, or for Jumbo the next level reached (the top level's own entry).
bool isPassed(const Progress& progress, Slot session);
// The session the window opens on: the one that opened the current level's highest open size,
// or the Jumbo session of the level below when that size is Small. When that names no passed
// session (a current level never reached), the highest level with a passed session.
Slot openingSession(const Progress& progress, int currentLevel);
// The session a level arrow moves to: the Jumbo session of the level below, or the session
// that opened the next level's highest open size. None beyond the levels.
std::optional<Slot> sessionForLevelStep(const Progress& progress, Slot shown, int step);

// ---- scores
// Hits and false alarms of one cell, with the different and the same pairs read there.
struct Counts {
    int hits = 0, falseAlarms = 0, different = 0, same = 0;
    Counts& operator+=(const Counts& o);
};
// d' = z(hits / different) - z(false alarms / same), each proportion corrected by its own
// count; 0 for a cell without pairs of one kind.
double dPrime(const Counts& c);

struct Scores {
    std::array<double, kDistClasses> dDScoresCum{};         // per class, the whole session
    std::vector<std::array<double, kDistClasses>> dDScores; // per category and class
    std::vector<std::array<double, kRanges>> dDAreas;       // per category and range
    std::vector<std::array<double, kRanges>> dDAreasAv;     // boundaries pooled with the category below
};
int rangeOf(int dist, int above);
// The scores of a session of level index `level` from its records (trials 0..n-1). Records
// never written and records outside the level's categories or the three classes are skipped.
Scores scoresOf(const std::vector<TrialRecord>& records, int level);

// ---- the chart
enum View { Total = 0, ByCategory = 1, ByRangePooled = 2, ByRange = 3 };

// Where the designed frame stands (read from the controls at run time).
struct Frame {
    int axisLeft = 0, axisWidth = 0, axisTop = 0, axisHeight = 0; // the base line
    int topLineTop = 0, topLineHeight = 0;                        // the top line
    int zeroTop = 0;                                              // the zero line
    int totalDotSize = 0, totalDotBorder = 0;                     // the three points of view 0
    int eggWidth = 0, eggHeight = 0;                              // the egg row's eggs
};

struct Dot {
    int left = 0, top = 0;
    int size = 0, border = 0;
    int colour = 0; // the legend dot whose fill it takes
};
struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct Chart {
    double maxD = 0;               // the largest magnitude of the view's scores
    QString topLabel, bottomLabel; // the scale: "#.00" of maxD and its negative
    std::vector<Dot> dots;         // in pool order
    std::vector<Segment> segments;
    int segmentWidth = 0; // views 1..3; view 0 keeps its designed width
};
Chart chartOf(const Scores& s, View view, int level, const Frame& f);

struct EggRow {
    std::vector<int> eggLefts; // one per category
    int eggTop = 0;
    std::vector<int> dividerLefts; // one per boundary
    int dividerTop = 0, dividerHeight = 0;
};
// Equal columns per category under the base line; empty in the total view.
EggRow eggRowOf(View view, int level, const Frame& f);

} // namespace dstats

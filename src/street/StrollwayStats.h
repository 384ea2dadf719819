#pragma once
// The street game's high scores and per-pitch statistics without their dialogs: the high-score
// table shown and the texts of its rows; the judged eggs split by pitch class, their play days
// (local calendar days), the counts and shares over a range of days, the bar drawn for a share,
// and the step to the next pitch class reached.
#include "shared/modVars.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace strollway {

// ---- high scores

constexpr int kRandomPitchTable = 12; // the high-score table of games played with random target pitches
// The table the high-score dialog shows: the random-pitch games' in random-pitch mode, else the
// current pitch's (a pitch outside 0..11 reads as 0).
int scoreTable(bool randomPitches, int currentPitch);
// A whole number stored as a Double: the fraction dropped; 0 for a value that is not finite or
// lies outside Int32.
int storedWhole(double v);
// A moment the date type can turn into a day: finite, within some thousands of years.
bool isDate(double when);
// The date, score ("#,###,###") and road texts of one high-score row, from its stored fields;
// all three empty unless the score is above 0, and no date for a moment that is no date.
struct ScoreRowTexts {
    QString date, score, road;
};
ScoreRowTexts scoreRowTexts(double when, double score, double road);

// ---- per-pitch statistics

// One judged egg: when its set was submitted (total seconds), whether it held the target, and
// whether the player painted it.
struct StatEntry {
    double when = 0;
    int hadTarget = 0;
    int answer = 0;
};
using PitchEntries = std::array<std::vector<StatEntry>, 12>;

// The records (record, column 0..11) by pitch class, in file order. A damaged record (a pitch
// class outside 0..11, a had-target value other than 0 or 1, a time that is no date) is left out.
// A request to quit (plat::Signals), checked every few thousand records, stops the split:
// nothing then.
std::optional<PitchEntries> splitByPitch(const modVars::DblArray2& records);

double dayStart(double when); // the start of its local calendar day
// The distinct days of the entries, as the starts of their days, in date order; nothing when a
// request to quit, checked every few thousand entries, stopped the work.
std::optional<std::vector<double>> playDays(const std::vector<StatEntry>& entries);

// Eggs judged, and judged right, by class: 0 without the target, 1 with it.
struct StatCounts {
    std::array<int, 2> judged{}, right{};
    int total() const { return judged[0] + judged[1]; }
    // No target, had target, correct, all errors; none where nothing was counted.
    std::array<std::optional<double>, 4> shares() const;
};
// The eggs from the start of the first day to the end of the last day (the start of the next
// calendar day).
StatCounts countRange(const std::vector<StatEntry>& entries, double firstDay, double lastDay);

// A bar standing on the base line: its height (2 pixels a percent), top, value label and the
// label's top, 5 pixels above the bar. A share with nothing counted has no bar and no label.
struct StatBar {
    int height = 0, top = 0, labelTop = 0;
    QString label;
};
StatBar statBar(std::optional<double> share, int baseTop, int labelHeight);

// The next pitch class from `from` in the direction of `step` with a level of 1 or more,
// round past 11 and 0; `from` itself when no other has one.
int incrementPitch(int from, int step, const modVars::IntArray1& levels);

} // namespace strollway

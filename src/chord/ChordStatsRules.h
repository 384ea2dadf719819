#pragma once
// The chord statistics without their windows: the response code of an answer, the counts over
// a range of play days, the play-day list and its range steps, the stacked bars' segments and
// places, the legend and chord-display texts, the confusion list and its dialog's layout, and
// the lines of the export. Stored values come from a file the player may have damaged: every
// Double is turned into a whole number safely and hops naming no chord of the table are left out.
#include "shared/modVars.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace chordstats {

constexpr int kChords = 75;
constexpr int kSlots = 50; // answers per record
constexpr int kSecondsPerDay = 86400;

// ---- response codes
enum Code { Exact = 0, ChromaOnly = 1, HeightOnly = 2, StructureOnly = 3, HeightAndStructure = 4, NoMatch = 5 };
constexpr int kCodes = 6;
extern const char* const kLegendCaptions[kCodes];
extern const char* const kExportCodeLines[kCodes];

struct ChordProps {
    int chroma = 0, height = 0, structure = 0;
};
// The code of answering `answered` to `played` (different chords never give Exact).
int responseCode(bool sameChord, const ChordProps& played, const ChordProps& answered, int heightTolerance);
// The same from modVars::KordProperties and modVars::iChordHeightTolerance; -1 when either id
// lies outside 0..74.
int giveErrorType(int played, int answered);

// A stored value as a chord id 0..74 (its whole part), or -1 (NaN, out of range).
int chordId(double v);
// A stored value as a whole number; NaN and values outside Int32 give `otherwise`.
int wholeNumber(double v, int otherwise = 0);
// The play day (total seconds div 86,400) of a stored date; false for a date that is no number.
bool dayOf(double totalSeconds, qint64& day);

// ---- the records
// A record dated 0 was never played: it is the all-zero record a new statistics file begins
// with, which the file keeps (its layout needs it) and a table with games still holds first.
// The statistics, their play days, the confusions and the export leave it out; a rank of the
// high scores dated 0 holds no game either.
bool isPlayedGame(double date);
// The table the chord game loads for a player with no game: one record dated 0.
bool holdsNoGames(const modVars::DblArray3& table);
// The records to show and export: those of played games.
int recordCount(const modVars::DblArray3& table);

// ---- play days and the range
// Every distinct play day of the records, oldest first, as the total seconds of its start.
std::vector<double> playDays(const modVars::DblArray3& table);
struct Range {
    int from = 0, to = 0;
};                            // positions in the play-day list
Range defaultRange(int days); // the six newest days
bool backArrowOff(const Range& r, int days);
bool forwardArrowOff(const Range& r, int days);
// A step back (direction 0) or forward: the range moves by its width, keeping one day in
// common; a one-day range moves by one day.
Range stepRange(const Range& r, int direction);

// ---- the calculation
struct Calculation {
    int selected = 0; // records in the range
    int zeroScores = 0;
    int highestScore = 0;
    qint64 distance = 0;
    int highest = 0;                                  // h: the highest chord column, at most 74
    int answers = 0;                                  // answers counted (hops naming chords of the table)
    std::vector<std::array<int, kCodes>> errors;      // chord played 0..h by code
    std::vector<std::array<int, kChords>> confusions; // chord played 0..h by chord answered
    std::array<int, kCodes> all{};                    // codes over every chord
    int games() const;                                // a record with score 0 counts as half a game
};
// Counts the records whose play day lies fromDay..toDay (both whole days). `answer` runs once
// per hop of a selected record (the progress bar), `record` once after each selected record.
// A request to quit (plat::Signals), checked every few hundred records and every few ten
// thousand hops, stops the counting: no calculation then.
std::optional<Calculation> calculate(const modVars::DblArray3& table, qint64 fromDay, qint64 toDay,
                                     const std::function<void(int done)>& answer = {},
                                     const std::function<void()>& record = {});

// ---- bars
struct Segment {
    int top = 0, height = 0;
};
// The six segments of a bar by code, stacked from `top` down to `base` in the order of codes
// 5, 4, 3, 2, 1, 0; `total` is the bar's answers (every code, also exact ones).
std::array<Segment, kCodes> stackBar(const std::array<int, kCodes>& count, int total, bool exact, int top, int base);
struct BarPlace {
    int step = 0, width = 0;
};
// Proportional: the bars 0..n + 1 fill the axis; fixed: every existing bar 0..recQty has room.
BarPlace barPlace(bool proportional, int axisWidth, int n, int recQty);

// ---- the legend and the chord display
// "25.0% (12)"; for code 0 while exact answers are left out, "N/A".
std::array<QString, kCodes> legendTexts(const std::array<int, kCodes>& count, bool exact);
bool sharpNames(int chord);     // the table writes chords 54..65 and 72..74 with flats
QString displayName(int chord); // "A C# E", "Bb D F"
// The chord display's label centred on a bar.
int centredLeft(int barLeft, int barWidth, int labelWidth);

// ---- confusions
struct Confusion {
    int chord = 0, count = 0;
};
// The chords answered instead, most often first, ties by ascending id.
std::vector<Confusion> confusionList(const std::array<int, kChords>& row);
struct ConfusionLayout {
    int width = 0, height = 0;
    int rows = 0, columns = 0;
};
ConfusionLayout confusionLayout(int entries);
struct Place {
    int left = 0, top = 0;
};
Place guessTilePlace(int entry);
Place guessCountPlace(int entry);
Place guessSharePlace(int entry);
inline const char* const kNoConfusions = "You did not confuse this chord\rwith any other chords.";

// ---- progress and export
int progressWidth(int fullWidth, qint64 done, qint64 total);
inline const char* const kExportHeader =
    "DateTime,Score,Distance,NumberofChords,ChordPlayed,ChordAnswered,ResponseType";
// Every line of the export in order; `record` runs after each record's 50 lines.
void exportLines(const modVars::DblArray3& table, const std::function<void(const QString&)>& line,
                 const std::function<void(int recordsDone)>& record = {});

} // namespace chordstats

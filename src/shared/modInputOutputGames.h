#pragma once
// The games' data files: interval scores and benchmark headers, the chord game's statistics
// and levels, the street game's scores, statistics track and export, the egg-dyeing game's
// scores and statistics. Every routine works on the shared tables of modVars and modScores
// and on the current player's files in the preferences folder.
#include "shared/GameFileIO.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace modInputOutput {

// "QRVHarmonicScoring": the interval top-ten tables of both game types and the games played.
// False when the file had to be written and could not be; the tables stay as they are.
bool IOHarmonicScores(bool write);

// Makes sure "QRVHarmonyBench0".."5" exist (a new one holds the header "NobodyXXXX", 0) and
// loads modVars::iNumBenchH (the whole benchmarks each file holds) and modHTestVars::sUserNameH
// from them.
void InitializeHBenches();

// One stored benchmark of a "QRVHarmonyBench<kind>" file: the date text, the interval games
// played when it was saved and the right answers by interval class (1 to 12 semitones).
struct BenchRecord {
    QString date;
    int games = 0;
    std::array<int, 12> correct{};
};
// A benchmark file as far as it is whole. `records` holds the whole records present, never
// more than the header counts: a short, cut or over-counted file gives what it really holds.
struct BenchFile {
    bool opened = false;      // the file exists and could be read
    bool headerWhole = false; // its name and count were both there
    bool cut = false;         // a request to quit stopped the read: not rewritten
    QString name;
    std::vector<BenchRecord> records;
};
QString BenchFilePath(int kind);   // kind 0..5
BenchFile ReadBenchFile(int kind); // kinds outside 0..5 read as a missing file
// A benchmark file's bytes: the name, the number of records, the records.
QByteArray BenchFileBytes(const QString& name, const std::vector<BenchRecord>& records);

// What a call of IOChordScores did. False (as a whole) when something was not kept.
struct ChordFiles {
    bool kept = true; // every file that had to be read, or written whole, was
    // A write that appends: what became of the newest game's records (gamefiles::appendRecords)
    gamefiles::Appended appended = gamefiles::Appended::Kept;
    explicit operator bool() const { return kept && appended == gamefiles::Appended::Kept; }
};
// "QRVVaulterStats" (records of 1,224 bytes, appended) and "QRVVaulterLevs" (248 bytes).
// wholeFile: a read loads every record into modScores::dChordStats; otherwise a read loads only
// the levels file. A write appends the newest game's records and rewrites the levels file.
// A statistics file of the older layout (flies and level in a 9-byte head) without its levels
// file is converted, once, by whichever call meets it: its records are written whole, the first
// original kept beside it as "<name>.old". The tables in memory stay as they are when a file
// could not be written.
ChordFiles IOChordScores(bool write, bool wholeFile);

constexpr int kChordRecordBytes = 1224;
constexpr int kChordLevelsBytes = 248;
constexpr int kChordOldHeadBytes = 9;

// "QRVStrollwayScores", 3,216 bytes. False when the file had to be written and could not be;
// the tables stay as they are.
bool IOPitchScores(bool write);

// "QRVStrollwayStatTrack" (records of 52 bytes) into modScores::dSwyStats, and the export
// "QRVStrollwayEggsPort<n>.csv" on the desktop.
enum class PitchStatsResult {
    NoStatistics, // no statistics file, or one without a whole record
    Loaded,       // every record is in modScores::dSwyStats
    Exported,     // loaded, and the export file was written whole
    ExportFailed, // loaded, but the export file could not be created or written
    Stopped,      // a request to quit came during the read, the table's build or the export:
                  // nothing loaded or exported
};
PitchStatsResult IOPitchStats(bool exportToo);
// The name of the last export written by IOPitchStats, for messages and tests.
QString LastPitchExportPath();
constexpr int kPitchRecordBytes = 52;

// One judged egg as the track stores it: the submission's time stamp (total seconds) and
// CurrentPitch, CurrentEgg, TotPitchLevs, EggLevel, EggClix, HadTarget, PlayerAnswer,
// MelodyClix, RandInst, RandPitch, TotPitchQty.
struct PitchStatRecord {
    double timestamp = 0;
    int fields[11] = {};
};
// Appends the records to the current player's track (created when missing), after any of its
// records still waiting for the disk. A torn last record is cut off first, so every record
// stays on its 52-byte boundary.
gamefiles::Appended AppendPitchStats(const std::vector<PitchStatRecord>& records);
inline const char* const kPitchExportFailedMessage = "The statistics could not be exported.";

// "QRVPaintScores" and "QRVPaintStats" (1,077,120 bytes). False when the file had to be written
// and could not be; the tables stay as they are.
bool IOPaintScores(bool write);
bool IOPaintStats(bool write);
constexpr int kPaintStatsBytes = 1077120;

// The highest level index whose modVars::iPaintSnapLvl entry is 0 or more (0 when none).
int PaintUnlockedLevel();

} // namespace modInputOutput

namespace modLookups {
// True when the benchmark file of that kind (0..5) holds at least one whole benchmark; a
// missing, short or damaged file gives False. Creates nothing.
bool CheckForBenchesH(int kind);
} // namespace modLookups

#pragma once
// The score and statistics tables of the interval, chord and street games. Start values are
// 0, "" and the bounds below; only dChordStats and dSwyStats change their bounds.
#include "modVars.h"

namespace modScores {

using modVars::DblArray2;
using modVars::DblArray3;
using modVars::IntArray1;
using modVars::IntArray2;
using modVars::StrArray2;

// Interval game ("QRVHarmonicScoring"): [game type 0..1, rank 0..9]
extern IntArray2 iHarmonicScores;
extern StrArray2 sHarmonicDates; // DateBreak texts
extern IntArray2 iHarmonicLevels;
extern StrArray2 sHarmonicScores; // the players' names of the entries

// Chord game
extern DblArray3 dChordStats; // resized; (0..0, 0..3, 0..49) [record, row, slot]
extern DblArray2 iChordTop;   // (0..9, 0..2) [rank, date/score/distance], Doubles
// A chord record or rank dated 0 was never played: the starting record of a new statistics file.
inline bool isPlayedChordDate(double date) { return date != 0; }

// Street game
extern DblArray3 dSwyTop;    // (0..12, 0..9, 0..2) [table, rank, date/score/level]
extern IntArray1 iSwyLevels; // (0..11)
extern IntArray1 iSwyChix;   // (0..11)
extern DblArray2 dSwyStats;  // resized; (0..0, 0..0), read as (0..n, 0..11)

} // namespace modScores

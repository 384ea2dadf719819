#pragma once
// The state every window shares: game settings, players, instruments, keyboard shortcuts,
// music tables, the egg-dyeing tables and the parameters of a few dialogs. Every variable
// exists with its bounds and start value (0, False, "", black) before start-up runs.
// Index conventions: game type 0..1, rank 0 = best, pitch class 0..11 (C = 0), recorded
// pitch 0..179, chord 0..74, egg-dyeing level index 0..10 and game size 0..3, benchmark kind 0..5.
#include "VarArray.h"
#include "platform/Random.h"
#include <QColor>
#include <QString>

namespace modVars {

using IntArray1 = VarArray<int, 1>;
using IntArray2 = VarArray<int, 2>;
using IntArray3 = VarArray<int, 3>;
using IntArray4 = VarArray<int, 4>;
using BoolArray1 = VarArray<bool, 1>;
using StrArray1 = VarArray<QString, 1>;
using StrArray2 = VarArray<QString, 2>;
using StrArray3 = VarArray<QString, 3>;
using DblArray2 = VarArray<double, 2>;
using DblArray3 = VarArray<double, 3>;

// Players ("QRVPlayers")
extern int iCurrentPlayer;     // index into sPlayerNames; names the per-player files
extern StrArray1 sPlayerNames; // resized; starts empty

// Interval game settings ("QRVPrefs7", except HarmonyPretestShown)
extern int HarmonyGameLevel; // from 1
extern int HarmonyGameType;  // 0 or 1
extern bool HarmonyRememberLevel;
extern bool HarmonyChordSpeed; // True faster chords
extern int HarmonyAnimSpeed;   // -10..10, 0 normal
extern int HarmonyAnimRuf;     // 1 smooth, 2 rough (0 becomes 1 when the game opens)
extern int HarmonySingOct;     // stored and loaded only
extern int HarmonyInst;        // GM program from 1
extern bool bHarmonyInstRandy;
extern bool HarmonyPretestShown; // not stored

// Chord game settings ("QRVPrefs7")
extern bool ChordAutoPlay;
extern bool ChordRememberLevel;
extern int iChordLevelChoice;     // 0..iChordLevel
extern int iChordHeightTolerance; // 0 becomes 150 when the chord game opens
extern bool bChordClockwise;
extern int iChordWheelTop; // pitch class 0..11

// Street game settings ("QRVPrefs7", except bSwyPitchRand)
extern int iSwyInstrument; // GM program from 1
extern bool bSwyAnimOff;
extern bool bSwyInstRand;
extern int iSwySpeed;          // 0 normal, 1 slower, 2 faster
extern StrArray1 sSwyTriggers; // (0..11) melody file per pitch class, "XXXXX" for none
extern int iSwyCurrentPitch;   // 0..11
extern int iSwyCurrentLevel;   // from 1
extern bool bSwyPitchRand;     // not stored

// Egg-dyeing game settings ("QRVPrefs7"; level and size also in "QRVPaintScores")
extern bool bPntAnimOff;
extern bool bPntShowShorties;
extern bool bPntInstruxOff;
extern int iPaintCurLevel; // 0..10
extern int iPaintCurSize;  // 0..3

// Instruments and randomness
extern StrArray1 sInstrumentList;    // (0..75) entry i names GM program i + 1
extern BoolArray1 bInstrumentRandom; // resized; starts empty, sized to the list at start-up
extern IntArray1 iRandomInstruments; // resized; starts (0..0); the pool of GM programs
extern plat::Random XX;              // the shared generator; start-up seeds it from the clock

// Keyboard shortcut tables ("QRVPrefs7")
extern StrArray1 sPitchKeys; // (0..11)
extern StrArray1 sChordKeys; // (0..74)
extern StrArray2 sPaintKeys; // (0..11, 0..11); (0,0) random egg, row n: n + 1 vats

// Music tables, built in code
extern IntArray1 IntervalLevelNotes; // (0..11)
extern IntArray2 KordTones;          // (0..74, 0..3) MIDI notes; column 3 is 0 for triads
extern IntArray2 KordProperties;     // (0..74, 0..3) chroma, height, structure, position

// Window colour
extern QColor BC; // black until start-up sets 87, 151, 184

// Interval game and benchmarks
extern IntArray1 HarmonyGamesPlayed; // (0..1) by game type ("QRVHarmonicScoring")
extern IntArray1 iNumBenchH;         // (0..5) records per benchmark file
extern IntArray2 iTestCorrectH;      // (0..5, 0..11) running benchmark, not stored here

// Chord game
extern int iChordFlyCount; // 0..24 ("QRVVaulterLevs")
extern int iChordLevel;    // highest starting level earned ("QRVVaulterLevs")

// Egg-dyeing game ("QRVPaintScores", "QRVPaintStats")
extern IntArray3 iPaintScores;      // (0..10, 0..3, 0..4) [level, size, rank]
extern StrArray3 sPaintScoreDates;  // (0..10, 0..3, 0..4)
extern IntArray2 iPaintGamesPlayed; // (0..10, 0..3)
extern IntArray1 iPaintSnapLvl;     // (0..10) largest size open, -1 not reached
extern int iPaintUnlocked;          // highest level whose iPaintSnapLvl is 0 or more
extern bool bPaintConsent;
extern bool bPaintSensitive;
extern IntArray4 iPaintStatsPitch; // (0..10, 0..3, 0..179, 0..1)
extern IntArray4 iPaintStatsSnap;  // (0..10, 0..3, 0..719, 0..7)
extern IntArray1 iPaintLvlUp;      // (0..3) set when the egg-dyeing window opens
extern IntArray1 iPaintCatBown;    // (0..10) set when the egg-dyeing window opens

// Dialog parameters and run state, not stored
extern int iInstrumentChoice; // 0 street, 1 interval, 3 pool
extern int iKeyboardShorties; // 1 interval game, 2 chord game
extern QString sGenericOKCancel;
extern int iGenericOKCancelBug;
extern bool bGenericOKCancel;
extern bool bStarter;

// Puts every variable of modVars and modScores back to its start value (tests, a fresh run).
void ResetAll();

} // namespace modVars

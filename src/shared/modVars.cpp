/*
 * Provides the storage behind modVars.h and modScores.h, and counts out-of-range array indexes.
 * Two lists give each variable's type, name and constructor arguments; one macro expands them to
 * definitions, another to assignments of the same start values, so the two cannot drift apart. XX
 * and the counter stand outside the lists and keep their values through ResetAll.
 */
#include "modVars.h"
#include "modScores.h"
#include <QDebug>

// Each variable is listed once: the list makes both its definition and its reset.
#define SONOVELL_MODVARS(X)                       \
    X(int, iCurrentPlayer)                        \
    X(StrArray1, sPlayerNames)                    \
    X(int, HarmonyGameLevel)                      \
    X(int, HarmonyGameType)                       \
    X(bool, HarmonyRememberLevel)                 \
    X(bool, HarmonyChordSpeed)                    \
    X(int, HarmonyAnimSpeed)                      \
    X(int, HarmonyAnimRuf)                        \
    X(int, HarmonySingOct)                        \
    X(int, HarmonyInst)                           \
    X(bool, bHarmonyInstRandy)                    \
    X(bool, HarmonyPretestShown)                  \
    X(bool, ChordAutoPlay)                        \
    X(bool, ChordRememberLevel)                   \
    X(int, iChordLevelChoice)                     \
    X(int, iChordHeightTolerance)                 \
    X(bool, bChordClockwise)                      \
    X(int, iChordWheelTop)                        \
    X(int, iSwyInstrument)                        \
    X(bool, bSwyAnimOff)                          \
    X(bool, bSwyInstRand)                         \
    X(int, iSwySpeed)                             \
    X(StrArray1, sSwyTriggers, 11)                \
    X(int, iSwyCurrentPitch)                      \
    X(int, iSwyCurrentLevel)                      \
    X(bool, bSwyPitchRand)                        \
    X(bool, bPntAnimOff)                          \
    X(bool, bPntShowShorties)                     \
    X(bool, bPntInstruxOff)                       \
    X(int, iPaintCurLevel)                        \
    X(int, iPaintCurSize)                         \
    X(StrArray1, sInstrumentList, 75)             \
    X(BoolArray1, bInstrumentRandom)              \
    X(IntArray1, iRandomInstruments, 0)           \
    X(StrArray1, sPitchKeys, 11)                  \
    X(StrArray1, sChordKeys, 74)                  \
    X(StrArray2, sPaintKeys, 11, 11)              \
    X(IntArray1, IntervalLevelNotes, 11)          \
    X(IntArray2, KordTones, 74, 3)                \
    X(IntArray2, KordProperties, 74, 3)           \
    X(QColor, BC, 0, 0, 0)                        \
    X(IntArray1, HarmonyGamesPlayed, 1)           \
    X(IntArray1, iNumBenchH, 5)                   \
    X(IntArray2, iTestCorrectH, 5, 11)            \
    X(int, iChordFlyCount)                        \
    X(int, iChordLevel)                           \
    X(IntArray3, iPaintScores, 10, 3, 4)          \
    X(StrArray3, sPaintScoreDates, 10, 3, 4)      \
    X(IntArray2, iPaintGamesPlayed, 10, 3)        \
    X(IntArray1, iPaintSnapLvl, 10)               \
    X(int, iPaintUnlocked)                        \
    X(bool, bPaintConsent)                        \
    X(bool, bPaintSensitive)                      \
    X(IntArray4, iPaintStatsPitch, 10, 3, 179, 1) \
    X(IntArray4, iPaintStatsSnap, 10, 3, 719, 7)  \
    X(IntArray1, iPaintLvlUp, 3)                  \
    X(IntArray1, iPaintCatBown, 10)               \
    X(int, iInstrumentChoice)                     \
    X(int, iKeyboardShorties)                     \
    X(QString, sGenericOKCancel)                  \
    X(int, iGenericOKCancelBug)                   \
    X(bool, bGenericOKCancel)                     \
    X(bool, bStarter)

// The numbers are upper bounds, not sizes: 1, 9 gives 2 by 10 cells, and 0, 3, 49 gives 1 by 4 by
// 50. The types carry no prefix because both modScores and modVars can see them.
#define SONOVELL_MODSCORES(X)           \
    X(IntArray2, iHarmonicScores, 1, 9) \
    X(StrArray2, sHarmonicDates, 1, 9)  \
    X(IntArray2, iHarmonicLevels, 1, 9) \
    X(StrArray2, sHarmonicScores, 1, 9) \
    X(DblArray3, dChordStats, 0, 3, 49) \
    X(DblArray2, iChordTop, 9, 2)       \
    X(DblArray3, dSwyTop, 12, 9, 2)     \
    X(IntArray1, iSwyLevels, 11)        \
    X(IntArray1, iSwyChix, 11)          \
    X(DblArray2, dSwyStats, 0, 0)

// An entry without arguments becomes T name{}, which is 0, false, an empty text or an array with
// no elements. BC passes 0, 0, 0 because a default QColor is invalid, not black. Type and name
// must match the extern line in the header.
#define SONOVELL_DEFINE(T, name, ...) T name{__VA_ARGS__};
// Assigns a whole new value, so a resized array also goes back to its first size.
#define SONOVELL_RESET(T, name, ...) name = T{__VA_ARGS__};

namespace modVars {
SONOVELL_MODVARS(SONOVELL_DEFINE)
plat::Random XX;
} // namespace modVars

namespace modScores {
SONOVELL_MODSCORES(SONOVELL_DEFINE)
}

namespace modVars {

namespace {
int g_outOfRange = 0;
}

int outOfRangeCount() { return g_outOfRange; }

// Both pointers must give dims values. With dims 2, idx {6, 0} and ubounds {5, 11} the warning
// reads: array index (6,0) outside bounds (5,11). It then returns, so the caller decides what the
// bad access yields.
void noteOutOfRange(int dims, const int* idx, const int* ubounds) {
    ++g_outOfRange;
    QString where, bounds;
    for (int d = 0; d < dims; ++d) {
        where += (d ? "," : "") + QString::number(idx[d]);
        bounds += (d ? "," : "") + QString::number(ubounds[d]);
    }
    qWarning().noquote() << "array index (" + where + ") outside bounds (" + bounds + ")";
}

void ResetAll() {
    // bInstrumentRandom ends up empty here and needs resizing to the instrument list again before
    // its flags are used.
    SONOVELL_MODVARS(SONOVELL_RESET)
    using namespace modScores;
    // The using-directive above lets these unqualified names reach modScores.
    SONOVELL_MODSCORES(SONOVELL_RESET)
}

} // namespace modVars

#pragma once
// The rules of the street game that need no window: dealing a set of eggs, judging a GO, the
// points rule, where a chick stands, the level rules at a game's end, the high-score entry, the
// start-up level and instrument, the pitches in play and opened, the street sign's arithmetic
// and the starting-level dialog's stepping and typing. The window's methods call these.
#include "shared/modVars.h"
#include "street/StrollwayQueries.h"
#include <array>
#include <cstdint>
#include <vector>

namespace strollway {

// The game's name, as its windows and message boxes give it, and its number among the games.
inline constexpr auto kGameName = "Dirivide Rozuz Strollway";
constexpr int kGameNumber = 0;

constexpr int kEggCount = 5; // eggs 0..4; the target egg on the melody sign is 5
constexpr int kTargetEgg = 5;
constexpr int kBlank = 12; // the colour code of a blank egg
constexpr int kChicks = 6;
constexpr int kTries = 10;
constexpr int kAcross = 5;         // the chick position on the far side
constexpr int kArrivalGain = 10;   // an arrival scores as a gain of 10
constexpr int kChicksPerRise = 24; // chicks at one pitch that raise its level
constexpr int kTopRows = 10;
constexpr int kNoSelection = -1;

// The order in which the pitch classes open, each when the one before has reached the release.
constexpr std::array<int, 12> kOpeningChain{0, 7, 4, 9, 2, 5, 1, 10, 11, 3, 6, 8};

// ---- dealing
// Which eggs hold the target: 0 to 5 of them, each count equally likely, at shuffled places.
std::array<bool, kEggCount> dealHold(const Draw& draw);
// A uniform permutation (Fisher-Yates on the draws).
void shuffle(int* items, int count, const Draw& draw);

// ---- judging and points
// Eggs 0..4 whose colour equals their answer.
int eggsRight(const std::array<int, 6>& colors, const std::array<int, kEggCount>& answers);
// |tries - 4|, at least 1: the factor of the presses spent on a chick.
int tryFactor(int tries);
// (gain + chick) x level x factor, in 64 bits: a level from a damaged file may be huge.
int64_t points(int gain, int chick, int level, int tries);

// Where a chick stands: the Left of its canvas at each position 0..5.
struct StreetEdges {
    int streetLeft = 0, streetRight = 0; // recStreet
    int shoulderRight = 0;               // recShoulder(0)
    std::array<int, 3> stripRight{};     // cnvStrip(1..3)
};
int chickLeftAt(int position, const StreetEdges& edges);

// ---- the end of a game
// Raises levels and clears chick counts by the rules of a single pitch or of random pitches;
// `level` is the current level, raised with its pitch in single-pitch mode.
void applyLevelRules(bool randomPitches, bool won, int pitch, int& level, modVars::IntArray1& levels,
                     modVars::IntArray1& chix);
// Enters a game into table t when its score beats rank 9 (strictly); rows stay sorted by score,
// highest first, ties in the order they came. False when it does not enter.
bool enterHighScore(modVars::DblArray3& top, int table, double when, int score, int level);

// ---- start-up and pitches
// The level a game starts at: the stored level lowered to the pitch's furthest, never below 1.
int startLevel(int stored, int furthest);
// The instrument menu item for a stored program: 0 piano (1 or 0), 1 guitar (25), 2 another,
// 3 whenever random instruments are on.
int instrumentItem(int program, bool randomInstruments);
// Pitch class 0 and every pitch with a level, ascending.
std::vector<int> pitchesInPlay(const modVars::IntArray1& levels);
int pitchCount(const modVars::IntArray1& levels);
// By pitch class: open when its predecessor in the opening chain has reached `release`.
std::array<bool, 12> openPitches(const modVars::IntArray1& levels, int release);

// ---- the street sign
struct SignPiece {
    bool visible = false;
    int digit = 0;
    int width = 22;
    int left = 0;
};
struct SignLayout {
    std::array<SignPiece, 4> digits; // place 0 holds the most significant digit
    int suffix = 0;                  // 0 st, 1 nd, 2 rd, 3 th
    int suffixLeft = 0, plateLeft = 0;
};
// Up to four digits, an ordinal suffix and the name plate, centred on a board; a level below 1
// is drawn as 1, and one above 9999 as its first four digits with the suffix of its last.
SignLayout streetSign(int level, int boardLeft, int boardWidth, int suffixWidth, int plateWidth);

// ---- the starting-level dialog
int stepLevel(int level, int delta, int top); // kept within 1..top
struct LevelEntry {
    int level = 1;
    bool typing = false; // the next digit extends the number
};
// A typed digit: starts a number, or extends the one being typed; a number above `top` is
// refused and ends the run.
LevelEntry typeDigit(LevelEntry entry, int digit, int top);

} // namespace strollway

#pragma once
// The rules of the chord game that need no window: the chords in play at a distance, the draw
// of each chord, answers by key, the answer gate, the frog's leap and the points of a hop,
// flies and the Super Fly Challenge, the top ten, and the pitch stage (its queue, the frame's
// slide, the octave a pitch sounds in, the display states with the hint, the wheel's slots).
// The window's methods call these, so tests and benchmarks can drive them without a window.
// Every random number of the game comes through draw::drawInt, which a test can script.
#include "shared/Draw.h"
#include <QString>
#include <array>
#include <vector>

namespace chord {

using draw::Draw;

// The game's name, as its windows and message boxes give it, and its number among the games.
inline constexpr auto kGameName = "Lilyvault";
constexpr int kGameNumber = 2;

// ---- chords, distance and levels
constexpr int kLastChord = 74; // chord ids run 0..74
constexpr int kGameHops = 50;
constexpr int kChallengeHops = 100;
constexpr int kFullFlies = 24; // the 24th fly turns into the big bug
constexpr int kPadFrames = 10; // pictures of the turning lily pads

// Where the frog stands.
constexpr int kNearBank = -1;
constexpr int kFirstPad = 0;
constexpr int kLastPad = 5;
constexpr int kFarBank = 6;

// The newest chord in play at a distance in metres: distance div 2, at most chord 74.
int actualLevel(int distance);
// The chord that stands for a starting level (answer tile, high-score pictures): 0..74.
int levelChord(int level);
int gameHops(bool challenge);
// The earned level after a passed challenge: one more, up to the last chord's.
int raisedLevel(int level);
// The level a game starts at: the earned level + 1 in a challenge; else the pick (kept within
// 0..earned) when the pick is remembered, else the earned level.
int startingLevel(bool challenge, bool rememberPick, int pick, int earned);
// The pick after an arrow step (-1, 0, +1), within 0..earned; the base is as startingLevel's.
int steppedPick(int step, bool rememberPick, int pick, int earned);
// The pad picture shown at a turn counter: it wraps after the tenth.
int padFrame(int rotation);

// ---- the draw of a chord
struct DrawState {
    int distance = 0; // metres
    int hopsToGo = kGameHops;
    int frogPosition = kNearBank;
    bool challenge = false;
    bool badAnswer = false; // the last answer was wrong
    int missedChord = 0;    // the chord asked at that answer
};
struct ChordPick {
    int chord = 0;
    bool missConsumed = false; // a pending miss was taken up: clear it and silence all
};
// Percent of the weighted draws that come from the newest chords: 0 up to level 10, 66 above,
// 75 above 24, 85 above 60. The newest part starts at level * percent / 100.
int newestPercent(int level);
int newestSplit(int level);
// A missed chord is asked again outside a challenge while it is in play; in the last 25 hops
// of an ordinary game from level 11 on a die (1..100) weights the draw towards the newest
// chords; the newest chord itself is asked on the first pad at an even distance.
ChordPick chooseChord(const DrawState& s, const Draw& draw);

// ---- answers
// The chord answered by a typed key: the first chord 0..level whose key has the same first
// character code (case counts); -1 when none. An empty key answers nothing.
int chordForKey(const QString& typed, const std::vector<QString>& chordKeys, int level);
// The pitch classes whose key equals the typed key, letter case ignored, in rising order.
std::vector<int> pitchesForKey(const QString& typed, const std::vector<QString>& pitchKeys);

struct AnswerGate {
    bool gameOn = false;
    int frogPosition = kNearBank;
    bool challenge = false;
    bool frogHop = false;   // a leap is ordered
    int chordAsked = -1;    // -1: no chord awaits an answer
    bool frogInAir = false; // the leap timer runs
    bool pitchOn = false;   // the pitch stage is under way
};
bool answersOpen(const AnswerGate& g); // the window's Aktive
// Whether the Next button acts now; never while it shows its disabled picture.
bool nextButtonActs(const AnswerGate& g, bool nextShowsOff);

// ---- the frog
struct LeapStep {
    int dx = 0, dy = 0;
};
// The move drawn with frame c (0..5) of a leap in direction dir (+1 forward, -1 back).
LeapStep leapStep(int frame, int dir);
constexpr int kFrogBankLeft = -103;
constexpr int kFrogTurnShift = 36;
constexpr int kFrogTop = 146;
// Points of an answered hop outside a challenge: the chord's id (1 for chord 0) x (distance
// before the landing + 1), for a leap forward; a leap back scores 0.
int hopPoints(int played, int distance, bool forward);

// ---- flies and the challenge
struct Hop {
    int played = 0, answered = 0, level = 0;
};
// An ordinary game earns a fly when it ends at or beyond the earned level with at most two
// wrong answers among its hops on chords 0..earned + 1.
bool earnsFly(const std::vector<Hop>& hops, int finalLevel, int earnedLevel);
struct ChallengeResult {
    int misses = 0;
    int total = 0;       // answers judged: hops and pitch-stage chords
    bool passed = false; // at most two misses
};
ChallengeResult judgeChallenge(const std::vector<Hop>& hops, const std::vector<bool>& pitchAnswers);
// The message after a challenge; newLevel is the earned level after a pass.
QString challengeMessage(const ChallengeResult& r, int newLevel);
inline const char* const kChallengeQuestion = "Are you ready to begin the Super Fly Challenge?";
// Why the starting distance cannot be chosen now, or "" when it can.
QString startingDistanceRefusal(bool gameOn, int earnedLevel, int flies);

// ---- the top ten
struct TopEntry {
    double date = 0, score = 0, distance = 0;
};
// Enters a game when its score is strictly above rank 9's; ranks stay best first, a game
// tied with older ones ranks after them. True when it entered.
bool enterTopTen(std::array<TopEntry, 10>& top, const TopEntry& game);
// A stored Double as a whole number: NaN and values outside Int32 give `otherwise`.
int toInt32(double v, int otherwise = 0);

// ---- the pitch stage
constexpr int kPitchQueue = 12;
constexpr int kChallengePitchQueue = 25;
constexpr int kMinFrameStep = 15;
struct FrameStep {
    int top = 0;
    bool arrived = false;
};
// One step of the wheel frame's slide towards target: a third of the distance left, at least
// 15 pixels, landing on the target exactly when it would reach or pass it.
FrameStep frameStep(int top, int target, bool down);
int frameDownTop(int windowHeight, int frameHeight); // centred
int frameUpTop(int frameHeight);                     // 5 pixels above the window
// The queue of a stage: 12 entries (25 in a challenge) from max(0, level - 26) to level - 1,
// each entry after the first drawn again while it equals the one before, at most 30 times.
std::vector<int> drawPitchQueue(int level, bool challenge, const Draw& draw);

// A chord in play: its notes (element 3 is 0 for a triad) and, in element 4, its id.
using ChordNotes = std::array<int, 5>;
int lastTone(const ChordNotes& c); // 2 for a triad, 3 for a four-note chord
// The C to which pitch p is added when it sounds: that of the chord tone with p, else 60
// (48 for B, which then sounds at 59).
int pitchOctave(int p, const ChordNotes& c);
bool pitchTryRight(const std::array<int, 4>& guess, const ChordNotes& c);
int pitchPoints(int distance, int tries);

enum class PitchState { Normal, Lit, Off };
struct PitchSwap {
    std::array<bool, 12> updated{};
    std::array<PitchState, 12> state{}; // the new state where updated, else the old one
    int tries = 0;                      // the try counter after the call
};
// The display states after setting them: without the hint, Off (on False), Normal (on and
// all) or Lit (on, not all) for every pitch when `all`, else for `playing`; from the third try
// on the hint shows one tone of the chord Normal and dims the others it updates, moving on one
// tone per call, and from the fourth try a Lit pitch keeps its state.
PitchSwap pitchSwap(bool on, bool all, int tries, int playing, const ChordNotes& c,
                    const std::array<PitchState, 12>& current);

// The wheel: the offsets of the twelve slots from the frame's top-left corner, slot 0 at the
// top and rising clockwise, and the pitch class standing in a slot.
struct Offset {
    int x = 0, y = 0;
};
extern const std::array<Offset, 12> kWheelSlots;
int wheelPitch(int slot, int topPitch, bool counterClockwise);

// ---- naming chords
// The pitch-class names of a chord's notes above 0, joined by single spaces.
QString chordNames(const std::array<int, 4>& notes);

} // namespace chord

/*
 * Works out the chord game's rules from the values passed in, from the chord asked and the answers
 * accepted to points, challenges, the top ten and the pitch stage. Nothing is remembered between
 * calls, so the caller holds the game's state and stores the results. actualLevel turns a distance
 * into a level, two steps to each, and the level limits which chords are drawn. Randomness comes
 * in through the caller's Draw.
 */
#include "chord/ChordRules.h"
#include "platform/Format.h"
#include "shared/modLookups.h"
#include "shared/modLookupsMusic.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace chord {

namespace {
int mod12(int v) { return ((v % 12) + 12) % 12; }
const QString kCR = QStringLiteral("\r");
} // namespace

// ---- chords, distance and levels

int actualLevel(int distance) { return std::clamp(distance / 2, 0, kLastChord); }

int levelChord(int level) { return std::clamp(level, 0, kLastChord); }

int gameHops(bool challenge) { return challenge ? kChallengeHops : kGameHops; }

// Clamping first keeps the sum within 0 to kLastChord: -1 becomes 0 and the last level stays put.
int raisedLevel(int level) { return std::clamp(level, -1, kLastChord - 1) + 1; }

// With 5 earned, a remembered pick of 8 starts at 5 and a challenge starts at 6.
int startingLevel(bool challenge, bool rememberPick, int pick, int earned) {
    if (challenge) return earned + 1;
    return rememberPick ? std::clamp(pick, 0, std::max(earned, 0)) : earned;
}

int steppedPick(int step, bool rememberPick, int pick, int earned) {
    const int base = startingLevel(false, rememberPick, pick, earned);
    return std::clamp(base + step, 0, std::max(earned, 0));
}

int padFrame(int rotation) { return ((rotation % kPadFrames) + kPadFrames) % kPadFrames; }

// ---- the draw of a chord

int newestPercent(int level) {
    if (level > 60) return 85;
    if (level > 24) return 75;
    if (level > 10) return 66;
    return 0;
}

// The lowest chord of the newer group: level 20 gives 20 * 66 / 100 = 13, so 13 to 20 count as
// newer.
int newestSplit(int level) { return level * newestPercent(level) / 100; }

ChordPick chooseChord(const DrawState& s, const Draw& draw) {
    const int level = actualLevel(s.distance);
    ChordPick pick;
    bool chosen = false;
    if (s.badAnswer && !s.challenge) {
        pick.missConsumed = true;
        // A miss carried over from a game at a greater distance is no longer in play.
        if (s.missedChord >= 0 && s.missedChord <= level) {
            pick.chord = s.missedChord;
            chosen = true;
        }
    }
    if (!chosen) {
        int lo = 0, hi = level;
        if (level > 10 && s.hopsToGo <= 25 && !s.challenge) {
            const int die = draw(1, 100);
            // At level 20 a die of 35 to 100 draws from 13 to 20, the rest from 0 to 12. Up to
            // level 10 the split is 0 and hi could become -1, hence the level test above.
            if (die > 100 - newestPercent(level)) lo = newestSplit(level);
            else hi = newestSplit(level) - 1;
        }
        pick.chord = draw(lo, hi);
    }
    // The first pad at an even distance, where a level begins, overrides both the draw and a
    // repeated miss.
    if (s.distance % 2 == 0 && s.frogPosition == kFirstPad && !s.challenge) pick.chord = level;
    return pick;
}

// ---- answers

int chordForKey(const QString& typed, const std::vector<QString>& chordKeys, int level) {
    const int code = plat::Asc(typed);
    if (code == 0) return -1;
    // Keys of chords above the level give -1; when two chords share a key the lower one wins.
    const int last = std::min(level, int(chordKeys.size()) - 1);
    for (int id = 0; id <= last; ++id)
        if (plat::Asc(chordKeys[id]) == code) return id;
    return -1;
}

std::vector<int> pitchesForKey(const QString& typed, const std::vector<QString>& pitchKeys) {
    std::vector<int> out;
    if (typed.isEmpty()) return out;
    for (int p = 0; p < int(pitchKeys.size()); ++p)
        if (!pitchKeys[p].isEmpty() && pitchKeys[p].compare(typed, Qt::CaseInsensitive) == 0) out.push_back(p);
    return out;
}

bool answersOpen(const AnswerGate& g) {
    if (!g.gameOn) return false;
    if (g.frogPosition < kFirstPad || g.frogPosition > kLastPad) return false;
    if (g.frogPosition == kLastPad && !g.challenge) return false;
    if (g.frogHop || g.chordAsked == -1 || g.frogInAir || g.pitchOn) return false;
    return true;
}

bool nextButtonActs(const AnswerGate& g, bool nextShowsOff) {
    if (nextShowsOff) return false;
    if (answersOpen(g) || !g.gameOn) return true;
    return g.chordAsked == -1 && g.frogPosition >= kFirstPad && g.frogPosition < kLastPad;
}

// ---- the frog

LeapStep leapStep(int frame, int dir) {
    // Frames 2 and 3 rise 20 in all and frames 4 and 5 fall by the same, so the frog lands at its
    // old height. Frame 4 moves 5 * 4 + 30 = 50 across.
    LeapStep s;
    if (frame >= 1) s.dx = (5 * frame + (frame >= 4 ? 30 : 0)) * dir;
    if (frame == 2 || frame == 3) s.dy = -10;
    if (frame == 4 || frame == 5) s.dy = 10;
    return s;
}

int hopPoints(int played, int distance, bool forward) {
    if (!forward) return 0;
    // Chord 0 counts as 1 so that it still scores: at distance 3 it earns 1 * 4 = 4.
    return (played == 0 ? 1 : played) * (distance + 1);
}

// ---- flies and the challenge

bool earnsFly(const std::vector<Hop>& hops, int finalLevel, int earnedLevel) {
    if (finalLevel < earnedLevel) return false;
    int misses = 0;
    // The order of the tests matters: ++misses runs only for a wrong answer on a chord at most one
    // above the earned level. The third such miss loses the fly.
    for (const Hop& h : hops)
        if (h.played <= earnedLevel + 1 && h.answered != h.played && ++misses >= 3) return false;
    return true;
}

ChallengeResult judgeChallenge(const std::vector<Hop>& hops, const std::vector<bool>& pitchAnswers) {
    ChallengeResult r;
    for (const Hop& h : hops) {
        ++r.total;
        if (h.played != h.answered) ++r.misses;
    }
    for (bool right : pitchAnswers) {
        ++r.total;
        if (!right) ++r.misses;
    }
    // challengeMessage states this limit as total - 2, so the two must change together.
    r.passed = r.misses <= 2;
    return r;
}

QString challengeMessage(const ChallengeResult& r, int newLevel) {
    if (r.passed)
        return QStringLiteral("Congratulations!") + kCR + kCR + QStringLiteral("You may now begin your game at ") +
               QString::number(2 * newLevel) + QStringLiteral(" meters.");
    return QStringLiteral("You got ") + QString::number(r.total - r.misses) + QStringLiteral(".") + kCR +
           QStringLiteral("You need ") + QString::number(r.total - 2) + QStringLiteral(".") + kCR + kCR +
           QStringLiteral("Try again soon!");
}

QString startingDistanceRefusal(bool gameOn, int earnedLevel, int flies) {
    if (gameOn)
        return QStringLiteral("Please finish your game") + kCR +
               QStringLiteral("before changing the starting distance.");
    if (earnedLevel > 0) return {};
    QString text = QStringLiteral("You must complete a Super Fly Challenge") + kCR +
                   QStringLiteral("before starting at a greater distance.");
    if (flies < kFullFlies)
        text += kCR + kCR + QStringLiteral("You need ") + QString::number(kFullFlies - flies) +
                QStringLiteral(" more flies!");
    return text;
}

// ---- the top ten

int toInt32(double v, int otherwise) {
    // Converting a double outside the int range is undefined, so such values and NaN are turned
    // away before the cast.
    if (std::isnan(v) || v >= 2147483648.0 || v < -2147483648.0) return otherwise;
    return int(v);
}

bool enterTopTen(std::array<TopEntry, 10>& top, const TopEntry& game) {
    const int score = toInt32(game.score);
    // A tie with tenth place does not get in.
    if (score <= toInt32(top[9].score, std::numeric_limits<int>::min())) return false;
    top[9] = game;
    // The new game starts last, so the stable sort leaves it below older games with the same
    // score.
    std::stable_sort(top.begin(), top.end(),
                     [](const TopEntry& a, const TopEntry& b) { return toInt32(a.score) > toInt32(b.score); });
    return true;
}

// ---- the pitch stage

FrameStep frameStep(int top, int target, bool down) {
    // Each step covers a third of what is left, so the frame slows as it nears. Without the
    // minimum, a gap under 3 would divide to 0 and the frame would never arrive.
    const int step = std::max(std::abs(top - target) / 3, kMinFrameStep);
    FrameStep s;
    s.top = down ? top + step : top - step;
    s.arrived = down ? s.top >= target : s.top <= target;
    if (s.arrived) s.top = target;
    return s;
}

int frameDownTop(int windowHeight, int frameHeight) { return windowHeight / 2 - frameHeight / 2; }

int frameUpTop(int frameHeight) { return -(frameHeight + 5); }

std::vector<int> drawPitchQueue(int level, bool challenge, const Draw& draw) {
    // Reaches up to 26 chords below the level: level 40 gives 14 to 39.
    const int lo = std::max(0, level - 26);
    const int hi = std::max(lo, level - 1);
    std::vector<int> q(challenge ? kChallengePitchQueue : kPitchQueue);
    for (size_t i = 0; i < q.size(); ++i) {
        q[i] = draw(lo, hi);
        // Avoids the same chord twice running. The cap of 30 ends the loop at levels 0 and 1,
        // where chord 0 is the only choice.
        for (int again = 0; i > 0 && q[i] == q[i - 1] && again < 30; ++again) q[i] = draw(lo, hi);
    }
    return q;
}

// A zero fourth note marks a chord of three notes.
int lastTone(const ChordNotes& c) { return c[3] == 0 ? 2 : 3; }

int pitchOctave(int p, const ChordNotes& c) {
    int octave = p == 11 ? 48 : 60;
    // A pitch in the chord takes the octave it has there: note 52 puts pitch 4 at 48.
    for (int i = 0; i <= lastTone(c); ++i)
        if (mod12(c[i]) == p) octave = c[i] / 12 * 12;
    return octave;
}

bool pitchTryRight(const std::array<int, 4>& guess, const ChordNotes& c) {
    for (int i = 0; i <= lastTone(c); ++i)
        if (guess[i] != mod12(c[i])) return false;
    return true;
}

int pitchPoints(int distance, int tries) { return tries > 0 ? distance / tries : 0; }

PitchSwap pitchSwap(bool on, bool all, int tries, int playing, const ChordNotes& c,
                    const std::array<PitchState, 12>& current) {
    PitchSwap r;
    r.state = current;
    const bool hint = tries > 2;
    // Tries 3 points at the chord's first tone and tries 4 at its second.
    const int hintIndex = tries - 3;
    const int hinted = hint && hintIndex <= 4 ? mod12(c[hintIndex]) : -1;
    for (int i = 0; i < 12; ++i) {
        if (!(all || i == playing || i == hinted)) continue;
        if (tries > 3 && current[i] == PitchState::Lit) continue;
        PitchState s;
        // With a hint, on is ignored: the hinted pitch shows Normal and the others being updated
        // go Off.
        if (hint) s = i == hinted ? PitchState::Normal : PitchState::Off;
        else if (!on) s = PitchState::Off;
        else s = all ? PitchState::Normal : PitchState::Lit;
        r.updated[i] = true;
        r.state[i] = s;
    }
    // Counting up here moves the next call on to the next tone.
    r.tries = hint ? tries + 1 : tries;
    return r;
}

// Slot 0 is at the top and the rest follow clockwise; slot 3 is far right.
const std::array<Offset, 12> kWheelSlots = {{{139, 10},
                                             {201, 29},
                                             {249, 77},
                                             {268, 139},
                                             {249, 197},
                                             {201, 245},
                                             {139, 268},
                                             {77, 245},
                                             {29, 197},
                                             {10, 139},
                                             {29, 77},
                                             {77, 29}}};

// With pitch 2 on top, slot 3 holds 5 clockwise and 11 the other way.
int wheelPitch(int slot, int topPitch, bool counterClockwise) {
    return mod12(counterClockwise ? topPitch - slot : topPitch + slot);
}

// ---- naming chords

QString chordNames(const std::array<int, 4>& notes) {
    QStringList names;
    for (int n : notes)
        if (n > 0) names << modLookups::NoteNameFromNumber(n);
    return names.join(QLatin1Char(' '));
}

} // namespace chord

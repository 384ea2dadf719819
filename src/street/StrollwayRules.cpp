/*
 * Holds the street game's arithmetic, with no window or global state of its own: the caller passes
 * in the random source, the level and chick tables and the score table, and gets a result back or
 * finds its table changed. dealHold relies on shuffle, points on tryFactor, and pitchCount on
 * pitchesInPlay. Stored levels may be zero or out of range, so the functions that start, step or
 * draw a level force it to at least 1 themselves.
 */
#include "street/StrollwayRules.h"
#include "shared/Counters.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace strollway {

// The draw k leaves the places above it true, so 4 - k eggs hold the target: k = -1 gives all
// five, k = 4 gives none. The flags are ints until the end because shuffle works on ints.
std::array<bool, kEggCount> dealHold(const Draw& draw) {
    const int k = draw(-1, 4);
    std::array<int, kEggCount> hold{};
    for (int i = 0; i < kEggCount; ++i) hold[i] = i > k;
    shuffle(hold.data(), kEggCount, draw);
    std::array<bool, kEggCount> out{};
    for (int i = 0; i < kEggCount; ++i) out[i] = hold[i] != 0;
    return out;
}

void shuffle(int* items, int count, const Draw& draw) {
    // The draw may return i itself, which leaves the item where it is; without that, some orders
    // could never come up.
    for (int i = count - 1; i > 0; --i) std::swap(items[i], items[draw(0, i)]);
}

int eggsRight(const std::array<int, 6>& colors, const std::array<int, kEggCount>& answers) {
    int n = 0;
    for (int i = 0; i < kEggCount; ++i) n += colors[i] == answers[i];
    return n;
}

// 4 tries give 0, raised to 1 so that points are not wiped out; 8 tries give 4 and 1 try gives 3.
int tryFactor(int tries) { return std::max(1, std::abs(tries - 4)); }

// The cast comes before the first addition, so no step is done in 32 bits. Gain 10, chick 2, level
// 3 and 8 tries give 12 * 3 * 4 = 144.
int64_t points(int gain, int chick, int level, int tries) { return (int64_t(gain) + chick) * level * tryFactor(tries); }

int chickLeftAt(int position, const StreetEdges& e) {
    switch (position) {
    case 0: return e.streetLeft - 63;
    case 1: return e.shoulderRight;
    case 2:
    case 3:
    case 4: return e.stripRight[position - 2];
    default: return e.streetRight + 5;
    }
}

void applyLevelRules(bool randomPitches, bool won, int pitch, int& level, modVars::IntArray1& levels,
                     modVars::IntArray1& chix) {
    // With random pitches each pitch rises on its own count alone; won, pitch and level are not
    // used. A rise sets the count to 0, so chicks beyond the 24 are not carried over.
    if (randomPitches) {
        for (int i = 0; i < 12; ++i) {
            if (chix(i) >= kChicksPerRise) {
                levels(i) = counters::countAdd(levels(i));
                chix(i) = 0;
            }
        }
        return;
    }
    // A win and a full count together still raise the level by one step, and either one clears the
    // count.
    if (won || chix(pitch) >= kChicksPerRise) {
        level = counters::countAdd(level);
        chix(pitch) = 0;
    }
    // The stored level is the furthest reached and only goes up: a win at level 3 gives level 4,
    // but a stored 7 stays 7.
    if (level > levels(pitch)) levels(pitch) = level;
}

bool enterHighScore(modVars::DblArray3& top, int table, double when, int score, int level) {
    if (!(score > top(table, kTopRows - 1, 1))) return false;
    struct Entry {
        double date, score, level;
    };
    std::vector<Entry> rows;
    // The last rank is left out because the new game takes its place, which keeps the table at
    // kTopRows rows.
    for (int r = 0; r < kTopRows - 1; ++r) rows.push_back({top(table, r, 0), top(table, r, 1), top(table, r, 2)});
    rows.push_back({when, double(score), double(level)});
    // The new game was appended last, so the stable sort puts it below older games of equal score.
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    for (int r = 0; r < kTopRows; ++r) {
        top(table, r, 0) = rows[r].date;
        top(table, r, 1) = rows[r].score;
        top(table, r, 2) = rows[r].level;
    }
    return true;
}

int startLevel(int stored, int furthest) {
    const int level = std::min(stored, furthest);
    return level < 1 ? 1 : level;
}

int instrumentItem(int program, bool randomInstruments) {
    if (randomInstruments) return 3;
    if (program == 25) return 1;
    return program > 1 ? 2 : 0;
}

std::vector<int> pitchesInPlay(const modVars::IntArray1& levels) {
    // Pitch 0 is in the pool whatever its level, so the pool is never empty.
    std::vector<int> pool{0};
    for (int p = 1; p < 12; ++p)
        if (levels(p) > 0) pool.push_back(p);
    return pool;
}

int pitchCount(const modVars::IntArray1& levels) { return int(pitchesInPlay(levels).size()); }

std::array<bool, 12> openPitches(const modVars::IntArray1& levels, int release) {
    std::array<bool, 12> open{};
    open[kOpeningChain[0]] = true;
    // Only the direct predecessor counts: pitch 7 opens on the level of pitch 0, and pitch 4 on
    // that of pitch 7.
    for (int k = 1; k < 12; ++k) open[kOpeningChain[k]] = !(levels(kOpeningChain[k - 1]) < release);
    return open;
}

SignLayout streetSign(int level, int boardLeft, int boardWidth, int suffixWidth, int plateWidth) {
    const int n = std::max(level, 1);
    const QString s = QString::number(n);
    SignLayout out;
    int total = suffixWidth + plateWidth;
    int k = s.back().digitValue() - 1;
    if (k < 0 || k > 2 || (n >= 10 && n <= 18)) k = 3;
    out.suffix = k;
    for (int i = 0; i < 4; ++i) {
        SignPiece& piece = out.digits[i];
        if (i >= s.size()) continue;
        piece.visible = true;
        piece.digit = s[i].digitValue();
        piece.width = piece.digit == 1 ? 11 : 22;
        total += piece.width;
    }
    // Level 12 on a board 264 wide at 0, with suffix 41 and plate 83: total is 157, so x starts at
    // 8 + 50 = 58. The 1 stands at 61, the 2 at 74, the suffix at 96 and the plate at 143.
    int x = boardLeft + 8 + (boardWidth - total - 7) / 2;
    for (SignPiece& piece : out.digits) {
        if (!piece.visible) continue;
        if (piece.width == 11) x += 3;
        piece.left = x;
        x += piece.width == 11 ? 13 : 22;
    }
    out.suffixLeft = x;
    out.plateLeft = x + suffixWidth + 6;
    return out;
}

// The inner max keeps the upper bound from falling below 1, as std::clamp is undefined when its
// bounds cross.
int stepLevel(int level, int delta, int top) { return std::clamp(level + delta, 1, std::max(top, 1)); }

LevelEntry typeDigit(LevelEntry entry, int digit, int top) {
    // Computed in 64 bits because ten times a large level could overflow an int.
    const long long n = entry.typing ? 10LL * entry.level + digit : digit;
    LevelEntry out{entry.level, false};
    if (n <= top) {
        out.level = int(n);
        // Reaching the top ends the run, since no further digit could fit. With top 25, typing 2
        // then 5 gives 25, and a following 1 starts a new number.
        out.typing = n < top;
    }
    return out;
}

} // namespace strollway

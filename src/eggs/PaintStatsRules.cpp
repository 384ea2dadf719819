/*
 * Works out what the statistics window shows from values handed in, and keeps no state of its own.
 * sizePlayed is the base test: it checks the indexes before any table is read, and both the
 * opening choice and the downward walk rest on it, so a level out of range simply counts as not
 * played. barChart and eggRow turn tallies and level into pixel positions measured from the
 * frame's base line and leave applying them to the caller.
 */
#include "eggs/PaintStatsRules.h"
#include "shared/modLookupsMusic.h"
#include <algorithm>

namespace pstats {

namespace {
bool inTables(int level, int size) { return level >= 0 && level < kLevels && size >= 0 && size < kSizes; }
bool reached(const Progress& p, int level) { return level >= 0 && level < kLevels && p.openSize[level] >= 0; }

// The largest played size from `size` down, or -1.
int playedFrom(const Progress& p, int level, int size) {
    for (int s = std::min(size, kTopSize); s >= 0; --s)
        if (sizePlayed(p, level, s)) return s;
    return -1;
}

constexpr int kChartHeadroom = 20; // a full bar stops this far below the top line
constexpr int kWidthDivisor = 179; // bars per chart at one pitch per bar, less the last
constexpr int kEggUnits = 12;      // the scale in units of 15 pitches
constexpr int kEggDrop = 8;        // the eggs hang this far below the base line's top
constexpr int kDividerOverEgg = 6; // a divider is this much taller than an egg
} // namespace

bool sizePlayed(const Progress& p, int level, int size) {
    return inTables(level, size) && reached(p, level) && p.games[level][size] > 0;
}

bool levelPlayed(const Progress& p, int level) { return sizePlayed(p, level, 0); }

int openSizeOf(const Progress& p, int level) {
    if (level < 0 || level >= kLevels) return 0;
    return std::clamp(p.openSize[level], 0, kTopSize);
}

int highestPlayedLevel(const Progress& p) {
    for (int l = kTopLevel; l >= 0; --l)
        if (levelPlayed(p, l)) return l;
    return -1;
}

Shown openingChoice(const Progress& p, int currentLevel) {
    Shown s{std::clamp(currentLevel, 0, kTopLevel), 0};
    if (reached(p, s.level)) {
        s.size = openSizeOf(p, s.level);
        // The decrement runs just when the size has no game. Level 4 open at Small without games
        // gives size -1, so the choice becomes level 3 at Jumbo; from level 0 it becomes level -1,
        // which levelPlayed rejects, and the fallback below takes over.
        if (!sizePlayed(p, s.level, s.size) && --s.size < 0) {
            --s.level;
            s.size = kTopSize;
        }
        if (levelPlayed(p, s.level)) return s;
    }
    const int best = highestPlayedLevel(p);
    if (best < 0) return {0, 0};
    // A played level has games at Small and the open size is at least 0, so this search ends at
    // Small at the latest and cannot give -1.
    return {best, playedFrom(p, best, openSizeOf(p, best))};
}

SizeWalk walkSize(const Progress& p, int level, int size) {
    SizeWalk w;
    int s = std::clamp(size, 0, kTopSize);
    // A level outside the tables or not reached fails at all sizes and ends with toPreviousLevel.
    // With games at Small alone, asking for 2 gives 0 with refused set.
    while (!sizePlayed(p, level, s)) {
        w.refused = true;
        if (s == 0) {
            w.toPreviousLevel = true;
            return w;
        }
        --s;
    }
    w.size = s;
    return w;
}

int defaultGran(int level) { return level > 3 ? 2 : 4; }

int arrowStep(bool left, bool right, int level, int size) {
    int d = 0;
    if (right) d = 1;
    if (left) d = -1;
    if (level <= 0 && d == -1 && size == 0) d = 0;
    if (level >= kTopLevel && d == 1 && size == kTopSize) d = 0;
    return size + d;
}

QString sizeName(int size) {
    static const char* const names[kSizes] = {"Small", "Medium", "Large", "Jumbo"};
    return size >= 0 && size < kSizes ? QString::fromLatin1(names[size]) : QString();
}

BarChart barChart(const Tallies& t, bool totals, int gran, const Frame& f) {
    // Groups hold 1 to 6 pitches, and all of these divide 180, so the last group ends exactly at
    // pitch 179 and sums stays inside the tallies.
    const int g = std::clamp(gran, 0, kMaxGran) + 1;
    const int height = f.baseTop - f.topTop - f.topHeight - kChartHeadroom;
    BarChart c;
    // The inner division is between integers: at 5 pitches per bar it gives 35, so a base line of
    // 540 makes bars 15 wide, and the 36 bars fill it.
    c.width = int(double(f.baseWidth) / (kWidthDivisor / g));
    // Sums as 64-bit: a damaged file may hold counts near the Int32 limits.
    auto sums = [&](int start) {
        int64_t presented = 0, right = 0;
        for (int k = start; k < start + g; ++k) {
            presented += t[k].presented;
            right += t[k].right;
        }
        return std::pair{presented, right};
    };
    int64_t most = 0;
    for (int s = 0; s < kPitches; s += g) most = std::max(most, sums(s).first);
    c.topLabel = totals ? QString::number(most) : QStringLiteral("100%");
    c.bottomLabel = totals ? QStringLiteral("0") : QStringLiteral("0%");
    int x = f.baseLeft;
    for (int s = 0; s < kPitches; s += g) {
        const auto [presented, right] = sums(s);
        double ratio = 0;
        if (totals && most > 0) ratio = double(presented) / double(most);
        if (!totals && presented > 0) ratio = double(right) / double(presented);
        // The outer maximum covers lines so close together that height is negative.
        const int h = std::max(0, int(std::clamp(ratio, 0.0, 1.0) * height));
        c.bars.push_back({s + g - 1, x, f.baseTop - h, h});
        x += c.width;
    }
    return c;
}

EggRow eggRow(int level, const Frame& f, int baseHeight, int eggWidth, int eggHeight, int dividerWidth) {
    EggRow r;
    const int n = level + 1;
    const std::vector<int> widths = modLookups::EggArrayStats(n);
    r.eggPictures = modLookups::EggArray(n);
    const int unit = int(double(f.baseWidth) / kEggUnits);
    int start = f.baseLeft;
    for (size_t i = 0; i < widths.size(); ++i) {
        // With a base line of 540 a unit is 45; a category of 2 units spans 90, and an egg 22 wide
        // starts 34 from its left edge.
        const int span = unit * widths[i];
        r.eggLefts.push_back(start + int(span / 2.0 - eggWidth / 2.0));
        if (i + 1 < widths.size()) r.dividerLefts.push_back(int((start + span) - dividerWidth / 2.0));
        start += span;
    }
    r.eggTop = f.baseTop + kEggDrop;
    r.dividerTop = f.baseTop + baseHeight;
    r.dividerHeight = eggHeight + kDividerOverEgg;
    return r;
}

} // namespace pstats

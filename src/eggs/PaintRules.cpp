/*
 * Works out the egg game's numbers from values the caller passes in; apart from constant weight
 * tables it keeps no state, and a Score is updated in place. For a new game the level's boundaries
 * are sorted, cut into categories with a share of the eggs each, and every share is drawn from a
 * weighted pool. The remaining functions move an egg, keep score, compare scores with the stored
 * tables, and normalise keys and the starting level.
 */
#include "eggs/PaintRules.h"
#include <algorithm>
#include <map>

namespace paint {

int eggCount(int size) {
    switch (size) {
    case Small: return 72;
    case Medium: return 144;
    case Large: return 288;
    default: return kMaxEggs;
    }
}

std::vector<int> activeBounds(int level, const BoundaryTable& table) {
    // A level out of range is pulled to the nearest usable one; the table must hold at least one
    // boundary.
    const int k = std::clamp(level, 0, std::min(kLevels, int(table.size())) - 1);
    std::vector<int> b(table.begin(), table.begin() + k + 1);
    std::sort(b.begin(), b.end());
    return b;
}

// Needs ascending bounds, because the last boundary not above the pitch decides. With bounds 60
// and 120, pitch 59 is category 0, 60 is 1 and 120 is 2.
int categoryOf(int pitch, const std::vector<int>& bounds) {
    int c = 0;
    for (size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] <= pitch) c = int(i) + 1;
    return c;
}

// The division drops the remainder: two vats (vatQty 1) are 571 / 2 = 285 wide, so vat 1 starts at
// 10 + 287 = 297.
int vatWidth(int vatQty) { return (572 - vatQty) / (vatQty + 1); }

int vatLeft(int vatQty, int vat) { return kVatRowLeft + vat * (vatWidth(vatQty) + kVatGap); }

std::vector<CategoryDraw> categoriesInPlay(int level, int size, const BoundaryTable& table) {
    const std::vector<int> b = activeBounds(level, table);
    // The newest boundary must come from the unsorted table, since sorting loses the order of
    // adding. With 90 then 45 at level 1, the newest is 45 at sorted place 0, and a small game
    // draws from 0..44 and 45..89.
    const int newest = table(int(b.size()) - 1);
    const int p = int(std::find(b.begin(), b.end(), newest) - b.begin());
    auto lowOf = [&](int c) { return c == 0 ? 0 : b[c - 1]; };
    auto highOf = [&](int c) { return c == int(b.size()) ? kPitches - 1 : b[c] - 1; };

    std::vector<CategoryDraw> cats;
    if (size == Small || size == Medium) {
        cats.push_back({lowOf(p), newest - 1, 0});
        cats.push_back({newest, highOf(p + 1), 0});
    } else {
        for (int c = 0; c <= int(b.size()); ++c) cats.push_back({lowOf(c), highOf(c), 0});
    }
    const int n = eggCount(size);
    const int q = n / int(cats.size());
    const int r = n - q * int(cats.size());
    // Five categories sharing 288 eggs get 57 each with 3 left over, so the first three take 58.
    for (int c = 0; c < int(cats.size()); ++c) cats[c].count = q + (c < r ? 1 : 0);
    return cats;
}

const std::vector<int>& gaussWeights(int width) {
    static const std::map<int, std::vector<int>> tables{
        {15, {1, 2, 4, 6, 9, 11, 13, 13, 13, 11, 9, 6, 4, 2, 1}},
        {30, {1, 2, 3, 4, 6, 6, 7, 9, 10, 11, 11, 12, 13, 13, 13, 13, 13, 13, 12, 11, 11, 10, 9, 7, 6, 6, 4, 3, 2, 1}},
        {45, {1,  2,  3,  4,  5,  5,  6,  6,  7,  7,  8, 9, 10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 13,
              12, 12, 11, 11, 11, 11, 10, 10, 10, 10, 9, 8, 7,  7,  6,  6,  5,  5,  4,  3,  2,  1}},
        {60, {1,  1,  2,  2,  2,  3,  3,  4,  5,  6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11,
              11, 11, 12, 12, 12, 12, 12, 13, 13, 13, 13, 13, 13, 12, 12, 12, 12, 12, 11, 11,
              11, 10, 10, 9,  9,  8,  8,  7,  7,  6,  6,  5,  4,  3,  3,  2,  2,  2,  1,  1}},
        // The tables of 75 and 105 pitches are not mirror-symmetric.
        {75, {1,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  5,  5,  6,  7,  7,  7,  8,  8,  9,  9,  9,  10, 10, 11,
              11, 11, 12, 12, 12, 12, 13, 13, 13, 13, 13, 13, 14, 14, 14, 13, 13, 13, 13, 12, 12, 12, 12, 11, 11,
              11, 10, 10, 9,  9,  9,  8,  8,  7,  7,  7,  6,  5,  5,  4,  4,  3,  3,  3,  2,  2,  2,  1,  1,  1}},
        {105,
         {1,  1,  1,  1,  2,  2,  2,  2,  3,  3,  3,  3,  3,  4,  4,  4,  5,  5,  5,  5,  6,  6,  7,  7,  7,  8,  8,
          9,  9,  9,  10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14,
          14, 14, 14, 14, 14, 14, 13, 13, 13, 13, 13, 12, 12, 12, 11, 11, 11, 11, 10, 10, 10, 10, 9,  9,  9,  8,  8,
          7,  7,  7,  6,  6,  5,  5,  5,  5,  4,  4,  4,  3,  3,  3,  3,  2,  2,  2,  2,  1,  1,  1,  1}},
    };
    // Both tables are static, so the returned reference stays valid after the call.
    static const std::vector<int> none;
    auto it = tables.find(width);
    return it == tables.end() ? none : it->second;
}

std::vector<int> giveGauss(int count, int lo, int hi, const Draw& shuffle) {
    const int n = hi - lo + 1;
    const std::vector<int>& w = gaussWeights(n);
    std::vector<int> pool;
    // The extra one keeps every pitch in the pool. At width 15 the weights add up to 105, giving a
    // pool of 120 in which the end pitches appear twice and the middle one 14 times.
    for (int i = 0; i < n; ++i) pool.insert(pool.end(), w.empty() ? 1 : w[i] + 1, lo + i);
    // The whole pool is shuffled before the cut, so the front entries are a random draw without
    // replacement; the draw must include both 0 and i.
    for (int i = int(pool.size()) - 1; i > 0; --i) std::swap(pool[i], pool[shuffle(0, i)]);
    pool.resize(std::clamp(count, 0, int(pool.size())));
    return pool;
}

std::vector<int> assignPitches(int level, int size, const BoundaryTable& table, const Draw& shuffle) {
    std::vector<int> pitches;
    pitches.reserve(eggCount(size));
    // Random draws are used up category by category, so a scripted Draw has to supply them in that
    // order.
    for (const CategoryDraw& c : categoriesInPlay(level, size, table)) {
        const std::vector<int> drawn = giveGauss(c.count, c.lo, c.hi, shuffle);
        pitches.insert(pitches.end(), drawn.begin(), drawn.end());
    }
    return pitches;
}

Point flightStep(Point at, Point target, int divisor, bool laying) {
    const int dx = target.x - at.x;
    const int dy = target.y - at.y;
    // Returning here also keeps the slope from dividing by zero.
    if (dx == 0 || (laying && dy == 0)) return target;
    const double slope = double(dy) / dx;
    const int offset = int(at.y - slope * at.x);
    int step = dx / std::max(divisor, 1);
    // Without a minimum of one pixel, an egg closer than the divisor would stop short of its
    // target. From (0, 0) to (10, 5) with divisor 4 the step is 2, giving (2, 1).
    if (step == 0) step = dx > 0 ? 1 : -1;
    const int nx = at.x + step;
    return {nx, int(slope * nx) + offset};
}

int penalty(int mult) {
    if (mult <= 3) return 1;
    if (mult <= 6) return 2;
    if (mult <= 11) return 3;
    return 4;
}

bool scoreAnswer(Score& s, bool right) {
    if (!right) {
        // A multiplier of 12 drops by 4 to 8, while 2 drops to 1 and goes no lower.
        s.mult = std::max(1, s.mult - penalty(s.mult));
        s.tick = 0;
        return true;
    }
    // Points are added at the old multiplier, before any raise. From 1, two right answers score 1
    // + 1 and raise it to 2; the next three score 2 each and raise it to 3.
    s.total += s.mult;
    if (s.mult >= kMaxMultiplier) return false;
    if (++s.tick > s.mult) {
        ++s.mult;
        s.tick = 0;
        return true;
    }
    return false;
}

// At multiplier m the first m boxes are in use; the answer after they are all ticked raises it. At
// 12 the tick stays at 0, so the boxes remain open.
Box streakBox(const Score& s, int box) {
    if (box >= s.mult) return Box::Cup;
    return box < s.tick ? Box::Ticked : Box::Open;
}

bool reachesTopFive(const modVars::IntArray3& scores, int level, int size, int total) {
    for (int r = 0; r < kTopRanks; ++r)
        if (scores(level, size, r) <= total) return true;
    return false;
}

namespace {
// Scans every level, so an unreached level below a reached one does not end the search; gives 0
// when none is reached.
int highestLevelReached(const modVars::IntArray1& snap) {
    int level = 0;
    for (int l = 0; l < kLevels; ++l)
        if (snap(l) >= 0) level = l;
    return level;
}
} // namespace

bool levelUpOffered(const modVars::IntArray1& snap, const modVars::IntArray3& scores) {
    const int level = highestLevelReached(snap);
    // The clamp turns the -1 of an unreached level into size 0, keeping the threshold index in
    // range.
    const int size = std::clamp(snap(level), 0, kSizes - 1);
    const int threshold = kLevelUpThresholds[size];
    // A score equal to the threshold still fails: a small game needs 401 or more in all five
    // places.
    for (int r = 0; r < kTopRanks; ++r)
        if (scores(level, size, r) <= threshold) return false;
    return true;
}

bool isSpaceBar(const QString& key) {
    return key == QLatin1String(" ") || key.compare(QLatin1String(kSpaceBarText), Qt::CaseInsensitive) == 0;
}

bool sameKey(const QString& a, const QString& b) {
    // The space bar has two spellings that differ as text, so it must be settled before the plain
    // comparison.
    if (isSpaceBar(a) || isSpaceBar(b)) return isSpaceBar(a) && isSpaceBar(b);
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString vatLabelText(const QString& key) { return isSpaceBar(key) ? QStringLiteral("_") : key; }

QString dialogKeyText(const QString& key) { return isSpaceBar(key) ? QString::fromLatin1(kSpaceBarText) : key; }

QString dyeFieldText(const QString& key) { return isSpaceBar(key) ? QStringLiteral("SP") : key; }

LevelSize playableLevelAndSize(int level, int size, const modVars::IntArray1& snap) {
    LevelSize ls{std::clamp(level, 0, kLevels - 1), size};
    // The level is settled first because the size limit depends on it. Asking for size 3 on an
    // unreached level, when the highest reached has size 1 open, gives that level at size 1.
    if (snap(ls.level) < 0) ls.level = highestLevelReached(snap);
    ls.size = std::clamp(ls.size, 0, std::max(0, snap(ls.level)));
    return ls;
}

} // namespace paint

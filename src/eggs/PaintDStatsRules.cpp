/*
 * Turns level-up progress and trial records into numbers ready to draw. The session functions
 * propose a Slot and let isPassed accept or refuse it. scoresOf sorts one session's records into
 * Counts and passes each sum through dPrime; chartOf then scales the results to window
 * coordinates, and eggRowOf lays out columns of the same width below. Nothing is kept between
 * calls, so scoresOf, chartOf and eggRowOf must be given the same level.
 */
#include "eggs/PaintDStatsRules.h"
#include "platform/Format.h"
#include "shared/modLookupsMusic.h"
#include <algorithm>
#include <cmath>

namespace dstats {

using lvlup::kLevels;
using lvlup::kTopLevel;
using lvlup::kTopSize;

// ---- sessions

bool isWritten(const TrialRecord& r) { return r.Pitch1 != 0 || r.Pitch2 != 0; }

// An entry is the highest open size of its level, negative while the level is unreached. An entry
// of 2 therefore means that sizes 0 and 1 are passed and size 2 is still open.
bool isPassed(const Progress& progress, Slot s) {
    if (s.level < 0 || s.level > kTopLevel || s.size < 0 || s.size > kTopSize) return false;
    if (s.size < kTopSize) return progress[s.level] >= s.size + 1;
    return progress[std::min(s.level + 1, kTopLevel)] >= 0;
}

namespace {
// The session that opened level l's highest open size.
Slot openerOf(const Progress& progress, int l) {
    // The result may be no real slot: an entry of 0 at level 0 gives level -1, and an unreached
    // level gives size -2. isPassed refuses both, so callers must ask it before using the slot.
    const int s = progress[l] - 1;
    return s == -1 ? Slot{l - 1, kTopSize} : Slot{l, s};
}
} // namespace

Slot openingSession(const Progress& progress, int currentLevel) {
    if (currentLevel >= 0 && currentLevel <= kTopLevel) {
        const Slot s = openerOf(progress, currentLevel);
        if (isPassed(progress, s)) return s;
    }
    for (int l = kTopLevel; l >= 0; --l) {
        if (progress[l] < 0) continue;
        const Slot s = openerOf(progress, l);
        if (isPassed(progress, s)) return s;
    }
    // Reached when no session has been passed, so this slot is a default and not a passed session.
    return {0, 0};
}

std::optional<Slot> sessionForLevelStep(const Progress& progress, Slot shown, int step) {
    const int n = shown.level + step;
    if (n < 0 || n > kTopLevel) return std::nullopt;
    if (step == 0) return shown;
    // Going up to a level whose entry is still 0 gives size -1, which isPassed refuses, so the
    // arrow leads nowhere.
    const Slot s = step < 0 ? Slot{n, kTopSize} : Slot{n, progress[n] - 1};
    if (!isPassed(progress, s)) return std::nullopt;
    return s;
}

// ---- scores

Counts& Counts::operator+=(const Counts& o) {
    hits += o.hits;
    falseAlarms += o.falseAlarms;
    different += o.different;
    same += o.same;
    return *this;
}

double dPrime(const Counts& c) {
    // Without this test a cell lacking one kind of pair would divide by zero.
    if (c.different == 0 || c.same == 0) return 0.0;
    return modLookups::NormSInv(double(c.hits) / c.different, c.different) -
           modLookups::NormSInv(double(c.falseAlarms) / c.same, c.same);
}

// Folds distance and side into one scale from low to high: dist 2 gives 0 below and 4 above, dist
// 1 gives 1 or 3. Dist 0 gives 2 whatever the side.
int rangeOf(int dist, int above) { return above == 1 ? 2 + dist : 2 - dist; }

Scores scoresOf(const std::vector<TrialRecord>& records, int level) {
    const int cats = level + 2;
    std::array<Counts, kDistClasses> cum{};
    std::vector<std::array<Counts, kDistClasses>> byCat(cats);
    std::vector<std::array<Counts, kRanges>> byRange(cats);
    for (const TrialRecord& r : records) {
        // The checks also guard the array indexes used below.
        if (!isWritten(r) || r.CatNum < 0 || r.CatNum >= cats || r.Dist < 0 || r.Dist >= kDistClasses) continue;
        if (r.Diff != 0 && r.Diff != 1) continue;
        Counts one;
        if (r.Diff == 1) {
            one.different = 1;
            one.hits = r.AnsCorr == 1;
        } else {
            one.same = 1;
            one.falseAlarms = r.AnsCorr == 0;
        }
        cum[r.Dist] += one;
        byCat[r.CatNum][r.Dist] += one;
        byRange[r.CatNum][rangeOf(r.Dist, r.Above)] += one;
    }
    Scores s;
    for (int j = 0; j < kDistClasses; ++j) s.dDScoresCum[j] = dPrime(cum[j]);
    s.dDScores.resize(cats);
    s.dDAreas.resize(cats);
    s.dDAreasAv.resize(cats);
    for (int i = 0; i < cats; ++i) {
        for (int j = 0; j < kDistClasses; ++j) s.dDScores[i][j] = dPrime(byCat[i][j]);
        for (int j = 0; j < kRanges; ++j) {
            s.dDAreas[i][j] = dPrime(byRange[i][j]);
            Counts pooled = byRange[i][j];
            // The boundary between two categories is tested from both sides, as range 4 of the
            // lower one and range 0 of the upper. The counts are added before d' is taken, which
            // is not the same as averaging two d' values.
            if (i >= 1 && j == 0) pooled += byRange[i - 1][kRanges - 1];
            s.dDAreasAv[i][j] = dPrime(pooled);
        }
    }
    return s;
}

// ---- the chart

namespace {
constexpr int kMargin = 15; // room kept above and below the highest points

int classesOf(View v) { return v == Total || v == ByCategory ? kDistClasses : kRanges; }

double cell(const Scores& s, View v, int i, int j) {
    switch (v) {
    case Total: return s.dDScoresCum[j];
    case ByCategory: return s.dDScores[i][j];
    case ByRangePooled: return s.dDAreasAv[i][j];
    case ByRange: return s.dDAreas[i][j];
    }
    return 0.0;
}

// The window y of a cell's point centre, for points of `size` with `border`.
int centreY(double value, double maxD, int size, int border, const Frame& f) {
    // h is the height given to the largest score. With axisTop 400, a top line ending at 52, size
    // 10 and border 2, m is 27 and h is 160, so half of maxD lies 80 above the zero line. Negative
    // values fall below it, and a maxD of 0 puts every point on it.
    const int m = size + border + kMargin;
    const double ratio = maxD > 0 ? value / maxD : 0.0;
    const int h = int((f.axisTop - (f.topLineTop + f.topLineHeight) - m) / 2.0);
    return f.zeroTop - int(ratio * h);
}
} // namespace

Chart chartOf(const Scores& s, View view, int level, const Frame& f) {
    Chart c;
    const int rows = view == Total ? 1 : int(s.dDScores.size());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < classesOf(view); ++j) c.maxD = std::max(c.maxD, std::abs(cell(s, view, i, j)));
    c.topLabel = plat::Format(c.maxD, QStringLiteral("#.00"));
    c.bottomLabel = QStringLiteral("-") + c.topLabel;

    const int A = f.axisLeft, W = f.axisWidth;
    const int columns = view == Total ? 1 : level + 2;
    const int w = int(W / double(columns));
    // The inset keeps neighbouring columns apart. A column 200 wide gets 13 in the category view
    // and 6 in the range view; the pooled view needs 0 so that one column ends exactly where the
    // next begins.
    const int e = view == ByRangePooled ? 0 : int(w / (view == ByRange ? 30.0 : 15.0));

    if (view == Total) {
        const int x0 = A + e, x2 = A + W - e;
        const int xs[3] = {x0, x0 + int((x2 - x0) / 2.0), x2};
        const int half = int(f.totalDotSize / 2.0);
        for (int j = 0; j < kDistClasses; ++j) {
            const int y = centreY(s.dDScoresCum[j], c.maxD, f.totalDotSize, f.totalDotBorder, f);
            c.dots.push_back({xs[j] - half, y - half, f.totalDotSize, f.totalDotBorder, j});
        }
        for (int i = 0; i + 1 < kDistClasses; ++i)
            c.segments.push_back({xs[i], c.dots[i].top + half, xs[i + 1], c.dots[i + 1].top + half});
        return c;
    }

    const int z = view == ByCategory ? 10 : 6, b = view == ByCategory ? 2 : 1, half = int(z / 2.0);
    c.segmentWidth = b + 1;
    for (int col = 0; col < columns && col < int(s.dDScores.size()); ++col) {
        const int left = A + col * w + e, right = A + (col + 1) * w - e;
        const int mid = int(left + (right - left) / 2.0);
        std::vector<int> xs;
        if (view == ByCategory) {
            xs = {left, mid, right};
        } else {
            const int p1 = int(left + (mid - left) / 2.0), p3 = int(mid + (mid - left) / 2.0);
            xs = {left, p1, mid, p3, right};
        }
        for (int k = 0; k < int(xs.size()); ++k) {
            // The next column's first point has this same x and holds the pooled value, so the
            // inner upper boundary is left out.
            if (view == ByRangePooled && k == kRanges - 1 && col + 1 < columns) continue;
            // The five ranges take the colours 2, 1, 0, 1, 2, by distance from the centre.
            const int colour = view == ByCategory ? k : std::abs(k - 2);
            const int y = centreY(cell(s, view, col, k), c.maxD, z, b, f);
            c.dots.push_back({xs[k] - half, y - half, z, b, colour});
            // Range views join a column's first point to the last point of the column before; the
            // category view draws lines only within a column.
            if (k >= 1 || (view != ByCategory && col >= 1)) {
                const Dot& p = c.dots[c.dots.size() - 2];
                const Dot& q = c.dots.back();
                c.segments.push_back({p.left + half, p.top + half, q.left + half, q.top + half});
            }
        }
    }
    return c;
}

EggRow eggRowOf(View view, int level, const Frame& f) {
    EggRow r;
    if (view == Total) return r;
    const int cats = level + 2;
    const int c = int(f.axisWidth / double(cats)), h = int(c / 2.0);
    r.eggTop = f.axisTop + 8;
    r.dividerTop = f.axisTop + f.axisHeight;
    r.dividerHeight = f.eggHeight + 6;
    // There is one divider fewer than eggs. With axisLeft 50, columns of 200 and eggs 40 wide, the
    // eggs start at 130, 330 and so on, and the dividers stand at 250, 450 and so on.
    int x = f.axisLeft + c;
    for (int j = 0; j < cats; ++j) {
        if (j <= level) {
            r.dividerLefts.push_back(x);
            x += c;
        }
        r.eggLefts.push_back(j == 0 ? int((f.axisLeft + h) - f.eggWidth / 2.0) : r.eggLefts.back() + c);
    }
    return r;
}

} // namespace dstats

/*
 * Plans a level-up test, records its answers and works out what a completed test opens. buildPlan
 * cuts the pitch range into categories and fills them with the pairs of categoryBlock, which
 * shuffle then mixes. The type number given to a pair there carries its meaning onward: recordFor
 * and makeDemos read place and kind from it, so its numbering must match in all three. Chance
 * enters only through Draw, so the same draws give the same plan.
 */
#include "eggs/PaintLvlUpRules.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace lvlup {

namespace {
constexpr int kTopPitch = 179;
constexpr double kReached = 0.9; // the share of right answers a cell must reach
constexpr int kStep = 4, kSensitiveStep = 3;
constexpr int kDemoWindowLow = 6, kDemoWindowHigh = 173;
constexpr int kDemoOfEachKind = 3;
} // namespace

// ---- which test

Slot testSlot(const Progress& progress) {
    Slot s;
    // Later levels overwrite earlier ones, so the highest level reached wins.
    for (int l = 0; l < kLevels; ++l)
        if (progress[l] >= 0) s = {l, progress[l]};
    return s;
}

std::optional<Slot> previousTest(Slot slot) {
    if (slot.level == 0 && slot.size == 0) return std::nullopt;
    if (slot.size > 0) return Slot{slot.level, slot.size - 1};
    return Slot{slot.level - 1, kTopSize};
}

// 120 trials per category, or five blocks of 24 pairs: level 0 has two categories and gets 240,
// unless the cap is lower.
int trialCount(int level) { return std::min(120 * (level + 2), kMaxTrials); }

// ---- the trial record

std::array<int, kFields> TrialRecord::fields() const {
    return {CatNum, Diff, AnsCorr, Dist, Above, MovAway, Pitch1, Pitch2};
}

TrialRecord TrialRecord::fromFields(const std::array<int, kFields>& f) {
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

// ---- the comparison step

int positionClass(int dist, int above) {
    if (dist == 0) return 2;
    if (dist == 1 && above == 0) return 1;
    if (dist == 1 && above == 1) return 3;
    if (dist == 2 && above == 1) return 4;
    if (dist == 2 && (above == 0 || above == 2)) return 0;
    return -1;
}

// A third of the cells, five per category, rounded down: level 0 needs 3 of 10, level 1 needs 5 of
// 15.
int sensitivityNeed(int prevLevel) { return int(5.0 * (prevLevel + 2) / 3.0); }

bool reachesSensitivity(const std::vector<TrialRecord>& records, int prevLevel) {
    const int cats = prevLevel + 2;
    std::vector<std::array<int, kClasses>> presented(cats), right(cats);
    for (const TrialRecord& r : records) {
        // Same pairs say nothing about hearing a difference, so they are left out.
        if (r.Diff != 1) continue;
        const int cls = positionClass(r.Dist, r.Above);
        if (cls < 0 || r.CatNum < 0 || r.CatNum >= cats) continue;
        presented[r.CatNum][cls] += 1;
        right[r.CatNum][cls] += r.AnsCorr == 1 ? 1 : 0;
    }
    int reached = 0;
    // A cell that was never presented counts as reached, which also avoids dividing by zero. Nine
    // right of ten is enough, eight of nine is not.
    for (int k = 0; k < cats; ++k)
        for (int c = 0; c < kClasses; ++c)
            if (presented[k][c] == 0 || double(right[k][c]) / presented[k][c] >= kReached) ++reached;
    return reached >= sensitivityNeed(prevLevel);
}

int jndTone(int pitch, int direction, bool sensitive, const Boundaries& all) {
    int step = sensitive ? kSensitiveStep : kStep;
    const int c = pitch + direction * step;
    const int lo = std::min(pitch, c), hi = std::max(pitch, c);
    // The span is tested at full step with both ends included, against all boundaries and not just
    // those of this test. From 60 upward with step 4, a boundary at 62 shortens the step and gives
    // 63 instead of 64.
    const bool crosses = std::any_of(all.begin(), all.end(), [&](int b) { return b >= lo && b <= hi; });
    if (crosses) --step;
    return pitch + direction * step;
}

// ---- the plan

int Category::mid() const { return int(std::lround(hi - (hi - lo) / 2.0)); }

std::vector<int> testBounds(int level, const Boundaries& all) {
    std::vector<int> b{0};
    // The first level + 1 boundaries are taken in table order and sorted afterwards, so the
    // table's order decides which boundary a level adds. The leading 0 starts the lowest category.
    for (int k = 0; k <= level && k < kLevels; ++k) b.push_back(all[k]);
    std::sort(b.begin(), b.end());
    return b;
}

std::vector<Category> categoriesOf(const std::vector<int>& bounds) {
    std::vector<Category> cats;
    for (std::size_t k = 0; k < bounds.size(); ++k) {
        // Categories meet without gap or overlap: starts 0, 60 and 120 give 0-59, 60-119 and
        // 120-179.
        const int hi = k + 1 < bounds.size() ? bounds[k + 1] - 1 : kTopPitch;
        cats.push_back({bounds[k], hi});
    }
    return cats;
}

int piqOne(int first, int second, const Draw& draw) { return draw(0, 1) == 0 ? first : second; }

std::vector<Twin> categoryBlock(const std::vector<Category>& cats, int k, bool sensitive, const Boundaries& all,
                                const Draw& draw) {
    const Category& cat = cats[k];
    const bool first = k == 0, last = k + 1 == int(cats.size());
    const auto jnd = [&](int p, int dir) { return jndTone(p, dir, sensitive, all); };
    const int mid = cat.mid();
    const int upper = cat.hi - 1, lower = cat.lo + 1;      // the edge anchors
    const int innerUp = cat.hi - 5, innerLow = cat.lo + 2; // inside, near the edges
    const int midUp = jnd(mid, +1), midDown = jnd(mid, -1);
    // Edge anchors step across the boundary into the neighbour: in 60-119, 118 goes to 121 and 61
    // to 58. The outermost edges have no neighbour and turn inward, 178 to 174 and 1 to 5, which
    // keeps the tones within the pitch range.
    const int upC = jnd(upper, last ? -1 : +1);
    const int lowC = jnd(lower, first ? +1 : -1);
    const int innerUpC = jnd(innerUp, +1), innerLowC = jnd(innerLow, +1);

    std::vector<Twin> b;
    b.reserve(kBlockTrials);
    const auto add = [&](int p1, int p2, int type) { b.push_back({p1, p2, type, k}); };
    // The different half, in the order of the pair table.
    add(midUp, mid, 0);
    add(mid, midUp, 1);
    add(midDown, mid, 2);
    add(mid, midDown, 3);
    add(upper, upC, 4);
    // At an inner boundary both rows rise, because the category above supplies the falling pairs
    // through its lower edge. The last category has none above it and plays one row each way; the
    // first does the same at its lower edge.
    last ? add(upC, upper, 4) : add(upper, upC, 4);
    add(lower, lowC, 5);
    first ? add(lowC, lower, 5) : add(lower, lowC, 5);
    add(innerUp, innerUpC, 6);
    add(innerUpC, innerUp, 7);
    add(innerLow, innerLowC, 8);
    add(innerLowC, innerLow, 9);
    // The same half, row by row of the different half: each place's anchor twice over; the
    // places inside near the edges take one of their two pitches, drawn once per place.
    const int x = piqOne(innerUp, innerUpC, draw);
    const int y = piqOne(innerLow, innerLowC, draw);
    // Entries line up with the twelve rows added above, whose types are read back below.
    // Reordering those rows means reordering this array.
    const int samePitch[12] = {mid, mid, mid, mid, upper, upper, lower, lower, x, x, y, y};
    for (int row = 0; row < 12; ++row) add(samePitch[row], samePitch[row], kSameType + b[row].type);
    return b;
}

Plan buildPlan(int level, bool sensitive, const Boundaries& all, const Draw& draw) {
    const std::vector<Category> cats = categoriesOf(testBounds(level, all));
    Plan plan;
    plan.reserve(kMaxTrials);
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep)
        for (int k = 0; k < int(cats.size()); ++k) {
            // Checked before each block, so a plan holds whole blocks and may stop partway through
            // a sweep.
            if (int(plan.size()) >= kMaxTrials) return plan;
            const std::vector<Twin> block = categoryBlock(cats, k, sensitive, all, draw);
            plan.insert(plan.end(), block.begin(), block.end());
        }
    return plan;
}

void shuffle(Plan& plan, const Draw& draw) {
    // A Fisher-Yates shuffle from the end. draw must include both limits, since a row may also
    // stay where it is.
    for (int i = int(plan.size()) - 1; i > 0; --i) std::swap(plan[i], plan[draw(0, i)]);
}

// ---- answers

TrialRecord recordFor(const Twin& twin, int nest) {
    TrialRecord r;
    const int t = placeOf(twin.type);
    r.CatNum = twin.category;
    r.Diff = isSameType(twin.type) ? 0 : 1;
    // The nest is compared with Diff directly, so a number other than 0 or 1 counts as a wrong
    // answer.
    r.AnsCorr = r.Diff == nest ? 1 : 0;
    // Places 0-3 lie at the centre, 4-5 at the edges and 6-9 between them. A different pair of
    // type 5 thus gets Dist 2, Above 0 and MovAway 2.
    r.Dist = t >= 6 ? 1 : t >= 4 ? 2 : 0;
    if (r.Dist == 2) r.Above = t == 5 ? 0 : 1;
    else r.Above = (t == 0 || t == 1 || t == 6 || t == 7) ? 1 : 0;
    // A same pair at the centre leans to neither side, hence the third value.
    if (r.Diff == 0 && r.Dist == 0) r.Above = 2;
    r.MovAway = (r.Dist == 2 || r.Diff == 0) ? 2 : t % 2;
    r.Pitch1 = twin.first;
    r.Pitch2 = twin.second;
    return r;
}

int dropArea(int eggLeft, int eggTop, int barTop, int dividerLeft) {
    // Height is tested first, so an egg at or below the bar is in no nest. One whose left edge is
    // exactly on the divider counts as different.
    if (eggTop >= barTop) return kNoNest;
    return eggLeft < dividerLeft ? kSameNest : kDiffNest;
}

bool wholeInside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.left + inner.width <= outer.left + outer.width && inner.top >= outer.top &&
           inner.top + inner.height <= outer.top + outer.height;
}

// ---- the end of a completed test

Opened afterCompleted(int level, int openSize) {
    // Completing the top size opens size 0 of the next level. On the top level the size stays put,
    // and finalLevel is true both when that last slot opens and when it is completed again.
    Opened o{level, openSize + 1, false};
    if (o.size > kTopSize) {
        if (level < kTopLevel) o = {level + 1, 0, false};
        else o.size = kTopSize;
    }
    o.finalLevel = o.level == kTopLevel && o.size == kTopSize;
    return o;
}

// ---- the demonstration

bool isDemoDifferent(const Twin& twin) {
    const auto inWindow = [](int p) { return p >= kDemoWindowLow && p <= kDemoWindowHigh; };
    return (twin.type == 4 || twin.type == 5) && inWindow(twin.first) && inWindow(twin.second);
}

Demos makeDemos(const Plan& plan, std::array<int, kDemoPairs>* sourceRows) {
    const int n = int(plan.size());
    int samePick = -1, diffPick = -1;
    std::vector<int> collected;
    int sames = 0, diffs = 0;
    std::vector<bool> used(n, false);
    const auto full = [&] { return sames == kDemoOfEachKind && diffs == kDemoOfEachKind; };
    const auto collect = [&](int i) {
        const Twin& r = plan[i];
        if (isSameType(r.type) && sames < kDemoOfEachKind) {
            ++sames;
        } else if (isDemoDifferent(r) && diffs < kDemoOfEachKind) {
            ++diffs;
        } else {
            return;
        }
        collected.push_back(i);
        used[i] = true;
    };
    int start = -1; // the row at which collecting began
    // Walks up from the end of the plan. Collecting begins at the row that completes the two
    // picks, and that row is collected as well.
    for (int i = n - 1; i >= 0 && !full(); --i) {
        const Twin& r = plan[i];
        if (isSameType(r.type) && samePick < 0) samePick = i;
        if (isDemoDifferent(r) && diffPick < 0) diffPick = i;
        if (samePick >= 0 && diffPick >= 0) {
            if (start < 0) start = i;
            collect(i);
        }
    }
    // Too few rows below the second pick: go on from the top, past the rows already used.
    if (start >= 0) {
        // The earlier pick must not appear again among the collected rows. With picks at 9 and 7,
        // collecting starts at 7, and the second pass skips 9 but may take 8.
        if (samePick >= 0 && samePick != start) used[samePick] = true;
        if (diffPick >= 0 && diffPick != start) used[diffPick] = true;
        for (int i = n - 1; i > start && !full(); --i)
            if (!used[i]) collect(i);
    }

    Demos d{};
    std::array<int, kDemoPairs> src{};
    src.fill(-1);
    if (samePick >= 0) {
        d[0] = {plan[samePick].first, plan[samePick].second, kSameNest};
        src[0] = samePick;
    }
    if (diffPick >= 0) {
        const Twin& r = plan[diffPick];
        // The different example runs from low to high with its upper tone raised by one, which
        // widens the gap: 61 and 58 become 58 and 62.
        d[1] = {std::min(r.first, r.second), std::max(r.first, r.second) + 1, kDiffNest};
        src[1] = diffPick;
    }
    for (int j = 0; j < int(collected.size()) && j + 2 < kDemoPairs; ++j) {
        const Twin& r = plan[collected[j]];
        d[j + 2] = {r.first, r.second, isSameType(r.type) ? kSameNest : kDiffNest};
        src[j + 2] = collected[j];
    }
    // Rows that found no source keep -1 here, and their demo pair stays zero.
    if (sourceRows) *sourceRows = src;
    return d;
}

} // namespace lvlup

// The level-up statistics on their own: sessions that can be shown, the opening session, d'
// from hand-built sessions, and the chart's points, segments, scale and egg row per view.
#include "LvlUpFixture.h"
#include "ScriptedDraws.h"
#include "eggs/PaintDStatsRules.h"
#include <gtest/gtest.h>

using namespace dstats;
using lvlup::Plan;
using lvlup::Twin;
using testsupport::gameBoundaries;
using testsupport::progress;

namespace {
// A whole session of level index `level`, in build order, each pair answered by `nest`.
std::vector<TrialRecord> session(int level, const std::function<int(const Twin&)>& nest) {
    // The builder's callback ignores its arguments and answers 0, 1, 0, 1 and so on, so a level
    // gives the same plan on each run.
    int flip = 0;
    const Plan plan = lvlup::buildPlan(level, false, gameBoundaries(), [&](int, int) { return flip++ % 2; });
    std::vector<TrialRecord> r;
    for (const Twin& t : plan) r.push_back(lvlup::recordFor(t, nest(t)));
    return r;
}
int rightNest(const Twin& t) { return lvlup::isSameType(t.type) ? lvlup::kSameNest : lvlup::kDiffNest; }
int sameNest(const Twin&) { return lvlup::kSameNest; }

// Records of one cell: `diff` different pairs with `hits` hits, `same` same pairs with `fa`
// false alarms, all in category `cat` at (dist, above).
void cell(std::vector<TrialRecord>& out, int cat, int dist, int above, int diff, int hits, int same, int fa) {
    // The third field tells whether the answer was right. With diff 10 and hits 7, pairs 0 to 6
    // are right; same pairs count the other way, so with fa 2, pairs 0 and 1 are wrong. A same
    // pair at distance 0 carries 2 in place of `above`.
    for (int i = 0; i < diff; ++i) out.push_back({cat, 1, i < hits, dist, above, 0, 60, 64});
    for (int i = 0; i < same; ++i) out.push_back({cat, 0, i >= fa, dist, dist == 0 ? 2 : above, 2, 60, 60});
}

constexpr double kTol = 5e-5;

// The axis runs from x 27 to 747, and a score of 0 has its centre at y 286. The positions expected
// below are worked out from these numbers.
const Frame kFrame{.axisLeft = 27,
                   .axisWidth = 720,
                   .axisTop = 446,
                   .axisHeight = 4,
                   .topLineTop = 122,
                   .topLineHeight = 4,
                   .zeroTop = 286,
                   .totalDotSize = 20,
                   .totalDotBorder = 4,
                   .eggWidth = 22,
                   .eggHeight = 29};

// One value everywhere lets a test change a single entry and see its effect alone. A level index
// has level + 2 categories, so level 0 gets two rows.
Scores flat(int level, double v) {
    Scores s;
    s.dDScoresCum.fill(v);
    s.dDScores.assign(level + 2, {v, v, v});
    s.dDAreas.assign(level + 2, {v, v, v, v, v});
    s.dDAreasAv = s.dDAreas;
    return s;
}
std::vector<int> centresX(const Chart& c) {
    std::vector<int> x;
    for (const Dot& d : c.dots) x.push_back(d.left + d.size / 2);
    return x;
}
} // namespace

// A session is passed once a larger size is open on its level or, for Jumbo, once the next level
// has an entry, even 0. The top level has no next one, so an entry of 3 is enough there.
TEST(DStatsRules, PassedSessions) {
    struct {
        const char* what;
        Progress p;
        Slot s;
        bool passed;
    } cases[] = {
        {"only Small open", progress({0}), {0, 0}, false},
        {"Medium open: Small passed", progress({1}), {0, 0}, true},
        {"Medium open: Medium not passed", progress({1}), {0, 1}, false},
        {"Jumbo passed when the next level is reached", progress({3, 0}), {0, 3}, true},
        {"Jumbo open, not passed", progress({3}), {0, 3}, false},
        {"the top level's Jumbo by its own entry", progress({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), {10, 3}, true},
        {"no level -1", progress({3}), {-1, 3}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPassed(c.p, c.s), c.passed) << c.what;
}

// The rule is the highest size open on the current level less one, or Jumbo of the level below
// when only Small is open. An unreached or out-of-range level falls back to the highest passed
// session. With nothing passed the answer is still {0, 0}, a session that isPassed refuses.
TEST(DStatsRules, OpeningSession) {
    struct {
        const char* what;
        Progress p;
        int current;
        Slot s;
    } cases[] = {
        {"level 2 with only Small open: Jumbo of level 1", progress({3, 3, 0}), 2, {1, 3}},
        {"level 0 with Medium open", progress({1}), 0, {0, 0}},
        {"highest level with Jumbo open: its Large", progress({3, 3}), 1, {1, 2}},
        {"a lower current level with every size open: its Large", progress({3, 3, 1}), 0, {0, 2}},
        {"a current level never reached: the highest passed one", progress({3, 2}), 4, {1, 1}},
        {"a current level outside the levels", progress({3, 3, 0}), 11, {1, 3}},
        {"the top level with Jumbo open", progress({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), 10, {10, 2}},
        {"nothing passed at all", progress({0}), 0, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(openingSession(c.p, c.current), c.s) << c.what;
}

TEST(DStatsRules, LevelSteps) {
    const Progress p = progress({3, 3, 2, 0});
    // Going down lands on Jumbo; going up lands on the highest open size less one, so level 2 with
    // an entry of 2 gives Medium.
    EXPECT_EQ(sessionForLevelStep(p, {1, 2}, -1), (Slot{0, 3}));
    EXPECT_EQ(sessionForLevelStep(p, {1, 2}, +1), (Slot{2, 1}));
    EXPECT_EQ(sessionForLevelStep(p, {2, 1}, +1), std::nullopt); // only Small open on level 3
    EXPECT_EQ(sessionForLevelStep(p, {0, 3}, -1), std::nullopt); // below the levels
    EXPECT_EQ(sessionForLevelStep(progress({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), {10, 2}, +1), std::nullopt);
    EXPECT_EQ(sessionForLevelStep(p, {2, 1}, 0), (Slot{2, 1}));
}

// The expected values fit d' = z(hit rate) - z(false alarm rate), with a perfect rate over n pairs
// taken as 1 - 1/(2n) and an empty one as 1/(2n), because z is infinite at 1 and 0. For n = 10
// that is 2 x z(.95) = 3.2897, for n = 20 it is 2 x z(.975) = 3.9199.
TEST(DStatsRules, FlawlessAndAllSameSessions) {
    {
        SCOPED_TRACE("flawless, level index 0");
        const Scores s = scoresOf(session(0, rightNest), 0);
        // A class has 20 different and 20 same pairs in each of two categories, so the session
        // uses n = 40: 2 x z(.9875) = 4.4828.
        for (double v : s.dDScoresCum) EXPECT_NEAR(v, 4.4828, kTol);
        ASSERT_EQ(s.dDScores.size(), 2u);
        for (const auto& row : s.dDScores)
            for (double v : row) EXPECT_NEAR(v, 3.9199, kTol);
        for (int i = 0; i < 2; ++i)
            for (int r = 0; r < kRanges; ++r) {
                EXPECT_NEAR(s.dDAreas[i][r], r == 2 ? 3.9199 : 3.2897, kTol) << i << "," << r;
                // The lower boundary of category 1 pools its 10 pairs with the 10 at category 0's
                // upper boundary, giving n = 20. The pooled score is kept with the higher category
                // only, so entry [0][4] stays at 3.2897.
                const bool pooled = r == 2 || (i == 1 && r == 0);
                EXPECT_NEAR(s.dDAreasAv[i][r], pooled ? 3.9199 : 3.2897, kTol) << i << "," << r;
            }
    }
    {
        SCOPED_TRACE("flawless, level index 5: pairs actually read");
        const Scores s = scoresOf(session(5, rightNest), 5);
        ASSERT_EQ(s.dDScores.size(), 7u);
        // From category 2 on, a class has 16 pairs of each kind: 2 x z(1 - 1/32) = 3.7255. A fixed
        // n of 20 would fail here.
        for (int i = 0; i < 7; ++i)
            for (double v : s.dDScores[i]) EXPECT_NEAR(v, i < 2 ? 3.9199 : 3.7255, kTol) << "category " << i;
    }
    {
        SCOPED_TRACE("every pair answered SAME");
        // There are no hits and no false alarms, so both rates get the same adjusted value and
        // cancel to exactly 0.
        const Scores s = scoresOf(session(3, sameNest), 3);
        for (double v : s.dDScoresCum) EXPECT_EQ(v, 0.0);
        for (const auto& row : s.dDAreasAv)
            for (double v : row) EXPECT_EQ(v, 0.0);
    }
}

TEST(DStatsRules, MixedCountsAndPooledBoundaries) {
    std::vector<TrialRecord> r;
    cell(r, 0, 0, 1, 10, 7, 10, 2);  // centre of category 0
    cell(r, 1, 1, 0, 8, 4, 6, 3);    // lower inside of category 1: equal rates
    cell(r, 0, 2, 1, 10, 10, 10, 0); // upper boundary of category 0
    // With the line above, the shared boundary has 10 + 5 hits and 0 + 5 false alarms, each of 20.
    // Pooling the counts gives z(.75) - z(.25) = 1.349; averaging the two scores would give 1.645,
    // so the test tells the two methods apart.
    cell(r, 1, 2, 0, 10, 5, 10, 5);  // lower boundary of category 1
    const Scores s = scoresOf(r, 0);
    EXPECT_NEAR(s.dDScores[0][0], 0.5244 + 0.8416, 1e-3); // z(.7) - z(.2)
    EXPECT_NEAR(s.dDScores[1][1], 0.0, 1e-12);
    EXPECT_NEAR(s.dDAreas[0][4], 3.2897, kTol);
    EXPECT_NEAR(s.dDAreas[1][0], 0.0, 1e-12);
    // The pooled boundary: 15 hits of 20, 5 false alarms of 20.
    EXPECT_NEAR(s.dDAreasAv[1][0], 2 * 0.6745, 1e-3);
    EXPECT_NEAR(s.dDAreasAv[0][4], s.dDAreas[0][4], 1e-12);
    EXPECT_NEAR(s.dDAreasAv[0][0], 0.0, 1e-12); // no pairs there
    // The whole session's centre class equals category 0's: category 1 has no centre pairs.
    EXPECT_NEAR(s.dDScoresCum[0], s.dDScores[0][0], 1e-12);
}

TEST(DStatsRules, UnwrittenAndForeignRecordsAreSkipped) {
    // Taken at face value, an all-zero record is a wrongly answered same pair in category 0, so
    // the scoring must recognise it and leave it out.
    const std::vector<TrialRecord> never(240); // every field 0
    const Scores s = scoresOf(never, 0);
    for (double v : s.dDScoresCum) EXPECT_EQ(v, 0.0);
    for (const auto& row : s.dDScores)
        for (double v : row) EXPECT_EQ(v, 0.0);

    std::vector<TrialRecord> r;
    cell(r, 0, 0, 1, 10, 7, 10, 2);
    const Scores base = scoresOf(r, 0);
    // Each record breaks one rule: level 0 has only categories 0 and 1, distances run from 0 to 2,
    // the second field is 0 or 1, and a written record has no zeros in its last two fields.
    // Counting the last one would turn 2 false alarms of 10 into 3 of 11 and shift the score.
    for (TrialRecord bad : {TrialRecord{2, 1, 0, 0, 1, 0, 60, 64}, TrialRecord{-1, 0, 0, 0, 2, 2, 60, 60},
                            TrialRecord{0, 1, 0, 3, 1, 0, 60, 64}, TrialRecord{0, 0, 0, -1, 1, 2, 60, 60},
                            TrialRecord{0, 5, 1, 0, 1, 0, 60, 64}, TrialRecord{0, 0, 0, 0, 2, 2, 0, 0}})
        r.push_back(bad);
    const Scores withBad = scoresOf(r, 0);
    EXPECT_EQ(withBad.dDScores, base.dDScores);
    EXPECT_EQ(withBad.dDScoresCum, base.dDScoresCum);
}

TEST(DStatsRules, PointsAndSegmentsPerView) {
    // With C = level + 2 categories, the views after Total draw 3C points and 2C segments, 4C + 1
    // and 4C, and 5C and 5C - 1. Level 5 has C = 7: 21 and 14, 29 and 28, 35 and 34.
    struct {
        int level;
        View view;
        int dots, segments, size, border, width;
    } cases[] = {
        {0, Total, 3, 2, 20, 4, 0},           {0, ByCategory, 6, 4, 10, 2, 3},   {0, ByRangePooled, 9, 8, 6, 1, 2},
        {0, ByRange, 10, 9, 6, 1, 2},         {5, ByCategory, 21, 14, 10, 2, 3}, {5, ByRangePooled, 29, 28, 6, 1, 2},
        {5, ByRange, 35, 34, 6, 1, 2},        {10, Total, 3, 2, 20, 4, 0},       {10, ByCategory, 36, 24, 10, 2, 3},
        {10, ByRangePooled, 49, 48, 6, 1, 2}, {10, ByRange, 60, 59, 6, 1, 2},
    };
    for (const auto& c : cases) {
        const Chart ch = chartOf(flat(c.level, 1.0), c.view, c.level, kFrame);
        SCOPED_TRACE("level " + std::to_string(c.level) + " view " + std::to_string(c.view));
        EXPECT_EQ(int(ch.dots.size()), c.dots);
        EXPECT_EQ(int(ch.segments.size()), c.segments);
        EXPECT_EQ(ch.segmentWidth, c.width);
        for (const Dot& d : ch.dots) {
            EXPECT_EQ(d.size, c.size);
            EXPECT_EQ(d.border, c.border);
        }
    }
}

TEST(DStatsRules, PointCentresAgainstTheWorkedLayout) {
    const auto plus60 = [](std::vector<int> first, int columns, int lastExtra) {
        std::vector<int> x;
        for (int c = 0; c < columns; ++c)
            for (int v : first) x.push_back(v + 60 * c);
        if (lastExtra) x.push_back(lastExtra);
        return x;
    };
    // The outer points are set in by a fifteenth of the width: 720 / 15 = 48 gives 75 and 699. By
    // category the same holds within each column of 360, where the inset is 24.
    EXPECT_EQ(centresX(chartOf(flat(0, 1), Total, 0, kFrame)), (std::vector<int>{75, 387, 699}));
    EXPECT_EQ(centresX(chartOf(flat(0, 1), ByCategory, 0, kFrame)), (std::vector<int>{51, 207, 363, 411, 567, 723}));
    // Points are 90 apart, a quarter of a column, starting on the axis edge. The one at 387 closes
    // the first column and opens the second, so 9 points are enough.
    EXPECT_EQ(centresX(chartOf(flat(0, 1), ByRangePooled, 0, kFrame)),
              (std::vector<int>{27, 117, 207, 297, 387, 477, 567, 657, 747}));
    EXPECT_EQ(centresX(chartOf(flat(0, 1), ByRange, 0, kFrame)),
              (std::vector<int>{39, 123, 207, 291, 375, 399, 483, 567, 651, 735}));
    EXPECT_EQ(centresX(chartOf(flat(10, 1), ByCategory, 10, kFrame)), plus60({31, 57, 83}, 12, 0));
    EXPECT_EQ(centresX(chartOf(flat(10, 1), ByRangePooled, 10, kFrame)), plus60({27, 42, 57, 72}, 12, 747));
    EXPECT_EQ(centresX(chartOf(flat(10, 1), ByRange, 10, kFrame)), plus60({29, 43, 57, 71, 85}, 12, 0));
    // Seven categories: columns of 102, the last ending at 741.
    EXPECT_EQ(centresX(chartOf(flat(5, 1), ByRangePooled, 5, kFrame)).back(), 741);

    // Colours: the class in view 1, the distance from the centre in the range views.
    std::vector<int> colours;
    for (const Dot& d : chartOf(flat(0, 1), ByRange, 0, kFrame).dots) colours.push_back(d.colour);
    EXPECT_EQ(colours, (std::vector<int>{2, 1, 0, 1, 2, 2, 1, 0, 1, 2}));
    colours.clear();
    for (const Dot& d : chartOf(flat(0, 1), ByCategory, 0, kFrame).dots) colours.push_back(d.colour);
    EXPECT_EQ(colours, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    // View 1 joins the points of a category only; the range views chain across.
    const Chart byCat = chartOf(flat(0, 1), ByCategory, 0, kFrame);
    // Points 2 and 3 are the last of category 0 and the first of category 1. Segment 1 ends at one
    // and segment 2 starts at the other, which leaves 363 to 411 open.
    EXPECT_EQ(byCat.segments[1].x2, 363);
    EXPECT_EQ(byCat.segments[2].x1, 411);
    const Chart byRange = chartOf(flat(0, 1), ByRange, 0, kFrame);
    EXPECT_EQ(byRange.segments[4].x1, 375);
    EXPECT_EQ(byRange.segments[4].x2, 399);
}

TEST(DStatsRules, HeightsAndScale) {
    // Full scale is 140, 146 or 149 pixels from the zero line for dots of 20, 10 and 6 pixels, so
    // larger dots travel less. In the total view that gives 286 - 140 = 146 and 286 + 140 = 426.
    struct {
        View view;
        int high, low;
    } extremes[] = {
        {Total, 146, 426},
        {ByCategory, 140, 432},
        {ByRangePooled, 137, 435},
        {ByRange, 137, 435},
    };
    for (const auto& e : extremes) {
        Scores s = flat(0, 2.0);
        s.dDScoresCum[1] = -2.0;
        s.dDScores[0][1] = -2.0;
        s.dDAreas[0][1] = s.dDAreasAv[0][1] = -2.0;
        const Chart c = chartOf(s, e.view, 0, kFrame);
        const int half = c.dots[0].size / 2;
        EXPECT_EQ(c.dots[0].top + half, e.high) << "view " << e.view;
        EXPECT_EQ(c.dots[1].top + half, e.low) << "view " << e.view;
        EXPECT_EQ(c.segments[0].y1, e.high);
        EXPECT_EQ(c.segments[0].y2, e.low);
    }
    {
        SCOPED_TRACE("a negative score sets the scale");
        Scores s = flat(0, 0.8);
        // The scale takes the largest absolute value, so -1.5 outweighs .8. Point 5 is class 2 of
        // category 1 (1 x 3 + 2).
        s.dDScores[1][2] = -1.5;
        const Chart c = chartOf(s, ByCategory, 0, kFrame);
        EXPECT_DOUBLE_EQ(c.maxD, 1.5);
        EXPECT_EQ(c.topLabel, "1.50");
        EXPECT_EQ(c.bottomLabel, "-1.50");
        EXPECT_EQ(c.dots[5].top + 5, 286 + 146);
    }
    {
        SCOPED_TRACE("below one");
        const Chart c = chartOf(flat(0, 0.73), Total, 0, kFrame);
        EXPECT_EQ(c.topLabel, ".73");
        EXPECT_EQ(c.bottomLabel, "-.73");
    }
    {
        SCOPED_TRACE("an upper boundary drawn by no point still sets the scale of view 2");
        Scores s = flat(0, 1.0);
        // View 2 draws an upper boundary for the last category only, so with two categories this
        // entry has no point.
        s.dDAreasAv[0][4] = 3.0;
        const Chart c = chartOf(s, ByRangePooled, 0, kFrame);
        EXPECT_DOUBLE_EQ(c.maxD, 3.0);
        // Here 3.0 sets the scale and -1.5 is half of it: 149 / 2 = 74.5 pixels below 286 is
        // 360.5, and the point lands on 360.
        Scores half = flat(0, 1.0);
        half.dDAreasAv[0][1] = -1.5;
        half.dDAreasAv[0][0] = 3.0;
        EXPECT_EQ(chartOf(half, ByRangePooled, 0, kFrame).dots[1].top + 3, 360); // -0.5 x the scale
    }
    {
        SCOPED_TRACE("every score 0");
        // The largest value is 0, so dividing by it must be avoided and the points put on the zero
        // line.
        for (View v : {Total, ByCategory, ByRangePooled, ByRange}) {
            const Chart c = chartOf(flat(4, 0.0), v, 4, kFrame);
            EXPECT_EQ(c.topLabel, ".00");
            EXPECT_EQ(c.bottomLabel, "-.00");
            for (const Dot& d : c.dots) EXPECT_EQ(d.top + d.size / 2, 286) << "view " << v;
        }
    }
}

TEST(DStatsRules, EggRowColumns) {
    // Columns are whole pixels wide: 360, 102 and 60 for 2, 7 and 12 categories. On level 5 the
    // first divider is at 27 + 102 = 129 and the first egg at 27 + 51 - 11 = 67, centred by half
    // its width.
    struct {
        int level;
        std::vector<int> dividers, eggs;
    } cases[] = {
        {0, {387}, {196, 556}},
        {5, {129, 231, 333, 435, 537, 639}, {67, 169, 271, 373, 475, 577, 679}},
        {10,
         {87, 147, 207, 267, 327, 387, 447, 507, 567, 627, 687},
         {46, 106, 166, 226, 286, 346, 406, 466, 526, 586, 646, 706}},
    };
    for (const auto& c : cases) {
        const EggRow r = eggRowOf(ByCategory, c.level, kFrame);
        EXPECT_EQ(r.dividerLefts, c.dividers) << "level " << c.level;
        EXPECT_EQ(r.eggLefts, c.eggs) << "level " << c.level;
        EXPECT_EQ(r.eggTop, 454);
        EXPECT_EQ(r.dividerTop, 450);
        EXPECT_EQ(r.dividerHeight, 35);
        // The row follows the level and is the same in both views compared here; the total view
        // has no categories to mark and so no eggs.
        EXPECT_EQ(eggRowOf(ByRange, c.level, kFrame).eggLefts, c.eggs);
        EXPECT_TRUE(eggRowOf(Total, c.level, kFrame).eggLefts.empty());
    }
}

// The level-up test's rules on their own: which test runs, the comparison step from the
// previous test's records, the plan's blocks and sweeps, the record of an answer, the drop
// area, what a completed test opens and the demonstration pairs.
#include "LvlUpFixture.h"
#include "ScriptedDraws.h"
#include "eggs/PaintLvlUpRules.h"
#include "platform/Random.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace lvlup;
using testsupport::gameBoundaries;
using testsupport::progress;
using testsupport::ScriptedDraws;

namespace {
// Joins a block into one string, so that a failed comparison shows the whole sequence and not just
// the first differing row.
std::string pairs(const std::vector<Twin>& rows) {
    std::string s;
    for (const Twin& t : rows) s += "(" + std::to_string(t.first) + "," + std::to_string(t.second) + ")";
    return s;
}
} // namespace

// The highest open level decides, and its entry is the size. With {3, -1, 0} the search passes the
// closed level 1 and settles on level 2 at size 0. With nothing open the answer is still a valid
// slot, {0, 0}.
TEST(LvlUpRules, TestSlotFromProgress) {
    struct {
        const char* what;
        Progress open;
        Slot slot;
    } cases[] = {
        {"a new player", progress({0}), {0, 0}},
        {"nothing open at all", progress({}), {0, 0}},
        {"second size of the second level", progress({3, 2}), {1, 2}},
        {"a gap below an open level does not stop the search", progress({3, -1, 0}), {2, 0}},
        {"every size of every level", progress({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), {10, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(testSlot(c.open), c.slot) << c.what;
}

TEST(LvlUpRules, PreviousTestAndItsNeed) {
    // The very first slot has no predecessor. Otherwise the previous test is one size down or,
    // from size 0, the Jumbo test (size 3) of the level below.
    EXPECT_FALSE(previousTest({0, 0}).has_value());
    EXPECT_EQ(previousTest({0, 2}), (Slot{0, 1}));
    EXPECT_EQ(previousTest({3, 0}), (Slot{2, 3}));
    // Level l has l + 2 categories of 5 position classes, and the need is a third of those cells
    // rounded down: 10 cells give 3, 25 give 8 and 60 give 20.
    const int need[kLevels] = {3, 5, 6, 8, 10, 11, 13, 15, 16, 18, 20};
    for (int l = 0; l < kLevels; ++l) EXPECT_EQ(sensitivityNeed(l), need[l]) << "level " << l;
    // Five blocks of 24 for each category, 120 * (l + 2), until level 4 reaches 720. From there on
    // the total stays fixed and the categories share it.
    const int trials[kLevels] = {240, 360, 480, 600, 720, 720, 720, 720, 720, 720, 720};
    for (int l = 0; l < kLevels; ++l) EXPECT_EQ(trialCount(l), trials[l]) << "level " << l;
}

// Distance 0 is class 2 for each of the three values of above. At distances 1 and 2, above selects
// the side, and (2, 2) falls in with (2, 0) while (1, 2) has no class. A result of -1 marks a
// record that belongs to no cell.
TEST(LvlUpRules, PositionClassOfARecord) {
    struct {
        int dist, above, cls;
    } cases[] = {
        {0, 0, 2}, {0, 1, 2}, {0, 2, 2},  {1, 0, 1},  {1, 1, 3},   {2, 1, 4},
        {2, 0, 0}, {2, 2, 0}, {1, 2, -1}, {3, 0, -1}, {-1, 1, -1}, {2, 5, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(positionClass(c.dist, c.above), c.cls) << c.dist << "," << c.above;
}

namespace {
// Records of different pairs in one cell (category, class) of a level-0 test: `right` of `n`.
void cell(std::vector<TrialRecord>& out, int cat, int cls, int n, int right) {
    // The inverse of positionClass: entry cls holds a distance and side that map back to cls, for
    // example (1, 1) for class 3.
    const int dist[kClasses] = {2, 1, 0, 1, 2}, above[kClasses] = {0, 0, 1, 1, 1};
    for (int i = 0; i < n; ++i) out.push_back({cat, 1, i < right ? 1 : 0, dist[cls], above[cls], 0, 50, 54});
}
// Every cell of a level-0 test (2 x 5) at 8 of 10, except those named.
std::vector<TrialRecord> session(std::map<std::pair<int, int>, std::pair<int, int>> cells) {
    std::vector<TrialRecord> r;
    for (int cat = 0; cat < 2; ++cat)
        for (int cls = 0; cls < kClasses; ++cls) {
            auto it = cells.find({cat, cls});
            // 8 of 10 is below the 0.9 a cell must reach, so a cell left at the default never
            // helps towards the need.
            auto [n, right] = it == cells.end() ? std::pair{10, 8} : it->second;
            cell(r, cat, cls, n, right);
        }
    return r;
}
} // namespace

TEST(LvlUpRules, SensitivityFromThePreviousRecords) {
    // Level index 0 needs 3 of its 10 cells at 0.9 or more.
    std::vector<TrialRecord> damaged = session({{{0, 0}, {10, 9}}, {{0, 2}, {10, 9}}, {{0, 1}, {1, 1}}});
    const TrialRecord wrong{0, 1, 0, 1, 1, 0, 1, 5};
    // In order: side 2 at distance 1, distance 3, category 2, category -1, and a same pair
    // answered wrongly in class 1. The first four have no cell in a table of 2 by 5.
    for (TrialRecord r :
         {TrialRecord{0, 1, 0, 1, 2, 0, 1, 5}, TrialRecord{0, 1, 0, 3, 0, 0, 1, 5}, TrialRecord{2, 1, 0, 1, 0, 0, 1, 5},
          TrialRecord{-1, 1, 0, 1, 0, 0, 1, 5}, TrialRecord{0, 0, 0, 1, 0, 2, 1, 1}})
        damaged.push_back(r);
    struct {
        const char* what;
        std::vector<TrialRecord> records;
        bool sensitive;
    } cases[] = {
        {"no records: every cell counts", {}, true},
        {"every cell at 8 of 10", session({}), false},
        {"three cells at exactly 9 of 10", session({{{0, 0}, {10, 9}}, {{1, 2}, {10, 9}}, {{1, 4}, {10, 9}}}), true},
        {"two cells at 9 of 10", session({{{0, 0}, {10, 9}}, {{1, 2}, {10, 9}}}), false},
        {"an empty cell counts as reached", session({{{0, 0}, {10, 9}}, {{1, 2}, {10, 9}}, {{1, 3}, {0, 0}}}), true},
        // Damaged rows (a class or category outside the table) and same pairs are skipped;
        // counted as wrong answers in cell (0, 1) they would drop it below 0.9.
        {"damaged records and same pairs are skipped", damaged, true},
    };
    for (const auto& c : cases) EXPECT_EQ(reachesSensitivity(c.records, 0), c.sensitive) << c.what;
    // Cell (0, 3) goes from 8 of 10 to 8 of 11. It was below the mark before, so the number of
    // cells reached stays at three.
    damaged.push_back(wrong); // a genuine wrong answer in cell (0, 3) changes nothing
    EXPECT_TRUE(reachesSensitivity(damaged, 0));
}

// The step depends on the pitch as well as on the flag. From 37 it is 4, while at 73, 75, 76 and
// 150 it is 3. The sensitive flag takes one off: 37 goes to 40 and 73 to 75.
TEST(LvlUpRules, ComparisonTone) {
    const Boundaries all = gameBoundaries();
    struct {
        int pitch, dir;
        bool sensitive;
        int tone;
    } cases[] = {
        {37, +1, false, 41},   {73, +1, false, 76},   {76, -1, false, 73}, {75, +1, false, 78},
        {150, +1, false, 153}, {150, -1, false, 147}, {37, +1, true, 40},  {73, +1, true, 75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jndTone(c.pitch, c.dir, c.sensitive, all), c.tone)
            << c.pitch << (c.dir > 0 ? " up" : " down") << (c.sensitive ? " sensitive" : "");
}

TEST(LvlUpRules, CategoryCentres) {
    const Boundaries all = gameBoundaries();
    const auto mids = [&](int level) {
        std::vector<int> m;
        for (const Category& c : categoriesOf(testBounds(level, all))) m.push_back(c.mid());
        return m;
    };
    // Level 0 splits the range at 75, so its centres are those of 0..74 and 75..179.
    EXPECT_EQ(mids(0), (std::vector<int>{37, 127}));
    // (120 + 179) / 2 is 149.5 and becomes 150, so a half is rounded up.
    EXPECT_EQ(mids(1), (std::vector<int>{37, 97, 150})); // 120..179 has its centre at a half
    EXPECT_EQ(mids(3), (std::vector<int>{22, 60, 97, 135, 165}));
}

// A block is 24 rows for one category: twelve different pairs, then twelve same pairs built on
// tones of the first half. The literal rows pin down order, pitches and types together, so a
// change to any of them shows here.
TEST(LvlUpRules, BlocksOfTheFirstLevel) {
    const Boundaries all = gameBoundaries();
    const auto cats = categoriesOf(testBounds(0, all));
    // Each block takes two draws, so the low category gets 0 and 1 and the high one 1 and 0. The
    // std::ref below matters: a copy would start the script again for the second block and leave
    // nothing for asked() to report.
    ScriptedDraws draws{0, 1, 1, 0};
    const std::vector<Twin> low = categoryBlock(cats, 0, false, all, std::ref(draws));
    const std::vector<Twin> high = categoryBlock(cats, 1, false, all, std::ref(draws));
    ASSERT_EQ(low.size(), 24u);
    ASSERT_EQ(high.size(), 24u);
    EXPECT_EQ(pairs({low.begin(), low.begin() + 12}),
              "(41,37)(37,41)(33,37)(37,33)(73,76)(73,76)(1,5)(5,1)(69,73)(73,69)(2,6)(6,2)");
    // The draw of 0 gave the anchor 69 for the fifth couple of rows, and the draw of 1 gave 6, the
    // comparison tone of anchor 2, for the last couple.
    EXPECT_EQ(pairs({low.begin() + 12, low.end()}),
              "(37,37)(37,37)(37,37)(37,37)(73,73)(73,73)(1,1)(1,1)(69,69)(69,69)(6,6)(6,6)");
    // Here the pair across the boundary at 75, (76,73), comes from the low edge and so has type 5.
    // In the low category it came from the high edge with type 4.
    EXPECT_EQ(pairs({high.begin(), high.begin() + 12}),
              "(131,127)(127,131)(123,127)(127,123)(178,174)(174,178)(76,73)(76,73)(174,178)(178,174)(77,81)(81,77)");
    EXPECT_EQ(pairs({high.begin() + 12, high.end()}),
              "(127,127)(127,127)(127,127)(127,127)(178,178)(178,178)(76,76)(76,76)(178,178)(178,178)(77,77)(77,77)");
    // The two draws of a block pick between the inner anchor and its comparison tone.
    EXPECT_EQ(draws.asked(), (std::vector<std::pair<int, int>>(4, {0, 1})));
    // Twenty types fill 24 rows because 4, 5, 14 and 15 occur twice. A same pair's type is that of
    // its different counterpart plus 10.
    const int types[24] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15, 15, 16, 17, 18, 19};
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(low[i].type, types[i]) << "row " << i;
        EXPECT_EQ(low[i].category, 0);
        EXPECT_EQ(high[i].category, 1);
    }
}

// 720 trials are 30 blocks. Where they do not divide evenly, the lower categories get one more:
// level 5 has 7 categories, so 30 becomes 5 + 5 + 5 * 4.
TEST(LvlUpRules, TrialsAndSweepsPerCategory) {
    const Boundaries all = gameBoundaries();
    struct {
        int level, trials;
        std::vector<int> blocks;
    } cases[] = {
        {0, 240, {5, 5}},
        {4, 720, {5, 5, 5, 5, 5, 5}},
        {5, 720, {5, 5, 4, 4, 4, 4, 4}},
        {8, 720, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {10, 720, {3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2}},
    };
    plat::Random rng(7);
    for (const auto& c : cases) {
        const Plan plan = buildPlan(c.level, false, all, draw::drawFrom(rng));
        EXPECT_EQ(int(plan.size()), c.trials) << "level " << c.level;
        EXPECT_EQ(int(plan.size()), trialCount(c.level));
        std::vector<int> perCat(c.level + 2);
        // at() throws for a category outside 0..level + 1, where plain indexing would write past
        // the vector.
        for (const Twin& t : plan) perCat.at(t.category) += 1;
        // The integer division would hide a partial block, but then the blocks could not add up to
        // the total checked above.
        for (int& n : perCat) n /= kBlockTrials;
        EXPECT_EQ(perCat, c.blocks) << "level " << c.level;
    }
}

// The draws decide some of the pitches, so several rounds are built for each level and flag. The
// last check ties type and pitches together: a same type has two equal tones and a different type
// never does.
TEST(LvlUpRules, EveryPlannedPitchLiesInsideTheRecordedRange) {
    const Boundaries all = gameBoundaries();
    plat::Random rng(11);
    for (int level = 0; level < kLevels; ++level)
        for (bool sensitive : {false, true})
            for (int round = 0; round < 3; ++round)
                for (const Twin& t : buildPlan(level, sensitive, all, draw::drawFrom(rng))) {
                    ASSERT_GE(std::min(t.first, t.second), 1) << "level " << level;
                    ASSERT_LE(std::max(t.first, t.second), 178) << "level " << level;
                    ASSERT_EQ(isSameType(t.type), t.first == t.second) << "level " << level;
                }
}

TEST(LvlUpRules, ShuffleIsAPermutationReproducibleFromItsSeed) {
    const Boundaries all = gameBoundaries();
    ScriptedDraws zeros;
    // Level 0 has ten blocks of two draws each, so forty zeros are more than the plan asks for.
    for (int i = 0; i < 40; ++i) zeros.push({0});
    const Plan built = buildPlan(0, false, all, std::ref(zeros));
    Plan a = built, b = built, c = built;
    plat::Random r1(99), r2(99), r3(100);
    shuffle(a, draw::drawFrom(r1));
    shuffle(b, draw::drawFrom(r2));
    shuffle(c, draw::drawFrom(r3));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, built);
    // The key holds the pitches, type and category, so rows that compare equal are interchangeable
    // and their order after sorting cannot affect the result.
    const auto key = [](const Twin& t) { return std::tuple(t.first, t.second, t.type, t.category); };
    auto sorted = [&](Plan p) {
        std::sort(p.begin(), p.end(), [&](const Twin& x, const Twin& y) { return key(x) < key(y); });
        return p;
    };
    EXPECT_EQ(sorted(a), sorted(built));
}

// Position and direction are taken from the type and not from the pitches, which is why the same
// 40 and 44 serve for each row. Types 0 and 1 differ in MovAway alone, being the same two tones in
// opposite order.
TEST(LvlUpRules, RecordOfEachPairType) {
    // Dist, Above and MovAway by t, for the different and the same pair of each place.
    struct {
        int t, dist, aboveDiff, aboveSame, movDiff;
    } table[] = {
        {0, 0, 1, 2, 0}, {1, 0, 1, 2, 1}, {2, 0, 0, 2, 0}, {3, 0, 0, 2, 1}, {4, 2, 1, 1, 2},
        {5, 2, 0, 0, 2}, {6, 1, 1, 1, 0}, {7, 1, 1, 1, 1}, {8, 1, 0, 0, 0}, {9, 1, 0, 0, 1},
    };
    for (const auto& row : table)
        for (int nest : {kSameNest, kDiffNest}) {
            const TrialRecord diff = recordFor({40, 44, row.t, 3}, nest);
            // The third field is whether the answer was right: a different pair is right in the
            // different nest, a same pair in the other. The remaining fields do not depend on the
            // nest.
            EXPECT_EQ(diff, (TrialRecord{3, 1, nest == kDiffNest, row.dist, row.aboveDiff, row.movDiff, 40, 44}))
                << "different t " << row.t << " nest " << nest;
            const TrialRecord same = recordFor({40, 40, kSameType + row.t, 2}, nest);
            EXPECT_EQ(same, (TrialRecord{2, 0, nest == kSameNest, row.dist, row.aboveSame, 2, 40, 40}))
                << "same t " << row.t << " nest " << nest;
        }
    // Type 4 put in the wrong nest, read in order: category 0, different, not right, distance 2,
    // above 1, MovAway 2, then the two pitches.
    EXPECT_EQ(recordFor({73, 76, 4, 0}, kSameNest).fields(), (std::array<int, 8>{0, 1, 0, 2, 1, 2, 73, 76}));
    // Type 12 is the same pair of place 2, hence distance 0 and above 2.
    EXPECT_EQ(recordFor({37, 37, 12, 0}, kSameNest).fields(), (std::array<int, 8>{0, 0, 1, 0, 2, 2, 37, 37}));
}

// dropArea looks at the egg's top left corner alone. A top of 270 or more is no nest. Above that,
// a left below 328 is the same nest and the rest the different one, with no outer limit, so (-500,
// -500) still counts.
TEST(LvlUpRules, DropAreaAtTheNestsEdges) {
    struct {
        int left, top, nest;
    } cases[] = {
        {327, 269, kSameNest},   {328, 269, kDiffNest}, {327, 270, kNoNest}, {328, 270, kNoNest},
        {-500, -500, kSameNest}, {900, 0, kDiffNest},   {310, 299, kNoNest},
    };
    for (const auto& c : cases) EXPECT_EQ(dropArea(c.left, c.top, 270, 328), c.nest) << c.left << "," << c.top;
    // Left, top, width and height, so the nest ends at 324 and 196. An egg of 42 by 29 at (282,
    // 167) touches both ends and is still inside, while one pixel further is not.
    const Box nest{137, 14, 187, 182};
    EXPECT_TRUE(wholeInside({137, 14, 42, 29}, nest));
    EXPECT_TRUE(wholeInside({282, 167, 42, 29}, nest));
    EXPECT_FALSE(wholeInside({283, 100, 42, 29}, nest));
    EXPECT_FALSE(wholeInside({200, 168, 42, 29}, nest));
    EXPECT_FALSE(wholeInside({136, 100, 42, 29}, nest));
    EXPECT_FALSE(wholeInside({200, 13, 42, 29}, nest));
}

// Sizes run from 0 to 3. Below Jumbo the next size of the same level opens, and Jumbo opens size 0
// of the next level. At level 10 the result stops at size 3, and the third value is true there.
TEST(LvlUpRules, WhatACompletedTestOpens) {
    struct {
        const char* what;
        int level, open;
        Opened opened;
    } cases[] = {
        {"a size below Jumbo", 0, 0, {0, 1, false}},        {"Large of level 3", 3, 2, {3, 3, false}},
        {"Jumbo below the top level", 4, 3, {5, 0, false}}, {"Jumbo of the level below the top", 9, 3, {10, 0, false}},
        {"Large of the top level", 10, 2, {10, 3, true}},   {"Jumbo of the top level again", 10, 3, {10, 3, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(afterCompleted(c.level, c.open), c.opened) << c.what;
}

namespace {
// Checks the demonstration against the plan it came from.
void expectDemosFromPlan(const Plan& plan) {
    std::array<int, kDemoPairs> src{};
    const Demos d = makeDemos(plan, &src);
    for (int j = 0; j < kDemoPairs; ++j) {
        // These must be ASSERTs, because the indices are used as subscripts into the plan right
        // after the loop.
        ASSERT_GE(src[j], 0) << "demonstration row " << j << " comes from no plan row";
        ASSERT_LT(src[j], int(plan.size()));
    }
    const Twin& s0 = plan[src[0]];
    EXPECT_TRUE(isSameType(s0.type));
    EXPECT_EQ(d[0], (DemoTwin{s0.first, s0.second, kSameNest}));
    const Twin& s1 = plan[src[1]];
    EXPECT_TRUE(isDemoDifferent(s1));
    // Row 1 is the one row that is altered: its tones are put in rising order and the upper one is
    // raised by 1, which widens the gap. Rows 0 and 2..7 keep their plan pitches.
    EXPECT_EQ(d[1], (DemoTwin{std::min(s1.first, s1.second), std::max(s1.first, s1.second) + 1, kDiffNest}));
    int sames = 0, diffs = 0;
    std::set<int> rows;
    for (int j = 2; j < kDemoPairs; ++j) {
        const Twin& s = plan[src[j]];
        EXPECT_EQ(d[j], (DemoTwin{s.first, s.second, isSameType(s.type) ? kSameNest : kDiffNest})) << j;
        if (isSameType(s.type)) ++sames;
        else if (isDemoDifferent(s)) ++diffs;
        rows.insert(src[j]);
    }
    EXPECT_EQ(sames, 3);
    EXPECT_EQ(diffs, 3);
    EXPECT_EQ(rows.size(), 6u) << "rows 2..7 use six different plan rows";
    EXPECT_TRUE(src[2] == src[0] || src[2] == src[1]) << "row 2 repeats the pick made second";
    // Both picks are searched for from the end of the plan, so the one made second has the smaller
    // index. The scan for rows 2..7 starts on it.
    EXPECT_EQ(src[2], std::min(src[0], src[1]));
}
} // namespace

TEST(LvlUpRules, DemonstrationPairsFromAShuffledPlan) {
    const Boundaries all = gameBoundaries();
    plat::Random rng(5);
    for (int level : {0, 3, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Plan plan = buildPlan(level, false, all, draw::drawFrom(rng));
        shuffle(plan, draw::drawFrom(rng));
        expectDemosFromPlan(plan);
        // The picks are the last rows of their kind.
        std::array<int, kDemoPairs> src{};
        makeDemos(plan, &src);
        // No same pair may follow the first pick, and below no fit different pair may follow the
        // second, so each is the last of its kind.
        for (int i = src[0] + 1; i < int(plan.size()); ++i) EXPECT_FALSE(isSameType(plan[i].type)) << i;
        for (int i = src[1] + 1; i < int(plan.size()); ++i) EXPECT_FALSE(isDemoDifferent(plan[i])) << i;
    }
}

TEST(LvlUpRules, DemonstrationPicksRowZeroAndFillsAShortScanFromTheTop) {
    const Twin same{37, 37, 10, 0}, cross{73, 76, 4, 0}, centre{41, 37, 0, 0};
    std::array<int, kDemoPairs> src{};
    {
        SCOPED_TRACE("the only crossing pair lies in row 0");
        // The search has to go down to index 0 and accept it as a find. It also has to pass over
        // the centre pair in row 6, which is different but not fit for the demonstration.
        const Demos d = makeDemos({cross, same, same, same, same, same, centre}, &src);
        EXPECT_EQ(src[1], 0);
        // 76 raised by 1, as for any second demonstration row.
        EXPECT_EQ(d[1], (DemoTwin{73, 77, kDiffNest}));
        EXPECT_EQ(d[0], (DemoTwin{37, 37, kSameNest}));
    }
    {
        // The same pairs lie above the last crossing pair, so from the second pick (row 4)
        // down the scan meets one same pair only and goes on from the top.
        SCOPED_TRACE("a shortfall below the second pick");
        const Plan plan{cross, same, cross, cross, cross, {60, 60, 12, 1}, same, same, same};
        expectDemosFromPlan(plan);
        makeDemos(plan, &src);
        // Picks 8 and 4, then the scan takes 4, 3 and 2 as different and 1 as same. Row 0 is
        // passed over because three different pairs are already in. Two same pairs are still due,
        // so the scan goes on below the first pick with 7 and 6.
        EXPECT_EQ(src, (std::array<int, kDemoPairs>{8, 4, 4, 3, 2, 1, 7, 6}));
    }
}

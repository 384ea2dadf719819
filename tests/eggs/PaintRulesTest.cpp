// The egg-dyeing game's rules on their own: categories, the vat row, the eggs of each game,
// the pitch draw, flight steps, scoring, the top-five and level-up tests, keys and the level
// and size the stored files leave playable.
#include "eggs/PaintRules.h"
#include "platform/Random.h"
#include "shared/modLookupsMusic.h"
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace paint;

namespace {
// The boundaries as the window's opening fills them.
const BoundaryTable& table() {
    // The lambda runs on the first call only and returns a copy of the global table, so a later
    // change to modVars::iPaintCatBown does not reach the tests that go through here.
    static const BoundaryTable t = [] {
        modLookups::FillPaintCatBown();
        return modVars::iPaintCatBown;
    }();
    return t;
}
// These short forms supply the boundary table. The paint:: prefix is needed because the names
// declared here hide the longer ones from plain lookup.
std::vector<int> activeBounds(int level) { return paint::activeBounds(level, table()); }
std::vector<CategoryDraw> categoriesInPlay(int level, int size) {
    return paint::categoriesInPlay(level, size, table());
}
// The generator comes by reference, so successive calls go on in one sequence instead of starting
// again from the seed.
std::vector<int> assignPitches(int level, int size, plat::Random& r) {
    return paint::assignPitches(level, size, table(), draw::drawFrom(r));
}
} // namespace

TEST(PaintRules, CategoryOfAPitchPerLevel) {
    struct {
        // Most of the cases stand in pairs on both sides of a boundary: at level 0 pitch 74 is
        // still category 0 and 75 is category 1, so a boundary belongs to the category above it.
        int level, pitch, category;
    } cases[] = {
        {0, 0, 0},  {0, 74, 0},  {0, 75, 1},  {0, 179, 1}, {1, 119, 1}, {1, 120, 2}, {2, 44, 0},  {2, 45, 1},
        {2, 74, 1}, {2, 119, 2}, {2, 120, 3}, {2, 179, 3}, {6, 164, 6}, {6, 165, 7}, {9, 134, 7}, {9, 135, 8},
    };
    for (auto& c : cases)
        EXPECT_EQ(categoryOf(c.pitch, activeBounds(c.level)), c.category)
            << "level " << c.level << " pitch " << c.pitch;
    // Level index 10: twelve categories of fifteen pitches.
    for (int p = 0; p < kPitches; ++p) EXPECT_EQ(categoryOf(p, activeBounds(10)), p / 15) << p;
    // Before any game no boundary is active.
    for (int p : {0, 75, 179}) EXPECT_EQ(categoryOf(p, {}), 0);
}

TEST(PaintRules, EveryCategoryHasAWidthWithAWeightTable) {
    for (int level = 0; level < kLevels; ++level) {
        const auto b = activeBounds(level);
        ASSERT_EQ(int(b.size()), level + 1);
        int lo = 0;
        // The loop runs one past the last boundary because n boundaries cut n + 1 categories; the
        // last one ends at kPitches. Level 0 with its boundary 75 gives the widths 75 and 105.
        for (size_t c = 0; c <= b.size(); ++c) {
            const int hi = c == b.size() ? kPitches : b[c];
            EXPECT_FALSE(gaussWeights(hi - lo).empty()) << "level " << level << " category " << c;
            lo = hi;
        }
    }
    // Pool sizes: each pitch stands once more than its weight.
    const std::map<int, int> pools{{15, 120}, {30, 272}, {45, 400}, {60, 530}, {75, 661}, {105, 939}};
    // Adding n counts the one extra copy of each pitch: for width 15 the weights sum to 105, and
    // 15 more make the pool of 120.
    for (auto [n, pool] : pools) {
        const auto& w = gaussWeights(n);
        ASSERT_EQ(int(w.size()), n);
        EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0) + n, pool) << n;
    }
}

TEST(PaintRules, VatRowPerLevel) {
    const int widths[kLevels] = {285, 190, 142, 113, 94, 80, 70, 62, 56, 51, 46};
    for (int level = 0; level < kLevels; ++level) {
        // q is the number of boundaries, so the row has q + 1 vats, numbered 0 to q. Neighbours
        // stand their width plus a gap of 2 apart: for q = 1 the second vat starts at 10 + 285 + 2
        // = 297.
        const int q = level + 1;
        EXPECT_EQ(vatWidth(q), widths[level]) << level;
        EXPECT_EQ(vatLeft(q, 0), 10);
        for (int v = 1; v <= q; ++v) EXPECT_EQ(vatLeft(q, v) - vatLeft(q, v - 1), widths[level] + 2);
    }
    EXPECT_EQ(vatLeft(1, 1), 297);
    for (int v = 0; v < 12; ++v) EXPECT_EQ(vatLeft(11, v), 10 + 48 * v);
    EXPECT_EQ(vatLeft(11, 11), 538);
}

TEST(PaintRules, EggCountsOfTheCategoriesInPlay) {
    struct Case {
        int level, size;
        std::vector<int> counts;
    };
    // The eggs are shared evenly and the remainder goes one each to the first categories: 288 eggs
    // over 5 categories are 57 each with 3 left, hence three times 58. Small and Medium have two
    // categories at any level, so level 10 Medium is 72 and 72, not twelve twelves.
    const Case cases[] = {
        {3, Large, {58, 58, 58, 57, 57}},
        {3, Jumbo, {116, 115, 115, 115, 115}},
        {5, Jumbo, {83, 83, 82, 82, 82, 82, 82}},
        {0, Jumbo, {288, 288}},
        {10, Large, std::vector<int>(12, 24)},
        {0, Small, {36, 36}},
        {10, Medium, {72, 72}},
    };
    for (const auto& c : cases) {
        std::vector<int> counts;
        for (auto& d : categoriesInPlay(c.level, c.size)) counts.push_back(d.count);
        EXPECT_EQ(counts, c.counts) << "level " << c.level << " size " << c.size;
    }
}

TEST(PaintRules, SmallAndMediumPlayTheTwoCategoriesAroundTheNewestBoundary) {
    // clang-format off
    const int ranges[kLevels][4] = {
        {0, 74, 75, 179}, {75, 119, 120, 179}, {0, 44, 45, 74}, {120, 149, 150, 179},
        {0, 14, 15, 44}, {75, 104, 105, 119}, {150, 164, 165, 179}, {15, 29, 30, 44},
        {75, 89, 90, 104}, {120, 134, 135, 149}, {45, 59, 60, 74},
    };
    // clang-format on
    for (int size : {Small, Medium})
        for (int level = 0; level < kLevels; ++level) {
            auto cats = categoriesInPlay(level, size);
            ASSERT_EQ(cats.size(), 2u);
            // lo and hi are both inside the category, so the second lo is the first hi plus 1.
            // Level 1 adds the boundary 120, which gives 75 to 119 and 120 to 179; the pitches
            // below 75 are not played.
            EXPECT_EQ((std::vector<int>{cats[0].lo, cats[0].hi, cats[1].lo, cats[1].hi}),
                      (std::vector<int>(ranges[level], ranges[level] + 4)))
                << "level " << level;
            EXPECT_EQ(cats[0].count + cats[1].count, eggCount(size));
        }
}

TEST(PaintRules, EveryEggOfEveryGameIsDrawnInsideItsCategory) {
    plat::Random shuffle(7);
    for (int level = 0; level < kLevels; ++level)
        for (int size = Small; size <= Jumbo; ++size) {
            const auto pitches = assignPitches(level, size, shuffle);
            ASSERT_EQ(int(pitches.size()), eggCount(size));
            // The index runs on across the categories because assignPitches returns the eggs
            // grouped, in the order of categoriesInPlay. Mixing the groups inside assignPitches
            // would break this check.
            size_t i = 0;
            for (auto& c : categoriesInPlay(level, size))
                for (int n = 0; n < c.count; ++n, ++i) {
                    EXPECT_GE(pitches[i], c.lo);
                    EXPECT_LE(pitches[i], c.hi);
                }
        }
}

TEST(PaintRules, DrawsWithoutReplacementFromTheWeightedPool) {
    // Level index 4, Jumbo: the category 0..14 gets 96 eggs from its pool of 120.
    auto cats = categoriesInPlay(4, Jumbo);
    ASSERT_EQ(cats[0].lo, 0);
    ASSERT_EQ(cats[0].hi, 14);
    // Level index 4 has six categories, and 576 Jumbo eggs over six are 96 each, so 24 entries of
    // the pool stay undrawn.
    ASSERT_EQ(cats[0].count, 96);
    const auto& w = gaussWeights(15);
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        plat::Random shuffle(seed);
        const auto drawn = giveGauss(96, 0, 14, draw::drawFrom(shuffle));
        ASSERT_EQ(drawn.size(), 96u);
        std::map<int, int> n;
        for (int p : drawn) ++n[p];
        // A pitch can come at most as often as it stands in the pool; drawing with replacement
        // could go over that. A pitch that was never drawn reads as 0, since the map's operator[]
        // adds it.
        for (int p = 0; p < 15; ++p) EXPECT_LE(n[p], w[p] + 1) << "pitch " << p << " seed " << seed;
        EXPECT_LE(n[0], 2);
        EXPECT_LE(n[14], 2);
        EXPECT_LE(n[7], 14);
    }
    // The whole pool comes back with each pitch weight + 1 times; the same seed the same order.
    plat::Random a(5), b(5);
    // Taking all 120 leaves nothing to chance but the order, so the counts must be exact here,
    // where the 96 above only had upper limits.
    const auto all = giveGauss(120, 0, 14, draw::drawFrom(a));
    std::map<int, int> n;
    for (int p : all) ++n[p];
    for (int p = 0; p < 15; ++p) EXPECT_EQ(n[p], w[p] + 1);
    EXPECT_EQ(giveGauss(120, 0, 14, draw::drawFrom(b)), all);
    // Generator a has moved on since its first draw, so the same 120 pitches come in another
    // order; b, fresh from the same seed, repeated the first order.
    EXPECT_NE(all, giveGauss(120, 0, 14, draw::drawFrom(a))) << "the pool is shuffled";
    // Outside the tables: a count above the pool is cut to it.
    plat::Random c(1);
    EXPECT_EQ(giveGauss(200, 0, 14, draw::drawFrom(c)).size(), 120u);
}

TEST(PaintRules, DropFlightPassesThroughTheWorkedPoints) {
    const std::vector<Point> path{{200, 260}, {280, 228}, {344, 203}, {395, 183}, {436, 166}, {468, 153}, {494, 142},
                                  {515, 133}, {532, 126}, {545, 121}, {556, 117}, {564, 114}, {571, 111}, {576, 109},
                                  {580, 108}, {584, 107}, {587, 106}, {589, 105}, {591, 104}, {592, 103}, {593, 103},
                                  {594, 103}, {595, 103}, {596, 103}, {597, 103}, {598, 102}, {599, 101}, {600, 100}};
    Point at{100, 300};
    // With the divisor fixed at 5 the column steps shrink: 500 / 5 = 100, then 400 / 5 = 80, then
    // 320 / 5 = 64. Under 5 pixels the division gives 0 and the step is held at 1 pixel, without
    // which the drop would stop at column 596.
    for (size_t i = 0; i < path.size(); ++i) {
        at = flightStep(at, {600, 100}, 5, false);
        EXPECT_EQ(at, path[i]) << "step " << i + 1;
    }
}

TEST(PaintRules, LayingFlightInFiveSteps) {
    // The second flight's fifth step reaches the target's column a pixel off its row (the two
    // truncations); the sixth, straight above the target, puts it there.
    struct {
        Point target;
        std::vector<Point> path;
    } flights[] = {
        {{100, 400}, {{316, 219}, {262, 264}, {208, 309}, {154, 355}, {100, 400}}},
        {{170, 311}, {{330, 201}, {290, 228}, {250, 256}, {210, 283}, {170, 312}, {170, 311}}},
    };
    for (auto& f : flights) {
        Point at{369, 174};
        int d = 5;
        for (const Point& p : f.path) {
            // The divisor counts down with the steps left, which keeps the column steps nearly
            // equal: 269 / 5 = 53, then 216 / 4 = 54, and at 1 the whole rest. The lower limit of
            // 1 matters for the second flight's sixth step, where d is already 0.
            at = flightStep(at, f.target, std::max(1, d--), true);
            EXPECT_EQ(at, p) << "to " << f.target.x << ", " << f.target.y;
        }
    }
}

TEST(PaintRules, FlightStepEdgeCases) {
    struct {
        const char* what;
        Point at, target;
        int divisor;
        bool laying;
        Point next;
    } cases[] = {
        {"one pixel right, 250 below: there in one step", {100, 100}, {101, 350}, 5, false, {101, 350}},
        {"straight above its target", {100, 100}, {100, 400}, 5, false, {100, 400}},
        {"already there", {100, 100}, {100, 100}, 5, false, {100, 100}},
        {"laying, level with its target", {100, 400}, {300, 400}, 5, true, {300, 400}},
        {"drop, level with its target: a fifth of the way", {100, 400}, {300, 400}, 5, false, {140, 400}},
        {"one pixel left", {101, 200}, {100, 200}, 5, false, {100, 200}},
        {"a divisor of 0 counts as 1", {100, 100}, {200, 200}, 0, true, {200, 200}},
    };
    for (auto& c : cases) EXPECT_EQ(flightStep(c.at, c.target, c.divisor, c.laying), c.next) << c.what;
}

TEST(PaintRules, ScoringSequenceAndStreakBoxes) {
    auto boxes = [](const Score& s) {
        std::string t;
        // The enum's value picks the letter, so this depends on its order: 0 shows as c, 1 as a
        // dot and 2 as x. A new value would need a letter here.
        for (int i = 0; i < kStreakBoxes; ++i) t += "c.x"[int(streakBox(s, i))];
        return t;
    };
    Score s;
    EXPECT_EQ(boxes(s), ".cccccccccc");
    EXPECT_FALSE(scoreAnswer(s, true));
    EXPECT_EQ(s.total, 1);
    EXPECT_EQ(boxes(s), "xcccccccccc");
    // The answer is paid at the multiplier held before it: this one adds 1 and then raises the
    // multiplier to 2, and the next adds 2, for a total of 4.
    EXPECT_TRUE(scoreAnswer(s, true)); // the second in a row raises the multiplier
    EXPECT_EQ(s.total, 2);
    EXPECT_EQ(s.mult, 2);
    EXPECT_EQ(boxes(s), "..ccccccccc");
    scoreAnswer(s, true);
    EXPECT_EQ(s.total, 4);
    EXPECT_EQ(boxes(s), "x.ccccccccc");
    EXPECT_TRUE(scoreAnswer(s, false));
    EXPECT_EQ(s.total, 4) << "a wrong answer costs no points";
    EXPECT_EQ(s.mult, 1);
    EXPECT_EQ(boxes(s), ".cccccccccc");
    // The result is true for a wrong answer even when the multiplier is 1 already, so it does not
    // mean that the multiplier changed.
    EXPECT_TRUE(scoreAnswer(s, false));
    EXPECT_EQ(s.mult, 1) << "never below 1";

    // A multiplier of 12 has only eleven boxes to fill, so the row looks the same as at 11.
    Score top{100, 12, 0};
    EXPECT_EQ(boxes(top), "...........");
    EXPECT_FALSE(scoreAnswer(top, true));
    EXPECT_EQ(top.total, 112);
    EXPECT_EQ(boxes(top), "...........") << "at 12 the streak does not move";
    scoreAnswer(top, false);
    EXPECT_EQ(top.mult, 8);
    EXPECT_EQ(boxes(top), "........ccc");
}

TEST(PaintRules, PenaltyByMultiplierBand) {
    // Entry 0 is unused, as multipliers start at 1. The loss grows with the height: 1 from 2 and
    // 3, 2 from 4 to 6, 3 from 7 to 11 and 4 from 12.
    const int after[13] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 6, 7, 8, 8};
    for (int m = 1; m <= 12; ++m) {
        Score s{0, m, 0};
        scoreAnswer(s, false);
        EXPECT_EQ(s.mult, after[m]) << "from " << m;
    }
}

TEST(PaintRules, EveryAnswerRightTotals) {
    // Going from multiplier m to m + 1 takes m + 1 right answers in a row. For the 72 Small eggs,
    // multipliers 1 to 10 use 65 answers and give 440, and the last 7 at 11 add 77, which makes
    // 517.
    const int totals[kSizes] = {517, 1376, 3104, 6560};
    for (int size = Small; size <= Jumbo; ++size) {
        Score s;
        for (int i = 0; i < eggCount(size); ++i) scoreAnswer(s, true);
        EXPECT_EQ(s.total, totals[size]) << size;
    }
    Score s;
    // 2 + 3 + ... + 12 = 77 is the shortest way from 1 to 12.
    for (int i = 0; i < 77; ++i) scoreAnswer(s, true);
    EXPECT_EQ(s.mult, 12) << "77 right in a row reach 12";
}

TEST(PaintRules, TopFiveTakesTiesAndEmptyPlaces) {
    // The arguments are the highest indices, not the sizes: level 10, size 3 and row 4 are all
    // valid, which gives five rows for each level and size.
    modVars::IntArray3 scores(10, 3, 4);
    EXPECT_TRUE(reachesTopFive(scores, 2, 1, 0)) << "an empty place lets a 0 in";
    const int five[5] = {500, 400, 300, 200, 100};
    for (int r = 0; r < 5; ++r) scores(2, 1, r) = five[r];
    struct {
        int total;
        bool in;
    } cases[] = {{99, false}, {100, true}, {101, true}, {600, true}, {0, false}};
    for (auto& c : cases) EXPECT_EQ(reachesTopFive(scores, 2, 1, c.total), c.in) << c.total;
    EXPECT_TRUE(reachesTopFive(scores, 2, 0, 0)) << "another size's table is empty";
}

TEST(PaintRules, LevelUpLooksAtTheHighestLevelReachedOnly) {
    modVars::IntArray1 snap(10);
    // An entry holds the largest size open at that level, and -1 marks a level not reached.
    snap.fill(-1);
    snap(0) = 0;
    modVars::IntArray3 scores(10, 3, 4);
    auto setFive = [&](int level, int size, int v) {
        for (int r = 0; r < 5; ++r) scores(level, size, r) = v;
    };

    setFive(0, 0, 401);
    EXPECT_TRUE(levelUpOffered(snap, scores));
    // One score at the limit is enough to refuse, and it need not stand in the last row, so all
    // five must be above it. The limit goes with the size: 400 at Small, 2000 at Large, 4000 at
    // Jumbo.
    scores(0, 0, 3) = 400;
    EXPECT_FALSE(levelUpOffered(snap, scores)) << "400 is not above 400";

    // Level index 3 reached at Large: its Large five decide, not level 0's.
    for (int l = 0; l < 3; ++l) snap(l) = 3;
    snap(3) = 2;
    setFive(0, 0, 5000);
    setFive(3, 2, 2001);
    EXPECT_TRUE(levelUpOffered(snap, scores));
    scores(3, 2, 0) = 2000;
    EXPECT_FALSE(levelUpOffered(snap, scores));
    // The last stage too: level index 10 at Jumbo above 4000.
    snap.fill(3);
    setFive(10, 3, 4001);
    EXPECT_TRUE(levelUpOffered(snap, scores));
}

TEST(PaintRules, OneKeyFormForTheSpaceBar) {
    struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"k", "K", true},           {"k", "k", true}, {"k", "j", false},          {" ", "(spacebar)", true},
        {" ", "(SpaceBar)", true},  {" ", " ", true}, {"(spacebar)", "s", false}, {"s", "(spacebar)", false},
        {"(", "(spacebar)", false}, {";", ";", true},
    };
    // The pair of "(" and "(spacebar)" guards against comparing first characters only.
    for (auto& c : cases) EXPECT_EQ(sameKey(c.a, c.b), c.same) << '"' << c.a << "\" / \"" << c.b << '"';
    EXPECT_EQ(vatLabelText(" "), "_");
    EXPECT_EQ(vatLabelText("(spacebar)"), "_");
    EXPECT_EQ(vatLabelText("K"), "K");
    EXPECT_EQ(dialogKeyText(" "), "(spacebar)");
    EXPECT_EQ(dialogKeyText("s"), "s");
}

TEST(PaintRules, StoredLevelAndSizeArePlayable) {
    struct {
        const char* what;
        std::vector<int> snap;
        int level, size;
        LevelSize want;
    } cases[] = {
        {"a new player", {0}, 0, 0, {0, 0}},
        {"size above the open one", {0}, 0, 3, {0, 0}},
        {"level not reached", {3, 1}, 5, 0, {1, 0}},
        {"level not reached, size cut to the highest level's", {3, 1}, 7, 3, {1, 1}},
        {"a level below the highest, all sizes open", {3, 3, 0}, 1, 3, {1, 3}},
        {"a gap in a damaged file", {3, -1, 2}, 1, 2, {2, 2}},
        {"negative size", {3, 2}, 1, -1, {1, 0}},
    };
    for (auto& c : cases) {
        modVars::IntArray1 snap(10);
        // Levels that a case does not list must read as not reached; a 0 would open them at Small.
        snap.fill(-1);
        for (size_t i = 0; i < c.snap.size(); ++i) snap(int(i)) = c.snap[i];
        // An unreached level falls back to the highest one reached, and the size is then cut to
        // what is open there: level 7 at size 3 with {3, 1} becomes level 1 at size 1. In the
        // damaged file level 1 is the gap, so level 2 is taken, not level 0.
        const LevelSize got = playableLevelAndSize(c.level, c.size, snap);
        EXPECT_EQ(got.level, c.want.level) << c.what;
        EXPECT_EQ(got.size, c.want.size) << c.what;
    }
}

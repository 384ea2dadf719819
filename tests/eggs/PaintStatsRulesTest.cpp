// The pitch statistics' rules on their own, from small hand-built tallies: played levels and
// sizes, the opening choice, the walk to a played size, bar widths, the arrow keys' steps, the
// bar chart in both views and the egg row against worked values.
#include "eggs/PaintStatsRules.h"
#include <climits>
#include <gtest/gtest.h>

using namespace pstats;

namespace {

// Progress from a compact text per level: the open size, then the games of each size played
// ("2:1110" open size 2, games at sizes 0, 1 and 2). Levels not named are not reached.
Progress progress(std::initializer_list<const char*> levels) {
    Progress p;
    p.openSize.fill(-1);
    int l = 0;
    for (const char* s : levels) {
        const std::string t(s);
        p.openSize[l] = t[0] == '-' ? -1 : t[0] - '0';
        for (int k = 0; k < kSizes; ++k) p.games[l][k] = t[2 + k] - '0';
        ++l;
    }
    return p;
}

// The layout's chart frame: base line at (27, 446), 720 wide; top line at 122, 4 high.
const Frame kFrame{27, 446, 720, 122, 4};

TEST(PaintStatsRules, OpeningWalk) {
    struct Case {
        const char* what;
        Progress p;
        int current;
        Shown shown;
    } cases[] = {
        {"the open size played", progress({"3:1111", "2:1110"}), 1, {1, 2}},
        {"the open size unplayed: one size down", progress({"3:1111", "2:1100"}), 1, {1, 1}},
        {"two sizes unplayed: one down, the walk does the rest", progress({"3:1111", "2:1000"}), 1, {1, 1}},
        {"a new level without a game: the level below at Jumbo", progress({"3:1111", "0:0000"}), 1, {0, 3}},
        {"an unplayed Jumbo below is left to the walk", progress({"3:1110", "0:0000"}), 1, {0, 3}},
        {"a level reached by a damaged file without games: the highest played",
         progress({"3:1111", "3:1100", "0:0000", "0:0000"}),
         3,
         {1, 1}},
        {"games at a level not reached count for nothing", progress({"3:1111", "3:1111", "-:1111"}), 2, {1, 3}},
        {"a size played without its Small: the highest played level", progress({"3:1111", "2:0010"}), 1, {0, 3}},
        {"an open size beyond Jumbo", progress({"9:1111"}), 0, {0, 3}},
        {"a current level beyond the table",
         progress({"3:1111", "3:1111", "3:1111", "3:1111", "3:1111", "3:1111", "3:1111", "3:1111", "3:1111", "3:1111",
                   "1:1000"}),
         99,
         {10, 0}},
        {"a negative current level", progress({"1:1100"}), -4, {0, 1}},
        {"nothing played at all", progress({"-:1111"}), 0, {0, 0}},
    };
    for (auto& c : cases) EXPECT_EQ(openingChoice(c.p, c.current), c.shown) << c.what;
}

TEST(PaintStatsRules, WalkToAPlayedSize) {
    const Progress p = progress({"3:1011", "3:0011", "-:1111"});
    struct {
        int level, size;
        SizeWalk walk;
    } cases[] = {
        {0, 3, {3, false, false}}, {0, 1, {0, true, false}}, // Medium unplayed: message, then Small
        {0, 0, {0, false, false}}, {1, 1, {0, true, true}},  // nothing played below: the level before
        {2, 2, {0, true, true}},                             // not reached
        {0, 9, {3, false, false}},                           // kept within the sizes
    };
    for (auto& c : cases) {
        const SizeWalk w = walkSize(p, c.level, c.size);
        EXPECT_EQ(w.refused, c.walk.refused) << c.level << "/" << c.size;
        EXPECT_EQ(w.toPreviousLevel, c.walk.toPreviousLevel) << c.level << "/" << c.size;
        if (!w.toPreviousLevel) { EXPECT_EQ(w.size, c.walk.size) << c.level << "/" << c.size; }
    }
}

TEST(PaintStatsRules, DefaultBarWidthAndArrowSteps) {
    for (int l = 0; l < kLevels; ++l) EXPECT_EQ(defaultGran(l), l <= 3 ? 4 : 2) << l;
    struct {
        bool left, right;
        int level, size, to;
    } steps[] = {
        {false, true, 0, 0, 1},  {true, false, 0, 1, 0},   {true, true, 5, 2, 1}, // left wins
        {false, true, 4, 3, 4},  {true, false, 4, 0, -1},                         // past the ends of a level
        {true, false, 0, 0, 0},  {false, true, 10, 3, 3},                         // the ends of the scale
        {false, true, 10, 2, 3}, {true, false, 10, 0, -1}, {false, false, 3, 2, 2},
    };
    for (auto& s : steps)
        EXPECT_EQ(arrowStep(s.left, s.right, s.level, s.size), s.to)
            << s.left << s.right << " " << s.level << "/" << s.size;
    EXPECT_EQ(sizeName(0), QStringLiteral("Small"));
    EXPECT_EQ(sizeName(3), QStringLiteral("Jumbo"));
}

TEST(PaintStatsRules, BarsPerWidth) {
    Tallies t{};
    struct {
        int gran, width, bars, firstPitch;
    } cases[] = {{0, 4, 180, 0}, {2, 12, 60, 2}, {4, 20, 36, 4}, {5, 24, 30, 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.gran);
        const BarChart ch = barChart(t, false, c.gran, kFrame);
        EXPECT_EQ(ch.width, c.width);
        ASSERT_EQ(int(ch.bars.size()), c.bars);
        const int g = c.gran + 1;
        for (int k = 0; k < c.bars; ++k) {
            EXPECT_EQ(ch.bars[k].pitch, g * k + g - 1);
            EXPECT_EQ(ch.bars[k].left, 27 + c.width * k);
            EXPECT_EQ(ch.bars[k].height, 0) << "an empty group stands on the base line";
            EXPECT_EQ(ch.bars[k].top, 446);
        }
        EXPECT_EQ(ch.bars[0].pitch, c.firstPitch);
    }
    EXPECT_EQ(barChart(t, false, 4, kFrame).bars.back().left + 20, 747) << "the bars fill the base line";
}

TEST(PaintStatsRules, PercentCorrectHeights) {
    // One pitch per bar: each case on its own pitch.
    struct {
        int presented, right, height;
    } cases[] = {
        {7, 5, 214},
        {3, 2, 200},
        {4, 0, 0},
        {9, 9, 300},
        {0, 0, 0},
        {3, 8, 300}, // damaged: more right than presented
        {-5, 2, 0},
        {5, -2, 0}, // damaged: negative counts
        {INT_MAX, INT_MAX, 300},
    };
    Tallies t{};
    for (size_t i = 0; i < std::size(cases); ++i) t[i] = {cases[i].presented, cases[i].right};
    const BarChart ch = barChart(t, false, 0, kFrame);
    EXPECT_EQ(ch.topLabel, QStringLiteral("100%"));
    EXPECT_EQ(ch.bottomLabel, QStringLiteral("0%"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ch.bars[i].height, cases[i].height) << i;
        EXPECT_EQ(ch.bars[i].top, 446 - cases[i].height) << i;
    }
    EXPECT_EQ(ch.bars[3].top, 146);
    {
        SCOPED_TRACE("groups sum their pitches: 3 of 6 over pitches 0..4");
        Tallies g{};
        g[0] = {2, 2};
        g[4] = {4, 1};
        EXPECT_EQ(barChart(g, false, 4, kFrame).bars[0].height, 150);
    }
}

TEST(PaintStatsRules, PitchesPlayedHeightsAndScale) {
    Tallies t{};
    t[0] = {30, 1};
    t[2] = {60, 60}; // with pitch 0: the largest group at width 3
    t[10] = {30, 0};
    t[179] = {-500, 0}; // damaged
    const BarChart one = barChart(t, true, 0, kFrame);
    EXPECT_EQ(one.topLabel, QStringLiteral("60"));
    EXPECT_EQ(one.bottomLabel, QStringLiteral("0"));
    EXPECT_EQ(one.bars[2].height, 300);
    EXPECT_EQ(one.bars[0].height, 150);
    EXPECT_EQ(one.bars[179].height, 0);
    const BarChart three = barChart(t, true, 2, kFrame);
    EXPECT_EQ(three.topLabel, QStringLiteral("90"));
    EXPECT_EQ(three.bars[0].height, 300);
    EXPECT_EQ(three.bars[3].height, 100) << "a third of the largest";
    {
        SCOPED_TRACE("no data: \"0\" and flat bars");
        const BarChart none = barChart(Tallies{}, true, 4, kFrame);
        EXPECT_EQ(none.topLabel, QStringLiteral("0"));
        for (const Bar& b : none.bars) EXPECT_EQ(b.height, 0);
    }
    {
        SCOPED_TRACE("totals beyond Int32 are summed whole");
        Tallies big{};
        big[0] = big[1] = {INT_MAX, 0};
        EXPECT_EQ(barChart(big, true, 1, kFrame).topLabel, QStringLiteral("4294967294"));
    }
    {
        SCOPED_TRACE("switching views keeps every bar's place and width");
        const BarChart a = barChart(t, true, 4, kFrame), b = barChart(t, false, 4, kFrame);
        ASSERT_EQ(a.bars.size(), b.bars.size());
        EXPECT_EQ(a.width, b.width);
        for (size_t k = 0; k < a.bars.size(); ++k) EXPECT_EQ(a.bars[k].left, b.bars[k].left);
    }
}

TEST(PaintStatsRules, EggRowAgainstWorkedValues) {
    struct Case {
        int level;
        std::vector<int> eggs, dividers, pictures;
    } cases[] = {
        {0, {166, 526}, {325}, {1, 2}},
        {1, {166, 406, 616}, {325, 505}, {1, 10, 3}},
        {10, {}, {}, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (int i = 0; i < 12; ++i) cases[2].eggs.push_back(46 + 60 * i);
    for (int i = 0; i < 11; ++i) cases[2].dividers.push_back(85 + 60 * i);
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        const EggRow r = eggRow(c.level, kFrame, 4, 22, 29, 4);
        EXPECT_EQ(r.eggLefts, c.eggs);
        EXPECT_EQ(r.dividerLefts, c.dividers);
        EXPECT_EQ(r.eggPictures, c.pictures);
        EXPECT_EQ(r.eggTop, 454);
        EXPECT_EQ(r.dividerTop, 450);
        EXPECT_EQ(r.dividerHeight, 35);
    }
    EXPECT_TRUE(eggRow(11, kFrame, 4, 22, 29, 4).eggLefts.empty());
}

} // namespace

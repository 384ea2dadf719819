// The per-pitch statistics without the dialog: the split by pitch, play days, ranges, shares
// and bars, and the pitch step.
#include "platform/DateTime.h"
#include "street/StrollwayStats.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace strollway;

namespace {
// The hour defaults to midnight here, so a plain date is the start of its day and compares
// directly with what playDays returns.
double at(int y, int m, int d, int h = 0) { return plat::Date(y, m, d, h).TotalSeconds(); }
// Records as the track holds them: (when, pitch, had target, answer), the rest 0.
modVars::DblArray2 records(std::initializer_list<std::array<double, 4>> rows) {
    // The array takes upper bounds, so the row count is lowered by one; 11 gives the twelve
    // columns 0 to 11.
    modVars::DblArray2 t(int(rows.size()) - 1, 11);
    int r = 0;
    for (const auto& row : rows) {
        t(r, 0) = row[0];
        t(r, 1) = row[1];
        t(r, 6) = row[2];
        t(r, 7) = row[3];
        ++r;
    }
    return t;
}
} // namespace

TEST(StrollwayStats, RecordsSplitByPitchInFileOrderAndDamagedOnesAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The order matters: the records of pitch 4 stand around one of pitch 0 and must keep their
    // own order. Each later row has one flaw, in the pitch, the target flag or the time.
    const auto split = *splitByPitch(records({{at(2026, 3, 2), 4, 1, 1},
                                              {at(2026, 3, 1), 0, 0, 1},
                                              {at(2026, 3, 3), 4, 0, 0},
                                              {at(2026, 3, 3), 12, 0, 0},
                                              {at(2026, 3, 3), -1, 0, 0},
                                              {at(2026, 3, 3), 2, 2, 0},
                                              {nan, 2, 0, 0},
                                              {at(2026, 3, 3), nan, 0, 0},
                                              {at(2026, 3, 3), 1e300, 1, 0}}));
    EXPECT_EQ(split[4].size(), 2u);
    EXPECT_EQ(split[4][0].when, at(2026, 3, 2));
    EXPECT_EQ(split[4][1].hadTarget, 0);
    EXPECT_EQ(split[0].size(), 1u);
    // Pitches 2 and 3 had only damaged records, so they end up as empty as those that had none.
    for (int p : {1, 2, 3, 5, 11}) EXPECT_TRUE(split[p].empty()) << p;
}

TEST(StrollwayStats, PlayDaysAreDistinctAndInDateOrderWhateverTheRecordOrder) {
    const auto split = *splitByPitch(records({{at(2026, 5, 9, 20), 0, 0, 0},
                                              {at(2026, 1, 30, 8), 0, 0, 0},
                                              {at(2026, 5, 9, 7), 0, 1, 1},
                                              {at(2025, 12, 31, 23), 0, 0, 0}}));
    // Four records make three days: both of May 9 fall on one midnight, and the one from the year
    // before comes first although it was loaded last.
    EXPECT_EQ(*playDays(split[0]), (std::vector<double>{at(2025, 12, 31), at(2026, 1, 30), at(2026, 5, 9)}));
    EXPECT_TRUE(playDays({})->empty());
}

// Both limits are day starts, and the range runs to the end of the day that begins at the second.
// With March 2 as both, the egg at 23:00 counts and the one at midnight of March 3 does not.
TEST(StrollwayStats, TheRangeIncludesTheWholeLastDay) {
    const auto split = *splitByPitch(records({{at(2026, 3, 1, 9), 0, 1, 1},
                                              {at(2026, 3, 2, 23), 0, 0, 1},
                                              {at(2026, 3, 3, 0), 0, 1, 0},
                                              {at(2026, 3, 4, 12), 0, 0, 0}}));
    struct Case {
        double first, last;
        // Index 0 counts eggs without the target, index 1 those with it. An egg is right when the
        // answer equals the target flag.
        int judged0, judged1, right0, right1;
    };
    const Case table[] = {
        {at(2026, 3, 1), at(2026, 3, 4), 2, 2, 1, 1},
        {at(2026, 3, 2), at(2026, 3, 2), 1, 0, 0, 0},
        {at(2026, 3, 2), at(2026, 3, 3), 1, 1, 0, 0},
        {at(2026, 3, 4), at(2026, 3, 4), 1, 0, 1, 0},
    };
    for (const Case& c : table) {
        const StatCounts n = countRange(split[0], c.first, c.last);
        EXPECT_EQ(n.judged, (std::array<int, 2>{c.judged0, c.judged1}));
        EXPECT_EQ(n.right, (std::array<int, 2>{c.right0, c.right1}));
    }
}

// Three eggs without the target, two of them right, give shares of 2/3, none, 2/3 and 1/3. The bar
// height is cut down and the label rounded: 1/3 of 200 is 66.7, so 66 pixels, beside "33%".
TEST(StrollwayStats, SharesBarsAndLabels) {
    StatCounts c;
    c.judged = {3, 0};
    c.right = {2, 0};
    const auto s = c.shares();
    ASSERT_TRUE(s[0]);
    EXPECT_FALSE(s[1]) << "no eggs with the target: nothing to share";
    struct Case {
        std::optional<double> share;
        int height;
        const char* label;
    };
    const Case table[] = {{*s[0], 133, "67%"}, {*s[2], 133, "67%"}, {*s[3], 66, "33%"},
                          {1.0, 200, "100%"},  {0.0, 0, "0%"},      {std::nullopt, 0, ""}};
    for (const Case& k : table) {
        const StatBar b = statBar(k.share, 347, 20);
        EXPECT_EQ(b.height, k.height);
        EXPECT_EQ(b.top, 347 - k.height);
        EXPECT_EQ(b.label, QString::fromLatin1(k.label));
        // The label's top is the bar's top less the label height of 20 and a gap of 5. For the bar
        // of 133 that is 347 - 133 - 25 = 189.
        EXPECT_EQ(b.labelTop, 347 - k.height - 25);
    }
    // With no egg judged at all even the overall share is missing, which avoids a division by
    // zero.
    EXPECT_FALSE(StatCounts{}.shares()[2]);
}

// Stepping passes over pitches at level 0 and wraps at both ends. From 0 upward it skips 1 to 4
// and stops at 5; from 5 it skips 6 to 11 and comes round to 0.
TEST(StrollwayStats, PitchSteppingGoesOverThePitchesReachedBothWays) {
    modVars::IntArray1 levels(11);
    levels(0) = 1;
    levels(5) = 3;
    EXPECT_EQ(incrementPitch(0, 1, levels), 5);
    EXPECT_EQ(incrementPitch(5, 1, levels), 0);
    EXPECT_EQ(incrementPitch(0, -1, levels), 5);
    EXPECT_EQ(incrementPitch(5, -1, levels), 0);
    // With only pitch 0 left the search goes full circle, and it has to end there instead of
    // running on.
    levels(5) = 0;
    EXPECT_EQ(incrementPitch(0, 1, levels), 0) << "the only pitch reached comes back to itself";
}

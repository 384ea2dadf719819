// The twelve built-in melodies: the four the rules make, and the figures every melody keeps.
#include "street/StrollwayMelodies.h"
#include "street/StrollwayQueries.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace strollway;

namespace {

using Rows = std::vector<std::array<int, 3>>;

// Checks the table of melodies that buildMelodyWords returns, indexed by melody, row and field.
// The first three fields of a row are the offset from the target pitch, the starting tick and the
// duration; a row with kEndMark closes the melody and holds its length in the second field. The
// table is built once and shared by both tests through the helpers below. One test compares four
// melodies row for row, the other measures all twelve against a list of figures and common limits.
const modVars::IntArray3& table() {
    static const modVars::IntArray3 t = buildMelodyWords();
    return t;
}
// Returns the first end mark, or -1 if a melody has none; -1 matches no expected row count, so the
// caller stops before looping over the rows.
int endRow(int m) {
    for (int r = 0; r < kMelodyRows; ++r)
        if (table()(m, r, 0) == kEndMark) return r;
    return -1;
}
// Both ends are included, so 0 to 13 gives fourteen rows. The fourth field is left out and checked
// separately.
Rows rowsOf(int m, int from, int to) {
    Rows out;
    for (int r = from; r <= to; ++r) out.push_back({table()(m, r, 0), table()(m, r, 1), table()(m, r, 2)});
    return out;
}

} // namespace

TEST(StrollwayMelodies, TheMelodiesMadeByARuleMatchRowForRow) {
    EXPECT_EQ(rowsOf(2, 0, 13), (Rows{{0, 0, 4},
                                      {-12, 0, 8},
                                      {-15, 0, 8},
                                      {-19, 0, 8},
                                      {-7, 4, 2},
                                      {-5, 6, 2},
                                      {-3, 8, 2},
                                      {-17, 8, 4},
                                      {-2, 10, 2},
                                      {0, 12, 4},
                                      {-15, 12, 12},
                                      {-7, 16, 4},
                                      {-7, 20, 4},
                                      {kEndMark, 24, 0}}));
    // Four opening notes, then the same five-note chord at ticks 8, 12 and 16. The last chord
    // lasts 7 ticks, which puts the end mark at 16 + 7 = 23.
    Rows e{{0, 0, 4}, {9, 4, 3}, {-24, 4, 4}, {10, 7, 1}};
    for (int k = 0; k < 3; ++k)
        for (int off : {7, 4, 0, -2, -12}) e.push_back({off, 8 + 4 * k, k == 2 ? 7 : 4});
    e.push_back({kEndMark, 23, 0});
    EXPECT_EQ(rowsOf(4, 0, 19), e);
    // The last eight notes repeat the first eight at the same ticks, 24 lower.
    EXPECT_EQ(rowsOf(7, 0, 16), (Rows{{0, 0, 1},
                                      {0, 1, 1},
                                      {0, 2, 1},
                                      {-4, 3, 8},
                                      {-2, 11, 1},
                                      {-2, 12, 1},
                                      {-2, 13, 1},
                                      {-5, 14, 8},
                                      {-24, 0, 1},
                                      {-24, 1, 1},
                                      {-24, 2, 1},
                                      {-28, 3, 8},
                                      {-26, 11, 1},
                                      {-26, 12, 1},
                                      {-26, 13, 1},
                                      {-29, 14, 8},
                                      {kEndMark, 22, 0}}));
    Rows b;
    // Fifteen pairs start every 3 ticks from 6 to 48; the last one lasts 6 and ends at 54, three
    // ticks before the end mark at 57.
    for (int i = 0; i < 15; ++i) {
        const int top = i < 8 ? -12 : i < 12 ? -6 : -7, low = i < 8 ? -15 : -16, dur = i == 14 ? 6 : 3;
        b.push_back({top, 6 + 3 * i, dur});
        b.push_back({low, 6 + 3 * i, dur});
    }
    // These rows are stored after the pairs although the first starts at tick 0, so row order is
    // not time order.
    for (auto r : Rows{{-12, 0, 4}, {0, 4, 1}, {0, 6, 15}, {1, 24, 6}, {0, 30, 15}, {kEndMark, 57, 0}}) b.push_back(r);
    EXPECT_EQ(rowsOf(11, 0, 35), b);
}

TEST(StrollwayMelodies, EveryMelodyKeepsItsSummaryFiguresAndTheInvariants) {
    struct Figures {
        int rows, length, minOffset, maxOffset, mostAtOnce, lastEnd;
    };
    // Length and last end differ for melodies 3, 9 and 11, which close with a rest: melody 3 is 36
    // ticks long but its last note ends at 34.
    const Figures table12[12] = {{20, 32, -12, 7, 2, 32},  {22, 26, -16, 8, 2, 26},  {13, 24, -19, 0, 4, 24},
                                 {36, 36, -29, 17, 3, 34}, {19, 23, -24, 10, 5, 23}, {36, 50, -19, 7, 2, 50},
                                 {21, 17, -12, 12, 2, 17}, {16, 22, -29, 0, 2, 22},  {33, 52, -31, 8, 4, 52},
                                 {36, 32, -31, 0, 2, 31},  {35, 24, -24, 12, 4, 24}, {35, 57, -16, 1, 3, 54}};
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        const Figures& f = table12[m];
        const int end = endRow(m);
        ASSERT_EQ(end, f.rows);
        EXPECT_EQ(table()(m, end, 1), f.length);
        int lo = 100, hi = -100, lastEnd = 0, most = 0;
        for (int r = 0; r < end; ++r) {
            const int off = table()(m, r, 0), on = table()(m, r, 1), dur = table()(m, r, 2);
            lo = std::min(lo, off);
            hi = std::max(hi, off);
            lastEnd = std::max(lastEnd, on + dur);
            EXPECT_GE(dur, 1);
            EXPECT_LE(dur, 16);
            EXPECT_LE(on, 48);
            // Melody m is played with target pitch m. Melody 3 touches the lower limit with 60 + 3
            // - 29 = 34, and melody 10 the upper one with 60 + 10 + 12 = 82.
            EXPECT_GE(60 + m + off, 34);
            EXPECT_LE(60 + m + off, 82);
        }
        for (int t = 0; t < f.length; ++t) {
            int now = 0;
            // Adds 1 for each note sounding at tick t. The end is exclusive, so a note that stops
            // at tick 4 does not overlap one that starts there.
            for (int r = 0; r < end; ++r) now += table()(m, r, 1) <= t && t < table()(m, r, 1) + table()(m, r, 2);
            most = std::max(most, now);
        }
        EXPECT_EQ(lo, f.minOffset);
        EXPECT_EQ(hi, f.maxOffset);
        EXPECT_EQ(most, f.mostAtOnce);
        EXPECT_EQ(lastEnd, f.lastEnd);
        // The target note opens the tune (melody 11 sets its octave below first).
        const int first = m == 11 ? 31 : 0;
        EXPECT_EQ(table()(m, first, 0), 0);
        EXPECT_EQ(table()(m, first, 1), m == 11 ? 4 : 0);
        for (int r = 0; r < kMelodyRows; ++r) EXPECT_EQ(table()(m, r, 3), 100);
        // Rows after the end mark are zero in their first three fields, though the fourth is 100
        // there too.
        for (int r = end + 1; r < kMelodyRows; ++r) EXPECT_EQ(rowsOf(m, r, r).front(), (std::array<int, 3>{0, 0, 0}));
    }
    EXPECT_EQ(table()(11, 30, 0), -12);
    EXPECT_EQ(table()(8, 32, 1), 16) << "a late bass note stored after the closing chord";
    // Guards against a builder that carries something over from one call to the next.
    EXPECT_TRUE(buildMelodyWords() == table()) << "building twice gives the same table";
}

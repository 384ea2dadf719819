/*
 * Checks the small shared helpers (random numbers, hit tests, dates, instrument and key tables)
 * and the bounded arrays that hold the program's state. Most of these work on global variables
 * rather than on return values, so a test sets the globals, calls the helper and reads the globals
 * back. The fixture resets that state before each test, which lets the tests run in any order. The
 * array tests at the end fix what the other code leans on: a resize keeps the overlap, and an
 * index out of bounds is counted and has no effect.
 */
#include "TestSupport.h"
#include "shared/modLists.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <set>

using namespace modVars;

class LookupsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

// The fixed seed makes the 2000 draws the same on every run, so finding all 12 values is not left
// to chance. Setting the seed again must replay the first 20.
TEST_F(LookupsTest, RandIntIsInclusiveAndRepeatsFromASeed) {
    XX.setSeed(42);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) {
        int v = modLookups::RandInt(0, 11);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 11);
        seen.insert(v);
        if (i < 20) first.push_back(v);
    }
    EXPECT_EQ(seen.size(), 12u);
    XX.setSeed(42);
    for (int v : first) EXPECT_EQ(modLookups::RandInt(0, 11), v);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(modLookups::RandInt(0, 0), 0);
        int w = modLookups::RandInt(57, 67);
        EXPECT_TRUE(w >= 57 && w <= 67);
    }
}

// A point counts as inside when 0 < x < w and 0 < y < h, so the edges are outside: for height 40
// and width 60, (59, 39) is in and (60, 20) is out. The last two cases swap the sizes around the
// point (50, 10), which catches height and width passed in the wrong order.
TEST_F(LookupsTest, CheckMouseUpIsStrictlyInsideWithHeightFirst) {
    struct Case {
        int h, w, x, y;
        bool inside;
    } cases[] = {{40, 60, 1, 1, true},    {40, 60, 59, 39, true},  {40, 60, 0, 20, false},  {40, 60, 20, 0, false},
                 {40, 60, 60, 20, false}, {40, 60, 20, 40, false}, {40, 60, -3, 10, false}, {40, 60, 10, -1, false},
                 {40, 60, 50, 10, true},  {60, 40, 50, 10, false}};
    for (auto c : cases)
        EXPECT_EQ(modLookups::CheckMouseUp(c.h, c.w, c.x, c.y), c.inside)
            << c.h << " " << c.w << " " << c.x << "," << c.y;
}

// The time is the last second of the day, so a conversion that rounded or shifted it would show as
// the next date.
TEST_F(LookupsTest, DateBreakPadsMonthAndDayAndKeepsTwoYearDigits) {
    struct Case {
        int y, m, d;
        const char* text;
    } cases[] = {
        {2009, 3, 5, "03/05/09"}, {1999, 12, 31, "12/31/99"}, {2000, 1, 1, "01/01/00"}, {2012, 11, 10, "11/10/12"}};
    for (auto c : cases) EXPECT_EQ(modLookups::DateBreak(plat::Date(c.y, c.m, c.d, 23, 59, 59)), c.text);
}

TEST_F(LookupsTest, BaqColorComponents) {
    EXPECT_EQ(modLookups::BaqColor(1), 87);
    EXPECT_EQ(modLookups::BaqColor(2), 151);
    EXPECT_EQ(modLookups::BaqColor(3), 184);
}

TEST_F(LookupsTest, InstrumentListNames) {
    modLookups::PopulateInstrumentList();
    // UBound is the last index, not the count: 75 means 76 names.
    EXPECT_EQ(sInstrumentList.UBound(), 75);
    EXPECT_EQ(sInstrumentList(0), "Piano (Grand)");
    EXPECT_EQ(sInstrumentList(24), "Guitar");
    EXPECT_EQ(sInstrumentList(54), "Synvox");
    EXPECT_EQ(sInstrumentList(75), "Pan Flute");
}

// The pool holds instrument numbers, which are the index plus one: flag 3 gives 4. Entries 0 and
// 24 are switched on whatever was chosen, so an empty choice still yields {1, 25} and the pool is
// never empty.
TEST_F(LookupsTest, RefreshRandInstBuildsThePool) {
    struct Case {
        std::vector<int> set;
        std::vector<int> pool;
    } cases[] = {{{}, {1, 25}}, {{0, 5, 24, 75}, {1, 6, 25, 76}}, {{3}, {1, 4, 25}}};
    for (auto& c : cases) {
        // Emptying the list first drops the flags of the case before, which a resize alone would
        // keep.
        bInstrumentRandom.resize(-1);
        bInstrumentRandom.resize(75);
        for (int i : c.set) bInstrumentRandom(i) = true;
        modLookups::RefreshRandInst();
        std::vector<int> pool(iRandomInstruments.begin(), iRandomInstruments.end());
        EXPECT_EQ(pool, c.pool);
        EXPECT_TRUE(bInstrumentRandom(0));
        EXPECT_TRUE(bInstrumentRandom(24));
    }
    bInstrumentRandom.fill(true);
    modLookups::RefreshRandInst();
    ASSERT_EQ(iRandomInstruments.UBound(), 75);
    for (int i = 0; i <= 75; ++i) EXPECT_EQ(iRandomInstruments(i), i + 1);
}

TEST_F(LookupsTest, DefaultChordAndPitchKeys) {
    modLists::MakeChordKeys();
    std::set<QString> pitch(sPitchKeys.begin(), sPitchKeys.end()), chord(sChordKeys.begin(), sChordKeys.end());
    EXPECT_EQ(pitch.size(), 12u);
    EXPECT_EQ(chord.size(), 75u);
    std::vector<std::pair<int, int>> shared{{0, 74}, {1, 64}, {2, 67}, {3, 65}, {4, 68}, {6, 29}, {8, 56}, {9, 59}};
    for (auto [p, c] : shared) EXPECT_EQ(sPitchKeys(p), sChordKeys(c)) << p;
    // The pairs above show eight shared keys; counting the common ones shows there are no others.
    int common = 0;
    for (auto& k : pitch) common += chord.count(k);
    EXPECT_EQ(common, 8);
    EXPECT_EQ(sChordKeys(13), "`");
    EXPECT_EQ(sChordKeys(21), "@");
    EXPECT_EQ(sChordKeys(71), "<");
}

TEST_F(LookupsTest, DefaultPaintKeysLeaveTheOtherEntries) {
    sPaintKeys(0, 1) = "keep";
    sPaintKeys(3, 9) = "x";
    sPaintKeys(3, 1) = "old";
    // Row n runs from "s" in column 0 to ";" in column n. Columns past n are not touched, so (3,
    // 9) keeps its "x" while (3, 1) is replaced.
    modLists::MakePaintKeys();
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(sPaintKeys(n, 0), "s");
        EXPECT_EQ(sPaintKeys(n, n), ";");
    }
    EXPECT_EQ(sPaintKeys(0, 0), " ");
    EXPECT_EQ(sPaintKeys(0, 1), "keep");
    EXPECT_EQ(sPaintKeys(3, 9), "x");
    EXPECT_EQ(sPaintKeys(3, 1), "d");
    EXPECT_EQ(sPaintKeys(11, 3), "r");
    EXPECT_EQ(sPaintKeys(2, 5), "");
}

TEST_F(LookupsTest, ResizeKeepsTheOverlapAndStartsNewElementsEmpty) {
    auto& st = modScores::dChordStats;
    ASSERT_EQ(st.UBound(1), 0);
    ASSERT_EQ(st.UBound(3), 49);
    st.resize(2, 3, 49);
    // Adding 0.5 keeps even row 0 apart from the zeros that new elements start with.
    for (int r = 0; r <= 2; ++r) st(r, 1, 7) = r + 0.5;
    st(2, 3, 49) = 9;
    st.resize(4, 3, 49);
    EXPECT_EQ(st.UBound(1), 4);
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(st(r, 1, 7), r + 0.5);
    EXPECT_EQ(st(2, 3, 49), 9);
    EXPECT_EQ(st(4, 1, 7), 0);
    // Shrinking the inner bound keeps what lies inside both.
    st.resize(4, 1, 10);
    EXPECT_EQ(st(1, 1, 7), 1.5);
    EXPECT_EQ(st.UBound(3), 10);
}

TEST_F(LookupsTest, StartValuesOfTheSharedState) {
    EXPECT_EQ(sPlayerNames.UBound(), -1);
    EXPECT_EQ(bInstrumentRandom.UBound(), -1);
    EXPECT_EQ(iRandomInstruments.UBound(), 0);
    // size() counts all elements over every dimension, while UBound(3) of 719 means 720 entries in
    // the last one.
    EXPECT_EQ(iPaintStatsPitch.size(), 15840u);
    EXPECT_EQ(iPaintStatsSnap.size(), 253440u);
    EXPECT_EQ(iPaintStatsSnap.UBound(3), 719);
    EXPECT_EQ(modScores::dSwyTop.UBound(1), 12);
    EXPECT_EQ(modScores::dSwyStats.UBound(2), 0);
    EXPECT_EQ(BC, QColor(0, 0, 0));
    EXPECT_FALSE(bSwyPitchRand);
}

TEST_F(LookupsTest, AnIndexOutsideTheBoundsIsCountedNotFollowed) {
    int before = outOfRangeCount();
    // The write is dropped and the read gives 0, not the 5 just written; each adds one to the
    // count. The test compares with the count before, as the counter need not start at zero.
    iPaintSnapLvl(11) = 5;
    EXPECT_EQ(iPaintSnapLvl(-1), 0);
    EXPECT_EQ(outOfRangeCount(), before + 2);
    EXPECT_EQ(iPaintCatBown(0), 0);
}

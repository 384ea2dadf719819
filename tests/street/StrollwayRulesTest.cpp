// The street game's rules without a window: dealing, points, chick places, level rules, high
// scores, start-up values, pitches in play and opened, the sign and the level dialog's entry.
#include "ScriptedDraws.h"
#include "street/StrollwayRules.h"
#include "street/StrollwayStats.h"
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace strollway;
using modVars::IntArray1;

namespace {
// The bound 11 is the last index, which gives one entry for each pitch from 0 to 11. Pitches that
// are not listed keep 0, which the rules read as never played.
IntArray1 levelsOf(std::initializer_list<std::pair<int, int>> set) {
    IntArray1 a(11);
    for (auto [p, v] : set) a(p) = v;
    return a;
}
} // namespace

TEST(StrollwayRules, DealingHoldsZeroToFiveTargetsAtShuffledPlaces) {
    struct Case {
        // The first draw is k and the other four drive the shuffle. Eggs with an index above k
        // hold the target, so -1 gives all five, 2 gives eggs 3 and 4, and 4 gives none.
        std::initializer_list<int> draws;
        std::array<bool, 5> hold;
    };
    const Case table[] = {
        // k = 4: none; the shuffle's draws then change nothing visible
        {{4, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{-1, 0, 0, 0, 0}, {true, true, true, true, true}},
        // k = 2: eggs 3 and 4 hold it; swaps (4,0) (3,3) (2,2) (1,1) move one to the front
        {{2, 0, 3, 2, 1}, {true, false, false, true, false}},
    };
    for (const Case& c : table) {
        testsupport::ScriptedDraws d(c.draws);
        EXPECT_EQ(dealHold(std::ref(d)), c.hold);
        EXPECT_TRUE(d.empty());
    }
    // Over seeded sets every count comes about one time in six and every place as often.
    std::mt19937 gen(9);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::array<int, 6> counts{};
    std::array<int, 5> places{};
    const int sets = 60000;
    for (int i = 0; i < sets; ++i) {
        const auto h = dealHold(draw);
        int n = 0;
        for (int e = 0; e < 5; ++e) {
            n += h[e];
            places[e] += h[e];
        }
        ++counts[n];
    }
    // 10000 sets are expected for each count, with 1000 allowed either way.
    for (int n : counts) EXPECT_NEAR(n, sets / 6, sets / 60);
    // The six equally likely counts average 2.5 targets a set, so each of the five places should
    // hold one in half the sets: 30000, give or take 1200.
    for (int p : places) EXPECT_NEAR(p, sets * 2.5 / 5, sets / 50);
}

TEST(StrollwayRules, ThePointsRuleAcrossPressesAndChicks) {
    // Entry 0 only pads the table so that it can be indexed by the press. The factor falls from 3
    // to 1 by the third press, stays there through the fifth and then climbs again to 6 at the
    // tenth.
    const int factor[11] = {0, 3, 2, 1, 1, 1, 2, 3, 4, 5, 6};
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(tryFactor(t), factor[t]) << t;
    // Points are the gain plus the chick's index, times level, times press factor: (5 + 0) * 1 *
    // 3.
    EXPECT_EQ(points(5, 0, 1, 1), 15);
    EXPECT_EQ(points(kArrivalGain, 2, 3, 7), (10 + 2) * 3 * 3);
    // A perfect game: every chick across on its first press (gain 5, then the arrival).
    for (int level : {1, 7, 119}) {
        int score = 0;
        for (int c = 0; c < kChicks; ++c) score += points(5, c, level, 1) + points(kArrivalGain, c, level, 1);
        // Six chicks give (5 + c) + (10 + c) each, which adds up to 90 + 30 = 120, and the
        // first-press factor 3 makes 360 per level.
        EXPECT_EQ(score, 360 * level);
    }
}

TEST(StrollwayRules, EggsAreRightWhenColourMatchesAnswer) {
    EXPECT_EQ(eggsRight({3, 12, 12, 3, 12, 3}, {3, 12, 3, 12, 12}), 3);
    // The first list has six entries and the second five. They are compared from index 0 and the
    // sixth is ignored: shifted by one, the final 3 would meet a 12 and the result would be 4.
    EXPECT_EQ(eggsRight({12, 12, 12, 12, 12, 3}, {12, 12, 12, 12, 12}), 5);
}

TEST(StrollwayRules, ChickPlacesFollowTheStreetsEdges) {
    const StreetEdges e{.streetLeft = 92, .streetRight = 410, .shoulderRight = 109, .stripRight = {185, 264, 336}};
    // Places 1 to 4 are the given edges themselves. Place 0 lies 63 left of the street, 92 - 63 =
    // 29, and place 5 lies 5 right of it, 410 + 5 = 415.
    const int lefts[6] = {29, 109, 185, 264, 336, 415};
    for (int p = 0; p <= 5; ++p) EXPECT_EQ(chickLeftAt(p, e), lefts[p]) << p;
}

TEST(StrollwayRules, LevelRulesForASinglePitchAndForRandomPitches) {
    struct Case {
        const char* what;
        bool random, won;
        int pitch, level;
        int chix3, chix5;
        // A chick count of 24 raises a pitch's level and resets the count to 0, so the 30 in the
        // random case does not carry its extra 6 over. In a single-pitch game a win does the same
        // whatever the count, but never lowers a furthest level: 2 becomes 3 while the stored 9
        // stays.
        int wantLevel, wantLevels3, wantChix3, wantLevels5, wantChix5;
    };
    // levels: pitch 3 at 4, pitch 5 at 9
    const Case table[] = {
        {"single, won", false, true, 3, 4, 6, 0, 5, 5, 0, 9, 0},
        {"single, lost with 23 chicks", false, false, 3, 4, 23, 0, 4, 4, 23, 9, 0},
        {"single, lost with 24 chicks", false, false, 3, 4, 24, 0, 5, 5, 0, 9, 0},
        {"single, playing below the furthest", false, true, 5, 2, 0, 7, 3, 4, 0, 9, 0},
        {"random, won: only full counts rise", true, true, 3, 4, 24, 30, 4, 5, 0, 10, 0},
        {"random, none full", true, true, 3, 4, 12, 23, 4, 4, 12, 9, 23},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        IntArray1 levels = levelsOf({{3, 4}, {5, 9}});
        IntArray1 chix = levelsOf({{3, c.chix3}, {5, c.chix5}});
        // applyLevelRules changes the level and both arrays in place, so each case works on fresh
        // copies.
        int level = c.level;
        applyLevelRules(c.random, c.won, c.pitch, level, levels, chix);
        EXPECT_EQ(level, c.wantLevel);
        EXPECT_EQ(levels(3), c.wantLevels3);
        EXPECT_EQ(chix(3), c.wantChix3);
        EXPECT_EQ(levels(5), c.wantLevels5);
        EXPECT_EQ(chix(5), c.wantChix5);
    }
}

TEST(StrollwayRules, HighScoresEnterOnlyAboveTheLastRowAndStaySorted) {
    // The arguments are last indices: ten ranks for each table, and in each rank the two values
    // passed around the score, stored in columns 0 and 2, with the score in column 1.
    modVars::DblArray3 top(12, 9, 2);
    EXPECT_FALSE(enterHighScore(top, 4, 1.0, 0, 1)) << "a game of 0 points never enters";
    EXPECT_TRUE(enterHighScore(top, 4, 10.0, 300, 2));
    EXPECT_TRUE(enterHighScore(top, 4, 11.0, 500, 3));
    EXPECT_TRUE(enterHighScore(top, 4, 12.0, 300, 4));
    EXPECT_EQ(top(4, 0, 1), 500);
    EXPECT_EQ(top(4, 1, 0), 10.0) << "equal scores keep the older first";
    EXPECT_EQ(top(4, 2, 2), 4);
    // The scores 103 to 109 fill the seven remaining ranks. Each gets in because an empty rank
    // holds 0, and sorting leaves 103 at the bottom for the checks that follow.
    for (int r = 3; r < 10; ++r) EXPECT_TRUE(enterHighScore(top, 4, 20.0 + r, 100 + r, 1));
    ASSERT_EQ(top(4, 9, 1), 103);
    EXPECT_FALSE(enterHighScore(top, 4, 40.0, 103, 1)) << "equal to rank 9 is not enough";
    EXPECT_TRUE(enterHighScore(top, 4, 41.0, 104, 1));
    EXPECT_EQ(top(4, 9, 1), 104);
    EXPECT_EQ(top(kRandomPitchTable, 0, 1), 0) << "other tables untouched";
}

TEST(StrollwayRules, StartUpLevelAndInstrumentItem) {
    // The saved level is capped at the furthest one reached and then raised to at least 1. The
    // floor has to win, since a pitch never played has a furthest level of 0.
    EXPECT_EQ(startLevel(15, 9), 9);
    EXPECT_EQ(startLevel(3, 9), 3);
    EXPECT_EQ(startLevel(5, 0), 1) << "a pitch never played starts at 1";
    EXPECT_EQ(startLevel(0, 4), 1);
    // Programs 0 and 1 share item 0, 25 has item 1 and other programs fall to item 2. With the
    // flag set, item 3 is chosen whatever the program.
    const std::pair<int, int> items[] = {{0, 0}, {1, 0}, {25, 1}, {40, 2}, {2, 2}, {76, 2}};
    for (auto [program, item] : items) {
        EXPECT_EQ(instrumentItem(program, false), item) << program;
        EXPECT_EQ(instrumentItem(program, true), 3) << program;
    }
}

TEST(StrollwayRules, PitchesInPlayAndTheOpeningChain) {
    EXPECT_EQ(pitchesInPlay(levelsOf({})), std::vector<int>{0});
    EXPECT_EQ(pitchesInPlay(levelsOf({{0, 3}, {4, 3}, {9, 3}})), (std::vector<int>{0, 4, 9}));
    EXPECT_EQ(pitchCount(levelsOf({{4, 1}, {11, 2}})), 3) << "pitch 0 counts whatever its level";

    auto open = [](IntArray1 levels) {
        std::vector<int> out;
        // 119 is the level that a pitch must reach to open its successor; 118 is not enough.
        const auto o = openPitches(levels, 119);
        for (int p = 0; p < 12; ++p)
            if (o[p]) out.push_back(p);
        return out;
    };
    EXPECT_EQ(open(levelsOf({})), std::vector<int>{0});
    EXPECT_EQ(open(levelsOf({{0, 118}})), std::vector<int>{0});
    EXPECT_EQ(open(levelsOf({{0, 119}})), (std::vector<int>{0, 7}));
    EXPECT_EQ(open(levelsOf({{7, 200}})), (std::vector<int>{0, 4})) << "only the direct predecessor counts";
    // 0 opens 7, 7 opens 4 and 6 opens 8. Pitch 6 itself stays closed, because a pitch's own level
    // does not open it.
    EXPECT_EQ(open(levelsOf({{0, 119}, {7, 119}, {6, 500}})), (std::vector<int>{0, 4, 7, 8}));
}

TEST(StrollwayRules, TheStreetSignOnTheWindowsBoardAndOnTheDialogs) {
    struct Case {
        int level;
        int suffix;
        std::vector<int> digits;
        int suffixLeft, plateLeft;
    };
    auto check = [](const Case& c, int boardLeft, int boardWidth) {
        SCOPED_TRACE(c.level);
        const SignLayout s = streetSign(c.level, boardLeft, boardWidth, 41, 83);
        EXPECT_EQ(s.suffix, c.suffix);
        std::vector<int> lefts;
        for (const SignPiece& p : s.digits)
            if (p.visible) lefts.push_back(p.left);
        EXPECT_EQ(lefts, c.digits);
        EXPECT_EQ(s.suffixLeft, c.suffixLeft);
        EXPECT_EQ(s.plateLeft, c.plateLeft);
    };
    // clang-format off
    const Case window[] = {
        {1, 0, {93}, 106, 153}, {2, 1, {84}, 106, 153}, {11, 3, {87, 103}, 116, 163}, {12, 3, {82, 95}, 117, 164},
        {21, 0, {79, 104}, 117, 164}, {111, 0, {82, 98, 114}, 127, 174}, {1234, 3, {60, 73, 95, 117}, 139, 186},
        // 0 and a negative level are drawn as 1; 10001 as its first four digits with "st"
        {0, 0, {93}, 106, 153}, {-7, 0, {93}, 106, 153}, {10001, 0, {60, 73, 95, 117}, 139, 186}};
    // clang-format on
    for (const Case& c : window) check(c, 20, 266);
    // The dialog's board is 2 narrower than the window's, and centring therefore moves every piece
    // 1 to the left, for example 93 to 92.
    const Case dialog[] = {{1, 0, {92}, 105, 152},
                           {2, 1, {83}, 105, 152},
                           {11, 3, {86, 102}, 115, 162},
                           {25, 3, {72, 94}, 116, 163},
                           {111, 0, {81, 97, 113}, 126, 173},
                           {1000, 3, {59, 72, 94, 116}, 138, 185}};
    for (const Case& c : dialog) check(c, 20, 264);

    const SignLayout s = streetSign(10001, 20, 266, 41, 83);
    EXPECT_EQ(s.digits[0].digit, 1);
    // The fourth digit drawn is the 0 of 1000, yet the suffix follows the whole number 10001,
    // while 1000 itself takes suffix 3.
    EXPECT_EQ(s.digits[3].digit, 0);
    EXPECT_EQ(s.digits[0].width, 11);
    EXPECT_EQ(s.digits[1].width, 22);
    const int teens[] = {10, 13, 18};
    for (int n : teens) EXPECT_EQ(streetSign(n, 20, 266, 41, 83).suffix, 3) << n;
    EXPECT_EQ(streetSign(113, 20, 266, 41, 83).suffix, 2) << "only 10 to 18 are teens";
    EXPECT_EQ(streetSign(19, 20, 266, 41, 83).suffix, 3);
}

TEST(StrollwayRules, TheLevelDialogsStepsAndTypingRuns) {
    EXPECT_EQ(stepLevel(1, -1, 25), 1);
    EXPECT_EQ(stepLevel(25, 1, 25), 25);
    EXPECT_EQ(stepLevel(30, -1, 25), 25) << "a level above the top steps down to the top";
    EXPECT_EQ(stepLevel(0, -1, 25), 1);

    struct Case {
        const char* what;
        std::vector<int> digits;
        int level;
        // True while the next digit would be appended. A second digit ends the run whether it is
        // accepted or refused, except after a leading 0, where 07 stays open.
        bool typing;
    };
    const Case table[] = {
        {"2 then 5 shows 25 and ends the run", {2, 5}, 25, false},
        {"3, 1 refuses 31; a further 1 starts again", {3, 1, 1}, 1, true},
        {"a lone 0 shows level 0 (drawn as 1)", {0}, 0, true},
        {"0 then 7 shows 07 = 7", {0, 7}, 7, true},
        {"2 keeps the run open", {2}, 2, true},
        {"9 then 9 is refused", {9, 9}, 9, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // The entry starts at level 4 with no run open, so the first digit replaces the 4 and does
        // not make 42.
        LevelEntry e{4, false};
        for (int d : c.digits) e = typeDigit(e, d, 25);
        EXPECT_EQ(e.level, c.level);
        EXPECT_EQ(e.typing, c.typing);
    }
    EXPECT_EQ(typeDigit({1, false}, 2, 1).level, 1) << "a pitch never played takes only level 1";
}

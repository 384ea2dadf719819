// The benchmark rules without a window: the pool over whole runs, the draw's repeat rule, the
// keys, the cadence, order-sensitive scoring, the answer keys, the inside rule and the label
// steps.
#include "ScriptedDraws.h"
#include "interval/HarmonicTestRules.h"
#include <gtest/gtest.h>
#include <random>

using namespace htest;

namespace {

// Calls the benchmark's rule functions directly, with no window and no clock. Randomness comes in
// as a function argument, so a test passes either a seeded generator for whole runs or a fixed
// script for single decisions. The pool and the previous class belong to the caller and are
// changed in place by each draw, which lets the tests inspect them between calls. RunCase pairs a
// kind with the share each class must reach: 60 items over 12 classes give 5, and 10 where an item
// asks two notes.
struct RunCase {
    int kind;
    int perClass;
};

// A whole run of a kind with real draws: every class is asked exactly its share, and no class
// comes twice running unless it was the only one left.
class WholeRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(WholeRun, AsksEveryClassEquallyAndNeverRepeatsWhileAnotherIsLeft) {
    const RunCase c = GetParam();
    // Fixed seeds make a failure repeatable, and the trace names the one that failed.
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        std::mt19937 gen(seed);
        // The standard leaves this distribution's exact output to the library, so the checks below
        // state rules that hold for any sequence and do not list expected draws.
        const harmonic::Draw draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
        Pool pool = fullPool(c.kind);
        int previous = 0;
        std::array<int, 12> asked{};
        std::vector<int> order;
        for (int item = 0; item < kItemsPerRun; ++item) {
            const Item it = pickItem(c.kind, pool, previous, draw);
            // A negative second note marks an item that asks one note.
            EXPECT_EQ(it.notes[1] >= 0, asksTwoNotes(c.kind));
            for (int n : it.notes) {
                if (n < 0) continue;
                // A repeat is allowed only when nothing else was left to ask.
                if (!order.empty() && order.back() == n) {
                    int othersLeft = 0;
                    // The class's own remaining stock is left out of the sum, because it is no
                    // alternative to a repeat.
                    for (int k = 0; k < 12; ++k) othersLeft += k != n ? pool[size_t(k)] : 0;
                    EXPECT_EQ(othersLeft, 0) << "class " << n << " twice running at draw " << order.size();
                }
                if (order.empty()) { EXPECT_NE(n, 0) << "the first draw treats class 0 as the previous one"; }
                order.push_back(n);
                ++asked[size_t(n)];
            }
            if (!drawsKey(c.kind)) { EXPECT_EQ(it.key, 60); }
            // The drawn keys span twelve values, 53 to 64, and the fixed key 60 lies within them.
            EXPECT_GE(it.key, 53);
            EXPECT_LE(it.key, 64);
        }
        for (int k = 0; k < 12; ++k) EXPECT_EQ(asked[size_t(k)], c.perClass) << "class " << k;
        EXPECT_EQ(pool, Pool{}) << "the pool is empty exactly at the end of the run";
        // An empty pool has to be answered with -1; redrawing until a class turns up would not
        // end.
        EXPECT_EQ(drawClass(pool, previous, draw), -1);
    }
}

// The last argument names the cases kind0 to kind5. gtest takes just letters, digits and
// underscores in such names.
INSTANTIATE_TEST_SUITE_P(Kinds, WholeRun,
                         ::testing::Values(RunCase{0, 5}, RunCase{1, 5}, RunCase{2, 5}, RunCase{3, 5}, RunCase{4, 10},
                                           RunCase{5, 10}),
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

// In the second row 5 and 11 are left and 11 came last: 0 and 2 are empty, 11 is refused because 5
// is still there, and 5 is taken. In the third row 9 is empty, and 4 may repeat because nothing
// else is left.
TEST(BenchmarkDraw, RedrawsEmptyClassesAndRepeatsUnlessOnlyOneIsLeft) {
    const struct {
        const char* name;
        Pool pool;
        int previous;
        std::initializer_list<int> script;
        int drawn;
    } cases[] = {
        {"a repeat is drawn again", fullPool(0), 3, {3, 3, 7}, 7},
        {"an empty class is drawn again", Pool{0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 5}, 11, {0, 2, 11, 5}, 5},
        {"the last class left may repeat", Pool{0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 4, {9, 4}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScriptedDraws draws(c.script);
        Pool pool = c.pool;
        int previous = c.previous;
        // std::ref hands over the script itself. A copy would be used up in its place, and
        // draws.empty() below would still see the full script.
        EXPECT_EQ(drawClass(pool, previous, std::ref(draws)), c.drawn);
        EXPECT_EQ(previous, c.drawn);
        // One unit of stock is taken for the class returned; the refused draws must not cost
        // anything.
        EXPECT_EQ(pool[size_t(c.drawn)], c.pool[size_t(c.drawn)] - 1);
        // An empty script shows that the refused values were really drawn and passed over.
        EXPECT_TRUE(draws.empty());
    }
}

// The script is built in the order the rule must draw: key, first note, second note. A wrong order
// would put 57 where a class is expected.
TEST(BenchmarkDraw, KeyFirstInTheAdvancedKindsThenEachNote) {
    for (int kind = 0; kind < kKinds; ++kind) {
        SCOPED_TRACE(kind);
        testsupport::ScriptedDraws draws;
        if (drawsKey(kind)) draws.push({57});
        draws.push({4});
        if (asksTwoNotes(kind)) draws.push({4, 9}); // the repeat is drawn again
        Pool pool = fullPool(kind);
        int previous = 0;
        const Item it = pickItem(kind, pool, previous, std::ref(draws));
        EXPECT_EQ(it.key, drawsKey(kind) ? 57 : 60);
        EXPECT_EQ(it.notes[0], 4);
        EXPECT_EQ(it.notes[1], asksTwoNotes(kind) ? 9 : -1);
        // asked() lists the requested ranges, so this checks the bounds of the key draw and that
        // it comes first.
        if (drawsKey(kind)) { EXPECT_EQ(draws.asked().front(), std::make_pair(53, 64)); }
        EXPECT_TRUE(draws.empty());
    }
    EXPECT_EQ(std::vector<bool>({drawsKey(0), drawsKey(1), drawsKey(2), drawsKey(3), drawsKey(4), drawsKey(5)}),
              std::vector<bool>({false, false, true, true, false, true}))
        << "kind 4 keeps the key 60";
}

// Number -1 stands for no chord. Steps 0 to 3 each sound a chord and release the one before. Step
// 4 does nothing, so the last tonic holds until step 5 releases it and, marked "!", sounds the
// test notes.
TEST(BenchmarkCadence, TonicSubdominantDominantTonicHeldForTwoSteps) {
    // What sounds over the six steps, as "released>sounded" chord numbers.
    std::string seen;
    for (int s = 0; s < kCadenceSteps; ++s) {
        const CadenceStep st = cadenceStep(s);
        seen += std::to_string(st.release) + ">" + std::to_string(st.sound) + (st.testNotes ? "!" : "") + " ";
    }
    EXPECT_EQ(seen, "-1>0 0>1 1>2 2>0 -1>-1 0>-1! ");
    // The chords are semitone offsets from the key. On key 60 they give 60 64 67, 60 65 69 and 59
    // 62 67, the major cadence that HarmonicSoundTest expects from the game.
    EXPECT_EQ(cadenceChord(0), (std::array<int, 3>{0, 4, 7}));
    EXPECT_EQ(cadenceChord(1), (std::array<int, 3>{0, 5, 9}));
    EXPECT_EQ(cadenceChord(2), (std::array<int, 3>{-1, 2, 7}));
}

// The result lists the classes answered right, not the slots, so {6, 6} yields 6 twice. A one-note
// item has -1 in the second slot of both item and guess; that pair must not count as a match, or
// -1 would appear among the right classes.
TEST(BenchmarkScoring, EachSlotAgainstTheNoteOfTheSameOrder) {
    const struct {
        const char* name;
        Item item;
        std::array<int, 2> guesses;
        std::vector<int> right;
    } cases[] = {
        {"single right", {60, {4, -1}}, {4, -1}, {4}},
        {"single wrong", {60, {4, -1}}, {5, -1}, {}},
        {"double in order", {60, {2, 9}}, {2, 9}, {2, 9}},
        {"double reversed scores nothing", {60, {2, 9}}, {9, 2}, {}},
        {"double, second only", {60, {2, 9}}, {3, 9}, {9}},
        {"the same class twice", {60, {6, 6}}, {6, 6}, {6, 6}},
        {"an unanswered slot (-1) never matches", {60, {0, -1}}, {0, -1}, {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(rightClasses(c.item, c.guesses), c.right) << c.name;
}

// Some tiles have two keys: l and a for tile 4, o and w for 5, semicolon and s for 6. The text
// must be exactly one character, so "" and "uu" give -1 like a key without a tile.
TEST(BenchmarkKeys, LetterCaseIgnoredAndOnlyTheAnswerKeys) {
    const struct {
        const char* key;
        int tile;
    } cases[] = {
        {"u", 0},  {"U", 0},   {"j", 1},     {"I", 2},   {"k", 3},  {"l", 4}, {"A", 4},   {"a", 4},  {"o", 5},
        {"W", 5},  {";", 6},   {"s", 6},     {"S", 6},   {"e", 7},  {"D", 8}, {"r", 9},   {"f", 10}, {" ", 11},
        {"q", -1}, {"\r", -1}, {"\x03", -1}, {"\b", -1}, {"'", -1}, {"", -1}, {"uu", -1}, {"1", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(tileForKey(QString::fromLatin1(c.key)), c.tile) << '"' << c.key << '"';
}

// On each axis a point is inside when 0 < v <= size: on a 32 by 32 tile 32 still counts and 0 does
// not.
TEST(BenchmarkMouse, RightAndBottomEdgesCountAsInside) {
    const struct {
        int x, y;
        bool inside;
    } cases[] = {
        {1, 1, true},   {32, 32, true},  {16, 32, true},  {0, 16, false},
        {16, 0, false}, {33, 16, false}, {16, 33, false}, {-5, 10, false},
    };
    for (const auto& c : cases) EXPECT_EQ(releasedInside(32, 32, c.x, c.y), c.inside) << c.x << "," << c.y;
}

// Every tile flies to each box it can go to in 15 steps and lands exactly.
TEST(BenchmarkFlight, FifteenStepsFromEveryTileToEveryBox) {
    // The box stands at 317 or 26 to either side of it, 291 and 343.
    for (int box : {317, 291, 343}) {
        for (int r = 0; r < 12; ++r) {
            // Tile 0 sits lowest at 504 and each further tile is 45 higher, so tile 11 is at 504 -
            // 495 = 9.
            harmonic::Point p{kTileLeft, 504 - 45 * r};
            int steps = 0;
            // The limit of 100 makes a step that misses its target fail the count below and not
            // loop for ever.
            while ((p.x != box || p.y != 160) && steps < 100) {
                p = harmonic::lineStep(p.x, p.y, box, 160, kFlightDivisor);
                ++steps;
            }
            EXPECT_EQ(steps, 15) << "tile " << r << " to " << box;
            // ...and home again the same way.
            steps = 0;
            while ((p.x != kTileLeft || p.y != 504 - 45 * r) && steps < 100) {
                p = harmonic::lineStep(p.x, p.y, kTileLeft, 504 - 45 * r, kFlightDivisor);
                ++steps;
            }
            EXPECT_EQ(steps, 15) << "tile " << r << " home from " << box;
        }
    }
}

TEST(BenchmarkPutBack, TilesSlideInFromOutsideInTwentySixTicks) {
    std::vector<int> lefts;
    int left = kPutBackStart;
    // The tick number goes in with the current position, and the limit of 100 ends the loop if the
    // tile does not arrive.
    for (int c = 1; left < kTileLeft && c < 100; ++c) {
        left = putBackLeft(left, c);
        lefts.push_back(left);
    }
    ASSERT_EQ(lefts.size(), 26u);
    // The gaps shrink as the tile comes in: 15, 10, 7, 6, 5, 4, 3. The check on the last value
    // makes sure that it stops exactly at its place without running past.
    EXPECT_EQ(std::vector<int>(lefts.begin(), lefts.begin() + 8), (std::vector<int>{-10, 5, 15, 22, 28, 33, 37, 40}));
    EXPECT_EQ(lefts.back(), kTileLeft);
}

// The second argument is the number of runs already done, so 1 gives #2. With 2147483647 the sum
// must be formed in a type wider than 32 bits. Message numbers 0 and 6 lie outside the texts and
// give an empty string.
TEST(BenchmarkTexts, TitleNumbersTheRunInProgress) {
    EXPECT_EQ(title(5, 1), "Interval Boxlift Benchmark #2 - Double Notes Advanced");
    EXPECT_EQ(title(0, 0), "Interval Boxlift Benchmark #1 - Two Notes");
    EXPECT_EQ(title(3, 2147483647), "Interval Boxlift Benchmark #2147483648 - One Note Advanced");
    EXPECT_EQ(message(0), "");
    EXPECT_EQ(message(6), "");
    EXPECT_EQ(message(4).count('\n'), 3) << "the empty line is one more line ending";
}

} // namespace

// ---- the results charts

namespace {

// The date is one constant, since the checks here do not look at it.
modInputOutput::BenchRecord rec(int games, std::array<int, 12> counts) { return {"01/01/25", games, counts}; }
std::array<int, 12> all(int v) {
    std::array<int, 12> a;
    a.fill(v);
    return a;
}
std::array<int, 12> only(int cls, int v) {
    std::array<int, 12> a{};
    a[size_t(cls)] = v;
    return a;
}

// The upper chart shows a kind's first record, the lower one the later records. Entry 0 means
// record 2, and entry 1 record 3. Cumulative to record 3 adds both later records: the maximum is 5
// + 5 = 10 and class 2 has 4 + 3 = 7. The games figure is a running total, so the chosen record's
// own value counts and nothing is summed within a kind.
TEST(BenchmarkCharts, SnapshotCumulativeAndEverythingFromTheRecordsPresent) {
    RecordsByKind files;
    files[0] = {rec(4, all(1)), rec(9, only(2, 4)), rec(12, only(2, 3))};
    files[4] = {rec(30, all(10))};
    const struct {
        const char* name;
        int view;
        bool cumulative;
        int entry;
        qint64 upperMax, lowerMax, games;
        bool lowerShown;
        qint64 upper2, lower2; // interval class 2
    } cases[] = {
        {"snapshot of record 3", 0, false, 1, 5, 5, 12, true, 1, 3},
        {"snapshot of record 2", 0, false, 0, 5, 5, 9, true, 1, 4},
        {"cumulative to record 3", 0, true, 1, 5, 10, 12, true, 1, 7},
        {"cumulative to record 2", 0, true, 0, 5, 5, 9, true, 1, 4},
        {"an entry past the records takes the last", 0, false, 40, 5, 5, 12, true, 1, 3},
        {"one record: no lower chart", 4, false, 0, 10, 0, 30, false, 10, 0},
        {"everything", kEverything, true, 0, 15, 10, 12 + 30, true, 11, 7},
        {"a kind without records", 1, false, 0, 0, 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Charts ch = chartsFor(c.view, c.cumulative, c.entry, files);
        EXPECT_EQ(ch.upperMax, c.upperMax);
        EXPECT_EQ(ch.lowerMax, c.lowerMax);
        EXPECT_EQ(ch.games, c.games);
        EXPECT_EQ(ch.lowerShown, c.lowerShown);
        EXPECT_EQ(ch.upper[2], c.upper2);
        EXPECT_EQ(ch.lower[2], c.lower2);
    }
    // A record raises the maximum by being there, even with all counts 0: 15 from kinds 0 and 4,
    // plus 5 each for kinds 1 and 2, makes 25.
    files[1] = {rec(1, all(0))};
    files[2] = {rec(2, all(0))};
    EXPECT_EQ(chartsFor(kEverything, true, 0, files).upperMax, 25) << "kinds 0, 1, 2 and 4";
}

// The rows fit a step of max / 4 rounded down: 25 / 4 is 6, giving 25, 19, 13, 7. Bars fit count *
// 212 / max rounded down, so 3 of 5 is 127. They stay within 0 and 212, a maximum of 0 gives no
// bar, and the largest count shows that the product must not overflow 32 bits.
TEST(BenchmarkCharts, ScaleLabelsAndBarHeights) {
    const struct {
        qint64 max;
        std::array<qint64, 4> labels;
    } scales[] = {
        {5, {5, 4, 3, 2}}, {10, {10, 8, 6, 4}}, {15, {15, 12, 9, 6}}, {25, {25, 19, 13, 7}}, {0, {0, 0, 0, 0}},
    };
    for (const auto& s : scales) EXPECT_EQ(scaleLabels(s.max), s.labels) << s.max;
    const struct {
        qint64 count, max;
        int h;
    } bars[] = {
        {3, 5, 127}, {5, 5, 212},           {0, 5, 0}, {1, 3, 70}, {7, 10, 148}, {3, 0, 0}, {9, 5, 212},
        {-2, 5, 0},  {2147483647, 10, 212},
    };
    for (const auto& b : bars) EXPECT_EQ(barHeight(b.count, b.max), b.h) << b.count << "/" << b.max;
    EXPECT_EQ(gamesText(0), "0");
    // A negative total reads as "0", and large numbers get no thousands separators.
    EXPECT_EQ(gamesText(-4), "0");
    EXPECT_EQ(gamesText(1234567), "1234567");
}

} // namespace

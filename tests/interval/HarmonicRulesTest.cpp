// The interval game's rules on their own: tiers and captions, tiles per level and phase, the
// question drawn from scripted draws, soundings, judging, scoring, speed and stepping.
#include "ScriptedDraws.h"
#include "interval/HarmonicRules.h"
#include <gtest/gtest.h>

using namespace harmonic;
using testsupport::ScriptedDraws;

namespace {
// Intervals in semitones, each of 1 to 12 once, in the order the levels bring them in. Entry 0,
// the octave, is on offer from level 1 together with entry 1. The tiles, questions and scores
// expected below are worked out from this order, so changing an entry changes them too.
const Order kOrder{12, 6, 4, 2, 9, 11, 5, 10, 3, 8, 1, 7};

// Tiles as a 12-character text, tile 0 first: "x" enabled, "." disabled.
std::string pattern(const std::array<bool, 12>& t) {
    std::string s;
    for (bool b : t) s += b ? 'x' : '.';
    return s;
}
} // namespace

TEST(HarmonicRules, CaptionPerTier) {
    // Tiers are twelve levels long, so the rows sit on their edges: 12 still belongs to the first
    // tier and 13 opens the second. From 97 up the caption no longer changes.
    struct {
        int level;
        const char* caption;
    } cases[] = {
        {1, "Two Note"},
        {12, "Two Note"},
        {13, "One Note"},
        {25, "Two Note advanced"},
        {37, "One Note advanced"},
        {49, "Intervals, ascending"},
        {61, "Intervals, descending"},
        {73, "Double Notes"},
        {85, "Combinations"},
        {96, "Combinations"},
        {97, "Everything"},
        {200, "Everything"},
        {19999, "Everything"},
    };
    for (auto& c : cases) EXPECT_EQ(captionFor(c.level), QStringLiteral("Interval Boxlift - ") + c.caption) << c.level;
}

TEST(HarmonicRules, TierArithmeticAndTheLevelDialogsNames) {
    // The first level of a tier is the level less one, rounded down to a multiple of 12, plus one:
    // 30 gives 24 + 1 = 25. This goes on above 97, where 150 gives 145 although the name stays the
    // same.
    struct {
        int level, first;
        const char* type;
    } cases[] = {
        {1, 1, "Two Notes"},           {12, 1, "Two Notes"},
        {13, 13, "One Note"},          {30, 25, "Two Notes Advanced"},
        {48, 37, "One Note Advanced"}, {73, 73, "Double notes"},
        {96, 85, "Combinations"},      {97, 97, "Everything"},
        {150, 145, "Everything"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(firstLevelOfTier(c.level), c.first) << c.level;
        EXPECT_EQ(levelTypeName(c.level), QString::fromLatin1(c.type)) << c.level;
    }
    // A level's newest interval: the order's entry for its place in the tier, the twelfth
    // level of a tier taking the first entry.
    EXPECT_EQ(newestInterval(1, kOrder), 6);
    // The entry is the level's remainder by 12: level 11 reads entry 11, which is 7, and level 12
    // wraps to entry 0, which is 12.
    EXPECT_EQ(newestInterval(11, kOrder), 7);
    EXPECT_EQ(newestInterval(12, kOrder), 12);
    EXPECT_EQ(newestInterval(-1, kOrder), 7); // never outside the order
}

TEST(HarmonicRules, TilesPerLevelAndPhase) {
    // Tile i is i + 1 semitones; level 1 offers 12 and 6 (tiles 11 and 5).
    struct {
        // A level offers the order's entries up to and including its newest: level 2 has 12, 6 and
        // 4, so tiles 11, 5 and 3, and level 10 lacks just the last entry, 7, so tile 6 is off.
        // Above level 12 the second cycle can open all labels while the cargo keeps the level's
        // set. Level 73 starts with no labels at all, and level 85 limits the labels instead of
        // the cargo.
        int level, cycle;
        const char* label;
        const char* cargo;
    } cases[] = {
        {1, 0, ".....x.....x", ".....x.....x"},
        {1, 1, ".....x.....x", ".....x.....x"},
        {2, 0, "...x.x.....x", "...x.x.....x"},
        {10, 1, "xxxxxx.xxxxx", "xxxxxx.xxxxx"}, // doubling starts above level 12
        {11, 0, "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
        {12, 0, "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
        {13, 0, ".....x.....x", ".....x.....x"},
        {13, 1, "xxxxxxxxxxxx", ".....x.....x"},
        {73, 0, "............", ".....x.....x"},
        {73, 1, "xxxxxxxxxxxx", ".....x.....x"},
        {84, 0, "............", "xxxxxxxxxxxx"},
        {85, 0, ".....x.....x", "xxxxxxxxxxxx"},
        {97, 0, "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
        {200, 0, "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
    };
    for (auto& c : cases) {
        auto t = tilesFor(c.level, c.cycle, kOrder);
        EXPECT_EQ(pattern(t.label), c.label) << "level " << c.level << " cycle " << c.cycle;
        EXPECT_EQ(pattern(t.cargo), c.cargo) << "level " << c.level << " cycle " << c.cycle;
    }
}

TEST(HarmonicRules, QuestionFromScriptedDraws) {
    // The draws are listed in the order they are asked for. The first favours the newest interval
    // when it is 1; then come the mode, where the cycle or level draws one, the place in the
    // order, and last the key. In {4, 2, 7, 57} the 4 favours nothing, 2 is the mode, entry 7 is
    // interval 10 and 57 is the key. At level 12 a first draw of 1 favours nothing, so 11 is still
    // asked for and gives 7.
    struct Case {
        const char* what;
        int level, cycle;
        std::initializer_list<int> draws;
        int mode, interval, interval2, key;
    };
    // clang-format off
    const Case cases[] = {
        {"level 1, newest interval favoured", 1, 0, {1}, 0, 6, 99, 60},
        {"level 1, from the set", 1, 0, {2, 0}, 0, 12, 99, 60},
        {"level 12 draws from all twelve", 12, 0, {1, 11}, 0, 7, 99, 60},
        {"level 13, one-note mode on root 60", 13, 0, {3, 1}, 1, 6, 99, 60},
        {"level 13 second cycle, review mode 0 asks any interval", 13, 1, {2, 0, 9}, 0, 8, 99, 60},
        {"tier 2 second cycle draws mode 1..2", 25, 1, {4, 1, 4}, 1, 9, 99, 60},
        {"tier 3 and up draw from mode 2", 40, 1, {4, 2, 7, 57}, 2, 10, 99, 57},
        {"descending starts an octave up", 61, 0, {1, 57}, 5, 6, 99, 69},
        {"double notes: 12 becomes 0 and is kept", 73, 0, {2, 0, 0, 60}, 6, 12, 0, 60},
        {"double notes: a repeat of the first tone is drawn again", 73, 0, {2, 1, 1, 0, 64},
         6, 6, 0, 64},
        {"combinations fold from 15 up", 85, 0, {2, 0, 12, 1, 1, 62}, 7, 0, 6, 62},
        {"combinations below the key stay", 85, 0, {2, 0, 1, 0, 0, 62}, 7, 1, -11, 62},
        {"random-mode level: modes 2..7, all intervals", 97, 0, {1, 4, 3, 67}, 4, 2, 99, 67},
        {"random-mode level: second tone from the level's set", 97, 1, {2, 6, 0, 1, 58},
         6, 12, 6, 58},
    };
    // clang-format on
    for (const auto& c : cases) {
        ScriptedDraws d(c.draws);
        Question prev;
        // 99 is no real interval. Questions with a single interval must hand it back unchanged,
        // which shows that the second interval is carried over from the previous question.
        prev.interval2 = 99;
        Question q = pickRandomNotes(c.level, c.cycle, prev, kOrder, std::ref(d));
        EXPECT_EQ(q.mode, c.mode) << c.what;
        EXPECT_EQ(q.interval, c.interval) << c.what;
        EXPECT_EQ(q.interval2, c.interval2) << c.what;
        EXPECT_EQ(q.key, c.key) << c.what;
        // A draw left over means the rule asked for fewer than the row lists, even if the question
        // came out right.
        EXPECT_TRUE(d.empty()) << c.what << ": draws left " << d.left();
    }
}

TEST(HarmonicRules, NewestIntervalProbabilityAtLevelOne) {
    // Weigh every outcome of the two draws: 6 comes with 5/8, 12 with 3/8.
    double six = 0;
    // The first draw has four equally likely values and the second has two, so each pair weighs
    // 1/8.
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k <= 1; ++k) {
            ScriptedDraws d{r, k};
            Question q = pickRandomNotes(1, 0, {}, kOrder, std::ref(d));
            // With the favoured draw k is never read, so both values of k are one outcome. It
            // counts once with the full 1/4, and the break keeps it from being added twice. The
            // sum is 1/4 + 3 * 1/8 = 5/8.
            if (r == 1) { // the favoured draw asks nothing more
                EXPECT_EQ(d.left(), 1u);
                six += q.interval == 6 ? 0.25 : 0;
                break;
            }
            six += q.interval == 6 ? 0.125 : 0;
        }
    EXPECT_DOUBLE_EQ(six, 5.0 / 8.0);
}

TEST(HarmonicRules, CadenceKeys) {
    ScriptedDraws d{1, 2};
    // One draw picks the whole cadence, so two calls use up the two scripted draws. Both cadences
    // end on key 3.
    EXPECT_EQ(cadenceFor(std::ref(d)), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(cadenceFor(std::ref(d)), (std::array<int, 3>{4, 5, 3}));
}

TEST(HarmonicRules, SoundingOffsets) {
    struct {
        const char* what;
        bool station;
        // The question's mode and two intervals come first, then the answer's label and two cargo
        // tiles, with -1 for an empty place. Tiles count from 0, so label 4 sounds 5 semitones
        // above the key. In the row that keeps the question's order, 9 then 4 falls, so the
        // answer's 9 and 11 must fall too and the 11 drops an octave to -1.
        int mode, i, i2, label, g0, g1, first, second;
    } cases[] = {
        {"two note question", true, 0, 12, 0, -1, -1, -1, 12, 0},
        {"melodic question starts on the key", true, 4, 7, 0, -1, -1, -1, 0, 0},
        {"answer sounds the label", false, 2, 7, 0, 4, -1, -1, 5, 0},
        {"tonic box answered with the octave", false, 1, 0, 0, 11, -1, -1, 0, 0},
        {"octave box answered with the octave", false, 1, 12, 0, 11, -1, -1, 12, 0},
        {"melodic answer starts on the key", false, 5, 7, 0, 6, -1, -1, 0, 0},
        {"cargo answer keeps the question's order", false, 6, 9, 4, -1, 8, 10, 9, -1},
        {"cargo answer rising", false, 7, 4, 9, -1, 3, 8, 4, 9},
    };
    for (auto& c : cases) {
        Offsets o = soundingOffsets(c.station, {c.mode, c.i, c.i2}, {c.label, c.g0, c.g1});
        EXPECT_EQ(o.first, c.first) << c.what;
        EXPECT_EQ(o.second, c.second) << c.what;
    }
    // The first argument is true for the question and false for the answer, so a mode can sound
    // its notes together in one and apart in the other.
    EXPECT_TRUE(soundsSecondTogether(true, 0));
    EXPECT_FALSE(soundsSecondTogether(true, 6));
    EXPECT_TRUE(soundsSecondTogether(false, 7));
    EXPECT_FALSE(soundsSecondTogether(false, 1));
}

TEST(HarmonicRules, OctaveShift) {
    struct {
        const char* what;
        // first is the offset of the first note and newest is the level's newest interval. In mode
        // 3 they decide the rule: when equal, the draw is read as in mode 1; otherwise the shift
        // is the draw less 2, so 0 gives -2 and 3 gives 1. An offset of 12 turns a shift of -1
        // into 0.
        int mode, cycle, first, newest;
        std::initializer_list<int> draws;
        int o;
    } cases[] = {
        {"first cycle draws nothing", 1, 0, 5, 6, {}, kNoOctave},
        {"two-note modes draw nothing", 2, 1, 5, 6, {}, kNoOctave},
        {"mode 1, one time in three an octave down", 1, 1, 5, 6, {1}, -1},
        {"mode 1, otherwise in place", 1, 1, 5, 6, {2}, 0},
        {"mode 1, never below with the octave", 1, 1, 12, 6, {1}, 0},
        {"mode 3, newest interval like mode 1", 3, 1, 6, 6, {1}, -1},
        {"mode 3, two octaves down", 3, 1, 5, 6, {0}, -2},
        {"mode 3, one up", 3, 1, 5, 6, {3}, 1},
        {"mode 3, octave never one down", 3, 1, 12, 6, {1}, 0},
        {"mode 3, one down otherwise", 3, 1, 9, 6, {1}, -1},
    };
    for (auto& c : cases) {
        ScriptedDraws d(c.draws);
        EXPECT_EQ(drawOctaveShift(c.mode, c.cycle, c.first, c.newest, std::ref(d)), c.o) << c.what;
        EXPECT_TRUE(d.empty()) << c.what;
    }
}

TEST(HarmonicRules, KeysAnswerTiles) {
    // Entry 0 belongs to the octave, tile 11, and any other entry n to tile n - 1. So ";" at entry
    // 7 gives tile 6.
    std::array<QString, 12> keys{" ", "U", "J", "I", "K", "L", "O", ";", "E", "D", "R", "F"};
    EXPECT_EQ(tileForKey("u", keys), 0);
    EXPECT_EQ(tileForKey("U", keys), 0);
    EXPECT_EQ(tileForKey(" ", keys), 11);
    EXPECT_EQ(tileForKey(";", keys), 6);
    EXPECT_EQ(tileForKey("f", keys), 10);
    EXPECT_EQ(tileForKey("x", keys), -1);
    EXPECT_EQ(tileForKey("", keys), -1);
    keys[9] = "u"; // entries that differ only in case: the higher entry decides
    // "U" now matches entries 1 and 9; entry 9 wins and gives tile 8.
    EXPECT_EQ(tileForKey("U", keys), 8);
}

TEST(HarmonicRules, Judging) {
    struct {
        const char* what;
        // Tile 11 stands for both 12 and 0, and cargo tones outside the octave are judged by the
        // tone an octave nearer: -11 counts as 1 and 14 as 2. In mode 7 the label is the distance
        // between the two tones, so 1 and -11 need 12 semitones, tile 11, with tile 0 twice as
        // cargo.
        int mode, i, i2, label, g0, g1;
        bool right;
    } cases[] = {
        {"label matches", 0, 7, 0, 6, -1, -1, true},
        {"label wrong", 3, 7, 0, 4, -1, -1, false},
        {"tonic box takes the octave", 1, 0, 0, 11, -1, -1, true},
        {"double notes with 12 and 0", 6, 12, 0, -1, 11, 11, true},
        {"double notes, label not judged", 6, 9, 4, 3, 8, 3, true},
        {"double notes, order matters", 6, 9, 4, -1, 3, 8, false},
        {"combination with 5 and 0", 7, 5, 0, 4, 4, 11, true},
        {"combination needs its label", 7, 5, 0, 3, 4, 11, false},
        {"combination 0 and 12", 7, 0, 12, 11, 11, 11, true},
        {"combination below the key", 7, 1, -11, 11, 0, 0, true},
        {"combination above the octave", 7, 2, 14, 11, 1, 1, true},
        {"combination above the octave, wrong label", 7, 2, 14, 1, 1, 1, false},
    };
    for (auto& c : cases) EXPECT_EQ(checkGuess({c.mode, c.i, c.i2}, {c.label, c.g0, c.g1}), c.right) << c.what;
}

TEST(HarmonicRules, SpatLabel) {
    EXPECT_EQ(spitTile(11, 4), 4); // 12 read as 0, and 5
    EXPECT_EQ(spitTile(3, 3), 11); // equal tones: the octave
    EXPECT_EQ(spitTile(11, 11), 11);
    // Tiles 2 and 9 are 3 and 10 semitones, 7 apart, which is tile 6.
    EXPECT_EQ(spitTile(2, 9), 6);
}

TEST(HarmonicRules, ScoreBases) {
    // A tile's base is the place of its interval in the order, counted from one. Tile 0 is 1
    // semitone, the eleventh entry, so it scores 11; the octave comes first and scores 1.
    const int bases[12] = {11, 4, 9, 3, 7, 2, 12, 10, 5, 8, 6, 1};
    for (int tile = 0; tile < 12; ++tile) EXPECT_EQ(scoreBase(tile, 1, kOrder), bases[tile]) << tile;
    EXPECT_EQ(scoreBase(-1, 1, kOrder), 1);
    EXPECT_EQ(scoreBase(75, 1, kOrder), 10);
    EXPECT_EQ(scoreBase(75, 3, kOrder), 20);
    EXPECT_EQ(scoreBase(50, 2, kOrder), 60);
    // What is scored, and shown in the bonus notices: doubled in the double-score phase.
    EXPECT_EQ(points(kFullStack, 3, kFirstPhase, kOrder), 20);
    EXPECT_EQ(points(kFullStack, 3, kDoublePhase, kOrder), 40);
    EXPECT_EQ(points(kFullLoad, 2, kDoublePhase, kOrder), 120);
    EXPECT_EQ(points(0, 1, kDoublePhase, kOrder), 22);
    // A level read at the Int32 limit: the points stop there instead of wrapping.
    EXPECT_EQ(scoreBase(75, 2147483647, kOrder), 2147483647);
    // The doubling must stop at the limit as well, not just the base, or a large score would turn
    // negative.
    EXPECT_EQ(points(kFullLoad, 429496729, kDoublePhase, kOrder), 2147483647);
}

TEST(HarmonicRules, RandomInstrumentRule) {
    // A draw is a position in this pool, so 2 gives instrument 41. The chosen instrument, 5, is
    // left out of the pool, so a result of 5 can only mean that nothing was drawn.
    const std::vector<int> pool{1, 25, 41};
    struct {
        const char* what;
        bool randy;
        int level, mode;
        std::initializer_list<int> draws;
        int inst;
    } cases[] = {
        {"level 11 keeps the chosen one", false, 11, 0, {}, 5}, {"level 12 draws from the pool", false, 12, 0, {2}, 41},
        {"level 13 keeps the chosen one", false, 13, 1, {}, 5}, {"a review box draws", false, 14, 0, {1}, 25},
        {"randomize always draws", true, 1, 0, {0}, 1},         {"above 96 every box draws", false, 97, 7, {2}, 41},
    };
    for (auto& c : cases) {
        ScriptedDraws d(c.draws);
        EXPECT_EQ(boxInstrument(5, c.randy, c.level, c.mode, pool, std::ref(d)), c.inst) << c.what;
        EXPECT_TRUE(d.empty()) << c.what;
    }
}

TEST(HarmonicRules, SpeedFactorsAndPeriods) {
    struct {
        // Below zero the factor is 1 / (1 - step), above it 1 + 1 / (10 - step): step -1 halves
        // the period and step 5 makes it 1.2 times as long. Step 10 would divide by zero, so it is
        // held at 9, and -11 at -10. Periods lose their fraction but never drop below 1: at step
        // -10, 1000 / 11 becomes 90 and 10 / 11 becomes 1.
        int step, p10, p30, p1000;
    } cases[] = {
        {0, 10, 30, 1000}, {-1, 5, 15, 500},  {-10, 1, 2, 90},    {1, 11, 33, 1111},
        {5, 12, 36, 1200}, {9, 20, 60, 2000}, {10, 20, 60, 2000}, // step 10 is never used: it reads as the slowest step
        {-11, 1, 2, 90},
    };
    for (auto& c : cases) {
        const double f = speedFactor(c.step);
        EXPECT_EQ(scaledPeriod(10, f), c.p10) << c.step;
        EXPECT_EQ(scaledPeriod(30, f), c.p30) << c.step;
        EXPECT_EQ(scaledPeriod(1000, f), c.p1000) << c.step;
    }
}

TEST(HarmonicRules, CutStepLandsExactly) {
    struct {
        // The cut step is what may still be moved without passing the target, in either direction:
        // from 55 by 10 towards 60 only 5 remain, and from -79 by -4 towards -80 only -1. At or
        // past the target it is 0, so a position of 65 is not pulled back to 60.
        int pos, step, target, cut;
    } cases[] = {
        {0, 10, 60, 10},    {55, 10, 60, 5},    {60, 10, 60, 0},    {65, 10, 60, 0},    {-3, -4, -80, -4},
        {-79, -4, -80, -1}, {-34, -2, -35, -1}, {110, 20, 180, 20}, {170, 20, 180, 10}, {105, -10, 100, -5},
    };
    for (auto& c : cases)
        EXPECT_EQ(cutStep(c.pos, c.step, c.target), c.cut) << c.pos << " " << c.step << " " << c.target;
}

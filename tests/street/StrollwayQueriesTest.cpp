// The query catalogue, the readings of a name, the note rows and the choice of an egg's sound.
#include "ScriptedDraws.h"
#include "street/StrollwayQueries.h"
#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace strollway;

namespace {

// The function-local static builds the catalogue on first use and keeps it for the whole run, so
// each test reads the same list through a const reference and cannot alter it for the others.
const Catalogue& catalogue() {
    static const Catalogue c = buildQryNames();
    return c;
}

// A seeded draw, for properties over many sounds.
struct Seeded {
    std::mt19937 gen;
    explicit Seeded(unsigned seed) : gen(seed) {}
    // Both ends are inclusive. The distribution is made anew for each call and so carries nothing
    // over, which leaves the sequence to the generator alone. Callers pass the object through
    // std::ref, because a copy would advance its own generator and later calls would repeat the
    // same numbers.
    int operator()(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
};

using Rows = std::vector<std::array<int, 3>>;
// Copies the rows of query q up to and including the end row, so that a test can also compare the
// length stored beside the mark. A query without a mark, such as a single tone or an interval,
// yields every row up to the table's bound.
Rows rowsOf(const modVars::IntArray3& t, int q) {
    Rows out;
    for (int r = 0; r <= t.UBound(2); ++r) {
        out.push_back({t(q, r, 0), t(q, r, 1), t(q, r, 2)});
        if (t(q, r, 0) == kEndMark) break;
    }
    return out;
}
// The rows of one query built alone, with scripted draws.
Rows buildOne(const QString& name, std::initializer_list<int> draws) {
    // The script must outlive the call and be handed over by reference, since the check for
    // leftover draws looks at this very object. A leftover means that the builder took fewer draws
    // than the case expects, even if the rows happen to agree.
    testsupport::ScriptedDraws d(draws);
    const auto t = buildQrySounds({name}, std::ref(d));
    EXPECT_TRUE(d.empty()) << name.toStdString();
    return rowsOf(t, 0);
}

} // namespace

TEST(StrollwayCatalogue, EntriesAtTheEdgesOfEachBlockAndTheBoundsItRecords) {
    const Catalogue& c = catalogue();
    // An ASSERT rather than an EXPECT, because the table below indexes names up to 535 and a
    // shorter list would be read past its end.
    ASSERT_EQ(c.names.size(), 536u);
    // The first and last index of the second pass through the opening 50 names.
    EXPECT_EQ(c.octLoop, (std::array<int, 2>{50, 99}));
    EXPECT_EQ(c.release, 119);
    // clang-format off
    const std::pair<int, const char*> table[] = {
        {0, "single tone"}, {6, "harmonic interval, bottom"}, {7, "harmonic triad, major, 3rd"},
        {23, "harmonic seventh, suspended, top"}, {49, "harmonic seventh, suspended, 3rd"},
        {50, "single tone"}, {99, "harmonic seventh, suspended, 3rd"},
        {100, "ascending triad, major, 3rd"}, {119, "descending triad, suspended, root"},
        {120, "ascending seventh, major, top"}, {185, "descending seventh, suspended, 3rd"},
        {186, "random four, root"}, {190, "random four, root"}, {215, "random six, 5th"},
        {216, "paired thirds, root"}, {227, "paired sevenths, top"}, {245, "paired sevenths, top"},
        {246, "random thirds, root"}, {251, "random sevenths, 6th"}, {257, "random sevenths, 6th"},
        {281, "random sevenths, top"}, {282, "random four trills, top"}, {286, "random four trills, top"},
        {311, "random six trills, 5th"}, {312, "intro, harm, rut, progression, 5"},
        {424, "intro, harm,  inverted, progression, 5"},
        {456, "outro, harm,  inverted, progression, 5m-2m-4"},
        {535, "outro, arpeg,  inverted, progression, 7b-4-5"}};
    // clang-format on
    for (const auto& [i, name] : table) EXPECT_EQ(c.names[i], QString::fromLatin1(name)) << i;
    // The same name stands at i and i + 50, so a name alone does not identify a query. The octave
    // rule depends on the index: 7 and 57 are both "harmonic triad, major, 3rd", but only the
    // second pass shifts octaves.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(c.names[i], c.names[i + 50]) << i;
    for (const QString& n : c.names) EXPECT_FALSE(n.isEmpty());
}

// Many names hold one keyword inside another: "fourths" contains "four" and "half-diminished"
// contains "diminished". The expected values fix which reading must win, so reordering a word list
// can break these cases although no word has changed.
TEST(StrollwayCatalogue, LookUpsLetTheLastWordFoundWin) {
    struct Case {
        const char* name;
        // One quality word can have two numbers, depending on the chord size asked for:
        // "diminished" is 3 among triads and 5 among sevenths, "suspended" 4 and 6. The flag given
        // to chordLookStructure selects the list, true for triads.
        int type, triadQuality, seventhQuality, pos;
        Order order;
        bool prog;
        // -1 means that the name is neither a single tone nor an interval. 0 is a real reading,
        // the single tone, so callers must test for >= 0 and not for a nonzero value.
        int interval;
    };
    const Case table[] = {
        {"single tone", kTriad, 0, 0, 0, Order::Harmonic, false, 0},
        {"descending interval, top", kTriad, 0, 0, 3, Order::Descending, false, 4},
        {"harmonic triad, minor, 3rd", kTriad, 1, 1, 2, Order::Harmonic, false, -1},
        {"harmonic triad, diminished, 3rd", kTriad, 3, 5, 2, Order::Harmonic, false, -1},
        {"harmonic seventh, half-diminished, top", kSeventh, 3, 3, 3, Order::Harmonic, false, -1},
        {"harmonic seventh, minor-major, root", kSeventh, 4, 4, 0, Order::Harmonic, false, -1},
        {"ascending seventh, suspended, 2nd", kSeventh, 4, 6, 1, Order::Ascending, false, -1},
        {"paired fourths, root", kFourths, 8, 8, 0, Order::Paired, false, -1},
        {"random sixths, 5th", kSixths, 7, 7, 4, Order::Random, false, -1},
        {"random sevenths, 6th", kSevenths, 7, 7, 5, Order::Random, false, -1},
        {"random four trills, top", kFour, 7, 7, 3, Order::Random, false, -1},
        {"outro, arpeg,  inverted, progression, 5m-2m-4", kTriad, 0, 0, 0, Order::Harmonic, true, -1},
    };
    for (const Case& c : table) {
        const QString n = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chordLookType(n), c.type);
        EXPECT_EQ(chordLookStructure(n, true), c.triadQuality);
        EXPECT_EQ(chordLookStructure(n, false), c.seventhQuality);
        EXPECT_EQ(chordLookNotePos(n), c.pos);
        EXPECT_EQ(chordLookPlayOrder(n), c.order);
        EXPECT_EQ(isProg(n), c.prog);
        EXPECT_EQ(isInterval(n), c.interval);
    }
}

TEST(StrollwayCatalogue, ProgressionStepsCountSemitonesAboveTheEggsPitch) {
    using C = std::vector<std::array<int, 3>>;
    // The number is itself the root's offset: 5 gives 5, 5 + 4 = 9 and 5 + 7 = 12. The second
    // argument places the home chord {0, 4, 7}, with 1 at the end as in an intro and with 0 at the
    // start as in an outro.
    EXPECT_EQ(chordParse("5", 1), (C{{5, 9, 12}, {0, 4, 7}}));
    EXPECT_EQ(chordParse("5", 0), (C{{0, 4, 7}, {5, 9, 12}}));
    // An "m" lowers the middle note by a semitone, so 5m is 5, 5 + 3 = 8, 12, while the plain 4
    // stays major with 4, 8, 11.
    EXPECT_EQ(chordParse("5m-2m-4", 1), (C{{5, 8, 12}, {2, 5, 9}, {4, 8, 11}, {0, 4, 7}}));
    // A "b" after the number lowers the root a semitone: 6b is 5, 3b is 2, 7b is 6.
    EXPECT_EQ(chordParse("6b-3b-7b-4", 1), chordParse("5-2-6-4", 1));
}

// Offsets are relative to the egg's pitch, so the chord tone named last in a query sits at 0.
// "3rd" means the third chord tone: {0, 4, 7} less 7 gives {-7, -3, 0}, and "2nd" subtracts 4 to
// give {-4, 0, 3}.
TEST(StrollwayNoteRows, TheWorkedQueries) {
    struct Case {
        const char* name;
        // Listed in the order in which the builder takes them. For "random four, top" the draws 2,
        // 9, 10 join the root 0, and subtracting the top tone 10 gives -10, -8, -1, 0.
        std::initializer_list<int> draws;
        // Each row is {offset, start, duration}, and the end row is {kEndMark, total length, 0}.
        // Descending chords keep their rows in rising pitch and reverse the starts instead: 0
        // starts at 4, 4 at 2 and 7 at 0.
        Rows rows;
    };
    // clang-format off
    const Case table[] = {
        {"harmonic triad, major, 3rd", {}, {{-7, 0, 4}, {-3, 0, 4}, {0, 0, 4}, {kEndMark, 4, 0}}},
        {"harmonic triad, major, 2nd", {}, {{-4, 0, 4}, {0, 0, 4}, {3, 0, 4}, {kEndMark, 4, 0}}},
        {"harmonic seventh, major, top", {}, {{-11, 0, 4}, {-7, 0, 4}, {-4, 0, 4}, {0, 0, 4}, {kEndMark, 4, 0}}},
        {"ascending triad, major, 3rd", {}, {{-7, 0, 2}, {-3, 2, 2}, {0, 4, 2}, {kEndMark, 6, 0}}},
        {"descending triad, major, root", {}, {{0, 4, 2}, {4, 2, 2}, {7, 0, 2}, {kEndMark, 6, 0}}},
        {"descending seventh, major, top", {}, {{-11, 6, 2}, {-7, 4, 2}, {-4, 2, 2}, {0, 0, 2}, {kEndMark, 8, 0}}},
        {"random four, top", {2, 9, 10}, {{-10, 0, 2}, {-8, 2, 2}, {-1, 4, 2}, {0, 6, 2}, {kEndMark, 8, 0}}},
        {"random six, 6th", {1, 2, 3, 4, 5},
         {{-5, 0, 2}, {-4, 2, 2}, {-3, 4, 2}, {-2, 6, 2}, {-1, 8, 2}, {0, 10, 2}, {kEndMark, 12, 0}}},
        {"random six trills, 6th", {1, 2, 3, 4, 5},
         {{-5, 0, 1}, {-4, 1, 1}, {-3, 2, 1}, {-2, 3, 1}, {-1, 4, 1}, {0, 5, 1}, {kEndMark, 6, 0}}},
        // row 1 a third, row 2 = 0 - 3, row 3 a major third above it, then the broken pair
        {"paired thirds, root", {4, 0, 3, 1}, {{0, 0, 4}, {4, 0, 4}, {-3, 4, 4}, {0, 4, 4}, {kEndMark, 8, 0}}},
        {"paired sevenths, root", {10, 5, 11, 2}, {{0, 0, 4}, {10, 0, 4}, {2, 4, 4}, {13, 4, 4}, {kEndMark, 8, 0}}},
        {"random thirds, root", {4, 9, 3, 9, 4, 1},
         {{0, 0, 4}, {4, 0, 4}, {6, 4, 2}, {9, 6, 2}, {6, 8, 4}, {10, 8, 4}, {kEndMark, 12, 0}}},
        {"random fifths, root", {7, 3, 7, 11, 7, 2},
         {{0, 0, 4}, {7, 0, 4}, {0, 4, 4}, {7, 4, 4}, {8, 8, 2}, {15, 10, 2}, {kEndMark, 12, 0}}},
        // flips and picks per chord: 1,x / 0,1 / 1,x / 1,x
        {"intro, harm, rut, progression, 5-1-4", {1, 0, 0, 1, 1, 1, 1, 0},
         {{5, 0, 4}, {21, 0, 4}, {12, 0, 4}, {1, 4, 4}, {-7, 4, 4}, {-4, 4, 4}, {4, 8, 4}, {20, 8, 4},
          {11, 8, 4}, {0, 12, 4}, {16, 12, 4}, {7, 12, 4}, {kEndMark, 16, 0}}},
        {"intro, arpeg,  inverted, progression, 5-1-4", {0, 0, 0, 0, 0, 0, 0, 0},
         {{5, 0, 2}, {9, 2, 2}, {12, 4, 2}, {1, 6, 2}, {5, 8, 2}, {8, 10, 2}, {4, 12, 2}, {8, 14, 2},
          {11, 16, 2}, {0, 18, 2}, {4, 20, 2}, {7, 22, 2}, {kEndMark, 24, 0}}},
        {"outro, harm, rut, progression, 5", {1, 0, 1, 0},
         {{0, 0, 4}, {16, 0, 4}, {7, 0, 4}, {5, 4, 4}, {21, 4, 4}, {12, 4, 4}, {kEndMark, 8, 0}}},
        {"intro, harm,  inverted, progression, 4", {0, 0, 0, 0},
         {{4, 0, 4}, {8, 2, 4}, {-1, 4, 4}, {0, 10, 4}, {4, 12, 4}, {-5, 14, 4}, {kEndMark, 18, 0}}},
    };
    // clang-format on
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildOne(QString::fromLatin1(c.name), c.draws), c.rows);
    }
}

TEST(StrollwayNoteRows, TheWholeTableWidensForProgressionsAndEveryNoteEndsOnTheLength) {
    Seeded d(7);
    const auto& names = catalogue().names;
    const auto t = buildQrySounds(names, std::ref(d));
    EXPECT_EQ(t.UBound(1), 535);
    // Five steps and the home chord, at three notes each, fill 18 rows, and the end mark needs one
    // more.
    EXPECT_EQ(t.UBound(2), kSoundRows - 1) << "the longest progression has 18 notes";
    for (int q = 0; q < 536; ++q) {
        const Rows rows = rowsOf(t, q);
        // Single tones and intervals get no rows here, since eggSdChoose builds them note by note.
        // Their rows stay zero and hold no end mark, so they must leave the loop before the end
        // row is checked.
        if (isInterval(names[q]) >= 0) {
            EXPECT_EQ(rows.front(), (std::array<int, 3>{0, 0, 0})) << q;
            continue;
        }
        ASSERT_EQ(rows.back()[0], kEndMark) << q;
        const int length = rows.back()[1];
        int lastEnd = 0;
        bool pitchNote = false;
        // Stops before the end row, whose middle value is the total length and not a start.
        for (size_t r = 0; r + 1 < rows.size(); ++r) {
            EXPECT_GE(rows[r][2], 1) << q;
            // The greatest end is taken over all rows because the last row need not sound last: in
            // "descending triad, major, root" the first row ends at 4 + 2 = 6 and the third at 2.
            lastEnd = std::max(lastEnd, rows[r][1] + rows[r][2]);
            // Every sound must contain offset 0, the egg's own pitch. Without it a target egg
            // could play a chord that lacks the pitch being asked for.
            pitchNote = pitchNote || rows[r][0] == 0;
        }
        EXPECT_EQ(lastEnd, length) << q << " " << names[q].toStdString();
        EXPECT_TRUE(pitchNote) << q;
        // Outside the progressions the longest sounds have six notes, so seven rows with the end
        // mark are enough.
        EXPECT_LE(rows.size(), size_t(isProg(names[q]) ? kSoundRows : 7)) << q;
    }
    // The rows of a query built before the first progression keep their values when it widens.
    EXPECT_EQ(rowsOf(t, 7), (Rows{{-7, 0, 4}, {-3, 0, 4}, {0, 0, 4}, {kEndMark, 4, 0}}));
}

// A sound that covers all twelve pitch classes contains the target however it is transposed, so no
// distractor could ever use it. Exactly these queries must be refused.
TEST(StrollwayNoteRows, OnlyTheLongestProgressionsCoverEveryPitchClass) {
    Seeded d(3);
    const auto t = buildQrySounds(catalogue().names, std::ref(d));
    const auto admitted = distractorAdmitted(catalogue().names, t);
    std::set<int> refused;
    for (int q = 0; q < 536; ++q)
        if (!admitted[q]) refused.insert(q);
    std::set<int> expected;
    // The progressions fill 312 to 535 as eight groups of 28, and the refused one is the 22nd of
    // each group: 333 in the first and 529 in the last.
    for (int group = 0; group < 8; ++group) expected.insert(312 + 28 * group + 21);
    EXPECT_EQ(refused, expected);
}

// ---- the egg sound

namespace {
// The note rows and the admitted flags are both indexed by catalogue position, so they must be
// built from the same name list. The flags are derived from the rows and have to come second. The
// fixed seed makes each test start from the same table.
struct EggFixture : ::testing::Test {
    modVars::IntArray3 rows;
    std::vector<bool> admitted;
    void SetUp() override {
        Seeded d(11);
        rows = buildQrySounds(catalogue().names, std::ref(d));
        admitted = distractorAdmitted(catalogue().names, rows);
    }
    // Runs one choice on scripted draws and fails if any are left, so a case also fixes how many
    // redraws take place.
    EggSound choose(bool target, int level, int pitch, std::initializer_list<int> draws) {
        testsupport::ScriptedDraws d(draws);
        EggSound s = eggSdChoose(target, level, pitch, catalogue(), rows, admitted, std::ref(d));
        EXPECT_TRUE(d.empty()) << "draws left: " << d.left();
        return s;
    }
};
using Egg = std::vector<std::array<int, 4>>;
} // namespace

// For a sound built this way the notes are absolute, with pitch class 0 at 60, and the end row
// carries the plain kEndMark.
TEST_F(EggFixture, SingleTonesAndIntervalsAreBuiltNoteByNote) {
    struct Case {
        const char* what;
        bool target;
        // The pitch is the target's class even when the egg is a distractor, whose own class is
        // drawn afterwards.
        int level, pitch;
        // Up to level 3 the first draw names the level whose query is used; in the later cases a 1
        // takes the level's own query. In the redrawing distractor case, both 4s equal the target
        // and are rejected, then 9 gives 60 + 9 = 69.
        std::initializer_list<int> draws;
        int query;
        Egg rows;
    };
    // clang-format off
    const Case table[] = {
        {"level 1: a single tone of pitch 0", true, 1, 0, {1}, 0, {{60, 0, 4, 100}, {kEndMark, 4, 0, 0}}},
        {"pitch 11 sounds an octave lower", true, 1, 11, {1}, 0, {{59, 0, 4, 100}, {kEndMark, 4, 0, 0}}},
        {"pitch 10 too", true, 1, 10, {1}, 0, {{58, 0, 4, 100}, {kEndMark, 4, 0, 0}}},
        {"a distractor redraws the target's class", false, 1, 4, {1, 4, 4, 9}, 0, {{69, 0, 4, 100}, {kEndMark, 4, 0, 0}}},
        // level 2: draw(1, 2) = 2 gives "harmonic interval, top"; partner 11 (71) moves under 58
        {"harmonic top: the partner moves under the egg", true, 2, 10, {2, 11}, 1,
         {{58, 0, 4, 100}, {59, 0, 4, 100}, {kEndMark, 4, 0, 0}}},
        // level 3, query 2 "ascending interval, top": the partner 64 moves to 52; the higher egg note waits a beat
        {"ascending top: the egg note is higher and later", true, 3, 2, {3, 4}, 2,
         {{62, 2, 2, 100}, {52, 0, 2, 100}, {kEndMark, 4, 0, 0}}},
        // level 5 own query 4 "descending interval, top": first draw 1 takes the level's query
        {"descending top: the lower partner comes a beat later", true, 5, 7, {1, 7, 2}, 4,
         {{67, 0, 2, 100}, {62, 2, 2, 100}, {kEndMark, 4, 0, 0}}},
        // query 3 "descending interval, bottom": partner 60 is below 62 and moves up to 72; lower note later
        {"descending bottom: the partner moves above", true, 4, 2, {1, 2, 0}, 3,
         {{62, 2, 2, 100}, {72, 0, 2, 100}, {kEndMark, 4, 0, 0}}},
        // a partner never takes the target's class nor the egg's: 5 (target) and 9 (egg) are redrawn
        {"the partner avoids the target and the egg", false, 2, 5, {2, 9, 5, 9, 3}, 1,
         {{69, 0, 4, 100}, {63, 0, 4, 100}, {kEndMark, 4, 0, 0}}},
    };
    // clang-format on
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const EggSound s = choose(c.target, c.level, c.pitch, c.draws);
        EXPECT_EQ(s.query, c.query);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_FALSE(s.prog);
    }
}

TEST_F(EggFixture, TheWorkedGMinorChordAndTheEndRowOfACopiedSound) {
    // level 9: first draw 1 takes query 8, "harmonic triad, minor, 3rd", octave 0
    const EggSound s = choose(true, 9, 2, {1});
    EXPECT_EQ(s.query, 8);
    // Query 8 holds the offsets -7, -4, 0, which on the base note 62 give 55, 58, 62. The base is
    // added to the end row too, so the mark of a copied sound is no longer equal to kEndMark and
    // has to be recognised by comparing with kEndBelow.
    EXPECT_EQ(s.rows, (Egg{{55, 0, 4, 100}, {58, 0, 4, 100}, {62, 0, 4, 100}, {-938, 4, 0, 0}}));
}

TEST_F(EggFixture, TheOctaveRuleByIndexBand) {
    // query 57 "harmonic triad, major, 3rd" lies in the second pass: down, up, or (one in five) none
    struct Case {
        std::initializer_list<int> draws;
        int top;
    };
    // After the draw for the query, the second draw gives the direction, 0 down and 1 up, and the
    // third decides whether the sound moves at all: 80 still moves it, 81 leaves it in place.
    const Case second[] = {{{1, 0, 80}, 48 + 2}, {{1, 1, 50}, 72 + 2}, {{1, 1, 81}, 60 + 2}};
    for (const Case& c : second) {
        const EggSound s = choose(true, 58, 2, c.draws);
        EXPECT_EQ(s.query, 57);
        // The third row is the egg's own note, at offset 0 in a "3rd" triad, so it shows the
        // octave directly: 60 + 2, plus or minus 12.
        EXPECT_EQ(s.rows[2][0], c.top);
    }
    // from query 99 on the three octaves come from one draw (query 100, "ascending triad, major, 3rd")
    for (int o : {-1, 0, 1}) EXPECT_EQ(choose(true, 101, 2, {1, o}).rows[2][0], 62 + 12 * o) << o;
}

TEST_F(EggFixture, TheQueryDrawStaysWithinItsWindow) {
    // Over seeded draws: level 4 reaches queries 0..3, the own query at least a quarter of the
    // time; beyond the catalogue every query may come; never above level - 1.
    Seeded d(5);
    std::map<int, int> seen4;
    for (int i = 0; i < 4000; ++i) ++seen4[eggSdChoose(true, 4, 0, catalogue(), rows, admitted, std::ref(d)).query];
    EXPECT_EQ(seen4.rbegin()->first, 3);
    // A quarter of the draws take the own query. Of the other three quarters, 75% fall in the top
    // window, which at level 4 holds two queries, so half of those hit it too. That makes 0.53125,
    // about 2125 of 4000, and the factor 0.9 leaves room for chance.
    EXPECT_GT(seen4[3], 4000 * (0.25 + 0.75 * 0.75 * 0.5) * 0.9);
    std::set<int> beyond;
    for (int i = 0; i < 20000; ++i)
        beyond.insert(eggSdChoose(true, 900, 0, catalogue(), rows, admitted, std::ref(d)).query);
    // Counts distinct queries, so it proves reach and not an even spread.
    EXPECT_GT(beyond.size(), 520u);
    int top536 = 0;
    for (int i = 0; i < 2000; ++i)
        top536 += eggSdChoose(true, 536, 0, catalogue(), rows, admitted, std::ref(d)).query == 535;
    // A quarter of 2000 is 500, with a standard deviation near 19, so the margin of 60 is about
    // three deviations.
    EXPECT_GT(top536, 2000 / 4 - 60);
}

TEST_F(EggFixture, AtLevel400TheOwnQueryAndTheFourWindowsBelowIt) {
    // quarter = 100: the own query a quarter of the time, then [300, 400] 3/4 x 75%, [200, 300]
    // 3/4 x 15%, [100, 200] 3/4 x 7% and [1, 101] 3/4 x 3% (levels; the query is one below).
    Seeded d(17);
    const int n = 40000;
    std::array<int, 5> band{};
    for (int i = 0; i < n; ++i) {
        const int q = eggSdChoose(true, 400, 3, catalogue(), rows, admitted, std::ref(d)).query;
        // Queries lie one below their levels, hence the cuts at 299, 199 and 99. An own query that
        // comes out of the top window lands in band 0 as well, which lifts that band slightly
        // above 0.25.
        band[q == 399 ? 0 : q >= 299 ? 1 : q >= 199 ? 2 : q >= 99 ? 3 : 4]++;
    }
    const double lo[5] = {0.25, 0.52, 0.09, 0.04, 0.014}, hi[5] = {0.27, 0.60, 0.135, 0.065, 0.03};
    for (int b = 0; b < 5; ++b) {
        EXPECT_GE(band[b], lo[b] * n) << b;
        EXPECT_LE(band[b], hi[b] * n) << b;
    }
}

TEST_F(EggFixture, ADistractorNeverHoldsTheTargetAndEveryChoiceEnds) {
    Seeded d(2024);
    // The levels sit at block edges of the catalogue, at 334, whose own query is refused to
    // distractors, and beyond the last query at 537 and 2000.
    const int levels[] = {1, 2, 7, 50, 99, 119, 200, 311, 334, 400, 500, 536, 537, 2000};
    for (int level : levels) {
        for (int i = 0; i < 600; ++i) {
            const int target = i % 12;
            const bool isTarget = i % 3 == 0;
            const EggSound s = eggSdChoose(isTarget, level, target, catalogue(), rows, admitted, std::ref(d));
            ASSERT_LE(s.query, std::min(level, 536) - 1);
            EXPECT_EQ(s.prog, s.query >= 312);
            bool holds = false;
            for (const auto& r : s.rows) {
                // The end row must be left out before the remainder is taken, since its shifted
                // mark is not a note.
                if (r[0] < kEndBelow) break;
                holds = holds || r[0] % 12 == target;
                // A negative note would give a negative remainder in C++ and could never equal the
                // target, so the check on the pitch class relies on this one.
                EXPECT_GE(r[0], 0);
            }
            // Works in both directions: a distractor must lack the target's class and a target egg
            // must contain it.
            ASSERT_EQ(holds, isTarget) << "level " << level << " query " << s.query;
            ASSERT_LE(s.rows.size(), size_t(kSoundRows));
        }
    }
}

TEST_F(EggFixture, TheLongestProgressionGivesWayToItsLowerNeighbourForADistractor) {
    // level 334 own query 333 is "intro, harm, rut, progression, 2m-3m-6-4-5"
    ASSERT_FALSE(admitted[333]);
    // its neighbour "3b-7b-4-5" leaves only pitch class 9 free of C: the draws of 5 and 7 are redrawn
    const EggSound s = choose(false, 334, 0, {1, 5, 0, 7, 9});
    EXPECT_EQ(s.query, 332);
    EXPECT_TRUE(s.prog);
    // A target egg only needs its own class to be present, so the query refused to distractors
    // remains open to it at the same level.
    const EggSound target = choose(true, 334, 0, {1, 0});
    EXPECT_EQ(target.query, 333);
    EXPECT_EQ(target.rows.size(), size_t(kSoundRows));
}

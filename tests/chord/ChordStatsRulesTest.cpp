// The chord statistics on small hand-built record sets: response codes, the range, the counts,
// the bars, the legend and names, the confusions and the export's lines.
#include "chord/ChordStatsRules.h"
#include "platform/DateTime.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace chordstats;

namespace {
// Record dates are held in seconds, so a day number is multiplied by this and the hours times 3600
// are added: day 44000 at 13.5 is 44000 * 86400 + 48600.
constexpr double kDay = 86400;
// Day 44000 is in 2024; a record is made on a day at an hour with its hops.
struct Rec {
    double day;
    double hour;
    double score;
    double distance;
    int played, answered, level;
};

// The array takes upper bounds, not sizes, hence the minus one. Within a record, row 0 holds date,
// score and distance; rows 1 to 3 hold the chord played, the chord answered and the level of 50
// hops. All hops come out alike, so a test that needs an odd one overwrites single cells
// afterwards.
modVars::DblArray3 table(const std::vector<Rec>& recs) {
    modVars::DblArray3 t(int(recs.size()) - 1, 3, 49);
    for (int r = 0; r < int(recs.size()); ++r) {
        const Rec& x = recs[size_t(r)];
        t(r, 0, 0) = x.day * kDay + x.hour * 3600;
        t(r, 0, 1) = x.score;
        t(r, 0, 2) = x.distance;
        for (int s = 0; s < 50; ++s) {
            t(r, 1, s) = x.played;
            t(r, 2, s) = x.answered;
            t(r, 3, s) = x.level;
        }
    }
    return t;
}

class ChordStatsRules : public ::testing::Test {
protected:
    // Rules such as giveErrorType take only chord ids, so the chord table and the height tolerance
    // have to be in the shared state before each test.
    void SetUp() override {
        modLookups::MakeChords();
        modVars::iChordHeightTolerance = 150;
    }
};
} // namespace

TEST_F(ChordStatsRules, ResponseCodes) {
    struct {
        const char* what;
        ChordProps p, a;
        int tolerance, code;
    } cases[] = {
        {"nothing alike", {1, 1000, 7}, {2, 1300, 8}, 150, NoMatch},
        {"chroma only", {1, 1000, 7}, {1, 1300, 8}, 150, ChromaOnly},
        {"height 150 apart is close", {1, 1000, 7}, {2, 1150, 8}, 150, HeightOnly},
        {"151 apart is not", {1, 1000, 7}, {2, 1151, 8}, 150, NoMatch},
        {"chroma and close height: height decides", {1, 1000, 7}, {1, 1100, 8}, 150, HeightOnly},
        {"structure only", {1, 1000, 7}, {2, 1300, 7}, 150, StructureOnly},
        {"height and structure", {1, 1000, 7}, {1, 1000, 7}, 150, HeightAndStructure},
        {"tolerance 0: equal heights only", {1, 1000, 7}, {2, 1001, 8}, 0, NoMatch},
        {"negative tolerance: never close", {1, 1000, 7}, {1, 1000, 8}, -1, ChromaOnly},
    };
    // Running each pair both ways holds the code to being symmetric: swapping the played and the
    // answered chord must not change it.
    for (auto& c : cases) {
        EXPECT_EQ(responseCode(false, c.p, c.a, c.tolerance), c.code) << c.what;
        EXPECT_EQ(responseCode(false, c.a, c.p, c.tolerance), c.code) << c.what << " (swapped)";
    }
    // The true flag outranks the properties: heights 2 and 9 are only 7 apart, which would
    // otherwise give HeightOnly.
    EXPECT_EQ(responseCode(true, {1, 2, 3}, {9, 9, 9}, 150), Exact);
    EXPECT_EQ(giveErrorType(4, 4), Exact);
    // Ids run from 0 to 74, so 75 and -1 are the nearest bad values on either side. A bad id in
    // either argument gives -1 instead of a response code.
    EXPECT_EQ(giveErrorType(75, 0), -1);
    EXPECT_EQ(giveErrorType(0, -1), -1);

    EXPECT_EQ(chordId(74), 74);
    EXPECT_EQ(chordId(2.5), 2) << "a stored value keeps its whole part";
    // Converting NaN or 1e300 to int is undefined in C++, so the range has to be tested on the
    // double, before the cast.
    for (double bad : {75.0, -1.0, std::nan(""), 1e300, -1e300}) EXPECT_EQ(chordId(bad), -1) << bad;
}

TEST_F(ChordStatsRules, PlayDaysAndRangeSteps) {
    // Out of order, two on one day, one at the zero date, which holds no game.
    auto t = table(
        {{44003, 9, 5, 2, 0, 0, 0}, {44001, 23, 5, 2, 0, 0, 0}, {44001, 1, 5, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}});
    // Half a second into hour 23 must not make a new day: both records of 44001 still give one
    // entry.
    t(1, 0, 0) += 0.5;
    EXPECT_EQ(playDays(t), (std::vector<double>{44001 * kDay, 44003 * kDay}));
    t(0, 0, 0) = std::nan("");
    EXPECT_EQ(playDays(t).size(), 1u) << "a date that is no number is no play day";

    // The default is the last six days, so 11 days give 5..10. Back is on only when a whole step
    // fits: 1..6 is 5 wide but has just one day before it, while 5..10 can move to 0..5.
    struct {
        int days;
        Range range;
        bool backOff, forwardOff;
    } defaults[] = {
        {1, {0, 0}, true, true},
        {6, {0, 5}, true, true},
        {7, {1, 6}, true, true},
        {11, {5, 10}, false, true},
    };
    for (auto& c : defaults) {
        const Range r = defaultRange(c.days);
        EXPECT_EQ(r.from, c.range.from) << c.days;
        EXPECT_EQ(r.to, c.range.to) << c.days;
        EXPECT_EQ(backArrowOff(r, c.days), c.backOff) << c.days;
        EXPECT_EQ(forwardArrowOff(r, c.days), c.forwardOff) << c.days;
    }
    // A step is to minus from, so the old and new range share their end day: 4..6 goes back to
    // 2..4. A one-day range has width 0 and moves by 1 instead, or it would stand still.
    struct {
        Range r;
        int direction;
        Range to;
    } steps[] = {
        {{4, 6}, 0, {2, 4}}, {{4, 6}, 1, {6, 8}},  {{5, 5}, 0, {4, 4}},
        {{5, 5}, 1, {6, 6}}, {{5, 10}, 0, {0, 5}}, {{3, 5}, 0, {1, 3}},
    };
    for (auto& c : steps) {
        const Range r = stepRange(c.r, c.direction);
        EXPECT_EQ(r.from, c.to.from);
        EXPECT_EQ(r.to, c.to.to);
    }
    EXPECT_TRUE(backArrowOff({1, 3}, 10)) << "from 1 is below the width 2";
}

TEST_F(ChordStatsRules, CountsOverARange) {
    auto t = table({
        {44000, 23.9, 120, 40, 3, 3, 3}, // the From day, late at night
        {44001, 12, 0, 30, 2, 5, 6},     // a challenge's two halves
        {44001, 12, 0, 30, 2, 2, 6},
        {44005, 0, 999, 9, 1, 1, 9},  // after the range
        {43999, 22, 999, 9, 1, 1, 9}, // before it
    });
    // Both callbacks are optional, as the later calls show. The first is given the running number
    // of answers, ending at 3 records * 50 hops = 150; the second runs once for each of the 3
    // records counted.
    int answers = 0, records = 0;
    Calculation c = *calculate(
        t, 44000, 44001, [&](int done) { answers = done; }, [&] { ++records; });
    EXPECT_EQ(c.selected, 3);
    // A record with a score counts as one game and a record with score 0 as half of one: 1 + 2 / 2
    // = 2.
    EXPECT_EQ(c.games(), 2) << "120, 0 and 0 are two games";
    EXPECT_EQ(c.highestScore, 120);
    EXPECT_EQ(c.distance, 100);
    EXPECT_EQ(c.highest, 6);
    EXPECT_EQ(answers, 150);
    EXPECT_EQ(records, 3);
    // The rows run from chord 0 to the highest level in the range, so level 6 gives 7 of them.
    ASSERT_EQ(c.errors.size(), 7u);
    EXPECT_EQ(c.errors[3][Exact], 50);
    EXPECT_EQ(c.errors[2][Exact], 50);
    // Chord 2 was played in both halves: 50 hops answered with chord 5 land here, 50 answered with
    // itself under Exact.
    EXPECT_EQ(c.errors[2][giveErrorType(2, 5)], 50);
    EXPECT_EQ(c.confusions[2][5], 50);
    EXPECT_EQ(c.confusions[2][2], 0) << "an exact answer is no confusion";
    EXPECT_EQ(c.all[Exact], 100);
    EXPECT_EQ(c.answers, 150);

    Calculation one = *calculate(t, 44001, 44001);
    EXPECT_EQ(one.games(), 1);
    EXPECT_EQ(one.highestScore, 0);

    // A damaged record: NaN and out-of-range ids are left out, levels above 74 cut to 74.
    t(0, 1, 0) = std::nan("");
    t(0, 2, 1) = 80;
    t(0, 1, 2) = -3;
    t(0, 3, 3) = 1e9;
    t(0, 0, 1) = std::nan("");
    c = *calculate(t, 44000, 44001);
    // Three hops have a bad played or answered id, so 150 - 3 = 147. The hop with level 1e9 still
    // counts, because only its level is cut.
    EXPECT_EQ(c.answers, 147);
    EXPECT_EQ(c.highest, 74);
    EXPECT_EQ(c.errors.size(), 75u);
    EXPECT_EQ(c.highestScore, 0);
}

TEST_F(ChordStatsRules, BarSegments) {
    // 25 exact, 10 chroma, 5 height, 5 structure, none of both, 5 no match, in 105..413.
    const std::array<int, 6> counts{25, 10, 5, 5, 0, 5};
    // Code 5 lies at the top of a bar and Exact at the bottom, so walking from 5 down to 0 lists
    // the segments from top to bottom.
    auto pairs = [](const std::array<Segment, 6>& s) {
        std::vector<std::pair<int, int>> out;
        for (int k = 5; k >= 0; --k) out.emplace_back(s[size_t(k)].top, s[size_t(k)].height);
        return out;
    };
    using P = std::vector<std::pair<int, int>>;
    // The area is 413 - 105 = 308 high. 5 of 50 is 30.8, cut to 30, and 10 of 50 is 61.6, cut to
    // 61. Exact runs from 256 to the baseline and so takes up the lost fractions: 157, not 154.
    EXPECT_EQ(pairs(stackBar(counts, 50, true, 105, 413)),
              (P{{105, 30}, {135, 0}, {135, 30}, {165, 30}, {195, 61}, {256, 157}}));
    // Without the exact answers the shares are of 25: 5 / 25 * 308 is 61.6, cut to 61. Chroma is
    // now the lowest segment and takes the rest, 413 - 288 = 125.
    EXPECT_EQ(pairs(stackBar(counts, 50, false, 105, 413)),
              (P{{105, 61}, {166, 0}, {166, 61}, {227, 61}, {288, 125}, {413, 0}}));
    // In whole numbers 308 * 15 / 22 is exactly 210. The expected 209 comes from cutting a
    // floating-point product that falls just short, so reordering the arithmetic can move a
    // segment by a pixel.
    EXPECT_EQ(stackBar({0, 0, 0, 0, 0, 15}, 22, true, 105, 413)[NoMatch].height, 209);
    EXPECT_EQ(stackBar({40, 0, 0, 0, 0, 0}, 40, true, 105, 413)[Exact].height, 308) << "all exact fills the bar";
    // Leaving out the exact answers leaves 40 - 40 = 0 to divide by, which has to give zero
    // heights.
    const auto allExactCleared = stackBar({40, 0, 0, 0, 0, 0}, 40, false, 105, 413);
    for (const Segment& s : allExactCleared) EXPECT_EQ(s.height, 0) << "all exact, exact left out: an empty bar";
    for (const Segment& s : stackBar({}, 0, true, 105, 413)) EXPECT_EQ(s.height, 0) << "no answers: an empty bar";

    // Highest chord 9 means 11 bars with the Total: 735 / 11 is cut to 66, and four fifths of that
    // to 52. Fixed spacing keeps room for bars 0 to 20: 735 / 21 = 35, less a gap of 2.
    EXPECT_EQ(barPlace(true, 735, 9, 20).step, 66);
    EXPECT_EQ(barPlace(true, 735, 9, 20).width, 52);
    EXPECT_EQ(barPlace(false, 735, 9, 20).step, 35);
    EXPECT_EQ(barPlace(false, 735, 9, 20).width, 33);
}

TEST_F(ChordStatsRules, LegendAndNames) {
    auto t = legendTexts({12, 36, 0, 0, 0, 0}, true);
    EXPECT_EQ(t[0], "25.0% (12)");
    EXPECT_EQ(t[1], "75.0% (36)");
    EXPECT_EQ(t[2], ".0% (0)");
    // The 12 exact answers drop out of the total as well as the text: 1 of 250 is .4% and 249 of
    // 250 is 99.6%.
    t = legendTexts({12, 1, 0, 0, 0, 249}, false);
    EXPECT_EQ(t[0], "N/A");
    EXPECT_EQ(t[1], ".4% (1)");
    EXPECT_EQ(t[5], "99.6% (249)");
    EXPECT_EQ(legendTexts({}, true)[3], ".0% (0)");
    EXPECT_EQ(legendTexts({40, 0, 0, 0, 0, 0}, true)[0], "100.0% (40)");

    struct {
        int chord;
        const char* name;
    } names[] = {
        {0, "C E G"},    {9, "G B D F"},  {45, "A C# E"},   {54, "Bb D F"},
        {57, "Ab C Eb"}, {66, "B D# F#"}, {69, "F# A# C#"}, {72, "Gb Bb Db"},
    };
    for (auto& n : names) EXPECT_EQ(displayName(n.chord), n.name) << n.chord;
    // The bar's middle is 86 + 52 / 2 = 112, and half of the 60-pixel label to its left is 82.
    EXPECT_EQ(centredLeft(86, 52, 60), 82);
    // Sharp names for chords up to 53 and 66 to 71, flat ones for 54 to 65 and 72 to 74.
    const std::pair<int, bool> sharps[] = {{0, true},  {53, true}, {54, false}, {65, false},
                                           {66, true}, {71, true}, {72, false}, {74, false}};
    for (const auto& [chord, sharp] : sharps) EXPECT_EQ(sharpNames(chord), sharp) << chord;
}

TEST_F(ChordStatsRules, Confusions) {
    std::array<int, 75> row{};
    row[40] = 3;
    row[2] = 3;
    row[9] = 7;
    row[70] = 1;
    // The row is indexed by the chord answered. Chords with a count of 0 are dropped, so 4 of the
    // 75 remain, largest count first.
    const auto list = confusionList(row);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].chord, 9);
    EXPECT_EQ(list[1].chord, 2) << "equal counts by ascending id";
    EXPECT_EQ(list[2].chord, 40);
    EXPECT_EQ(list[3].chord, 70);

    // A column holds 11 tiles: ten more rows add 460 to the height, and the 12th entry opens a
    // second column 110 wider. At 74 entries the width is 775, less than the 140 + 6 * 110 = 800
    // of seven even columns.
    struct {
        int entries, width, height;
    } sizes[] = {{1, 140, 154}, {11, 140, 614}, {12, 250, 614}, {74, 775, 614}};
    for (auto& s : sizes) {
        EXPECT_EQ(confusionLayout(s.entries).width, s.width) << s.entries;
        EXPECT_EQ(confusionLayout(s.entries).height, s.height) << s.entries;
    }
    EXPECT_EQ(guessTilePlace(11).left, 120);
    EXPECT_EQ(guessTilePlace(11).top, 20);
    EXPECT_EQ(guessSharePlace(10).top, 505);
}

TEST_F(ChordStatsRules, ProgressAndExport) {
    EXPECT_EQ(progressWidth(281, 500, 500), 281);
    // The width is the part done of the whole, 150 / 350 = 3 / 7, cut to a whole pixel: 120.
    EXPECT_EQ(progressWidth(281, 150, 350), 281 * 3 / 7);
    EXPECT_EQ(progressWidth(281, 0, 0), 0);

    // A new player's file: the zero record, then two games.
    auto t = table({{0, 0, 0, 0, 0, 0, 0}, {44000, 13.5, 1234, 31, 4, 9, 3}, {44001, 8, 0, 2, 1, 1, 1}});
    t(1, 3, 7) = 2;
    QStringList lines;
    std::vector<int> progress;
    exportLines(
        t, [&](const QString& l) { lines << l; }, [&](int r) { progress.push_back(r); });
    const int L = 3;
    // The ten fixed lines are the header, two table titles, six response codes and chord 0; each
    // level above 0 adds one chord line.
    ASSERT_EQ(lines.size(), 50 * 2 + L + 10) << "the zero record writes no line";
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));
    EXPECT_EQ(lines[0], kExportHeader);
    const QString date = plat::Date(44000 * kDay + 13.5 * 3600).ShortDate() + " 13:30";
    EXPECT_EQ(lines[1], date + ",1234,31,3,4,9," + QString::number(giveErrorType(4, 9)));
    EXPECT_EQ(lines[8], date + ",1234,31,2,4,9," + QString::number(giveErrorType(4, 9)));
    EXPECT_EQ(lines[51], plat::Date(44001 * kDay + 8 * 3600).ShortDate() + " 08:00,0,2,1,1,1,0");
    EXPECT_EQ(lines.mid(101), (QStringList{"Response codes", "0,correct answer", "1,chroma", "2,height only",
                                           "3,structure only", "4,height and structure", "5,incorrect answer",
                                           "Chord codes", "0,C E G", "1,C F A", "2,B D G", "3,A C F"}));
    for (const QString& l : lines) EXPECT_FALSE(l.contains(", ")) << l.toStdString();

    // A damaged record writes what it holds and codes no chord; chord lines stop at 74.
    t(2, 1, 0) = std::nan("");
    t(2, 3, 0) = 200;
    lines.clear();
    exportLines(t, [&](const QString& l) { lines << l; });
    // The unreadable chord is written as -1 and the answer gets code 5, while level 200 is written
    // as stored. Only the chord table is limited to 74.
    EXPECT_EQ(lines[51], plat::Date(44001 * kDay + 8 * 3600).ShortDate() + " 08:00,0,2,200,-1,1,5");
    EXPECT_EQ(lines.size(), 100 + 74 + 10);
    EXPECT_TRUE(lines.last().startsWith("74,"));
}

// The export's table of chord codes names a chord by its tones in the chord table, one space
// between the names and none around them, and has no line past the last chord.
TEST_F(ChordStatsRules, ChordCodesNameTheChordsTones) {
    // Level 200 is past the last chord, which makes the export list all 75 of them.
    const auto t = table({{0, 0, 0, 0, 0, 0, 0}, {44000, 12, 10, 5, 0, 0, 200}});
    QStringList lines;
    exportLines(t, [&](const QString& l) { lines << l; });
    ASSERT_TRUE(lines.last().startsWith("74,"));
    for (int chord : {0, 30, 74}) {
        SCOPED_TRACE(chord);
        QStringList expected;
        for (int slot = 0; slot < 4; ++slot)
            if (modVars::KordTones(chord, slot) > 0)
                expected << modLookups::NoteNameFromNumber(modVars::KordTones(chord, slot));
        EXPECT_GE(expected.size(), 3);
        // The chord lines end the export, so chord 0 is 75 lines from the end, however many
        // answers come before it.
        EXPECT_EQ(lines[lines.size() - 75 + chord], QString::number(chord) + "," + expected.join(QLatin1Char(' ')));
    }
}

TEST_F(ChordStatsRules, ATableWithNoGamesHoldsNoRecord) {
    // What the chord game loads for a player who has not played: one record dated 0.
    const auto none = table({{0, 0, 0, 0, 0, 0, 0}});
    EXPECT_TRUE(holdsNoGames(none));
    EXPECT_EQ(recordCount(none), 0);
    EXPECT_TRUE(playDays(none).empty());
    EXPECT_EQ(calculate(none, 0, 0)->selected, 0);
    QStringList lines;
    exportLines(none, [&](const QString& l) { lines << l; });
    EXPECT_EQ(lines.size(), 10) << "header, the two code tables, chord 0";

    // A record dated 0 is never a game, wherever it stands and however many there are.
    const auto zeros = table({{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(recordCount(zeros), 0);
    EXPECT_TRUE(playDays(zeros).empty());
    EXPECT_EQ(calculate(zeros, 0, 0)->answers, 0);
    const auto some = table({{0, 0, 0, 0, 0, 0, 0}, {44000, 9, 10, 4, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}});
    EXPECT_FALSE(holdsNoGames(some));
    EXPECT_EQ(recordCount(some), 1);
    EXPECT_EQ(playDays(some), (std::vector<double>{44000 * kDay}));
    EXPECT_EQ(calculate(some, 0, 0)->selected, 0) << "day 0 holds no game";
    // This range spans all three dates, so only the rule about date 0 keeps the outer records out.
    // Counted, each would add 50 exact answers to chord 0, since its hops are all 0 answered by 0.
    const Calculation c = *calculate(some, 0, 44000);
    EXPECT_EQ(c.selected, 1);
    EXPECT_EQ(c.games(), 1);
    EXPECT_EQ(c.answers, 50);
    EXPECT_EQ(c.errors[0][Exact], 0) << "no exact answers to chord 0";
    EXPECT_EQ(c.errors[1][Exact], 50);
}

// The chord statistics window: the play days and the default range, the range's counts, the
// stacked bars and their layout in both widths, bars for ranges that reach higher chords, the
// legend and chord display, the arrows and pop-ups, and the way back to the game.
#include "ChordStatsFixture.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/SaveDialog.h"
#include <QDir>
#include <functional>

using namespace chordtest;

namespace {

using ChordStatsWindow = ChordStatsTest;

// Records are given newest first to show that the window sorts the days itself. Three days fit the
// six-day default, so all four records are counted from the start, each a game because it has a
// score.
TEST_F(ChordStatsWindow, PopupsListEveryPlayDayOnceOldestFirst) {
    // Stored out of order, two games on one day.
    setRecords({{kPlayDay + 3, 9, 5, 2, {{50, {0, 0, 0}}}},
                {kPlayDay + 1, 23.5, 5, 2, {{50, {0, 0, 0}}}},
                {kPlayDay, 4, 5, 2, {{50, {0, 0, 0}}}},
                {kPlayDay + 1, 0.5, 5, 2, {{50, {0, 0, 0}}}}});
    open();
    const std::vector<double> days{kPlayDay * kDay, (kPlayDay + 1) * kDay, (kPlayDay + 3) * kDay};
    EXPECT_EQ(w->dayList, days);
    // Both pop-ups list the same days, so a row number in either one is an index into dayList.
    for (int i : {0, 1}) {
        ASSERT_EQ(w->drpDateBound(i)->ListCount(), 3);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(w->drpDateBound(i)->List(row), plat::Date(days[size_t(row)]).LocaleShortDate());
    }
    EXPECT_EQ(w->lblNumGames->Text.get(), "4");
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(game->Visible());
}

TEST_F(ChordStatsWindow, TheDefaultRangeIsTheSixNewestDays) {
    struct {
        int days, from, to;
        bool backOff, forwardOff;
    } cases[] = {
        {1, 0, 0, true, true},
        {6, 0, 5, true, true},
        {7, 1, 6, true, true},
        {11, 5, 10, false, true},
    };
    // Each case closes the window and opens it again, because the day list and the default range
    // are worked out as it opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        setRecords(dailyGames(c.days));
        open();
        EXPECT_EQ(w->drpDateBound(0)->ListIndex(), c.from);
        EXPECT_EQ(w->drpDateBound(1)->ListIndex(), c.to);
        EXPECT_EQ(w->cnvArrow(0)->Backdrop.get(), c.backOff ? imgCArrowLtOff() : imgCArrowLtUp());
        EXPECT_EQ(w->cnvArrow(1)->Backdrop.get(), c.forwardOff ? imgCArrowRtOff() : imgCArrowRtUp());
        // dailyGames makes one scored game a day, so the number of games equals the number of days
        // in the range: 5..10 gives 6.
        EXPECT_EQ(w->lblNumGames->Text.get(), QString::number(c.to - c.from + 1));
        closeAndFlush();
    }
}

TEST_F(ChordStatsWindow, RangesCountWholeEndDaysWithTheirMasks) {
    setRecords({
        {kPlayDay, 23.99, 1234, 40, {{50, {0, 0, 0}}}},
        {kPlayDay + 2, 0, 987, 30, {{50, {0, 0, 0}}}},
        {kPlayDay + 2, 12, 0, 8, {{50, {0, 0, 0}}}}, // a challenge's two halves
        {kPlayDay + 2, 12, 0, 8, {{50, {0, 0, 0}}}},
        {kPlayDay + 5, 23.99, 0, 0, {{50, {0, 0, 0}}}},
    });
    open();
    // Rows 0, 1 and 2 are days 44000, 44002 and 44005. For 0..1 there are two scored games and one
    // pair of halves, 3 in all, over 40 + 30 + 8 + 8 = 86 m. For 1..2 the third record with score
    // 0 is an odd half and adds no game, so the count stays at 2.
    struct {
        int from, to;
        const char *games, *highest, *distance;
    } cases[] = {
        {0, 0, "1", "1,234", "40 m"}, {0, 1, "3", "1,234", "86 m"},
        {1, 1, "2", "987", "46 m"},   {2, 2, "", "", " m"}, // one record with score 0: no whole game
        {1, 2, "2", "987", "46 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        // The helper first moves To to the last day. Otherwise a From beyond the old To would drag
        // To along and cause a range the case did not ask for.
        range(c.from, c.to);
        EXPECT_EQ(w->lblNumGames->Text.get(), c.games);
        EXPECT_EQ(w->lblHighestScore->Text.get(), c.highest);
        EXPECT_EQ(w->lblDistance->Text.get(), c.distance);
    }
}

TEST_F(ChordStatsWindow, SegmentsStackFromTheTopOfTheAreaToTheBaseline) {
    // Chord 4: 25 exact, 10 chroma, 5 height only, 5 structure only, 5 no match.
    const int p = 4, level = 9;
    setRecords({{kPlayDay,
                 12,
                 100,
                 20,
                 {{25, {p, p, level}},
                  {10, {p, answerWith(p, chordstats::ChromaOnly), level}},
                  {5, {p, answerWith(p, chordstats::HeightOnly), level}},
                  {5, {p, answerWith(p, chordstats::StructureOnly), level}},
                  {5, {p, answerWith(p, chordstats::NoMatch), level}}}}});
    open();
    // Segments are listed from code 5 at the top to Exact at the baseline, giving pairs of top and
    // height that can be followed down the bar: each top is the previous top plus its height.
    auto column = [&](int bar) {
        std::vector<std::pair<int, int>> out;
        for (int k = chordstats::kCodes - 1; k >= 0; --k)
            out.emplace_back(segment(k, bar)->Top, segment(k, bar)->Height);
        return out;
    };
    using Column = std::vector<std::pair<int, int>>;
    // The area is 308 high. With all 50 answers shown, 5 of them take 30 pixels and 10 take 61.
    // With the exact ones cleared, 5 of 25 take 61, and the lowest segment fills what is left down
    // to 413.
    const Column shown{{105, 30}, {135, 0}, {135, 30}, {165, 30}, {195, 61}, {256, 157}};
    const Column cleared{{105, 61}, {166, 0}, {166, 61}, {227, 61}, {288, 125}, {413, 0}};
    // Bar 0 is the Total, so a chord's bar is its id plus one.
    EXPECT_EQ(column(p + 1), shown);
    EXPECT_EQ(column(0), shown) << "the Total bar holds only chord 4's answers";
    for (int k = 0; k < chordstats::kCodes; ++k)
        EXPECT_EQ(segment(k, 1)->Height, 0) << "chord 0 was in play, never asked";

    // The counts are copied before the box changes, so that the comparison below shows a redraw
    // from the same counts and not a recount.
    const auto errors = w->ChordErrors;
    const auto confusions = w->ChordConfusions;
    w->chkShowCorrect->setValue(false);
    EXPECT_EQ(column(p + 1), cleared);
    EXPECT_EQ(w->ChordErrors, errors) << "only the heights change";
    EXPECT_EQ(w->ChordConfusions, confusions);
    w->chkShowCorrect->setValue(true);
    EXPECT_EQ(column(p + 1), shown);
}

TEST_F(ChordStatsWindow, BarsFillTheAxisOrKeepRoomForEveryBar) {
    // The first range reaches chord 19 (bars 0 to 20); the second only chord 9.
    setRecords({{kPlayDay, 12, 0, 0, {{50, {19, 19, 19}}}}, {kPlayDay + 1, 12, 0, 0, {{50, {9, 9, 9}}}}});
    open();
    // iRecQty is the highest chord reached plus one, 19 + 1, and so also the index of the last
    // bar.
    ASSERT_EQ(w->iRecQty, 20);
    // The narrower range needs bars 0 to 10 only. The other ten stay in existence but hidden, and
    // fixed spacing still reserves their room.
    range(1, 1);
    // Checks all 21 bars in all six codes: those past bar 10 must be hidden, and the rest must
    // start at 20 plus a whole number of steps.
    auto expectBars = [&](int step, int width, const char* what) {
        SCOPED_TRACE(what);
        for (int b = 0; b <= 20; ++b)
            for (int k = 0; k < chordstats::kCodes; ++k) {
                EXPECT_EQ(segment(k, b)->Visible.get(), b <= 10) << b;
                if (b > 10) continue;
                EXPECT_EQ(segment(k, b)->Left.get(), 20 + b * step) << b;
                EXPECT_EQ(segment(k, b)->Width.get(), width) << b;
            }
    };
    // 11 bars share the 735 pixels: the step is 66.8 cut to 66, and the bar takes four fifths of
    // it, 52.8 cut to 52.
    expectBars(66, 52, "proportional, n = 9");
    const int height = segment(0, 10)->Height;
    testsupport::click(w, w->optBarWidth(1), 10, 10);
    EXPECT_FALSE(w->optBarWidth(0)->Value());
    // The step now comes from the 21 bars that exist, 735 / 21 = 35, with a gap of 2 pixels
    // between them.
    expectBars(35, 33, "fixed, 21 bars");
    EXPECT_EQ(segment(0, 10)->Height.get(), height) << "the width boxes only place the bars";
    testsupport::click(w, w->optBarWidth(1), 10, 10);
    EXPECT_TRUE(w->optBarWidth(0)->Value()) << "unticking Fixed ticks Proportional";
    expectBars(66, 52, "proportional again");
    range(0, 1);
    EXPECT_TRUE(segment(0, 20)->Visible.get()) << "a range with more chords shows its bars again";
}

TEST_F(ChordStatsWindow, ARangeReachingHigherChordsMakesItsBars) {
    // The oldest day reaches chord 40; the six newest, shown first, only chord 3.
    std::vector<Game> games{{kPlayDay, 12, 0, 0, {{49, {40, 40, 40}}, {1, {40, 12, 40}}}}};
    for (int d = 1; d <= 6; ++d) games.push_back({kPlayDay + d, 12, 0, 0, {{50, {3, 3, 3}}}});
    setRecords(games);
    open();
    // The default range of seven days is 1..6, which leaves out the oldest day. Only chords 0 to 3
    // are in play, so there are five bars with the Total.
    EXPECT_EQ(w->iRecQty, 4);
    EXPECT_EQ(w->recCorrect.count(), 5);

    range(0, 0);
    EXPECT_EQ(w->iRecQty, 41);
    for (int k = 0; k < chordstats::kCodes; ++k) {
        // A count of 42 together with a highest index of 41 proves that bars 5 to 41 were added in
        // one unbroken run, which loops over bar numbers depend on.
        EXPECT_EQ(w->segments(k).count(), 42) << "members 0..41 without gaps";
        EXPECT_EQ(w->segments(k).highest(), 41);
    }
    EXPECT_TRUE(segment(chordstats::Exact, 41)->Visible.get());
    // The step is 735 / 42 = 17.5, cut to 17, so the last bar starts at 20 + 41 * 17 = 717.
    EXPECT_EQ(segment(chordstats::Exact, 41)->Left.get(), 20 + 41 * int(735.0 / 42));
    pointAt(41);
    EXPECT_EQ(w->CurrentChord, 40);
    EXPECT_EQ(w->lblChord->Text.get(), chordstats::displayName(40));
    // Chord 40 has 49 exact answers and one wrong, so its legend differs from the all-exact Total
    // expected after the range changes.
    const QStringList chordLegend = legend();

    // Back to a range without chord 40: the display and the legend go back to "Total" and the
    // tile takes no press.
    w->mouseMove(700, 30);
    range(1, 6);
    EXPECT_EQ(w->lblChord->Text.get(), "Total");
    EXPECT_EQ(w->cnvSample->Backdrop.get(), imgTileBlank());
    EXPECT_NE(legend(), chordLegend);
    // Six days of 50 exact answers make 300.
    EXPECT_EQ(legend(), (QStringList{"100.0% (300)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)"}));
    // With the Total on display there is no chord whose confusions could be listed, so the press
    // must open nothing.
    testsupport::click(w, w->cnvSample, 20, 20); // no box, no dialog
    EXPECT_EQ(dlgChordConfusions::existing(), nullptr);
    EXPECT_FALSE(segment(0, 41)->Visible.get());
    EXPECT_EQ(w->iRecQty, 41) << "bars are never removed";
}

TEST_F(ChordStatsWindow, TheLegendAndChordDisplayFollowThePointer) {
    const int p = 4, level = 9;
    // Chord 4 has 12 exact and 36 wrong answers, and chord 0 has 2 exact. The Total is then 14 of
    // 50, 28%, while chord 4 alone is 12 of 48, 25%; the two extra hops keep the legends apart.
    setRecords({{kPlayDay,
                 12,
                 0,
                 0,
                 {{12, {p, p, level}}, {36, {p, answerWith(p, chordstats::NoMatch), level}}, {2, {0, 0, level}}}}});
    open();
    EXPECT_EQ(w->lblChord->Text.get(), "Total");
    EXPECT_EQ(legend(), (QStringList{"28.0% (14)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", "72.0% (36)"}));

    pointAt(p + 1);
    EXPECT_EQ(legend(), (QStringList{"25.0% (12)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", "75.0% (36)"}));
    EXPECT_EQ(w->lblChord->Text.get(), chordstats::displayName(p));
    EXPECT_EQ(w->cnvSample->Backdrop.get(), testTile(p));
    // Bar 5 starts at 20 + 5 * 66 = 350. Its middle is half its width of 52 further on, and half
    // the 60-pixel label is taken off: 346.
    EXPECT_EQ(w->lblChord->Left.get(), 20 + 5 * 66 + 26 - 30) << "centred under its bar";
    EXPECT_EQ(w->CurrentChord, p);

    // Every segment of a bar shows the same; the Total bar keeps CurrentChord.
    w->mouseMove(0, 0);
    // The tallest segment used before was the no-match one; this point lies in the Exact segment
    // of the same bar.
    w->mouseMove(segment(chordstats::Exact, p + 1)->Left + 3, segment(chordstats::Exact, p + 1)->Top + 3);
    EXPECT_EQ(w->lblStat(0)->Text.get(), "25.0% (12)");
    pointAt(0);
    EXPECT_EQ(w->lblChord->Text.get(), "Total");
    // Pointing at the Total changes the label and the legend but not CurrentChord, so CurrentChord
    // alone does not tell whether a chord is on display.
    EXPECT_EQ(w->CurrentChord, p);

    // Without exact answers: N/A first, the others shared among the wrong answers only.
    w->chkShowCorrect->setValue(false);
    // The 14 exact answers leave the total too, so the 36 wrong ones become 36 of 36. Chord 0 had
    // no wrong answer, which is why chord 4's legend below reads the same.
    EXPECT_EQ(legend(), (QStringList{"N/A", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", "100.0% (36)"}));
    pointAt(p + 1);
    EXPECT_EQ(legend(), (QStringList{"N/A", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", "100.0% (36)"}));
}

TEST_F(ChordStatsWindow, TheLegendAndChordLabelFollowEveryRecalculationAndLayout) {
    // Chord 4 on two days: 12 exact and 38 no match at level 9, then 30 exact and 20 chroma at
    // level 4, so the newer day alone has fewer bars, spaced wider.
    const int p = 4;
    setRecords({{kPlayDay, 12, 10, 4, {{12, {p, p, 9}}, {38, {p, answerWith(p, chordstats::NoMatch), 9}}}},
                {kPlayDay + 1, 12, 10, 4, {{30, {p, p, 4}}, {20, {p, answerWith(p, chordstats::ChromaOnly), 4}}}}});
    // Each case changes one thing. The newer day has 6 bars: step 122, half width 48. Without
    // exact answers the shares are of 58: 20 is 34.5% and 38 is 65.5%. Fixed spacing keeps the
    // step of 66 but widens the bar from 52 to 64, so its half grows from 26 to 32 and the label
    // moves 6 pixels right.
    struct {
        const char* what;
        // The lambdas capture the fixture and not the window, as w is set only when open() runs
        // inside the loop.
        std::function<void()> act;
        QStringList legend;
        int labelLeft; // bar 5 centred under the 60-pixel label
    } cases[] = {
        {"the newer day alone",
         [this] { range(1, 1); },
         {"60.0% (30)", "40.0% (20)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)"},
         20 + 5 * 122 + 48 - 30},
        {"Show exact unticked",
         [this] { testsupport::click(w, w->chkShowCorrect, 10, 10); },
         {"N/A", "34.5% (20)", ".0% (0)", ".0% (0)", ".0% (0)", "65.5% (38)"},
         20 + 5 * 66 + 26 - 30},
        {"Fixed ticked",
         [this] { testsupport::click(w, w->optBarWidth(1), 10, 10); },
         {"42.0% (42)", "20.0% (20)", ".0% (0)", ".0% (0)", ".0% (0)", "38.0% (38)"},
         20 + 5 * 66 + 32 - 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        pointAt(p + 1);
        // Both days together are 100 answers: 42 exact, 20 chroma and 38 no match. Asserting this
        // first makes sure that each case starts from the same display with nothing left over from
        // the one before.
        ASSERT_EQ(legend(), (QStringList{"42.0% (42)", "20.0% (20)", ".0% (0)", ".0% (0)", ".0% (0)", "38.0% (38)"}));
        ASSERT_EQ(w->lblChord->Left.get(), 20 + 5 * 66 + 26 - 30);
        w->mouseMove(700, 30); // off the bars: nothing but the window shows them again
        c.act();
        EXPECT_EQ(legend(), c.legend);
        EXPECT_EQ(w->lblChord->Text.get(), chordstats::displayName(p));
        EXPECT_EQ(w->lblChord->Left.get(), c.labelLeft);
        // The label is also compared with the bar as it now stands, so the two must move together
        // whatever the spacing.
        EXPECT_EQ(w->lblChord->Left.get(),
                  segment(chordstats::Exact, p + 1)->Left + segment(chordstats::Exact, p + 1)->Width / 2 - 30);
        closeAndFlush();
    }
}

// What a new player's file holds, the all-zero record dated 0 first, is never a game: the
// window and the export show only the games played after it.
TEST_F(ChordStatsWindow, TheZeroRecordOfANewPlayersFileIsNoGame) {
    const int p = 2, height = answerWith(p, chordstats::HeightOnly);
    // Every hop is chord 0 answered by chord 0. If the record were counted, it would show as 50
    // exact answers to chord 0 and one extra day.
    const Game zero{0, 0, 0, 0, {{50, {0, 0, 0}}}};
    // 10 right of 50, the rest height only.
    const Game played{kPlayDay, 15.5, 320, 12, {{10, {p, p, p}}, {40, {p, height, p}}}};
    const Game challenge{kPlayDay, 16, 0, 9, {{50, {p, p, p}}}};
    const QString day = plat::Date(kPlayDay * kDay).LocaleShortDate();
    // The expected values rest on 50 answers a record. The single game gives 10 and 40 of 50, so
    // 20% and 80%. The challenge is stored as two records with score 0, which make one game but
    // 100 answers.
    struct {
        const char* what;
        std::vector<Game> file;
        QStringList days;
        const char* games;
        QStringList total; // the legend of the Total bar
        int exact, confusedAsHeight, exportAnswers;
    } cases[] = {
        {"a new player: nothing played",
         {zero},
         {},
         "",
         {".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)"},
         0,
         0,
         0},
        {"two zero records",
         {zero, zero},
         {},
         "",
         {".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)"},
         0,
         0,
         0},
        {"then one game",
         {zero, played},
         {day},
         "1",
         {"20.0% (10)", ".0% (0)", "80.0% (40)", ".0% (0)", ".0% (0)", ".0% (0)"},
         10,
         40,
         50},
        {"then a challenge",
         {zero, challenge, challenge},
         {day},
         "1",
         {"100.0% (100)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)", ".0% (0)"},
         100,
         0,
         100},
    };
    const QString path = QDir(desktop()).filePath("ChordStats.csv");
    // The responder answers each save dialog with the same path, so every case writes over the
    // export before it. It holds a reference to a local and has to be cleared before the test
    // returns.
    plat::setSaveDialogResponder([&](const plat::SaveDialogCall&) { return path; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setRecords(c.file);
        open();
        QStringList days;
        for (int row = 0; row < w->drpDateBound(0)->ListCount(); ++row) days << w->drpDateBound(0)->List(row);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(w->lblNumGames->Text.get(), c.games);
        EXPECT_EQ(legend(), c.total);
        int answers = 0, exact = 0;
        // The counts are summed straight from the window's own table, so a stray record would show
        // here even if the labels hid it.
        for (const auto& row : w->ChordErrors) {
            for (int n : row) answers += n;
            exact += row[chordstats::Exact];
        }
        EXPECT_EQ(answers, c.exportAnswers);
        EXPECT_EQ(exact, c.exact);
        EXPECT_EQ(w->ChordErrors[0][chordstats::Exact], 0) << "no exact answers to chord 0";
        // Without games the confusion table may not reach chord 2, so its size is checked before
        // the row is read.
        const int confused = int(w->ChordConfusions.size()) > p ? w->ChordConfusions[p][size_t(height)] : 0;
        EXPECT_EQ(confused, c.confusedAsHeight);

        answer(1);
        testsupport::click(w, w->cmdExport, 10, 10);
        const QStringList lines = QString::fromUtf8(testsupport::readAll(path)).split('\n', Qt::SkipEmptyParts);
        // The answers stand between the header line and the title of the code table. With the
        // title at index 51, mid(1, 50) takes the 50 lines between them.
        const QStringList answerLines = lines.mid(1, lines.indexOf("Response codes") - 1);
        EXPECT_EQ(answerLines.size(), c.exportAnswers);
        for (const QString& l : answerLines)
            EXPECT_TRUE(l.startsWith(plat::Date(kPlayDay * kDay).ShortDate())) << l.toStdString();
        // Zero records are skipped while counting and exporting but not removed; the table in
        // shared state must keep its size.
        EXPECT_EQ(modScores::dChordStats.UBound(1), int(c.file.size()) - 1) << "the table keeps every record";
        closeAndFlush();
    }
    plat::clearSaveDialogResponder();
}

TEST_F(ChordStatsWindow, ArrowsStepTheRange) {
    setRecords(dailyGames(10));
    open();
    auto at = [&] { return std::pair(w->drpDateBound(0)->ListIndex(), w->drpDateBound(1)->ListIndex()); };
    auto arrow = [&](int i) { testsupport::click(w, w->cnvArrow(i), 20, 12); };
    EXPECT_EQ(at(), std::pair(4, 9));

    // The range moves by its own width, so 4..6 goes to 2..4 or 6..8 and keeps one day in common.
    // A single day moves by one.
    struct {
        int from, to, arrow, newFrom, newTo;
    } steps[] = {
        {4, 6, 0, 2, 4},
        {4, 6, 1, 6, 8},
        {5, 5, 0, 4, 4},
        {5, 5, 1, 6, 6},
    };
    for (const auto& s : steps) {
        range(s.from, s.to);
        arrow(s.arrow);
        EXPECT_EQ(at(), std::pair(s.newFrom, s.newTo)) << s.from << ".." << s.to << " arrow " << s.arrow;
        EXPECT_EQ(w->lblNumGames->Text.get(), QString::number(s.newTo - s.newFrom + 1));
    }

    range(3, 5);
    arrow(0);
    EXPECT_EQ(at(), std::pair(1, 3));
    EXPECT_EQ(w->cnvArrow(0)->Backdrop.get(), imgCArrowLtOff()) << "from 1 lies below the width 2";
    arrow(0);
    // Another step back from 1..3 would start at -1, so the arrow has to ignore the press and not
    // merely look off.
    EXPECT_EQ(at(), std::pair(1, 3)) << "an arrow that is off takes no press";

    // A press released outside the arrow restores its picture and moves nothing.
    w->mousePress(w->cnvArrow(1)->Left + 5, w->cnvArrow(1)->Top + 5);
    EXPECT_EQ(w->cnvArrow(1)->Backdrop.get(), imgCArrowRtDn());
    // The release is 60 pixels right of the arrow's left edge and so outside it. Only a release on
    // the arrow may move the range.
    w->mouseRelease(w->cnvArrow(1)->Left + 60, w->cnvArrow(1)->Top + 5);
    EXPECT_EQ(w->cnvArrow(1)->Backdrop.get(), imgCArrowRtUp());
    EXPECT_EQ(at(), std::pair(1, 3));
}

// A request to quit at any point of a recount over a wider range: the window keeps the counts
// of the range it showed, and its progress box goes.
TEST_F(ChordStatsWindow, AQuitRequestDuringARecountLeavesWhatTheWindowShowed) {
    // 1100 records make the recount long enough to be interrupted at several points. The default
    // range is the six newest days: 6 games of 4 m, 24 m.
    setRecords(dailyGames(1100));
    open();
    ASSERT_EQ(w->lblNumGames->Text.get(), "6");
    ASSERT_EQ(w->lblDistance->Text.get(), "24 m");
    int stops = 0;
    // Each round lets the quit request come one check later than the round before. The loop ends
    // when a recount finishes before its request comes, so each check has been tried once.
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        bool came = false;
        {
            // The inner braces destroy the request before the window is looked at and used again,
            // so its outcome is copied to came first.
            testsupport::QuitAt quit(at);
            w->drpDateBound(0)->setListIndex(0);
            came = quit.came();
        }
        if (!came) break;
        ++stops;
        EXPECT_EQ(w->lblNumGames->Text.get(), "6");
        EXPECT_EQ(w->lblDistance->Text.get(), "24 m");
        EXPECT_FALSE(dlgChordStatsLoading::instance()->Visible());
        // Row 1094 is 1100 - 6. Going back to it gives the next round the same starting point, as
        // the interrupted change was made to the From pop-up.
        w->drpDateBound(0)->setListIndex(1094); // the six newest days again, counted in full
        ASSERT_EQ(w->lblNumGames->Text.get(), "6");
        ASSERT_LT(at, 100) << "the recount never ends";
    }
    EXPECT_GT(stops, 2) << "the recount checks as it goes";
    // The last round ran to its end, so the window now shows the whole range.
    EXPECT_EQ(w->lblNumGames->Text.get(), "1,100");
}

TEST_F(ChordStatsWindow, APopupPastTheOtherCarriesItAlong) {
    setRecords(dailyGames(8));
    open();
    range(2, 4);
    // From moves to 6 while To is at 4. To is pulled along, which leaves a range of one day and
    // one game instead of a reversed range.
    w->drpDateBound(0)->setListIndex(6);
    EXPECT_EQ(w->drpDateBound(1)->ListIndex(), 6) << "From after To moves To";
    EXPECT_EQ(w->lblNumGames->Text.get(), "1");
    w->drpDateBound(1)->setListIndex(1);
    EXPECT_EQ(w->drpDateBound(0)->ListIndex(), 1) << "To before From moves From";
    EXPECT_EQ(w->lblNumGames->Text.get(), "1");
}

TEST_F(ChordStatsWindow, OkReturnAndCloseRequestsGoBackToTheGame) {
    setRecords(dailyGames(2));
    for (const char* way : {"ok", "return", "close request"}) {
        SCOPED_TRACE(way);
        open();
        // Wrapping the name in a QString makes the comparisons below compare text and not
        // pointers.
        const QString w0 = way;
        if (w0 == "ok") {
            w->mousePress(w->cnvOK->Left + 20, w->cnvOK->Top + 20);
            EXPECT_EQ(w->cnvOK->Backdrop.get(), imgCheckDn());
            // 70 pixels from the button's left edge is outside it, so the press is dropped; the
            // full click below is what closes the window.
            w->mouseRelease(w->cnvOK->Left + 70, w->cnvOK->Top + 20);
            EXPECT_FALSE(w->isClosed()) << "released outside";
            testsupport::click(w, w->cnvOK, 20, 20);
        } else if (w0 == "return") {
            for (int k : {3, 27, int('a')}) testsupport::key(w, plat::Chr(k));
            EXPECT_FALSE(w->isClosed()) << "Enter, Escape and other keys do nothing";
            testsupport::key(w, plat::Chr(13));
        } else {
            w->Event_CloseRequest();
        }
        EXPECT_TRUE(w->isClosed());
        EXPECT_TRUE(game->Visible());
        // The closed window is cleared away before the next round opens the statistics again.
        plat::flushClosedWindows();
    }
}

TEST_F(ChordStatsWindow, TypedKeysReachTheWindowBeforeTheFocusedControl) {
    // The pop-ups, boxes and button take the focus; Return still goes back to the game from any
    // of them, Escape does nothing, and the focused pop-up's arrows move the range.
    setRecords(dailyGames(8));
    open();
    ASSERT_EQ(w->focusedControl(), w->drpDateBound(0));
    // The eight days open as 2..7. Down moves From to 3, which leaves five days with one game
    // each.
    testsupport::typeKey(w, Qt::Key_Down);
    EXPECT_EQ(w->drpDateBound(0)->ListIndex(), 3) << "From moved one day on";
    EXPECT_EQ(w->lblNumGames->Text.get(), "5");
    testsupport::typeKey(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isClosed());
    int saveDialogs = 0;
    // The responder only counts how often a save dialog is asked for. Return pressed with the
    // export button focused must reach the window first, so the count has to stay at 0.
    plat::setSaveDialogResponder([&](const plat::SaveDialogCall&) { return ++saveDialogs, QString(); });
    while (w->focusedControl() != w->cmdExport) testsupport::typeKey(w, Qt::Key_Tab);
    testsupport::typeKey(w, Qt::Key_Return);
    // The responder refers to the local counter, so it is removed before the test can end.
    plat::clearSaveDialogResponder();
    EXPECT_TRUE(w->isClosed());
    EXPECT_TRUE(game->Visible());
    EXPECT_EQ(saveDialogs, 0) << "Return left the export button alone";
}

} // namespace

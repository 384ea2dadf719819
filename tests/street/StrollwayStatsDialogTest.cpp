// The street statistics dialog: play days and the range in its pop-ups, the counts, bars and
// value labels, pitch steps by arrows and keys, closing, and the Game Statistics command's road
// to it from the player's track file, damaged records included.
#include "StrollwayDialogsFixture.h"
#include "platform/DateTime.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include "street/dlgStrollwayStats.h"
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

using testsupport::StreetDialogTest;

namespace {

// The hour defaults to noon, so an egg given only a date lies well inside its day. Expected day
// starts therefore pass an explicit 0 for the hour.
double at(int y, int m, int d, int h = 12, int min = 0, int s = 0) {
    return plat::Date(y, m, d, h, min, s).TotalSeconds();
}

// One judged egg: when, pitch class, had target, the player's answer.
struct Egg {
    double when;
    double pitch, had, answer;
};

// Replaces the whole statistics table. The array takes upper bounds, so three eggs make rows 0 to
// 2. Only columns 0, 1, 6 and 7 are filled, the time, the pitch, whether the target was there and
// the answer; they match the field order that trackRecord writes further down.
void loadRecords(std::initializer_list<Egg> eggs) {
    modScores::dSwyStats = modVars::DblArray2(int(eggs.size()) - 1, 11);
    int r = 0;
    for (const Egg& e : eggs) {
        modScores::dSwyStats(r, 0) = e.when;
        modScores::dSwyStats(r, 1) = e.pitch;
        modScores::dSwyStats(r, 6) = e.had;
        modScores::dSwyStats(r, 7) = e.answer;
        ++r;
    }
}

class StreetStats : public StreetDialogTest {
protected:
    dlgStrollwayStats* d = nullptr;
    // Pitch 0 counts as reached in every test here, because stepping stops only at pitches whose
    // level is above zero. Tests that step elsewhere raise further levels themselves.
    void SetUp() override {
        StreetDialogTest::SetUp();
        modScores::iSwyLevels(0) = 1;
    }
    // Keeps the dialog in d, which the other helpers read, so it has to run before rows, count or
    // keyWithHeld. After a close, a test calls it again to get a fresh pointer.
    dlgStrollwayStats* openStats() { return d = dlgStrollwayStats::instance(); }
    // Menu 0 holds the first day of the range and menu 1 the last; the texts come back in the
    // order shown.
    QStringList rows(int menu) const {
        QStringList out;
        for (int i = 0; i < d->lstDait(menu)->ListCount(); ++i) out << d->lstDait(menu)->List(i);
        return out;
    }
    QString count() const { return d->lblGameQty->Text; }
    // The dialog looks at the keys held down as well as at the text of the key, so both are
    // supplied. The held keys are let go afterwards, or they would steer the next key press too.
    void keyWithHeld(const QString& key, std::initializer_list<int> held) {
        for (int k : held) plat::Keyboard::setHeld(k, true);
        EXPECT_FALSE(d->keyDown(key));
        for (int k : held) plat::Keyboard::setHeld(k, false);
    }
};

} // namespace

TEST_F(StreetStats, OpensOnPitchZeroWithItsPlayDaysInDateOrder) {
    // The street stands on pitch 5, which is reached and has a record, so opening on pitch 0 can't
    // be mistaken for following the current pitch.
    modVars::iSwyCurrentPitch = 5;
    modScores::iSwyLevels(5) = 2;
    loadRecords({{at(2024, 3, 9, 20), 0, 0, 0},
                 {at(2024, 1, 30, 8), 0, 1, 1},
                 {at(2024, 3, 9, 7), 0, 1, 0},
                 {at(2024, 2, 11, 23, 59), 5, 0, 0},
                 {at(2023, 12, 31, 23, 59, 59), 0, 0, 1}});
    openStats();
    EXPECT_EQ(d->pitchShowing(), 0);
    EXPECT_EQ(d->cnvEgg->Backdrop.get(), w->welEggUp(0)->Image.get());
    // Four eggs of pitch 0 give three days, since the two of March 9 share one row. February 11
    // belongs to pitch 5 and must stay out.
    const QStringList days = {"12/31/23", "1/30/24", "3/9/24"};
    EXPECT_EQ(rows(0), days);
    EXPECT_EQ(rows(1), days);
    EXPECT_EQ(d->dayStarts(), (std::vector<double>{at(2023, 12, 31, 0), at(2024, 1, 30, 0), at(2024, 3, 9, 0)}));
    // The range opens at its widest, first row to last row, so all four eggs are counted.
    EXPECT_EQ(d->lstDait(0)->ListIndex(), 0);
    EXPECT_EQ(d->lstDait(1)->ListIndex(), 2);
    EXPECT_EQ(count(), "4");
}

// The pop-ups are 98 pixels wide: a day must fit whatever the player's locale, also the C
// locale of a desktop without one, whose short date spells the month ("26 Dec 2026").
TEST_F(StreetStats, EveryPlayDayFitsItsPopUpInEveryLocale) {
    loadRecords({{at(2026, 12, 26), 0, 1, 1}, {at(2026, 9, 30), 0, 0, 0}, {at(2026, 11, 8), 0, 1, 0}});
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::English, QLocale::UnitedKingdom),
                               QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        // The locale has to be in place before the dialog opens, because the rows are filled with
        // formatted dates on opening.
        QLocale::setDefault(locale);
        plat::Clock::runUntilIdle(0);
        openStats();
        for (int m = 0; m < 2; ++m) {
            auto* combo = qobject_cast<QComboBox*>(d->lstDait(m)->widget());
            ASSERT_NE(combo, nullptr);
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            // The style is asked for the text field alone, since the frame and the drop-down arrow
            // take part of the pop-up's width.
            const int room =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
            ASSERT_EQ(rows(m).size(), 3);
            for (const QString& day : rows(m))
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(day), room) << day.toStdString();
        }
        // The days behind the rows must be the same in each locale and in date order, although the
        // eggs were loaded out of order.
        EXPECT_EQ(d->dayStarts(), (std::vector<double>{at(2026, 9, 30, 0), at(2026, 11, 8, 0), at(2026, 12, 26, 0)}));
        // Escape closes this dialog, so the next round builds its rows again under the next
        // locale.
        d->keyDown(QString(QChar(27)));
    }
}

// The days hold one, two and two eggs. Eggs at the first and the last second of a day are among
// them, so a range that cut off either end would miscount.
TEST_F(StreetStats, TheRangeRunsFromTheFirstDayToTheEndOfTheLastAndStaysInOrder) {
    loadRecords({{at(2024, 3, 1, 0), 0, 1, 1},
                 {at(2024, 3, 2, 23, 59, 59), 0, 0, 0},
                 {at(2024, 3, 2, 6), 0, 0, 1},
                 {at(2024, 3, 4, 12), 0, 1, 0},
                 {at(2024, 3, 4, 13), 0, 1, 1}});
    openStats();
    ASSERT_EQ(rows(0).size(), 3);
    struct Case {
        const char* what;
        int menu, row;
        // The rows both menus should show after the choice, including the one that was not
        // touched.
        int from, to;
        const char* eggs;
    };
    // The rows run on one dialog and each starts from the range the previous one left. After "the
    // last day counts whole" both menus stand on row 1; choosing row 2 as the first day then drags
    // the last day along to row 2, which leaves the two eggs of that day.
    const Case table[] = {
        {"one day", 1, 1, 0, 1, "3"},
        {"the last day counts whole", 0, 1, 1, 1, "2"},
        {"a first day after the last moves the last", 0, 2, 2, 2, "2"},
        {"a last day before the first moves the first", 1, 0, 0, 0, "1"},
        {"every day", 1, 2, 0, 2, "5"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        d->lstDait(c.menu)->setListIndex(c.row);
        EXPECT_EQ(d->lstDait(0)->ListIndex(), c.from);
        EXPECT_EQ(d->lstDait(1)->ListIndex(), c.to);
        EXPECT_EQ(count(), c.eggs);
    }
}

TEST_F(StreetStats, SharesDrawBarsOnTheBaseLineWithTheirPercentages) {
    // Without the target 2 of 3 judged right, with it 3 of 3; on the second day only eggs
    // without the target.
    loadRecords({{at(2024, 5, 1), 0, 0, 0},
                 {at(2024, 5, 1), 0, 0, 1},
                 {at(2024, 5, 1), 0, 1, 1},
                 {at(2024, 5, 1), 0, 1, 1},
                 {at(2024, 5, 1), 0, 1, 1},
                 {at(2024, 5, 2), 0, 0, 0}});
    openStats();
    // The bars stand on the dividing line, so heights and tops are measured from its Top and not
    // from a fixed number.
    const int base = d->recDiv(0)->Top;
    struct Bar {
        int height;
        const char* label;
    };
    // Checks the four bars in share order: no target, had target, correct, all errors. A bar grows
    // upward, so its Top is the base less its height, and its label sits 5 pixels above that.
    auto expectBars = [&](const Bar(&bars)[4]) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d->recStat(i)->Height.get(), bars[i].height);
            EXPECT_EQ(d->recStat(i)->Top.get(), base - bars[i].height);
            EXPECT_EQ(d->lblStat(i)->Text.get(), QString::fromLatin1(bars[i].label));
            EXPECT_EQ(d->lblStat(i)->Top.get(), base - bars[i].height - d->lblStat(i)->Height - 5);
        }
    };
    {
        SCOPED_TRACE("both days: 2/3, 3/3, 5/6 correct, 1/6 errors");
        // A full bar is 200 pixels. Heights are cut down to whole pixels while labels are rounded:
        // 2/3 gives 133.3, so 133 pixels, but 66.7 percent reads "67%".
        expectBars({{133, "67%"}, {200, "100%"}, {166, "83%"}, {33, "17%"}});
        EXPECT_EQ(count(), "6");
    }
    {
        SCOPED_TRACE("the second day: nothing with the target to count");
        // The last day already stands on row 1, so moving the first day there leaves the second
        // day alone.
        d->lstDait(0)->setListIndex(1);
        // A share of nothing has an empty label, while a real share of zero reads "0%". Here no
        // egg had the target, but one egg was judged and none was wrong.
        expectBars({{200, "100%"}, {0, ""}, {200, "100%"}, {0, "0%"}});
        EXPECT_EQ(count(), "1");
    }
    EXPECT_EQ(d->recStat(0)->Top.get(), 147) << "a full bar reaches the line at full height";
}

// Pitches 0, 5 and 9 are reached. Pitch 3 has a record but no level, so no step may stop on it.
TEST_F(StreetStats, ArrowsAndArrowKeysStepOverThePitchesReached) {
    modScores::iSwyLevels(5) = 1; // reached, never recorded
    modScores::iSwyLevels(9) = 4;
    loadRecords({{at(2024, 6, 1), 0, 0, 0}, {at(2024, 6, 2), 9, 1, 1}, {at(2024, 6, 3), 3, 1, 1}});
    openStats();
    using K = plat::Keyboard::Code;
    // The arrow keys arrive as the control characters 28 to 31, left, right, up and down. The key
    // text alone does not step; the held state given to keyWithHeld does.
    const QString left = QString(QChar(28)), right = QString(QChar(29));
    struct Case {
        const char* what;
        std::function<void()> act;
        // The pitch expected afterwards. Each row steps on from the pitch of the row before, so
        // the rows can't be reordered. With both arrows held the step starts at 5, where right
        // leads to 9 and left would lead to 0, which shows which arrow won.
        int pitch;
    };
    // clang-format off
    const Case table[] = {
        {"right arrow", [&] { testsupport::click(d, d->cnvArrow(1), 20, 13); }, 5},
        {"right arrow again", [&] { testsupport::click(d, d->cnvArrow(1), 20, 13); }, 9},
        {"right arrow wraps", [&] { testsupport::click(d, d->cnvArrow(1), 20, 13); }, 0},
        {"left arrow wraps", [&] { testsupport::click(d, d->cnvArrow(0), 20, 13); }, 9},
        {"released off the arrow", [&] { pressReleaseAt(d, d->cnvArrow(0), 42, 13); }, 9},
        {"left arrow key", [&] { keyWithHeld(left, {K::Left}); }, 5},
        {"right arrow key", [&] { keyWithHeld(right, {K::Right}); }, 9},
        {"any key with the left arrow held", [&] { keyWithHeld("a", {K::Left}); }, 5},
        {"both held: the right arrow wins", [&] { keyWithHeld("a", {K::Left, K::Right}); }, 9},
        {"a key with no arrow held", [&] { keyWithHeld("a", {}); }, 9},
        {"Return", [&] { keyWithHeld("\r", {}); }, 9},
        {"up arrow", [&] { keyWithHeld(QString(QChar(30)), {K::Up}); }, 9},
    };
    // clang-format on
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(d->pitchShowing(), c.pitch);
        EXPECT_EQ(d->cnvEgg->Backdrop.get(), w->welEggUp(c.pitch)->Image.get());
        // Whatever was done, the arrow must be back to its released picture, also after a release
        // beside it.
        EXPECT_EQ(d->cnvArrow(0)->Backdrop.get(), imgArrowLeftYUp());
        EXPECT_FALSE(d->isClosed());
    }
    // The pitch reached without records: one empty row in each menu, nothing counted.
    keyWithHeld(left, {K::Left});
    // The table ended on pitch 9, so one step left reaches pitch 5.
    ASSERT_EQ(d->pitchShowing(), 5);
    EXPECT_EQ(rows(0), QStringList{QString()});
    EXPECT_EQ(rows(1), QStringList{QString()});
    EXPECT_EQ(count(), "0");
    // With nothing judged no share exists, so the labels are empty rather than "0%".
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d->recStat(i)->Height.get(), 0);
        EXPECT_EQ(d->lblStat(i)->Text.get(), QString());
    }
}

TEST_F(StreetStats, PressedPicturesAndTheWaysToClose) {
    loadRecords({{at(2024, 6, 1), 0, 0, 0}});
    openStats();
    // The pressed picture shows from the press until the release. Only pitch 0 is reached here, so
    // the step that follows comes back to it.
    d->mousePress(d->cnvArrow(1)->Left + 5, d->cnvArrow(1)->Top + 5);
    EXPECT_EQ(d->cnvArrow(1)->Backdrop.get(), imgArrowRightYDn());
    d->mouseRelease(d->cnvArrow(1)->Left + 5, d->cnvArrow(1)->Top + 5);
    EXPECT_EQ(d->cnvArrow(1)->Backdrop.get(), imgArrowRightYUp());

    d->mousePress(d->cnvCancel->Left + 20, d->cnvCancel->Top + 30);
    EXPECT_EQ(d->cnvCancel->Backdrop.get(), imgEggOffDn());
    // Row 60 is just below the picture, as a release at row 59 further down still closes the
    // dialog. A release outside restores the picture and gives the press up.
    d->mouseRelease(d->cnvCancel->Left + 20, d->cnvCancel->Top + 60);
    EXPECT_EQ(d->cnvCancel->Backdrop.get(), imgEggOff());
    EXPECT_FALSE(d->isClosed());
    pressReleaseAt(d, d->cnvCancel, 39, 59);
    EXPECT_TRUE(d->isClosed());

    struct Case {
        const char* what;
        std::function<void(dlgStrollwayStats*)> close;
    };
    // clang-format off
    const Case ways[] = {
        {"Escape", [](dlgStrollwayStats* s) { EXPECT_FALSE(s->keyDown(QString(QChar(27)))); }},
        {"Escape with an arrow held", [&](dlgStrollwayStats* s) {
             // A second pitch has to be reached here. With pitch 0 alone a step would return to 0,
             // and the check below could not tell a step from none.
             modScores::iSwyLevels(4) = 1;
             plat::Keyboard::setHeld(plat::Keyboard::Right, true);
             s->keyDown(QString(QChar(27)));
             plat::Keyboard::setHeld(plat::Keyboard::Right, false);
             EXPECT_EQ(s->pitchShowing(), 0) << "no step follows";
         }},
        {"a close request", [](dlgStrollwayStats* s) { s->Event_CloseRequest(); }},
    };
    // clang-format on
    for (const Case& c : ways) {
        SCOPED_TRACE(c.what);
        // Lets pending work of the closed dialog run out before the next one is opened.
        plat::Clock::runUntilIdle(0);
        openStats();
        c.close(d);
        EXPECT_TRUE(d->isClosed());
    }
}

namespace {
// A track record as the file holds it: the time stamp, then CurrentPitch, CurrentEgg,
// TotPitchLevs, EggLevel, EggClix, HadTarget, PlayerAnswer and four more fields.
QByteArray trackRecord(double when, int pitch, int had, int answer) {
    QByteArray b(52, '\0');
    quint64 bits;
    // The double's bits are copied into an integer first, because the byte order is swapped on
    // integers.
    std::memcpy(&bits, &when, 8);
    qToBigEndian(bits, b.data());
    const int fields[11] = {pitch, 2, 0, 5, 1, had, answer, 0, 1, 0, 1};
    for (int i = 0; i < 11; ++i) qToBigEndian<qint32>(fields[i], b.data() + 8 + 4 * i);
    return b;
}
} // namespace

TEST_F(StreetStats, TheGameStatisticsItemOpensNothingWithoutATrackAndSurvivesADamagedOne) {
    // Queues the reply for the message box that is about to come, since nobody is there to press
    // its button.
    answer(1);
    EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuSwyStats")));
    expectBox("There are no statistics to show.", 64, "Pitch Statistics");
    EXPECT_EQ(dlgStrollwayStats::existing(), nullptr);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two records are whole, those of July 1 and July 2. The others each break one thing: a pitch
    // outside 0 to 11 on either side, flags other than 0 and 1, a time that is no number or far
    // out of range, and a last record cut off after 30 of its 52 bytes.
    QByteArray track = trackRecord(at(2024, 7, 1), 0, 1, 1) + trackRecord(at(2024, 7, 1), 99, 0, 0) +
                       trackRecord(at(2024, 7, 1), -1, 0, 0) + trackRecord(at(2024, 7, 1), 0, 7, 7) +
                       trackRecord(nan, 0, 0, 0) + trackRecord(1e300, 0, 0, 0) + trackRecord(at(2024, 7, 2), 0, 0, 1) +
                       trackRecord(at(2024, 7, 3), 0, 0, 0).left(30);
    testsupport::writeAll(prefs() + "/QRVStrollwayStatTrack", track);
    QString shown;
    QStringList days;
    // The menu command shows the dialog modally, so the checks run inside this responder. It
    // copies out what it needs and then closes the dialog, which lets the command return.
    plat::Window::setModalResponder([&](plat::Window* win) {
        auto* s = dynamic_cast<dlgStrollwayStats*>(win);
        ASSERT_NE(s, nullptr);
        shown = s->lblGameQty->Text;
        for (int i = 0; i < s->lstDait(0)->ListCount(); ++i) days << s->lstDait(0)->List(i);
        s->keyDown(QString(QChar(27)));
    });
    EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuSwyStats")));
    // One egg on each of the two days: bad records are skipped one by one and don't stop the
    // reading of those after them.
    EXPECT_EQ(shown, "2");
    EXPECT_EQ(days, (QStringList{"7/1/24", "7/2/24"}));
    // The one box is the earlier message about missing statistics; the damaged track adds none.
    EXPECT_EQ(boxes.size(), 1u);
}

// A request to quit at any point of Game Statistics or of the export over a track (the read,
// the table built from it, the dialog's counting, the export's lines): nothing opens, no part of
// the track replaces the statistics loaded before, no box comes and nothing is written. Without a request the
// dialog counts every egg and the export holds every record.
TEST_F(StreetStats, AQuitRequestAtAnyPointOfTheStatisticsOrTheExportShowsAndWritesNothing) {
    constexpr int kEggs = 30000; // 1.5 MB, a set of five eggs a minute over some days
    QByteArray track;
    // The target flag changes with every egg and the answer with every second one, so each four
    // eggs in a row cover all four combinations.
    for (int e = 0; e < kEggs; ++e) track += trackRecord(at(2024, 7, 1) + 60 * (e / 5), 0, e % 2, (e / 2) % 2);
    testsupport::writeAll(prefs() + "/QRVStrollwayStatTrack", track);
    // The preferences folder as it stands before any command, to compare with after each stop and
    // at the end.
    const auto files = testsupport::folderFiles(prefs());
    QString counted;
    plat::Window::setModalResponder([&](plat::Window* win) {
        counted = dynamic_cast<dlgStrollwayStats*>(win)->lblGameQty->Text;
        win->Close();
    });
    for (const char* item : {"mnuSwyStats", "mnuPitchStatExport"}) {
        SCOPED_TRACE(item);
        int stops = 0;
        // Each round lets the request come one check later, until the command finishes before it
        // comes. Inside this loop at is that counter and hides the date helper of the same name.
        for (int at = 1;; ++at) {
            SCOPED_TRACE(at);
            // A table of one row with a marker in it, set anew each round. If it is still there
            // after a stop, nothing has replaced it.
            modScores::dSwyStats = modVars::DblArray2(0, 11);
            modScores::dSwyStats(0, 0) = 7; // loaded before
            counted.clear();
            boxes.clear();
            answer(1);
            testsupport::QuitAt quit(at);
            EXPECT_TRUE(w->triggerMenu(QString::fromLatin1(item)));
            // The request never came, so this round ran the command to its end, and the checks
            // after the loop look at its result.
            if (!quit.came()) break;
            ++stops;
            // A stopped command leaves the queued reply unused; left there, it could answer a box
            // of a later round.
            replies.clear();
            EXPECT_TRUE(counted.isEmpty()) << "no dialog";
            EXPECT_TRUE(boxes.empty());
            // The statistics loaded before, or (stopped in the dialog) the whole track.
            if (modScores::dSwyStats.UBound(1) != kEggs - 1) {
                EXPECT_EQ(modScores::dSwyStats.UBound(1), 0);
                EXPECT_EQ(modScores::dSwyStats(0, 0), 7);
            }
            EXPECT_EQ(testsupport::folderFiles(prefs()), files);
            EXPECT_TRUE(testsupport::folderFiles(desktop()).empty()) << "no export of part of the records";
            // Clears away a dialog closed by the stop, so the next round starts without it.
            plat::flushClosedWindows();
            ASSERT_LT(at, 200) << "the command never ends";
        }
        EXPECT_GT(stops, 10) << "the table's build and the counting check as they go";
        EXPECT_EQ(modScores::dSwyStats.UBound(1), kEggs - 1);
        // Only the statistics command opens the dialog, so only there is a count to compare.
        if (QLatin1String(item) == QLatin1String("mnuSwyStats")) { EXPECT_EQ(counted, QString::number(kEggs)); }
    }
    const auto exported = testsupport::folderFiles(desktop());
    ASSERT_EQ(exported.size(), 1u);
    // The export has one line more than there are records.
    EXPECT_EQ(exported.begin()->second.count('\n'), kEggs + 1);
    EXPECT_EQ(testsupport::folderFiles(prefs()), files);
}

// A request to quit while a pitch step counts the next pitch's days: the dialog keeps showing
// the pitch it showed.
TEST_F(StreetStats, AQuitRequestDuringAPitchStepKeepsThePitchShown) {
    modScores::iSwyLevels(3) = 1;
    modScores::dSwyStats = modVars::DblArray2(9999, 11);
    // Both pitches get 5000 eggs spread over the same twenty days, enough work for a step to be
    // interrupted several times.
    for (int r = 0; r < 10000; ++r) {
        modScores::dSwyStats(r, 0) = at(2024, 7, 1 + r % 20);
        modScores::dSwyStats(r, 1) = r < 5000 ? 0 : 3;
    }
    openStats();
    const QStringList days = rows(0);
    ASSERT_EQ(days.size(), 20);
    int stops = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        bool came = false;
        {
            testsupport::QuitAt quit(at);
            keyWithHeld(QString(QChar(29)), {plat::Keyboard::Right});
            came = quit.came();
        }
        if (!came) break;
        ++stops;
        // The step has to finish counting the new pitch before it changes anything on show: the
        // pitch, its picture, the days and the count all stay together.
        EXPECT_EQ(d->pitchShowing(), 0);
        EXPECT_EQ(d->cnvEgg->Backdrop.get(), w->welEggUp(0)->Image.get());
        EXPECT_EQ(rows(0), days);
        EXPECT_EQ(count(), "5000");
        ASSERT_LT(at, 100);
    }
    EXPECT_GT(stops, 1) << "the days are counted with checks as they go";
    // The last round ran without a request, so its step went through to pitch 3.
    EXPECT_EQ(d->pitchShowing(), 3);
    EXPECT_EQ(count(), "5000");
}

TEST_F(StreetStats, DesignPicturesFitAndEachCaptionNamesTheShareOfTheBarAboveIt) {
    loadRecords({{at(2024, 6, 1), 0, 0, 0}});
    openStats();
    EXPECT_EQ(d->BackColor, QColor(248, 195, 0));
    for (plat::Canvas* c : {d->cnvEgg, d->cnvArrow(0), d->cnvArrow(1), d->cnvCancel}) {
        ASSERT_TRUE(c->Backdrop.get()) << c->Name().toStdString();
        // A backdrop of another size than its canvas would be cut off or leave a gap.
        EXPECT_EQ(QSize(c->Backdrop.get()->Width(), c->Backdrop.get()->Height()), QSize(c->Width, c->Height))
            << c->Name().toStdString() << c->Index;
    }
    // These four stay hidden and serve only as holders of pictures.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(d->welArrow(i)->Visible);
        EXPECT_TRUE(d->welArrow(i)->Image.get());
    }
    // Share order of the statistics: no target, had target, correct, all errors.
    const char* names[] = {"No target", "Had target", "Correct", "All errors"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d->lblStat(i)->Left.get(), d->recStat(i)->Left.get());
        // The caption is found by its left edge and not by its index, as the captions need not be
        // numbered in the order of the bars. If none lines up, under stays -1 and the test stops.
        int under = -1;
        for (int k = 0; k < 4; ++k)
            if (d->lblStatTag(k)->Left == d->recStat(i)->Left.get()) under = k;
        ASSERT_GE(under, 0);
        EXPECT_EQ(d->lblStatTag(under)->Text.get(), QString::fromLatin1(names[i]));
    }
}

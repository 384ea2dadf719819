/*
 * Compares number masks, string conversions, dates and seeded random draws with literal expected
 * values. Two of the date tests change state that outlives them, the default QLocale and the
 * source of the current time, and put it back by hand. The checks are EXPECT rather than ASSERT,
 * so a mismatch is reported and the test still reaches the lines that restore.
 */
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Random.h"
#include <QLocale>
#include <gtest/gtest.h>
#include <set>

using namespace plat;

TEST(FormatTest, MasksOfTheGames) {
    // A # drops a zero that a 0 keeps, so 0 gives "" with #,###,### while 0.4 gives "0" with ##0.
    // Halves round away from zero: 2.5 to 3, -2.5 to -3. The double nearest 0.285 lies just below
    // it, so .29 needs rounding by the decimal value, not the exact binary one.
    struct Case {
        double v;
        const char* mask;
        const char* text;
    } cases[] = {
        {1234567, "#,###,###", "1,234,567"},
        {0, "#,###,###", ""},
        {999, "#,###,###", "999"},
        {1000, "#,###", "1,000"},
        {12345678901, "#,###,###,###", "12,345,678,901"},
        {1234.5, "###,###,###", "1,235"},
        {66.67, "##0", "67"},
        {0.4, "##0", "0"},
        {0.25, "#.0%", "25.0%"},
        {0, "#.0%", ".0%"},
        {0.004, "#.0%", ".4%"},
        {3.2, "#.00", "3.20"},
        {0.456, "#.00", ".46"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        {0.285, "#.00", ".29"},
        {-1.5, "-#.00", "-1.50"},
        {1.5, "-#.00", "1.50"},
        {7, "Level 0", "Level 7"},
        {0.999, "#.00", "1.00"},
    };
    for (auto c : cases) EXPECT_EQ(Format(c.v, c.mask), c.text) << c.v << " with " << c.mask;
}

TEST(FormatTest, StrValChrAsc) {
    EXPECT_EQ(Str(12), "12");
    EXPECT_EQ(Str(-3.0), "-3");
    EXPECT_EQ(Str(1.5), "1.5");
    EXPECT_EQ(Val("  42abc"), 42);
    // Reading stops at the first character that cannot continue the number: -1.25 times 100, and
    // the x is dropped.
    EXPECT_EQ(Val("-1.25e2x"), -125);
    EXPECT_EQ(Val(".5"), 0.5);
    EXPECT_EQ(Val("abc"), 0);
    EXPECT_EQ(Val("-"), 0);
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc(""), 0);
    // This code point lies above 0xFFFF and needs several code units in UTF-8 or UTF-16, so Asc
    // must give the whole character, not its first unit.
    EXPECT_EQ(Asc(Chr(0x1F3B5)), 0x1F3B5);
}

TEST(DateTest, TotalSecondsCountFrom1904LocalTime) {
    EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0);
    EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401);
    Date d(2009, 3, 5, 14, 7, 9);
    EXPECT_EQ(d.Year(), 2009);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 5);
    EXPECT_EQ(d.Hour(), 14);
    EXPECT_EQ(d.Minute(), 7);
    EXPECT_EQ(d.Second(), 9);
    // Sunday counts as 1, so Thursday is 5, where QDate::dayOfWeek gives 4.
    EXPECT_EQ(d.DayOfWeek(), 5) << "a Thursday";
    EXPECT_EQ(d.ShortDate(), "03/05/2009");
    EXPECT_EQ(d.ShortTime(), "14:07");
    // Too large for a signed 32-bit count, and the half second must survive the trip through
    // QDateTime. A half is exact in binary, so plain equality holds.
    Date frac(3500000000.5);
    EXPECT_EQ(Date::fromQDateTime(frac.toQDateTime()).TotalSeconds(), 3500000000.5);
}

TEST(DateTest, ShortDateParsesBackToTheStartOfItsDay) {
    Date d(2026, 12, 21, 18, 30, 0);
    bool ok = false;
    Date back = Date::fromShortDate(d.ShortDate(), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.TotalSeconds(), Date(2026, 12, 21).TotalSeconds());
    // Month 13 and 30 February have the right shape but name no day, so the calendar is checked as
    // well as the pattern.
    for (const char* bad : {"", "13/01/2020", "02/30/2020", "1.2.2020", "ab/cd/efgh"}) {
        Date::fromShortDate(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
    EXPECT_EQ(d.addDays(11).ShortDate(), "01/01/2027");
}

TEST(DateTest, LocaleShortDateFollowsTheLocale) {
    const QLocale before;
    const Date d(2024, 3, 5, 23, 59, 0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(d.LocaleShortDate(), "3/5/24");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(d.LocaleShortDate(), "05.03.24");
    EXPECT_EQ(Date(0.0).LocaleShortDate(), "01.01.04");
    QLocale::setDefault(QLocale::c()); // no language set: digits, not "5 Mar 2024"
    EXPECT_EQ(d.LocaleShortDate(), "03/05/24");
    QLocale::setDefault(before);
}

TEST(DateTest, NowComesThroughTheSeam) {
    Date::setNowSource([] { return QDateTime(QDate(2012, 11, 10), QTime(8, 0)); });
    // The time is taken at construction: the source is reset before the checks, and they still see
    // 2012.
    Date now;
    Date::setNowSource(nullptr);
    EXPECT_EQ(now.ShortDate(), "11/10/2012");
    EXPECT_EQ(now.Hour(), 8);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = a.InRange(-2, 3);
        EXPECT_EQ(v, b.InRange(-2, 3));
        seen.insert(v);
        double x = a.Number();
        // Drawn only to keep b in step with a; without it the next InRange values would differ.
        b.Number();
        EXPECT_TRUE(x >= 0 && x < 1);
    }
    // Both ends of the range can be drawn.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(a.InRange(5, 5), 5);
    // An upper bound below the lower one gives the lower one.
    EXPECT_EQ(a.InRange(5, 1), 5);
}

#pragma once
// Dates as total seconds since 1904-01-01 00:00:00 local time, with fractions.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace plat {

class Date {
public:
    Date(); // now (through the clock seam)
    explicit Date(double totalSeconds);
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static Date fromShortDate(const QString& text, bool* ok = nullptr); // start of that day

    double TotalSeconds() const { return secs_; }
    void setTotalSeconds(double s) { secs_ = s; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;     // 1 Sunday .. 7 Saturday
    QString ShortDate() const; // fixed form "MM/DD/YYYY", no comma, parses back
    QString ShortTime() const; // "HH:MM"
    // The date in the user's locale short form (QLocale's default: the system's unless the
    // program sets one), for display only; it need not parse back.
    QString LocaleShortDate() const;
    QDateTime toQDateTime() const;
    static Date fromQDateTime(const QDateTime& dt);
    Date addDays(int days) const; // by the calendar, same time of day
    bool operator<(const Date& o) const { return secs_ < o.secs_; }
    bool operator==(const Date& o) const { return secs_ == o.secs_; }

    // Tests pin "now" (a QDateTime-producing function); nullptr restores the real clock.
    static void setNowSource(std::function<QDateTime()> fn);
private:
    double secs_ = 0;
};

double Microseconds(); // monotonic, for measurements
int64_t Ticks();       // 1/60 s since start, as the classic Ticks

} // namespace plat

#include "DateTime.h"
#include "Timer.h"
#include <QLocale>
#include <QRegularExpression>
#include <chrono>
#include <cmath>

namespace plat {

// Total seconds count the local wall-clock time since 1904-01-01 00:00:00: every calendar day
// is 86,400 seconds long, so a day always starts at a whole multiple of 86,400.
namespace {
std::function<QDateTime()> g_now;

const QDateTime& epochUtc() {
    static const QDateTime e(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    return e;
}

// The wall-clock fields of `secs`, read as UTC so no clock change can skip or double them.
QDateTime naive(double secs) {
    double whole = std::floor(secs);
    return epochUtc().addSecs(static_cast<qint64>(whole));
}

double fromFields(const QDate& d, const QTime& t) {
    QDateTime dt(d, QTime(t.hour(), t.minute(), t.second()), Qt::UTC);
    double s = static_cast<double>(epochUtc().secsTo(dt));
    return s + t.msec() / 1000.0;
}
} // namespace

Date::Date() {
    QDateTime now = g_now ? g_now() : QDateTime::currentDateTime();
    *this = fromQDateTime(now);
}

Date::Date(double totalSeconds) : secs_(totalSeconds) {}

Date::Date(int year, int month, int day, int hour, int minute, int second) {
    QDate d(year, month, day);
    if (!d.isValid()) d = QDate(1904, 1, 1);
    secs_ = fromFields(d, QTime(0, 0)) + hour * 3600.0 + minute * 60.0 + second;
}

Date Date::fromShortDate(const QString& text, bool* ok) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    auto m = re.match(text);
    bool good = false;
    Date out(0.0);
    if (m.hasMatch()) {
        int mo = m.captured(1).toInt(), da = m.captured(2).toInt(), yr = m.captured(3).toInt();
        if (m.captured(3).size() == 2) yr += 2000;
        QDate d(yr, mo, da);
        if (d.isValid()) {
            out.secs_ = fromFields(d, QTime(0, 0));
            good = true;
        }
    }
    if (ok) *ok = good;
    return out;
}

int Date::Year() const { return naive(secs_).date().year(); }
int Date::Month() const { return naive(secs_).date().month(); }
int Date::Day() const { return naive(secs_).date().day(); }
int Date::Hour() const { return naive(secs_).time().hour(); }
int Date::Minute() const { return naive(secs_).time().minute(); }
int Date::Second() const { return naive(secs_).time().second(); }
int Date::DayOfWeek() const { return naive(secs_).date().dayOfWeek() % 7 + 1; }

QString Date::ShortDate() const {
    QDate d = naive(secs_).date();
    return QStringLiteral("%1/%2/%3")
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.day(), 2, 10, QChar('0'))
        .arg(d.year(), 4, 10, QChar('0'));
}

QString Date::ShortTime() const {
    QTime t = naive(secs_).time();
    return QStringLiteral("%1:%2").arg(t.hour(), 2, 10, QChar('0')).arg(t.minute(), 2, 10, QChar('0'));
}

QString Date::LocaleShortDate() const {
    const QLocale locale;
    const QDate day = naive(secs_).date();
    // Where the short form spells the month out (with no language set Qt writes "26 Dec 2026"),
    // it is too wide for the date lists and score tables: write the digits instead.
    if (locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("MMM")))
        return day.toString(QStringLiteral("MM/dd/yy"));
    return locale.toString(day, QLocale::ShortFormat);
}

QDateTime Date::toQDateTime() const {
    QDateTime n = naive(secs_);
    double frac = secs_ - std::floor(secs_);
    QTime t = n.time().addMSecs(static_cast<int>(frac * 1000.0));
    return QDateTime(n.date(), t); // local time
}

Date Date::fromQDateTime(const QDateTime& dt) {
    QDateTime local = dt.toLocalTime();
    return Date(fromFields(local.date(), local.time()));
}

Date Date::addDays(int days) const { return Date(secs_ + 86400.0 * days); }

void Date::setNowSource(std::function<QDateTime()> fn) { g_now = std::move(fn); }

double Microseconds() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<double>(duration_cast<nanoseconds>(steady_clock::now() - start).count()) / 1000.0;
}

int64_t Ticks() { return Clock::now() * 60 / 1000; }

} // namespace plat

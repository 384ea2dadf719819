/*
 * Turns stored doubles into what the score and statistics dialogs show. For statistics,
 * splitByPitch sorts the raw records into a list per pitch, playDays finds the days in such a
 * list, countRange counts the eggs between two of those days, and shares and statBar turn the
 * counts into fractions and pixels. The two loops that may be long give up with nothing when a
 * quit is requested, so callers must test their results. High-score rows take a separate path
 * through storedWhole and scoreRowTexts.
 */
#include "street/StrollwayStats.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Signals.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace strollway {

int scoreTable(bool randomPitches, int currentPitch) {
    if (randomPitches) return kRandomPitchTable;
    return currentPitch >= 0 && currentPitch < 12 ? currentPitch : 0;
}

int storedWhole(double v) {
    if (!std::isfinite(v)) return 0;
    const double whole = std::trunc(v);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    if (whole < double(std::numeric_limits<int32_t>::min()) || whole > double(std::numeric_limits<int32_t>::max()))
        return 0;
    return int(whole);
}

// The limit in seconds is roughly 3,170 years either side of zero.
bool isDate(double when) { return std::isfinite(when) && std::fabs(when) < 1.0e11; }

ScoreRowTexts scoreRowTexts(double when, double score, double road) {
    const int points = storedWhole(score);
    // Tested after the fraction is dropped, so a stored 0.9 also gives an empty row.
    if (points <= 0) return {};
    return {isDate(when) ? plat::Date(when).LocaleShortDate() : QString(),
            plat::Format(points, QStringLiteral("#,###,###")), QString::number(storedWhole(road))};
}

namespace {
// A record or an entry costs some tens of nanoseconds to split, a few hundred to date: a check
// comes every millisecond or so.
constexpr int kPerCheck = 4096;
} // namespace

std::optional<PitchEntries> splitByPitch(const modVars::DblArray2& records) {
    PitchEntries out;
    for (int r = 0; r <= records.UBound(1); ++r) {
        if (r % kPerCheck == 0 && plat::Signals::quitRequested()) return std::nullopt;
        const double pitch = records(r, 1), had = records(r, 6), when = records(r, 0);
        // The pitch test is written as a negated range so that a NaN, which fails every
        // comparison, is left out too.
        if (!(pitch >= 0 && pitch < 12) || !(had == 0 || had == 1) || !isDate(when)) continue;
        const double answer = records(r, 7);
        // An answer other than 0 or 1 becomes -1, which equals neither class: countRange counts
        // that egg as judged but not as right.
        out[int(pitch)].push_back({when, int(had), answer == 1 ? 1 : answer == 0 ? 0 : -1});
    }
    return out;
}

double dayStart(double when) {
    const plat::Date d(when);
    return plat::Date(d.Year(), d.Month(), d.Day()).TotalSeconds();
}

std::optional<std::vector<double>> playDays(const std::vector<StatEntry>& entries) {
    std::vector<double> days;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i % kPerCheck == 0 && plat::Signals::quitRequested()) return std::nullopt;
        // Entries come mostly in date order: a day is kept once for each run of its entries,
        // so the sort below has few to order and takes no time worth a check.
        const double day = dayStart(entries[i].when);
        // Compares with the last day only, so days A, A, B, A leave A, B, A; the sort and unique
        // below reduce that to A, B.
        if (days.empty() || days.back() != day) days.push_back(day);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

// A class with no eggs stays empty, which also avoids dividing by zero. Judged {4, 6} with right
// {3, 3} gives 0.75, 0.5, 0.6 and 0.4.
std::array<std::optional<double>, 4> StatCounts::shares() const {
    std::array<std::optional<double>, 4> s;
    for (int c = 0; c < 2; ++c)
        if (judged[c] > 0) s[c] = double(right[c]) / judged[c];
    if (total() > 0) {
        s[2] = double(right[0] + right[1]) / total();
        s[3] = 1.0 - *s[2];
    }
    return s;
}

StatCounts countRange(const std::vector<StatEntry>& entries, double firstDay, double lastDay) {
    // Adds a calendar day and not 24 hours, as a local day can be longer or shorter when clocks
    // change. Both arguments are expected to be starts of days, as playDays returns them.
    const double end = plat::Date(lastDay).addDays(1).TotalSeconds();
    StatCounts c;
    for (const StatEntry& e : entries) {
        if (e.when < firstDay || e.when >= end) continue;
        // hadTarget serves as the index, which is why splitByPitch lets only 0 and 1 through.
        ++c.judged[e.hadTarget];
        if (e.hadTarget == e.answer) ++c.right[e.hadTarget];
    }
    return c;
}

// A share of 0.75 on a base of 200 is 150 high with its top at 50; a label 15 high then starts at
// 30. Without a share the height is 0 and the top lies on the base line.
StatBar statBar(std::optional<double> share, int baseTop, int labelHeight) {
    StatBar b;
    if (share) {
        const double percent = *share * 100.0;
        b.height = int(percent * 2.0);
        b.label = plat::Format(percent, QStringLiteral("##0")) + QLatin1Char('%');
    }
    b.top = baseTop - b.height;
    b.labelTop = b.top - labelHeight - 5;
    return b;
}

int incrementPitch(int from, int step, const modVars::IntArray1& levels) {
    int p = from;
    // With a step of 1 or -1, twelve steps come back to the start, so the search ends even when no
    // pitch has a level.
    for (int k = 0; k < 12; ++k) {
        p += step;
        if (p < 0) p = 11;
        if (p > 11) p = 0;
        if (levels(p) >= 1) return p;
    }
    return from;
}

} // namespace strollway

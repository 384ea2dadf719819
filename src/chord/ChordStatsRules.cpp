/*
 * Turns the stored table of chord games into counts, bar geometry, texts and export lines, without
 * touching a window. calculate filters records by play day, gathers their hops and classifies them
 * through giveErrorType; its counts have the shapes that stackBar, legendTexts and confusionList
 * take. Stored numbers pass through wholeNumber, chordId or dayOf first, so a damaged value
 * becomes a default or is skipped. Range positions refer to the list from playDays. No state is
 * kept here between calls, but the results depend on the shared modVars tables.
 */
#include "chord/ChordStatsRules.h"
#include "chord/ChordRules.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Signals.h"
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include <algorithm>
#include <cmath>

namespace chordstats {

// Indexed by Code, so the order of the captions must follow the enum.
const char* const kLegendCaptions[kCodes] = {"Exact match",    "Chroma only",      "Height only",
                                             "Structure only", "Height+structure", "No match"};
const char* const kExportCodeLines[kCodes] = {"0,correct answer",       "1,chroma",
                                              "2,height only",          "3,structure only",
                                              "4,height and structure", "5,incorrect answer"};

namespace {
bool playedRecord(const modVars::DblArray3& table, int r) { return isPlayedGame(table(r, 0, 0)); }
ChordProps propsOf(int chord) {
    return {modVars::KordProperties(chord, 0), modVars::KordProperties(chord, 1), modVars::KordProperties(chord, 2)};
}
std::array<int, 4> tonesOf(int chord) {
    return {modVars::KordTones(chord, 0), modVars::KordTones(chord, 1), modVars::KordTones(chord, 2),
            modVars::KordTones(chord, 3)};
}
} // namespace

// ---- response codes

int responseCode(bool sameChord, const ChordProps& p, const ChordProps& a, int heightTolerance) {
    if (sameChord) return Exact;
    int code = NoMatch;
    // Chroma is the weakest match: the tests below overwrite it. Equal chroma with a close height
    // but another structure ends as HeightOnly.
    if (p.chroma == a.chroma) code = ChromaOnly;
    // Widened to 64 bits before subtracting, so that extreme heights cannot overflow an int.
    const bool close = std::abs(qint64(p.height) - a.height) <= heightTolerance;
    const bool same = p.structure == a.structure;
    if (close && !same) code = HeightOnly;
    if (same && !close) code = StructureOnly;
    if (close && same) code = HeightAndStructure;
    return code;
}

int giveErrorType(int played, int answered) {
    // The ids index the property tables below, so the bounds are tested first.
    if (played < 0 || played >= kChords || answered < 0 || answered >= kChords) return -1;
    return responseCode(played == answered, propsOf(played), propsOf(answered), modVars::iChordHeightTolerance);
}

int wholeNumber(double v, int otherwise) { return chord::toInt32(v, otherwise); }

int chordId(double v) {
    const int id = chord::toInt32(v, -1);
    return id >= 0 && id < kChords ? id : -1;
}

bool dayOf(double totalSeconds, qint64& day) {
    // The bound keeps the quotient well inside qint64; NaN and infinities fail too, and day is
    // then left unchanged.
    if (!std::isfinite(totalSeconds) || std::abs(totalSeconds) > 1e15) return false;
    // floor, not truncation: a date of -1 second belongs to day -1, not to day 0.
    day = qint64(std::floor(totalSeconds / kSecondsPerDay));
    return true;
}

// ---- the records

bool isPlayedGame(double date) { return modScores::isPlayedChordDate(date); }

bool holdsNoGames(const modVars::DblArray3& table) {
    return table.UBound(1) < 0 || (table.UBound(1) == 0 && !playedRecord(table, 0));
}

int recordCount(const modVars::DblArray3& table) {
    int n = 0;
    for (int r = 0; r <= table.UBound(1); ++r) n += playedRecord(table, r) ? 1 : 0;
    return n;
}

// ---- play days and the range

std::vector<double> playDays(const modVars::DblArray3& table) {
    std::vector<qint64> days;
    for (int r = 0; r <= table.UBound(1); ++r) {
        qint64 d = 0;
        if (playedRecord(table, r) && dayOf(table(r, 0, 0), d)) days.push_back(d);
    }
    // Sorted first because unique drops only neighbouring duplicates; the positions of a Range
    // also rely on this order.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<double> out;
    out.reserve(days.size());
    for (qint64 d : days) out.push_back(double(d) * kSecondsPerDay);
    return out;
}

// Ten days give 4..9. An empty list gives 0..0, which then names no existing day.
Range defaultRange(int days) { return {std::max(days - 6, 0), std::max(days - 1, 0)}; }

bool backArrowOff(const Range& r, int) {
    const int w = r.to - r.from;
    // A step back would start at from - w, so from must be at least w: 4..9 is off, 5..10 may move
    // to 0..5. The second test serves a one-day range, where w is 0.
    return r.from < w || r.from <= 0;
}

bool forwardArrowOff(const Range& r, int days) {
    const int w = r.to - r.from;
    return r.to + w > days - 1 || r.to == days - 1;
}

Range stepRange(const Range& r, int direction) {
    const int w = r.to - r.from;
    // Ranges wider than a day share their end day after a step: 5..10 goes forward to 10..15. With
    // w at 0 that would stand still, so z moves it by one: 3..3 becomes 4..4. Nothing is clamped
    // here; the arrow tests tell beforehand whether the step fits.
    const int z = w == 0 ? 1 : 0;
    if (direction == 0) return {r.from - w - z, r.from - z};
    return {r.to + z, r.to + w + z};
}

// ---- the calculation

int Calculation::games() const { return int(selected - zeroScores / 2.0); }

std::optional<Calculation> calculate(const modVars::DblArray3& table, qint64 fromDay, qint64 toDay,
                                     const std::function<void(int)>& answer, const std::function<void()>& record) {
    struct Hop {
        int played, answered;
    };
    // A selected record costs a few microseconds, a hop some tens of nanoseconds: a check comes
    // every millisecond or two.
    constexpr int kRecordsPerCheck = 512;
    constexpr size_t kHopsPerCheck = size_t(1) << 16;
    Calculation c;
    // The hops are collected first because the tables' size depends on the highest chord, known
    // only after the last record.
    std::vector<Hop> hops;
    int done = 0;
    for (int r = 0; r <= table.UBound(1); ++r) {
        if (r % kRecordsPerCheck == 0 && plat::Signals::quitRequested()) return std::nullopt;
        qint64 day = 0;
        // dayOf must run before the range comparison, since it fills day.
        if (!playedRecord(table, r) || !dayOf(table(r, 0, 0), day) || day < fromDay || day > toDay) continue;
        ++c.selected;
        const int score = wholeNumber(table(r, 0, 1));
        if (score == 0) ++c.zeroScores;
        c.highestScore = std::max(c.highestScore, score);
        c.distance += wholeNumber(table(r, 0, 2));
        for (int s = 0; s < kSlots; ++s) {
            const int played = chordId(table(r, 1, s)), answered = chordId(table(r, 2, s));
            if (played >= 0 && answered >= 0) {
                hops.push_back({played, answered});
                const int level = std::clamp(wholeNumber(table(r, 3, s)), 0, kChords - 1);
                // Taking in the played id as well as the level guarantees a row for every
                // collected hop: level 10 with chord 12 played gives rows 0..12.
                c.highest = std::max({c.highest, level, played});
            }
            // Runs for left-out hops too, so the count ends at selected times kSlots.
            if (answer) answer(++done);
        }
        if (record) record();
    }
    c.errors.assign(size_t(c.highest) + 1, {});
    c.confusions.assign(size_t(c.highest) + 1, {});
    for (size_t i = 0; i < hops.size(); ++i) {
        if (i % kHopsPerCheck == 0 && plat::Signals::quitRequested()) return std::nullopt;
        const Hop& h = hops[i];
        // Never -1 here, since both ids were checked by chordId when the hop was collected; code
        // can therefore serve as an index.
        const int code = giveErrorType(h.played, h.answered);
        ++c.errors[size_t(h.played)][size_t(code)];
        ++c.all[size_t(code)];
        // Exact answers are kept out, so a chord never appears among its own confusions.
        if (code > 0) ++c.confusions[size_t(h.played)][size_t(h.answered)];
    }
    c.answers = int(hops.size());
    return c;
}

// ---- bars

std::array<Segment, kCodes> stackBar(const std::array<int, kCodes>& count, int total, bool exact, int top, int base) {
    const int area = std::abs(top - base);
    // Without exact answers the wrong ones alone make up the full bar.
    if (!exact) total -= count[Exact];
    if (total == 0) total = 1;
    // Heights are cut to whole pixels, so their sum can fall short of the area; the lowest segment
    // shown takes what is left. With 100 pixels and one NoMatch, one ChromaOnly and one Exact, the
    // parts are 33 and 33, and Exact gets 34.
    auto part = [&](int k) { return int(area * (double(count[size_t(k)]) / total)); };
    std::array<Segment, kCodes> s{};
    int y = top;
    // Codes 5 to 2 are stacked downwards from top, each starting where the one before ended; y
    // then marks the top of ChromaOnly.
    for (int k = NoMatch; k >= HeightOnly; --k) {
        s[size_t(k)] = {y, part(k)};
        y += s[size_t(k)].height;
    }
    s[ChromaOnly].top = y;
    // Tells an empty bar from a filled one: without this test the remainder would paint a chord
    // with no answers at full height.
    bool anyWrong = false;
    for (int k = ChromaOnly; k <= NoMatch; ++k) anyWrong = anyWrong || count[size_t(k)] != 0;
    if (exact) {
        s[ChromaOnly].height = part(ChromaOnly);
        s[Exact].height = anyWrong || count[Exact] != 0 ? base - (y + s[ChromaOnly].height) : 0;
    } else {
        s[ChromaOnly].height = anyWrong ? base - y : 0;
        s[Exact].height = 0;
    }
    s[Exact].top = s[ChromaOnly].top + s[ChromaOnly].height;
    return s;
}

BarPlace barPlace(bool proportional, int axisWidth, int n, int recQty) {
    BarPlace p;
    if (proportional) {
        // An axis of 500 with n = 8 gives ten steps of 50 and bars 40 wide; the fixed layout
        // instead leaves a gap of 2 pixels.
        p.step = int(double(axisWidth) / (n + 2));
        p.width = int(p.step * 0.8);
    } else {
        p.step = int(double(axisWidth) / (recQty + 1));
        p.width = p.step - 2;
    }
    return p;
}

// ---- the legend and the chord display

std::array<QString, kCodes> legendTexts(const std::array<int, kCodes>& count, bool exact) {
    const int first = exact ? Exact : ChromaOnly;
    int total = 0;
    for (int k = first; k < kCodes; ++k) total += count[size_t(k)];
    // Avoids 0 / 0 when nothing was counted; each share then reads as zero.
    if (total == 0) total = 1;
    std::array<QString, kCodes> t;
    for (int k = 0; k < kCodes; ++k) {
        const int n = k >= first ? count[size_t(k)] : 0;
        t[size_t(k)] = plat::Format(double(n) / total, QStringLiteral("#.0%")) + QStringLiteral(" (") +
                       QString::number(n) + QStringLiteral(")");
    }
    if (!exact) t[Exact] = QStringLiteral("N/A");
    return t;
}

bool sharpNames(int chord) { return chord <= 53 || (chord >= 66 && chord <= 71); }

QString displayName(int chord) {
    if (chord < 0 || chord >= kChords) return {};
    QStringList pieces;
    for (int tone : tonesOf(chord)) {
        // A triad holds 0 as its fourth tone, which is no note.
        if (tone <= 0) continue;
        QString name = modLookups::NoteNameFromNumber(tone);
        // A name longer than one character carries both spellings, the sharp in its first two
        // characters and the flat in its last two.
        if (name.size() > 1) name = sharpNames(chord) ? name.left(2) : name.right(2);
        pieces << name;
    }
    return pieces.join(QLatin1Char(' '));
}

int centredLeft(int barLeft, int barWidth, int labelWidth) { return barLeft + barWidth / 2 - labelWidth / 2; }

// ---- confusions

std::vector<Confusion> confusionList(const std::array<int, kChords>& row) {
    std::vector<Confusion> list;
    for (int k = 0; k < kChords; ++k)
        if (row[size_t(k)] > 0) list.push_back({k, row[size_t(k)]});
    // The list was built by ascending id, and the stable sort keeps that order among equal counts.
    std::stable_sort(list.begin(), list.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    return list;
}

ConfusionLayout confusionLayout(int entries) {
    ConfusionLayout l;
    l.rows = entries < 11 ? entries : 11;
    // Columns hold 11 entries: 11 need one column, 12 need two, giving 614 high and 250 wide. No
    // entries still keep one column, 140 wide and 108 high.
    l.columns = entries > 0 ? (entries - 1) / 11 + 1 : 1;
    l.height = 108 + 46 * l.rows;
    l.width = l.columns == 1 ? 140 : 40 + 105 * l.columns;
    return l;
}

// Fills downwards, then to the right: entry 12 stands in the second column and second row, at 120,
// 66. The count and share places use the same grid steps and must change together with this one.
Place guessTilePlace(int i) { return {15 + 105 * (i / 11), 20 + 46 * (i % 11)}; }
Place guessCountPlace(int i) { return {68 + 105 * (i / 11), 25 + 46 * (i % 11)}; }
Place guessSharePlace(int i) { return {68 + 105 * (i / 11), 45 + 46 * (i % 11)}; }

// ---- progress and export

int progressWidth(int fullWidth, qint64 done, qint64 total) {
    // Also prevents a division by zero. The result is not capped, so it exceeds fullWidth when
    // done exceeds total.
    if (total <= 0) return 0;
    return int(double(fullWidth) * double(done) / double(total));
}

void exportLines(const modVars::DblArray3& table, const std::function<void(const QString&)>& line,
                 const std::function<void(int)>& record) {
    line(QString::fromLatin1(kExportHeader));
    int largest = 0;
    const QString comma = QStringLiteral(",");
    int exported = 0;
    for (int r = 0; r <= table.UBound(1); ++r) {
        if (!playedRecord(table, r)) continue;
        double secs = table(r, 0, 0);
        qint64 day = 0;
        // A date beyond dayOf's limits is written as second 0 instead, and the record is still
        // exported.
        if (!dayOf(secs, day)) secs = 0;
        const plat::Date date(secs);
        const QString head = date.ShortDate() + QLatin1Char(' ') + date.ShortTime() + comma +
                             QString::number(wholeNumber(table(r, 0, 1))) + comma +
                             QString::number(wholeNumber(table(r, 0, 2))) + comma;
        for (int s = 0; s < kSlots; ++s) {
            const int level = wholeNumber(table(r, 3, s), -1);
            // Ids outside the chord table are printed as stored, and -1 stands for values that are
            // no Int32; calculate leaves such hops out, while the export keeps all 50 lines of a
            // record.
            const int played = wholeNumber(table(r, 1, s), -1), answered = wholeNumber(table(r, 2, s), -1);
            int code = giveErrorType(chordId(table(r, 1, s)), chordId(table(r, 2, s)));
            // A hop without two valid ids has no code of its own and is written as 5.
            if (code < 0) code = NoMatch;
            largest = std::max(largest, level);
            line(head + QString::number(level) + comma + QString::number(played) + comma + QString::number(answered) +
                 comma + QString::number(code));
        }
        if (record) record(++exported);
    }
    line(QStringLiteral("Response codes"));
    for (const char* codeLine : kExportCodeLines) line(QString::fromLatin1(codeLine));
    line(QStringLiteral("Chord codes"));
    // Lists chords up to the highest level exported, capped at the table's last id because a
    // stored level may lie beyond it.
    for (int c = 0; c <= std::min(largest, kChords - 1); ++c)
        line(QString::number(c) + comma + chord::chordNames(tonesOf(c)));
}

} // namespace chordstats

// The chord game's statistics records and its levels file, with the conversion of the older
// single-file layout (flies and level at the head of the statistics file).
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <algorithm>
#include <cmath>

namespace modInputOutput {

using namespace gamefiles;

namespace {
// A record in memory: row 0 (date, score, distance in slots 0..2, the rest unused), then
// rows 1..3 of 50 slots. In the file: the three values of row 0, then rows 1..3.
constexpr int kSlots = 50;
constexpr int kRecordDoubles = 4 * kSlots;

void appendRecord(FieldWriter& w, int r) {
    const double* rec = modScores::dChordStats.data() + size_t(r) * kRecordDoubles;
    for (int s = 0; s < 3; ++s) w.dbl(rec[s]);
    for (int s = kSlots; s < kRecordDoubles; ++s) w.dbl(rec[s]);
}

QByteArray recordBytes(int from, int to) {
    FieldWriter w;
    w.reserve(qint64(to - from + 1) * kChordRecordBytes);
    for (int r = from; r <= to; ++r) appendRecord(w, r);
    return w.bytes();
}

// Whole records from `offset` on become the table; a torn last record is left out. With no
// whole record the table is the empty table: one record, all zero.
void loadRecords(const QByteArray& bytes, qint64 offset) {
    const qint64 count = bytes.size() > offset ? (bytes.size() - offset) / kChordRecordBytes : 0;
    modScores::dChordStats = modVars::DblArray3(int(std::max<qint64>(count, 1)) - 1, 3, kSlots - 1);
    double* table = modScores::dChordStats.data();
    for (qint64 r = 0; r < count; ++r) {
        const char* p = bytes.constData() + offset + r * kChordRecordBytes;
        double* rec = table + r * kRecordDoubles;
        for (int s = 0; s < 3; ++s, p += 8) rec[s] = beDouble(p);
        for (int s = kSlots; s < kRecordDoubles; ++s, p += 8) rec[s] = beDouble(p);
    }
}

bool sameGame(int a, int b) {
    for (int f = 0; f < 3; ++f)
        if (modScores::dChordStats(a, 0, f) != modScores::dChordStats(b, 0, f)) return false;
    return true;
}

// The newest game's records in the table: the last one, or the last two of a challenge game
// (both halves carry the same date, score and distance). False when the table holds no game.
bool newestGame(int& from, int& to) {
    to = modScores::dChordStats.UBound(1);
    if (to < 0 || modScores::dChordStats(to, 0, 0) == 0) return false;
    from = (to >= 1 && sameGame(to - 1, to)) ? to - 1 : to;
    return true;
}

// True when the file's last whole record is the table's record r (date, score and distance).
bool fileEndsWith(const QString& path, int r) {
    const QByteArray last = lastRecord(path, kChordRecordBytes);
    if (last.isNull()) return false;
    for (int f = 0; f < 3; ++f)
        if (beDouble(last.constData() + 8 * f) != modScores::dChordStats(r, 0, f)) return false;
    return true;
}

// Appends the newest game unless the file already ends with it.
bool appendNewestGame(const QString& path) {
    int from = 0, to = 0;
    if (!newestGame(from, to) || fileEndsWith(path, to)) return true;
    return appendRecords(path, recordBytes(from, to), kChordRecordBytes);
}

// The records a newly created statistics file starts with.
QByteArray firstRecords(bool wholeFile) {
    int from = 0, to = 0;
    if (wholeFile) return recordBytes(0, modScores::dChordStats.UBound(1));
    // A table with no game gives the starting all-zero record.
    if (!newestGame(from, to)) return QByteArray(kChordRecordBytes, '\0');
    return recordBytes(from, to);
}

QByteArray levelsBytes() {
    FieldWriter w;
    w.int32(modVars::iChordFlyCount);
    w.int32(modVars::iChordLevel);
    for (int i = 0; i <= 9; ++i)
        for (int f = 0; f <= 2; ++f) w.dbl(modScores::iChordTop(i, f));
    return w.bytes();
}

// Flies run 0..24 and the level never goes below 0; anything else reads as a new player's.
void setProgress(int flies, int level) {
    modVars::iChordFlyCount = flies >= 0 && flies <= 24 ? flies : 0;
    modVars::iChordLevel = std::max(level, 0);
}

// Fields of a short levels file that are not there read as 0.
void readLevels(const QString& path) {
    auto s = plat::BinaryStream::openRead(path, kChordLevelsBytes);
    if (!s) return;
    FieldReader in(*s);
    const int flies = in.Int32();
    setProgress(flies, in.Int32());
    for (int i = 0; i <= 9; ++i)
        for (int f = 0; f <= 2; ++f) modScores::iChordTop(i, f) = in.Double();
}

// ---- the older layout

// Nothing in a file marks the older layout but its length, which a current-layout file torn
// by 9 bytes shares. A file is taken for the older layout only when its head reads as that
// head's values and every record after it reads as a record the game writes: otherwise the
// records would all shift by 9 bytes and become garbage.
constexpr int kMostFlies = 24;
constexpr int kChordCount = 75;          // chord ids 0..74; no level lies past the last chord
constexpr double kClockSlack = 86400.0;  // a record may be up to a day ahead of this clock

bool whole(double v, double lo, double hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; }

// A record as the chord game writes it: the starting all-zero record, or a game that ended
// after 1904 and not after now, with whole score and distance and chord ids in range.
bool plausibleRecord(const char* p, double now) {
    const double date = beDouble(p);
    bool allZero = date == 0;
    for (int f = 1; f < kChordRecordBytes / 8 && allZero; ++f) allZero = beDouble(p + 8 * f) == 0;
    if (allZero) return true;
    if (!(date > 0 && date <= now + kClockSlack)) return false;
    if (!whole(beDouble(p + 8), 0, 2147483647.0) || !whole(beDouble(p + 16), 0, 2147483647.0)) return false;
    for (int f = 3; f < kChordRecordBytes / 8; ++f)
        if (!whole(beDouble(p + 8 * f), 0, kChordCount)) return false;
    return true;
}

bool isOlderLayout(const QByteArray& bytes) {
    if (bytes.size() % kChordRecordBytes != kChordOldHeadBytes) return false;
    const char* p = bytes.constData();
    const int flies = qFromBigEndian<int32_t>(p);
    const int level = qFromBigEndian<int32_t>(p + 4);
    const unsigned char flag = static_cast<unsigned char>(p[8]);
    if (flies < 0 || flies > kMostFlies || level < 0 || level >= kChordCount || flag > 1) return false;
    const double now = plat::Date().TotalSeconds();
    for (qint64 at = kChordOldHeadBytes; at < bytes.size(); at += kChordRecordBytes)
        if (!plausibleRecord(p + at, now)) return false;
    return true;
}

// The top ten of the file's records, leaving the table in memory as it was.
void topTenFromFile(const QByteArray& bytes) {
    modVars::DblArray3 kept = std::move(modScores::dChordStats);
    loadRecords(bytes, 0);
    modLookups::ChordCalcHighs();
    modScores::dChordStats = std::move(kept);
}
} // namespace

bool IOChordScores(bool write, bool wholeFile) {
    const QString statsPath = PlayerFile(QStringLiteral("QRVVaulterStats"));
    const QString levelsPath = PlayerFile(QStringLiteral("QRVVaulterLevs"));
    const bool levelsExist = plat::fileExists(levelsPath);

    if (!plat::fileExists(statsPath)) {
        // Only the statistics file is created; a levels file that exists is read on a read call.
        // A read call meets a player who has not played yet: the new file holds the starting
        // record, and a new levels file no progress, whatever another player left in memory.
        const QByteArray first = write ? firstRecords(wholeFile) : QByteArray(kChordRecordBytes, '\0');
        if (!writeFile(statsPath, first)) return false;
        if (!write && wholeFile) loadRecords(first, 0);
        if (levelsExist && !write) {
            readLevels(levelsPath);
            return true;
        }
        if (!write) {
            modVars::iChordFlyCount = 0;
            modVars::iChordLevel = 0;
            modScores::iChordTop.fill(0);
        }
        return writeFile(levelsPath, levelsBytes());
    }

    if (!levelsExist) {
        auto s = plat::BinaryStream::openRead(statsPath);
        if (!s) return false;
        const QByteArray& bytes = s->bytes();
        bool ok = true;
        if (isOlderLayout(bytes)) {
            // The older layout: its head is dropped and the records kept, written under a
            // temporary name and renamed over the old file. The original stays beside it
            // (the first one only), so no conversion can lose a record.
            const QByteArray records = bytes.mid(kChordOldHeadBytes);
            if (!write) {
                FieldReader head(*s);
                const int flies = head.Int32();
                setProgress(flies, head.Int32());
                loadRecords(records, 0);
                modLookups::ChordCalcHighs();
            }
            const QString original = statsPath + QStringLiteral(".old");
            if (!plat::fileExists(original) && !writeFile(original, bytes)) return false;
            if (!writeFile(statsPath, records)) return false;
        } else if (!write) {
            // A current-layout file whose levels file was lost (a torn last record too, if
            // its length looked like the older layout's): the records stay as they are, the
            // progress starts again, the top ten comes from the records.
            modVars::iChordFlyCount = 0;
            modVars::iChordLevel = 0;
            topTenFromFile(bytes);
            if (wholeFile) loadRecords(bytes, 0);
        }
        if (write) {
            if (wholeFile) ok = writeFile(statsPath, recordBytes(0, modScores::dChordStats.UBound(1)));
            else ok = appendNewestGame(statsPath);
        }
        return writeFile(levelsPath, levelsBytes()) && ok;
    }

    if (write) {
        bool ok = wholeFile ? writeFile(statsPath, recordBytes(0, modScores::dChordStats.UBound(1)))
                            : appendNewestGame(statsPath);
        return writeFile(levelsPath, levelsBytes()) && ok;
    }
    if (wholeFile)
        if (auto s = plat::BinaryStream::openRead(statsPath)) loadRecords(s->bytes(), 0);
    readLevels(levelsPath);
    return true;
}

} // namespace modInputOutput

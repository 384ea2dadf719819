// The chord game's statistics records and its levels file, with the conversion of the older
// single-file layout (flies and level at the head of the statistics file).
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace modInputOutput {

using namespace gamefiles;

namespace {
// A record in memory: row 0 (date, score, distance in slots 0..2, the rest unused), then
// rows 1..3 of 50 slots. In the file: the three values of row 0, then rows 1..3.
constexpr int kSlots = 50;
constexpr int kRecordDoubles = 4 * kSlots;

QByteArray recordBytes(int from, int to) {
    QByteArray bytes(qint64(to - from + 1) * kChordRecordBytes, Qt::Uninitialized);
    char* p = bytes.data();
    for (int r = from; r <= to; ++r) {
        const double* rec = modScores::dChordStats.data() + size_t(r) * kRecordDoubles;
        for (int s = 0; s < 3; ++s, p += 8) putBeDouble(rec[s], p);
        for (int s = kSlots; s < kRecordDoubles; ++s, p += 8) putBeDouble(rec[s], p);
    }
    return bytes;
}

// About a megabyte of records: what the table is built and written by at a time.
constexpr qint64 kPieceRecords = (1 << 20) / kChordRecordBytes;

// The records a read keeps, in the file's bytes, held in pieces: a large file's records are
// never copied into a larger buffer as they grow.
class KeptRecords {
public:
    void add(const char* record) {
        if (pieces_.empty() || pieces_.back().size() == kPieceRecords * kChordRecordBytes) {
            pieces_.emplace_back();
            pieces_.back().reserve(kPieceRecords * kChordRecordBytes);
        }
        pieces_.back().append(record, kChordRecordBytes);
        ++count_;
    }
    qint64 count() const { return count_; }
    const std::vector<QByteArray>& pieces() const { return pieces_; }

private:
    std::vector<QByteArray> pieces_;
    qint64 count_ = 0;
};

// The kept records become the table. With none the table is the empty table: one record, all
// zero. The table is built a piece at a time, and a request to quit stops the building: false
// then, and the table is as it was.
bool loadRecords(const KeptRecords& kept) {
    if (kept.count() == 0) {
        modScores::dChordStats = modVars::DblArray3(0, 3, kSlots - 1);
        return true;
    }
    // Every slot is set below, so a large table costs no time before the first piece.
    auto built = modVars::DblArray3::unset(int(kept.count()) - 1, 3, kSlots - 1);
    double* rec = built.data();
    for (const QByteArray& piece : kept.pieces()) {
        if (plat::Signals::quitRequested()) return false;
        const char* p = piece.constData();
        for (qint64 r = piece.size() / kChordRecordBytes; r > 0; --r, rec += kRecordDoubles) {
            for (int s = 0; s < 3; ++s, p += 8) rec[s] = beDouble(p);
            std::fill(rec + 3, rec + kSlots, 0.0); // row 0 beyond its three values is not stored
            for (int s = kSlots; s < kRecordDoubles; ++s, p += 8) rec[s] = beDouble(p);
        }
    }
    modScores::dChordStats = std::move(built);
    return true;
}

// The all-zero records a read of the file left out of the table: `count` of them stood before
// table record `at`. The whole-table write puts them back in their places.
struct ZeroRun {
    int at;
    qint64 count;
};
using ZeroRuns = std::vector<ZeroRun>;

bool allZero(const char* p) {
    for (int i = 0; i < kChordRecordBytes; ++i)
        if (p[i] != 0) return false;
    return true;
}

void notePutIn(const QString& path);

// The records from `offset` to the end of the file into the table, a piece at a time. A record
// of zeros holds no game (its date is 0): only the first record, the starting record, is kept
// when it is one; the others, read or lying in a hole, stay out of memory and are noted in
// `leftOut`, when given. Missing leaves the table as it was. A read stopped by a request to
// quit builds nothing either: the table stays as it was.
RecordsRead loadRecordsFrom(const QString& path, qint64 offset = 0, ZeroRuns* leftOut = nullptr) {
    KeptRecords kept;
    ZeroRuns runs;
    qint64 seen = 0;
    auto leaveOut = [&](qint64 n) {
        if (seen == 0) {
            static const char zero[kChordRecordBytes] = {};
            kept.add(zero);
            --n;
            ++seen;
        }
        if (n <= 0) return;
        seen += n;
        const int at = int(kept.count());
        if (!runs.empty() && runs.back().at == at) runs.back().count += n;
        else runs.push_back({at, n});
    };
    const RecordsRead r = readRecords(
        path, offset, kChordRecordBytes,
        [&](const char* p) {
            if (allZero(p)) {
                leaveOut(1);
            } else {
                kept.add(p);
                ++seen;
            }
            return true;
        },
        leaveOut);
    if (r == RecordsRead::Missing) return r;
    if (r == RecordsRead::Stopped || !loadRecords(kept)) return RecordsRead::Stopped;
    if (leftOut) *leftOut = std::move(runs);
    notePutIn(path);
    return r;
}

// Table records from..to in the file's order, a piece at a time. A request to quit stops it
// between pieces: false then, and for a failed write.
bool writeRecords(plat::PieceWriter& out, int from, int to) {
    for (int r = from; r <= to && out.ok(); r += int(kPieceRecords)) {
        if (plat::Signals::quitRequested()) return false;
        out.write(recordBytes(r, std::min(to, r + int(kPieceRecords) - 1)));
    }
    return out.ok();
}

// The whole-table write: the file at `path` made afresh from the table, record 0 first, a piece
// at a time through the file's temporary file, with the zero records its read left out
// (`leftOut`) back in their places as a hole: they are neither built in memory nor written. It
// is how a conversion writes the converted file, and only that: the caller has read the table
// from the file and holds the file's lock from before that read to after this write, so the
// table is every record of the file and no append comes in between. The rename puts in place a
// file that is locked already, and `renamed` takes its lock: the caller holds it beside the old
// file's until it has written the levels file, so another copy that opens the new file waits
// too. A request to quit stops it between pieces with the file as it was; false then, and for a
// refused write.
bool writeTable(const QString& path, const ZeroRuns& leftOut, std::unique_ptr<plat::RecordLock>& renamed) {
    auto out = plat::PieceWriter::create(path);
    if (!out) return false;
    const int last = modScores::dChordStats.UBound(1);
    int next = 0;
    for (const ZeroRun& run : leftOut) {
        if (run.at > next && !writeRecords(*out, next, run.at - 1)) return false;
        next = run.at;
        out->zeros(run.count * kChordRecordBytes);
    }
    if (next <= last && !writeRecords(*out, next, last)) return false;
    renamed = out->commitLocked();
    return renamed != nullptr;
}

// The table, set aside while another read uses it.
struct SetAside {
    modVars::DblArray3 table = std::move(modScores::dChordStats);
    void restore() { modScores::dChordStats = std::move(table); }
};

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

// The newest game this run has put in the statistics file, or left waiting for it, by file: a
// save of the same game again (a passed challenge saves at the game's end and after its box)
// adds nothing, whatever the file's end holds. A read of the file notes its newest game too, so
// a table read back from the file never doubles one.
struct PutIn {
    QString path;
    QByteArray records;
};
PutIn g_putIn;

QByteArray newestGameBytes() {
    int from = 0, to = 0;
    return newestGame(from, to) ? recordBytes(from, to) : QByteArray();
}

// The table was read from the file at `path`: its newest game is there.
void notePutIn(const QString& path) {
    QByteArray newest = newestGameBytes();
    if (!newest.isEmpty()) g_putIn = {path, std::move(newest)};
}

// The newest game's records, unless this run has put them in the file at `path` already.
QByteArray unsentGame(const QString& path) {
    QByteArray newest = newestGameBytes();
    if (g_putIn.path == path && g_putIn.records == newest) newest.clear();
    return newest;
}

QByteArray levelsBytes();
bool sendWaitingGames(const QString& statsPath, const QString& levelsPath, const QByteArray& levels);

// Appends the newest game, after any records still waiting for the disk, unless this run has
// put it in the file already. With `now` false the game waits for a later append without the
// disk being tried. Games left waiting go at a quit through sendWaitingGames, with the progress
// this save holds for the levels file at `levelsPath`.
Appended appendNewestGame(const QString& path, const QString& levelsPath, bool now = true) {
    const QByteArray newest = unsentGame(path);
    const Appended done =
        now ? appendRecords(path, newest, kChordRecordBytes) : holdRecords(path, newest, kChordRecordBytes);
    if (!newest.isEmpty()) g_putIn = {path, newest};
    if (done != Appended::Kept)
        sendThrough(path,
                    [path, levelsPath, levels = levelsBytes()] { return sendWaitingGames(path, levelsPath, levels); });
    return done;
}

// A new statistics file is started by an append: the table has a game not yet put in, or the
// file's records wait for the disk.
bool startsWithAppend(const QString& path) { return !unsentGame(path).isEmpty() || !waitingRecords(path).isEmpty(); }

// The starting record, the all-zero record the layout begins with, goes into a file that holds
// no record yet, by the locked append: a second copy of the program that has meanwhile put a
// game in the file keeps it.
bool startFile(const QString& path) {
    const QByteArray zero(kChordRecordBytes, '\0');
    return plat::appendRecords(path, zero, kChordRecordBytes, plat::AppendWhen::Empty) == zero.size();
}

QByteArray levelsBytes() {
    FieldWriter w;
    w.int32(modVars::iChordFlyCount);
    w.int32(modVars::iChordLevel);
    for (int i = 0; i <= 9; ++i)
        for (int f = 0; f <= 2; ++f) w.dbl(modScores::iChordTop(i, f));
    return w.bytes();
}

constexpr int kMostFlies = 24;
constexpr int kChordCount = 75; // chord ids 0..74; no level lies past the last chord

// Flies run 0..24, anything else reads as a new player's. A level is the id of a chord,
// 0..74: a damaged file's level is held to that range.
void setProgress(int flies, int level) {
    modVars::iChordFlyCount = flies >= 0 && flies <= kMostFlies ? flies : 0;
    modVars::iChordLevel = std::clamp(level, 0, kChordCount - 1);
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
constexpr double kClockSlack = 86400.0; // a record may be up to a day ahead of this clock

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

// 1 for a file of the older layout, 0 for one of the current layout, -1 when the read of the
// records stopped short and the layout is not known.
int olderLayout(const QString& path) {
    if (plat::fileLength(path) % kChordRecordBytes != kChordOldHeadBytes) return 0;
    auto head = plat::BinaryStream::openRead(path, kChordOldHeadBytes);
    if (!head || head->Length() < kChordOldHeadBytes) return 0;
    const char* p = head->bytes().constData();
    const int flies = qFromBigEndian<int32_t>(p);
    const int level = qFromBigEndian<int32_t>(p + 4);
    const unsigned char flag = static_cast<unsigned char>(p[8]);
    if (flies < 0 || flies > kMostFlies || level < 0 || level >= kChordCount || flag > 1) return 0;
    const double now = plat::Date().TotalSeconds();
    bool plausible = true;
    // Records lying in a hole are all zero, which is a record the game writes.
    const RecordsRead r = readRecords(path, kChordOldHeadBytes, kChordRecordBytes,
                                      [&](const char* rec) { return plausible = plausibleRecord(rec, now); });
    if (!plausible) return 0;
    return r == RecordsRead::Whole ? 1 : -1;
}

// A read of an older-layout file: the head's flies and level, and the records loaded into the
// table as a read of the current layout loads them, so the top ten can be rebuilt from them
// (and the whole-table write can write them, with `leftOut`). False, with the table as it was,
// when the file could not be read whole.
bool readOlderLayout(const QString& path, ZeroRuns* leftOut = nullptr) {
    auto head = plat::BinaryStream::openRead(path, kChordOldHeadBytes);
    if (!head) return false;
    SetAside kept;
    if (loadRecordsFrom(path, kChordOldHeadBytes, leftOut) != RecordsRead::Whole) {
        kept.restore();
        return false;
    }
    FieldReader in(*head);
    const int flies = in.Int32();
    setProgress(flies, in.Int32());
    modLookups::ChordCalcHighs();
    return true;
}

// A read of a current-layout file whose levels file was lost (a torn last record too, if its
// length looked like the older layout's): the records stay as they are, the progress starts
// again, the top ten comes from the records.
bool readWithoutLevels(const QString& path, bool wholeFile) {
    SetAside kept;
    if (loadRecordsFrom(path) != RecordsRead::Whole) {
        kept.restore();
        return false;
    }
    modVars::iChordFlyCount = 0;
    modVars::iChordLevel = 0;
    modLookups::ChordCalcHighs();
    if (!wholeFile) kept.restore();
    return true;
}

// The older layout becomes the current one: the records after the head, which a read under the
// file's lock has just put in the table (`leftOut`: the zero records it left out), become the
// file through the whole-table write. First the original is copied beside it, whole, a piece at
// a time (the first original only), so no conversion can lose a record. What lies in a hole
// stays a hole in both files. A request to quit stops it between pieces with the old file whole;
// false then, and when a file could not be read or written.
bool convertOlderLayout(const QString& path, const ZeroRuns& leftOut, std::unique_ptr<plat::RecordLock>& renamed) {
    const QString original = path + QStringLiteral(".old");
    if (!plat::fileExists(original) && !copyFile(path, original)) return false;
    return writeTable(path, leftOut, renamed);
}

// The conversion a write meets: the table holds this run's games, not the file's records, so
// the file's records are read into a table of their own for the whole-table write, and this
// run's table comes back after it. The newest game this run has put in the file stays noted, so
// the append that follows does not put it in again.
bool convertForWrite(const QString& path, std::unique_ptr<plat::RecordLock>& renamed) {
    SetAside games;
    const PutIn putIn = g_putIn;
    ZeroRuns leftOut;
    const bool converted = loadRecordsFrom(path, kChordOldHeadBytes, &leftOut) == RecordsRead::Whole &&
                           convertOlderLayout(path, leftOut, renamed);
    games.restore();
    g_putIn = putIn;
    return converted;
}

// A game's end that cannot put its game in a file whose levels file is lost: the lock cannot be
// had, or the file is of the older layout and its conversion was stopped by a request to quit or
// refused by the disk. The game waits, as a game the disk refused does (Refused, then Waiting),
// and no levels file is made, so the progress is not kept: a levels file beside an unconverted
// file would make its head read as a torn record. A later save, or the quit, converts the file
// and puts the game in.
ChordFiles keepWaiting(const QString& statsPath, const QString& levelsPath) {
    ChordFiles done{false};
    done.appended = appendNewestGame(statsPath, levelsPath, false);
    return done;
}

// A lost levels file with the statistics file's lock held by another copy past the wait (or no
// lock to be had on it): nothing is converted and no levels file made, so a file another copy
// is writing is never cut. A read takes what the file holds as it stands, the older layout's
// flies and level included, so the player goes on from their own progress; an append's newest
// game waits. A later call does the rest.
ChordFiles withoutLock(const QString& statsPath, const QString& levelsPath, bool write, bool wholeFile) {
    if (write) return keepWaiting(statsPath, levelsPath);
    ChordFiles done{false};
    const int older = olderLayout(statsPath);
    if (older > 0) readOlderLayout(statsPath);
    else if (older == 0) readWithoutLevels(statsPath, wholeFile);
    return done;
}

// A write's newest game appended, then the levels file.
ChordFiles saveFiles(const QString& statsPath, const QString& levelsPath) {
    ChordFiles done;
    done.appended = appendNewestGame(statsPath, levelsPath);
    done.kept = writeFile(levelsPath, levelsBytes());
    return done;
}

// With the levels file lost and the file's lock held: the file takes appended games, as it is of
// the current layout or its older one has just been converted. False when the layout read or
// the conversion was stopped by a request to quit, or the disk refused the conversion.
bool readyForGames(const QString& statsPath, std::unique_ptr<plat::RecordLock>& renamed) {
    const int older = olderLayout(statsPath);
    return older == 0 || (older > 0 && convertForWrite(statsPath, renamed));
}

// With the levels file lost and the file's lock held, a read: the records and the progress read
// from an older layout's head (the file then converted), or the progress started from nothing.
// False when a read was stopped by a request to quit or failed, or the conversion could not be
// made; the levels file is not written then.
bool readForLevels(const QString& statsPath, bool wholeFile, std::unique_ptr<plat::RecordLock>& renamed) {
    const int older = olderLayout(statsPath);
    if (older == 0) return readWithoutLevels(statsPath, wholeFile);
    ZeroRuns leftOut;
    return older > 0 && readOlderLayout(statsPath, &leftOut) && convertOlderLayout(statsPath, leftOut, renamed);
}

// A lost levels file, under the statistics file's lock (`lock`): the layout decided, an older
// one converted, and the levels file written before the lock goes (from the conversion's rename
// on, the converted file's own), so a second copy that waits for the lock meanwhile, on either
// file, finds both files done. A write's game then goes in by its append, which takes the lock
// itself. A write that cannot convert keeps its game waiting; a read stopped by a request to
// quit, or that could not read the file, decides nothing and writes nothing.
ChordFiles rebuildLevels(std::unique_ptr<plat::RecordLock> lock, const QString& statsPath, const QString& levelsPath,
                         bool write, bool wholeFile) {
    std::unique_ptr<plat::RecordLock> renamed; // the converted file's, once it is in place
    if (write ? !readyForGames(statsPath, renamed) : !readForLevels(statsPath, wholeFile, renamed))
        return write ? keepWaiting(statsPath, levelsPath) : ChordFiles{false};
    ChordFiles done;
    done.kept = writeFile(levelsPath, levelsBytes());
    lock.reset();
    renamed.reset();
    if (write) done.appended = appendNewestGame(statsPath, levelsPath);
    return done;
}

// A quit's send of the games waiting for the statistics file (gamefiles::sendThrough). They never
// go into a file still of the older layout, where the append would cut the head's 9 bytes as a
// torn record and every record after it would read shifted. With the levels file still lost, the
// layout is decided under the file's lock and an older one converted as a game's end converts it
// (the original kept beside it), and the levels file is written with the progress of the save
// that left the games waiting (`levels`) before the lock goes; then the games are appended. A
// lock that cannot be had, or a conversion stopped by a request to quit or refused by the disk,
// leaves the file as it was and the games waiting: false then.
bool sendWaitingGames(const QString& statsPath, const QString& levelsPath, const QByteArray& levels) {
    bool kept = true;
    if (!plat::fileExists(levelsPath)) {
        auto lock = plat::RecordLock::take(statsPath);
        if (!lock) return false;
        if (!plat::fileExists(levelsPath)) {
            std::unique_ptr<plat::RecordLock> renamed;
            if (!readyForGames(statsPath, renamed)) return false;
            kept = writeFile(levelsPath, levels);
        }
    }
    return appendRecords(statsPath, {}, kChordRecordBytes) == Appended::Kept && kept;
}
} // namespace

// A write puts in the newest game whatever `wholeFile` says: the statistics are written whole
// only by a conversion, from the records it has read under the file's lock. A table in memory
// is never known to be the whole file otherwise (another copy may have appended since it was
// read, or this run played on), so writing it whole could lose records.
ChordFiles IOChordScores(bool write, bool wholeFile) {
    const QString statsPath = PlayerFile(QStringLiteral("QRVVaulterStats"));
    const QString levelsPath = PlayerFile(QStringLiteral("QRVVaulterLevs"));
    const bool levelsExist = plat::fileExists(levelsPath);
    ChordFiles done;

    if (!plat::fileExists(statsPath)) {
        // Only the statistics file is created; a levels file that exists is read on a read call.
        // A read call meets a player who has not played yet: the new file holds the starting
        // record, and a new levels file no progress, whatever another player left in memory.
        // A write's new file holds the newest game (after any records waiting for it), or the
        // starting record when there is none.
        if (write && startsWithAppend(statsPath)) {
            done.appended = appendNewestGame(statsPath, levelsPath);
        } else {
            if (!startFile(statsPath)) return {false};
            if (!write && wholeFile) loadRecordsFrom(statsPath);
        }
        if (levelsExist && !write) {
            readLevels(levelsPath);
            return done;
        }
        if (!write) {
            modVars::iChordFlyCount = 0;
            modVars::iChordLevel = 0;
            modScores::iChordTop.fill(0);
        }
        done.kept = writeFile(levelsPath, levelsBytes());
        return done;
    }

    if (!levelsExist) {
        // A lost levels file is made again, from an older-layout file's head or from nothing. The
        // layout is decided, an older one converted and the levels file written under the lock
        // the file's appends take. So a second copy of the program that opens the game at the
        // same moment waits, then finds the levels file and the file converted, and converts
        // nothing; and no game it appends meanwhile is lost.
        auto lock = plat::RecordLock::take(statsPath);
        if (!lock) return withoutLock(statsPath, levelsPath, write, wholeFile);
        if (!plat::fileExists(levelsPath))
            return rebuildLevels(std::move(lock), statsPath, levelsPath, write, wholeFile);
    }

    if (write) return saveFiles(statsPath, levelsPath);
    if (wholeFile) loadRecordsFrom(statsPath);
    readLevels(levelsPath);
    return done;
}

} // namespace modInputOutput

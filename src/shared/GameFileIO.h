#pragma once
// Helpers of the games' data-file routines: byte builders for whole-file writes, whole-file
// reads and record appends. Field reading is modInputOutput::FieldReader's.
#include "platform/Files.h"
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace modInputOutput::gamefiles {

// A big-endian Double at p.
inline double beDouble(const char* p) {
    const uint64_t bits = qFromBigEndian<uint64_t>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
// Puts `v` at p as a big-endian Double.
inline void putBeDouble(double v, char* p) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToBigEndian<uint64_t>(bits, p);
}

// Builds a file's bytes in memory, for one write.
class FieldWriter {
public:
    void int32(int v) {
        char raw[4];
        qToBigEndian<int32_t>(v, raw);
        b_.append(raw, 4);
    }
    void dbl(double v) {
        char raw[8];
        putBeDouble(v, raw);
        b_.append(raw, 8);
    }
    void boolean(bool v) { b_.append(v ? '\x01' : '\0'); }
    void pstring(const QString& s);
    void reserve(qint64 n) { b_.reserve(n); }
    const QByteArray& bytes() const { return b_; }

private:
    QByteArray b_;
};

// Replaces the whole file by `bytes` through its temporary file: only the fields are written,
// never a tail of an older, longer file.
bool writeFile(const QString& path, const QByteArray& bytes);
// How a read of a file of appended records ended.
enum class RecordsRead {
    Whole,   // every whole record was handed on
    Stopped, // not to the end: a request to quit, the taker said stop, or a failed read
    Missing, // no file that could be read
};
// Hands every whole record of `recordBytes` bytes from `offset` to the end of the file to
// `take`, in order, reading a piece at a time; a torn last record is left out. A record lying
// wholly in a hole was never written: it is not read, and `skip` hears how many such records
// were stepped over at that place. Between pieces a request to quit (plat::Signals) stops the
// read, and so does `take` answering false.
RecordsRead readRecords(const QString& path, qint64 offset, int recordBytes,
                        const std::function<bool(const char* record)>& take,
                        const std::function<void(qint64 count)>& skip = {});
// Rewrites `to` with the bytes of `from`, a piece at a time; what `from` holds as a hole stays a
// hole, so the copy writes no more than the file's data. Between pieces a request to quit stops
// the copy, leaving `to` as it was. False then, and when a read or a write failed.
bool copyFile(const QString& from, const QString& to);
// What became of an append.
enum class Appended {
    Kept,    // every record is in the file, and every record that waited before it
    Refused, // the disk refused them: they wait in memory, and the player is to be told
    Waiting, // refused again while records of the file already waited: the player knows
};
// Appends whole records under the file's lock (plat::appendRecords): a torn last record is cut
// off first, so the new records start on a record boundary. Records an append could not put
// down wait in memory, by file, and go first, in the order played, with the next append to the
// same file in this run; `records` may be empty, to send only those.
Appended appendRecords(const QString& path, const QByteArray& records, int recordBytes);
// Puts `records` after the file's waiting records without trying the disk, as a refused append
// would: Refused, or Waiting when records of the file waited already; Kept when none wait.
Appended holdRecords(const QString& path, const QByteArray& records, int recordBytes);
// The records of the file at `path` that wait for a later append; empty when none do.
QByteArray waitingRecords(const QString& path);
// For a file whose waiting records may not simply be appended (a file they would garble until it
// is made ready for them): while records of `path` wait, sendWaiting sends them through `send`
// instead, which appends them itself (appendRecords with no new records) once the file is ready,
// or leaves them waiting, and answers whether all it had to write was kept. Nothing when no
// record of `path` waits; a later call replaces `send`, and it goes with the records.
void sendThrough(const QString& path, std::function<bool()> send);
// Sends every file's waiting records once more, as a quit does. False when some still wait.
bool sendWaiting();
// Tests: forget every waiting record.
void forgetWaiting();

} // namespace modInputOutput::gamefiles

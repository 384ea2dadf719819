#pragma once
// Helpers of the games' data-file routines: byte builders for whole-file writes, whole-file
// reads and record appends. Field reading is modInputOutput::FieldReader's.
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include "platform/Files.h"
#include <memory>
#include <cstdint>
#include <cstring>

namespace modInputOutput::gamefiles {

// A big-endian Double at p.
inline double beDouble(const char* p) {
    const uint64_t bits = qFromBigEndian<uint64_t>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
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
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        char raw[8];
        qToBigEndian<uint64_t>(bits, raw);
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
// The file's last whole record, or a null array when it has none or cannot be read.
QByteArray lastRecord(const QString& path, int recordBytes);
// Appends whole records; a torn last record (the file's length is not a whole number of
// records) is cut off first, so the new records start on a record boundary.
bool appendRecords(const QString& path, const QByteArray& records, int recordBytes);

} // namespace modInputOutput::gamefiles

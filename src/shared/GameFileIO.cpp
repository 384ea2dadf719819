#include "shared/GameFileIO.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include <algorithm>
#include <map>
#include <vector>

namespace modInputOutput::gamefiles {

void FieldWriter::pstring(const QString& s) {
    const QByteArray text = plat::clipUtf8(s, 255);
    b_.append(static_cast<char>(text.size()));
    b_.append(text);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    auto out = plat::BinaryStream::create(path);
    if (!out) return false;
    out->WriteBytes(bytes);
    return out->Close();
}

namespace {
constexpr qint64 kPieceBytes = qint64(1) << 20; // what a read takes at a time
} // namespace

RecordsRead readRecords(const QString& path, qint64 offset, int recordBytes,
                        const std::function<bool(const char*)>& take, const std::function<void(qint64)>& skip) {
    auto in = plat::PieceReader::open(path);
    if (!in) return RecordsRead::Missing;
    // About a megabyte of records at a time.
    const qint64 piece = std::max<qint64>(1, kPieceBytes / recordBytes);
    const qint64 whole = in->size() > offset ? (in->size() - offset) / recordBytes : 0;
    const qint64 end = offset + whole * recordBytes;
    qint64 pos = offset;
    while (pos < end) {
        if (plat::Signals::quitRequested()) return RecordsRead::Stopped;
        const qint64 data = std::min(in->dataFrom(pos), end);
        const qint64 holeRecords = (data - pos) / recordBytes;
        if (holeRecords > 0) {
            if (skip) skip(holeRecords);
            pos += holeRecords * recordBytes;
            continue;
        }
        // The record at pos holds data; the piece ends with the record in which the next hole
        // begins, so the records after it are stepped over rather than read.
        const qint64 toHole = in->holeFrom(data) - pos;
        const qint64 n =
            std::clamp<qint64>((toHole + recordBytes - 1) / recordBytes, 1, std::min(piece, (end - pos) / recordBytes));
        const QByteArray bytes = in->read(pos, n * recordBytes);
        if (bytes.size() != n * recordBytes) return RecordsRead::Stopped;
        for (qint64 r = 0; r < n; ++r)
            if (!take(bytes.constData() + r * recordBytes)) return RecordsRead::Stopped;
        pos += n * recordBytes;
    }
    return RecordsRead::Whole;
}

bool copyFile(const QString& from, const QString& to) {
    auto in = plat::PieceReader::open(from);
    if (!in) return false;
    auto out = plat::PieceWriter::create(to);
    if (!out) return false;
    const qint64 end = in->size();
    for (qint64 pos = 0; pos < end && out->ok();) {
        if (plat::Signals::quitRequested()) return false;
        const qint64 data = in->dataFrom(pos);
        if (data > pos) {
            out->zeros(data - pos);
            pos = data;
            continue;
        }
        qint64 stop = in->holeFrom(pos);
        if (stop <= pos) stop = end;
        const qint64 n = std::min(stop - pos, kPieceBytes);
        const QByteArray bytes = in->read(pos, n);
        if (bytes.size() != n) return false;
        out->write(bytes);
        pos += n;
    }
    return out->commit();
}

namespace {
// Records an append could not put down, by file, in the order played.
struct Waiting {
    QByteArray records;
    int recordBytes = 0;
    std::function<bool()> send; // what sends them at a quit, when a plain append may not
};
std::map<QString, Waiting>& waiting() {
    static std::map<QString, Waiting> w;
    return w;
}
} // namespace

namespace {
// The file's waiting records, then `records`, appended when `tryDisk`; what is not put down
// waits.
Appended putDown(const QString& path, const QByteArray& records, int recordBytes, bool tryDisk) {
    auto& all = waiting();
    const auto it = all.find(path);
    const bool waited = it != all.end();
    const QByteArray bytes = waited ? it->second.records + records : records;
    if (bytes.isEmpty()) return Appended::Kept;
    const qint64 kept = tryDisk ? plat::appendRecords(path, bytes, recordBytes) : 0;
    if (kept == bytes.size()) {
        if (waited) all.erase(it);
        return Appended::Kept;
    }
    Waiting& w = all[path];
    w.records = bytes.mid(kept);
    w.recordBytes = recordBytes;
    return waited ? Appended::Waiting : Appended::Refused;
}
} // namespace

Appended appendRecords(const QString& path, const QByteArray& records, int recordBytes) {
    return putDown(path, records, recordBytes, true);
}

Appended holdRecords(const QString& path, const QByteArray& records, int recordBytes) {
    return putDown(path, records, recordBytes, false);
}

QByteArray waitingRecords(const QString& path) {
    const auto it = waiting().find(path);
    return it == waiting().end() ? QByteArray() : it->second.records;
}

void sendThrough(const QString& path, std::function<bool()> send) {
    const auto it = waiting().find(path);
    if (it != waiting().end()) it->second.send = std::move(send);
}

bool sendWaiting() {
    // A copy: a send changes the map as it puts records down.
    std::vector<std::pair<QString, Waiting>> files(waiting().begin(), waiting().end());
    bool all = true;
    for (const auto& [path, w] : files) {
        const bool sent = w.send ? w.send() : appendRecords(path, {}, w.recordBytes) == Appended::Kept;
        all = sent && all;
    }
    return all;
}

void forgetWaiting() { waiting().clear(); }

} // namespace modInputOutput::gamefiles

#include "shared/GameFileIO.h"
#include "platform/Files.h"
#include <QFile>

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

QByteArray lastRecord(const QString& path, int recordBytes) {
    QFile f(path);
    const qint64 whole = f.size() / recordBytes;
    if (whole == 0 || !f.open(QIODevice::ReadOnly) || !f.seek((whole - 1) * recordBytes)) return {};
    const QByteArray rec = f.read(recordBytes);
    return rec.size() == recordBytes ? rec : QByteArray();
}

bool appendRecords(const QString& path, const QByteArray& records, int recordBytes) {
    const qint64 length = plat::fileLength(path);
    if (length > 0 && length % recordBytes != 0) {
        QFile f(path);
        if (!f.resize(length - length % recordBytes)) return false;
    }
    auto out = plat::BinaryStream::openAppend(path);
    if (!out) return false;
    out->WriteBytes(records);
    return out->Close();
}

} // namespace modInputOutput::gamefiles

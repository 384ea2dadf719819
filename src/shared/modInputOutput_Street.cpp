// The street game's scores file, the reader of its statistics track and the export.
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>

namespace modInputOutput {

using namespace gamefiles;

namespace {
QString g_lastExport;

// About a megabyte of records: what the table is built by between two checks for a request to
// quit. An export line takes a couple of microseconds: a check every thousand of them.
constexpr int kRecordsPerPiece = (1 << 20) / kPitchRecordBytes;
constexpr int kLinesPerCheck = 1024;

// Levels and chicks of the twelve pitches, then thirteen top-ten tables of three Doubles.
constexpr qint64 kPitchScoresBytes = 2 * 12 * kInt32Bytes + 13 * 10 * 3 * kDoubleBytes;

QByteArray pitchScoresBytes() {
    FieldWriter w;
    for (int p = 0; p <= 11; ++p) w.int32(modScores::iSwyLevels(p));
    for (int p = 0; p <= 11; ++p) w.int32(modScores::iSwyChix(p));
    for (int t = 0; t <= 12; ++t)
        for (int r = 0; r <= 9; ++r)
            for (int f = 0; f <= 2; ++f) w.dbl(modScores::dSwyTop(t, r, f));
    return w.bytes();
}

// Fields past the end of a short file read as 0; so do negative levels and chick counts and
// table cells that are no number, which a damaged file could put on the sign or into the sort.
void readPitchScores(plat::BinaryStream& s) {
    FieldReader in(s);
    for (int p = 0; p <= 11; ++p) modScores::iSwyLevels(p) = std::max(0, in.Int32());
    for (int p = 0; p <= 11; ++p) modScores::iSwyChix(p) = std::max(0, in.Int32());
    for (int t = 0; t <= 12; ++t)
        for (int r = 0; r <= 9; ++r)
            for (int f = 0; f <= 2; ++f) {
                const double v = in.Double();
                modScores::dSwyTop(t, r, f) = std::isfinite(v) ? v : 0.0;
            }
}

// Whole numbers as integers, other values in full without an exponent.
QString exportNumber(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

QString freeExportPath() {
    const QString dir = plat::Folders::desktop();
    for (int n = 0;; ++n) {
        const QString path =
            dir + QStringLiteral("/QRVStrollwayEggsPort") + QString::number(n) + QStringLiteral(".csv");
        if (!QFileInfo::exists(path)) return path;
    }
}
} // namespace

bool IOPitchScores(bool write) {
    const QString path = PlayerFile(QStringLiteral("QRVStrollwayScores"));
    const bool exists = plat::fileExists(path);
    if (!exists && !write) {
        // A player who has not played yet starts with no levels, chicks or high scores.
        modScores::iSwyLevels.fill(0);
        modScores::iSwyChix.fill(0);
        modScores::dSwyTop.fill(0);
    }
    if (write || !exists) return writeFile(path, pitchScoresBytes());
    if (auto s = plat::BinaryStream::openRead(path, kPitchScoresBytes)) readPitchScores(*s);
    return true;
}

PitchStatsResult IOPitchStats(bool exportToo) {
    // Whole records only; a torn last record is left out. Every egg judged is stamped with its
    // time, so a record of zeros (read, or lying in a hole) holds none and is not kept.
    QByteArray kept;
    const RecordsRead read =
        readRecords(PlayerFile(QStringLiteral("QRVStrollwayStatTrack")), 0, kPitchRecordBytes, [&](const char* p) {
            if (std::any_of(p, p + kPitchRecordBytes, [](char c) { return c != 0; })) kept.append(p, kPitchRecordBytes);
            return true;
        });
    if (read == RecordsRead::Missing) return PitchStatsResult::NoStatistics;
    if (read == RecordsRead::Stopped) return PitchStatsResult::Stopped;
    const int count = int(kept.size() / kPitchRecordBytes);
    if (count == 0) {
        modScores::dSwyStats = modVars::DblArray2(-1, 11);
        return PitchStatsResult::NoStatistics;
    }

    // The table is built aside and becomes the statistics only once nothing stopped: a request
    // to quit, checked between pieces of the building and of the export, leaves the statistics
    // as they were and writes no export.
    // Every cell is set below, so a large table costs no time before the first piece.
    auto built = modVars::DblArray2::unset(count - 1, 11);
    double* row = built.data();
    for (int r = 0; r < count; ++r, row += 12) {
        if (r % kRecordsPerPiece == 0 && plat::Signals::quitRequested()) return PitchStatsResult::Stopped;
        const char* p = kept.constData() + qint64(r) * kPitchRecordBytes;
        row[0] = beDouble(p);
        for (int c = 1; c <= 11; ++c) row[c] = qFromBigEndian<int32_t>(p + 4 + 4 * c);
    }
    kept.clear();
    if (!exportToo) {
        modScores::dSwyStats = std::move(built);
        return PitchStatsResult::Loaded;
    }

    const QString path = freeExportPath();
    auto out = plat::TextOutputStream::create(path);
    if (!out) {
        modScores::dSwyStats = std::move(built);
        return PitchStatsResult::ExportFailed;
    }
    out->WriteLine(
        QStringLiteral("Timestamp,CurrentPitch,CurrentEgg,TotPitchLevs,EggLevel,EggClix,HadTarget,"
                       "PlayerAnswer,MelodyClix,RandInst,RandPitch,TotPitchQty"));
    row = built.data();
    for (int r = 0; r < count; ++r, row += 12) {
        if (r % kLinesPerCheck == 0 && plat::Signals::quitRequested()) {
            out->Discard();
            return PitchStatsResult::Stopped;
        }
        QString line = exportNumber(row[0]);
        for (int c = 1; c <= 11; ++c) line += QLatin1Char(',') + exportNumber(row[c]);
        out->WriteLine(line);
    }
    modScores::dSwyStats = std::move(built);
    if (!out->Close()) return PitchStatsResult::ExportFailed;
    g_lastExport = path;
    return PitchStatsResult::Exported;
}

QString LastPitchExportPath() { return g_lastExport; }

Appended AppendPitchStats(const std::vector<PitchStatRecord>& records) {
    FieldWriter w;
    for (const PitchStatRecord& r : records) {
        w.dbl(r.timestamp);
        for (int v : r.fields) w.int32(v);
    }
    return appendRecords(PlayerFile(QStringLiteral("QRVStrollwayStatTrack")), w.bytes(), kPitchRecordBytes);
}

} // namespace modInputOutput

// The interval game's score file and the benchmark files: their creation at start-up and the
// one reader of their header and whole records.
#include "platform/Files.h"
#include "shared/GameFileIO.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modScoring.h"
#include "shared/modVars.h"
#include <algorithm>

namespace modInputOutput {

namespace {
const QString kPlaceholder = QStringLiteral("NobodyXXXX");

// Two game types of ten entries (score, date, level, name), then the two games-played counts.
constexpr qint64 kHarmonicLargest = 2 * 10 * (2 * kInt32Bytes + 2 * kStringMaxBytes) + 2 * kInt32Bytes;
// A benchmark file: the name and the count, then records of a date, the games played and the
// twelve intervals' right answers.
constexpr qint64 kBenchHeaderLargest = kStringMaxBytes + kInt32Bytes;
constexpr qint64 kBenchRecordLargest = kStringMaxBytes + 13 * kInt32Bytes;

QByteArray harmonicBytes() {
    gamefiles::FieldWriter w;
    for (int t = 0; t <= 1; ++t) {
        for (int r = 0; r <= 9; ++r) {
            w.int32(modScores::iHarmonicScores(t, r));
            w.pstring(modScores::sHarmonicDates(t, r));
            w.int32(modScores::iHarmonicLevels(t, r));
            w.pstring(modScores::sHarmonicScores(t, r));
        }
    }
    w.int32(modVars::HarmonyGamesPlayed(0));
    w.int32(modVars::HarmonyGamesPlayed(1));
    return w.bytes();
}

// Entries are taken whole; from the first entry that is cut off, the cells get the starting
// entry and the counters 0.
void readHarmonic(plat::BinaryStream& s) {
    FieldReader in(s);
    const QString today = modLookups::DateBreak(plat::Date());
    for (int t = 0; t <= 1; ++t) {
        for (int r = 0; r <= 9; ++r) {
            const int score = in.Int32();
            const QString date = in.String();
            const int level = in.Int32();
            const QString name = in.String();
            const bool whole = in.whole();
            modScores::iHarmonicScores(t, r) = whole ? score : 0;
            modScores::sHarmonicDates(t, r) = whole ? date : today;
            modScores::iHarmonicLevels(t, r) = whole ? level : 1;
            modScores::sHarmonicScores(t, r) = whole ? name : QStringLiteral("Mr. Nobody");
        }
    }
    modVars::HarmonyGamesPlayed(0) = in.Int32();
    modVars::HarmonyGamesPlayed(1) = in.Int32();
}

} // namespace

bool IOHarmonicScores(bool write) {
    const QString path = PlayerFile(QStringLiteral("QRVHarmonicScoring"));
    const bool exists = plat::fileExists(path);
    if (!exists && !write) {
        // A player without scores yet: the starting entries and no games played, never the
        // counts another player left in memory.
        modScoring::ResetScores(2);
        modVars::HarmonyGamesPlayed.fill(0);
    }
    if (write || !exists) return gamefiles::writeFile(path, harmonicBytes());
    if (auto s = plat::BinaryStream::openRead(path, kHarmonicLargest)) readHarmonic(*s);
    return true;
}

QString BenchFilePath(int kind) {
    return plat::Folders::prefFile(QStringLiteral("QRVHarmonyBench") + QString::number(kind));
}

BenchFile ReadBenchFile(int kind) {
    BenchFile f;
    if (kind < 0 || kind > 5) return f;
    // The header's count says how far the records can reach; the file is read no further.
    auto head = plat::BinaryStream::openRead(BenchFilePath(kind), kBenchHeaderLargest);
    if (!head) return f;
    FieldReader count(*head);
    count.String();
    const qint64 records = std::max(count.Int32(), 0);
    auto s = plat::BinaryStream::openRead(BenchFilePath(kind), kBenchHeaderLargest + records * kBenchRecordLargest);
    if (!s) return f;
    f.opened = true;
    FieldReader in(*s);
    f.name = in.String();
    const int stored = in.Int32();
    f.headerWhole = in.whole();
    if (!f.headerWhole) return {true, false, {}, {}};
    // The smallest record (an empty date) takes 53 bytes: a count beyond what the file could
    // hold reserves nothing.
    const qint64 fits = in.remaining() / 53;
    f.records.reserve(size_t(std::clamp<qint64>(stored, 0, fits)));
    for (int r = 0; r < stored; ++r) {
        BenchRecord rec;
        rec.date = in.String();
        rec.games = in.Int32();
        for (int& c : rec.correct) c = in.Int32();
        if (!in.whole()) break;
        f.records.push_back(rec);
    }
    return f;
}

QByteArray BenchFileBytes(const QString& name, const std::vector<BenchRecord>& records) {
    gamefiles::FieldWriter w;
    w.reserve(qint64(14 + 61 * records.size()));
    w.pstring(name);
    w.int32(int(records.size()));
    for (const BenchRecord& rec : records) {
        w.pstring(rec.date);
        w.int32(rec.games);
        for (int c : rec.correct) w.int32(c);
    }
    return w.bytes();
}

void InitializeHBenches() {
    for (int kind = 0; kind <= 5; ++kind) {
        modVars::iNumBenchH(kind) = 0;
        if (!plat::fileExists(BenchFilePath(kind))) {
            gamefiles::writeFile(BenchFilePath(kind), BenchFileBytes(kPlaceholder, {}));
            continue;
        }
        // A damaged file is left as it is: the next save rewrites it from its whole records.
        const BenchFile f = ReadBenchFile(kind);
        if (!f.headerWhole) continue;
        if (f.name != kPlaceholder) modHTestVars::sUserNameH = f.name;
        modVars::iNumBenchH(kind) = int(f.records.size());
    }
}

} // namespace modInputOutput

namespace modLookups {

bool CheckForBenchesH(int kind) { return !modInputOutput::ReadBenchFile(kind).records.empty(); }

} // namespace modLookups

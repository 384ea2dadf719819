// The interval game's score file and the benchmark files: their creation at start-up and the
// one reader of their header and whole records.
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/GameFileIO.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modScoring.h"
#include "shared/modVars.h"
#include <QtEndian>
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
constexpr qint64 kBenchRecordSmallest = 1 + 13 * kInt32Bytes; // an empty date

// A file read from front to back through a window of about a megabyte.
class Cursor {
public:
    explicit Cursor(const plat::PieceReader& in) : in_(in) {}
    // The bytes from `at` on: at least `need` of them in `have`, fewer only at the end.
    const char* view(qint64 at, qint64 need, qint64& have) {
        if (at < from_ || at + need > from_ + buf_.size()) {
            buf_ = in_.read(at, std::max<qint64>(need, kWindow));
            from_ = at;
        }
        have = from_ + buf_.size() - at;
        return buf_.constData() + (at - from_);
    }
    // How many zero bytes follow from `at` on; holes are stepped over unread.
    qint64 zerosFrom(qint64 at) {
        qint64 end = at;
        while (end < in_.size()) {
            const qint64 data = in_.dataFrom(end);
            if (data > end) {
                end = data;
                continue;
            }
            qint64 have = 0;
            const char* p = view(end, 1, have);
            const char* stop = std::find_if(p, p + have, [](char c) { return c != 0; });
            end += stop - p;
            if (stop != p + have || have == 0) break;
        }
        return end - at;
    }

private:
    static constexpr qint64 kWindow = qint64(1) << 20;
    const plat::PieceReader& in_;
    QByteArray buf_;
    qint64 from_ = 0;
};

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
    auto in = plat::PieceReader::open(BenchFilePath(kind));
    if (!in) return f;
    auto head = plat::BinaryStream::fromBytes(in->read(0, kBenchHeaderLargest));
    f.opened = true;
    FieldReader h(*head);
    f.name = h.String();
    const qint64 stored = h.Int32();
    f.headerWhole = h.whole();
    if (!f.headerWhole) return BenchFile{true, false, false, {}, {}};
    // The game writes a date into every record, so a record of zeros (an empty date, no games
    // and no right answers) is no benchmark: such records, read or lying in a hole, count
    // against the header's number but are not kept, and a hole is stepped over unread.
    Cursor at(*in);
    qint64 pos = head->Position();
    for (qint64 r = 0; r < stored;) {
        if (plat::Signals::quitRequested()) {
            f.cut = true;
            break;
        }
        qint64 have = 0;
        const char* p = at.view(pos, kBenchRecordLargest, have);
        if (have < kBenchRecordSmallest) break;
        if (p[0] == 0) {
            const qint64 zeros = std::min(at.zerosFrom(pos) / kBenchRecordSmallest, stored - r);
            if (zeros > 0) {
                r += zeros;
                pos += zeros * kBenchRecordSmallest;
                continue;
            }
        }
        const int length = static_cast<unsigned char>(p[0]);
        if (have < kBenchRecordSmallest + length) break;
        BenchRecord rec;
        rec.date = QString::fromUtf8(p + 1, length);
        p += 1 + length;
        rec.games = qFromBigEndian<int32_t>(p);
        for (int& c : rec.correct) c = qFromBigEndian<int32_t>(p += 4);
        f.records.push_back(rec);
        pos += kBenchRecordSmallest + length;
        ++r;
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

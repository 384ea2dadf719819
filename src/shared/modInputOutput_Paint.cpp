// The egg-dyeing game's scores file and its statistics file.
#include "platform/Files.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include <QtEndian>

namespace modInputOutput {

using namespace gamefiles;

namespace {
constexpr int kLevels = 11, kSizes = 4, kRanks = 5;

// Scores with their dates, games played, open sizes, level, size, highest open level, flags.
constexpr qint64 kPaintScoresLargest = qint64(kLevels) * kSizes * kRanks * (kInt32Bytes + kStringMaxBytes) +
                                       qint64(kLevels) * kSizes * kInt32Bytes + kLevels * kInt32Bytes +
                                       3 * kInt32Bytes + 2 * kBooleanBytes;

// Level 0 is open from the start; the others wait until the player reaches them.
int snapDefault(int level) { return level == 0 ? 0 : -1; }

QByteArray paintScoresBytes() {
    FieldWriter w;
    for (int l = 0; l < kLevels; ++l)
        for (int s = 0; s < kSizes; ++s)
            for (int r = 0; r < kRanks; ++r) {
                w.int32(modVars::iPaintScores(l, s, r));
                w.pstring(modVars::sPaintScoreDates(l, s, r));
            }
    for (int l = 0; l < kLevels; ++l)
        for (int s = 0; s < kSizes; ++s) w.int32(modVars::iPaintGamesPlayed(l, s));
    for (int l = 0; l < kLevels; ++l) w.int32(modVars::iPaintSnapLvl(l));
    w.int32(modVars::iPaintCurLevel);
    w.int32(modVars::iPaintCurSize);
    w.int32(modVars::iPaintUnlocked);
    w.boolean(modVars::bPaintConsent);
    w.boolean(modVars::bPaintSensitive);
    return w.bytes();
}

// A short file gives the new player's values for what is missing: empty scores, no games,
// only level 0 open, the level and size of the preferences, both flags False. Values used as
// indexes are kept inside their ranges.
void readPaintScores(plat::BinaryStream& file) {
    FieldReader in(file);
    for (int l = 0; l < kLevels; ++l)
        for (int s = 0; s < kSizes; ++s)
            for (int r = 0; r < kRanks; ++r) {
                modVars::iPaintScores(l, s, r) = in.Int32();
                const QString date = in.String();
                if (!in.whole()) modVars::iPaintScores(l, s, r) = 0;
                modVars::sPaintScoreDates(l, s, r) = date;
            }
    for (int l = 0; l < kLevels; ++l)
        for (int s = 0; s < kSizes; ++s) modVars::iPaintGamesPlayed(l, s) = in.Int32();
    for (int l = 0; l < kLevels; ++l) {
        int snap = in.Int32();
        if (!in.whole() || snap < -1 || snap >= kSizes || (l == 0 && snap < 0)) snap = snapDefault(l);
        modVars::iPaintSnapLvl(l) = snap;
    }
    int level = in.Int32();
    if (!in.whole()) level = modVars::iPaintCurLevel;
    int size = in.Int32();
    if (!in.whole()) size = modVars::iPaintCurSize;
    in.Int32(); // the highest open level, derived from the open levels below
    const bool consent = in.Boolean();
    const bool sensitive = in.Boolean();
    modVars::iPaintUnlocked = PaintUnlockedLevel();
    // A level or size outside the tables keeps the one in memory (from the preferences).
    auto within = [](int v, int count) { return v >= 0 && v < count; };
    if (!within(level, kLevels)) level = within(modVars::iPaintCurLevel, kLevels) ? modVars::iPaintCurLevel : 0;
    if (!within(size, kSizes)) size = within(modVars::iPaintCurSize, kSizes) ? modVars::iPaintCurSize : 0;
    modVars::iPaintCurLevel = level;
    modVars::iPaintCurSize = size;
    modVars::bPaintConsent = consent;
    modVars::bPaintSensitive = sensitive;
}

// A player who has not played yet: no scores or games, only level 0 open at size 0 and
// chosen (the preferences may hold another player's level), both flags False.
void newPlayerScores() {
    modVars::iPaintScores.fill(0);
    modVars::sPaintScoreDates.fill(QString());
    modVars::iPaintGamesPlayed.fill(0);
    for (int l = 0; l < kLevels; ++l) modVars::iPaintSnapLvl(l) = snapDefault(l);
    modVars::iPaintCurLevel = 0;
    modVars::iPaintCurSize = 0;
    modVars::bPaintConsent = false;
    modVars::bPaintSensitive = false;
}

// The statistics file holds both tables in the order of their elements, first index
// outermost, as the arrays keep them in memory.
constexpr qint64 kPitchValues = qint64(kLevels) * kSizes * 180 * 2;
constexpr qint64 kSnapValues = qint64(kLevels) * kSizes * 720 * 8;
static_assert((kPitchValues + kSnapValues) * 4 == kPaintStatsBytes);

void decodeInts(const char* p, qint64 available, int* to, qint64 count) {
    const qint64 whole = std::min(count, std::max<qint64>(available, 0) / 4);
    qFromBigEndian<int32_t>(p, whole, to);
    std::fill(to + whole, to + count, 0);
}
} // namespace

int PaintUnlockedLevel() {
    for (int l = kLevels - 1; l > 0; --l)
        if (modVars::iPaintSnapLvl(l) >= 0) return l;
    return 0;
}

bool IOPaintScores(bool write) {
    const QString path = PlayerFile(QStringLiteral("QRVPaintScores"));
    const bool exists = plat::fileExists(path);
    if (!exists && !write) newPlayerScores();
    if (write || !exists) {
        modVars::iPaintUnlocked = PaintUnlockedLevel();
        return writeFile(path, paintScoresBytes());
    }
    if (auto s = plat::BinaryStream::openRead(path, kPaintScoresLargest)) readPaintScores(*s);
    return true;
}

bool IOPaintStats(bool write) {
    const QString path = PlayerFile(QStringLiteral("QRVPaintStats"));
    const bool exists = plat::fileExists(path);
    if (!exists && !write) {
        // A player who has not played yet has no tallies and no level-up answers.
        modVars::iPaintStatsPitch.fill(0);
        modVars::iPaintStatsSnap.fill(0);
    }
    if (write || !exists) {
        QByteArray bytes(kPaintStatsBytes, Qt::Uninitialized);
        qToBigEndian<int32_t>(modVars::iPaintStatsPitch.data(), kPitchValues, bytes.data());
        qToBigEndian<int32_t>(modVars::iPaintStatsSnap.data(), kSnapValues, bytes.data() + kPitchValues * 4);
        return writeFile(path, bytes);
    }
    auto s = plat::BinaryStream::openRead(path, kPaintStatsBytes);
    if (!s) return true;
    const QByteArray& bytes = s->bytes();
    // What a short file lacks reads as 0.
    decodeInts(bytes.constData(), bytes.size(), modVars::iPaintStatsPitch.data(), kPitchValues);
    decodeInts(bytes.constData() + std::min<qint64>(bytes.size(), kPitchValues * 4), bytes.size() - kPitchValues * 4,
               modVars::iPaintStatsSnap.data(), kSnapValues);
    return true;
}

} // namespace modInputOutput

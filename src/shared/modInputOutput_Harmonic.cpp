// The interval game's score file and the headers of the benchmark files.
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

QString benchPath(int kind) { return plat::Folders::prefFile(QStringLiteral("QRVHarmonyBench") + QString::number(kind)); }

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

struct BenchHeader {
    QString name;
    int count = 0;
};

// The header of a benchmark file; false when the file is missing, unreadable or too short.
bool readBenchHeader(int kind, BenchHeader& header) {
    auto s = plat::BinaryStream::openRead(benchPath(kind));
    if (!s) return false;
    FieldReader in(*s);
    header.name = in.String();
    header.count = in.Int32();
    return in.whole();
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
    if (write || !exists) return gamefiles::writeFile(path, harmonicBytes(), exists);
    if (auto s = plat::BinaryStream::openRead(path)) readHarmonic(*s);
    return true;
}

void InitializeHBenches() {
    for (int kind = 0; kind <= 5; ++kind) {
        modVars::iNumBenchH(kind) = 0;
        if (!plat::fileExists(benchPath(kind))) {
            gamefiles::FieldWriter w;
            w.pstring(kPlaceholder);
            w.int32(0);
            gamefiles::writeFile(benchPath(kind), w.bytes(), false);
            continue;
        }
        // A damaged header is left as it is: the records after it are the benchmark window's.
        BenchHeader header;
        if (!readBenchHeader(kind, header)) continue;
        if (header.name != kPlaceholder) modHTestVars::sUserNameH = header.name;
        modVars::iNumBenchH(kind) = std::max(header.count, 0);
    }
}

} // namespace modInputOutput

namespace modLookups {

bool CheckForBenchesH(int kind) {
    if (kind < 0 || kind > 5) return false;
    modInputOutput::BenchHeader header;
    return modInputOutput::readBenchHeader(kind, header) && header.count > 0;
}

} // namespace modLookups

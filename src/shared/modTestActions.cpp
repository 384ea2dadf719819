/*
 * Adds a finished benchmark to its kind's file by reading the old records, appending one and
 * writing them all back.
 */
#include "shared/modTestActions.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "shared/GameFileIO.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"

namespace modTestActions {

bool FinishHScoring() {
    using namespace modInputOutput;
    const int kind = modHTestVars::iWhichTest;
    // 0..5 is the first range of both iTestCorrectH and iNumBenchH, which kind indexes below.
    if (kind < 0 || kind > 5) return false;
    const QString path = BenchFilePath(kind);
    BenchFile f = ReadBenchFile(kind);
    // A file that is there but cannot be read is not replaced: its records may be whole.
    if (!f.opened && plat::fileExists(path)) return false;
    if (f.cut) return false;

    BenchRecord rec;
    rec.date = modLookups::DateBreak(plat::Date());
    rec.games = modVars::HarmonyGamesPlayed(modVars::HarmonyGameType);
    for (int j = 0; j < 12; ++j) rec.correct[size_t(j)] = modVars::iTestCorrectH(kind, j);
    f.records.push_back(rec);

    if (!gamefiles::writeFile(path, BenchFileBytes(modHTestVars::sUserNameH, f.records))) return false;
    // Set only after the write succeeded, so the count matches the records in the file.
    modVars::iNumBenchH(kind) = int(f.records.size());
    return true;
}

} // namespace modTestActions

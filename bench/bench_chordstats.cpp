// The chord statistics over 10,000 games (500,000 answers): opening the window with its first
// calculation and its bars, a recalculation over every record with the progress dialog
// widened after every answer and redrawn after every record, and the export of every answer.
#include "BenchMain.h"
#include "chord/frmChordStats.h"
#include "chord/frmLilyvault.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/SaveDialog.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 10000;
constexpr int kGamesADay = 25;

// Games on 400 days, the level rising over the months to the last chord; one answer in five
// wrong.
void manyGames() {
    modScores::dChordStats = modVars::DblArray3(kRecords - 1, 3, 49);
    for (int r = 0; r < kRecords; ++r) {
        const int level = std::min(74, r * 75 / kRecords + 2);
        modScores::dChordStats(r, 0, 0) = (44000.0 + r / kGamesADay) * 86400 + 3600 * (8 + r % 12);
        modScores::dChordStats(r, 0, 1) = 100 + r % 900;
        modScores::dChordStats(r, 0, 2) = 2 * level;
        for (int s = 0; s < 50; ++s) {
            const int played = (r * 7 + s * 13) % (level + 1);
            modScores::dChordStats(r, 1, s) = played;
            modScores::dChordStats(r, 2, s) = s % 5 == 0 ? (played + 1 + s) % 75 : played;
            modScores::dChordStats(r, 3, s) = level;
        }
    }
}

void closeStats() {
    if (auto* w = frmChordStats::existing()) w->Close();
    plat::flushClosedWindows();
}

void BM_OpenWithFirstCalculation(benchmark::State& state) {
    benchsupport::timeOpenings(
        state, [] { benchmark::DoNotOptimize(frmChordStats::instance()); }, closeStats);
}
BENCHMARK(BM_OpenWithFirstCalculation)->Unit(benchmark::kMillisecond);

void BM_RecalculateEveryRecord(benchmark::State& state) {
    frmChordStats* w = frmChordStats::instance();
    w->drpDateBound(0)->setListIndex(0);
    for (auto _ : state) w->StatCalc(false);
    if (w->lblNumGames->Text.get() != QStringLiteral("10,000")) state.SkipWithError("not every record");
    closeStats();
}
BENCHMARK(BM_RecalculateEveryRecord)->Unit(benchmark::kMillisecond);

void BM_ExportEveryRecord(benchmark::State& state) {
    QTemporaryDir desk;
    const QString path = QDir(desk.path()).filePath(QStringLiteral("ChordStats.csv"));
    plat::setSaveDialogResponder([path](const plat::SaveDialogCall&) { return path; });
    frmChordStats* w = frmChordStats::instance();
    for (auto _ : state) w->EggsPort();
    if (plat::fileLength(path) < 500000) state.SkipWithError("no export written");
    plat::clearSaveDialogResponder();
    closeStats();
}
BENCHMARK(BM_ExportEveryRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [](plat::RecordingBackend&) {
        modVars::ResetAll();
        QRV().Event_Open();
        frmLilyvault::instance()->Hide(); // the statistics copy its tiles
        modLookups::MakeChords();
        manyGames();
    });
}

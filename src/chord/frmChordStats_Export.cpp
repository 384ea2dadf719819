// The export: every record of the player's chord statistics, whatever range the window shows,
// written as comma-separated lines to a file the player names, through a temporary file that
// replaces the chosen one only once it is whole. A file that cannot be written is reported and
// any old file of that name stays as it was.
#include "chord/ChordRules.h"
#include "chord/dlgChordStatsLoading.h"
#include "chord/frmChordStats.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/SaveDialog.h"
#include "shared/modScores.h"
#include <QDir>
#include <QFileInfo>

namespace {
const QString kProposedName = QStringLiteral("ChordStats.csv");
const QString kEol = QStringLiteral("\n");
constexpr int kStop = 16;
} // namespace

void frmChordStats::cmdExport_Action() { EggsPort(); }

void frmChordStats::EggsPort() {
    const QString path = plat::SaveFileDialog(QString(), kProposedName);
    if (path.isEmpty()) return;

    dlgChordStatsLoading* progress = dlgChordStatsLoading::instance();
    progress->Show();
    progress->recProgress->Width = 0;
    const qint64 total = qint64(chordstats::kSlots) * chordstats::recordCount(modScores::dChordStats);
    bool written = false;
    if (auto out = plat::TextOutputStream::create(path)) {
        chordstats::exportLines(
            modScores::dChordStats, [&](const QString& line) { out->WriteLine(line); },
            [&](int records) {
                progress->setProgress(qint64(chordstats::kSlots) * records, total);
                progress->Refresh();
            });
        written = out->Close();
    }
    progress->Hide();
    Refresh();

    if (!written) {
        plat::MsgBox(QStringLiteral("The statistics could not be exported to") + kEol + QDir::toNativeSeparators(path) +
                         kEol + QStringLiteral("The folder may be read-only or the disk full."),
                     kStop, QString::fromLatin1(chord::kGameName));
        return;
    }
    plat::MsgBox(QStringLiteral("Statistics have been exported to ") + kEol + QFileInfo(path).fileName() +
                 QStringLiteral("."));
}

#include "shell/QRV.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Random.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/mnuMain.h"
#include <QDir>

namespace {
QRV* theApp = nullptr;

// With a data folder that cannot be written, every score and setting of the session would be
// lost without a word: the player is told once, before anything is read, and plays on.
void warnIfDataFolderUnwritable() {
    if (plat::Folders::preferencesWritable()) return;
    plat::MsgBox(QStringLiteral("Sonovell cannot write to its data folder:\n%1\n\n"
                                "You can play, but your scores, statistics and settings cannot be "
                                "saved until this folder can be written.")
                     .arg(QDir::toNativeSeparators(plat::Folders::preferences())),
                 48, QStringLiteral("Sonovell"));
}
} // namespace

QRV* QRV::instance() { return theApp; }

QRV::QRV() {
    // The launcher's menu bar is the application's default one.
    mnuMain::instance();
    theApp = this;
}

QRV::~QRV() {
    if (theApp == this) theApp = nullptr;
}

void QRV::Event_Open() {
    modVars::BC = QColor(modLookups::BaqColor(1), modLookups::BaqColor(2), modLookups::BaqColor(3));
    static const int order[12] = {12, 6, 4, 2, 9, 11, 5, 10, 3, 8, 1, 7};
    for (int i = 0; i < 12; ++i) modVars::IntervalLevelNotes(i) = order[i];
    modVars::XX = plat::Random();
    modLookups::PopulateInstrumentList();
    // The preferences reader walks as many pool flags as the array holds.
    modVars::bInstrumentRandom.resize(modVars::sInstrumentList.UBound());
    warnIfDataFolderUnwritable();
    modInputOutput::InitializeHBenches();
    modInputOutput::IOPlayers(false);
    // The preferences, the default keys when none were read, the random pool.
    modInputOutput::ReadPlayerPrefs(true);
}

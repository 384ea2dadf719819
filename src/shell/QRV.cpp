#include "shell/QRV.h"
#include "platform/Random.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/mnuMain.h"

namespace {
QRV* theApp = nullptr;
}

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
    modInputOutput::InitializeHBenches();
    modInputOutput::IOPlayers(false);
    // The preferences, the default keys when none were read, the random pool.
    modInputOutput::ReadPlayerPrefs(true);
}

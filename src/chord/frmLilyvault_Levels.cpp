// Levels and the starting distance: the menu's check marks from the shared settings.
#include "chord/frmLilyvault.h"
#include "chord/mnuChords.h"
#include "platform/Menu.h"
#include "shared/modVars.h"

void frmLilyvault::ChordMenuSet() {
    plat::MenuBar* bar = mnuChords();
    bar->item(QStringLiteral("mnuChordAuto"))->setChecked(modVars::ChordAutoPlay);
    bar->item(QStringLiteral("mnuLevelRecall"))->setChecked(modVars::ChordRememberLevel);
    bar->item(QStringLiteral("mnuWheelClockwise"), 0)->setChecked(!modVars::bChordClockwise);
    bar->item(QStringLiteral("mnuWheelClockwise"), 1)->setChecked(modVars::bChordClockwise);
    if (plat::MenuItem* top = bar->item(QStringLiteral("mnuWheelTop"), modVars::iChordWheelTop)) top->setChecked(true);
}

/*
 * Opens each of the game's dialogs modally through its instance(). Each call first asks
 * handover::hooked with its own Handover value, and when that returns true no dialog instance is
 * requested and nothing is shown.
 */
#include "street/StrollwayHooks.h"
#include "street/dlgStrollwayLevel.h"
#include "street/dlgStrollwayPitchCx.h"
#include "street/dlgStrollwayScores.h"
#include "street/dlgStrollwayStats.h"

namespace strollway {

void ShowHighScores() {
    if (!handover::hooked(Handover::HighScores)) dlgStrollwayScores::instance()->ShowModal();
}

void ShowPitchStats() {
    if (!handover::hooked(Handover::PitchStats)) dlgStrollwayStats::instance()->ShowModal();
}

void ChoosePitch() {
    if (!handover::hooked(Handover::ChoosePitch)) dlgStrollwayPitchCx::instance()->ShowModal();
}

void ChooseLevel() {
    if (!handover::hooked(Handover::ChooseLevel)) dlgStrollwayLevel::instance()->ShowModal();
}

} // namespace strollway

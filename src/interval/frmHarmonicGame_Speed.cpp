// Animation speed (timer periods), smoothness (pixel steps) and the chord tempo.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/MsgBox.h"
#include "shared/modVars.h"

double frmHarmonicGame::GetSpeed() { return harmonic::speedFactor(modVars::HarmonyAnimSpeed); }

void frmHarmonicGame::ChangeSpeed() {
    // Step 10 would stretch the periods without bound: the slowest step is 9.
    if (modVars::HarmonyAnimSpeed > harmonic::kSlowestStep) {
        plat::MsgBox(QStringLiteral("That's as slow as it gets!"));
        modVars::HarmonyAnimSpeed = harmonic::kSlowestStep;
        return;
    }
    if (modVars::HarmonyAnimSpeed < harmonic::kFastestStep) {
        plat::MsgBox(QStringLiteral("That's as fast as it gets! "));
        modVars::HarmonyAnimSpeed = harmonic::kFastestStep;
        return;
    }
    const double f = GetSpeed();
    // The timers the speed re-times from their designed periods. The other seven keep theirs.
    for (plat::Timer* t : {tmrBounceBox, tmrCheckBox, tmrClawReturn, tmrDropBox, tmrDumpTrash, tmrLoadCargo,
                           tmrMainChord, tmrMoveCargo, tmrMoveLabel, tmrMoveLoaded, tmrPlayInterval, tmrPlaySecondNote,
                           tmrReplaceCargo, tmrReplaceLabel, tmrSlideBox, tmrSpitLabel, tmrTubeSpit, tmrTubeYank})
        t->Period = harmonic::scaledPeriod(DesignedPeriod(t), f);
    // The punch and the trash drop run at bases of their own: their designed 1000 ms holds only
    // until the window opens.
    const std::pair<plat::Timer*, int> ownBase[] = {{tmrPunchOut, 30}, {tmrPunchBack, 20}, {tmrTrashPlop, 60}};
    for (const auto& [t, base] : ownBase) t->Period = harmonic::scaledPeriod(base, f);
    chordTempoFast = false;
    if (modVars::HarmonyChordSpeed) ChangeChordSpeed(true);
}

void frmHarmonicGame::ChangeChordSpeed(bool faster) {
    mnuSlow()->setChecked(!faster);
    mnuFast()->setChecked(faster);
    if (faster != chordTempoFast) {
        const double f = faster ? 0.5 : 2.0;
        for (plat::Timer* t : {tmrSlideBox, tmrMainChord}) t->Period = harmonic::scaledPeriod(t->Period, f);
        chordTempoFast = faster;
    }
    modVars::HarmonyChordSpeed = faster;
}

void frmHarmonicGame::ChangeRuf(int factor) {
    modVars::HarmonyAnimRuf = factor;
    mnuAnimSmooth()->setChecked(factor == harmonic::kSmooth);
    mnuAnimRuf()->setChecked(factor != harmonic::kSmooth);
}

int frmHarmonicGame::Mov(int pixels) { return pixels * modVars::HarmonyAnimRuf; }

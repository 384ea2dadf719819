// Animation speed (timer periods), smoothness (pixel steps) and the chord tempo.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/MsgBox.h"
#include "shared/modVars.h"

double frmHarmonicGame::GetSpeed() { return harmonic::speedFactor(modVars::HarmonyAnimSpeed); }

void frmHarmonicGame::ChangeSpeed()
{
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
    const std::pair<plat::Timer*, int> scaled[] = {
        {tmrBounceBox, 30}, {tmrCheckBox, 750}, {tmrClawReturn, 50}, {tmrDropBox, 30},
        {tmrDumpTrash, 60}, {tmrLoadCargo, 10}, {tmrMainChord, 750}, {tmrMoveCargo, 10},
        {tmrMoveLabel, 10}, {tmrMoveLoaded, 60}, {tmrPlayInterval, 1000}, {tmrPlaySecondNote, 750},
        {tmrReplaceCargo, 10}, {tmrReplaceLabel, 10}, {tmrSlideBox, 60}, {tmrSpitLabel, 10},
        {tmrTubeSpit, 30}, {tmrTubeYank, 20}, {tmrPunchOut, 30}, {tmrPunchBack, 20},
        {tmrTrashPlop, 60},
    };
    for (const auto& [timer, base] : scaled) timer->Period = harmonic::scaledPeriod(base, f);
    chordTempoFast = false;
    if (modVars::HarmonyChordSpeed) ChangeChordSpeed(true);
}

void frmHarmonicGame::ChangeChordSpeed(bool faster)
{
    mnuSlow()->setChecked(!faster);
    mnuFast()->setChecked(faster);
    if (faster != chordTempoFast) {
        const double f = faster ? 0.5 : 2.0;
        for (plat::Timer* t : {tmrSlideBox, tmrMainChord}) t->Period = harmonic::scaledPeriod(t->Period, f);
        chordTempoFast = faster;
    }
    modVars::HarmonyChordSpeed = faster;
}

void frmHarmonicGame::ChangeRuf(int factor)
{
    modVars::HarmonyAnimRuf = factor;
    mnuAnimSmooth()->setChecked(factor == 1);
    mnuAnimRuf()->setChecked(factor != 1);
}

int frmHarmonicGame::Mov(int pixels) { return pixels * modVars::HarmonyAnimRuf; }

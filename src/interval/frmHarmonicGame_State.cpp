// The interval game window's own state: opening and closing, the per-game reset, the ON switch
// and the two tests the menu commands use.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/MsgBox.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"
#include <algorithm>

void frmHarmonicGame::Event_Open() {
    bool anyBenchmark = false;
    for (int kind = 0; kind <= 5; ++kind)
        if (modLookups::CheckForBenchesH(kind)) anyBenchmark = true;

    frmMain::instance()->Hide();
    // The first box and its label are designed below some notices; the notices are to be read.
    RaiseNotices();
    // The microphone test's controls take no part in the game.
    cnvMikeLabel->Visible = false;
    recMikeLabel->Visible = false;
    txtTestMike->Visible = false;
    setBackColor(modVars::BC);

    modInputOutput::IOHarmonicScores(false);
    // Only the two game types have score tables.
    if (modVars::HarmonyGameType != harmonic::kListeningGame && modVars::HarmonyGameType != harmonic::kSingingGame)
        modVars::HarmonyGameType = harmonic::kListeningGame;

    // The stored level is not used: a new window starts at the first level of the band of
    // twelve that holds the best level reached, or at that level itself when it is remembered.
    const int top = TopHLevel();
    int start;
    if (modVars::HarmonyRememberLevel) {
        mnuHRemember()->setChecked(true);
        start = top;
    } else {
        start = harmonic::firstLevelOfTier(top);
    }
    if (start < 1) start = 1;
    ChangeLevel(start);
    ChangeGame(modVars::HarmonyGameType);
    TrashBoxes.fill(-1);

    mnuMessages()->setChecked(true);
    mnuHInstRandy()->setChecked(modVars::bHarmonyInstRandy);
    ChangeHInstrument(modVars::HarmonyInst);
    mnuSlow()->setChecked(!modVars::HarmonyChordSpeed);
    mnuFast()->setChecked(modVars::HarmonyChordSpeed);
    // A stored step beyond the range the speed commands keep reads as the nearest end.
    modVars::HarmonyAnimSpeed = std::clamp(modVars::HarmonyAnimSpeed, harmonic::kFastestStep, harmonic::kSlowestStep);
    ChangeSpeed();
    // Steps are 1 (smooth) or 2 (rough) pixels per designed pixel; a stored 0, or anything
    // else, is smooth.
    if (modVars::HarmonyAnimRuf != harmonic::kRough) modVars::HarmonyAnimRuf = harmonic::kSmooth;
    ChangeRuf(modVars::HarmonyAnimRuf);
    if (modVars::HarmonyChordSpeed) ChangeChordSpeed(true);

    if (anyBenchmark) {
        mnuTest()->setText(QStringLiteral("Benchmarks..."));
    } else {
        mnuTest()->setText(QStringLiteral("Create Benchmark..."));
        if (!modVars::HarmonyPretestShown) {
            const QString eol = QStringLiteral("\n");
            plat::MsgBox(QStringLiteral("Welcome to Interval Boxlift!") + eol + eol +
                         QStringLiteral("Please start by creating a benchmark,") + eol +
                         QStringLiteral("available under the Game menu.") + eol + eol +
                         QStringLiteral("This will help you measure what you have learned."));
            modVars::HarmonyPretestShown = true;
        }
    }
    ResetVars();
}

void frmHarmonicGame::Event_Close() {
    // Nothing may go on sounding once the window is gone: the box's notes, anything else still
    // held on its note player, and a cadence chord on the launcher's.
    StopIntervals();
    notIntervals->AllNotesOff();
    if (frmMain* launcher = frmMain::existing()) launcher->StopMainNotes();
    saves::Moment m;
    m.progress(modInputOutput::IOHarmonicScores(true));
    m.settings(modInputOutput::IOPrefs(true));
}

void frmHarmonicGame::ResetVars() {
    iLabelMoved = -1;
    bLabelReady = false;
    PileRejected = 0;
    PileLoaded = 0;
    LoadCycle = harmonic::kFirstPhase;
    bHGameOn = false;
    HarmonicScore = 0;
    txtScore->Text = QStringLiteral("0");
    NoteGuess = {-1, -1};
    iRepeatCycle = -1;

    LocationLefts = {17, 132, 232, 332, 196, 464, 287};
    LocationTops = {17, 54, 92, 201, 460, 460, Height() + 5};

    cnvClaw(0)->Top = -80;
    cnvClaw(1)->Top = -80;
    cnvClaw(0)->Left = LocationLefts[0] + 2;
    cnvClaw(1)->Left = LocationLefts[0] + 26;
    txtBonus->Left = 780;
    txtGameOver->Visible = false;
}

bool frmHarmonicGame::cnvSwitch_MouseDown(int, int) {
    if (tmrMoveLoaded->Mode != 0 || tmrDumpTrash->Mode != 0) return false;
    // The trash of a finished game is still dropping: no new game may start under it.
    if (!bHGameOn && tmrTrashPlop->Mode != 0) return false;
    cnvSwitch->Backdrop = cnvSwitch->Backdrop == imgSwitchOn() ? imgSwitchAuto() : imgSwitchOn();
    return true;
}

void frmHarmonicGame::cnvSwitch_MouseUp(int x, int y) {
    const bool autoPlay = mnuAutoInterval()->Checked();
    if (!modLookups::CheckMouseUp(cnvSwitch->Height, cnvSwitch->Width, x, y)) {
        cnvSwitch->Backdrop = autoPlay ? imgSwitchAuto() : imgSwitchOff();
        return;
    }
    if (cnvSwitch->Backdrop == imgSwitchAuto()) {
        mnuAutoInterval()->setChecked(true);
        return;
    }
    const bool busy = (bHGameOn && bLabelReady) || cnvBoxMain->Visible || tmrMoveLoaded->Mode == 2;
    if (busy) {
        mnuAutoInterval()->setChecked(false);
    } else if (!BoxInPlay) {
        cnvSwitch->Backdrop = autoPlay ? imgSwitchAuto() : imgSwitchOn();
        NextBox();
    }
}

void frmHarmonicGame::NoBoxlift() {
    plat::MsgBox(QStringLiteral("You must load this box before restarting the game."));
    if (mnuAutoInterval()->Checked()) {
        mnuAutoInterval()->setChecked(false);
        if (cnvSwitch->Backdrop == imgSwitchAuto()) cnvSwitch->Backdrop = imgSwitchOn();
    }
}

bool frmHarmonicGame::JustWaiting() {
    return tmrSlideBox->Mode == 0 && tmrBounceBox->Mode == 0 && bHGameOn && bLabelReady;
}

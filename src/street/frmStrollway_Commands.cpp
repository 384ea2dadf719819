// The street window's menu commands that change a setting or hand over to a dialog: Animation
// Off, the instruments and the random pool, the pitch and the starting level, Random Pitches,
// End Game, high scores, statistics and the web pages. Refusals are message boxes.
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "shared/SaveNotice.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/dlgInstrumentSelect.h"
#include "street/StrollwayHooks.h"
#include "street/frmStrollway.h"

namespace {
const QString kEol = QStringLiteral("\n");
}

bool frmStrollway::_mnuSwyForum_Action() {
    plat::ShowURL(settings::kForumPage);
    return true;
}

bool frmStrollway::_mnuSwyInstrux_Action() {
    plat::ShowURL(settings::kStreetHelpPage);
    return true;
}

bool frmStrollway::_mnuSwyAnim_Action() {
    modVars::bSwyAnimOff = !modVars::bSwyAnimOff;
    mnuSwyAnim()->setChecked(modVars::bSwyAnimOff);
    saves::SaveSettings();
    return true;
}

bool frmStrollway::_mnuSwyInst_Action(int index) {
    modVars::iInstrumentChoice = 0;
    if (index == 2) dlgInstrumentSelect::instance()->ShowModal();
    InstrumentPick(index);
    return true;
}

bool frmStrollway::_mnuSwyInstRandCx_Action() {
    modVars::iInstrumentChoice = 3;
    // The key the platform's menus use for extending a selection: Ctrl on Linux.
    plat::MsgBox(QStringLiteral("Please use ") + QStringLiteral("Ctrl") + QStringLiteral(" and the mouse button") +
                     kEol + QStringLiteral("to select the instruments which will be used for randomized levels."),
                 32, QStringLiteral("Sonovell"));
    dlgInstrumentSelect::instance()->ShowModal();
    InstrumentPick(3);
    return true;
}

bool frmStrollway::_mnuSwyScores_Action() {
    strollway::ShowHighScores();
    return true;
}

// Game Statistics loads the player's statistics track; without one it says so and opens nothing.
bool frmStrollway::_mnuSwyStats_Action() {
    const modInputOutput::PitchStatsResult read = modInputOutput::IOPitchStats(false);
    if (read == modInputOutput::PitchStatsResult::Stopped) return true; // the program is quitting
    if (read != modInputOutput::PitchStatsResult::Loaded) {
        plat::MsgBox(QStringLiteral("There are no statistics to show."), 64, QStringLiteral("Pitch Statistics"));
        return true;
    }
    strollway::ShowPitchStats();
    return true;
}

bool frmStrollway::_mnuSwyPitchCx_Action() {
    if (bSwyGameOn) {
        plat::MsgBox(QStringLiteral("Please finish your game before changing the pitch."));
        return true;
    }
    strollway::ChoosePitch();
    PitchSwitch();
    return true;
}

bool frmStrollway::_mnuSwyLvl_Action() {
    strollway::ChooseLevel();
    saves::SaveSettings();
    return true;
}

bool frmStrollway::_mnuSwyGameEnd_Action() {
    if (!bSwyGameOn) {
        plat::MsgBox(QStringLiteral("You must be playing a game") + kEol + QStringLiteral("before you can end a game."),
                     48, QString());
        return true;
    }
    if (plat::MsgBox(QStringLiteral("End your game now?"), 33, QStringLiteral("End Game")) == 1) GameZap(true);
    return true;
}

bool frmStrollway::_mnuSwyPitchRand_Action() {
    const bool on = !modVars::bSwyPitchRand;
    if (modScores::iSwyLevels(0) < iSwyLvlRelease) {
        plat::MsgBox(QStringLiteral("You are currently playing with only one pitch."), 64,
                     QString::fromLatin1(strollway::kGameName));
        mnuSwyPitchRand()->setChecked(false);
        return true;
    }
    modVars::bSwyPitchRand = on;
    mnuSwyPitchRand()->setChecked(on);
    return true;
}

void frmStrollway::PitchSwitch() {
    const int p = modVars::iSwyCurrentPitch;
    int level = modScores::iSwyLevels(p);
    if (level == 0) {
        level = 1;
        modScores::iSwyLevels(p) = 1;
    }
    modVars::iSwyCurrentLevel = level;
    ScoreReset();
    saves::SaveSettings();
}

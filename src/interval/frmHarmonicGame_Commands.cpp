// The interval game's menu commands that leave the play alone or hand over: restart, level,
// Remember Level, benchmarks, switching and quitting, repeat, keyboard shortcuts, Randomize and
// the random pool, high scores, help pages and the About box.
#include "interval/HarmonicHooks.h"
#include "interval/frmHarmonicGame.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "shared/Settings.h"
#include "shared/modVars.h"
#include "shell/dlgAbout.h"
#include "shell/dlgInstrumentSelect.h"
#include "shell/modActions.h"
#include "shortcuts/dlgKeyboardShorties.h"

namespace {
const QString kEol = QStringLiteral("\n");
}

bool frmHarmonicGame::_mnuRestartGame_Action() {
    if (BoxInPlay) NoBoxlift();
    else if (bHGameOn) RestartGame(true);
    return true;
}

bool frmHarmonicGame::_mnuHarmonyLevel_Action() {
    if (BoxInPlay) {
        NoBoxlift();
        return true;
    }
    harmonic::ChooseLevel();
    ChangeLevel(modVars::HarmonyGameLevel);
    return true;
}

bool frmHarmonicGame::_mnuHRemember_Action() {
    modVars::HarmonyRememberLevel = !modVars::HarmonyRememberLevel;
    mnuHRemember()->setChecked(modVars::HarmonyRememberLevel);
    if (modVars::HarmonyRememberLevel)
        plat::MsgBox(QStringLiteral("Please note:  This feature is not recommended.") + kEol + kEol +
                     QStringLiteral("You will learn more quickly if you begin each new game from the initial level."));
    return true;
}

bool frmHarmonicGame::_mnuTest_Action() {
    harmonic::ShowBenchmark();
    Close();
    return true;
}

bool frmHarmonicGame::_mnuHGameSwitch_Action(int index) {
    // The items list the other games in order, so this game's number 1 is skipped.
    modActions::SwitchToGame(harmonic::kGameNumber, index == 0 ? 0 : index + 1);
    return true;
}

bool frmHarmonicGame::_mnuHQuit_Action() {
    if (modActions::QuitEverything(bHGameOn)) modActions::Quit();
    return true;
}

// A close request from the window manager leaves the game as Quit does.
void frmHarmonicGame::Event_CloseRequest() { _mnuHQuit_Action(); }

bool frmHarmonicGame::_mnuRepeatInterval_Action() {
    if (!JustWaiting()) plat::MsgBox(QStringLiteral("You must play an interval before you can repeat it!"));
    else RepeatSound();
    return true;
}

bool frmHarmonicGame::_mnuHKeyboard_Action() {
    modVars::iKeyboardShorties = 1;
    dlgKeyboardShorties::instance()->Show();
    return true;
}

bool frmHarmonicGame::_mnuHInstRandy_Action() {
    modVars::bHarmonyInstRandy = !modVars::bHarmonyInstRandy;
    mnuHInstRandy()->setChecked(modVars::bHarmonyInstRandy);
    return true;
}

bool frmHarmonicGame::_mnuHRandSelect_Action() {
    modVars::iInstrumentChoice = 3;
    plat::MsgBox(QStringLiteral("Please use Ctrl and the mouse button") + kEol +
                     QStringLiteral("to select the instruments which will be used for randomized levels."),
                 32, QStringLiteral("Sonovell"));
    dlgInstrumentSelect::instance()->ShowModal();
    return true;
}

bool frmHarmonicGame::_mnuHarmonicScores_Action() {
    harmonic::ShowHighScores();
    return true;
}

bool frmHarmonicGame::_mnuHelpLaunch_Action() {
    plat::ShowURL(settings::kIntervalHelpPage);
    return true;
}

bool frmHarmonicGame::_mnuHForum_Action() {
    plat::ShowURL(settings::kForumPage);
    return true;
}

bool frmHarmonicGame::_mnuAbout_Action() {
    dlgAbout::instance()->Show();
    return true;
}

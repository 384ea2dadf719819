// The chord window's menu: the registration of its handlers on each new window, and the
// commands outside the rules of play: quitting, switching games, Auto Play, the shortcut
// editor, the help and forum pages and the About box.
#include "chord/frmLilyvault.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "shared/Settings.h"
#include "shared/modVars.h"
#include "shell/dlgAbout.h"
#include "shell/modActions.h"
#include "shortcuts/dlgKeyboardShorties.h"

void frmLilyvault::AddMenuHandlers() {
    bindMenuHandlers<frmLilyvault>({
        {"mnuChordQuit", &frmLilyvault::_mnuChordQuit_Action},
        {"mnuChordAuto", &frmLilyvault::_mnuChordAuto_Action},
        {"mnuChordForum", &frmLilyvault::_mnuChordForum_Action},
        {"mnuChordInstructions", &frmLilyvault::_mnuChordInstructions_Action},
        {"mnuChordAbout", &frmLilyvault::_mnuChordAbout_Action},
        {"mnuChordLevel", &frmLilyvault::_mnuChordLevel_Action},
        {"mnuLevelRecall", &frmLilyvault::_mnuLevelRecall_Action},
        {"mnuChordScores", &frmLilyvault::_mnuChordScores_Action},
        {"mnuChordStats", &frmLilyvault::_mnuChordStats_Action},
        {"mnuChordKeyboard", &frmLilyvault::_mnuChordKeyboard_Action},
    });
    bindMenuHandlers<frmLilyvault>({
        {"mnuWheelClockwise", &frmLilyvault::_mnuWheelClockwise_Action},
        {"mnuWheelTop", &frmLilyvault::_mnuWheelTop_Action},
        {"mnuCGameSwitch", &frmLilyvault::_mnuCGameSwitch_Action},
    });
}

bool frmLilyvault::_mnuChordQuit_Action() {
    if (modActions::QuitEverything(bGameOn)) modActions::Quit();
    return false;
}

void frmLilyvault::Event_CloseRequest() { _mnuChordQuit_Action(); }

bool frmLilyvault::_mnuCGameSwitch_Action(int index) {
    // The items list the other three games: index 2 is the egg-dyeing game, number 3.
    modActions::SwitchToGame(chord::kGameNumber, index < 2 ? index : index + 1);
    return true;
}

bool frmLilyvault::_mnuChordAuto_Action() {
    modVars::ChordAutoPlay = !modVars::ChordAutoPlay;
    ChordMenuSet();
    return false;
}

bool frmLilyvault::_mnuChordKeyboard_Action() {
    modVars::iKeyboardShorties = 2;
    dlgKeyboardShorties::instance()->Show();
    return false;
}

bool frmLilyvault::_mnuChordInstructions_Action() {
    plat::ShowURL(settings::kChordHelpPage);
    return false;
}

bool frmLilyvault::_mnuChordForum_Action() {
    plat::ShowURL(settings::kForumPage);
    return false;
}

bool frmLilyvault::_mnuChordAbout_Action() {
    dlgAbout::instance()->Show();
    return false;
}

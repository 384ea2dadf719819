// The street window's life: opening, closing and the window manager's close request, and the
// commands that leave the window (quit, switch games) or open the About box.
#include "street/frmStrollway.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include "shell/dlgAbout.h"
#include "shell/frmMain.h"
#include "shell/modActions.h"

frmStrollway::frmStrollway() = default;
frmStrollway::~frmStrollway() = default;

void frmStrollway::Event_Close() { saves::SaveSettings(); }

// With no close box, a close request from the window manager is the game's Quit.
void frmStrollway::Event_CloseRequest() { _mnuSwyQuit_Action(); }

bool frmStrollway::_mnuSwyQuit_Action() {
    if (modActions::QuitEverything(bSwyGameOn)) modActions::Quit();
    return true;
}

bool frmStrollway::_mnuSwyGameSwitch_Action(int index) {
    // The items list the other three games in game-number order, after the street game's 0.
    modActions::SwitchToGame(strollway::kGameNumber, index + 1);
    return false;
}

bool frmStrollway::_mnuSwySpeed_Action(int index) {
    PlaySpeedChg(index);
    return true;
}

bool frmStrollway::_mnuSwyAbout_Action() {
    dlgAbout::instance()->Show();
    return true;
}

#include "shell/modActions.h"
#include "interval/frmHarmonicGame.h"
#include "platform/MsgBox.h"
#include "shared/modVars.h"
#include "shell/frmMain.h"
#include "shell/placeholders/frmLilyvault.h"
#include "shell/placeholders/frmPaintGame.h"
#include "shell/placeholders/frmStrollway.h"
#include <QCoreApplication>

namespace modActions {

namespace {
int quits = 0;
}

QString GameName(int game) {
    switch (game) {
    case 0: return QStringLiteral("Dirivide Rozuz Strollway");
    case 1: return QStringLiteral("Interval Boxlift");
    case 2: return QStringLiteral("Lilyvault");
    case 3: return QStringLiteral("Dirivide Rozuz Tintsmith");
    default: return {};
    }
}

plat::Window* GameWindow(int game) {
    switch (game) {
    case 0: return frmStrollway::instance();
    case 1: return frmHarmonicGame::instance();
    case 2: return frmLilyvault::instance();
    case 3: return frmPaintGame::instance();
    default: return nullptr;
    }
}

plat::Window* ExistingGameWindow(int game) {
    switch (game) {
    case 0: return frmStrollway::existing();
    case 1: return frmHarmonicGame::existing();
    case 2: return frmLilyvault::existing();
    case 3: return frmPaintGame::existing();
    default: return nullptr;
    }
}

void SwitchToGame(int iFrom, int iTo) {
    if (frmMain* launcher = frmMain::existing()) launcher->StopMainNotes();
    const int answer = plat::MsgBox(QStringLiteral("Quit to ") + GameName(iTo) + QStringLiteral("?"), 33,
                                    QStringLiteral("Switch Game"));
    if (answer != 1) return;
    if (plat::Window* to = GameWindow(iTo)) to->Show();
    // The target is on screen before the source goes, so a game window is open throughout.
    if (iFrom != iTo)
        if (plat::Window* from = ExistingGameWindow(iFrom)) from->Close();
}

bool QuitEverything(bool bAsk) {
    if (!bAsk) return true;
    return plat::MsgBox(QStringLiteral("Abandon your current game?"), 49, QString()) == 1;
}

void Quit() {
    ++quits;
    // A splash closed now must not bring up the launcher.
    modVars::bStarter = true;
    // A close event may open a window of its own; go round until none is left.
    for (int round = 0; round < 8; ++round) {
        auto open = plat::Window::openWindows();
        bool any = false;
        for (plat::Window* w : open) {
            if (w->isClosed()) continue;
            any = true;
            w->Close();
        }
        if (!any) break;
    }
    QCoreApplication::exit(0);
}

int quitCount() { return quits; }

} // namespace modActions

#include "shell/modActions.h"
#include "platform/MsgBox.h"
#include "platform/SingleCopy.h"
#include "platform/Window.h"
#include "shared/SaveNotice.h"
#include "shared/modVars.h"
#include "shell/GameRegistry.h"
#include "shell/frmMain.h"
#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace modActions {

namespace {
int quits = 0;
int quitsUnderWay = 0; // a quit served from a box of another quit keeps the games' saves once
} // namespace

QString GameName(int game) {
    const shell::GameEntry* g = shell::findGame(game);
    return g ? g->name : QString();
}

plat::Window* GameWindow(int game) {
    const shell::GameEntry* g = shell::findGame(game);
    return g ? g->instance() : nullptr;
}

void ShowGame(int game) {
    if (plat::Window* w = GameWindow(game)) w->Show();
}

plat::Window* ExistingGameWindow(int game) {
    const shell::GameEntry* g = shell::findGame(game);
    return g ? g->existing() : nullptr;
}

void SwitchToGame(int iFrom, int iTo) {
    if (frmMain* launcher = frmMain::existing()) launcher->StopMainNotes();
    const int answer = plat::MsgBox(QStringLiteral("Quit to ") + GameName(iTo) + QStringLiteral("?"), 33,
                                    QStringLiteral("Switch Game"));
    if (answer != 1) return;
    ShowGame(iTo);
    // The target is on screen before the source goes, so a game window is open throughout.
    if (iFrom != iTo)
        if (plat::Window* from = ExistingGameWindow(iFrom)) from->Close();
}

bool QuitEverything(bool bAsk) {
    if (!bAsk) return true;
    return plat::MsgBox(QStringLiteral("Abandon your current game?"), 49, QString()) == 1;
}

void Quit() {
    // A second start from now on waits for this copy to end, instead of being handed over to it.
    plat::SingleCopy::beginQuit();
    ++quits;
    ++quitsUnderWay;
    // What each game's own quit keeps of a game under way, whoever asked for the quit, and the
    // choices of the dialogs still open, then the settings the launcher's Quit and a game's close
    // write. They are written while the window is still up, so that one box about them (or about
    // a game the quit saved) shows over it. Before the launcher has first shown (a quit during
    // start-up's open event or the splash) the player has changed nothing, and the settings may
    // not even have been read: the file stays as start-up left it.
    saves::beginQuit();
    const std::vector<shell::GameEntry> all = shell::games();
    if (quitsUnderWay == 1) {
        for (const shell::GameEntry& g : all)
            if (g.quitSaves) g.quitSaves();
        for (plat::Window* w : plat::Window::openWindows())
            if (!w->isClosed()) w->QuitKeeps();
    }
    auto up = [](const plat::Window* w) { return w && !w->isClosed(); };
    if (up(frmMain::existing()) ||
        std::any_of(all.begin(), all.end(), [&](const shell::GameEntry& g) { return up(g.existing()); }))
        saves::SaveSettings();
    saves::endQuit();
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
    --quitsUnderWay;
    QCoreApplication::exit(0);
}

int quitCount() { return quits; }

} // namespace modActions

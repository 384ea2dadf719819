/*
 * Runs a small window in place of a game, driven by its design record. The menu items are created
 * under names taken from that record, and the handlers are registered under the same names, which
 * is how a menu choice reaches the quit, about or switch action. Opening reads the files and then
 * hides the launcher; closing runs the test's hook before the preferences are written.
 */
#include "GameStandIn.h"
#include "shared/modInputOutput.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/dlgAbout.h"
#include "shell/frmMain.h"
#include "shell/modActions.h"

plat::MenuBar* GameStandIn::sharedMenuBar() {
    const Design d = design_;
    // The builder captures its own copy of the design, so it needs nothing from this window
    // whenever it runs.
    return plat::MenuBar::shared(QString::fromLatin1(d.menuBar), [d](plat::MenuBar& bar) {
        plat::MenuItem* game = bar.addMenu(QStringLiteral("mnuGame"), QStringLiteral("&Game"));
        int index = 0;
        for (int g = 0; g < 4; ++g) {
            // The window's own game is passed over without using up an index, so the indices stay
            // 0 to 2: for game 1 they stand for games 0, 2 and 3. SwitchAction relies on this
            // order.
            if (g == d.game) continue;
            game->add(QString::fromLatin1(d.switchItem), QStringLiteral("Quit to ") + modActions::GameName(g), {},
                      index++);
        }
        game->addSeparator(QStringLiteral("mnuDiv"), 0);
        game->add(QString::fromLatin1(d.quitItem), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
        plat::MenuItem* help = bar.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
        help->add(QString::fromLatin1(d.aboutItem), QStringLiteral("&About QRV..."));
    });
}

void GameStandIn::Layout() {
    installMenuBar(sharedMenuBar());
    setTitle(QString::fromLatin1(design_.title));
    setSize(design_.width, design_.height);
    frame = plat::Frame::Document;
    HasBackColor = true;
    BackColor = modVars::BC;
}

void GameStandIn::CreateControls() {
    lblStandIn = design::label(
        this, QStringLiteral("lblStandIn"), 40, 40, design_.width - 80, 60,
        QString::fromLatin1(design_.title) + QStringLiteral("\nThis game is on its way."),
        design::LabelStyle{.font = "Arial Black", .size = 20, .align = plat::Align::Center, .multiline = true});
}

void GameStandIn::AddMenuHandlers() {
    AddMenuHandler(QString::fromLatin1(design_.quitItem), std::function<bool()>([this] { return QuitAction(); }));
    AddMenuHandler(QString::fromLatin1(design_.aboutItem), std::function<bool()>([this] { return AboutAction(); }));
    AddMenuHandler(QString::fromLatin1(design_.switchItem),
                   std::function<bool(int)>([this](int i) { return SwitchAction(i); }));
}

void GameStandIn::HideLauncher() { frmMain::instance()->Hide(); }

void GameStandIn::Event_Open() {
    ReadFiles();
    HideLauncher();
}

void GameStandIn::Event_Close() {
    if (onClose) onClose();
    modInputOutput::IOPrefs(true);
}

void GameStandIn::Event_CloseRequest() { QuitAction(); }

bool GameStandIn::QuitAction() {
    // The answer is true even when the quit is turned down, so callers can't tell from it whether
    // the program is ending.
    if (modActions::QuitEverything(bGameOn)) modActions::Quit();
    return true;
}

bool GameStandIn::SwitchAction(int index) {
    // Steps over the game the menu left out: in game 1, index 0 stays 0, while 1 and 2 become 2
    // and 3.
    modActions::SwitchToGame(design_.game, index < design_.game ? index : index + 1);
    return true;
}

bool GameStandIn::AboutAction() {
    dlgAbout::instance()->Show();
    return true;
}

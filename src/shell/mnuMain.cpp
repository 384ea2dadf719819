/*
 * Fills a menu bar with a Game menu and a Help menu, item by item in the order shown. The
 * platform's shared bar is asked for under the key mnuMain, with build handed over as the function
 * that fills it. Items get a name, a caption and sometimes a shortcut here, but no handler.
 */
#include "shell/mnuMain.h"

plat::MenuBar* mnuMain::instance() { return plat::MenuBar::shared(QStringLiteral("mnuMain"), &mnuMain::build); }

void mnuMain::build(plat::MenuBar& bar) {
    // Game menu
    plat::MenuItem* game = bar.addMenu(QStringLiteral("FileMenu"), QStringLiteral("&Game"));
    // The four game items share one name, so the index tells them apart; 0 to 3 follows the order
    // of the game numbers.
    game->add(QStringLiteral("mnuGameSelect"), QStringLiteral("&Dirivide Rozuz Strollway"), QStringLiteral("Cmd+A"), 0);
    game->add(QStringLiteral("mnuGameSelect"), QStringLiteral("Interval &Boxlift"), QStringLiteral("Cmd+L"), 1);
    game->add(QStringLiteral("mnuGameSelect"), QStringLiteral("&Lilyvault"), QStringLiteral("Cmd+C"), 2);
    game->add(QStringLiteral("mnuGameSelect"), QStringLiteral("Dirivide Rozuz &Tintsmith"), QStringLiteral("Cmd+P"), 3);
    game->addSeparator(QStringLiteral("mnuDiv"), 0);
    game->add(QStringLiteral("mnuPlayerSelect"), QStringLiteral("&Select Player..."), QStringLiteral("Cmd+Y"));
    game->addSeparator(QStringLiteral("mnuDiv"), 1);
    game->add(QStringLiteral("mnuMainQuit"), QStringLiteral("&Quit QRV"), QStringLiteral("Cmd+Q"));

    // Help menu. Ctrl+A belongs to the street game item, so the web item has no shortcut.
    plat::MenuItem* help = bar.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    help->add(QStringLiteral("mnuWeb"), QStringLiteral("&Brindlewave Online"));
    help->add(QStringLiteral("mnuAbout"), QStringLiteral("&About QRV..."));
}

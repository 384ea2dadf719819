// The egg-dyeing game's menu bar, built one function per menu. Items without automatic
// enabling (the sizes above Small, Display Keyboard Shortcuts) stay off unless the window's
// enabling rules turn them on.
#include "eggs/mnuPaintGame.h"

namespace {

// Items appear in the order they are added. In all three menus the letter marked with & is also
// the letter of the item's shortcut, if it has one, and no two shortcuts share a letter; a new
// item has to keep clear of those in use.
void buildGameMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuPntGame"), QStringLiteral("&Game"));
    m->add(QStringLiteral("mnuPntLvl"), QStringLiteral("Game &Level..."), QStringLiteral("Cmd+L"));
    m->add(QStringLiteral("mnuPntLvlUp"), QStringLiteral("Level &Up"), QStringLiteral("Cmd+U"));
    m->addSeparator(QStringLiteral("mnuDiv"), 3);
    // The four sizes share one name and are told apart by the index, 0 for Small up to 3 for
    // Jumbo. The empty braces fill the shortcut's place so that the index can follow.
    m->add(QStringLiteral("mnuPntGameSz"), QStringLiteral("&Small Game"), {}, 0);
    m->add(QStringLiteral("mnuPntGameSz"), QStringLiteral("&Medium Game"), {}, 1)->AutoEnable = false;
    m->add(QStringLiteral("mnuPntGameSz"), QStringLiteral("&Large Game"), {}, 2)->AutoEnable = false;
    m->add(QStringLiteral("mnuPntGameSz"), QStringLiteral("&Jumbo Game"), {}, 3)->AutoEnable = false;
    m->addSeparator(QStringLiteral("mnuDiv"), 5);
    // T is marked here and V in the next item, since S and L already serve Small Game and Game
    // Level in this menu.
    m->add(QStringLiteral("mnuPntStats"), QStringLiteral("Game S&tatistics..."), QStringLiteral("Cmd+T"));
    m->add(QStringLiteral("mnuPntSnapStat"), QStringLiteral("Le&vel-up Statistics..."), QStringLiteral("Cmd+V"));
    m->add(QStringLiteral("mnuPntStatExport"), QStringLiteral("&Export Statistics..."), QStringLiteral("Cmd+E"));
    m->addSeparator(QStringLiteral("UntitledSeparator0"));
    // Again one name with an index for the game to go to. frmPaintGame passes this name,
    // mnuPntQuit and mnuPntAbout to its base class as strings, so a rename has to be made there
    // too, and the compiler won't notice a mismatch.
    m->add(QStringLiteral("mnuPntGameSwitch"), QStringLiteral("Quit to &Dirivide Rozuz Strollway"), {}, 0);
    m->add(QStringLiteral("mnuPntGameSwitch"), QStringLiteral("Quit to &Interval Boxlift"), {}, 1);
    m->add(QStringLiteral("mnuPntGameSwitch"), QStringLiteral("Quit to &Lilyvault"), {}, 2);
    m->addSeparator(QStringLiteral("mnuDiv"), 4);
    m->add(QStringLiteral("mnuPntQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
}

void buildOptionsMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuPntOpts"), QStringLiteral("&Options"));
    m->add(QStringLiteral("mnuPntAnim"), QStringLiteral("&Animation Off"), QStringLiteral("Cmd+A"));
    m->add(QStringLiteral("mnuPntInstrux"), QStringLiteral("&Instructions Off"), QStringLiteral("Cmd+I"));
    m->addSeparator(QStringLiteral("UntitledSeparator"));
    m->add(QStringLiteral("mnuPaintShorties"), QStringLiteral("&Keyboard Shortcuts..."), QStringLiteral("Cmd+K"));
    m->add(QStringLiteral("mnuPaintShortiesShow"), QStringLiteral("&Display Keyboard Shortcuts"),
           QStringLiteral("Cmd+D"))
        ->AutoEnable = false;
}

// The items from Understanding the Statistics down have no shortcut and are reached by the menu
// alone.
void buildHelpMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuPntHelp"), QStringLiteral("&Help"));
    m->add(QStringLiteral("mnuPntScores"), QStringLiteral("High &Scores"), QStringLiteral("Cmd+S"));
    m->add(QStringLiteral("mnuPntRestart"), QStringLiteral("&Restart Game"), QStringLiteral("Cmd+R"));
    m->addSeparator(QStringLiteral("UntitledSeparator1"));
    m->add(QStringLiteral("mnuPaintHelpStats"), QStringLiteral("Understanding the Statistics..."));
    m->addSeparator(QStringLiteral("mnuDiv"), 8);
    m->add(QStringLiteral("mnuPntForum"), QStringLiteral("Community &Forum"));
    m->add(QStringLiteral("mnuPntAbout"), QStringLiteral("&About QRV..."));
}

} // namespace

// The builder runs inside shared, under the name that frmPaintGame also gives its base class.
// Since one bar serves the windows, a change to an item shows in each of them. The order of the
// three calls is the order of the menus.
plat::MenuBar* mnuPaintGame() {
    return plat::MenuBar::shared(QStringLiteral("mnuPaintGame"), [](plat::MenuBar& bar) {
        buildGameMenu(bar);
        buildOptionsMenu(bar);
        buildHelpMenu(bar);
    });
}

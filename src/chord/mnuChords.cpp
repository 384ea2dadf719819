// The chord game's menu bar (Game, Options with the Pitch Circle submenu, Help). Its handlers
// are registered on each new window by frmLilyvault::AddMenuHandlers.
#include "chord/mnuChords.h"
#include "platform/Menu.h"

namespace {

// Items are looked up by name plus index, as the wheel handlers do through bar->item, so a name
// used more than once needs a different index each time. The separators mnuDash and mnuDiv take 0
// here, and the Options menu goes on with mnuDiv 1 and mnuDash 1 and 2.
void buildGameMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuChordGame"), QStringLiteral("&Game"));
    m->add(QStringLiteral("mnuChordStats"), QStringLiteral("Chord S&tatistics..."), QStringLiteral("Cmd+T"));
    m->addSeparator(QStringLiteral("UntitledSeparator2"));
    m->add(QStringLiteral("mnuChordLevel"), QStringLiteral("Select Starting &Distance..."), QStringLiteral("Cmd+D"));
    m->add(QStringLiteral("mnuLevelRecall"), QStringLiteral("Start at &Selected Distance"));
    m->addSeparator(QStringLiteral("mnuDash"), 0);
    // The three switch items share one name, so the index 0, 1 or 2 is what tells them apart.
    m->add(QStringLiteral("mnuCGameSwitch"), QStringLiteral("Quit to &Dirivide Rozuz Strollway"), {}, 0);
    m->add(QStringLiteral("mnuCGameSwitch"), QStringLiteral("Quit to &Interval Boxlift"), {}, 1);
    m->add(QStringLiteral("mnuCGameSwitch"), QStringLiteral("Quit to Dirivide Rozuz &Tintsmith"), {}, 2);
    m->addSeparator(QStringLiteral("mnuDiv"), 0);
    m->add(QStringLiteral("mnuChordQuit"), QStringLiteral("&Quit QRV"), QStringLiteral("Cmd+Q"));
}

void buildOptionsMenu(plat::MenuBar& bar) {
    // The place in this list becomes the item's index: Mirror, entry 4, is mnuWheelTop 4, and
    // choosing it makes _mnuWheelTop_Action store 4 in iChordWheelTop. Reordering the names would
    // turn the wheel to a different tile than the one named.
    static const char* const kWheelTops[12] = {"Doughnut", "Deer", "Rain",    "Mailbox", "Mirror", "Fox",
                                               "Feet",     "Soap", "Ladybug", "Lock",    "Table",  "Teapot"};
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuChordOptions"), QStringLiteral("&Options"));
    m->add(QStringLiteral("mnuChordAuto"), QStringLiteral("&Auto Play"), QStringLiteral("Cmd+U"));
    m->addSeparator(QStringLiteral("mnuDiv"), 1);
    m->add(QStringLiteral("mnuChordKeyboard"), QStringLiteral("&Keyboard Shortcuts..."), QStringLiteral("Cmd+K"));
    m->addSeparator(QStringLiteral("mnuDash"), 1);
    plat::MenuItem* wheel = m->add(QStringLiteral("mnuChordWheel"), QStringLiteral("Pitch Circle"));
    // _mnuWheelClockwise_Action finds the partner of the chosen item as 1 - index, so this pair
    // has to keep the numbers 0 and 1.
    wheel->add(QStringLiteral("mnuWheelClockwise"), QStringLiteral("Clockwise"), {}, 0);
    wheel->add(QStringLiteral("mnuWheelClockwise"), QStringLiteral("Counter-clockwise"), {}, 1);
    wheel->addSeparator(QStringLiteral("mnuDash"), 2);
    for (int p = 0; p < 12; ++p) wheel->add(QStringLiteral("mnuWheelTop"), QString::fromLatin1(kWheelTops[p]), {}, p);
}

void buildHelpMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuChordHelp"), QStringLiteral("&Help"));
    m->add(QStringLiteral("mnuChordScores"), QStringLiteral("High &Scores"), QStringLiteral("Cmd+S"));
    m->addSeparator(QStringLiteral("UntitledSeparator"));
    m->add(QStringLiteral("mnuChordInstructions"), QStringLiteral("&How to play..."), QStringLiteral("Cmd+H"));
    m->addSeparator(QStringLiteral("UntitledSeparator3"));
    m->add(QStringLiteral("mnuChordForum"), QStringLiteral("Community &Forum..."));
    m->add(QStringLiteral("mnuChordAbout"), QStringLiteral("&About QRV..."));
}

} // namespace

// Building the bar sets no check marks. The wheel handlers move them later on the items they look
// up.
plat::MenuBar* mnuChords() {
    return plat::MenuBar::shared(QStringLiteral("mnuChords"), [](plat::MenuBar& bar) {
        buildGameMenu(bar);
        buildOptionsMenu(bar);
        buildHelpMenu(bar);
    });
}

// The street game's menu bar, one function per menu. Items are created enabled and unchecked;
// the window sets the check marks and the caption of "&Other Instrument..." when it opens.
#include "street/mnuStrollway.h"

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The first string of an item is the name AddMenuHandlers binds by, so renaming one means changing
// both places. The separators share one name across the three menus and differ by index, so a new
// one needs a number not yet used in any of them.
void buildGameMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(s("mnuSwyGame"), s("&Game"));
    m->add(s("mnuSwyStats"), s("Game S&tatistics..."), s("Cmd+T"));
    m->add(s("mnuPitchStatExport"), s("Export Statistics..."));
    m->addSeparator(s("mnuDiv"), 5);
    m->add(s("mnuSwyPitchCx"), s("S&elect Pitch..."), s("Cmd+E"));
    m->add(s("mnuSwyLvl"), s("Select Starting &Level..."), s("Cmd+L"));
    m->add(s("mnuSwyPitchRand"), s("Ran&dom Pitches"), s("Cmd+D"));
    m->addSeparator(s("mnuDiv"), 3);
    // Three items share one name and one handler, which tells them apart by the index given last.
    m->add(s("mnuSwyGameSwitch"), s("Quit to &Interval Boxlift"), {}, 0);
    m->add(s("mnuSwyGameSwitch"), s("Quit to &Lilyvault"), {}, 1);
    m->add(s("mnuSwyGameSwitch"), s("Quit to Dirivide Rozuz &Tintsmith"), {}, 2);
    m->addSeparator(s("mnuDiv"), 4);
    m->add(s("mnuSwyGameEnd"), s("End &Game"));
    m->add(s("mnuSwyQuit"), s("&Quit"), s("Cmd+Q"));
}

// Shortcuts are shared out over the whole bar, so a new one must also differ from those in the
// Game and Help menus.
void buildOptionsMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(s("mnuSwyOpts"), s("&Options"));
    m->add(s("mnuSwyAnim"), s("&Animation Off"), s("Cmd+A"));
    m->addSeparator(s("mnuDiv"), 6);
    // The index is the speed number: PlaySpeedChg checks the item whose index equals the speed and
    // passes that number to periodFor. Reordering the captions without their indices is harmless;
    // changing an index is not.
    m->add(s("mnuSwySpeed"), s("&Normal Speed"), s("Cmd+M"), 0);
    m->add(s("mnuSwySpeed"), s("&Slower Speed"), s("Cmd+W"), 1);
    m->add(s("mnuSwySpeed"), s("&Faster Speed"), s("Cmd+F"), 2);
    m->addSeparator(s("mnuDiv"), 7);
    // InstrumentPick uses these indices as its item numbers: 0 sets instrument 1, 1 sets 25, 2
    // keeps the current one and shows its name in the caption, and 3 turns random choice on.
    m->add(s("mnuSwyInst"), s("Pia&no"), s("Cmd+N"), 0);
    m->add(s("mnuSwyInst"), s("&Guitar"), s("Cmd+G"), 1);
    m->add(s("mnuSwyInst"), s("&Other Instrument..."), s("Cmd+O"), 2);
    m->add(s("mnuSwyInst"), s("Randomi&ze"), s("Cmd+Z"), 3);
    m->add(s("mnuSwyInstRandCx"), s("Choose &Random..."), s("Cmd+R"));
}

void buildHelpMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(s("mnuSwyHelp"), s("&Help"));
    m->add(s("mnuSwyScores"), s("High &Scores"), s("Cmd+S"));
    m->addSeparator(s("mnuDiv"), 8);
    m->add(s("mnuSwyInstrux"), s("&How to Play..."), s("Cmd+H"));
    m->addSeparator(s("mnuDiv"), 2);
    m->add(s("mnuSwyForum"), s("Community &Forum"));
    m->add(s("mnuSwyAbout"), s("&About QRV..."));
}

} // namespace

// The three builders run in the order in which the menus are added, Game, Options, Help.
plat::MenuBar* mnuStrollway() {
    return plat::MenuBar::shared(QStringLiteral("mnuStrollway"), [](plat::MenuBar& bar) {
        buildGameMenu(bar);
        buildOptionsMenu(bar);
        buildHelpMenu(bar);
    });
}

// ---- the window's side: one handler per item name

#include "street/frmStrollway.h"

// Binds by name in two lists, because plain handlers take no argument and those of the item arrays
// take an index. The names are strings, so the compiler does not notice one that differs from the
// builders above. A new item needs its entry in the list that fits its handler.
void frmStrollway::AddMenuHandlers() {
    bindMenuHandlers<frmStrollway>({
        {"mnuSwyQuit", &frmStrollway::_mnuSwyQuit_Action},
        {"mnuSwyAbout", &frmStrollway::_mnuSwyAbout_Action},
        {"mnuSwyForum", &frmStrollway::_mnuSwyForum_Action},
        {"mnuSwyAnim", &frmStrollway::_mnuSwyAnim_Action},
        {"mnuSwyInstrux", &frmStrollway::_mnuSwyInstrux_Action},
        {"mnuSwyScores", &frmStrollway::_mnuSwyScores_Action},
        {"mnuSwyInstRandCx", &frmStrollway::_mnuSwyInstRandCx_Action},
        {"mnuSwyPitchCx", &frmStrollway::_mnuSwyPitchCx_Action},
        {"mnuSwyLvl", &frmStrollway::_mnuSwyLvl_Action},
        {"mnuSwyGameEnd", &frmStrollway::_mnuSwyGameEnd_Action},
        {"mnuSwyStats", &frmStrollway::_mnuSwyStats_Action},
        {"mnuSwyPitchRand", &frmStrollway::_mnuSwyPitchRand_Action},
        {"mnuPitchStatExport", &frmStrollway::_mnuPitchStatExport_Action},
    });
    // The item arrays' handlers take the item's index.
    bindMenuHandlers<frmStrollway>({
        {"mnuSwyInst", &frmStrollway::_mnuSwyInst_Action},
        {"mnuSwyGameSwitch", &frmStrollway::_mnuSwyGameSwitch_Action},
        {"mnuSwySpeed", &frmStrollway::_mnuSwySpeed_Action},
    });
}

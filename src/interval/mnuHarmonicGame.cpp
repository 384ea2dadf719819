// The interval game's menu bar (Game, Options, Speed, Help), the registration of its handlers
// on each new window, the enabling rule, and the commands that only switch a setting of this
// window: auto play, messages, chord tempo, animation speed and smoothness, instruments.
#include "interval/mnuHarmonicGame.h"
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

namespace {

// AddMenuHandlers refers to the commands by these names, so a rename has to be made in both
// places. No shortcut is used twice anywhere in the bar; before giving one to a new item, check
// the other three menus as well, since Cmd+S, for example, is already taken in Help and Cmd+R in
// Speed.
void buildGameMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("FileMenu"), QStringLiteral("&Game"));
    m->add(QStringLiteral("mnuRestartGame"), QStringLiteral("Restart Game"), QStringLiteral("Cmd+X"));
    m->add(QStringLiteral("mnuHarmonyLevel"), QStringLiteral("Choose &Level..."), QStringLiteral("Cmd+L"));
    m->add(QStringLiteral("mnuHRemember"), QStringLiteral("&Remember Level"));
    m->addSeparator(QStringLiteral("mnuDiv"), 0);
    m->add(QStringLiteral("mnuTest"), QStringLiteral("Benchmarking..."));
    m->addSeparator(QStringLiteral("mnuDiv"), 1);
    // Three items carry one name and are told apart by the last argument, 0 to 2. The empty {}
    // fills the place of the shortcut so that the number can follow it.
    m->add(QStringLiteral("mnuHGameSwitch"), QStringLiteral("Quit to &Dirivide Rozuz Strollway"), {}, 0);
    m->add(QStringLiteral("mnuHGameSwitch"), QStringLiteral("Quit to &Lilyvault"), {}, 1);
    m->add(QStringLiteral("mnuHGameSwitch"), QStringLiteral("Quit to Dirivide Rozuz &Tintsmith"), {}, 2);
    m->addSeparator(QStringLiteral("UntitledSeparator0"));
    m->add(QStringLiteral("mnuHQuit"), QStringLiteral("&Quit QRV"), QStringLiteral("Cmd+Q"));
}

void buildOptionsMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuHarmonicOptions"), QStringLiteral("&Options"));
    m->add(QStringLiteral("mnuAutoInterval"), QStringLiteral("&Auto Play"), QStringLiteral("Cmd+U"));
    m->add(QStringLiteral("mnuRepeatInterval"), QStringLiteral("&Repeat Interval"), QStringLiteral("Cmd+V"));
    m->addSeparator(QStringLiteral("mnuDiv"), 2);
    m->add(QStringLiteral("mnuHKeyboard"), QStringLiteral("&Keyboard Shortcuts..."), QStringLiteral("Cmd+K"));
    // The numbers of mnuDiv run on through the whole bar: 0 and 1 in Game, 2 and 3 here, 4 and 5
    // in Speed, 6 in Help. No two separators therefore share both name and number.
    m->addSeparator(QStringLiteral("mnuDiv"), 3);
    m->add(QStringLiteral("mnuInstPiano"), QStringLiteral("&Piano sounds"), QStringLiteral("Cmd+N"));
    m->add(QStringLiteral("mnuInstGuitar"), QStringLiteral("&Guitar sounds"), QStringLiteral("Cmd+G"));
    m->add(QStringLiteral("mnuInstOther"), QStringLiteral("&Other Instrument..."), QStringLiteral("Cmd+O"));
    m->add(QStringLiteral("mnuHInstRandy"), QStringLiteral("Randomi&ze"), QStringLiteral("Cmd+Z"));
    m->add(QStringLiteral("mnuHRandSelect"), QStringLiteral("Ran&dom Instruments..."), QStringLiteral("Cmd+D"));
}

void buildSpeedMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuHSpeed"), QStringLiteral("Speed"));
    // This title is left out of the automatic enabling and relies on Event_EnableMenuItems to
    // switch it on.
    m->AutoEnable = false;
    m->add(QStringLiteral("mnuFast"), QStringLiteral("&Faster Chords"), QStringLiteral("Cmd+F"));
    m->add(QStringLiteral("mnuSlow"), QStringLiteral("Slowe&r Chords"), QStringLiteral("Cmd+R"));
    m->addSeparator(QStringLiteral("mnuDiv"), 4);
    m->add(QStringLiteral("mnuGameSlower"), QStringLiteral("Slo&wer Animation"), QStringLiteral("Cmd+["));
    m->add(QStringLiteral("mnuGameFaster"), QStringLiteral("F&aster Animation"), QStringLiteral("Cmd+]"));
    m->addSeparator(QStringLiteral("mnuDiv"), 5);
    m->add(QStringLiteral("mnuAnimSmooth"), QStringLiteral("Sm&ooth Animation"));
    m->add(QStringLiteral("mnuAnimRuf"), QStringLiteral("Rough Animation"));
}

void buildHelpMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    m->add(QStringLiteral("mnuHarmonicScores"), QStringLiteral("&High Scores"), QStringLiteral("Cmd+S"));
    m->addSeparator(QStringLiteral("mnuDiv"), 6);
    m->add(QStringLiteral("mnuMessages"), QStringLiteral("Show &Messages"));
    m->add(QStringLiteral("mnuHelpLaunch"), QStringLiteral("&How to Play..."), QStringLiteral("Cmd+H"));
    m->addSeparator(QStringLiteral("UntitledSeparator"));
    m->add(QStringLiteral("mnuHForum"), QStringLiteral("Community &Forum..."));
    m->add(QStringLiteral("mnuAbout"), QStringLiteral("&About QRV..."));
}

} // namespace

// Only the items are made here. The handlers are members of a window, while the bar is shared by
// them all, so they are attached separately in AddMenuHandlers.
plat::MenuBar* mnuHarmonicGame() {
    return plat::MenuBar::shared(QStringLiteral("mnuHarmonicGame"), [](plat::MenuBar& bar) {
        buildGameMenu(bar);
        buildOptionsMenu(bar);
        buildSpeedMenu(bar);
        buildHelpMenu(bar);
    });
}

void frmHarmonicGame::AddMenuHandlers() {
    // Each command of the bar has an entry here, except mnuHGameSwitch, which is bound below. A
    // command added to one of the builders needs an entry too: without a handler it is not
    // enabled.
    bindMenuHandlers<frmHarmonicGame>({
        {"mnuAbout", &frmHarmonicGame::_mnuAbout_Action},
        {"mnuAutoInterval", &frmHarmonicGame::_mnuAutoInterval_Action},
        {"mnuHelpLaunch", &frmHarmonicGame::_mnuHelpLaunch_Action},
        {"mnuMessages", &frmHarmonicGame::_mnuMessages_Action},
        {"mnuRestartGame", &frmHarmonicGame::_mnuRestartGame_Action},
        {"mnuHarmonicScores", &frmHarmonicGame::_mnuHarmonicScores_Action},
        {"mnuHarmonyLevel", &frmHarmonicGame::_mnuHarmonyLevel_Action},
        {"mnuSlow", &frmHarmonicGame::_mnuSlow_Action},
        {"mnuFast", &frmHarmonicGame::_mnuFast_Action},
        {"mnuGameSlower", &frmHarmonicGame::_mnuGameSlower_Action},
        {"mnuGameFaster", &frmHarmonicGame::_mnuGameFaster_Action},
        {"mnuAnimSmooth", &frmHarmonicGame::_mnuAnimSmooth_Action},
        {"mnuAnimRuf", &frmHarmonicGame::_mnuAnimRuf_Action},
        {"mnuTest", &frmHarmonicGame::_mnuTest_Action},
        {"mnuRepeatInterval", &frmHarmonicGame::_mnuRepeatInterval_Action},
        {"mnuInstPiano", &frmHarmonicGame::_mnuInstPiano_Action},
        {"mnuInstGuitar", &frmHarmonicGame::_mnuInstGuitar_Action},
        {"mnuHForum", &frmHarmonicGame::_mnuHForum_Action},
        {"mnuHRemember", &frmHarmonicGame::_mnuHRemember_Action},
        {"mnuInstOther", &frmHarmonicGame::_mnuInstOther_Action},
        {"mnuHRandSelect", &frmHarmonicGame::_mnuHRandSelect_Action},
        {"mnuHInstRandy", &frmHarmonicGame::_mnuHInstRandy_Action},
        {"mnuHQuit", &frmHarmonicGame::_mnuHQuit_Action},
        {"mnuHKeyboard", &frmHarmonicGame::_mnuHKeyboard_Action},
    });
    // One entry stands for the name that the three game switch items share.
    bindMenuHandlers<frmHarmonicGame>({{"mnuHGameSwitch", &frmHarmonicGame::_mnuHGameSwitch_Action}});
}

// The Speed title does not enable itself; every other item does while it has a handler.
void frmHarmonicGame::Event_EnableMenuItems() { mnuHSpeed()->setEnabled(true); }

bool frmHarmonicGame::_mnuAutoInterval_Action() {
    // The new state is worked out once, before the mark changes, and then drives both the mark and
    // the picture. Reading Checked() again after setChecked would give the new value, not the old
    // one.
    const bool on = !mnuAutoInterval()->Checked();
    mnuAutoInterval()->setChecked(on);
    // The switch picture follows the option only while BoxInPlay is set; at other times the
    // backdrop stays as it is and the mark alone records the choice. With the mark off and a box
    // in play, on becomes true and the switch shows imgSwitchAuto.
    if (BoxInPlay) cnvSwitch->Backdrop = on ? imgSwitchAuto() : imgSwitchOn();
    return true;
}

bool frmHarmonicGame::_mnuMessages_Action() {
    const bool on = !mnuMessages()->Checked();
    mnuMessages()->setChecked(on);
    // Visibility is set from the same value as the mark instead of being flipped by itself, so the
    // two agree after each call even if they differed before.
    txtMessage->Visible = on;
    return true;
}

bool frmHarmonicGame::_mnuSlow_Action() {
    // The argument means faster: false here, true in _mnuFast_Action.
    ChangeChordSpeed(false);
    return true;
}
bool frmHarmonicGame::_mnuFast_Action() {
    ChangeChordSpeed(true);
    return true;
}

bool frmHarmonicGame::_mnuGameSlower_Action() {
    // The number runs against the speed: adding 1 makes the animation slower, so 3 becomes 4. It
    // is stored before ChangeSpeed runs, because that call takes no argument and is not told which
    // way the setting moved.
    modVars::HarmonyAnimSpeed = modVars::HarmonyAnimSpeed + 1;
    ChangeSpeed();
    return true;
}

bool frmHarmonicGame::_mnuGameFaster_Action() {
    // The mirror of _mnuGameSlower_Action: one less is one step faster, so 4 becomes 3.
    modVars::HarmonyAnimSpeed = modVars::HarmonyAnimSpeed - 1;
    ChangeSpeed();
    return true;
}

bool frmHarmonicGame::_mnuAnimSmooth_Action() {
    // ChangeRuf is given the wanted state, not a request to flip it, so the two animation commands
    // cannot get out of step with what they are called.
    ChangeRuf(harmonic::kSmooth);
    return true;
}
bool frmHarmonicGame::_mnuAnimRuf_Action() {
    ChangeRuf(harmonic::kRough);
    return true;
}
bool frmHarmonicGame::_mnuInstPiano_Action() {
    // The three instrument commands share one path through ChangeHInstrument and differ only in
    // the constant they pass.
    ChangeHInstrument(harmonic::kPiano);
    return true;
}
bool frmHarmonicGame::_mnuInstGuitar_Action() {
    ChangeHInstrument(harmonic::kGuitar);
    return true;
}
bool frmHarmonicGame::_mnuInstOther_Action() {
    // This constant takes the place of a definite instrument, so the choice itself is left to
    // ChangeHInstrument.
    ChangeHInstrument(harmonic::kAskForInstrument);
    return true;
}

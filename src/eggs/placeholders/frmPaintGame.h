#pragma once
// Stand-in for the egg-dyeing game window until the game itself is built.
// Registered in eggs/GameRegistration.cpp; the game's own window takes its place there.
#include "shell/placeholders/GameStandIn.h"

class frmPaintGame : public GameStandIn {
public:
    frmPaintGame() : GameStandIn({3, "Dirivide Rozuz Tintsmith", 775, 550, "mnuPaintGame", "mnuPntGameSwitch", "mnuPntQuit", "mnuPntAbout"}) {}
    static frmPaintGame* instance() { return plat::Window::instance<frmPaintGame>(); }
    static frmPaintGame* existing() { return plat::Window::existing<frmPaintGame>(); }
protected:
    void ReadFiles() override;
};

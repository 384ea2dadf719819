#pragma once
// Stand-in for the street game window until the game itself is built.
// Registered in street/GameRegistration.cpp; the game's own window takes its place there.
#include "shell/placeholders/GameStandIn.h"

class frmStrollway : public GameStandIn {
public:
    frmStrollway() : GameStandIn({0, "Dirivide Rozuz Strollway", 775, 550, "mnuStrollway", "mnuSwyGameSwitch", "mnuSwyQuit", "mnuSwyAbout"}) {}
    static frmStrollway* instance() { return plat::Window::instance<frmStrollway>(); }
    static frmStrollway* existing() { return plat::Window::existing<frmStrollway>(); }
protected:
    void ReadFiles() override;
};

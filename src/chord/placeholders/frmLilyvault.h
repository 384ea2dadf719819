#pragma once
// Stand-in for the chord game window until the game itself is built.
// Registered in chord/GameRegistration.cpp; the game's own window takes its place there.
#include "shell/placeholders/GameStandIn.h"

class frmLilyvault : public GameStandIn {
public:
    frmLilyvault() : GameStandIn({2, "Sonovell - Lilyvault", 775, 595, "mnuChords", "mnuCGameSwitch", "mnuChordQuit", "mnuChordAbout"}) {}
    static frmLilyvault* instance() { return plat::Window::instance<frmLilyvault>(); }
    static frmLilyvault* existing() { return plat::Window::existing<frmLilyvault>(); }
protected:
    void ReadFiles() override;
};

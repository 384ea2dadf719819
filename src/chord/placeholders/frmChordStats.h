#pragma once
// Stand-in for the chord statistics window until it is built: its title and size, and OK or
// Return going back to the chord game.
#include "platform/Control.h"
#include "platform/Window.h"

class frmChordStats : public plat::Window {
public:
    static frmChordStats* instance() { return plat::Window::instance<frmChordStats>(); }
    static frmChordStats* existing() { return plat::Window::existing<frmChordStats>(); }

    plat::Label* lblStandIn = nullptr;
    plat::Canvas* cnvOK = nullptr;

    void Layout() override;
    void CreateControls() override;
    bool Event_KeyDown(const QString& key) override;  // Return goes back
    void Event_CloseRequest() override;               // as OK
    void BackToTheGame();
};

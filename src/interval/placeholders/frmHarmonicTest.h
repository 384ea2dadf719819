#pragma once
// Stand-in for the interval benchmark window until the benchmarks are built: it takes over
// from the interval game and hands back to it through Quit Benchmarks.
#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/Window.h"

class frmHarmonicTest : public plat::Window {
public:
    static frmHarmonicTest* instance() { return plat::Window::instance<frmHarmonicTest>(); }
    static frmHarmonicTest* existing() { return plat::Window::existing<frmHarmonicTest>(); }

    plat::Label* lblStandIn = nullptr;

    // Shows a fresh interval game window, then closes this one.
    bool _mnuQuit_Action();

    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_CloseRequest() override;  // as Quit Benchmarks
};

// The benchmark window's menu bar, one for the whole run.
plat::MenuBar* mnuHarmonicTest();

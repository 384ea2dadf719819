#pragma once
// Stand-in for the benchmark results window until its charts are built: it takes over from
// the benchmark window and hands back to it or to the interval game.
#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/Window.h"

class frmHTestScores : public plat::Window {
public:
    static frmHTestScores* instance() { return plat::Window::instance<frmHTestScores>(); }
    static frmHTestScores* existing() { return plat::Window::existing<frmHTestScores>(); }

    plat::Label* lblStandIn = nullptr;

    bool _mnuQuit_Action();              // a fresh benchmark window, then this one closes
    bool _mnuQuitGame_Action();          // the interval game, then this one closes

    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_CloseRequest() override;  // as Quit to Benchmarking
};

plat::MenuBar* mnuHTestScores();

#pragma once
// The instrument chooser. modVars::iInstrumentChoice says what it chooses: 0 the street game's
// instrument, 1 the interval game's, 3 the pool of random instruments. The caller shows it
// modally and reads the stored value afterwards; saving the preferences is the caller's task.
// Every way out stores the choice, and so does a quit of the program with the dialog up.
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgInstrumentSelect : public plat::Window {
public:
    static dlgInstrumentSelect* instance() { return plat::Window::instance<dlgInstrumentSelect>(); }
    static dlgInstrumentSelect* existing() { return plat::Window::existing<dlgInstrumentSelect>(); }

    plat::ListBox* lstInstruments = nullptr; // single choice
    plat::PushButton* cmdOK = nullptr;
    plat::ListBox* lstInstrumentsRand = nullptr; // the pool, several rows

    void cmdOK_Action();
    bool lstInstrumentsRand_CellClick(int row, int column);

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // there is no cancel: as OK
    void QuitKeeps() override;          // the rows chosen, as OK stores them

private:
    void storeChoice();
};

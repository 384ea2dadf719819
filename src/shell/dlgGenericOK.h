#pragma once
// A yes-or-no question for any window: the caller sets modVars::sGenericOKCancel (the text) and
// modVars::iGenericOKCancelBug (1 a chord picture, 2 a box, else the pitch picture), shows the
// dialog modally and reads the answer from modVars::bGenericOKCancel.
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgGenericOK : public plat::Window {
public:
    static dlgGenericOK* instance() { return plat::Window::instance<dlgGenericOK>(); }
    static dlgGenericOK* existing() { return plat::Window::existing<dlgGenericOK>(); }

    plat::Canvas* cnvBug = nullptr;
    plat::Label* txtWarning = nullptr;
    plat::PushButton* cmdCancel = nullptr;
    plat::PushButton* cmdOK = nullptr;

    void cmdCancel_Action();
    void cmdOK_Action();

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as Cancel
};

#pragma once
// "Choose Cargo": the player ticks at least two of the twelve intervals, shown as cargo in
// boxes, for a custom interval game. Only the intervals the levels have introduced so far can
// be ticked. OK writes the ticks into the interval window's custom set; Cancel empties it.
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgCustomCargo : public plat::Window {
public:
    static dlgCustomCargo* instance() { return plat::Window::instance<dlgCustomCargo>(); }
    static dlgCustomCargo* existing() { return plat::Window::existing<dlgCustomCargo>(); }

    plat::ControlArray<plat::Canvas> cnvBocchs{QStringLiteral("cnvBocchs")};
    plat::ControlArray<plat::Canvas> cnvCargo{QStringLiteral("cnvCargo")};
    plat::ControlArray<plat::CheckBox> chkCustomCargo{QStringLiteral("chkCustomCargo")};
    plat::PushButton* cmdOK = nullptr;
    plat::PushButton* cmdCancel = nullptr;

    // apply: the ticks become the window's custom set; otherwise the set is emptied.
    void Costume(bool apply);

    void chkCustomCargo_Action(int index);
    void cmdOK_Action();
    void cmdCancel_Action();

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as Cancel
};

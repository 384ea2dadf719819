#pragma once
// "Choose Pitch": twelve eggs, one per pitch class; the pitches not opened yet are grey and
// refuse presses. A pitch class opens when the one before it in the opening chain has reached
// the street window's release level. Pointing at an open egg tells its furthest road; the
// dialog closes only on a choice, which becomes the target pitch. Run modally by Select Pitch.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"

class dlgStrollwayPitchCx : public plat::Window {
public:
    static dlgStrollwayPitchCx* instance() { return plat::Window::instance<dlgStrollwayPitchCx>(); }
    static dlgStrollwayPitchCx* existing() { return plat::Window::existing<dlgStrollwayPitchCx>(); }

    plat::ControlArray<plat::Canvas> cnvPitchCx{QStringLiteral("cnvPitchCx")}; // by pitch class
    plat::Label* lblHighLvl = nullptr;

    void cnvPitchCx_MouseEnter(int index);
    void cnvPitchCx_MouseExit(int index);
    bool cnvPitchCx_MouseDown(int index, int x, int y);
    void cnvPitchCx_MouseUp(int index, int x, int y);

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    // With no cancel, a close request from the window manager is ignored: closing would choose.
    void Event_CloseRequest() override {}

    bool locked(int pitch) const; // the egg shows the grey egg
};

#pragma once
// Stand-in for the keyboard shortcut editor until it is built: it lists the twelve pitch keys
// (and says whether the chord keys would be shown) and closes on OK or Return. It changes no key.
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgKeyboardShorties : public plat::Window {
public:
    static dlgKeyboardShorties* instance() { return plat::Window::instance<dlgKeyboardShorties>(); }
    static dlgKeyboardShorties* existing() { return plat::Window::existing<dlgKeyboardShorties>(); }

    plat::Label* lblStandIn = nullptr;
    plat::ControlArray<plat::Label> lblPitchKey{QStringLiteral("lblPitchKey")};
    plat::PushButton* cmdOK = nullptr;
    bool bShowsChords = false;           // opened by the chord game (modVars::iKeyboardShorties 2)

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;  // Escape does nothing
    void Event_CloseRequest() override;  // as OK
};

#pragma once
// Choosing who is playing: one name at a time, edited in place, stepped with the arrows, a new
// player added with the push button. The green button keeps the choice (the player list is
// written, the player's preferences read, the launcher's label set); the red one drops it.
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"
#include <QStringList>

class dlgSelectPlayer : public plat::Window {
public:
    static dlgSelectPlayer* instance() { return plat::Window::instance<dlgSelectPlayer>(); }
    static dlgSelectPlayer* existing() { return plat::Window::existing<dlgSelectPlayer>(); }

    int iPlayerCount = 0;   // last index of the names when the dialog opened
    int iOrigPlayer = 0;    // the current player then: put back on cancel
    QStringList sTempNames; // the working copy of the names

    plat::TextField* txtPlayerName = nullptr;
    plat::PushButton* cmdAdd = nullptr;
    plat::ControlArray<plat::Canvas> cnvArrow{QStringLiteral("cnvArrow")}; // 0 previous, 1 next
    plat::ControlArray<plat::Canvas> cnvCloze{QStringLiteral("cnvCloze")}; // 0 red, 1 green

    void ButtonUps();
    void SaveName();
    void PlayerSwap(int iDir);
    void PlayerAdd();
    void ClozeWindow(int iChoice); // 0 drop, 1 keep

    bool cnvArrow_MouseDown(int index, int x, int y);
    void cnvArrow_MouseUp(int index, int x, int y);
    void cnvArrow_MouseExit(int index);
    bool cnvCloze_MouseDown(int index, int x, int y);
    void cnvCloze_MouseUp(int index, int x, int y);
    void cnvCloze_MouseExit(int index);

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as the red button
};

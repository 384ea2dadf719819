#pragma once
// "Keyboard Shortcuts" of the egg-dyeing game: the random-egg key, and one level at a time the
// dye keys of its colour categories, each under its egg. A click on an egg opens its key field
// for one keystroke, which is checked against the other keys (AssignKey) and stored in the
// shared key table or refused. The check mark or Return closes; shown modally by the game.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgPaintShorties : public plat::Window {
public:
    static dlgPaintShorties* instance() { return plat::Window::instance<dlgPaintShorties>(); }
    static dlgPaintShorties* existing() { return plat::Window::existing<dlgPaintShorties>(); }

    void Layout() override;
    void CreateControls() override;

    plat::Canvas* cnvOK = nullptr;
    plat::ControlArray<plat::Canvas> cnvArrow{QStringLiteral("cnvArrow")};
    plat::ControlArray<plat::Canvas> cnvEgg{QStringLiteral("cnvEgg")};
    plat::Label* lblLevel = nullptr;
    plat::Label* Label2 = nullptr;
    plat::TextField* txtEgRnd = nullptr;
    plat::ControlArray<plat::TextField> txtEg{QStringLiteral("txtEg")};
    plat::ControlArray<plat::ImageWell> welEgs{QStringLiteral("welEgs")};
    plat::Label* Label1 = nullptr;

    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    bool cnvArrow_MouseDown(int index, int x, int y);
    void cnvArrow_MouseExit(int index);
    void cnvArrow_MouseUp(int index, int x, int y);
    bool cnvEgg_MouseDown(int index, int x, int y);
    void cnvEgg_MouseUp(int index, int x, int y);
    void txtEgRnd_TextChange();
    void txtEg_TextChange(int index);
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as the check mark

    int levelShown() const { return iCurLvl; }

protected:
    int iCurLvl = 1;       // the level number shown, 1..11: the key row shown
    bool bChanger = false; // one key edit is open
    QString sOldText;      // the open field's text when its edit began

    void SpreadEggs();
    void LevelChange(int direction); // 0 the previous level, 1 the next
    // Checks a typed key for slot -1 (the random egg) or a category of the level shown; stores
    // it when accepted and gives the text the field is to show.
    QString AssignKey(const QString& text, int slot);
    void endEdit(plat::TextField* field, int slot);
};

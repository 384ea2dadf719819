#pragma once
// The egg-dyeing level chooser: "Level " and the number between two arrows, the level's colour
// eggs, and a check mark. Every step applies at once to the current level and size and the
// game window's level label; the check mark, Return and Escape save the score file and close,
// and a quit of the program with the dialog up saves it too.
// Shown modally by the game window's "Game Level..." command.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"

class dlgPaintLvlChg : public plat::Window {
public:
    static dlgPaintLvlChg* instance() { return plat::Window::instance<dlgPaintLvlChg>(); }
    static dlgPaintLvlChg* existing() { return plat::Window::existing<dlgPaintLvlChg>(); }

    void Layout() override;
    void CreateControls() override;

    plat::Label* lblLevel = nullptr;
    plat::ControlArray<plat::Canvas> cnvArroh{QStringLiteral("cnvArroh")};
    plat::ControlArray<plat::Canvas> cnvEgLvl{QStringLiteral("cnvEgLvl")};
    plat::Canvas* cnvOK = nullptr;
    plat::Separator* sepLvl = nullptr;
    plat::Separator* Separator2 = nullptr;

    bool cnvArroh_MouseDown(int index, int x, int y);
    void cnvArroh_MouseExit(int index);
    void cnvArroh_MouseUp(int index, int x, int y);
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    void cnvOK_MouseExit();
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as the check mark
    void QuitKeeps() override;          // the score file, as every way out writes it

protected:
    void ChangePaintLevel(int delta);
    void ShowLvlEgs();
    void InitLevelChanger();
    void KeePretz(const QString& key);
    void saveAndClose();
    void keepLevel(); // writes the score file, once

private:
    bool bLevelKept = false;
};

#pragma once
// "Choose Level": steps the interval game's level one at a time, up to the highest level of
// the current game type's high-score table, showing the level's number, mode and newest
// interval tile on a box. Set Level keeps the level (restarting the game when it changed);
// Cancel puts the starting level back. Run modally by the Choose Level command.
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgHarmonicLevel : public plat::Window {
public:
    static dlgHarmonicLevel* instance() { return plat::Window::instance<dlgHarmonicLevel>(); }
    static dlgHarmonicLevel* existing() { return plat::Window::existing<dlgHarmonicLevel>(); }

    plat::Rectangle* Rectangle1 = nullptr;
    plat::Canvas* cnvLevelBox = nullptr;
    plat::Canvas* cnvLevelLabel = nullptr;
    plat::UpDownArrows* spnChordLevel = nullptr;
    plat::Label* txtLevel = nullptr;
    plat::Label* lblLevelType = nullptr;
    plat::PushButton* cmdCancel = nullptr;
    plat::PushButton* cmdSetLevel = nullptr;

    // One step of n levels: taken when it stays within the unlocked levels, else refused with
    // the locked-level message.
    void LevelIncrement(int n);
    // Shows modVars::HarmonyGameLevel: its tile, number and mode name.
    void ChangeImage();

    void spnChordLevel_Up() { LevelIncrement(1); }
    void spnChordLevel_Down() { LevelIncrement(-1); }
    void cmdSetLevel_Action();
    void cmdCancel_Action();

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as Cancel

protected:
    int StartingLevel = 0; // the level when the dialog opened
};

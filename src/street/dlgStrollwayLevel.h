#pragma once
// "Choose Level": the level at which the street game is played from now on, any level from 1
// to the highest reached with the current pitch. Its sign is drawn by the street window's sign
// rule; the arrows and the arrow keys step, digits type a level, the keypad's Enter and the
// confirm egg take it, Escape and the cancel egg leave everything as it was. Run modally by
// the Select Starting Level command; the street window exists meanwhile.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"

class dlgStrollwayLevel : public plat::Window {
public:
    static dlgStrollwayLevel* instance() { return plat::Window::instance<dlgStrollwayLevel>(); }
    static dlgStrollwayLevel* existing() { return plat::Window::existing<dlgStrollwayLevel>(); }

    plat::ControlArray<plat::Canvas> cnvPitchEgg{QStringLiteral("cnvPitchEgg")}; // 0 cancel, 1 confirm
    plat::ControlArray<plat::Canvas> cnvArrowLvl{QStringLiteral("cnvArrowLvl")}; // 0 down, 1 up
    plat::Canvas* cnvSignLvl = nullptr;
    plat::Canvas* cnvSwy = nullptr;
    plat::Canvas* cnvThs = nullptr;
    plat::ControlArray<plat::Canvas> cnvNumGn{QStringLiteral("cnvNumGn")};
    // 0 left up, 1 left pressed, 2 left off, 3 right up, 4 right pressed, 5 right off
    plat::ControlArray<plat::ImageWell> welArrow{QStringLiteral("welArrow")};

    bool cnvPitchEgg_MouseDown(int index, int x, int y);
    void cnvPitchEgg_MouseUp(int index, int x, int y);
    bool cnvArrowLvl_MouseDown(int index, int x, int y);
    void cnvArrowLvl_MouseUp(int index, int x, int y);

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as the cancel egg

    int level() const { return iNewLvl; }
    int topLevel() const { return iTopLvl; }
    bool typing() const { return bNumType; }

protected:
    int iNewLvl = 0;       // the level shown and taken on confirming
    int iTopLvl = 0;       // the highest level that may be chosen
    bool bNumType = false; // the next digit extends the number being typed

    void LevelIncrement(int delta);
    void LevelSet();
    void Cansel();
    void MakeLvlNum();
    void CheckArrows();
};

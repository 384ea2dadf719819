#pragma once
// The egg-dyeing pitch statistics: for one level and game size at a time, a bar per group of
// one to six neighbouring pitches, showing how often they were presented ("Pitches Played")
// or the share answered right ("Percent Correct"), with the level's category eggs under the
// scale. Shown beside the hidden game window; OK, Return, Escape or a close request show the
// game window again and close this one. Nothing is painted: the chart is a pool of designed
// rectangles, canvases and separators moved, sized, shown and hidden.
#include "eggs/PaintStatsRules.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgPaintStats : public plat::Window {
public:
    static dlgPaintStats* instance() { return plat::Window::instance<dlgPaintStats>(); }
    static dlgPaintStats* existing() { return plat::Window::existing<dlgPaintStats>(); }

    plat::ControlArray<plat::Canvas> cnvSnap{QStringLiteral("cnvSnap")};
    plat::ControlArray<plat::Rectangle> recPitch{QStringLiteral("recPitch")};
    plat::ControlArray<plat::Separator> sepAxis{QStringLiteral("sepAxis")};
    plat::Canvas* cnvOK = nullptr;
    plat::ControlArray<plat::Canvas> cnvEggz{QStringLiteral("cnvEggz")};
    plat::ControlArray<plat::Rectangle> recDiv{QStringLiteral("recDiv")};
    plat::ControlArray<plat::Label> lblAxis{QStringLiteral("lblAxis")};
    plat::Rectangle* recLvlBox = nullptr;
    plat::Label* lblLevel = nullptr;
    plat::ControlArray<plat::Canvas> cnvArr{QStringLiteral("cnvArr")};
    plat::ControlArray<plat::RadioButton> optDisplay{QStringLiteral("optDisplay")};

    // What is shown: level index 0..10, game size 0..3, the view, pitches per bar minus one.
    int iStatLvl = 0;
    int iStatSnap = 0;
    bool bTotalPres = false;
    int iGran = 0;

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override; // never claims a key
    void Event_CloseRequest() override;              // as OK

    // Asks for a level step (-1, 0, +1) or a size, as the arrows and size buttons do.
    void ChangeStatLvl(int delta);
    void SwapSnap(int size, bool redraw);

    // Handlers, bound by the design table.
    void cnvSnap_MouseEnter(int index);
    void cnvSnap_MouseExit(int index);
    bool cnvSnap_MouseDown(int index, int x, int y);
    void cnvSnap_MouseUp(int index, int x, int y);
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    bool cnvArr_MouseDown(int index, int x, int y);
    void cnvArr_MouseExit(int index);
    void cnvArr_MouseUp(int index, int x, int y);
    void optDisplay_Action(int index);

private:
    void InitPaintStats();
    void PlaceBars();
    void PlaceEggs();

    void showSizePictures(int size);
    void showLevel(); // arrows, label, default width, chart and eggs
    bool arrowActive(int index) const;
    void restArrow(int index);
    pstats::Frame chartFrame() const;
    void CloseToGame();
};

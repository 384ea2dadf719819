#pragma once
// "Dirivide Rozuz Tintsmith Level-Up Statistics": the sensitivity scores d' of one completed
// level-up session (a level and the game size it was taken at), charted in four views: the
// whole session by distance class, per category, per range with shared boundaries pooled, and
// per range. A level box with arrows, four size buttons and three view buttons choose what is
// shown; an egg row names the categories under the chart. It opens beside the hidden game
// window, not waiting, and closes back to it (the check mark, Return or Escape).
//
// The chart is a fixed pool of designed ovals and lines that every drawing hides, then places
// and shows as the view needs. The scores and the geometry are PaintDStatsRules'.
#include "eggs/PaintDStatsRules.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgPaintStatsSnap : public plat::Window {
public:
    static dlgPaintStatsSnap* instance() { return plat::Window::instance<dlgPaintStatsSnap>(); }
    static dlgPaintStatsSnap* existing() { return plat::Window::existing<dlgPaintStatsSnap>(); }

    // ---- what is shown
    int iDStatLvl = 0;     // level index of the session shown
    int iDStatSnap = 0;    // game size of the session shown
    int iCum = 0;          // the view: dstats::View
    double dMaxD = 0;      // the scale of the chart drawn last
    dstats::Scores scores; // dDScoresCum, dDScores, dDAreas, dDAreasAv of the session

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls
    plat::ControlArray<plat::RadioButton> optCum{QStringLiteral("optCum")};
    plat::ControlArray<plat::Oval> dotLeg{QStringLiteral("dotLeg")};
    plat::ControlArray<plat::Label> lblLeg{QStringLiteral("lblLeg")};
    plat::ControlArray<plat::Line> linCum{QStringLiteral("linCum")};
    plat::ControlArray<plat::Line> linDot{QStringLiteral("linDot")};
    plat::ControlArray<plat::Canvas> cnvSnap{QStringLiteral("cnvSnap")};
    plat::ControlArray<plat::Separator> sepAxis{QStringLiteral("sepAxis")};
    plat::Canvas* cnvOK = nullptr;
    plat::ControlArray<plat::Canvas> cnvEggz{QStringLiteral("cnvEggz")};
    plat::ControlArray<plat::Rectangle> recDiv{QStringLiteral("recDiv")};
    plat::ControlArray<plat::Label> lblAxis{QStringLiteral("lblAxis")};
    plat::Rectangle* recLvlBox = nullptr;
    plat::Label* lblLevel = nullptr;
    plat::ControlArray<plat::Canvas> cnvArr{QStringLiteral("cnvArr")};
    plat::Line* linZero = nullptr;
    plat::ControlArray<plat::Oval> dotD{QStringLiteral("dotD")};
    plat::ControlArray<plat::Oval> dotCum{QStringLiteral("dotCum")};

    // ---- control handlers
    void optCum_Action(int index);
    void cnvSnap_MouseEnter(int index);
    void cnvSnap_MouseExit(int index);
    bool cnvSnap_MouseDown(int index, int x, int y);
    void cnvSnap_MouseUp(int index, int x, int y);
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    bool cnvArr_MouseDown(int index, int x, int y);
    void cnvArr_MouseExit(int index);
    void cnvArr_MouseUp(int index, int x, int y);

    // ---- window events
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as the check mark

    // ---- the session, the scores and the chart
    void InitPaintDStats();
    void ChangeDLvl(int step);
    void ChangeDSnap(int size);
    void GetDScores();
    void PlaceDots();
    void PlaceDEggs();

private:
    dstats::Frame chartFrame() const; // the chart's geometry as the designed controls stand
    bool canShow(dstats::Slot session) const;
    void showSession(int size); // the size buttons, the caption, the scores and the chart
    bool arrowActive(int index) const;
    void showArrows();
    void closeToGame();
};

#pragma once
// "Dirivide Rozuz Strollway Statistics": for one pitch class reached at a time, how well its
// eggs were judged over a range of play days: the pitch's egg, two arrows (and the arrow keys)
// stepping over the pitch classes reached, first and last day pop-ups, the number of eggs
// coloured, and four bars with their percentages (no target, had target, all errors, correct).
// It reads the records the Game Statistics command has loaded, the levels and the street
// window's eggs, and writes nothing. Opens on pitch class 0 with every day of it; Escape, the
// close egg or a close request closes it.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"
#include "street/StrollwayStats.h"
#include <vector>

class dlgStrollwayStats : public plat::Window {
public:
    static dlgStrollwayStats* instance() { return plat::Window::instance<dlgStrollwayStats>(); }
    static dlgStrollwayStats* existing() { return plat::Window::existing<dlgStrollwayStats>(); }

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override; // never claims a key
    void Event_CloseRequest() override;              // as the close egg

    plat::ControlArray<plat::Rectangle> recDiv{QStringLiteral("recDiv")};
    plat::ControlArray<plat::PopupMenu> lstDait{QStringLiteral("lstDait")};
    plat::Canvas* cnvEgg = nullptr;
    plat::ControlArray<plat::ImageWell> welArrow{QStringLiteral("welArrow")};
    plat::ControlArray<plat::Canvas> cnvArrow{QStringLiteral("cnvArrow")};
    plat::Canvas* cnvCancel = nullptr;
    plat::ControlArray<plat::Rectangle> recStat{QStringLiteral("recStat")};
    plat::ControlArray<plat::Label> lblStat{QStringLiteral("lblStat")};
    plat::ControlArray<plat::Label> lblStatTag{QStringLiteral("lblStatTag")};
    plat::Label* lblGameQtyTag = nullptr;
    plat::Label* lblGameQty = nullptr;

    void lstDait_Change(int index);
    bool cnvArrow_MouseDown(int index, int x, int y);
    void cnvArrow_MouseUp(int index, int x, int y);
    bool cnvCancel_MouseDown(int x, int y);
    void cnvCancel_MouseUp(int x, int y);

    int pitchShowing() const { return iPitchShowing; }
    // The start of the day of each row of the two pop-ups, row for row.
    const std::vector<double>& dayStarts() const { return dDayStarts; }

protected:
    int iPitchShowing = 0;               // the pitch class shown; always one with a level
    strollway::PitchEntries dPitchStats; // the records split by pitch class, once per opening
    bool bSwapper = false;               // the pop-ups are complete: a change recalculates
    std::vector<double> dDayStarts;

    void IncrementPitch(int step);
    // The two below are false, with nothing changed, when a request to quit stopped them.
    bool PitchStatFill();
    bool PitchStatInit();
    void PitchStatCalc();
};

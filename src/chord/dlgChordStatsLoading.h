#pragma once
// "Loading Stats": the bar that grows while the chord statistics recalculate or export. Made on
// first use, centred on the screen, and never closed: its callers show it, widen the bar, redraw
// it and hide it again, and it keeps its place and bar between uses. It takes no input and
// ignores close requests.
#include "platform/Control.h"
#include "platform/Window.h"

class dlgChordStatsLoading : public plat::Window {
public:
    static dlgChordStatsLoading* instance() { return plat::Window::instance<dlgChordStatsLoading>(); }
    static dlgChordStatsLoading* existing() { return plat::Window::existing<dlgChordStatsLoading>(); }

    plat::Label* lblAnswered = nullptr;
    plat::Rectangle* recProgress = nullptr;

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override {}

    // The bar's full width: a margin of 10 pixels on both sides.
    int fullWidth() const;
    // The bar at done of total (the fraction dropped after the multiplication).
    void setProgress(qint64 done, qint64 total);
};

#pragma once
// The egg-dyeing game's level-up test, "Dirivide Rozuz Tintsmith Level Up": pairs of recorded
// tones ride in on eggs along a conveyor, sound one after the other, and are sorted into the
// white hen's SAME nest or the red hen's DIFFERENT nest. A passed test opens the next size or
// level of the egg game.
//
// The egg game's Level Up command shows frmPaintLvlUp::instance() and closes the game window;
// the test's way out shows the game window again (a fresh one) and closes the test.
#include "platform/Window.h"

class frmPaintLvlUp : public plat::Window {
public:
    static frmPaintLvlUp* instance() { return plat::Window::instance<frmPaintLvlUp>(); }
    static frmPaintLvlUp* existing() { return plat::Window::existing<frmPaintLvlUp>(); }

    void Layout() override;
    void Event_Open() override;
    void Event_CloseRequest() override;  // as the red button
};

#pragma once
// The street window open with the shared state as start-up leaves it, and the locale pinned to
// US English so the dialogs' dates read "3/5/24"; a press in the middle of a picture button
// released at a point of the button's own (x, y).
#include "StrollwayFixture.h"
#include <QLocale>

namespace testsupport {

class StreetDialogTest : public StreetTest {
protected:
    QLocale localeBefore;
    void SetUp() override {
        StreetTest::SetUp();
        strollway::setHandoverHook({}); // the real dialogs
        localeBefore = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        open();
    }
    void TearDown() override {
        StreetTest::TearDown();
        QLocale::setDefault(localeBefore);
    }
    static void pressReleaseAt(plat::Window* win, plat::Control* c, int x, int y) {
        win->mousePress(c->Left + c->Width / 2, c->Top + c->Height / 2);
        win->mouseRelease(c->Left + x, c->Top + y);
    }
};

} // namespace testsupport

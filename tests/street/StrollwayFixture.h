#pragma once
// A fresh shared state as start-up leaves it, the manual clock, the recording sound backend and
// the message-box responder, with helpers to open the street window and press its controls.
#include "TestSupport.h"
#include "interval/ScriptedDraws.h"
#include "platform/Timer.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "street/StrollwayQueries.h"
#include "street/frmStrollway.h"
#include <functional>

namespace testsupport {

class StreetTest : public AppTest {
protected:
    frmStrollway* w = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        modVars::ResetAll();
        QRV().Event_Open();              // the shared state as start-up fills it
        modVars::XX.setSeed(4711);
    }
    void TearDown() override {
        AppTest::TearDown();
        strollway::setDrawSource({});
    }
    frmStrollway* open() {
        w = frmStrollway::instance();
        return w;
    }
    // Presses and releases the mouse in the middle of a control.
    void press(plat::Control* c) {
        const int x = c->Left + c->Width / 2, y = c->Top + c->Height / 2;
        w->mousePress(x, y);
        w->mouseRelease(x, y);
    }
};

} // namespace testsupport

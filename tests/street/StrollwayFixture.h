#pragma once
// A fresh shared state as start-up leaves it, the manual clock, the recording sound backend and
// the message-box responder, with the game's other windows replaced by a hook that counts them,
// and helpers to open the street window and press its controls.
#include "PlayFixture.h"
#include "ScriptedDraws.h"
#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "street/StrollwayHooks.h"
#include "street/StrollwayQueries.h"
#include "street/frmStrollway.h"
#include <functional>
#include <map>

namespace testsupport {

class StreetTest : public AppTest {
protected:
    frmStrollway* w = nullptr;
    std::map<strollway::Handover, int> handovers;

    void SetUp() override {
        AppTest::SetUp();
        startPlay(4711, handovers);
    }
    void TearDown() override {
        AppTest::TearDown();
        strollway::setHandoverHook({});
    }
    frmStrollway* open() {
        w = frmStrollway::instance();
        return w;
    }
    // Presses and releases the mouse in the middle of a control.
    void press(plat::Control* c) { click(w, c, c->Width / 2, c->Height / 2); }
    // Runs the clock until none of the window's timers runs.
    void settle(int limitMs = 60000) {
        plat::Clock::runUntilIdle(limitMs);
        EXPECT_FALSE(w->AnyTimersOn());
    }
    // GO with no game running: a game starts with its first set.
    void startGame() {
        if (!w) open();
        press(w->cnvGo);
        ASSERT_TRUE(w->bSwyGameOn);
    }
    // The target melody, then every egg of the set, each to its end.
    void hearAll() {
        press(w->cnvEggBut(5));
        settle();
        for (int e = 0; e < 5; ++e) {
            press(w->cnvEggBut(e));
            settle();
        }
    }
    // Paints the eggs so that exactly the first `right` of them are judged right.
    void judge(int right) {
        for (int e = 0; e < 5; ++e) {
            const bool holds = w->iEggAnswers[size_t(e)] != 12;
            const bool painted = w->iEggColor[size_t(e)] != 12;
            const bool wantPainted = e < right ? holds : !holds;
            if (painted == wantPainted) continue;
            press(w->cnvEggBut(e));
            settle();
            press(w->cnvBrush);
        }
    }
    // One GO on a set heard in full: `right` eggs judged right.
    void goWith(int right) {
        judge(right);
        press(w->cnvGo);
    }
    // The player's statistics track, where each set's first GO appends its records.
    static QString track() { return plat::Folders::prefFile(QStringLiteral("QRVStrollwayStatTrack")); }
};

} // namespace testsupport

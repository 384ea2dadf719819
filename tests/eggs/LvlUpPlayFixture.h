#pragma once
// A fresh shared state as start-up and the egg game's opening leave it, a seeded shared
// generator and plan shuffle, the recording sound backend and the manual clock, with helpers
// to open the level-up window at a given progress and to watch its tones.
#include "LvlUpFixture.h"
#include "PlayFixture.h"
#include "TestSupport.h"
#include "eggs/PaintLvlUpHooks.h"
#include "eggs/frmPaintLvlUp.h"
#include "platform/Keyboard.h"
#include "platform/Timer.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Jumps to the last trial of the test's plan, with the eggs of the trials before it made, and
// answers it by key: the test ends.
inline void answerLastTrial(frmPaintLvlUp* w) {
    w->iTestCyc = int(w->iTestTwins.size()) - 1;
    while (w->cnvEggTwin.highest() < w->iTestCyc - 1) w->cnvEggTwin.New(w);
    click(w, w->cnvOK, w->cnvOK->Width / 2, w->cnvOK->Height / 2);
    runUntil([&] { return w->bDragTime && w->CheqTrial(); });
    key(w, QStringLiteral("a"));
    runUntil([&] { return w->CheqTrial(); });
}

class LvlUpPlay : public AppTest {
protected:
    frmPaintLvlUp* w = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        startPlay(4242);
        modLookups::FillPaintCatBown(); // as the egg game's opening does
        lvlup::setShuffleSeed(77);
    }
    void TearDown() override {
        AppTest::TearDown();
        lvlup::setShuffleSeed(0);
    }

    // Stores these open sizes per level (the rest not reached) in the shared table.
    static lvlup::Progress reach(std::initializer_list<int> open) {
        const lvlup::Progress p = progress(open);
        for (int l = 0; l < lvlup::kLevels; ++l) modVars::iPaintSnapLvl(l) = p[l];
        return p;
    }
    // Opens the window with these open sizes per level (the rest not reached).
    frmPaintLvlUp* open(std::initializer_list<int> open = {0}) {
        reach(open);
        w = frmPaintLvlUp::instance();
        return w;
    }
    // From the opened window straight to the test proper, as the skip button does.
    void skipToTest() {
        w->SkipDemo();
        ASSERT_FALSE(w->bInstruxTime);
    }

    // Presses and releases at a point of a control, control-relative.
    void press(plat::Control* c, int x, int y) { w->mousePress(c->Left + x, c->Top + y); }
    void release(plat::Control* c, int x, int y) { w->mouseRelease(c->Left + x, c->Top + y); }
    void clickAt(plat::Control* c, int x = -1, int y = -1) {
        if (x < 0) x = c->Width / 2;
        if (y < 0) y = c->Height / 2;
        click(w, c, x, y);
    }
    void type(const QString& k) { key(w, k); }

    // The current pair waits for its answer: the egg rode in and both tones sounded.
    bool waitForAnswer() {
        return runUntil([&] { return w->bDragTime && w->CheqTrial(); });
    }
    bool waitUntilIdle() {
        return runUntil([&] { return w->CheqTrial(); });
    }

    // Tones started from `since` on, as "tone@ms" relative to it.
    std::vector<std::string> tones(int64_t since = 0) const {
        std::vector<std::string> out;
        for (const auto& e : sound->events)
            if (e.type == plat::SoundEvent::Tone && e.time >= since)
                out.push_back(std::to_string(e.note) + "@" + std::to_string(e.time - since));
        return out;
    }
};

} // namespace testsupport

#pragma once
// A fresh shared state as start-up leaves it, a seeded shared generator and pitch shuffle, the
// recording sound backend and the manual clock, with the egg window's other windows replaced
// by a hook that counts them, and helpers to open the window and lay out or play a game.
#include "PlayFixture.h"
#include "TestSupport.h"
#include "eggs/PaintHooks.h"
#include "eggs/frmPaintGame.h"
#include "platform/Keyboard.h"
#include "platform/Timer.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLists.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"
#include <functional>
#include <map>

namespace testsupport {

class PaintTest : public AppTest {
protected:
    frmPaintGame* w = nullptr;
    std::map<paint::Handover, int> handovers;

    void SetUp() override {
        AppTest::SetUp();
        startPlay(4242, handovers);
    }
    void TearDown() override {
        AppTest::TearDown();
        paint::setHandoverHook({});
    }

    frmPaintGame* open() {
        w = frmPaintGame::instance();
        w->shuffle.setSeed(77);
        return w;
    }

    // Starts a game of that level and size with animation as chosen, and waits until input is
    // open (eggs laid, carton placed, finger up).
    void startGame(int level, int size, bool animOff = true) {
        modVars::iPaintCurLevel = level;
        modVars::iPaintCurSize = size;
        modVars::bPntAnimOff = animOff;
        w->GameStart();
        runUntil([&] { return w->CheckAnim() && w->cnvCartonOpen->Visible; });
    }

    // Opens every level and size up to `level` (the shape a passed level-up test leaves).
    static void reach(int level, int size) {
        for (int l = 0; l < paint::kLevels; ++l) modVars::iPaintSnapLvl(l) = l < level ? 3 : l == level ? size : -1;
    }

    // Sets all five high scores of that level and size to `score`.
    static void fiveAbove(int level, int size, int score) {
        for (int r = 0; r < paint::kTopRanks; ++r) modVars::iPaintScores(level, size, r) = score;
    }

    // The first egg still on the field of that category, or -1.
    int eggOf(int category) const {
        for (int i = 0; i < int(w->iEggs.size()); ++i)
            if (w->cnvEgg(i)->Visible && w->GiveVatCat(w->iEggs[i]) == category) return i;
        return -1;
    }
    int fieldEgg() const {
        for (int i = 0; i < int(w->iEggs.size()); ++i)
            if (w->cnvEgg(i)->Visible) return i;
        return -1;
    }
    // Plays the random egg and answers it with its own dye key (or another's); the egg.
    int answerByKeys(bool right) {
        key(w, QStringLiteral(" "));
        const int e = w->iEggDrag;
        EXPECT_GE(e, 0);
        if (e < 0) return e;
        const int c = w->GiveVatCat(w->iEggs[e]);
        const int vat = right ? c : (c == 0 ? 1 : 0);
        key(w, modVars::sPaintKeys(w->iVatQty, vat));
        return e;
    }
    // Window-coordinate centre of a control.
    static std::pair<int, int> centre(plat::Control* c) { return {c->Left + c->Width / 2, c->Top + c->Height / 2}; }
};

} // namespace testsupport

// The test's plan, made once when the window opens: which level and size the test is for, the
// comparison step from the previous test's records (saved in the score file), the shuffled
// pairs and the demonstration pairs picked from them. The rules are PaintLvlUpRules'; these
// methods feed them the shared tables.
#include "eggs/PaintLvlUpHooks.h"
#include "eggs/PaintLvlUpTables.h"
#include "eggs/frmPaintLvlUp.h"
#include "shared/Draw.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"

namespace {

using lvlup::boundariesNow;
using lvlup::progressNow;
using lvlup::recordsOf;

} // namespace

frmPaintLvlUp::frmPaintLvlUp() : shuffle_(lvlup::shuffleSeed()) {}

void frmPaintLvlUp::InitLevelUp() {
    const lvlup::Slot slot = lvlup::testSlot(progressNow());
    iTestLvl = slot.level;
    iTestSnap = slot.size;
    iBounds = lvlup::testBounds(iTestLvl, boundariesNow());
    CheqSensitive();
    MakeTwins();
    MakeDemos();
    const bool passedBefore = iTestLvl > 0 || iTestSnap > 0;
    lblSkip->Visible = passedBefore;
    cnvSkip->Visible = passedBefore;
    iDemoCyc = 0;
    iInstruxCyc = 0;
    bInstruxTime = true;
    PushIt();
}

void frmPaintLvlUp::CheqSensitive() {
    const auto prev = lvlup::previousTest(lvlup::testSlot(progressNow()));
    if (!prev) return; // the first test: the stored flag stands, nothing is saved
    modVars::bPaintSensitive = lvlup::reachesSensitivity(recordsOf(*prev), prev->level);
    saves::Moment m;
    m.progress(modInputOutput::IOPaintScores(true));
}

void frmPaintLvlUp::MakeTwins() {
    iTestTwins = lvlup::buildPlan(iTestLvl, modVars::bPaintSensitive, boundariesNow(), draw::drawInt);
    lvlup::shuffle(iTestTwins, draw::drawFrom(shuffle_));
    prgEgg->Maximum = int(iTestTwins.size());
}

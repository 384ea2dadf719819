// The test's plan, made once when the window opens: which level and size the test is for, the
// comparison step from the previous test's records (saved in the score file), the shuffled
// pairs and the demonstration pairs picked from them. The rules are PaintLvlUpRules'; these
// methods feed them the shared tables.
#include "eggs/PaintLvlUpHooks.h"
#include "eggs/frmPaintLvlUp.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"

namespace {

lvlup::Progress progressNow()
{
    lvlup::Progress p{};
    for (int l = 0; l < lvlup::kLevels; ++l) p[l] = modVars::iPaintSnapLvl(l);
    return p;
}

lvlup::Boundaries boundariesNow()
{
    lvlup::Boundaries b{};
    for (int k = 0; k < lvlup::kLevels; ++k) b[k] = modVars::iPaintCatBown(k);
    return b;
}

// The records a test of `slot` wrote, trials 0 .. its trial count - 1.
std::vector<lvlup::TrialRecord> recordsOf(lvlup::Slot slot)
{
    std::vector<lvlup::TrialRecord> r;
    const int n = lvlup::trialCount(slot.level);
    r.reserve(n);
    for (int t = 0; t < n; ++t) {
        std::array<int, lvlup::kFields> f{};
        for (int k = 0; k < lvlup::kFields; ++k) f[k] = modVars::iPaintStatsSnap(slot.level, slot.size, t, k);
        r.push_back(lvlup::TrialRecord::fromFields(f));
    }
    return r;
}

int xxDraw(int lo, int hi) { return modVars::XX.InRange(lo, hi); }

} // namespace

frmPaintLvlUp::frmPaintLvlUp() : shuffle_(lvlup::shuffleSeed()) {}

void frmPaintLvlUp::InitLevelUp()
{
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

void frmPaintLvlUp::CheqSensitive()
{
    const auto prev = lvlup::previousTest(lvlup::testSlot(progressNow()));
    if (!prev) return;                   // the first test: the stored flag stands, nothing is saved
    modVars::bPaintSensitive = lvlup::reachesSensitivity(recordsOf(*prev), prev->level);
    modInputOutput::IOPaintScores(true);
}

void frmPaintLvlUp::MakeTwins()
{
    iTestTwins = lvlup::buildPlan(iTestLvl, modVars::bPaintSensitive, boundariesNow(), xxDraw);
    lvlup::shuffle(iTestTwins, [this](int lo, int hi) { return shuffle_.InRange(lo, hi); });
    prgEgg->Maximum = int(iTestTwins.size());
}

// The interval game window as built: one instance, a fresh one after a close, the creation
// order the game's stacking relies on, arrays that grow, timers and handler bindings.
#include "TestSupport.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <QStringList>
#include <vector>

namespace {

// The window without its game play: Open does nothing, and the handlers only record.
class WatchedWindow : public frmHarmonicGame {
public:
    void Event_Open() override {}
    QStringList calls;
    std::vector<plat::Timer*> senders;
    bool takePress = true;
    std::string log() const { return calls.join(QStringLiteral(" | ")).toStdString(); }

    void note(const char* what, int index, int x, int y) {
        calls << QStringLiteral("%1 %2 %3,%4").arg(QLatin1String(what)).arg(index).arg(x).arg(y);
    }
    bool cnvSwitch_MouseDown(int x, int y) override { note("cnvSwitch_MouseDown", -1, x, y); return takePress; }
    void cnvSwitch_MouseUp(int x, int y) override { note("cnvSwitch_MouseUp", -1, x, y); }
    bool cnvBoxMain_MouseDown(int x, int y) override { note("cnvBoxMain_MouseDown", -1, x, y); return takePress; }
    void cnvBoxMain_MouseUp(int x, int y) override { note("cnvBoxMain_MouseUp", -1, x, y); }
    bool cnvXMover_MouseDown(int i, int x, int y) override { note("cnvXMover_MouseDown", i, x, y); return takePress; }
    void cnvXMover_MouseUp(int i, int x, int y) override { note("cnvXMover_MouseUp", i, x, y); }
    bool cnvLabel_MouseDown(int i, int x, int y) override { note("cnvLabel_MouseDown", i, x, y); return takePress; }
    void cnvLabel_MouseUp(int i, int x, int y) override { note("cnvLabel_MouseUp", i, x, y); }
    bool cnvLabelX_MouseDown(int i, int x, int y) override { note("cnvLabelX_MouseDown", i, x, y); return takePress; }
    void cnvLabelX_MouseUp(int i, int x, int y) override { note("cnvLabelX_MouseUp", i, x, y); }

#define WATCH(timer) \
    void timer##_Action(plat::Timer* t) override { calls << QStringLiteral(#timer); senders.push_back(t); }
    WATCH(tmrMoveLabel) WATCH(tmrBounceBox) WATCH(tmrDropBox) WATCH(tmrPlayInterval) WATCH(tmrSlideBox)
    WATCH(tmrMainChord) WATCH(tmrReplaceLabel) WATCH(tmrMoveLoaded) WATCH(tmrClawReturn)
    WATCH(tmrTubeSpit) WATCH(tmrTubeYank) WATCH(tmrDumpTrash) WATCH(tmrPlaySecondNote)
    WATCH(tmrMoveCargo) WATCH(tmrReplaceCargo) WATCH(tmrLoadCargo) WATCH(tmrSpitLabel)
    WATCH(tmrCheckBox) WATCH(tmrPunchOut) WATCH(tmrPunchBack) WATCH(tmrTrashPlop)
    WATCH(tmrFrequency) WATCH(tmrOctBeep) WATCH(tmrOneNoteDelay) WATCH(tmrShutUp)
    WATCH(tmrBounceDelay) WATCH(tmrRepeatChord) WATCH(tmrCargoUndo)
#undef WATCH
};

class HarmonicWindowTest : public testsupport::AppTest {
protected:
    WatchedWindow* w = nullptr;
    void SetUp() override {
        AppTest::SetUp();
        w = plat::Window::instance<WatchedWindow>();
    }
    static QString id(const plat::Control* c) {
        return c->Index < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index);
    }
};

TEST_F(HarmonicWindowTest, AccessorKeepsOneWindowAndBuildsAFreshOneAfterClose)
{
    modVars::HarmonyPretestShown = true;   // no welcome message
    frmHarmonicGame* first = frmHarmonicGame::instance();
    EXPECT_EQ(frmHarmonicGame::instance(), first);
    EXPECT_EQ(frmHarmonicGame::existing(), first);
    EXPECT_EQ(first->controlCount(), 148);

    first->BoxDestinationLeft = 62;
    first->PunchTwo = true;
    first->iCadence[3] = 5;
    first->cnvBox.New(first);
    first->Close();
    EXPECT_EQ(frmHarmonicGame::existing(), nullptr);

    frmHarmonicGame* again = frmHarmonicGame::instance();
    EXPECT_EQ(again->BoxDestinationLeft, 0);
    EXPECT_FALSE(again->PunchTwo);
    EXPECT_EQ(again->iCadence[3], 0);
    EXPECT_EQ(again->controlCount(), 148);
    EXPECT_EQ(again->cnvBox(1), nullptr);
    EXPECT_NE(again->cnvBox(0), nullptr);
    EXPECT_EQ(again->menuBar(), mnuHarmonicGame());   // the menu bar outlives the window
}

TEST_F(HarmonicWindowTest, DesignedWindowBeforeItsGamePlayStarts)
{
    EXPECT_EQ(w->Width(), 771);
    EXPECT_EQ(w->Height(), 555);
    EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift"));
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->frame, plat::Frame::Document);
    EXPECT_TRUE(w->MenuBarVisible);
    EXPECT_EQ(w->menuBar(), mnuHarmonicGame());
    EXPECT_FALSE(w->HasBackColor);
    EXPECT_EQ(w->HarmonicScore, 0);
    EXPECT_EQ(w->CountBox, 0);

    // A window built again after a close has the designed title, not the one the game gave.
    w->setTitle(QStringLiteral("Interval Boxlift - Level 4"));
    w->Close();
    w = plat::Window::instance<WatchedWindow>();
    EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift"));
}

TEST_F(HarmonicWindowTest, CreationOrderGivesTheStackingTheGameNeeds)
{
    const auto& all = w->controls();
    ASSERT_EQ(all.size(), 148u);
    EXPECT_EQ(id(all.front()), QStringLiteral("welTilesXOff(0)"));
    EXPECT_EQ(id(all.back()), QStringLiteral("welTiles(11)"));
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1]->creationOrder(), all[i]->creationOrder()) << id(all[i]).toStdString();

    // {below, above}: the control created first lies below where the two overlap.
    const std::pair<plat::Control*, plat::Control*> stacked[] = {
        {w->cnvBox(0), w->cnvLabelBox(0)},
        {w->cnvPunchTube, w->cnvPunchGlove},
        {w->cnvClaw(1), w->cnvBoxMain},
        {w->cnvBoxMain, w->cnvClaw(0)},
        {w->cnvBoxMain, w->cnvLid},
        {w->cnvLid, w->cnvLabelMain},
        {w->cnvLabelMain, w->cnvDropTube},
        {w->cnvConveyor(1), w->cnvConveyor(0)},
        {w->cnvConveyor(2), w->cnvConveyor(1)},
        {w->cnvConveyor(4), w->cnvPunchTube},
        {w->cnvConveyor(5), w->txtMessage},
        {w->cnvXMover(0), w->cnvBoxMain},
        {w->txtDouble2, w->txtDouble},
        {w->linBox(5), w->cnvLabel(0)},
        {w->welTilesOff(10), w->welTilesOff(9)},
        {w->cnvLabelX(11), w->cnvLabelX(0)},
    };
    for (const auto& [below, above] : stacked) {
        ASSERT_TRUE(below && above);
        EXPECT_LT(below->creationOrder(), above->creationOrder())
            << id(below).toStdString() << " under " << id(above).toStdString();
    }
}

TEST_F(HarmonicWindowTest, ArraysHoldEveryIndexWhateverTheirCreationOrder)
{
    auto check = [](const auto& array, int count) {
        EXPECT_EQ(array.count(), count) << array.name().toStdString();
        for (int i = 0; i < count; ++i) {
            ASSERT_NE(array(i), nullptr) << array.name().toStdString() << i;
            EXPECT_EQ(array(i)->Index, i);
            EXPECT_EQ(array(i)->Name(), array.name());
        }
    };
    check(w->welTiles, 12); check(w->welTilesOff, 12); check(w->welTilesX, 12); check(w->welTilesXOff, 12);
    check(w->cnvConveyor, 6); check(w->cnvSign, 2); check(w->cnvClaw, 2); check(w->cnvXMover, 2);
    check(w->cnvBox, 1); check(w->cnvLabelBox, 1); check(w->cnvCheat, 3);
    check(w->cnvLabel, 12); check(w->cnvLabelX, 12); check(w->linBox, 7);
    // The tile stores keep the picture of their own interval, the last-created ones too.
    EXPECT_EQ(w->welTiles(11)->Image.get(), imgInt11());
    EXPECT_EQ(w->welTilesXOff(7)->Image.get(), imgInt07xoff());
}

TEST_F(HarmonicWindowTest, BoxesAndLabelsGrowAtTheNextIndexOnTopOfEverything)
{
    const int top = w->welTiles(11)->creationOrder();
    for (int k = 1; k <= 2; ++k) {
        plat::Canvas* box = w->cnvBox.New(w);
        plat::Canvas* label = w->cnvLabelBox.New(w);
        EXPECT_EQ(w->cnvBox(k), box);
        EXPECT_EQ(w->cnvLabelBox(k), label);
        EXPECT_GT(box->creationOrder(), top);
        EXPECT_GT(label->creationOrder(), box->creationOrder());
        EXPECT_FALSE(box->Visible);
        EXPECT_EQ(box->Backdrop.get(), imgBoxCut());
        EXPECT_EQ(QList<int>({box->Left, box->Top, box->Width, box->Height}), QList<int>({287, 490, 58, 58}));
        EXPECT_FALSE(label->Visible);
        EXPECT_EQ(label->Backdrop.get(), nullptr);
        EXPECT_EQ(QList<int>({label->Left, label->Top}), QList<int>({118, 21}));
        EXPECT_FALSE(box->MouseDown || label->MouseDown);
    }
    EXPECT_EQ(w->cnvBox(3), nullptr);
    EXPECT_EQ(w->controlCount(), 152);

    // An array copies its first-created member, which is not always member 0.
    plat::Canvas* belt = w->cnvConveyor.New(w);
    EXPECT_EQ(QList<int>({belt->Left, belt->Top}), QList<int>({204, 139}));
    EXPECT_EQ(belt->Backdrop.get(), imgConveyor5());
    plat::Canvas* cargo = w->cnvLabelX.New(w);
    EXPECT_EQ(QList<int>({cargo->Left, cargo->Top}), QList<int>({56, 439}));
    EXPECT_EQ(cargo->Backdrop.get(), imgInt02xoff());
    cargo->MouseDown(3, 4);
    EXPECT_EQ(w->log(), "cnvLabelX_MouseDown 12 3,4");
}

TEST_F(HarmonicWindowTest, TimersStartOffWithTheirPeriodsAndReachTheirOwnHandlers)
{
    const std::pair<plat::Timer* frmHarmonicGame::*, int> designed[] = {
        {&frmHarmonicGame::tmrMoveLabel, 10}, {&frmHarmonicGame::tmrBounceBox, 30},
        {&frmHarmonicGame::tmrDropBox, 30}, {&frmHarmonicGame::tmrPlayInterval, 1000},
        {&frmHarmonicGame::tmrSlideBox, 60}, {&frmHarmonicGame::tmrMainChord, 750},
        {&frmHarmonicGame::tmrReplaceLabel, 10}, {&frmHarmonicGame::tmrMoveLoaded, 60},
        {&frmHarmonicGame::tmrClawReturn, 50}, {&frmHarmonicGame::tmrTubeSpit, 30},
        {&frmHarmonicGame::tmrTubeYank, 20}, {&frmHarmonicGame::tmrDumpTrash, 60},
        {&frmHarmonicGame::tmrPlaySecondNote, 750}, {&frmHarmonicGame::tmrMoveCargo, 10},
        {&frmHarmonicGame::tmrReplaceCargo, 10}, {&frmHarmonicGame::tmrLoadCargo, 10},
        {&frmHarmonicGame::tmrSpitLabel, 10}, {&frmHarmonicGame::tmrCheckBox, 750},
        {&frmHarmonicGame::tmrPunchOut, 1000}, {&frmHarmonicGame::tmrPunchBack, 1000},
        {&frmHarmonicGame::tmrTrashPlop, 1000}, {&frmHarmonicGame::tmrFrequency, 350},
        {&frmHarmonicGame::tmrOctBeep, 250}, {&frmHarmonicGame::tmrOneNoteDelay, 500},
        {&frmHarmonicGame::tmrShutUp, 3000}, {&frmHarmonicGame::tmrBounceDelay, 500},
        {&frmHarmonicGame::tmrRepeatChord, 300}, {&frmHarmonicGame::tmrCargoUndo, 10},
    };
    plat::Clock::advance(5000);
    EXPECT_TRUE(w->calls.isEmpty()) << "a timer ran before the game set a mode";
    for (const auto& [member, period] : designed) {
        plat::Timer* t = w->*member;
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->Name().toStdString());
        EXPECT_EQ(t->Period.get(), period);
        EXPECT_EQ(t->Mode.get(), 0);
        t->Action();
        ASSERT_FALSE(w->calls.isEmpty());
        EXPECT_EQ(w->calls.last(), t->Name());
        EXPECT_EQ(w->senders.back(), t);
    }
    EXPECT_EQ(w->notIntervals->Instrument(), 1);

    w->calls.clear();
    w->tmrDropBox->Mode = 2;
    plat::Clock::advance(90);
    EXPECT_EQ(w->log(), "tmrDropBox | tmrDropBox | tmrDropBox");
}

TEST_F(HarmonicWindowTest, PressesReachTheHandlersNamedAfterTheControl)
{
    w->cnvXMover(1)->Visible = true;
    w->cnvLabelX(3)->Visible = true;
    w->cnvBoxMain->Visible = true;
    w->cnvBoxMain->Left = 600;                // clear of the claw and belts
    w->cnvBoxMain->Top = 300;
    struct Case { plat::Control* control; const char* handler; int index; };
    const Case cases[] = {
        {w->cnvLabel(5), "cnvLabel", 5},
        {w->cnvLabelX(3), "cnvLabelX", 3},
        {w->cnvXMover(1), "cnvXMover", 1},
        {w->cnvSwitch, "cnvSwitch", -1},
        {w->cnvBoxMain, "cnvBoxMain", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        w->calls.clear();
        w->takePress = true;
        testsupport::click(w, c.control, 5, 6);
        EXPECT_EQ(w->log(), QStringLiteral("%1_MouseDown %2 5,6 | %1_MouseUp %2 5,6")
                                .arg(QLatin1String(c.handler)).arg(c.index).toStdString());
        w->calls.clear();
        w->takePress = false;                 // a refused press gets no release
        testsupport::click(w, c.control, 5, 6);
        EXPECT_EQ(w->calls.size(), 1) << w->log();
    }
    w->calls.clear();
    testsupport::click(w, w->cnvConveyor(0), 10, 10);
    testsupport::click(w, w->cnvSign(1), 10, 10);
    EXPECT_TRUE(w->calls.isEmpty()) << w->log();
}

} // namespace

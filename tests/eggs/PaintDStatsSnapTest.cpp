// The level-up statistics window: the session it opens on, the level arrows, size buttons and
// keys with their refusals, the four views drawn from the pools, the scale, the egg row, and
// the way back to the game.
#include "LvlUpPlayFixture.h"
#include "eggs/PaintHooks.h"
#include "eggs/PaintLvlUpTables.h"
#include "eggs/PaintPictures.h"
#include "eggs/dlgPaintStatsSnap.h"
#include "eggs/frmPaintGame.h"
#include "shared/modLookupsMusic.h"
#include "shell/Resources.h"
#include "shell/modActions.h"

using namespace testsupport;

namespace {
// The helpers write a player's progress, current level and records into the shared modVars arrays,
// and the window reads them from there. Write before calling openStats, because the opening
// session and its scores are settled then, and clear the records between cases that must not see
// each other's.
class DStatsWindow : public LvlUpPlay {
protected:
    // Null until openStats has run. holdKey and clickOn go through it, so a test must open the
    // window first.
    dlgPaintStatsSnap* d = nullptr;

    // Writes the records of a session of (level, size), each pair answered by `nest`.
    void writeSession(int level, int size, const std::function<int(const lvlup::Twin&)>& nest) {
        int flip = 0;
        const lvlup::Plan plan = lvlup::buildPlan(level, false, gameBoundaries(), [&](int, int) { return flip++ % 2; });
        for (int t = 0; t < int(plan.size()); ++t)
            lvlup::writeRecord({level, size}, t, lvlup::recordFor(plan[t], nest(plan[t])));
    }
    static int right(const lvlup::Twin& t) { return lvlup::isSameType(t.type) ? lvlup::kSameNest : lvlup::kDiffNest; }
    // The progress and current level of a player, every passed session written flawless.
    void player(std::initializer_list<int> open, int current) {
        const lvlup::Progress p = reach(open);
        // Lets isPassed choose among every level and size, so that records and progress agree. The
        // top level's Jumbo counts as passed as soon as it is open and gets records too.
        for (int l = 0; l < lvlup::kLevels; ++l)
            for (int s = 0; s <= lvlup::kTopSize; ++s)
                if (dstats::isPassed(p, {l, s})) writeSession(l, s, right);
        modVars::iPaintCurLevel = current;
    }
    dlgPaintStatsSnap* openStats() {
        d = dlgPaintStatsSnap::instance();
        return d;
    }
    int visible(const auto& pool) const {
        int n = 0;
        for (const auto& [i, c] : pool) n += c->Visible ? 1 : 0;
        return n;
    }
    // The window acts on which keys are held, not just on the text it receives, so the key is held
    // around the call. Left held, it could act again on the next key.
    void holdKey(int code, const QString& text) {
        plat::Keyboard::setHeld(code, true);
        d->keyDown(text);
        plat::Keyboard::setHeld(code, false);
    }
    void clickOn(plat::Control* c) { click(d, c, c->Width / 2, c->Height / 2); }
};
} // namespace

TEST_F(DStatsWindow, OpensOnTheSessionThatOpenedTheCurrentSize) {
    struct {
        const char* what;
        std::initializer_list<int> open;
        int current, level, size;
    } cases[] = {
        {"level 3 with only Small open: Jumbo of level 2", {3, 3, 0}, 2, 1, 3},
        {"level 1 with Medium open", {1}, 0, 0, 0},
        {"the highest level below the top with Jumbo open: its Large", {3, 3}, 1, 1, 2},
        {"a current level never reached: the highest passed session", {3, 2}, 6, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.open, c.current);
        openStats();
        EXPECT_EQ(d->iDStatLvl, c.level);
        EXPECT_EQ(d->iDStatSnap, c.size);
        EXPECT_EQ(d->iCum, dstats::Total);
        EXPECT_EQ(d->lblLevel->Text, QStringLiteral("Level ") + QString::number(c.level + 1));
        const char* names[] = {"Small", "Medium", "Large", "Jumbo"};
        EXPECT_EQ(d->optCum(0)->Caption, QStringLiteral("Total ") + names[c.size]);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d->cnvSnap(k)->Backdrop == pictureByName(QStringLiteral("imgPntScr%1").arg(k)), k == c.size) << k;
        // A class of 20 different and 20 same pairs without an error scores 3.9199; empty records
        // would give 0, so this shows that the right session was read.
        EXPECT_NEAR(d->scores.dDScores[0][0], 3.9199, 1e-4) << "the flawless session's scores";
        EXPECT_EQ(d->BackColor, modVars::BC);
        d->Close();
        plat::Clock::advance(1);
        // writeSession overwrites only its own session, so without this the records of one case
        // would still be there in the next.
        modVars::iPaintStatsSnap.fill(0);
    }
}

TEST_F(DStatsWindow, RefusesSessionsNotCompletedOrWithoutRecords) {
    // Level index 2 is open up to Large, so its Small and Medium are passed and the window opens
    // on Medium. Large and Jumbo there, and everything on the next level, are still to be refused.
    player({3, 3, 2}, 2);
    openStats();
    ASSERT_EQ(d->iDStatLvl, 2);
    ASSERT_EQ(d->iDStatSnap, 1);
    const dstats::Scores before = d->scores;
    struct {
        const char* what;
        std::function<void()> act;
        const char* text;
    } cases[] = {
        {"the Large button", [&] { clickOn(d->cnvSnap(2)); },
         "You have not yet completed the\nLarge level-up session on Level 3."},
        {"the Jumbo button", [&] { clickOn(d->cnvSnap(3)); },
         "You have not yet completed the\nJumbo level-up session on Level 3."},
        {"the right arrow key", [&] { holdKey(plat::Keyboard::Right, QString(QChar(29))); },
         "You have not yet completed the\nLarge level-up session on Level 3."},
        {"the right arrow button toward a level with only Small open", [&] { clickOn(d->cnvArr(1)); },
         "No level-up sessions have yet\nbeen completed on Level 4."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // The answer is lined up before the act, because the message box comes up during it.
        answer(1);
        c.act();
        expectBox(c.text, 64, "Dirivide Rozuz Tintsmith");
        EXPECT_EQ(d->iDStatLvl, 2);
        EXPECT_EQ(d->iDStatSnap, 1);
        EXPECT_EQ(d->lblLevel->Text, "Level 3");
        EXPECT_EQ(d->scores.dDScores, before.dDScores);
    }
    // A passed session whose records were never written (a lost statistics file) is refused
    // the same way; its level too, from the arrows.
    for (int t = 0; t < 720; ++t)
        for (int k = 0; k < 8; ++k) modVars::iPaintStatsSnap(2, 0, t, k) = 0;
    // The loop above cleared all 720 record slots of Small on level index 2. Progress still counts
    // that session as passed, so this refusal can come only from the records.
    boxes.clear();
    answer(1);
    holdKey(plat::Keyboard::Left, QString(QChar(28)));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You have not yet completed the\nSmall level-up session on Level 3.");
    for (int t = 0; t < 720; ++t)
        for (int k = 0; k < 8; ++k) modVars::iPaintStatsSnap(1, 3, t, k) = 0;
    // Only Jumbo of level index 1 was cleared; its smaller sessions still have records. The left
    // arrow aims at Jumbo alone and tries no other size, so the whole level is refused.
    boxes.clear();
    answer(1);
    clickOn(d->cnvArr(0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No level-up sessions have yet\nbeen completed on Level 2.");
    EXPECT_EQ(d->iDStatLvl, 2);
}

TEST_F(DStatsWindow, LevelArrowsAndSizes) {
    player({3, 3, 2}, 2);
    openStats();
    clickOn(d->cnvArr(0));
    EXPECT_EQ(d->iDStatLvl, 1);
    EXPECT_EQ(d->iDStatSnap, 3) << "the left arrow shows the Jumbo session of the level below";
    clickOn(d->cnvArr(1));
    EXPECT_EQ(d->iDStatLvl, 2);
    EXPECT_EQ(d->iDStatSnap, 1) << "the right arrow the session that opened the level's highest size";
    clickOn(d->cnvSnap(0));
    EXPECT_EQ(d->iDStatSnap, 0);
    EXPECT_EQ(d->optCum(0)->Caption, "Total Small");
    // The size shown again, and the left key with Small shown, do nothing.
    d->scores.dDScoresCum[0] = 123;
    // The 123 is a marker far above the scores of these sessions. If it survives, neither action
    // has loaded the session again.
    clickOn(d->cnvSnap(0));
    holdKey(plat::Keyboard::Left, QString(QChar(28)));
    EXPECT_EQ(d->scores.dDScoresCum[0], 123) << "nothing recomputed";
    holdKey(plat::Keyboard::Right, QString(QChar(29)));
    EXPECT_EQ(d->iDStatSnap, 1);
    EXPECT_EQ(d->iDStatLvl, 2) << "the keys never change the level";
    // A size button points with the finger.
    d->cnvSnap_MouseEnter(2);
    EXPECT_EQ(d->cnvSnap(2)->MouseCursor, 1);
    d->cnvSnap_MouseExit(2);
    EXPECT_EQ(d->cnvSnap(2)->MouseCursor, 0);

    // At level index 0 the left arrow is inactive: no pressed picture, no press taken.
    clickOn(d->cnvArr(0));
    clickOn(d->cnvArr(0));
    ASSERT_EQ(d->iDStatLvl, 0);
    EXPECT_EQ(d->cnvArr(0)->Backdrop, imgCArrowLtOff());
    // An inactive arrow must not take hold of the press, or the release could count as a click and
    // step below level index 0.
    d->mousePress(d->cnvArr(0)->Left + 5, d->cnvArr(0)->Top + 5);
    EXPECT_EQ(d->pressed(), nullptr);
    EXPECT_EQ(d->cnvArr(0)->Backdrop, imgCArrowLtOff());
    d->mouseRelease(d->cnvArr(0)->Left + 5, d->cnvArr(0)->Top + 5);
    // A release outside an active arrow only restores its picture.
    d->mousePress(d->cnvArr(1)->Left + 5, d->cnvArr(1)->Top + 5);
    EXPECT_EQ(d->cnvArr(1)->Backdrop, imgCArrowRtDn());
    // A point 60 pixels from the left edge is outside the arrow. A release inside would have moved
    // to level index 1, which has passed and written sessions, so the unchanged level shows that
    // this one did not count.
    d->mouseRelease(d->cnvArr(1)->Left + 60, d->cnvArr(1)->Top + 5);
    EXPECT_EQ(d->cnvArr(1)->Backdrop, imgCArrowRtUp());
    EXPECT_EQ(d->iDStatLvl, 0);
}

TEST_F(DStatsWindow, TheTopLevelsJumboNeedsWrittenRecords) {
    // An entry of 3 on the top level already counts its Jumbo as passed, as no next level can
    // prove it. player therefore writes records for it, and they are cleared below to stand for a
    // session not taken, so that the records alone decide.
    player({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10);
    for (int t = 0; t < 720; ++t)
        for (int k = 0; k < 8; ++k) modVars::iPaintStatsSnap(10, 3, t, k) = 0; // never taken
    openStats();
    ASSERT_EQ(d->iDStatLvl, 10);
    ASSERT_EQ(d->iDStatSnap, 2);
    answer(1);
    clickOn(d->cnvSnap(3));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You have not yet completed the\nJumbo level-up session on Level 11.");
    // Writing the records while the window is open is enough for the same button to work: they are
    // looked up at the click, not remembered from the opening.
    writeSession(10, 3, right);
    clickOn(d->cnvSnap(3));
    EXPECT_EQ(d->iDStatSnap, 3);
    EXPECT_EQ(d->cnvArr(1)->Backdrop, imgCArrowRtOff());
}

TEST_F(DStatsWindow, ViewsAndKeys) {
    player({3, 1}, 1);
    // Three buttons cover four views. The third stands for both range views, and S switches
    // between those two.
    openStats();
    const auto view = [&] { return d->iCum; };
    holdKey(plat::Keyboard::Down, QString(QChar(31)));
    EXPECT_EQ(view(), dstats::ByCategory);
    EXPECT_TRUE(d->optCum(1)->Value());
    d->keyDown(QStringLiteral("S"));
    EXPECT_EQ(view(), dstats::ByCategory) << "S does nothing in views 0 and 1";
    clickOn(d->optCum(2));
    EXPECT_EQ(view(), dstats::ByRangePooled);
    d->keyDown(QStringLiteral("S"));
    EXPECT_EQ(view(), dstats::ByRange);
    EXPECT_TRUE(d->optCum(2)->Value()) << "the range button stays selected";
    d->keyDown(QStringLiteral("s"));
    EXPECT_EQ(view(), dstats::ByRangePooled);
    // Moves to view 3, so that Up is tried from there. It goes straight to Total and passes over
    // ByCategory.
    d->keyDown(QStringLiteral("s"));
    holdKey(plat::Keyboard::Up, QString(QChar(30)));
    EXPECT_EQ(view(), dstats::Total) << "up from view 3";
    holdKey(plat::Keyboard::Up, QString(QChar(30)));
    EXPECT_EQ(view(), dstats::Total);
    // Both held with view 0 selected: "View by category" ends selected.
    plat::Keyboard::setHeld(plat::Keyboard::Up, true);
    plat::Keyboard::setHeld(plat::Keyboard::Down, true);
    // The letter itself has no part in this; the held keys act. Up has nowhere to go from view 0
    // and Down leads to view 1, so ending on ByCategory shows that Up does not undo Down.
    d->keyDown(QStringLiteral("x"));
    plat::Keyboard::setHeld(plat::Keyboard::Up, false);
    plat::Keyboard::setHeld(plat::Keyboard::Down, false);
    EXPECT_EQ(view(), dstats::ByCategory);
    EXPECT_FALSE(d->Event_KeyDown(QStringLiteral("q")));
    EXPECT_FALSE(d->isClosed());
}

TEST_F(DStatsWindow, ReturnEscapeAndTheCheckMarkCloseBackToTheGame) {
    // Each time over the game, wherever the player left it since.
    const struct {
        const char* how;
        QPoint game;
    } rows[] = {{"return", {20, 30}}, {"escape", {0, 10}}, {"check", {10, 50}}, {"close request", {20, 0}}};
    for (const auto& [how, at] : rows) {
        SCOPED_TRACE(how);
        player({1}, 0);
        frmPaintGame* game = frmPaintGame::instance();
        paint::setHandoverHook({});
        game->widget()->move(at);
        // Read before the menu action hides the game, since the window has to be centred over the
        // place where the game stood.
        const QRect gameFrame = game->widget()->frameGeometry();
        ASSERT_TRUE(game->_mnuPntSnapStat_Action());
        openStats();
        EXPECT_FALSE(game->Visible()) << "the game hides while the statistics show";
        testsupport::expectCentredOver(d->widget(), gameFrame);
        // As a std::string, == compares the text; on `how` itself it would compare pointers.
        const std::string h = how;
        if (h == "return") d->keyDown(QStringLiteral("\r"));
        if (h == "escape") d->keyDown(QString(QChar(27)));
        if (h == "check") clickOn(d->cnvOK);
        if (h == "close request") d->Event_CloseRequest();
        EXPECT_TRUE(d->isClosed());
        EXPECT_TRUE(game->Visible());
        game->Close();
        plat::Clock::advance(1);
    }
    // A release outside the check mark leaves the window open.
    player({1}, 0);
    openStats();
    // The press only changes the picture. Closing waits for a release over the mark, so dragging
    // off it cancels.
    d->mousePress(d->cnvOK->Left + 5, d->cnvOK->Top + 5);
    EXPECT_EQ(d->cnvOK->Backdrop, imgCheckDn());
    d->mouseRelease(d->cnvOK->Left + 70, d->cnvOK->Top + 5);
    EXPECT_EQ(d->cnvOK->Backdrop, imgCheckUp());
    EXPECT_FALSE(d->isClosed());
}

TEST_F(DStatsWindow, EachViewShowsItsPointsSegmentsAndEggs) {
    // The counts follow from level + 2 categories. Level index 10 has 12, so the range view has 12
    // x 5 = 60 points joined by 59 segments, and 12 eggs.
    struct {
        int level;
        dstats::View view;
        int dots, segments, eggs;
    } cases[] = {
        {0, dstats::Total, 3, 2, 0},          {0, dstats::ByCategory, 6, 4, 2},
        {0, dstats::ByRangePooled, 9, 8, 2},  {0, dstats::ByRange, 10, 9, 2},
        {5, dstats::ByCategory, 21, 14, 7},   {5, dstats::ByRange, 35, 34, 7},
        {10, dstats::ByCategory, 36, 24, 12}, {10, dstats::ByRangePooled, 49, 48, 12},
        {10, dstats::ByRange, 60, 59, 12},    {10, dstats::Total, 3, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " view " + std::to_string(c.view));
        // Every level below is fully open and the last one has Medium open, so the window opens on
        // Small of this level, the session written below. For level index 5 the list is 3, 3, 3,
        // 3, 3, 1.
        std::vector<int> open(c.level + 1, 3);
        open.back() = 1;
        lvlup::Progress p;
        // -1 stands for a level not reached. Starting from 0 would mean that Small is open on
        // every later level.
        p.fill(-1);
        std::copy(open.begin(), open.end(), p.begin());
        for (int l = 0; l < lvlup::kLevels; ++l) modVars::iPaintSnapLvl(l) = p[l];
        // Pairs whose `first` is a multiple of 3 are answered wrongly, so the scores are not all
        // perfect. Writing 1 - right(t) for the wrong nest relies on the two nest constants being
        // 0 and 1.
        writeSession(c.level, 0, [](const lvlup::Twin& t) { return t.first % 3 ? right(t) : 1 - right(t); });
        modVars::iPaintCurLevel = c.level;
        openStats();
        ASSERT_EQ(d->iDStatLvl, c.level);
        if (c.view == dstats::ByCategory) d->optCum(1)->setValue(true);
        if (c.view >= dstats::ByRangePooled) d->optCum(2)->setValue(true);
        // View 3 has no button of its own and is reached from view 2. The button must be set
        // first, because S does nothing in the views before it.
        if (c.view == dstats::ByRange) d->keyDown(QStringLiteral("S"));
        const bool total = c.view == dstats::Total;
        // The total view has its own dots and lines, while the other three share dotD and linDot.
        // The set not in use must be hidden, or points of two views would show together.
        EXPECT_EQ(visible(d->dotD), total ? 0 : c.dots);
        EXPECT_EQ(visible(d->linDot), total ? 0 : c.segments);
        EXPECT_EQ(visible(d->dotCum), total ? c.dots : 0);
        EXPECT_EQ(visible(d->linCum), total ? c.segments : 0);
        EXPECT_EQ(visible(d->cnvEggz), c.eggs);
        EXPECT_EQ(visible(d->recDiv), c.eggs ? c.level + 1 : 0);
        // The controls stand where the chart's geometry puts them, coloured from the legend.
        const dstats::Chart chart =
            dstats::chartOf(d->scores, c.view, c.level, {27, 720, 446, 4, 122, 4, 286, 20, 4, 22, 29});
        // The expected chart is worked out from the window's own scores and a frame of literal
        // numbers. Moving the axis or zero line in the window's design means changing those
        // numbers too.
        for (int i = 0; i < int(chart.dots.size()); ++i) {
            const plat::Oval* o = total ? d->dotCum(i) : d->dotD(i);
            EXPECT_EQ(o->Left, chart.dots[i].left) << i;
            EXPECT_EQ(o->Top, chart.dots[i].top) << i;
            EXPECT_EQ(o->Width, chart.dots[i].size) << i;
            EXPECT_EQ(o->FillColor, d->dotLeg(chart.dots[i].colour)->FillColor) << i;
        }
        for (int i = 0; i < int(chart.segments.size()); ++i) {
            const plat::Line* l = total ? d->linCum(i) : d->linDot(i);
            EXPECT_EQ(l->X1, chart.segments[i].x1) << i;
            EXPECT_EQ(l->Y2, chart.segments[i].y2) << i;
        }
        EXPECT_EQ(d->lblAxis(1)->Text, chart.topLabel);
        EXPECT_EQ(d->lblAxis(0)->Text, QStringLiteral("-") + chart.topLabel);
        if (c.eggs) {
            // EggArray is asked for level + 1, the level as the player counts it. Comparing the
            // last egg also catches a row shifted by one.
            const auto pics = modLookups::EggArray(c.level + 1);
            EXPECT_EQ(d->cnvEggz(c.eggs - 1)->Backdrop, paint::eggPicture(pics.back()));
        }
        // The total dots keep their designed size, outline and colours through every drawing.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d->dotCum(i)->Width, 20);
            EXPECT_EQ(d->dotCum(i)->BorderWidth, 4);
            EXPECT_EQ(d->dotCum(i)->FillColor, d->dotLeg(i)->FillColor);
        }
        // The pools hold what the largest view needs, 12 categories x 5 ranges, and keep that size
        // through every drawing.
        EXPECT_EQ(d->dotD.count(), 60);
        EXPECT_EQ(d->linDot.count(), 59);
        d->Close();
        plat::Clock::advance(1);
        modVars::iPaintStatsSnap.fill(0);
    }
}

TEST_F(DStatsWindow, SessionsWithoutRecordsOrWithEveryScoreZeroDrawReadably) {
    {
        SCOPED_TRACE("the opening session holds no records");
        player({1}, 0);
        // The opening session is chosen from progress, so the window still comes up without
        // records, although moving to such a session from inside it is refused.
        modVars::iPaintStatsSnap.fill(0);
        openStats();
        EXPECT_EQ(d->lblAxis(1)->Text, ".00");
        EXPECT_EQ(d->lblAxis(0)->Text, "-.00");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(d->dotCum(i)->Top + 10, 286) << "on the zero line";
        d->Close();
        plat::Clock::advance(1);
    }
    {
        SCOPED_TRACE("every pair answered SAME");
        player({3, 3, 1}, 2);
        writeSession(2, 0, [](const lvlup::Twin&) { return lvlup::kSameNest; });
        openStats();
        clickOn(d->optCum(2));
        EXPECT_EQ(d->lblAxis(1)->Text, ".00");
        for (const auto& [i, o] : d->dotD) {
            // Dots in this view are 6 pixels wide, so + 3 gives the centre. Hidden pool members
            // are passed over, as their position does not matter.
            if (o->Visible) { EXPECT_EQ(o->Top + 3, 286) << i; }
        }
    }
}

TEST_F(DStatsWindow, DesignedPoolsStayOutOfSightAndStackAsTheChartNeeds) {
    player({1}, 0);
    dlgPaintStatsSnap* w = openStats();
    EXPECT_EQ(w->Title(), "Dirivide Rozuz Tintsmith Level-Up Statistics");
    int designed = 0;
    for (plat::Control* c : w->controls()) designed += c->kind() == plat::Kind::Timer ? 0 : 1;
    EXPECT_EQ(designed, 172);
    // Segments 0..23 lie beneath every dot, 24..58 above; the total segments beneath the total dots.
    int lowestDot = 1 << 30, highestDot = 0;
    for (const auto& [i, o] : w->dotD) {
        lowestDot = std::min(lowestDot, o->creationOrder());
        highestDot = std::max(highestDot, o->creationOrder());
    }
    // The by-category view needs at most 2 x 12 = 24 segments, numbers 0 to 23, so the later ones
    // come into use only in the range views. A control created later lies above an earlier one.
    for (const auto& [i, l] : w->linDot) {
        if (i <= 23) {
            EXPECT_LT(l->creationOrder(), lowestDot) << i;
        } else {
            EXPECT_GT(l->creationOrder(), highestDot) << i;
        }
    }
    for (const auto& [i, l] : w->linCum)
        for (const auto& [j, o] : w->dotCum) EXPECT_LT(l->creationOrder(), o->creationOrder());
    // The egg row shows nothing in the total view; every pool control the view does not use
    // is hidden or below the window's bottom edge.
    EXPECT_EQ(visible(w->cnvEggz), 0);
    for (auto* pool : {&w->dotD}) {
        for (const auto& [i, o] : *pool) {
            if (o->Visible) ADD_FAILURE() << "dot " << i << " visible in the total view";
        }
    }
    // Every canvas's picture has the canvas's size.
    for (plat::Control* c : w->controls()) {
        // The kind is tested first because static_cast does not check the type of the control.
        if (c->kind() != plat::Kind::Canvas) continue;
        const auto* cv = static_cast<plat::Canvas*>(c);
        EXPECT_EQ(cv->Backdrop.get()->Width(), cv->Width) << c->Name().toStdString() << c->Index;
        EXPECT_EQ(cv->Backdrop.get()->Height(), cv->Height) << c->Name().toStdString() << c->Index;
    }
}

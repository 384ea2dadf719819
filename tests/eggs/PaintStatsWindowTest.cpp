// The pitch statistics window with small hand-built tallies: what it opens on, the size
// buttons, level arrows and keys with their two refusals, the bars and eggs as drawn on the
// window, closing back to the game, and damaged score and statistics files.
#include "PlayFixture.h"
#include "TestSupport.h"
#include "eggs/dlgPaintStats.h"
#include "eggs/frmPaintGame.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "shared/ByteBuilder.h"
#include "shared/DamagedFiles.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <QImage>
#include <algorithm>
#include <functional>

namespace {

const QString kTitle = QStringLiteral("Dirivide Rozuz Tintsmith");

class PaintStats : public testsupport::AppTest {
public: // the case tables' set-ups reach the helpers
    dlgPaintStats* d = nullptr;
    frmPaintGame* game = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        testsupport::startUp();
        // The game window reads its files as it opens: the tables are set after it.
        game = frmPaintGame::instance();
        for (int l = 0; l <= 10; ++l) level(l, -1, "0000");
    }
    void TearDown() override {
        for (int k : {plat::Keyboard::Left, plat::Keyboard::Right, plat::Keyboard::Up, plat::Keyboard::Down})
            plat::Keyboard::setHeld(k, false);
        AppTest::TearDown();
    }
    // Level l reached up to size `open`, with `games` finished games of each size ("1100").
    void level(int l, int open, const char* games) {
        modVars::iPaintSnapLvl(l) = open;
        for (int s = 0; s < 4; ++s) modVars::iPaintGamesPlayed(l, s) = games[s] - '0';
    }
    void tally(int l, int s, int pitch, int presented, int right) {
        modVars::iPaintStatsPitch(l, s, pitch, 0) = presented;
        modVars::iPaintStatsPitch(l, s, pitch, 1) = right;
    }
    // The game window opens it and hides behind it, as its statistics command does.
    dlgPaintStats* open(int currentLevel) {
        modVars::iPaintCurLevel = currentLevel;
        game->Show();
        d = dlgPaintStats::instance();
        game->Hide();
        return d;
    }
    void closeAndFlush() {
        if (d && !d->isClosed()) d->Close();
        plat::flushClosedWindows();
    }
    void click(plat::Control* c, int x, int y) { testsupport::click(d, c, x, y); }
    void keys(std::initializer_list<int> held, const QString& text) {
        for (int k : held) plat::Keyboard::setHeld(k, true);
        d->keyDown(text);
        for (int k : held) plat::Keyboard::setHeld(k, false);
    }
    int visibleBars() const {
        int n = 0;
        for (auto& [k, r] : d->recPitch) n += r->Visible.get();
        return n;
    }
    int visibleEggs() const {
        int n = 0;
        for (auto& [k, e] : d->cnvEggz) n += e->Visible.get();
        return n;
    }
    // The shown state in one text: "L2 S1 g4 %" (level index, size, gran, view).
    std::string state() const {
        std::string s = "L" + std::to_string(d->iStatLvl) + " S" + std::to_string(d->iStatSnap) + " g" +
                        std::to_string(d->iGran) + (d->bTotalPres ? " #" : " %");
        // The pictures, the label and the chart always match it.
        for (int i = 0; i < 4; ++i) {
            const bool shown =
                d->cnvSnap(i)->Backdrop.get() ==
                pictureByName(
                    (i == d->iStatSnap ? QStringLiteral("imgPntScr%1") : QStringLiteral("imgPntScrBk%1")).arg(i));
            if (!shown) s += " [size picture " + std::to_string(i) + " wrong]";
        }
        if (d->lblLevel->Text.get() != QStringLiteral("Level %1").arg(d->iStatLvl + 1)) s += " [label]";
        if (visibleBars() != 180 / (d->iGran + 1)) s += " [bars " + std::to_string(visibleBars()) + "]";
        if (visibleEggs() != d->iStatLvl + 2) s += " [eggs " + std::to_string(visibleEggs()) + "]";
        return s;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (auto& b : boxes) out.push_back(b.text.toStdString());
        return out;
    }
};

TEST_F(PaintStats, OpensOnAPlayedLevelAndSize) {
    struct Case {
        const char* what;
        std::function<void(PaintStats*)> setup;
        int current;
        const char* state;
        std::vector<std::string> messages;
    } cases[] = {
        {"the open size played",
         [](PaintStats* t) {
             t->level(0, 3, "1111");
             t->level(1, 2, "1110");
         },
         1,
         "L1 S2 g4 %",
         {}},
        {"the open size unplayed: one down, no message",
         [](PaintStats* t) {
             t->level(0, 3, "1111");
             t->level(1, 2, "1100");
         },
         1,
         "L1 S1 g4 %",
         {}},
        {"a new level without games: the level below at Jumbo",
         [](PaintStats* t) {
             t->level(3, 3, "1111");
             t->level(4, 0, "0000");
         },
         4,
         "L3 S3 g4 %",
         {}},
        {"two sizes unplayed: the walk names the second",
         [](PaintStats* t) { t->level(5, 2, "1000"); },
         5,
         "L5 S0 g2 %",
         {"You have not yet played any \nMedium games on Level 6."}},
        {"damaged: games on a level not reached",
         [](PaintStats* t) {
             t->level(0, 1, "1100");
             t->level(1, -1, "1111");
         },
         1,
         "L0 S1 g4 %",
         {}},
        {"damaged: nothing counts as played", [](PaintStats* t) { t->level(0, -1, "1111"); }, 0, "L0 S0 g4 %", {}},
        {"damaged: an open size beyond Jumbo", [](PaintStats* t) { t->level(2, 9, "1111"); }, 2, "L2 S3 g4 %", {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int l = 0; l <= 10; ++l) level(l, -1, "0000");
        c.setup(this);
        boxes.clear();
        for (size_t i = 0; i < c.messages.size(); ++i) answer(1);
        open(c.current);
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(texts(), c.messages);
        EXPECT_TRUE(d->optDisplay(1)->Value());
        EXPECT_EQ(d->BackColor, modVars::BC);
        closeAndFlush();
    }
}

TEST_F(PaintStats, OnTheWindowTheSizeShownStandsApartFromTheOthers) {
    level(0, 3, "1111");
    open(0);
    // Pixels of the window at a size button that clearly differ from that size's unshown look,
    // above the chart's top line, which the Small button's foot lies under.
    const auto apartFromUnshown = [this](const QImage& shot, int size) {
        const plat::Canvas* b = d->cnvSnap(size);
        const QImage unshown = pictureByName(QStringLiteral("imgPntScrBk%1").arg(size))->image();
        int apart = 0;
        for (int y = 0; y < d->sepAxis(1)->Top - b->Top; ++y)
            for (int x = 0; x < b->Width; ++x) {
                const QColor a = shot.pixelColor(b->Left + x, b->Top + y), u = unshown.pixelColor(x, y);
                apart += std::max({std::abs(a.red() - u.red()), std::abs(a.green() - u.green()),
                                   std::abs(a.blue() - u.blue())}) > 48;
            }
        return apart;
    };
    for (int shown = 0; shown < 4; ++shown) {
        d->SwapSnap(shown, true);
        const QImage shot = d->grab();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("size " + std::to_string(i) + " with size " + std::to_string(shown) + " shown");
            const int area = d->cnvSnap(i)->Width * d->cnvSnap(i)->Height;
            if (i == shown) EXPECT_GT(apartFromUnshown(shot, i), area / 2);
            else EXPECT_EQ(apartFromUnshown(shot, i), 0);
        }
    }
}

TEST_F(PaintStats, TheTwoRefusals) {
    level(0, 3, "1101");
    level(1, 3, "0000");
    answer(1);
    open(0);
    ASSERT_EQ(state(), "L0 S3 g4 %");
    {
        SCOPED_TRACE("an unplayed size: one message, then the largest smaller played size");
        click(d->cnvSnap(2), 5, 5);
        expectBox(QStringLiteral("You have not yet played any \nLarge games on Level 1."), 64, kTitle);
        EXPECT_EQ(state(), "L0 S1 g4 %");
    }
    {
        SCOPED_TRACE("an unplayed level: the message and nothing changes");
        answer(1);
        d->iGran = 0;
        click(d->cnvArr(1), 5, 5);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, QStringLiteral("No games have yet been played on Level 2."));
        EXPECT_EQ(boxes[1].code, 64);
        EXPECT_EQ(boxes[1].title, kTitle);
        EXPECT_EQ(d->iStatLvl, 0);
        EXPECT_EQ(d->iGran, 0) << "no redraw";
    }
}

TEST_F(PaintStats, KeysAlongTheSizesLevelsViewsAndWidths) {
    for (int l = 0; l <= 9; ++l) level(l, 3, "1111");
    level(10, 3, "1011");
    struct Step {
        const char* what;
        std::initializer_list<int> held;
        const char* key;
        const char* state;
        int messages;
    } steps[] = {
        {"left at the bottom end does nothing", {plat::Keyboard::Left}, "\x1C", "L0 S0 g4 %", 0},
        {"right one size up", {plat::Keyboard::Right}, "\x1D", "L0 S1 g4 %", 0},
        {"a digit sets the width", {}, "1", "L0 S1 g0 %", 0},
        {"a digit beyond six does nothing", {}, "7", "L0 S1 g0 %", 0},
        {"down: Pitches Played", {plat::Keyboard::Down}, "\x1F", "L0 S1 g0 #", 0},
        {"down again: nothing", {plat::Keyboard::Down}, "\x1F", "L0 S1 g0 #", 0},
        {"up: Percent Correct", {plat::Keyboard::Up}, "\x1E", "L0 S1 g0 %", 0},
        {"left wins over right", {plat::Keyboard::Left, plat::Keyboard::Right}, "\x1C", "L0 S0 g4 %", 0},
        {"a digit with an arrow held: the move resets the width", {plat::Keyboard::Right}, "6", "L0 S1 g4 %", 0},
        {"right", {plat::Keyboard::Right}, "\x1D", "L0 S2 g4 %", 0},
        {"right", {plat::Keyboard::Right}, "\x1D", "L0 S3 g4 %", 0},
        {"right past Jumbo: the next level at its highest played size",
         {plat::Keyboard::Right},
         "\x1D",
         "L1 S3 g4 %",
         0},
        {"left past Small: the level below at Jumbo", {plat::Keyboard::Left}, "x", "L0 S3 g4 %", 0},
    };
    open(0);
    d->SwapSnap(0, true);
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (std::string(s.what).rfind("left past", 0) == 0) {
            d->SwapSnap(0, true);
            ASSERT_EQ(state(), "L1 S0 g4 %");
        }
        keys(s.held, QString::fromLatin1(s.key));
        EXPECT_EQ(state(), s.state);
    }
    {
        SCOPED_TRACE("the top of the scale: level 11 Jumbo, right does nothing; level 11 Medium unplayed");
        for (int i = 0; i < 10; ++i) d->ChangeStatLvl(1);
        EXPECT_EQ(state(), "L10 S3 g2 %");
        keys({plat::Keyboard::Right}, QStringLiteral("\x1D"));
        EXPECT_EQ(state(), "L10 S3 g2 %");
        keys({plat::Keyboard::Left}, QStringLiteral("\x1C"));
        EXPECT_EQ(state(), "L10 S2 g2 %");
        answer(1);
        keys({plat::Keyboard::Left}, QStringLiteral("\x1C"));
        EXPECT_EQ(state(), "L10 S0 g2 %");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("You have not yet played any \nMedium games on Level 11."));
    }
}

TEST_F(PaintStats, ButtonsAndArrowsByMouse) {
    level(0, 3, "1111");
    level(1, 3, "1111");
    open(0);
    ASSERT_EQ(state(), "L0 S3 g4 %");
    {
        SCOPED_TRACE("a size button: the finger over it, no pressed picture, a release inside only");
        plat::Canvas* b = d->cnvSnap(1);
        d->mouseMove(b->Left + 5, b->Top + 5);
        EXPECT_EQ(b->MouseCursor, 1);
        d->mousePress(b->Left + 5, b->Top + 5);
        EXPECT_EQ(b->Backdrop.get(), imgPntScrBk1());
        d->mouseRelease(b->Left - 3, b->Top + 5);
        EXPECT_EQ(b->MouseCursor, 0);
        EXPECT_EQ(state(), "L0 S3 g4 %");
        click(b, 5, 5);
        EXPECT_EQ(state(), "L0 S1 g4 %");
        d->iGran = 0;
        click(b, 5, 5);
        EXPECT_EQ(state(), "L0 S1 g4 %") << "the size shown again: redrawn at the default width";
        click(b, 0, 5);
        EXPECT_EQ(d->iStatSnap, 1) << "the edge is outside";
    }
    {
        SCOPED_TRACE("the left arrow is off at level 1 and refuses the press");
        EXPECT_EQ(d->cnvArr(0)->Backdrop.get(), imgCArrowLtOff());
        d->mousePress(d->cnvArr(0)->Left + 5, d->cnvArr(0)->Top + 5);
        EXPECT_EQ(d->pressed(), nullptr);
        d->mouseRelease(d->cnvArr(0)->Left + 5, d->cnvArr(0)->Top + 5);
        EXPECT_EQ(d->cnvArr(0)->Backdrop.get(), imgCArrowLtOff());
    }
    {
        SCOPED_TRACE("the right arrow: pressed, left (up again), released outside: no step");
        plat::Canvas* a = d->cnvArr(1);
        d->mousePress(a->Left + 5, a->Top + 5);
        EXPECT_EQ(a->Backdrop.get(), imgCArrowRtDn());
        d->mouseMove(a->Left + 60, a->Top + 5);
        EXPECT_EQ(a->Backdrop.get(), imgCArrowRtUp());
        d->mouseRelease(a->Left + 60, a->Top + 5);
        EXPECT_EQ(d->iStatLvl, 0);
        click(a, 5, 5);
        EXPECT_EQ(state(), "L1 S3 g4 %") << "the next level at its highest open size, not the size shown";
        EXPECT_EQ(d->cnvArr(0)->Backdrop.get(), imgCArrowLtUp());
    }
    {
        SCOPED_TRACE("the display options by mouse");
        testsupport::click(d, d->optDisplay(0), 5, 5);
        EXPECT_TRUE(d->bTotalPres);
        testsupport::click(d, d->optDisplay(1), 5, 5);
        EXPECT_FALSE(d->bTotalPres);
    }
}

TEST_F(PaintStats, BarsAndEggsAsDrawn) {
    for (int l = 0; l <= 4; ++l) level(l, 0, "1000");
    tally(0, 0, 0, 7, 5);
    tally(0, 0, 179, 3, 9); // damaged: more right than presented
    tally(4, 0, 2, 30, 30);
    tally(4, 0, 5, -10, 0); // damaged: negative
    open(0);
    {
        SCOPED_TRACE("level 1: five pitches a bar, percent correct");
        EXPECT_EQ(state(), "L0 S0 g4 %");
        plat::Rectangle* first = d->recPitch(4);
        EXPECT_TRUE(first->Visible.get());
        EXPECT_FALSE(d->recPitch(0)->Visible.get());
        EXPECT_EQ(first->Left.get(), 27);
        EXPECT_EQ(first->Width.get(), 20);
        EXPECT_EQ(first->Height.get(), 214);
        EXPECT_EQ(first->Top.get() + first->Height.get(), 446);
        EXPECT_EQ(d->recPitch(179)->Height.get(), 300) << "kept within the chart";
        EXPECT_EQ(d->recPitch(179)->Top.get(), 146);
        EXPECT_EQ(d->lblAxis(1)->Text.get(), QStringLiteral("100%"));
        EXPECT_EQ(d->lblAxis(0)->Text.get(), QStringLiteral("0%"));
        EXPECT_EQ(d->cnvEggz(0)->Left.get(), 166);
        EXPECT_EQ(d->cnvEggz(1)->Left.get(), 526);
        EXPECT_EQ(d->cnvEggz(0)->Top.get(), 454);
        EXPECT_EQ(d->recDiv(0)->Left.get(), 325);
        EXPECT_EQ(d->recDiv(0)->Height.get(), 35);
        EXPECT_FALSE(d->recDiv(1)->Visible.get());
        EXPECT_EQ(d->cnvEggz(0)->Backdrop.get(), game->welEgg(1)->Image.get()) << "the game window's own egg pictures";
        EXPECT_EQ(d->cnvEggz(1)->Backdrop.get(), game->welEgg(2)->Image.get());
    }
    {
        SCOPED_TRACE("Pitches Played and one pitch a bar");
        keys({plat::Keyboard::Down}, QStringLiteral("\x1F"));
        d->keyDown(QStringLiteral("1"));
        EXPECT_EQ(d->lblAxis(1)->Text.get(), QStringLiteral("7"));
        EXPECT_EQ(d->lblAxis(0)->Text.get(), QStringLiteral("0"));
        EXPECT_EQ(d->recPitch(0)->Height.get(), 300);
        EXPECT_EQ(d->recPitch(179)->Height.get(), 128);
        EXPECT_EQ(d->recPitch(179)->Left.get(), 27 + 4 * 179);
    }
    {
        SCOPED_TRACE("level 5: three pitches a bar, the egg row of six categories");
        for (int i = 0; i < 4; ++i) d->ChangeStatLvl(1);
        EXPECT_EQ(state(), "L4 S0 g2 #");
        EXPECT_EQ(d->recPitch(2)->Height.get(), 300);
        EXPECT_EQ(d->recPitch(5)->Height.get(), 0);
        EXPECT_EQ(d->recPitch(5)->Top.get(), 446);
    }
    {
        SCOPED_TRACE("every bar keeps its designed look");
        for (auto& [k, r] : d->recPitch) {
            ASSERT_EQ(r->FillColor.get(), QColor(255, 255, 0)) << k;
            ASSERT_EQ(r->TopLeftColor.get(), QColor(128, 255, 255)) << k;
            ASSERT_EQ(r->BottomRightColor.get(), QColor(0, 64, 128)) << k;
            ASSERT_EQ(r->BorderWidth.get(), 1) << k;
        }
    }
}

TEST_F(PaintStats, TheGameStatisticsCommandOpensItBehindTheGame) {
    answer(1);
    EXPECT_FALSE(game->triggerMenu(QStringLiteral("mnuPntStats")));
    EXPECT_EQ(boxes.back().text, QStringLiteral("You have not yet played any games."));
    EXPECT_EQ(boxes.back().over, game);
    EXPECT_EQ(dlgPaintStats::existing(), nullptr);
    level(0, 0, "1000");
    // Each time over the game, wherever the player left it since.
    for (const QPoint at : {QPoint(20, 30), QPoint(0, 10)}) {
        SCOPED_TRACE(testing::Message() << "game at " << at.x() << "," << at.y());
        game->widget()->move(at);
        const QRect gameFrame = game->widget()->frameGeometry();
        EXPECT_TRUE(game->triggerMenu(QStringLiteral("mnuPntStats")));
        ASSERT_NE(dlgPaintStats::existing(), nullptr);
        EXPECT_TRUE(dlgPaintStats::existing()->Visible());
        testsupport::expectCentredOver(dlgPaintStats::existing()->widget(), gameFrame);
        EXPECT_FALSE(game->Visible());
        dlgPaintStats::existing()->keyDown(QStringLiteral("\r"));
        EXPECT_TRUE(game->Visible());
        EXPECT_EQ(game->widget()->pos(), at);
        plat::Clock::advance(1);
    }
}

TEST_F(PaintStats, DesignedControlsShowNothingBeforeTheChart) {
    level(0, 0, "1000");
    open(0);
    EXPECT_EQ(d->controlCount(), 218);
    // A fresh window's designed places, before any drawing.
    d->Close();
    plat::flushClosedWindows();
    struct Probe : dlgPaintStats {
        void Event_Open() override {} // built, not drawn
    };
    Probe* p = plat::Window::instance<Probe>();
    for (auto& [k, r] : p->recPitch) EXPECT_GE(r->Top.get(), 500) << k;
    for (auto& [k, div] : p->recDiv) EXPECT_GE(div->Top.get(), 500) << k;
    for (auto& [k, e] : p->cnvEggz) EXPECT_FALSE(e->Visible.get()) << k;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->cnvSnap(i)->Top + p->cnvSnap(i)->Height, 124) << i;
    EXPECT_TRUE(p->optDisplay(1)->Value());
    EXPECT_FALSE(p->bTotalPres) << "applying the design ran no handler";
    EXPECT_EQ(p->iGran, 0);
    p->Close();
}

TEST_F(PaintStats, OkReturnEscapeAndACloseRequestShowTheGame) {
    level(0, 0, "1000");
    struct {
        const char* what;
        std::function<void(PaintStats*)> act;
        bool closes;
    } cases[] = {
        {"OK released outside",
         [](PaintStats* t) {
             t->d->mousePress(t->d->cnvOK->Left + 5, t->d->cnvOK->Top + 5);
             t->d->mouseRelease(t->d->cnvOK->Left + 58, t->d->cnvOK->Top + 5);
         },
         false},
        {"another key", [](PaintStats* t) { t->d->keyDown(QStringLiteral("a")); }, false},
        {"OK", [](PaintStats* t) { t->click(t->d->cnvOK, 10, 10); }, true},
        {"Return", [](PaintStats* t) { EXPECT_FALSE(t->d->keyDown(QStringLiteral("\r"))); }, true},
        {"Escape", [](PaintStats* t) { EXPECT_FALSE(t->d->keyDown(QString(QChar(27)))); }, true},
        {"the window manager's close", [](PaintStats* t) { t->d->widget()->close(); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(0);
        ASSERT_FALSE(game->Visible());
        c.act(this);
        EXPECT_EQ(d->isClosed(), c.closes);
        EXPECT_EQ(game->Visible(), c.closes);
        EXPECT_EQ(d->cnvOK->Backdrop.get(), imgCheckUp());
        closeAndFlush();
    }
    {
        SCOPED_TRACE("reopening starts again in Percent Correct");
        open(0);
        keys({plat::Keyboard::Down}, QStringLiteral("\x1F"));
        d->keyDown(QStringLiteral("\r"));
        plat::flushClosedWindows();
        open(0);
        EXPECT_FALSE(d->bTotalPres);
        EXPECT_TRUE(d->optDisplay(1)->Value());
    }
}

class DamagedPaintFiles : public PaintStats, public ::testing::WithParamInterface<testsupport::DamagedFile> {};

// A score file by its layout: levels 1 to 3 reached and played in every size, the current
// level 3; then its damaged copies, among them one whose every level is closed.
std::vector<testsupport::DamagedFile> damagedScoreFiles() {
    testsupport::ByteBuilder b;
    std::vector<int> cuts;
    for (int e = 0; e < 220; ++e) b.i32(e % 5 == 4 ? 900 : 0).str(e % 5 == 4 ? "03/05/26" : "");
    cuts.push_back(b.b.size());
    for (int l = 0; l < 11; ++l)
        for (int s = 0; s < 4; ++s) b.i32(l <= 2 ? 2 : 0);
    const int snapAt = b.b.size();
    cuts.push_back(snapAt);
    for (int l = 0; l < 11; ++l) b.i32(l <= 2 ? 3 : -1);
    cuts.push_back(b.b.size());
    b.i32(2).i32(0).i32(2).boolean(false).boolean(false);
    for (int at : {100, 700, snapAt + 8}) cuts.push_back(at);
    QByteArray noneOpen = b.b;
    for (int l = 0; l < 11; ++l) noneOpen.replace(snapAt + 4 * l, 4, testsupport::hex("FF FF FF FF"));
    QByteArray playedClosed = b.b;
    playedClosed.replace(snapAt + 8, 4, testsupport::hex("FF FF FF FF")); // the current level not reached
    return testsupport::damagedFiles(b.b, cuts, {{"no_level_open", noneOpen}, {"current_level_closed", playedClosed}});
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedPaintFiles, ::testing::ValuesIn(damagedScoreFiles()), testsupport::damagedName);

TEST_P(DamagedPaintFiles, OpenWithAChartDrawn) {
    testsupport::writeAll(prefs() + "/QRVPaintScores", GetParam().bytes);
    QByteArray stats(1077120, '\0');
    for (int i = 0; i < stats.size(); i += 13) stats[i] = char(0x80 | (i % 127)); // big and negative counts
    testsupport::writeAll(prefs() + "/QRVPaintStats", stats);
    modInputOutput::IOPaintScores(false);
    modInputOutput::IOPaintStats(false);
    plat::setMsgBoxResponder([this](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        return 1;
    });
    open(modVars::iPaintCurLevel);
    EXPECT_GE(d->iStatLvl, 0);
    EXPECT_LE(d->iStatLvl, 10);
    EXPECT_GE(d->iStatSnap, 0);
    EXPECT_LE(d->iStatSnap, 3);
    EXPECT_EQ(visibleBars(), 180 / (d->iGran + 1));
    EXPECT_EQ(visibleEggs(), d->iStatLvl + 2);
    for (auto& [k, r] : d->recPitch) {
        if (!r->Visible) continue;
        EXPECT_GE(r->Top.get(), 146) << k;
        EXPECT_EQ(r->Top.get() + r->Height.get(), 446) << k;
    }
    for (const bool totals : {true, false}) {
        d->optDisplay(totals ? 0 : 1)->setValue(true);
        for (auto& [k, r] : d->recPitch) {
            if (r->Visible) { EXPECT_GE(r->Height.get(), 0) << k; }
        }
    }
}

} // namespace

// The egg-dyeing window as it is built and opened: one instance, rebuilt fresh after a close;
// the picture stores; eggs made at run time; the timers; what the opening sets from the files
// and options; the START finger; the menu bar; and files that disagree or are damaged.
#include "PaintFixture.h"
#include "StandInGames.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "shared/ByteBuilder.h"
#include "shared/DamagedFiles.h"
#include "shared/modInputOutput.h"
#include "shell/modActions.h"

using testsupport::PaintTest;
using testsupport::runUntil;

namespace {

class PaintWindow : public PaintTest {};

TEST_F(PaintWindow, OneInstanceAndAClosedOneIsBuiltAfresh) {
    frmPaintGame* first = open();
    EXPECT_EQ(frmPaintGame::instance(), first);
    EXPECT_EQ(first->Title(), QStringLiteral("Dirivide Rozuz Tintsmith"));
    EXPECT_EQ(first->Width(), 775);
    EXPECT_EQ(first->Height(), 550);
    startGame(0, paint::Small);
    w->iScoreTotal = 99;
    w->bScoreNew = true;
    w->iStatsCur[40] = {3, 2};
    w->lblShorty(0)->Visible = true;
    modVars::iPaintCurLevel = 2;
    modVars::iPaintSnapLvl(1) = 3;
    modVars::iPaintSnapLvl(2) = 0;
    modInputOutput::IOPaintScores(true);
    first->Close();
    EXPECT_EQ(frmPaintGame::existing(), nullptr);
    plat::Clock::advance(1);

    frmPaintGame* fresh = open();
    EXPECT_EQ(fresh->iScoreTotal, 0);
    EXPECT_FALSE(fresh->bScoreNew);
    EXPECT_FALSE(fresh->bGameOn);
    EXPECT_EQ(fresh->iStatsCur[40], (std::array<int, 2>{0, 0}));
    EXPECT_EQ(fresh->iVatQty, 3) << "level index 2 + 1, from the opening";
    EXPECT_EQ(fresh->lblLevel->Text.get(), QStringLiteral("Level 3"));
    EXPECT_EQ(fresh->cnvEgg.count(), 1) << "the eggs of the closed window are gone";
    EXPECT_EQ(fresh->iEggsCreated, 0);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(fresh->lblShorty(i)->Visible);
        EXPECT_EQ(fresh->lblShorty(i)->Text.get(), QStringLiteral(".."));
    }
}

TEST_F(PaintWindow, TheShellOpensItAndItWritesThePreferencesWhenItGoes) {
    testsupport::StandInGames others(3); // the other games are stand-ins
    frmMain::instance()->Show();
    const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    for (const char* how : {"close", "switch"}) {
        SCOPED_TRACE(how);
        auto* game = dynamic_cast<frmPaintGame*>(modActions::GameWindow(3));
        ASSERT_NE(game, nullptr) << "the registry holds the real window";
        EXPECT_EQ(modActions::GameName(3), QStringLiteral("Dirivide Rozuz Tintsmith"));
        for (const char* f : {"QRVPaintScores", "QRVPaintStats"})
            EXPECT_TRUE(plat::fileExists(plat::Folders::prefFile(QString::fromLatin1(f)))) << f;
        EXPECT_FALSE(frmMain::existing()->Visible());
        plat::deleteFile(prefsFile);
        if (std::string(how) == "close") {
            game->Close();
        } else {
            answer(1);
            game->triggerMenu(QStringLiteral("mnuPntGameSwitch"), 1);
            EXPECT_EQ(boxes.back().text, QStringLiteral("Quit to Interval Boxlift?"));
            ASSERT_NE(modActions::ExistingGameWindow(1), nullptr);
            modActions::ExistingGameWindow(1)->Close();
        }
        EXPECT_EQ(frmPaintGame::existing(), nullptr);
        EXPECT_EQ(plat::fileLength(prefsFile), 564);
        plat::Clock::advance(1);
    }
}

TEST_F(PaintWindow, QuitAsksOnlyInAGameAndAddsItsTalliesOnce) {
    open();
    const int quits = modActions::quitCount();
    w->triggerMenu(QStringLiteral("mnuPntQuit"));
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(boxes.empty());
    plat::Clock::advance(1);

    open();
    startGame(0, paint::Small);
    const int e = eggOf(0);
    const int pitch = w->iEggs[e];
    w->iEggDrag = e;
    w->iVatDrop = 0;
    w->EggDrop();
    answer(2);
    w->Event_CloseRequest(); // the window manager's close is Quit
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(w->bGameOn);
    EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, pitch, 0), 0);
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPntQuit"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Abandon your current game?"));
    EXPECT_EQ(boxes[1].code, 49);
    EXPECT_EQ(modActions::quitCount(), quits + 2);
    EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, pitch, 0), 1) << "the running game's tallies, once";
    EXPECT_EQ(modVars::iPaintStatsPitch(0, 0, pitch, 1), 1);
    EXPECT_TRUE(w->isClosed());
}

TEST_F(PaintWindow, PictureStoresHoldEveryVatEggAndMultiplierPicture) {
    open();
    EXPECT_EQ(w->welVat.count(), 77);
    for (int l = 0; l < paint::kLevels; ++l)
        for (int v = 0; v <= l + 1; ++v) {
            const QString name = QStringLiteral("imgVat%1%2").arg(l, 2, 10, QChar('0')).arg(v, 2, 10, QChar('0'));
            ASSERT_NE(w->welVat(100 * l + v), nullptr) << name.toStdString();
            EXPECT_EQ(w->welVat(100 * l + v)->Image.get(), pictureByName(name));
        }
    EXPECT_EQ(w->welVat(1011)->Image.get(), imgVat1011());
    for (int gap : {2, 99, 103, 1012}) EXPECT_EQ(w->welVat(gap), nullptr) << gap;
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(w->welEgg(i)->Image.get(), pictureByName(QStringLiteral("imgPEgg%1").arg(i, 2, 10, QChar('0'))));
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(w->welMult(i)->Image.get(), pictureByName(QStringLiteral("imgMult%1").arg(i, 2, 10, QChar('0'))));
    EXPECT_EQ(w->cnvMultEgg->Backdrop.get(), w->welMult(0)->Image.get());
    // The stores are never seen.
    for (auto* store : {&w->welVat, &w->welEgg, &w->welMult})
        for (auto& [i, well] : *store) EXPECT_GE(well->Top.get(), w->Height()) << i;
}

TEST_F(PaintWindow, EggsMadeDuringPlayAreCopiesOfEggZerosDesign) {
    open();
    plat::Canvas* zero = w->cnvEgg(0);
    zero->Left = 100;
    zero->Visible = true;
    zero->Backdrop = imgPEggQst();
    plat::Canvas* egg = w->cnvEgg.New(w);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->Index, 1);
    EXPECT_EQ(w->cnvEgg(1), egg);
    EXPECT_EQ((std::array<int, 4>{egg->Left, egg->Top, egg->Width, egg->Height}),
              (std::array<int, 4>{760, 656, 22, 29}));
    EXPECT_FALSE(egg->Visible);
    EXPECT_EQ(egg->Backdrop.get(), imgPEgg00());
    EXPECT_GT(egg->creationOrder(), w->cnvVat(0)->creationOrder()) << "on top of the vats";

    // In a game the made eggs answer the five mouse events with their own index.
    zero->Visible = false;
    startGame(0, paint::Small);
    plat::Canvas* e = w->cnvEgg(17);
    auto [x, y] = centre(e);
    w->mouseMove(x, y);
    EXPECT_EQ(e->MouseCursor, 1);
    w->mousePress(x, y);
    EXPECT_EQ(w->iEggDrag, 17);
    EXPECT_TRUE(w->bDragger);
    w->mouseMove(x + 7, y + 3);
    EXPECT_EQ(e->Left.get(), x - 11 + 7);
    w->mouseRelease(x + 7, y + 3);
    EXPECT_FALSE(w->bDragger);
    EXPECT_EQ(w->iEggDrag, -1) << "released on the field: unselected";
    w->mouseMove(5, 5);
    EXPECT_EQ(e->MouseCursor, 0);
}

TEST_F(PaintWindow, SixTimersAllOffAtOpening) {
    open();
    const std::pair<plat::Timer*, int> timers[] = {{w->tmrEggMove, 10},    {w->tmrCartonSlide, 60},
                                                   {w->tmrCartonDrop, 20}, {w->tmrCartonBounce, 20},
                                                   {w->tmrFingerMove, 50}, {w->tmrInstrux, 5000}};
    for (auto [t, period] : timers) {
        EXPECT_EQ(t->Period.get(), period) << t->Name().toStdString();
        EXPECT_EQ(t->Mode.get(), 0) << t->Name().toStdString();
    }
    EXPECT_EQ(plat::Clock::runUntilIdle(10000), 0) << "nothing moves until a game starts";
}

TEST_F(PaintWindow, OpeningSetsTablesGeometryAndTheLauncherAside) {
    frmMain::instance()->Show();
    modVars::iPaintLvlUp.fill(0);
    modVars::iPaintCatBown.fill(0);
    open();
    EXPECT_EQ((std::vector<int>(modVars::iPaintLvlUp.begin(), modVars::iPaintLvlUp.end())),
              (std::vector<int>{400, 1000, 2000, 4000}));
    EXPECT_EQ((std::vector<int>(modVars::iPaintCatBown.begin(), modVars::iPaintCatBown.end())),
              (std::vector<int>{75, 120, 45, 150, 15, 105, 165, 30, 90, 135, 60}));
    EXPECT_EQ((std::array<int, 6>{w->iEgBoxTop, w->iEgBoxBot, w->iVatTop, w->iEgBoxRight, w->iCartLeft, w->iCartTop}),
              (std::array<int, 6>{217, 411, 441, 558, 606, 417}));
    EXPECT_EQ(w->iEggsRow, (std::array<int, 6>{6, 32, 56, 80, 104, 128}));
    EXPECT_EQ(w->BackColor, modVars::BC);
    EXPECT_TRUE(w->HasBackColor);
    EXPECT_FALSE(frmMain::existing()->Visible());
    EXPECT_EQ(w->lblLevel->Text.get(), QStringLiteral("Level 1"));
    EXPECT_EQ(w->lblInstruxP->Text.get(), QStringLiteral("Click START to begin a new game."));
}

TEST_F(PaintWindow, OptionsSetTheCheckMarksAndTheInstructionLine) {
    struct {
        bool anim, instrux, shorties;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << c.instrux << c.shorties);
        modVars::bPntAnimOff = c.anim;
        modVars::bPntInstruxOff = c.instrux;
        modVars::bPntShowShorties = c.shorties;
        plat::MenuBar::resetAll(); // a new run's bar: no marks yet
        open();
        EXPECT_EQ(w->mnuPntAnim()->Checked(), c.anim);
        EXPECT_EQ(w->mnuPntInstrux()->Checked(), c.instrux);
        EXPECT_EQ(w->mnuPaintShortiesShow()->Checked(), c.shorties);
        EXPECT_EQ(w->lblInstruxP->Visible.get(), !c.instrux);
        EXPECT_TRUE(w->mnuPntGameSz(0)->Checked());
        w->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(PaintWindow, StartFingerPokesAndStartsOnlyOnAReleaseInside) {
    open();
    plat::Canvas* f = w->cnvStart;
    modVars::bPntAnimOff = true;
    struct {
        int x, y;
        bool starts;
    } cases[] = {
        {0, 20, false},   {20, 0, false}, {-3, 20, false}, {20, 53, false},
        {115, 20, false}, {1, 1, true},   {90, 20, true},  {114, 20, true}, // the 24 pixels where the finger stood
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ASSERT_FALSE(w->bGameOn);
        w->mousePress(f->Left + 10, f->Top + 10);
        ASSERT_EQ(f->Left.get(), 445 - 24) << "poked";
        w->mouseRelease(f->Left + c.x, f->Top + c.y);
        EXPECT_EQ(w->bGameOn, c.starts);
        EXPECT_EQ(f->Left.get(), 445);
        if (w->bGameOn) {
            // In a game the finger takes no press and keeps the pointer as it is.
            f->Top = 60;
            f->MouseCursor = 0;
            EXPECT_FALSE(f->MouseDown(10, 10));
            f->MouseEnter();
            EXPECT_EQ(f->MouseCursor, 0);
            w->bGameOn = false;
            w->VatHide();
        }
    }
    // A press whose release never comes (a box came up over the window) puts the finger back.
    w->mousePress(f->Left + 10, f->Top + 10);
    ASSERT_EQ(f->Left.get(), 445 - 24);
    w->dropPress();
    EXPECT_EQ(f->Left.get(), 445);
    EXPECT_FALSE(w->bGameOn);
    f->MouseEnter();
    EXPECT_EQ(f->MouseCursor, 1);
    f->MouseExit();
    EXPECT_EQ(f->MouseCursor, 0);
}

TEST_F(PaintWindow, StartFingerRefusedWhileTheEndSlideRuns) {
    open();
    startGame(0, paint::Small, false);
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPntRestart"));
    ASSERT_FALSE(w->bGameOn) << "the restart's slide has booked the game";
    ASSERT_FALSE(w->CheckAnim());
    EXPECT_FALSE(w->cnvStart->MouseDown(10, 10));
    EXPECT_EQ(w->cnvStart->Left.get(), 445);
}

TEST_F(PaintWindow, MenuBar) {
    open();
    plat::MenuBar* bar = w->menuBar();
    std::vector<QString> menus;
    for (auto& m : bar->menus()) menus.push_back(m->Text());
    EXPECT_EQ(menus, (std::vector<QString>{"&Game", "&Options", "&Help"}));

    // Shortcuts, each used once; automatic enabling off only where the rules decide.
    const std::map<QString, QString> shortcuts{{"mnuPntLvl", "Cmd+L"},        {"mnuPntLvlUp", "Cmd+U"},
                                               {"mnuPntStats", "Cmd+T"},      {"mnuPntSnapStat", "Cmd+V"},
                                               {"mnuPntStatExport", "Cmd+E"}, {"mnuPntQuit", "Cmd+Q"},
                                               {"mnuPntAnim", "Cmd+A"},       {"mnuPntInstrux", "Cmd+I"},
                                               {"mnuPaintShorties", "Cmd+K"}, {"mnuPaintShortiesShow", "Cmd+D"},
                                               {"mnuPntScores", "Cmd+S"},     {"mnuPntRestart", "Cmd+R"}};
    std::set<QString> used;
    int items = 0;
    for (auto& m : bar->menus())
        for (auto& it : m->children()) {
            ++items;
            const QString name = it->Name();
            EXPECT_EQ(it->Checked(), name == "mnuPntGameSz" && it->Index == 0) << name.toStdString();
            const bool manual = (name == "mnuPntGameSz" && it->Index > 0) || name == "mnuPaintShortiesShow";
            EXPECT_EQ(it->AutoEnable, !manual) << name.toStdString() << it->Index;
            EXPECT_EQ(it->KeyboardShortcut(), shortcuts.count(name) ? shortcuts.at(name) : QString())
                << name.toStdString();
            if (!it->KeyboardShortcut().isEmpty()) { EXPECT_TRUE(used.insert(it->KeyboardShortcut()).second); }
        }
    EXPECT_EQ(items, 29);
    // The separators named mnuDiv are found by name and index.
    auto& game = bar->menus()[0]->children();
    EXPECT_EQ(game[game.size() - 2].get(), w->mnuDiv(4)) << "just above Quit";
    EXPECT_EQ(w->mnuDiv(8)->parentItem()->Name(), QStringLiteral("mnuPntHelp"));
    EXPECT_EQ(w->mnuDiv(3), game[2].get());
    EXPECT_EQ(bar->item("mnuPntScores")->parentItem()->Name(), QStringLiteral("mnuPntHelp"));
    EXPECT_EQ(bar->item("mnuPntRestart")->parentItem()->Name(), QStringLiteral("mnuPntHelp"));

    // An item array's handler gets the chosen index.
    reach(0, 3);
    w->triggerMenu(QStringLiteral("mnuPntGameSz"), 2);
    EXPECT_EQ(modVars::iPaintCurSize, 2);
    EXPECT_TRUE(w->mnuPntGameSz(2)->Checked());
}

// ---- files that disagree with each other or are damaged

// A score file with levels 0..2 reached (2 at Medium), level 2 and Medium chosen.
QByteArray scoreFile(std::initializer_list<int> snaps, int level, int size) {
    testsupport::ByteBuilder b;
    for (int i = 0; i < 220; ++i) b.i32(0).str("");
    for (int i = 0; i < 44; ++i) b.i32(0);
    for (int s : snaps) b.i32(s);
    for (size_t i = snaps.size(); i < 11; ++i) b.i32(-1);
    b.i32(level).i32(size).i32(0).boolean(false).boolean(false);
    return b;
}
const QByteArray kGood = scoreFile({3, 3, 1}, 2, 1);
constexpr int kSnaps = 220 * 5 + 44 * 4;

class PlayableAfterFiles : public PaintTest, public ::testing::WithParamInterface<testsupport::DamagedFile> {};

TEST_P(PlayableAfterFiles, LevelAndSizeArePlayableAndAGameFilesItsTallies) {
    testsupport::writeAll(plat::Folders::prefFile(QStringLiteral("QRVPaintScores")), GetParam().bytes);
    modVars::iPaintCurLevel = 9; // from the preferences, which may disagree as well
    modVars::iPaintCurSize = 3;
    open();
    const int level = modVars::iPaintCurLevel, size = modVars::iPaintCurSize;
    ASSERT_GE(level, 0);
    ASSERT_LE(level, 10);
    ASSERT_GE(modVars::iPaintSnapLvl(level), 0) << "a level reached";
    EXPECT_GE(size, 0);
    EXPECT_LE(size, modVars::iPaintSnapLvl(level)) << "a size open there";
    EXPECT_EQ(w->iVatQty, level + 1);

    const int outside = modVars::outOfRangeCount();
    modVars::bPntAnimOff = true;
    w->GameStart();
    const int e = eggOf(0);
    ASSERT_GE(e, 0);
    const int pitch = w->iEggs[e];
    w->iVatDrop = 0;
    w->iEggDrag = e;
    w->EggDrop();
    answer(1);
    w->GameRestart();
    runUntil([&] { return w->CheckAnim() && w->bGameOn; });
    EXPECT_EQ(modVars::outOfRangeCount(), outside) << "nothing read or written outside the tables";
    int tallied = 0;
    for (int s = 0; s < 4; ++s) tallied += modVars::iPaintStatsPitch(level, s, pitch, 0);
    EXPECT_EQ(tallied, 1) << "the one judged drop of the restarted game";
    EXPECT_EQ(modVars::iPaintGamesPlayed(level, size), 1);
}

std::vector<testsupport::DamagedFile> playableCases() {
    using testsupport::patched;
    std::vector<testsupport::DamagedFile> extra{
        {"good", kGood},
        {"level_not_reached", scoreFile({3, 3, 1}, 7, 1)},
        {"size_not_open", scoreFile({3, 3, 1}, 2, 3)},
        {"gap_below_the_highest", scoreFile({3, -1, 2}, 1, 2)},
        {"size_minus_one", patched(kGood, kSnaps + 11 * 4 + 4, testsupport::hex("FF FF FF FF"))},
    };
    return testsupport::damagedFiles(kGood, {kSnaps, kSnaps + 4, kSnaps + 44, kSnaps + 48}, extra);
}
INSTANTIATE_TEST_SUITE_P(Table, PlayableAfterFiles, ::testing::ValuesIn(playableCases()), testsupport::damagedName);

} // namespace

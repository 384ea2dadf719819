// The street window as it is built and opened: its attributes, the parent facts the play relies
// on, the scene placed from the window's size, the picture stores' index rules, the sign, the
// menu bar and the road in from the launcher and out again.
#include "StandInGames.h"
#include "StrollwayFixture.h"
#include "platform/Files.h"
#include "shell/Resources.h"
#include "shell/dlgAbout.h"
#include "shell/frmMain.h"
#include "shell/modActions.h"
#include "street/mnuStrollway.h"
#include <QDir>
#include <set>

using testsupport::StreetTest;

namespace {

struct Place {
    const char* what;
    plat::Control* c;
    int left, top;
};

// The null check ends only this helper, not the calling test, so one missing control is reported
// by its label and the places after it in the table are still compared.
void expectAt(const Place& p) {
    ASSERT_NE(p.c, nullptr) << p.what;
    EXPECT_EQ(p.c->Left.get(), p.left) << p.what;
    EXPECT_EQ(p.c->Top.get(), p.top) << p.what;
}

} // namespace

// One window is followed from opening to closing and then a second one is opened, which shows that
// game state starts anew with the window while the menu bar is carried over.
TEST_F(StreetTest, TheWindowIsAFixedDocumentWindowReachedByItsClass) {
    open();
    EXPECT_EQ(w->Title(), QStringLiteral("Dirivide Rozuz Strollway"));
    EXPECT_EQ(w->Width(), 775);
    EXPECT_EQ(w->Height(), 550);
    EXPECT_EQ(w->frame, plat::Frame::Document);
    EXPECT_TRUE(w->MinimizeButton);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->controlCount(), 152);
    EXPECT_EQ(frmStrollway::instance(), w);
    EXPECT_EQ(w->BackColor, QColor(87, 151, 184));
    for (plat::Timer* t : {w->tmrHandFlash, w->tmrWalk, w->tmrSwyPlayer}) EXPECT_EQ(t->Mode.get(), 0);
    EXPECT_EQ(w->notStrollway->Instrument(), 1);
    // The clock is run until idle before the class is asked for its window again, so work left
    // over from the closing is done first. From here on only the new window is used, because w
    // pointed to the closed one.
    w->Close();
    plat::Clock::runUntilIdle(0);
    frmStrollway* again = frmStrollway::instance();
    EXPECT_EQ(again->iGameScore, 0);
    EXPECT_FALSE(again->bTargPlayed);
    EXPECT_EQ(again->menuBar(), mnuStrollway()) << "a new window installs the same menu bar";
}

// Left and Top are read in the window's own coordinates for parent and child alike, so a child
// that follows its parent must change its own numbers. With the light at 516 and GO at 696 the
// offset is 180; after the light moves to 479, GO has to read 659.
TEST_F(StreetTest, ChildrenMoveWithTheLightAndTheSign) {
    open();
    struct Case {
        plat::Control* parent;
        std::vector<plat::Control*> children;
    };
    const Case table[] = {
        {w->cnvLight, {w->cnvGo, w->cnvWalk(0), w->cnvWalk(1)}},
        {w->cnvSign, {w->cnvSwy, w->cnvThs, w->cnvNumGn(0), w->cnvNumGn(1), w->cnvNumGn(2), w->cnvNumGn(3)}},
    };
    for (const Case& c : table) {
        // The offsets are gathered in the order of the children, before the parent moves, so that
        // before[i] belongs to children[i] in the second loop.
        std::vector<std::pair<int, int>> before;
        for (plat::Control* k : c.children) before.emplace_back(k->Left - c.parent->Left, k->Top - c.parent->Top);
        // The two shifts differ in size and sign, so a child that mixed up the axes or moved by
        // only one of them would not keep its offset.
        c.parent->Left = c.parent->Left - 37;
        c.parent->Top = c.parent->Top + 11;
        for (size_t i = 0; i < c.children.size(); ++i) {
            EXPECT_EQ(c.children[i]->Left - c.parent->Left, before[i].first) << c.children[i]->Name().toStdString();
            EXPECT_EQ(c.children[i]->Top - c.parent->Top, before[i].second);
        }
    }
}

// The expected places are plain numbers that go with the 775 by 550 window pinned by the first
// test. If that size changes, look at these numbers as well.
TEST_F(StreetTest, OpeningPlacesTheSceneFromTheWindowsSize) {
    open();
    // clang-format off
    const Place table[] = {
        {"light", w->cnvLight, 516, 14},     {"GO", w->cnvGo, 696, 264},
        {"walk sign 0", w->cnvWalk(0), 539, 40}, {"walk sign 1", w->cnvWalk(1), 590, 40},
        {"egg box", w->recEggBox, 492, 307}, {"stand 0", w->cnvStand(0), 562, 494},
        {"plug", w->cnvPlug, 594, 261},      {"melody sign", w->cnvMelodySign, 499, 226},
        {"stand 1", w->cnvStand(1), 508, 295}, {"target egg", w->cnvEggBut(5), 508, 236},
    };
    // clang-format on
    for (const Place& p : table) expectAt(p);
    // With its corner at 492, 307 the box reaches to 668 across and 516 down, so it ends inside
    // the window and overlaps stand 0, whose top is 494.
    EXPECT_EQ(w->recEggBox->Width.get(), 176);
    EXPECT_EQ(w->recEggBox->Height.get(), 209);
}

TEST_F(StreetTest, AtOpeningNoChickIsSeenAndTheWalkSignWaits) {
    open();
    // The six chicks wait at or below the bottom edge of the window. It is their place that is
    // checked and not their Visible flag, so code that brings one on has to move it.
    for (int i = 0; i < 6; ++i) EXPECT_GE(w->cnvChik(i)->Top.get(), w->Height()) << i;
    EXPECT_FALSE(w->cnvChikWalk->Visible);
    EXPECT_TRUE(w->cnvWalk(0)->Visible);
    EXPECT_FALSE(w->cnvWalk(1)->Visible);
    // The line break inside the message is a carriage return, and a newline in its place would
    // fail this comparison.
    EXPECT_EQ(w->lblMessages->Text.get(), QStringLiteral("Click GO\rto start!"));
    EXPECT_FALSE(w->lblCheat->Visible);
    EXPECT_FALSE(w->lblCheatTone->Visible);
    // The sign's top 58 pixels lie above the window.
    EXPECT_EQ(w->cnvSign->Top.get(), -58);
}

// Each pair names the lower piece first and compares creation order, the later control being taken
// as the upper one. Changing the order in which the window creates its controls can therefore
// break this test although no position has changed.
TEST_F(StreetTest, TheStackingOrderPutsThePiecesOverWhatTheyStandOn) {
    open();
    // clang-format off
    const std::pair<plat::Control*, plat::Control*> below[] = {
        {w->cnvStand(0), w->recEggBox},      {w->recEggBox, w->cnvEggBut(0)}, {w->recEggBox, w->cnvNumBlue(4)},
        {w->recEggBox, w->cnvBrush},         {w->cnvMelodySign, w->cnvEggBut(5)}, {w->cnvLight, w->cnvGo},
        {w->cnvLight, w->cnvWalk(1)},        {w->recStreet, w->cnvChik(3)},   {w->cnvChik(0), w->cnvChikWalk},
        {w->cnvSign, w->cnvNumGn(0)},        {w->cnvPlug, w->recEggBox},
    };
    // clang-format on
    for (auto [low, high] : below) EXPECT_LT(low->creationOrder(), high->creationOrder()) << high->Name().toStdString();
}

// The index into a store is not always the number in the picture's name. Slot 12 of the eggs and
// plates holds picture 13, the blue numbers start at picture 1 for slot 0, and the walk frames
// checked are one step ahead and wrap round, so frame 0 shows picture 1 and frame 3 shows picture
// 0.
TEST_F(StreetTest, ThePictureStoresFollowTheirIndexRules) {
    open();
    struct Case {
        const char* what;
        plat::ImageWell* well;
        plat::PicturePtr picture;
    };
    // clang-format off
    const Case table[] = {
        {"blank egg", w->welEggUp(12), imgEgg13Up()},      {"pressed blank", w->welEggDn(12), imgEgg13Dn()},
        {"egg of pitch 0", w->welEggUp(0), imgEgg00Up()},  {"egg of pitch 11", w->welEggUp(11), imgEgg11Up()},
        {"plate of pitch 7", w->welSwy(7), imgSwy7()},     {"plate 12", w->welSwy(12), imgSwy13()},
        {"walk frame 3", w->welChikWalk(3), imgChikWalk0()}, {"walk frame 0", w->welChikWalk(0), imgChikWalk1()},
        {"back frame 3", w->welChikWalkBak(3), imgChikWalkBak0()},
        {"back frame 1", w->welChikWalkBak(1), imgChikWalkBak2()},
        {"blue lit 0", w->welNumBlueLit(0), imgBlue1Lit()}, {"blue unlit 4", w->welNumBlueUnlit(4), imgBlue5Unlit()},
        {"purple lit 0", w->welPurpNumLit(0), imgPurp0Lit()}, {"purple unlit 9", w->welPurpNumUnlit(9), imgPurp9Unlit()},
        {"digit 1", w->welNumGn(1), imgGn1()},             {"suffix rd", w->welThs(2), imgThs2()},
        {"chick 5", w->welChik(5), imgChik5()},
    };
    // clang-format on
    for (const Case& c : table) {
        // The check for null has to stop the test here, since the next line reads through the
        // pointer.
        ASSERT_NE(c.well, nullptr) << c.what;
        EXPECT_EQ(c.well->Image.get(), c.picture) << c.what;
    }
    // These two arrays have gaps: an index without a control gives null, while 3 gives a control
    // in both. Code that loops over them by index must expect null.
    EXPECT_EQ(w->cnvStrip(0), nullptr);
    EXPECT_NE(w->cnvStrip(3), nullptr);
    EXPECT_EQ(w->lblSkorTag(1), nullptr);
    EXPECT_NE(w->lblSkorTag(3), nullptr);
    int wells = 0;
    for (plat::Control* c : w->controls()) {
        if (c->kind() != plat::Kind::ImageWell) continue;
        ++wells;
        // A store is kept out of sight twice over, hidden and also placed at or past the right or
        // bottom edge. A Left of 775 passes with whatever Top, but a store at Left -100 and Top 0
        // would fail, since only those two edges count.
        EXPECT_FALSE(c->Visible) << c->Name().toStdString();
        EXPECT_FALSE(c->Left < w->Width() && c->Top < w->Height()) << c->Name().toStdString() << " lies in sight";
    }
    // The exact count also keeps the loop honest, as a walk that met no stores at all would pass
    // the checks inside it.
    EXPECT_EQ(wells, 97);
    // The chicks' pictures are drawn with white as transparent; the stores of eggs are not.
    EXPECT_TRUE(w->welChik(0)->Image.get()->whiteTransparent());
    EXPECT_FALSE(w->welEggUp(0)->Image.get()->whiteTransparent());
}

// The digits are laid out from their widths, 11 pixels for a 1 and 22 for the others. For 1234 the
// 1 stands at 60, the 2 at 73, the 3 at 95 and the 4 at 117; the 4 ends at 139, which is where the
// suffix begins. In each row the plate starts 47 pixels right of the suffix.
TEST_F(StreetTest, TheSignShowsTheLevelWithItsSuffixAndThePitchsPlate) {
    open();
    // One row gives a level and a pitch with what the sign must then show. The suffix is an index
    // into welThs. Levels below 1 are shown as 1, and 10001 shows its first four digits because
    // the sign has four digit canvases.
    struct Case {
        int level, pitch;
        std::vector<int> digits, lefts;
        int suffix, suffixLeft, plateLeft;
    };
    // clang-format off
    const Case table[] = {
        {1, 0, {1}, {93}, 0, 106, 153},          {2, 3, {2}, {84}, 1, 106, 153},
        {11, 0, {1, 1}, {87, 103}, 3, 116, 163}, {12, 0, {1, 2}, {82, 95}, 3, 117, 164},
        {21, 5, {2, 1}, {79, 104}, 0, 117, 164}, {111, 0, {1, 1, 1}, {82, 98, 114}, 0, 127, 174},
        {1234, 11, {1, 2, 3, 4}, {60, 73, 95, 117}, 3, 139, 186},
        {0, 0, {1}, {93}, 0, 106, 153},          {-3, 0, {1}, {93}, 0, 106, 153},
        {10001, 0, {1, 0, 0, 0}, {60, 73, 95, 117}, 0, 139, 186},
    };
    // clang-format on
    for (const Case& c : table) {
        // The rows share one window, so each starts from what the row before left on the sign.
        // Level 0 after 1234 thus also shows that the three digits no longer needed are hidden
        // again.
        SCOPED_TRACE(c.level);
        // The pitch has to be set before the call, because MakeStreetNum is given only the level
        // while the plate checked below goes by this variable.
        modVars::iSwyCurrentPitch = c.pitch;
        w->MakeStreetNum(c.level);
        std::vector<int> digits, lefts;
        // The number is read back from the sign itself: hidden canvases are skipped, and a visible
        // one is recognised by which of the ten digit stores holds its backdrop. A backdrop that
        // matches none adds a left but no digit, so the comparison of digits below fails.
        for (int i = 0; i < 4; ++i) {
            plat::Canvas* d = w->cnvNumGn(i);
            if (!d->Visible) continue;
            for (int k = 0; k < 10; ++k)
                if (d->Backdrop.get() == w->welNumGn(k)->Image.get()) digits.push_back(k);
            lefts.push_back(d->Left);
            EXPECT_EQ(d->Width.get(), d->Backdrop.get() == imgGn1() ? 11 : 22);
        }
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(lefts, c.lefts);
        EXPECT_EQ(w->cnvThs->Backdrop.get(), w->welThs(c.suffix)->Image.get());
        EXPECT_EQ(w->cnvThs->Left.get(), c.suffixLeft);
        EXPECT_EQ(w->cnvSwy->Left.get(), c.plateLeft);
        EXPECT_EQ(w->cnvSwy->Backdrop.get(), w->welSwy(c.pitch)->Image.get());
        EXPECT_EQ(w->cnvThs->Top.get(), 40) << "tops never change";
    }
}

// The bar is taken straight from mnuStrollway() and the test opens no window of its own, since
// opening sets check marks and the items are expected unchecked here.
TEST_F(StreetTest, TheMenuBarsItemsInOrderWithTheirShortcuts) {
    // An index of -1 marks an item that belongs to no array, and an empty shortcut one that has no
    // key.
    struct Item {
        const char* name;
        int index;
        const char* caption;
        const char* shortcut;
    };
    // The first row of each menu is its title and the rest are its items in order. The dividers
    // share one name across the three menus and are told apart by index, 2 to 8, each used once.
    const std::vector<std::vector<Item>> menus = {{{"mnuSwyGame", -1, "&Game", ""},
                                                   {"mnuSwyStats", -1, "Game S&tatistics...", "Cmd+T"},
                                                   {"mnuPitchStatExport", -1, "Export Statistics...", ""},
                                                   {"mnuDiv", 5, "-", ""},
                                                   {"mnuSwyPitchCx", -1, "S&elect Pitch...", "Cmd+E"},
                                                   {"mnuSwyLvl", -1, "Select Starting &Level...", "Cmd+L"},
                                                   {"mnuSwyPitchRand", -1, "Ran&dom Pitches", "Cmd+D"},
                                                   {"mnuDiv", 3, "-", ""},
                                                   {"mnuSwyGameSwitch", 0, "Quit to &Interval Boxlift", ""},
                                                   {"mnuSwyGameSwitch", 1, "Quit to &Lilyvault", ""},
                                                   {"mnuSwyGameSwitch", 2, "Quit to Dirivide Rozuz &Tintsmith", ""},
                                                   {"mnuDiv", 4, "-", ""},
                                                   {"mnuSwyGameEnd", -1, "End &Game", ""},
                                                   {"mnuSwyQuit", -1, "&Quit", "Cmd+Q"}},
                                                  {{"mnuSwyOpts", -1, "&Options", ""},
                                                   {"mnuSwyAnim", -1, "&Animation Off", "Cmd+A"},
                                                   {"mnuDiv", 6, "-", ""},
                                                   {"mnuSwySpeed", 0, "&Normal Speed", "Cmd+M"},
                                                   {"mnuSwySpeed", 1, "&Slower Speed", "Cmd+W"},
                                                   {"mnuSwySpeed", 2, "&Faster Speed", "Cmd+F"},
                                                   {"mnuDiv", 7, "-", ""},
                                                   {"mnuSwyInst", 0, "Pia&no", "Cmd+N"},
                                                   {"mnuSwyInst", 1, "&Guitar", "Cmd+G"},
                                                   {"mnuSwyInst", 2, "&Other Instrument...", "Cmd+O"},
                                                   {"mnuSwyInst", 3, "Randomi&ze", "Cmd+Z"},
                                                   {"mnuSwyInstRandCx", -1, "Choose &Random...", "Cmd+R"}},
                                                  {{"mnuSwyHelp", -1, "&Help", ""},
                                                   {"mnuSwyScores", -1, "High &Scores", "Cmd+S"},
                                                   {"mnuDiv", 8, "-", ""},
                                                   {"mnuSwyInstrux", -1, "&How to Play...", "Cmd+H"},
                                                   {"mnuDiv", 2, "-", ""},
                                                   {"mnuSwyForum", -1, "Community &Forum", ""},
                                                   {"mnuSwyAbout", -1, "&About QRV...", ""}}};
    plat::MenuBar* bar = mnuStrollway();
    ASSERT_EQ(bar->menus().size(), 3u);
    // The set is declared outside the loops so that a key given to items in two different menus is
    // caught as well.
    std::set<QString> shortcuts;
    int items = 0;
    for (size_t m = 0; m < 3; ++m) {
        const plat::MenuItem* title = bar->menus()[m].get();
        const auto& want = menus[m];
        EXPECT_EQ(title->Name(), QString::fromLatin1(want[0].name));
        EXPECT_EQ(title->Text(), QString::fromLatin1(want[0].caption));
        // A wrong number of items has to stop the test, because the loop below indexes the
        // children by the length of the wanted list. That list is one longer, as it starts with
        // the title, hence the i - 1.
        ASSERT_EQ(title->children().size(), want.size() - 1);
        for (size_t i = 1; i < want.size(); ++i) {
            const plat::MenuItem* it = title->children()[i - 1].get();
            SCOPED_TRACE(want[i].caption);
            EXPECT_EQ(it->Name(), QString::fromLatin1(want[i].name));
            EXPECT_EQ(it->Index, want[i].index);
            EXPECT_EQ(it->Text(), QString::fromLatin1(want[i].caption));
            EXPECT_EQ(it->KeyboardShortcut(), QString::fromLatin1(want[i].shortcut));
            EXPECT_FALSE(it->Checked());
            // Inserting reports false in second when the key is already there. Items without a
            // shortcut are left out, or the second empty one would count as a clash.
            if (!it->KeyboardShortcut().isEmpty()) { EXPECT_TRUE(shortcuts.insert(it->KeyboardShortcut()).second); }
            ++items;
        }
    }
    // Titles are not counted: the menus hold 13, 11 and 6 items, dividers included.
    EXPECT_EQ(items, 30);
}

// Marks and captions belong to the menu bar, which the next window takes over, so what is set
// through the first window must be readable through the second.
TEST_F(StreetTest, CheckMarksAndTheOtherInstrumentsCaptionOutliveTheWindow) {
    open();
    // Random Pitches is checked only by its own command; the opening sets the others anew.
    w->mnuSwyPitchRand()->setChecked(true);
    w->mnuSwyInst(2)->setText(QStringLiteral("Violin..."));
    w->Close();
    plat::Clock::runUntilIdle(0);
    frmStrollway* again = frmStrollway::instance();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->mnuSwyPitchRand()->Checked());
    EXPECT_EQ(again->mnuSwyInst(2)->Text(), QStringLiteral("Violin..."));
}

// The launcher is shown first so that its hiding can be seen, and the score file is checked to be
// absent first so that its later presence can be put down to the opening.
TEST_F(StreetTest, OpeningReadsTheScoresHidesTheLauncherAndClosingWritesThePreferences) {
    frmMain::instance()->Show();
    const QString scores = plat::Folders::prefFile(QStringLiteral("QRVStrollwayScores"));
    const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    EXPECT_FALSE(plat::fileExists(scores));
    // The street is opened through the game registry here and not by the fixture's open(), so the
    // test goes on with the returned window and leaves w alone.
    plat::Window* game = modActions::GameWindow(0);
    ASSERT_EQ(game, frmStrollway::existing()) << "the registry opens the street window";
    EXPECT_TRUE(plat::fileExists(scores));
    EXPECT_EQ(plat::fileLength(scores), 3216);
    EXPECT_FALSE(frmMain::existing()->Visible());
    // The preferences are deleted just before the closing, so the file measured afterwards can
    // only be a new one. The clock is not run in between, which means Close() itself has to write
    // it before it returns.
    plat::deleteFile(prefsFile);
    game->Close();
    EXPECT_EQ(plat::fileLength(prefsFile), 624) << "the twelve melody entries now read XXXXX";
}

// Both ways out are tried with a game on and cancelled, then one with no game on. The box count
// goes 1, 2 and stays at 2, which shows that the last request was carried out without a question.
TEST_F(StreetTest, QuitAsksOnlyDuringAGameAndACloseRequestIsQuit) {
    open();
    // The count is compared with its value at the start and not with zero, so quits counted
    // earlier do no harm.
    const int quits = modActions::quitCount();
    w->bSwyGameOn = true;
    answer(2);
    w->triggerMenu(QStringLiteral("mnuSwyQuit"));
    EXPECT_EQ(modActions::quitCount(), quits);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Abandon your current game?"));
    EXPECT_EQ(boxes[0].code, 49);
    // Each expected box gets its own answer beforehand; 2 is Cancel, which must leave the window
    // open and the count unchanged.
    answer(2);
    w->Event_CloseRequest();
    EXPECT_EQ(modActions::quitCount(), quits);
    EXPECT_EQ(frmStrollway::existing(), w);
    w->bSwyGameOn = false;
    w->Event_CloseRequest();
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_EQ(boxes.size(), 2u);
}

// Cancel is tried on all three items before one switch is carried through, because a switch that
// goes ahead closes the street the loop is working with.
TEST_F(StreetTest, SwitchItemsLeadToTheOtherGamesAndAboutShowsTheBox) {
    const testsupport::StandInGames games(0);
    open();
    const std::pair<int, const char*> table[] = {
        {0, "Quit to Interval Boxlift?"}, {1, "Quit to Lilyvault?"}, {2, "Quit to Dirivide Rozuz Tintsmith?"}};
    for (auto [index, question] : table) {
        answer(2);
        EXPECT_FALSE(w->_mnuSwyGameSwitch_Action(index));
        EXPECT_EQ(boxes.back().text, QString::fromLatin1(question));
        EXPECT_EQ(boxes.back().title, QStringLiteral("Switch Game"));
        EXPECT_EQ(frmStrollway::existing(), w) << "Cancel keeps the street";
    }
    // Answer 1 agrees to the switch. Item 1 leads to game window 2, so the index of a menu item is
    // not the number of the game in the registry.
    answer(1);
    w->triggerMenu(QStringLiteral("mnuSwyGameSwitch"), 1);
    ASSERT_NE(modActions::ExistingGameWindow(2), nullptr);
    EXPECT_TRUE(modActions::ExistingGameWindow(2)->Visible());
    EXPECT_EQ(frmStrollway::existing(), nullptr);
    // The switch has closed the street, so a new window is needed before w can be used for the
    // About item.
    open();
    w->triggerMenu(QStringLiteral("mnuSwyAbout"));
    ASSERT_NE(dlgAbout::existing(), nullptr);
    EXPECT_TRUE(dlgAbout::existing()->Visible());
}

// The interval window as it opens and as levels are applied: start level, caption, level
// label, tiles, the four menus restored from the settings, speed steps and their refusals.
#include "HarmonicPlayFixture.h"
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include <QFile>

using testsupport::HarmonicPlay;

namespace {

// Opens the interval window through the fixture and compares its captions, tiles, menu marks and
// timer periods with tables of expected values. Settings live in modVars and the menu bar outlives
// a window, so the loops set or clear both before each open. Scores travel through the file that
// opening reads and closing writes. enabledTiles supports the tile checks: it turns twelve tiles
// into twelve characters, tile 0 first, x for enabled, from the cargo column or the label column.
std::string enabledTiles(frmHarmonicGame* w, bool cargo) {
    std::string s;
    for (int i = 0; i < 12; ++i) s += (cargo ? w->cnvLabelX(i) : w->cnvLabel(i))->Enabled ? 'x' : '.';
    return s;
}

// Stores a high-score table whose best level is `top` (at rank 3, not the best score).
void storeTopLevel(int top) {
    modInputOutput::IOHarmonicScores(false); // a new file with a reset table
    modScores::iHarmonicLevels(0, 3) = top;
    modInputOutput::IOHarmonicScores(true);
    // The table in memory goes back to 1, so a start level taken from `top` can only have come out
    // of the file.
    modScores::iHarmonicLevels(0, 3) = 1;
}

} // namespace

TEST_F(HarmonicPlay, LevelsGiveCaptionLabelAndTiles) {
    open();
    // A level band begins with tiles 5 and 11, six semitones and the octave, and has filled up by
    // its end: level 11 shows all twelve. LoadCycle 1 opens the whole label column at level 13
    // while the cargo column keeps its two tiles. Double notes at level 73 take cargo, so no label
    // is enabled there in cycle 0.
    struct {
        int level, cycle;
        const char* title;
        const char* label;
        const char* tiles;
        const char* cargo;
    } cases[] = {
        {1, 0, "Two Note", "Level 1", ".....x.....x", ".....x.....x"},
        {11, 0, "Two Note", "Level 11", "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
        {13, 0, "One Note", "Level 13", ".....x.....x", ".....x.....x"},
        {13, 1, "One Note", "Level 13", "xxxxxxxxxxxx", ".....x.....x"},
        {25, 0, "Two Note advanced", "Level 25", ".....x.....x", ".....x.....x"},
        {37, 0, "One Note advanced", "Level 37", ".....x.....x", ".....x.....x"},
        {49, 0, "Intervals, ascending", "Level 49", ".....x.....x", ".....x.....x"},
        {61, 0, "Intervals, descending", "Level 61", ".....x.....x", ".....x.....x"},
        {73, 0, "Double Notes", "Level 73", "............", ".....x.....x"},
        {73, 1, "Double Notes", "Level 73", "xxxxxxxxxxxx", ".....x.....x"},
        {85, 0, "Combinations", "Level 85", ".....x.....x", "xxxxxxxxxxxx"},
        {97, 0, "Everything", "Level 97", "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
        {200, 0, "Everything", "Level 200", "xxxxxxxxxxxx", "xxxxxxxxxxxx"},
    };
    for (auto& c : cases) {
        // Set before ChangeLevel, because that call works out the tiles from the cycle in force.
        w->LoadCycle = c.cycle;
        w->ChangeLevel(c.level);
        EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift - ") + c.title) << c.level;
        EXPECT_EQ(w->txtLevel->Text, QString::fromLatin1(c.label));
        EXPECT_EQ(enabledTiles(w, false), c.tiles) << c.level << " cycle " << c.cycle;
        EXPECT_EQ(enabledTiles(w, true), c.cargo) << c.level << " cycle " << c.cycle;
        EXPECT_EQ(modVars::HarmonyGameLevel, c.level);
    }
    // Each tile shows the look of its state: the picture of its well.
    w->LoadCycle = 0;
    w->ChangeLevel(1);
    // At level 1 tile 5 is enabled and tile 4 is not, so the pair covers both sets of pictures.
    EXPECT_EQ(w->cnvLabel(5)->Backdrop, w->welTiles(5)->Image);
    EXPECT_EQ(w->cnvLabel(4)->Backdrop, w->welTilesOff(4)->Image);
    // The custom game's levels keep the level and show "Custom".
    w->ChangeLevel(20000);
    EXPECT_EQ(w->txtLevel->Text, QStringLiteral("Custom"));
    // The 1 comes from the ChangeLevel(1) just before; the custom level must not be stored over
    // it.
    EXPECT_EQ(modVars::HarmonyGameLevel, 1);
}

TEST_F(HarmonicPlay, ANewGameOffersTheFirstPhaseTiles) {
    // A game that ends in its double-score phase leaves the column with the first phase's
    // tiles, before the next game starts: a restart at level 25, a game over at level 73.
    open();
    {
        SCOPED_TRACE("restart at level 25");
        w->LoadCycle = 1;
        // Applied again at the same level so that the tiles follow the new cycle.
        w->ChangeLevel(25);
        // Proves that the second phase was really showing; without it the restart could pass by
        // changing nothing.
        ASSERT_EQ(enabledTiles(w, false), "xxxxxxxxxxxx");
        w->RestartGame(false);
        EXPECT_EQ(w->LoadCycle, 0);
        EXPECT_EQ(enabledTiles(w, false), ".....x.....x");
        draws.push({2, 0, 60}); // a two-note box asking the octave on root 60
        w->keyDown(QStringLiteral("n"));
        // Checked again after the key, since starting a box must not bring the second phase back.
        EXPECT_EQ(w->LoadCycle, 0);
        EXPECT_EQ(enabledTiles(w, false), ".....x.....x");
        EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift - Two Note advanced"));
    }
    w->Close();
    plat::Clock::runUntilIdle(0);
    open();
    {
        SCOPED_TRACE("game over at level 73");
        w->ChangeLevel(73);
        // No box was started here, so the running state is set by hand for GameOver to end.
        w->bHGameOn = true;
        w->LoadCycle = 1;
        w->ChangeLevel(73);
        ASSERT_EQ(enabledTiles(w, false), "xxxxxxxxxxxx");
        w->PileRejected = 5; // the trash is full: the game is over
        w->GameOver();
        EXPECT_TRUE(w->txtGameOver->Visible);
        EXPECT_FALSE(w->bHGameOn);
        EXPECT_EQ(enabledTiles(w, false), "............") << "double-note boxes take no label";
        EXPECT_EQ(enabledTiles(w, true), ".....x.....x");
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(w->cnvLabel(i)->Backdrop, w->welTilesOff(i)->Image) << "tile " << i << " is not lit";
    }
}

// Bands are twelve levels long and start at 1, 13, 25 and so on. A best level of 30 lies in 25 to
// 36 and opens at 25, and 12 still belongs to the band that starts at 1. With the level
// remembered, 30 itself is used.
TEST_F(HarmonicPlay, OpeningStartsAtTheBandOfTheBestLevel) {
    struct {
        const char* what;
        int top;
        bool remember;
        int start;
    } cases[] = {
        {"a new score table", 1, true, 1},
        {"best level 30", 30, false, 25},
        {"best level 30, remembered", 30, true, 30},
        {"best level 12", 12, false, 1},
    };
    for (auto& c : cases) {
        // Closing writes the score file, so without this each row would open with the table of the
        // row before.
        QFile::remove(plat::Folders::preferences() + QStringLiteral("/QRVHarmonicScoring"));
        if (c.top > 1) storeTopLevel(c.top);
        modVars::HarmonyRememberLevel = c.remember;
        modVars::HarmonyGameLevel = 77; // the stored level is not used
        // The menu bar is shared between windows. A mark left by the last row would hide a missing
        // restore in this one.
        mnuHarmonicGame()->item(QStringLiteral("mnuHRemember"))->setChecked(false);
        open();
        EXPECT_EQ(modVars::HarmonyGameLevel, c.start) << c.what;
        EXPECT_EQ(w->txtLevel->Text, QStringLiteral("Level ") + QString::number(c.start)) << c.what;
        EXPECT_EQ(w->mnuHRemember()->Checked(), c.remember) << c.what;
        EXPECT_EQ(w->txtMessage->Text, QStringLiteral("Click the ON switch to begin."));
        EXPECT_EQ(w->cnvSwitch->Backdrop, imgSwitchOff());
        EXPECT_TRUE(w->HasBackColor);
        EXPECT_EQ(w->BackColor, QColor(87, 151, 184));
        EXPECT_FALSE(frmMain::instance()->Visible()) << "the launcher hides";
        w->Close();
    }
}

TEST_F(HarmonicPlay, WelcomeShowsOncePerRun) {
    modVars::HarmonyPretestShown = false;
    // The reply has to be waiting before the window opens, because the welcome appears during
    // opening.
    answer(1);
    open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Welcome to Interval Boxlift!")));
    EXPECT_EQ(boxes[0].over, w) << "over the game that opens, not the launcher it hides";
    EXPECT_EQ(w->mnuTest()->Text(), QStringLiteral("Create Benchmark..."));
    w->Close();
    open();
    // No second reply was queued, and the count stays at the one box from the first opening.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(HarmonicPlay, MenusHaveTheirCaptionsAndShortcuts) {
    open();
    // Index -1 marks an item with a name of its own. The three mnuHGameSwitch items share one name
    // and are told apart by 0, 1 and 2.
    struct {
        const char* name;
        int index;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {"FileMenu", -1, "&Game", ""},
        {"mnuRestartGame", -1, "Restart Game", "Cmd+X"},
        {"mnuHarmonyLevel", -1, "Choose &Level...", "Cmd+L"},
        {"mnuHRemember", -1, "&Remember Level", ""},
        {"mnuTest", -1, "Create Benchmark...", ""},
        {"mnuHGameSwitch", 0, "Quit to &Dirivide Rozuz Strollway", ""},
        {"mnuHGameSwitch", 1, "Quit to &Lilyvault", ""},
        {"mnuHGameSwitch", 2, "Quit to Dirivide Rozuz &Tintsmith", ""},
        {"mnuHQuit", -1, "&Quit QRV", "Cmd+Q"},
        {"mnuHarmonicOptions", -1, "&Options", ""},
        {"mnuAutoInterval", -1, "&Auto Play", "Cmd+U"},
        {"mnuRepeatInterval", -1, "&Repeat Interval", "Cmd+V"},
        {"mnuHKeyboard", -1, "&Keyboard Shortcuts...", "Cmd+K"},
        {"mnuInstPiano", -1, "&Piano sounds", "Cmd+N"},
        {"mnuInstGuitar", -1, "&Guitar sounds", "Cmd+G"},
        {"mnuInstOther", -1, "Other instrument...", "Cmd+O"},
        {"mnuHInstRandy", -1, "Randomi&ze", "Cmd+Z"},
        {"mnuHRandSelect", -1, "Ran&dom Instruments...", "Cmd+D"},
        {"mnuHSpeed", -1, "Speed", ""},
        {"mnuFast", -1, "&Faster Chords", "Cmd+F"},
        {"mnuSlow", -1, "Slowe&r Chords", "Cmd+R"},
        {"mnuGameSlower", -1, "Slo&wer Animation", "Cmd+["},
        {"mnuGameFaster", -1, "F&aster Animation", "Cmd+]"},
        {"mnuAnimSmooth", -1, "Sm&ooth Animation", ""},
        {"mnuAnimRuf", -1, "Rough Animation", ""},
        {"mnuHelp", -1, "&Help", ""},
        {"mnuHarmonicScores", -1, "&High Scores", "Cmd+S"},
        {"mnuMessages", -1, "Show &Messages", ""},
        {"mnuHelpLaunch", -1, "&How to Play...", "Cmd+H"},
        {"mnuHForum", -1, "Community &Forum...", ""},
        {"mnuAbout", -1, "&About QRV...", ""},
    };
    plat::MenuBar* bar = mnuHarmonicGame();
    ASSERT_EQ(bar->menus().size(), 4u);
    for (auto& i : items) {
        plat::MenuItem* m = bar->item(QString::fromLatin1(i.name), i.index);
        // A missing item must stop the test here, since the next lines use the pointer.
        ASSERT_NE(m, nullptr) << i.name;
        EXPECT_EQ(m->Text(), QString::fromLatin1(i.caption)) << i.name;
        EXPECT_EQ(m->KeyboardShortcut(), QString::fromLatin1(i.shortcut)) << i.name;
    }
    // With AutoEnable off, the item does not enable itself for having a handler; the window's own
    // refresh has to switch it on.
    EXPECT_FALSE(bar->item(QStringLiteral("mnuHSpeed"))->AutoEnable);
    w->refreshMenus();
    EXPECT_TRUE(bar->item(QStringLiteral("mnuHSpeed"))->Enabled());
    // Looks up the handlers without running them, so the window stays open.
    EXPECT_TRUE(w->hasMenuHandler(QStringLiteral("mnuHGameSwitch")));
    EXPECT_TRUE(w->hasMenuHandler(QStringLiteral("mnuAnimRuf")));
}

// Valid settings come back as they were, and the others fall back: instruments 0 and 99 become 1,
// type 5 becomes 0, and any roughness but 2 becomes 1. An instrument that is neither piano nor
// guitar puts its name in the menu, as 41 does with "Violin...".
TEST_F(HarmonicPlay, CheckMarksComeBackFromTheSettings) {
    struct {
        const char* what;
        bool fast, randy, remember;
        int ruf, inst, type;
        const char* checked;
        const char* other;
        int instAfter, typeAfter;
    } cases[] = {
        {"defaults", false, false, false, 0, 0, 0, "mnuSlow mnuAnimSmooth mnuInstPiano mnuMessages",
         "Other instrument...", 1, 0},
        {"all on", true, true, true, 2, 25, 1,
         "mnuHRemember mnuFast mnuAnimRuf mnuInstGuitar mnuHInstRandy mnuMessages", "Other instrument...", 25, 1},
        {"another instrument", false, false, false, 1, 41, 0, "mnuSlow mnuAnimSmooth mnuInstOther mnuMessages",
         "Violin...", 41, 0},
        {"stored values out of range", false, false, false, 7, 99, 5, "mnuSlow mnuAnimSmooth mnuInstPiano mnuMessages",
         "Other instrument...", 1, 0},
    };
    // The marks are collected in this order, so the names in each row's expected string must
    // follow it too.
    const char* marks[] = {"mnuHRemember",  "mnuFast",      "mnuSlow",        "mnuAnimSmooth",
                           "mnuAnimRuf",    "mnuInstPiano", "mnuInstGuitar",  "mnuInstOther",
                           "mnuHInstRandy", "mnuMessages",  "mnuAutoInterval"};
    for (auto& c : cases) {
        // Cleared first, because the menu bar keeps its marks from one window to the next.
        for (const char* m : marks) mnuHarmonicGame()->item(QString::fromLatin1(m))->setChecked(false);
        modVars::HarmonyChordSpeed = c.fast;
        modVars::bHarmonyInstRandy = c.randy;
        modVars::HarmonyRememberLevel = c.remember;
        modVars::HarmonyAnimRuf = c.ruf;
        modVars::HarmonyInst = c.inst;
        modVars::HarmonyGameType = c.type;
        open();
        QStringList on;
        for (const char* m : marks)
            if (mnuHarmonicGame()->item(QString::fromLatin1(m))->Checked()) on << QString::fromLatin1(m);
        EXPECT_EQ(on.join(' ').toStdString(), std::string(c.checked)) << c.what;
        EXPECT_EQ(w->mnuInstOther()->Text(), QString::fromLatin1(c.other)) << c.what;
        EXPECT_EQ(modVars::HarmonyInst, c.instAfter) << c.what;
        EXPECT_EQ(modVars::HarmonyGameType, c.typeAfter) << c.what;
        EXPECT_EQ(modVars::HarmonyAnimRuf, c.ruf == 2 ? 2 : 1) << c.what;
        w->Close();
    }
}

TEST_F(HarmonicPlay, InstrumentDialogWithNoRowKeepsTheInstrument) {
    modVars::HarmonyInst = 25;
    open();
    // Plays the user's part: it runs when the dialog is shown and has to close it, or the menu
    // command would not return.
    plat::Window::setModalResponder([](plat::Window* dlg) {
        modVars::HarmonyInst = 0; // what the dialog stores for OK with no row selected
        dlg->Close();
    });
    w->triggerMenu(QStringLiteral("mnuInstOther"));
    // Removed at once, so that a later dialog is not answered by it.
    plat::Window::setModalResponder({});
    EXPECT_EQ(modVars::iInstrumentChoice, 1);
    // The 0 from the dialog is no instrument, so the earlier 25 comes back and the guitar mark
    // with it.
    EXPECT_EQ(modVars::HarmonyInst, 25);
    EXPECT_TRUE(w->mnuInstGuitar()->Checked());
    EXPECT_FALSE(w->mnuInstOther()->Checked());
}

TEST_F(HarmonicPlay, AnimationSpeedStepsAndRefusals) {
    open();
    // Faster: each step divides the periods further, down to an eleventh; no period below 1 ms.
    for (int i = 1; i <= 10; ++i) w->triggerMenu(QStringLiteral("mnuGameFaster"));
    // Step -n divides the designed period by n + 1. At -10 that is 11: 1000 / 11 is 90 and 30 / 11
    // is 2, both rounded down.
    EXPECT_EQ(modVars::HarmonyAnimSpeed, -10);
    EXPECT_EQ(w->tmrMoveLabel->Period, 1);
    EXPECT_EQ(w->tmrBounceBox->Period, 2);
    EXPECT_EQ(w->tmrPlayInterval->Period, 90);
    EXPECT_EQ(w->tmrPunchOut->Period, 2);
    EXPECT_EQ(w->tmrShutUp->Period, 3000) << "not rescaled";
    answer(1);
    w->triggerMenu(QStringLiteral("mnuGameFaster"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("That's as fast as it gets! "));
    // The refusal shows its message and changes neither the step nor the periods.
    EXPECT_EQ(modVars::HarmonyAnimSpeed, -10);
    EXPECT_EQ(w->tmrPlayInterval->Period, 90);

    // Slower: back to the designed periods, then mildly stretched up to twice at step 9.
    for (int i = 1; i <= 10; ++i) w->triggerMenu(QStringLiteral("mnuGameSlower"));
    // Periods are worked out from the designed values, not from the current ones; 90 * 11 would
    // give 990 and not 1000.
    EXPECT_EQ(w->tmrPlayInterval->Period, 1000);
    // The rows fit a factor of (11 - step) / (10 - step): step 2 gives 9 / 8, so 1000 becomes 1125
    // and 30 becomes 33 with the fraction dropped; step 9 gives 2 / 1. At step 10 the divisor
    // would be 0, which is why 9 is the limit.
    struct {
        int step, p30, p1000;
    } slower[] = {{1, 33, 1111}, {2, 33, 1125}, {5, 36, 1200}, {8, 45, 1500}, {9, 60, 2000}};
    // Kept across the rows, since each row goes on from the speed the last one reached.
    int step = 0;
    for (auto& s : slower) {
        while (step < s.step) {
            w->triggerMenu(QStringLiteral("mnuGameSlower"));
            ++step;
        }
        EXPECT_EQ(w->tmrBounceBox->Period, s.p30) << s.step;
        EXPECT_EQ(w->tmrPlayInterval->Period, s.p1000) << s.step;
    }
    // Step 10 is the slowest limit's refusal: no factor ever divides by zero.
    answer(1);
    w->triggerMenu(QStringLiteral("mnuGameSlower"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("That's as slow as it gets!"));
    EXPECT_EQ(modVars::HarmonyAnimSpeed, 9);
    EXPECT_EQ(w->tmrPlayInterval->Period, 2000);
    EXPECT_DOUBLE_EQ(w->GetSpeed(), 2.0);

    w->triggerMenu(QStringLiteral("mnuAnimRuf"));
    // Rough animation doubles a movement and keeps its sign; smooth leaves it as it is.
    EXPECT_EQ(w->Mov(-4), -8);
    w->triggerMenu(QStringLiteral("mnuAnimSmooth"));
    EXPECT_EQ(w->Mov(3), 3);
    EXPECT_TRUE(w->mnuAnimSmooth()->Checked());
    EXPECT_FALSE(w->mnuAnimRuf()->Checked());
}

TEST_F(HarmonicPlay, StoredSpeedStepTenOpensAtTheSlowest) {
    modVars::HarmonyAnimSpeed = 10;
    open();
    // A stored 10 would make the factor's divisor 0, so opening pulls it back to 9, where the
    // factor is 2 and 1000 becomes 2000.
    EXPECT_EQ(modVars::HarmonyAnimSpeed, 9);
    EXPECT_EQ(w->tmrPlayInterval->Period, 2000);
}

TEST_F(HarmonicPlay, ClosingWritesTheScoresAndThePreferences) {
    open();
    const QString dir = plat::Folders::preferences();
    // Removed after the window has opened, so the files found at the end can only have been
    // written from here on.
    QFile::remove(dir + QStringLiteral("/QRVHarmonicScoring"));
    QFile::remove(dir + QStringLiteral("/QRVPrefs7"));
    w->Close();
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/QRVHarmonicScoring")));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/QRVPrefs7")));
}

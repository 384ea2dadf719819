// The chord window as built: one instance rebuilt after close, the board's stacking and the
// mouse routing it relies on, the picture banks, the timers, the menu bar and its commands.
#include "ChordPlayFixture.h"
#include "StandInGames.h"
#include "chord/mnuChords.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shared/modLookupsMusic.h"
#include "shell/dlgAbout.h"
#include "shell/frmMain.h"
#include "shell/modActions.h"
#include "shortcuts/dlgKeyboardShorties.h"
#include <QImage>
#include <map>

using testsupport::ChordPlay;

namespace {

// Opens the chord window before each test and checks it from outside: its controls, stacking,
// pictures, timers, menus and the ways in and out of it. The tests drive it through mouse presses
// at window coordinates, menu commands by name and direct changes to its public state, with
// message boxes answered in advance and collected for checking. They work on the window held in w,
// so a test that closes the window must open it again or fetch the new instance before using w.
// Picture checks compare a control's picture with the one looked up by name, so the naming rule
// for the banks is written out once and shared.
class LilyvaultWindow : public ChordPlay {
protected:
    void SetUp() override {
        ChordPlay::SetUp();
        open();
    }
    void TearDown() override {
        // Tests install openers that write into their own local lists, so the opener is dropped
        // here before those dead locals can be reached by a later page request.
        plat::setUrlOpener(nullptr);
        ChordPlay::TearDown();
    }
    // Every control of a kind.
    template <class T>
    std::vector<T*> all(plat::Kind kind) const {
        // The cast is a static one with no check of its own: T has to be the class that belongs to
        // the given kind, because the kind comparison is all that protects it.
        std::vector<T*> out;
        for (plat::Control* c : w->controls())
            if (c->kind() == kind) out.push_back(static_cast<T*>(c));
        return out;
    }
};

// The picture each bank member holds, by the banks' naming rule.
QString bankPicture(const QString& bank, int k) {
    // Chord pictures come in seven groups of unequal size, and these are the bank indices where
    // each begins. The closing 75 is the bank's size and stops the search below, so k has to stay
    // under 75 or the loop reads past the table.
    static const int firsts[] = {0, 9, 13, 25, 45, 57, 69, 75};
    if (bank == "welChord") {
        // Finds the last group that starts at or before k. For k = 44 the search passes 9, 13 and
        // 25 but not 45, so g is 3, the group is 4 and the place in it is 44 - 25 + 1 = 20, which
        // gives imgChord420.
        int g = 0;
        while (k >= firsts[g + 1]) ++g;
        return QStringLiteral("imgChord%1%2").arg(g + 1).arg(k - firsts[g] + 1, 2, 10, QChar('0'));
    }
    // clang-format off
    const std::map<QString, QString> twoDigits = {
        {"welPads", "imgPadRotate"}, {"welPitch", "imgChordPitch"}, {"welPitchLit", "imgChordPitchLit"},
        {"welPitchOff", "imgChordPitchOff"}, {"welBigPitch", "imgChordPitchBig"},
        {"welBigPitchLit", "imgChordPitchBigLit"}, {"welBigPitchOff", "imgChordPitchBigOff"}};
    // clang-format on
    if (auto it = twoDigits.find(bank); it != twoDigits.end())
        return it->second + QStringLiteral("%1").arg(k, 2, 10, QChar('0'));
    // These names take the bare number without a leading zero, so glow 10 becomes imgTileGlow10
    // and glow 3 imgTileGlow3. A bank missing from both maps makes at() throw, which fails the
    // test instead of yielding a wrong name.
    const std::map<QString, QString> oneDigit = {
        {"welTileGlow", "imgTileGlow"}, {"welFrogFront", "imgFroga"}, {"welFrogBack", "imgFrog"}};
    return oneDigit.at(bank) + QString::number(k);
}

} // namespace

TEST_F(LilyvaultWindow, OneWindowBuiltOnceAndAfreshAfterClose) {
    EXPECT_EQ(frmLilyvault::instance(), w);
    EXPECT_EQ(w->controlCount(), 350);
    EXPECT_EQ(w->Title(), "Sonovell - Lilyvault");
    EXPECT_EQ(w->Width(), 775);
    EXPECT_EQ(w->Height(), 595);
    EXPECT_EQ(w->menuBar(), mnuChords());
    EXPECT_FALSE(frmMain::instance()->Visible()) << "the game hides the launcher";

    // Marks the old instance with a running game and a moved pond. If the reopened window were the
    // old one or copied its state, the checks after open() would find these values.
    w->bGameOn = true;
    w->cnvPond->Top = 0;
    closeWindow();
    EXPECT_EQ(frmLilyvault::existing(), nullptr);
    open();
    EXPECT_FALSE(w->bGameOn);
    EXPECT_EQ(w->iHopsToGo, 0);
    EXPECT_EQ(w->controlCount(), 350);
    EXPECT_EQ(w->cnvPond->Top.get(), 156) << "a fresh board";
    EXPECT_EQ(w->menuBar(), mnuChords()) << "the same menu model";
}

// Opening has side effects beyond the window: the two preference files exist afterwards, the
// shared tables are filled, and the wheel is parked out of sight above the board.
TEST_F(LilyvaultWindow, OpeningReadsTheFilesAndLiftsTheWheel) {
    EXPECT_TRUE(plat::fileExists(plat::Folders::prefFile("QRVVaulterLevs")));
    EXPECT_TRUE(plat::fileExists(plat::Folders::prefFile("QRVVaulterStats")));
    EXPECT_EQ(modVars::iChordHeightTolerance, 150);
    EXPECT_EQ(modVars::KordTones(0, 0), 60) << "the chord table is built";
    EXPECT_EQ(w->BackColor, modVars::BC);
    // The frame 5 pixels above the window, centred; its tiles went with it.
    EXPECT_EQ(w->ovlPitchFrame->Left.get(), 219);
    EXPECT_EQ(w->ovlPitchFrame->Top.get(), -341);
    // Tiles keep a fixed offset from the frame: tile 0 is at 358 - 219 = 139 across and -331 + 341
    // = 10 down. Index 0 is at the top, 3 at the right, 6 at the bottom and 9 at the left.
    EXPECT_EQ(w->cnvTilePitchBig(0)->Left.get(), 358);
    EXPECT_EQ(w->cnvTilePitchBig(0)->Top.get(), -331);
    EXPECT_EQ(w->cnvTilePitchBig(3)->Left.get(), 487);
    EXPECT_EQ(w->cnvTilePitchBig(3)->Top.get(), -202);
    EXPECT_EQ(w->cnvPitchAnswer->Left.get(), 364);
    EXPECT_EQ(w->cnvPitchAnswer->Top.get(), -196);
    // Brought down, the wheel covers the middle of the board.
    w->ovlPitchFrame->Top = 129;
    // Moving the frame from -341 to 129 shifts everything on it by 470, with no tile moved by
    // hand. The answer picture goes from -196 to 274, and tile 9 ends at 268, level with tile 3,
    // which started at -202.
    EXPECT_EQ(w->cnvTilePitchBig(6)->Left.get(), 358);
    EXPECT_EQ(w->cnvTilePitchBig(6)->Top.get(), 397);
    EXPECT_EQ(w->cnvTilePitchBig(9)->Left.get(), 229);
    EXPECT_EQ(w->cnvTilePitchBig(9)->Top.get(), 268);
    EXPECT_EQ(w->cnvPitchAnswer->Top.get(), 274);
}

// A control created later lies above one created earlier, so the order of creation is part of the
// window's behaviour. Moving a creation line can hide a picture or change which control gets a
// press, even though positions stay the same.
TEST_F(LilyvaultWindow, CreationOrderGivesTheStackingThePlayNeeds) {
    auto order = [](plat::Control* c) { return c->creationOrder(); };
    // Controls without a parent stand directly on the window and have nothing to be compared with
    // here.
    for (plat::Control* c : w->controls())
        if (c->parent()) {
            EXPECT_GT(order(c), order(c->parent())) << c->Name().toStdString() << " lies above its parent";
        }
    for (int i = 0; i <= 74; ++i) EXPECT_GT(order(w->cnvTileGlow), order(w->cnvChord(i))) << "glow over tile " << i;
    // Everything the frog can pass over or sit on. Each of these has to be created before the
    // frog, or the frog would disappear behind it.
    std::vector<plat::Control*> under = {w->cnvPond, w->cnvBigBug, w->cnvLevelArrow(0), w->cnvLevelArrow(1),
                                         w->cnvNote(0)};
    for (int i = 0; i < 6; ++i) under.push_back(w->cnvPad(i));
    for (int i = 0; i < 24; ++i) under.push_back(w->cnvFly(i));
    for (plat::Control* c : under) EXPECT_GT(order(w->cnvFrog), order(c)) << "frog over " << c->Name().toStdString();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(w->cnvTilePitchBig(i)->parent(), w->ovlPitchFrame);
        EXPECT_GT(order(w->cnvTilePitchBig(i)), order(w->cnvFrog)) << "the wheel comes down over the board";
    }
    EXPECT_EQ(w->cnvPitchAnswer->parent(), w->ovlPitchFrame);
    EXPECT_EQ(w->lblHops->parent(), w->recInfo(2));
    EXPECT_EQ(w->lblScore->parent(), w->recInfo(3));
    EXPECT_EQ(w->lblDistanceText(0)->parent(), w->recInfo(1));
    // This array starts at index 1. Asking for an index with no member gives null, so a loop over
    // the info boxes must not start at 0 without a check.
    EXPECT_EQ(w->recInfo(0), nullptr);
}

TEST_F(LilyvaultWindow, PressesPassThroughThePicturesWithoutHandlers) {
    // The big bug is put at a known left edge and shown, so that the same spot can be pressed
    // first through the frog and then through the wheel's frame.
    w->cnvBigBug->Left = 246;
    w->cnvBigBug->Visible = true;
    {
        SCOPED_TRACE("the frog over the big bug");
        w->cnvFrog->Left = 246;
        w->cnvFrog->Top = 100;
        // The point lies 14 across and 20 down inside the frog, which is on top. The frog has no
        // press handler, so the bug below takes the press and shows its pressed picture.
        w->mousePress(260, 120);
        EXPECT_EQ(w->cnvBigBug->Backdrop.get(), imgBigBugDn());
        // The answer has to be queued before the release, because the release is what raises the
        // question. Answer 2 declines it, so the challenge does not start and the bug is still
        // there for the next step.
        answer(2);
        w->mouseRelease(260, 120);
        EXPECT_EQ(w->cnvBigBug->Backdrop.get(), imgBigBugUp());
        EXPECT_EQ(boxes.back().text, "Are you ready to begin the Super Fly Challenge?");
    }
    {
        SCOPED_TRACE("the wheel's box corner outside its circle");
        int presses = 0;
        auto bugDown = w->cnvBigBug->MouseDown;
        // Counts the presses and still hands each one to the bug's own handler, so its reaction is
        // unchanged. A count is needed because the bug does nothing visible while the wheel is
        // down.
        w->cnvBigBug->MouseDown = [&](int x, int y) {
            ++presses;
            return bugDown(x, y);
        };
        // With the frame at 219, 129 the press at 250, 140 falls 31 across and 11 down in its box,
        // near the corner and clear of the round picture. It is also 4 pixels inside the bug's
        // left edge.
        w->ovlPitchFrame->Top = 129;
        w->mousePress(250, 140);
        EXPECT_EQ(presses, 1) << "the press reaches the bug (which takes none while the wheel is down)";
        w->mouseRelease(250, 140);
    }
    {
        SCOPED_TRACE("a hidden tile takes nothing");
        w->mousePress(w->cnvChord(0)->Left + 10, w->cnvChord(0)->Top + 10);
        // The tile has a place on the board but is not shown, so no control may be recorded as
        // pressed there.
        EXPECT_EQ(w->pressed(), nullptr);
        w->mouseRelease(w->cnvChord(0)->Left + 10, w->cnvChord(0)->Top + 10);
    }
}

TEST_F(LilyvaultWindow, PictureBanksHoldTheirNamedPictures) {
    const std::pair<plat::ControlArray<plat::ImageWell>*, int> banks[] = {
        {&w->welChord, 75},       {&w->welTileGlow, 11}, {&w->welPads, 10},     {&w->welPitch, 12},
        {&w->welPitchLit, 12},    {&w->welPitchOff, 12}, {&w->welBigPitch, 12}, {&w->welBigPitchLit, 12},
        {&w->welBigPitchOff, 12}, {&w->welFrogFront, 6}, {&w->welFrogBack, 6}};
    // Adds up the bank sizes as a check on the table above: 75 + 11 + 10 + six banks of 12 + 6 + 6
    // makes 180.
    int wells = 0;
    for (auto [bank, size] : banks) {
        SCOPED_TRACE(bank->name().toStdString());
        EXPECT_EQ(bank->count(), size);
        // One step outside either end gives null, not a neighbouring picture, and this holds for
        // every bank in the table.
        EXPECT_EQ((*bank)(-1), nullptr);
        EXPECT_EQ((*bank)(size), nullptr);
        for (int k = 0; k < size; ++k) {
            // An ASSERT is used because the next line goes through the pointer. A missing member
            // ends the test here instead of crashing the whole run.
            ASSERT_NE((*bank)(k), nullptr) << k;
            EXPECT_EQ((*bank)(k)->Image.get(), pictureByName(bankPicture(bank->name(), k))) << k;
        }
        wells += size;
    }
    EXPECT_EQ(wells, 180);
    // Boundary members by name.
    EXPECT_EQ(w->welChord(8)->Image.get(), imgChord109());
    EXPECT_EQ(w->welChord(9)->Image.get(), imgChord201());
    EXPECT_EQ(w->welChord(44)->Image.get(), imgChord420());
    EXPECT_EQ(w->welChord(45)->Image.get(), imgChord501());
    EXPECT_EQ(w->welChord(74)->Image.get(), imgChord706());
    EXPECT_EQ(w->welTileGlow(10)->Image.get(), imgTileGlow10());
    EXPECT_EQ(w->welPads(9)->Image.get(), imgPadRotate09());
    EXPECT_EQ(w->welFrogFront(5)->Image.get(), imgFroga5());
    EXPECT_EQ(w->welFrogBack(5)->Image.get(), imgFrog5());
    // The pitch tiles stand dimmed after opening, on the very pictures of their wells.
    for (int p = 0; p < 12; ++p) {
        EXPECT_EQ(w->cnvTilePitch(p)->Backdrop.get(), w->welPitchOff(p)->Image.get()) << p;
        EXPECT_EQ(w->cnvTilePitchBig(p)->Backdrop.get(), w->welBigPitchOff(p)->Image.get()) << p;
    }
    // Compares picture handles, not pixels: the pads and the frog must start with the very picture
    // held by member 0 of their bank.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->cnvPad(i)->Backdrop.get(), w->welPads(0)->Image.get());
    EXPECT_EQ(w->cnvFrog->Backdrop.get(), w->welFrogFront(0)->Image.get());
    // No well shows or stands inside the window.
    for (auto* well : all<plat::ImageWell>(plat::Kind::ImageWell)) {
        const QRect r(well->Left, well->Top, well->Width, well->Height);
        EXPECT_FALSE(well->Visible.get()) << well->Name().toStdString() << well->Index;
        EXPECT_FALSE(r.intersects(QRect(0, 0, 775, 595))) << well->Name().toStdString() << well->Index;
    }
}

TEST_F(LilyvaultWindow, EveryCanvasPictureHasTheCanvasSize) {
    for (auto* c : all<plat::Canvas>(plat::Kind::Canvas)) {
        // Stops at the first canvas without a picture, since its size is read through that pointer
        // right after. So every canvas needs a picture from the start, including the hidden ones.
        ASSERT_TRUE(c->Backdrop.get()) << c->Name().toStdString();
        const QImage& img = c->Backdrop.get()->image();
        EXPECT_EQ(img.width(), c->Width.get()) << c->Name().toStdString() << " " << c->Index;
        EXPECT_EQ(img.height(), c->Height.get()) << c->Name().toStdString() << " " << c->Index;
    }
}

TEST_F(LilyvaultWindow, TimersRunAtTheirPeriodsAndStartOff) {
    const std::pair<plat::Timer*, int> timers[] = {
        {w->tmrChords, 3000},  {w->tmrFrog, 100},        {w->tmrFlash, 350},     {w->tmrPitchRaise, 100},
        {w->tmrPitches, 3000}, {w->tmrPitchDelay, 1000}, {w->tmrNextDelay, 1000}};
    for (auto [t, period] : timers) {
        // Mode 0 means the timer is stopped, so nothing on the board moves or sounds until the
        // play starts a timer. The count of seven below catches a timer added to the window but
        // not to this table.
        EXPECT_EQ(t->Period.get(), period) << t->Name().toStdString();
        EXPECT_EQ(t->Mode.get(), 0) << t->Name().toStdString();
    }
    EXPECT_EQ(all<plat::Timer>(plat::Kind::Timer).size(), 7u);
    EXPECT_EQ(w->notChords->Instrument(), 1);
}

TEST_F(LilyvaultWindow, MenuBarItemsAndShortcuts) {
    // Every item in order: name, array index, caption and shortcut.
    std::vector<std::string> listing;
    // Held in a std::function because it calls itself for the submenus. A parent is listed before
    // its children and each level adds two spaces, so the listing shows nesting as well as order.
    std::function<void(const plat::MenuItem*, int)> walk = [&](const plat::MenuItem* m, int depth) {
        std::string line = std::string(size_t(depth) * 2, ' ') + m->Name().toStdString();
        // A negative index marks an item that belongs to no array, and it is listed by name alone.
        if (m->Index >= 0) line += "(" + std::to_string(m->Index) + ")";
        line += " " + m->Text().toStdString();
        if (!m->KeyboardShortcut().isEmpty()) line += " [" + m->KeyboardShortcut().toStdString() + "]";
        listing.push_back(line);
        for (const auto& c : m->children()) walk(c.get(), depth + 1);
    };
    for (const auto& m : mnuChords()->menus()) walk(m.get(), 0);
    // clang-format off
    const std::vector<std::string> expected = {
        "mnuChordGame &Game",
        "  mnuChordStats Chord S&tatistics... [Cmd+T]",
        "  UntitledSeparator2 -",
        "  mnuChordLevel Select Starting &Distance... [Cmd+D]",
        "  mnuLevelRecall Start at &Selected Distance",
        "  mnuDash(0) -",
        "  mnuCGameSwitch(0) Quit to &Dirivide Rozuz Strollway",
        "  mnuCGameSwitch(1) Quit to &Interval Boxlift",
        "  mnuCGameSwitch(2) Quit to Dirivide Rozuz &Tintsmith",
        "  mnuDiv(0) -",
        "  mnuChordQuit &Quit QRV [Cmd+Q]",
        "mnuChordOptions &Options",
        "  mnuChordAuto &Auto Play [Cmd+U]",
        "  mnuDiv(1) -",
        "  mnuChordKeyboard &Keyboard Shortcuts... [Cmd+K]",
        "  mnuDash(1) -",
        "  mnuChordWheel Pitch Circle",
        "    mnuWheelClockwise(0) Clockwise",
        "    mnuWheelClockwise(1) Counter-clockwise",
        "    mnuDash(2) -",
        "    mnuWheelTop(0) Doughnut", "    mnuWheelTop(1) Deer", "    mnuWheelTop(2) Rain",
        "    mnuWheelTop(3) Mailbox", "    mnuWheelTop(4) Mirror", "    mnuWheelTop(5) Fox",
        "    mnuWheelTop(6) Feet", "    mnuWheelTop(7) Soap", "    mnuWheelTop(8) Ladybug",
        "    mnuWheelTop(9) Lock", "    mnuWheelTop(10) Table", "    mnuWheelTop(11) Teapot",
        "mnuChordHelp &Help",
        "  mnuChordScores High &Scores [Cmd+S]",
        "  UntitledSeparator -",
        "  mnuChordInstructions &How to play... [Cmd+H]",
        "  UntitledSeparator3 -",
        "  mnuChordForum Community &Forum...",
        "  mnuChordAbout &About QRV...",
    };
    // clang-format on
    EXPECT_EQ(listing, expected);

    // Every command has a handler on the window; no shortcut stands twice.
    std::map<QString, int> shortcuts;
    std::function<void(const plat::MenuItem*)> check = [&](const plat::MenuItem* m) {
        // Separators, items that open a submenu and the top-level titles do nothing themselves, so
        // only the remaining items need a handler.
        const bool command = !m->isSeparator() && m->children().empty() && m->parentItem();
        if (command) { EXPECT_TRUE(w->hasMenuHandler(m->Name())) << m->Name().toStdString(); }
        // Counted after conversion to Qt's form, so two different spellings that end up as the
        // same keys are still caught as a clash.
        if (!m->KeyboardShortcut().isEmpty()) ++shortcuts[plat::toQtShortcut(m->KeyboardShortcut())];
        for (const auto& c : m->children()) check(c.get());
    };
    for (const auto& m : mnuChords()->menus()) check(m.get());
    for (const auto& [keys, count] : shortcuts) EXPECT_EQ(count, 1) << keys.toStdString();
    EXPECT_EQ(plat::toQtShortcut("Cmd+T"), "Ctrl+T");
}

TEST_F(LilyvaultWindow, SwitchItemsAskAboutTheGameTheyName) {
    const testsupport::StandInGames games(2); // the other three games as stand-ins
    const char* const questions[] = {"Quit to Dirivide Rozuz Strollway?", "Quit to Interval Boxlift?",
                                     "Quit to Dirivide Rozuz Tintsmith?"};
    // The shell's numbers for the three games offered. Number 2 is left out because it is the
    // chord game itself, so menu index 2 leads to target 3.
    const int targets[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each round asks twice. Answer 2 must leave this very window in place, and answer 1 must
        // close it and show the target.
        answer(2);
        EXPECT_TRUE(menu("mnuCGameSwitch", i));
        EXPECT_EQ(boxes.back().text, questions[i]);
        EXPECT_EQ(boxes.back().code, 33);
        EXPECT_EQ(frmLilyvault::existing(), w) << "Cancel keeps the game";
        answer(1);
        menu("mnuCGameSwitch", i);
        EXPECT_EQ(frmLilyvault::existing(), nullptr);
        plat::Window* target = modActions::ExistingGameWindow(targets[i]);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->Visible());
        // The target is closed and the chord window opened afresh, so that the next round starts
        // from a chord window and not from the game just switched to.
        target->Close();
        open();
    }
}

TEST_F(LilyvaultWindow, QuitAsksOnlyDuringAGameAndACloseRequestIsQuit) {
    // The counter is shared and may not be at zero, so later checks are relative to this starting
    // value: unchanged after the refusals, then one more for each real quit.
    const int quits = modActions::quitCount();
    w->bGameOn = true;
    answer(2);
    EXPECT_FALSE(menu("mnuChordQuit"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Abandon your current game?");
    EXPECT_EQ(boxes[0].code, 49);
    EXPECT_EQ(modActions::quitCount(), quits);
    answer(2);
    // Goes through the native widget, as a click on the title bar's close button would. A refusal
    // has to cancel that close, so w must still be the live window.
    w->widget()->close();
    EXPECT_EQ(boxes.size(), 2u) << "the window manager's close asks as Quit does";
    EXPECT_EQ(frmLilyvault::existing(), w);

    w->bGameOn = false;
    menu("mnuChordQuit");
    EXPECT_EQ(boxes.size(), 2u) << "no game, no question";
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_EQ(frmLilyvault::existing(), nullptr);
    // The quit closed the window, so another is opened to show that a native close with no game
    // running also counts as a quit, without a question.
    open();
    w->widget()->close();
    EXPECT_EQ(modActions::quitCount(), quits + 2);
}

TEST_F(LilyvaultWindow, AutoPlayMarkOutlivesTheWindowAndReachesThePreferences) {
    // The item belongs to the shared menu model, not to the window, so this pointer stays usable
    // across the close and reopening below.
    plat::MenuItem* autoPlay = mnuChords()->item("mnuChordAuto");
    menu("mnuChordAuto");
    EXPECT_TRUE(modVars::ChordAutoPlay);
    EXPECT_TRUE(autoPlay->Checked());
    closeWindow();
    // Clears the value in memory before reading the file back. Without this the check would pass
    // even if closing the window had written nothing.
    modVars::ChordAutoPlay = false;
    ASSERT_TRUE(modInputOutput::IOPrefs(false));
    EXPECT_TRUE(modVars::ChordAutoPlay) << "written by the close event";
    open();
    EXPECT_TRUE(autoPlay->Checked());
    menu("mnuChordAuto");
    EXPECT_FALSE(modVars::ChordAutoPlay);
    EXPECT_FALSE(autoPlay->Checked());
}

TEST_F(LilyvaultWindow, HelpOptionsAndAbout) {
    std::vector<QUrl> pages;
    plat::setUrlOpener([&](const QUrl& url) {
        pages.push_back(url);
        return true;
    });
    menu("mnuChordInstructions");
    menu("mnuChordForum");
    // Compares the whole list, so each command must open exactly one page, and in the order in
    // which the commands were given.
    EXPECT_EQ(pages, (std::vector<QUrl>{plat::pageUrl(settings::kChordHelpPage), plat::pageUrl(settings::kForumPage)}));

    // Starts from 1 so that the change to 2 shows the command itself sets the value for this
    // game's page.
    modVars::iKeyboardShorties = 1;
    menu("mnuChordKeyboard");
    EXPECT_EQ(modVars::iKeyboardShorties, 2);
    ASSERT_NE(dlgKeyboardShorties::existing(), nullptr);
    EXPECT_TRUE(dlgKeyboardShorties::existing()->Visible());
    dlgKeyboardShorties::existing()->Close();

    menu("mnuChordAbout");
    ASSERT_NE(dlgAbout::existing(), nullptr);
    EXPECT_TRUE(dlgAbout::existing()->Visible());
    EXPECT_FALSE(frmMain::instance()->Visible()) << "the About box leaves the launcher hidden";
}

TEST_F(LilyvaultWindow, TheLauncherOpensTheChordGame) {
    // The fixture has already opened the chord window. It has to go first, or finding an instance
    // afterwards would prove nothing about the launcher.
    closeWindow();
    frmMain* m = frmMain::instance();
    m->Show();
    EXPECT_FALSE(m->Event_KeyDown("c"));
    // The launcher created this window, so w is fetched again. The fixture's helpers and the
    // checks below would otherwise use the closed one.
    w = frmLilyvault::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(m->Visible());
    closeWindow();
    m->Show();
    // The second way in is the launch picture with index 2, the same number the shell uses for
    // this game.
    testsupport::click(m, m->cnvLaunch(2), 5, 5);
    EXPECT_NE(frmLilyvault::existing(), nullptr);
    w = frmLilyvault::existing();
}

TEST_F(LilyvaultWindow, ChordTilesAndNoteBoxesShowOnlyTheWindowAtTheirCorners) {
    // Every chord tile on the board, and the note boxes empty, plain, lit and off.
    for (int i = 0; i <= 74; ++i) {
        w->cnvChord(i)->Backdrop = w->welChord(i)->Image.get();
        w->cnvChord(i)->Visible = true;
    }
    w->cnvNote(0)->Backdrop = w->welPitch(3)->Image.get();
    w->cnvNote(1)->Backdrop = w->welPitchLit(5)->Image.get();
    w->cnvNote(2)->Backdrop = w->welPitchOff(7)->Image.get();
    w->Show();
    const QImage grab = w->grab();
    // Saves the picture for viewing only when the variable names a folder. The result of the test
    // does not depend on it.
    if (const QString dir = qEnvironmentVariable("SONOVELL_SHOTS"); !dir.isEmpty()) grab.save(dir + "/lilyvault.png");
    std::vector<plat::Canvas*> tiles;
    for (int i = 0; i <= 74; ++i) tiles.push_back(w->cnvChord(i));
    for (int i = 0; i < 4; ++i) tiles.push_back(w->cnvNote(i));
    // An empty list means that each corner pixel outside the tile's shape has the window's back
    // colour. A picture drawn for another background would leave its own colour there.
    for (plat::Canvas* t : tiles)
        EXPECT_EQ(testsupport::strayCornerPixels(grab, QRect(t->Left, t->Top, t->Width, t->Height), w->BackColor),
                  std::vector<QPoint>{})
            << t->Name().toStdString() << "(" << t->Index << ")";
}

TEST_F(LilyvaultWindow, EveryTileStandsApartInsideTheBoard) {
    // The whole board at once: every tile with its chord, all the fly slots, the big bug and
    // the wheel down over the middle.
    for (int i = 0; i <= 74; ++i) {
        w->cnvChord(i)->Backdrop = w->welChord(i)->Image.get();
        w->cnvChord(i)->Visible = true;
    }
    for (int i = 0; i < 24; ++i) w->cnvFly(i)->Visible = true;
    w->cnvBigBug->Left = 246;
    w->cnvBigBug->Visible = true;
    const QRect board(0, 0, 775, 595);
    auto rect = [](plat::Control* c) { return QRect(c->Left, c->Top, c->Width, c->Height); };
    for (int i = 0; i <= 74; ++i) {
        EXPECT_TRUE(board.contains(rect(w->cnvChord(i)))) << i;
        // The three buttons must stay clear of every tile, or a press meant for one could land on
        // the other.
        for (plat::Control* button : {w->cnvNext, w->cnvRepeat, w->cnvAnswer})
            EXPECT_FALSE(rect(w->cnvChord(i)).intersects(rect(button))) << i << " " << button->Name().toStdString();
        // Starting at i + 1 compares each pair once, 75 * 74 / 2 = 2775 pairs, and never a tile
        // with itself. Tiles that merely touch pass, because QRect counts only shared pixels as an
        // intersection.
        for (int j = i + 1; j <= 74; ++j)
            EXPECT_FALSE(rect(w->cnvChord(i)).intersects(rect(w->cnvChord(j)))) << i << " " << j;
    }
    w->ovlPitchFrame->Top = 129;
    // Both rectangles are in window coordinates and the tiles move with the frame, so containment
    // at this height holds at any other height too.
    for (int p = 0; p < 12; ++p) EXPECT_TRUE(rect(w->ovlPitchFrame).contains(rect(w->cnvTilePitchBig(p)))) << p;
    if (const QString dir = qEnvironmentVariable("SONOVELL_SHOTS"); !dir.isEmpty()) {
        w->Show();
        EXPECT_TRUE(testsupport::grabPng(w, dir + "/chord-full-board.png"));
    }
}

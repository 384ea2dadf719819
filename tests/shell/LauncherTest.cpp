// The launcher: cadence chords, game pictures, keys, the player button, menus and Quit.
#include "ShellTest.h"
#include "StandInGames.h"
#include "platform/Files.h"
#include "shell/Resources.h"
#include "shell/dlgSelectPlayer.h"
#include "shell/mnuMain.h"
#include "shell/modActions.h"
#include <QApplication>
#include <QTimer>

using shelltest::Note;
using shelltest::ShellTest;

namespace {

// Each test starts with a freshly opened launcher. The tests call the window's own methods and
// mouse entry points, then compare what was recorded: notes, open game windows, boxes and the quit
// count.
class LauncherTest : public ShellTest {
protected:
    testsupport::StandInGames games; // the launcher opens stand-ins of the four games
    // Borrowed, not owned. After a quit frmMain::existing() is null, so the quit tests ask that
    // instead of going through this pointer.
    frmMain* m = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        m = launcher();
        // A fatal failure in SetUp keeps the test body from running, so the tests use m without
        // checking it again.
        ASSERT_NE(m, nullptr);
    }
};

// A chord number and the three notes it gives on root 60, in the order they are sent. Chord 3
// starts below the root: 59 is the root less one.
struct Cadence {
    int n;
    std::vector<int> notes;
};

TEST_F(LauncherTest, CadenceChordsSoundOnTheRootAndStopMainNotesSilencesThem) {
    const Cadence table[] = {
        {1, {60, 64, 67}}, {2, {60, 65, 69}}, {3, {59, 62, 67}}, {4, {60, 63, 67}}, {5, {60, 65, 68}}};
    for (const Cadence& c : table) {
        SCOPED_TRACE(c.n);
        // Reading the notes also takes them off the record. This read throws away whatever came
        // earlier, so the next one sees this chord alone.
        notesOf("notMain");
        m->PlayMainChord(c.n, 60);
        // A chord fills three of the four slots; -1 marks a slot with no note.
        EXPECT_EQ(m->NotesInPlay, (std::array<int, 4>{c.notes[0], c.notes[1], c.notes[2], -1}));
        std::vector<Note> on;
        // A note starts with velocity 127 and ends with velocity 0, so both kinds fit in one list
        // and their order can be compared.
        for (int n : c.notes) on.push_back({n, 127});
        EXPECT_EQ(notesOf("notMain"), on);

        m->StopMainNotes();
        std::vector<Note> off;
        for (int n : c.notes) off.push_back({n, 0});
        EXPECT_EQ(notesOf("notMain"), off);
        EXPECT_EQ(m->NotesInPlay, (std::array<int, 4>{-1, -1, -1, -1}));
        // With every slot already at -1, a second stop has nothing to end and must send nothing.
        m->StopMainNotes();
        EXPECT_TRUE(notesOf("notMain").empty());
    }
}

TEST_F(LauncherTest, CadenceFollowsTheRootAndIgnoresUnknownChords) {
    m->PlayMainChord(3, 50);
    // Chord 3 lies at -1, +2 and +7 from its root, so root 50 gives 49, 52 and 57.
    EXPECT_EQ(notesOf("notMain"), (std::vector<Note>{{49, 127}, {52, 127}, {57, 127}}));
    m->StopMainNotes();
    notesOf("notMain");
    // Just outside the range 1 to 5 on both sides, and a negative number: no note sounds, and the
    // slots stay at the -1 the stop left.
    for (int n : {0, 6, -1}) m->PlayMainChord(n, 50);
    EXPECT_TRUE(notesOf("notMain").empty());
    EXPECT_EQ(m->NotesInPlay, (std::array<int, 4>{-1, -1, -1, -1}));
}

// The slots start at 0, not -1. Stopping must treat 0 as no note too, or a launcher that has
// played nothing would send four note ends for note 0.
TEST_F(LauncherTest, FreshLauncherStopsNothing) {
    EXPECT_EQ(m->NotesInPlay, (std::array<int, 4>{0, 0, 0, 0}));
    m->StopMainNotes();
    EXPECT_TRUE(notesOf("notMain").empty());
    EXPECT_EQ(m->NotesInPlay, (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST_F(LauncherTest, ASecondChordEndsTheFirstChordsNotes) {
    m->PlayMainChord(1, 60);
    notesOf("notMain");
    m->PlayMainChord(4, 60);
    // All the ends come before the first start. Note 60 is in both chords, so it is ended and
    // struck again; the other order would silence it in the new chord.
    EXPECT_EQ(notesOf("notMain"), (std::vector<Note>{{60, 0}, {64, 0}, {67, 0}, {60, 127}, {63, 127}, {67, 127}}));
    EXPECT_EQ(m->notMain->held(), (std::vector<int>{60, 63, 67}));
    m->StopMainNotes();
    EXPECT_EQ(notesOf("notMain"), (std::vector<Note>{{60, 0}, {63, 0}, {67, 0}}));
    EXPECT_TRUE(m->notMain->held().empty());
}

TEST_F(LauncherTest, DesignAndOpening) {
    EXPECT_EQ(m->Title(), QStringLiteral("Sonovell v7.0"));
    EXPECT_EQ(m->Width(), 377);
    EXPECT_EQ(m->Height(), 454);
    EXPECT_TRUE(m->Visible());
    EXPECT_EQ(m->BackColor, QColor(87, 151, 184));
    EXPECT_TRUE(m->HasBackColor);
    EXPECT_EQ(m->lblPlayerName->Text, QStringLiteral("Player 1"));
    EXPECT_EQ(m->cnvFox->Left, 40);
    EXPECT_EQ(m->cnvLaunch(2)->Backdrop, imgChordShow1());
    EXPECT_EQ(m->StaticText3->Text, QStringLiteral("Dirivide Rozuz Strollway "));
}

// Which game windows exist, in game-number order.
std::array<bool, 4> gamesOpen() {
    std::array<bool, 4> open{};
    for (int g = 0; g < 4; ++g) open[size_t(g)] = modActions::ExistingGameWindow(g) != nullptr;
    return open;
}

// The press is always inside the picture, so only the place of the release decides. Points on an
// edge count as outside: x must be above 0 and below the width, y likewise with the height.
TEST_F(LauncherTest, PictureOpensItsGameOnlyOnAReleaseStrictlyInside) {
    plat::Canvas* chord = m->cnvLaunch(2);
    const int w = chord->Width, h = chord->Height;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 10}, {w, 10}, {10, 0}, {10, h}, {w + 5, 10}}) {
        m->mousePress(chord->Left + 10, chord->Top + 10);
        m->mouseRelease(chord->Left + x, chord->Top + y);
        EXPECT_EQ(gamesOpen(), (std::array<bool, 4>{false, false, false, false})) << x << "," << y;
    }
    // One pixel in from the corner is the nearest point to it that still counts as inside.
    testsupport::click(m, chord, 1, 1);
    EXPECT_EQ(gamesOpen(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_FALSE(m->Visible());              // the game hid the launcher
    EXPECT_NE(frmMain::existing(), nullptr); // and it lives on
}

TEST_F(LauncherTest, EachPictureOpensItsGame) {
    for (int g : {0, 2, 3}) {
        SCOPED_TRACE(g);
        testsupport::click(m, m->cnvLaunch(g), 5, 5);
        std::array<bool, 4> want{};
        want[g] = true;
        EXPECT_EQ(gamesOpen(), want);
        // Closed before the next round, because the comparison expects exactly one game to be
        // open.
        modActions::ExistingGameWindow(g)->Close();
    }
}

// The key handler answers false even when the key has opened a game, and upper and lower case do
// the same.
TEST_F(LauncherTest, LetterKeysOpenGamesAndAreNeverHandled) {
    const std::pair<const char*, int> keys[] = {{"a", 0}, {"A", 0}, {"c", 2}, {"C", 2}, {"p", 3}, {"P", 3}};
    for (auto [k, g] : keys) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(m->Event_KeyDown(QString::fromLatin1(k)));
        std::array<bool, 4> want{};
        want[g] = true;
        EXPECT_EQ(gamesOpen(), want);
        modActions::ExistingGameWindow(g)->Close();
    }
    for (const char* k : {"x", "1", " "}) EXPECT_FALSE(m->Event_KeyDown(QString::fromLatin1(k)));
    EXPECT_EQ(gamesOpen(), (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(LauncherTest, KeyLOpensTheIntervalGame) {
    EXPECT_FALSE(m->Event_KeyDown(QStringLiteral("l")));
    EXPECT_NE(modActions::ExistingGameWindow(1), nullptr);
}

// The release does not bring the raised picture back, whether it falls inside or outside; only the
// pointer's exit does. The dialog needs a release inside.
TEST_F(LauncherTest, PlayerButtonStaysPressedUntilThePointerLeaves) {
    plat::Canvas* b = m->cnvPlayerSelect;
    m->mousePress(b->Left + 5, b->Top + 5);
    EXPECT_EQ(b->Backdrop, imgButtonMultiPlayerDn());
    m->mouseRelease(b->Left + b->Width + 3, b->Top + 5); // outside: no dialog
    EXPECT_EQ(dlgSelectPlayer::existing(), nullptr);
    m->mousePress(b->Left + 5, b->Top + 5);
    m->mouseRelease(b->Left + 5, b->Top + 5);
    EXPECT_NE(dlgSelectPlayer::existing(), nullptr);
    EXPECT_EQ(b->Backdrop, imgButtonMultiPlayerDn());
    // Called directly, as the test moves no real pointer off the button.
    m->cnvPlayerSelect_MouseExit();
    EXPECT_EQ(b->Backdrop, imgButtonMultiPlayerUp());
}

TEST(LauncherMenu, ItemsCaptionsAndShortcuts) {
    plat::MenuBar* bar = mnuMain::instance();
    // Fatal, since the lines below index both menus.
    ASSERT_EQ(bar->menus().size(), 2u);
    std::vector<std::pair<QString, QString>> game;
    for (const auto& item : bar->menus()[0]->children()) game.push_back({item->Text(), item->KeyboardShortcut()});
    const std::vector<std::pair<QString, QString>> want{{"&Dirivide Rozuz Strollway", "Cmd+A"},
                                                        {"Interval &Boxlift", "Cmd+L"},
                                                        {"&Lilyvault", "Cmd+C"},
                                                        {"Dirivide Rozuz &Tintsmith", "Cmd+P"},
                                                        {"-", ""},
                                                        {"&Select Player...", "Cmd+Y"},
                                                        {"-", ""},
                                                        {"&Quit QRV", "Cmd+Q"}};
    EXPECT_EQ(game, want);
    EXPECT_EQ(bar->menus()[0]->Text(), QStringLiteral("&Game"));
    EXPECT_EQ(bar->menus()[1]->Text(), QStringLiteral("&Help"));
    // Ctrl+A belongs to the street game alone.
    EXPECT_EQ(bar->item("mnuWeb")->KeyboardShortcut(), QString());
    EXPECT_EQ(bar->item("mnuWeb")->Text(), QStringLiteral("&Brindlewave Online"));
    EXPECT_EQ(bar->item("mnuAbout")->Text(), QStringLiteral("&About QRV..."));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bar->item("mnuGameSelect", i)->Index, i);
}

TEST_F(LauncherTest, MenuHandlersAndWhatTheyAnswer) {
    QString opened;
    // Takes the place of the real opener, so no browser starts. It holds a reference to the local
    // string and must be taken out again before this test returns.
    plat::setUrlOpener([&](const QUrl& url) {
        opened = url.toString();
        return true;
    });
    // The handlers answer false even when their work succeeded, as here where the opener returned
    // true. triggerMenu below answers true for an item it ran.
    EXPECT_FALSE(m->_mnuWeb_Action());
    EXPECT_TRUE(opened.startsWith(QLatin1String("https://")));
    plat::setUrlOpener(nullptr);

    EXPECT_FALSE(m->_mnuAbout_Action());
    ASSERT_NE(dlgAbout::existing(), nullptr);
    EXPECT_EQ(dlgAbout::existing()->tmrClose->Mode, 0); // an About box, not a splash
    dlgAbout::existing()->Close();

    EXPECT_FALSE(m->_mnuPlayerSelect_Action());
    EXPECT_NE(dlgSelectPlayer::existing(), nullptr);
    dlgSelectPlayer::existing()->ClozeWindow(0);

    EXPECT_TRUE(m->triggerMenu(QStringLiteral("mnuGameSelect"), 2));
    EXPECT_NE(modActions::ExistingGameWindow(2), nullptr);
}

TEST_F(LauncherTest, QuitWritesThePreferencesAndEndsWithoutAQuestion) {
    const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    // With the old file gone, the length checked below can only come from what Quit wrote.
    plat::deleteFile(prefsFile);
    // The count is compared with its value before the quit, so quits made by earlier tests do not
    // matter.
    const int quits = modActions::quitCount();
    EXPECT_FALSE(m->_mnuMainQuit_Action());
    EXPECT_EQ(plat::fileLength(prefsFile), 564);
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frmMain::existing(), nullptr); // every window closed, the hidden ones too
}

TEST_F(LauncherTest, QuitEndsTheEventLoopWithExitCodeZero) {
    // Queued, so that Quit runs once exec() has started; a request to exit made before the loop
    // runs would have no effect on it.
    QTimer::singleShot(0, [this] { m->triggerMenu(QStringLiteral("mnuMainQuit")); });
    QTimer guard; // only a broken Quit waits for it
    guard.setSingleShot(true);
    // Exit code 1 tells a loop ended by the guard from one ended by Quit, which gives 0.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(frmMain::existing(), nullptr);
}

TEST_F(LauncherTest, WindowManagerCloseDoesWhatQuitDoes) {
    const int quits = modActions::quitCount();
    // Goes through the widget's own close rather than the menu, and must still count as one quit
    // and leave no launcher.
    m->widget()->close(); // as Alt+F4 asks
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_EQ(frmMain::existing(), nullptr);
}

} // namespace

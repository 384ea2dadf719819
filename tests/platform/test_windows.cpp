// Windows by class, modal waits, message boxes, menus and keys.
#include "TestSupport.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "platform/Menu.h"
#include "platform/NativeControls.h"
#include "platform/Surface.h"
#include "platform/Window.h"
#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest-spi.h>

using namespace plat;
using testsupport::typeKey;

namespace {

struct frmDoc : Window {
    std::vector<QString> steps;
    Window* seenInOpen = nullptr;
    void Layout() override {
        steps.push_back("Layout");
        setSize(120, 80);
        setTitle("Doc");
        designedVisible = true;
    }
    void CreateControls() override {
        steps.push_back("CreateControls");
        make<Canvas>("cnvA");
    }
    void AddMenuHandlers() override { steps.push_back("AddMenuHandlers"); }
    void Event_Open() override {
        steps.push_back("Open");
        seenInOpen = Window::existing<frmDoc>();
    }
    static inline Window* seenInClose = nullptr;
    void Event_Close() override {
        seenInClose = Window::existing<frmDoc>();
        Close();
    }
};

using WindowTest = testsupport::AppTest;

// The whole frame of `top` stands centred over the whole frame of `owner`.
void expectCentredOver(const QWidget* top, const QWidget* owner,
                       std::source_location where = std::source_location::current()) {
    testsupport::expectCentredOver(top, owner->frameGeometry(), where);
}

// A dialog whose OK button closes it and leaves an answer behind.
struct dlgAsk : Window {
    static inline int answer = 0;
    PushButton* cmdOK = nullptr;
    PushButton* cmdCancel = nullptr;
    void Layout() override {
        frame = Frame::MovableModal;
        setSize(200, 100);
        designedVisible = false;
    }
    void CreateControls() override {
        cmdOK = make<PushButton>("cmdOK");
        cmdOK->Default = true;
        cmdOK->Action = [this] {
            answer = 1;
            Close();
        };
        cmdCancel = make<PushButton>("cmdCancel");
        cmdCancel->Cancel = true;
        cmdCancel->Action = [this] {
            answer = 2;
            Close();
        };
    }
    void Event_CloseRequest() override { cmdCancel->Push(); }
};

TEST_F(WindowTest, ModalDialogIsDrivenByTheTestWhileTheCallerWaits) {
    std::vector<QString> order;
    Window::setModalResponder([&](Window* w) {
        order.push_back("dialog");
        testsupport::key(w, "\r"); // Return presses the default button
    });
    dlgAsk::answer = 0;
    Window::instance<dlgAsk>()->ShowModal();
    order.push_back("caller");
    EXPECT_EQ(order, (std::vector<QString>{"dialog", "caller"}));
    EXPECT_EQ(dlgAsk::answer, 1);
    EXPECT_EQ(Window::existing<dlgAsk>(), nullptr);

    // A close request from the window manager goes to the dialog's cancel.
    Window::setModalResponder([](Window* w) { w->widget()->close(); });
    Window::instance<dlgAsk>()->ShowModal();
    EXPECT_EQ(dlgAsk::answer, 2);
    Window::setModalResponder(nullptr);
}

struct dlgProgress : Window {
    void Layout() override {
        setSize(100, 40);
        designedVisible = false;
    }
};

TEST_F(WindowTest, WindowShownOverAModalOneStaysInFrontOfIt) {
    dlgAsk* modal = Window::instance<dlgAsk>();
    modal->Show(); // modal frame, the caller does not wait
    EXPECT_EQ(modal->widget()->windowModality(), Qt::ApplicationModal);
    dlgProgress* box = Window::instance<dlgProgress>();
    box->Show();
    ASSERT_NE(box->widget()->windowHandle(), nullptr);
    EXPECT_EQ(box->widget()->windowHandle()->transientParent(), modal->widget()->windowHandle());
}

struct dlgPlaced : Window {
    void Layout() override {
        frame = Frame::MovableModal;
        setSize(200, 100);
        setLeft(40);
        setTop(30);
    }
};

TEST_F(WindowTest, DialogOpensCentredOverTheWindowItCameFromUnlessItsCodePlacedIt) {
    frmDoc* doc = Window::instance<frmDoc>();
    doc->widget()->move(300, 200);
    doc->setSize(600, 400);
    dlgAsk* dlg = Window::instance<dlgAsk>();
    dlg->Show();
    expectCentredOver(dlg->widget(), doc->widget());
    dlg->Hide(); // shown again, it stays where the player left it
    dlg->widget()->move(350, 260);
    dlg->Show();
    EXPECT_EQ(dlg->widget()->pos(), QPoint(350, 260));
    dlgPlaced* placed = Window::instance<dlgPlaced>();
    EXPECT_EQ(placed->widget()->pos(), QPoint(40, 30));
}

TEST_F(WindowTest, ModalDialogLeftOpenIsReportedAndClosed) {
    std::vector<QString> reported;
    setUnansweredHandler([&](const QString& what) { reported.push_back(what); });
    Window::setModalResponder([](Window*) {});
    Window::instance<dlgAsk>()->ShowModal();
    Window::setModalResponder(nullptr);
    testsupport::installGlobal();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].contains("left open"));
    EXPECT_EQ(Window::existing<dlgAsk>(), nullptr);
}

// A responder holds checks of its own: put aside before any modal wait ran it, it fails the test,
// as an unused message-box answer does. The fixture's tear-down puts the last one aside.
TEST_F(WindowTest, AModalResponderSetAndNeverRunFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            Window::setModalResponder([](Window*) { ADD_FAILURE() << "a check that never runs"; });
            Window::setModalResponder(nullptr);
        },
        "modal responder set and never run");
    EXPECT_NONFATAL_FAILURE(
        {
            Window::setModalResponder([](Window* w) { w->Close(); });
            Window::setModalResponder([](Window* w) { w->Close(); });
            Window::instance<dlgAsk>()->ShowModal();
        },
        "modal responder set and never run");
    // The second one ran: it goes quietly.
    Window::setModalResponder(nullptr);
    EXPECT_EQ(Window::existing<dlgAsk>(), nullptr);
    EXPECT_NONFATAL_FAILURE(
        {
            Window::setModalResponder([](Window* w) { w->Close(); });
            AppTest::TearDown();
        },
        "modal responder set and never run");
}

TEST_F(WindowTest, MessageBoxCodesShowTheirButtons) {
    struct Row {
        int code;
        std::vector<int> buttons;
    };
    const Row rows[] = {{0, {1}},      {16, {1}},     {64, {1}},      {1, {1, 2}},     {33, {1, 2}}, {49, {1, 2}},
                        {289, {1, 2}}, {305, {1, 2}}, {3, {6, 7, 2}}, {35, {6, 7, 2}}, {4, {6, 7}},  {36, {6, 7}}};
    for (const Row& r : rows) EXPECT_EQ(msgBoxButtons(r.code), r.buttons) << "code " << r.code;

    answer(2);
    EXPECT_EQ(MsgBox("Quit now?\rYour game ends.", 305, "Quit"), 2);
    answer(1);
    EXPECT_EQ(MsgBox("Done."), 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Quit now?\rYour game ends.");
    EXPECT_EQ(boxes[0].code, 305);
    EXPECT_EQ(boxes[0].title, "Quit");
    EXPECT_EQ(boxes[1].code, 0);
    EXPECT_TRUE(boxes[1].title.isEmpty());
}

TEST_F(WindowTest, MessageBoxWithNoResponderInTestsIsAFailure) {
    clearMsgBoxResponder();
    QString reported;
    setUnansweredHandler([&](const QString& what) { reported = what; });
    EXPECT_EQ(MsgBox("Hello", 1, "T"), 2);
    testsupport::installGlobal();
    EXPECT_TRUE(reported.contains("Hello"));
}

// ---- menus

MenuBar* gameMenu() {
    return MenuBar::shared("mnuGame", [](MenuBar& b) {
        MenuItem* game = b.addMenu("mnuFile", "&Game");
        game->add("mnuAuto", "&Auto Play", "Cmd+P");
        game->addSeparator("UntitledSeparator");
        for (int i = 0; i < 3; ++i) game->add("mnuSwitch", QString("Game %1").arg(i), {}, i);
        MenuItem* off = game->add("mnuManual", "Manual");
        off->AutoEnable = false;
        off->setEnabled(false);
    });
}

struct frmGame : Window {
    std::vector<QString> ran;
    void Layout() override {
        installMenuBar(gameMenu());
        setSize(100, 60);
    }
    void AddMenuHandlers() override {
        AddMenuHandler("mnuAuto", [this] {
            menuBar()->item("mnuAuto")->setChecked(!menuBar()->item("mnuAuto")->Checked());
            ran.push_back("auto");
            return true;
        });
        AddMenuHandler("mnuSwitch", [this](int i) {
            ran.push_back(QString("switch %1").arg(i));
            return true;
        });
        AddMenuHandler("mnuManual", [this] {
            ran.push_back("manual");
            return true;
        });
    }
    bool Event_KeyDown(const QString& key) override {
        ran.push_back("key " + key);
        return true;
    }
};

// ---- where a window opens again

struct frmPlacedByCode : Window {
    void Layout() override {
        setSize(100, 60);
        setLeft(25);
        setTop(35);
    }
};

// A document window visible once built, which its caller shows with ShowModal.
struct dlgChooser : Window {
    void Layout() override { setSize(458, 197); }
};

TEST_F(WindowTest, WindowComesBackWhereThePlayerLeftItShownAgainOrBuiltAgain) {
    frmGame* game = Window::instance<frmGame>();
    // Whole from its first showing: the window manager places the menu bar with the content.
    QMenuBar* bar = game->widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(game->widget()->height(), game->Height() + bar->height());
    EXPECT_GT(bar->height(), 0);

    game->widget()->move(310, 220); // the player moves it
    game->Hide();
    game->widget()->move(0, 0); // where a window manager would put it anew
    game->Show();
    EXPECT_EQ(game->widget()->pos(), QPoint(310, 220));
    game->widget()->move(330, 240);
    game->Close();
    plat::flushClosedWindows();
    EXPECT_EQ(Window::instance<frmGame>()->widget()->pos(), QPoint(330, 240)) << "built again in the same run";

    // Each class keeps its own place, and a window its code places keeps that one.
    frmDoc* doc = Window::instance<frmDoc>();
    EXPECT_NE(doc->widget()->pos(), QPoint(330, 240));
    frmPlacedByCode* placed = Window::instance<frmPlacedByCode>();
    placed->widget()->move(500, 400);
    placed->Close();
    EXPECT_EQ(Window::instance<frmPlacedByCode>()->widget()->pos(), QPoint(25, 35));
    Window::existing<frmPlacedByCode>()->Close();
    Window::existing<frmGame>()->Close();

    // A dialog opens over the window it came from each time, wherever the last one was left.
    doc->widget()->move(300, 200);
    dlgAsk* dlg = Window::instance<dlgAsk>();
    dlg->Show();
    dlg->widget()->move(20, 20);
    dlg->Close();
    dlg = Window::instance<dlgAsk>();
    dlg->Show();
    expectCentredOver(dlg->widget(), doc->widget());
}

TEST_F(WindowTest, DocumentWindowShownModallyOpensCentredOverTheWindowItCameFrom) {
    frmDoc* doc = Window::instance<frmDoc>();
    doc->setSize(500, 360);
    for (const QPoint at : {QPoint(250, 180), QPoint(40, 60)}) {
        doc->widget()->move(at);
        int waited = 0;
        Window::setModalResponder([&](Window* w) {
            ++waited;
            expectCentredOver(w->widget(), doc->widget());
            w->Close();
        });
        Window::instance<dlgChooser>()->ShowModal();
        EXPECT_EQ(waited, 1);
    }
    Window::setModalResponder(nullptr);
}

struct frmBig : Window {
    void Layout() override { setSize(500, 400); }
};
// A frameless box shown at the start, as the splash is.
struct dlgSplash : Window {
    void Layout() override {
        frame = Frame::PlainBox;
        setSize(300, 200);
    }
};

TEST_F(WindowTest, TheFirstWindowOfAClassOpensOverTheWindowItTakesThePlaceOf) {
    frmGame* game = Window::instance<frmGame>();
    game->widget()->move(300, 250);
    frmBig* next = Window::instance<frmBig>(); // shown by its build, the game still up
    expectCentredOver(next->widget(), game->widget());
    game->Close();

    // Moved by the player, it comes back where it was left, wherever the game stands.
    next->widget()->move(40, 60);
    next->Close();
    plat::flushClosedWindows();
    game = Window::instance<frmGame>();
    game->widget()->move(300, 300);
    EXPECT_EQ(Window::instance<frmBig>()->widget()->pos(), QPoint(40, 60));
    Window::existing<frmBig>()->Close();
    Window::forgetPlaces();

    // Over a window near the screen's corner, it opens whole on the screen.
    const QRect screen = game->widget()->screen()->availableGeometry();
    game->widget()->move(screen.right() - 110, screen.bottom() - 90);
    next = Window::instance<frmBig>();
    const QRect f = next->widget()->frameGeometry();
    EXPECT_EQ(f.bottomRight(), screen.bottomRight());
    next->Close();
    game->Close();

    // Over a box (the launcher over the splash) it opens where the window manager puts it.
    Window::instance<dlgSplash>();
    dlgProgress* plain = Window::instance<dlgProgress>();
    const QPoint before = plain->widget()->pos();
    plain->Show();
    EXPECT_EQ(plain->widget()->pos(), before);
}

// Statistics a game gives way to: they stand in for it while they are up.
struct frmStats : Window {
    void Layout() override {
        setSize(300, 200);
        standsIn = true;
    }
};

TEST_F(WindowTest, AStandInOpensOverItsGameEachTimeUntilThePlayerMovesIt) {
    frmGame* game = Window::instance<frmGame>();
    game->setSize(400, 300);
    // Wherever the game stands when they open, built again or shown again, the statistics open
    // over it; the game comes back where it was left.
    const struct {
        QPoint game;
        bool builtAgain;
    } openings[] = {{{300, 250}, true}, {{60, 40}, true}, {{200, 120}, false}, {{350, 200}, false}};
    frmStats* stats = nullptr;
    for (const auto& o : openings) {
        SCOPED_TRACE(testing::Message() << o.game.x() << "," << o.game.y() << (o.builtAgain ? " built" : " shown"));
        game->widget()->move(o.game);
        if (o.builtAgain || !stats) stats = Window::instance<frmStats>();
        else stats->Show();
        expectCentredOver(stats->widget(), game->widget());
        game->Hide();
        if (o.builtAgain) {
            stats->Close();
            plat::flushClosedWindows();
            stats = nullptr;
        } else stats->Hide();
        game->Show();
        EXPECT_EQ(game->widget()->pos(), o.game);
    }
    // Over a game near the screen's corner, they open whole on the screen.
    const QRect screen = game->widget()->screen()->availableGeometry();
    game->widget()->move(screen.right() - 150, screen.bottom() - 120);
    stats->Show();
    EXPECT_EQ(stats->widget()->frameGeometry().bottomRight(), screen.bottomRight());
    stats->Close();
    plat::flushClosedWindows();

    // Moved by the player, they come back where they were left, built again or shown again,
    // until the player moves them again.
    game->widget()->move(300, 250);
    Window::instance<frmStats>()->widget()->move(40, 60);
    Window::existing<frmStats>()->Close();
    plat::flushClosedWindows();
    for (const QPoint elsewhere : {QPoint(100, 100), QPoint(350, 200)}) {
        game->widget()->move(elsewhere);
        stats = Window::instance<frmStats>();
        EXPECT_EQ(stats->widget()->pos(), QPoint(40, 60));
        stats->Hide();
        stats->Show();
        EXPECT_EQ(stats->widget()->pos(), QPoint(40, 60));
        stats->Close();
        plat::flushClosedWindows();
    }
    stats = Window::instance<frmStats>();
    stats->widget()->move(70, 90);
    stats->Hide();
    stats->Show();
    EXPECT_EQ(stats->widget()->pos(), QPoint(70, 90));
}

// A window that greets from its open event, as a game does on the first visit.
struct frmWelcome : Window {
    void Layout() override { setSize(300, 200); }
    void Event_Open() override { MsgBox("Welcome!"); }
};

TEST_F(WindowTest, BoxesOpenOverTheWindowInFront) {
    frmDoc* doc = Window::instance<frmDoc>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == doc->widget(); }, 2000));
    answer(1);
    frmWelcome* welcome = Window::instance<frmWelcome>(); // Qt still has the older one active
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].over, welcome);
    answer(1);
    MsgBox("Just after another box.");
    EXPECT_EQ(boxes[1].over, welcome);
    Window::setModalResponder([this](Window* dlg) {
        answer(1);
        MsgBox("From the dialog.");
        EXPECT_EQ(boxes.back().over, dlg);
        dlg->Close();
    });
    Window::instance<dlgAsk>()->ShowModal();
    Window::setModalResponder(nullptr);
    answer(1);
    MsgBox("After the dialog.");
    EXPECT_EQ(boxes.back().over, welcome);
    welcome->Close();
    doc->Close();
    answer(1);
    MsgBox("No window of ours.");
    EXPECT_EQ(boxes.back().over, nullptr);
}

TEST_F(WindowTest, ARealBoxStandsCentredOverItsWindow) {
    frmDoc* doc = Window::instance<frmDoc>();
    doc->setSize(500, 400);
    doc->widget()->move(150, 120);
    clearMsgBoxResponder();
    setTestMode(false);
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen) return;
        seen = true;
        expectCentredOver(box, doc->widget());
        box->done(0);
    });
    poll.start();
    QTimer::singleShot(5000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close(); // never left waiting
    });
    MsgBox("A box of several lines.\nIts frame is centred, title bar and all.", 64, "Title");
    testsupport::installGlobal();
    EXPECT_TRUE(seen);
}

// The keyboard goes back to the window a progress box was shown over when it hides, and to the
// window a dialog came from when it closes; a window that goes without it leaves it alone.
TEST_F(WindowTest, AWindowShownForAMomentHandsTheKeyboardBack) {
    frmDoc* game = Window::instance<frmDoc>();
    dlgAsk* stats = Window::instance<dlgAsk>();
    stats->Show();
    EXPECT_EQ(Window::active(), stats);
    dlgProgress* progress = Window::instance<dlgProgress>();
    for (int round = 0; round < 2; ++round) {
        progress->Show();
        EXPECT_EQ(Window::active(), progress);
        progress->Hide();
        EXPECT_EQ(Window::active(), stats) << round;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == stats->widget(); }, 2000));
    stats->Close();
    EXPECT_EQ(Window::active(), game);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == game->widget(); }, 2000));

    frmGame* other = Window::instance<frmGame>();
    progress->Show();
    QApplication::setActiveWindow(other->widget()); // the player clicks another window meanwhile
    EXPECT_EQ(Window::active(), other);
    progress->Hide();
    EXPECT_EQ(Window::active(), other);
    // The window it was shown over gone, the one in front takes it.
    progress->Show();
    other->Close();
    progress->Close();
    EXPECT_EQ(Window::active(), game);
}

struct MenuTest : testsupport::AppTest {
    void SetUp() override {
        AppTest::SetUp();
        MenuBar::resetAll();
    }
    void TearDown() override {
        AppTest::TearDown();
        MenuBar::resetAll();
    }
};

TEST_F(MenuTest, CheckMarkOutlivesTheWindowAndHandlersAreBoundByName) {
    frmGame* w = Window::instance<frmGame>();
    EXPECT_TRUE(w->triggerMenu("mnuAuto"));
    EXPECT_TRUE(w->triggerMenu("mnuSwitch", 2));
    EXPECT_FALSE(w->triggerMenu("mnuManual")); // disabled, not auto-enabled
    EXPECT_FALSE(w->triggerMenu("mnuNothing"));
    EXPECT_EQ(w->ran, (std::vector<QString>{"auto", "switch 2"}));
    w->Close();
    frmGame* again = Window::instance<frmGame>();
    EXPECT_EQ(again->menuBar(), gameMenu());
    EXPECT_TRUE(again->menuBar()->item("mnuAuto")->Checked());
    // The Qt menu shown by the new window carries the check mark too.
    QAction* shown = nullptr;
    for (QAction* a : again->widget()->findChildren<QAction*>())
        if (a->text() == "&Auto Play") shown = a;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isChecked());
    EXPECT_EQ(shown->shortcut(), QKeySequence("Ctrl+P"));
}

TEST_F(MenuTest, ChosenActionKeepsTheModelsCheckMarkAndShortcutComesBeforeKeyDown) {
    frmGame* w = Window::instance<frmGame>();
    typeKey(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w->ran, std::vector<QString>{"auto"});
    EXPECT_TRUE(w->menuBar()->item("mnuAuto")->Checked());
    for (QAction* a : w->widget()->findChildren<QAction*>())
        if (a->text() == "Game 1") a->trigger();
    typeKey(w, Qt::Key_P); // plain P is a key, not the shortcut
    EXPECT_EQ(w->ran, (std::vector<QString>{"auto", "switch 1", "key p"}));
}

TEST_F(MenuTest, MenuBarLeftWithTheFocusPassesPlainKeysToTheWindow) {
    // After its menus close the bar may keep the focus with no title lit: a letter must not
    // open the Game menu by its mnemonic but reach the window.
    frmGame* w = Window::instance<frmGame>();
    w->Show();
    auto* bar = w->widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_G);
    EXPECT_EQ(w->ran, (std::vector<QString>{"key g"}));
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(bar->hasFocus());
}

// The window shown and in front; its Qt menu bar.
QMenuBar* frontBar(Window* w) {
    w->Show();
    QApplication::setActiveWindow(w->widget());
    return w->widget()->findChild<QMenuBar*>();
}

// A press and release on the Game title, as the player opens (or closes) its menu with the mouse.
QMenu* clickGameTitle(QMenuBar* bar) {
    QAction* title = bar->actions().front();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    return QMenu::menuInAction(title);
}

TEST_F(MenuTest, MenuOpenedWithTheMouseAndClosedWithEscapeGivesTheKeysBack) {
    frmGame* w = Window::instance<frmGame>();
    QMenuBar* bar = frontBar(w);
    QMenu* game = clickGameTitle(bar);
    ASSERT_TRUE(game->isVisible());
    QTest::keyClick(game, Qt::Key_Escape);
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(bar->hasFocus());
    // Return would open the menu again from a lit title, and G by its letter.
    typeKey(w, Qt::Key_Return);
    typeKey(w, Qt::Key_G);
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(w->ran, (std::vector<QString>{"key \r", "key g"}));
}

// A window whose keys go to its controls, with a menu bar: a results window and its date pop-up.
struct frmDates : Window {
    PopupMenu* popDate = nullptr;
    void Layout() override {
        installMenuBar(gameMenu());
        setSize(160, 60);
    }
    void CreateControls() override {
        popDate = make<PopupMenu>("popDate");
        popDate->Left = 10, popDate->Top = 10, popDate->Width = 120, popDate->Height = 20;
        for (const char* row : {"May 1", "May 2", "May 3"}) popDate->AddRow(row);
        popDate->setListIndex(0);
    }
};

TEST_F(MenuTest, KeysGoBackToTheControlThatHadThemAsTheMouseOpenedTheMenu) {
    frmDates* w = Window::instance<frmDates>();
    QMenuBar* bar = frontBar(w);
    ASSERT_EQ(w->focusedControl(), w->popDate);
    QTest::keyClick(clickGameTitle(bar), Qt::Key_Escape);
    EXPECT_TRUE(w->popDate->widget()->hasFocus());
    typeKey(w, Qt::Key_Down);
    EXPECT_EQ(w->popDate->ListIndex(), 1);
}

TEST_F(MenuTest, ChoiceFromAMenuOpenedWithTheMouseLeavesTheKeysWithTheWindow) {
    frmGame* w = Window::instance<frmGame>();
    QMenuBar* bar = frontBar(w);
    QMenu* game = clickGameTitle(bar);
    ASSERT_TRUE(game->isVisible());
    QAction* second = nullptr;
    for (QAction* a : game->actions())
        if (a->text() == "Game 1") second = a;
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(second).center());
    EXPECT_FALSE(game->isVisible());
    typeKey(w, Qt::Key_Return);
    EXPECT_EQ(w->ran, (std::vector<QString>{"switch 1", "key \r"}));
}

TEST_F(MenuTest, MenuReachedFromTheKeyboardWalksBackToTheBarOnEscape) {
    frmGame* w = Window::instance<frmGame>();
    QMenuBar* bar = frontBar(w);
    // A menu opened with the mouse first, closed by a second click on its title: the way it
    // opened must not carry over to the menu the keys open next.
    QMenu* game = clickGameTitle(bar);
    clickGameTitle(bar);
    ASSERT_FALSE(game->isVisible());
    typeKey(w, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(game->isVisible());
    QTest::keyClick(game, Qt::Key_Escape);
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    EXPECT_TRUE(bar->hasFocus());
    typeKey(w, Qt::Key_Return); // opens it again from the lit title
    EXPECT_TRUE(game->isVisible());
    QTest::keyClick(game, Qt::Key_Escape);
    typeKey(w, Qt::Key_Escape); // the second Escape leaves the bar
    EXPECT_EQ(bar->activeAction(), nullptr);
    typeKey(w, Qt::Key_G);
    EXPECT_EQ(w->ran, std::vector<QString>{"key g"});
}

// A bar of three titles, the first with a submenu, for walks across the titles with the arrows.
MenuBar* walkMenu() {
    return MenuBar::shared("mnuWalk", [](MenuBar& b) {
        MenuItem* game = b.addMenu("mnuFile", "&Game");
        game->add("mnuAuto", "&Auto Play");
        MenuItem* pick = game->add("mnuPick", "&Switch");
        for (int i = 0; i < 2; ++i) pick->add("mnuSwitch", QString("Game %1").arg(i), {}, i);
        b.addMenu("mnuOptions", "&Options")->add("mnuManual", "&Manual");
        b.addMenu("mnuHelp", "&Help")->add("mnuSwitch", "Game 2", {}, 2);
    });
}

struct frmWalk : frmGame {
    void Layout() override {
        installMenuBar(walkMenu());
        setSize(320, 60);
    }
};

// A key as the keyboard gives it, through the window's native window: Qt hands it to the open
// menu while one is up, else to the window's widget with the focus.
void press(Window* w, int key, int mods = 0) {
    QTest::keyClick(w->widget()->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(mods));
}

TEST_F(MenuTest, ArrowsOnAMenuWalkKeepTheWayItBegan) {
    // A menu passes the keys it has no use for (Left and Right on an item without a submenu,
    // a letter no item has) on to its bar: the walk they make is still the mouse's, or the
    // keyboard's, as it began.
    enum Opener { Click, AltLetter };
    constexpr int Right = Qt::Key_Right, Left = Qt::Key_Left, Down = Qt::Key_Down;
    struct Walk {
        const char* name;
        Opener by;
        int title; // the title opened
        std::vector<int> keys;
        const char* endsIn; // the title whose menu the keys leave open
    };
    const Walk walks[] = {
        {"click, Right", Click, 0, {Right}, "&Options"},
        {"click the middle title, Right", Click, 1, {Right}, "&Help"},
        {"click the last title, Right round to the first", Click, 2, {Right}, "&Game"},
        {"click the last title, Left", Click, 2, {Left}, "&Options"},
        {"click the middle title, Left", Click, 1, {Left}, "&Game"},
        {"click, Left round to the last", Click, 0, {Left}, "&Help"},
        {"click, Right, Right", Click, 0, {Right, Right}, "&Help"},
        {"click, Down to an item, Right", Click, 0, {Down, Right}, "&Options"},
        {"click, a letter no item has", Click, 0, {Qt::Key_X}, "&Game"},
        {"click, Right into the submenu, Right", Click, 0, {Down, Down, Right, Right}, "&Options"},
        {"click, Right into the submenu, Left", Click, 0, {Down, Down, Right, Left}, "&Game"},
        {"Alt+G, Right", AltLetter, 0, {Right}, "&Options"},
        {"Alt+H, Left", AltLetter, 2, {Left}, "&Options"},
        {"Alt+G, Right into the submenu, Right", AltLetter, 0, {Down, Right, Right}, "&Options"},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        frmWalk* w = Window::instance<frmWalk>();
        QMenuBar* bar = frontBar(w);
        QAction* title = bar->actions().at(walk.title);
        if (walk.by == Click) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        else press(w, QKeySequence::mnemonic(title->text())[0].key(), Qt::AltModifier);
        for (int key : walk.keys) press(w, key);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr);
        ASSERT_EQ(open->title(), walk.endsIn);
        QAction* lastTitle = open->menuAction();
        press(w, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (walk.by == Click) { // the keys are the window's again
            EXPECT_EQ(bar->activeAction(), nullptr);
            EXPECT_FALSE(bar->hasFocus());
            press(w, Qt::Key_Return);
            press(w, Qt::Key_G);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(w->ran, (std::vector<QString>{"key \r", "key g"}));
        } else { // back on the bar, the last title lit; Return opens its menu again
            EXPECT_EQ(bar->activeAction(), lastTitle);
            EXPECT_TRUE(bar->hasFocus());
            press(w, Qt::Key_Return);
            EXPECT_EQ(QApplication::activePopupWidget(), QMenu::menuInAction(lastTitle));
            EXPECT_TRUE(w->ran.empty());
            press(w, Qt::Key_Escape); // to the bar, and off it
            press(w, Qt::Key_Escape);
        }
        w->Close();
        plat::flushClosedWindows();
    }
}

TEST(MenuShortcut, CommandKeysBecomeControlKeys) {
    EXPECT_EQ(toQtShortcut("Cmd+X"), "Ctrl+X");
    EXPECT_EQ(toQtShortcut("Cmd+Shift+["), "Ctrl+Shift+[");
    EXPECT_EQ(toQtShortcut("Cmd++"), "Ctrl++");
    EXPECT_EQ(toQtShortcut(""), "");
}

// ---- keys

TEST(KeyText, KeysGiveTheirTexts) {
    struct Row {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        QString expect;
    };
    const Row rows[] = {
        {Qt::Key_Return, {}, "\r", QString(QChar(13))},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", QString(QChar(3))},
        {Qt::Key_Escape, {}, "\x1b", QString(QChar(27))},
        {Qt::Key_Tab, {}, "\t", QString(QChar(9))},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", QString(QChar(9))},
        {Qt::Key_Backspace, {}, "\b", QString(QChar(8))},
        {Qt::Key_Delete, {}, "", QString(QChar(127))},
        {Qt::Key_Left, {}, "", QString(QChar(28))},
        {Qt::Key_Right, {}, "", QString(QChar(29))},
        {Qt::Key_Up, {}, "", QString(QChar(30))},
        {Qt::Key_Down, {}, "", QString(QChar(31))},
        {Qt::Key_Dead_Grave, {}, "", "`"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
    };
    for (const Row& r : rows) {
        QKeyEvent e(QEvent::KeyPress, r.key, r.mods, r.text);
        EXPECT_EQ(Keyboard::keyText(&e), r.expect) << "key " << std::hex << r.key;
    }
}

struct frmKeys : Window {
    std::vector<QString> keys;
    bool eat = false;
    bool arrowHeld = false;
    PushButton* cmdGo = nullptr;
    TextField* txtName = nullptr;
    int pushes = 0;
    void Layout() override { setSize(200, 100); }
    void CreateControls() override {
        cmdGo = make<PushButton>("cmdGo");
        cmdGo->Default = true;
        cmdGo->Action = [this] { ++pushes; };
        txtName = make<TextField>("txtName");
        txtName->Left = 10;
        txtName->Top = 40;
        txtName->Width = 100;
        txtName->Height = 22;
        txtName->LimitText = 3;
    }
    std::vector<bool> repeats;
    bool Event_KeyDown(const QString& key) override {
        keys.push_back(key);
        arrowHeld = Keyboard::AsyncKeyDown(Keyboard::Up);
        repeats.push_back(Keyboard::AutoRepeat());
        return eat;
    }
};

TEST_F(WindowTest, TabArrowsAndReturnReachTheWindowAndReturnPressesTheDefaultButton) {
    frmKeys* w = Window::instance<frmKeys>();
    typeKey(w, Qt::Key_Tab);
    typeKey(w, Qt::Key_Up);
    EXPECT_TRUE(w->arrowHeld); // held while its KeyDown runs
    EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::Up));
    typeKey(w, Qt::Key_Return);
    EXPECT_EQ(w->keys, (std::vector<QString>{QString(QChar(9)), QString(QChar(30)), QString(QChar(13))}));
    EXPECT_EQ(w->pushes, 1);
    w->eat = true; // KeyDown answering true keeps the button up
    typeKey(w, Qt::Key_Return);
    EXPECT_EQ(w->pushes, 1);
}

TEST_F(WindowTest, AKeyHeldDownTellsItsAutoRepeatsFromAFreshPress) {
    frmKeys* w = Window::instance<frmKeys>();
    w->Show();
    auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent e(type, Qt::Key_Up, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(static_cast<QWidget*>(w->surface()), &e);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 2; ++i) { // a window system's repeats: a release and a press each
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_FALSE(Keyboard::AutoRepeat());
    send(QEvent::KeyPress, false);
    EXPECT_EQ(w->repeats, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(w->keys.size(), 4u);
}

TEST_F(WindowTest, TextFieldTakesTypingUpToItsLimitButCodeWritesPastIt) {
    frmKeys* w = Window::instance<frmKeys>();
    int changes = 0;
    w->txtName->TextChange = [&] { ++changes; };
    w->txtName->SetFocus();
    for (int k : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D}) typeKey(w, k);
    EXPECT_EQ(w->txtName->Text(), "abc");
    EXPECT_TRUE(w->keys.empty()); // typing went to the field
    w->txtName->setText("longer name");
    EXPECT_EQ(w->txtName->Text(), "longer name");
    EXPECT_EQ(changes, 4);
}

TEST_F(WindowTest, TextFieldKeyDownSeesTypedKeysAndCommittedDeadKeysFirst) {
    frmKeys* w = Window::instance<frmKeys>();
    std::vector<QString> seen;
    w->txtName->LimitText = 0;
    w->txtName->KeyDown = [&](const QString& k) {
        seen.push_back(k);
        return k == "x";
    };
    w->txtName->SetFocus();
    typeKey(w, Qt::Key_X); // eaten
    typeKey(w, Qt::Key_Y);
    QInputMethodEvent commit;
    commit.setCommitString("`");
    QCoreApplication::sendEvent(w->txtName->widget(), &commit);
    EXPECT_EQ(seen, (std::vector<QString>{"x", "y", "`"}));
    EXPECT_EQ(w->txtName->Text(), "y`");
}

struct frmAsk : Window {
    TextField* txtName = nullptr;
    void Layout() override { setSize(200, 100); }
    void CreateControls() override {
        txtName = make<TextField>("txtName");
        txtName->Left = 10;
        txtName->Top = 40;
        txtName->Width = 100;
        txtName->Height = 22;
    }
    void Event_Open() override { txtName->SetFocus(); }
};

TEST_F(WindowTest, ShowingAWindowKeepsTheFieldItsOpenEventFocused) {
    // A dialog opened from another window is shown by its caller after its open event.
    frmKeys* behind = Window::instance<frmKeys>();
    behind->Show();
    QCoreApplication::processEvents();
    frmAsk* ask = Window::instance<frmAsk>();
    ask->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ask->widget()->focusWidget(), ask->txtName->widget());
    typeKey(ask, Qt::Key_A);
    EXPECT_EQ(ask->txtName->Text(), "a");
}

} // namespace

namespace {

// A window with one control that takes presses and listens for a lost release, and one that
// takes presses without listening.
struct frmHold : Window {
    Canvas* listener = nullptr;
    Canvas* deaf = nullptr;
    int lost = 0, ups = 0;
    void Layout() override { setSize(200, 100); }
    void CreateControls() override {
        listener = make<Canvas>("cnvListener");
        listener->Left = 0;
        listener->Top = 0;
        listener->Width = 50;
        listener->Height = 50;
        listener->MouseDown = [](int, int) { return true; };
        listener->MouseUp = [this](int, int) { ++ups; };
        listener->PressLost = [this] { ++lost; };
        deaf = make<Canvas>("cnvDeaf");
        deaf->Left = 100;
        deaf->Top = 0;
        deaf->Width = 50;
        deaf->Height = 50;
        deaf->MouseDown = [](int, int) { return true; };
        deaf->MouseUp = [this](int, int) { ++ups; };
    }
};

TEST_F(WindowTest, APressThatLosesItsReleaseIsDroppedAndItsControlTold) {
    struct Case {
        const char* what;
        std::function<void(frmHold*)> happen;
    };
    // clang-format off
    const Case cases[] = {
        {"the window hides", [](frmHold* w) { w->Hide(); }},
        {"a message box", [this](frmHold*) { answer(1); MsgBox("Sure?", 1, "T"); }},
        {"a modal dialog waits", [](frmHold*) {
             Window::setModalResponder([](Window* d) { d->Close(); });
             Window::instance<dlgAsk>()->ShowModal();
             Window::setModalResponder(nullptr);
         }},
        {"a modal frame is shown", [](frmHold*) { Window::instance<dlgAsk>()->Show(); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmHold* w = Window::instance<frmHold>();
        w->Show();
        w->mousePress(10, 10);
        ASSERT_EQ(w->pressed(), w->listener);
        c.happen(w);
        EXPECT_EQ(w->lost, 1);
        EXPECT_EQ(w->pressed(), nullptr);
        w->mouseRelease(10, 10);
        EXPECT_EQ(w->ups, 0) << "no release follows a dropped press";
        w->Show();
        w->mousePress(10, 10);
        EXPECT_EQ(w->pressed(), w->listener) << "the next press is taken";
        w->mouseRelease(10, 10);
        EXPECT_EQ(w->ups, 1);
        if (auto* d = Window::existing<dlgAsk>()) d->Close();
        w->Close();
    }
    // A control that does not listen keeps its press until its release.
    frmHold* w = Window::instance<frmHold>();
    w->mousePress(110, 10);
    w->Hide();
    EXPECT_EQ(w->pressed(), w->deaf);
    w->mouseRelease(110, 10);
    EXPECT_EQ(w->ups, 1);
}

} // namespace

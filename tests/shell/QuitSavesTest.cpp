// A quit on a disk that refuses the settings: one box before the program ends, whichever
// window asked and however many windows close, even when the settings were told before; and
// a quit from a signal, which has nobody to answer a box, writes the loss on the error output,
// once, however many requests come. A quit that meets the settings' lock held throughout ends
// after one wait in all. With only the launcher up, a quit from outside writes what the
// launcher's Quit writes. The instrument chooser, whose every way out keeps its choice, keeps
// it at a quit from outside too.
#include "ShellTest.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/SaveNotice.h"
#include "shell/Startup.h"
#include "shell/dlgInstrumentSelect.h"
#include "shell/modActions.h"
#include "street/frmStrollway.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using shelltest::ShellTest;

namespace {

const QString kSettings = QString::fromUtf8(saves::kSettingsLost);
const QString kAbandon = QStringLiteral("Abandon your current game?");

class QuitSaves : public ShellTest {
protected:
    void TearDown() override {
        disk.reset();
        plat::Signals::uninstall();
        ShellTest::TearDown();
    }
    // The program started afresh, its launcher up and the street game open from it, with a
    // setting changed that nothing has written yet.
    void begin() {
        saves::reset();
        boxes.clear();
        modVars::ResetAll();
        m = launcher();
        ASSERT_NE(m, nullptr);
        m->triggerMenu(QStringLiteral("mnuGameSelect"), 0);
        street = frmStrollway::existing();
        ASSERT_NE(street, nullptr);
        street->triggerMenu(QStringLiteral("mnuSwySpeed"), 1);
    }
    void startStreetGame() {
        testsupport::click(street, street->cnvGo, 5, 5);
        ASSERT_TRUE(street->bSwyGameOn);
    }
    // The settings lost once before the quit, and told then.
    void tellSettingsBefore() {
        testsupport::FullDisk full;
        answer(1);
        street->triggerMenu(QStringLiteral("mnuSwyAnim"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kSettings);
    }
    // The other three games opened from the launcher too.
    void openEveryGame() {
        answer(1); // the interval game's welcome
        for (int g = 1; g < 4; ++g) m->triggerMenu(QStringLiteral("mnuGameSelect"), g);
        for (int g = 0; g < 4; ++g) ASSERT_NE(modActions::ExistingGameWindow(g), nullptr) << g;
        boxes.clear();
    }
    // `quit` from the event loop, as a player's quit comes: the loop's exit code once it ends,
    // 1 when it has not ended within `limitMs`.
    static int quitFromTheLoop(const std::function<void()>& quit, int limitMs) {
        QTimer::singleShot(0, quit);
        QTimer guard; // only a quit that does not end the loop waits for it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(limitMs);
        return QApplication::exec();
    }
    bool everythingClosed() const {
        const auto open = plat::Window::openWindows();
        return std::all_of(open.begin(), open.end(), [](plat::Window* x) { return x->isClosed(); });
    }
    frmMain* m = nullptr;
    frmStrollway* street = nullptr;
    std::optional<testsupport::FullDisk> disk;
};

} // namespace

TEST_F(QuitSaves, AQuitOnAFullDiskTellsTheSettingsOnceBeforeTheProgramEnds) {
    struct Case {
        const char* what;
        bool toldBefore, gameOn;
        std::function<void()> quit;
        bool everyGame = false; // the other three games open too, each with its files written
    };
    const Case table[] = {
        {"the launcher's Quit", false, false, [this] { m->triggerMenu(QStringLiteral("mnuMainQuit")); }},
        {"the launcher's Quit, the settings told before", true, false,
         [this] { m->triggerMenu(QStringLiteral("mnuMainQuit")); }},
        {"the launcher closed by the window manager", true, false, [this] { m->widget()->close(); }},
        {"the launcher's Quit, every game open", true, false, [this] { m->triggerMenu(QStringLiteral("mnuMainQuit")); },
         true},
        {"the street game's Quit during a game", true, true,
         [this] { street->triggerMenu(QStringLiteral("mnuSwyQuit")); }},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        begin();
        if (c.everyGame) openEveryGame();
        if (c.gameOn) startStreetGame();
        if (c.toldBefore) tellSettingsBefore();
        const size_t before = boxes.size();
        const auto files = testsupport::folderFiles(prefs());
        const int quits = modActions::quitCount();
        disk.emplace();
        if (c.gameOn) answer(1); // abandon the game
        answer(1);
        EXPECT_EQ(quitFromTheLoop(c.quit, 5000), 0);
        disk.reset();
        EXPECT_EQ(modActions::quitCount(), quits + 1);
        EXPECT_TRUE(everythingClosed());
        std::vector<QString> told;
        for (size_t i = before; i < boxes.size(); ++i) told.push_back(boxes[i].text);
        const std::vector<QString> want =
            c.gameOn ? std::vector<QString>{kAbandon, kSettings} : std::vector<QString>{kSettings};
        EXPECT_EQ(told, want) << "the closes of the windows add nothing";
        EXPECT_EQ(boxes.back().code, 0);
        EXPECT_EQ(boxes.back().title, QString());
        EXPECT_EQ(testsupport::folderFiles(prefs()), files);
    }
}

TEST_F(QuitSaves, AQuitFromASignalWritesTheLossOnTheErrorOutputAndShowsNoBox) {
    begin();
    startStreetGame();
    tellSettingsBefore();
    const auto files = testsupport::folderFiles(prefs());
    const int quits = modActions::quitCount();
    shell::quitOnSignals();
    testsupport::ErrorOutput errors;
    disk.emplace();
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGHUP), 0); // as a session's end sends them
    ASSERT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 2000));
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    disk.reset();
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(everythingClosed());
    EXPECT_EQ(boxes.size(), 1u) << "no box but the one before";
    EXPECT_EQ(errors.lines, std::vector<QString>{kSettings});
    EXPECT_EQ(testsupport::folderFiles(prefs()), files);
}

// Another copy holds the settings' lock (the lock of their temporary file) throughout the quit,
// a copy stopped in the middle of a save or a backup tool: the quit's own write of the settings
// and every game window's close after it meet it, and all of them together wait the lock's
// limit once, so the quit ends well within the patience after which a further request would
// end the program at once. The settings are told lost once, their file as it was.
TEST_F(QuitSaves, AQuitWithTheSettingsLockHeldThroughoutWaitsTheLimitOnceInAll) {
    struct Case {
        const char* what;
        bool everyGame, fromOutside;
    };
    const Case table[] = {
        {"the street game's Quit during a game", false, false},
        {"a request from outside with every game open", true, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        begin();
        if (c.everyGame) openEveryGame();
        else startStreetGame();
        modVars::bSwyAnimOff = !modVars::bSwyAnimOff; // settings the file does not hold yet
        const QByteArray temporary = QFile::encodeName(plat::temporaryPath(plat::Folders::prefFile("QRVPrefs7")));
        const int held = ::open(temporary.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const auto files = testsupport::folderFiles(prefs());
        const int quits = modActions::quitCount();
        testsupport::ErrorOutput errors;
        QElapsedTimer quit;
        quit.start();
        if (c.fromOutside) {
            shell::quitOnSignals();
            ASSERT_EQ(::raise(SIGTERM), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 20000));
        } else {
            answer(1); // abandon the game
            answer(1);
            EXPECT_EQ(quitFromTheLoop([this] { street->triggerMenu(QStringLiteral("mnuSwyQuit")); }, 20000), 0);
        }
        const qint64 ms = quit.elapsed();
        std::printf("[   NOTE   ] %s: the quit took %lld ms\n", c.what, static_cast<long long>(ms));
        EXPECT_GE(ms, plat::kLockWaitMs) << "the held lock was waited for";
        EXPECT_LT(ms, 2 * plat::kLockWaitMs) << "and only once";
        EXPECT_EQ(modActions::quitCount(), quits + 1);
        EXPECT_TRUE(everythingClosed());
        std::vector<QString> told;
        for (const auto& b : boxes) told.push_back(b.text);
        const std::vector<QString> lost{kSettings};
        if (c.fromOutside) {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(errors.lines, lost);
        } else {
            EXPECT_EQ(told, (std::vector<QString>{kAbandon, kSettings}));
            EXPECT_TRUE(errors.lines.empty());
        }
        EXPECT_EQ(testsupport::folderFiles(prefs()), files);
        ::close(held);
        plat::Signals::uninstall();
    }
}

// With only the launcher up, as a first run's start-up leaves it, every way out writes the same
// files: the launcher's Quit, its frame's close and a request from outside. Start-up wrote the
// first settings file before it turned on the pool of random instruments' first and 25th
// entries (bytes 49 and 73); every quit writes them as they are now. A request while the splash
// shows, before the launcher, writes nothing.
TEST_F(QuitSaves, WithOnlyTheLauncherUpEveryWayOutWritesTheSameFiles) {
    const QString settings = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    auto firstRun = [&] {
        QDir(prefs()).removeRecursively();
        saves::reset();
        modVars::ResetAll();
        boxes.clear();
    };
    struct Way {
        const char* what;
        std::function<void()> quit;
    };
    const Way ways[] = {
        {"the launcher's Quit", [this] { m->triggerMenu(QStringLiteral("mnuMainQuit")); }},
        {"the launcher's frame closed", [this] { m->widget()->close(); }},
        {"a request from outside",
         [] {
             shell::quitOnSignals();
             ASSERT_EQ(::raise(SIGTERM), 0);
         }},
    };
    std::vector<std::map<QString, QByteArray>> left;
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        firstRun();
        m = launcher();
        ASSERT_NE(m, nullptr);
        const QByteArray startUp = testsupport::readAll(settings);
        ASSERT_EQ(startUp.size(), 564);
        EXPECT_EQ(startUp[49], 0);
        EXPECT_EQ(startUp[73], 0);
        const int quits = modActions::quitCount();
        w.quit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 5000));
        EXPECT_TRUE(everythingClosed());
        EXPECT_TRUE(boxes.empty());
        const QByteArray after = testsupport::readAll(settings);
        ASSERT_EQ(after.size(), 564);
        EXPECT_EQ(after[49], 1);
        EXPECT_EQ(after[73], 1);
        left.push_back(testsupport::folderFiles(prefs()));
        plat::Signals::uninstall();
    }
    EXPECT_EQ(left[1], left[0]);
    EXPECT_EQ(left[2], left[0]);

    SCOPED_TRACE("a request while the splash shows");
    firstRun();
    startUp();
    const auto files = testsupport::folderFiles(prefs());
    const int quits = modActions::quitCount();
    shell::quitOnSignals();
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 5000));
    EXPECT_EQ(testsupport::folderFiles(prefs()), files);
}

TEST_F(QuitSaves, AnInstrumentChosenInTheOpenChooserIsKeptByARequestFromOutside) {
    begin();
    const QString file = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    modVars::iSwyInstrument = 1;
    ASSERT_TRUE(saves::SaveSettings());
    const QByteArray before = testsupport::readAll(file);
    auto choose = [&](const std::function<void(dlgInstrumentSelect*)>& out) {
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgInstrumentSelect*>(win);
            ASSERT_NE(d, nullptr);
            d->lstInstruments->setListIndex(40);
            out(d);
            EXPECT_TRUE(d->isClosed());
        });
        street->triggerMenu(QStringLiteral("mnuSwyInst"), 2);
    };
    choose([](dlgInstrumentSelect* d) { d->cmdOK->Push(); });
    ASSERT_EQ(modVars::iSwyInstrument, 41);
    const QByteArray byOk = testsupport::readAll(file);
    ASSERT_NE(byOk, before);

    // The same choice again, ended from outside this time.
    modVars::iSwyInstrument = 1;
    testsupport::writeAll(file, before);
    const int quits = modActions::quitCount();
    shell::quitOnSignals();
    choose([&](dlgInstrumentSelect*) {
        ::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 2000));
    });
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(everythingClosed());
    EXPECT_EQ(testsupport::readAll(file), byOk);
}

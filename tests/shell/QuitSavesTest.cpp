// A quit on a disk that refuses the settings: one box before the program ends, whichever
// window asked and however many windows close, even when the settings were told before; and
// a quit from a signal, which has nobody to answer a box, writes the loss on the error output,
// once, however many requests come. The instrument chooser, whose every way out keeps its
// choice, keeps it at a quit from outside too.
#include "ShellTest.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/SaveNotice.h"
#include "shell/Startup.h"
#include "shell/dlgInstrumentSelect.h"
#include "shell/modActions.h"
#include "street/frmStrollway.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <optional>

using shelltest::ShellTest;

namespace {

const QString kSettings = QString::fromUtf8(saves::kSettingsLost);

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
        if (c.everyGame) {
            answer(1); // the interval game's welcome
            for (int g = 1; g < 4; ++g) m->triggerMenu(QStringLiteral("mnuGameSelect"), g);
            for (int g = 0; g < 4; ++g) ASSERT_NE(modActions::ExistingGameWindow(g), nullptr) << g;
            boxes.clear();
        }
        if (c.gameOn) startStreetGame();
        if (c.toldBefore) tellSettingsBefore();
        const size_t before = boxes.size();
        const auto files = testsupport::folderFiles(prefs());
        const int quits = modActions::quitCount();
        disk.emplace();
        if (c.gameOn) answer(1); // abandon the game
        answer(1);
        // From the event loop, as a player's quit comes; the program ends when it returns.
        QTimer::singleShot(0, c.quit);
        QTimer guard; // only a quit that does not end the loop waits for it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);
        disk.reset();
        EXPECT_EQ(modActions::quitCount(), quits + 1);
        EXPECT_TRUE(everythingClosed());
        std::vector<QString> told;
        for (size_t i = before; i < boxes.size(); ++i) told.push_back(boxes[i].text);
        std::vector<QString> want{kSettings};
        if (c.gameOn) want.insert(want.begin(), QStringLiteral("Abandon your current game?"));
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

// Start-up in order, the first-run files, the version message, and the splash.
#include "ShellTest.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/SingleCopy.h"
#include "shared/modInputOutput.h"
#include "shared/modLookups.h"
#include "shell/Resources.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <map>

using shelltest::ShellTest;

namespace {

class StartupTest : public ShellTest {};

std::vector<int> pool() {
    return std::vector<int>(modVars::iRandomInstruments.begin(), modVars::iRandomInstruments.end());
}

TEST_F(StartupTest, FirstRunCreatesExactlyTheDataFilesAndDefaults) {
    startUp();
    QDir dir(prefs());
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(names, (QStringList{"QRVHarmonyBench0", "QRVHarmonyBench1", "QRVHarmonyBench2", "QRVHarmonyBench3",
                                  "QRVHarmonyBench4", "QRVHarmonyBench5", "QRVPlayers", "QRVPrefs7"}));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(plat::fileLength(dir.filePath(QStringLiteral("QRVHarmonyBench%1").arg(k))), 15) << k;
    EXPECT_EQ(testsupport::readAll(dir.filePath("QRVPlayers")), testsupport::hex("00000000 00000000 08") + "Player 1");
    EXPECT_EQ(plat::fileLength(dir.filePath("QRVPrefs7")), 564);

    EXPECT_EQ(modVars::iCurrentPlayer, 0);
    EXPECT_EQ(modVars::sPlayerNames.UBound(), 0);
    EXPECT_EQ(modVars::sPlayerNames(0), QStringLiteral("Player 1"));
    EXPECT_EQ(modVars::BC, QColor(87, 151, 184));
    EXPECT_EQ(modVars::IntervalLevelNotes(0), 12);
    EXPECT_EQ(modVars::IntervalLevelNotes(11), 7);
    EXPECT_EQ(modVars::bInstrumentRandom.UBound(), 75);
    EXPECT_EQ(pool(), (std::vector<int>{1, 25}));
    EXPECT_FALSE(modVars::sPitchKeys(0).isEmpty());
    EXPECT_FALSE(modVars::sChordKeys(74).isEmpty());
    EXPECT_FALSE(modVars::sPaintKeys(1, 0).isEmpty());

    dlgAbout* splash = dlgAbout::existing();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(splash->BackColor, QColor(87, 151, 184));
    EXPECT_EQ(splash->Width(), 532);
    EXPECT_EQ(splash->Height(), 238);
    EXPECT_EQ(splash->frame, plat::Frame::PlainBox);
    EXPECT_EQ(frmMain::existing(), nullptr);
}

TEST_F(StartupTest, StoredPoolFlagsAreInForceBeforeTheSplash) {
    startUp();
    dlgAbout::existing()->Close();
    for (int r : {0, 5, 24}) modVars::bInstrumentRandom(r) = true;
    modInputOutput::IOPrefs(true);
    for (auto* w : plat::Window::openWindows()) w->Close();
    modVars::ResetAll();

    startUp();
    EXPECT_EQ(pool(), (std::vector<int>{1, 6, 25}));
}

TEST_F(StartupTest, AnotherVersionShowsItsMessageBeforeTheSplash) {
    startUp();
    for (auto* w : plat::Window::openWindows()) w->Close();
    // A preferences file of another version: marker -6.0, the rest as it was.
    const QString file = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    QByteArray bytes = testsupport::readAll(file);
    bytes.replace(0, 8, testsupport::hex("C0 18 00 00 00 00 00 00"));
    testsupport::writeAll(file, bytes);
    modVars::ResetAll();

    bool splashBeforeMessage = true;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        splashBeforeMessage = dlgAbout::existing() != nullptr;
        return 1;
    });
    startUp();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, modInputOutput::VersionMessageText());
    EXPECT_FALSE(splashBeforeMessage);
    EXPECT_NE(dlgAbout::existing(), nullptr);
    EXPECT_FALSE(modVars::sPitchKeys(0).isEmpty());
    EXPECT_FALSE(modVars::sPaintKeys(1, 0).isEmpty());
    EXPECT_EQ(pool(), (std::vector<int>{1, 25}));
    EXPECT_EQ(testsupport::readAll(file), bytes); // left as it was until the next write
}

// A data folder that cannot be made (a plain file stands where its parent should be): one
// message with its path before the splash, then the run goes on as usual, with no further
// word from the writes that fail.
TEST_F(StartupTest, AnUnwritableDataFolderIsToldOnceAtStartUp) {
    testsupport::writeAll(prefs() + "/blocked", "a file, not a folder");
    const QString folder = prefs() + "/blocked/Sonovell";
    plat::Folders::setPreferences(folder);
    bool splashBeforeMessage = true;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        splashBeforeMessage = dlgAbout::existing() != nullptr;
        return 1;
    });
    frmMain* main = launcher();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(folder)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("cannot be saved")));
    EXPECT_EQ(boxes[0].code, 48);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Sonovell"));
    EXPECT_FALSE(splashBeforeMessage);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(modVars::sPlayerNames(0), QStringLiteral("Player 1"));
    EXPECT_FALSE(modVars::sPitchKeys(0).isEmpty());
    modInputOutput::IOPrefs(true);
    modInputOutput::IOPlayers(true);
    EXPECT_EQ(boxes.size(), 1u) << "failed writes add no message";
    EXPECT_FALSE(QFileInfo::exists(folder));
}

class SplashTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startUp();
    }
    int launchersShown() { return frmMain::existing() && frmMain::existing()->Visible() ? 1 : 0; }
};

TEST_F(SplashTest, ClosesItselfAfterFiveSecondsAndShowsTheLauncher) {
    plat::Clock::advance(4999);
    EXPECT_NE(dlgAbout::existing(), nullptr);
    EXPECT_EQ(frmMain::existing(), nullptr);
    plat::Clock::advance(1);
    EXPECT_EQ(dlgAbout::existing(), nullptr);
    EXPECT_EQ(launchersShown(), 1);
    EXPECT_TRUE(modVars::bStarter);
}

TEST_F(SplashTest, AClickClosesItAtOnceAndTheTimerIsGone) {
    plat::Clock::advance(2000);
    dlgAbout* s = dlgAbout::existing();
    s->mousePress(200, 20);
    s->mouseRelease(200, 20);
    EXPECT_EQ(dlgAbout::existing(), nullptr);
    EXPECT_EQ(launchersShown(), 1);
    frmMain::existing()->Hide();
    plat::Clock::advance(5000);
    EXPECT_FALSE(frmMain::existing()->Visible()); // nothing more happened at 5 s
}

TEST_F(SplashTest, AClickOnAPictureClosesItToo) {
    dlgAbout* s = dlgAbout::existing();
    testsupport::click(s, s->cnvForg, 10, 10);
    EXPECT_EQ(dlgAbout::existing(), nullptr);
}

TEST_F(SplashTest, EscapeAndReturnCloseItOtherKeysDoNot) {
    dlgAbout* s = dlgAbout::existing();
    for (const char* k : {"a", " ", "\x03"}) {
        EXPECT_FALSE(s->Event_KeyDown(QString::fromLatin1(k)));
        EXPECT_NE(dlgAbout::existing(), nullptr);
    }
    EXPECT_FALSE(s->Event_KeyDown(QString(QChar(27))));
    EXPECT_EQ(dlgAbout::existing(), nullptr);
    EXPECT_EQ(launchersShown(), 1);
}

TEST_F(SplashTest, ReturnClosesIt) {
    testsupport::key(dlgAbout::existing(), QString(QChar(13)));
    EXPECT_EQ(dlgAbout::existing(), nullptr);
}

TEST_F(SplashTest, TilesSitOverTheirBoxes) {
    dlgAbout* s = dlgAbout::existing();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->cnvInt(i)->Left, 471);
        EXPECT_EQ(s->cnvInt(i)->Top - s->cnvShow(i + 3)->Top, 13);
    }
    EXPECT_EQ(s->cnvInt(0)->Backdrop, imgInt07());
}

TEST_F(SplashTest, LaterAboutBoxHasNoTimerAndLeavesTheLauncherHidden) {
    dlgAbout::existing()->Close();
    frmMain::existing()->Hide(); // as a game does
    dlgAbout* about = dlgAbout::instance();
    dlgAbout::instance()->Show(); // chosen twice: the same box
    EXPECT_EQ(dlgAbout::instance(), about);
    EXPECT_EQ(about->tmrClose->Mode, 0);
    plat::Clock::advance(60000);
    ASSERT_NE(dlgAbout::existing(), nullptr);
    about->keyDown(QString(QChar(13)));
    EXPECT_EQ(dlgAbout::existing(), nullptr);
    EXPECT_FALSE(frmMain::existing()->Visible());
}

// The program itself, run as a child process with a data folder of its own: a request to quit
// (SIGTERM, as a session's end sends it) at start-up ends it with status 0, and the files it
// made are whole; so do further requests right after it (a session's end sends SIGHUP at once
// after SIGTERM, a kill may come twice). The waits are real, and bounded.
class StartupQuitTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    QString data(const QString& name = QString()) const {
        return home + "/Sonovell" + (name.isEmpty() ? QString() : "/" + name);
    }
    void start() { startOn(program, home); }
    // The program, started with its data folder in `configHome`.
    static void startOn(QProcess& p, const QString& configHome) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configHome);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + "/sonovell", QStringList());
        ASSERT_TRUE(p.waitForStarted(5000));
    }
    // Waits until the program has made the file, then a moment more for what follows it.
    bool madeThen(const QString& name, int thenMs) {
        QDeadlineTimer limit(10000);
        while (!QFileInfo::exists(data(name)))
            if (limit.hasExpired() || program.waitForFinished(5)) return false;
        QThread::msleep(thenMs);
        return true;
    }
    // SIGTERM, and `then` (if any) `apartMs` after it.
    void quitAndExpectStatus0(int then = 0, int apartMs = 0) { quitAndExpectStatus0(program, then, apartMs); }
    static void quitAndExpectStatus0(QProcess& p, int then = 0, int apartMs = 0) {
        ASSERT_EQ(::kill(p.processId(), SIGTERM), 0);
        if (then) {
            if (apartMs) QThread::usleep(ulong(apartMs) * 1000);
            ASSERT_EQ(::kill(p.processId(), then), 0);
        }
        ASSERT_TRUE(p.waitForFinished(5000)) << "the program did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    void expectStartUpFilesWhole() {
        EXPECT_EQ(testsupport::readAll(data("QRVPlayers")), testsupport::hex("00000000 00000000 08") + "Player 1");
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(plat::fileLength(data(QStringLiteral("QRVHarmonyBench%1").arg(k))), 15) << k;
        EXPECT_EQ(QDir(data()).entryList(QDir::Files | QDir::Hidden).filter(".new"), QStringList());
    }
    QTemporaryDir config;
    QString home = config.path(); // the XDG_CONFIG_HOME the program is given
    QProcess program;
};

TEST_F(StartupQuitTest, ARequestWhileTheVersionMessageIsUpEndsTheProgram) {
    ASSERT_TRUE(QDir().mkpath(data()));
    const QByteArray other = testsupport::hex("C0 18 00 00 00 00 00 00"); // a preferences file of version 6
    testsupport::writeAll(data("QRVPrefs7"), other);
    start();
    // The message comes up as the preferences are read, right after the player list is made.
    ASSERT_TRUE(madeThen("QRVPlayers", 300));
    quitAndExpectStatus0();
    expectStartUpFilesWhole();
    EXPECT_EQ(testsupport::readAll(data("QRVPrefs7")), other) << "left as it was until the next write";
}

TEST_F(StartupQuitTest, RequestsWhileTheSplashShowsEndTheProgram) {
    struct Case {
        const char* what;
        int then, apartMs;
    };
    const Case table[] = {
        {"SIGTERM", 0, 0},
        {"SIGTERM and at once SIGHUP", SIGHUP, 0},
        {"SIGTERM twice, 3 ms apart", SIGTERM, 3},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        home = config.path() + "/" + c.what; // a first run each time
        start();
        // A first run makes the preferences file last, then the splash shows for five seconds.
        ASSERT_TRUE(madeThen("QRVPrefs7", 300));
        quitAndExpectStatus0(c.then, c.apartMs);
        expectStartUpFilesWhole();
        EXPECT_EQ(plat::fileLength(data("QRVPrefs7")), 564);
    }
}

// One copy per data folder, with the program itself: a second start on a running copy's folder
// hands over and ends, writing nothing; one that cannot reach the copy tells the player and
// writes nothing; copies on two folders run side by side; a killed copy, or an empty lock, stops
// no start.
class OneCopyTest : public StartupQuitTest {
protected:
    void TearDown() override {
        for (QProcess* p : {&second, &third})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        StartupQuitTest::TearDown();
    }
    // Every file of the data folder, by name, with its bytes and time.
    std::map<QString, std::pair<QByteArray, QDateTime>> folderNow() const {
        std::map<QString, std::pair<QByteArray, QDateTime>> files;
        for (const QFileInfo& f : QDir(data()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            files[f.fileName()] = {testsupport::readAll(f.filePath()), f.lastModified()};
        return files;
    }
    QString lock() const { return data(plat::SingleCopy::lockFileName()); }
    // The process whose lock is in the data folder.
    qint64 lockHolder() const { return testsupport::readAll(lock()).split('\n').value(0).toLongLong(); }
    // A second start ends by itself, within the time it gives a running copy to answer.
    static void expectEndsBySelf(QProcess& p) {
        ASSERT_TRUE(p.waitForFinished(plat::SingleCopy::patienceMs() + 5000)) << "the start did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    QProcess second, third;
    QTemporaryDir otherConfig;
};

TEST_F(OneCopyTest, ASecondStartOnTheSameFolderHandsOverAndWritesNothing) {
    start();
    ASSERT_TRUE(madeThen("QRVPrefs7", 300));
    const auto before = folderNow();
    ASSERT_EQ(lockHolder(), program.processId());
    startOn(second, config.path());
    expectEndsBySelf(second);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(folderNow(), before);
    quitAndExpectStatus0();
    expectStartUpFilesWhole();
    EXPECT_FALSE(QFileInfo::exists(lock())) << "an ended copy leaves no lock";
}

TEST_F(OneCopyTest, CopiesOnTwoFoldersRunSideBySide) {
    start();
    startOn(second, otherConfig.path());
    ASSERT_TRUE(madeThen("QRVPrefs7", 0));
    QDeadlineTimer limit(10000);
    while (!QFileInfo::exists(otherConfig.path() + "/Sonovell/QRVPrefs7") && !limit.hasExpired()) QThread::msleep(5);
    EXPECT_FALSE(second.waitForFinished(300));
    EXPECT_EQ(program.state(), QProcess::Running);
    quitAndExpectStatus0();
    quitAndExpectStatus0(second);
}

TEST_F(OneCopyTest, AKilledCopyDoesNotStopTheNextStart) {
    start();
    ASSERT_TRUE(madeThen("QRVPrefs7", 300));
    program.kill();
    ASSERT_TRUE(program.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(lock())) << "the killed copy left its lock";
    startOn(second, config.path());
    QDeadlineTimer limit(plat::SingleCopy::patienceMs() + 5000);
    while (lockHolder() != second.processId() && !limit.hasExpired() && !second.waitForFinished(5)) {}
    EXPECT_EQ(lockHolder(), second.processId()) << "the next start took the lock";
    EXPECT_EQ(second.state(), QProcess::Running);
    // It answers on the killed copy's socket in its place.
    startOn(third, config.path());
    expectEndsBySelf(third);
    quitAndExpectStatus0(second);
}

// An empty lock, as a crash soon after a start leaves it, names no copy: the program takes it.
TEST_F(OneCopyTest, AnEmptyLockLeftBehindDoesNotStopTheProgram) {
    ASSERT_TRUE(QDir().mkpath(data()));
    testsupport::writeAll(lock(), {});
    start();
    QDeadlineTimer limit(plat::SingleCopy::patienceMs() + 10000);
    while (lockHolder() != program.processId() && !limit.hasExpired() && !program.waitForFinished(5)) {}
    EXPECT_EQ(lockHolder(), program.processId()) << "it took the lock";
    ASSERT_TRUE(madeThen("QRVPrefs7", 300));
    quitAndExpectStatus0();
    expectStartUpFilesWhole();
}

TEST_F(OneCopyTest, AStartThatCannotReachTheRunningCopyTellsAndWritesNothing) {
    // The lock of a copy on another computer sharing the folder.
    ASSERT_TRUE(QDir().mkpath(data()));
    testsupport::writeAll(lock(), "4242\nsonovell\nelsewhere.invalid\n");
    const auto before = folderNow();
    start();
    // Past the start's patience the box is up, and the start waits on it.
    EXPECT_FALSE(program.waitForFinished(plat::SingleCopy::patienceMs() + 1000));
    EXPECT_EQ(folderNow(), before);
    quitAndExpectStatus0();
    EXPECT_EQ(folderNow(), before);
}

} // namespace

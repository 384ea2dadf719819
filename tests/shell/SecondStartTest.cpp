// A second start of the program itself while the running copy quits slowly: its quit waits on
// a settings file whose lock another process holds (append_writer hold), as a backup tool's
// would. The copies run on a display of their own (Xvfb), where the test answers their boxes as
// a player does (xdotool); without those tools the tests are skipped. The suite ends running,
// as one copy, with the files the quitting copy left.
#include "OwnDisplay.h"
#include "TestSupport.h"
#include "platform/SingleCopy.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <map>
#include <optional>

using shelltest::pollUntil;

namespace {

class SecondStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        screen.emplace(20000);
        display = screen->name();
        ASSERT_FALSE(display.isEmpty()) << "the display did not start";
    }
    void TearDown() override {
        for (QProcess* p : {&copy, &second, &third, &hold}) end(*p);
        screen.reset();
    }
    static void end(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.kill();
        p.waitForFinished(5000);
    }
    QString data(const QString& name = QString()) const {
        return config.path() + "/Sonovell" + (name.isEmpty() ? QString() : "/" + name);
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.remove("SESSION_MANAGER");
        return env;
    }
    void start(QProcess& p) {
        p.setProcessEnvironment(environment());
        p.start(QCoreApplication::applicationDirPath() + "/sonovell", QStringList());
        ASSERT_TRUE(p.waitForStarted(5000));
    }
    // xdotool's answer, one word a line; nothing when it did not answer in time.
    QStringList xdo(const QStringList& args) const { return screen->xdotool(args).split('\n', Qt::SkipEmptyParts); }
    // The window of `p` on screen with this title (or one that begins with it), or "".
    QString windowOf(const QProcess& p, const QString& title, bool begins = false) const {
        // By the program's class: a title may stand in the newer name property only.
        const QString pid = QString::number(p.processId());
        for (const QString& w : xdo({"search", "--all", "--onlyvisible", "--pid", pid, "--classname", "sonovell"})) {
            const QString name = xdo({"getwindowname", w}).value(0);
            if (begins ? name.startsWith(title) : name == title) return w;
        }
        return {};
    }
    QString waitForWindow(const QProcess& p, const QString& title, int ms = 20000, bool begins = false) const {
        QDeadlineTimer limit(ms);
        for (;;) {
            const QString w = windowOf(p, title, begins);
            if (!w.isEmpty() || limit.hasExpired() || p.state() == QProcess::NotRunning) return w;
            QThread::msleep(50);
        }
    }
    // A key typed into the window, as a player does: the window is given the keyboard first.
    void type(const QString& window, const QString& key) const {
        ASSERT_FALSE(window.isEmpty());
        xdo({"windowfocus", "--sync", window});
        xdo({"key", key});
    }
    qint64 lockHolder() const {
        return testsupport::readAll(data(plat::SingleCopy::lockFileName())).split('\n').value(0).toLongLong();
    }
    static void expectEnds0(QProcess& p, int ms = 20000) {
        ASSERT_TRUE(p.waitForFinished(ms)) << "it did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    // The player's files (the settings aside, which a copy's own quit may write again).
    std::map<QString, QByteArray> playersFiles() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(data()).entryList(QDir::Files))
            if (name != "QRVPrefs7") files[name] = testsupport::readAll(data(name));
        return files;
    }
    // The running copy with the interval game open, its welcome box answered (so its settings
    // have something to write), and the settings' rewrite held by another process.
    void copyWithAGameAndItsSettingsHeld() {
        start(copy);
        type(waitForWindow(copy, "Sonovell"), "Return"); // the splash
        type(waitForWindow(copy, "Sonovell v7.0"), "l");
        const QString game = waitForWindow(copy, "Interval Boxlift", 20000, true);
        // its welcome box
        ASSERT_TRUE(screen->typeUntil(
            waitForWindow(copy, "Sonovell"), "Return", [&] { return windowOf(copy, "Sonovell").isEmpty(); }, 20000));
        gameWindow = game;
        hold.start(QCoreApplication::applicationDirPath() + "/append_writer",
                   {"hold", data(".QRVPrefs7.new"), "60000"});
        ASSERT_TRUE(hold.waitForStarted(5000));
        ASSERT_TRUE(hold.waitForReadyRead(10000));
        ASSERT_EQ(hold.readLine(), QByteArray("held\n"));
    }

    std::optional<shelltest::OwnDisplay> screen;
    QString display;
    QTemporaryDir config, runtime;
    QProcess copy, second, third, hold;
    QString gameWindow;
};

// The player's Quit, whose "could not be saved" box is up: a start meanwhile is told the copy is
// quitting, waits for it, then tells the player; answered once the quit has ended, it runs. A
// request to quit while its box is up ends it, writing nothing.
TEST_F(SecondStartTest, AStartDuringAQuitWhoseBoxIsUpRunsOnceTheQuitHasEnded) {
    copyWithAGameAndItsSettingsHeld();
    type(gameWindow, "ctrl+q");
    const QString quitBox = waitForWindow(copy, "Sonovell");
    ASSERT_FALSE(quitBox.isEmpty()) << "the quit's box about the settings";
    const auto before = playersFiles();

    start(second);
    EXPECT_FALSE(second.waitForFinished(1000)) << "a quitting copy does not take the start over";
    ASSERT_FALSE(waitForWindow(second, "Sonovell", plat::SingleCopy::quitWaitMs() + 20000).isEmpty());
    ASSERT_EQ(::kill(pid_t(second.processId()), SIGTERM), 0);
    expectEnds0(second);
    EXPECT_EQ(playersFiles(), before) << "the start wrote nothing";

    start(third);
    const QString box = waitForWindow(third, "Sonovell", plat::SingleCopy::quitWaitMs() + 20000);
    ASSERT_FALSE(box.isEmpty()) << "the start tells the player once it has waited";
    EXPECT_TRUE(screen->typeUntil(
        quitBox, "Return", [&] { return windowOf(copy, "Sonovell").isEmpty(); }, 20000));
    expectEnds0(copy);
    EXPECT_EQ(playersFiles(), before);
    EXPECT_TRUE(screen->typeUntil(
        box, "Return", [&] { return lockHolder() == third.processId(); }, 20000))
        << "the start runs";
    EXPECT_EQ(third.state(), QProcess::Running);
    EXPECT_FALSE(waitForWindow(third, "Sonovell").isEmpty()) << "its splash";
    ASSERT_EQ(::kill(pid_t(third.processId()), SIGTERM), 0);
    expectEnds0(third);
    EXPECT_EQ(playersFiles(), before) << "nothing lost";
}

// A request to quit from outside, whose writes wait on the held lock: the copy's events wait
// too, and a start meanwhile gets no answer. It runs once that copy has ended, having told the
// player if the wait was longer than it gives a copy to answer.
TEST_F(SecondStartTest, AStartWhileTheCopyIsBusyQuittingRunsOnceTheCopyHasEnded) {
    copyWithAGameAndItsSettingsHeld();
    ASSERT_EQ(::kill(pid_t(copy.processId()), SIGTERM), 0);
    start(second);
    expectEnds0(copy);
    const auto left = playersFiles();
    QString box;
    EXPECT_TRUE(pollUntil(
        [&] {
            if (lockHolder() == second.processId() || second.state() == QProcess::NotRunning) return true;
            box = windowOf(second, "Sonovell");
            return !box.isEmpty() && lockHolder() != second.processId();
        },
        20000));
    if (!box.isEmpty() && lockHolder() != second.processId())
        screen->typeUntil(
            box, "Return", [&] { return lockHolder() == second.processId(); }, 20000);
    EXPECT_TRUE(pollUntil([&] { return lockHolder() == second.processId(); }, 20000)) << "the start runs";
    EXPECT_EQ(second.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(second.processId()), SIGTERM), 0);
    expectEnds0(second);
    EXPECT_EQ(playersFiles(), left) << "nothing lost";
}

} // namespace

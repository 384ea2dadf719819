// The program itself under a real desktop session manager (xsm) on a display of its own, driven
// as a player and the session are, with xdotool: a game under way in the egg game and in the
// interval game, and the session ended ("Shutdown", "Immediately"). The program ends by itself
// with status 0, having waited on no box, and leaves the files the player's Ctrl+Q and OK leave
// (the same game quit so in a run of its own). A checkpoint ("Checkpoint") leaves the game going,
// writes nothing, and the session does not keep the program for its next start; a later quit
// keeps the game as ever. Every wait is bounded.
#include "OwnDisplay.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int kPatienceMs = 30000; // a window to come up, under load and the sanitizers

struct Game {
    const char* name;
    QChar launchKey; // the launcher's key for it
    const char* windowName;
    bool welcomes; // a welcome box at its first opening
    const char* startKey;
};
const Game kEggs{"the egg game", 'P', "Tintsmith", false, "Return"};
const Game kInterval{"the interval game", 'L', "Interval Boxlift", true, "n"};

// A display (Xvfb on a free number, no TCP), a session manager on it (xsm, with a home of its
// own whose empty ~/.xsmstartup starts nobody, and a runtime folder for its ICE authority), and
// the program as a client of both, each with its own data and runtime folders.
class DesktopSession : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xsm", "xdotool", "iceauth"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " (scripts/deps.sh installs it)";
    }
    void TearDown() override {
        stop(program);
        stop(xsm);
        // xsm leaves its socket behind, also when it ends by itself with its session.
        if (!xsmSocket.isEmpty()) QFile::remove(xsmSocket);
        xsmSocket.clear();
        screen.reset();
    }
    static void stop(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (p.waitForFinished(5000)) return;
        p.kill();
        p.waitForFinished(5000);
    }

    // A new display and session: the one before ended with its session.
    void startSession() {
        TearDown();
        launcher.clear();
        gameWindow.clear();
        session = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(session->isValid());
        for (const char* d : {"home", "runtime", "data", "program-runtime", "program-home"}) {
            ASSERT_TRUE(QDir(session->path()).mkpath(d));
            QFile::setPermissions(path(d), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        testsupport::writeAll(path("home/.xsmstartup"), QByteArray());
        screen.emplace(kPatienceMs);
        display = screen->name();
        ASSERT_FALSE(display.isEmpty()) << "Xvfb gave no display";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("HOME", path("home"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.remove("SESSION_MANAGER");
        xsm.setProcessEnvironment(env);
        xsm.start("xsm", {});
        ASSERT_TRUE(xsm.waitForStarted(5000));
        xsmSocket = "/tmp/.ICE-unix/" + QString::number(xsm.processId());
        ASSERT_TRUE(waitFor([&] {
            return QFileInfo(xsmSocket).exists() && QFileInfo(path("runtime/ICEauthority")).size() > 0;
        })) << "xsm did not listen";
        const QString host = QHostInfo::localHostName();
        sessionManager = "local/" + host + ":@" + xsmSocket + ",unix/" + host + ":" + xsmSocket;
        ASSERT_TRUE(waitFor([&] { return !(xsmWindow = find({"--name", "^xsm: "})).isEmpty(); }));
        // Out of the way of the game windows, which open at the top left.
        xdo({"windowmove", xsmWindow, "1000", "900"});
    }

    // The program on the session, with the splash clicked away and `game` opened from the
    // launcher, a game begun in it. The game is under way once its Ctrl+Q asks (answered
    // Cancel).
    void startGame(const Game& game) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("SESSION_MANAGER", sessionManager);
        env.insert("ICEAUTHORITY", path("runtime/ICEauthority"));
        env.insert("XDG_CONFIG_HOME", path("data"));
        env.insert("XDG_RUNTIME_DIR", path("program-runtime"));
        env.insert("HOME", path("program-home"));
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.start(QCoreApplication::applicationDirPath() + "/sonovell", QStringList());
        ASSERT_TRUE(program.waitForStarted(5000));

        const QString splash = window("^Sonovell$");
        ASSERT_FALSE(splash.isEmpty()) << "no splash";
        xdo({"mousemove", "--window", splash, "100", "100", "click", "1"});
        launcher = window("^Sonovell v");
        ASSERT_FALSE(launcher.isEmpty()) << "no launcher";
        press(launcher, QString(game.launchKey));
        gameWindow = window(game.windowName);
        ASSERT_FALSE(gameWindow.isEmpty()) << "no game window";
        if (game.welcomes) answerBox("Return");
        press(gameWindow, game.startKey);
        press(gameWindow, "ctrl+q");
        answerBox("Escape");
    }

    // The box that comes up, answered with `key`; it goes.
    void answerBox(const QString& key) {
        QString box;
        waitFor([&] { return !(box = boxUp()).isEmpty(); });
        ASSERT_FALSE(box.isEmpty()) << "no box";
        ASSERT_TRUE(screen->typeUntil(
            box, key, [&] { return boxUp().isEmpty(); }, kPatienceMs))
            << "the box stayed";
    }
    // A box of the program on screen: a visible window of it but the launcher and the game's.
    QString boxUp() {
        for (const QString& w : find({"--all", "--onlyvisible", "--pid", pid()}).split('\n'))
            if (!w.isEmpty() && w != launcher && w != gameWindow) return w;
        return {};
    }

    // The player's Ctrl+Q and OK.
    void quitAndOk() {
        press(gameWindow, "ctrl+q");
        answerBox("Return");
        expectEndsWith0();
    }

    // xsm's "Shutdown" menu button, held, and "Immediately", its second item, released on.
    void shutDownImmediately() {
        const QStringList before = menus();
        xdo({"mousemove", "--window", xsmWindow, "135", "35", "mousedown", "1"});
        QString menu;
        ASSERT_TRUE(waitFor([&] {
            for (const QString& w : menus())
                if (!before.contains(w)) menu = w;
            return !menu.isEmpty();
        })) << "the menu did not open";
        xdo({"mousemove", "--window", menu, "40", "20"});
        xdo({"mousemove", "--window", menu, "56", "24", "mouseup", "1"});
    }

    // xsm's "Checkpoint" of the session under `name`, saved both ways with any interaction
    // allowed (its dialog's choices), until xsm has written the session's file.
    QByteArray checkpoint(const QString& name) {
        xdo({"mousemove", "--window", xsmWindow, "45", "35", "click", "1"});
        QString dialog;
        waitFor([&] { return !(dialog = find({"--onlyvisible", "--name", "^Checkpoint$"})).isEmpty(); });
        EXPECT_FALSE(dialog.isEmpty()) << "no checkpoint dialog";
        if (dialog.isEmpty()) return {};
        xdo({"mousemove", "--window", dialog, "165", "14", "click", "1"});
        xdo({"type", name});
        xdo({"mousemove", "--window", dialog, "44", "108", "click", "1"});
        const QString file = path("home/.XSM-" + name);
        EXPECT_TRUE(waitFor([&] { return QFileInfo(file).size() > 0; })) << "the session was not saved";
        waitFor([&] { return find({"--onlyvisible", "--name", "^Checkpoint$"}).isEmpty(); });
        return testsupport::readAll(file);
    }

    void expectEndsWith0() {
        ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    // The data folder's files, with the dates written as text masked: a run of its own may
    // come a day later.
    std::map<QString, QByteArray> files() const {
        static const QRegularExpression date(QStringLiteral("\\d{1,2}/\\d{1,2}/\\d{2}"));
        auto all = testsupport::folderFiles(path("data/Sonovell"));
        for (auto& [name, bytes] : all) bytes = QString::fromLatin1(bytes).replace(date, "##/##/##").toLatin1();
        return all;
    }

    QString path(const QString& name) const { return session->path() + "/" + name; }
    QString pid() const { return QString::number(program.processId()); }

    // A visible window of the program, by name.
    QString window(const QString& name) {
        QString w;
        waitFor([&] { return !(w = find({"--all", "--onlyvisible", "--pid", pid(), "--name", name})).isEmpty(); });
        return w;
    }
    // The keyboard given to the window, then the key typed, as a player's keyboard types it.
    void press(const QString& w, const QString& key) {
        xdo({"windowfocus", "--sync", w});
        xdo({"key", key});
    }
    // The unnamed top-level windows on screen: xsm's menu is one while it is open.
    QStringList menus() { return find({"--onlyvisible", "--maxdepth", "1", "--name", "^$"}).split('\n'); }

    QString find(QStringList args) {
        args.prepend("search");
        return xdo(args).trimmed();
    }
    QString xdo(const QStringList& args) {
        bool ended = true;
        const QString out = screen->xdotool(args, &ended);
        if (!ended) ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " did not end";
        return out;
    }
    static bool waitFor(const std::function<bool()>& done) { return shelltest::pollUntil(done, kPatienceMs); }

    std::unique_ptr<QTemporaryDir> session;
    std::optional<shelltest::OwnDisplay> screen;
    QProcess xsm, program;
    QString display, xsmSocket, sessionManager, xsmWindow, launcher, gameWindow;
};

TEST_F(DesktopSession, ItsEndKeepsAGameUnderWayAsCtrlQAndOkDoAndAsksNothing) {
    for (const Game& game : {kEggs, kInterval}) {
        SCOPED_TRACE(game.name);
        startSession();
        startGame(game);
        quitAndOk();
        const auto byQuit = files();

        startSession();
        startGame(game);
        QElapsedTimer took;
        took.start();
        shutDownImmediately();
        expectEndsWith0();
        std::cout << "[ session  ] " << game.name << ": from Shutdown to the program's end " << took.elapsed() << " ms"
                  << std::endl;
        EXPECT_EQ(files(), byQuit);
    }
}

TEST_F(DesktopSession, ACheckpointLeavesTheGameGoingAndTheSessionEndsItOnce) {
    startSession();
    startGame(kEggs);
    quitAndOk();
    const auto byQuit = files();

    startSession();
    startGame(kEggs);
    const auto before = files();
    const QByteArray saved = checkpoint("s");
    EXPECT_EQ(files(), before) << "a checkpoint writes nothing";
    const QByteArray me = (QCoreApplication::applicationDirPath() + "/sonovell").toLocal8Bit();
    EXPECT_FALSE(saved.contains(me)) << "the session keeps it to restart:\n" << saved.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    // Still under way: its Ctrl+Q asks.
    press(gameWindow, "ctrl+q");
    answerBox("Escape");
    shutDownImmediately();
    expectEndsWith0();
    EXPECT_EQ(files(), byQuit) << "kept once, as a quit keeps it";
}

} // namespace

// One copy per data folder: a second start hands over to the copy running on the folder, waits
// for one that is quitting, or tells the player when that copy cannot be reached, and writes
// nothing; locks left behind do not stop a start. This process is the running copy; the second
// start is a process of its own.
#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "platform/SingleCopy.h"
#include "platform/Window.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <map>
#include <memory>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct frmFront : plat::Window {
    void Layout() override {
        setTitle("Front");
        setSize(240, 120);
    }
};

// A box of ours that opens over the window in front (as the About box does), and a modal dialog.
struct frmBox : plat::Window {
    void Layout() override {
        setTitle("Box");
        setSize(120, 60);
        frame = plat::Frame::PlainBox;
    }
};
struct frmDialog : plat::Window {
    void Layout() override {
        setTitle("Dialog");
        setSize(120, 60);
        frame = plat::Frame::Modal;
        designedVisible = false;
    }
};

// A second start on the folder (single_copy_start), run while this process serves its events or
// not, as the test says; its boxes are answered once `answerFile` exists.
class Start {
public:
    Start(const QString& folder, const QString& answerFile) {
        QStringList args{folder};
        if (!answerFile.isEmpty()) args << answerFile;
        p.start(QCoreApplication::applicationDirPath() + "/single_copy_start", args);
        EXPECT_TRUE(p.waitForStarted(5000));
    }
    ~Start() {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate(); // a start that runs stays until a request to quit
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(2000);
        }
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;
    // Until the start has said `line`, for at most `ms`; serving this process's events meanwhile
    // or not (a copy whose events wait).
    bool said(const QByteArray& line, int ms, bool serve = true) {
        QDeadlineTimer limit(ms);
        while (!out.contains(line)) {
            if (limit.hasExpired()) return false;
            if (serve) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            p.waitForReadyRead(serve ? 5 : 50);
            out += p.readAllStandardOutput();
        }
        return true;
    }
    QProcess p;
    QByteArray out;
};

class SingleCopyTest : public testsupport::AppTest {
protected:
    void TearDown() override {
        plat::SingleCopy::release();
        plat::Signals::uninstall();
        for (auto* w : plat::Window::openWindows()) w->Close();
        testsupport::AppTest::TearDown();
    }
    QString lockPath() const { return prefs() + "/" + plat::SingleCopy::lockFileName(); }
    QStringList folderNames() const { return QDir(prefs()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    // Serves this process's events until `done` holds, or for at most `ms`.
    static bool serveUntil(const std::function<bool()>& done, int ms) {
        QDeadlineTimer limit(ms);
        while (!done()) {
            if (limit.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // A second start on the folder, served by this process while it runs; gives what it said.
    QByteArray secondStart() {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + "/single_copy_start", {prefs()});
        EXPECT_TRUE(p.waitForStarted(5000));
        // Serving this process's events may take the start's end itself, after which a wait
        // for it no longer says it ended.
        const bool ended = serveUntil([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(5); }, 10000);
        EXPECT_TRUE(ended) << "the second start did not end";
        if (!ended) {
            p.kill();
            p.waitForFinished(2000);
        }
        return p.readAllStandardOutput();
    }
    // The running copy's window, minimised.
    frmFront* minimisedFront() {
        frmFront* w = plat::Window::instance<frmFront>();
        w->Show();
        w->widget()->showMinimized();
        serveUntil([&] { return w->widget()->isMinimized(); }, 2000);
        EXPECT_TRUE(w->widget()->isMinimized());
        return w;
    }
    // The plain files of the data folder with their bytes (what else stands there is never opened).
    std::map<QString, QByteArray> plainFiles() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(prefs()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat st {};
            const QString path = prefs() + "/" + name;
            if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
                files[name] = testsupport::readAll(path);
        }
        return files;
    }
    // Serves this process's events for `ms`.
    static void serveFor(int ms) {
        serveUntil([] { return false; }, ms);
    }
};

TEST_F(SingleCopyTest, ASecondStartBringsTheRunningCopyForwardAndEnds) {
    ASSERT_TRUE(plat::SingleCopy::claim());
    frmFront* w = minimisedFront();
    EXPECT_EQ(secondStart(), QByteArray("ends\n")) << "handed over, with no box";
    EXPECT_TRUE(serveUntil([&] { return !w->widget()->isMinimized(); }, 2000)) << "the window came forward";
    EXPECT_EQ(plat::Window::active(), w);
    EXPECT_EQ(folderNames(), QStringList{".Sonovell.lock"}) << "the second start wrote nothing";
}

TEST_F(SingleCopyTest, TheRunningCopyAnswersItsRequestAndNothingElse) {
    ASSERT_TRUE(plat::SingleCopy::claim());
    frmFront* w = minimisedFront();
    const QByteArray request = plat::SingleCopy::request();
    QByteArray nearly = request;
    nearly[nearly.size() - 2] = '?';
    for (const QByteArray& said : {QByteArray("hello\n"), nearly, request + "again\n", QByteArray()}) {
        SCOPED_TRACE(said.toStdString());
        QLocalSocket s;
        s.connectToServer(plat::SingleCopy::serverName(prefs()));
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(said);
        s.flush();
        // Dropped unanswered: at once, or once the copy's patience is out for a caller that
        // says nothing.
        const int patience = plat::SingleCopy::patienceMs();
        EXPECT_TRUE(serveUntil([&] { return s.state() == QLocalSocket::UnconnectedState; }, patience + 2000));
        EXPECT_EQ(s.readAll(), QByteArray());
        EXPECT_TRUE(w->widget()->isMinimized());
    }
    // The request itself, in two pieces.
    QLocalSocket s;
    s.connectToServer(plat::SingleCopy::serverName(prefs()));
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(request.left(5));
    s.flush();
    serveUntil([] { return false; }, 100);
    EXPECT_TRUE(w->widget()->isMinimized());
    s.write(request.mid(5));
    s.flush();
    QByteArray got;
    serveUntil(
        [&] {
            got += s.readAll();
            return got.size() >= plat::SingleCopy::answer().size();
        },
        2000);
    EXPECT_EQ(got, plat::SingleCopy::answer());
    EXPECT_FALSE(w->widget()->isMinimized());
}

// The contents of a lock file as the toolkit writes it for a process, here or elsewhere.
QByteArray lockOf(qint64 pid, const QByteArray& host, bool withIds) {
    QByteArray b = QByteArray::number(pid) + "\nsonovell\n" + host + "\n";
    if (withIds) b += QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
    return b;
}

// Makes the file at `path` one that cannot be removed: its folder closed to writing, or, where
// the test runs with the rights to pass over that, the file marked unchangeable. Gives what
// undoes it, or nothing where neither can be done here.
std::function<void()> unremovable(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::geteuid() != 0) {
        if (::chmod(folder.constData(), 0555) != 0) return {};
        return [folder] { ::chmod(folder.constData(), 0700); };
    }
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) ::close(fd);
    if (!set) return {};
    return [file] {
        const int f = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        if (f >= 0 && ::ioctl(f, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(f, FS_IOC_SETFLAGS, &flags);
        }
        if (f >= 0) ::close(f);
    };
}

// The id of a process that has ended: a copy here that is gone.
qint64 endedProcess() {
    QProcess ended;
    ended.start("true", {});
    if (!ended.waitForStarted(5000)) return 0;
    const qint64 pid = ended.processId();
    return ended.waitForFinished(5000) ? pid : 0;
}

TEST_F(SingleCopyTest, AStartThatCannotReachTheRunningCopyTellsOnceAndWritesNothing) {
    struct Row {
        const char* name;
        bool ownLock, silentSocket; // this live process holds the lock; and listens but never answers
    };
    const Row rows[] = {
        {"a copy on another computer", false, false},
        {"a copy here with no socket", true, false},
        {"a copy here whose socket does not answer", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        boxes.clear();
        QFile::remove(lockPath());
        QLockFile held(lockPath());
        QLocalServer silent;
        if (r.ownLock) {
            ASSERT_TRUE(held.tryLock(0));
        } else {
            testsupport::writeAll(lockPath(), lockOf(4242, "elsewhere.invalid", false));
        }
        if (r.silentSocket) { ASSERT_TRUE(silent.listen(plat::SingleCopy::serverName(prefs()))); }
        const QByteArray lockBefore = testsupport::readAll(lockPath());
        answer(1);
        EXPECT_FALSE(plat::SingleCopy::claim());
        expectBox("Sonovell is already running.", 64, "Sonovell");
        EXPECT_EQ(folderNames(), QStringList{".Sonovell.lock"});
        EXPECT_EQ(testsupport::readAll(lockPath()), lockBefore);
    }
}

TEST_F(SingleCopyTest, ALockLeftBehindDoesNotStopAStart) {
    const qint64 endedPid = endedProcess();
    ASSERT_GT(endedPid, 0);
    struct Row {
        const char* name;
        QByteArray lock;
        qint64 ageSeconds;
    };
    const Row rows[] = {
        {"by a copy here that has ended", lockOf(endedPid, QSysInfo::machineHostName().toUtf8(), true), 0},
        {"by a copy on another computer, not renewed for ten minutes", lockOf(4242, "elsewhere.invalid", false), 600},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        plat::SingleCopy::release();
        testsupport::writeAll(lockPath(), r.lock);
        QFile f(lockPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-r.ageSeconds), QFileDevice::FileModificationTime));
        f.close();
        EXPECT_TRUE(plat::SingleCopy::claim());
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(
            testsupport::readAll(lockPath()).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    }
}

// A folder that cannot be made holds no lock and no file: the start runs on (and the
// program's open tells the player the folder cannot be written).
TEST_F(SingleCopyTest, AFolderWhereNoLockCanBeMadeStopsNoStart) {
    testsupport::writeAll(prefs() + "/blocked", "a file, not a folder");
    plat::Folders::setPreferences(prefs() + "/blocked/Sonovell");
    EXPECT_TRUE(plat::SingleCopy::claim());
    EXPECT_TRUE(boxes.empty());
}

// A copy elsewhere tells this copy's lock from a left one by its time.
TEST_F(SingleCopyTest, TheRunningCopyRenewsItsOwnLockOnly) {
    ASSERT_TRUE(plat::SingleCopy::claim());
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-600);
    auto age = [&] { return QFileInfo(lockPath()).lastModified().secsTo(QDateTime::currentDateTime()); };
    auto setAge = [&] {
        QFile f(lockPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };
    setAge();
    plat::SingleCopy::renewLock();
    EXPECT_LT(age(), 60);
    // Taken over by another copy (this one hung past the stale time): that copy's lock.
    testsupport::writeAll(lockPath(), lockOf(4242, "elsewhere.invalid", false));
    setAge();
    plat::SingleCopy::renewLock();
    EXPECT_GT(age(), 500);
}

TEST_F(SingleCopyTest, ARequestToQuitWhileAStartWaitsEndsItWithoutABox) {
    QLockFile held(lockPath());
    ASSERT_TRUE(held.tryLock(0));
    plat::Signals::install([] {});
    QElapsedTimer since;
    since.start();
    bool asked = false;
    plat::Signals::setProbe([&] {
        if (!asked && since.elapsed() > 300) {
            asked = true;
            ::raise(SIGTERM);
        }
    });
    EXPECT_FALSE(plat::SingleCopy::claim());
    EXPECT_TRUE(asked);
    EXPECT_LT(since.elapsed(), plat::SingleCopy::patienceMs() / 2);
    EXPECT_TRUE(boxes.empty());
}

// The lock file a start finds, and what it does with it: a file that names no copy was left
// behind and is taken over (at once when it is older than the grace, else once it has named
// nobody that long); a lock whose holder may be alive gives "already running"; anything that
// cannot be taken over gives one box with its path and what is wrong. Nothing is written but
// the start's own lock.
TEST_F(SingleCopyTest, WhatAStartDoesWithTheLockFileItFinds) {
    const qint64 endedPid = endedProcess();
    ASSERT_GT(endedPid, 0);
    const QByteArray path = QFile::encodeName(lockPath());
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    auto age = [&](qint64 seconds) {
        const struct timespec t[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), t, AT_SYMLINK_NOFOLLOW), 0);
    };
    QByteArray noise;
    for (int i = 0; i < 300; ++i) noise += char((i * 97 + 13) % 256 | 0x80);

    enum class Then { Runs, AlreadyRunning, CannotStart };
    struct Row {
        const char* name;
        // Puts it there; what it gives back undoes what the start cannot (a lock held, a mark).
        std::function<std::function<void()>()> put;
        Then then;
        QString wrong = {}; // how the box says what is wrong, for CannotStart
        bool fresh = false; // it names nobody and was made just now: taken once it has for the grace
        bool named = false; // this copy's name is written into it while the start looks
    };
    auto none = [] { return std::function<void()>([] {}); };
    std::unique_ptr<QLockFile> live;
    int heldFd = -1;
    const Row rows[] = {
        {"empty, left by a crash a moment ago",
         [&] {
             testsupport::writeAll(lockPath(), {});
             age(10);
             return none();
         },
         Then::Runs},
        {"empty, just made",
         [&] {
             testsupport::writeAll(lockPath(), {});
             return none();
         },
         Then::Runs,
         {},
         true},
        {"bytes that are no lock",
         [&] {
             testsupport::writeAll(lockPath(), noise);
             return none();
         },
         Then::Runs,
         {},
         true},
        {"a lock of a copy here that has ended",
         [&] {
             testsupport::writeAll(lockPath(), lockOf(endedPid, here, true));
             return none();
         },
         Then::Runs},
        {"a fresh lock of a copy on another computer",
         [&] {
             testsupport::writeAll(lockPath(), lockOf(4242, "elsewhere.invalid", false));
             return none();
         },
         Then::AlreadyRunning},
        {"the lock of a copy here that runs",
         [&] {
             live = std::make_unique<QLockFile>(lockPath());
             EXPECT_TRUE(live->tryLock(0));
             return std::function<void()>([&] { live.reset(); });
         },
         Then::AlreadyRunning},
        {"a lock a start is making: it names nobody, then its copy",
         [&] {
             heldFd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
             EXPECT_EQ(::flock(heldFd, LOCK_EX | LOCK_NB), 0);
             QElapsedTimer since;
             since.start();
             plat::Signals::setProbe([&, since] {
                 if (since.elapsed() < plat::SingleCopy::graceMs() / 4 || QFileInfo(lockPath()).size() > 0) return;
                 const QByteArray mine = lockOf(QCoreApplication::applicationPid(), here, true);
                 EXPECT_EQ(::pwrite(heldFd, mine.constData(), size_t(mine.size()), 0), mine.size());
             });
             return std::function<void()>([&] {
                 plat::Signals::setProbe(nullptr);
                 ::close(heldFd);
             });
         },
         Then::AlreadyRunning,
         {},
         false,
         true},
        {"a file that names nobody, held by another program",
         [&] {
             testsupport::writeAll(lockPath(), {});
             age(10);
             heldFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
             EXPECT_EQ(::flock(heldFd, LOCK_EX | LOCK_NB), 0);
             return std::function<void()>([&] { ::close(heldFd); });
         },
         Then::CannotStart, "is held by another program"},
        {"a folder",
         [&] {
             EXPECT_TRUE(QDir().mkpath(lockPath() + "/inside"));
             return std::function<void()>([&] { QDir(lockPath()).removeRecursively(); });
         },
         Then::CannotStart, "is a folder"},
        {"a file that names nobody and cannot be removed",
         [&] {
             testsupport::writeAll(lockPath(), {});
             age(10);
             return unremovable(lockPath());
         },
         Then::CannotStart, "cannot be removed ("},
        {"a FIFO",
         [&] {
             EXPECT_EQ(::mkfifo(path.constData(), 0600), 0);
             return none();
         },
         Then::CannotStart, "is not a plain file"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        plat::SingleCopy::release();
        boxes.clear();
        QFile::remove(lockPath());
        QElapsedTimer took;
        took.start();
        const std::function<void()> undo = r.put();
        if (!undo) { // this system cannot make it
            std::fprintf(stderr, "not tried here: %s\n", r.name);
            continue;
        }
        const auto before = plainFiles();
        const QStringList namesBefore = QDir(prefs()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (r.then != Then::Runs) answer(1);
        const bool runs = plat::SingleCopy::claim();
        const qint64 tookMs = took.elapsed();
        const QStringList namesAfter = QDir(prefs()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(namesAfter, namesBefore) << "nothing but the lock itself";
        switch (r.then) {
        case Then::Runs:
            EXPECT_TRUE(runs);
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(testsupport::readAll(lockPath())
                            .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
            // Taken from no start that is still making it: only once it has named nobody that long.
            if (r.fresh) { EXPECT_GE(tookMs + 50, plat::SingleCopy::graceMs()); }
            break;
        case Then::AlreadyRunning:
            EXPECT_FALSE(runs);
            expectBox("Sonovell is already running.", 64, "Sonovell");
            break;
        case Then::CannotStart:
            EXPECT_FALSE(runs);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].text.startsWith("Sonovell cannot start: its lock file " + lockPath() + " " + r.wrong))
                << boxes[0].text.toStdString();
            EXPECT_EQ(boxes[0].code, 48);
            EXPECT_EQ(boxes[0].title, QStringLiteral("Sonovell"));
            break;
        }
        if (r.then != Then::Runs && !r.named) { EXPECT_EQ(plainFiles(), before) << "left as it was"; }
        if (r.named) {
            EXPECT_EQ(testsupport::readAll(lockPath()), lockOf(QCoreApplication::applicationPid(), here, true));
        }
        undo();
    }
}

// A copy that has begun to quit (its own quit, or a request to quit still pending) no longer
// comes forward: the start waits for it to end and then runs. One whose quit takes longer than
// the start waits gets the box, and the start runs when it is answered after that copy ended.
TEST_F(SingleCopyTest, AStartWaitsForACopyThatIsQuittingAndRunsOnceItHasEnded) {
    frmFront* w = plat::Window::instance<frmFront>();
    w->Show();
    const std::pair<const char*, std::function<void()>> quits[] = {
        {"its own quit", [] { plat::SingleCopy::beginQuit(); }},
        {"a request to quit, pending",
         [] {
             plat::Signals::install([] {});
             ::raise(SIGTERM);
         }},
    };
    for (const auto& [name, quit] : quits) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(plat::SingleCopy::claim());
        w->widget()->showMinimized();
        quit();
        Start start(prefs(), QString());
        serveFor(500); // asked, and told
        EXPECT_EQ(start.p.state(), QProcess::Running) << "the start waits";
        plat::SingleCopy::release(); // the copy has ended
        EXPECT_TRUE(start.said("runs\n", 5000));
        EXPECT_EQ(start.out, QByteArray("runs\n")) << "no box";
        EXPECT_TRUE(w->widget()->isMinimized()) << "a quitting copy does not come forward";
        plat::Signals::uninstall();
    }
    SCOPED_TRACE("a quit that takes longer than the start waits");
    ASSERT_TRUE(plat::SingleCopy::claim());
    plat::SingleCopy::beginQuit();
    QTemporaryDir marks;
    const QString answered = marks.path() + "/answered";
    QElapsedTimer waited;
    waited.start();
    Start start(prefs(), answered);
    ASSERT_TRUE(start.said("box: Sonovell is already running.\n", plat::SingleCopy::quitWaitMs() + 10000));
    EXPECT_GE(waited.elapsed(), plat::SingleCopy::quitWaitMs());
    plat::SingleCopy::release();
    testsupport::writeAll(answered, {});
    EXPECT_TRUE(start.said("runs\n", 10000));
    EXPECT_EQ(start.out, QByteArray("box: Sonovell is already running.\nruns\n"));
}

// A copy whose events wait (a save waiting on a lock) cannot answer within the start's patience:
// the start tells the player, and once the box is answered it looks again. It runs when the
// copy has ended meanwhile, and hands over when the copy answers now.
TEST_F(SingleCopyTest, AStartThatABusyCopyCannotAnswerLooksAgainOnceItsBoxIsAnswered) {
    frmFront* w = plat::Window::instance<frmFront>();
    w->Show();
    const std::pair<bool, QByteArray> rows[] = {{true, "runs\n"}, {false, "ends\n"}};
    for (const auto& [copyEnds, then] : rows) {
        SCOPED_TRACE(copyEnds ? "the copy ended while the box was up" : "the copy answers now");
        ASSERT_TRUE(plat::SingleCopy::claim());
        w->widget()->showMinimized();
        QTemporaryDir marks;
        const QString answered = marks.path() + "/answered";
        Start start(prefs(), answered);
        // This copy serves no events until the start has told the player.
        ASSERT_TRUE(start.said("box: Sonovell is already running.\n", plat::SingleCopy::patienceMs() + 10000, false));
        if (copyEnds) plat::SingleCopy::release();
        testsupport::writeAll(answered, {});
        EXPECT_TRUE(start.said(then, 10000));
        EXPECT_EQ(start.out, "box: Sonovell is already running.\n" + then);
        if (!copyEnds) {
            EXPECT_TRUE(serveUntil([&] { return !w->widget()->isMinimized(); }, 2000)) << "it came forward";
        }
        plat::SingleCopy::release();
    }
}

// The window a box belongs to comes forward with it, restored, and the box above it with the
// keyboard: a box of ours opened over it (as the About box), a modal dialog of ours, a message
// box of the toolkit's.
TEST_F(SingleCopyTest, AHandOverBringsTheWindowABoxBelongsToForwardWithTheBox) {
    ASSERT_TRUE(plat::SingleCopy::claim());
    frmFront* w = plat::Window::instance<frmFront>();
    w->Show();
    auto handOver = [&](QWidget* box) {
        w->widget()->showMinimized();
        ASSERT_TRUE(serveUntil([&] { return w->widget()->isMinimized(); }, 2000));
        EXPECT_EQ(secondStart(), QByteArray("ends\n"));
        serveUntil([&] { return !w->widget()->isMinimized() && box->isActiveWindow(); }, 2000);
        EXPECT_FALSE(w->widget()->isMinimized()) << "the window the box belongs to came back";
        EXPECT_TRUE(box->isActiveWindow()) << "the box has the keyboard";
    };
    {
        SCOPED_TRACE("a box of ours");
        frmBox* box = plat::Window::instance<frmBox>();
        handOver(box->widget());
        box->Close();
    }
    {
        SCOPED_TRACE("a modal dialog of ours");
        bool asked = false;
        plat::Window::setModalResponder([&](plat::Window* d) {
            asked = true;
            handOver(d->widget());
            d->Close();
        });
        plat::Window::instance<frmDialog>()->ShowModal();
        EXPECT_TRUE(asked);
    }
    {
        SCOPED_TRACE("a message box of the toolkit's");
        QMessageBox box(QMessageBox::Information, "Sonovell", "A box", QMessageBox::Ok, w->widget());
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        handOver(&box);
    }
}

} // namespace

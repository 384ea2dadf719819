// One copy per data folder: a second start hands over to the copy running on the folder, or
// tells the player when that copy cannot be reached, and writes nothing; locks left behind do
// not stop a start. This process is the running copy; the second start is a process of its own.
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
#include <csignal>
#include <functional>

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
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForStarted(5000));
    const qint64 endedPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));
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

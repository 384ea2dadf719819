#include "SingleCopy.h"
#include "Files.h"
#include "MsgBox.h"
#include "Signals.h"
#include "Window.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::SingleCopy {

namespace {
constexpr int kPatienceMs = 2000;                     // a start's try to reach the running copy, in all
constexpr int kQuitWaitMs = Signals::kQuitPatienceMs; // a start's wait for a copy that is quitting
constexpr int kGraceMs = 1000;                        // a lock naming nobody this long was left behind
constexpr int kStepMs = 50;                           // between looks, and the slice of every wait
constexpr int kRenewMs = 60 * 1000;                   // the running copy renews its lock's time this often
constexpr int kStaleMs = 5 * 60 * 1000;               // a lock not renewed for this long was left behind
constexpr int kLockBytes = 4096;                      // more than any lock holds: the rest is not read

// What this copy holds while it runs: the lock and the socket that answers later starts. A
// child of the application object, so both go with it, and with the process.
class Held : public QObject {
public:
    Held(std::unique_ptr<QLockFile> lock, std::unique_ptr<QLocalServer> server)
        : QObject(QCoreApplication::instance()), lock_(std::move(lock)), server_(std::move(server)) {
        auto* timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this] { renew(); });
        timer->start(kRenewMs);
    }
    ~Held() override;
    // A copy on another computer tells a live lock from a dead one by its time. Only our own
    // lock is touched: a lock another copy took over from us stays as it is.
    void renew() {
        qint64 pid = 0;
        if (!lock_->getLockInfo(&pid, nullptr, nullptr) || pid != QCoreApplication::applicationPid()) return;
        ::utimensat(AT_FDCWD, QFile::encodeName(lock_->fileName()).constData(), nullptr, 0);
    }

private:
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

Held* g_held = nullptr;
bool g_quitting = false; // this copy has begun to quit

Held::~Held() {
    if (g_held == this) g_held = nullptr;
}

int remainingMs(const QDeadlineTimer& until) { return int(std::max<qint64>(0, until.remainingTime())); }

// ---- the running copy's side

void drop(QLocalSocket* s) {
    s->abort();
    s->deleteLater();
}

// A start that sends the request, and nothing else, gets this copy's window forward and the
// answer; once this copy has begun to quit, only the answer that it quits.
void readRequest(QLocalSocket* s) {
    const QByteArray want = request();
    const QByteArray got = s->peek(want.size() + 1);
    if (got.size() > want.size() || !want.startsWith(got)) return drop(s);
    if (got.size() < want.size()) return; // the rest is on its way
    s->readAll();
    if (g_quitting || Signals::quitRequested()) {
        s->write(quittingAnswer());
    } else {
        Window::bringFrontForward();
        s->write(answer());
    }
    s->disconnectFromServer(); // once the answer is written
}

void answerStarts(QLocalServer* server) {
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* s = server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] { readRequest(s); });
            // A caller that says nothing, or not all of it, is not waited for.
            QTimer::singleShot(kPatienceMs, s, [s] { drop(s); });
        }
    });
}

// Listens on `name`; only called with the lock held, so a socket file already there was left
// by a copy that is gone.
std::unique_ptr<QLocalServer> listenOn(const QString& name) {
    if (name.isEmpty()) return nullptr;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = server->listen(name);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        listening = server->listen(name);
    }
    if (!listening) {
        qWarning("Sonovell: a second start cannot hand over to this copy (%s)", qPrintable(server->errorString()));
        return nullptr;
    }
    answerStarts(server.get());
    return server;
}

// ---- a start's side: the copy on the socket

enum class Reply { None, Forward, Quitting };

// The request to the copy listening on the folder's socket. A copy whose event loop is busy
// has the connection (the system keeps it for the copy) and answers once it is free again.
class Request {
public:
    explicit Request(QString name) : name_(std::move(name)) {}
    // Waits up to `ms` for the copy's reply; asks again first when no copy has the request
    // (none listens yet, or the last one went).
    Reply wait(int ms) {
        if (name_.isEmpty()) return Reply::None;
        if (!s_) {
            s_ = std::make_unique<QLocalSocket>();
            s_->connectToServer(name_);
            if (!s_->waitForConnected(ms)) {
                s_.reset();
                return Reply::None;
            }
            s_->write(request());
            s_->flush();
            got_.clear();
        }
        if (s_->bytesAvailable() == 0) s_->waitForReadyRead(ms);
        got_ += s_->read(64 - got_.size());
        if (got_ == answer()) return Reply::Forward;
        if (got_ == quittingAnswer()) return Reply::Quitting;
        const bool wrong = got_.contains('\n') || got_.size() >= 64;
        if (wrong || s_->state() == QLocalSocket::UnconnectedState) s_.reset();
        return Reply::None;
    }
    // A copy has the request and has not answered yet.
    bool pending() const { return s_ && s_->state() == QLocalSocket::ConnectedState; }

private:
    QString name_;
    std::unique_ptr<QLocalSocket> s_;
    QByteArray got_;
};

// ---- a start's side: the lock

// What a lock file says of its holder, in the toolkit's layout: process, program, computer, and
// the computer's and its boot's ids. Nothing when it names no process.
struct Holder {
    qint64 pid = 0;
    QByteArray program, host, hostId, bootId;
};

std::optional<Holder> holderIn(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // As the toolkit reads it: a line is what stands before its end of line, and a last line
    // with none loses its last character.
    lines.last().chop(1);
    Holder h;
    bool ok = false;
    h.pid = lines.value(0).toLongLong(&ok);
    if (!ok || h.pid <= 0) return std::nullopt;
    h.program = lines.value(1);
    h.host = lines.value(2);
    h.hostId = lines.value(3);
    h.bootId = lines.value(4);
    return h;
}

// The first bytes of the file open on `fd`.
QByteArray contentOf(int fd) {
    QByteArray b(kLockBytes, Qt::Uninitialized);
    qint64 n = 0;
    while (n < kLockBytes) {
        const ssize_t r = ::pread(fd, b.data() + n, size_t(kLockBytes - n), off_t(n));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        n += r;
    }
    b.truncate(int(n));
    return b;
}

// The plain file at `path`, opened without blocking on whatever it may be; -1 when it cannot be.
int openPlain(const QByteArray& path) {
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

qint64 ageMs(const struct stat& st) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (qint64(now.tv_sec) - st.st_mtim.tv_sec) * 1000 + (now.tv_nsec - st.st_mtim.tv_nsec) / 1000000;
}

// Whether the lock's holder may still be running, as the toolkit judges a lock stale: a process
// of this computer that is gone (or of an earlier boot of it), or a lock not renewed for long.
bool mayBeAlive(const Holder& h, const struct stat& st) {
    bool sameHost = h.host.isEmpty() || h.host == QSysInfo::machineHostName().toUtf8();
    if (!h.hostId.isEmpty() && !QSysInfo::machineUniqueId().isEmpty())
        sameHost = h.hostId == QSysInfo::machineUniqueId();
    if (sameHost) {
        if (!h.bootId.isEmpty() && h.bootId != QSysInfo::bootUniqueId()) return false;
        if (h.pid > std::numeric_limits<pid_t>::max() || (::kill(pid_t(h.pid), 0) == -1 && errno == ESRCH))
            return false;
    }
    return std::abs(ageMs(st)) <= kStaleMs;
}

enum class Lock {
    Taken,   // this copy holds it
    None,    // no file can be made in the folder: there is no lock to take
    Held,    // a copy that may be alive holds it
    Waiting, // it names nobody, and may yet: looked at again
    Damaged, // it cannot be taken over
};
struct LockLook {
    Lock state;
    QString wrong; // what is wrong with it, for Waiting and Damaged
};

// A file naming nobody, as this start has seen it.
class Nameless {
public:
    // It has named nobody for a moment: by its time, or since this start first saw it.
    bool longEnough(const struct stat& st) {
        if (!seen_ || !sameFile(*seen_, st)) {
            seen_ = st;
            since_.start();
        }
        return ageMs(st) >= kGraceMs || since_.elapsed() >= kGraceMs;
    }

private:
    std::optional<struct stat> seen_;
    QElapsedTimer since_;
};

QString because(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The lock is made now, or cannot be made.
LockLook make(QLockFile& lock) {
    if (lock.tryLock(0)) return {Lock::Taken, {}};
    if (lock.error() == QLockFile::LockFailedError) return {Lock::Held, {}}; // a start made it meanwhile
    return {Lock::None, {}};
}

// Removes the lock a copy left behind at `path`, as `st` and `content` were seen, and makes
// this copy's own. It goes under the toolkit's own removal lock and the file's native lock, so
// neither another start's removal nor a copy's start that holds the file now loses its lock.
LockLook takeOver(QLockFile& lock, const QByteArray& path, const struct stat& st, const QByteArray& content,
                  bool named) {
    QLockFile removal(lock.fileName() + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0) && removal.error() == QLockFile::LockFailedError)
        return {Lock::Waiting, QStringLiteral("is being removed by another start")};
    const int fd = openPlain(path);
    struct stat held {};
    if (fd >= 0) {
        if (::fstat(fd, &held) != 0 || !sameFile(held, st)) {
            ::close(fd);
            return {Lock::Waiting, {}}; // another file now: looked at again
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            if (named) return {Lock::Held, {}};
            return {Lock::Waiting, QStringLiteral("is held by another program")};
        }
        if (contentOf(fd) != content) {
            ::close(fd);
            return {Lock::Waiting, {}};
        }
    } else if (errno != EACCES) {
        return {Lock::Waiting, {}}; // gone, or no plain file any more: looked at again
    }
    struct stat now {};
    std::optional<LockLook> stays;
    if (::lstat(path.constData(), &now) == 0 && sameFile(now, st) && ::unlink(path.constData()) != 0)
        stays = LockLook{Lock::Damaged, QStringLiteral("cannot be removed (%1)").arg(because(errno))};
    if (fd >= 0) ::close(fd);
    return stays ? *stays : make(lock);
}

// One look at the folder's lock: taken when free or left behind. `copyThere`: a copy has the
// request on the socket, so a lock naming nobody is not taken from under it.
LockLook lookAtLock(QLockFile& lock, Nameless& nameless, bool copyThere) {
    const QByteArray path = QFile::encodeName(lock.fileName());
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return make(lock);
    // The toolkit reads what it finds there: a FIFO would block it for good.
    if (S_ISDIR(st.st_mode)) return {Lock::Damaged, QStringLiteral("is a folder")};
    if (!S_ISREG(st.st_mode)) return {Lock::Damaged, QStringLiteral("is not a plain file")};
    QByteArray content;
    if (const int fd = openPlain(path); fd >= 0) {
        content = contentOf(fd);
        ::close(fd);
    }
    if (const std::optional<Holder> holder = holderIn(content)) {
        const LockLook made = make(lock); // the toolkit removes a stale lock itself
        if (made.state != Lock::Held || mayBeAlive(*holder, st)) return made;
        // Stale, and still there: the toolkit could not remove it.
        return takeOver(lock, path, st, content, true);
    }
    if (copyThere || !nameless.longEnough(st)) return {Lock::Waiting, QStringLiteral("names no copy")};
    return takeOver(lock, path, st, content, false);
}

// ---- a start's side: the whole look

enum class Outcome { Runs, HandedOver, Ends, Held, Damaged };
struct Found {
    Outcome outcome;
    QString wrong; // for Damaged
};

// Asks the copy on the socket and looks at the lock, again and again, until one decides: the
// copy came forward, the lock is this copy's (or no lock can be made), or it cannot be taken
// over and no copy has the request. A copy that answers that it is quitting is waited for
// kQuitWaitMs; otherwise the start waits kPatienceMs in all. A request to quit ends it.
Found lookForCopy(QLockFile& lock, const QString& name) {
    QDeadlineTimer until(kPatienceMs);
    Request asked(name);
    Nameless nameless;
    bool quitting = false;
    for (;;) {
        const QDeadlineTimer step(kStepMs);
        if (!quitting) {
            const Reply r = asked.wait(remainingMs(step));
            if (r == Reply::Forward) return {Outcome::HandedOver, {}};
            if (r == Reply::Quitting) {
                quitting = true;
                until = QDeadlineTimer(kQuitWaitMs);
            }
        }
        if (Signals::quitRequested()) return {Outcome::Ends, {}};
        const bool copyThere = quitting || asked.pending();
        const LockLook look = lookAtLock(lock, nameless, copyThere);
        if (look.state == Lock::Taken || look.state == Lock::None) return {Outcome::Runs, {}};
        if (look.state == Lock::Damaged && !copyThere) return {Outcome::Damaged, look.wrong};
        if (until.hasExpired()) {
            // Said to be running only where a copy may hold the lock.
            if (copyThere || look.state == Lock::Held || look.wrong.isEmpty()) return {Outcome::Held, {}};
            return {Outcome::Damaged, look.wrong};
        }
        QThread::msleep(ulong(remainingMs(step)));
    }
}
} // namespace

QString lockFileName() { return QStringLiteral(".Sonovell.lock"); }

QString serverName(const QString& folder) {
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The user's own runtime folder (made private when the desktop gives none): no other user
    // can put a socket of that name there.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return {};
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return runtime + QStringLiteral("/sonovell-") + QString::fromLatin1(hash);
}

QByteArray request() { return QByteArrayLiteral("Sonovell: come forward\n"); }
QByteArray answer() { return QByteArrayLiteral("Sonovell: forward\n"); }
QByteArray quittingAnswer() { return QByteArrayLiteral("Sonovell: quitting\n"); }
int patienceMs() { return kPatienceMs; }
int quitWaitMs() { return kQuitWaitMs; }
int graceMs() { return kGraceMs; }

bool claim() {
    if (g_held) return true;
    const QString folder = Folders::preferences();
    const QString name = serverName(folder);
    auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + lockFileName());
    lock->setStaleLockTime(kStaleMs);
    Found found = lookForCopy(*lock, name);
    if (found.outcome == Outcome::Held) {
        MsgBox(QStringLiteral("Sonovell is already running."), 64, QStringLiteral("Sonovell"));
        if (Signals::quitRequested()) return false;
        // The other copy may have ended while the box was up, or be free to answer now.
        found = lookForCopy(*lock, name);
    }
    switch (found.outcome) {
    case Outcome::Runs:
        if (lock->isLocked()) g_held = new Held(std::move(lock), listenOn(name));
        return true;
    case Outcome::Damaged:
        MsgBox(QStringLiteral("Sonovell cannot start: its lock file %1 %2.").arg(lock->fileName(), found.wrong), 48,
               QStringLiteral("Sonovell"));
        return false;
    default: return false;
    }
}

void beginQuit() { g_quitting = true; }

void renewLock() {
    if (g_held) g_held->renew();
}

void release() {
    delete g_held;
    g_quitting = false;
}

} // namespace plat::SingleCopy

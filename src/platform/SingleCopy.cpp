#include "SingleCopy.h"
#include "Files.h"
#include "MsgBox.h"
#include "Signals.h"
#include "Window.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace plat::SingleCopy {

namespace {
constexpr int kPatienceMs = 2000;       // a start's try to reach the running copy, in all
constexpr int kStepMs = 50;             // between tries, and the slice of every wait
constexpr int kRenewMs = 60 * 1000;     // the running copy renews its lock's time this often
constexpr int kStaleMs = 5 * 60 * 1000; // a lock not renewed for this long was left behind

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

Held::~Held() {
    if (g_held == this) g_held = nullptr;
}

int remainingMs(const QDeadlineTimer& until) { return int(std::max<qint64>(0, until.remainingTime())); }

void drop(QLocalSocket* s) {
    s->abort();
    s->deleteLater();
}

// The running copy's side: a start that sends the request, and nothing else, gets this copy's
// window forward and the answer.
void readRequest(QLocalSocket* s) {
    const QByteArray want = request();
    const QByteArray got = s->peek(want.size() + 1);
    if (got.size() > want.size() || !want.startsWith(got)) return drop(s);
    if (got.size() < want.size()) return; // the rest is on its way
    s->readAll();
    Window::bringFrontForward();
    s->write(answer());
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

enum class Reply { Answered, NoCopy, Silent };

// A start's side: asks the copy listening on `name` to come forward, and waits for its answer
// until `until` (or a request to quit this one).
Reply askToComeForward(const QString& name, const QDeadlineTimer& until) {
    if (name.isEmpty()) return Reply::NoCopy;
    QLocalSocket s;
    s.connectToServer(name);
    if (!s.waitForConnected(std::min(remainingMs(until), 10 * kStepMs))) return Reply::NoCopy;
    s.write(request());
    const QByteArray want = answer();
    QByteArray got;
    while (!until.hasExpired() && !Signals::quitRequested()) {
        s.waitForReadyRead(std::min(remainingMs(until), kStepMs));
        got += s.read(want.size() - got.size());
        if (got == want) return Reply::Answered;
        if (!want.startsWith(got) || s.state() == QLocalSocket::UnconnectedState) break;
    }
    return Reply::Silent;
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
int patienceMs() { return kPatienceMs; }

bool claim() {
    if (g_held) return true;
    const QString folder = Folders::preferences();
    const QString name = serverName(folder);
    auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + lockFileName());
    lock->setStaleLockTime(kStaleMs);
    // A copy that took the lock a moment ago answers once its start-up has reached the event
    // loop: the start asks again until its patience is out.
    const QDeadlineTimer until(kPatienceMs);
    for (;;) {
        if (askToComeForward(name, until) == Reply::Answered) return false;
        if (Signals::quitRequested()) return false;
        if (lock->tryLock(0)) {
            g_held = new Held(std::move(lock), listenOn(name));
            return true;
        }
        // No lock can be made in the folder (it cannot be written): neither can any file.
        if (lock->error() != QLockFile::LockFailedError) return true;
        if (until.hasExpired()) break;
        QThread::msleep(std::min(remainingMs(until), kStepMs));
    }
    MsgBox(QStringLiteral("Sonovell is already running."), 64, QStringLiteral("Sonovell"));
    return false;
}

void renewLock() {
    if (g_held) g_held->renew();
}

void release() { delete g_held; }

} // namespace plat::SingleCopy

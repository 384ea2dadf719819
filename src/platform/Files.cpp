#include "Files.h"
#include "Signals.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace plat {

namespace {
QString g_prefs, g_desktop, g_resources;

// The longest name a folder entry may have.
constexpr int kNameMax = 255;

int g_lockWaitMs = kLockWaitMs;
bool g_quitBegun = false;                 // a quit has begun: its writes share one limit
std::chrono::nanoseconds g_quitWaited{0}; // how long the quit's writes have waited so far

// An exclusive lock on `fd`, waited for kLockWaitMs at most, looking again after pauses that grow
// from half a millisecond to 20. A lock that is free is taken at the first look, which asks
// nothing else. A request to quit that comes during the wait ends it. A write of the quit (one
// begun, or asked for before the wait began) waits only what is left of the quit's limit, which
// every such wait spends, whether it wins the lock or not; with nothing left it looks once.
bool lockWithin(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool quitting = g_quitBegun || Signals::quitRequested();
    std::chrono::nanoseconds limit = std::chrono::milliseconds(std::max(g_lockWaitMs, 0));
    if (quitting) limit = std::max(limit - g_quitWaited, std::chrono::nanoseconds(0));
    const Clock::time_point until = start + limit;
    const auto spend = qScopeGuard([&] {
        if (quitting) g_quitWaited += Clock::now() - start;
    });
    long pauseUs = 500;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= until || (!quitting && Signals::quitRequested())) return false;
        const long left = long(std::chrono::duration_cast<std::chrono::microseconds>(until - now).count()) + 1;
        const long us = std::min(pauseUs, left);
        const struct timespec pause { us / 1000000, (us % 1000000) * 1000 };
        ::nanosleep(&pause, nullptr); // a signal ends it early: the loop looks again
        pauseUs = std::min(pauseUs * 2, 20000L);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
    }
}

// Cuts bytes of UTF-8 to at most maxBytes at a character boundary.
QByteArray clipBytes(QByteArray b, int maxBytes) {
    if (maxBytes < 0) maxBytes = 0;
    if (b.size() <= maxBytes) return b;
    int cut = maxBytes;
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(b[cut]) & 0xC0) == 0x80) --cut;
    return b.left(cut);
}

// The one temporary name a rewrite of `path` uses: a dot file beside it, so a write cut short
// by a kill leaves at most one leftover per file, which the next write of that file reuses and
// no reader ever opens. A name too long for ".<name>.new" gets a shorter one of its own: the
// head of the name and a digest of the whole name, the same at every write of that file.
QByteArray temporaryName(const QString& path) {
    QFileInfo fi(path);
    const QByteArray name = QFile::encodeName(fi.fileName());
    QByteArray tmp = "." + name + ".new";
    if (tmp.size() > kNameMax) {
        const QByteArray digest = QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16);
        tmp = "." + clipBytes(name, kNameMax - 6 - int(digest.size())) + "~" + digest + ".new";
    }
    return QFile::encodeName(fi.path()) + "/" + tmp;
}

// Opens the temporary file of a rewrite, locked against a second copy of the program writing
// the same file at the same moment (a lock held past kLockWaitMs fails the save). A lock won on
// a name that another writer has meanwhile renamed over its target would be on the target
// itself: the name is opened again then.
// A save never waits on anything but the disk: the open does not block, and only a regular
// file with no other name is written. Anything else at the temporary name (a FIFO, a device,
// a symbolic link, a file linked there from elsewhere, even the target itself) is no file of
// ours in the making; it is removed once and the file created afresh, and when it cannot be
// removed, the save fails. So the target is only ever replaced by a file this write made.
int openTemporary(const QByteArray& tmp) {
    bool cleared = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat named;
        bool fresh = false; // the name was just cleared: only a file made now will do
        if (::lstat(tmp.constData(), &named) == 0 && (!S_ISREG(named.st_mode) || named.st_nlink != 1)) {
            if (cleared || S_ISDIR(named.st_mode) || ::unlink(tmp.constData()) != 0) return -1;
            cleared = fresh = true;
        }
        int fd =
            ::open(tmp.constData(),
                   O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (fresh ? O_EXCL : 0), 0600);
        if (fd < 0) {
            // Something other than a file of one name took the name between the look and the open.
            if (errno == ENXIO || errno == ELOOP || errno == EWOULDBLOCK || errno == EEXIST) continue;
            return -1;
        }
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_nlink != 1) {
            ::close(fd);
            continue;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        if (!lockWithin(fd)) {
            ::close(fd);
            return -1;
        }
        if (::fstat(fd, &held) == 0 && ::lstat(tmp.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino && held.st_nlink == 1)
            return fd;
        ::close(fd);
    }
    return -1;
}

// Removes what a killed save left at the temporary name, for a save that finds nothing to
// write. A file of ours is removed only while no writer holds it (a save under way in another
// copy of the program keeps its file); anything else standing there (a FIFO, a device, a
// symbolic link, a file linked there from elsewhere) is removed by its name alone, never opened
// or followed. A folder stays.
void clearTemporary(const QByteArray& tmp) {
    struct stat named;
    if (::lstat(tmp.constData(), &named) != 0 || S_ISDIR(named.st_mode)) return;
    if (!S_ISREG(named.st_mode) || named.st_nlink != 1) {
        ::unlink(tmp.constData());
        return;
    }
    const int fd = ::open(tmp.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    auto same = [&](const struct stat& a) {
        return a.st_dev == named.st_dev && a.st_ino == named.st_ino && a.st_nlink == 1;
    };
    struct stat held, again;
    if (::fstat(fd, &held) == 0 && same(held) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(tmp.constData(), &again) == 0 && same(again))
        ::unlink(tmp.constData());
    ::close(fd);
}

// Writes `bytes` to `path` through the temporary file, renamed over the old file only when
// everything was written.
bool replaceFile(const QString& path, const QByteArray& bytes) {
    auto out = PieceWriter::create(path);
    if (!out) return false;
    out->write(bytes);
    return out->commit();
}

// A file may be written at `path`: its folder exists and nothing but a file stands there.
bool writableTarget(const QString& path) {
    QFileInfo fi(path);
    if (fi.exists() && !fi.isFile()) return false;
    return QFileInfo(fi.absolutePath()).isDir();
}
} // namespace

namespace Folders {
QString preferences() {
    QString dir = g_prefs;
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        // A relative path is no configuration folder (it would follow the working folder).
        if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.config";
        dir = base + "/Sonovell";
    }
    QDir().mkpath(dir);
    return dir;
}

bool preferencesWritable() {
    const QString dir = preferences();
    return QFileInfo(dir).isDir() && ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}
void setPreferences(const QString& dir) { g_prefs = dir; }

namespace {
// The desktop folder, or nothing where the account has none (a fresh account, a plain window
// manager's desktop).
QString desktopFolder() {
    if (!g_desktop.isEmpty()) return g_desktop;
    QString d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!d.isEmpty() && QFileInfo(d).isDir()) return d;
    return {};
}
} // namespace

QString desktop() {
    const QString d = desktopFolder();
    return d.isEmpty() ? QDir::homePath() : d;
}
void setDesktop(const QString& dir) { g_desktop = dir; }

bool onDesktop(const QString& path) {
    const QString d = desktopFolder();
    return !d.isEmpty() &&
           QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(QFileInfo(d).absoluteFilePath());
}

QString resources() {
    if (!g_resources.isEmpty()) return g_resources;
    QString exeDir;
    if (QCoreApplication::instance()) exeDir = QCoreApplication::applicationDirPath();
    else exeDir = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
    return QDir::cleanPath(exeDir + "/../Resources");
}
void setResources(const QString& dir) { g_resources = dir; }

QString prefFile(const QString& name) { return preferences() + "/" + name; }
} // namespace Folders

bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }

qint64 fileLength(const QString& path) {
    QFileInfo fi(path);
    return fi.isFile() ? fi.size() : -1;
}

bool deleteFile(const QString& path) { return QFile::remove(path); }

bool renameFile(const QString& from, const QString& to) {
    if (!QFileInfo(from).isFile()) return false;
    // rename(2) replaces `to` in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

namespace {
// The file at `path` opened for writing and locked, or -1 (also when the lock is not won within
// kLockWaitMs). `made` says whether this open created it. A lock won on a file another append has
// meanwhile removed (its take-back of a file it made), or that a rewrite has replaced by its
// rename while this open waited, is on a file no longer at `path`: it is opened again.
int openLocked(const QByteArray& path, bool& made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = true;
        int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
        if (fd < 0 && errno == EEXIST) {
            made = false;
            fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
            if (fd < 0 && errno == ENOENT) continue; // removed between the two opens
        }
        if (fd < 0) return -1;
        struct stat held, named;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return -1;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        if (!lockWithin(fd)) {
            ::close(fd);
            return -1;
        }
        if (::stat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

// Writes all of `bytes` at `offset`; the count of bytes written when a write fails.
qint64 writeAt(int fd, const QByteArray& bytes, qint64 offset) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}
} // namespace

qint64 appendRecords(const QString& path, const QByteArray& records, int recordBytes, AppendWhen when) {
    if (records.isEmpty()) return 0;
    if (recordBytes < 1) recordBytes = 1;
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    const int fd = openLocked(name, made);
    if (fd < 0) return 0;
    qint64 kept = records.size();
    struct stat st;
    qint64 length = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
    if (length < 0 || (length % recordBytes != 0 && ::ftruncate(fd, off_t(length - length % recordBytes)) != 0)) {
        kept = 0;
    } else {
        length -= length % recordBytes;
        // A file's first records go only into a file that has none yet.
        const bool write = when == AppendWhen::Always || length == 0;
        const qint64 written = write ? writeAt(fd, records, length) : records.size();
        if (write && (written != records.size() || ::fdatasync(fd) != 0)) {
            // What a refused write put down goes again, so the next append starts where this one
            // did; a file this append made, with nothing in it, goes altogether.
            if (made && length == 0) kept = ::unlink(name.constData()) == 0 ? 0 : written;
            else kept = ::ftruncate(fd, off_t(length)) == 0 ? 0 : written;
            kept -= kept % recordBytes;
        }
    }
    ::close(fd);
    return kept;
}

std::unique_ptr<RecordLock> RecordLock::take(const QString& path) {
    std::unique_ptr<RecordLock> lock(new RecordLock);
    lock->path_ = QFile::encodeName(path);
    lock->fd_ = openLocked(lock->path_, lock->made_);
    if (lock->fd_ < 0) return nullptr;
    return lock;
}

RecordLock::~RecordLock() {
    struct stat held, named;
    if (made_ && ::fstat(fd_, &held) == 0 && held.st_size == 0 && ::stat(path_.constData(), &named) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlink(path_.constData());
    ::close(fd_);
}

void setLockWait(int ms) { g_lockWaitMs = ms < 0 ? kLockWaitMs : ms; }

void beginQuitWaits() { g_quitBegun = true; }

void resetQuitWaits() {
    g_quitBegun = false;
    g_quitWaited = {};
}

QByteArray clipUtf8(const QString& s, int maxBytes) { return clipBytes(s.toUtf8(), maxBytes); }

QString temporaryPath(const QString& path) { return QFile::decodeName(temporaryName(path)); }

// ---- BinaryStream ----

std::unique_ptr<BinaryStream> BinaryStream::openRead(const QString& path, qint64 maxBytes) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return nullptr;
    std::unique_ptr<BinaryStream> s(new BinaryStream);
    s->mode_ = Mode::Read;
    s->path_ = path;
    s->buf_ = maxBytes < 0 ? f.readAll() : f.read(std::min(maxBytes, f.size()));
    return s;
}

std::unique_ptr<BinaryStream> BinaryStream::create(const QString& path) {
    if (!writableTarget(path)) return nullptr;
    std::unique_ptr<BinaryStream> s(new BinaryStream);
    s->mode_ = Mode::Rewrite;
    s->path_ = path;
    return s;
}

std::unique_ptr<BinaryStream> BinaryStream::openAppend(const QString& path) {
    if (!writableTarget(path)) return nullptr;
    std::unique_ptr<BinaryStream> s(new BinaryStream);
    s->mode_ = Mode::Append;
    s->path_ = path;
    return s;
}

std::unique_ptr<BinaryStream> BinaryStream::fromBytes(const QByteArray& bytes) {
    std::unique_ptr<BinaryStream> s(new BinaryStream);
    s->mode_ = Mode::Read;
    s->buf_ = bytes;
    return s;
}

BinaryStream::~BinaryStream() {
    if (!closed_) Close();
}

QByteArray BinaryStream::ReadBytes(int n) {
    if (n <= 0 || pos_ >= buf_.size()) return {};
    qint64 take = std::min<qint64>(n, buf_.size() - pos_);
    QByteArray out = buf_.mid(pos_, take);
    pos_ += take;
    return out;
}

int32_t BinaryStream::ReadInt32() {
    if (pos_ + 4 > buf_.size()) {
        pos_ = std::max<qint64>(pos_, buf_.size());
        return 0;
    }
    int32_t v = qFromBigEndian<int32_t>(buf_.constData() + pos_);
    pos_ += 4;
    return v;
}

double BinaryStream::ReadDouble() {
    if (pos_ + 8 > buf_.size()) {
        pos_ = std::max<qint64>(pos_, buf_.size());
        return 0.0;
    }
    uint64_t bits = qFromBigEndian<uint64_t>(buf_.constData() + pos_);
    pos_ += 8;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

bool BinaryStream::ReadBoolean() {
    if (pos_ >= buf_.size()) return false;
    return buf_[pos_++] != 0;
}

QString BinaryStream::ReadPString() {
    if (pos_ >= buf_.size()) return {};
    int len = static_cast<unsigned char>(buf_[pos_++]);
    return QString::fromUtf8(ReadBytes(len));
}

void BinaryStream::WriteBytes(const QByteArray& b) {
    if (mode_ == Mode::Read || closed_) {
        ok_ = false;
        return;
    }
    if (pos_ > buf_.size()) buf_.append(QByteArray(pos_ - buf_.size(), '\0'));
    qint64 over = std::min<qint64>(b.size(), buf_.size() - pos_);
    if (over > 0) buf_.replace(pos_, over, b.left(over));
    if (over < b.size()) buf_.append(b.mid(over));
    pos_ += b.size();
}

void BinaryStream::WriteInt32(int32_t v) {
    char raw[4];
    qToBigEndian<int32_t>(v, raw);
    WriteBytes(QByteArray(raw, 4));
}

void BinaryStream::WriteDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char raw[8];
    qToBigEndian<uint64_t>(bits, raw);
    WriteBytes(QByteArray(raw, 8));
}

void BinaryStream::WriteBoolean(bool v) { WriteBytes(QByteArray(1, v ? '\x01' : '\0')); }

void BinaryStream::WritePString(const QString& s) {
    QByteArray b = clipUtf8(s, 255);
    WriteBytes(QByteArray(1, static_cast<char>(b.size())) + b);
}

bool BinaryStream::EOF_() const { return pos_ >= buf_.size(); }

void BinaryStream::setPosition(qint64 p) { pos_ = std::max<qint64>(0, p); }

qint64 BinaryStream::Length() const { return buf_.size(); }

bool BinaryStream::Close() {
    if (closed_) return ok_;
    closed_ = true;
    if (mode_ == Mode::Read || path_.isEmpty()) return ok_;
    if (!ok_) return false;
    if (mode_ == Mode::Append) return ok_ = appendRecords(path_, buf_, 1) == buf_.size();
    // A file that already holds exactly these bytes is left as it is; only a file of the same
    // length is compared, and only that many bytes of it are read. What a killed save left at
    // the temporary name goes all the same.
    QFile old(path_);
    if (QFileInfo(path_).isFile() && old.size() == buf_.size() && old.open(QIODevice::ReadOnly) &&
        old.read(buf_.size()) == buf_) {
        clearTemporary(temporaryName(path_));
        return ok_ = true;
    }
    ok_ = replaceFile(path_, buf_);
    return ok_;
}

// ---- PieceReader ----

std::unique_ptr<PieceReader> PieceReader::open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<PieceReader> r(new PieceReader);
    r->fd_ = fd;
    r->size_ = st.st_size;
    return r;
}

PieceReader::~PieceReader() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 PieceReader::dataFrom(qint64 pos) const {
    if (pos >= size_) return size_;
#ifdef SEEK_DATA
    const off_t at = ::lseek(fd_, off_t(pos), SEEK_DATA);
    if (at >= 0) return std::min<qint64>(at, size_);
    if (errno == ENXIO) return size_; // a hole to the end
#endif
    return pos;
}

qint64 PieceReader::holeFrom(qint64 pos) const {
    if (pos >= size_) return size_;
#ifdef SEEK_HOLE
    const off_t at = ::lseek(fd_, off_t(pos), SEEK_HOLE);
    if (at >= 0) return std::min<qint64>(at, size_);
#endif
    return size_;
}

QByteArray PieceReader::read(qint64 pos, qint64 n) const {
    n = std::clamp<qint64>(n, 0, std::max<qint64>(size_ - pos, 0));
    QByteArray out(n, Qt::Uninitialized);
    qint64 got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd_, out.data() + got, size_t(n - got), off_t(pos + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += r;
    }
    out.truncate(got);
    return out;
}

// ---- PieceWriter ----

std::unique_ptr<PieceWriter> PieceWriter::create(const QString& path) {
    if (!writableTarget(path)) return nullptr;
    std::unique_ptr<PieceWriter> w(new PieceWriter);
    w->tmp_ = temporaryName(path);
    w->target_ = QFile::encodeName(path);
    w->fd_ = openTemporary(w->tmp_);
    if (w->fd_ < 0) return nullptr;
    // A leftover of ours that was reused starts empty; the new file takes the old one's mode.
    mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old;
    w->ok_ = ::ftruncate(w->fd_, 0) == 0;
    ::fchmod(w->fd_, ::stat(w->target_.constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask));
    return w;
}

PieceWriter::~PieceWriter() { discard(); }

// Removed while the lock is held, so no other writer is using it.
void PieceWriter::discard() {
    if (fd_ < 0) return;
    ::unlink(tmp_.constData());
    ::close(fd_);
    fd_ = -1;
}

void PieceWriter::write(const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (ok_ && left > 0) {
        const ssize_t n = ::pwrite(fd_, p, static_cast<size_t>(left), off_t(length_));
        if (n < 0 && errno == EINTR) continue;
        ok_ = n > 0;
        if (ok_) {
            p += n;
            left -= n;
            length_ += n;
        }
    }
}

void PieceWriter::zeros(qint64 n) {
    if (n > 0) length_ += n;
}

// The data reach the system before the rename, so a crash or a full disk leaves the old file
// whole. The length is set last: a hole at the end is then part of the file.
bool PieceWriter::commit() { return commitLocked() != nullptr; }

std::unique_ptr<RecordLock> PieceWriter::commitLocked() {
    if (fd_ < 0) return nullptr;
    if (ok_) ok_ = ::ftruncate(fd_, off_t(length_)) == 0 && ::fdatasync(fd_) == 0;
    if (ok_) ok_ = ::rename(tmp_.constData(), target_.constData()) == 0;
    if (!ok_) {
        discard();
        return nullptr;
    }
    // The descriptor, and its lock, go over to the file now at the target.
    std::unique_ptr<RecordLock> lock(new RecordLock);
    lock->path_ = target_;
    lock->fd_ = fd_;
    fd_ = -1;
    return lock;
}

// ---- TextOutputStream ----

std::unique_ptr<TextOutputStream> TextOutputStream::create(const QString& path) {
    if (!writableTarget(path)) return nullptr;
    std::unique_ptr<TextOutputStream> t(new TextOutputStream);
    t->path_ = path;
    return t;
}

TextOutputStream::~TextOutputStream() {
    if (!closed_) Close();
}

void TextOutputStream::WriteLine(const QString& line) { buf_ += line.toUtf8() + '\n'; }
void TextOutputStream::Write(const QString& text) { buf_ += text.toUtf8(); }

bool TextOutputStream::Close() {
    if (closed_) return ok_;
    closed_ = true;
    ok_ = replaceFile(path_, buf_);
    return ok_;
}

void TextOutputStream::Discard() {
    closed_ = true;
    ok_ = false;
    buf_.clear();
}

} // namespace plat

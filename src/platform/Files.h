#pragma once
// Folders, big-endian binary streams and text output.
//   Int32: 4 bytes two's complement big-endian; Double: IEEE 754 binary64 big-endian;
//   Boolean: 1 byte (any non-zero reads True); String: 1 length byte + up to 255 bytes UTF-8.
// Reads never throw and never run past the end: past the end they give 0, 0.0, False, "".
// A whole-file rewrite goes to a temporary file in the same folder and is renamed over the
// old one on Close(), so a failed write leaves the old file whole. The temporary file of
// "name" is always the same one, ".name.new" (temporaryPath): a write cut short by a kill
// leaves that one file, which the next write reuses.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

namespace plat {

namespace Folders {
QString preferences();                   // $XDG_CONFIG_HOME/Sonovell, created when missing
bool preferencesWritable();              // it exists (or was just made) and files can be made in it
void setPreferences(const QString& dir); // tests
QString desktop();                       // the desktop folder, else home
void setDesktop(const QString& dir);     // tests
bool onDesktop(const QString& path);     // the file at path lies in the desktop folder itself
QString resources();                     // "Resources" beside the executable's folder
void setResources(const QString& dir);   // tests
QString prefFile(const QString& name);   // preferences() + "/" + name
} // namespace Folders

bool fileExists(const QString& path);
qint64 fileLength(const QString& path); // -1 when missing
bool deleteFile(const QString& path);
bool renameFile(const QString& from, const QString& to); // replaces `to`

// How long a write waits for a lock another copy of the program holds: the lock of a record
// file (an append, a rewrite of the whole file) or of a rewrite's temporary file. Another copy's
// write holds it for a moment; a copy stopped in the middle, or a backup or sync tool, may hold it
// for good. Past the limit the write is taken as refused, as by a full disk, and the game goes on.
// A request to quit that comes during the wait ends it at once. The quit's own writes (those made
// once a quit has begun, or while a request to quit is pending) share one limit: all their waits
// together last kLockWaitMs at most, so that a quit that meets held locks, even the same one again
// and again, ends well within Signals::kQuitPatienceMs. Once that time is spent, a write looks at
// its lock once: a free lock is taken, a held one refuses the write at once.
constexpr int kLockWaitMs = 2000;
// Tests: the limit in milliseconds; a negative value gives kLockWaitMs back.
void setLockWait(int ms);
// A quit has begun: from now on every write's wait for a lock is part of the quit's one limit.
void beginQuitWaits();
// Tests: no quit under way, and none of a quit's waiting spent.
void resetQuitWaits();

// Appends whole records of `recordBytes` bytes to the file at `path`, made when missing. The
// append holds an exclusive lock on the file from the length it reads to its end, so a second
// copy of the program appending to the same file waits its turn, and no append cuts, overwrites
// or interleaves with another's records: a torn last record (a length that is not a whole number
// of records) is cut off under the lock, the records go after the last whole one, every byte, and
// reach the disk before the lock is let go. A write the disk refuses is taken back: the file is
// left at the length read, or removed when this append made it and it is still empty. The lock
// goes with the file's descriptor, on every path and when the process dies; a lock not won within
// kLockWaitMs refuses the append. Returns how many bytes of `records` are in the file afterwards:
// all of them, or none, or (only where a take-back itself failed) the whole records that stayed
// there. With `Empty` the records go in only when the file holds no whole record (a file's first
// records); a file that already holds one is left as it is, and that counts as all kept.
enum class AppendWhen { Always, Empty };
qint64 appendRecords(const QString& path, const QByteArray& records, int recordBytes,
                     AppendWhen when = AppendWhen::Always);

// The lock a record file's appends take, held by a rewrite of the whole file from before it reads
// what it keeps to after the rename that puts the new file in place, so that no append goes in
// between and is lost. It is taken as an append takes it: on the file that is at the path once
// the lock is won (made, empty, when missing), waited for kLockWaitMs at most. An append that then
// wins the lock on the file the rename replaced finds it no longer at the path and opens the new
// one. A file the lock made that is still empty and still at the path when it goes is removed.
class RecordLock {
public:
    // nullptr when no file can be opened at `path` or the lock is not won in time.
    static std::unique_ptr<RecordLock> take(const QString& path);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

private:
    friend class PieceWriter;
    RecordLock() = default;
    QByteArray path_;
    int fd_ = -1;
    bool made_ = false;
};

// The temporary file a rewrite of `path` goes through (".<name>.new", or a shorter name of
// the same file's own when that one would be too long for a folder entry).
QString temporaryPath(const QString& path);

// Clips UTF-8 to at most maxBytes at a character boundary.
QByteArray clipUtf8(const QString& s, int maxBytes = 255);

class BinaryStream {
public:
    enum class Mode { Read, Append, Rewrite, ReadWrite };
    // Read: the file into memory, at most its first maxBytes (all of it when maxBytes is
    // negative); nullptr if it cannot be opened. A reader of a fixed layout passes the
    // layout's largest size, so a huge or sparse file costs no more than a whole one.
    static std::unique_ptr<BinaryStream> openRead(const QString& path, qint64 maxBytes = -1);
    // Rewrite: the new content replaces the whole file (written to the temporary file,
    // renamed on Close()); nothing of the old file is kept.
    static std::unique_ptr<BinaryStream> create(const QString& path);
    // Append: bytes added at the end of the file (created when missing) on Close(), as
    // appendRecords() adds them.
    static std::unique_ptr<BinaryStream> openAppend(const QString& path);
    // In memory, for tests and parsers.
    static std::unique_ptr<BinaryStream> fromBytes(const QByteArray& bytes);

    ~BinaryStream();
    int32_t ReadInt32();
    double ReadDouble();
    bool ReadBoolean();
    QString ReadPString(); // invalid UTF-8 is read leniently
    QByteArray ReadBytes(int n);
    void WriteInt32(int32_t v);
    void WriteDouble(double v);
    void WriteBoolean(bool v);
    void WritePString(const QString& s); // clipped to 255 bytes at a character boundary
    void WriteBytes(const QByteArray& b);

    bool EOF_() const; // the read position is at or past the end
    qint64 Position() const { return pos_; }
    void setPosition(qint64 p);
    qint64 Length() const;
    bool ok() const { return ok_; } // false after any failed write
    bool Close();                   // commits a write; true when everything was written
    const QByteArray& bytes() const { return buf_; }

private:
    BinaryStream() = default;
    Mode mode_ = Mode::Read;
    QString path_;
    QByteArray buf_; // read: the file; write: the new content
    qint64 pos_ = 0;
    bool ok_ = true, closed_ = false;
};

// A file read a piece at a time, for files of appended records, which may be large. Regions
// the system reports as holes (never written; they read as zeros) can be stepped over unread;
// where it makes no such report, the whole file is data.
class PieceReader {
public:
    // nullptr unless a regular file could be opened for reading; the open never blocks.
    static std::unique_ptr<PieceReader> open(const QString& path);
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;
    qint64 size() const { return size_; }
    // The first byte at or after pos that may hold data: pos itself unless it lies in a hole;
    // size() when nothing but a hole follows.
    qint64 dataFrom(qint64 pos) const;
    // The first byte at or after pos that lies in a hole; size() when there is none.
    qint64 holeFrom(qint64 pos) const;
    // Up to n bytes from pos, fewer at the end; a hole reads as zeros.
    QByteArray read(qint64 pos, qint64 n) const;

private:
    PieceReader() = default;
    int fd_ = -1;
    qint64 size_ = 0;
};

// A whole-file rewrite made a piece at a time, for a file too large to build in memory: bytes
// in order, and runs of zero bytes, which are left as a hole (nothing is written for them; they
// read as zeros). Like every rewrite it goes through the temporary file and replaces the file
// on commit(); dropped without a commit, or after a failed write, it leaves the old file whole.
// The file is replaced even when it already held these bytes: no more of it is read.
class PieceWriter {
public:
    // nullptr when no file can be written at `path` or its temporary file cannot be made.
    static std::unique_ptr<PieceWriter> create(const QString& path);
    ~PieceWriter();
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;
    void write(const QByteArray& bytes);
    void zeros(qint64 n);
    bool ok() const { return ok_; } // false after any failed write
    bool commit();                  // true when everything was written and put in place
    // commit(), keeping the new file locked as its record file's appends and rewrites lock it:
    // the temporary file was locked from its making, so no other copy of the program can take
    // the new file's lock between the rename and the going of the lock returned. nullptr when
    // the commit failed (the old file is whole then).
    std::unique_ptr<RecordLock> commitLocked();

private:
    PieceWriter() = default;
    void discard();
    QByteArray tmp_, target_;
    int fd_ = -1;
    qint64 length_ = 0; // so far, holes included
    bool ok_ = true;
};

// Text output: created afresh (replacing an old file); lines end in "\n".
class TextOutputStream {
public:
    static std::unique_ptr<TextOutputStream> create(const QString& path);
    ~TextOutputStream();
    void WriteLine(const QString& line);
    void Write(const QString& text);
    bool Close(); // true when the whole file was written
    // Nothing is written, now or on destruction: a file of that name stays as it was.
    void Discard();

private:
    TextOutputStream() = default;
    QString path_;
    QByteArray buf_;
    bool closed_ = false, ok_ = true;
};

// The pages the menus open. A name with a scheme ("https://...") is an address on the web; any
// other name is one of the program's own pages, a file in the Resources folder ("help/x.html").
bool isWebAddress(const QString& page);
QString pagePath(const QString& page); // the file of one of our own pages
QUrl pageUrl(const QString& page);     // what the desktop is asked to open
// Opens a page with the desktop's handler (normally the browser) and returns at once. When the
// desktop cannot open it, or one of our own pages is missing, a message box says so and gives
// the path or address; where the handler is xdg-open the box comes once it has failed.
void ShowURL(const QString& page);
int pageHandlersRunning(); // handlers started by ShowURL that have not yet finished
// Tests stand in for the desktop's handler, which answers whether the page opened; nullptr
// gives the desktop back.
void setUrlOpener(std::function<bool(const QUrl&)> fn);

} // namespace plat

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/SaveDialog.h"
#include "platform/Signals.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <limits>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace plat;
using testsupport::hex;
using testsupport::readAll;
using testsupport::writeAll;

TEST(BinaryStreamTest, ReadsEachFieldTypeBigEndian) {
    auto s =
        BinaryStream::fromBytes(hex("FF FF FF FE  7F FF FF FF  C0 1C 00 00 00 00 00 00  3F F8 00 00 00 00 00 00"
                                    "00 01 02  03 41 C3 A9  00"));
    EXPECT_EQ(s->ReadInt32(), -2);
    EXPECT_EQ(s->ReadInt32(), 2147483647);
    EXPECT_EQ(s->ReadDouble(), -7.0);
    EXPECT_EQ(s->ReadDouble(), 1.5);
    EXPECT_FALSE(s->ReadBoolean());
    EXPECT_TRUE(s->ReadBoolean());
    EXPECT_TRUE(s->ReadBoolean()) << "any non-zero byte reads True";
    EXPECT_EQ(s->ReadPString(), QString::fromUtf8("Aé"));
    EXPECT_EQ(s->ReadPString(), "");
    EXPECT_TRUE(s->EOF_());
}

TEST(BinaryStreamTest, WritesEachFieldTypeBigEndian) {
    QTemporaryDir dir;
    QString path = dir.path() + "/f";
    auto s = BinaryStream::create(path);
    s->WriteInt32(-2);
    s->WriteDouble(3500000000.5);
    s->WriteBoolean(true);
    s->WritePString(QString::fromUtf8("Aé"));
    s->WritePString("");
    EXPECT_TRUE(s->Close());
    EXPECT_EQ(readAll(path), hex("FF FF FF FE  41 EA 13 B8 60 10 00 00  01  03 41 C3 A9  00"));
}

TEST(BinaryStreamTest, PastTheEndReadsZeroFalseAndEmpty) {
    auto s = BinaryStream::fromBytes(hex("00 00 01"));
    EXPECT_EQ(s->ReadInt32(), 0);
    EXPECT_TRUE(s->EOF_());
    EXPECT_EQ(s->ReadDouble(), 0.0);
    EXPECT_FALSE(s->ReadBoolean());
    EXPECT_EQ(s->ReadPString(), "");
    // A string whose length runs past the end gives what is there and stops at the end.
    auto t = BinaryStream::fromBytes(hex("09 41 42"));
    EXPECT_EQ(t->ReadPString(), "AB");
    EXPECT_TRUE(t->EOF_());
    EXPECT_EQ(t->ReadInt32(), 0);
}

TEST(BinaryStreamTest, LongStringsAreClippedAtACharacterBoundary) {
    QString s(150, QChar(0x00E9)); // 300 bytes: byte 255 would split an "é"
    QByteArray clipped = clipUtf8(s);
    EXPECT_EQ(clipped.size(), 254);
    EXPECT_EQ(QString::fromUtf8(clipped), QString(127, QChar(0x00E9)));
    EXPECT_EQ(clipUtf8("A" + s).size(), 255) << "an exact fit stays whole";
    EXPECT_EQ(clipUtf8(QString(100, 'x')).size(), 100);
    QString emoji;
    for (int i = 0; i < 70; ++i) emoji += QString::fromUtf8("\xF0\x9F\x8E\xB5"); // 4-byte characters
    EXPECT_EQ(clipUtf8(emoji).size(), 252);

    QTemporaryDir dir;
    auto w = BinaryStream::create(dir.path() + "/f");
    w->WritePString(s);
    w->WriteInt32(7);
    w->Close();
    auto r = BinaryStream::openRead(dir.path() + "/f");
    EXPECT_EQ(r->ReadPString().size(), 127);
    EXPECT_EQ(r->ReadInt32(), 7);
}

TEST(BinaryStreamTest, InvalidUtf8ReadsLeniently) {
    auto s = BinaryStream::fromBytes(hex("03 41 FF 42  00 00 00 05"));
    QString t = s->ReadPString();
    EXPECT_TRUE(t.startsWith('A'));
    EXPECT_TRUE(t.endsWith('B'));
    EXPECT_EQ(s->ReadInt32(), 5);
}

TEST(BinaryStreamTest, ARewriteReplacesTheWholeFile) {
    QTemporaryDir dir;
    QString path = dir.path() + "/f";
    writeAll(path, hex("11 22 33 44 55 66"));
    auto s = BinaryStream::create(path);
    s->WriteBytes(hex("AA BB"));
    EXPECT_EQ(readAll(path), hex("11 22 33 44 55 66")) << "nothing changes before Close";
    EXPECT_TRUE(s->Close());
    EXPECT_EQ(readAll(path), hex("AA BB")) << "no tail of the longer old file is kept";
}

TEST(BinaryStreamTest, AReadTakesAtMostItsLimit) {
    QTemporaryDir dir;
    QString path = dir.path() + "/sparse";
    writeAll(path, hex("01 02 03 04 05"));
    QFile f(path);
    ASSERT_TRUE(f.resize(qint64(2) << 30)) << "a 2 GiB file with a hole after its first bytes";
    auto s = BinaryStream::openRead(path, 4);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->bytes(), hex("01 02 03 04"));
    EXPECT_EQ(s->ReadInt32(), 0x01020304);
    EXPECT_TRUE(s->EOF_());
    EXPECT_EQ(BinaryStream::openRead(dir.path() + "/none", 4), nullptr);
    writeAll(path, hex("01 02"));
    EXPECT_EQ(BinaryStream::openRead(path, 4)->bytes(), hex("01 02")) << "a shorter file is read whole";
}

TEST(BinaryStreamTest, AFailedRewriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    // A folder stands at the temporary name: the temporary file cannot be made.
    QString path = dir.path() + "/f";
    ASSERT_TRUE(QDir(dir.path()).mkdir(".f.new"));
    writeAll(path, "old content");
    ASSERT_EQ(readAll(path), "old content");
    auto s = BinaryStream::create(path);
    ASSERT_TRUE(s);
    s->WriteBytes("new");
    EXPECT_FALSE(s->Close());
    EXPECT_EQ(readAll(path), "old content");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(BinaryStreamTest, AppendAddsRecordsAtTheEnd) {
    QTemporaryDir dir;
    QString path = dir.path() + "/rec";
    for (int i = 1; i <= 2; ++i) {
        auto s = BinaryStream::openAppend(path);
        s->WriteInt32(i);
        EXPECT_TRUE(s->Close());
    }
    EXPECT_EQ(readAll(path), hex("00 00 00 01 00 00 00 02"));
}

TEST(BinaryStreamTest, MissingAndImpossiblePaths) {
    QTemporaryDir dir;
    EXPECT_EQ(BinaryStream::openRead(dir.path() + "/none"), nullptr);
    EXPECT_EQ(BinaryStream::openRead(dir.path()), nullptr) << "a folder is not a file";
    EXPECT_EQ(BinaryStream::create(dir.path() + "/no/such/folder/f"), nullptr);
    EXPECT_EQ(fileLength(dir.path() + "/none"), -1);
    EXPECT_FALSE(fileExists(dir.path()));
}

TEST(FilesTest, RenameReplacesAndDeleteRemoves) {
    QTemporaryDir dir;
    writeAll(dir.path() + "/a", "A");
    writeAll(dir.path() + "/b", "BB");
    EXPECT_TRUE(renameFile(dir.path() + "/a", dir.path() + "/b"));
    EXPECT_EQ(readAll(dir.path() + "/b"), "A");
    EXPECT_FALSE(fileExists(dir.path() + "/a"));
    EXPECT_TRUE(deleteFile(dir.path() + "/b"));
    EXPECT_FALSE(fileExists(dir.path() + "/b"));
}

TEST(FilesTest, TextOutputReplacesTheFileWithNewlineLines) {
    QTemporaryDir dir;
    QString path = dir.path() + "/out.csv";
    writeAll(path, "a much longer old content\n");
    auto t = TextOutputStream::create(path);
    t->WriteLine("Date,Score");
    t->Write(QString::fromUtf8("é"));
    t->WriteLine("");
    EXPECT_TRUE(t->Close());
    EXPECT_EQ(readAll(path), QString::fromUtf8("Date,Score\né\n").toUtf8());
}

TEST(FilesTest, FoldersFollowTheirOverrides) {
    QTemporaryDir dir;
    QString was = Folders::preferences();
    Folders::setPreferences(dir.path() + "/p");
    EXPECT_EQ(Folders::prefFile("QRVPlayers"), dir.path() + "/p/QRVPlayers");
    EXPECT_TRUE(QDir(dir.path() + "/p").exists()) << "created when missing";
    Folders::setPreferences(was);
    EXPECT_TRUE(Folders::resources().endsWith("/Resources"));
}

// The data folder from XDG_CONFIG_HOME: a relative path is no configuration folder; one that
// cannot be made is reported as not writable.
TEST(FilesTest, PreferencesFolderFromTheEnvironment) {
    QTemporaryDir dir;
    const QString was = Folders::preferences();
    const QByteArray env = qgetenv("XDG_CONFIG_HOME"), home = qgetenv("HOME");
    Folders::setPreferences(QString());
    qputenv("HOME", QFile::encodeName(dir.path()));
    struct Case {
        QByteArray xdg;
        QString folder;
        bool writable;
    };
    const Case cases[] = {
        {QFile::encodeName(dir.path() + "/conf"), dir.path() + "/conf/Sonovell", true},
        {"relative/conf", dir.path() + "/.config/Sonovell", true},
        {"", dir.path() + "/.config/Sonovell", true},
        {"/dev/null", "/dev/null/Sonovell", false},
    };
    for (const Case& c : cases) {
        qputenv("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(Folders::preferences(), c.folder) << c.xdg.constData();
        EXPECT_EQ(Folders::preferencesWritable(), c.writable) << c.xdg.constData();
    }
    for (auto [name, value] : {std::pair{"XDG_CONFIG_HOME", env}, std::pair{"HOME", home}}) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    Folders::setPreferences(was);
}

TEST(BinaryStreamTest, ARewriteWithTheSameBytesLeavesTheFileAlone) {
    QTemporaryDir dir;
    QString path = dir.path() + "/f";
    writeAll(path, hex("01 02 03"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_ino;
    };
    const auto before = inode();
    auto s = BinaryStream::create(path);
    s->WriteBytes(hex("01 02 03"));
    EXPECT_TRUE(s->Close());
    EXPECT_EQ(inode(), before) << "the same bytes are not written again";
    auto t = BinaryStream::create(path);
    t->WriteBytes(hex("01 02 04"));
    EXPECT_TRUE(t->Close());
    EXPECT_EQ(readAll(path), hex("01 02 04"));
    // Mode 0640 survives the replacement (a fresh file would get 0644 from the usual umask).
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadGroup);
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::ReadOther) << "a replaced file keeps its permissions";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

// A write killed half-way leaves its temporary file ".name.new" behind; the next write of
// that file reuses it, so kills never pile files up in the folder.
TEST(BinaryStreamTest, ALeftoverTemporaryFileIsReusedAndGone) {
    QTemporaryDir dir;
    writeAll(dir.path() + "/f", "old");
    writeAll(dir.path() + "/.f.new", QByteArray(5000, 'x'));
    for (const char* content : {"new", "newer"}) {
        auto s = BinaryStream::create(dir.path() + "/f");
        s->WriteBytes(content);
        EXPECT_TRUE(s->Close());
        EXPECT_EQ(readAll(dir.path() + "/f"), content);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
    }
    auto t = TextOutputStream::create(dir.path() + "/out.csv");
    t->WriteLine("a");
    EXPECT_TRUE(t->Close());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"f", "out.csv"}));
}

// A save that finds its target already holding the same bytes writes nothing, and still
// removes what a killed save left at the temporary name. What else stands there is never
// opened, written through or followed: a FIFO or a link goes by its name alone, a folder stays;
// a file another copy of the program is writing (it holds the lock) is left to it. The target
// keeps its bytes and its inode. Each save runs on a thread with a time limit, so a save that
// blocks fails here.
TEST(BinaryStreamTest, ASaveOfUnchangedBytesRemovesWhatAKilledSaveLeft) {
    QTemporaryDir elsewhere;
    const QString other = elsewhere.path() + "/other";
    int held = -1;
    struct Case {
        const char* what;
        std::function<void(const QByteArray& target, const QByteArray& tmp)> plant;
        bool stays; // the entry at the temporary name is still there after the save
    };
    // clang-format off
    const Case cases[] = {
        {"a killed save's file", [](const QByteArray&, const QByteArray& t) { writeAll(QFile::decodeName(t), QByteArray(5000, 'x')); }, false},
        {"an empty file", [](const QByteArray&, const QByteArray& t) { writeAll(QFile::decodeName(t), {}); }, false},
        {"a FIFO", [](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::mkfifo(t, 0600), 0); }, false},
        {"a FIFO with a reader",
         [&](const QByteArray&, const QByteArray& t) {
             ASSERT_EQ(::mkfifo(t, 0600), 0);
             held = ::open(t, O_RDONLY | O_NONBLOCK);
             ASSERT_GE(held, 0);
         },
         false},
        {"a symbolic link to a file elsewhere", [&](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::symlink(QFile::encodeName(other), t), 0); }, false},
        {"a symbolic link to the target", [](const QByteArray& target, const QByteArray& t) { ASSERT_EQ(::symlink(target, t), 0); }, false},
        {"a hard link to a file elsewhere", [&](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::link(QFile::encodeName(other), t), 0); }, false},
        {"a hard link to the target", [](const QByteArray& target, const QByteArray& t) { ASSERT_EQ(::link(target, t), 0); }, false},
        {"a folder", [](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::mkdir(t, 0700), 0); }, true},
        {"a save under way in another copy",
         [&](const QByteArray&, const QByteArray& t) {
             held = ::open(t, O_RDWR | O_CREAT, 0600);
             ASSERT_GE(held, 0);
             ASSERT_EQ(::write(held, "theirs", 6), 6);
             ASSERT_EQ(::flock(held, LOCK_EX), 0);
         },
         true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.path() + "/QRVPrefs7";
        const QByteArray target = QFile::encodeName(path), tmp = QFile::encodeName(temporaryPath(path));
        writeAll(path, "same\n");
        writeAll(other, "theirs");
        struct stat before {};
        ASSERT_EQ(::stat(target, &before), 0);
        c.plant(target, tmp);
        std::packaged_task<bool()> save([&] {
            auto s = BinaryStream::create(path);
            s->WriteBytes("same\n");
            return s->Close();
        });
        std::future<bool> result = save.get_future();
        std::thread saver(std::move(save));
        const bool returned = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        EXPECT_TRUE(returned) << "the save blocked";
        if (!returned) ::close(::open(tmp, O_WRONLY | O_NONBLOCK)); // lets a blocked open go on
        saver.join();
        EXPECT_TRUE(result.get());
        EXPECT_EQ(readAll(path), "same\n") << "the target whole";
        struct stat after {};
        ASSERT_EQ(::stat(target, &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the target is not written again";
        EXPECT_EQ(after.st_nlink, 1u) << "the target has no second name left";
        EXPECT_EQ(readAll(other), "theirs") << "nothing written through a link";
        struct stat named {};
        EXPECT_EQ(::lstat(tmp, &named) == 0, c.stays);
        if (held >= 0) {
            char back[16] = {};
            if (S_ISREG(named.st_mode)) {
                EXPECT_EQ(::pread(held, back, sizeof back, 0), 6) << "the other writer's file as it was";
            }
            ::close(held);
        }
        held = -1;
    }
}

// Two copies of the program rewriting one file at the same moment: the second waits for the
// first, and never writes into the file the first has just put in place.
TEST(BinaryStreamTest, TwoWritersOfOneFileTakeTurns) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/f";
    const QByteArray tmp = QFile::encodeName(dir.path() + "/.f.new");
    // The other writer holds the temporary file...
    const int other = ::open(tmp.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::write(other, "theirs", 6), 6);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    std::atomic<bool> done{false};
    bool ok = false;
    std::thread writer([&] {
        auto s = BinaryStream::create(path);
        s->WriteBytes("mine");
        ok = s->Close();
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done) << "the write waits while the other writer holds the file";
    // ...and commits it: its temporary file becomes the file.
    ASSERT_EQ(::rename(tmp.constData(), QFile::encodeName(path).constData()), 0);
    const int theirs = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ::close(other); // the lock goes with it
    writer.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(readAll(path), "mine");
    char back[16] = {};
    EXPECT_EQ(::pread(theirs, back, sizeof back, 0), 6) << "the other writer's file was not truncated";
    EXPECT_STREQ(back, "theirs");
    ::close(theirs);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
}

// The writes of a quit share one wait for the locks other copies hold: once the quit has waited
// the limit in all, a write looks once, at any file, the one refused before too, whatever it
// writes (an append, a record file's rewrite lock, a rewrite's temporary file): a held lock
// refuses it at once, a free one is taken. A wait that wins its lock spends its time all the
// same, and waits begun while a request to quit is pending are the quit's too.
TEST(FilesTest, AQuitsWaitsForHeldLocksAddUpToTheLimit) {
    constexpr int kLimitMs = 1000;
    setLockWait(kLimitMs);
    QTemporaryDir dir;
    const QString a = dir.path() + "/a", b = dir.path() + "/b", c = dir.path() + "/c";
    // Another copy's lock: an open file of its own, which flock sets against every other.
    auto hold = [](const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        return fd;
    };
    using Ms = std::chrono::milliseconds;
    auto took = [](const std::function<void()>& write) {
        const auto start = std::chrono::steady_clock::now();
        write();
        return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - start).count();
    };
    {
        SCOPED_TRACE("a quit that has begun");
        beginQuitWaits();
        const int heldA = hold(a), heldB = hold(b), heldTemporary = hold(temporaryPath(c));
        EXPECT_GE(took([&] { EXPECT_EQ(appendRecords(a, "xy", 1), 0); }), kLimitMs) << "the first wait has it all";
        const qint64 later = took([&] {
            EXPECT_EQ(appendRecords(a, "xy", 1), 0) << "the same file again";
            EXPECT_EQ(appendRecords(b, "xy", 1), 0) << "another file";
            EXPECT_EQ(RecordLock::take(b), nullptr);
            auto s = BinaryStream::create(c);
            s->WriteBytes("new");
            EXPECT_FALSE(s->Close()) << "a rewrite";
        });
        EXPECT_LT(later, kLimitMs / 2) << "each of the four looks once";
        ::close(heldB);
        EXPECT_EQ(appendRecords(b, "xy", 1), 2) << "a free lock is taken";
        ::close(heldA);
        ::close(heldTemporary);
        resetQuitWaits();
    }
    {
        SCOPED_TRACE("a request to quit pending");
        Signals::install([] {});
        ASSERT_EQ(::raise(SIGTERM), 0);
        EXPECT_TRUE(Signals::quitRequested());
        const int heldA = hold(a), heldB = hold(b);
        std::thread other([&] {
            std::this_thread::sleep_for(Ms(kLimitMs / 2));
            ::close(heldA);
        });
        const qint64 both = took([&] {
            EXPECT_EQ(appendRecords(a, "zz", 1), 2) << "won once the other copy let go";
            EXPECT_EQ(appendRecords(b, "zz", 1), 0) << "refused when the rest of the limit has gone";
        });
        other.join();
        EXPECT_GE(both, kLimitMs);
        EXPECT_LT(both, kLimitMs + kLimitMs / 4) << "the second wait had only what the first left";
        ::close(heldB);
        Signals::uninstall();
        resetQuitWaits();
    }
    setLockWait(-1);
}

// Something other than a file of ours at a save's temporary name: a FIFO (with or without a
// reader holding it open), a symbolic link, a hard link (to the target itself, or to a file
// elsewhere), a folder. A save never waits on it nor writes through it: the stale entry is
// removed and the save made in a file of its own, or, when the entry cannot be removed, the
// save is reported failed with the old file whole. A write that fails (past a file-size limit)
// leaves the target whole too. Each save runs on a thread with a time limit, so a save that
// blocks fails here.
TEST(BinaryStreamTest, ASaveNeverBlocksOnWhatStandsAtItsTemporaryName) {
    struct Case {
        const char* what;
        bool textExport; // an export (TextOutputStream) or a data file
        std::function<void(const QByteArray& target, const QByteArray& tmp)> plant;
        bool saved;
        bool failing = false; // the write runs into a file-size limit
    };
    int held = -1;
    QTemporaryDir elsewhere;
    const QString other = elsewhere.path() + "/other";
    writeAll(other, "theirs");
    auto linkOther = [&](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::link(QFile::encodeName(other), t), 0); };
    auto linkTarget = [](const QByteArray& target, const QByteArray& t) { ASSERT_EQ(::link(target, t), 0); };
    // clang-format off
    const Case cases[] = {
        {"a FIFO at a data file's temporary name", false, [](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::mkfifo(t, 0600), 0); }, true},
        {"a FIFO at an export's temporary name", true, [](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::mkfifo(t, 0600), 0); }, true},
        {"a FIFO with a reader", true,
         [&](const QByteArray&, const QByteArray& t) {
             ASSERT_EQ(::mkfifo(t, 0600), 0);
             held = ::open(t, O_RDONLY | O_NONBLOCK);
             ASSERT_GE(held, 0);
         },
         true},
        {"a link to a file elsewhere", false, [](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::symlink("/dev/null", t), 0); }, true},
        {"a hard link to the target", false, linkTarget, true},
        {"a hard link to the target, the write failing", false, linkTarget, false, true},
        {"a hard link to an export's target, the write failing", true, linkTarget, false, true},
        {"a hard link to a file elsewhere", true, linkOther, true},
        {"a hard link to a file elsewhere, the write failing", false, linkOther, false, true},
        {"a folder", true, [](const QByteArray&, const QByteArray& t) { ASSERT_EQ(::mkdir(t, 0700), 0); }, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.path() + (c.textExport ? "/Stats.csv" : "/QRVPrefs7");
        const QByteArray tmp = QFile::encodeName(temporaryPath(path));
        EXPECT_EQ(QFileInfo(temporaryPath(path)).fileName(), "." + QFileInfo(path).fileName() + ".new");
        writeAll(path, "old");
        c.plant(QFile::encodeName(path), tmp);
        std::packaged_task<bool()> save([&] {
            if (c.textExport) {
                auto t = TextOutputStream::create(path);
                t->WriteLine("new");
                return t->Close();
            }
            auto s = BinaryStream::create(path);
            s->WriteBytes("new\n");
            return s->Close();
        });
        std::future<bool> result = save.get_future();
        // A limit below the new content's length, the signal that would end the program ignored.
        struct rlimit was {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
        void (*xfsz)(int) = SIG_DFL;
        if (c.failing) {
            struct rlimit small = was;
            small.rlim_cur = 2;
            xfsz = ::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        std::thread saver(std::move(save));
        const bool returned = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        EXPECT_TRUE(returned) << "the save blocked";
        if (!returned) ::close(::open(tmp, O_RDONLY | O_NONBLOCK)); // lets a blocked open go on
        saver.join();
        if (c.failing) {
            ::setrlimit(RLIMIT_FSIZE, &was);
            ::signal(SIGXFSZ, xfsz);
        }
        EXPECT_EQ(result.get(), c.saved);
        EXPECT_EQ(readAll(path), c.saved ? "new\n" : "old") << "the target whole";
        EXPECT_EQ(readAll(other), "theirs") << "nothing written through a link";
        if (c.saved || c.failing) {
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{QFileInfo(path).fileName()})
                << "the entry at the temporary name gone";
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path), &st), 0);
            EXPECT_EQ(st.st_nlink, 1u) << "the target has no second name left";
        }
        if (held >= 0) ::close(held);
        held = -1;
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(other), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
}

// Export names of 251 to 255 bytes, whose ".<name>.new" passes the limit of a folder entry,
// save through a shorter temporary name of their own: the same at every write, so a killed
// write still leaves at most one file, and another per name.
TEST(BinaryStreamTest, TheLongestExportNamesSave) {
    QTemporaryDir dir;
    QStringList shortened;
    for (int bytes = 251; bytes <= 255; ++bytes) {
        SCOPED_TRACE(bytes);
        // Two-byte characters up to the last one or two bytes, so a cut could split one.
        QString name = QString((bytes - 5) / 2, QChar(0xE9)) + "x.csv";
        while (name.toUtf8().size() < bytes) name.prepend('a');
        ASSERT_EQ(name.toUtf8().size(), bytes);
        const QString path = dir.path() + "/" + name;
        const QString tmp = temporaryPath(path);
        EXPECT_LE(QFile::encodeName(QFileInfo(tmp).fileName()).size(), 255);
        EXPECT_TRUE(QFileInfo(tmp).fileName().startsWith('.'));
        EXPECT_EQ(QFileInfo(tmp).path(), dir.path());
        EXPECT_EQ(temporaryPath(path), tmp) << "the same name at every write";
        shortened << QFileInfo(tmp).fileName();
        writeAll(tmp, QByteArray(300, 'x')); // the leftover of a killed write
        for (const char* line : {"first", "second"}) {
            auto t = TextOutputStream::create(path);
            ASSERT_TRUE(t);
            t->WriteLine(line);
            EXPECT_TRUE(t->Close());
            EXPECT_EQ(readAll(path), QByteArray(line) + "\n");
            EXPECT_FALSE(QFileInfo::exists(tmp)) << "the leftover was reused";
        }
    }
    shortened.removeDuplicates();
    EXPECT_EQ(shortened.size(), 5) << "each name its own temporary name";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

TEST(SaveDialogTest, TheResponderSeesTheRequestAndChooses) {
    QTemporaryDir desk;
    Folders::setDesktop(desk.path());
    std::vector<SaveDialogCall> calls;
    setSaveDialogResponder([&](const SaveDialogCall& c) {
        calls.push_back(c);
        return calls.size() == 1 ? c.folder + "/" + c.proposedName : QString();
    });
    EXPECT_EQ(SaveFileDialog("", "ChordStats.csv"), desk.path() + "/ChordStats.csv");
    EXPECT_EQ(SaveFileDialog("", "ChordStats.csv"), "") << "cancelled";
    clearSaveDialogResponder();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].filter, "");
    EXPECT_EQ(calls[0].folder, desk.path());

    // In test mode a dialog nobody answers is reported and chooses nothing.
    QString reported;
    setUnansweredHandler([&](const QString& what) { reported = what; });
    EXPECT_EQ(SaveFileDialog("", "x.csv"), "");
    EXPECT_TRUE(reported.contains("x.csv"));
    setUnansweredHandler([](const QString& what) { ADD_FAILURE() << "unanswered: " << what.toStdString(); });
}

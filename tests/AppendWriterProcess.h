#pragma once
// Starts tests/AppendWriter.cpp, the second copy of the program the tests of shared files run.
#include "platform/Files.h"
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace appendtest {

inline std::unique_ptr<QProcess> startWriter(const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/append_writer"), args);
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
}

// The lines a writer printed, once it has finished (two minutes at most).
inline QList<QByteArray> linesOf(QProcess& p) {
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace appendtest

namespace appendtest {

// While it lasts, a write waits for a held lock `ms` milliseconds, not the game's two seconds.
struct LockWait {
    explicit LockWait(int ms) { plat::setLockWait(ms); }
    ~LockWait() { plat::setLockWait(-1); }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;
};

// Another copy holding the lock of a file's appends (`append_writer hold`) until released, or
// for 20 s at most: a write that would wait for it with no limit then fails its test instead of
// hanging it.
class LockHolder {
public:
    explicit LockHolder(const QString& file, int holdMs = 20000)
        : p_(startWriter({QStringLiteral("hold"), file, QString::number(holdMs)})) {
        EXPECT_TRUE(p_->waitForReadyRead(10000) && p_->readLine().trimmed() == "held")
            << "no lock on " << qPrintable(file);
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    void release() {
        if (!p_) return;
        p_->write("go\n");
        p_->closeWriteChannel();
        EXPECT_TRUE(p_->waitForFinished(30000));
        p_.reset();
    }

private:
    std::unique_ptr<QProcess> p_;
};

} // namespace appendtest

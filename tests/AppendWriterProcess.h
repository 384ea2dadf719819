#pragma once
// Starts tests/AppendWriter.cpp, the second copy of the program the tests of shared files run.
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

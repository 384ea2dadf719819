/*
 * Keeps an Xvfb server running for the life of an OwnDisplay and sends input to it through
 * xdotool. The constructor reads the display number from the server's standard output into name_,
 * which every xdotool call then passes on as DISPLAY. typeUntil alternates typing with pollUntil
 * until its condition holds or time runs out.
 */
#include "OwnDisplay.h"
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>

namespace shelltest {

OwnDisplay::OwnDisplay(int limitMs) {
    // The server picks a free display and says which once it is ready.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    QDeadlineTimer limit(limitMs);
    // Waits in slices of 100 ms so that a server that failed to start or has exited ends the wait
    // early, not at the full limit.
    while (!server_.canReadLine() && !limit.hasExpired() && server_.state() != QProcess::NotRunning)
        server_.waitForReadyRead(100);
    const QByteArray number = server_.readLine().trimmed();
    if (!number.isEmpty()) name_ = ":" + QString::fromLatin1(number);
}

OwnDisplay::~OwnDisplay() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (server_.waitForFinished(5000)) return;
    server_.kill();
    server_.waitForFinished(5000);
}

QString OwnDisplay::xdotool(const QStringList& args, bool* ended) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", name_);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(2000);
        if (ended) *ended = false;
        return {};
    }
    if (ended) *ended = true;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool OwnDisplay::typeUntil(const QString& window, const QString& key, const std::function<bool()>& done,
                           int limitMs) const {
    constexpr int kTypeAgainMs = 5000;
    QDeadlineTimer limit(limitMs);
    for (;;) {
        xdotool({"windowfocus", "--sync", window});
        xdotool({"key", key});
        // With a limit of 12000 ms the waits are 5000, 5000 and what is left. Even with no time
        // left, pollUntil looks at the condition once.
        if (pollUntil(done, int(std::min<qint64>(kTypeAgainMs, limit.remainingTime())))) return true;
        if (limit.hasExpired()) return false;
    }
}

bool pollUntil(const std::function<bool()>& done, int limitMs) {
    QDeadlineTimer limit(limitMs);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace shelltest

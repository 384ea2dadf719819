// Pages opened with the desktop's handler. Where that handler is xdg-open, the program runs it
// itself: the desktop services only say that the handler started, while xdg-open's exit status
// says whether the page opened (3 when no method could open it, 4 when the opener failed).
#include "Files.h"
#include "MsgBox.h"
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace plat {

namespace {
std::function<bool(const QUrl&)> g_urlOpener;
int g_handlersRunning = 0;

void sayNotOpened(const QString& page) {
    const QString where = isWebAddress(page) ? QStringLiteral("Its address is:\n") + page
                                             : QStringLiteral("It is the file:\n") + pagePath(page);
    MsgBox(QStringLiteral("The page could not be opened.\n\n") + where, 48, QStringLiteral("Sonovell"));
}

// xdg-open where the desktop's handler is xdg-open (free desktops), else nothing.
QString xdgOpen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
    return QString();
#endif
}

// Runs the handler without waiting for it; a failure status shows the box once it comes. The
// process is left without a parent, so a browser it runs in the foreground outlives the program.
void runHandler(const QString& program, const QUrl& url, const QString& page) {
    auto* p = new QProcess;
    p->setProgram(program);
    p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    ++g_handlersRunning;
    auto done = [p, page](bool opened) {
        --g_handlersRunning;
        p->deleteLater();
        if (!opened) sayNotOpened(page);
    };
    QObject::connect(p, &QProcess::finished, p, [done](int code, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [done](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) done(false); // no finished signal follows
    });
    p->start();
}
} // namespace

bool isWebAddress(const QString& page) { return !QUrl(page, QUrl::StrictMode).scheme().isEmpty(); }

QString pagePath(const QString& page) { return QDir::cleanPath(Folders::resources() + QStringLiteral("/") + page); }

QUrl pageUrl(const QString& page) { return isWebAddress(page) ? QUrl(page) : QUrl::fromLocalFile(pagePath(page)); }

void ShowURL(const QString& page) {
    // A page of our own that is not there is not handed to the desktop: a browser would show
    // its own error, or nothing at all.
    if (!isWebAddress(page) && !QFileInfo(pagePath(page)).isFile()) {
        sayNotOpened(page);
        return;
    }
    const QUrl url = pageUrl(page);
    if (g_urlOpener) {
        if (!g_urlOpener(url)) sayNotOpened(page);
        return;
    }
    if (const QString xdg = xdgOpen(); !xdg.isEmpty()) {
        runHandler(xdg, url, page);
        return;
    }
    if (!QDesktopServices::openUrl(url)) sayNotOpened(page);
}

int pageHandlersRunning() { return g_handlersRunning; }

void setUrlOpener(std::function<bool(const QUrl&)> fn) { g_urlOpener = std::move(fn); }

} // namespace plat

#include "Signals.h"
#include "Dispatch.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plat::Signals {

namespace {
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1}; // the handler writes, the event loop reads
volatile sig_atomic_t g_requested = 0;
std::function<void()> g_quit;
QSocketNotifier* g_notifier = nullptr;
std::function<void()> g_probe;

// Only async-signal-safe calls here.
void onQuitSignal(int sig) {
    if (g_requested) {
        // The quit already under way is not waited for.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    g_requested = 1;
    const int saved = errno;
    const char c = static_cast<char>(sig);
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &c, 1);
    errno = saved;
}

sigset_t quitSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kQuitSignals) sigaddset(&set, sig);
    return set;
}

// Ends a hold(): a request held meanwhile arrives now.
void release() {
    const sigset_t held = quitSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

void setHandler(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}
} // namespace

void install(std::function<void()> quit) {
    g_quit = std::move(quit);
    ::signal(SIGXFSZ, SIG_IGN);
    if (g_pipe[0] < 0) {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            g_pipe[0] = g_pipe[1] = -1;
            release(); // the signals keep their default action
            return;
        }
        g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(g_notifier, &QSocketNotifier::activated, [] {
            char buf[16];
            while (::read(g_pipe[0], buf, sizeof buf) > 0) {}
            if (!g_quit) return;
            Dispatch d;
            g_quit();
        });
    }
    for (int sig : kQuitSignals) setHandler(sig, &onQuitSignal);
    release();
}

void hold() {
    const sigset_t held = quitSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

bool quitRequested() {
    if (g_probe) g_probe();
    return g_requested != 0;
}

void setProbe(std::function<void()> probe) { g_probe = std::move(probe); }

void uninstall() {
    for (int sig : kQuitSignals) setHandler(sig, SIG_DFL);
    ::signal(SIGXFSZ, SIG_DFL);
    delete g_notifier;
    g_notifier = nullptr;
    for (int& fd : g_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    g_quit = nullptr;
    g_probe = nullptr;
    g_requested = 0;
}

} // namespace plat::Signals

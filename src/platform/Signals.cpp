#include "Signals.h"
#include "Dispatch.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace plat::Signals {

namespace {
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

constexpr int64_t kNsPerMs = 1000000;

int g_pipe[2] = {-1, -1}; // the handler writes, the event loop reads
// When the first request came, in nanoseconds of the monotonic clock plus one; 0 for none yet.
// The handler may run on any thread, and two requests may come at once: the first to set it
// is the one request that asks for the quit.
std::atomic<int64_t> g_firstRequest{0};
std::atomic<int64_t> g_patienceNs{kQuitPatienceMs * kNsPerMs};
static_assert(std::atomic<int64_t>::is_always_lock_free, "the handler may only use lock-free atomics");
std::function<void()> g_quit;
QSocketNotifier* g_notifier = nullptr;
std::function<void()> g_probe;

int64_t monotonicNs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 * kNsPerMs + now.tv_nsec + 1;
}

// Notes a request at `now` (nanoseconds of the monotonic clock plus one): the first one asks
// for the quit, through the pipe, and gives 0; a later one gives when the first came.
// Async-signal-safe.
int64_t noteRequest(int64_t now, char c) {
    int64_t first = 0;
    if (!g_firstRequest.compare_exchange_strong(first, now)) return first;
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &c, 1);
    return 0;
}

// Only async-signal-safe calls here.
void onQuitSignal(int sig) {
    const int saved = errno;
    const int64_t now = monotonicNs();
    const int64_t first = noteRequest(now, static_cast<char>(sig));
    if (first != 0 && now - first >= g_patienceNs.load()) {
        // The quit asked for has had its time and not ended: it is not waited for any longer.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
    }
    // Otherwise the request belongs to the quit already asked for.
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

void request() {
    if (g_pipe[1] >= 0) {
        noteRequest(monotonicNs(), 0);
    } else if (int64_t none = 0; g_quit && g_firstRequest.compare_exchange_strong(none, monotonicNs())) {
        // Without the pipe (none could be made) it is served at once.
        Dispatch d;
        g_quit();
    }
}

bool quitRequested() {
    if (g_probe) g_probe();
    return g_firstRequest.load() != 0;
}

void setProbe(std::function<void()> probe) { g_probe = std::move(probe); }

void setQuitPatience(int ms) { g_patienceNs = int64_t(ms < 0 ? kQuitPatienceMs : ms) * kNsPerMs; }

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
    g_firstRequest = 0;
    setQuitPatience(-1);
}

} // namespace plat::Signals

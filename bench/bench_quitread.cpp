// A request to quit (SIGTERM, as a session's end sends it) during the chord game's Chord
// Statistics command over a dense statistics file of about 400 MB: how long the program takes
// to end after the signal. A child process runs the program's own start-up, opens the chord
// game and gives the command; the signal comes at ten points spread over the command's run
// (the first as the read begins), measured from a run without a signal. Each iteration is one
// point; "ms" is the time from the signal to the child's end, and every point is printed.
// The file lies in a temporary folder and is removed at the end.
#include "chord/frmLilyvault.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutputGames.h"
#include "shell/QRV.h"
#include "shell/Startup.h"
#include "shell/modActions.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kReport = 3;          // the child's descriptor for its reports
constexpr qint64 kRecords = 342000; // 418.6 MB of records
constexpr int kPoints = 10;

// The child: the program as it starts, the chord game open, then its statistics command, which
// answers its own question. It reports 'r' as the command begins and 'd' when it is over.
int child(const char* prefs) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qargc = 1;
    static char name[] = "sonovell";
    static char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    app.setQuitOnLastWindowClosed(false);
    plat::Folders::setPreferences(QString::fromLocal8Bit(prefs));
    plat::Audio::install(std::make_unique<plat::RecordingBackend>());
    plat::setMsgBoxResponder([](const plat::MsgBoxCall&) { return 1; });
    shell::quitOnSignals();
    QRV qrv;
    qrv.Event_Open();
    modActions::GameWindow(2)->Show();
    QTimer::singleShot(0, [] {
        [[maybe_unused]] ssize_t n = ::write(kReport, "r", 1);
        if (frmLilyvault* w = frmLilyvault::existing()) w->triggerMenu(QStringLiteral("mnuChordStats"));
        n = ::write(kReport, "d", 1);
    });
    app.exec();
    plat::Audio::shutdown();
    return 0;
}

// Games, one a minute from 2024 on, each with its own hops: no record of zeros.
void makeFiles(const QString& dir) {
    QFile stats(dir + QStringLiteral("/QRVVaulterStats"));
    stats.open(QIODevice::WriteOnly | QIODevice::Truncate);
    auto piece = std::make_unique<modInputOutput::gamefiles::FieldWriter>();
    for (qint64 r = 0; r < kRecords; ++r) {
        piece->dbl(3786000000.0 + 60.0 * double(r));
        piece->dbl(double(100 + r % 900));
        piece->dbl(double(10 + r % 40));
        for (int k = 0; k < 150; ++k) piece->dbl(double((r + k) % 40 + 1));
        if (piece->bytes().size() > (8 << 20) || r + 1 == kRecords) {
            stats.write(piece->bytes());
            piece = std::make_unique<modInputOutput::gamefiles::FieldWriter>();
        }
    }
    QFile levels(dir + QStringLiteral("/QRVVaulterLevs"));
    levels.open(QIODevice::WriteOnly | QIODevice::Truncate);
    levels.write(QByteArray(modInputOutput::kChordLevelsBytes, '\0'));
}

struct Run {
    pid_t pid = -1;
    int report = -1;
};

Run start(const std::string& self, const std::string& prefs) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_adddup2(&fa, fds[1], kReport);
    std::vector<std::string> args = {self, "--child", prefs};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run r;
    if (posix_spawn(&r.pid, self.c_str(), &fa, nullptr, argv.data(), environ) != 0) r.pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    r.report = fds[0];
    return r;
}

bool awaitReport(const Run& r, char what) {
    char c = 0;
    while (::read(r.report, &c, 1) == 1)
        if (c == what) return true;
    return false;
}

// Waits up to `limitMs` for the child to end: its exit status, or -1 when it did not end.
int awaitEnd(const Run& r, int limitMs) {
    const auto until = Clock::now() + std::chrono::milliseconds(limitMs);
    int status = 0;
    while (Clock::now() < until) {
        if (::waitpid(r.pid, &status, WNOHANG) == r.pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(r.pid, SIGKILL);
    ::waitpid(r.pid, &status, 0);
    return -1;
}

std::vector<std::pair<double, double>> g_points; // (signal after the command began, ms to the end)

void BM_QuitDuringChordStatisticsRead(benchmark::State& state, std::string self) {
    QTemporaryDir dir;
    makeFiles(dir.path());
    const std::string prefs = dir.path().toStdString();
    // The command's run without a signal.
    Run calm = start(self, prefs);
    awaitReport(calm, 'r');
    const auto begun = Clock::now();
    const bool done = awaitReport(calm, 'd');
    const double commandMs = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    ::kill(calm.pid, SIGKILL);
    ::waitpid(calm.pid, nullptr, 0);
    ::close(calm.report);
    if (!done) {
        state.SkipWithError("the command did not finish");
        return;
    }
    state.counters["command_ms"] = commandMs;
    int point = 0;
    double longest = 0;
    for (auto _ : state) {
        const double at = commandMs * point / kPoints;
        Run r = start(self, prefs);
        awaitReport(r, 'r');
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(at));
        const auto sent = Clock::now();
        ::kill(r.pid, SIGTERM);
        const int status = awaitEnd(r, 10000);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        ::close(r.report);
        if (status != 0) {
            std::fprintf(stderr, "signal at %.0f ms: exit status %d\n", at, status);
            state.SkipWithError("the program did not end with status 0");
            break;
        }
        g_points.emplace_back(at, ms);
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
        ++point;
    }
    state.counters["longest_ms"] = longest;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return child(argv[2]);
    const std::string self = "/proc/self/exe";
    benchmark::RegisterBenchmark("QuitDuringChordStatisticsRead", BM_QuitDuringChordStatisticsRead, self)
        ->UseManualTime()
        ->Iterations(kPoints)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [at, ms] : g_points)
        std::printf("signal %6.0f ms into the command: ended %6.1f ms later\n", at, ms);
    return 0;
}

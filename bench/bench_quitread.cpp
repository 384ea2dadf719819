// A request to quit (SIGTERM, as a session's end sends it) during a command that reads a file
// of about 400 MB and counts what it read: how long the program takes to end after the signal.
// A child process runs the program's own start-up, opens the game and gives the command; each
// iteration sends the signal at one point and "ms" is the time from the signal to the child's
// end. Every point is printed.
//   QuitDuringChordStatisticsRead: the chord game's Chord Statistics over a game a minute (the
//     window's first range, the six newest days, holds few of them): ten points spread over the
//     command's run, the first as the read begins.
//   QuitDuringChordStatisticsCount: the same command over a game a second, so the first range
//     holds every game: ten points spread over the counting that follows the read.
//   QuitDuringStreetStatistics: the street game's Game Statistics over a track of 7.7 million
//     judged eggs of one pitch class: ten points over the table's build and the dialog's
//     counting that follow the read.
//   QuitDuringStreetExport: the street game's export of that track: ten points over the table's
//     build and the export's lines.
// The counting begins where the read ends: a run of the child that only reads the file tells
// when ("read_ms"); "command_ms" is the whole command's run without a signal. The files lie in
// a temporary folder, which is also the desktop the export goes to, and are removed at the end.
#include "chord/frmLilyvault.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shell/QRV.h"
#include "shell/Startup.h"
#include "shell/modActions.h"
#include "street/dlgStrollwayStats.h"
#include "street/frmStrollway.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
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
constexpr int kReport = 3;                 // the child's descriptor for its reports
constexpr qint64 kChordRecords = 342000;   // 418.6 MB of records
constexpr qint64 kStreetRecords = 7700000; // 400.4 MB of records
constexpr int kPoints = 10;

enum class Scene { ChordRead, ChordCount, StreetStats, StreetExport };
constexpr const char* kSceneNames[] = {"chord-read", "chord-count", "street-stats", "street-export"};

bool isChord(Scene s) { return s == Scene::ChordRead || s == Scene::ChordCount; }

void report(char what) { [[maybe_unused]] ssize_t n = ::write(kReport, &what, 1); }

// The file read the command begins with, alone.
void readOnly(Scene s) {
    if (isChord(s)) {
        modInputOutput::IOChordScores(false, true);
        return;
    }
    QByteArray kept;
    modInputOutput::gamefiles::readRecords(modInputOutput::PlayerFile(QStringLiteral("QRVStrollwayStatTrack")), 0,
                                           modInputOutput::kPitchRecordBytes, [&](const char* p) {
                                               kept.append(p, modInputOutput::kPitchRecordBytes);
                                               return true;
                                           });
}

// The command; true once it is over, or once what it shows is up (the street statistics are a
// modal dialog, whose own loop runs the timers).
bool g_over = false;
void command(Scene s) {
    if (s == Scene::StreetStats) {
        static std::function<void()> watch = [] {
            if (g_over || dlgStrollwayStats::existing()) report('d');
            else QTimer::singleShot(0, watch);
        };
        QTimer::singleShot(0, watch);
    }
    if (isChord(s)) {
        if (frmLilyvault* w = frmLilyvault::existing()) w->triggerMenu(QStringLiteral("mnuChordStats"));
    } else if (frmStrollway* w = frmStrollway::existing()) {
        w->triggerMenu(s == Scene::StreetStats ? QStringLiteral("mnuSwyStats") : QStringLiteral("mnuPitchStatExport"));
    }
    g_over = true;
    if (s != Scene::StreetStats) report('d');
}

// The child: the program as it starts, the game open, then the command (or its read alone),
// whose questions are answered by their first button. It reports 'r' as it begins and 'd' when
// it is over.
int child(Scene s, bool readAlone, const char* prefs) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qargc = 1;
    static char name[] = "sonovell";
    static char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    app.setQuitOnLastWindowClosed(false);
    plat::Folders::setPreferences(QString::fromLocal8Bit(prefs));
    plat::Folders::setDesktop(QString::fromLocal8Bit(prefs));
    plat::Audio::install(std::make_unique<plat::RecordingBackend>());
    plat::setMsgBoxResponder([](const plat::MsgBoxCall&) { return 1; });
    shell::quitOnSignals();
    QRV qrv;
    qrv.Event_Open();
    modActions::GameWindow(isChord(s) ? 2 : 0)->Show();
    QTimer::singleShot(0, [s, readAlone] {
        report('r');
        if (readAlone) {
            readOnly(s);
            report('d');
        } else {
            command(s);
        }
    });
    app.exec();
    plat::Audio::shutdown();
    return 0;
}

// Chord games from 2024 on, `apart` seconds from one to the next, each with its own hops: no
// record of zeros.
void makeChordFiles(const QString& dir, double apart) {
    QFile stats(dir + QStringLiteral("/QRVVaulterStats"));
    stats.open(QIODevice::WriteOnly | QIODevice::Truncate);
    auto piece = std::make_unique<modInputOutput::gamefiles::FieldWriter>();
    for (qint64 r = 0; r < kChordRecords; ++r) {
        piece->dbl(3786000000.0 + apart * double(r));
        piece->dbl(double(100 + r % 900));
        piece->dbl(double(10 + r % 40));
        for (int k = 0; k < 150; ++k) piece->dbl(double((r + k) % 40 + 1));
        if (piece->bytes().size() > (8 << 20) || r + 1 == kChordRecords) {
            stats.write(piece->bytes());
            piece = std::make_unique<modInputOutput::gamefiles::FieldWriter>();
        }
    }
    QFile levels(dir + QStringLiteral("/QRVVaulterLevs"));
    levels.open(QIODevice::WriteOnly | QIODevice::Truncate);
    levels.write(QByteArray(modInputOutput::kChordLevelsBytes, '\0'));
}

// Sets of five eggs of pitch class 0, one set every 20 seconds from 2024 on.
void makeStreetTrack(const QString& dir) {
    QFile track(dir + QStringLiteral("/QRVStrollwayStatTrack"));
    track.open(QIODevice::WriteOnly | QIODevice::Truncate);
    auto piece = std::make_unique<modInputOutput::gamefiles::FieldWriter>();
    for (qint64 r = 0; r < kStreetRecords; ++r) {
        piece->dbl(3786000000.0 + 20.0 * double(r / 5));
        const int fields[11] = {0, int(r % 5), 1, 3, 1, int(r % 2), int((r / 3) % 2), 2, 0, 0, 1};
        for (int v : fields) piece->int32(v);
        if (piece->bytes().size() > (8 << 20) || r + 1 == kStreetRecords) {
            track.write(piece->bytes());
            piece = std::make_unique<modInputOutput::gamefiles::FieldWriter>();
        }
    }
}

struct Run {
    pid_t pid = -1;
    int report = -1;
};

Run start(const std::string& self, Scene s, bool readAlone, const std::string& prefs) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_adddup2(&fa, fds[1], kReport);
    std::vector<std::string> args = {self, "--child", kSceneNames[int(s)], readAlone ? "read" : "command", prefs};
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

// How long a run without a signal takes from 'r' to 'd'; -1 when it never reports 'd'.
double calmRun(const std::string& self, Scene s, bool readAlone, const std::string& prefs) {
    Run calm = start(self, s, readAlone, prefs);
    awaitReport(calm, 'r');
    const auto begun = Clock::now();
    const bool done = awaitReport(calm, 'd');
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    ::kill(calm.pid, SIGKILL);
    ::waitpid(calm.pid, nullptr, 0);
    ::close(calm.report);
    return done ? ms : -1;
}

void removeExports(const QString& dir) {
    for (const QString& f : QDir(dir).entryList({QStringLiteral("*.csv")}, QDir::Files)) QFile::remove(dir + "/" + f);
}

struct Point {
    const char* bench;
    double at, ms;
};
std::vector<Point> g_points;

void BM_Quit(benchmark::State& state, std::string self, Scene s) {
    QTemporaryDir dir;
    if (isChord(s)) makeChordFiles(dir.path(), s == Scene::ChordRead ? 60.0 : 1.0);
    else makeStreetTrack(dir.path());
    const std::string prefs = dir.path().toStdString();
    const double commandMs = calmRun(self, s, false, prefs);
    const double readMs = s == Scene::ChordRead ? 0 : calmRun(self, s, true, prefs);
    removeExports(dir.path());
    if (commandMs < 0 || readMs < 0) {
        state.SkipWithError("the command did not finish");
        return;
    }
    state.counters["command_ms"] = commandMs;
    state.counters["read_ms"] = readMs;
    int point = 0;
    double longest = 0;
    for (auto _ : state) {
        const double at = readMs + (commandMs - readMs) * point / kPoints;
        Run r = start(self, s, false, prefs);
        awaitReport(r, 'r');
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(at));
        const auto sent = Clock::now();
        ::kill(r.pid, SIGTERM);
        const int status = awaitEnd(r, 30000);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        ::close(r.report);
        removeExports(dir.path());
        if (status != 0) {
            std::fprintf(stderr, "signal at %.0f ms: exit status %d\n", at, status);
            state.SkipWithError("the program did not end with status 0");
            break;
        }
        g_points.push_back({kSceneNames[int(s)], at, ms});
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
        ++point;
    }
    state.counters["longest_ms"] = longest;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        for (int s = 0; s < 4; ++s)
            if (std::strcmp(argv[2], kSceneNames[s]) == 0)
                return child(Scene(s), std::strcmp(argv[3], "read") == 0, argv[4]);
        return 2;
    }
    const std::string self = "/proc/self/exe";
    const std::pair<const char*, Scene> benches[] = {
        {"QuitDuringChordStatisticsRead", Scene::ChordRead},
        {"QuitDuringChordStatisticsCount", Scene::ChordCount},
        {"QuitDuringStreetStatistics", Scene::StreetStats},
        {"QuitDuringStreetExport", Scene::StreetExport},
    };
    for (const auto& [name, scene] : benches)
        benchmark::RegisterBenchmark(name, BM_Quit, self, scene)
            ->UseManualTime()
            ->Iterations(kPoints)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Point& p : g_points)
        std::printf("%-13s signal %6.0f ms into the command: ended %7.1f ms later\n", p.bench, p.at, p.ms);
    return 0;
}

// Start-up to the first window on screen: the suite (its splash) against the bare Qt window
// program, each launched ten times on the X display in $DISPLAY (run under xvfb-run). The time
// runs from the launch to the X server's MapNotify of the program's first top-level window.
// Both medians and their ratio are printed at the end.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
std::map<std::string, std::vector<double>> timings;

fs::path here() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Milliseconds from the launch of `program` to the map of its first top-level window; -1 on failure.
// One connection for the whole run: Xvfb resets itself whenever its last client leaves.
xcb_connection_t* display() {
    static xcb_connection_t* c = [] {
        xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn)) return static_cast<xcb_connection_t*>(nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn);
        return conn;
    }();
    return c;
}

double timeToWindow(const fs::path& program, const fs::path& config) {
    xcb_connection_t* c = display();
    if (!c) return -1;
    // Forget what earlier runs left behind.
    while (xcb_generic_event_t* old = xcb_poll_for_event(c)) free(old);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("XDG_CONFIG_HOME=" + config.string());
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    double ms = -1;
    while (xcb_generic_event_t* ev = xcb_wait_for_event(c)) {
        const bool mapped = (ev->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(ev);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return ms;
}

void BM_StartToWindow(benchmark::State& state, const std::string& name, const fs::path& program) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    const fs::path config = fs::temp_directory_path() / ("sonovell-startup-" + std::to_string(getpid()));
    fs::create_directories(config);
    timeToWindow(program, config); // the first run creates the data files
    for (auto _ : state) {
        const double ms = timeToWindow(program, config);
        if (ms < 0) {
            std::fprintf(stderr, "run %zu: no window\n", timings[name].size());
            state.SkipWithError("the program showed no window");
            break;
        }
        timings[name].push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    fs::remove_all(config);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("StartToWindow/bare_qt_window", BM_StartToWindow, "bare", here() / "bare_window")
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartToWindow/sonovell_splash", BM_StartToWindow, "sonovell",
                                 here().parent_path() / "bin" / "sonovell")
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = median(timings["bare"]), ours = median(timings["sonovell"]);
    if (bare > 0 && ours > 0)
        std::printf("median to window: bare Qt %.1f ms, Sonovell %.1f ms, ratio %.2f\n", bare, ours, ours / bare);
    return 0;
}

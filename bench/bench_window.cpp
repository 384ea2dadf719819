// A busy window: 150 painted controls and 30 timers. How long it takes to build, and what a
// timer tick costs when nothing is due and when one timer with an empty Action fires.
#include "platform/ControlArray.h"
#include "platform/Dispatch.h"
#include "platform/MsgBox.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace plat;

namespace {

PicturePtr tile() {
    // Built on the first call, after main has made the QApplication, and shared by all hundred
    // canvases.
    static PicturePtr p = [] {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int i = 0; i < 32; ++i) img.setPixel(i, i, qRgb(200, 0, 0));
        return Picture::fromImage(img, true);
    }();
    return p;
}

struct frmBusy : Window {
    // instance<frmBusy>() takes no arguments, so a benchmark sets this beforehand and Layout picks
    // it up.
    static inline bool shown = false;
    ControlArray<Canvas> cnvTile{"cnvTile"};
    ControlArray<Timer> tmrTick{"tmrTick"};
    void Layout() override {
        setSize(771, 555);
        designedVisible = shown;
    }
    void CreateControls() override {
        // Twenty tiles to a row, 36 apart: tile 57 lands in column 17 of row 2, at 612, 72.
        for (int i = 0; i < 100; ++i) {
            auto* c = make<Canvas>("cnvTile", i);
            c->Left = (i % 20) * 36;
            c->Top = (i / 20) * 36;
            c->Width = 32;
            c->Height = 32;
            c->Backdrop = tile();
            c->MouseDown = [](int, int) { return true; };
            cnvTile.add(c);
        }
        for (int i = 0; i < 30; ++i) {
            auto* l = make<Label>("lblInfo", i);
            l->Left = (i % 10) * 70;
            l->Top = 400 + (i / 10) * 20;
            l->Width = 66;
            l->Height = 18;
            l->Text = QStringLiteral("Score");
            l->TextFont = QStringLiteral("Arial");
            l->TextSize = 12;
        }
        for (int i = 0; i < 20; ++i) {
            auto* r = make<plat::Rectangle>("recBar", i);
            r->Left = i * 30;
            r->Top = 480;
            r->Width = 20;
            r->Height = 40;
            r->BorderWidth = 2;
        }
        for (int i = 0; i < 30; ++i) {
            auto* t = make<Timer>("tmrTick", i);
            // Periods run from 1000 to 1029, so no two timers share one.
            t->Period = 1000 + i;
            t->Mode = 2;
            t->Action = [] {};
            tmrTick.add(t);
        }
    }
};

// Built hidden (range 0) or shown the moment it is built (range 1).
void BM_CreateWindow(benchmark::State& state) {
    frmBusy::shown = state.range(0) != 0;
    for (auto _ : state) {
        auto* w = Window::instance<frmBusy>();
        benchmark::DoNotOptimize(w);
        // Closing is kept off the clock, and flushed so that the next round builds a new window
        // instead of finding this one.
        state.PauseTiming();
        w->Close();
        flushClosedWindows();
        state.ResumeTiming();
    }
    // Put back so that the benchmarks below build the window hidden.
    frmBusy::shown = false;
}
BENCHMARK(BM_CreateWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_IdleTick(benchmark::State& state) {
    auto* w = Window::instance<frmBusy>();
    // Set far out of reach: 1 ms steps would need a billion rounds to bring one of these timers
    // due.
    for (auto* c : std::vector<Control*>(w->controls()))
        if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->Period = 1000000000;
    // A 1 ms step with 30 armed timers and none of them due.
    for (auto _ : state) benchmark::DoNotOptimize(Clock::advance(1));
    w->Close();
    flushClosedWindows();
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

void BM_TickFiringOne(benchmark::State& state) {
    auto* w = Window::instance<frmBusy>();
    // Mode 0 switches the timers off; only timer 0 is then set going again, its period equal to
    // the 10 ms step, so each round has one firing.
    for (auto* t : std::vector<Control*>(w->controls()))
        if (t->kind() == Kind::Timer) static_cast<Timer*>(t)->Mode = 0;
    Timer* t = w->tmrTick(0);
    t->Period = 10;
    t->Mode = 2;
    for (auto _ : state) benchmark::DoNotOptimize(Clock::advance(10));
    w->Close();
    flushClosedWindows();
}
BENCHMARK(BM_TickFiringOne)->Unit(benchmark::kMicrosecond);

// Only grab() is timed: the window is built before the loop and stays hidden, because shown is
// false by now.
void BM_PaintWindow(benchmark::State& state) {
    auto* w = Window::instance<frmBusy>();
    for (auto _ : state) benchmark::DoNotOptimize(w->grab());
    w->Close();
    flushClosedWindows();
}
BENCHMARK(BM_PaintWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The last argument keeps a platform already chosen in the environment. This has to come
    // before QApplication, which reads the variable when it is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setTestMode(true);
    // The tick benchmarks move time themselves with Clock::advance, so the clock is made manual
    // before they run.
    Clock::useManual(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

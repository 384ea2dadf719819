// The egg-dyeing game's speed: opening its window, making the 575 eggs of a first Jumbo game,
// one flight tick and one repaint of the board with 576 eggs on the field, and laying out a
// Jumbo game whose eggs are already made; and the longest timer tick of a whole Jumbo game
// played by keys with animation on; and the research export of a player who has reached
// every level and size.
#include "BenchMain.h"
#include "eggs/PaintExport.h"
#include "eggs/frmPaintGame.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void startUpState() {
    modVars::ResetAll();
    QRV().Event_Open();
    modVars::XX.setSeed(2026);
}

void closeAll() {
    for (plat::Window* w : plat::Window::openWindows()) w->Close();
    plat::flushClosedWindows();
}

// From no window to the opened one (files read, tables filled, menus set).
void BM_OpenWindow(benchmark::State& state) {
    startUpState();
    benchsupport::timeOpenings(
        state, [] { benchmark::DoNotOptimize(frmPaintGame::instance()); }, closeAll);
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

// The first Jumbo game of a window makes eggs 1..575 (animation off: all placed at once).
void BM_MakeJumboEggs(benchmark::State& state) {
    startUpState();
    modVars::bPntAnimOff = true;
    for (auto _ : state) {
        state.PauseTiming();
        frmPaintGame* w = frmPaintGame::instance();
        modVars::iPaintCurSize = 3;
        state.ResumeTiming();
        w->EggMake();
        if (w->iEggsCreated != 575) state.SkipWithError("not a Jumbo game");
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeJumboEggs)->Unit(benchmark::kMillisecond);

// A Jumbo game at the top level, every egg on the field, animation on.
frmPaintGame* jumboOnTheField() {
    startUpState();
    frmPaintGame* w = frmPaintGame::instance();
    for (int l = 0; l < 11; ++l) modVars::iPaintSnapLvl(l) = 3;
    modVars::iPaintCurLevel = 10;
    modVars::iPaintCurSize = 3;
    modVars::bPntAnimOff = true;
    w->GameStart();
    plat::Clock::runUntilIdle(10000);
    modVars::bPntAnimOff = false;
    return w;
}

// One 10 ms step of a judged egg's flight across the field, 576 eggs in view.
void BM_FlightTick(benchmark::State& state) {
    frmPaintGame* w = jumboOnTheField();
    plat::Canvas* egg = w->cnvEgg(300);
    for (auto _ : state) {
        state.PauseTiming();
        egg->Left = 20;
        egg->Top = 400;
        w->iEggDrag = 300;
        w->iMovX = 540;
        w->iMovY = 220;
        w->bCorrect = false;
        w->EggMove();
        state.ResumeTiming();
        plat::Clock::advance(10);
    }
    closeAll();
}
BENCHMARK(BM_FlightTick)->Unit(benchmark::kMicrosecond);

// Painting the whole board with 576 eggs in view, as every tick asks.
void BM_RepaintBoard(benchmark::State& state) {
    frmPaintGame* w = jumboOnTheField();
    QWidget* surface = w->surface();
    QImage target(surface->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        surface->render(&p);
    }
    closeAll();
}
BENCHMARK(BM_RepaintBoard)->Unit(benchmark::kMillisecond);

// EggMake and EggAssign of a Jumbo game in a window that has made its eggs.
void BM_LayOutJumbo(benchmark::State& state) {
    frmPaintGame* w = jumboOnTheField();
    for (auto _ : state) {
        w->EggMake();
        w->iEggs.assign(w->iEggsInPlay + 1, 0);
        w->EggAssign();
        benchmark::DoNotOptimize(w->iEggs.data());
    }
    closeAll();
}
BENCHMARK(BM_LayOutJumbo)->Unit(benchmark::kMillisecond);

// Every timer action of the window timed.
struct TickStats {
    double longestMs = 0, totalMs = 0, bookingMs = 0, longestMovingMs = 0;
    int64_t ticks = 0;
};

void timeTimers(frmPaintGame* w, TickStats& stats) {
    for (plat::Control* c : w->controls()) {
        if (c->kind() != plat::Kind::Timer) continue;
        auto* t = static_cast<plat::Timer*>(c);
        auto inner = t->Action;
        t->Action = [inner, &stats, w] {
            const bool booked = w->bPreDone;
            const auto t0 = std::chrono::steady_clock::now();
            inner();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            stats.longestMs = std::max(stats.longestMs, ms);
            // The tick that books the game writes both egg files; every other one only moves.
            if (booked != w->bPreDone) stats.bookingMs = std::max(stats.bookingMs, ms);
            else stats.longestMovingMs = std::max(stats.longestMovingMs, ms);
            stats.totalMs += ms;
            ++stats.ticks;
        };
    }
}

// From START to the end of the slide: the random-egg key and the right dye key for nine eggs
// in ten, the wrong one for the tenth.
void BM_JumboGameLongestTick(benchmark::State& state) {
    TickStats stats;
    int answers = 0;
    for (auto _ : state) {
        startUpState();
        frmPaintGame* w = frmPaintGame::instance();
        for (int l = 0; l < 11; ++l) modVars::iPaintSnapLvl(l) = 3;
        modVars::iPaintCurLevel = 10;
        modVars::iPaintCurSize = 3;
        modVars::bPntAnimOff = false;
        timeTimers(w, stats);
        w->keyDown(QStringLiteral("\r"));
        for (int ms = 0; ms < 7200000 && (w->bGameOn || !w->CheckAnim()); ms += 10) {
            plat::Clock::advance(10);
            if (!w->bGameOn || !w->CheckAnim()) continue;
            w->keyDown(QStringLiteral(" "));
            const int e = w->iEggDrag;
            if (e < 0) continue;
            const int c = w->GiveVatCat(w->iEggs[e]);
            const int vat = answers % 10 == 9 ? (c == 0 ? 1 : 0) : c;
            w->keyDown(modVars::sPaintKeys(w->iVatQty, vat));
            ++answers;
        }
        if (w->bGameOn) state.SkipWithError("the game did not end");
        closeAll();
    }
    state.counters["longest_tick_ms"] = stats.longestMs;
    state.counters["booking_tick_ms"] = stats.bookingMs;
    state.counters["longest_moving_tick_ms"] = stats.longestMovingMs;
    state.counters["mean_tick_us"] = stats.ticks ? 1000.0 * stats.totalMs / double(stats.ticks) : 0;
    state.counters["ticks"] = double(stats.ticks);
    state.counters["answers"] = answers;
}
BENCHMARK(BM_JumboGameLongestTick)->Unit(benchmark::kMillisecond)->Iterations(2);

// The largest export: 7,920 pitch rows and 26,880 trial rows, written to the desktop.
void BM_ExportLargest(benchmark::State& state) {
    startUpState();
    frmPaintGame* w = frmPaintGame::instance();
    for (int l = 0; l < 11; ++l) modVars::iPaintSnapLvl(l) = 3;
    modVars::iPaintGamesPlayed(0, 0) = 1;
    for (int i = 0; i < int(modVars::iPaintStatsSnap.size()); ++i) modVars::iPaintStatsSnap.data()[i] = i % 181;
    for (auto _ : state) w->StatExport();
    state.counters["rows"] = double(paint::exportLines().size() - 2);
    closeAll();
}
BENCHMARK(BM_ExportLargest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }

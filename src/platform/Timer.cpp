#include "Timer.h"
#include "Window.h"

namespace plat {

Timer::Timer(Window* w, const QString& name, int index) : Control(w, Kind::Timer, name, index) {}
Timer::~Timer() = default;
void Timer::Reset() {}
void Timer::fire() {}
void Timer::onTiming(void*, const int&) {}

namespace Clock {
static bool manual_ = false;
static int64_t now_ = 0;
void useManual(bool manual) { manual_ = manual; }
bool isManual() { return manual_; }
int64_t now() { return now_; }
int advance(int64_t ms) { now_ += ms; return 0; }
int64_t runUntilIdle(int64_t) { return 0; }
void after(int, std::function<void()>) {}
void registerTimer(Timer*) {}
void unregisterTimer(Timer*) {}
void armed(Timer*) {}
int armedCount() { return 0; }
} // namespace Clock

} // namespace plat

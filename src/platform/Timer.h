#pragma once
// Timers of a window, all driven by one scheduler: real time in the program, a manual clock
// in tests. Mode 0 off, 1 single, 2 multiple. Every assignment of 1 or 2 to Mode (the value it
// already holds too) and every new Period while the timer runs starts a new countdown of one
// whole period; nothing else restarts it. A single timer turns its Mode to 0 before its Action
// runs, so the Action may arm it again. A repeating timer steps by its period and never
// catches up missed ticks on the real clock. Periods below 1 ms count as 1 ms. No Action runs
// after its window has closed.
#include "Control.h"
#include <cstdint>
#include <functional>

namespace plat {

class Timer : public Control {
public:
    Timer(Window* w, const QString& name, int index = -1);
    ~Timer() override;
    Prop<int> Period{1000};
    Prop<int> Mode;
    std::function<void()> Action;
    void Reset(); // restarts the countdown when running
    bool isPainted() const override { return false; }
    void windowClosing() override; // stops for good

    // Scheduler internals.
    int64_t due = 0;
    uint64_t seq = 0;      // creation sequence: ties fire in creation order
    void* real_ = nullptr; // the QTimer behind it on the real clock
    bool dead_ = false;    // its window has closed
    void fire();
private:
    static void onTiming(void* self, const int& old);
};

// The one scheduler behind every timer.
namespace Clock {
void useManual(bool manual); // tests: true before any window is made
bool isManual();
int64_t now(); // ms since start (manual: the manual time)
// Manual clock: moves time forward, firing every due action in deadline order (ties by
// creation order), a repeating timer as often as it falls due. Returns the actions fired.
int advance(int64_t ms);
// Manual clock: runs until no timer is armed or `limitMs` passed; returns ms advanced.
int64_t runUntilIdle(int64_t limitMs);
// One-shot callback on the same scheduler (splash delays and the like).
void after(int ms, std::function<void()> fn);
void registerTimer(Timer* t);
void unregisterTimer(Timer* t);
void armed(Timer* t); // Mode/Period changed
int armedCount();
} // namespace Clock

} // namespace plat

/*
 * Runs timers and one-shot callbacks either on Qt timers in real time or from a sorted queue that
 * advance and runUntilIdle step through. Changes to Period or Mode reach Clock::armed, which
 * starts or stops the countdown on the clock in use; when it ends, both clocks call Timer::fire.
 * Switching clocks empties the manual queue, so choose the clock before arming anything. Actions
 * and callbacks run inside a Dispatch, which puts off deleting closed windows until they return.
 */
#include "Timer.h"
#include "Dispatch.h"
#include "Window.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <map>

namespace plat {

namespace {

bool manual_ = false;
int64_t manualNow_ = 0;
uint64_t nextSeq_ = 1;

QElapsedTimer& realClock() {
    static QElapsedTimer t;
    if (!t.isValid()) t.start();
    return t;
}

// The manual clock's queue: deadline, then creation sequence.
struct Key {
    int64_t due;
    uint64_t seq;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
};
// Holds either a timer or a one-shot callback, never both.
struct Slot {
    Timer* timer = nullptr;
    std::function<void()> fn;
};
std::map<Key, Slot>& queue() {
    static std::map<Key, Slot> q;
    return q;
}
int realPending_ = 0; // one-shot callbacks waiting on the real clock
std::vector<Timer*>& realArmed() {
    static std::vector<Timer*> v;
    return v;
}

// The floor of 1 guarantees progress: with a period of 0 a repeating timer would stay due and
// fireNext would be called for ever.
int periodOf(const Timer* t) { return std::max(1, t->Period.get()); }

// An armed timer sits in the queue under its own deadline and sequence.
void dequeue(Timer* t) {
    auto& q = queue();
    auto it = q.find(Key{t->due, t->seq});
    if (it != q.end() && it->second.timer == t) q.erase(it);
}

} // namespace

// ---------------------------------------------------------------- Timer

Timer::Timer(Window* w, const QString& name, int index) : Control(w, Kind::Timer, name, index) {
    Visible.setQuiet(false);
    Period.bind(this, &Timer::onTiming);
    Mode.bind(this, &Timer::onTiming, true);
    Clock::registerTimer(this);
}

Timer::~Timer() {
    Clock::unregisterTimer(this);
    delete static_cast<QTimer*>(real_);
}

void Timer::onTiming(void* self, const int&) {
    auto* t = static_cast<Timer*>(self);
    Clock::armed(t);
}

void Timer::Reset() {
    if (Mode == 1 || Mode == 2) Clock::armed(this);
}

void Timer::windowClosing() {
    // Blocks both armed and fire, so a later Mode change cannot start the timer again.
    dead_ = true;
    Mode.setQuiet(0);
    Clock::unregisterTimer(this);
}

void Timer::fire() {
    if (dead_ || (window() && window()->isClosed())) return;
    const int mode = Mode;
    if (mode == 1) {
        Mode.setQuiet(0); // the Action may arm it again
        if (auto* qt = static_cast<QTimer*>(real_)) qt->stop();
        // Removed before the Action runs, so that an entry made by rearming there survives.
        std::erase(realArmed(), this);
    } else if (mode != 2) {
        return;
    }
    if (!Action) return;
    Dispatch d;
    auto fn = Action; // the Action may rebind or destroy its timer's window
    fn();
}

// ---------------------------------------------------------------- Clock

namespace Clock {

void useManual(bool manual) {
    manual_ = manual;
    manualNow_ = 0;
    queue().clear();
}

bool isManual() { return manual_; }

int64_t now() { return manual_ ? manualNow_ : realClock().elapsed(); }

static bool fireNext(int64_t target) {
    auto& q = queue();
    if (q.empty() || q.begin()->first.due > target) return false;
    auto it = q.begin();
    const Key key = it->first;
    Slot slot = std::move(it->second);
    // Taken out before it runs, leaving the callback free to change the queue.
    q.erase(it);
    manualNow_ = std::max(manualNow_, key.due);
    if (Timer* t = slot.timer) {
        if (t->Mode == 2) {
            // Step by whole periods from the deadline, never from the time it ran.
            t->due = key.due + periodOf(t);
            // Queued again before fire, so an Action that stops or rearms the timer finds this
            // entry and removes it. With a period of 100, a deadline of 250 becomes 350.
            q.emplace(Key{t->due, t->seq}, Slot{t, {}});
        }
        t->fire();
    } else if (slot.fn) {
        Dispatch d;
        slot.fn();
    }
    return true;
}

int advance(int64_t ms) {
    flushClosedWindows();
    // Fixed up front, so work queued by an Action also runs if due by then. From 0, advance(250)
    // fires a 100 ms repeating timer at 100 and 200, then rests at 250.
    const int64_t target = manualNow_ + std::max<int64_t>(0, ms);
    int fired = 0;
    while (fireNext(target)) ++fired;
    manualNow_ = std::max(manualNow_, target);
    return fired;
}

int64_t runUntilIdle(int64_t limitMs) {
    flushClosedWindows();
    // Time stops at the last deadline fired, not at the limit: callbacks at 30 and 80 give 80. The
    // limit is what ends the loop for a repeating timer.
    const int64_t start = manualNow_, end = manualNow_ + std::max<int64_t>(0, limitMs);
    while (!queue().empty() && queue().begin()->first.due <= end) fireNext(end);
    return manualNow_ - start;
}

void after(int ms, std::function<void()> fn) {
    if (!fn) return;
    ms = std::max(0, ms);
    if (manual_) {
        queue().emplace(Key{manualNow_ + ms, nextSeq_++}, Slot{nullptr, std::move(fn)});
        return;
    }
    ++realPending_;
    QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), [fn = std::move(fn)] {
        // Counted off first, so armedCount leaves out the callback while it runs.
        --realPending_;
        Dispatch d;
        fn();
    });
}

void registerTimer(Timer* t) {
    // Given once and kept through rearming, so ties follow creation order.
    t->seq = nextSeq_++;
    t->due = 0;
}

void unregisterTimer(Timer* t) {
    dequeue(t);
    if (auto* qt = static_cast<QTimer*>(t->real_)) qt->stop();
    std::erase(realArmed(), t);
}

void armed(Timer* t) {
    if (t->dead_) return;
    const int mode = t->Mode;
    if (manual_) {
        // Must precede the change to due, since the old value is the lookup key.
        dequeue(t);
        if (mode == 1 || mode == 2) {
            t->due = manualNow_ + periodOf(t);
            queue().emplace(Key{t->due, t->seq}, Slot{t, {}});
        }
        return;
    }
    auto* qt = static_cast<QTimer*>(t->real_);
    if (mode != 1 && mode != 2) {
        if (qt) qt->stop();
        std::erase(realArmed(), t);
        return;
    }
    if (!qt) {
        qt = new QTimer;
        qt->setTimerType(Qt::PreciseTimer);
        QObject::connect(qt, &QTimer::timeout, qt, [t] { t->fire(); });
        t->real_ = qt;
    }
    qt->setSingleShot(mode == 1);
    // Starting a running QTimer restarts it with a whole period.
    qt->start(periodOf(t));
    if (std::find(realArmed().begin(), realArmed().end(), t) == realArmed().end()) realArmed().push_back(t);
}

int armedCount() {
    // The queue already includes one-shot callbacks; the real clock counts them separately.
    if (manual_) return int(queue().size());
    return int(realArmed().size()) + realPending_;
}

} // namespace Clock

} // namespace plat

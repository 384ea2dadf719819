// Timers on the manual clock: order, modes, re-arming and closing.
#include "TestSupport.h"
#include "platform/Timer.h"
#include "platform/Window.h"

using namespace plat;

namespace {

struct Clockwork : Window {
    std::vector<QString> log;
    void Layout() override { designedVisible = false; }
    Timer* timer(const QString& name, int period, int mode) {
        auto* t = make<Timer>(name);
        t->Period = period;
        t->Mode = mode;
        t->Action = [this, t] { log.push_back(QString("%1@%2").arg(t->Name()).arg(Clock::now())); };
        return t;
    }
};

struct TimerTest : testsupport::AppTest {
    Clockwork* w = nullptr;
    int64_t t0 = 0;
    void SetUp() override {
        AppTest::SetUp();
        w = Window::instance<Clockwork>();
        t0 = Clock::now();
    }
    // The log with times counted from the start of the test.
    std::vector<QString> log() {
        std::vector<QString> out;
        for (const QString& e : w->log) {
            const int at = e.indexOf('@');
            out.push_back(e.left(at + 1) + QString::number(e.mid(at + 1).toLongLong() - t0));
        }
        return out;
    }
};

TEST_F(TimerTest, DueOrderThenCreationOrderAndRepeatsAsOftenAsDue) {
    w->timer("tmrB", 30, 2);
    w->timer("tmrA", 20, 1);
    w->timer("tmrC", 30, 1); // ties with tmrB: created later, fires later
    EXPECT_EQ(Clock::advance(65), 4);
    EXPECT_EQ(log(), (std::vector<QString>{"tmrA@20", "tmrB@30", "tmrC@30", "tmrB@60"}));
    EXPECT_EQ(Clock::armedCount(), 1); // only the repeating one
}

TEST_F(TimerTest, SingleTimerIsOffDuringItsActionAndMayArmItselfAgain) {
    auto* t = w->timer("tmrOnce", 10, 1);
    int rounds = 0;
    t->Action = [&] {
        EXPECT_EQ(t->Mode, 0);
        if (++rounds < 3) t->Mode = 1;
    };
    Clock::advance(100);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(Clock::now() - t0, 100);
}

TEST_F(TimerTest, StoppingRestartingAndClampedPeriods) {
    auto* rep = w->timer("tmrRep", 10, 2);
    Clock::advance(25); // 10, 20
    rep->Mode = 0;
    Clock::advance(50);
    rep->Mode = 2; // a new countdown from 75
    Clock::advance(6);
    rep->Period = 10;  // unchanged: no restart
    Clock::advance(6); // 85
    rep->Period = 20;  // restarts at 87: next 107
    Clock::advance(20);
    rep->Mode = 2; // the same mode again restarts too: 107 -> 127
    Clock::advance(19);
    EXPECT_EQ(log(), (std::vector<QString>{"tmrRep@10", "tmrRep@20", "tmrRep@85", "tmrRep@107"}));
    rep->Mode = 0;
    w->log.clear();
    auto* fast = w->timer("tmrZero", 0, 2); // a rescaled period of 0 counts as 1 ms
    Clock::advance(3);
    EXPECT_EQ(w->log.size(), 3u);
    EXPECT_EQ(fast->Period, 0);
}

TEST_F(TimerTest, NoActionAfterCloseAndClosingFromOwnActionIsSafe) {
    auto* t = w->timer("tmrQuit", 10, 2);
    w->timer("tmrOther", 15, 2);
    t->Action = [this] { w->Close(); };
    Clock::advance(100);
    EXPECT_TRUE(w->log.empty());
    EXPECT_EQ(Window::existing<Clockwork>(), nullptr);
    EXPECT_EQ(Clock::armedCount(), 0);
    auto* fresh = Window::instance<Clockwork>();
    EXPECT_EQ(fresh->controlCount(), 0);
}

TEST_F(TimerTest, OneShotCallbacksShareTheQueue) {
    w->timer("tmrA", 50, 1);
    std::vector<int> at;
    Clock::after(50, [&] {
        at.push_back(int(Clock::now() - t0));
        w->log.push_back("after");
    });
    Clock::after(10, [&] { at.push_back(int(Clock::now() - t0)); });
    EXPECT_EQ(Clock::runUntilIdle(1000), 50);
    EXPECT_EQ(at, (std::vector<int>{10, 50}));
    EXPECT_EQ(log().front(), "tmrA@50"); // created first, fires first on a tie
}

} // namespace

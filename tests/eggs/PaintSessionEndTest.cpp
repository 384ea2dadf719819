// The desktop session's end with an egg game under way: the quit Qt brings for it (a Quit event
// to the application) keeps the game as the player's Quit and OK do, once, asks nothing and
// closes everything, also when a logout's SIGTERM and SIGHUP come before or after it, and when
// the player's own quit question is up. The tallies are read back as the next run reads them.
#include "PaintFixture.h"
#include "platform/Session.h"
#include "platform/Signals.h"
#include "shared/modInputOutput.h"
#include "shell/Startup.h"
#include "shell/modActions.h"
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <csignal>

using testsupport::PaintTest;

namespace {

// The judged and right drops of level 0, size 0, as the shared state holds them.
std::pair<int, int> tallies() {
    std::pair<int, int> t;
    for (int p = 0; p < paint::kPitches; ++p) {
        t.first += modVars::iPaintStatsPitch(0, 0, p, 0);
        t.second += modVars::iPaintStatsPitch(0, 0, p, 1);
    }
    return t;
}

// The session manager's Die, as Qt hands it on.
void sessionEnds() {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

enum class Order { EndOnly, EndThenLogoutSignals, SignalThenEnd, EndDuringTheQuitQuestion };

struct Case {
    const char* name;
    Order order;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SessionEnd : public PaintTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        paint::setHandoverHook({});
        modVars::bPntAnimOff = true;
        quits = modActions::quitCount();
        open();
        shell::quitOnSignals();
        shell::quitAtSessionEnd();
    }
    void TearDown() override {
        plat::Session::uninstall();
        plat::Signals::uninstall();
        PaintTest::TearDown();
    }
    bool quitRan() const { return modActions::quitCount() > quits; }
    int quits = 0;
};

} // namespace

TEST_P(SessionEnd, KeepsTheGameUnderWayOnceAndAsksNothing) {
    const Case c = GetParam();
    testsupport::key(w, QStringLiteral("\r"));
    ASSERT_TRUE(w->bGameOn);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(testsupport::runUntil([&] { return w->CheckAnim(); }, 5000, 10));
        answerByKeys(k != 1);
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return w->CheckAnim(); }, 5000, 10));
    ASSERT_EQ(tallies(), std::make_pair(0, 0)) << "nothing booked before the game ends";
    testsupport::ErrorOutput errors;
    switch (c.order) {
    case Order::EndOnly: sessionEnds(); break;
    case Order::EndThenLogoutSignals:
        sessionEnds();
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_EQ(::raise(SIGHUP), 0);
        break;
    case Order::SignalThenEnd:
        ASSERT_EQ(::raise(SIGTERM), 0);
        sessionEnds();
        break;
    case Order::EndDuringTheQuitQuestion:
        // The player's quit question is up; the session ends, and the quit closes the box.
        plat::setMsgBoxResponder([&](const plat::MsgBoxCall& b) {
            boxes.push_back(b);
            sessionEnds();
            EXPECT_TRUE(QTest::qWaitFor([&] { return quitRan(); }, 2000));
            return 2;
        });
        w->triggerMenu(QStringLiteral("mnuPntQuit"));
        break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return quitRan(); }, 2000));
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    sessionEnds(); // a late one finds the quit done
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    EXPECT_EQ(modActions::quitCount(), quits + 1) << "one quit";
    const auto open = plat::Window::openWindows();
    EXPECT_TRUE(std::all_of(open.begin(), open.end(), [](plat::Window* x) { return x->isClosed(); }));
    std::vector<QString> told;
    for (const plat::MsgBoxCall& b : boxes) told.push_back(b.text);
    EXPECT_EQ(told, c.order == Order::EndDuringTheQuitQuestion ? std::vector<QString>{"Abandon your current game?"}
                                                               : std::vector<QString>{});
    EXPECT_EQ(errors.lines, std::vector<QString>{});
    EXPECT_EQ(tallies(), std::make_pair(3, 2)) << "booked once";
    modVars::iPaintStatsPitch.fill(-5);
    modInputOutput::IOPaintStats(false);
    EXPECT_EQ(tallies(), std::make_pair(3, 2)) << "on disk";
}

INSTANTIATE_TEST_SUITE_P(Orders, SessionEnd,
                         ::testing::Values(Case{"TheEndAlone", Order::EndOnly},
                                           Case{"TheEndThenSIGTERMandSIGHUP", Order::EndThenLogoutSignals},
                                           Case{"SIGTERMThenTheEnd", Order::SignalThenEnd},
                                           Case{"TheEndDuringTheQuitQuestion", Order::EndDuringTheQuitQuestion}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

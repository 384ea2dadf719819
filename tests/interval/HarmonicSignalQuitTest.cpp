// A request to end the program from outside (logout, kill, Ctrl+C) while the interval game is
// in play: the launcher's Quit, from the event loop, with no question and nothing left open.
#include "HarmonicPlayFixture.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shell/Startup.h"
#include "shell/modActions.h"
#include <QTest>
#include <algorithm>
#include <csignal>

using testsupport::HarmonicPlay;

namespace {

class HarmonicSignalQuit : public HarmonicPlay {
protected:
    void SetUp() override {
        HarmonicPlay::SetUp();
        open();
        w->bHGameOn = true;
        w->Show();
        for (const char* name : {"QRVPrefs7", "QRVHarmonicScoring"}) plat::deleteFile(plat::Folders::prefFile(name));
        quits = modActions::quitCount();
        shell::quitOnSignals();
    }
    void TearDown() override {
        plat::Signals::uninstall();
        HarmonicPlay::TearDown();
    }
    bool quitRan() const { return modActions::quitCount() > quits; }
    void expectEverythingClosedAndWritten() {
        EXPECT_EQ(modActions::quitCount(), quits + 1);
        const auto open = plat::Window::openWindows();
        EXPECT_TRUE(std::all_of(open.begin(), open.end(), [](plat::Window* x) { return x->isClosed(); }));
        for (const char* name : {"QRVPrefs7", "QRVHarmonicScoring"})
            EXPECT_TRUE(plat::fileExists(plat::Folders::prefFile(name))) << name;
    }
    int quits = 0;
};

class EachSignal : public HarmonicSignalQuit, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(EachSignal, AGameInPlayIsQuitWithoutItsQuestion) {
    ASSERT_EQ(::raise(GetParam()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quitRan(); }, 2000));
    expectEverythingClosedAndWritten();
    EXPECT_TRUE(boxes.empty()) << "no question";
}

INSTANTIATE_TEST_SUITE_P(Requests, EachSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == SIGTERM ? "TERM" : i.param == SIGINT ? "INT" : "HUP");
                         });

// The game's own quit question is up when the request comes: the quit runs from the dialog's
// event loop, and the box, closed by it, answers Cancel.
TEST_F(HarmonicSignalQuit, AnOpenDialogDoesNotBlockTheWayOut) {
    bool quitWhileAsked = false;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        ::raise(SIGTERM);
        quitWhileAsked = QTest::qWaitFor([&] { return quitRan(); }, 2000);
        return 2;
    });
    w->triggerMenu(QStringLiteral("mnuHQuit"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Abandon your current game?"));
    EXPECT_TRUE(quitWhileAsked);
    expectEverythingClosedAndWritten();
}

// A request to end the program from outside (logout, kill, Ctrl+C) while the interval game is
// in play: the launcher's Quit, from the event loop, with no question and nothing left open. A
// new high score whose "Congratulations!" dialog is up goes in as the dialog's OK files it.
#include "HarmonicPlayFixture.h"
#include "interval/dlgHarmonicScoreNew.h"
#include "interval/dlgHarmonicScores.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/SaveNotice.h"
#include "shell/Startup.h"
#include "shell/modActions.h"
#include <QDir>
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

// OK, Escape and the frame's close of the dialog each file the entry under the name its field
// holds; a request from outside while it is up files it the same way: the score file as OK
// leaves it, games played and entry.
TEST_F(HarmonicSignalQuit, AHighScoreInTheOpenCongratulationsDialogIsKept) {
    harmonic::setHandoverHook({}); // the real dialogs
    const QString file = plat::Folders::prefFile(QStringLiteral("QRVHarmonicScoring"));
    modScores::iHarmonicScores(modVars::HarmonyGameType, 9) = 20;
    ASSERT_TRUE(modInputOutput::IOHarmonicScores(true));
    const QByteArray before = testsupport::readAll(file);
    auto highScore = [&] {
        w->HarmonicScore = 500;
        w->GameOver();
        dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::existing();
        EXPECT_NE(d, nullptr);
        if (d) d->txtName->setText(QStringLiteral("Bea"));
        return d;
    };
    dlgHarmonicScoreNew* d = highScore();
    ASSERT_NE(d, nullptr);
    d->cmdOK->Push();
    const QByteArray byOk = testsupport::readAll(file);
    ASSERT_NE(byOk, before);
    ASSERT_NE(dlgHarmonicScores::existing(), nullptr);
    dlgHarmonicScores::existing()->Close();

    // The same game's end again from the old file, ended from outside this time.
    testsupport::writeAll(file, before);
    modInputOutput::IOHarmonicScores(false);
    ASSERT_NE(highScore(), nullptr);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quitRan(); }, 2000));
    expectEverythingClosedAndWritten();
    EXPECT_EQ(testsupport::readAll(file), byOk);
    EXPECT_TRUE(boxes.empty());
}

// OK is under way, its box about a refused score file up, when the request comes: the entry is
// filed once, by OK, the quit (the disk free again) writes it once, and OK goes no further.
TEST_F(HarmonicSignalQuit, ARequestDuringTheCongratulationsBoxFilesTheEntryOnce) {
    harmonic::setHandoverHook({}); // the real dialogs
    const QString file = plat::Folders::prefFile(QStringLiteral("QRVHarmonicScoring"));
    const int type = modVars::HarmonyGameType;
    for (int r = 0; r < 10; ++r) modScores::iHarmonicScores(type, r) = 100 - r;
    w->HarmonicScore = 500;
    w->GameOver();
    dlgHarmonicScoreNew* d = dlgHarmonicScoreNew::existing();
    ASSERT_NE(d, nullptr);
    d->txtName->setText(QStringLiteral("Bea"));
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file belongs: it cannot be replaced
    bool quitFromTheBox = false;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        QDir(file).removeRecursively();
        ::raise(SIGTERM);
        quitFromTheBox = QTest::qWaitFor([&] { return quitRan(); }, 2000);
        return 1;
    });
    d->cmdOK->Push();
    EXPECT_TRUE(quitFromTheBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8(saves::kHighScoreLost));
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(w->isClosed());
    const auto open = plat::Window::openWindows();
    EXPECT_TRUE(std::all_of(open.begin(), open.end(), [](plat::Window* x) { return x->isClosed(); }))
        << "OK opens nothing once the quit has run";
    for (int r = 0; r < 10; ++r) modScores::iHarmonicScores(type, r) = -1;
    modInputOutput::IOHarmonicScores(false);
    EXPECT_EQ(modScores::iHarmonicScores(type, 0), 500);
    EXPECT_EQ(modScores::sHarmonicScores(type, 0), QStringLiteral("Bea"));
    EXPECT_EQ(modScores::iHarmonicScores(type, 1), 100) << "the entry once";
}

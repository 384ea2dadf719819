// Requests to end the program from outside, and writes past a file-size limit.
#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using testsupport::readAll;
using testsupport::writeAll;

namespace {
class SignalsTest : public ::testing::Test {
protected:
    void TearDown() override { plat::Signals::uninstall(); }
};
} // namespace

TEST_F(SignalsTest, EachRequestReachesTheQuitFromTheEventLoop) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        int quits = 0;
        plat::Signals::install([&] { ++quits; });
        ASSERT_EQ(::raise(sig), 0);
        EXPECT_EQ(quits, 0) << "nothing runs in the handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(quits, 1);
        plat::Signals::uninstall();
    }
}

// A desktop's logout sends SIGTERM and at once SIGHUP; a kill may be sent twice. Every request
// that comes while the quit is due, or while it runs, belongs to it: it runs once.
TEST_F(SignalsTest, FurtherRequestsBelongToTheQuitAskedFor) {
    int quits = 0;
    plat::Signals::install([&] {
        ++quits;
        for (int sig : {SIGHUP, SIGTERM, SIGINT}) ::raise(sig); // while it runs
    });
    for (int sig : {SIGTERM, SIGHUP, SIGTERM, SIGINT}) ASSERT_EQ(::raise(sig), 0); // while it is due
    EXPECT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 2000));
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(plat::Signals::quitRequested());
}

// A quit that has not ended by the limit is not waited for: a further request ends the program
// at once, by the signal's default action, whether the quit is still due or under way.
TEST_F(SignalsTest, ARequestPastTheLimitEndsTheProgramAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            plat::Signals::setQuitPatience(0);
            plat::Signals::install([] {});
            ::raise(SIGTERM); // the quit is asked for, and has not run yet
            ::raise(SIGHUP);
            std::_Exit(3);
        },
        ::testing::KilledBySignal(SIGHUP), "");
    EXPECT_EXIT(
        {
            plat::Signals::setQuitPatience(0);
            plat::Signals::install([] {
                ::raise(SIGINT);
                std::_Exit(3);
            });
            ::raise(SIGTERM);
            if (!QTest::qWaitFor([] { return false; }, 2000)) std::_Exit(4);
        },
        ::testing::KilledBySignal(SIGINT), "");
}

// Under a file-size limit, a write that passes it fails as a write does: the old file stays
// whole, the temporary file is removed, and the program goes on.
TEST_F(SignalsTest, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    plat::Signals::install([] {});
    QTemporaryDir dir;
    const QString path = dir.path() + "/stats";
    writeAll(path, "old");
    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    struct rlimit small = was;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto s = plat::BinaryStream::create(path);
    s->WriteBytes(QByteArray(1077120, '\x05'));
    const bool ok = s->Close();
    ::setrlimit(RLIMIT_FSIZE, &was);
    EXPECT_FALSE(ok);
    EXPECT_EQ(readAll(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stats"});
}

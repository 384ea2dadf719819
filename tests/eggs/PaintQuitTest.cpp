// Every way out of the program with an egg game under way keeps what the game's own Quit keeps:
// the game's judged drops reach the statistics file, once. The player's Quit and the frame's
// close ask first and tell a loss in a box; a request from outside (SIGTERM, SIGINT, SIGHUP)
// asks nothing and writes each loss as a line, also when further requests come while its quit is
// due or runs (a logout's SIGTERM and SIGHUP). A switch to another game keeps none of the game.
// A passed level-up test whose end the disk refused is kept by a quit as by leaving it, and so is
// a level chosen in the open level chooser.
#include "LvlUpPlayFixture.h"
#include "PaintFixture.h"
#include "eggs/dlgPaintLvlChg.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shell/Startup.h"
#include "shell/modActions.h"
#include <QDir>
#include <QTest>
#include <csignal>
#include <initializer_list>
#include <optional>

using testsupport::PaintTest;

namespace {

const QString kAbandon = QStringLiteral("Abandon your current game?");
const QString kGameLost = QString::fromUtf8(saves::kGameLost);

enum class Way { Quit, FrameClose, Term, Int, Hup, TermThenHup, TermDuringQuit, Switch };

// A hidden window that sends the program a request to quit while the quit keeps what it keeps:
// one more request while the quit runs.
class RequestDuringQuit : public plat::Window {
public:
    static RequestDuringQuit* instance() { return plat::Window::instance<RequestDuringQuit>(); }
    void Layout() override { designedVisible = false; }
    void QuitKeeps() override { sent = ::raise(SIGHUP) == 0; }
    bool sent = false;
};

struct Figures {
    int judged = 0, right = 0;
    bool operator==(const Figures&) const = default;
};
void PrintTo(const Figures& f, std::ostream* os) { *os << "{judged " << f.judged << ", right " << f.right << "}"; }

Figures held(int level = 0, int size = 0) {
    Figures f;
    for (int p = 0; p < paint::kPitches; ++p) {
        f.judged += modVars::iPaintStatsPitch(level, size, p, 0);
        f.right += modVars::iPaintStatsPitch(level, size, p, 1);
    }
    return f;
}

// What the statistics file says, read as the next run reads it.
Figures onDisk() {
    modVars::iPaintStatsPitch.fill(-5);
    modInputOutput::IOPaintStats(false);
    return held();
}

class PaintQuit : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        paint::setHandoverHook({}); // the real windows
        lvlup::setShuffleSeed(77);
        modVars::bPntAnimOff = true;
        quits = modActions::quitCount();
        open();
    }
    void TearDown() override {
        disk.reset();
        plat::Signals::uninstall();
        lvlup::setShuffleSeed(0);
        PaintTest::TearDown();
    }
    // A game of level 0, size 0 with six eggs dyed by keys, four of them right.
    void sixDyed() {
        testsupport::key(w, QStringLiteral("\r"));
        ASSERT_TRUE(w->bGameOn);
        for (int k = 0; k < 6; ++k) {
            ASSERT_TRUE(testsupport::runUntil([&] { return w->CheckAnim(); }, 5000, 10));
            answerByKeys(k % 3 != 2);
        }
        ASSERT_TRUE(testsupport::runUntil([&] { return w->CheckAnim(); }, 5000, 10));
        ASSERT_TRUE(w->bGameOn);
        ASSERT_EQ(held(), Figures{}) << "nothing booked before the game ends";
    }
    // Requests from outside the program, one at once after the other, served from the event loop.
    void signal(std::initializer_list<int> sigs) {
        shell::quitOnSignals();
        for (int sig : sigs) ASSERT_EQ(::raise(sig), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 2000));
    }
    static QStringList temporaryFiles() {
        return QDir(plat::Folders::preferences()).entryList(QDir::Files | QDir::Hidden).filter(".new");
    }
    bool everythingClosed() const {
        const auto open = plat::Window::openWindows();
        return std::all_of(open.begin(), open.end(), [](plat::Window* x) { return x->isClosed(); });
    }
    std::vector<QString> told() const {
        std::vector<QString> t;
        for (const plat::MsgBoxCall& b : boxes) t.push_back(b.text);
        return t;
    }
    int quits = 0;
    std::optional<testsupport::FullDisk> disk;
};

struct Case {
    const char* name;
    Way way;
    bool refused; // a full disk from the last drop on
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EachWayOut : public PaintQuit, public ::testing::WithParamInterface<Case> {};
class EachDisk : public PaintQuit, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(EachWayOut, KeepsTheGameUnderWayAsThePlayersQuitDoes) {
    const Case c = GetParam();
    sixDyed();
    const QByteArray before = testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVPaintStats")));
    if (c.refused) disk.emplace();
    testsupport::ErrorOutput errors;
    switch (c.way) {
    case Way::Quit:
        answer(1);
        if (c.refused) answer(1);
        w->triggerMenu(QStringLiteral("mnuPntQuit"));
        break;
    case Way::FrameClose:
        answer(1);
        if (c.refused) answer(1);
        w->widget()->close();
        break;
    case Way::Term: signal({SIGTERM}); break;
    case Way::Int: signal({SIGINT}); break;
    case Way::Hup: signal({SIGHUP}); break;
    case Way::TermThenHup: signal({SIGTERM, SIGHUP}); break;
    case Way::TermDuringQuit: {
        RequestDuringQuit* during = RequestDuringQuit::instance();
        signal({SIGTERM});
        EXPECT_TRUE(during->sent);
        break;
    }
    case Way::Switch:
        answer(1);
        answer(1); // the interval game's welcome
        w->triggerMenu(QStringLiteral("mnuPntGameSwitch"), 1);
        ASSERT_NE(modActions::ExistingGameWindow(1), nullptr);
        modActions::ExistingGameWindow(1)->Close();
        break;
    }
    disk.reset();
    EXPECT_TRUE(w->isClosed());
    if (c.way == Way::Switch) {
        EXPECT_EQ(modActions::quitCount(), quits);
        EXPECT_EQ(held(), Figures{}) << "a switch drops the game";
        EXPECT_EQ(onDisk(), Figures{});
        return;
    }
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(everythingClosed());
    EXPECT_EQ(temporaryFiles(), QStringList{}) << "no write was cut short";
    EXPECT_EQ(held(), (Figures{6, 4})) << "booked once";
    const bool asked = c.way == Way::Quit || c.way == Way::FrameClose;
    std::vector<QString> boxesWanted, linesWanted;
    if (asked) boxesWanted.push_back(kAbandon);
    if (c.refused) (asked ? boxesWanted : linesWanted).push_back(kGameLost);
    EXPECT_EQ(told(), boxesWanted);
    EXPECT_EQ(errors.lines, linesWanted) << "one line for the loss, none for the closes after it";
    if (c.refused) {
        EXPECT_EQ(testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVPaintStats"))), before);
    } else {
        EXPECT_EQ(onDisk(), (Figures{6, 4}));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, EachWayOut,
                         ::testing::Values(Case{"Quit", Way::Quit, false}, Case{"FrameClose", Way::FrameClose, false},
                                           Case{"TERM", Way::Term, false}, Case{"INT", Way::Int, false},
                                           Case{"HUP", Way::Hup, false}, Case{"TERMthenHUP", Way::TermThenHup, false},
                                           Case{"TERMandHUPDuringTheQuit", Way::TermDuringQuit, false},
                                           Case{"TERMthenHUPRefused", Way::TermThenHup, true},
                                           Case{"Switch", Way::Switch, false}, Case{"QuitRefused", Way::Quit, true},
                                           Case{"TERMRefused", Way::Term, true}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The player's quit tells its loss in a box; a request from outside that comes while the box
// is up quits from the box's loop, and the disk, free again by then, must not get the game a
// second time.
TEST_F(PaintQuit, ARequestFromOutsideDuringTheQuitsBoxKeepsNothingTwice) {
    sixDyed();
    shell::quitOnSignals();
    disk.emplace();
    bool quitFromTheBox = false;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        if (c.text != kGameLost) return 1;
        disk.reset();
        quits = modActions::quitCount();
        ::raise(SIGTERM);
        quitFromTheBox = QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 2000);
        return 1;
    });
    w->triggerMenu(QStringLiteral("mnuPntQuit"));
    EXPECT_TRUE(quitFromTheBox);
    EXPECT_EQ(told(), (std::vector<QString>{kAbandon, kGameLost}));
    EXPECT_EQ(held(), (Figures{6, 4})) << "booked once";
    EXPECT_EQ(onDisk(), Figures{}) << "the game was lost and told; no second quit adds it again";
    EXPECT_TRUE(everythingClosed());
}

// The level-up test passed on a full disk, its end refused; the disk frees, or does not, and
// the program is ended from outside with the test's window still up.
TEST_P(EachDisk, ARequestFromOutsideKeepsAPassedTestsRefusedEnd) {
    const bool freed = GetParam();
    fiveAbove(0, 0, 401);
    ASSERT_TRUE(w->triggerMenu(QStringLiteral("mnuPntLvlUp")));
    frmPaintLvlUp* test = frmPaintLvlUp::existing();
    ASSERT_NE(test, nullptr);
    test->SkipDemo();
    ASSERT_TRUE(modInputOutput::IOPaintScores(true));
    const QString scores = plat::Folders::prefFile(QStringLiteral("QRVPaintScores"));
    const QByteArray before = testsupport::readAll(scores);
    disk.emplace();
    answer(1);
    testsupport::answerLastTrial(test);
    ASSERT_TRUE(test->bEndUnkept);
    ASSERT_EQ(modVars::iPaintSnapLvl(0), 1);
    if (freed) disk.reset();
    testsupport::ErrorOutput errors;
    signal({SIGTERM});
    disk.reset();
    EXPECT_TRUE(everythingClosed());
    EXPECT_EQ(told(), std::vector<QString>{kGameLost}) << "no box but the test's end";
    EXPECT_EQ(errors.lines, freed ? std::vector<QString>{} : std::vector<QString>{kGameLost});
    if (freed) {
        modVars::iPaintSnapLvl.fill(-5);
        modInputOutput::IOPaintScores(false);
        EXPECT_EQ(modVars::iPaintSnapLvl(0), 1) << "the passed level is kept";
    } else {
        EXPECT_EQ(testsupport::readAll(scores), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, EachDisk, ::testing::Values(true, false), [](const ::testing::TestParamInfo<bool>& i) {
    return std::string(i.param ? "Freed" : "Full");
});

// The level chooser applies each step at once and every way out of it writes the score file: a
// request from outside with the chooser up writes the file as the chooser's own check mark does.
TEST_F(PaintQuit, ALevelChosenInTheOpenLevelChooserIsKeptByARequestFromOutside) {
    reach(3, 2);
    modVars::iPaintCurLevel = 0;
    modVars::iPaintCurSize = 0;
    const QString scores = plat::Folders::prefFile(QStringLiteral("QRVPaintScores"));
    ASSERT_TRUE(modInputOutput::IOPaintScores(true));
    const QByteArray before = testsupport::readAll(scores);
    auto twoUp = [](dlgPaintLvlChg* d) {
        plat::Canvas* up = d->cnvArroh(1);
        for (int k = 0; k < 2; ++k) {
            d->mousePress(up->Left + 5, up->Top + 5);
            d->mouseRelease(up->Left + 5, up->Top + 5);
        }
        EXPECT_EQ(frmPaintGame::existing()->lblLevel->Text.get(), QStringLiteral("Level 3")) << "in the game at once";
    };
    auto choose = [&](const std::function<void(dlgPaintLvlChg*)>& out) {
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgPaintLvlChg*>(win);
            ASSERT_NE(d, nullptr);
            twoUp(d);
            out(d);
            EXPECT_TRUE(d->isClosed());
        });
        ASSERT_TRUE(w->triggerMenu(QStringLiteral("mnuPntLvl")));
    };
    choose([](dlgPaintLvlChg* d) {
        plat::Canvas* ok = d->cnvOK;
        d->mousePress(ok->Left + 5, ok->Top + 5);
        d->mouseRelease(ok->Left + 5, ok->Top + 5);
    });
    const QByteArray byCheckMark = testsupport::readAll(scores);
    ASSERT_NE(byCheckMark, before);
    ASSERT_EQ(modActions::quitCount(), quits);

    // The same choice again from the old file, ended from outside this time.
    testsupport::writeAll(scores, before);
    ASSERT_TRUE(modInputOutput::IOPaintScores(false));
    ASSERT_EQ(modVars::iPaintCurLevel, 0);
    w->lblLevel->Text = QStringLiteral("Level 1");
    shell::quitOnSignals();
    choose([&](dlgPaintLvlChg*) {
        ::raise(SIGTERM);
        ::raise(SIGHUP);
        EXPECT_TRUE(QTest::qWaitFor([&] { return modActions::quitCount() > quits; }, 2000));
    });
    EXPECT_EQ(modActions::quitCount(), quits + 1);
    EXPECT_TRUE(everythingClosed());
    EXPECT_EQ(testsupport::readAll(scores), byCheckMark);
    EXPECT_TRUE(boxes.empty());
}

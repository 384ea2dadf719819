// The starting-level dialog and the pitch chooser, opened as the menu commands open them and
// driven by the modal responder.
#include "StrollwayFixture.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "shell/Resources.h"
#include "street/dlgStrollwayLevel.h"
#include "street/dlgStrollwayPitchCx.h"

using testsupport::StreetTest;

namespace {

// Each test sets the shared levels and then calls a helper that installs a responder and triggers
// the menu command. The dialog runs inside that call, so by the time the helper returns the dialog
// is closed and its effect on the shared state and the window can be checked.
class StreetDialogs : public StreetTest {
protected:
    void SetUp() override {
        StreetTest::SetUp();
        strollway::setHandoverHook({}); // the real dialogs
        open();
    }
    void TearDown() override {
        plat::Window::setModalResponder(nullptr);
        // Held keys are global, so one left down by a test would be seen by the next.
        plat::Keyboard::clear();
        StreetTest::TearDown();
    }
    // Runs Select Starting Level with `act` on the dialog; closes it afterwards if `act` did not.
    void withLevelDialog(const std::function<void(dlgStrollwayLevel*)>& act) {
        // Capturing act by reference works because the responder runs inside the triggerMenu call
        // below, while act is still alive.
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgStrollwayLevel*>(win);
            // A failed ASSERT returns from the lambda only, which keeps act from being called with
            // a null dialog.
            ASSERT_NE(d, nullptr);
            act(d);
            if (!d->isClosed()) d->Close();
        });
        w->triggerMenu(QStringLiteral("mnuSwyLvl"));
    }
    void withPitchChooser(const std::function<void(dlgStrollwayPitchCx*)>& act) {
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgStrollwayPitchCx*>(win);
            ASSERT_NE(d, nullptr);
            act(d);
            // The chooser ignores a close request, so the only way out is to choose an egg. Pitch
            // 0 is taken because its egg is open from the start; a test that leaves the closing to
            // this helper therefore ends on pitch 0.
            if (!d->isClosed()) testsupport::click(d, d->cnvPitchCx(0), 20, 30);
        });
        w->triggerMenu(QStringLiteral("mnuSwyPitchCx"));
    }
    void keyTo(dlgStrollwayLevel* d, const char* k) { d->Event_KeyDown(QString::fromLatin1(k)); }
    // The dialog knows the arrows and the keypad's Enter by the key being held and not by the
    // text, so the default "x" is a mere filler. The key must be down before the event is sent,
    // and is let go after it.
    void held(dlgStrollwayLevel* d, int code, const char* k = "x") {
        plat::Keyboard::setHeld(code, true);
        keyTo(d, k);
        plat::Keyboard::setHeld(code, false);
    }
};

} // namespace

TEST_F(StreetDialogs, TheLevelDialogsLayoutAndItsSign) {
    modScores::iSwyLevels(0) = 30;
    modVars::iSwyCurrentLevel = 25;
    withLevelDialog([&](dlgStrollwayLevel* d) {
        EXPECT_EQ(d->Title(), QStringLiteral("Choose Level"));
        EXPECT_EQ(d->Width(), 306);
        EXPECT_EQ(d->Height(), 188);
        EXPECT_EQ(d->frame, plat::Frame::MovableModal);
        EXPECT_EQ(d->BackColor, QColor(248, 195, 0));
        // The dialog borrows its pictures from the street window's wells: the confirm egg is the
        // one of pitch 0.
        EXPECT_EQ(d->cnvPitchEgg(1)->Backdrop.get(), w->welEggUp(0)->Image.get());
        // 25 on the dialog's board: digits at 72 and 94, "th" at 116, the plate at 163
        EXPECT_EQ(d->cnvNumGn(0)->Left.get(), 72);
        EXPECT_EQ(d->cnvNumGn(1)->Left.get(), 94);
        // A level of two digits leaves the third digit's canvas hidden.
        EXPECT_FALSE(d->cnvNumGn(2)->Visible);
        EXPECT_EQ(d->cnvNumGn(1)->Backdrop.get(), w->welNumGn(5)->Image.get());
        EXPECT_EQ(d->cnvThs->Left.get(), 116);
        EXPECT_EQ(d->cnvThs->Backdrop.get(), w->welThs(3)->Image.get());
        EXPECT_EQ(d->cnvSwy->Left.get(), 163);
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(d->welArrow(i)->Visible);
        EXPECT_EQ(d->cnvSignLvl->Top.get(), -47);
    });
}

TEST_F(StreetDialogs, ArrowsShowTheirOffPicturesAtTheLimits) {
    // The range runs from 1 to the furthest level. With furthest 0 and level 1 neither arrow can
    // step. A current level above the top is shown as it is, but the first step down goes to the
    // top: 30 with furthest 25 becomes 25, not 29.
    struct Case {
        int furthest, current;
        bool downOff, upOff;
        int afterDown;
    };
    const Case table[] = {{0, 1, true, true, 1},
                          {25, 1, true, false, 1},
                          {25, 25, false, true, 24},
                          {25, 30, false, true, 25},
                          {25, 7, false, false, 6}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.current);
        modScores::iSwyLevels(0) = c.furthest;
        modVars::iSwyCurrentLevel = c.current;
        withLevelDialog([&](dlgStrollwayLevel* d) {
            EXPECT_EQ(d->cnvArrowLvl(0)->Backdrop.get(), d->welArrow(c.downOff ? 2 : 0)->Image.get());
            EXPECT_EQ(d->cnvArrowLvl(1)->Backdrop.get(), d->welArrow(c.upOff ? 5 : 3)->Image.get());
            EXPECT_EQ(d->level(), c.current) << "shown unchanged, also above the top";
            // a press on an arrow that cannot step is refused
            plat::Canvas* down = d->cnvArrowLvl(0);
            d->mousePress(down->Left + 5, down->Top + 5);
            // pressed() is the arrow only if the press was accepted, so an arrow at its limit must
            // not become the pressed control.
            EXPECT_EQ(d->pressed() == down, !c.downOff);
            d->mouseRelease(down->Left + 5, down->Top + 5);
            EXPECT_EQ(d->level(), c.afterDown);
            // Leaving by Escape keeps the step from being stored, which the check after the dialog
            // relies on.
            keyTo(d, "\x1b");
        });
        EXPECT_EQ(modVars::iSwyCurrentLevel, c.current) << "cancelled";
    }
}

TEST_F(StreetDialogs, TypingRunsAsTheDialogDefinesThem) {
    modScores::iSwyLevels(0) = 25;
    // Digits join into one number as long as it stays within the furthest level, 25. For 3, 1, 1
    // the first gives 3, the second would give 31 and is refused, which ends the run, and the
    // third starts a new one and gives 1.
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        int level;
    };
    const Case table[] = {
        {"2 then 5", {"2", "5"}, 25},
        {"3, 1, 1: 31 is refused and ends the run", {"3", "1", "1"}, 1},
        {"a lone 0 shows level 1", {"0"}, 0},
        {"0 then 7", {"0", "7"}, 7},
        {"Return does nothing", {"4", "\r"}, 4},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // Starting from 10, a level that none of the rows expects, shows that the result came from
        // the keys.
        modVars::iSwyCurrentLevel = 10;
        withLevelDialog([&](dlgStrollwayLevel* d) {
            for (const char* k : c.keys) keyTo(d, k);
            EXPECT_EQ(d->level(), c.level);
            EXPECT_FALSE(d->isClosed());
            // Only the lone 0 ends at level 0. The dialog holds 0 but draws 1, so the level and
            // the picture are checked apart.
            if (c.level == 0) {
                EXPECT_TRUE(d->cnvNumGn(0)->Visible);
                EXPECT_EQ(d->cnvNumGn(0)->Backdrop.get(), w->welNumGn(1)->Image.get()) << "0 is drawn as 1";
                held(d, plat::Keyboard::Down);
                EXPECT_EQ(d->level(), 1) << "the down-arrow key from 0 gives 1";
                // An arrow key also ends the run of digits, so the next digit would start a new
                // number.
                EXPECT_FALSE(d->typing());
            }
            keyTo(d, "\x1b");
        });
        EXPECT_EQ(modVars::iSwyCurrentLevel, 10);
    }
}

TEST_F(StreetDialogs, TheKeypadsEnterAndTheConfirmEggTakeALevelAndResetTheWindow) {
    modScores::iSwyLevels(0) = 25;
    modScores::iSwyChix(0) = 7;
    modVars::iSwyCurrentLevel = 10;
    withLevelDialog([&](dlgStrollwayLevel* d) {
        keyTo(d, "2");
        held(d, plat::Keyboard::Enter, "\x03");
        EXPECT_TRUE(d->isClosed());
    });
    EXPECT_EQ(modVars::iSwyCurrentLevel, 2);
    // Taking another level sets the pitch's chick count back to 0.
    EXPECT_EQ(modScores::iSwyChix(0), 0);
    EXPECT_EQ(w->cnvNumGn(0)->Backdrop.get(), w->welNumGn(2)->Image.get()) << "the window's sign at once";
    EXPECT_EQ(w->lblSkor(2)->Text, QStringLiteral("0")) << "the window's chick count at once";
    // the arrow keys and the up button, then the confirm egg
    modScores::iSwyChix(0) = 3;
    withLevelDialog([&](dlgStrollwayLevel* d) {
        // The dialog opens at 2, and the up key, the right key and the up button add one each: 2 +
        // 3 = 5.
        held(d, plat::Keyboard::Up);
        held(d, plat::Keyboard::Right);
        testsupport::click(d, d->cnvArrowLvl(1), 20, 13);
        EXPECT_EQ(d->level(), 5);
        testsupport::click(d, d->cnvPitchEgg(1), 20, 30);
        EXPECT_TRUE(d->isClosed());
    });
    EXPECT_EQ(modVars::iSwyCurrentLevel, 5);
    EXPECT_EQ(modScores::iSwyChix(0), 0);
    // confirming the level in force changes nothing
    modScores::iSwyChix(0) = 4;
    // Level 5 is already in force, so the confirm egg closes the dialog without the reset, and the
    // count of 4 survives.
    withLevelDialog([&](dlgStrollwayLevel* d) { testsupport::click(d, d->cnvPitchEgg(1), 20, 30); });
    EXPECT_EQ(modScores::iSwyChix(0), 4);
}

TEST_F(StreetDialogs, EscapeTheCancelEggAndACloseRequestLeaveEverything) {
    modScores::iSwyLevels(0) = 25;
    modScores::iSwyChix(0) = 6;
    modVars::iSwyCurrentLevel = 9;
    // Three of the four ways change the level in the dialog before leaving, so a way that stored
    // it by mistake would be caught. The shared values are set once, as no way may alter them.
    const std::vector<std::function<void(dlgStrollwayLevel*)>> ways = {
        [&](dlgStrollwayLevel* d) {
            keyTo(d, "3");
            keyTo(d, "\x1b");
        },
        [&](dlgStrollwayLevel* d) {
            plat::Keyboard::setHeld(plat::Keyboard::Up, true);
            keyTo(d, "\x1b"); // Escape also while an arrow key is held
            plat::Keyboard::setHeld(plat::Keyboard::Up, false);
        },
        [&](dlgStrollwayLevel* d) {
            held(d, plat::Keyboard::Up);
            testsupport::click(d, d->cnvPitchEgg(0), 20, 30);
        },
        [&](dlgStrollwayLevel* d) {
            keyTo(d, "7");
            d->Event_CloseRequest();
        },
    };
    for (const auto& way : ways) {
        withLevelDialog([&](dlgStrollwayLevel* d) {
            way(d);
            EXPECT_TRUE(d->isClosed());
        });
        EXPECT_EQ(modVars::iSwyCurrentLevel, 9);
        EXPECT_EQ(modScores::iSwyChix(0), 6);
    }
}

TEST_F(StreetDialogs, ANewLevelDuringAWalkOrAFlashLeavesNothingOfTheGameBehind) {
    modScores::iSwyLevels(0) = 25;
    for (const bool walk : {true, false}) {
        SCOPED_TRACE(walk ? "walk" : "flash");
        startGame();
        hearAll();
        // The two judgements lead to different animations, 5 to the walk and 0 to the hand's
        // flash, and each runs on its own timer.
        judge(walk ? 5 : 0);
        press(w->cnvGo);
        // The clock is the test's own, and 400 ms puts the window in the middle of the animation;
        // the ASSERT below makes sure of it.
        plat::Clock::advance(400);
        ASSERT_TRUE(w->AnyTimersOn());
        // The level must differ from the one in force, since confirming the same level resets
        // nothing. The first pass takes 4, so the second finds 4 in force and takes 6.
        const int level = modVars::iSwyCurrentLevel == 4 ? 6 : 4;
        withLevelDialog([&](dlgStrollwayLevel* d) {
            keyTo(d, level == 4 ? "4" : "6");
            held(d, plat::Keyboard::Enter, "\x03");
        });
        EXPECT_EQ(modVars::iSwyCurrentLevel, level);
        EXPECT_FALSE(w->bSwyGameOn);
        EXPECT_FALSE(w->tmrWalk->Mode.get() || w->tmrHandFlash->Mode.get());
        // Any timer still running would fire within these 15 seconds and could add a score or
        // bring back the walking chick.
        plat::Clock::advance(15000);
        EXPECT_EQ(w->iGameScore, 0);
        EXPECT_EQ(modScores::iSwyChix(0), 0);
        EXPECT_FALSE(w->cnvChikWalk->Visible);
        EXPECT_TRUE(w->cnvWalk(0)->Visible);
    }
}

TEST_F(StreetDialogs, ThePitchChooserOpensEggsAlongTheChain) {
    // An egg opens when the pitch before it in the chain reaches 119, and pitch 0 needs nothing.
    // The chain starts 0, 7, 4, 9. With only pitch 7 at 119, pitch 4 opens while 7 itself stays
    // locked, because pitch 0 has not reached 119.
    struct Case {
        std::vector<std::pair<int, int>> levels;
        std::vector<int> open;
    };
    const Case table[] = {
        {{}, {0}},
        {{{0, 119}}, {0, 7}},
        {{{0, 118}}, {0}},
        {{{7, 119}}, {0, 4}},
        {{{0, 200}, {7, 150}, {4, 119}, {9, 12}}, {0, 4, 7, 9}},
    };
    for (const Case& c : table) {
        // The levels of the case before would open eggs of their own, so all are cleared first.
        modScores::iSwyLevels.fill(0);
        for (auto [p, v] : c.levels) modScores::iSwyLevels(p) = v;
        withPitchChooser([&](dlgStrollwayPitchCx* d) {
            EXPECT_EQ(d->Title(), QStringLiteral("Choose Pitch"));
            EXPECT_EQ(d->Width(), 340);
            EXPECT_EQ(d->Height(), 202);
            std::vector<int> open;
            // The eggs are collected by pitch number, so the expected lists are in that order and
            // not in the order of the chain.
            for (int p = 0; p < 12; ++p)
                if (!d->locked(p)) open.push_back(p);
            EXPECT_EQ(open, c.open);
        });
        EXPECT_EQ(modVars::iSwyCurrentPitch, 0);
    }
}

TEST_F(StreetDialogs, LockedEggsRefuseTheHoverLineAndAChoiceInsideOnly) {
    // With pitch 0 at 119 egg 7 is open, and with pitch 7 at only 12 egg 4 stays locked, which
    // gives one egg of each sort.
    modScores::iSwyLevels(0) = 119;
    modScores::iSwyLevels(7) = 12;
    withPitchChooser([&](dlgStrollwayPitchCx* d) {
        plat::Canvas* locked = d->cnvPitchCx(4);
        plat::Canvas* seven = d->cnvPitchCx(7);
        d->mouseMove(seven->Left + 10, seven->Top + 10);
        EXPECT_EQ(d->lblHighLvl->Text.get(), QStringLiteral("Furthest Road = 12"));
        // The pointer goes straight from one egg to the other, so the line has to be emptied on
        // leaving the first.
        d->mouseMove(locked->Left + 10, locked->Top + 10);
        EXPECT_EQ(d->lblHighLvl->Text.get(), QString()) << "exit empties; a grey egg shows nothing";
        testsupport::click(d, locked, 20, 30);
        EXPECT_FALSE(d->isClosed());
        EXPECT_EQ(locked->Backdrop.get(), imgEggOff());
        // pressed, then released on its left edge: nothing chosen
        d->mousePress(seven->Left + 10, seven->Top + 10);
        EXPECT_EQ(seven->Backdrop.get(), w->welEggDn(7)->Image.get());
        // An x equal to the egg's left is 0 within the egg and counts as outside, so the picture
        // goes back up and the chooser stays open.
        d->mouseRelease(seven->Left, seven->Top + 10);
        EXPECT_EQ(seven->Backdrop.get(), w->welEggUp(7)->Image.get());
        EXPECT_FALSE(d->isClosed());
        d->Event_CloseRequest();
        EXPECT_FALSE(d->isClosed()) << "no cancel: a close request is ignored";
        // The same egg released inside closes the chooser, and the pitch's furthest level, 12,
        // becomes the current one.
        testsupport::click(d, seven, 20, 30);
        EXPECT_TRUE(d->isClosed());
    });
    EXPECT_EQ(modVars::iSwyCurrentPitch, 7);
    EXPECT_EQ(modVars::iSwyCurrentLevel, 12) << "the pitch's furthest level";
}

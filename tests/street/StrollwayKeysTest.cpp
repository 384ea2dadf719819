// Keyboard play: each key's action and its refusals, Tab and Shift-Tab, painting with an arrow
// held, Space with and without the melody heard and a selection.
#include "StrollwayFixture.h"
#include "platform/Keyboard.h"
#include "platform/Surface.h"
#include "shell/Resources.h"
#include <QCoreApplication>
#include <QKeyEvent>

using plat::SoundEvent;
using testsupport::StreetTest;

namespace {

// Plays the street window from the keyboard and checks what each key changes: the selected egg,
// its colour, click counts, timers and recorded sounds. Key strings mostly go straight to the
// window's key handler through keyIn, while held arrows and Shift are set on the shared keyboard
// state beforehand; one test sends real Qt key events instead. Eggs sound on the manual clock, so
// a test must settle before the next key that needs silence, or skip settling on purpose to see a
// refusal. Selection -1 means no egg, and colour 12 an unpainted one.
class StreetKeys : public StreetTest {
protected:
    // Held arrows and Shift live in static keyboard state, so they are cleared here even when a
    // test stops early; otherwise they would change the keys of the next test.
    void TearDown() override {
        plat::Keyboard::clear();
        StreetTest::TearDown();
    }
    bool keyIn(const QString& k) { return w->Event_KeyDown(k); }
    // Starts a game and hears the melody, leaving the set unheard.
    void gameWithMelodyHeard() {
        startGame();
        // Button 5 is the target egg that plays the melody; buttons 0 to 4 are the set's own eggs,
        // which stay unheard here.
        press(w->cnvEggBut(5));
        settle();
    }
    // Takes an index into the recorded events, usually their count just before an action, and
    // returns the pitches of the notes begun from there on, in order.
    std::vector<int> notesSince(size_t from) const {
        std::vector<int> out;
        for (size_t i = from; i < sound->events.size(); ++i)
            if (sound->events[i].type == SoundEvent::NoteOn) out.push_back(sound->events[i].note);
        return out;
    }
};

} // namespace

TEST_F(StreetKeys, DigitsOneToFiveClickTheEggsAndTheOthersDoNothing) {
    gameWithMelodyHeard();
    struct Case {
        const char* key;
        int egg;
    };
    const Case table[] = {{"1", 0},  {"2", 1},  {"3", 2},  {"4", 3},  {"5", 4},
                          {"0", -1}, {"6", -1}, {"7", -1}, {"9", -1}, {"x", -1}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.key);
        // A copy of the counts before the key, so that a rise of exactly one, or no change at all,
        // can be told afterwards.
        const auto clicks = w->iEggClicker;
        const int sel = w->iNumLit;
        EXPECT_FALSE(keyIn(QString::fromLatin1(c.key))) << "every key answers False";
        if (c.egg >= 0) {
            EXPECT_EQ(w->iNumLit, c.egg);
            EXPECT_EQ(w->iEggClicker[size_t(c.egg)], clicks[size_t(c.egg)] + 1);
            EXPECT_TRUE(w->bOneEgg[size_t(c.egg)]);
            keyIn(QStringLiteral("2"));
            EXPECT_EQ(w->iNumLit, c.egg) << "refused while the egg sounds";
            // The egg must fall silent before the next row, whose digit would otherwise be
            // refused.
            settle();
        } else {
            // The five valid digits come first in the table, so the selection is 4 by now, and an
            // unchanged value shows that the key neither moved nor cleared it.
            EXPECT_EQ(w->iNumLit, sel);
            EXPECT_EQ(w->iEggClicker, clicks);
            EXPECT_FALSE(w->AnyTimersOn());
        }
    }
}

TEST_F(StreetKeys, EscapeReturnAndW) {
    open();
    keyIn(QStringLiteral("w"));
    EXPECT_FALSE(w->bTargPlayed) << "no game: the target egg refuses";
    keyIn(QStringLiteral("\r"));
    EXPECT_TRUE(w->bSwyGameOn) << "Return starts a game";
    keyIn(QStringLiteral("W"));
    EXPECT_TRUE(w->bTargPlayed);
    EXPECT_EQ(w->iMelodyClickCt, 1);
    keyIn(QStringLiteral("w"));
    EXPECT_EQ(w->iMelodyClickCt, 1) << "refused while the melody plays";
    keyIn(QStringLiteral("\r"));
    EXPECT_EQ(w->iTriesLeft, 10) << "Return refused while a timer runs";
    settle();
    keyIn(QStringLiteral("\x1b"));
    EXPECT_TRUE(w->cnvWalk(0)->Visible) << "Escape outside a hand flash does nothing";
    // The GO gate asks for each egg of the set to be heard; without this the Return below would be
    // refused and no flash would start.
    for (int e = 0; e < 5; ++e) {
        press(w->cnvEggBut(e));
        settle();
    }
    judge(w->iChickPosition); // a GO that moves nothing
    keyIn(QStringLiteral("\r"));
    // Mode 2 is a running timer and 0 a stopped one. The flash opens with the walk sign hidden, so
    // Escape has to show the sign again as well as stop the timer.
    ASSERT_EQ(w->tmrHandFlash->Mode.get(), 2);
    EXPECT_FALSE(w->cnvWalk(0)->Visible);
    keyIn(QStringLiteral("\x1b"));
    EXPECT_EQ(w->tmrHandFlash->Mode.get(), 0) << "Escape ends the flash at once";
    EXPECT_TRUE(w->cnvWalk(0)->Visible);
    EXPECT_EQ(w->iFlashCycle, 0);
}

TEST_F(StreetKeys, TabAndShiftTabMoveTheSelectionRoundWithoutPlaying) {
    gameWithMelodyHeard();
    const size_t events = sound->events.size();
    struct Case {
        bool shift;
        int from, to;
    };
    // The first row starts with no selection. Going forward 4 wraps to 0, and with Shift 0 wraps
    // to 4.
    const Case table[] = {{false, -1, 0}, {false, 0, 1}, {false, 4, 0}, {true, 0, 4}, {true, 3, 2}};
    for (const Case& c : table) {
        // The selection is set directly, without a click, so that no sound runs and no egg counts
        // as heard.
        w->iNumLit = c.from;
        plat::Keyboard::setModifiers(c.shift, false, false);
        EXPECT_FALSE(keyIn(QStringLiteral("\t")));
        EXPECT_EQ(w->iNumLit, c.to) << c.from << (c.shift ? " shift" : "");
        EXPECT_EQ(w->cnvNumBlue(c.to)->Backdrop.get(), w->welNumBlueLit(c.to)->Image.get());
        if (c.from >= 0) { EXPECT_EQ(w->cnvNumBlue(c.from)->Backdrop.get(), w->welNumBlueUnlit(c.from)->Image.get()); }
        EXPECT_EQ(w->cnvBrush->Backdrop.get(), imgBrushUp());
    }
    plat::Keyboard::setModifiers(false, false, false);
    EXPECT_EQ(sound->events.size(), events) << "nothing played";
    for (bool heard : w->bOneEgg) EXPECT_FALSE(heard);
    for (int c : w->iEggClicker) EXPECT_EQ(c, 0);
    // While a sound plays Tab darkens the old plate but keeps the selection.
    press(w->cnvEggBut(1));
    keyIn(QStringLiteral("\t"));
    EXPECT_EQ(w->iNumLit, 1);
    EXPECT_EQ(w->cnvNumBlue(1)->Backdrop.get(), w->welNumBlueUnlit(1)->Image.get());
    EXPECT_EQ(w->cnvNumBlue(2)->Backdrop.get(), w->welNumBlueUnlit(2)->Image.get());
    settle();
    // Egg 1 has been clicked and heard by now, but the others were just tabbed to, so the GO is
    // refused and costs no try.
    press(w->cnvGo);
    EXPECT_EQ(w->iTriesLeft, 10) << "an egg only tabbed to is not heard";
}

TEST_F(StreetKeys, AKeyWithAnArrowHeldPaintsTheSelectedEgg) {
    gameWithMelodyHeard();
    keyIn(QStringLiteral("1"));
    settle();
    const int p = modVars::iSwyCurrentPitch;
    struct Case {
        const char* key;
        int arrow;
        int color;
    };
    // Painting toggles between the target pitch and 12, so the expected colours alternate from row
    // to row. The key itself does not matter: Escape, x and 0 paint like a letter as long as an
    // arrow is down.
    const Case table[] = {{"a", plat::Keyboard::Left, p},
                          {"\x1b", plat::Keyboard::Up, 12},
                          {"q", plat::Keyboard::Down, p},
                          {"x", plat::Keyboard::Right, 12},
                          {"0", plat::Keyboard::Left, p}};
    for (const Case& c : table) {
        plat::Keyboard::setHeld(c.arrow, true);
        keyIn(QString::fromLatin1(c.key));
        plat::Keyboard::setHeld(c.arrow, false);
        EXPECT_EQ(w->iEggColor[0], c.color) << c.key;
    }
    keyIn(QStringLiteral("b"));
    EXPECT_EQ(w->iEggColor[0], p) << "no arrow held: nothing";
    // This also moves the selection to egg 1, which is why the checks below look at that egg.
    keyIn(QStringLiteral("2")); // egg 1 sounds: an arrow key paints nothing now
    plat::Keyboard::setHeld(plat::Keyboard::Left, true);
    keyIn(QStringLiteral("a"));
    plat::Keyboard::setHeld(plat::Keyboard::Left, false);
    EXPECT_EQ(w->iEggColor[1], 12);
    settle();
    // Return with an arrow held: the GO is refused (eggs unheard) and the selected egg painted.
    plat::Keyboard::setHeld(plat::Keyboard::Up, true);
    keyIn(QStringLiteral("\r"));
    plat::Keyboard::setHeld(plat::Keyboard::Up, false);
    EXPECT_EQ(w->iEggColor[1], p);
}

TEST_F(StreetKeys, AHeldArrowPaintsOncePerPressNotOnEveryRepeat) {
    gameWithMelodyHeard();
    keyIn(QStringLiteral("1"));
    settle();
    const int p = modVars::iSwyCurrentPitch;
    // The arrow as the window system gives it, through the window's surface.
    auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent e(type, Qt::Key_Left, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(static_cast<QWidget*>(w->surface()), &e);
    };
    // A held key arrives as one real press, then release and press pairs marked as auto-repeat,
    // then one real release.
    auto hold = [&](int repeats) {
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    };
    // Three repeats make four presses in all. Were each one counted, four toggles would bring the
    // egg back to 12, so the painted egg shows that the repeats were ignored.
    hold(3);
    EXPECT_EQ(w->iEggColor[0], p) << "one press paints";
    hold(4);
    EXPECT_EQ(w->iEggColor[0], 12) << "the next press clears";
    hold(0);
    EXPECT_EQ(w->iEggColor[0], p);
}

TEST_F(StreetKeys, SpaceReplaysTheSelectionAndThenTheMelodyOnceAfterIt) {
    startGame();
    // no selection, melody never heard: Space plays only the melody
    size_t from = sound->events.size();
    keyIn(QStringLiteral(" "));
    EXPECT_TRUE(w->bTargPlayed);
    EXPECT_EQ(w->iNumLit, -1);
    settle();
    // The melody opens on the target pitch, taken from 60 upwards.
    EXPECT_EQ(notesSince(from).front(), 60 + modVars::iSwyCurrentPitch);
    keyIn(QStringLiteral(" "));
    EXPECT_EQ(w->iMelodyClickCt, 1) << "heard once: Space alone plays nothing";
    EXPECT_FALSE(w->AnyTimersOn());
    keyIn(QStringLiteral("3"));
    settle();
    // The melody was already heard, so this Space has just the egg to play.
    keyIn(QStringLiteral(" "));
    EXPECT_EQ(w->iEggClicker[2], 2) << "Space replays the selected egg";
    settle();

    // A new window: selection and melody both, the melody waiting for the egg to end.
    w->Close();
    plat::Clock::runUntilIdle(0);
    open();
    startGame();
    keyIn(QStringLiteral("1"));
    settle();
    // The egg starts at this moment and may itself hold the target pitch, so the search below
    // takes notes later than t0 and cannot mistake the egg for the melody.
    const int64_t t0 = plat::Clock::now();
    from = sound->events.size();
    keyIn(QStringLiteral(" "));
    EXPECT_EQ(w->iEggClicker[0], 2);
    // The melody counts as clicked at the key press, before its first note sounds.
    EXPECT_EQ(w->iMelodyClickCt, 1);
    settle();
    // The egg is a single tone 4 ticks long: the melody's first note comes on its last tick.
    const auto notes = notesSince(from);
    ASSERT_GE(notes.size(), 2u);
    int64_t melodyStart = -1;
    for (size_t i = from; i < sound->events.size(); ++i)
        if (sound->events[i].type == SoundEvent::NoteOn && sound->events[i].note == 60 + modVars::iSwyCurrentPitch &&
            sound->events[i].time > t0) {
            melodyStart = sound->events[i].time - t0;
            break;
        }
    // Four ticks of 125 ms put the melody's first note 500 ms after the Space.
    EXPECT_EQ(melodyStart, 4 * 125);
}

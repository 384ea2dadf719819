// The editor from the games' side: a key edited in it answers in the game at once, and the
// edited tables survive the preferences file.
#include "chord/ChordPlayFixture.h"
#include "chord/ChordRules.h"
#include "chord/frmLilyvault.h"
#include "interval/HarmonicPlayFixture.h"
#include "platform/Dispatch.h"
#include "shared/modInputOutput.h"
#include "shortcuts/dlgKeyboardShorties.h"
#include <QTest>
#include <algorithm>
#include <deque>

using testsupport::HarmonicPlay;
using testsupport::runUntil;

namespace {

TEST_F(HarmonicPlay, AnEditedPitchKeyAnswersInTheIntervalGameAtOnce) {
    open();
    draws.push({2, 0});
    w->keyDown(QStringLiteral("n"));
    ASSERT_TRUE(runUntil([&] { return w->JustWaiting(); }, 30000));
    ASSERT_TRUE(w->triggerMenu(QStringLiteral("mnuHKeyboard")));
    auto* d = dlgKeyboardShorties::existing();
    ASSERT_NE(d, nullptr);
    // Pitch tile 0 is the octave, the right answer here; give it "z" in place of the space.
    plat::Canvas* tile = d->cnvPitch(0);
    d->mouseMove(tile->Left + 20, tile->Top + 20);
    d->mousePress(tile->Left + 20, tile->Top + 20);
    d->mouseRelease(tile->Left + 20, tile->Top + 20);
    QTest::keyClick(d->txtShortcut->widget(), 'z');
    EXPECT_EQ(modVars::sPitchKeys(0), QStringLiteral("z"));
    d->keyDown(QStringLiteral("\r"));
    plat::Clock::advance(1);
    ASSERT_EQ(dlgKeyboardShorties::existing(), nullptr);

    w->keyDown(QStringLiteral(" "));
    EXPECT_EQ(w->iLabelMoved, -1) << "the old key no longer answers";
    w->keyDown(QStringLiteral("Z"));
    EXPECT_EQ(w->iLabelMoved, 11) << "the new key does, in either case";
    ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }, 30000));
}

TEST_F(HarmonicPlay, EditedKeysSurviveThePreferencesFile) {
    modVars::sPitchKeys(0) = QString(); // an emptied key 0 is not replaced by defaults
    modVars::sPitchKeys(4) = QStringLiteral(" ");
    modVars::sChordKeys(0) = QStringLiteral("b");
    modVars::sChordKeys(73) = QString();
    modInputOutput::IOPrefs(true);
    modLists::MakeChordKeys();
    modInputOutput::ReadPlayerPrefs(true);
    EXPECT_EQ(modVars::sPitchKeys(0), QString());
    EXPECT_EQ(modVars::sPitchKeys(4), QStringLiteral(" "));
    EXPECT_EQ(modVars::sChordKeys(0), QStringLiteral("b"));
    EXPECT_EQ(modVars::sChordKeys(73), QString());
    EXPECT_EQ(modVars::sChordKeys(1), QStringLiteral("w"));
}

} // namespace

namespace {

// The chord game's window opens the editor with its chord tiles; the keys edited there are the
// ones its answer rules read on the next key press (the window's own key play reads the same
// shared tables through these rules).
class ChordGameEditor : public testsupport::HarmonicPlay {};

std::vector<QString> keysOf(const modVars::StrArray1& t) {
    std::vector<QString> out;
    for (int i = 0; i <= t.UBound(); ++i) out.push_back(t(i));
    return out;
}

TEST_F(ChordGameEditor, EditedKeysAnswerInTheChordGameAtOnce) {
    auto* game = frmLilyvault::instance();
    modVars::iChordLevel = 70;
    game->triggerMenu(QStringLiteral("mnuChordKeyboard"));
    auto* d = dlgKeyboardShorties::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(modVars::iKeyboardShorties, 2);
    EXPECT_TRUE(d->cnvKord(74)->Visible.get()) << "every chord tile from level 70";
    EXPECT_EQ(d->cnvKord(9)->Backdrop.get(), d->welKord(9)->Image.get());
    auto chooseAndType = [&](plat::Canvas* tile, char c) {
        d->mouseMove(tile->Left + 20, tile->Top + 20);
        d->mousePress(tile->Left + 20, tile->Top + 20);
        d->mouseRelease(tile->Left + 20, tile->Top + 20);
        QTest::keyClick(d->txtShortcut->widget(), c);
    };
    chooseAndType(d->cnvKord(2), '7'); // chord 34's default key
    chooseAndType(d->cnvPitch(0), 'z');
    EXPECT_EQ(chord::chordForKey(QStringLiteral("7"), keysOf(modVars::sChordKeys), 74), 2);
    EXPECT_EQ(chord::chordForKey(QStringLiteral("e"), keysOf(modVars::sChordKeys), 74), -1) << "the old key";
    EXPECT_EQ(chord::pitchesForKey(QStringLiteral("Z"), keysOf(modVars::sPitchKeys)), std::vector<int>{0});
    EXPECT_TRUE(chord::pitchesForKey(QStringLiteral(" "), keysOf(modVars::sPitchKeys)).empty());
    d->keyDown(QStringLiteral("\r"));
    EXPECT_TRUE(d->isClosed());
    {
        SCOPED_TRACE("the chord game's close writes them with the preferences");
        game->Close();
        plat::flushClosedWindows();
        modLists::MakeChordKeys();
        modInputOutput::ReadPlayerPrefs(false);
        EXPECT_EQ(modVars::sChordKeys(2), QStringLiteral("7"));
        EXPECT_EQ(modVars::sChordKeys(34), QString());
        EXPECT_EQ(modVars::sPitchKeys(0), QStringLiteral("z"));
    }
}

} // namespace

namespace {

// In the chord game's own window: a chord key edited in the editor answers that chord at once,
// and a pitch key edited there names its tone in the pitch stage; the old keys no longer do.
class ChordWindowEditor : public testsupport::ChordPlay {
protected:
    std::deque<int> queued; // draws: the lowest number unless one is queued

    void SetUp() override {
        ChordPlay::SetUp();
        draw::setDrawSource([this](int lo, int) {
            if (queued.empty()) return lo;
            const int v = queued.front();
            queued.pop_front();
            return v;
        });
        open();
    }
    void TearDown() override {
        EXPECT_TRUE(queued.empty());
        ChordPlay::TearDown();
    }
    void chooseAndType(dlgKeyboardShorties* d, plat::Canvas* tile, char c) {
        d->mouseMove(tile->Left + 20, tile->Top + 20);
        d->mousePress(tile->Left + 20, tile->Top + 20);
        d->mouseRelease(tile->Left + 20, tile->Top + 20);
        QTest::keyClick(d->txtShortcut->widget(), c);
    }
    bool stageWaits() const {
        return w->PitchOn() && w->bPitchGuessTime && w->tmrPitchRaise->Mode == 0 && w->tmrPitchDelay->Mode == 0;
    }
};

TEST_F(ChordWindowEditor, EditedKeysAnswerAChordAndThePitchStageAtOnce) {
    modVars::iChordLevel = 3; // the pitch stage comes at 10 m
    modVars::ChordAutoPlay = true;
    menu("mnuChordKeyboard");
    auto* d = dlgKeyboardShorties::existing();
    ASSERT_NE(d, nullptr);
    chooseAndType(d, d->cnvKord(1), '7');  // chord 1 had "w"
    chooseAndType(d, d->cnvPitch(0), 'z'); // C had the space bar
    d->keyDown(QStringLiteral("\r"));
    plat::Clock::advance(1);
    ASSERT_EQ(dlgKeyboardShorties::existing(), nullptr);

    queued = {1};
    click(w->cnvNext);
    ASSERT_TRUE(runUntil([&] { return w->Aktive(); }, 20000));
    ASSERT_EQ(w->KordPlaying[4], 1);
    w->keyDown(QStringLiteral("w"));
    EXPECT_TRUE(w->Aktive()) << "the chord's old key no longer answers";
    w->keyDown(QStringLiteral("7"));
    EXPECT_FALSE(w->Aktive());
    EXPECT_EQ(w->cnvAnswer->Backdrop.get(), w->welChord(1)->Image.get());

    ASSERT_TRUE(runUntil(
        [&] {
            if (w->Aktive()) click(w->cnvChord(w->KordPlaying[4]));
            return stageWaits();
        },
        300000));
    std::vector<int> tones;
    for (int i = 0; i <= chord::lastTone(w->KordPlaying); ++i) tones.push_back(w->KordPlaying[size_t(i)] % 12);
    ASSERT_NE(std::find(tones.begin(), tones.end(), 0), tones.end()) << "the stage's chord holds a C";
    w->keyDown(QStringLiteral(" "));
    EXPECT_EQ(w->iPitchGuessCycle, 0) << "C's old key names nothing";
    const int before = w->iPitchSkorHolder;
    for (int p : tones) w->keyDown(p == 0 ? QStringLiteral("Z") : modVars::sPitchKeys(p));
    EXPECT_EQ(w->iPitchSkorHolder, before + 10) << "every tone named at the first try";
}

} // namespace

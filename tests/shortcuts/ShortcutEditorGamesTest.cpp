// The editor from the games' side: a key edited in it answers in the game at once, and the
// edited tables survive the preferences file.
#include "interval/HarmonicPlayFixture.h"
#include "shared/modInputOutput.h"
#include "shortcuts/dlgKeyboardShorties.h"
#include <QTest>

using testsupport::HarmonicPlay;

namespace {

TEST_F(HarmonicPlay, AnEditedPitchKeyAnswersInTheIntervalGameAtOnce)
{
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

TEST_F(HarmonicPlay, EditedKeysSurviveThePreferencesFile)
{
    modVars::sPitchKeys(0) = QString();          // an emptied key 0 is not replaced by defaults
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

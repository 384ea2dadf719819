/*
 * Plays one two-note box from key press to score: scripted draws make its interval 12, the space
 * key answers it, and the manual clock runs until the box is gone, leaving one point and one load.
 */
#include "HarmonicPlayFixture.h"

using testsupport::HarmonicPlay;

TEST_F(HarmonicPlay, SmokeOneBox)
{
    open();
    EXPECT_EQ(w->Title(), QStringLiteral("Interval Boxlift - Two Note"));
    draws.push({2, 0});   // mode 0, interval 12
    w->keyDown(QStringLiteral("n"));
    ASSERT_TRUE(runUntil([&] { return w->bLabelReady; }));
    printf("at %lld ms\n", (long long)plat::Clock::now());
    for (auto& s : notesOn("notIntervals")) printf("%s ", s.c_str());
    printf("\n");
    w->keyDown(QStringLiteral(" "));
    ASSERT_TRUE(runUntil([&] { return !w->BoxInPlay; }));
    EXPECT_EQ(w->HarmonicScore, 1);
    EXPECT_EQ(w->PileLoaded, 1);
    printf("at %lld ms %s\n", (long long)plat::Clock::now(), qPrintable(w->txtMessage->Text.get()));
}

// The street high-score dialog: the table it shows, its rows' texts, its eggs, the OK button
// and the ways it does and does not close, and the High Scores command's road to it.
#include "ScriptedDraws.h"
#include "StrollwayDialogsFixture.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Random.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include "street/StrollwayStats.h"
#include "street/dlgStrollwayScores.h"
#include <cmath>
#include <limits>

using testsupport::StreetDialogTest;

namespace {

// Fills one row of the top-score array: column 0 takes the moment in seconds, column 1 the score
// and column 2 the road. The tests write their rows before they ask for the dialog, because its
// labels are read straight after instance() returns.
void setRow(int table, int row, double when, double score, double road) {
    modScores::dSwyTop(table, row, 0) = when;
    modScores::dSwyTop(table, row, 1) = score;
    modScores::dSwyTop(table, row, 2) = road;
}

double day(int y, int m, int d, int h = 12) { return plat::Date(y, m, d, h).TotalSeconds(); }

using StreetScores = StreetDialogTest;

} // namespace

// Tables 0 to 11 belong to the pitches and table 12 to random mode. The three scores differ, so
// the first label alone tells which table was read.
TEST_F(StreetScores, ShowsTheCurrentPitchsTableOrTheRandomPitchGames) {
    setRow(4, 0, day(2026, 3, 5), 111, 7);
    setRow(12, 0, day(2026, 3, 6), 222, 8);
    setRow(0, 0, day(2026, 3, 7), 333, 9);
    struct Case {
        bool random;
        int pitch;
        const char* score;
    };
    // Random mode wins over the current pitch: with pitch 4 the score is 111 when it is off and
    // 222 when it is on. Pitch 0 is a pitch like the others and reads table 0, not the random
    // table.
    const Case table[] = {{false, 4, "111"}, {true, 4, "222"}, {true, 0, "222"}, {false, 0, "333"}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "random " << c.random << ", pitch " << c.pitch);
        modVars::bSwyPitchRand = c.random;
        modVars::iSwyCurrentPitch = c.pitch;
        auto* d = dlgStrollwayScores::instance();
        EXPECT_EQ(d->lblSkor(0)->Text.get(), QString::fromLatin1(c.score));
        d->Close();
        plat::Clock::runUntilIdle(0);
    }
}

// Scores are grouped by thousands and roads are not: 1234567 becomes 1,234,567 while 1000 stays
// 1000. Where the score is good, a damaged value spoils only its own column: the row with no valid
// moment still shows 50 and 2, and a road of 1e300 reads 0 beside its date and its score of 60.
TEST_F(StreetScores, RowsInStoredOrderWithTheirTexts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int t = 3;
    modVars::iSwyCurrentPitch = t;
    struct Case {
        double when, score, road;
        const char* date;
        const char* skor;
        const char* roadText;
    };
    // clang-format off
    const Case rows[] = {
        {day(2024, 3, 5, 23), 1234567, 1000, "3/5/24", "1,234,567", "1000"},
        {day(2024, 3, 4), 536, 12, "3/4/24", "536", "12"},
        {day(2024, 3, 3), 0, 40, "", "", ""},                        // empty rows stay where they are
        {day(2024, 3, 9), 900, 5, "3/9/24", "900", "5"},              // not sorted by the dialog
        {day(2024, 3, 2), -7, 3, "", "", ""},
        {day(2024, 3, 2), nan, 3, "", "", ""},                        // damaged scores read as 0
        {day(2024, 3, 2), 1e12, 3, "", "", ""},
        {nan, 50, 2, "", "50", "2"},                                  // a moment that is no date
        {day(2024, 3, 1), 60, 1e300, "3/1/24", "60", "0"},
        {0, 0, 0, "", "", ""},
    };
    // clang-format on
    for (int i = 0; i < 10; ++i) setRow(t, i, rows[i].when, rows[i].score, rows[i].road);
    auto* d = dlgStrollwayScores::instance();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d->lblDates(i)->Text.get(), QString::fromLatin1(rows[i].date));
        EXPECT_EQ(d->lblSkor(i)->Text.get(), QString::fromLatin1(rows[i].skor));
        EXPECT_EQ(d->lblDistance(i)->Text.get(), QString::fromLatin1(rows[i].roadText));
    }
}

TEST_F(StreetScores, EggsOfThePitchOrDrawnOneByOneInRandomMode) {
    modVars::iSwyCurrentPitch = 7;
    auto* d = dlgStrollwayScores::instance();
    for (int j = 0; j < 2; ++j) EXPECT_EQ(d->cnvShowy(j)->Backdrop.get(), w->welEggUp(7)->Image.get());
    d->Close();
    plat::Clock::runUntilIdle(0);

    modVars::bSwyPitchRand = true;
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        modVars::XX.setSeed(seed);
        // A second generator with the same seed foretells the colours. The dialog must take its
        // two draws first and in egg order, since a further draw before them would shift the
        // sequence and give other eggs.
        plat::Random same(seed);
        const int first = same.InRange(0, 11), second = same.InRange(0, 11);
        d = dlgStrollwayScores::instance();
        EXPECT_EQ(d->cnvShowy(0)->Backdrop.get(), w->welEggUp(first)->Image.get());
        EXPECT_EQ(d->cnvShowy(1)->Backdrop.get(), w->welEggUp(second)->Image.get());
        d->Close();
        plat::Clock::runUntilIdle(0);
    }
    // The colours are the game's draws: a script decides them, one draw of 0..11 per egg.
    testsupport::ScriptedDraws colours{4, 11};
    {
        // std::ref lets the dialog use up this very script rather than a copy, so empty() and
        // asked() can report on it afterwards. The block ends the scripted draws before the
        // checks.
        const draw::ScopedDraw scripted(std::ref(colours));
        d = dlgStrollwayScores::instance();
    }
    EXPECT_EQ(d->cnvShowy(0)->Backdrop.get(), w->welEggUp(4)->Image.get());
    EXPECT_EQ(d->cnvShowy(1)->Backdrop.get(), w->welEggUp(11)->Image.get());
    EXPECT_TRUE(colours.empty());
    EXPECT_EQ(colours.asked(), (std::vector<std::pair<int, int>>(2, {0, 11})));
}

TEST_F(StreetScores, OKClosesOnlyOnAReleaseStrictlyInside) {
    auto* d = dlgStrollwayScores::instance();
    struct Case {
        int x, y;
        bool closes;
    };
    // The points are relative to the button. Its edges count as outside, so an x of 0 or 62 and a
    // y of 0 or 60 leave the dialog open, while 1,1 closes it. The closing point must stay last,
    // because the rows share one dialog.
    const Case table[] = {{0, 30, false},   {62, 30, false},  {31, 0, false}, {31, 60, false},
                          {-10, 30, false}, {31, 200, false}, {1, 1, true}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The press goes to the middle each time, so only the place of the release decides. Mouse
        // positions are the dialog's own, hence the added Left and Top.
        d->mousePress(d->cnvOK->Left + 31, d->cnvOK->Top + 30);
        EXPECT_EQ(d->cnvOK->Backdrop.get(), imgButGoDn());
        d->mouseRelease(d->cnvOK->Left + c.x, d->cnvOK->Top + c.y);
        EXPECT_EQ(d->isClosed(), c.closes);
        if (!c.closes) { EXPECT_EQ(d->cnvOK->Backdrop.get(), imgButGoUp()); }
    }
}

TEST_F(StreetScores, KeysDoNothingAndACloseRequestDoesWhatOKDoes) {
    auto* d = dlgStrollwayScores::instance();
    for (const QString& k : {QStringLiteral("\r"), QString(QChar(27)), QStringLiteral("a"), QString(QChar(3))}) {
        EXPECT_FALSE(d->keyDown(k));
        EXPECT_FALSE(d->isClosed());
    }
    d->Event_CloseRequest();
    EXPECT_TRUE(d->isClosed());
}

TEST_F(StreetScores, TheHighScoresItemShowsTheDialogModallyAndReadsTheTableAfresh) {
    modVars::iSwyCurrentPitch = 2;
    for (int score : {500, 7000}) {
        setRow(2, 0, day(2026, 1, 2), score, 3);
        QString shown;
        // The responder runs while the command holds the dialog open. It has to copy the text out
        // and press OK itself, since the dialog is gone by the time triggerMenu returns.
        plat::Window::setModalResponder([&](plat::Window* win) {
            auto* d = dynamic_cast<dlgStrollwayScores*>(win);
            ASSERT_NE(d, nullptr);
            shown = d->lblSkor(0)->Text;
            pressReleaseAt(d, d->cnvOK, 31, 30);
        });
        EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuSwyScores")));
        EXPECT_EQ(shown, plat::Format(score, QStringLiteral("#,###,###")));
        EXPECT_EQ(dlgStrollwayScores::existing(), nullptr);
        plat::Clock::runUntilIdle(0);
    }
}

TEST_F(StreetScores, DesignNothingOverlapsAndEveryPictureFitsItsCanvas) {
    auto* d = dlgStrollwayScores::instance();
    EXPECT_EQ(d->BackColor, QColor(248, 195, 0));
    const auto& cs = d->controls();
    // Starting b after a compares a pair once and never a control with itself. Rectangles that
    // only touch pass: one from x 0 with width 10 and one from x 10 do not intersect.
    for (size_t a = 0; a < cs.size(); ++a) {
        const QRect ra(cs[a]->Left, cs[a]->Top, cs[a]->Width, cs[a]->Height);
        EXPECT_TRUE(QRect(0, 0, d->Width(), d->Height()).contains(ra)) << cs[a]->Name().toStdString();
        for (size_t b = a + 1; b < cs.size(); ++b) {
            const QRect rb(cs[b]->Left, cs[b]->Top, cs[b]->Width, cs[b]->Height);
            EXPECT_FALSE(ra.intersects(rb)) << cs[a]->Name().toStdString() << cs[a]->Index << " and "
                                            << cs[b]->Name().toStdString() << cs[b]->Index;
        }
        if (auto* c = dynamic_cast<plat::Canvas*>(cs[a])) {
            ASSERT_TRUE(c->Backdrop.get()) << c->Name().toStdString();
            EXPECT_EQ(QSize(c->Backdrop.get()->Width(), c->Backdrop.get()->Height()), QSize(c->Width, c->Height))
                << c->Name().toStdString();
        }
    }
}

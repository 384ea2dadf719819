// Flies, the pitch stage on the wheel and the Super Fly Challenge, on the manual clock: the fly
// award and the big bug, the wheel's slide, the stage's queue, tones by tile and key with the
// octave they sound in, tries, the hint and points, the Pitch Circle commands, and challenges
// played through to their pass and fail.
#include "AppendWriterProcess.h"
#include "ChordPlayFixture.h"
#include "chord/mnuChords.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Menu.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <deque>

using testsupport::ChordPlay;
using testsupport::runUntil;

namespace {

class LilyvaultStage : public ChordPlay {
protected:
    // Draws: the lowest number unless a value is queued; coin tosses (0..1) come from their
    // own queue. Every range asked is kept.
    std::deque<int> queued, coins;
    std::vector<std::pair<int, int>> ranges;

    void SetUp() override {
        ChordPlay::SetUp();
        draw::setDrawSource([this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            std::deque<int>& from = lo == 0 && hi == 1 ? coins : queued;
            if (from.empty()) return lo;
            const int v = from.front();
            from.pop_front();
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
            return v;
        });
        modVars::ChordAutoPlay = true;
        open();
    }
    void TearDown() override {
        EXPECT_TRUE(queued.empty()) << "queued draws left: " << queued.size();
        EXPECT_TRUE(coins.empty()) << "coin tosses left: " << coins.size();
        ChordPlay::TearDown();
    }
    void answerTile(int chord) { click(w->cnvChord(chord)); }
    // 24 flies at the earned level, and a challenge begun from the big bug.
    void beginChallenge(int earned) {
        modVars::iChordLevel = earned;
        modVars::iChordFlyCount = 24;
        w->FlyChange(0);
        answer(1);
        click(w->cnvBigBug);
        ASSERT_TRUE(w->bChallengeOn);
    }
    bool stageWaits() const {
        return w->PitchOn() && w->bPitchGuessTime && w->tmrPitchRaise->Mode == 0 && w->tmrPitchDelay->Mode == 0;
    }
    std::vector<int> tones() const {
        std::vector<int> t;
        for (int i = 0; i <= chord::lastTone(w->KordPlaying); ++i) t.push_back(w->KordPlaying[size_t(i)] % 12);
        return t;
    }
    void typePitch(int p) { w->keyDown(modVars::sPitchKeys(p)); }
    void pressWheel(int p) { click(w->cnvTilePitchBig(p)); }
    // Answers right until the stage waits for its first chord's tones.
    void playToTheStage() {
        ASSERT_TRUE(runUntil(
            [&] {
                if (w->Aktive()) answerTile(w->KordPlaying[4]);
                return stageWaits();
            },
            300000));
    }
    // Plays the game out: a wrong answer where `wrongHop` says, the stage's tones in their order
    // or reversed where `wrongTry` says.
    void playOut(const std::function<bool(int)>& wrongHop, const std::function<bool(int)>& wrongTry,
                 std::vector<int>* positions = nullptr) {
        int hop = 0, tries = 0;
        ASSERT_TRUE(runUntil(
            [&] {
                if (!w->bGameOn) return true;
                if (w->Aktive()) {
                    if (positions) positions->push_back(w->iFrogPosition);
                    const int played = w->KordPlaying[4];
                    answerTile(wrongHop(hop++) ? (played + 1) % (w->ActualLevel() + 1) : played);
                } else if (stageWaits()) {
                    std::vector<int> t = tones();
                    if (wrongTry(tries++)) std::reverse(t.begin(), t.end());
                    for (int p : t) typePitch(p);
                }
                return false;
            },
            1200000));
    }
    int flyShown() const {
        int n = 0;
        for (int i = 0; i < 24; ++i) n += w->cnvFly(i)->Visible.get() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(LilyvaultStage, FliesFillTheRowsAndTheTwentyFourthIsTheBigBug) {
    struct {
        int stored, added, count, shown;
        bool bug;
    } cases[] = {
        {0, 0, 0, 0, false}, {23, 0, 23, 23, false}, {23, 1, 24, 0, true}, {24, 1, 24, 0, true}, {20, 9, 24, 0, true}};
    for (auto& c : cases) {
        modVars::iChordFlyCount = c.stored;
        w->FlyChange(c.added);
        EXPECT_EQ(modVars::iChordFlyCount, c.count) << c.stored << "+" << c.added;
        EXPECT_EQ(flyShown(), c.shown) << c.stored << "+" << c.added;
        EXPECT_EQ(w->cnvBigBug->Visible.get(), c.bug) << c.stored << "+" << c.added;
    }
    // Opening shows the stored count: 23 flies in rows of 8, 8 and 7; 24 the bug over them.
    closeWindow();
    QByteArray levels(248, '\0');
    levels[3] = 23;
    testsupport::writeAll(plat::Folders::prefFile("QRVVaulterLevs"), levels);
    open();
    EXPECT_EQ(flyShown(), 23);
    EXPECT_TRUE(w->cnvFly(22)->Visible.get());
    EXPECT_FALSE(w->cnvFly(23)->Visible.get());
    closeWindow();
    levels[3] = 24;
    testsupport::writeAll(plat::Folders::prefFile("QRVVaulterLevs"), levels);
    open();
    EXPECT_EQ(flyShown(), 0);
    EXPECT_TRUE(w->cnvBigBug->Visible.get());
    EXPECT_EQ(w->cnvBigBug->Left.get(), 246);
    EXPECT_EQ(w->cnvBigBug->Top.get(), 66);
}

TEST_F(LilyvaultStage, AGoodGameAtTheEarnedLevelEarnsAFly) {
    modVars::iChordLevel = 1;
    modVars::iChordFlyCount = 3;
    w->FlyChange(0);
    click(w->cnvNext); // 2 m
    // Two misses earn the fly (three would lose it; see the rules' tables).
    playOut([](int hop) { return hop == 10 || hop == 20; }, [](int) { return false; });
    EXPECT_EQ(modVars::iChordFlyCount, 4);
    EXPECT_EQ(flyShown(), 4);
    const QByteArray levs = testsupport::readAll(plat::Folders::prefFile("QRVVaulterLevs"));
    EXPECT_EQ(qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(levs.constData())), 4) << "saved with the game";
}

TEST_F(LilyvaultStage, TheWheelSlidesDownAndThePitchStageAsksItsChords) {
    modVars::iChordLevel = 3; // games from 6 m; the stage at 2 x 3 + 4 = 10 m
    click(w->cnvNext);
    ASSERT_TRUE(runUntil(
        [&] {
            if (w->Aktive()) answerTile(w->KordPlaying[4]);
            return w->tmrPitchRaise->Mode == 2;
        },
        300000));
    EXPECT_EQ(w->iCurrentDistance, 10);
    EXPECT_EQ(w->iFrogPosition, -1) << "the frog waits beyond the left edge";
    // The queue: level 5 draws from 0..4, the first asked is the last entry.
    queued = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 0};
    ranges.clear();
    std::vector<int> tops{w->ovlPitchFrame->Top};
    std::vector<bool> on{w->PitchOn()};
    while (!w->bPitchRaise) {
        plat::Clock::advance(100);
        tops.push_back(w->ovlPitchFrame->Top);
        on.push_back(w->PitchOn());
    }
    EXPECT_EQ(tops, (std::vector<int>{-185, -81, -11, 35, 66, 87, 102, 117, 129}));
    EXPECT_EQ(on, (std::vector<bool>{false, false, false, true, true, true, true, true, true}));
    EXPECT_EQ(w->cnvTilePitchBig(0)->Top.get(), 139) << "the tiles came with the frame";
    EXPECT_EQ(w->iPitchPlayers.size(), 12u);
    for (auto r : ranges) EXPECT_EQ(r, (std::pair<int, int>(0, 4)));
    EXPECT_EQ(w->KordPlaying[4], 0);
    EXPECT_EQ(w->cnvPitchAnswer->Backdrop.get(), w->welChord(0)->Image.get());
    EXPECT_EQ(w->cnvAnswer->Backdrop.get(), w->welChord(0)->Image.get());
    EXPECT_EQ(held(), (std::vector<int>{60, 64, 67}));
    for (int p = 0; p < 12; ++p) EXPECT_EQ(w->cnvTilePitchBig(p)->Backdrop.get(), w->welBigPitch(p)->Image.get());
    {
        SCOPED_TRACE("chord answers are refused; the tiles do not glow");
        w->keyDown(modVars::sChordKeys(0));
        EXPECT_EQ(w->iHopsToGo, 50 - 20);
        w->mouseMove(w->cnvChord(0)->Left + 5, w->cnvChord(0)->Top + 5);
        EXPECT_FALSE(w->cnvTileGlow->Visible.get());
    }

    // First try by the wheel's tiles, wrong: E sounds in the chord's octave, D and B where
    // no chord tone is: 62 and 59.
    plat::Clock::advance(10);
    int64_t t0 = plat::Clock::now();
    pressWheel(4);
    EXPECT_EQ(w->cnvTilePitchBig(4)->Backdrop.get(), w->welBigPitchLit(4)->Image.get());
    pressWheel(4);
    EXPECT_EQ(w->iPitchGuessCycle, 1) << "a lit tile takes no second press";
    pressWheel(2);
    pressWheel(11);
    EXPECT_EQ(notesOn(t0), (std::vector<std::string>{"64@0", "62@0", "59@0"}));
    EXPECT_EQ(w->iPitchGuessCount, 2);
    EXPECT_EQ(w->tmrPitchDelay->Mode.get(), 2);
    t0 = plat::Clock::now() + 1;
    plat::Clock::advance(1000);
    EXPECT_EQ(notesOn(t0), (std::vector<std::string>{"60@999", "64@999", "67@999"})) << "the same chord again";

    // Second try by keys, case ignored, wrong again: the hint shows the first tone alone.
    for (const char* k : {" ", "u", "j"}) w->keyDown(k);
    EXPECT_EQ(w->iPitchGuessCount, 4) << "3 at the judgement, one more for the hint";
    int normal = 0;
    for (int p = 0; p < 12; ++p) normal += w->cnvTilePitch(p)->Backdrop.get() == w->welPitch(p)->Image.get();
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(w->cnvTilePitch(0)->Backdrop.get(), w->welPitch(0)->Image.get());
    plat::Clock::advance(1000);
    // The hinted third try: each press shows the next tone; it scores 10 div 7.
    pressWheel(0);
    EXPECT_EQ(w->cnvTilePitch(4)->Backdrop.get(), w->welPitch(4)->Image.get());
    pressWheel(4);
    pressWheel(7);
    EXPECT_EQ(w->iPitchSkorHolder, 1);
    EXPECT_TRUE(w->bPitchAnswers[11]);
    EXPECT_EQ(w->cnvAnswer->Backdrop.get(), imgTileBlank());
    {
        SCOPED_TRACE("the pause after a finished chord: no press, and Repeat keeps the pause");
        pressWheel(5);
        EXPECT_EQ(w->iPitchGuess[0], -1);
        plat::Clock::advance(500);
        w->keyDown(plat::Chr(13));
        plat::Clock::advance(500);
        EXPECT_EQ(w->KordPlaying[4], 3) << "the next chord came on time";
    }
    // Chord 3 (A C F) right at once by keys: 10; chord 2 (B D G) at the second try: 5.
    for (int p : tones()) typePitch(p);
    EXPECT_EQ(w->iPitchSkorHolder, 11);
    plat::Clock::advance(1000);
    EXPECT_EQ(w->KordPlaying[4], 2);
    for (int p : {2, 11, 7}) typePitch(p);
    plat::Clock::advance(1000);
    for (int p : tones()) typePitch(p);
    EXPECT_EQ(w->iPitchSkorHolder, 16);
    // The other nine at once; the stage ends, the score takes its points, the wheel rises.
    const int before = w->iPlayerScore;
    for (int k = 0; k < 9; ++k) {
        plat::Clock::advance(1000);
        ASSERT_TRUE(stageWaits()) << k;
        for (int p : tones()) typePitch(p);
    }
    EXPECT_EQ(w->iPlayerScore, before + 16 + 90);
    EXPECT_EQ(w->iPitchPlayers[0], -1);
    tops = {w->ovlPitchFrame->Top};
    on = {w->PitchOn()};
    while (w->tmrPitchRaise->Mode == 2) {
        plat::Clock::advance(100);
        tops.push_back(w->ovlPitchFrame->Top);
        on.push_back(w->PitchOn());
    }
    EXPECT_EQ(tops, (std::vector<int>{-27, -131, -201, -247, -278, -299, -314, -329, -341}));
    EXPECT_EQ(std::count(on.begin(), on.end(), true), 0);
    EXPECT_FALSE(w->bPitchRaise);
    ASSERT_TRUE(runUntil([&] { return w->Aktive(); }));
    EXPECT_EQ(w->iFrogPosition, 0) << "the frog went on from the near bank";
}

TEST_F(LilyvaultStage, PitchCircleCommandsPlaceTheWheel) {
    plat::MenuBar* bar = mnuChords();
    auto slotOf = [&](int p) {
        for (int s = 0; s < 12; ++s) {
            const chord::Offset o = chord::kWheelSlots[size_t(s)];
            if (w->cnvTilePitchBig(p)->Left == w->ovlPitchFrame->Left + o.x &&
                w->cnvTilePitchBig(p)->Top == w->ovlPitchFrame->Top + o.y)
                return s;
        }
        return -1;
    };
    EXPECT_TRUE(bar->item("mnuWheelClockwise", 0)->Checked());
    EXPECT_TRUE(bar->item("mnuWheelTop", 0)->Checked());
    menu("mnuWheelTop", 3);
    menu("mnuWheelClockwise", 1);
    EXPECT_TRUE(modVars::bChordClockwise);
    EXPECT_EQ(modVars::iChordWheelTop, 3);
    EXPECT_TRUE(bar->item("mnuWheelTop", 3)->Checked());
    EXPECT_FALSE(bar->item("mnuWheelTop", 0)->Checked());
    EXPECT_TRUE(bar->item("mnuWheelClockwise", 1)->Checked());
    EXPECT_FALSE(bar->item("mnuWheelClockwise", 0)->Checked());
    std::vector<int> placed;
    for (int p : {3, 2, 1, 0, 11}) placed.push_back(slotOf(p));
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 2, 3, 4}));
    // The marked item swaps the direction too; the top item already marked stays.
    menu("mnuWheelClockwise", 1);
    EXPECT_FALSE(modVars::bChordClockwise);
    EXPECT_TRUE(bar->item("mnuWheelClockwise", 0)->Checked());
    menu("mnuWheelTop", 3);
    EXPECT_TRUE(bar->item("mnuWheelTop", 3)->Checked());
    EXPECT_EQ(slotOf(4), 1);
    // While the frame slides, the tiles are placed around it where it is and slide on.
    w->bPitchRaise = false;
    w->PitchFrameDrop();
    plat::Clock::advance(200);
    menu("mnuWheelTop", 11);
    EXPECT_EQ(slotOf(11), 0);
    EXPECT_EQ(slotOf(0), 1);
    plat::Clock::advance(100);
    EXPECT_EQ(slotOf(11), 0) << "still in place after the next step";
    // The marks come back from the settings in a new window.
    closeWindow();
    bar->item("mnuWheelTop", 11)->setChecked(false);
    open();
    EXPECT_TRUE(bar->item("mnuWheelTop", 11)->Checked());
}

TEST_F(LilyvaultStage, TheBigBugOffersTheChallengeOnlyWhenTheBoardIsStill) {
    modVars::iChordFlyCount = 24;
    w->FlyChange(0);
    answer(2);
    click(w->cnvBigBug);
    EXPECT_EQ(boxes.back().text, "Are you ready to begin the Super Fly Challenge?");
    EXPECT_EQ(boxes.back().code, 33);
    EXPECT_EQ(boxes.back().title, "Lilyvault");
    EXPECT_FALSE(w->bGameOn) << "Cancel changes nothing";
    pressAt(w->cnvBigBug, 10, 10);
    releaseAt(w->cnvBigBug, 90, 10);
    EXPECT_EQ(w->cnvBigBug->Backdrop.get(), imgBigBugUp()) << "a release outside only restores the picture";
    EXPECT_EQ(boxes.size(), 1u);

    click(w->cnvNext); // an ordinary game; the bug refuses while the frog is in the air
    pressAt(w->cnvBigBug, 10, 10);
    EXPECT_EQ(w->pressed(), nullptr);
    releaseAt(w->cnvBigBug, 10, 10);
    ASSERT_TRUE(runUntil([&] { return w->Aktive(); }));
    w->ovlPitchFrame->Top = 129;
    pressAt(w->cnvBigBug, 10, 10);
    EXPECT_EQ(w->pressed(), nullptr) << "nor while the wheel is down";
    releaseAt(w->cnvBigBug, 10, 10);
    w->ovlPitchFrame->Top = -341;
    // A game in progress is replaced, from a clean start.
    w->tmrNextDelay->Mode = 2;
    answer(1);
    click(w->cnvBigBug);
    EXPECT_TRUE(w->bChallengeOn);
    EXPECT_EQ(w->tmrNextDelay->Mode.get(), 0);
    EXPECT_EQ(w->iHopsToGo, 100);
    EXPECT_EQ(w->KordAnswers.size(), 100u);
    EXPECT_EQ(w->lblScore->Text.get(), "Challenge");
    EXPECT_EQ(w->iCurrentDistance, 2) << "one level above the earned one";
    pressAt(w->cnvBigBug, 10, 10);
    EXPECT_EQ(w->pressed(), nullptr) << "no press during the challenge";
    releaseAt(w->cnvBigBug, 10, 10);
}

TEST_F(LilyvaultStage, TheHalfwayLandingOnTheLastPadAsksNoChord) {
    beginChallenge(3);
    for (int hop = 0; hop < 4; ++hop) {
        ASSERT_TRUE(runUntil([&] { return w->Aktive(); }));
        answerTile(w->KordPlaying[4]);
    }
    ASSERT_TRUE(runUntil([&] { return w->Aktive(); }));
    ASSERT_EQ(w->iFrogPosition, 4);
    w->iHopsToGo = 51; // the next landing is the halfway one, on the last pad
    answerTile(w->KordPlaying[4]);
    ASSERT_TRUE(runUntil([&] { return w->iHopsToGo == 50; }));
    EXPECT_EQ(w->iFrogPosition, 5);
    EXPECT_TRUE(w->bFrogDir) << "turned to face back";
    EXPECT_EQ(w->KordPlaying[4], -1) << "no chord while the wheel comes down";
    EXPECT_EQ(w->tmrPitchRaise->Mode.get(), 2);
    EXPECT_TRUE(held().empty());
    ASSERT_TRUE(runUntil([&] { return stageWaits(); }));
    EXPECT_EQ(w->iPitchPlayers.size(), 25u);
    EXPECT_EQ(w->cnvNext->Backdrop.get(), imgNoteButOff());
}

TEST_F(LilyvaultStage, AChallengePassedRaisesTheLevelAndSpendsTheFlies) {
    const QString stats = plat::Folders::prefFile("QRVVaulterStats");
    const qint64 before = plat::fileLength(stats);
    beginChallenge(3); // the challenge plays at 8 m, chords 0..4
    // Two wrong answers: the coin sends the frog on once and back once; no point anywhere.
    coins = {0, 1};
    std::vector<int> positions;
    answer(1); // "Congratulations!"
    playOut([](int hop) { return hop == 12 || hop == 23; }, [](int) { return false; }, &positions);
    EXPECT_TRUE(coins.empty());
    EXPECT_EQ(*std::min_element(positions.begin(), positions.end()), 0);
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 5) << "always on the pads";
    EXPECT_EQ(boxes.back().text, "Congratulations!\r\rYou may now begin your game at 8 meters.");
    EXPECT_EQ(boxes.back().code, 0);
    EXPECT_EQ(modVars::iChordLevel, 4);
    EXPECT_EQ(modVars::iChordFlyCount, 0);
    EXPECT_FALSE(w->cnvBigBug->Visible.get());
    EXPECT_EQ(flyShown(), 0);
    EXPECT_EQ(w->iPlayerScore, 0);
    EXPECT_FALSE(w->bChallengeOn);
    EXPECT_EQ(w->lblScore->Text.get(), "Challenge") << "no points were shown";
    // Two records of 1,224 bytes, the last fifty hops first, and nothing more.
    const QByteArray file = testsupport::readAll(stats);
    ASSERT_EQ(file.size(), before + 2448);
    const QByteArray last50 = file.mid(int(before), 1224), first50 = file.right(1224);
    EXPECT_EQ(dblAt(last50, 0), dblAt(first50, 0)) << "one date";
    EXPECT_EQ(dblAt(last50, 1), 0);
    EXPECT_EQ(dblAt(last50, 3 + 0), w->KordAnswers[0].played) << "the challenge's last hop";
    EXPECT_EQ(dblAt(first50, 3 + 49), w->KordAnswers[99].played) << "its first hop";
    const QByteArray levs = testsupport::readAll(plat::Folders::prefFile("QRVVaulterLevs"));
    EXPECT_EQ(qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(levs.constData())), 0);
    EXPECT_EQ(qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(levs.constData() + 4)), 4);
    // The next ordinary game starts at the new level.
    ASSERT_TRUE(runUntil([&] { return w->iFrogPosition == -1 && w->tmrFrog->Mode == 0; }));
    click(w->cnvNext);
    EXPECT_TRUE(w->bGameOn);
    EXPECT_EQ(w->iCurrentDistance, 8);
    EXPECT_EQ(w->iHopsToGo, 50);
}

// A passed challenge saves at the game's end and again after its box: another copy of the program
// putting a game in the file while the box is up does not make the second save add the challenge
// again.
TEST_F(LilyvaultStage, AnotherCopysGameDuringAPassedChallengesBoxDoesNotDoubleTheChallenge) {
    const QString stats = plat::Folders::prefFile("QRVVaulterStats");
    const qint64 before = plat::fileLength(stats);
    beginChallenge(3);
    coins = {0, 1};
    bool otherPlayed = false;
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        if (c.text.startsWith("Congratulations!")) {
            auto other = appendtest::startWriter({"chord", plat::Folders::preferences(), "2", "0", "1", "-"});
            otherPlayed = appendtest::linesOf(*other) == QList<QByteArray>{"0"};
        }
        return 1;
    });
    playOut([](int hop) { return hop == 12 || hop == 23; }, [](int) { return false; });
    ASSERT_TRUE(otherPlayed);
    EXPECT_EQ(modVars::iChordLevel, 4);
    const QByteArray file = testsupport::readAll(stats);
    ASSERT_EQ(file.size(), before + 3 * 1224) << "the challenge's two records and the other game, once each";
    EXPECT_EQ(dblAt(file.mid(int(before), 1224), 0), dblAt(file.mid(int(before) + 1224, 1224), 0));
    EXPECT_EQ(dblAt(file.right(1224), 0), 3800200000.0) << "the other copy's game last";
}

TEST_F(LilyvaultStage, AChallengeFailedKeepsTheFliesAndTheBug) {
    beginChallenge(3);
    answer(1); // the result
    // Two wrong answers and one wrong try: three misses of 125.
    int triesAsked = 0;
    playOut([](int hop) { return hop == 40 || hop == 70; },
            [&](int t) {
                ++triesAsked;
                return t == 5;
            });
    EXPECT_EQ(triesAsked, 25) << "one try for each of 25 chords, no second try";
    EXPECT_EQ(boxes.back().text, "You got 122.\rYou need 123.\r\rTry again soon!");
    EXPECT_EQ(modVars::iChordLevel, 3);
    EXPECT_EQ(modVars::iChordFlyCount, 24);
    EXPECT_TRUE(w->cnvBigBug->Visible.get());
    EXPECT_EQ(std::count(w->bPitchAnswers.begin(), w->bPitchAnswers.end(), false), 1);
    EXPECT_FALSE(w->bChallengeOn);
}

TEST_F(LilyvaultStage, AWrongAnswerInAChallengeLeapsByTheCoin) {
    beginChallenge(3);
    auto hop = [&](bool right) {
        ASSERT_TRUE(runUntil([&] { return w->Aktive(); }));
        const int played = w->KordPlaying[4];
        answerTile(right ? played : (played + 1) % 5);
        EXPECT_EQ(w->cnvAnswer->Backdrop.get(), imgTileBlank()) << "the answer tile tells nothing";
    };
    struct {
        bool right;
        std::deque<int> coin;
        int position;
        bool back;
    } steps[] = {
        {false, {1}, 1, false}, // on the first pad the frog leaps on whatever the coin says
        {true, {}, 2, false},
        {false, {0}, 3, false}, // heads: on
        {false, {1}, 2, true},  // tails: it turns and leaps back
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        coins = steps[i].coin;
        hop(steps[i].right);
        ASSERT_TRUE(runUntil([&] { return w->tmrFrog->Mode == 0 && !w->bFrogHop && w->KordPlaying[4] != -1; }));
        EXPECT_TRUE(coins.empty());
        EXPECT_EQ(w->iFrogPosition, steps[i].position);
        EXPECT_EQ(w->bFrogDir, steps[i].back);
        EXPECT_TRUE(held().empty() || w->tmrChords->Mode == 2) << "no chord named sounds in a challenge";
    }
    EXPECT_EQ(w->iPlayerScore, 0);
}

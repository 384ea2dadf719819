// The street game played on the manual clock with the recording backend: start-up, egg sets,
// listening and painting, the GO gate, the chick's walk and the hand flash, points, levels,
// high scores, the statistics records and their export, whole games and abandoned ones.
#include "StrollwayFixture.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "shared/ByteBuilder.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shell/Resources.h"
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

using testsupport::StreetTest;

namespace {

// Plays the street game through mouse presses, menu commands and direct calls, then compares the
// window, the shared scores and the files on disk with what the rules give. A typical test opens
// the window, starts a game, hears the melody and the five eggs, paints them so that a chosen
// number is right, and presses GO. That number is the position the chick walks to, so a test
// steers the walk by it. Sounds, walks and flashes advance only with the manual clock, which tests
// run to rest or stop midway to look at a single frame. Stored levels and the date are set before
// the window or the game needs them.
class StreetPlay : public StreetTest {
protected:
    // The source of the current time is static, so a fixed date set by one test would otherwise
    // reach the tests after it.
    void TearDown() override {
        plat::Date::setNowSource(nullptr);
        StreetTest::TearDown();
    }
    // Furthest levels as the player's scores file holds them.
    void levels(std::initializer_list<std::pair<int, int>> set) {
        for (auto [p, v] : set) modScores::iSwyLevels(p) = v;
        modInputOutput::IOPitchScores(true);
    }
};

// Shown when a game starts and again when the chick is back at the curb; the next text takes over
// once an egg has been heard.
const QString kListen = QStringLiteral("Click the eggs to hear their sounds.");
const QString kColor = QStringLiteral("Color the eggs that play the target pitch.");

} // namespace

TEST_F(StreetPlay, StartUpLevelPitchAndInstrumentFromTheStoredValues) {
    struct Case {
        const char* what;
        int storedLevel, pitch, furthest, program;
        bool random;
        int level, furthest0, item, instrument, pitches;
    };
    // The columns up to random are what is stored, the rest what opening must make of it. In the
    // second row level 15 is cut to the furthest level 9, and pitch classes 0 and 3 are open,
    // giving 2. In the third, furthest level 0 leaves pitch 7 closed, so the level becomes 1 and
    // one pitch is open.
    const Case table[] = {
        {"a new player", 0, 0, 0, 0, false, 1, 1, 0, 1, 1},
        {"lowered to the furthest", 15, 3, 9, 25, false, 9, 1, 1, 25, 2},
        {"a pitch never played", 6, 7, 0, 40, false, 1, 1, 2, 40, 1},
        {"random instruments", 4, 0, 20, 40, true, 4, 20, 3, 40, 1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // The shared variables outlive the window, so each row starts again from a fresh state.
        testsupport::startUp();
        modVars::iSwyCurrentLevel = c.storedLevel;
        modVars::iSwyCurrentPitch = c.pitch;
        modVars::iSwyInstrument = c.program;
        modVars::bSwyInstRand = c.random;
        levels({{c.pitch, c.furthest}});
        const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
        // Removed first, so that finding the file after opening proves that opening wrote it.
        plat::deleteFile(prefsFile);
        open();
        EXPECT_EQ(modVars::iSwyCurrentLevel, c.level);
        EXPECT_EQ(modScores::iSwyLevels(0), c.furthest0) << "pitch class 0 is always open";
        // For pitch class 0 a stored 0 has been raised to 1; another pitch keeps its stored level,
        // even 0.
        EXPECT_EQ(modScores::iSwyLevels(c.pitch), c.pitch == 0 ? c.furthest0 : c.furthest);
        EXPECT_EQ(w->iTotPitches, c.pitches);
        // Exactly one of the four instrument items may carry the check mark.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w->mnuSwyInst(i)->Checked(), i == c.item) << i;
        EXPECT_EQ(modVars::iSwyInstrument, c.instrument);
        // Programs count from 1 and the name list from 0, so program 40 shows entry 39.
        if (c.item == 2) { EXPECT_EQ(w->mnuSwyInst(2)->Text(), modVars::sInstrumentList(c.program - 1) + "..."); }
        if (c.item < 3) { EXPECT_EQ(w->notStrollway->Instrument(), c.instrument); }
        EXPECT_TRUE(plat::fileExists(prefsFile)) << "the instrument choice writes the preferences";
        for (int e = 0; e <= 5; ++e) EXPECT_EQ(w->cnvEggBut(e)->Backdrop.get(), imgEggOff());
        EXPECT_EQ(w->lblSkor(1)->Text.get(), QStringLiteral("0"));
        w->Close();
        plat::Clock::runUntilIdle(0);
        w = nullptr;
    }
}

TEST_F(StreetPlay, EggSetsHoldTheirTargetsAtShuffledPlacesWithTheKey) {
    open();
    // Set after opening, since opening brings stored values into line. The game flag is set by
    // hand as well, so that EggPop can be called without a GO.
    modVars::iSwyCurrentPitch = 5;
    w->bSwyGameOn = true;
    std::array<int, 6> counts{};
    for (int set = 0; set < 600; ++set) {
        w->EggPop();
        int targets = 0;
        QString key;
        for (int e = 0; e < 5; ++e) {
            const int a = w->iEggAnswers[size_t(e)];
            // An egg's answer is either the target pitch or 12, which stands for an egg without
            // the target.
            ASSERT_TRUE(a == 5 || a == 12);
            targets += a == 5;
            // The key has one letter per egg in order, O for a target and X for none, and must
            // match the window's hidden label.
            key += a == 5 ? 'O' : 'X';
        }
        ++counts[size_t(targets)];
        EXPECT_EQ(w->lblCheat->Text.get(), key);
        EXPECT_EQ(w->cnvEggBut(5)->Backdrop.get(), w->welEggUp(5)->Image.get());
        EXPECT_EQ(w->iEggColor[5], 5);
        EXPECT_FALSE(w->bStatShot);
    }
    // Six counts are possible, so an even draw gives about 100 of each in 600 sets; 60 leaves room
    // for chance.
    for (int n : counts) EXPECT_GT(n, 60) << "every count from 0 to 5 comes";
    // A reset must clear what the sets left behind: paint, lit plates, the selection and the
    // brush.
    w->EggReset();
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(w->cnvEggBut(e)->Backdrop.get(), w->welEggUp(12)->Image.get());
        EXPECT_EQ(w->cnvNumBlue(e)->Backdrop.get(), w->welNumBlueUnlit(e)->Image.get());
    }
    EXPECT_EQ(w->iNumLit, -1);
    EXPECT_EQ(w->cnvBrush->Backdrop.get(), imgBrushOff());
}

TEST_F(StreetPlay, ListeningLightsThePlateAndPaintingTogglesTheEgg) {
    startGame();
    EXPECT_EQ(w->lblMessages->Text.get(), kListen);
    EXPECT_EQ(w->cnvEggBut(5)->Backdrop.get(), w->welEggUp(modVars::iSwyCurrentPitch)->Image.get());
    press(w->cnvBrush);
    EXPECT_EQ(w->cnvBrush->Backdrop.get(), imgBrushOff()) << "no egg selected: the brush refuses";
    press(w->cnvEggBut(3));
    EXPECT_EQ(w->iNumLit, 3);
    EXPECT_TRUE(w->bOneEgg[3]);
    EXPECT_EQ(w->iEggClicker[3], 1);
    EXPECT_EQ(w->lblMessages->Text.get(), kColor);
    EXPECT_EQ(w->cnvBrush->Backdrop.get(), imgBrushUp());
    EXPECT_EQ(w->tmrSwyPlayer->Mode.get(), 2) << "the egg sounds";
    // busy: no egg and no GO while it sounds, but the brush paints
    press(w->cnvEggBut(1));
    EXPECT_EQ(w->iNumLit, 3);
    press(w->cnvBrush);
    // The brush acts on the selected egg even while that egg sounds; the running timer holds back
    // just the eggs and GO.
    EXPECT_EQ(w->iEggColor[3], modVars::iSwyCurrentPitch);
    EXPECT_EQ(w->cnvEggBut(3)->Backdrop.get(), w->welEggUp(modVars::iSwyCurrentPitch)->Image.get());
    EXPECT_EQ(w->lblMessages->Text.get(), QStringLiteral("Click GO when you're done painting."));
    EXPECT_FALSE(w->VerifyGoBut());
    settle();
    press(w->cnvBrush);
    EXPECT_EQ(w->iEggColor[3], 12) << "painting a painted egg clears it";
    press(w->cnvEggBut(3));
    settle();
    // Each listening counts, including a repeat of an egg already heard. The statistics records
    // take their click counts from here.
    EXPECT_EQ(w->iEggClicker[3], 2);
    // a release outside an egg restores it and plays nothing
    const auto before = sound->events.size();
    plat::Canvas* egg = w->cnvEggBut(1);
    // Press and release are sent separately in window coordinates, because press() would release
    // inside the egg.
    w->mousePress(egg->Left + 5, egg->Top + 5);
    EXPECT_EQ(egg->Backdrop.get(), w->welEggDn(12)->Image.get());
    w->mouseRelease(egg->Left + 60, egg->Top + 5);
    EXPECT_EQ(egg->Backdrop.get(), w->welEggUp(12)->Image.get());
    EXPECT_EQ(sound->events.size(), before);
    EXPECT_FALSE(w->bOneEgg[1]);
}

TEST_F(StreetPlay, TheGoGateNeedsTheMelodyOnceAndEveryEggOfTheSetBeforeItsFirstGo) {
    startGame();
    press(w->cnvGo);
    EXPECT_EQ(w->iTriesLeft, 10) << "the target melody has not been heard: refused";
    EXPECT_EQ(w->lblMessages->Text.get(), kListen) << "without a message";
    press(w->cnvEggBut(5));
    settle();
    press(w->cnvEggBut(0));
    settle();
    press(w->cnvGo);
    // Just egg 0 has been heard, so the gate refuses again, this time with a message, and a
    // refused GO costs no try.
    EXPECT_EQ(w->iTriesLeft, 10);
    EXPECT_EQ(w->lblMessages->Text.get(), QStringLiteral("Please listen to all the eggs before you GO."));
    for (int e = 1; e < 5; ++e) {
        press(w->cnvEggBut(e));
        settle();
    }
    // The chick is at position 0, so no egg is judged right and the chick stays. The try is used
    // all the same: 10 becomes 9.
    goWith(w->iChickPosition); // a GO that moves nothing
    EXPECT_EQ(w->iTriesLeft, 9);
    EXPECT_TRUE(w->bStatShot);
    // The hand flash runs on a timer, and GO is refused until it has ended.
    settle();
    press(w->cnvGo);
    EXPECT_EQ(w->iTriesLeft, 8) << "after the set's first GO the eggs need not be heard again";
}

TEST_F(StreetPlay, AGoThatMovesNothingFlashesTheWalkSignForFourSeconds) {
    startGame();
    hearAll();
    goWith(0);
    EXPECT_EQ(w->lblMessages->Text.get(), kColor);
    EXPECT_EQ(w->lblSkor(1)->Text.get(), QStringLiteral("9"));
    // The first sample is taken right after the GO, before the clock moves: the sign is already
    // hidden.
    std::vector<bool> shown{w->cnvWalk(0)->Visible};
    for (int t = 0; t < 8; ++t) {
        plat::Clock::advance(500);
        shown.push_back(w->cnvWalk(0)->Visible);
    }
    // Nine samples at 500 ms steps. The sign changes at each step up to 3.5 seconds; at 4 seconds
    // the flash ends and leaves it shown, hence two true values in a row at the end.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false, true, false, true, true}));
    EXPECT_EQ(w->tmrHandFlash->Mode.get(), 0);
    EXPECT_EQ(w->iFlashCycle, 0);
    EXPECT_FALSE(w->cnvWalk(1)->Visible);
}

TEST_F(StreetPlay, TheChickWalksForwardAndBackFrameByFrame) {
    startGame();
    hearAll();
    plat::Canvas* chick = w->cnvChik(0);
    EXPECT_EQ(chick->Left.get(), 29);
    EXPECT_EQ(chick->Top.get(), w->recStreet->Top + 45);
    // Judging clicks eggs and lets them sound, which takes clock time, so it is done before t0 is
    // read; the time measured below is the walk alone.
    judge(3);
    const int64_t t0 = plat::Clock::now();
    press(w->cnvGo);
    EXPECT_EQ(w->iGameScore, 3 * 1 * 3) << "the gain scores at the GO";
    EXPECT_TRUE(w->cnvChikWalk->Visible);
    // During a walk a separate canvas shows the moving chick, and the resting one stays hidden
    // until the last step is over.
    EXPECT_FALSE(chick->Visible);
    EXPECT_FALSE(w->cnvWalk(0)->Visible);
    EXPECT_TRUE(w->cnvWalk(1)->Visible);
    // The walking canvas sits 5 left of the chick and moves 14 with each frame. The first frame is
    // drawn within the GO itself: 29 - 5 + 14 = 38.
    EXPECT_EQ(w->cnvChikWalk->Left.get(), 29 - 5 + 14);
    EXPECT_EQ(w->cnvChikWalk->Backdrop.get(), w->welChikWalk(0)->Image.get());
    // Two more frames make three, so the canvas is at 29 - 5 + 42 = 66.
    plat::Clock::advance(350 * 2);
    EXPECT_EQ(w->cnvChikWalk->Backdrop.get(), w->welChikWalk(2)->Image.get());
    EXPECT_EQ(w->cnvChikWalk->Left.get(), 29 - 5 + 3 * 14);
    plat::Clock::advance(350);
    // The fourth frame completes a step: the hidden resting chick is moved to its new place and
    // the position goes up, although two more steps follow.
    EXPECT_EQ(chick->Left.get(), 109) << "the shoulder after four frames";
    EXPECT_EQ(w->iChickPosition, 1);
    EXPECT_FALSE(chick->Visible);
    settle();
    // Three steps take twelve frames. The first costs no time, which leaves eleven waits of 350
    // ms, or 3850 ms.
    EXPECT_EQ(plat::Clock::now() - t0, 11 * 350) << "three steps of four frames";
    EXPECT_EQ(chick->Left.get(), 264);
    EXPECT_TRUE(chick->Visible);
    EXPECT_FALSE(w->cnvChikWalk->Visible);
    EXPECT_TRUE(w->cnvWalk(0)->Visible);
    EXPECT_FALSE(w->cnvWalk(1)->Visible);
    EXPECT_EQ(w->lblMessages->Text.get(), kColor);
    EXPECT_EQ(w->lblSkor(1)->Text.get(), QStringLiteral("9"));

    // One right now: back two positions with the back frames, no points.
    goWith(1);
    EXPECT_EQ(w->cnvChikWalk->Backdrop.get(), w->welChikWalkBak(0)->Image.get());
    // Walking back starts from the same 5 left of the chick and subtracts the 14: 264 - 5 - 14 =
    // 245.
    EXPECT_EQ(w->cnvChikWalk->Left.get(), 264 - 5 - 14);
    settle();
    EXPECT_EQ(w->iChickPosition, 1);
    EXPECT_EQ(chick->Left.get(), 109);
    // Going back neither earns points nor takes away those already won.
    EXPECT_EQ(w->iGameScore, 9);
    // None right: back to the curb, and the same set stays.
    const QString key = w->lblCheat->Text;
    goWith(0);
    settle();
    EXPECT_EQ(w->iChickPosition, 0);
    EXPECT_EQ(chick->Left.get(), 29);
    // Back at the curb the message asks for listening again, yet the unchanged key shows that no
    // new eggs were drawn.
    EXPECT_EQ(w->lblMessages->Text.get(), kListen);
    EXPECT_EQ(w->lblCheat->Text.get(), key);
}

TEST_F(StreetPlay, WithAnimationOffTheWholeWalkHappensWithinTheGo) {
    modVars::bSwyAnimOff = true;
    startGame();
    hearAll();
    goWith(4);
    // With animation off the walk never waits on its timer, so the results can be checked without
    // running the clock.
    EXPECT_EQ(w->tmrWalk->Mode.get(), 0);
    EXPECT_EQ(w->iChickPosition, 4);
    EXPECT_EQ(w->cnvChik(0)->Left.get(), 336);
    EXPECT_TRUE(w->cnvChik(0)->Visible);
    EXPECT_TRUE(w->cnvWalk(0)->Visible);
    EXPECT_TRUE(w->VerifyGoBut()) << "GO is at once allowed again";
    goWith(5);
    EXPECT_EQ(w->iCurrentChick, 1);
    EXPECT_EQ(w->cnvChik(0)->Left.get(), 415) << "the arrived chick stays across";
    EXPECT_EQ(w->iChickPosition, 0);
    // A cleared flag means that the new set has had no GO yet, so its eggs must be heard before
    // one is allowed.
    EXPECT_FALSE(w->bStatShot) << "the next chick has a new set";
    // The first GO gains four positions at 3 points each, the second one position at 2, and the
    // arrival adds 10 times 2: 12 + 2 + 20 = 34.
    EXPECT_EQ(w->iGameScore, 4 * 3 + 1 * 2 + 10 * 2);
}

TEST_F(StreetPlay, APerfectGameScores360TimesTheLevelAndRaisesIt) {
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        testsupport::startUp();
        levels({{0, level}});
        modVars::iSwyCurrentLevel = level;
        // Deleted for each level, so that the file size checked below counts the records of this
        // game alone.
        plat::deleteFile(track());
        // A fixed time makes the date stored with the high score predictable.
        plat::Date::setNowSource([] { return QDateTime(QDate(2026, 6, 1), QTime(18, 30)); });
        open();
        startGame();
        for (int chick = 0; chick < 6; ++chick) {
            // A chick that arrives brings a new set with it, so the eggs have to be heard again
            // before each GO.
            hearAll();
            goWith(5);
            settle();
        }
        EXPECT_FALSE(w->bSwyGameOn);
        EXPECT_EQ(w->iGameScore, 360 * level);
        EXPECT_EQ(modVars::iSwyCurrentLevel, level + 1);
        EXPECT_EQ(modScores::iSwyLevels(0), level + 1);
        EXPECT_EQ(modScores::iSwyChix(0), 0) << "a rise clears the chicks";
        // The indexes are table, rank and field, where field 0 is the date in seconds, 1 the score
        // and 2 the level.
        EXPECT_EQ(modScores::dSwyTop(0, 0, 1), 360 * level);
        EXPECT_EQ(modScores::dSwyTop(0, 0, 2), level + 1) << "the row records the level reached";
        EXPECT_EQ(modScores::dSwyTop(0, 0, 0), plat::Date(2026, 6, 1, 18, 30).TotalSeconds());
        EXPECT_EQ(w->lblMessages->Text.get(), QStringLiteral("Click GO\rto start!"));
        EXPECT_EQ(w->cnvChik(5)->Left.get(), 415) << "the chicks stay where they are";
        EXPECT_EQ(w->lblSkor(0)->Text.get(), QString::number(360 * level)) << "the final score stays";
        // One GO for each of the six chicks leaves 4 of the 10 tries.
        EXPECT_EQ(w->lblSkor(1)->Text.get(), QStringLiteral("4")) << "and the tries left";
        EXPECT_EQ(w->lblSkor(2)->Text.get(), QStringLiteral("0")) << "the chicks shown are the count cleared";
        // The score file, then the preferences, hold the end of the game.
        const QByteArray scores = testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVStrollwayScores")));
        ASSERT_EQ(scores.size(), 3216);
        // The file opens with the furthest level of pitch class 0 as a big-endian 32-bit integer.
        EXPECT_EQ(qFromBigEndian<int32_t>(scores.constData()), level + 1);
        EXPECT_TRUE(plat::fileExists(plat::Folders::prefFile(QStringLiteral("QRVPrefs7"))));
        // Six sets with one record per egg, each of 52 bytes: 5 * 52 = 260 bytes a set.
        EXPECT_EQ(QFileInfo(track()).size(), 6 * 260);
        w->Close();
        plat::Clock::runUntilIdle(0);
        w = nullptr;
    }
}

TEST_F(StreetPlay, TenTriesEndTheGameAndTheLastWalkEndsItOnlyWhenItIsOver) {
    levels({{0, 3}});
    modVars::iSwyCurrentLevel = 3;
    open();
    startGame();
    hearAll();
    for (int t = 0; t < 9; ++t) {
        // Moving between positions 0 and 1 uses a try each time without a chick ever arriving, so
        // the set and its heard eggs last through all ten tries.
        goWith(w->iChickPosition == 0 ? 1 : 0); // forward and back, one try each
        settle();
    }
    EXPECT_TRUE(w->bSwyGameOn);
    EXPECT_EQ(w->iTriesLeft, 1);
    goWith(w->iChickPosition == 0 ? 1 : 0);
    // The last try is spent at the GO, but the game stays on while the chick still walks.
    EXPECT_TRUE(w->bSwyGameOn) << "the walk of the last GO ends first";
    settle();
    EXPECT_FALSE(w->bSwyGameOn);
    EXPECT_EQ(modScores::iSwyLevels(0), 3) << "a lost game raises nothing";
    EXPECT_EQ(w->lblMessages->Text.get(), QStringLiteral("Click GO\rto start!"));
}

TEST_F(StreetPlay, HighScoresEnterStrictlyAboveRankNineAndRandomGamesTheirOwnTable) {
    open();
    // Ranks 0 to 9 receive 100 down to 91, so 91 is the score a newcomer has to beat.
    for (int r = 0; r < 10; ++r) modScores::dSwyTop(0, r, 1) = 100 - r;
    w->bSwyGameOn = true;
    w->iGameScore = 91;
    w->ScoreTopCheck();
    EXPECT_EQ(modScores::dSwyTop(0, 9, 1), 91) << "equal to rank 9 does not enter";
    w->iGameScore = 92;
    w->ScoreTopCheck();
    EXPECT_EQ(modScores::dSwyTop(0, 8, 1), 92);
    // Tables 0 to 11 belong to the pitch classes; a game with random pitches goes to table 12,
    // still empty here, so even 5 points take its first rank.
    w->bGamePitchRand = true;
    w->iGameScore = 5;
    w->ScoreTopCheck();
    EXPECT_EQ(modScores::dSwyTop(12, 0, 1), 5);
    w->iGameScore = 0;
    w->ScoreTopCheck();
    EXPECT_EQ(modScores::dSwyTop(12, 1, 1), 0) << "a game of 0 never enters";
}

TEST_F(StreetPlay, RandomPitchesIsTakenAtTheStartAndHoldsForTheWholeGame) {
    // Pitch classes 0 and 7 are open and 4 is not, so a random draw may give just the first two.
    levels({{0, 119}, {7, 4}, {4, 0}});
    open();
    modVars::bSwyPitchRand = true;
    startGame();
    const int drawn = modVars::iSwyCurrentPitch;
    EXPECT_TRUE(drawn == 0 || drawn == 7);
    EXPECT_EQ(modVars::iSwyCurrentLevel, modScores::iSwyLevels(drawn));
    modVars::bSwyPitchRand = false; // turned off during the game
    // One short of the 24 chicks that raise a level, so that a chick arriving on this pitch can
    // complete the count.
    modScores::iSwyChix(drawn) = 23;
    // Each walk then finishes inside its GO, and the loop needs no settling.
    modVars::bSwyAnimOff = true;
    for (int chick = 0; chick < 6; ++chick) {
        hearAll();
        goWith(5);
        // A new chick may bring another pitch, and the level must follow it. After the sixth the
        // game is over and a level may just have risen, so the last round is left out.
        if (chick < 5) { EXPECT_EQ(modVars::iSwyCurrentLevel, modScores::iSwyLevels(modVars::iSwyCurrentPitch)); }
    }
    EXPECT_FALSE(w->bSwyGameOn);
    EXPECT_GT(modScores::dSwyTop(12, 0, 1), 0) << "the random-pitch table";
    // The score must not be entered in a single-pitch table as well.
    for (int p = 0; p < 12; ++p) EXPECT_EQ(modScores::dSwyTop(p, 0, 1), 0);
    // The two levels start at 119 and 4. One more is expected when the drawn pitch's count is back
    // at 0, which is how a rise leaves it.
    EXPECT_EQ(modScores::iSwyLevels(0) + modScores::iSwyLevels(7), 119 + 4 + (modScores::iSwyChix(drawn) == 0 ? 1 : 0))
        << "only a pitch whose count reached 24 rises";
    QByteArray records = testsupport::readAll(track());
    ASSERT_EQ(records.size(), 6 * 260);
    // Six sets of five eggs make 30 records of 52 bytes. The field at byte 44 is 1 for a
    // random-pitch game, even though the option was switched off after the start; a fixed-pitch
    // game writes 0 there.
    for (int r = 0; r < 30; ++r) EXPECT_EQ(qFromBigEndian<int32_t>(records.constData() + 52 * r + 44), 1);
}

TEST_F(StreetPlay, TheFirstGoOfASetRecordsItsFiveEggsAndASecondGoNothing) {
    modVars::iSwyCurrentPitch = 4;
    levels({{4, 12}, {0, 200}});
    modVars::iSwyCurrentLevel = 12;
    modVars::iInstrumentChoice = 3;
    plat::Date::setNowSource([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
    open();
    startGame();
    hearAll();
    press(w->cnvEggBut(2)); // egg 2 played twice
    settle();
    judge(2);
    // Copied before the GO, so that the expected bytes rest on the state the GO saw.
    const auto answers = w->iEggAnswers;
    const auto colors = w->iEggColor;
    const auto clicks = w->iEggClicker;
    const auto levelsOf = w->iEggLevels;
    press(w->cnvGo);
    settle();
    testsupport::ByteBuilder want;
    // One record per egg, a double and eleven 32-bit integers: 8 + 44 = 52 bytes. After the date
    // come the pitch, the egg, the game level, the egg's own level, its clicks, whether it holds
    // the target and whether it is painted.
    for (int e = 0; e < 5; ++e) {
        want.dbl(plat::Date(2026, 5, 4, 10).TotalSeconds()).i32(4).i32(e).i32(12).i32(levelsOf[size_t(e)]);
        want.i32(clicks[size_t(e)]).i32(answers[size_t(e)] == 4 ? 1 : 0).i32(colors[size_t(e)] == 4 ? 1 : 0);
        want.i32(1).i32(1).i32(0).i32(2);
    }
    // One click from hearAll and one extra. This also needs judge to leave egg 2 alone, which
    // happens when it holds the target: unpainted, it already counts as wrong. Otherwise judge
    // would select it with a third click.
    EXPECT_EQ(clicks[2], 2);
    EXPECT_EQ(testsupport::readAll(track()), QByteArray(want));
    press(w->cnvGo);
    settle();
    EXPECT_EQ(testsupport::readAll(track()), QByteArray(want)) << "a second GO on the set adds nothing";
}

TEST_F(StreetPlay, TheExportTellsWhatHappened) {
    open();
    // The reply to the message box is queued before the command, since the box appears while the
    // menu command runs.
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPitchStatExport"));
    expectBox(QStringLiteral("There are no statistics to export."), 16, QStringLiteral("Pitch stats export"));
    startGame();
    hearAll();
    // A single GO is enough to export something, because a set's first GO writes its five records
    // at once, even if no egg was right.
    goWith(0);
    settle();
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPitchStatExport"));
    // The refusal above was box 0, so this is the second one. Code 64 goes with the success
    // messages and 16 with the failures.
    EXPECT_EQ(boxes[1].text, QStringLiteral("The statistics have been exported."));
    EXPECT_EQ(boxes[1].code, 64);
    EXPECT_TRUE(plat::fileExists(desktop() + "/QRVStrollwayEggsPort0.csv"));
    {
        SCOPED_TRACE("an account with no desktop folder: the file goes home, and the message says where");
        const QString home = withoutDesktop();
        answer(1);
        w->triggerMenu(QStringLiteral("mnuPitchStatExport"));
        EXPECT_EQ(boxes.back().text, QStringLiteral("The statistics have been exported to the folder ") +
                                         QDir::toNativeSeparators(home) +
                                         QStringLiteral(".\nThe file is named QRVStrollwayEggsPort0.csv."));
        EXPECT_EQ(boxes.back().code, 64);
        EXPECT_TRUE(plat::fileExists(home + "/QRVStrollwayEggsPort0.csv"));
        // Once the home folder has a Desktop folder, the export goes there and the message returns
        // to its short form.
        ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Desktop")));
        answer(1);
        w->triggerMenu(QStringLiteral("mnuPitchStatExport"));
        EXPECT_EQ(boxes.back().text, QStringLiteral("The statistics have been exported."));
        EXPECT_TRUE(plat::fileExists(home + "/Desktop/QRVStrollwayEggsPort0.csv"));
    }
    const QString blocker = desktop() + "/blocker";
    // A plain file at the desktop path makes the write fail, since no file can be created below
    // it.
    testsupport::writeAll(blocker, "a file where the desktop folder should be");
    plat::Folders::setDesktop(blocker);
    answer(1);
    w->triggerMenu(QStringLiteral("mnuPitchStatExport"));
    EXPECT_EQ(boxes.back().text, QString::fromUtf8(modInputOutput::kPitchExportFailedMessage));
    EXPECT_EQ(boxes.back().code, 16);
    EXPECT_EQ(boxes.back().title, QStringLiteral("Pitch stats export"));
}

TEST_F(StreetPlay, AnAbandonedGameLeavesNothingBehindDuringAWalkOrAFlash) {
    for (const bool walk : {true, false}) {
        SCOPED_TRACE(walk ? "during a walk" : "during a hand flash");
        // The second round goes on in the window that the first one abandoned, so it also shows
        // that a new game can start there.
        if (!w) open();
        startGame();
        hearAll();
        const int chixBefore = modScores::iSwyChix(0);
        goWith(walk ? 5 : 0);
        // After 700 ms both cases are midway: a walk of five steps takes 19 waits of 350 ms, 6650
        // ms in all, and a flash takes 4000 ms.
        plat::Clock::advance(700);
        ASSERT_TRUE(w->AnyTimersOn());
        w->GameZap(true);
        EXPECT_FALSE(w->bSwyGameOn);
        EXPECT_EQ(w->tmrWalk->Mode.get(), 0);
        EXPECT_EQ(w->tmrHandFlash->Mode.get(), 0);
        EXPECT_FALSE(w->cnvChikWalk->Visible);
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(w->cnvChik(i)->Visible);
            // All six chicks are back at their starting place beyond the left edge, and visible,
            // although a walk hides the one that moves.
            EXPECT_EQ(w->cnvChik(i)->Left.get(), -58);
        }
        EXPECT_TRUE(w->cnvWalk(0)->Visible);
        EXPECT_FALSE(w->cnvWalk(1)->Visible);
        // A GO scores its gain at once, so the walk had already earned points that the abandoned
        // game must drop.
        EXPECT_EQ(w->iGameScore, 0);
        EXPECT_EQ(w->lblSkor(1)->Text.get(), QStringLiteral("10"));
        const QByteArray scores = testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVStrollwayScores")));
        // Far longer than the rest of a walk or flash, so a timer left running would show up as a
        // changed score, message or file.
        plat::Clock::advance(20000);
        EXPECT_EQ(w->iGameScore, 0);
        EXPECT_EQ(modScores::iSwyChix(0), chixBefore);
        EXPECT_EQ(w->lblMessages->Text.get(), QStringLiteral("Click GO\rto start!"));
        EXPECT_EQ(testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVStrollwayScores"))), scores);
        for (int e = 0; e <= 5; ++e) EXPECT_EQ(w->cnvEggBut(e)->Backdrop.get(), imgEggOff());
    }
}

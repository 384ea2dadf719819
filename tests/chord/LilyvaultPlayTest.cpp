// The chord game as it plays, on the manual clock with scripted draws: starting a game, the
// chord asked and sounded, answers by tile and key, the frog's leaps and landings, points and
// crossings, Auto Play, the glow, the starting distance, and a whole game to its record.
#include "AppendWriterProcess.h"
#include "ChordPlayFixture.h"
#include "chord/dlgChordScores.h"
#include "chord/frmChordStats.h"
#include "chord/mnuChords.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Menu.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <tuple>

using testsupport::ChordPlay;
using testsupport::runUntil;

namespace {

class LilyvaultPlay : public ChordPlay {
protected:
    void SetUp() override {
        ChordPlay::SetUp();
        open();
    }
    void TearDown() override {
        plat::Window::setModalResponder(nullptr);
        ChordPlay::TearDown();
    }
    // A statistics record of 1224 bytes dated `date`, its hops all zero.
    static QByteArray gameRecord(double date) {
        QByteArray game(1224, '\0');
        quint64 bits;
        std::memcpy(&bits, &date, 8);
        qToBigEndian(bits, reinterpret_cast<uchar*>(game.data()));
        return game;
    }
    // Starts a game with Next at the earned level, the first chord scripted (or left to the
    // test's own draw source).
    void start(int earned, int firstChord = -1) {
        modVars::iChordLevel = earned;
        if (firstChord >= 0) draws.push({firstChord});
        click(w->cnvNext);
    }
    // Runs the clock until an answer is taken.
    void awaitChord() {
        ASSERT_TRUE(runUntil([&] { return w->Aktive(); }, 20000));
    }
    // Runs the clock until the frog rests and Next waits (manual play), or the game is over.
    void awaitNext() {
        ASSERT_TRUE(runUntil(
            [&] { return !w->bGameOn || (w->tmrFrog->Mode == 0 && w->VerifyNextButton() && !w->Aktive()); }, 20000));
    }
    void answerTile(int chord) { click(w->cnvChord(chord)); }
    // Names the tones of the stage's chord in their order, by the pitch keys.
    void nameTones() {
        const int last = chord::lastTone(w->KordPlaying);
        for (int i = 0; i <= last; ++i) w->keyDown(modVars::sPitchKeys(w->KordPlaying[size_t(i)] % 12));
    }
    // Runs the clock until Next waits or the game is over, naming the tones of a pitch stage.
    void awaitNextThroughStages() {
        ASSERT_TRUE(runUntil(
            [&] {
                if (w->PitchOn() && w->bPitchGuessTime && w->tmrPitchRaise->Mode == 0) nameTones();
                return !w->bGameOn || (w->tmrFrog->Mode == 0 && w->VerifyNextButton() && !w->Aktive() && !w->PitchOn());
            },
            60000))
            << "frog " << w->iFrogPosition << " hops " << w->iHopsToGo << " frame " << w->ovlPitchFrame->Top.get()
            << " guess " << w->bPitchGuessTime << " raise " << w->bPitchRaise << " chord " << w->KordPlaying[4]
            << " next " << (w->cnvNext->Backdrop.get() == imgNoteButUp()) << " dist " << w->iCurrentDistance;
    }
    // Plays a whole game from the earned level with the lowest chord of every draw, answering
    // by tile and key in turn, wrong at the given hops (counted from 0) and right elsewhere;
    // returns the chords asked, first hop first.
    std::vector<int> playGame(int earned, std::initializer_list<int> wrongHops) {
        draw::setDrawSource([](int lo, int) { return lo; });
        start(earned);
        int hops = 0;
        std::vector<int> asked;
        while (w->bGameOn) {
            awaitChord();
            const int played = w->KordPlaying[4];
            asked.push_back(played);
            const bool wrong = std::find(wrongHops.begin(), wrongHops.end(), hops) != wrongHops.end();
            const int guess = wrong ? (played + 1) % (w->ActualLevel() + 1) : played;
            if (hops % 2) w->keyDown(modVars::sChordKeys(guess));
            else answerTile(guess);
            ++hops;
            awaitNextThroughStages();
            if (w->bGameOn) click(w->cnvNext);
        }
        return asked;
    }
    int frogFrame() const {
        for (int c = 0; c < 6; ++c)
            if (w->cnvFrog->Backdrop.get() == (w->bFrogDir ? w->welFrogBack(c) : w->welFrogFront(c))->Image.get())
                return c;
        return -1;
    }
};

} // namespace

TEST_F(LilyvaultPlay, NextStartsAGameAtTheStartingDistance) {
    struct Case {
        const char* what;
        bool remember;
        int pick, earned, distance;
    };
    const Case cases[] = {{"remembered pick", true, 3, 5, 6},
                          {"the earned level", false, 3, 5, 10},
                          {"a stored pick above the earned level", true, 9, 5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modVars::ChordRememberLevel = c.remember;
        modVars::iChordLevelChoice = c.pick;
        start(c.earned, 1);
        EXPECT_TRUE(w->bGameOn);
        EXPECT_EQ(w->iCurrentDistance, c.distance);
        EXPECT_EQ(w->lblDistance->Text.get(), QString::number(c.distance));
        EXPECT_EQ(w->iHopsToGo, 50);
        EXPECT_EQ(w->KordAnswers.size(), 50u);
        EXPECT_EQ(w->lblHops->Text.get(), "50");
        EXPECT_EQ(w->lblHopsText->Text.get(), "hops");
        EXPECT_EQ(w->lblScore->Text.get(), "0");
        EXPECT_EQ(w->lblPlay(1)->Text.get(), "to play");
        EXPECT_EQ(w->cnvAnswer->Backdrop.get(), imgTileQuestion());
        EXPECT_EQ(w->cnvNext->Backdrop.get(), imgNoteButOff());
        EXPECT_EQ(w->cnvRepeat->Backdrop.get(), imgCheckUp()) << "more than one chord in play";
        EXPECT_EQ(draws.asked().back(), (std::pair<int, int>(0, c.distance / 2)));
        for (int i = 0; i <= 74; ++i) EXPECT_EQ(w->cnvChord(i)->Visible.get(), i <= c.distance / 2) << i;
        EXPECT_EQ(held(), (std::vector<int>{60, 65, 69})) << "chord 1 sounds while the frog leaps in";
        closeWindow();
        open();
    }
    EXPECT_EQ(modVars::iChordLevelChoice, 5) << "the pick was held to the earned level";
}

// A levels file whose level stands at the Int32 limit: the game reads the last chord's level,
// starts at 148 m with every chord in play, and the next save stores that level.
TEST_F(LilyvaultPlay, ALevelAtTheInt32LimitPlaysAsTheLastChords) {
    closeWindow();
    QByteArray levels(248, '\0');
    qToBigEndian<int32_t>(2147483647, levels.data() + 4);
    testsupport::writeAll(plat::Folders::prefFile(QStringLiteral("QRVVaulterLevs")), levels);
    testsupport::writeAll(plat::Folders::prefFile(QStringLiteral("QRVVaulterStats")), QByteArray(1224, '\0'));
    open();
    EXPECT_EQ(modVars::iChordLevel, 74);
    modVars::ChordRememberLevel = false;
    draws.push({74});
    click(w->cnvNext);
    EXPECT_EQ(w->iCurrentDistance, 148);
    EXPECT_EQ(w->lblDistance->Text.get(), "148");
    EXPECT_TRUE(w->cnvChord(74)->Visible.get());
    ASSERT_TRUE(modInputOutput::IOChordScores(true, false));
    const QByteArray saved = testsupport::readAll(plat::Folders::prefFile(QStringLiteral("QRVVaulterLevs")));
    EXPECT_EQ(qFromBigEndian<int32_t>(saved.constData() + 4), 74);
}

TEST_F(LilyvaultPlay, TheChordSoundsThreeSecondsAndRepeatStartsItAgain) {
    start(2, 2); // chord 2: B3 D4 G4
    EXPECT_EQ(held(), (std::vector<int>{59, 62, 67}));
    plat::Clock::advance(2999);
    EXPECT_EQ(held().size(), 3u);
    plat::Clock::advance(1);
    EXPECT_TRUE(held().empty()) << "tmrChords ends it after 3,000 ms";
    EXPECT_EQ(w->tmrChords->Mode.get(), 0);
    awaitChord();
    click(w->cnvRepeat);
    EXPECT_EQ(w->cnvRepeat->Backdrop.get(), imgCheckUp());
    EXPECT_EQ(held(), (std::vector<int>{59, 62, 67}));
    plat::Clock::advance(1000);
    const int64_t t1 = plat::Clock::now();
    w->keyDown(plat::Chr(13)); // Next refused, Repeat offered: Return repeats
    EXPECT_EQ(notesOn(t1), (std::vector<std::string>{"59@0", "62@0", "67@0"}));
    plat::Clock::advance(2999);
    EXPECT_EQ(held().size(), 3u) << "a new 3,000 ms";
    plat::Clock::advance(1);
    EXPECT_TRUE(held().empty());
}

TEST_F(LilyvaultPlay, TheFrogsLeapsFrameByFrame) {
    start(0, 0);
    // The opening leap from the near bank onto the first pad: frames 0..5, landing at 600 ms.
    struct Step {
        int ms, left, top, frame;
    };
    const Step opening[] = {{0, -103, 146, 0},  {100, -98, 146, 1}, {200, -88, 136, 2}, {300, -73, 126, 3},
                            {400, -23, 136, 4}, {500, 32, 146, 5},  {600, 32, 146, 0}};
    int at = 0;
    for (const Step& s : opening) {
        plat::Clock::advance(s.ms - at);
        at = s.ms;
        EXPECT_EQ(w->cnvFrog->Left.get(), s.left) << s.ms;
        EXPECT_EQ(w->cnvFrog->Top.get(), s.top) << s.ms;
        EXPECT_EQ(frogFrame(), s.frame) << s.ms;
    }
    EXPECT_EQ(w->iFrogPosition, 0);
    EXPECT_EQ(w->iHopsToGo, 50) << "the opening leap counts no hop";
    EXPECT_TRUE(w->Aktive());

    // A right answer: forward at once, 135 pixels, landing 600 ms later on pad 1.
    answerTile(0);
    EXPECT_FALSE(w->Aktive());
    plat::Clock::advance(599);
    EXPECT_EQ(w->iFrogPosition, 0);
    plat::Clock::advance(1);
    EXPECT_EQ(w->iFrogPosition, 1);
    EXPECT_EQ(w->cnvFrog->Left.get(), 167);
    EXPECT_EQ(w->iHopsToGo, 49);
    EXPECT_EQ(w->lblHopsText->Text.get(), "more hops");
    EXPECT_EQ(w->KordAnswers[49].played, 0) << "the first hop fills row 49";
    EXPECT_EQ(w->cnvNext->Backdrop.get(), imgNoteButUp()) << "Next waits without Auto Play";
}

TEST_F(LilyvaultPlay, AWrongAnswerTurnsTheFrogBackAndSoundsTheChordNamed) {
    start(1, 1); // chords 0 and 1 in play; chord 1 asked
    awaitChord();
    const int64_t t0 = plat::Clock::now();
    answerTile(0);
    // The chord named sounds for comparison, its picture and tones are shown; the frog turns.
    EXPECT_EQ(notesOn(t0), (std::vector<std::string>{"60@0", "64@0", "67@0"}));
    EXPECT_EQ(w->cnvAnswer->Backdrop.get(), w->welChord(0)->Image.get());
    EXPECT_EQ(w->cnvNote(0)->Backdrop.get(), w->welPitchLit(0)->Image.get()) << "the first tone lit at the bottom";
    EXPECT_EQ(w->cnvNote(1)->Backdrop.get(), w->welPitch(4)->Image.get());
    EXPECT_EQ(w->cnvNote(2)->Backdrop.get(), w->welPitch(7)->Image.get());
    EXPECT_EQ(w->cnvNote(3)->Backdrop.get(), w->cnvTilePitch(12)->Backdrop.get()) << "a triad leaves the top box blank";
    EXPECT_TRUE(w->bFrogDir);
    EXPECT_EQ(w->cnvFrog->Left.get(), 32 - 36);
    EXPECT_EQ(w->KordPlaying[4], 1) << "the chord asked is kept";
    // Back from pad 0 to the near bank: the hop counts there, 700 ms after the answer.
    plat::Clock::advance(699);
    EXPECT_EQ(w->iHopsToGo, 50);
    plat::Clock::advance(1);
    EXPECT_EQ(w->iFrogPosition, -1);
    EXPECT_EQ(w->iHopsToGo, 49);
    EXPECT_EQ(w->KordAnswers[49].played, 1);
    EXPECT_EQ(w->KordAnswers[49].answered, 0);
    EXPECT_FALSE(w->bFrogDir) << "turned forward for the leap back onto the first pad";
    plat::Clock::advance(600);
    EXPECT_EQ(w->iFrogPosition, 0);
    EXPECT_EQ(w->cnvNext->Backdrop.get(), imgNoteButUp());
    // The next chord is the missed one: no draw, and every note is silenced first.
    const int64_t t1 = plat::Clock::now();
    click(w->cnvNext);
    EXPECT_EQ(w->KordPlaying[4], 1);
    EXPECT_EQ(held(), (std::vector<int>{60, 65, 69}));
    int offs = 0;
    for (const auto& e : sound->events)
        if (e.time >= t1 &&
            (e.type == plat::SoundEvent::NoteOff || (e.type == plat::SoundEvent::NoteOn && e.velocity == 0)))
            ++offs;
    EXPECT_GE(offs, 49) << "notes 36..84 silenced";
}

TEST_F(LilyvaultPlay, TileClicksAnswerOnlyOnAReleaseStrictlyInside) {
    start(1, 1);
    {
        SCOPED_TRACE("refused while the frog leaps in");
        pressAt(w->cnvChord(0), 10, 10);
        EXPECT_EQ(w->pressed(), nullptr);
        releaseAt(w->cnvChord(0), 10, 10);
    }
    awaitChord();
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 10}, {46, 10}, {10, 0}, {10, 46}, {60, 10}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        w->cnvTileGlow->Visible = true;
        pressAt(w->cnvChord(1), 10, 10);
        EXPECT_FALSE(w->cnvTileGlow->Visible.get()) << "an accepted press hides the glow";
        releaseAt(w->cnvChord(1), x, y);
        EXPECT_TRUE(w->Aktive()) << "no answer; the chord still waits";
        EXPECT_EQ(w->iHopsToGo, 50);
    }
    pressAt(w->cnvChord(2), 10, 10);
    EXPECT_EQ(w->pressed(), nullptr) << "a tile not in play is hidden";
    releaseAt(w->cnvChord(2), 10, 10);
    pressAt(w->cnvChord(1), 10, 10);
    releaseAt(w->cnvChord(1), 1, 1);
    EXPECT_FALSE(w->Aktive());
    EXPECT_EQ(w->iGuessNum, 1);
    EXPECT_EQ(w->cnvAnswer->Backdrop.get(), w->welChord(1)->Image.get());
}

TEST_F(LilyvaultPlay, KeysAnswerByCharacterCode) {
    modVars::sChordKeys(1) = "w";
    start(1, 1);
    awaitChord();
    struct {
        const char* what;
        const char* key;
        bool control, option;
        bool answers;
    } keys[] = {
        {"with Ctrl held nothing", "w", true, false, false},
        {"with Alt held nothing", "w", false, true, false},
        {"case counts", "W", false, false, false},
        {"chord 54's key is not in play", "Q", false, false, false},
        {"an emptied key matches nothing", "", false, false, false},
        {"the chord's key", "w", false, false, true},
    };
    for (auto& k : keys) {
        SCOPED_TRACE(k.what);
        plat::Keyboard::setModifiers(false, k.control, k.option);
        w->keyDown(QString::fromLatin1(k.key));
        plat::Keyboard::setModifiers(false, false, false);
        EXPECT_EQ(w->Aktive(), !k.answers);
    }
    EXPECT_EQ(w->iGuessNum, 1);
    awaitNext();
    {
        SCOPED_TRACE("Return with Ctrl does not ask the next chord");
        plat::Keyboard::setModifiers(false, true, false);
        w->keyDown(plat::Chr(13));
        plat::Keyboard::setModifiers(false, false, false);
        EXPECT_EQ(w->KordPlaying[4], -1);
    }
    draws.push({0});
    w->keyDown(plat::Chr(13));
    EXPECT_EQ(w->KordPlaying[4], 0) << "Return acts as Next";
}

TEST_F(LilyvaultPlay, RightAnswersScoreAndCrossThePond) {
    start(0, 0);
    const int64_t t0 = plat::Clock::now();
    std::vector<int> scores;
    for (int hop = 0; hop < 10; ++hop) {
        SCOPED_TRACE(hop);
        awaitChord();
        answerTile(0);
        awaitNext();
        scores.push_back(w->iPlayerScore);
        if (hop == 1) {
            EXPECT_TRUE(w->lblCheer->Visible.get()) << "the cheer on pad 2 at 0 m";
            EXPECT_EQ(w->lblCheer->Text.get(), "That's it!");
        }
        if (hop == 5) { EXPECT_EQ(w->lblCheer->Text.get(), "Keep going!"); }
        draws.push({0});
        click(w->cnvNext);
    }
    // Chord 0 scores 1 x (distance + 1): 1 m after the first crossing, 2 m after the second.
    EXPECT_EQ(scores, (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 11, 13, 15}));
    EXPECT_EQ(w->iCurrentDistance, 2);
    EXPECT_FALSE(w->lblCheer->Visible.get()) << "hidden from 2 m on";
    EXPECT_TRUE(w->cnvChord(1)->Visible.get()) << "the second crossing brings chord 1";
    EXPECT_EQ(w->cnvChord(1)->Backdrop.get(), w->welChord(1)->Image.get());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->cnvPad(i)->Backdrop.get(), imgPadRotate02());
    EXPECT_EQ(w->iFrogPosition, 0);
    EXPECT_EQ(w->KordPlaying[4], 1) << "on the first pad at an even distance the newest chord is asked";
    EXPECT_GT(plat::Clock::now() - t0, 0);
}

TEST_F(LilyvaultPlay, PointsByChordAndDistanceAndTheScoreMask) {
    // Chord 3 at 6 m scores 21; the score panel groups digits.
    modVars::ChordRememberLevel = true;
    modVars::iChordLevelChoice = 3;
    start(3, 3);
    awaitChord();
    answerTile(3);
    awaitNext();
    EXPECT_EQ(w->iPlayerScore, 21);
    w->ScoreAdd(1234 - 21);
    EXPECT_EQ(w->lblScore->Text.get(), "1,234");
}

TEST_F(LilyvaultPlay, AutoPlayAsksTheNextChordByItself) {
    menu("mnuChordAuto");
    start(1, 1);
    awaitChord();
    answerTile(1);
    const int64_t right = plat::Clock::now();
    draws.push({0});
    ASSERT_TRUE(runUntil([&] { return w->KordPlaying[4] != -1 && w->iHopsToGo == 49; }));
    EXPECT_EQ(plat::Clock::now() - right, 600) << "at the landing of a right answer";
    awaitChord();
    answerTile(1); // wrong: chord 0 was asked
    const int64_t wrong = plat::Clock::now();
    ASSERT_TRUE(runUntil([&] { return w->iHopsToGo == 48; }));
    EXPECT_EQ(plat::Clock::now() - wrong, 700);
    ASSERT_TRUE(runUntil([&] { return w->iFrogPosition == 0 && w->tmrFrog->Mode == 0; }));
    const int64_t landed = plat::Clock::now();
    ASSERT_TRUE(runUntil([&] { return w->KordPlaying[4] != -1; }));
    EXPECT_EQ(plat::Clock::now() - landed, 1000) << "1,000 ms after the landing of a wrong answer";
    EXPECT_EQ(w->KordPlaying[4], 1) << "on the first pad at an even distance the newest chord, even after a miss";
}

TEST_F(LilyvaultPlay, TheGlowShowsTheChordsPositionCode) {
    start(45, 0);
    awaitChord();
    struct {
        int chord;
        plat::PicturePtr glow;
    } cases[] = {{25, imgTileGlow7()}, {40, imgTileGlow10()}, {9, imgTileGlow3()},
                 {1, imgTileGlow2()},  {45, imgTileGlow0()},  {36, imgTileGlow6()}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.chord);
        plat::Canvas* tile = w->cnvChord(c.chord);
        w->mouseMove(tile->Left + 20, tile->Top + 20);
        EXPECT_TRUE(w->cnvTileGlow->Visible.get());
        EXPECT_EQ(w->cnvTileGlow->Backdrop.get(), c.glow);
        EXPECT_EQ(w->cnvTileGlow->Left.get(), tile->Left.get());
        EXPECT_EQ(w->cnvTileGlow->Top.get(), tile->Top.get());
        w->mouseMove(5, 590);
        EXPECT_FALSE(w->cnvTileGlow->Visible.get());
    }
    EXPECT_EQ(w->cnvChord(36)->Left.get(), 607);
}

TEST_F(LilyvaultPlay, AHoveredTileShowsItsNameWhole) {
    start(74, 0);
    awaitChord();
    std::vector<QImage> tiles;
    for (int i = 0; i <= 74; ++i) tiles.push_back(w->welChord(i)->Image.get()->image());
    const std::vector<QPoint> names = testsupport::chordNameArea(tiles);
    ASSERT_FALSE(names.empty());
    w->mouseMove(5, 590);
    const QImage plain = w->grab();
    for (int i = 0; i <= 74; ++i) {
        SCOPED_TRACE(i);
        plat::Canvas* tile = w->cnvChord(i);
        w->mouseMove(tile->Left + 23, tile->Top + 30);
        ASSERT_TRUE(w->cnvTileGlow->Visible.get());
        const QImage lit = w->grab();
        const QRect place(tile->Left, tile->Top, 46, 46);
        EXPECT_NE(lit.copy(place), plain.copy(place)) << "the glow shows";
        for (QPoint at : names)
            ASSERT_EQ(lit.pixel(place.topLeft() + at), plain.pixel(place.topLeft() + at)) << at.x() << ", " << at.y();
    }
}

// A lit tile, its glow over it as the window paints them: at each corner of the tile a grab
// shows the glow's edge, as along the tile's sides, and none of the tile's dark frame.
void expectGlowToTheCorners(frmLilyvault* w, const plat::Canvas* tile) {
    ASSERT_TRUE(w->cnvTileGlow->Visible.get());
    EXPECT_EQ(testsupport::strayCornerPixels(w->grab(), QRect(tile->Left, tile->Top, tile->Width, tile->Height),
                                             w->BackColor),
              std::vector<QPoint>{});
}

TEST_F(LilyvaultPlay, TheFirstTileGlowsOutToItsCorners) {
    start(0, 0);
    awaitChord();
    ASSERT_TRUE(runUntil([&] { return w->tmrFlash->Mode == 2 && w->cnvTileGlow->Visible; }, 4000));
    expectGlowToTheCorners(w, w->cnvChord(0));
}

TEST_F(LilyvaultPlay, EveryTileUnderThePointerGlowsOutToItsCorners) {
    start(74, 0);
    awaitChord();
    for (int i = 0; i <= 74; ++i) {
        SCOPED_TRACE(i);
        plat::Canvas* tile = w->cnvChord(i);
        w->mouseMove(tile->Left + 23, tile->Top + 30);
        expectGlowToTheCorners(w, tile);
    }
}

TEST_F(LilyvaultPlay, TheGlowBlinksOverTheOnlyTileUntilThePointerComes) {
    start(0, 0);
    awaitChord();
    ASSERT_TRUE(runUntil([&] { return w->tmrFlash->Mode == 2; }, 4000));
    std::vector<bool> blink;
    for (int i = 0; i < 4; ++i) {
        blink.push_back(w->cnvTileGlow->Visible.get());
        plat::Clock::advance(350);
    }
    EXPECT_EQ(blink, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(w->cnvTileGlow->Backdrop.get(), imgTileGlow0());
    w->mouseMove(w->cnvChord(0)->Left + 10, w->cnvChord(0)->Top + 10);
    EXPECT_EQ(w->tmrFlash->Mode.get(), 0) << "the pointer on tile 0 stops it";
    EXPECT_TRUE(w->cnvTileGlow->Visible.get()) << "the steady hover glow";
}

TEST_F(LilyvaultPlay, StartingDistanceMessagesAndArrows) {
    {
        SCOPED_TRACE("a new player");
        answer(1);
        menu("mnuChordLevel");
        EXPECT_EQ(boxes.back().text,
                  "You must complete a Super Fly Challenge\rbefore starting at a greater distance.\r\rYou need 24 more "
                  "flies!");
        EXPECT_EQ(boxes.back().code, 0);
        click(w->cnvAnswer);
        EXPECT_FALSE(w->cnvLevelArrow(0)->Visible.get()) << "no arrows at level 0";
    }
    modVars::iChordLevel = 3;
    auto arrowsAndChord = [&] {
        return std::make_tuple(w->cnvLevelArrow(0)->Backdrop.get() == imgCArrowLtOff(),
                               w->cnvLevelArrow(1)->Backdrop.get() == imgCArrowRtOff(), w->cnvAnswer->Backdrop.get());
    };
    {
        SCOPED_TRACE("remembered pick 3: three steps down to 0");
        modVars::ChordRememberLevel = true;
        modVars::iChordLevelChoice = 3;
        menu("mnuChordLevel");
        EXPECT_TRUE(w->cnvLevelArrow(0)->Visible.get());
        EXPECT_EQ(arrowsAndChord(), std::make_tuple(false, true, w->welChord(3)->Image.get()));
        for (int pick : {2, 1, 0}) {
            click(w->cnvLevelArrow(0));
            EXPECT_EQ(modVars::iChordLevelChoice, pick);
            EXPECT_EQ(std::get<2>(arrowsAndChord()), w->welChord(pick)->Image.get());
        }
        EXPECT_EQ(arrowsAndChord(), std::make_tuple(true, false, w->welChord(0)->Image.get()));
        pressAt(w->cnvLevelArrow(0), 5, 5);
        EXPECT_EQ(w->pressed(), nullptr) << "a dimmed arrow takes no press";
        releaseAt(w->cnvLevelArrow(0), 5, 5);
        pressAt(w->cnvLevelArrow(1), 5, 5);
        releaseAt(w->cnvLevelArrow(1), 50, 5);
        EXPECT_EQ(modVars::iChordLevelChoice, 0) << "released outside: no step";
        EXPECT_EQ(w->cnvLevelArrow(1)->Backdrop.get(), imgCArrowRtUp());
        click(w->cnvAnswer);
        EXPECT_FALSE(w->cnvLevelArrow(0)->Visible.get()) << "the answer tile closes them";
        EXPECT_FALSE(w->cnvLevelArrow(1)->Visible.get());
    }
    {
        SCOPED_TRACE("not remembered: every step starts from the earned level");
        modVars::ChordRememberLevel = false;
        click(w->cnvAnswer);
        EXPECT_TRUE(w->cnvLevelArrow(0)->Visible.get()) << "the answer tile opens them";
        click(w->cnvLevelArrow(0));
        EXPECT_EQ(modVars::iChordLevelChoice, 2);
        click(w->cnvLevelArrow(0));
        EXPECT_EQ(modVars::iChordLevelChoice, 2);
        click(w->cnvLevelArrow(1));
        EXPECT_EQ(modVars::iChordLevelChoice, 3);
    }
    {
        SCOPED_TRACE("during a game");
        start(3, 0);
        EXPECT_FALSE(w->cnvLevelArrow(0)->Visible.get());
        answer(1);
        menu("mnuChordLevel");
        EXPECT_EQ(boxes.back().text, "Please finish your game\rbefore changing the starting distance.");
        pressAt(w->cnvAnswer, 5, 5);
        EXPECT_EQ(w->pressed(), nullptr) << "the answer tile takes no press during a game";
        releaseAt(w->cnvAnswer, 5, 5);
    }
    menu("mnuLevelRecall");
    EXPECT_TRUE(modVars::ChordRememberLevel);
    EXPECT_TRUE(mnuChords()->item("mnuLevelRecall")->Checked());
}

TEST_F(LilyvaultPlay, HighScoreRows) {
    // A rank dated 0 (a fresh table's) or with a negative score (a table rebuilt from fewer
    // than ten games) holds no game and shows empty; a game played shows even at 0 points.
    struct {
        double date, score, distance;
        const char* s;
        const char* d;
        bool dated;
    } rows[] = {{0, -1, -1, "", "", false},
                {100000, 1234567, 31, "1,234,567", "31 m", true},
                {0, 0, 0, "", "", false},
                {100000, 0, 3, "0", "3 m", true},
                {std::nan(""), 5, 2, "5", "2 m", false}};
    for (auto& r : rows) {
        const auto t = dlgChordScores::rankTexts(r.date, r.score, r.distance);
        EXPECT_EQ(t.score, r.s);
        EXPECT_EQ(t.distance, r.d);
        EXPECT_EQ(t.date.isEmpty(), !r.dated);
    }
    EXPECT_EQ(dlgChordScores::rankTexts(100000, 1, 1).date, plat::Date(100000).LocaleShortDate());
}

TEST_F(LilyvaultPlay, AWholeGameIsRecordedSavedAndShown) {
    chord::setHandoverHook({}); // the real high-score table
    // Chords from a simple rule: always the lowest; two wrong answers along the way.
    const QString stats = plat::Folders::prefFile("QRVVaulterStats");
    const qint64 before = plat::fileLength(stats);
    const std::vector<int> asked = playGame(2, {3, 30});
    EXPECT_EQ(asked.size(), 50u);
    EXPECT_GE(w->iCurrentDistance, 8) << "the pitch stage at 8 m came and went";
    // The leap home, pad by pad, with Next dimmed until the frog is on the near bank.
    EXPECT_EQ(w->cnvNext->Backdrop.get(), imgNoteButOff());
    ASSERT_TRUE(runUntil([&] { return w->iFrogPosition == -1 && w->tmrFrog->Mode == 0; }));
    EXPECT_EQ(w->cnvNext->Backdrop.get(), imgNoteButUp());
    EXPECT_TRUE(w->lblPlay(0)->Visible.get());
    EXPECT_EQ(w->lblPlay(1)->Text.get(), "to restart");
    EXPECT_EQ(w->lblHopsText->Text.get(), "game over");
    EXPECT_FALSE(w->cnvTileGlow->Visible.get());
    EXPECT_FALSE(w->Aktive());

    // The record appended to the statistics file: date, score, distance and the 50 hops.
    const QByteArray file = testsupport::readAll(stats);
    ASSERT_EQ(file.size(), before + 1224);
    const QByteArray rec = file.right(1224);
    EXPECT_GT(dblAt(rec, 0), 3.5e9);
    EXPECT_EQ(dblAt(rec, 1), w->iPlayerScore);
    EXPECT_EQ(dblAt(rec, 2), w->iCurrentDistance);
    EXPECT_EQ(dblAt(rec, 3 + 49), asked.front()) << "slot 49 holds the first hop";
    EXPECT_EQ(dblAt(rec, 3 + 0), asked.back());
    EXPECT_EQ(dblAt(rec, 3 + 50 + 49 - 3), (asked[3] + 1) % 3) << "the wrong answer of hop 4";
    EXPECT_EQ(dblAt(rec, 3 + 100 + 49), w->KordAnswers[49].level);
    // The levels file: flies, level and the top ten with this game first.
    const QByteArray levs = testsupport::readAll(plat::Folders::prefFile("QRVVaulterLevs"));
    ASSERT_EQ(levs.size(), 248);
    EXPECT_EQ(qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(levs.constData() + 4)), 2);
    EXPECT_EQ(dblAt(levs.mid(8), 1), w->iPlayerScore);
    EXPECT_EQ(modScores::iChordTop(0, 1), w->iPlayerScore);

    // High Scores: ten rows; it closes only on a release inside OK.
    bool stayedOpen = false;
    plat::Window::setModalResponder([&](plat::Window* win) {
        auto* d = dynamic_cast<dlgChordScores*>(win);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lblSkor(0)->Text.get(), plat::Format(w->iPlayerScore, "#,###,###"));
        EXPECT_EQ(d->lblDistance(0)->Text.get(), QString::number(w->iCurrentDistance) + " m");
        EXPECT_EQ(d->lblDates(0)->Text.get(), plat::Date(modScores::iChordTop(0, 0)).LocaleShortDate());
        for (int r = 1; r <= 9; ++r) {
            EXPECT_EQ(d->lblDates(r)->Text.get(), "") << "rank " << r << " of a fresh table was never played";
            EXPECT_EQ(d->lblSkor(r)->Text.get(), "") << r;
            EXPECT_EQ(d->lblDistance(r)->Text.get(), "") << r;
        }
        EXPECT_EQ(d->cnvShowy(0)->Backdrop.get(), w->welChord(2)->Image.get());
        d->mousePress(d->cnvOK->Left + 10, d->cnvOK->Top + 10);
        d->mouseRelease(d->cnvOK->Left + 70, d->cnvOK->Top + 10);
        stayedOpen = !d->isClosed();
        d->mousePress(d->cnvOK->Left + 10, d->cnvOK->Top + 10);
        d->mouseRelease(d->cnvOK->Left + 10, d->cnvOK->Top + 10);
    });
    menu("mnuChordScores");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dlgChordScores::existing(), nullptr);

    // The next game starts afresh.
    click(w->cnvNext);
    EXPECT_TRUE(w->bGameOn);
    EXPECT_EQ(w->iHopsToGo, 50);
    EXPECT_EQ(w->lblHopsText->Text.get(), "hops");
}

TEST_F(LilyvaultPlay, HighScoresAndStatisticsHandOverOnlyWhenThereIsSomethingToShow) {
    menu("mnuChordScores");
    EXPECT_EQ(handovers[chord::Handover::HighScores], 1);
    answer(2);
    menu("mnuChordStats");
    answer(1);
    answer(1);
    menu("mnuChordStats");
    EXPECT_EQ(boxes.back().text, "You have not yet played any games.");
    EXPECT_EQ(handovers[chord::Handover::ChordStats], 0) << "cancelled, then no games";
    EXPECT_TRUE(w->Visible());
    testsupport::writeAll(plat::Folders::prefFile("QRVVaulterStats"), QByteArray(1224, '\0') + gameRecord(3.8e9));
    answer(1);
    menu("mnuChordStats");
    EXPECT_EQ(handovers[chord::Handover::ChordStats], 1);
    EXPECT_FALSE(w->Visible()) << "the statistics take over";
    EXPECT_EQ(handovers[chord::Handover::HighScores], 1);
}

TEST_F(LilyvaultPlay, ChordStatisticsLoadsTheRecordsFirst) {
    chord::setHandoverHook({}); // the real statistics window
    answer(2);
    menu("mnuChordStats");
    EXPECT_EQ(boxes.back().text, "Click OK to load the statistics screen.\nThis may take a few moments.");
    EXPECT_EQ(boxes.back().code, 65);
    EXPECT_EQ(boxes.back().title, "Lilyvault");
    answer(1);
    answer(1);
    menu("mnuChordStats");
    EXPECT_EQ(boxes.back().text, "You have not yet played any games.");
    EXPECT_EQ(boxes.back().over, w) << "just after the first box closed";
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(frmChordStats::existing(), nullptr);

    // A played game: the statistics window takes over and Return hands back.
    testsupport::writeAll(plat::Folders::prefFile("QRVVaulterStats"), QByteArray(1224, '\0') + gameRecord(3.8e9));
    answer(1);
    menu("mnuChordStats");
    EXPECT_EQ(modScores::dChordStats.UBound(1), 1) << "every record loaded";
    frmChordStats* stats = frmChordStats::existing();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->Visible());
    EXPECT_EQ(stats->Title(), "Lilyvault Statistics");
    EXPECT_FALSE(w->Visible());
    stats->keyDown(plat::Chr(13));
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(stats->isClosed());
}

// A request to quit at any point of the statistics command over games that all fall in its
// first range (the read, the table built from it, the counting of every game): no window of
// part of the games opens, the game window stays, and no file changes. Without a request every
// game counts.
TEST_F(LilyvaultPlay, AQuitRequestAtAnyPointOfTheStatisticsCommandShowsNothing) {
    chord::setHandoverHook({});  // the real statistics window
    constexpr int kGames = 1500; // a day and a night of them, 75,000 hops
    const QString kAll = "750";  // every game, each of score 0 counting as half a game
    QByteArray stats(1224, '\0');
    for (int g = 0; g < kGames; ++g) stats += gameRecord(3.8e9 + 60 * g);
    testsupport::writeAll(plat::Folders::prefFile("QRVVaulterStats"), stats);
    const auto files = testsupport::folderFiles(prefs());
    int stops = 0, afterTheRead = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        modScores::dChordStats = modVars::DblArray3(0, 3, 49);
        answer(1);
        testsupport::QuitAt quit(at);
        menu("mnuChordStats");
        if (!quit.came()) break;
        ++stops;
        if (modScores::dChordStats.UBound(1) == kGames) ++afterTheRead;
        // The window opens only when the request came after all was counted.
        const frmChordStats* shown = frmChordStats::existing();
        if (shown && !shown->isClosed()) { EXPECT_EQ(shown->lblNumGames->Text.get(), kAll); }
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(testsupport::folderFiles(prefs()), files);
        plat::flushClosedWindows();
        ASSERT_LT(at, 100) << "the command never ends";
    }
    EXPECT_GT(afterTheRead, 3) << "the counting checks as it goes";
    EXPECT_GT(stops, afterTheRead) << "and so does the read";
    frmChordStats* shown = frmChordStats::existing();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->lblNumGames->Text.get(), kAll);
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(testsupport::folderFiles(prefs()), files);
}

TEST_F(LilyvaultPlay, TheStatisticsWindowCountsTheGamesThisWindowRecorded) {
    chord::setHandoverHook({}); // the real statistics window
    // A new player: the statistics file holds its starting record only.
    const std::vector<int> asked = playGame(2, {3});
    const int score = w->iPlayerScore, distance = w->iCurrentDistance;
    ASSERT_TRUE(runUntil([&] { return w->iFrogPosition == -1 && w->tmrFrog->Mode == 0; }));
    answer(1);
    menu("mnuChordStats");
    frmChordStats* stats = frmChordStats::existing();
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(w->Visible());
    // The file holds the starting record and the game just played; only the game is counted.
    EXPECT_EQ(modScores::dChordStats.UBound(1), 1);
    EXPECT_EQ(modScores::dChordStats(0, 0, 0), 0);
    EXPECT_EQ(stats->drpDateBound(0)->ListCount(), 1) << "the game's day alone";
    EXPECT_EQ(stats->lblNumGames->Text.get(), "1");
    EXPECT_EQ(stats->lblHighestScore->Text.get(), plat::Format(score, "###,###,###"));
    EXPECT_EQ(stats->lblDistance->Text.get(), QString::number(distance) + " m");
    int answers = 0;
    for (const auto& row : stats->ChordErrors)
        for (int n : row) answers += n;
    EXPECT_EQ(answers, 50);
    const int missed = asked[3], named = (missed + 1) % 3;
    EXPECT_EQ(stats->ChordConfusions[size_t(missed)][size_t(named)], 1) << "the wrong answer of hop 4";
    EXPECT_EQ(stats->iRecQty, w->KordAnswers[0].level + 1) << "a bar for every chord the game reached";

    // Back to the game, which records a second game the next opening counts as well.
    testsupport::key(stats, plat::Chr(13));
    EXPECT_TRUE(w->Visible());
    plat::flushClosedWindows();
    playGame(0, {});
    ASSERT_TRUE(runUntil([&] { return w->iFrogPosition == -1 && w->tmrFrog->Mode == 0; }));
    answer(1);
    menu("mnuChordStats");
    stats = frmChordStats::existing();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(modScores::dChordStats.UBound(1), 2) << "the starting record and both games";
    EXPECT_EQ(stats->lblNumGames->Text.get(), "2");
    testsupport::key(stats, plat::Chr(13));
}

TEST_F(LilyvaultPlay, AFailedSaveIsToldAndTheRecordKept) {
    draw::setDrawSource([](int lo, int) { return lo; });
    QFile::remove(plat::Folders::prefFile("QRVVaulterLevs"));
    QDir(prefs()).mkdir("QRVVaulterLevs");
    start(0);
    w->iHopsToGo = 1;
    awaitChord();
    answer(1);
    answerTile(0);
    awaitNext();
    EXPECT_FALSE(w->bGameOn);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "Your game could not be saved to disk.");
    EXPECT_EQ(modScores::dChordStats(modScores::dChordStats.UBound(1), 0, 1), w->iPlayerScore);
}

// Another copy holding the statistics file's lock at a game's end: the save gives up after a
// moment, the player is told the game will be saved with the next, the game goes on, and the
// next game's save puts both games down.
TEST_F(LilyvaultPlay, AGameEndWhileAnotherCopyHoldsTheFileIsToldAndSavedWithTheNext) {
    draw::setDrawSource([](int lo, int) { return lo; });
    const QString stats = plat::Folders::prefFile("QRVVaulterStats");
    const qint64 before = plat::fileLength(stats);
    auto playOne = [&] {
        start(0);
        w->iHopsToGo = 1;
        awaitChord();
        answerTile(0);
        awaitNext();
        EXPECT_FALSE(w->bGameOn);
        ASSERT_TRUE(runUntil([&] { return w->iFrogPosition == -1 && w->tmrFrog->Mode == 0; }));
    };
    {
        appendtest::LockWait wait(100);
        appendtest::LockHolder other(stats);
        answer(1);
        playOne();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.back().text, "Your game could not be saved to disk yet. It will be saved with your next game.");
        EXPECT_EQ(plat::fileLength(stats), before);
    }
    playOne();
    EXPECT_EQ(boxes.size(), 1u) << "told once";
    EXPECT_EQ(plat::fileLength(stats), before + 2 * 1224) << "both games, once each";
}

TEST_F(LilyvaultPlay, AGameAfterAChallengeFromTheStartingRecordIsAppended) {
    // The starting record and a challenge's two halves, as a first challenge leaves the table.
    auto& table = modScores::dChordStats;
    table.resize(2, 3, 49);
    table.fill(0);
    for (int r : {1, 2}) {
        table(r, 0, 0) = 3.8e9;
        table(r, 0, 2) = 8;
        table(r, 1, 0) = 10 + r;
    }
    w->iPlayerScore = 70;
    w->iCurrentDistance = 4;
    w->ChordStatsAdd();
    ASSERT_EQ(table.UBound(1), 3) << "the game is a record of its own";
    EXPECT_EQ(table(2, 1, 0), 12) << "the challenge's second half is kept";
    EXPECT_EQ(table(3, 0, 1), 70);
}

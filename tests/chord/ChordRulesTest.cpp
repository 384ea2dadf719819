// The chord game's rules on their own: chords in play, the draw from scripted numbers, answer
// keys, the gates, the frog's leap, points, flies, the challenge, the top ten and the pitch stage.
#include "ScriptedDraws.h"
#include "chord/ChordRules.h"
#include <gtest/gtest.h>

using namespace chord;
using testsupport::ScriptedDraws;

namespace {
// Twelve display states as text, pitch class 0 first: "n" normal, "l" lit, "o" off.
std::string states(const std::array<PitchState, 12>& s) {
    // Whatever is neither Normal nor Lit becomes "o", which mirrors fromText, where any character
    // but "n" and "l" means Off.
    std::string out;
    for (PitchState p : s) out += p == PitchState::Normal ? 'n' : p == PitchState::Lit ? 'l' : 'o';
    return out;
}
std::array<PitchState, 12> fromText(const char* t) {
    std::array<PitchState, 12> s{};
    // Reads twelve characters without looking for the end of the text, so a shorter literal must
    // not be passed.
    for (int i = 0; i < 12; ++i)
        s[i] = t[i] == 'n' ? PitchState::Normal : t[i] == 'l' ? PitchState::Lit : PitchState::Off;
    return s;
}
std::vector<Hop> hops(int n, int played, int answered) { return std::vector<Hop>(size_t(n), Hop{played, answered, 0}); }
} // namespace

TEST(ChordRules, ChordsInPlayAndStartingLevel) {
    struct {
        int distance, level;
    } levels[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {10, 5}, {148, 74}, {149, 74}, {150, 74}, {400, 74}};
    // The level is half the distance rounded down and held to 74, the last chord: 3 gives 1, 149
    // gives 74, and 400 stays at 74 instead of 200.
    for (auto& c : levels) EXPECT_EQ(actualLevel(c.distance), c.level) << c.distance;
    EXPECT_EQ(levelChord(71), 71);
    EXPECT_EQ(levelChord(75), 74);

    struct {
        const char* what;
        bool challenge, remember;
        int pick, earned, start;
    } starts[] = {
        {"remembered pick", false, true, 3, 5, 3},
        {"earned level when the pick is not remembered", false, false, 3, 5, 5},
        {"a challenge starts one above whatever the pick", true, true, 0, 5, 6},
        {"a stored pick above the earned level is held to it", false, true, 9, 5, 5},
        {"a negative pick starts at 0", false, true, -2, 5, 0},
    };
    // The expected start is the earned level plus one in a challenge, otherwise the remembered
    // pick held between 0 and the earned level, or the earned level itself when picks are not
    // remembered.
    for (auto& c : starts) EXPECT_EQ(startingLevel(c.challenge, c.remember, c.pick, c.earned), c.start) << c.what;

    struct {
        int step;
        bool remember;
        int pick, earned, result;
    } picks[] = {
        {-1, true, 3, 3, 2},  {-1, true, 0, 3, 0}, {1, true, 3, 3, 3},
        {-1, false, 0, 3, 2}, {1, false, 0, 3, 3}, // without the option every step starts from the earned level
        {0, true, 9, 3, 3},                        // a stored pick above the earned level
    };
    // The result stays between 0 and the earned level: a step down from 0 remains 0, and a step up
    // from 3 with 3 earned remains 3.
    for (auto& c : picks)
        EXPECT_EQ(steppedPick(c.step, c.remember, c.pick, c.earned), c.result) << c.step << " " << c.pick;

    // The frame is the remainder by ten, so 23 pads show frame 3.
    EXPECT_EQ(padFrame(9), 9);
    EXPECT_EQ(padFrame(10), 0);
    EXPECT_EQ(padFrame(23), 3);
}

// The newest chord on the first pad comes before a missed chord, and a missed chord that is still
// in play comes back without any draw. Only in the last 25 hops, outside a challenge and at a high
// enough level, does a die from 1 to 100 first choose between the older and the newest part of the
// chords; a second draw then picks within that part.
TEST(ChordRules, TheDraw) {
    struct Case {
        const char* what;
        DrawState s;
        // The numbers the scripted source hands out, in order. An empty list means the chord must
        // be chosen without drawing.
        std::initializer_list<int> draws;
        int chord;
        // Whether the pending miss is used up. That is also so when the missed chord is not asked
        // again: at distance 4 only chords 0 to 2 are in play, so a missed 40 is drawn over and
        // still dropped. In a challenge the miss is left pending.
        bool consumed;
        // The lower and upper bound of each draw. Checking them catches a wrong range even where
        // the scripted number would give the right chord.
        std::vector<std::pair<int, int>> asked;
    };
    // clang-format off
    const Case cases[] = {
        {"plain draw over the chords in play", {.distance = 9, .hopsToGo = 30}, {3}, 3, false, {{0, 4}}},
        {"level 10 in the last hops is still plain", {.distance = 20, .hopsToGo = 5}, {7}, 7, false, {{0, 10}}},
        {"the missed chord again", {.distance = 9, .hopsToGo = 30, .badAnswer = true, .missedChord = 2}, {}, 2, true, {}},
        {"a miss from a greater distance is drawn over", {.distance = 4, .hopsToGo = 50, .badAnswer = true, .missedChord = 40}, {1}, 1, true, {{0, 2}}},
        {"a challenge draws afresh after a miss", {.distance = 9, .hopsToGo = 30, .challenge = true, .badAnswer = true, .missedChord = 2}, {4}, 4, false, {{0, 4}}},
        {"level 20: a die of 35 picks the newest part", {.distance = 40, .hopsToGo = 25}, {35, 15}, 15, false, {{1, 100}, {13, 20}}},
        {"level 20: a die of 34 picks the older part", {.distance = 40, .hopsToGo = 25}, {34, 12}, 12, false, {{1, 100}, {0, 12}}},
        {"level 25: 75 percent from 18 on", {.distance = 50, .hopsToGo = 1}, {26, 18}, 18, false, {{1, 100}, {18, 25}}},
        {"level 61: 85 percent from 51 on", {.distance = 122, .hopsToGo = 10}, {15, 50}, 50, false, {{1, 100}, {0, 50}}},
        {"26 hops to go is not weighted", {.distance = 40, .hopsToGo = 26}, {2}, 2, false, {{0, 20}}},
        {"a challenge is never weighted", {.distance = 40, .hopsToGo = 10, .challenge = true}, {2}, 2, false, {{0, 20}}},
        {"the newest chord on the first pad at an even distance", {.distance = 8, .hopsToGo = 30, .frogPosition = 0}, {1}, 4, false, {{0, 4}}},
        {"... even right after a miss", {.distance = 8, .hopsToGo = 30, .frogPosition = 0, .badAnswer = true, .missedChord = 1}, {}, 4, true, {}},
        {"... not at an odd distance", {.distance = 9, .hopsToGo = 30, .frogPosition = 0}, {1}, 1, false, {{0, 4}}},
        {"... not on the near bank", {.distance = 8, .hopsToGo = 50, .frogPosition = -1}, {1}, 1, false, {{0, 4}}},
        {"... not in a challenge", {.distance = 8, .hopsToGo = 30, .frogPosition = 0, .challenge = true}, {1}, 1, false, {{0, 4}}},
        {"distances past 148 m draw from chords 0..74", {.distance = 160, .hopsToGo = 40}, {74}, 74, false, {{0, 74}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        ScriptedDraws d(c.draws);
        // Passed by reference so that the ranges asked for are recorded in d itself; a copy would
        // leave d.asked() empty.
        const ChordPick p = chooseChord(c.s, std::ref(d));
        EXPECT_EQ(p.chord, c.chord) << c.what;
        EXPECT_EQ(p.missConsumed, c.consumed) << c.what;
        // On the first pad at distance 8 the draw over 0 to 4 is still made and gives 1, though
        // chord 4 is returned. The number of draws therefore matters as much as the result.
        EXPECT_EQ(d.asked(), c.asked) << c.what;
        EXPECT_TRUE(d.empty()) << c.what;
    }
}

TEST(ChordRules, AnswerKeys) {
    // One key for each chord from 0 to 74. Those not set below stay empty and must not match.
    std::vector<QString> keys(75);
    keys[0] = "q";
    keys[1] = "w";
    keys[2] = "w";
    keys[3] = "";
    keys[46] = "u";
    keys[54] = "Q";
    keys[74] = " ";
    EXPECT_EQ(chordForKey("q", keys, 74), 0);
    EXPECT_EQ(chordForKey("Q", keys, 74), 54) << "case counts";
    EXPECT_EQ(chordForKey("w", keys, 74), 1) << "the lower chord wins";
    // The last argument is the highest chord in play, itself included. With 53, chord 54's "Q" is
    // out of reach, and the search must not fall back to the "q" of chord 0.
    EXPECT_EQ(chordForKey("Q", keys, 53), -1) << "a key beyond the chords in play";
    EXPECT_EQ(chordForKey(" ", keys, 74), 74);
    EXPECT_EQ(chordForKey("", keys, 74), -1) << "an emptied key matches nothing";
    EXPECT_EQ(chordForKey("quick", keys, 74), 0) << "the first character decides";

    // Pitch keys differ from chord keys in two ways: case is ignored, and all matching pitches
    // come back in ascending order instead of the lowest match alone.
    std::vector<QString> pitch = {" ", "U", "J", "I", "K", "L", "O", ";", "E", "D", "R", "F"};
    EXPECT_EQ(pitchesForKey("u", pitch), std::vector<int>{1}) << "case ignored";
    EXPECT_EQ(pitchesForKey(" ", pitch), std::vector<int>{0});
    pitch[5] = "u";
    EXPECT_EQ(pitchesForKey("U", pitch), (std::vector<int>{1, 5})) << "every match is tried";
    pitch[2] = "";
    EXPECT_TRUE(pitchesForKey("x", pitch).empty());
}

TEST(ChordRules, AnswerGateAndNextButton) {
    // The baseline in which answers are open. Most cases below change one condition of it; leaving
    // chordAsked out means that no chord has been asked.
    const AnswerGate open{.gameOn = true, .frogPosition = 2, .chordAsked = 7};
    EXPECT_TRUE(answersOpen(open));
    struct {
        const char* what;
        AnswerGate g;
        // The two results are separate: with no game on, or on pad 4 with no chord asked, answers
        // are closed and Next still acts.
        bool open, next;
    } cases[] = {
        {"no game", {.frogPosition = 2, .chordAsked = 7}, false, true},
        {"near bank", {.gameOn = true, .frogPosition = -1, .chordAsked = 7}, false, false},
        {"far bank", {.gameOn = true, .frogPosition = 6, .chordAsked = 7}, false, false},
        {"last pad outside a challenge", {.gameOn = true, .frogPosition = 5, .chordAsked = 7}, false, false},
        {"last pad in a challenge",
         {.gameOn = true, .frogPosition = 5, .challenge = true, .chordAsked = 7},
         true,
         true},
        {"leap ordered", {.gameOn = true, .frogPosition = 2, .frogHop = true, .chordAsked = 7}, false, false},
        {"in the air", {.gameOn = true, .frogPosition = 2, .chordAsked = 7, .frogInAir = true}, false, false},
        {"pitch stage", {.gameOn = true, .frogPosition = 2, .chordAsked = 7, .pitchOn = true}, false, false},
        {"no chord asked on pad 4: Next asks one", {.gameOn = true, .frogPosition = 4}, false, true},
        {"no chord asked on pad 5", {.gameOn = true, .frogPosition = 5}, false, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(answersOpen(c.g), c.open) << c.what;
        EXPECT_EQ(nextButtonActs(c.g, false), c.next) << c.what;
        EXPECT_FALSE(nextButtonActs(c.g, true)) << c.what << ": a disabled Next never acts";
    }
}

TEST(ChordRules, LeapAndPoints) {
    // Forward: +5, +15, +30, +80, +135 from the start; 20 pixels up at frame 3.
    int x = 0, y = 0, top = 0;
    std::vector<int> lefts;
    for (int frame = 0; frame <= 5; ++frame) {
        // The steps add 5, 10, 15, 50 and 55 pixels, and the vertical ones cancel out by the last
        // frame, so the frog lands at the height it left.
        const LeapStep s = leapStep(frame, 1);
        x += s.dx;
        y += s.dy;
        top = std::min(top, y);
        // Frame 0 is added to the position but not listed, so the list begins with the place after
        // frame 1.
        if (frame) lefts.push_back(x);
    }
    EXPECT_EQ(lefts, (std::vector<int>{5, 15, 30, 80, 135}));
    EXPECT_EQ(top, -20);
    EXPECT_EQ(y, 0);
    // A leap back mirrors the forward one: frame 4 moves from 30 to 80 forward, hence -50 here.
    EXPECT_EQ(leapStep(4, -1).dx, -50);

    struct {
        int played, distance;
        bool forward;
        // The forward rows equal the first number times the distance plus one, with at least 1
        // point: 12 * 26 = 312, while 0 at distance 0 gives 1 instead of 0. A hop back gives
        // nothing.
        int points;
    } cases[] = {
        {0, 0, true, 1}, {3, 6, true, 21}, {12, 25, true, 312}, {4, 9, true, 40}, {12, 25, false, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(hopPoints(c.played, c.distance, c.forward), c.points) << c.played << "@" << c.distance;
}

TEST(ChordRules, FliesAndTheChallenge) {
    auto game = [](int wrongLow, int wrongHigh, int earned) {
        // All 50 hops start out right, and some are then overwritten by wrong ones that answer
        // chord 0. The first group takes the slots from 0 and the second those from 20, so they
        // stay apart up to 20 low and 30 high misses.
        std::vector<Hop> h = hops(50, 1, 1);
        for (int i = 0; i < wrongLow; ++i) h[size_t(i)] = {earned + 1, 0, 0};
        for (int i = 0; i < wrongHigh; ++i) h[size_t(20 + i)] = {earned + 2, 0, 0};
        return h;
    };
    // Misses on chord 4, the earned level 3 plus one, count, and two are still allowed. Chord 5
    // lies beyond that, which is why ten misses on it change nothing further down.
    EXPECT_TRUE(earnsFly(game(2, 0, 3), 3, 3)) << "two counted misses";
    EXPECT_FALSE(earnsFly(game(3, 0, 3), 3, 3)) << "a third counted miss";
    EXPECT_TRUE(earnsFly(game(2, 10, 3), 5, 3)) << "misses above the earned level + 1 do not count";
    EXPECT_FALSE(earnsFly(game(0, 0, 3), 2, 3)) << "ending below the earned level";

    // A challenge is 100 hops and 25 pitch answers. One wrong hop and one failed pitch leave 123
    // right out of 125, exactly enough to pass.
    std::vector<Hop> h = hops(100, 4, 4);
    std::vector<bool> pitch(25, true);
    h[3].answered = 5;
    pitch[7] = false;
    ChallengeResult r = judgeChallenge(h, pitch);
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.total, 125);
    EXPECT_EQ(challengeMessage(r, 1), "Congratulations!\r\rYou may now begin your game at 2 meters.");
    // A passed challenge raises the level by one, up to the last chord's.
    for (auto [from, to] : {std::pair{0, 1}, {73, 74}, {74, 74}, {2147483647, 74}})
        EXPECT_EQ(raisedLevel(from), to) << from;
    // A third mistake brings the count to 122, one below the limit.
    h[9].answered = 0;
    r = judgeChallenge(h, pitch);
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(challengeMessage(r, 0), "You got 122.\rYou need 123.\r\rTry again soon!");

    EXPECT_EQ(startingDistanceRefusal(true, 4, 0), "Please finish your game\rbefore changing the starting distance.");
    // The missing flies are 24 less the last argument. With all 24 present that sentence is
    // dropped, and an empty text means the change is not refused.
    EXPECT_EQ(
        startingDistanceRefusal(false, 0, 0),
        "You must complete a Super Fly Challenge\rbefore starting at a greater distance.\r\rYou need 24 more flies!");
    EXPECT_EQ(startingDistanceRefusal(false, 0, 24),
              "You must complete a Super Fly Challenge\rbefore starting at a greater distance.");
    EXPECT_EQ(startingDistanceRefusal(false, 1, 3), "");
}

TEST(ChordRules, TopTen) {
    std::array<TopEntry, 10> top{};
    // Scores run from 100 down to 10, and each entry's date is its own index, so an entry can be
    // recognised after it has moved.
    for (int i = 0; i < 10; ++i) top[size_t(i)] = {double(i), double(100 - 10 * i), 2};
    // A new score has to beat the last one; 10 against 10 stays out and leaves the table as it
    // was.
    EXPECT_FALSE(enterTopTen(top, {50, 10, 4})) << "equal to rank 9 does not enter";
    EXPECT_TRUE(enterTopTen(top, {51, 11, 4}));
    EXPECT_EQ(top[9].score, 11);
    // The table is now 100, 90, 80 and so on to 20, then 11. The new 80 goes in behind the old
    // one, all below move down a place, and 11 drops out, which leaves 20 last.
    EXPECT_TRUE(enterTopTen(top, {52, 80, 6}));
    EXPECT_EQ(top[2].score, 80);
    EXPECT_EQ(top[2].date, 2) << "an older game with the same score ranks first";
    EXPECT_EQ(top[3].date, 52);
    EXPECT_EQ(top[3].distance, 6);
    EXPECT_EQ(top[9].score, 20);

    std::array<TopEntry, 10> fresh{};
    // The empty places hold a score of 0, so the same strict comparison keeps a game without
    // points out.
    EXPECT_FALSE(enterTopTen(fresh, {1, 0, 0})) << "a score of 0 does not enter a fresh table";
    EXPECT_TRUE(enterTopTen(fresh, {1, 3, 0}));
    EXPECT_EQ(fresh[0].score, 3);

    // Converting a double that is not a number or is out of range to int is undefined in C++, so
    // such values need a fixed result: 0 for NaN, and the second argument for 1e12.
    EXPECT_EQ(toInt32(std::nan("")), 0);
    EXPECT_EQ(toInt32(1e12, -1), -1);
    EXPECT_EQ(toInt32(-1), -1);
}

TEST(ChordRules, FrameSlide) {
    // Lowered, the frame is centred: (595 - 336) / 2 rounds down to 129. Raised, its top is its
    // own height plus 5 pixels above the edge.
    const int down = frameDownTop(595, 336), up = frameUpTop(336);
    EXPECT_EQ(down, 129);
    EXPECT_EQ(up, -341);
    std::vector<int> tops;
    int top = up;
    // The step starts out as not arrived, so the loop runs at least once, and it ends only when
    // frameStep reports arrival.
    for (FrameStep s{}; !s.arrived;) {
        s = frameStep(top, down, true);
        top = s.top;
        tops.push_back(top);
    }
    // Each step covers a third of the way left, rounded down, but at least 15 pixels. From -341 to
    // 129 that is 470 / 3 = 156, giving -185. At 87 a third of 42 would be 14, so 15 is used, and
    // the last 12 pixels end exactly on the target.
    EXPECT_EQ(tops, (std::vector<int>{-185, -81, -11, 35, 66, 87, 102, 117, 129}));
    tops.clear();
    for (FrameStep s{}; !s.arrived;) {
        s = frameStep(top, up, false);
        top = s.top;
        tops.push_back(top);
    }
    EXPECT_EQ(tops, (std::vector<int>{-27, -131, -201, -247, -278, -299, -314, -329, -341}));
}

TEST(ChordRules, PitchQueue) {
    // Level 30: 4..29; a neighbour equal to the one before is drawn again.
    ScriptedDraws d{5, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4};
    // The two repeated 5s are drawn again, so fourteen scripted numbers fill twelve entries.
    const auto q = drawPitchQueue(30, false, std::ref(d));
    EXPECT_EQ(q, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4}));
    // Redraws must keep to the same range as first draws.
    for (auto [lo, hi] : d.asked()) {
        EXPECT_EQ(lo, 4);
        EXPECT_EQ(hi, 29);
    }

    // A one-chord range runs out of redraws: 31 draws per entry after the first.
    int draws = 0;
    // With only chord 0 to draw, each neighbour is equal. The limit on redraws keeps this from
    // looping forever: after the first draw and 30 more the repeat is accepted, so all 25 entries
    // are still filled.
    const auto single = drawPitchQueue(1, true, [&](int lo, int hi) {
        ++draws;
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 0);
        return 0;
    });
    EXPECT_EQ(single.size(), 25u);
    EXPECT_EQ(draws, 1 + 24 * 31);
}

TEST(ChordRules, PitchSounds) {
    const ChordNotes ceg{60, 64, 67, 0, 0};
    struct {
        int p, note;
    } cases[] = {{0, 60}, {4, 64}, {7, 67}, {2, 62}, {11, 59}};
    // pitchOctave returns the offset to add to the pitch class. A tone of the chord must sound at
    // the chord's own height, while others fall close by: 2 becomes 62, and 11 becomes 59, just
    // below C.
    for (auto& c : cases) EXPECT_EQ(pitchOctave(c.p, ceg) + c.p, c.note) << c.p;
    const ChordNotes gbd{67, 71, 74, 0, 6};
    // Tones of one chord can need different offsets: D takes 72 and B takes 60.
    EXPECT_EQ(pitchOctave(2, gbd) + 2, 74);
    EXPECT_EQ(pitchOctave(11, gbd) + 11, 71);

    // The entered pitches are compared with the notes' pitch classes in order, and -1 marks an
    // unused fourth place. Note 74 is entered as 2, its remainder by 12.
    EXPECT_TRUE(pitchTryRight({0, 4, 7, -1}, ceg));
    EXPECT_FALSE(pitchTryRight({4, 0, 7, -1}, ceg)) << "the chord's own order";
    EXPECT_TRUE(pitchTryRight({7, 11, 2, 5}, ChordNotes{67, 71, 74, 77, 9}));
    // An index, not a count: the fourth note is 0, so the last tone of a triad is 2.
    EXPECT_EQ(lastTone(ceg), 2);

    struct {
        int tries, points;
    } scores[] = {{1, 10}, {2, 5}, {7, 1}, {8, 1}};
    // The points are divided by the number of tries in whole numbers: 10 / 2 = 5 and 10 / 7 = 1.
    for (auto& s : scores) EXPECT_EQ(pitchPoints(10, s.tries), s.points);
}

TEST(ChordRules, PitchStatesAndTheHint) {
    const ChordNotes ceg{60, 64, 67, 0, 0};
    const auto all = fromText("oooooooooooo");
    // Switching the pitches off clears a lit one too, whatever states came in.
    EXPECT_EQ(states(pitchSwap(false, true, 1, -1, ceg, fromText("nnnnlnnnnnnn")).state), "oooooooooooo");
    EXPECT_EQ(states(pitchSwap(true, true, 2, -1, ceg, all).state), "nnnnnnnnnnnn");
    // Entering a pitch while tries stands at 1 lights it and leaves the count alone, so right
    // entries on the first try cost nothing.
    PitchSwap lit = pitchSwap(true, false, 1, 4, ceg, fromText("nnnnnnnnnnnn"));
    EXPECT_EQ(states(lit.state), "nnnnlnnnnnnn");
    EXPECT_EQ(lit.tries, 1);

    // The second wrong try: every pitch dimmed but the first tone, then one tone per entry.
    PitchSwap s = pitchSwap(true, true, 3, 9, ceg, fromText("nnnnnnnnnnnn"));
    EXPECT_EQ(states(s.state), "nooooooooooo");
    EXPECT_EQ(s.tries, 4);
    s = pitchSwap(true, false, s.tries, 0, ceg, s.state); // C entered: E shows
    EXPECT_EQ(states(s.state), "oooonooooooo");
    s = pitchSwap(true, false, s.tries, 4, ceg, s.state); // E entered: G shows
    EXPECT_EQ(states(s.state), "ooooooonoooo");
    s = pitchSwap(true, false, s.tries, 7, ceg, s.state); // G entered: one past the last tone
    EXPECT_EQ(states(s.state), "nooooooooooo");
    // The hinted entries count as tries as well, so 4 has become 7 and the chord is worth only 10
    // / 7 = 1 point.
    EXPECT_EQ(s.tries, 7);
    EXPECT_EQ(pitchPoints(10, s.tries), 1);

    // From the fourth try a lit pitch keeps its picture.
    s = pitchSwap(true, true, 4, -1, ceg, fromText("nnnnlnnnnnnn"));
    // Unlike the call that begins with 3 tries, this one dims the first tone as well; only the lit
    // pitch remains.
    EXPECT_EQ(states(s.state), "oooolooooooo");
}

TEST(ChordRules, WheelSlots) {
    std::vector<int> ccw3, cw11;
    // Pitches wrap round at twelve both ways: slot 4 counted down from 3 is 11, and slot 1 counted
    // up from 11 is 0.
    for (int slot = 0; slot < 5; ++slot) ccw3.push_back(wheelPitch(slot, 3, true));
    for (int slot = 0; slot < 3; ++slot) cw11.push_back(wheelPitch(slot, 11, false));
    EXPECT_EQ(ccw3, (std::vector<int>{3, 2, 1, 0, 11}));
    EXPECT_EQ(cw11, (std::vector<int>{11, 0, 1}));
    EXPECT_EQ(kWheelSlots[0].x + 29, 168) << "slot 0 is centred over the frame";
    // Slots 3 and 9 face each other across the wheel, so their distance is twice its radius.
    EXPECT_EQ(kWheelSlots[3].x - kWheelSlots[9].x, 2 * 129);
}

TEST(ChordRules, ChordNames) {
    // A fourth note of 0 means there is none and adds nothing to the text. Octaves do not show,
    // and a black key is given with both its sharp and its flat name.
    EXPECT_EQ(chordNames({60, 64, 67, 0}), "C E G");
    EXPECT_EQ(chordNames({67, 71, 74, 77}), "G B D F");
    EXPECT_EQ(chordNames({61, 66, 70, 0}), "C# / Db F# / Gb A# / Bb");
}

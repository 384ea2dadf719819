// The benchmark run in its window: what each kind sounds and when, Play Next refused while an
// item is presented, order-sensitive scoring, whole runs stored and restarted, a failed save,
// a kind command during an open item, and leaving mid-cadence.
#include "BenchmarkFixture.h"
#include "shared/ByteBuilder.h"
#include <QDir>
#include <QFile>
#include <random>

using namespace testsupport;

namespace {

using Notes = std::vector<std::string>;
using Bytes = testsupport::ByteBuilder;

// The cadence 0, 1, 2, 0 on a key at period p, as the note player hears it.
Notes cadenceOn(int key, int p) {
    // Semitone offsets from the key, lowest note first. The third chord dips to -1, the leading
    // note under the key, so on key 60 it is 59, 62, 67.
    const int chords[4][3] = {{0, 4, 7}, {0, 5, 9}, {-1, 2, 7}, {0, 4, 7}};
    Notes n;
    // The three notes of a chord share one start time, and the lists are compared as ordered
    // vectors, so this order has to match the order in which the player receives the notes. With
    // key 60 and period 1250 the second chord gives 60@1250, 65@1250, 69@1250.
    for (int c = 0; c < 4; ++c)
        for (int o : chords[c]) n.push_back(std::to_string(key + o) + "@" + std::to_string(c * p));
    return n;
}
// Takes the left list by value so it can be extended and returned, which lets a case write its
// expected notes as a cadence plus the test notes after it.
Notes operator+(Notes a, const Notes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adds nothing to the fixture; it gives these tests their suite name and serves as the base of the
// parameterised whole-run suite below.
class BenchmarkRun : public BenchmarkPlay {};

// A class c is the interval of c + 1 semitones above the key: class 4 on key 60 sounds 65, and
// class 11 on key 53 sounds the octave, 65. With a cadence the chords fall on periods 0 to 3,
// period 4 stays empty and the test note comes at 5 x 1250 = 6250 ms; a second note follows 2000
// ms later, at 8250, while the first is still held.
TEST_F(BenchmarkRun, EachKindSoundsItsKeyAndNotesOnTime) {
    const struct {
        int kind, key;
        std::initializer_list<int> classes;
        Notes notes;
        int wantedAt;          // ms after Play Next when the labels can be chosen
        std::vector<int> held; // sounding then
    } cases[] = {
        {0, 60, {4}, {"60@0", "65@0"}, 0, {60, 65}},
        {1, 60, {4}, cadenceOn(60, 1250) + Notes{"65@6250"}, 6250, {65}},
        {2, 57, {4}, {"57@0", "62@0"}, 0, {57, 62}},
        {3, 53, {11}, cadenceOn(53, 1250) + Notes{"65@6250"}, 6250, {65}},
        {4, 60, {4, 9}, cadenceOn(60, 1250) + Notes{"65@6250", "70@8250"}, 8250, {65, 70}},
        {5, 64, {11, 0}, cadenceOn(64, 1250) + Notes{"76@6250", "65@8250"}, 8250, {76, 65}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        openBench();
        chooseKind(c.kind);
        script(c.kind, c.key, c.classes);
        // Taken before the key press, so that the note times are measured from Play Next itself.
        const int64_t start = plat::Clock::now();
        press("\r");
        EXPECT_EQ(win->txtPlayNext->Text.get(), "Submit");
        // Kinds 0 and 2 have no cadence: their key and note sound together at once and a label is
        // wanted without any waiting.
        if (c.wantedAt > 0) {
            plat::Clock::advance(3000);
            press("\r"); // presenting: changes nothing
            // Stops one millisecond short of the expected moment, 3000 + 3249 = 6249 for a single
            // note after a cadence, so that the check before and the check after the last tick pin
            // the time exactly.
            plat::Clock::advance(c.wantedAt - 3000 - 1);
            press("'");
            EXPECT_FALSE(win->LabelWanted()) << "1 ms early";
            plat::Clock::advance(1);
        }
        EXPECT_TRUE(win->LabelWanted());
        EXPECT_EQ(notesOn("notIntervals", start), c.notes);
        EXPECT_EQ(held("notIntervals"), c.held);
        EXPECT_EQ(win->iKeySignature, c.key);
        EXPECT_EQ(win->txtMessage->Text.get(), htest::message(htest::asksTwoNotes(c.kind) ? 5 : 4));
        win->Close();
        plat::Clock::advance(1);
        EXPECT_TRUE(held("notIntervals").empty()) << "closing ends the notes";
    }
}

// The test note is not at a fixed time but five chord periods after Play Next, so at period 800 it
// has to sound at 4000 ms and at 1200 at 6000 ms.
TEST_F(BenchmarkRun, CadenceSpeedsMoveTheTestNote) {
    const struct {
        const char* command;
        int period;
    } cases[] = {{nullptr, 1250}, {"mnuChordsSlow", 1200}, {"mnuChordsFast", 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        openBench();
        chooseKind(1);
        // The first case has no command and so checks the speed a newly opened window starts with.
        if (c.command) menu(c.command);
        EXPECT_EQ(win->tmrPlayChord->Period.get(), c.period);
        script(1, 60, {7});
        const int64_t start = plat::Clock::now();
        press("\r");
        plat::Clock::advance(5 * c.period);
        EXPECT_EQ(notesOn("notIntervals", start),
                  cadenceOn(60, c.period) + Notes{"68@" + std::to_string(5 * c.period)});
        win->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(BenchmarkRun, EachSlotIsScoredAgainstTheNoteOfItsOrder) {
    openBench();
    chooseKind(4);
    script(4, 60, {2, 9});
    openItem();
    place({9, 2});
    press("\r");
    EXPECT_EQ(correct(4, 2) + correct(4, 9), 0) << "the right labels in the wrong order";
    // The item is used up although neither answer counted: the number left falls from 60 to 59
    // whatever the score.
    EXPECT_EQ(win->txtItems->Text.get(), "59");
    settle();

    script(4, 60, {3, 7});
    openItem();
    place({3, 7});
    press("\r");
    EXPECT_EQ(correct(4, 3), 1);
    EXPECT_EQ(correct(4, 7), 1);
    settle();

    script(4, 60, {5, 6});
    openItem();
    // Only the first slot is wrong here. The slots are scored separately, so class 6 still gains
    // its point while class 5 gets none.
    place({1, 6});
    press("\r");
    EXPECT_EQ(correct(4, 6), 1);
    EXPECT_EQ(correct(4, 5), 0);
    EXPECT_EQ(win->txtItems->Text.get(), "57");
    int sum = 0;
    for (int k = 0; k < 12; ++k) sum += correct(4, k);
    // Two points from the second item and one from the third. The sum over all classes also shows
    // that the wrongly placed label 1 was not credited to its own class.
    EXPECT_EQ(sum, 3) << "a wrong answer leaves no trace";
}

// A whole run of 60 items, each answered right by its keys with Auto Drop and Auto Play on:
// the sixtieth submission stores it, takes both options off and starts a new run of the kind.
class WholeRunInWindow : public BenchmarkRun, public ::testing::WithParamInterface<int> {};

TEST_P(WholeRunInWindow, IsStoredAndANewRunBegins) {
    const int kind = GetParam();
    // A fixed seed per kind makes the drawn items the same on each run of the test, so a failure
    // can be repeated.
    std::mt19937 gen(7u + unsigned(kind));
    const draw::ScopedDraw seeded([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); });
    modVars::HarmonyGameType = 0;
    // This number must turn up in the stored record. It is set at index 0, the current game type,
    // and is expected for kind 5 too, so the index is the game type and not the benchmark kind.
    modVars::HarmonyGamesPlayed(0) = 41;
    openBench();
    chooseKind(kind);
    item("mnuAutoDrop")->setChecked(true);
    item("mnuAutoPlayH")->setChecked(true);
    const int two = htest::asksTwoNotes(kind) ? 2 : 1;
    // The one press of Play Next in the run. From here Auto Play opens the following items and
    // Auto Drop submits an answer when its last label lands, so the loop presses nothing but label
    // keys.
    press("\r");
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(n);
        // Both conditions are needed: a label has to be wanted, and none may still be flying from
        // the item before.
        ASSERT_TRUE(runUntil([&] { return win->LabelWanted() && !win->IsMoving(); }, 20000));
        EXPECT_EQ(win->txtItems->Text.get(), QString::number(61 - n));
        for (int s = 0; s < two; ++s) {
            // The key is derived from the note actually drawn, slot by slot, because two notes are
            // scored by their order.
            key(win, keyFor(win->iTestNotes[size_t(s)]));
            // The first label must have landed before the key for the second is pressed.
            runUntil([&] { return win->tmrMoveLabel->Mode == 0; }, 1000);
        }
    }
    // The sixtieth answer landed and was submitted at once.
    EXPECT_EQ(win->txtMessage->Text.get(), htest::savedMessage());
    EXPECT_EQ(win->Title(), "Interval Boxlift Benchmark #2 - " + htest::kindName(kind));
    EXPECT_EQ(win->txtItems->Text.get(), "60");
    EXPECT_FALSE(item("mnuAutoDrop")->Checked());
    EXPECT_FALSE(item("mnuAutoPlayH")->Checked());
    Bytes expected;
    // The file layout is the name, the number of records, then per record the date, the games
    // played and twelve counts. With all answers right each count is at its maximum: 12 x 5 = 60
    // for kind 0, and 12 x 10 = 120 for kind 5, which asks two notes in each of 60 items.
    expected.str("Somebody").i32(1).str("03/05/26").i32(41);
    for (int k = 0; k < 12; ++k) expected.i32(htest::maxPerClass(kind));
    EXPECT_EQ(readAll(prefs() + "/QRVHarmonyBench" + QString::number(kind)), QByteArray(expected));
    EXPECT_EQ(modVars::iNumBenchH(kind), 1);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(correct(kind, k), 0);
        // The new run needs its full supply of pitches back as well as cleared scores.
        EXPECT_EQ(modHTestVars::iPitchesAvailable(k), htest::maxPerClass(kind));
    }
    settle();
    EXPECT_EQ(win->txtMessage->Text.get(), htest::message(2)) << "auto play is off now";
    EXPECT_FALSE(win->bNotesPlayed);
    // Longer than the 8250 ms that kind 5 needs to present an item, so one that had opened by
    // itself would be waiting for a label by now.
    plat::Clock::advance(10000);
    EXPECT_FALSE(win->LabelWanted()) << "nothing opens by itself";
    press("\r");
    EXPECT_EQ(win->txtPlayNext->Text.get(), "Submit") << "item 1 of the next run";
}

// The two extremes: one note without a cadence, and two notes after a cadence.
INSTANTIATE_TEST_SUITE_P(Kinds, WholeRunInWindow, ::testing::Values(0, 5),
                         [](const auto& info) { return "kind" + std::to_string(info.param); });

TEST_F(BenchmarkRun, AFailedSaveSaysSoAndKeepsTheNumber) {
    openBench();
    QFile::remove(prefs() + "/QRVHarmonyBench0");
    // A directory with something in it now stands where the benchmark file belongs, so the file
    // cannot be written. Any file of that name has to go first, or the path could not be created.
    ASSERT_TRUE(QDir(prefs()).mkpath("QRVHarmonyBench0/x"));
    modHTestVars::iTestItems = 1; // the last item of a run
    script(0, 60, {6});
    openItem();
    place({6});
    answer(1);
    press("\r");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, htest::notSavedMessage());
    EXPECT_NE(win->txtMessage->Text.get(), htest::savedMessage());
    EXPECT_EQ(modVars::iNumBenchH(0), 0);
    EXPECT_EQ(win->Title(), "Interval Boxlift Benchmark #1 - Two Notes");
    // The finished run is not kept open for another try: a new one starts with 60 items, under the
    // same benchmark number because nothing was stored.
    EXPECT_EQ(win->txtItems->Text.get(), "60");
}

// A kind command during an open item ends it: nothing keeps sounding or waiting, its labels go
// home, and the next item is drawn and scored under the new kind.
TEST_F(BenchmarkRun, AKindCommandClosesTheOpenItem) {
    // Each case gives the kind and classes of the item to interrupt, the steps that bring it to
    // the wanted stage, and the kind to choose then. One case chooses the same kind again, which
    // must close the item just as a change does.
    const struct {
        const char* name;
        int from;
        std::initializer_list<int> classes;
        std::function<void()> reach;
        int to;
    } cases[] = {
        {"during the cadence",
         1,
         {3},
         [this] {
             press("\r");
             // Between the second chord at 1250 ms and the third at 2500, so notes are held and
             // the chord timer is running.
             plat::Clock::advance(2000);
         },
         4},
        {"between the double notes",
         4,
         {3, 8},
         [this] {
             press("\r");
             // Between the first note at 6250 ms and the second at 8250, so the second is still
             // pending when the command arrives.
             plat::Clock::advance(7000);
         },
         0},
        {"with the label placed",
         0,
         {3},
         [this] {
             openItem();
             place({3});
         },
         2},
        {"with both labels placed",
         5,
         {3, 8},
         [this] {
             openItem();
             place({3, 8});
         },
         1},
        {"with a label in flight",
         0,
         {3},
         [this] {
             openItem();
             press("k");
             plat::Clock::advance(60);
         },
         0},
        {"with the second label in flight",
         4,
         {3, 8},
         [this] {
             openItem();
             place({3});
             press("d");
             plat::Clock::advance(40);
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openBench();
        chooseKind(c.from);
        script(c.from, 55, c.classes);
        c.reach();
        chooseKind(c.to);
        // Checked before the clock moves: the command itself has to silence the notes and stop
        // both timers, not a later tick.
        EXPECT_TRUE(held("notIntervals").empty());
        EXPECT_EQ(win->tmrPlayChord->Mode.get(), 0);
        EXPECT_EQ(win->tmrPlayNotes->Mode.get(), 0);
        EXPECT_FALSE(win->bNotesPlayed);
        settle();
        EXPECT_EQ(win->txtMessage->Text.get(), htest::message(1));
        for (int m = 0; m < 2; ++m) EXPECT_FALSE(win->cnvMover(m)->Visible);
        for (int r = 0; r < 12; ++r) {
            EXPECT_TRUE(win->cnvLabel(r)->Visible) << r;
            // The home column: label 0 lies lowest at 504 and each next one is 45 higher, which
            // puts label 11 at 9.
            EXPECT_EQ(win->cnvLabel(r)->Left.get(), 67) << r;
            EXPECT_EQ(win->cnvLabel(r)->Top.get(), 504 - 45 * r) << r;
        }
        EXPECT_EQ(win->txtItems->Text.get(), "60");
        // The next item is the new kind's, and it is the one scored.
        script(c.to, 60, htest::asksTwoNotes(c.to) ? std::initializer_list<int>{6, 1} : std::initializer_list<int>{6});
        openItem();
        if (htest::asksTwoNotes(c.to)) {
            place({6, 1});
        } else {
            place({6});
        }
        press("\r");
        EXPECT_EQ(correct(c.to, 6), 1);
        EXPECT_EQ(correct(c.to, 3), 0);
        EXPECT_EQ(win->txtItems->Text.get(), "59");
        settle();
        win->Close();
        plat::Clock::advance(1);
    }
}

// While a kind command sends the placed labels home, the item is closed but the labels still
// fly: Play Next opens nothing until they are home, and a click on the second label during the
// first one's flight leaves neither of them in the air.
TEST_F(BenchmarkRun, TheLabelsAKindCommandSendsHomeAllLandBeforeTheNextItem) {
    const struct {
        const char* name;
        int kind;
        std::initializer_list<int> classes;
        std::function<void()> during;
    } cases[] = {
        {"Play Next clicked", 0, {3}, [this] { clickMiddle(win->cnvPlayNext); }},
        {"Play Next's caption clicked", 1, {3}, [this] { clickMiddle(win->txtPlayNext); }},
        {"the second label clicked", 4, {3, 8}, [this] { clickMiddle(win->cnvMover(1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openBench();
        chooseKind(c.kind);
        script(c.kind, 60, c.classes);
        openItem();
        place(c.classes);
        // Choosing the kind already in use is enough to close the item and start its labels on
        // their way home.
        chooseKind(c.kind);
        plat::Clock::advance(30); // slot 0's label on its way home
        ASSERT_TRUE(win->IsMoving());
        c.during();
        // The caption would read Submit if the click had opened an item.
        EXPECT_EQ(win->txtPlayNext->Text.get(), "Play Next");
        plat::Clock::advance(3000);
        EXPECT_FALSE(win->IsMoving());
        EXPECT_EQ(win->txtMessage->Text.get(), htest::message(1));
        for (int m = 0; m < 2; ++m) EXPECT_FALSE(win->cnvMover(m)->Visible) << m;
        for (int r : c.classes) {
            EXPECT_TRUE(win->cnvLabel(r)->Visible) << r;
            EXPECT_EQ(win->cnvLabel(r)->Left.get(), 67) << r;
            EXPECT_EQ(win->cnvLabel(r)->Top.get(), 504 - 45 * r) << r;
        }
        // The next item is whole: its labels can be chosen, placed and scored.
        const bool two = htest::asksTwoNotes(c.kind);
        script(c.kind, 60, two ? std::initializer_list<int>{6, 1} : std::initializer_list<int>{6});
        openItem();
        if (two) {
            place({6, 1});
        } else {
            place({6});
        }
        press("\r");
        EXPECT_EQ(correct(c.kind, 6), 1);
        EXPECT_EQ(win->txtItems->Text.get(), "59");
        settle();
        win->Close();
        plat::Clock::advance(1);
    }
}

TEST_F(BenchmarkRun, LeavingMidCadenceLeavesNoNoteHeld) {
    const char* const ways[] = {"mnuQuit", "mnuScores", "close request"};
    storeOne(0); // See Results is open
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        openBench();
        chooseKind(3);
        script(3, 58, {2});
        press("\r");
        // 50 ms after the second chord began at 1250. Three held notes mean that the first chord
        // was released when the second sounded.
        plat::Clock::advance(1300);
        EXPECT_EQ(held("notIntervals").size(), 3u);
        if (std::string(way) == "close request") win->widget()->close();
        else menu(way);
        EXPECT_TRUE(held("notIntervals").empty());
        EXPECT_EQ(frmHarmonicTest::existing(), nullptr);
        // Well past the 6250 ms a whole presentation takes, so a timer that had outlived the
        // window would have sounded its notes by now.
        plat::Clock::advance(20000);
        EXPECT_TRUE(held("notIntervals").empty()) << "no timer of the closed window runs";
        // Closes whatever window is still open, so that the next way out starts from a benchmark
        // window of its own.
        for (auto* w : plat::Window::openWindows()) w->Close();
        plat::Clock::advance(1);
    }
}

} // namespace

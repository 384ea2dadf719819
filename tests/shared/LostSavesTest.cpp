// Saves the disk refuses: every writer of progress or settings says so and leaves the old file
// whole, and a moment tells the player once, in the words of what was lost.
#include "GameFilesFixture.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include <QDir>
#include <functional>

using namespace gamefiles_test;
using modInputOutput::gamefiles::Appended;

namespace {

// A writer, and a change to what it writes, so that a save has new bytes to put down.
struct Writer {
    const char* name;
    const char* file;
    // Works on the shared state at the time of the call, so it can run again and again and each
    // run makes the next save differ from the last.
    std::function<void()> change;
    // True only when the file was kept on the disk.
    std::function<bool()> write;
};

// The street track needs no change of its own: its writer appends five more records at each call,
// so the file differs anyway.
const std::vector<Writer>& writers() {
    static const std::vector<Writer> all = {
        {"settings", "QRVPrefs7", [] { ++modVars::HarmonyGameLevel; }, [] { return modInputOutput::IOPrefs(true); }},
        {"players", "QRVPlayers",
         [] {
             // UBound is the last index, so one more is the new slot: an empty list has -1, which
             // gives slot 0 and "Player 1".
             const int n = modVars::sPlayerNames.UBound() + 1;
             modVars::sPlayerNames.resize(n);
             modVars::sPlayerNames(n) = QStringLiteral("Player ") + QString::number(n + 1);
         },
         [] { return modInputOutput::IOPlayers(true); }},
        {"egg scores", "QRVPaintScores", [] { ++modVars::iPaintScores(0, 0, 4); },
         [] { return modInputOutput::IOPaintScores(true); }},
        {"egg statistics", "QRVPaintStats", [] { ++modVars::iPaintStatsPitch(0, 0, 0, 0); },
         [] { return modInputOutput::IOPaintStats(true); }},
        {"street scores", "QRVStrollwayScores", [] { ++modScores::iSwyChix(3); },
         [] { return modInputOutput::IOPitchScores(true); }},
        {"street track", "QRVStrollwayStatTrack", [] {},
         [] {
             std::vector<modInputOutput::PitchStatRecord> set(5);
             for (auto& r : set) r.timestamp = 1.0e9;
             return modInputOutput::AppendPitchStats(set) == Appended::Kept;
         }},
        {"interval scores", "QRVHarmonicScoring", [] { ++modVars::HarmonyGamesPlayed(0); },
         [] { return modInputOutput::IOHarmonicScores(true); }},
    };
    return all;
}

class LostSaves : public GameFilesTest {
protected:
    // What was already told and whether a quit has begun are global, so they would carry over into
    // the next test without this reset.
    void TearDown() override {
        saves::reset();
        GameFilesTest::TearDown();
    }
    // The boxes' texts, in order.
    std::vector<QString> told() const {
        std::vector<QString> t;
        for (const auto& b : boxes) t.push_back(b.text);
        return t;
    }
};

// kGame is the default for lost progress, kHigh replaces it for a moment opened with those words,
// kSettings speaks when only the settings are lost, and kWaits when refused records are held for a
// later save.
const QString kGame = saves::kGameLost, kHigh = saves::kHighScoreLost, kSettings = saves::kSettingsLost,
              kWaits = saves::kGameWaits;

} // namespace

TEST_F(LostSaves, EveryWriterSaysSoAndLeavesTheOldFileWhole) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        w.change();
        ASSERT_TRUE(w.write()) << "a first save";
        const QByteArray before = bytes(w.file);
        ASSERT_FALSE(before.isEmpty());
        w.change();
        {
            // The disk counts as full only while this object lives, so the block ends before the
            // file is examined and the next save is tried.
            testsupport::FullDisk full;
            EXPECT_FALSE(w.write()) << "a full disk";
        }
        EXPECT_EQ(bytes(w.file), before) << "the old file as it was";
        EXPECT_EQ(names().filter(".new").size(), 0) << "nothing left at a temporary name";
        w.change();
        EXPECT_TRUE(w.write()) << "the disk freed";
        EXPECT_NE(bytes(w.file), before) << "the next save keeps the change";
    }
    {
        SCOPED_TRACE("a first append refused: no track is left behind");
        // Without the file the append has to create it, so a refusal must also take back the empty
        // or partial file.
        QFile::remove(file("QRVStrollwayStatTrack"));
        {
            testsupport::FullDisk full;
            EXPECT_EQ(modInputOutput::AppendPitchStats(std::vector<modInputOutput::PitchStatRecord>(5)),
                      Appended::Refused);
        }
        EXPECT_FALSE(exists("QRVStrollwayStatTrack"));
    }
    {
        SCOPED_TRACE("an append cut short by the disk: the records it put down go again");
        const std::vector<modInputOutput::PitchStatRecord> set(5, {1.0e9, {}});
        saves::reset(); // the refused set above waits no longer
        ASSERT_EQ(modInputOutput::AppendPitchStats(set), Appended::Kept);
        const QByteArray before = bytes("QRVStrollwayStatTrack");
        {
            // Leaves room for 100 bytes past the present file. The set takes 5 * 52 = 260, so one
            // whole record and 48 bytes of the second can land before the disk refuses, and the
            // file must be cut back to its old length.
            testsupport::FullDisk full(before.size() + 100);
            EXPECT_EQ(modInputOutput::AppendPitchStats(set), Appended::Refused);
        }
        EXPECT_EQ(bytes("QRVStrollwayStatTrack"), before);
    }
    {
        SCOPED_TRACE("a folder at the temporary name");
        modVars::bSwyAnimOff = false;
        ASSERT_TRUE(modInputOutput::IOPrefs(true));
        const QByteArray before = bytes("QRVPrefs7");
        // The save first writes to this name, and a folder there cannot be opened as a file, so it
        // fails without a full disk.
        ASSERT_TRUE(QDir(prefs()).mkdir(".QRVPrefs7.new"));
        modVars::bSwyAnimOff = true;
        EXPECT_FALSE(modInputOutput::IOPrefs(true));
        EXPECT_EQ(bytes("QRVPrefs7"), before);
        // That the folder can still be removed shows that the failed save left it in place.
        ASSERT_TRUE(QDir(prefs()).rmdir(".QRVPrefs7.new"));
        EXPECT_TRUE(modInputOutput::IOPrefs(true));
        EXPECT_NE(bytes("QRVPrefs7"), before);
    }
}

TEST_F(LostSaves, AMomentTellsOnceInTheWordsOfWhatWasLost) {
    struct Case {
        const char* name;
        std::function<void()> moment;
        // The texts of the boxes expected, in order; empty when the moment must stay silent.
        std::vector<QString> told;
    };
    // A moment gathers results and speaks when it is destroyed. One written as a temporary ends at
    // its own semicolon, so inside a block where `end` still lives it is an inner moment and
    // passes its losses outwards instead of telling them. One box at most comes out: lost progress
    // goes before waiting records, and those before lost settings, whatever the order of the
    // calls. Once a quit has begun, refused records count as lost progress.
    const std::vector<Case> cases = {
        {"all kept",
         [] {
             saves::Moment m;
             m.progress(true);
             m.settings(true);
         },
         {}},
        {"two files and the settings lost: one box",
         [] {
             saves::Moment m;
             m.progress(false);
             m.progress(false);
             m.settings(false);
         },
         {kGame}},
        {"a high score lost", [] { saves::Moment(saves::kHighScoreLost).progress(false); }, {kHigh}},
        {"only the settings lost", [] { saves::Moment().settings(false); }, {kSettings}},
        {"a high score taken inside a game's end: the game's words, once",
         [] {
             saves::Moment end;
             end.progress(false);
             saves::Moment(saves::kHighScoreLost).progress(false);
         },
         {kGame}},
        {"inner losses reach the outer moment",
         [] {
             saves::Moment end;
             end.progress(true);
             saves::Moment(saves::kHighScoreLost).progress(false);
         },
         {kGame}},
        {"records refused: they wait for the next game", [] { saves::Moment().records(Appended::Refused); }, {kWaits}},
        {"records refused again while they wait: told before", [] { saves::Moment().records(Appended::Waiting); }, {}},
        {"records waiting and the settings lost: one box",
         [] {
             saves::Moment m;
             m.settings(false);
             m.records(Appended::Refused);
         },
         {kWaits}},
        {"records waiting and a file lost for good: the loss",
         [] {
             saves::Moment m;
             m.records(Appended::Refused);
             m.progress(false);
         },
         {kGame}},
        {"records waiting in a moment inside another: the outer tells",
         [] {
             saves::Moment end;
             end.progress(true);
             saves::Moment().records(Appended::Refused);
         },
         {kWaits}},
        {"records refused once a quit has begun: no later game takes them",
         [] {
             saves::beginQuit();
             saves::Moment().records(Appended::Refused);
             saves::endQuit();
         },
         {kGame}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed between cases because told settings stay told: the second case loses them under
        // the game's box, and without the reset "only the settings lost" would then say nothing.
        saves::reset();
        boxes.clear();
        // One answer for each box expected, set before the moment opens it.
        for (size_t i = 0; i < c.told.size(); ++i) answer(1);
        c.moment();
        EXPECT_EQ(told(), c.told);
    }
}

TEST_F(LostSaves, LostSettingsAreToldOnceUntilASaveOfThemIsKept) {
    // Each call is a moment of its own, opened and closed within the statement.
    auto settingsSave = [](bool kept) { saves::Moment().settings(kept); };
    answer(1);
    settingsSave(false);
    settingsSave(false);
    saves::Moment().progress(true);
    EXPECT_EQ(told(), std::vector<QString>{kSettings}) << "a second loss, and a kept game, say nothing";
    // A kept save ends the silence, so the next loss is news again and needs a second answer.
    settingsSave(true);
    answer(1);
    settingsSave(false);
    EXPECT_EQ(told().size(), 2u) << "told again after a kept save";
    {
        SCOPED_TRACE("a game's box says the disk refuses: the settings lost with it are told");
        saves::reset();
        boxes.clear();
        answer(1);
        {
            saves::Moment m;
            m.progress(false);
            m.settings(false);
        }
        // Stays silent although no box named the settings: the game's box has already covered
        // them.
        settingsSave(false);
        EXPECT_EQ(told(), std::vector<QString>{kGame});
    }
    {
        SCOPED_TRACE("the settings written for real");
        saves::reset();
        boxes.clear();
        // Flipped so that the settings differ from what was last written.
        modVars::bSwyAnimOff = !modVars::bSwyAnimOff;
        answer(1);
        {
            testsupport::FullDisk full;
            EXPECT_FALSE(saves::SaveSettings());
        }
        EXPECT_EQ(told(), std::vector<QString>{kSettings});
        // The disk has room again once the block above ends, and a kept save shows no box.
        EXPECT_TRUE(saves::SaveSettings());
    }
}

namespace {
// Qt takes a plain function as its message handler, which cannot capture anything, so the lines
// are gathered in a variable outside the test.
QStringList g_lines;
void keepLine(QtMsgType, const QMessageLogContext&, const QString& line) { g_lines << line; }
} // namespace

TEST_F(LostSaves, AQuitIsOneMomentThatTellsLostSettingsAgain) {
    answer(1);
    saves::Moment().settings(false); // told while playing
    // From here to endQuit every moment is an inner one, so its losses are held back. The settings
    // were told during play, but the quit tells them once more, as the player has no later chance
    // to hear of it.
    saves::beginQuit();
    saves::Moment().settings(false); // a game's quit saves its game first
    saves::beginQuit();              // a second start changes nothing
    saves::Moment().settings(false); // the settings, while the windows are up
    EXPECT_EQ(boxes.size(), 1u) << "nothing until the quit's moment ends";
    // Set only now, after the check that no second box has appeared.
    answer(1);
    saves::endQuit();
    EXPECT_EQ(told(), (std::vector<QString>{kSettings, kSettings}));
    {
        SCOPED_TRACE("the windows' closes after the box: a line each, no box");
        g_lines.clear();
        const QtMessageHandler was = qInstallMessageHandler(keepLine);
        // With the quit's box shown, a later loss goes to the log. Only the game's line is
        // expected, since the settings were told in that box.
        saves::Moment().progress(false);
        saves::Moment().settings(false);
        // The former handler returns before the checks, so their own messages are not gathered.
        qInstallMessageHandler(was);
        EXPECT_EQ(boxes.size(), 2u);
        EXPECT_EQ(g_lines, QStringList{kGame});
    }
    {
        SCOPED_TRACE("a game lost at the quit");
        saves::reset();
        boxes.clear();
        saves::beginQuit();
        saves::Moment().progress(false);
        saves::Moment().settings(false);
        answer(1);
        saves::endQuit();
        EXPECT_EQ(told(), std::vector<QString>{kGame});
    }
    {
        SCOPED_TRACE("a quit that kept everything: a loss found at a close is still told");
        saves::reset();
        boxes.clear();
        // Beginning and ending a quit does not by itself turn boxes into log lines. This one had
        // nothing to tell, so the loss that follows still gets its box.
        saves::beginQuit();
        saves::Moment().settings(true);
        saves::endQuit();
        answer(1);
        saves::Moment().progress(false);
        EXPECT_EQ(told(), std::vector<QString>{kGame});
    }
}

TEST_F(LostSaves, AQuitFromOutsideWritesALineForNobodyIsThereToAnswer) {
    g_lines.clear();
    const QtMessageHandler was = qInstallMessageHandler(keepLine);
    // Comes before beginQuit, so the quit's moment ends in a log line instead of a box. No answer
    // is set, and the lost game alone speaks for the settings too.
    saves::quitFromOutside();
    saves::beginQuit();
    saves::Moment().progress(false);
    saves::Moment().settings(false);
    saves::endQuit();
    qInstallMessageHandler(was);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g_lines, QStringList{kGame});
}

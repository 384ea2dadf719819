// The street window's sound part on a bare window: the tick sequencer on the manual clock with
// the recording backend, the egg store, and the player's melody files.
#include "ScriptedDraws.h"
#include "TestSupport.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "shared/modVars.h"
#include "street/StrollwaySound.h"
#include <QDir>
#include <QFile>
#include <string>
#include <sys/stat.h>

using plat::SoundEvent;
using namespace strollway;

namespace {

struct SoundWindow : plat::Window {};
struct Mark {
    size_t index = 0;
    int64_t time = 0;
};

// Wires a StrollwaySound to a bare window's controls. Play starts a sound, the timer calls
// PlayTones on its ticks, and the recording backend collects the events that log() turns into
// text. The clock is manual, so the tests move time themselves with advance() or runOut().
class StrollwaySoundTest : public testsupport::AppTest {
protected:
    SoundWindow* win = nullptr;
    plat::NotePlayer* notes = nullptr;
    plat::Timer* timer = nullptr;
    plat::MoviePlayer* movie = nullptr;
    StrollwaySound snd;
    int randomPicks = 0;

    void SetUp() override {
        AppTest::SetUp();
        modVars::ResetAll();
        win = plat::Window::instance<SoundWindow>();
        notes = win->make<plat::NotePlayer>("notStrollway");
        timer = win->make<plat::Timer>("tmrSwyPlayer");
        movie = win->make<plat::MoviePlayer>("movMelodies");
        timer->Period = 125;
        timer->Action = [this] { snd.PlayTones(); };
        snd.attach(notes, timer, movie);
        // The pick counts up from 41, so the program numbers in the log show both how many draws
        // were made and which sound got which.
        snd.pickRandomInstrument = [this] { notes->setInstrument(41 + randomPicks++); };
    }
    // Writes an egg's rows (note, onset, duration) with velocity 100, then its end row.
    void egg(int e, std::vector<std::array<int, 3>> rows, int length) {
        // Only the last assignment moves r on, so the four columns land in one row and r then
        // points at the end row. That row carries the end mark in column 0 and the sound's length
        // in ticks in column 1; egg(0, {{67, 0, 4}}, 4) fills row 0 and ends in row 1.
        int r = 0;
        for (auto [n, on, d] : rows) {
            snd.iTonePlayEgg(e, r, 0) = n;
            snd.iTonePlayEgg(e, r, 1) = on;
            snd.iTonePlayEgg(e, r, 2) = d;
            snd.iTonePlayEgg(e, r++, 3) = 100;
        }
        snd.iTonePlayEgg(e, r, 0) = kEndMark;
        snd.iTonePlayEgg(e, r, 1) = length;
    }
    // Where the log stands now, to read only what follows.
    Mark mark() const { return {sound->events.size(), plat::Clock::now()}; }
    // "+note@ms" for a start, "-note@ms" for an end after the mark; with `programs` the
    // instrument changes too.
    std::vector<std::string> log(Mark m = {}, bool programs = false) const {
        std::vector<std::string> out;
        for (size_t i = m.index; i < sound->events.size(); ++i) {
            const auto& e = sound->events[i];
            const std::string at = "@" + std::to_string(e.time - m.time);
            // A start with velocity 0 is a note's end by MIDI custom, so both forms are written
            // with a minus sign.
            if (e.type == SoundEvent::NoteOn && e.velocity > 0) out.push_back("+" + std::to_string(e.note) + at);
            else if (e.type == SoundEvent::NoteOff || (e.type == SoundEvent::NoteOn && e.velocity == 0))
                out.push_back("-" + std::to_string(e.note) + at);
            else if (e.type == SoundEvent::Program && programs) out.push_back("program " + std::to_string(e.program));
        }
        return out;
    }
    void runOut() { plat::Clock::runUntilIdle(60000); }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString p = QDir(desktop()).filePath(name);
        testsupport::writeAll(p, bytes);
        return p;
    }
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(StrollwaySoundTest, ASingleToneStartsAtOnceAndEndsOnTheTickThatStopsTheTimer) {
    egg(0, {{67, 0, 4}}, 4);
    snd.Play(0, false);
    EXPECT_EQ(timer->Mode.get(), 2);
    EXPECT_TRUE(snd.bStuffPlaying);
    // 375 ms is three ticks and the note lasts four, so the timer must still run; the fourth tick,
    // at 500 ms, ends both.
    plat::Clock::advance(375);
    EXPECT_EQ(timer->Mode.get(), 2);
    plat::Clock::advance(125);
    EXPECT_EQ(timer->Mode.get(), 0) << "the note's end and the sound's end come on one tick";
    EXPECT_EQ(snd.iPlayTempPos, 0);
    EXPECT_FALSE(snd.bStuffPlaying);
    EXPECT_EQ(log(), (Log{"+67@0", "-67@500"}));
}

TEST_F(StrollwaySoundTest, RowsOfOneTickStartInRowOrderAndCutRowsArePassedOver) {
    // a note of duration 0 sounds one tick; a cleared row between notes is skipped
    egg(0, {{60, 0, 0}, {0, 0, 0}, {64, 1, 2}, {67, 1, 2}}, 3);
    // The zero duration is stretched to one tick, so 60 ends at 125 ms. The other two notes start
    // together on tick 1 and last two ticks, to 375 ms, which is also the sound's length of 3.
    snd.Play(0, false);
    runOut();
    EXPECT_EQ(log(), (Log{"+60@0", "-60@125", "+64@125", "+67@125", "-64@375", "-67@375"}));
}

TEST_F(StrollwaySoundTest, TheThreeSpeedsAndAChangeHalfWayStretchesWhatIsLeft) {
    for (int speed : {0, 1, 2}) {
        SCOPED_TRACE(speed);
        const Mark start = mark();
        timer->Period = StrollwaySound::periodFor(speed);
        egg(1, {{60, 0, 2}, {62, 2, 2}}, 4);
        snd.Play(1, false);
        runOut();
        const int step = StrollwaySound::periodFor(speed);
        EXPECT_EQ(log(start), (Log{"+60@0", "-60@" + std::to_string(2 * step), "+62@" + std::to_string(2 * step),
                                   "-62@" + std::to_string(4 * step)}));
    }
    // A changed period applies to the ticks still to come: 250 ms are spent, two ticks remain, and
    // 250 + 2 * 200 gives 650.
    const Mark start = mark();
    timer->Period = 125;
    egg(1, {{60, 0, 4}}, 4);
    snd.Play(1, false);
    plat::Clock::advance(250); // two ticks done at normal speed
    timer->Period = 200;
    runOut();
    EXPECT_EQ(log(start), (Log{"+60@0", "-60@650"})) << "two ticks of 125 ms, then two of 200";
}

TEST_F(StrollwaySoundTest, ARandomInstrumentIsDrawnOnceBeforeEachSoundsFirstNote) {
    modVars::bSwyInstRand = true;
    egg(0, {{60, 0, 1}, {62, 1, 1}}, 2);
    snd.Play(0, false);
    runOut();
    snd.BuildMelodyWords();
    snd.Play(3, true);
    runOut();
    EXPECT_EQ(randomPicks, 2);
    const Log l = log({}, true);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "program 41");
    EXPECT_EQ(l[1], "+60@0");
    EXPECT_EQ(l[5], "program 42") << "the melody draws its own before its first note";
    modVars::bSwyInstRand = false;
    snd.Play(0, false);
    runOut();
    EXPECT_EQ(randomPicks, 2);
}

TEST_F(StrollwaySoundTest, EveryRowOfTheLongestProgressionSoundsAndTheTimerStopsAtItsEnd) {
    modVars::XX.setSeed(77);
    snd.BuildChords();
    snd.BuildQryNames();
    snd.BuildQrySounds();
    // The query number is one less than the level, 333 for 334. Chords, names and sounds are built
    // before EggSdChoose, and its draws are scripted, so that the same progression comes out on
    // each run.
    modVars::iSwyCurrentLevel = 334; // own query 333, "intro, harm, rut, progression, 2m-3m-6-4-5"
    modVars::iSwyCurrentPitch = 0;
    testsupport::ScriptedDraws d{1, 0};
    const draw::ScopedDraw scripted(std::ref(d));
    snd.EggClear();
    ASSERT_EQ(snd.EggSdChoose(true, 2), 333);
    EXPECT_TRUE(snd.bProgPop[2]);
    EXPECT_EQ(snd.iTonePlayEgg.UBound(2), kSoundRows - 1);
    EXPECT_LT(snd.iTonePlayEgg(2, 18, 0), kEndBelow) << "the end row is the nineteenth";
    // Row 18 is the end row, so rows 0 to 17 hold the 18 notes counted below; its column 1 gives
    // the length that the run time must match, tick for tick.
    const int length = snd.iTonePlayEgg(2, 18, 1);
    snd.Play(2, false);
    const int64_t ms = plat::Clock::runUntilIdle(60000);
    EXPECT_EQ(ms, int64_t(length) * 125);
    EXPECT_EQ(sound->ofType(SoundEvent::NoteOn).size(), 18u);
    EXPECT_EQ(sound->ofType(SoundEvent::NoteOff).size(), 18u);
    EXPECT_TRUE(notes->held().empty());
}

TEST_F(StrollwaySoundTest, ASoundAskedForDuringAnotherStartsFromItsOwnFirstRowAfterIt) {
    modVars::bSwyInstRand = true;
    egg(0, {{60, 0, 2}}, 2);
    egg(1, {{70, 0, 1}, {72, 1, 1}}, 2);
    snd.Play(0, false);
    plat::Clock::advance(125);
    // Asked for at 125 ms but started at 250, when egg 0 is over. Its instrument is drawn only
    // then, so program 42 comes after the end of note 60 and not in the middle of it.
    snd.Play(1, false); // waits: egg 0 is still sounding
    EXPECT_TRUE(snd.waiting());
    runOut();
    EXPECT_EQ(log({}, true),
              (Log{"program 41", "+60@0", "-60@250", "program 42", "+70@250", "-70@375", "+72@375", "-72@500"}));
    EXPECT_EQ(timer->Mode.get(), 0);
}

TEST_F(StrollwaySoundTest, AMelodyIsMovedToTheTargetPitchAndTheBufferKeepsItsEmptyRows) {
    snd.BuildMelodyWords();
    // A melody goes into the buffer with 60 plus the pitch added to column 0, the end mark
    // included: 69 for pitch 9, 62 for pitch 2. The offset -12 thus becomes 57, and a 0 in an
    // empty row becomes 62, which would sound as a note if the player read past the end row.
    modVars::iSwyCurrentPitch = 9;
    const int64_t start = plat::Clock::now();
    snd.Play(9, true);
    EXPECT_EQ(snd.iTonePlayBuffer(36, 0), kEndMark + 69) << "melody 9 fills the buffer to its last row";
    runOut();
    bool heard57 = false;
    for (const auto& e : sound->ofType(SoundEvent::NoteOn)) heard57 = heard57 || (e.note == 57 && e.velocity > 0);
    EXPECT_TRUE(heard57) << "offset -12 of pitch 9";
    EXPECT_EQ(plat::Clock::now() - start, 32 * 125);
    modVars::iSwyCurrentPitch = 2;
    snd.Play(2, true);
    EXPECT_EQ(snd.iTonePlayBuffer(13, 0), kEndMark + 62);
    EXPECT_EQ(snd.iTonePlayBuffer(14, 0), 62) << "an empty row after the end row, never sounded";
    runOut();
    EXPECT_TRUE(notes->held().empty());
}

TEST_F(StrollwaySoundTest, MelodyFilesPlayOrFallBackWithOneLogLineAndDeadPathsAreDropped) {
    const char* midi =
        "4D 54 68 64 00 00 00 06 00 00 00 01 01 E0 4D 54 72 6B 00 00 00 0D"
        "00 90 3C 64 83 60 80 3C 00 00 FF 2F 00";
    QByteArray mp3("ID3\x04\0\0\0\0\0\0", 10);
    mp3 += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(400, '\0');
    const QString dir = QDir(desktop()).filePath("adir");
    QDir().mkpath(dir);
    const QString fifo = QDir(desktop()).filePath("pipe");
    // A plain open of a pipe for reading waits until someone writes to it, so a player that just
    // opened the file would hang the test.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString paths[12] = {file("tune.mid", testsupport::hex(midi)),
                               file("tune.mp3", mp3),
                               dir,
                               fifo,
                               file("notes.txt", "not music"),
                               "",
                               QDir(desktop()).filePath("gone.mid"),
                               "relative/tune.mid",
                               "XXXXX",
                               "",
                               "",
                               ""};
    for (int i = 0; i < 12; ++i) modVars::sSwyTriggers(i) = paths[i];
    snd.BuildMIDIMelodies();
    // Checked from slot 5 on. The vanished file and the relative path end as the same XXXXX that
    // slot 8 held from the start, so playing those slots later finds no path to try and logs
    // nothing.
    const QString dropped[] = {"", "", "", "", "", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"};
    for (int i = 5; i < 12; ++i) EXPECT_EQ(modVars::sSwyTriggers(i), dropped[i]) << i;

    // Qt takes a plain function pointer as handler, so the lambda cannot capture and the list must
    // be static; it is cleared in case the test runs again in the same process.
    static QStringList warnings;
    warnings.clear();
    auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { warnings << m; });
    const bool played[12] = {true, true, false, false, false, false, false, false, false, false, false, false};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(snd.PlayMelodyMIDI(i), played[i]) << i;
    // The former handler goes back before the checks, so messages after this point no longer land
    // in the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.size(), 3) << "one line each for the folder, the pipe and the text";
    EXPECT_EQ(sound->ofType(SoundEvent::MelodyStart).size(), 2u);
}

#include "TestSupport.h"
#include "platform/AudioReal.h"
#include "platform/Sound.h"
#include "platform/SoundFiles.h"
#include "platform/Synth.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <cmath>

using plat::SoundEvent;

namespace {

struct SoundWindow : plat::Window {};

// 480 ticks a quarter; a quarter lasts 250 ms, then 1000 ms from the second note on. The
// second note ends by running status with velocity 0; the end-of-track marker comes 960 ticks
// after the last note and must not count.
const char* kMidi =
    "4D 54 68 64 00 00 00 06 00 00 00 01 01 E0"
    "4D 54 72 6B 00 00 00 24"
    "00 FF 51 03 03 D0 90"
    "00 90 3C 64"
    "83 60 80 3C 00"
    "00 FF 51 03 0F 42 40"
    "00 90 40 64"
    "83 60 40 00"
    "87 40 FF 2F 00";

class SoundTest : public testsupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        win = plat::Window::instance<SoundWindow>();
    }
    QString file(const QString& name, const QByteArray& bytes) {
        QString p = QDir(desktop()).filePath(name);
        testsupport::writeAll(p, bytes);
        return p;
    }
    std::vector<SoundEvent> notes() const {
        std::vector<SoundEvent> out;
        for (const auto& e : sound->events)
            if (e.type == SoundEvent::NoteOn || e.type == SoundEvent::NoteOff) out.push_back(e);
        return out;
    }
    SoundWindow* win = nullptr;
};

TEST_F(SoundTest, EachPlayerHasItsOwnChannelAndProgram) {
    auto* a = win->make<plat::NotePlayer>("notMain");
    auto* b = win->make<plat::NotePlayer>("notIntervals");
    a->setInstrument(41);
    b->PlayNote(60, 100);
    a->PlayNote(60, 100);
    auto progs = sound->ofType(SoundEvent::Program);
    ASSERT_EQ(progs.size(), 2u);
    EXPECT_EQ(progs[0].player, "notMain");
    EXPECT_EQ(progs[0].program, 41);
    EXPECT_EQ(progs[1].player, "notIntervals");
    EXPECT_EQ(progs[1].program, 1);
    EXPECT_NE(a->channel(), b->channel());
    auto on = sound->ofType(SoundEvent::NoteOn);
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0].channel, b->channel());
    EXPECT_EQ(on[1].channel, a->channel());

    // A new instrument on one player changes only its own channel.
    b->setInstrument(74);
    EXPECT_EQ(sound->ofType(SoundEvent::Program).back().channel, b->channel());
    b->setInstrument(74); // unchanged: nothing sent
    b->setInstrument(0);  // out of range: kept
    b->setInstrument(129);
    EXPECT_EQ(sound->ofType(SoundEvent::Program).size(), 3u);
    EXPECT_EQ(b->Instrument(), 74);
}

TEST_F(SoundTest, ChannelsSkipPercussionAndRunOutQuietly) {
    std::vector<plat::NotePlayer*> players;
    for (int i = 0; i < 16; ++i) {
        players.push_back(win->make<plat::NotePlayer>("notX", i));
        players.back()->PlayNote(60, 90);
    }
    std::vector<int> chans;
    for (auto* p : players) chans.push_back(p->channel());
    EXPECT_EQ(chans, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, -1}));
    EXPECT_EQ(sound->ofType(SoundEvent::NoteOn).size(), 15u);
    EXPECT_EQ(sound->ofType(SoundEvent::NoteOn)[3].player, "notX(3)");
    // A player that goes frees its channel for the next one.
    delete players[2];
    auto* late = win->make<plat::NotePlayer>("notLate");
    late->PlayNote(62, 90);
    EXPECT_EQ(late->channel(), 2);
}

TEST_F(SoundTest, NoteOnOffPairingAndVelocityZero) {
    auto* p = win->make<plat::NotePlayer>("notMain");
    plat::Clock::advance(5);
    p->PlayNote(60, 127);
    p->PlayNote(64, 127);
    plat::Clock::advance(100);
    p->PlayNote(60, 0);
    auto n = notes();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].type, SoundEvent::NoteOn);
    EXPECT_EQ(n[0].velocity, 127);
    EXPECT_EQ(n[2].type, SoundEvent::NoteOff);
    EXPECT_EQ(n[2].note, 60);
    EXPECT_EQ(n[2].time - n[0].time, 100);
    EXPECT_EQ(p->held(), std::vector<int>{64});
}

TEST_F(SoundTest, OutOfRangeNotesAndVelocitiesAreIgnored) {
    auto* p = win->make<plat::NotePlayer>("notMain");
    const int cases[][2] = {{-1, 100}, {128, 100}, {60, -1}, {60, 128}, {1000, 0}};
    for (auto& c : cases) p->PlayNote(c[0], c[1]);
    EXPECT_TRUE(notes().empty());
    p->PlayNote(0, 1);
    p->PlayNote(127, 127);
    EXPECT_EQ(notes().size(), 2u);
}

TEST_F(SoundTest, DestroyingAPlayerEndsItsHeldNotes) {
    auto* p = win->make<plat::NotePlayer>("notMain");
    p->PlayNote(60, 100);
    p->PlayNote(67, 100);
    p->PlayNote(60, 0);
    int ch = p->channel();
    delete p;
    auto n = notes();
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[3].type, SoundEvent::NoteOff);
    EXPECT_EQ(n[3].note, 67);
    EXPECT_EQ(n[3].channel, ch);

    auto* q = win->make<plat::NotePlayer>("notIntervals");
    q->PlayNote(50, 100);
    q->AllNotesOff();
    q->AllNotesOff(); // nothing left to end
    EXPECT_EQ(notes().size(), 6u);
    EXPECT_TRUE(q->held().empty());
}

TEST_F(SoundTest, ClosingTheWindowEndsItsNotesAndMelodyAtOnce) {
    auto* p = win->make<plat::NotePlayer>("notStrollway");
    auto* movie = win->make<plat::MoviePlayer>("movMelodies");
    ASSERT_TRUE(movie->Play(file("tune.mid", testsupport::hex(kMidi))));
    p->PlayNote(60, 100);
    p->PlayNote(64, 100);
    win->Close();
    auto n = notes();
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[2].type, SoundEvent::NoteOff);
    EXPECT_EQ(n[3].type, SoundEvent::NoteOff);
    EXPECT_EQ(sound->ofType(SoundEvent::MelodyStop).size(), 1u);
    EXPECT_FALSE(sound->melodyPlaying());
}

TEST_F(SoundTest, TonesOverlapAndAMissingToneStaysSilent) {
    QString s7 = file("s007.mp3", "x"), s22 = file("s022.mp3", "x");
    auto a = plat::Sound::load(s7), b = plat::Sound::load(s22);
    auto missing = plat::Sound::load(QDir(desktop()).filePath("s042.mp3"));
    EXPECT_TRUE(a->isLoaded());
    EXPECT_FALSE(missing->isLoaded());
    a->Play();
    plat::Clock::advance(200);
    b->Play();
    a->Play(); // again while it sounds
    missing->Play();
    auto tones = sound->ofType(SoundEvent::Tone);
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].note, 7);
    EXPECT_EQ(tones[1].note, 22);
    EXPECT_EQ(tones[2].note, 7);
    EXPECT_EQ(tones[1].time - tones[0].time, 200);
    EXPECT_EQ(sound->tonePaths.size(), 2u); // loaded once each
}

TEST(MidiLength, LastEventWithTempoChanges) {
    EXPECT_EQ(plat::midiLengthMs(testsupport::hex(kMidi)), 1250);
    QByteArray midi = testsupport::hex(kMidi);
    EXPECT_EQ(plat::midiLengthMs(midi.left(midi.size() - 6)), -1); // truncated track
    EXPECT_EQ(plat::midiLengthMs(QByteArray("MThd")), -1);
}

// A melody file is judged by its header and its tracks, with 64-bit sizes: a file that starts
// as a good MIDI file but is gigabytes long (here a hole after the tracks) is no melody, and
// is refused without being read.
TEST_F(SoundTest, AHugeFileWithAMidiHeaderIsNoMelody) {
    const QByteArray midi = testsupport::hex(kMidi);
    struct Case {
        qint64 size;
        int64_t length;
    };
    // clang-format off
    const Case cases[] = {
        {plat::kMaxMidiBytes, 1250},          // the largest melody, its tracks followed by zeros
        {plat::kMaxMidiBytes + 1, -1},
        {qint64(2) << 30, -1},
        {qint64(5) << 30, -1},                // 5 GiB: its size wraps to 1 GiB in 32 bits
    };
    // clang-format on
    const QString path = file("big.mid", midi);
    plat::MoviePlayer movie(win, "movMelodies");
    for (const Case& c : cases) {
        ASSERT_TRUE(QFile(path).resize(c.size));
        EXPECT_EQ(plat::melodyKind(path), plat::MelodyKind::Midi) << c.size;
        EXPECT_EQ(plat::midiLengthMs(path), c.length) << c.size;
        EXPECT_EQ(plat::melodyLength(path, 0), c.length) << c.size;
        EXPECT_EQ(movie.Play(path), c.length >= 0) << c.size;
        movie.Stop();
    }
}

TEST_F(SoundTest, MelodyFailuresAreReported) {
    QDir(desktop()).mkdir("folder.mid");
    QByteArray midi = testsupport::hex(kMidi);
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"directory", QDir(desktop()).filePath("folder.mid")},
        {"missing", QDir(desktop()).filePath("none.mid")},
        {"empty path", QString()},
        {"text", file("notes.mp3", "just some words\n")},
        {"truncated midi", file("cut.mid", midi.left(30))},
    };
    plat::MoviePlayer movie(win, "movMelodies");
    for (const auto& c : cases) {
        EXPECT_FALSE(movie.Play(c.path)) << c.what;
        EXPECT_FALSE(movie.isPlaying()) << c.what;
    }
    EXPECT_TRUE(sound->ofType(SoundEvent::MelodyStart).empty());
}

TEST_F(SoundTest, MidiMelodyEndsAtItsLastEvent) {
    QString path = file("tune.mid", testsupport::hex(kMidi));
    plat::MoviePlayer movie(win, "movMelodies");
    ASSERT_TRUE(movie.Play(path));
    plat::Clock::advance(1249);
    EXPECT_TRUE(movie.isPlaying());
    plat::Clock::advance(1);
    EXPECT_FALSE(movie.isPlaying());

    // A new play replaces the old one; another player's Stop leaves it alone.
    ASSERT_TRUE(movie.Play(path));
    plat::MoviePlayer other(win, "movOther");
    other.Stop();
    EXPECT_TRUE(movie.isPlaying());
    movie.Stop();
    EXPECT_FALSE(movie.isPlaying());
    EXPECT_EQ(sound->ofType(SoundEvent::MelodyStart).size(), 2u);
    EXPECT_EQ(sound->ofType(SoundEvent::MelodyStop).size(), 2u);
}

double rms(const std::vector<float>& b) {
    double s = 0;
    for (float v : b) s += double(v) * v;
    return std::sqrt(s / b.size());
}

TEST(Synth, RendersANoteThenSilenceAfterRelease) {
    plat::Synth synth(44100);
    ASSERT_TRUE(synth.ok());
    std::vector<float> buf(2 * 44100 / 2);
    synth.render(buf.data(), 44100 / 4);
    buf.resize(2 * 44100 / 4);
    EXPECT_EQ(rms(buf), 0.0);
    synth.programChange(0, 0);
    synth.noteOn(0, 60, 100);
    synth.render(buf.data(), 44100 / 4);
    EXPECT_GT(rms(buf), 0.01);
    synth.noteOff(0, 60);
    std::vector<float> tail(2 * 44100 * 2);
    synth.render(tail.data(), 44100 * 2);
    synth.render(buf.data(), 44100 / 4);
    EXPECT_EQ(rms(buf), 0.0);
    EXPECT_EQ(synth.activeVoices(), 0);
}

TEST(Synth, AMissingSoundfontIsNotOk) {
    plat::Synth synth(44100, "/nonexistent/none.sf2");
    EXPECT_FALSE(synth.ok());
    std::vector<float> buf(64, 1.0f);
    synth.render(buf.data(), 32);
    EXPECT_EQ(rms(buf), 0.0);
}

// A 16-bit mono WAV of a 1 kHz sine, `ms` long, at amplitude `amp`.
QByteArray sineWav(int ms, double amp) {
    const int rate = 44100, n = rate * ms / 1000;
    QByteArray pcm;
    for (int i = 0; i < n; ++i) {
        int16_t v = int16_t(std::lrint(amp * 32767 * std::sin(2 * M_PI * 1000.0 * i / rate)));
        pcm.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    }
    auto le = [](uint32_t v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    return "RIFF" + le(36 + pcm.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
           le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(pcm.size(), 4) + pcm;
}

// The real output under SDL's dummy driver: no sound is heard, but every decision is real.
TEST_F(SoundTest, RealOutputRejectsWhatItCannotPlay) {
    plat::RealBackend real;
    if (!real.opened()) GTEST_SKIP() << "no audio driver: " << real.error().toStdString();
    QDir(desktop()).mkdir("dir.mp3");
    const QString bad[] = {
        QDir(desktop()).filePath("dir.mp3"),
        QDir(desktop()).filePath("none.ogg"),
        file("words.wav", "RIFF\x10\0\0\0WAVEjunkjunk"),
        file("fake.mp3", "ID3 but nothing else of an mp3"),
        file("cut.mid", testsupport::hex(kMidi).left(30)),
        file("huge.mid", testsupport::hex(kMidi)),
    };
    ASSERT_TRUE(QFile(bad[5]).resize(qint64(5) << 30));
    for (const auto& p : bad) EXPECT_FALSE(real.playMelody(p)) << p.toStdString();
    EXPECT_FALSE(real.melodyPlaying());

    for (const QString& good : {file("tune.mid", testsupport::hex(kMidi)), file("tune.wav", sineWav(2000, 0.2))}) {
        ASSERT_TRUE(real.playMelody(good)) << good.toStdString();
        EXPECT_TRUE(real.melodyPlaying());
    }
    real.stopMelody();
    EXPECT_FALSE(real.melodyPlaying());

    int h = 0;
    EXPECT_FALSE(real.loadTone(file("s001.mp3", "not audio"), h));
    EXPECT_FALSE(real.loadTone(QDir(desktop()).filePath("dir.mp3"), h));

    // Notes sent before the soundfont is ready are kept, and sound once it is.
    int ch = real.allocChannel();
    EXPECT_NE(ch, plat::kPercussionChannel);
    real.programChange(ch, 0);
    real.noteOn(ch, 60, 100);
    real.waitForSynth();
    ASSERT_TRUE(real.synthReady());
    real.releaseChannel(ch);
}

// SDL's disk driver writes the mixed output to a file as fast as it can render.
class DiskOutput : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        hadDriver = qEnvironmentVariableIsSet("SDL_AUDIODRIVER");
        saved = qgetenv("SDL_AUDIODRIVER");
        out = QDir(desktop()).filePath("mix.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "0");
    }
    void TearDown() override {
        if (hadDriver) qputenv("SDL_AUDIODRIVER", saved);
        else qunsetenv("SDL_AUDIODRIVER");
        SoundTest::TearDown();
    }
    // Lets the output run on by `seconds` of audio (a few ms of real time on this driver).
    static void runFor(plat::RealBackend& b, double seconds) {
        int64_t until = b.framesMixed() + int64_t(seconds * b.sampleRate());
        QElapsedTimer t;
        t.start();
        while (b.framesMixed() < until && t.elapsed() < 5000) QThread::msleep(1);
    }
    bool hadDriver = false;
    QByteArray saved;
    QString out;
};

TEST_F(DiskOutput, TonesAndNotesShareTheOneOutput) {
    // The disk driver renders far faster than real time, so this thread may sleep through any
    // amount of audio between two calls: the note is judged from the frame it was sent at.
    int64_t noteFrom = 0;
    {
        plat::RealBackend real;
        if (!real.opened()) GTEST_SKIP() << real.error().toStdString();
        real.waitForSynth();
        int h = -1;
        ASSERT_TRUE(real.loadTone(file("beep.wav", sineWav(100, 0.3)), h));
        runFor(real, 0.05);
        real.playTone(h);
        runFor(real, 0.4);
        int ch = real.allocChannel();
        real.programChange(ch, 0);
        noteFrom = real.framesMixed();
        real.noteOn(ch, 72, 127);
        runFor(real, 0.4);
        real.releaseChannel(ch);
        runFor(real, 0.1);
    }
    QByteArray raw = testsupport::readAll(out);
    auto* s = reinterpret_cast<const int16_t*>(raw.constData());
    const int frames = int(raw.size() / 4), block = 441;
    ASSERT_GT(frames, noteFrom);
    // (start frame, peak) of each sounding stretch before the note, and the note's peak.
    std::vector<std::pair<int, double>> beforeNote;
    double notePeak = 0;
    bool inSound = false;
    int quiet = 0;
    for (int f = 0; f + block <= frames; f += block) {
        int peak = 0;
        for (int i = 2 * f; i < 2 * (f + block); ++i) peak = std::max(peak, std::abs(int(s[i])));
        if (f + block > noteFrom) {
            notePeak = std::max(notePeak, peak / 32768.0);
            continue;
        }
        if (peak > 300) {
            if (!inSound) beforeNote.push_back({f, 0});
            inSound = true;
            quiet = 0;
            beforeNote.back().second = std::max(beforeNote.back().second, peak / 32768.0);
        } else if (inSound && ++quiet >= 10) {
            inSound = false;
        }
    }
    ASSERT_EQ(beforeNote.size(), 1u) << "the tone alone before the note";
    EXPECT_GE(beforeNote[0].first, 44100 / 20 - block);
    EXPECT_NEAR(beforeNote[0].second, 0.3, 0.02); // the tone as recorded: nothing added or lost
    EXPECT_GT(notePeak, 0.05);                    // the synth rendered into the same stream
    EXPECT_LE(notePeak, 1.0);
}

} // namespace

#pragma once
// Sound: General MIDI note players (one MIDI channel each, never the percussion channel),
// recorded tones (mp3, decoded once, overlapping) and melody files. Everything goes through
// one backend: the real one mixes FluidSynth into SDL_mixer's output; tests install a
// recording backend that logs every event on the manual clock and makes no sound.
#include "Control.h"
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace plat {

// The percussion channel (zero-based): no note player ever gets it.
constexpr int kPercussionChannel = 9;

// The sixteen MIDI channels less the percussion one, handed out one per note player.
class ChannelPool {
public:
    int take(); // the lowest free channel, -1 when none is
    void give(int ch);
private:
    std::vector<bool> used_ = std::vector<bool>(16, false);
};

struct SoundEvent {
    enum Type { NoteOn, NoteOff, Program, Tone, MelodyStart, MelodyStop } type;
    int64_t time = 0; // Clock::now()
    QString player;   // note player name ("notMain", "notX(3)" in an array), tone or melody path
    int channel = -1;
    int program = 0; // Program: GM program from 1, as `Instrument`
    int note = 0;    // notes: the key; Tone: the tone number of "sNNN.mp3" (-1 for other names)
    int velocity = 0;
};

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual int allocChannel() = 0; // -1 when none is free
    virtual void releaseChannel(int ch) = 0;
    virtual void programChange(int ch, int program0) = 0; // 0..127
    virtual void noteOn(int ch, int note, int velocity) = 0;
    virtual void noteOff(int ch, int note) = 0;
    virtual bool loadTone(const QString& path, int& handle) = 0; // decode once
    virtual void playTone(int handle) = 0;
    // Melody: false when the path is not a readable regular file or fails to decode.
    virtual bool playMelody(const QString& path) = 0;
    virtual void stopMelody() = 0;
    virtual bool melodyPlaying() = 0;   // by the last event's time, not "still rendering"
    virtual bool available() const = 0; // a device is open
    // Names the player behind a channel (the recording backend logs it; others ignore it).
    virtual void setChannelOwner(int /*ch*/, const QString& /*player*/) {}
};

// Until startReal (or install) runs, a silent backend answers: nothing sounds, channels and
// tones are refused, and a melody reports only whether its file could be played.
namespace Audio {
// The program's backend (real, or silent with one warning line when no device opens).
void startReal();                                    // cheap; the soundfont loads in the background
void install(std::unique_ptr<SoundBackend> backend); // tests: a recording one
SoundBackend& backend();
void shutdown();        // all notes off, close the device
int generationNumber(); // changes whenever a backend replaces another
} // namespace Audio

// The test backend: records every event.
class RecordingBackend : public SoundBackend {
public:
    std::vector<SoundEvent> events;
    int allocChannel() override;
    void releaseChannel(int ch) override;
    void programChange(int ch, int program0) override;
    void noteOn(int ch, int note, int velocity) override;
    void noteOff(int ch, int note) override;
    bool loadTone(const QString& path, int& handle) override;
    void playTone(int handle) override;
    bool playMelody(const QString& path) override;
    void stopMelody() override;
    bool melodyPlaying() override; // until the melody's length has passed on the clock
    bool available() const override { return true; }
    void setChannelOwner(int ch, const QString& player) override;
    std::vector<SoundEvent> ofType(SoundEvent::Type t) const;
    std::vector<QString> tonePaths; // handle -> path
    bool requireFiles = true;       // tones load only from existing files (false: any path)
    int64_t audioMelodyMs = 3000;   // the length given to mp3/wav/ogg melodies (MIDI: its last event)
private:
    QString owner(int ch) const;
    bool melody_ = false;
    int64_t melodyStart_ = 0, melodyEnd_ = 0;
    ChannelPool channels_;
    std::map<int, QString> owners_;
};

// A note player control (`notMain`, `notIntervals`, ...). Instrument is a GM program from 1.
// Notes and velocities outside 0..127 are ignored; velocity 0 ends the note. Destroying the
// control (its window closing) ends every note it still holds.
class NotePlayer : public Control {
public:
    NotePlayer(Window* w, const QString& name, int index = -1);
    ~NotePlayer() override;
    int Instrument() const { return instrument_; }
    void setInstrument(int program);
    void PlayNote(int note, int velocity);
    void AllNotesOff();
    const std::vector<int>& held() const { return held_; }
    bool isPainted() const override { return false; }
    int channel() const { return channel_; } // -1 until it first sounds
    void windowClosing() override { AllNotesOff(); }
private:
    bool ensureChannel();
    int instrument_ = 1;
    int channel_ = -1;
    int generation_ = -1;
    std::vector<int> held_;
};

// A recorded tone. Loaded once; a failed load stays silent for the run.
class Sound {
public:
    static std::shared_ptr<Sound> load(const QString& path);
    void Play(); // returns at once; overlaps earlier plays
    bool isLoaded() const { return handle_ >= 0; }
    QString path() const { return path_; }
private:
    void reload();
    QString path_;
    int handle_ = -1;
    int generation_ = -1;
};
using SoundPtr = std::shared_ptr<Sound>;

// The street game's hidden movie player: a new play replaces the old one.
class MoviePlayer : public Control {
public:
    MoviePlayer(Window* w, const QString& name, int index = -1);
    ~MoviePlayer() override;
    bool Play(const QString& path); // false when the file cannot be played
    void Stop();
    bool isPlaying() const; // false once the melody's last event has sounded
    bool isPainted() const override { return false; }
    void windowClosing() override { Stop(); }
private:
    bool owns() const;
};

} // namespace plat

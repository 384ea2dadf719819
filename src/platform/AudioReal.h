#pragma once
// The program's sound output: one SDL_mixer device for everything. Recorded tones are mixer
// chunks, audio melodies mixer music, and two FluidSynth synths (note players; MIDI melodies)
// render into the device's stream after the mix. The note players' soundfont loads on a
// background thread; notes sent before it is ready are kept and sent when it is.
#include "Sound.h"
#include "Synth.h"
#include <QByteArray>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
typedef struct _fluid_player_t fluid_player_t;

namespace plat {

class RealBackend : public SoundBackend {
public:
    static constexpr int kRate = 44100;
    static constexpr int kPeriodFrames = 256; // 5.8 ms per mixer period

    // Opens the device; opened() is false (and everything silent) when none opens.
    explicit RealBackend(const QString& soundFont = Synth::kDefaultSoundFont);
    ~RealBackend() override;
    bool opened() const { return open_; }
    QString error() const { return error_; }
    QString driver() const { return driver_; }
    bool synthReady() const { return synth_.load() != nullptr; }
    void waitForSynth();

    int allocChannel() override;
    void releaseChannel(int ch) override;
    void programChange(int ch, int program0) override;
    void noteOn(int ch, int note, int velocity) override;
    void noteOff(int ch, int note) override;
    bool loadTone(const QString& path, int& handle) override;
    void playTone(int handle) override;
    bool playMelody(const QString& path) override;
    void stopMelody() override;
    bool melodyPlaying() override;
    bool available() const override { return open_; }

    // Measuring: the next time the note synth's output leaves silence is recorded.
    void armOnsetProbe();
    bool onsetSeen() const { return onsetSeen_.load(); }
    std::chrono::steady_clock::time_point onsetTime() const { return onsetAt_; }
    int64_t framesMixed() const { return framesMixed_.load(); }
    Synth* noteSynth() const { return synth_.load(); } // nullptr until loaded
    int periodFrames() const { return period_; }
    int sampleRate() const { return rate_; }

private:
    static void postMix(void* self, uint8_t* stream, int len);
    void mix(int16_t* out, int frames);
    void loadSynth(QString soundFont);
    void send(int kind, int ch, int a, int b);
    void stopMidi();
    void stopMusic();

    bool open_ = false;
    QString error_, driver_;
    int rate_ = kRate;
    int period_ = kPeriodFrames;

    std::atomic<Synth*> synth_{nullptr};
    std::unique_ptr<Synth> synthOwner_;
    std::thread loader_;
    std::mutex pendingMutex_;
    struct Pending {
        int kind, ch, a, b;
    };
    std::vector<Pending> pending_;
    ChannelPool channels_;

    std::map<QString, int> toneByPath_;
    std::vector<Mix_Chunk*> tones_;

    // The MIDI melody, guarded by melodyMutex_ (the audio thread renders it).
    std::mutex melodyMutex_;
    QString soundFont_;
    std::unique_ptr<Synth> melodySynth_;
    fluid_player_t* midi_ = nullptr;
    QByteArray midiBytes_; // the player reads from memory we keep
    int64_t midiFrames_ = 0, midiEndFrames_ = 0;
    Mix_Music* music_ = nullptr; // the audio melody: user-interface thread only

    std::vector<float> buf_;
    float limitGain_ = 1.0f; // audio thread only
    std::atomic<bool> probeArmed_{false}, onsetSeen_{false};
    std::chrono::steady_clock::time_point onsetAt_;
    std::atomic<int64_t> framesMixed_{0};
};

} // namespace plat

#pragma once
// One FluidSynth synthesiser with a General MIDI soundfont, reverb and chorus off, rendering on
// demand (no driver of its own): the audio output pulls samples from it.
#include <QString>
#include <cstdint>
#include <vector>

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_hashtable_t fluid_settings_t;

namespace plat {

class Synth {
public:
    static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // The synth gain that puts a piano note at velocity 100 about as loud as a recorded tone
    // (-22 dBFS RMS against the tones' -20 with TimGM6mb).
    static constexpr double kGain = 2.0;

    // Loads the soundfont (tens of ms for the default one); ok() tells whether it loaded.
    explicit Synth(int sampleRate = 44100, const QString& soundFont = kDefaultSoundFont, double gain = kGain);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    bool ok() const { return synth_ && sfont_ >= 0; }
    fluid_synth_t* raw() const { return synth_; }
    int sampleRate() const { return rate_; }

    void programChange(int ch, int program0);
    void noteOn(int ch, int note, int velocity);
    void noteOff(int ch, int note);
    void allNotesOff(int ch);  // -1: every channel; notes fade as released
    void allSoundsOff(int ch); // -1: every channel; silent at once
    int activeVoices() const;

    // Interleaved stereo float, overwriting `out` (frames * 2 values).
    void render(float* out, int frames);

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int sfont_ = -1;
    int rate_;
};

} // namespace plat

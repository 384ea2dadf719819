/*
 * Wraps one FluidSynth instance, to which the note, voice and render methods forward. If
 * construction stops early, synth_ stays null: note calls do nothing and render writes silence. A
 * failed soundfont load keeps the synth and shows in sfont_ instead.
 */
#include "Synth.h"
#include <fluidsynth.h>
#include <mutex>

namespace plat {

namespace {
// FluidSynth reports every soundfont quirk as a warning; only errors are worth a log line.
void quietLogs() {
    // The log handlers are process-wide, so setting them once serves each Synth.
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}
} // namespace

Synth::Synth(int sampleRate, const QString& soundFont, double gain) : rate_(sampleRate) {
    quietLogs();
    settings_ = new_fluid_settings();
    if (!settings_) return;
    // Settings must be in place before new_fluid_synth, which reads them while building.
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setnum(settings_, "synth.gain", gain);
    fluid_settings_setint(settings_, "synth.threadsafe-api", 1);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) return;
    sfont_ = fluid_synth_sfload(synth_, soundFont.toLocal8Bit().constData(), 1);
}

Synth::~Synth() {
    // The synth refers to its settings, so it is deleted before them.
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

void Synth::programChange(int ch, int program0) {
    if (synth_) fluid_synth_program_change(synth_, ch, program0);
}

void Synth::noteOn(int ch, int note, int velocity) {
    if (synth_) fluid_synth_noteon(synth_, ch, note, velocity);
}

void Synth::noteOff(int ch, int note) {
    if (synth_) fluid_synth_noteoff(synth_, ch, note);
}

void Synth::allNotesOff(int ch) {
    if (synth_) fluid_synth_all_notes_off(synth_, ch);
}

void Synth::allSoundsOff(int ch) {
    if (synth_) fluid_synth_all_sounds_off(synth_, ch);
}

int Synth::activeVoices() const { return synth_ ? fluid_synth_get_active_voice_count(synth_) : 0; }

void Synth::render(float* out, int frames) {
    if (!synth_) {
        std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    // Both channels share one buffer, left from offset 0 and right from 1, stepping by 2: frame 3
    // lands in out[6] and out[7].
    fluid_synth_write_float(synth_, frames, out, 0, 2, out, 1, 2);
}

} // namespace plat

#include "AudioReal.h"
#include "SoundFiles.h"
#include <QDebug>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <dlfcn.h>
#include <fluidsynth.h>

namespace plat {

namespace {
enum { kProgram, kNoteOn, kNoteOff, kAllOff };
constexpr float kLimitLevel = 0.9f;

// Keeps the summed output inside the sample range without the hard edge of clipping.
inline float softLimit(float s) {
    constexpr float knee = 0.85f;
    float a = std::fabs(s);
    if (a <= knee) return s;
    float over = (a - knee) / (1.0f - knee);
    float limited = knee + (1.0f - knee) * std::tanh(over);
    return s < 0 ? -limited : limited;
}
// With no sound card, libasound prints its own lines for every device SDL tries. The program
// says it once, in its own words, so that library is kept quiet (when it is there at all).
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"))) set(&ignoreAlsaError);
    // The library stays loaded for the run: SDL opens the same one.
}

} // namespace

RealBackend::RealBackend(const QString& soundFont) : soundFont_(soundFont) {
    quietAlsa();
    // SDL's own SIGINT and SIGTERM handlers would only queue an event that nothing here reads,
    // and the program would no longer end on Ctrl+C, kill or logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = QString::fromUtf8(SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kPeriodFrames, nullptr, 0) != 0) {
        error_ = QString::fromUtf8(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    int freq = kRate, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    if (Mix_QuerySpec(&freq, &format, &channels)) rate_ = freq;
    if (const char* drv = SDL_GetCurrentAudioDriver()) driver_ = QString::fromUtf8(drv);
    Mix_AllocateChannels(32);
    buf_.resize(2 * 8192);
    Mix_SetPostMix(&RealBackend::postMix, this);
    loader_ = std::thread(&RealBackend::loadSynth, this, soundFont);
}

RealBackend::~RealBackend() {
    if (loader_.joinable()) loader_.join();
    if (open_) {
        if (Synth* s = synth_.load()) s->allNotesOff(-1);
        Mix_HaltChannel(-1);
        stopMusic();
        Mix_SetPostMix(nullptr, nullptr);
        stopMidi();
        for (auto* c : tones_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    synth_.store(nullptr);
}

void RealBackend::loadSynth(QString soundFont) {
    auto s = std::make_unique<Synth>(rate_, soundFont);
    if (!s->ok()) {
        qWarning("sound: the soundfont %s did not load; notes stay silent", qPrintable(soundFont));
        return;
    }
    std::lock_guard<std::mutex> lock(pendingMutex_);
    for (const auto& p : pending_) {
        switch (p.kind) {
        case kProgram: s->programChange(p.ch, p.a); break;
        case kNoteOn: s->noteOn(p.ch, p.a, p.b); break;
        case kNoteOff: s->noteOff(p.ch, p.a); break;
        case kAllOff: s->allNotesOff(p.ch); break;
        }
    }
    pending_.clear();
    synthOwner_ = std::move(s);
    synth_.store(synthOwner_.get());
}

void RealBackend::waitForSynth() {
    if (loader_.joinable()) loader_.join();
}

void RealBackend::send(int kind, int ch, int a, int b) {
    Synth* s = synth_.load();
    if (!s) {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        s = synth_.load();
        if (!s) {
            if (open_) pending_.push_back({kind, ch, a, b});
            return;
        }
    }
    switch (kind) {
    case kProgram: s->programChange(ch, a); break;
    case kNoteOn: s->noteOn(ch, a, b); break;
    case kNoteOff: s->noteOff(ch, a); break;
    case kAllOff: s->allNotesOff(ch); break;
    }
}

int RealBackend::allocChannel() { return channels_.take(); }

void RealBackend::releaseChannel(int ch) {
    if (ch < 0 || ch >= 16) return;
    send(kAllOff, ch, 0, 0);
    channels_.give(ch);
}

void RealBackend::programChange(int ch, int program0) { send(kProgram, ch, program0, 0); }
void RealBackend::noteOn(int ch, int note, int velocity) { send(kNoteOn, ch, note, velocity); }
void RealBackend::noteOff(int ch, int note) { send(kNoteOff, ch, note, 0); }

bool RealBackend::loadTone(const QString& path, int& handle) {
    handle = -1;
    auto it = toneByPath_.find(path);
    if (it != toneByPath_.end()) {
        handle = it->second;
        return handle >= 0;
    }
    Mix_Chunk* c = nullptr;
    if (open_ && QFileInfo(path).isFile()) c = Mix_LoadWAV(path.toLocal8Bit().constData());
    if (c) {
        tones_.push_back(c);
        handle = int(tones_.size()) - 1;
    }
    toneByPath_[path] = handle;
    return handle >= 0;
}

void RealBackend::playTone(int handle) {
    if (!open_ || handle < 0 || handle >= int(tones_.size())) return;
    if (Mix_PlayChannel(-1, tones_[handle], 0) < 0) {
        // Every mixing channel sounds: make room rather than drop the tone.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        Mix_PlayChannel(-1, tones_[handle], 0);
    }
}

// The MIDI melody is rendered by the audio thread and guarded by melodyMutex_. The audio
// melody belongs to SDL_mixer, whose calls take the device's lock: they are never made while
// melodyMutex_ is held, since the audio thread takes the two the other way round.
void RealBackend::stopMidi() {
    std::lock_guard<std::mutex> lock(melodyMutex_);
    if (!midi_) return;
    fluid_player_stop(midi_);
    delete_fluid_player(midi_);
    midi_ = nullptr;
    if (melodySynth_) melodySynth_->allNotesOff(-1);
    midiBytes_.clear();
}

void RealBackend::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool RealBackend::playMelody(const QString& path) {
    MelodyKind kind = melodyKind(path);
    if (kind == MelodyKind::None) return false;
    QByteArray bytes;
    int64_t lengthMs = -1;
    if (kind == MelodyKind::Midi) {
        bytes = readMidiFile(path);
        lengthMs = bytes.isNull() ? -1 : midiLengthMs(bytes);
        if (lengthMs < 0) return false;
    }
    if (!open_) return true; // silent run: the file is good, nothing can be heard

    stopMelody();
    if (kind == MelodyKind::Audio) {
        Mix_Music* m = Mix_LoadMUS(path.toLocal8Bit().constData());
        if (!m) return false;
        if (Mix_PlayMusic(m, 0) != 0) {
            Mix_FreeMusic(m);
            return false;
        }
        music_ = m;
        return true;
    }
    if (!melodySynth_) {
        // The first MIDI melody of the run loads its own synth: its channels and programs
        // never disturb the note players'.
        auto s = std::make_unique<Synth>(rate_, soundFont_);
        if (!s->ok()) return false;
        std::lock_guard<std::mutex> lock(melodyMutex_);
        melodySynth_ = std::move(s);
    }
    std::lock_guard<std::mutex> lock(melodyMutex_);
    fluid_player_t* p = new_fluid_player(melodySynth_->raw());
    if (!p) return false;
    midiBytes_ = bytes;
    if (fluid_player_add_mem(p, midiBytes_.constData(), size_t(midiBytes_.size())) != FLUID_OK ||
        fluid_player_play(p) != FLUID_OK) {
        delete_fluid_player(p);
        midiBytes_.clear();
        return false;
    }
    midi_ = p;
    midiFrames_ = 0;
    midiEndFrames_ = lengthMs * rate_ / 1000;
    return true;
}

void RealBackend::stopMelody() {
    stopMidi();
    stopMusic();
}

bool RealBackend::melodyPlaying() {
    {
        std::lock_guard<std::mutex> lock(melodyMutex_);
        if (midi_) return midiFrames_ < midiEndFrames_;
    }
    return music_ && Mix_PlayingMusic() != 0;
}

void RealBackend::armOnsetProbe() {
    onsetSeen_ = false;
    probeArmed_ = true;
}

void RealBackend::postMix(void* self, uint8_t* stream, int len) {
    static_cast<RealBackend*>(self)->mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

void RealBackend::mix(int16_t* out, int frames) {
    if (int(buf_.size()) < 4 * frames) return; // never allocate here; larger periods than 4096 frames are not asked for
    float* notes = buf_.data();
    float* melody = buf_.data() + 2 * frames;
    bool haveNotes = false, haveMelody = false;
    Synth* s = synth_.load();
    if (s && s->activeVoices() > 0) { // a synth with nothing sounding renders zeros: skip it
        s->render(notes, frames);
        haveNotes = true;
        if (probeArmed_.load()) {
            for (int i = 0; i < 2 * frames; ++i) {
                if (notes[i] != 0.0f) {
                    onsetAt_ = std::chrono::steady_clock::now();
                    probeArmed_ = false;
                    onsetSeen_ = true;
                    break;
                }
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(melodyMutex_);
        if (midi_ && melodySynth_) {
            melodySynth_->render(melody, frames);
            midiFrames_ += frames;
            haveMelody = true;
        }
    }
    if (haveNotes || haveMelody) {
        float* sum = notes; // summed in place over the notes' buffer
        float peak = 0;
        for (int i = 0; i < 2 * frames; ++i) {
            float v = out[i] / 32768.0f;
            v += haveNotes ? notes[i] : 0.0f;
            if (haveMelody) v += melody[i];
            sum[i] = v;
            peak = std::max(peak, std::fabs(v));
        }
        // A loud chord turns the level down within a few ms and lets it back up over about
        // 300 ms; the soft limit only catches what gets past the first samples.
        float target = peak > kLimitLevel ? kLimitLevel / peak : 1.0f;
        float release = 1.0f - std::exp(-float(frames) / (0.3f * float(rate_)));
        float end = target < limitGain_ ? target : limitGain_ + (target - limitGain_) * release;
        const int ramp = std::min(frames, 32);
        for (int f = 0; f < frames; ++f) {
            float g = f < ramp ? limitGain_ + (end - limitGain_) * float(f + 1) / float(ramp) : end;
            out[2 * f] = int16_t(std::lrint(softLimit(sum[2 * f] * g) * 32767.0f));
            out[2 * f + 1] = int16_t(std::lrint(softLimit(sum[2 * f + 1] * g) * 32767.0f));
        }
        limitGain_ = end;
    }
    framesMixed_ += frames;
}

namespace Audio {

std::unique_ptr<SoundBackend> makeSilent();

void startReal() {
    auto real = std::make_unique<RealBackend>();
    if (!real->opened()) {
        qWarning("sound: no audio output (%s); the program runs silent", qPrintable(real->error()));
        real.reset();
        install(makeSilent());
        return;
    }
    install(std::move(real));
}

void shutdown() { install(makeSilent()); }

} // namespace Audio

} // namespace plat

/*
 * Routes notes, tones and melodies from the player objects to the one installed backend, silent
 * until another takes its place. Installing a backend raises a generation number, and players keep
 * the number under which they got their channel, handle or melody. When the numbers differ, a note
 * player takes a new channel before its next note, a tone loads again, and a movie player no
 * longer counts as owner. The recording backend turns calls into timed events, with melody length
 * measured on the same clock.
 */
#include "Sound.h"
#include "SoundFiles.h"
#include "Timer.h"
#include <QDebug>
#include <QFileInfo>
#include <algorithm>

namespace plat {

namespace {

// What runs until the program opens its device, and what stays when no device opens.
class SilentBackend : public SoundBackend {
public:
    int allocChannel() override { return -1; }
    void releaseChannel(int) override {}
    void programChange(int, int) override {}
    void noteOn(int, int, int) override {}
    void noteOff(int, int) override {}
    bool loadTone(const QString&, int& handle) override {
        handle = -1;
        return false;
    }
    void playTone(int) override {}
    // Can return true although melodyPlaying() stays false here, so success means only that the
    // file has a usable length.
    bool playMelody(const QString& path) override { return melodyLength(path, 0) >= 0; }
    void stopMelody() override {}
    bool melodyPlaying() override { return false; }
    bool available() const override { return false; }
};

// Built on the first call and never null, since install() puts a silent backend in place of a null
// one.
std::unique_ptr<SoundBackend>& current() {
    static std::unique_ptr<SoundBackend> b = std::make_unique<SilentBackend>();
    return b;
}

// Bumped whenever a backend replaces another: channels and handles of the old one mean
// nothing to the new one.
int generation = 0;

// "…/s042.mp3" -> 42; -1 for any other name.
int toneNumber(const QString& path) {
    QString base = QFileInfo(path).completeBaseName();
    if (base.size() < 2 || (base[0] != 's' && base[0] != 'S')) return -1;
    bool ok = false;
    // Read as decimal, so "s042" gives 42 despite the leading zero; "song" fails the conversion
    // and gives -1.
    int n = base.mid(1).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

namespace Audio {

void install(std::unique_ptr<SoundBackend> backend) {
    if (!backend) backend = std::make_unique<SilentBackend>();
    current() = std::move(backend);
    // Without this step players would go on using channel numbers and tone handles that the
    // replaced backend gave out.
    ++generation;
}

SoundBackend& backend() { return *current(); }

int generationNumber() { return generation; }

std::unique_ptr<SoundBackend> makeSilent() { return std::make_unique<SilentBackend>(); }

} // namespace Audio

int ChannelPool::take() {
    for (int ch = 0; ch < int(used_.size()); ++ch) {
        // With 0 to 8 taken the next player gets 10, so fifteen players can hold a channel at
        // once.
        if (ch == kPercussionChannel || used_[ch]) continue;
        used_[ch] = true;
        return ch;
    }
    return -1;
}

void ChannelPool::give(int ch) {
    // The range check lets a caller hand back the -1 of a failed take() without harm.
    if (ch >= 0 && ch < int(used_.size())) used_[ch] = false;
}

// ---- recording backend

int RecordingBackend::allocChannel() { return channels_.take(); }

void RecordingBackend::releaseChannel(int ch) {
    channels_.give(ch);
    // Otherwise events on a reused channel could be logged under its former player's name.
    owners_.erase(ch);
}

void RecordingBackend::setChannelOwner(int ch, const QString& player) { owners_[ch] = player; }

QString RecordingBackend::owner(int ch) const {
    auto it = owners_.find(ch);
    return it == owners_.end() ? QString() : it->second;
}

void RecordingBackend::programChange(int ch, int program0) {
    SoundEvent e{SoundEvent::Program, Clock::now(), owner(ch), ch};
    // Calls count programs from 0 and events from 1, so program0 0 is logged as 1.
    e.program = program0 + 1;
    events.push_back(e);
}

void RecordingBackend::noteOn(int ch, int note, int velocity) {
    SoundEvent e{SoundEvent::NoteOn, Clock::now(), owner(ch), ch};
    e.note = note;
    e.velocity = velocity;
    events.push_back(e);
}

void RecordingBackend::noteOff(int ch, int note) {
    SoundEvent e{SoundEvent::NoteOff, Clock::now(), owner(ch), ch};
    e.note = note;
    events.push_back(e);
}

bool RecordingBackend::loadTone(const QString& path, int& handle) {
    if (requireFiles && !QFileInfo(path).isFile()) {
        handle = -1;
        return false;
    }
    // A handle is the path's index in tonePaths, so a path loaded twice gets the same handle, and
    // entries must keep their place.
    auto it = std::find(tonePaths.begin(), tonePaths.end(), path);
    if (it != tonePaths.end()) {
        handle = int(it - tonePaths.begin());
        return true;
    }
    tonePaths.push_back(path);
    handle = int(tonePaths.size()) - 1;
    return true;
}

void RecordingBackend::playTone(int handle) {
    if (handle < 0 || handle >= int(tonePaths.size())) return;
    SoundEvent e{SoundEvent::Tone, Clock::now(), tonePaths[handle]};
    e.note = toneNumber(tonePaths[handle]);
    events.push_back(e);
}

bool RecordingBackend::playMelody(const QString& path) {
    // Measured before the current melody is stopped, so an unplayable file leaves that one
    // running.
    int64_t length = melodyLength(path, audioMelodyMs);
    if (length < 0) return false;
    stopMelody();
    melodyStart_ = Clock::now();
    melodyEnd_ = melodyStart_ + length;
    melody_ = true;
    events.push_back(SoundEvent{SoundEvent::MelodyStart, melodyStart_, path});
    return true;
}

void RecordingBackend::stopMelody() {
    // The flag outlasts the melody's length, so stopping or replacing one that has already run out
    // still logs a MelodyStop.
    if (!melody_) return;
    melody_ = false;
    events.push_back(SoundEvent{SoundEvent::MelodyStop, Clock::now(), QString()});
}

bool RecordingBackend::melodyPlaying() { return melody_ && Clock::now() < melodyEnd_; }

std::vector<SoundEvent> RecordingBackend::ofType(SoundEvent::Type t) const {
    std::vector<SoundEvent> out;
    for (const auto& e : events)
        if (e.type == t) out.push_back(e);
    return out;
}

// ---- note player

NotePlayer::NotePlayer(Window* w, const QString& name, int index) : Control(w, Kind::NotePlayer, name, index) {}

NotePlayer::~NotePlayer() {
    // Notes must end while the channel is still this player's; once released, it may go to
    // another.
    AllNotesOff();
    if (channel_ >= 0 && generation_ == Audio::generationNumber()) Audio::backend().releaseChannel(channel_);
}

// The channel is taken on first use, so a player that never sounds holds none.
bool NotePlayer::ensureChannel() {
    if (channel_ >= 0 && generation_ == Audio::generationNumber()) return true;
    auto& b = Audio::backend();
    generation_ = Audio::generationNumber();
    // Notes held on a replaced backend are forgotten, as no note-off could reach them there.
    held_.clear();
    channel_ = b.allocChannel();
    if (channel_ < 0) return false;
    QString who = Name();
    if (Index >= 0) who += QStringLiteral("(%1)").arg(Index);
    // The owner is set before the program change because the recording backend looks the name up
    // as it logs each event.
    b.setChannelOwner(channel_, who);
    b.programChange(channel_, instrument_ - 1);
    return true;
}

void NotePlayer::setInstrument(int program) {
    if (program < 1 || program > 128) return;
    bool changed = program != instrument_;
    instrument_ = program;
    if (channel_ >= 0 && generation_ == Audio::generationNumber()) {
        if (changed) Audio::backend().programChange(channel_, instrument_ - 1);
    } else {
        // Takes a channel before any note is played; ensureChannel() sends the program just
        // stored, so none is sent here.
        ensureChannel();
    }
}

void NotePlayer::PlayNote(int note, int velocity) {
    if (note < 0 || note > 127 || velocity < 0 || velocity > 127) return;
    if (!ensureChannel()) return;
    auto& b = Audio::backend();
    auto it = std::find(held_.begin(), held_.end(), note);
    if (velocity == 0) {
        if (it != held_.end()) held_.erase(it);
        // Sent even for a note that is not held.
        b.noteOff(channel_, note);
        return;
    }
    // A repeated note sounds again but is listed once, so AllNotesOff() sends a single note-off
    // for it.
    if (it == held_.end()) held_.push_back(note);
    b.noteOn(channel_, note, velocity);
}

void NotePlayer::AllNotesOff() {
    if (held_.empty()) return;
    std::vector<int> notes;
    // Emptied before the channel check, so the list is cleared even when the backend has changed
    // and nothing can be sent.
    notes.swap(held_);
    if (channel_ < 0 || generation_ != Audio::generationNumber()) return;
    for (int n : notes) Audio::backend().noteOff(channel_, n);
}

// ---- recorded tones

std::shared_ptr<Sound> Sound::load(const QString& path) {
    auto s = std::make_shared<Sound>();
    s->path_ = path;
    s->reload();
    return s;
}

void Sound::reload() {
    // Stored even if loading fails, so Play() tries again only after another backend is installed.
    generation_ = Audio::generationNumber();
    int h = -1;
    handle_ = Audio::backend().loadTone(path_, h) ? h : -1;
}

void Sound::Play() {
    if (generation_ != Audio::generationNumber()) reload();
    if (handle_ >= 0) Audio::backend().playTone(handle_);
}

// ---- movie player

namespace {
// One melody sounds at a time: the player that started the current one.
const MoviePlayer* melodyOwner = nullptr;
int melodyGeneration = -1;
} // namespace

MoviePlayer::MoviePlayer(Window* w, const QString& name, int index) : Control(w, Kind::MoviePlayer, name, index) {}

MoviePlayer::~MoviePlayer() { Stop(); }

// The generation check keeps a player from stopping a melody on a backend that replaced the one it
// played on.
bool MoviePlayer::owns() const { return melodyOwner == this && melodyGeneration == Audio::generationNumber(); }

bool MoviePlayer::Play(const QString& path) {
    // Stops only this player's own melody; another player's is left to the backend, and that
    // player stays owner if the new file fails.
    Stop();
    if (!Audio::backend().playMelody(path)) return false;
    melodyOwner = this;
    melodyGeneration = Audio::generationNumber();
    return true;
}

void MoviePlayer::Stop() {
    if (!owns()) return;
    melodyOwner = nullptr;
    Audio::backend().stopMelody();
}

bool MoviePlayer::isPlaying() const { return owns() && Audio::backend().melodyPlaying(); }

} // namespace plat

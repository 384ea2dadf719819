// The street window's sound: table builders, egg sounds, the tick sequencer and melody files.
// The sequencer's buffer, note slots and egg store have fixed sizes from the window's creation;
// a tick walks the 30 slots and the buffer rows up to the end row and allocates nothing.
#include "street/StrollwaySound.h"
#include "platform/Files.h"
#include "shared/modVars.h"
#include "street/StrollwayMelodies.h"
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

using namespace strollway;

namespace {
// Marks a pitch without a melody file in the settings; an empty setting is turned into it.
const QString kNoMelody = QStringLiteral("XXXXX");
const Draw kDraw = draw::drawInt;
} // namespace

// Any of the three may be null: each use below tests its pointer first, so the sequencer still
// runs its state without a device.
void StrollwaySound::attach(plat::NotePlayer* notes, plat::Timer* timer, plat::MoviePlayer* movie) {
    notes_ = notes;
    timer_ = timer;
    movie_ = movie;
}

// ---- tables

void StrollwaySound::BuildTables() {
    // The order matters for the queries: BuildQrySounds reads the names that BuildQryNames puts
    // into the catalogue.
    BuildMIDIMelodies();
    BuildChords();
    BuildQryNames();
    BuildQrySounds();
    BuildMelodyWords();
}

void StrollwaySound::BuildMIDIMelodies() {
    for (int i = 0; i < 12; ++i) {
        // A reference, so the assignments below change the setting itself and not a copy.
        QString& path = modVars::sSwyTriggers(i);
        fTriggers[i].clear();
        if (path.isEmpty()) path = kNoMelody;
        if (path == kNoMelody) continue;
        // A path that names nothing on disk is dropped from the settings for good.
        if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(path)) {
            path = kNoMelody;
            continue;
        }
        fTriggers[i] = QDir::fromNativeSeparators(path);
    }
}

void StrollwaySound::BuildChords() {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) iSdTriads(r, c) = kTriadTones[r][c];
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c) iSdSevenths(r, c) = kSeventhTones[r][c];
}

void StrollwaySound::BuildQryNames() { catalogue = buildQryNames(); }

void StrollwaySound::BuildQrySounds() {
    iSdQryStructures = buildQrySounds(catalogue.names, kDraw);
    // Needs the structures made on the line before, so the two belong together and in this order.
    admitsDistractor = distractorAdmitted(catalogue.names, iSdQryStructures);
}

void StrollwaySound::BuildMelodyWords() { iSdMelody = buildMelodyWords(); }

// ---- eggs

void StrollwaySound::EggClear() { iTonePlayEgg.fill(0); }

// Copies the chosen sound into the egg's rows, cutting it at kSoundRows. Rows left from a longer
// earlier sound may remain behind it, but rowsOf stops at the first end row and does not pass them
// on.
int StrollwaySound::EggSdChoose(bool hasTarget, int egg) {
    const EggSound s = eggSdChoose(hasTarget, modVars::iSwyCurrentLevel, modVars::iSwyCurrentPitch, catalogue,
                                   iSdQryStructures, admitsDistractor, kDraw);
    bProgPop[egg] = s.prog;
    for (int r = 0; r < int(s.rows.size()) && r < kSoundRows; ++r)
        for (int f = 0; f < 4; ++f) iTonePlayEgg(egg, r, f) = s.rows[r][f];
    return s.query;
}

// ---- sequencer

StrollwaySound::Sound StrollwaySound::rowsOf(int index, bool melody) const {
    Sound s{};
    if (melody) {
        // Melody notes are stored relative to 60 plus the target pitch, so pitch 7 adds 67. The
        // shift falls on every row, so an end row's note must still lie below kEndBelow after it.
        const int shift = 60 + modVars::iSwyCurrentPitch;
        for (int r = 0; r < kBufferRows; ++r)
            for (int f = 0; f < 4; ++f) s[r][f] = iSdMelody(index, r, f) + (f == 0 ? shift : 0);
        return s;
    }
    // Every row of the egg up to and including its end row.
    for (int r = 0; r < kSoundRows; ++r) {
        for (int f = 0; f < 4; ++f) s[r][f] = iTonePlayEgg(index, r, f);
        if (s[r][0] < kEndBelow) break;
    }
    return s;
}

void StrollwaySound::load(const Sound& s) {
    PlayClearBuffer();
    for (int r = 0; r < kBufferRows; ++r)
        for (int f = 0; f < 4; ++f) iTonePlayBuffer(r, f) = s[r][f];
}

// A sound that has to wait is queued as a copy of its rows, so choosing new egg sounds or another
// pitch later does not alter it.
bool StrollwaySound::PlaySdBoxlift(int index, bool melody) {
    const Sound s = rowsOf(index, melody);
    if (bStuffPlaying) {
        queue_.push_back(s);
        return false;
    }
    load(s);
    return true;
}

void StrollwaySound::Play(int index, bool melody) {
    // PlayTones runs only for a sound just loaded; calling it for a queued one would push the
    // playing sound on by an extra tick.
    if (PlaySdBoxlift(index, melody)) PlayTones();
}

// Each slot holds a sounding note and its ticks left. A tick ends expired notes, starts the rows
// due now, then either finishes the sound or counts the slots down for the next tick.
void StrollwaySound::PlayTones() {
    if (modVars::bSwyInstRand && iPlayTempPos == 0 && pickRandomInstrument) pickRandomInstrument();
    const int t = iPlayTempPos;
    for (int s = 0; s < kSlots; ++s) {
        // Ending comes before starting, so a note repeated on this tick is not cut off by its own
        // earlier end, and its slot is free again.
        if (iPlayingTones(s, 0) >= 1 && iPlayingTones(s, 1) == 0) {
            if (notes_) notes_->PlayNote(iPlayingTones(s, 0), 0);
            iPlayingTones(s, 0) = 0;
        }
    }
    bool ended = true; // a buffer without an end row ends at once
    for (int r = 0; r < kBufferRows; ++r) {
        const int note = iTonePlayBuffer(r, 0);
        if (note < kEndBelow) {
            // An end row carries the sound's length in the onset field; the sound is over once the
            // tick count reaches it.
            ended = t >= iTonePlayBuffer(r, 1);
            break;
        }
        // Rows with a note of 0 or less start nothing, which covers the zero rows of a cleared
        // buffer.
        if (iTonePlayBuffer(r, 1) != t || note <= 0) continue;
        // Takes the first free slot; when all 30 are taken the note is left out.
        for (int s = 0; s < kSlots; ++s) {
            if (iPlayingTones(s, 0) != 0) continue;
            iPlayingTones(s, 0) = note;
            iPlayingTones(s, 1) = iTonePlayBuffer(r, 2);
            if (notes_) notes_->PlayNote(note, iTonePlayBuffer(r, 3));
            break;
        }
    }
    if (ended) {
        silenceAll(); // nothing outlasts its sound
        if (timer_) timer_->Mode = 0;
        iPlayTempPos = 0;
        bStuffPlaying = false;
        if (!queue_.empty()) {
            // Copied before the pop, which destroys the queued element.
            const Sound next = queue_.front();
            queue_.pop_front();
            load(next);
            // Starts the waiting sound at its tick 0 within this same tick. The position and the
            // playing flag must already be reset, and this call sets them again. A sound that ends
            // at once passes on to the next in the queue.
            PlayTones();
        }
        return;
    }
    iPlayTempPos = t + 1;
    // A note of length 2 started at tick 0 stands at 1 after that tick and 0 after tick 1, so it
    // ends as tick 2 begins. A length of 0 ends on the following tick, just as 1 does.
    for (int s = 0; s < kSlots; ++s)
        if (iPlayingTones(s, 1) > 0) --iPlayingTones(s, 1);
    if (timer_ && timer_->Mode.get() != 2) timer_->Mode = 2;
    bStuffPlaying = true;
}

void StrollwaySound::silenceAll() {
    for (int s = 0; s < kSlots; ++s) {
        if (iPlayingTones(s, 0) >= 1 && notes_) notes_->PlayNote(iPlayingTones(s, 0), 0);
        iPlayingTones(s, 0) = 0;
        iPlayingTones(s, 1) = 0;
    }
}

void StrollwaySound::PlayClearBuffer() { iTonePlayBuffer.fill(0); }

void StrollwaySound::PlayStopper() {
    if (timer_) timer_->Mode = 0;
    bStuffPlaying = false;
    iPlayTempPos = 0;
    queue_.clear();
    // Sends note-offs for the buffer's leading rows as well as the slots, up to the first row
    // without a positive note. It must come before PlayClearBuffer, which erases those notes.
    for (int r = 0; r < kBufferRows && iTonePlayBuffer(r, 0) >= 1; ++r)
        if (notes_) notes_->PlayNote(iTonePlayBuffer(r, 0), 0);
    silenceAll();
    PlayClearBuffer();
}

int StrollwaySound::periodFor(int speed) {
    switch (speed) {
    case 1: return 200;
    case 2: return 90;
    default: return 125;
    }
}

// ---- melody files

bool StrollwaySound::PlayMelodyMIDI(int pitch) {
    // The range test comes first because it guards the array index. A false answer leaves the
    // caller to play the built-in melody.
    if (pitch < 0 || pitch > 11 || fTriggers[pitch].isEmpty()) return false;
    if (movie_ && movie_->Play(fTriggers[pitch])) return true;
    qWarning("street game: the melody file %s cannot be played; the built-in melody plays instead",
             qPrintable(fTriggers[pitch]));
    return false;
}

#pragma once
// What a melody file is, judged by its content (never by its name), and a MIDI file's length.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace plat {

enum class MelodyKind { None, Midi, Audio };

// None for a path that is not a readable regular file or whose first bytes are neither a
// standard MIDI file nor mp3, wav, ogg or flac audio.
MelodyKind melodyKind(const QString& path);

// The largest MIDI file taken as a melody. Melodies are played from memory, so a larger file
// (a damaged or foreign one that merely starts like a MIDI file) is refused unread.
constexpr qint64 kMaxMidiBytes = qint64(16) << 20;

// The whole MIDI file at `path`, or a null array when it is missing, unreadable or larger
// than kMaxMidiBytes. Only its size is looked at before the read.
QByteArray readMidiFile(const QString& path);

// The time of a standard MIDI file's last event in ms (tempo changes honoured), or -1 when the
// file is not a well-formed MIDI file of at most kMaxMidiBytes.
int64_t midiLengthMs(const QString& path);
int64_t midiLengthMs(const QByteArray& bytes);

// The length a melody is expected to sound, in ms: a MIDI file's last event, `audioMs` for an
// audio file; -1 when the file cannot be a melody.
int64_t melodyLength(const QString& path, int64_t audioMs);

} // namespace plat

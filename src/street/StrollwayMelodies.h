#pragma once
// The twelve built-in recall melodies, one per pitch class: short tunes that start on the
// pitch class they recall, some with a bass or chords beneath. Each melody is a run of rows
// (offset in semitones from MIDI note 60 + its pitch class, onset tick, duration in ticks,
// velocity) closed by an end row (-1000, length); the rows after it hold (0, 0, 0, 100).
#include "shared/modVars.h"

namespace strollway {

constexpr int kMelodyRows = 37; // rows per melody, the end row included

// The table (melody 0..11, row 0..36, field 0..3), the same on every call.
modVars::IntArray3 buildMelodyWords();

} // namespace strollway

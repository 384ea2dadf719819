// The built-in recall melodies. Each tune opens on its own pitch class and stays singable:
// mostly steps and chord tones, one or two voices beneath. Four melodies are made by a rule
// from fewer numbers (an octave dropped, onsets chained, chords repeated, a stretch by 3/2).
#include "street/StrollwayMelodies.h"
#include "street/StrollwayQueries.h"
#include <initializer_list>

namespace strollway {

namespace {

struct Row {
    int offset, onset, duration;
};
using Rows = std::initializer_list<Row>;

// C: a rising C major arch over a walking bass.
// clang-format off
const Rows kMelody0 = {
    {0, 0, 2}, {4, 2, 2}, {7, 4, 3}, {4, 7, 1}, {5, 8, 2}, {4, 10, 2}, {2, 12, 4}, {4, 16, 2},
    {7, 18, 2}, {5, 20, 2}, {2, 22, 2}, {-1, 24, 2}, {2, 26, 2}, {0, 28, 4},
    {-12, 0, 8}, {-5, 8, 8}, {-12, 16, 4}, {-7, 20, 4}, {-5, 24, 4}, {-12, 28, 4}};
// C#: the third of A major, up to the A above and down to the A below.
const Rows kMelody1 = {
    {0, 0, 2}, {3, 2, 2}, {8, 4, 4}, {7, 8, 1}, {5, 9, 1}, {3, 10, 2}, {1, 12, 2}, {0, 14, 2},
    {-2, 16, 2}, {0, 18, 1}, {1, 19, 1}, {-2, 20, 2}, {-4, 22, 4},
    {-16, 0, 4}, {-12, 4, 4}, {-11, 8, 4}, {-14, 12, 2}, {-9, 14, 2}, {-7, 16, 2}, {-11, 18, 2},
    {-9, 20, 2}, {-16, 22, 4}};
// D: a chord, then a scale up to D again; entered an octave up and lowered by the rule.
const Rows kMelody2 = {
    {12, 0, 4}, {0, 0, 8}, {-3, 0, 8}, {-7, 0, 8}, {5, 4, 2}, {7, 6, 2}, {9, 8, 2}, {-5, 8, 4},
    {10, 10, 2}, {12, 12, 4}, {-3, 12, 12}, {5, 16, 4}, {5, 20, 4}};
// D#: an E flat fanfare climbing two octaves in three voices, ending before a rest.
const Rows kMelody3 = {
    {0, 0, 2}, {4, 2, 2}, {7, 4, 2}, {12, 6, 2}, {16, 8, 2}, {14, 10, 2}, {12, 12, 2}, {11, 14, 2},
    {12, 16, 2}, {14, 18, 1}, {16, 19, 1}, {17, 20, 4}, {16, 24, 2}, {14, 26, 2}, {11, 28, 2}, {12, 30, 4},
    {-5, 0, 4}, {-8, 4, 4}, {-7, 8, 4}, {-7, 12, 4}, {-8, 16, 2}, {-5, 18, 2}, {-3, 20, 4}, {-5, 24, 2},
    {-7, 26, 2}, {-7, 28, 2}, {-8, 30, 4},
    {-24, 0, 4}, {-20, 4, 4}, {-29, 8, 4}, {-17, 12, 4}, {-24, 16, 4}, {-19, 20, 4}, {-17, 24, 4},
    {-29, 28, 2}, {-24, 30, 4}};
// F: a long F major song over a slow bass.
const Rows kMelody5 = {
    {0, 0, 2}, {4, 2, 2}, {7, 4, 4}, {5, 8, 2}, {4, 10, 2}, {2, 12, 2}, {-1, 14, 2}, {2, 16, 4},
    {-1, 20, 2}, {0, 22, 2}, {2, 24, 2}, {4, 26, 2}, {5, 28, 3}, {4, 31, 1}, {2, 32, 2}, {-1, 34, 2},
    {-3, 36, 2}, {0, 38, 2}, {-1, 40, 1}, {2, 41, 1}, {-1, 42, 2}, {0, 44, 2}, {4, 46, 2}, {0, 48, 2},
    {-12, 0, 4}, {-8, 4, 4}, {-7, 8, 4}, {-5, 12, 4}, {-7, 16, 4}, {-5, 20, 4}, {-12, 24, 4},
    {-19, 28, 4}, {-17, 32, 4}, {-15, 36, 4}, {-17, 40, 4}, {-12, 44, 6}};
// F#: a quick arpeggio to the octave and back.
const Rows kMelody6 = {
    {0, 0, 1}, {4, 1, 1}, {7, 2, 1}, {12, 3, 2}, {11, 5, 1}, {9, 6, 1}, {7, 7, 2}, {9, 9, 1},
    {7, 10, 1}, {4, 11, 1}, {5, 12, 1}, {2, 13, 1}, {4, 14, 1}, {0, 15, 2},
    {-12, 0, 3}, {-8, 3, 2}, {-5, 5, 2}, {-12, 7, 3}, {-7, 10, 2}, {-5, 12, 3}, {-12, 15, 2}};
// G#: the third of E major, a song over a bass line, a closing chord and a late bass note.
const Rows kMelody8 = {
    {0, 0, 4}, {3, 4, 2}, {5, 6, 2}, {3, 8, 4}, {1, 12, 2}, {0, 14, 2}, {-2, 16, 4}, {0, 20, 2},
    {3, 22, 2}, {8, 24, 4}, {7, 28, 2}, {5, 30, 2}, {3, 32, 4}, {5, 36, 2}, {3, 38, 2}, {1, 40, 2},
    {-2, 42, 2}, {-4, 44, 4},
    {0, 48, 4}, {-9, 48, 4}, {-16, 48, 4}, {-28, 48, 4},
    {-16, 0, 8}, {-19, 8, 4}, {-23, 12, 4}, {-16, 20, 4}, {-31, 24, 4}, {-21, 28, 4}, {-28, 32, 4},
    {-23, 36, 4}, {-21, 40, 4}, {-16, 44, 4},
    {-21, 16, 4}};
// A: a running D major line that never rises above its first note, then a rest.
const Rows kMelody9 = {
    {0, 0, 2}, {-3, 2, 1}, {-7, 3, 1}, {-3, 4, 1}, {0, 5, 1}, {-2, 6, 2}, {-5, 8, 1}, {-8, 9, 1},
    {-5, 10, 1}, {-2, 11, 1}, {-3, 12, 2}, {-7, 14, 2}, {-5, 16, 1}, {-3, 17, 1}, {-2, 18, 1}, {0, 19, 1},
    {-2, 20, 2}, {-5, 22, 2}, {-3, 24, 2}, {-5, 26, 1}, {-8, 27, 1}, {-7, 28, 3},
    {-31, 0, 2}, {-19, 2, 2}, {-24, 4, 4}, {-24, 8, 2}, {-12, 10, 2}, {-19, 12, 2}, {-15, 14, 2},
    {-14, 16, 2}, {-26, 18, 2}, {-17, 20, 2}, {-24, 22, 2}, {-27, 24, 2}, {-24, 26, 2}, {-31, 28, 3}};
// A#: a B flat hymn over held three-note chords.
const Rows kMelody10 = {
    {0, 0, 1}, {2, 1, 1}, {4, 2, 2}, {7, 4, 1}, {5, 5, 1}, {7, 6, 1}, {9, 7, 1}, {12, 8, 2},
    {11, 10, 1}, {9, 11, 1}, {9, 12, 2}, {7, 14, 1}, {5, 15, 1}, {5, 16, 2}, {4, 18, 1}, {2, 19, 1},
    {0, 20, 4},
    {-24, 0, 4}, {-17, 0, 4}, {-8, 0, 4}, {-19, 4, 4}, {-15, 4, 4}, {-12, 4, 4},
    {-17, 8, 4}, {-12, 8, 4}, {-8, 8, 4}, {-19, 12, 4}, {-15, 12, 4}, {-10, 12, 4},
    {-17, 16, 4}, {-13, 16, 4}, {-7, 16, 4}, {-24, 20, 4}, {-17, 20, 4}, {-8, 20, 4}};
// clang-format on

struct Writer {
    modVars::IntArray3& t;
    int melody;
    int row = 0;
    void add(int offset, int onset, int duration) {
        t(melody, row, 0) = offset;
        t(melody, row, 1) = onset;
        t(melody, row, 2) = duration;
        ++row;
    }
    void add(const Rows& rows) {
        for (const Row& r : rows) add(r.offset, r.onset, r.duration);
    }
    void end(int length) { add(kEndMark, length, 0); }
};

} // namespace

modVars::IntArray3 buildMelodyWords() {
    modVars::IntArray3 t(11, kMelodyRows - 1, 3);
    auto put = [&](int melody, const Rows& rows, int length) {
        Writer w{t, melody};
        w.add(rows);
        w.end(length);
    };
    put(0, kMelody0, 32);
    put(1, kMelody1, 26);
    {
        Writer w{t, 2};
        w.add(kMelody2);
        w.end(24);
        for (int r = 0; r < 13; ++r) t(2, r, 0) -= 12;
    }
    put(3, kMelody3, 36);
    {
        Writer w{t, 4};
        w.add({{0, 0, 4}, {9, 4, 3}, {-24, 4, 4}, {10, 7, 1}});
        for (int k = 0; k < 3; ++k)
            for (int off : {7, 4, 0, -2, -12}) w.add(off, 8 + 4 * k, k == 2 ? 7 : 4);
        w.end(23);
    }
    put(5, kMelody5, 50);
    put(6, kMelody6, 17);
    {
        // The upper voice with chained onsets, then the same two octaves lower.
        const int offsets[8] = {0, 0, 0, -4, -2, -2, -2, -5};
        const int durations[8] = {1, 1, 1, 8, 1, 1, 1, 8};
        Writer w{t, 7};
        int onset = 0;
        for (int i = 0; i < 8; ++i) {
            w.add(offsets[i], onset, durations[i]);
            onset += durations[i];
        }
        for (int i = 0; i < 8; ++i) w.add(t(7, i, 0) - 24, t(7, i, 1), t(7, i, 2));
        w.end(onset);
    }
    put(8, kMelody8, 52);
    put(9, kMelody9, 32);
    put(10, kMelody10, 24);
    {
        // Fifteen two-note chords under the tune, then everything stretched by 3/2.
        Writer w{t, 11};
        for (int i = 0; i < 15; ++i) {
            const int top = i < 8 ? -12 : i < 12 ? -6 : -7;
            const int low = i < 8 ? -15 : -16;
            const int dur = i == 14 ? 4 : 2;
            w.add(top, 4 + 2 * i, dur);
            w.add(low, 4 + 2 * i, dur);
        }
        w.add({{-12, 0, 3}, {0, 3, 1}, {0, 4, 10}, {1, 16, 4}, {0, 20, 10}});
        w.end(38);
        for (int r = 0; r <= 35; ++r) {
            t(11, r, 1) = t(11, r, 1) * 3 / 2;
            t(11, r, 2) = t(11, r, 2) * 3 / 2;
        }
    }
    for (int m = 0; m < 12; ++m)
        for (int r = 0; r < kMelodyRows; ++r) t(m, r, 3) = 100;
    return t;
}

} // namespace strollway

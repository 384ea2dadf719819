#pragma once
// The sound part of the street window: its query, note-row and melody tables, the five egg
// sounds of the current set, the tick sequencer that plays an egg sound or a built-in melody on
// the window's note player, and the player's melody files on its movie player.
//
// The sequencer. A sound is loaded into the playback buffer (a melody's rows long) and played
// one tick at a time: tick 0 at once, every later tick at a firing of the player timer, which
// repeats while a sound plays and is off otherwise. A tick first ends the notes whose time has run out, then
// starts the rows whose onset has come; the sound ends on the tick that reaches its length.
// A sound asked for while another plays waits for it to end and then starts from its own
// tick 0, so no sound is ever joined half-way.
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modVars.h"
#include "street/StrollwayMelodies.h"
#include "street/StrollwayQueries.h"
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <vector>

class StrollwaySound {
public:
    static constexpr int kBufferRows = strollway::kMelodyRows; // a melody, the longest sound
    static constexpr int kSlots = 30;
    static constexpr int kEggs = 5;

    void attach(plat::NotePlayer* notes, plat::Timer* timer, plat::MoviePlayer* movie);

    // ---- tables, built once per window: BuildTables runs the five builders in this order
    void BuildTables();
    void BuildMIDIMelodies(); // the melody files named in the preferences
    void BuildChords();
    void BuildQryNames();
    void BuildQrySounds();
    void BuildMelodyWords();

    std::array<QString, 12> fTriggers; // a melody file per pitch class, "" for none
    modVars::IntArray2 iSdTriads{4, 1};
    modVars::IntArray2 iSdSevenths{6, 2};
    strollway::Catalogue catalogue; // sSdQryNames, iSwyOctLoop, iSwyLvlRelease
    modVars::IntArray3 iSdQryStructures{229, 5, 2};
    modVars::IntArray3 iSdMelody{11, 36, 3};
    std::vector<bool> admitsDistractor; // by query

    const std::vector<QString>& sSdQryNames() const { return catalogue.names; }

    // ---- the eggs of the current set
    // Every egg's rows (egg, row, field): room for the longest sound and its end row.
    modVars::IntArray3 iTonePlayEgg{kEggs - 1, strollway::kSoundRows - 1, 3};
    std::array<bool, kEggs> bProgPop{};
    void EggClear();
    // Chooses the sound of egg 0..4 for the current level and target pitch; returns its query.
    int EggSdChoose(bool hasTarget, int egg);

    // ---- the sequencer
    modVars::IntArray2 iTonePlayBuffer{kBufferRows - 1, 3};
    modVars::IntArray2 iPlayingTones{kSlots - 1, 1};
    int iPlayTempPos = 0;
    bool bStuffPlaying = false;
    // Plays an egg's sound (melody false) or the built-in melody of a pitch class (true): at
    // once when the sequencer is idle, else after the sound now playing.
    void Play(int index, bool melody);
    // Loads a sound into the buffer; false when another is playing and this one now waits.
    bool PlaySdBoxlift(int index, bool melody);
    void PlayTones(); // one tick
    void PlayClearBuffer();
    void PlayStopper();              // stops at once: notes off, buffer and queue emptied
    static int periodFor(int speed); // 125, 200, 90 ms
    bool waiting() const { return !queue_.empty(); }

    // ---- melody files
    // Plays the pitch's melody file on the movie player; false when none is set or it cannot
    // be played (a line goes to the log for the latter).
    bool PlayMelodyMIDI(int pitch);

    // Draws the instrument of the next sound from the random pool (the window's step).
    std::function<void()> pickRandomInstrument;

private:
    using Sound = std::array<std::array<int, 4>, kBufferRows>;
    Sound rowsOf(int index, bool melody) const;
    void load(const Sound& s);
    void silenceAll();
    plat::NotePlayer* notes_ = nullptr;
    plat::Timer* timer_ = nullptr;
    plat::MoviePlayer* movie_ = nullptr;
    std::deque<Sound> queue_;
};

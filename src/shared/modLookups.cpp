/*
 * Draws random integers, formats dates, tests clicks and supplies colour components, and prepares
 * the instrument data in modVars. The instrument part works on shared arrays: one function writes
 * the name list, the other turns the random-choice flags into a list of program numbers. That list
 * is a snapshot, so a changed flag shows in it only after the next rebuild.
 */
#include "modLookups.h"
#include "modVars.h"

namespace modLookups {

int RandInt(int lo, int hi) {
    // An empty or single-value range takes no number from the shared generator, so later draws of
    // a seeded run do not shift.
    if (hi <= lo) return lo;
    double r = modVars::XX.Number();
    // The width is computed in double because hi - lo can overflow an int in a vast range; the +
    // 1.0 lets hi itself come up.
    double v = static_cast<double>(lo) + r * (static_cast<double>(hi) - lo + 1.0);
    // r < 1 keeps v below hi + 1; the guard only catches rounding in vast ranges.
    int n = static_cast<int>(v);
    return n > hi ? hi : n;
}

int BaqColor(int n) {
    switch (n) {
    case 1: return 87;
    case 2: return 151;
    case 3: return 184;
    default: return 0;
    }
}

// Edges do not count: with a width of 100, x passes from 1 to 99. Swapped height and width would
// still compile, as all arguments are ints.
bool CheckMouseUp(int height, int width, int x, int y) { return 0 < x && 0 < y && x < width && y < height; }

// Built by hand rather than through a locale, so the field order is fixed: 7 March 2024 gives
// "03/07/24".
QString DateBreak(const plat::Date& date) {
    QString year = QString::number(date.Year());
    if (year.size() > 2) year = year.right(2);
    QString month = QString::number(date.Month());
    if (month.size() == 1) month.prepend('0');
    QString day = QString::number(date.Day());
    if (day.size() == 1) day.prepend('0');
    return month + "/" + day + "/" + year;
}

// The order of the names is data: index i names General MIDI program i + 1, so index 24, "Guitar",
// is program 25.
void PopulateInstrumentList() {
    static const char* const names[76] = {"Piano (Grand)",
                                          "Piano (Bright)",
                                          "Piano (Electric)",
                                          "Piano (Honky-Tonk)",
                                          "Piano (Rhodes)",
                                          "Piano (Chorused)",
                                          "Harpsichord",
                                          "Clavinet",
                                          "Celesta",
                                          "Glockenspiel",
                                          "Music Box",
                                          "Vibraphone",
                                          "Marimba",
                                          "Xylophone",
                                          "Tubular Bells",
                                          "Dulcimer",
                                          "Organ",
                                          "Organ (Percussive)",
                                          "Organ (Rock)",
                                          "Organ (Church)",
                                          "Organ (Reed)",
                                          "Accordion",
                                          "Harmonica",
                                          "Accordion (Tango)",
                                          "Guitar",
                                          "Guitar (Steel)",
                                          "Guitar (Jazz)",
                                          "Guitar (Electric)",
                                          "Guitar (Muted)",
                                          "Guitar (Overdriven)",
                                          "Guitar (Distorted)",
                                          "Guitar Harmonics",
                                          "Bass",
                                          "Bass (Electric)",
                                          "Bass (Picked)",
                                          "Bass (Fretless)",
                                          "Slap Bass 1",
                                          "Slap Bass 2",
                                          "Synth Bass 1",
                                          "Synth Bass 2",
                                          "Violin",
                                          "Viola",
                                          "Cello",
                                          "Contrabass",
                                          "Strings (Tremolo)",
                                          "Strings (Pizzicato)",
                                          "Harp",
                                          "Timpani",
                                          "String Ensemble 1",
                                          "String Ensemble 2",
                                          "Synth Strings 1",
                                          "Synth Strings 2",
                                          "Choir (Aah)",
                                          "Choir (Ooh)",
                                          "Synvox",
                                          "Orchestra Hit",
                                          "Trumpet",
                                          "Trombone",
                                          "Tuba",
                                          "Trumpet (Muted)",
                                          "French Horn",
                                          "Brass Section",
                                          "Synth Brass 1",
                                          "Synth Brass 2",
                                          "Sax (Soprano)",
                                          "Sax (Alto)",
                                          "Sax (Tenor)",
                                          "Sax (Baritone)",
                                          "Oboe",
                                          "English Horn",
                                          "Bassoon",
                                          "Clarinet",
                                          "Piccolo",
                                          "Flute",
                                          "Recorder",
                                          "Pan Flute"};
    // The array is sized by its highest index, not a count, so 75 makes room for 76 names.
    if (modVars::sInstrumentList.UBound() != 75) modVars::sInstrumentList.resize(75);
    for (int i = 0; i < 76; ++i) modVars::sInstrumentList(i) = QString::fromLatin1(names[i]);
}

// Flag i stands for program i + 1: with flags 0, 4 and 24 set, the pool becomes 1, 5, 25.
void RefreshRandInst() {
    auto& flags = modVars::bInstrumentRandom;
    // Programs 1 and 25 are always in the pool; a flags array too short for them grows.
    if (flags.UBound() < 24) flags.resize(24);
    // Setting the flags themselves keeps them in step with the pool, which therefore ends up with
    // at least two programs.
    flags(0) = true;
    flags(24) = true;
    auto& pool = modVars::iRandomInstruments;
    // An upper bound of 0 still leaves one cell, which takes program 1. The loop then starts at
    // flag 1, since starting at 0 would enter program 1 twice.
    pool.resize(0);
    pool(0) = 1;
    for (int i = 1; i <= flags.UBound(); ++i)
        if (flags(i)) pool.append(i + 1);
}

} // namespace modLookups

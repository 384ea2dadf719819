// The sound queries: their catalogue, the readings of their names, their note rows and the
// choice of an egg's sound. Names are read by plain substring tests, in a fixed word order in
// which a later word found wins; the note rows are built once per window, random parts
// included, so a round only copies rows.
#include "street/StrollwayQueries.h"
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace strollway {

namespace {

// The index in this list is the code that isInterval returns and eggSdChoose branches on, so a
// reordering changes which note comes first and where the egg's pitch lies.
const char* const kIntervalNames[7] = {"single tone",
                                       "harmonic interval, top",
                                       "ascending interval, top",
                                       "descending interval, bottom",
                                       "descending interval, top",
                                       "ascending interval, bottom",
                                       "harmonic interval, bottom"};
// The order of both quality lists matches the rows of kTriadTones and kSeventhTones and the codes
// of chordLookStructure; the three must change together.
const char* const kTriadQualities[5] = {"major", "minor", "augmented", "diminished", "suspended"};
const char* const kSeventhQualities[7] = {"major",       "minor",      "dominant", "half-diminished",
                                          "minor-major", "diminished", "suspended"};
// The order only sets the place in the catalogue, since chordLookType reads the type from the word
// itself. "sevenths" has to stay sixth, because that is the entry whose position `last` replaces
// in pairs.
const char* const kPairWords[6] = {"thirds", "fourths", "fifths", "sixths", "seconds", "sevenths"};
const char* const kProgressions[28] = {"5",           "5-1-4",  "5-4-5",   "5-6-4-5", "5m-2m-4", "5-2m-4", "5-6-1-4",
                                       "5-6-4",       "4",      "4-5",     "6-4-5",   "6b-4-5",  "6-2m-4", "6-4",
                                       "6b-3b-7b-4",  "3m-6-4", "3b-4",    "3b-5b-4", "3m-4-5",  "3b-4-5", "3b-7b-4-5",
                                       "2m-3m-6-4-5", "2-4-5",  "2m-3m-4", "2m-4",    "2-4",     "7b-4",   "7b-4-5"};

using Names = std::vector<QString>;

// "<head>, <quality>, <position>" for every triad or seventh quality in order.
void chords(Names& out, const char* head, bool triad, const char* position) {
    const char* const* q = triad ? kTriadQualities : kSeventhQualities;
    for (int i = 0; i < (triad ? 5 : 7); ++i)
        out.push_back(
            QStringLiteral("%1, %2, %3").arg(QLatin1String(head), QLatin1String(q[i]), QLatin1String(position)));
}
// "<head>, <position>" for each position, the whole list `times` times.
void positions(Names& out, const char* head, std::initializer_list<const char*> list, int times) {
    for (int t = 0; t < times; ++t)
        for (const char* p : list) out.push_back(QStringLiteral("%1, %2").arg(QLatin1String(head), QLatin1String(p)));
}
// "<play> <pair word>, <position>" for the six pair words; `last` replaces the position of the
// sixth word where the list gives another one.
void pairs(Names& out, const char* play, const char* position, const char* last = nullptr) {
    for (int i = 0; i < 6; ++i)
        out.push_back(QStringLiteral("%1 %2, %3")
                          .arg(QLatin1String(play), QLatin1String(kPairWords[i]),
                               QLatin1String(i == 5 && last ? last : position)));
}

// The basic block after "single tone": indexes 1 to 49.
void basicBlock(Names& out) {
    // Starts at 1 because buildQryNames has already pushed "single tone". With 6 intervals and 43
    // chords the block ends at 49 in the first pass.
    for (int i = 1; i < 7; ++i) out.push_back(QLatin1String(kIntervalNames[i]));
    chords(out, "harmonic triad", true, "3rd");
    chords(out, "harmonic triad", true, "root");
    chords(out, "harmonic seventh", false, "top");
    chords(out, "harmonic seventh", false, "root");
    chords(out, "harmonic triad", true, "2nd");
    chords(out, "harmonic seventh", false, "2nd");
    chords(out, "harmonic seventh", false, "3rd");
}

bool has(const QString& name, const char* word) { return name.contains(QLatin1String(word)); }

// The whole number at the start of a text (0 when it does not start with one).
int leadingNumber(const QString& s) {
    int v = 0, i = 0;
    while (i < s.size() && s[i].isDigit()) v = v * 10 + s[i++].digitValue();
    return v;
}

// The rows of one query as a list of (offset, onset, duration), the end row included.
using Rows = std::vector<std::array<int, 3>>;

// Works in three steps: collect the offsets from the first note, shift them so that the note named
// by the position becomes 0, then lay them out in time by play order. The random offsets are drawn
// here, so they stay fixed for as long as the built table is used.
Rows chordRows(const QString& name, bool trill, const Draw& draw) {
    const int T = chordLookType(name);
    const int S = chordLookStructure(name, T == kTriad);
    std::vector<int> off{0};
    if (T == kTriad) {
        off.push_back(kTriadTones[S][0]);
        off.push_back(kTriadTones[S][1]);
    } else if (T == kSeventh) {
        for (int k = 0; k < 3; ++k) off.push_back(kSeventhTones[S][k]);
    } else if (T >= kFour && T <= kSix) {
        const int notes = T == kFour ? 4 : T == kFive ? 5 : 6;
        for (int n = 1; n < notes; ++n) off.push_back(draw(0, 11));
    }
    int broken = -1;
    if (T >= kSeconds) {
        // Indexed by Type, so the first five entries are fillers. Each pair gives the smallest and
        // largest size in semitones, for example 3 or 4 for thirds.
        static const int range[11][2] = {{}, {}, {}, {}, {}, {1, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 9}, {10, 11}};
        const int notes = S == kQualityPaired ? 4 : 6;
        for (int n = 1; n < notes; ++n) {
            // Even rows open a new pair at -3 to 8 from the first note; odd rows lie the drawn
            // interval above the row before. With thirds, 0 may be followed by 4, then 2 and 5.
            if (n % 2 == 0) off.push_back(draw(0, 11) - 3);
            else off.push_back(off[n - 1] + draw(range[T][0], range[T][1]));
        }
        // Picks which of the three random pairs is played note after note. Paired names make this
        // draw too, though only the random order reads it, so removing it for them would shift
        // every later draw.
        broken = draw(0, 2);
    }
    const int P = chordLookNotePos(name);
    // The shift must be read before the loop, which overwrites off[P] itself. A major triad on its
    // "3rd" position turns 0, 4, 7 into -7, -3, 0, so the egg's pitch is the highest note.
    const int shift = off[P];
    for (int& o : off) o -= shift;

    const Order O = chordLookPlayOrder(name);
    const int n = int(off.size());
    Rows rows(n);
    int length = 0;
    for (int i = 0; i < n; ++i) {
        int onset = 0, dur = 2 * kBeat;
        switch (O) {
        case Order::Harmonic: onset = 0; break;
        case Order::Ascending:
            onset = i * kBeat;
            dur = kBeat;
            break;
        case Order::Descending:
            // T + 2 is the index of the last note for a triad (0 + 2) and for a seventh (1 + 2).
            // Only those two types have descending names; another type would need its own count. A
            // triad gets the onsets 4, 2, 0.
            onset = (T + 2 - i) * kBeat;
            dur = kBeat;
            break;
        case Order::Random:
            if (T >= kSeconds) {
                const int pair = i / 2;
                const bool isBroken = pair == broken;
                // Each pair fills two beats, so pairs start at ticks 0, 4 and 8. In the broken
                // pair the second note enters one beat later and both notes last one beat instead
                // of two.
                onset = 2 * pair * kBeat + (i % 2 == 1 && isBroken ? kBeat : 0);
                dur = isBroken ? kBeat : 2 * kBeat;
            } else {
                onset = trill ? i : i * kBeat;
                dur = kBeat;
            }
            break;
        case Order::Paired: onset = i >= 2 ? 2 * kBeat : 0; break;
        }
        if (trill) dur = 1;
        rows[i] = {off[i], onset, dur};
    }
    switch (O) {
    case Order::Harmonic: length = 2 * kBeat; break;
    case Order::Ascending: length = rows[n - 1][1] + kBeat; break;
    case Order::Descending: length = rows[0][1] + kBeat; break;
    case Order::Random:
        // Equal onsets in the last two rows mean the last pair sounds together and lasts two
        // beats, otherwise one beat follows the last onset. Both ways give 12 ticks: 8 + 4 or 10 +
        // 2.
        if (T >= kSeconds) length = rows[n - 1][1] + (rows[n - 1][1] == rows[n - 2][1] ? 2 * kBeat : kBeat);
        else length = rows[n - 1][1] + (trill ? 1 : kBeat);
        break;
    case Order::Paired: length = 4 * kBeat; break;
    }
    rows.push_back({kEndMark, length, 0});
    return rows;
}

// Turns a progression's name into rows, three per chord. The words before the chord text choose
// where the tonic chord goes, how the tones are voiced and how they are timed.
Rows progressionRows(const QString& name, const Draw& draw) {
    // The first "n, " in such a name is the end of "progression, ", so the text starts just after
    // it. A new prefix word ending in n would break this.
    const QString text = name.mid(name.indexOf(QLatin1String("n, ")) + 3);
    // A name starting with "intro" gives 1, and one without the word gives 0 because indexOf
    // returns -1.
    const int intro = name.indexOf(QLatin1String("intro")) + 1;
    const auto chordList = chordParse(text, intro);
    const bool harm = has(name, "harm"), inverted = has(name, "inverted");
    Rows rows;
    int tick = 0, end = 0;
    for (const auto& chord : chordList) {
        // Both draws are made for every chord, even where the voicing does not use them, so the
        // number of draws depends only on the number of chords.
        const int flip = draw(0, 1) == 0 ? -1 : 1;
        const int pick = draw(0, 1) == 0 ? -1 : 1;
        std::array<int, 3> tones = chord;
        if (harm) {
            // Moves tones by whole octaves only, so the chord keeps its pitch classes and
            // offsetClasses is unaffected. From 0, 4, 7 come 0, 16, 7, or 0, 4, -5, or 0, -8, -5.
            if (flip == 1) tones[1] += 12;
            else {
                tones[2] -= 12;
                if (pick == 1) tones[1] -= 12;
            }
        }
        for (int tone : tones) {
            const int dur = harm ? 2 * kBeat : kBeat;
            rows.push_back({tone, tick, dur});
            end = std::max(end, tick + dur);
            if (inverted) tick += kBeat;
        }
        if (harm) tick += 2 * kBeat;
    }
    rows.push_back({kEndMark, end, 0});
    return rows;
}

// The pitch classes, relative to the pitch note, of a query's notes.
unsigned offsetClasses(const modVars::IntArray3& rows, int q) {
    unsigned set = 0;
    for (int r = 0; r <= rows.UBound(2); ++r) {
        const int off = rows(q, r, 0);
        // The end row has to be caught before its offset is reduced, or -1000 would count as a
        // pitch class.
        if (off < kEndBelow) break;
        // The second modulo brings negative offsets into 0..11, since % keeps the sign in C++: -3
        // becomes 9.
        set |= 1u << (((off % 12) + 12) % 12);
    }
    return set;
}

} // namespace

// Rows follow the codes of chordLookStructure, and the root at 0 is left out because callers add
// it themselves.
const int kTriadTones[5][2] = {{4, 7}, {3, 7}, {4, 8}, {3, 6}, {5, 7}};
const int kSeventhTones[7][3] = {{4, 7, 11}, {3, 7, 10}, {4, 7, 10}, {3, 6, 10}, {3, 7, 11}, {3, 6, 9}, {5, 7, 11}};

Catalogue buildQryNames() {
    Catalogue c;
    Names& n = c.names;
    n.reserve(kQueryCount);
    for (int pass = 0; pass < 2; ++pass) {
        n.push_back(QLatin1String(kIntervalNames[0]));
        basicBlock(n);
        // The first pass stores the index just after its last name, 50, and the second stores the
        // index of its own last name, 99. eggSdChoose uses them as the limits of its octave rules.
        c.octLoop[pass] = pass == 0 ? int(n.size()) : int(n.size()) - 1;
    }
    chords(n, "ascending triad", true, "3rd");
    chords(n, "ascending triad", true, "root");
    chords(n, "descending triad", true, "3rd");
    chords(n, "descending triad", true, "root");
    c.release = int(n.size()) - 1;

    chords(n, "ascending seventh", false, "top");
    chords(n, "ascending seventh", false, "root");
    chords(n, "ascending triad", true, "2nd");
    chords(n, "ascending seventh", false, "2nd");
    chords(n, "ascending seventh", false, "3rd");
    chords(n, "descending seventh", false, "top");
    chords(n, "descending seventh", false, "root");
    chords(n, "descending triad", true, "2nd");
    chords(n, "descending seventh", false, "2nd");
    chords(n, "descending seventh", false, "3rd");

    positions(n, "random four", {"root", "top", "2nd", "3rd"}, 2);
    positions(n, "random five", {"root", "5th", "2nd", "3rd", "top"}, 2);
    positions(n, "random six", {"root", "6th", "2nd", "3rd", "top", "5th"}, 2);
    for (const char* p : {"root", "top", "2nd", "3rd", "top"}) pairs(n, "paired", p);
    pairs(n, "random", "root", "6th");
    for (const char* p : {"6th", "2nd", "5th", "3rd", "top"}) pairs(n, "random", p);
    positions(n, "random four trills", {"top", "root", "2nd", "3rd"}, 2);
    positions(n, "random five trills", {"root", "5th", "2nd", "3rd", "top"}, 2);
    positions(n, "random six trills", {"top", "6th", "2nd", "3rd", "root", "5th"}, 2);

    // Two voicing words, four prefixes and 28 chord texts give 224 names, which bring the
    // catalogue from 312 to kQueryCount.
    for (const char* inversion : {"rut, ", " inverted, "})
        for (const char* prefix : {"intro, harm, ", "outro, harm, ", "intro, arpeg, ", "outro, arpeg, "})
            for (const char* prog : kProgressions)
                n.push_back(QLatin1String(prefix) + QLatin1String(inversion) + QStringLiteral("progression, ") +
                            QLatin1String(prog));
    return c;
}

int isInterval(const QString& name) {
    for (int k = 0; k < 7; ++k)
        if (name == QLatin1String(kIntervalNames[k])) return k;
    return -1;
}

bool isProg(const QString& name) { return has(name, "progression"); }

// Later words must win because the shorter ones are contained in longer ones: "sixths" also
// matches "six", and "sevenths" also matches "seventh". A name with none of the words is a triad.
int chordLookType(const QString& name) {
    static const char* const words[] = {"seventh", "four",    "five",   "six",    "seconds",
                                        "thirds",  "fourths", "fifths", "sixths", "sevenths"};
    int code = kTriad;
    for (int i = 0; i < 10; ++i)
        if (has(name, words[i])) code = i + 1;
    return code;
}

// The comma in "minor," keeps "minor-major" out, and the space in " diminished" keeps
// "half-diminished" out. Diminished and suspended have different rows in the two templates, hence
// `triad`. "major" needs no test, as it is the default 0.
int chordLookStructure(const QString& name, bool triad) {
    int code = 0;
    if (has(name, "minor,")) code = 1;
    if (has(name, "augmented") || has(name, "dominant")) code = 2;
    if (has(name, "half-diminished")) code = 3;
    if (has(name, "minor-major")) code = 4;
    if (has(name, " diminished")) code = triad ? 3 : 5;
    if (has(name, "suspended")) code = triad ? 4 : 6;
    if (has(name, "random")) code = kQualityRandom;
    if (has(name, "paired")) code = kQualityPaired;
    return code;
}

// The result is a row index, not a chord degree: "top" is row 3, the fourth note, while "5th" and
// "6th" are rows 4 and 5. "root" matches nothing and stays 0.
int chordLookNotePos(const QString& name) {
    static const char* const words[] = {"2nd", "3rd", "top", "5th", "6th"};
    int code = 0;
    for (int i = 0; i < 5; ++i)
        if (has(name, words[i])) code = i + 1;
    return code;
}

Order chordLookPlayOrder(const QString& name) {
    static const char* const words[] = {"harmonic", "ascending", "descending", "random", "paired"};
    Order code = Order::Harmonic;
    for (int i = 0; i < 5; ++i)
        if (has(name, words[i])) code = Order(i);
    return code;
}

// The number of a step is taken directly as semitones above the tonic, and b lowers it by one. So
// "5m" gives 5, 8, 12 and "3b" gives 2, 6, 9.
std::vector<std::array<int, 3>> chordParse(const QString& text, int intro) {
    std::vector<std::array<int, 3>> list;
    const std::array<int, 3> tonic{0, kTriadTones[0][0], kTriadTones[0][1]};
    if (intro == 0) list.push_back(tonic);
    for (const QString& step : text.split(QLatin1Char('-'))) {
        int root = leadingNumber(step);
        if (step.indexOf(QLatin1Char('b')) > 0) root -= 1;
        const int q = step.indexOf(QLatin1Char('m')) > 0 ? 1 : 0;
        list.push_back({root, root + kTriadTones[q][0], root + kTriadTones[q][1]});
    }
    if (intro != 0) list.push_back(tonic);
    return list;
}

modVars::IntArray3 buildQrySounds(const std::vector<QString>& names, const Draw& draw) {
    const int last = int(names.size()) - 1;
    // Bounds are the highest valid indexes, so 6 leaves room for six notes and an end row; only
    // progressions need more.
    modVars::IntArray3 table(last, 6, 2);
    for (int q = 0; q <= last; ++q) {
        const QString& name = names[q];
        // The intervals have no fixed rows because eggSdChoose draws their second note anew for
        // each egg.
        if (isInterval(name) >= 0) continue;
        const Rows rows = isProg(name) ? progressionRows(name, draw) : chordRows(name, has(name, "trill"), draw);
        const int endRow = int(rows.size()) - 1;
        if (table.UBound(2) < endRow) table.resize(last, endRow, 2);
        for (int r = 0; r <= endRow; ++r)
            for (int f = 0; f < 3; ++f) table(q, r, f) = rows[r][f];
    }
    return table;
}

std::vector<bool> distractorAdmitted(const std::vector<QString>& names, const modVars::IntArray3& rows) {
    std::vector<bool> ok(names.size(), true);
    // Intervals stay admitted, since their partner note is drawn to avoid the target. Query 0 is
    // one of them, which gives the downward search in eggSdChoose a sure stop.
    for (int q = 0; q < int(names.size()); ++q)
        if (isInterval(names[q]) < 0) ok[q] = offsetClasses(rows, q) != 0xFFFu;
    return ok;
}

// Picks a query near the level, then a pitch class, an octave and the notes. A target egg keeps
// the target pitch; a distractor gets another class, and its notes avoid the target. The draws
// depend on each other in sequence, so moving one changes what a scripted Draw produces.
EggSound eggSdChoose(bool isTarget, int level, int targetPitch, const Catalogue& catalogue,
                     const modVars::IntArray3& rows, const std::vector<bool>& admitted, const Draw& draw) {
    // 1. The query, from the level's own one and a spread below it.
    const int count = int(catalogue.names.size());
    const bool beyond = level > count;
    const int lc = std::clamp(level, 1, count);
    int q1 = 0;
    // Below 4 the quarter used further down would be 0 and could yield the query number 0, so
    // these levels draw evenly from 1 up to the level. Levels past the catalogue draw evenly from
    // all of it.
    if (lc < 4 || beyond) {
        q1 = draw(1, lc);
    } else if (draw(1, 4) == 1) {
        q1 = lc;
    } else {
        const int quarter = lc / 4;
        const int r = draw(1, 100);
        // The thresholds fall, so the last one that matches wins. At level 100 the quarter is 25,
        // and the range is 75 to 100 in 75 % of cases, 50 to 75 in 15 %, 25 to 50 in 7 % and 1 to
        // 26 in 3 %.
        int lo = lc - quarter;
        if (r <= 25) lo = lc / 2;
        if (r <= 10) lo = quarter;
        if (r <= 3) lo = 1;
        q1 = draw(lo, lo + quarter);
    }
    int q = q1 - 1;
    // A sound whose notes cover every pitch class admits no distractor: the nearest lower
    // query that does is played instead, so the index recorded is the one heard.
    if (!isTarget)
        while (q > 0 && !admitted[q]) --q;

    EggSound egg;
    egg.query = q;
    const QString& name = catalogue.names[q];
    // 2. and 3. The progression mark and the egg's pitch class.
    egg.prog = isProg(name);
    int p = targetPitch;
    if (!isTarget) do
            p = draw(0, 11);
        while (p == targetPitch);
    // 4. The octave.
    int o = 0;
    // Queries below the first bound stay in the middle octave. Those of the second pass move down
    // or up in 40 % of cases each and stay in 20 %; from the second bound on, the three octaves
    // are equally likely.
    if (q >= catalogue.octLoop[0] && q < catalogue.octLoop[1]) {
        o = draw(0, 1) == 0 ? -1 : 1;
        if (draw(1, 100) > 80) o = 0;
    } else if (q >= catalogue.octLoop[1]) {
        o = draw(-1, 1);
    }
    const int base = 60 + 12 * o;
    // The note of a pitch class near the base: 10 and 11 lie below it.
    auto noteOf = [base](int pc) { return base + pc - (pc >= 10 ? 12 : 0); };
    const int pitchNote = noteOf(p);

    const int k = isInterval(name);
    if (k >= 0) {
        // 5. The single tone and the intervals, note by note.
        std::array<int, 4> egg0{pitchNote, 0, 2 * kBeat, 100};
        if (k == 0) {
            egg.rows = {egg0, {kEndMark, 2 * kBeat, 0, 0}};
        } else {
            int partnerClass = 0;
            // The partner avoids the target class, so a distractor interval never contains the
            // target, and avoids p, so the two notes differ.
            do partnerClass = draw(0, 11);
            while (partnerClass == targetPitch || partnerClass == p);
            int partner = base + partnerClass;
            const bool eggOnTop = k == 1 || k == 2 || k == 4;
            // With base 60 and egg note 64, partner class 9 gives 69, which drops to 57 when the
            // egg is to be on top.
            if (eggOnTop && partner > pitchNote) partner -= 12;
            if (!eggOnTop && partner < pitchNote) partner += 12;
            const int dur = (k == 1 || k == 6) ? 2 * kBeat : kBeat;
            egg0[2] = dur;
            std::array<int, 4> egg1{partner, 0, dur, 100};
            const bool ascending = k == 2 || k == 5, descending = k == 3 || k == 4;
            // These are references, so the onsets set below land in egg0 and egg1 and must be
            // written before the rows are copied. Which note is delayed follows from the final
            // heights; the egg's own note stays in row 0 even when it sounds second.
            std::array<int, 4>& higher = partner > pitchNote ? egg1 : egg0;
            std::array<int, 4>& lower = partner > pitchNote ? egg0 : egg1;
            if (ascending) higher[1] = kBeat;
            if (descending) lower[1] = kBeat;
            egg.rows = {egg0, egg1, {kEndMark, 2 * kBeat, 0, 0}};
        }
        egg.pitchClass = p;
        return egg;
    }

    // 6. Every other query: keep the target out of a distractor, then copy the rows.
    if (!isTarget && admitted[q]) {
        const unsigned classes = offsetClasses(rows, q);
        // Tests whether building on pc would put the target among the notes. With target 0 and
        // offsets 0, 4, 7, pc 8 is refused because 8 + 4 is 12, while pc 7 passes.
        auto holdsTarget = [&](int pc) { return (classes >> (((targetPitch - pc) % 12 + 12) % 12)) & 1u; };
        // The loop ends because offset 0 is in each of these sets, so the free class of an
        // admitted query always belongs to a pitch other than the target.
        while (holdsTarget(p)) do
                p = draw(0, 11);
            while (p == targetPitch);
    }
    // Computed again because p may have been redrawn since pitchNote was set.
    const int note = noteOf(p);
    for (int r = 0; r <= rows.UBound(2); ++r) {
        const int off = rows(q, r, 0);
        // The pitch is added to the end mark as well, so it reads -936 for note 64, still below
        // kEndBelow. Readers therefore have to compare with that limit and not with kEndMark.
        if (off < kEndBelow) {
            egg.rows.push_back({off + note, rows(q, r, 1), rows(q, r, 2), 0});
            break;
        }
        egg.rows.push_back({off + note, rows(q, r, 1), rows(q, r, 2), 100});
    }
    egg.pitchClass = p;
    return egg;
}

} // namespace strollway

/*
 * Turns a level number into play: the tier picks the mode, the place within the tier picks how
 * many intervals are in use, and the phase widens both. A drawn question then goes through
 * sounding, judging and scoring, each a function of its arguments. The sets offered by tilesFor
 * and drawn by pickRandomNotes have to agree, or a box could ask for a tile the player does not
 * have. Randomness comes in through Draw, so the number and order of draws are part of the
 * behaviour.
 */
#include "interval/HarmonicRules.h"
#include "shared/Counters.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include <algorithm>
#include <cstdlib>

namespace harmonic {

namespace {
// Both name tables are indexed by Mode, so their order must follow the enum.
const char* const kModeNames[9] = {"Two Note",
                                   "One Note",
                                   "Two Note advanced",
                                   "One Note advanced",
                                   "Intervals, ascending",
                                   "Intervals, descending",
                                   "Double Notes",
                                   "Combinations",
                                   "Everything"};
// The same tiers as the level dialog names them.
const char* const kLevelTypeNames[9] = {"Two Notes",
                                        "One Note",
                                        "Two Notes Advanced",
                                        "One Note Advanced",
                                        "Intervals, ascending",
                                        "Intervals, descending",
                                        "Double notes",
                                        "Combinations",
                                        "Everything"};

// A tone distance folded into 1..12 (0 reads as the octave).
int foldTo12(int v) {
    // One octave's shift is enough, because drawn tones stay within -11..14: -5 gives 7 and 14
    // gives 2.
    if (v < 0) v += 12;
    if (v > 12) v -= 12;
    return v == 0 ? 12 : v;
}
} // namespace

Order levelOrder() {
    Order o{};
    for (int k = 0; k < 12; ++k) o[k] = modVars::IntervalLevelNotes(k);
    return o;
}

bool isClawMode(int mode) { return mode == kOneNote || mode == kOneNoteAdvanced || isCargoMode(mode); }
bool isCargoMode(int mode) { return mode == kDoubleNotes || mode == kCombinations; }
bool isLabelMode(int mode) { return mode >= kTwoNote && mode <= kDescending; }
bool isOneNoteMode(int mode) { return mode == kOneNote || mode == kOneNoteAdvanced; }
bool isMelodicMode(int mode) { return mode == kAscending || mode == kDescending; }
bool secondNoteFollows(int mode) { return mode >= kAscending; }

int phaseFactor(int loadCycle) { return loadCycle + 1; }

// Taking one off first keeps level 12 in tier 0 and lets level 13 open tier 1.
int tierOf(int level) { return (level - 1) / kLevelsPerTier; }
int tierIndex(int level) { return std::clamp(tierOf(level), int(kTwoNote), int(kEverything)); }
int firstLevelOfTier(int level) { return tierOf(level) * kLevelsPerTier + 1; }

QString modeName(int mode) {
    if (mode < kTwoNote || mode > kEverything) return {};
    return QString::fromLatin1(kModeNames[mode]);
}

QString captionFor(int level) {
    return QString::fromLatin1(kGameName) + QStringLiteral(" - ") + modeName(tierIndex(level));
}

QString levelTypeName(int level) { return QString::fromLatin1(kLevelTypeNames[tierIndex(level)]); }

int newestInterval(int level, const Order& order) {
    // The double remainder keeps the index within 0..11 even for a negative level. Level 13 gives
    // entry 1, and a multiple of twelve gives entry 0.
    return order[size_t(((level % kLevelsPerTier) + kLevelsPerTier) % kLevelsPerTier)];
}

TileStates tilesFor(int level, int loadCycle, const Order& order) {
    TileStates t;
    const int m = level % kLevelsPerTier;
    const int tier = tierOf(level);
    // The first tier is left out because its double-score phase has no easier mode to mix in. In
    // higher tiers the mixed-in modes draw from all twelve intervals, so every label has to be
    // there.
    const bool doubled = loadCycle == kDoublePhase && level > kLevelsPerTier;
    for (int k = 0; k < 12; ++k) {
        const int i = order[k] - 1;
        if (i < 0 || i > 11) continue;
        // Level 1 offers entries 0 and 1 and level 11 all twelve. Level 12 has remainder 0, which
        // therefore means the full set and not a single interval.
        const bool inSet = k <= m || m == 0;
        bool label = inSet || level > kLastTieredLevel || doubled;
        // Double-note boxes are labelled by the plant: the column offers labels only to the
        // label boxes that come among them in the double-score phase.
        if (tier == kDoubleNotes) label = doubled;
        t.label[i] = label;
        // A combination's first tone may be any of the twelve, so that tier offers all cargo,
        // while its labels stay with the set from which the distance is drawn.
        t.cargo[i] = inSet || level > kLastTieredLevel || tier == kCombinations;
    }
    return t;
}

Question pickRandomNotes(int level, int loadCycle, const Question& previous, const Order& order, const Draw& draw) {
    Question q;
    q.interval2 = previous.interval2;
    const int m = level % kLevelsPerTier;
    const int tier = tierOf(level);
    const bool tiered = level <= kLastTieredLevel;

    // Drawn for each box, even where the phase or level makes it irrelevant, so a scripted Draw
    // must supply it first.
    const int r = draw(1, 4);
    if (r == 1 && loadCycle == kFirstPhase && m > 0 && tiered) {
        // Early in a level its newest interval is favoured.
        q.interval = order[m];
        q.mode = tier;
    } else {
        if (!tiered) {
            q.mode = draw(kTwoNoteAdvanced, kCombinations);
        } else if (loadCycle == kDoublePhase) {
            // The double-score phase mixes in the easier modes of the tiers below.
            const int lo = tier <= kOneNote ? kTwoNote : (tier == kTwoNoteAdvanced ? kOneNote : kTwoNoteAdvanced);
            // Tier 1 draws from 0..1, tier 2 from 1..2 and tier 5 from 2..5.
            q.mode = draw(lo, tier);
        } else {
            q.mode = tier;
        }
        // Only the tier's own mode is held to the intervals introduced so far; a mixed-in mode, a
        // tier's last level and levels above 96 use all twelve.
        if (q.mode == tier && m > 0 && tiered) q.interval = order[draw(0, m)];
        else q.interval = order[draw(0, 11)];
    }
    // Replaces the interval drawn above, whose draw has still been used up.
    if (q.mode == kCombinations) q.interval = draw(1, 12);

    const int mSecond = m == 0 ? 11 : m;
    if (q.mode == kDoubleNotes) {
        int v;
        // The octave is stored as 0, which checkGuess reads as 12 again. From level 1 on mSecond
        // is at least 1, so two or more intervals are on offer and a differing one can come up.
        do {
            v = order[draw(0, mSecond)];
            if (v == 12) v = 0;
        } while (v == q.interval);
        q.interval2 = v;
    } else if (q.mode == kCombinations) {
        const int v = order[draw(0, mSecond)];
        const int sign = draw(0, 1) == 0 ? -1 : 1;
        // Interval 3 with distance 7 downward gives -4. The right label is the distance, 7.
        q.interval2 = q.interval + sign * v;
    }

    // The first two modes play on middle C; the others on a drawn key.
    q.key = q.mode <= kOneNote ? 60 : draw(57, 67);
    if (q.mode == kDescending) q.key += 12; // a descending interval starts an octave up

    // Keeps high pairs in range by moving both tones down: 9 and 16 become -3 and 4. Their
    // distance stays 7, and folding in checkGuess still yields tiles for 9 and 4.
    if (q.mode == kCombinations && q.interval2 >= 15) {
        q.interval -= 12;
        q.interval2 -= 12;
    }
    return q;
}

std::array<int, 3> cadenceFor(const Draw& draw) {
    if (draw(1, 2) == 1) return {1, 2, 3}; // major
    return {4, 5, 3};                      // minor
}

Offsets soundingOffsets(bool atStation, const Question& q, const Answer& a) {
    Offsets o;
    if (atStation) {
        // A melodic box sounds the key itself first; its interval comes as the following note.
        o.first = isMelodicMode(q.mode) ? 0 : q.interval;
        return o;
    }
    if (isLabelMode(q.mode)) {
        o.first = a.label + 1;
        if (o.first == 12 && q.interval == 0) o.first = 0; // a tonic box answered with the octave
        if (isMelodicMode(q.mode)) o.first = 0;
        return o;
    }
    // An empty slot, -1, becomes offset 0, the key. If the question was 9 and 4 and the offsets
    // carried are 4 and 9, the second drops to -3, so it lies below the first as it did in the
    // question.
    o.first = a.cargo0 + 1;
    o.second = a.cargo1 + 1;
    // The answer's two tones keep the order of the question's.
    if (q.interval2 < q.interval && o.first < o.second) o.second -= 12;
    return o;
}

bool soundsSecondTogether(bool atStation, int mode) {
    // At the station a cargo box's second tone follows later (see secondNoteFollows); away from it
    // both tones of the answer start at once.
    return mode == kTwoNote || mode == kTwoNoteAdvanced || (!atStation && isCargoMode(mode));
}

int drawOctaveShift(int mode, int loadCycle, int first, int newest, const Draw& draw) {
    if (!isOneNoteMode(mode) || loadCycle != kDoublePhase) return kNoOctave;
    // The newest interval, and all of mode 1, get only a one-in-three chance of an octave down.
    // The octave itself is exempt, since lowered by twelve it would be the key.
    if (first == newest || mode == kOneNote) return (draw(1, 3) == 1 && first < 12) ? -1 : 0;
    // Gives -2..1; the next line again keeps an octave from falling onto the key.
    int o = draw(0, 3) - 2;
    if (o == -1 && first == 12) o = 0;
    return o;
}

int tileForKey(const QString& key, const std::array<QString, 12>& keys) {
    if (key.isEmpty()) return -1;
    int tile = -1;
    // Entry j names j semitones but tile i stands for i + 1, hence j - 1. The loop runs on after a
    // match so that the highest one decides.
    for (int j = 0; j < 12; ++j)
        if (!keys[j].isEmpty() && key.compare(keys[j], Qt::CaseInsensitive) == 0) tile = j == 0 ? 11 : j - 1;
    return tile;
}

bool checkGuess(const Question& q, const Answer& answer) {
    const int a = q.interval == 0 ? 12 : q.interval;
    const int b = q.interval2 == 0 ? 12 : q.interval2;
    const int k = answer.label + 1;
    if (isLabelMode(q.mode)) return k == a;
    // Each cargo slot must match its own tone, so the right tiles in swapped order are wrong. An
    // empty slot gives 0, which foldTo12 never returns.
    const bool cargoRight = answer.cargo0 + 1 == foldTo12(a) && answer.cargo1 + 1 == foldTo12(b);
    if (q.mode == kDoubleNotes) return cargoRight;
    if (q.mode == kCombinations) return cargoRight && k == std::abs(q.interval - q.interval2);
    return false;
}

int spitTile(int guess0, int guess1) {
    int g0 = guess0 + 1, g1 = guess1 + 1;
    // The octave counts as 0 here. Tiles 3 and 10 (4 and 11 semitones) give 11 - 4 - 1 = 6, the
    // label for 7; two equal tiles give -1, which becomes the octave's label.
    if (g0 == 12) g0 = 0;
    if (g1 == 12) g1 = 0;
    const int tile = std::max(g0, g1) - std::min(g0, g1) - 1;
    return tile == -1 ? 11 : tile;
}

// Tile numbers lie below kFullLoad, which separates the two scales. At level 10 a full load is
// worth 50 + 50 = 100 and a full stack 5 + 50 = 55.
int scoreBase(int what, int level, const Order& order) {
    if (what < kFullLoad) {
        // A right tile scores its interval's place in the levels' order.
        for (int j = 0; j < 12; ++j)
            if (order[j] == what + 1) return j + 1;
        return 1;
    }
    // A level from a damaged file may stand near the Int32 limit: the points stop at it.
    return counters::countAdd(what == kFullStack ? 5 : what, 5 * int64_t(level));
}

int points(int what, int level, int loadCycle, const Order& order) {
    return counters::countAdd(0, int64_t(scoreBase(what, level, order)) * phaseFactor(loadCycle));
}

int boxInstrument(int chosen, bool randomize, int level, int mode, const std::vector<int>& pool, const Draw& draw) {
    // In a tier's own mode the quotient exceeds the mode only at its last level: 24 / 12 = 2 beats
    // mode 1, while 23 / 12 does not. Easier modes mixed in pass sooner. An empty pool keeps the
    // chosen instrument and draws nothing.
    if ((randomize || level / 12 > mode) && !pool.empty()) return pool[draw(0, int(pool.size()) - 1)];
    return chosen;
}

double speedFactor(int step) {
    const int s = std::clamp(step, kFastestStep, kSlowestStep);
    // The clamp to 9 keeps the divisor at 1 or more; the factor runs from 1/11 at step -10 to 2 at
    // step 9.
    if (s > 0) return 1.0 + 1.0 / (10 - s);
    if (s < 0) return 1.0 / (-s + 1);
    return 1.0;
}

int scaledPeriod(int base, double factor) { return std::max(1, int(base * factor)); }

int cutStep(int pos, int step, int target) {
    // From 95 toward 100 a step of 10 is cut to 5. A position already past the target gives 0,
    // never a step back.
    if (step > 0 && pos + step > target) return std::max(0, target - pos);
    if (step < 0 && pos + step < target) return std::min(0, target - pos);
    return step;
}

Point flightStep(int x, int y, int tx, int ty, int roughness) {
    // Smooth gives a divisor of 5 and rough 5 / 2 = 2. The inner maximum prevents a division by
    // zero, the outer one a divisor of 0 for a roughness above 5.
    return lineStep(x, y, tx, ty, std::max(1, 5 / std::max(1, roughness)));
}

} // namespace harmonic

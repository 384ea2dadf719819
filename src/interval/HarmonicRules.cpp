#include "interval/HarmonicRules.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include <algorithm>
#include <cstdlib>

namespace harmonic {

namespace {
const char* const kModeNames[9] = {
    "Two Note", "One Note", "Two Note advanced", "One Note advanced", "Intervals, ascending",
    "Intervals, descending", "Double Notes", "Combinations", "Everything"};

// A tone distance folded into 1..12 (0 reads as the octave).
int foldTo12(int v) {
    if (v < 0) v += 12;
    if (v > 12) v -= 12;
    return v == 0 ? 12 : v;
}
Draw& drawSource() {
    static Draw source;
    return source;
}
} // namespace

int drawInt(int lo, int hi) {
    const Draw& d = drawSource();
    return d ? d(lo, hi) : modLookups::RandInt(lo, hi);
}

void setDrawSource(Draw source) { drawSource() = std::move(source); }

Order levelOrder() {
    Order o{};
    for (int k = 0; k < 12; ++k) o[k] = modVars::IntervalLevelNotes(k);
    return o;
}

int tierOf(int level) { return (level - 1) / 12; }

QString modeName(int mode) {
    if (mode < 0 || mode > 8) return {};
    return QString::fromLatin1(kModeNames[mode]);
}

QString captionFor(int level) {
    return QStringLiteral("Interval Boxlift - ") + modeName(std::clamp(tierOf(level), 0, 8));
}

TileStates tilesFor(int level, int loadCycle, const Order& order) {
    TileStates t;
    const int m = level % 12;
    const int tier = tierOf(level);
    const bool doubled = loadCycle == 1 && level > 12;
    for (int k = 0; k < 12; ++k) {
        const int i = order[k] - 1;
        if (i < 0 || i > 11) continue;
        const bool inSet = k <= m || m == 0;
        bool label = inSet || level > 96 || doubled;
        if (tier == 6) label = doubled;
        t.label[i] = label;
        t.cargo[i] = inSet || level > 96 || tier == 7;
    }
    return t;
}

bool isClawMode(int mode) { return mode == 1 || mode == 3 || mode == 6 || mode == 7; }

Question pickRandomNotes(int level, int loadCycle, const Question& previous, const Order& order,
                         const Draw& draw) {
    Question q;
    q.interval2 = previous.interval2;
    const int m = level % 12;
    const int tier = tierOf(level);
    const bool randomMode = level > 96;

    const int r = draw(1, 4);
    if (r == 1 && loadCycle == 0 && m > 0 && level <= 96) {
        // Early in a level its newest interval is favoured.
        q.interval = order[m];
        q.mode = tier;
    } else {
        if (randomMode) {
            q.mode = draw(2, 7);
        } else if (loadCycle == 1) {
            const int lo = tier <= 1 ? 0 : (tier == 2 ? 1 : 2);
            q.mode = draw(lo, tier);
        } else {
            q.mode = tier;
        }
        if (q.mode == tier && m > 0 && level <= 96)
            q.interval = order[draw(0, m)];
        else
            q.interval = order[draw(0, 11)];
    }
    if (q.mode == 7) q.interval = draw(1, 12);

    const int mSecond = m == 0 ? 11 : m;
    if (q.mode == 6) {
        int v;
        do {
            v = order[draw(0, mSecond)];
            if (v == 12) v = 0;
        } while (v == q.interval);
        q.interval2 = v;
    } else if (q.mode == 7) {
        const int v = order[draw(0, mSecond)];
        const int sign = draw(0, 1) == 0 ? -1 : 1;
        q.interval2 = q.interval + sign * v;
    }

    q.key = q.mode <= 1 ? 60 : draw(57, 67);
    if (q.mode == 5) q.key += 12;   // a descending interval starts an octave up

    if (q.mode == 7 && q.interval2 >= 15) {
        q.interval -= 12;
        q.interval2 -= 12;
    }
    return q;
}

std::array<int, 3> cadenceFor(const Draw& draw) {
    if (draw(1, 2) == 1) return {1, 2, 3};   // major
    return {4, 5, 3};                         // minor
}

Offsets soundingOffsets(bool atStation, int mode, int interval, int interval2, int labelMoved,
                        int guess0, int guess1) {
    Offsets o;
    if (atStation) {
        o.first = (mode == 4 || mode == 5) ? 0 : interval;
        return o;
    }
    if (mode <= 5) {
        o.first = labelMoved + 1;
        if (o.first == 12 && interval == 0) o.first = 0;   // a tonic box answered with the octave
        if (mode == 4 || mode == 5) o.first = 0;
        return o;
    }
    o.first = guess0 + 1;
    o.second = guess1 + 1;
    // The answer's two tones keep the order of the question's.
    if (interval2 < interval && o.first < o.second) o.second -= 12;
    return o;
}

bool soundsSecondTogether(bool atStation, int mode) {
    return mode == 0 || mode == 2 || (!atStation && (mode == 6 || mode == 7));
}

int drawOctaveShift(int mode, int loadCycle, int first, int newest, const Draw& draw) {
    if ((mode != 1 && mode != 3) || loadCycle != 1) return kNoOctave;
    if (first == newest || mode == 1) return (draw(1, 3) == 1 && first < 12) ? -1 : 0;
    int o = draw(0, 3) - 2;
    if (o == -1 && first == 12) o = 0;
    return o;
}

int tileForKey(const QString& key, const std::array<QString, 12>& keys) {
    if (key.isEmpty()) return -1;
    int tile = -1;
    for (int j = 0; j < 12; ++j)
        if (!keys[j].isEmpty() && key.compare(keys[j], Qt::CaseInsensitive) == 0)
            tile = j == 0 ? 11 : j - 1;
    return tile;
}

bool checkGuess(int mode, int interval, int interval2, int labelMoved, int guess0, int guess1) {
    const int a = interval == 0 ? 12 : interval;
    const int b = interval2 == 0 ? 12 : interval2;
    const int k = labelMoved + 1;
    if (mode >= 0 && mode <= 5) return k == a;
    const bool cargoRight = guess0 + 1 == foldTo12(a) && guess1 + 1 == foldTo12(b);
    if (mode == 6) return cargoRight;
    if (mode == 7) return cargoRight && k == std::abs(interval - interval2);
    return false;
}

int spitTile(int guess0, int guess1) {
    int g0 = guess0 + 1, g1 = guess1 + 1;
    if (g0 == 12) g0 = 0;
    if (g1 == 12) g1 = 0;
    const int tile = std::max(g0, g1) - std::min(g0, g1) - 1;
    return tile == -1 ? 11 : tile;
}

int scoreBase(int p, int level, const Order& order) {
    if (p < 50) {
        for (int j = 0; j < 12; ++j)
            if (order[j] == p + 1) return j + 1;
        return 1;
    }
    if (p == 75) return 5 + 5 * level;
    return p + 5 * level;
}

int boxInstrument(int chosen, bool randomize, int level, int mode, const std::vector<int>& pool,
                  const Draw& draw) {
    if ((randomize || level / 12 > mode) && !pool.empty())
        return pool[draw(0, int(pool.size()) - 1)];
    return chosen;
}

double speedFactor(int step) {
    const int s = std::clamp(step, kFastestStep, kSlowestStep);
    if (s > 0) return 1.0 + 1.0 / (10 - s);
    if (s < 0) return 1.0 / (-s + 1);
    return 1.0;
}

int scaledPeriod(int base, double factor) { return std::max(1, int(base * factor)); }

int cutStep(int pos, int step, int target) {
    if (step > 0 && pos + step > target) return std::max(0, target - pos);
    if (step < 0 && pos + step < target) return std::min(0, target - pos);
    return step;
}

Point flightStep(int x, int y, int tx, int ty, int roughness) {
    return lineStep(x, y, tx, ty, std::max(1, 5 / std::max(1, roughness)));
}

} // namespace harmonic

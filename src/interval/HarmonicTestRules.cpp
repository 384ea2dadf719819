/*
 * Runs a benchmark's arithmetic from the first draw to the finished charts. A run starts with a
 * full pool, from which pickItem takes notes until each class has been asked its share; the pool
 * and the previous class belong to the caller and must be carried from item to item. cadenceStep
 * tells what sounds at each period, rightClasses judges the answer, and chartsFor adds up stored
 * records for barHeight and scaleLabels to draw.
 */
#include "interval/HarmonicTestRules.h"
#include <QStringList>
#include <algorithm>

namespace htest {

namespace {
const char* const kKindNames[kKinds + 1] = {"Two Notes",         "One Note",     "Two Notes Advanced",
                                            "One Note Advanced", "Double Notes", "Double Notes Advanced",
                                            "Everything"};

bool validKind(int kind) { return kind >= 0 && kind < kKinds; }

QString lines(std::initializer_list<const char*> parts) {
    QStringList l;
    for (const char* p : parts) l << QString::fromLatin1(p);
    return l.join(QLatin1Char('\n'));
}
} // namespace

QString kindName(int kind) {
    return kind >= 0 && kind <= kEverything ? QString::fromLatin1(kKindNames[kind]) : QString();
}
bool drawsKey(int kind) {
    return kind == kTwoNotesAdvanced || kind == kOneNoteAdvanced || kind == kDoubleNotesAdvanced;
}
bool playsCadence(int kind) { return validKind(kind) && kind != kTwoNotes && kind != kTwoNotesAdvanced; }
bool asksTwoNotes(int kind) { return kind == kDoubleNotes || kind == kDoubleNotesAdvanced; }
bool showsSolfege(int kind) { return kind != kTwoNotes && kind != kTwoNotesAdvanced; }
// Twelve classes asked five times make the 60 items of a run; the double kinds ask 120 notes in
// those items, hence ten.
int maxPerClass(int kind) { return asksTwoNotes(kind) ? 10 : 5; }

Pool fullPool(int kind) {
    Pool p;
    p.fill(maxPerClass(kind));
    return p;
}

int drawClass(Pool& pool, int& previous, const draw::Draw& draw) {
    int left = 0;
    // Counts the classes left, not the questions left, since that decides whether a repeat can be
    // avoided.
    for (int c : pool) left += c > 0 ? 1 : 0;
    if (left == 0) return -1;
    for (;;) {
        const int r = draw(0, 11);
        if (r < 0 || r > 11 || pool[size_t(r)] <= 0) continue;
        // Without the test on `left`, the loop could never end once the previous class is the only
        // one remaining.
        if (r == previous && left > 1) continue; // another class is still left
        --pool[size_t(r)];
        previous = r;
        return r;
    }
}

Item pickItem(int kind, Pool& pool, int& previous, const draw::Draw& draw) {
    Item item;
    item.key = drawsKey(kind) ? draw(kLowestKey, kHighestKey) : kHomeKey;
    item.notes[0] = drawClass(pool, previous, draw);
    // Shares the pool and `previous` with the first note, so the two differ unless just one class
    // is left.
    if (asksTwoNotes(kind)) item.notes[1] = drawClass(pool, previous, draw);
    return item;
}

std::array<int, 3> cadenceChord(int chord) {
    switch (chord) {
    case 1: return {0, 5, 9};
    case 2: return {-1, 2, 7};
    default: return {0, 4, 7};
    }
}

CadenceStep cadenceStep(int step) {
    switch (step) {
    case 0: return {-1, 0, false};
    case 1: return {0, 1, false};
    case 2: return {1, 2, false};
    case 3: return {2, 0, false};
    case 5: return {0, -1, true};
    // Step 4 ends up here: nothing is released or sounded, so the closing tonic holds until step 5
    // releases it.
    default: return {};
    }
}

std::vector<int> rightClasses(const Item& item, const std::array<int, 2>& guesses) {
    std::vector<int> right;
    // The check on the note keeps an absent second note, -1, from matching an empty guess of -1.
    for (size_t m = 0; m < 2; ++m)
        if (item.notes[m] >= 0 && guesses[m] == item.notes[m]) right.push_back(item.notes[m]);
    return right;
}

int tileForKey(const QString& key) {
    static const struct {
        const char* keys;
        int tile;
    } kMap[] = {{"U", 0},  {"J", 1}, {"I", 2}, {"K", 3}, {"LA", 4}, {"OW", 5},
                {";S", 6}, {"E", 7}, {"D", 8}, {"R", 9}, {"F", 10}, {" ", 11}};
    if (key.size() != 1) return -1;
    const QChar k = key.at(0).toUpper();
    // Each character of a string is a key for that tile, so L and A both answer tile 4. The typed
    // key is upper-cased, so letters in the table must be capitals.
    for (const auto& m : kMap)
        if (QString::fromLatin1(m.keys).contains(k)) return m.tile;
    return -1;
}

bool releasedInside(int w, int h, int x, int y) { return x > 0 && x <= w && y > 0 && y <= h; }

// The steps are 30, 15, 10, 7 and so on: from -40 the tile goes to -10, 5, 15 and 22. From tick 16
// on it moves a single pixel.
int putBackLeft(int left, int cycle) { return std::min(left + std::max(1, 30 / std::max(1, cycle)), kTileLeft); }

QString message(int n) {
    switch (n) {
    case 1: return lines({"Please press Enter", "or click Play Next", "to begin."});
    case 2: return lines({"Please press Enter", "or click Play Next", "to continue."});
    case 3: return lines({"Please listen to the following chords."});
    case 4: return lines({"Please select the label which matches the sound.", "", "Press Backspace", "to undo."});
    case 5: return lines({"Please select the labels which match the sounds.", "", "Press Backspace", "to undo."});
    default: return {};
    }
}

QString savedMessage() { return lines({"Your scores have been saved.", "", "Press Enter to restart."}); }

QString notSavedMessage() {
    return lines(
        {"Your scores could not be saved:", "the benchmark file in the preferences folder could not be written."});
}

QString title(int kind, int stored) {
    // Widened before the addition so that the largest int cannot overflow.
    return QString::fromLatin1(harmonic::kGameName) + QStringLiteral(" Benchmark #") +
           QString::number(qint64(stored) + 1) + QStringLiteral(" - ") + kindName(kind);
}

Charts chartsFor(int view, bool cumulative, int chosenEntry, const RecordsByKind& records) {
    Charts ch;
    const bool everything = view == kEverything;
    // `view` indexes the records below, so anything outside the kinds has to stop here.
    if (!everything && !validKind(view)) return ch;
    for (int kind = everything ? 0 : view; kind <= (everything ? kKinds - 1 : view); ++kind) {
        const auto& recs = records[size_t(kind)];
        const int n = int(recs.size());
        if (n == 0) continue;
        // Entry 1 means record 3, so records 1 to 3 are read. An entry beyond the stored records
        // is held to the last one.
        const int last = n == 1 || everything ? n : int(std::clamp<qint64>(qint64(chosenEntry) + 2, 1, n));
        const int q = maxPerClass(kind);
        for (int r = 1; r <= last; ++r) {
            const auto& counts = recs[size_t(r - 1)].correct;
            for (size_t j = 0; j < 12; ++j) {
                // Without `cumulative` each later record overwrites the one before, leaving the
                // chosen one. The view over every kind therefore needs `cumulative` set, or only
                // the last kind read would remain.
                if (r == 1) ch.upper[j] += counts[j];
                else ch.lower[j] = cumulative ? ch.lower[j] + counts[j] : counts[j];
            }
            if (r == 1) {
                ch.upperMax += q;
            } else {
                // The maximum grows along with the counts, so a full bar still means everything
                // right. Kinds without records add nothing to it.
                ch.lowerMax = cumulative ? ch.lowerMax + q : q;
                ch.lowerShown = true;
            }
        }
        // Taken from the last record read of each kind, not summed over its records.
        ch.games += recs[size_t(last - 1)].games;
    }
    return ch;
}

int barHeight(qint64 count, qint64 max) {
    if (max <= 0) return 0;
    // 3 of 5 gives 127.2, drawn as 127. Clamping while still a double keeps an enormous count from
    // overflowing the conversion to int.
    const double h = kFullBar * (double(count) / double(max));
    return std::clamp(int(std::clamp(h, 0.0, double(kFullBar))), 0, kFullBar);
}

std::array<qint64, 4> scaleLabels(qint64 max) {
    std::array<qint64, 4> l{};
    // A maximum of 10 has steps of 2 and shows 10, 8, 6, 4; a maximum of 5 shows 5, 4, 3, 2.
    for (size_t i = 0; i < 4; ++i) l[i] = max - qint64(i) * (max / 4);
    return l;
}

QString gamesText(qint64 games) { return QString::number(games < 1 ? 0 : games); }

} // namespace htest

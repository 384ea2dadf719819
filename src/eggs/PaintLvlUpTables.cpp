/*
 * Copies the shared modVars tables into plain values for the level-up rules and writes single
 * trial records back, with TrialRecord's own field array deciding the order of the numbers in both
 * directions.
 */
#include "eggs/PaintLvlUpTables.h"
#include "shared/modVars.h"

namespace lvlup {

Progress progressNow() {
    Progress p{};
    for (int l = 0; l < kLevels; ++l) p[l] = modVars::iPaintSnapLvl(l);
    return p;
}

Boundaries boundariesNow() {
    Boundaries b{};
    for (int k = 0; k < kLevels; ++k) b[k] = modVars::iPaintCatBown(k);
    return b;
}

std::vector<TrialRecord> recordsOf(Slot s) {
    std::vector<TrialRecord> r;
    // The count comes from the level alone, so rows that no answer has filled come back too.
    const int n = trialCount(s.level);
    r.reserve(n);
    for (int t = 0; t < n; ++t) {
        std::array<int, kFields> f{};
        for (int k = 0; k < kFields; ++k) f[k] = modVars::iPaintStatsSnap(s.level, s.size, t, k);
        r.push_back(TrialRecord::fromFields(f));
    }
    return r;
}

void writeRecord(Slot s, int trial, const TrialRecord& record) {
    const std::array<int, kFields> f = record.fields();
    for (int k = 0; k < kFields; ++k) modVars::iPaintStatsSnap(s.level, s.size, trial, k) = f[k];
}

} // namespace lvlup

#pragma once
// The shared tables as the level-up rules take them: the open sizes per level, the category
// boundaries and the trial records of one session, read from modVars.
#include "eggs/PaintLvlUpRules.h"
#include <vector>

namespace lvlup {

Progress progressNow();     // modVars::iPaintSnapLvl
Boundaries boundariesNow(); // modVars::iPaintCatBown
// The records of the session (level, size): trials 0 .. its trial count - 1.
std::vector<TrialRecord> recordsOf(Slot session);
// Writes one record into the session's table.
void writeRecord(Slot session, int trial, const TrialRecord& record);

} // namespace lvlup

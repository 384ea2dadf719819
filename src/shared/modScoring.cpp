/*
 * Puts the interval top-ten tables back to their starting entries, in memory only, and shows the
 * closed-level message.
 */
#include "shared/modScoring.h"
#include "platform/DateTime.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"

namespace modScoring {

void ResetScores(int selector) {
    if (selector != 2) return;
    // Taken once before the loops, so the twenty entries carry one date even if midnight passes
    // meanwhile.
    const QString today = modLookups::DateBreak(plat::Date());
    for (int t = 0; t <= 1; ++t) {
        for (int r = 0; r <= 9; ++r) {
            modScores::iHarmonicLevels(t, r) = 1;
            modScores::iHarmonicScores(t, r) = 0;
            modScores::sHarmonicDates(t, r) = today;
            modScores::sHarmonicScores(t, r) = QStringLiteral("Mr. Nobody");
        }
    }
}

void LockedLevel() {
    plat::MsgBox(QStringLiteral("You have not yet unlocked that round.\n\nGet high scores to advance to new levels!"));
}

} // namespace modScoring

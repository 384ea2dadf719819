/*
 * Offers each hand-over to handover::hooked first and opens the window only when that declines.
 * The level chooser is shown modally; the others are shown and control returns at once.
 */
#include "eggs/PaintHooks.h"
#include "eggs/dlgPaintLvlChg.h"
#include "eggs/dlgPaintScores.h"
#include "eggs/dlgPaintStats.h"
#include "eggs/dlgPaintStatsSnap.h"
#include "eggs/frmPaintGame.h"
#include "eggs/frmPaintLvlUp.h"

namespace paint {

void ShowHighScores() {
    if (handover::hooked(Handover::HighScores)) return;
    // An open dialog takes a new score too.
    const frmPaintGame* game = frmPaintGame::existing();
    // Without a game window there is no new score to take, so an open dialog is just shown again.
    if (dlgPaintScores* open = dlgPaintScores::existing()) {
        if (game && game->bScoreNew) open->TakeNewScore();
        else open->Show();
        return;
    }
    dlgPaintScores::instance()->Show();
}

void ChooseLevel() {
    if (!handover::hooked(Handover::ChooseLevel)) dlgPaintLvlChg::instance()->ShowModal();
}
void ShowLevelUpTest() {
    if (!handover::hooked(Handover::LevelUpTest)) frmPaintLvlUp::instance()->Show();
}
void ShowPitchStats() {
    if (!handover::hooked(Handover::PitchStats)) dlgPaintStats::instance()->Show();
}
void ShowLevelUpStats() {
    if (!handover::hooked(Handover::LevelUpStats)) dlgPaintStatsSnap::instance()->Show();
}

} // namespace paint

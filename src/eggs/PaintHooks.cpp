#include "eggs/PaintHooks.h"
#include "eggs/dlgPaintLvlChg.h"
#include "eggs/dlgPaintScores.h"
#include "eggs/dlgPaintStats.h"
#include "eggs/dlgPaintStatsSnap.h"
#include "eggs/frmPaintGame.h"
#include "eggs/frmPaintLvlUp.h"

namespace paint {

namespace {
std::function<void(Handover)>& hook() {
    static std::function<void(Handover)> h;
    return h;
}

// The hook stands in when set; otherwise the window is shown.
bool hooked(Handover what) {
    if (!hook()) return false;
    hook()(what);
    return true;
}
} // namespace

void setHandoverHook(std::function<void(Handover)> h) { hook() = std::move(h); }

void ShowHighScores() {
    if (hooked(Handover::HighScores)) return;
    // An open dialog takes a new score too.
    const frmPaintGame* game = frmPaintGame::existing();
    if (dlgPaintScores* open = dlgPaintScores::existing()) {
        if (game && game->bScoreNew) open->TakeNewScore();
        else open->Show();
        return;
    }
    dlgPaintScores::instance()->Show();
}

void ChooseLevel() {
    if (hooked(Handover::ChooseLevel)) return;
    dlgPaintLvlChg::instance()->ShowModal();
}
void ShowLevelUpTest() {
    if (hooked(Handover::LevelUpTest)) return;
    frmPaintLvlUp::instance()->Show();
}
void ShowPitchStats() {
    if (hooked(Handover::PitchStats)) return;
    dlgPaintStats::instance()->Show();
}
void ShowLevelUpStats() {
    if (hooked(Handover::LevelUpStats)) return;
    dlgPaintStatsSnap::instance()->Show();
}

} // namespace paint

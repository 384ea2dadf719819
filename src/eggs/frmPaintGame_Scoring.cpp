// Scoring and the per-pitch tallies: every drop on a vat scores through the multiplier rule,
// the sign and the streak cups follow the score, the end of a game tests the top five and
// files the game's first-drop tallies, and the menu asks whether the level-up test is earned.
#include "eggs/frmPaintGame.h"
#include "platform/Format.h"
#include "shared/Counters.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

void frmPaintGame::ScoreAdd(bool right) {
    paint::Score s{iScoreTotal, iScoreMult, iScoreTick};
    paint::scoreAnswer(s, right);
    iScoreTotal = s.total;
    iScoreMult = s.mult;
    iScoreTick = s.tick;
    if (right) lblScore->Text = plat::Format(iScoreTotal, QStringLiteral("#,###"));
    showMultiplier();
}

void frmPaintGame::showMultiplier() {
    const paint::Score s{iScoreTotal, iScoreMult, iScoreTick};
    cnvMultEgg->Backdrop = welMult(iScoreMult)->Image;
    for (int i = 0; i < paint::kStreakBoxes; ++i) {
        const paint::Box b = paint::streakBox(s, i);
        const plat::PicturePtr pic = b == paint::Box::Ticked ? imgMultChk()
                                     : b == paint::Box::Open ? imgMultBlk()
                                                             : imgMultCup();
        if (cnvMultTick(i)->Backdrop != pic) cnvMultTick(i)->Backdrop = pic;
    }
}

bool frmPaintGame::CheqNewHigh() const {
    return paint::reachesTopFive(modVars::iPaintScores, modVars::iPaintCurLevel, modVars::iPaintCurSize, iScoreTotal);
}

bool frmPaintGame::CheqLvlUp() const { return paint::levelUpOffered(modVars::iPaintSnapLvl, modVars::iPaintScores); }

// The tallies go to the level's largest open size; a damaged file can leave that unset, and
// then they go to the size played.
void frmPaintGame::StatsAdd() {
    const int level = modVars::iPaintCurLevel;
    int size = modVars::iPaintSnapLvl(level);
    if (size < 0 || size >= paint::kSizes) size = std::clamp(modVars::iPaintCurSize, 0, paint::kSizes - 1);
    for (int p = 0; p < paint::kPitches; ++p) {
        for (int k = 0; k <= 1; ++k)
            modVars::iPaintStatsPitch(level, size, p, k) =
                counters::countAdd(modVars::iPaintStatsPitch(level, size, p, k), iStatsCur[p][k]);
    }
    saves::Moment m;
    m.progress(modInputOutput::IOPaintStats(true));
    m.progress(modInputOutput::IOPaintScores(true));
}

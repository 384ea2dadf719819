// The frame of a game: its start (vats, the first carton, the eggs and their pitches, the
// score, the finger going up and the hen laying), its booking at the start of the end slide
// (games played, statistics, the high-score check), its end, the restart and the level change.
#include "eggs/PaintHooks.h"
#include "eggs/frmPaintGame.h"
#include "platform/MsgBox.h"
#include "shared/Counters.h"
#include "shared/SaveNotice.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

namespace {
const QString kTitle = QString::fromLatin1(paint::kGameName);
} // namespace

void frmPaintGame::GameStart() {
    iEggDrag = -1;
    iVatDrop = -1;
    iDropCyc = 0;
    iBounceCyc = 0;
    iCartonEggCyc = 0;
    iNewEggCyc = 0;
    iCartonCt = 0;
    bCorrect = false;
    bPreDone = false;
    bRestarter = false;
    iVatQty = modVars::iPaintCurLevel + 1;
    VatPlace();
    CartonDrop();
    bStatsTried.clear();
    EggMake();
    iEggs.assign(iEggsInPlay + 1, 0);
    EggAssign();
    for (auto& p : iStatsCur) p = {0, 0};
    iScoreMult = 1;
    iScoreTick = 0;
    iScoreTotal = 0;
    lblScore->Text = QStringLiteral("0");
    showMultiplier();
    bGameOn = true;
    refreshMenus();
    lblWinner->Visible = false;
    restFinger();
    lblStart->Visible = false;
    lblNewEggs->Visible = true;
    FingerMove();
    if (!modVars::bPntAnimOff) {
        iNewEggSpd = 5;
        bNewEggs = true;
        EggMove();
        setInstruction(QStringLiteral("Each of these eggs will need to be colored."));
    } else {
        setInstruction(QStringLiteral("Click an egg to hear its tone."));
    }
}

void frmPaintGame::GameEndPre() {
    const int level = modVars::iPaintCurLevel;
    const int size = modVars::iPaintCurSize;
    bGameOn = false;
    if (tmrFingerMove->Mode == 0) FingerMove();
    VatHide();
    cnvMultEgg->Backdrop = welMult(0)->Image;
    for (int i = 0; i < paint::kStreakBoxes; ++i) cnvMultTick(i)->Backdrop = imgMultCup();
    lblNewEggs->Visible = false;
    modVars::iPaintGamesPlayed(level, size) = counters::countAdd(modVars::iPaintGamesPlayed(level, size));
    {
        // The game's files and its high score: one box at most.
        saves::Moment m;
        StatsAdd();
        if (CheqNewHigh()) {
            bScoreNew = true;
            paint::ShowHighScores();
        }
    }
    tmrInstrux->Mode = 0; // the last verdict's hint would come back over the invitation
    setInstruction(QStringLiteral("Click START to begin a new game."));
}

void frmPaintGame::GameEnd() {
    refreshMenus();
    lblWinner->Visible = false;
    if (bRestarter) GameStart();
}

void frmPaintGame::GameRestart() {
    if (!CheckAnim()) return;
    if (plat::MsgBox(QStringLiteral("Are you sure you want to restart your game?"), 305, kTitle) != 1) return;
    bRestarter = true;
    setInstruction(QStringLiteral("Click START to begin a new game."));
    if (modVars::bPntAnimOff)
        for (int i = 0; i < int(iEggs.size()); ++i) cnvEgg(i)->Visible = false;
    CartonSlide();
}

void frmPaintGame::GameLevelChange() {
    paint::ChooseLevel();
    refreshMenus();
}

// A game from its start to its end: the chicks lined up and cleared away, score and tries, the
// points rule with its try factor, the level rules, the high-score entry, and the score file
// and preferences written when a game ends. Random Pitches is taken as it stands when a game
// starts and holds until that game ends.
#include "platform/DateTime.h"
#include "shared/Counters.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "street/StrollwayRules.h"
#include "street/StrollwayStats.h"
#include "street/frmStrollway.h"

using namespace strollway;

bool frmStrollway::randomPitches() const { return bSwyGameOn ? bGamePitchRand : modVars::bSwyPitchRand; }

void frmStrollway::GameStart() {
    bSwyGameOn = true;
    bGamePitchRand = modVars::bSwyPitchRand;
    ChickReset();
    GiveRandPitch();
    ScoreReset();
    EggPop();
    lblMessages->Text = QStringLiteral("Click the colored egg to hear the target.");
}

void frmStrollway::ScoreReset() {
    iGameScore = 0;
    iTriesLeft = kTries;
    bStatShot = false;
    iChikTryCount = 0;
    ScoreShow();
}

void frmStrollway::ScoreShow() {
    MakeStreetNum(modVars::iSwyCurrentLevel);
    lblSkor(0)->Text = QString::number(iGameScore);
    lblSkor(1)->Text = QString::number(iTriesLeft);
    lblSkor(2)->Text = QString::number(modScores::iSwyChix(modVars::iSwyCurrentPitch));
}

void frmStrollway::ScoreAdd(int n) {
    iGameScore = counters::countAdd(iGameScore, points(n, iCurrentChick, modVars::iSwyCurrentLevel, iChikTryCount));
}

void frmStrollway::GameEnd(bool won) {
    int level = modVars::iSwyCurrentLevel;
    const bool random = randomPitches();
    applyLevelRules(random, won, modVars::iSwyCurrentPitch, level, modScores::iSwyLevels, modScores::iSwyChix);
    if (!random) modVars::iSwyCurrentLevel = level;
    iCurrentChick = 0;
    PitchCount();
    ScoreTopCheck();
    {
        saves::Moment m;
        m.progress(modInputOutput::IOPitchScores(true));
        m.settings(modInputOutput::IOPrefs(true));
    }
    GameZap(false);
}

void frmStrollway::ScoreTopCheck() {
    const int table = scoreTable(randomPitches(), modVars::iSwyCurrentPitch);
    enterHighScore(modScores::dSwyTop, table, plat::Date().TotalSeconds(), iGameScore, modVars::iSwyCurrentLevel);
}

void frmStrollway::ChickReset() {
    iChickPosition = 0;
    iCurrentChick = 0;
    int order[kChicks] = {0, 1, 2, 3, 4, 5};
    shuffle(order, kChicks, draw::drawInt);
    int y = recStreet->Top + 45;
    for (int i = 0; i < kChicks; ++i) {
        plat::Canvas* c = cnvChik(i);
        c->Backdrop = welChik(order[i])->Image.get();
        c->Top = y;
        c->Left = recStreet->Left - c->Width - 5;
        y += c->Height;
    }
}

void frmStrollway::ChickZap() {
    for (int i = 0; i < kChicks; ++i) cnvChik(i)->Left = -cnvChik(i)->Width;
}

void frmStrollway::GameZap(bool resetAll) {
    ScoreShow(); // the sign and the labels: a level rise cleared the chicks
    bSwyGameOn = false;
    EggReset();
    cnvBrush->Backdrop = imgBrushOff();
    if (resetAll) {
        // An abandoned game leaves no walk or flash running behind it.
        tmrWalk->Mode = 0;
        tmrHandFlash->Mode = 0;
        cnvChikWalk->Visible = false;
        for (int i = 0; i < kChicks; ++i) cnvChik(i)->Visible = true;
        cnvWalk(0)->Visible = true;
        cnvWalk(1)->Visible = false;
        iChickWalkCycle = 0;
        iChickWalkSpc = 0;
        iFlashCycle = 0;
        ChickZap();
        ScoreReset();
    }
    lblMessages->Text = QStringLiteral("Click GO\rto start!");
}

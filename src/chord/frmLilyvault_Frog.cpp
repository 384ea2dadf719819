// The frog's leap and landing. A leap is six calls of FrogJump, the first from the caller and
// five more on tmrFrog's 100 ms ticks; the sixth tick lands (FrogLand) and decides what
// follows: a crossing over the far bank, the next chord, the leap home after the last hop.
#include "chord/frmLilyvault.h"
#include "platform/Format.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

void frmLilyvault::FrogJump() {
    int c = iFrogCycle;
    cnvFrog->Backdrop = (bFrogDir ? welFrogBack(c) : welFrogFront(c))->Image;
    const int dir = bFrogDir ? -1 : 1;
    if (bFrogHop || c != 0) {
        tmrFrog->Mode = 2;
        bFrogHop = false;
        const chord::LeapStep step = chord::leapStep(c, dir);
        cnvFrog->Left = cnvFrog->Left + step.dx;
        iFrogCycle = c == 5 ? 0 : c + 1;
        cnvFrog->Top = cnvFrog->Top + step.dy;
        return;
    }
    FrogLand(dir);
    if (bGameOn) afterLanding(dir);
    if (!bGameOn) leapHome();
}

// What follows a landing while the game goes on.
void frmLilyvault::afterLanding(int dir) {
    bool cont = true;
    // Outside a challenge the frog faces forward when the next chord comes.
    if (dir == -1 && (!bChallengeOn || iFrogPosition == chord::kFirstPad)) FrogSwap(false);
    // Halfway through a challenge the pitch stage comes; its end asks the next chord.
    const bool halfway = bChallengeOn && iHopsToGo == chord::kChallengeHops / 2;
    if (halfway) {
        PitchFrameDrop();
        cont = false;
    }
    if (iHopsToGo > 0 && (iFrogPosition >= chord::kLastPad || iFrogPosition == chord::kNearBank)) {
        if (iFrogPosition == chord::kFarBank) {
            FrogReset();
            PadRotate();
            // At the set distance the pitch stage comes instead of the leap onto the first pad.
            if (iCurrentDistance == 2 * modVars::iChordLevel + 4) {
                cont = false;
                PitchFrameDrop();
            }
        }
        if (iFrogPosition == chord::kLastPad && bChallengeOn) {
            if (!bFrogDir) FrogSwap(false);
            cont = false;
            if (!halfway) NextChord();
        }
        if (cont) {
            // On without an answer: from the near bank onto the first pad, or from the last
            // pad over to the far bank.
            bFrogHop = true;
            FrogJump();
        }
        return;
    }
    if (!cont || iHopsToGo >= chord::gameHops(bChallengeOn) || iFrogPosition < 0) return;
    if (!modVars::ChordAutoPlay) {
        NextSwap(true);
        return;
    }
    const chord::Hop& last = KordAnswers[size_t(iHopsToGo)];
    if (iHopsToGo > 0 && last.played != last.answered && !bChallengeOn) tmrNextDelay->Mode = 2;
    else NextChord();
}

// After the game the frog leaps back pad by pad to the near bank; Next waits for it.
void frmLilyvault::leapHome() {
    cnvNext->Backdrop = imgNoteButOff();
    lblPlay(0)->Visible = false;
    lblPlay(1)->Visible = false;
    if (iFrogPosition >= 0) {
        if (!bFrogDir) FrogSwap(false);
        bFrogHop = true;
        FrogJump();
        return;
    }
    cnvNext->Backdrop = imgNoteButUp();
    lblPlay(0)->Visible = true;
    lblPlay(1)->Visible = true;
}

void frmLilyvault::FrogSwap(bool hop) {
    if (!bFrogDir) {
        cnvFrog->Left = cnvFrog->Left - chord::kFrogTurnShift;
        cnvFrog->Backdrop = welFrogBack(0)->Image;
    } else {
        cnvFrog->Left = cnvFrog->Left + chord::kFrogTurnShift;
        cnvFrog->Backdrop = welFrogFront(0)->Image;
    }
    bFrogDir = !bFrogDir;
    if (hop) {
        bFrogHop = true;
        tmrFrog->Mode = 2;
    }
}

void frmLilyvault::FrogReset() {
    bFrogDir = false;
    cnvFrog->Left = chord::kFrogBankLeft;
    cnvFrog->Backdrop = welFrogFront(0)->Image;
    iFrogPosition = chord::kNearBank;
}

void frmLilyvault::FrogLand(int dir) {
    const int played = KordPlaying[4];
    const int guess = iGuessNum;
    const int left = iHopsToGo - 1;
    const int distance = iCurrentDistance;
    tmrFrog->Mode = 0;
    iFrogCycle = 0;
    iFrogPosition += dir;
    if (!bHopOff) return; // the opening leap, a leap over a bank, a leap home
    iHopsToGo = left;
    lblHops->Text = QString::number(left);
    lblHopsText->Text = QStringLiteral("more hops");
    bHopOff = false;
    if (left >= 0 && left < int(KordAnswers.size())) KordAnswers[size_t(left)] = {played, guess, ActualLevel()};
    KordPlaying[4] = -1;
    iGuessNum = -1;
    if (played == guess && !bChallengeOn) {
        ScoreAdd(chord::hopPoints(played, distance, dir > 0));
        if (iFrogPosition == chord::kLastPad) ChordLevelUp();
    }
    cnvTileGlow->Visible = false;
    if (left == 0) ChordGameOver();
    if (!bGameOn) return;
    // A beginner's cheer through the first two crossings of a game from 0 m.
    if (iFrogPosition == 2 && iCurrentDistance == 0) lblCheer->Visible = true;
    if (iCurrentDistance == 1) lblCheer->Text = QStringLiteral("Keep going!");
    if (iCurrentDistance > 1) lblCheer->Visible = false;
}

void frmLilyvault::PadRotate() {
    plat::PicturePtr frame = welPads(chord::padFrame(iPadRotation))->Image;
    for (int i = 0; i < 6; ++i) cnvPad(i)->Backdrop = frame;
    ++iPadRotation;
}

void frmLilyvault::ScoreAdd(int points) {
    iPlayerScore += points;
    const QString shown = plat::Format(iPlayerScore, QStringLiteral("#,###,###,###"));
    lblScore->Text = shown.isEmpty() ? QStringLiteral("0") : shown;
}

void frmLilyvault::tmrFrog_Action() { FrogJump(); }

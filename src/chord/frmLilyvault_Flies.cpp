// Flies and the Super Fly Challenge: a good ordinary game earns a fly, the 24th turns the rows
// of flies into the big bug, and a release on the bug offers a 100-hop challenge whose pass
// raises the earned level and spends the flies.
#include "chord/frmLilyvault.h"
#include "platform/MsgBox.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

void frmLilyvault::FlyCheck() {
    if (chord::earnsFly(KordAnswers, ActualLevel(), modVars::iChordLevel)) FlyChange(1);
}

void frmLilyvault::FlyChange(int flies) {
    const int count = std::clamp(modVars::iChordFlyCount + flies, 0, chord::kFullFlies);
    modVars::iChordFlyCount = count;
    for (int i = 0; i < chord::kFullFlies; ++i) cnvFly(i)->Visible = i < count && count < chord::kFullFlies;
    cnvBigBug->Visible = count == chord::kFullFlies;
}

bool frmLilyvault::cnvBigBug_MouseDown(int, int) {
    // No challenge over a leap in the air or while the wheel is away from its place above.
    const bool wheelUp = ovlPitchFrame->Top == chord::frameUpTop(ovlPitchFrame->Height) && tmrPitchRaise->Mode == 0;
    if (bChallengeOn || bFrogHop || tmrFrog->Mode == 2 || !wheelUp) return false;
    cnvBigBug->Backdrop = imgBigBugDn();
    return true;
}

void frmLilyvault::cnvBigBug_MouseUp(int x, int y) {
    cnvBigBug->Backdrop = imgBigBugUp();
    if (modLookups::CheckMouseUp(cnvBigBug->Height, cnvBigBug->Width, x, y)) ChallengeBegin();
}

void frmLilyvault::ChallengeBegin() {
    if (plat::MsgBox(QString::fromLatin1(chord::kChallengeQuestion), 33, QString::fromLatin1(chord::kGameName)) != 1)
        return;
    bChallengeOn = true;
    NewChordGame();
}

void frmLilyvault::ChallengeFinish() {
    const chord::ChallengeResult r =
        chord::judgeChallenge(KordAnswers, std::vector<bool>(bPitchAnswers.begin(), bPitchAnswers.end()));
    if (!r.passed) {
        plat::MsgBox(chord::challengeMessage(r, modVars::iChordLevel));
        return;
    }
    modVars::iChordLevel = chord::raisedLevel(modVars::iChordLevel);
    plat::MsgBox(chord::challengeMessage(r, modVars::iChordLevel));
    modVars::iChordFlyCount = 0;
    cnvBigBug->Visible = false;
    // The game's records are in the file already (or wait for it): this save writes the levels.
    SaveScores();
}

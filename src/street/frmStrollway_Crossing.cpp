// GO and the chick crossing: when GO is allowed, starting a game or judging the painted eggs,
// the chick's walk lane by lane (four frames a step, 14 pixels a frame, or one jump with
// animation off), the arrival that brings the next chick and a new set, the hand flash of the
// walk sign when a GO moves nothing, and the actions of the walk and flash timers.
#include "shared/Counters.h"
#include "shared/SaveNotice.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"
#include <cstdlib>

using namespace strollway;

namespace {
constexpr int kFramesPerStep = 4;
// Four frames carry the walking picture 56 pixels; ChickWalk then places both pictures from
// chickLeftAt, so a lane need not be exactly that wide.
constexpr int kFrameStep = 14; // pixels a frame
// SwyPressKey writes this same 8 into iFlashCycle to end the flash early, so the two values must
// change together.
constexpr int kFlashToggles = 8;
} // namespace

bool frmStrollway::cnvGo_MouseDown(int, int) {
    if (!VerifyGoBut()) return false;
    cnvGo->Backdrop = imgButGoDn();
    return true;
}

void frmStrollway::cnvGo_MouseUp(int x, int y) {
    cnvGo->Backdrop = imgButGoUp();
    if (modLookups::CheckMouseUp(cnvGo->Height, cnvGo->Width, x, y)) GoButton();
}

// Outside a game only the timers matter. In a game the target must have been played and, until the
// set's first GO sets bStatShot, each egg must have been clicked. The test also writes the message
// about unheard eggs, so calling it is not free of effects.
bool frmStrollway::VerifyGoBut() {
    bool allowed = !AnyTimersOn();
    if (!bSwyGameOn) return allowed;
    if (!bTargPlayed) allowed = false;
    if (allowed && !bStatShot) {
        for (bool heard : bOneEgg) {
            if (heard) continue;
            allowed = false;
            lblMessages->Text = QStringLiteral("Please listen to all the eggs before you GO.");
        }
    }
    return allowed;
}

void frmStrollway::GoButton() {
    if (!bSwyGameOn) {
        GameStart();
        EggReset();
    } else {
        EggSubmit();
    }
}

// The chick's lane is the number of eggs right at the last GO, so the walk is the difference. From
// lane 2 with 4 eggs right, d is 2: two lanes forward and ScoreAdd(2). With 1 right, d is -1: one
// lane back, and no points are taken away.
void frmStrollway::EggSubmit() {
    // The set's records and a game ended by this submission: one box at most.
    saves::Moment m;
    const int p = iChickPosition;
    const int n = eggsRight(iEggColor, iEggAnswers);
    if (!bStatShot) {
        StatSaveSubmit();
        bStatShot = true;
    }
    --iTriesLeft;
    // Counted before ScoreAdd, so points() sees 1 on a chick's first try.
    ++iChikTryCount;
    const int d = n - p;
    if (d == 0) {
        HandFlash();
        ScoreShow();
        lblMessages->Text = kColorHint;
        // Nothing walks here, so the game must end now; after a walk, ChickWalk makes this check
        // on its last step.
        if (iTriesLeft == 0) GameEnd(false);
        return;
    }
    if (d > 0) ScoreAdd(d);
    iChickWalkDir = d > 0 ? 1 : -1;
    iChickWalkSpc = std::abs(d);
    ChickWalk();
}

StreetEdges frmStrollway::streetEdges() const {
    StreetEdges e;
    e.streetLeft = recStreet->Left;
    e.streetRight = recStreet->Left + recStreet->Width;
    e.shoulderRight = recShoulder(0)->Left + recShoulder(0)->Width;
    for (int i = 0; i < 3; ++i) e.stripRight[size_t(i)] = cnvStrip(i + 1)->Left + cnvStrip(i + 1)->Width;
    return e;
}

// One call is one frame: EggSubmit makes the first and tmrWalk the rest, so two lanes take eight
// calls. iChickWalkCycle counts the frames of a step and iChickWalkSpc the lanes left. If
// animation goes off during a walk, the next call jumps the remaining lanes at once.
void frmStrollway::ChickWalk() {
    const int s = iChickWalkSpc, dir = iChickWalkDir, k = iChickWalkCycle, p = iChickPosition;
    const bool animate = !modVars::bSwyAnimOff;
    plat::Canvas* chick = cnvChik(iCurrentChick);
    if (animate) {
        if (k == 0) {
            cnvChikWalk->Left = chick->Left - 5;
            cnvChikWalk->Top = chick->Top - 1;
        }
        cnvChikWalk->Backdrop = (dir > 0 ? welChikWalk(k) : welChikWalkBak(k))->Image.get();
        cnvChikWalk->Left = cnvChikWalk->Left + kFrameStep * dir;
        iChickWalkCycle = k + 1;
    }
    if (iChickWalkCycle >= kFramesPerStep || !animate) {
        iChickWalkCycle = 0;
        const bool last = s == 1 || !animate;
        if (last) cnvChikWalk->Visible = false;
        const int to = animate ? p + dir : p + s * dir;
        chick->Left = chickLeftAt(to, streetEdges());
        cnvChikWalk->Left = chick->Left - 10;
        if (last) chick->Visible = true;
        iChickPosition = to;
        // ChickUp puts iChickPosition back to 0 and moves iCurrentChick on, so the hint and the
        // end test below see the new chick, while the local chick still points at the one that
        // arrived.
        if (to == kAcross) ChickUp();
        iChickWalkSpc = animate ? s - 1 : 0;
        if (iChickWalkSpc == 0) {
            tmrWalk->Mode = 0;
            cnvWalk(0)->Visible = true;
            cnvWalk(1)->Visible = false;
            ScoreShow();
            lblMessages->Text = iChickPosition > 0 ? kColorHint : kListenHint;
            // The win is tested first, so a last chick that arrives on the last try wins, and
            // GameEnd runs once.
            if (iCurrentChick >= kChicks) GameEnd(true);
            else if (iTriesLeft == 0) GameEnd(false);
        }
        return;
    }
    if (k == 0) tmrWalk->Mode = 2;
    cnvChikWalk->Visible = true;
    chick->Visible = false;
    cnvWalk(0)->Visible = false;
    cnvWalk(1)->Visible = true;
}

// The arrival is scored before iCurrentChick and iChikTryCount change, because points() uses both.
// The pitch is read before GiveRandPitch may replace it, so the chick counts for the pitch just
// played. After the last chick no set is dealt.
void frmStrollway::ChickUp() {
    ScoreAdd(kArrivalGain);
    iChickPosition = 0;
    ++iCurrentChick;
    iChikTryCount = 0;
    const int p = modVars::iSwyCurrentPitch;
    modScores::iSwyChix(p) = counters::countAdd(modScores::iSwyChix(p));
    if (iCurrentChick < kChicks) {
        GiveRandPitch();
        ScoreShow();
        EggPop();
        EggReset();
    }
}

// Eight calls toggle the sign, the first from EggSubmit and the others from the timer; the ninth
// shows it again, stops the timer and clears the count for the next flash.
void frmStrollway::HandFlash() {
    if (iFlashCycle < kFlashToggles) {
        cnvWalk(0)->Visible = !cnvWalk(0)->Visible;
        ++iFlashCycle;
        if (tmrHandFlash->Mode.get() != 2) tmrHandFlash->Mode = 2;
    } else {
        cnvWalk(0)->Visible = true;
        tmrHandFlash->Mode = 0;
        iFlashCycle = 0;
    }
}

void frmStrollway::tmrHandFlash_Action(plat::Timer*) { HandFlash(); }
void frmStrollway::tmrWalk_Action(plat::Timer*) { ChickWalk(); }

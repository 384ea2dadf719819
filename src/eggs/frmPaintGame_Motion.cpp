// Everything that moves on its own: the eggs' flights (the hen laying a game's eggs, a judged
// egg flying into the carton or back to the field), the cartons (falling in, bouncing, opening,
// closing, sliding away on the belt) and the START finger. Each animation method is one step:
// its first caller runs the first step, which sets its timer repeating; the step that reaches
// the goal switches the timer off and hands over. Steps move fixed pixels per tick. With
// animation off they jump to their end, except the end slide. The timers' one-line actions
// are at the foot of the file.
#include "eggs/PaintPictures.h"
#include "eggs/frmPaintGame.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <array>

namespace {
constexpr int kOff = 0, kRepeating = 2;
constexpr int kDropDivisor = 5;     // a judged egg covers a fifth of the way left per step
constexpr int kLayDivisor = 5;      // a laid egg sets off with this divisor, then 4, 3, 2, 1
constexpr int kCartonsPerSlide = 9; // the ninth closed carton sends the stack away
constexpr int kEggsPerCarton = 12;
constexpr int kFrontPlaces = 6;
constexpr int kFrontRowDown = 69, kBackRowDown = 45; // egg places below the open carton's top
constexpr int kSlideStep = 10;
constexpr int kFallAbove = 5; // a new carton starts just above the window
constexpr std::array<int, 7> kBounce{0, 7, 4, 1, -1, -4, -7};
constexpr int kFingerStep = 5;
constexpr int kFingerRestBelowHen = 44;

} // namespace

// ---- egg flights

void frmPaintGame::EggMove() {
    tmrEggMove->Mode = kRepeating;
    const bool laying = bNewEggs;
    plat::Canvas* egg = nullptr;
    paint::Point target;
    int divisor = kDropDivisor;
    if (!laying) {
        egg = cnvEgg(iEggDrag);
        target = {iMovX, iMovY};
    } else {
        egg = cnvEgg(iNewEggCyc);
        target = {iNewEgg[iNewEggCyc][0], iNewEgg[iNewEggCyc][1]};
        lblNewEggs->Text = QString::number(iNewEggCyc + 1);
        if (iNewEggSpd == 0) iNewEggSpd = 1;
        divisor = iNewEggSpd--;
        egg->Visible = true;
    }
    if (!egg) {
        tmrEggMove->Mode = kOff;
        return;
    }
    if (modVars::bPntAnimOff) {
        egg->Left = target.x;
        egg->Top = target.y;
        tmrEggMove->Mode = kOff;
    }
    const paint::Point at{egg->Left, egg->Top};
    if (!(at == target)) {
        const paint::Point next = paint::flightStep(at, target, divisor, laying);
        egg->Left = next.x;
        egg->Top = next.y;
        return;
    }

    // Arrived.
    egg->Refresh();
    if (!laying || iNewEggCyc == iEggsInPlay) {
        tmrEggMove->Mode = kOff;
        if (laying) setInstruction(QStringLiteral("Click an egg to hear its tone."));
        bNewEggs = false;
    } else {
        ++iNewEggCyc;
        iNewEggSpd = kLayDivisor;
        cnvEgg(iNewEggCyc)->Visible = true;
    }
    if (bCorrect) {
        egg->Visible = false;
        plat::Canvas* place = nextCartonPlace();
        place->Backdrop = GiveCartonPic(egg->Backdrop);
        place->Visible = true;
        if (++iCartonEggCyc == kEggsPerCarton) CartonClose();
        if (iEggsInPlay == -1) {
            CartonSlide();
        } else if (iCartonEggCyc == kEggsPerCarton) {
            iCartonEggCyc = 0;
            if (iCartonCt < kCartonsPerSlide) CartonDrop();
            else CartonSlide();
        }
    }
    iEggDrag = -1;
}

// ---- cartons

// The front row fills first, then the back row.
plat::Canvas* frmPaintGame::nextCartonPlace() const {
    return iCartonEggCyc < kFrontPlaces ? cnvEggFront(iCartonEggCyc) : cnvEggBack(iCartonEggCyc - kFrontPlaces);
}

plat::PicturePtr frmPaintGame::GiveCartonPic(const plat::PicturePtr& egg) const {
    int k = paint::kDyes; // no match: the number-15 picture
    for (int i = 1; i < paint::kDyes; ++i)
        if (egg == paint::eggPicture(i)) {
            k = i;
            break;
        }
    return iCartonEggCyc < kFrontPlaces ? paint::frontRowPicture(k) : paint::backRowPicture(k);
}

void frmPaintGame::CartonPlace() {
    cnvCartonDrop->Visible = false;
    cnvCartonOpen->Left = iCartLeft;
    cnvCartonOpen->Top = iCartTop - cnvCartonClosed(0)->Height * iCartonCt;
    cnvCartonOpen->Visible = true;
    for (int i = 0; i < int(iEggsRow.size()); ++i) {
        cnvEggFront(i)->Top = cnvCartonOpen->Top + kFrontRowDown;
        cnvEggFront(i)->Left = cnvCartonOpen->Left + iEggsRow[i];
        cnvEggBack(i)->Top = cnvCartonOpen->Top + kBackRowDown;
        cnvEggBack(i)->Left = cnvCartonOpen->Left + iEggsRow[i];
    }
}

void frmPaintGame::CartonClose() {
    for (int i = 0; i < kFrontPlaces; ++i) {
        cnvEggFront(i)->Visible = false;
        cnvEggBack(i)->Visible = false;
    }
    plat::Canvas* closed = cnvCartonClosed(iCartonCt);
    closed->Left = cnvCartonOpen->Left;
    closed->Top = cnvCartonOpen->Top + cnvCartonOpen->Height - closed->Height;
    cnvCartonOpen->Visible = false;
    closed->Visible = true;
    ++iCartonCt;
}

void frmPaintGame::CartonSlide() {
    tmrCartonSlide->Mode = kRepeating;
    cnvSlider->Backdrop = cnvSlider->Backdrop == imgConveyor1() ? imgConveyor2() : imgConveyor1();
    for (int i = 0; i <= cnvCartonClosed.highest(); ++i)
        cnvCartonClosed(i)->Left = cnvCartonClosed(i)->Left + kSlideStep;
    if ((iEggsInPlay < 1 || bRestarter) && !bPreDone) {
        if (!bRestarter) {
            lblWinner->Visible = true;
        } else {
            // A new carton still bouncing in is placed first: it is the empty carton that closes.
            if (tmrCartonBounce->Mode != kOff) {
                iBounceCyc = 0;
                tmrCartonBounce->Mode = kOff;
                CartonPlace();
            }
            CartonClose();
            // The stack has made this step already: the carton joins it where it now stands.
            plat::Canvas* joined = cnvCartonClosed(iCartonCt - 1);
            joined->Left = joined->Left + kSlideStep;
        }
        bPreDone = true;
        GameEndPre();
    }
    if (Width() < cnvCartonClosed(0)->Left) {
        tmrCartonSlide->Mode = kOff;
        for (int i = 0; i <= cnvCartonClosed.highest(); ++i) cnvCartonClosed(i)->Visible = false;
        if (iEggsInPlay > 0 && !bRestarter) {
            iCartonCt = 0;
            // Return may have started the next game during the slide: its carton is on its way.
            const bool cartonComing =
                cnvCartonOpen->Visible || tmrCartonDrop->Mode != kOff || tmrCartonBounce->Mode != kOff;
            if (!cartonComing) CartonDrop();
        } else {
            GameEnd();
        }
    }
}

void frmPaintGame::CartonDrop() {
    tmrCartonDrop->Mode = kRepeating;
    if (iDropCyc == 0) {
        cnvCartonDrop->Top = -kFallAbove - cnvCartonDrop->Height;
        cnvCartonDrop->Left = iCartLeft;
        iDropCyc = 1;
        cnvCartonDrop->Visible = true;
        iMovY = iCartTop + (cnvCartonOpen->Height - cnvCartonDrop->Height) - cnvCartonClosed(0)->Height * iCartonCt;
    }
    int y = cnvCartonDrop->Top + 2 * iDropCyc;
    if (y > iMovY || modVars::bPntAnimOff) y = iMovY;
    cnvCartonDrop->Top = y;
    ++iDropCyc;
    if (y == iMovY) {
        iDropCyc = 0;
        tmrCartonDrop->Mode = kOff;
        CartonBounce();
    }
}

void frmPaintGame::CartonBounce() {
    tmrCartonBounce->Mode = kRepeating;
    cnvCartonDrop->Top = cnvCartonDrop->Top - kBounce[iBounceCyc];
    ++iBounceCyc;
    if (iBounceCyc >= int(kBounce.size()) || modVars::bPntAnimOff) {
        iBounceCyc = 0;
        tmrCartonBounce->Mode = kOff;
        CartonPlace();
    }
}

// ---- the START finger: up and out of view while a game is on, back down after it

void frmPaintGame::FingerMove() {
    tmrFingerMove->Mode = kRepeating;
    const int step = bGameOn ? -kFingerStep : kFingerStep;
    const int h = cnvStart->Height;
    const int rest = cnvChicken->Top + kFingerRestBelowHen;
    if (modVars::bPntAnimOff) cnvStart->Top = bGameOn ? -2 - h : rest;
    int y = cnvStart->Top + step;
    bool done = false;
    if (!bGameOn) {
        done = y >= rest;
        if (done) y = rest;
    } else {
        done = y + h < 0;
    }
    if (!modVars::bPntAnimOff) cnvStart->Top = y;
    if (done) {
        tmrFingerMove->Mode = kOff;
        if (!bGameOn) lblStart->Visible = true;
    }
}

// The gate every play input waits on. The bounce of a new carton does not count.
bool frmPaintGame::CheckAnim() const {
    return tmrCartonSlide->Mode == kOff && tmrEggMove->Mode == kOff && tmrCartonDrop->Mode == kOff &&
           tmrFingerMove->Mode == kOff;
}

void frmPaintGame::tmrEggMove_Action(plat::Timer*) { EggMove(); }
void frmPaintGame::tmrCartonSlide_Action(plat::Timer*) { CartonSlide(); }
void frmPaintGame::tmrCartonDrop_Action(plat::Timer*) { CartonDrop(); }
void frmPaintGame::tmrCartonBounce_Action(plat::Timer*) { CartonBounce(); }
void frmPaintGame::tmrFingerMove_Action(plat::Timer*) { FingerMove(); }

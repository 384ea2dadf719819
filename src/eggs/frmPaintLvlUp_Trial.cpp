// The presentation of each pair, in the demonstration as in the test: the green, red and skip
// buttons, the keys, the egg's ride along the belt to the stop point, the two tones with the
// egg's pictures, the eggs' mouse handlers and the blinking hint above the green button.
// Nothing starts while an egg moves or sounds (CheqTrial); each animation hands over to the
// next by a direct call when it ends.
#include "eggs/PaintRules.h"
#include "eggs/frmPaintLvlUp.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/modActionsMicro.h"

namespace {
constexpr int kRepeating = 2;
constexpr int kRideAbove = 18;     // the egg rides this far above the belt's top
constexpr int kStopBeforeMid = 18; // and stops this far left of the divider
constexpr int kBeltStep = 10;
constexpr int kSlowDownWithin = 20; // px before the stop point where each step shrinks by 2
constexpr int kHintHiddenTicks = 19;
constexpr int kArrow = 0, kFinger = 1;
const QString kReturn = QStringLiteral("\r");
const QString kTitle = QString::fromLatin1(paint::kGameName);
} // namespace

void frmPaintLvlUp::Event_Open() {
    setBackColor(modVars::BC);
    InitLevelUp();
}

bool frmPaintLvlUp::Event_KeyDown(const QString& key) {
    KeePress(key);
    return false;
}

bool frmPaintLvlUp::CheqTrial() const {
    return tmrEggConvey->Mode == 0 && tmrPlayTwins->Mode == 0 && tmrNestConvey->Mode == 0;
}

int frmPaintLvlUp::currentTrial() const { return bInstruxTime ? iDemoCyc : lvlup::kDemoPairs + 1 + iTestCyc; }

// ---- the picture buttons: pressed only while nothing moves, sounds or waits for an answer;
// each acts on a release strictly inside it

bool frmPaintLvlUp::buttonDown(plat::Canvas* button, const plat::PicturePtr& pressed) {
    if (!CheqTrial() || bDragTime) return false;
    button->Backdrop = pressed;
    return true;
}

bool frmPaintLvlUp::buttonUp(plat::Canvas* button, const plat::PicturePtr& up, int x, int y) {
    button->Backdrop = up;
    return modLookups::CheckMouseUp(button->Height, button->Width, x, y);
}

bool frmPaintLvlUp::cnvOK_MouseDown(int, int) { return buttonDown(cnvOK, imgPntStartButDn()); }
void frmPaintLvlUp::cnvOK_MouseUp(int x, int y) {
    if (buttonUp(cnvOK, imgPntStartButUp(), x, y)) ButGo();
}
bool frmPaintLvlUp::cnvNok_MouseDown(int, int) { return buttonDown(cnvNok, imgPntButDn()); }
void frmPaintLvlUp::cnvNok_MouseUp(int x, int y) {
    if (buttonUp(cnvNok, imgPntButUp(), x, y)) ButStop();
}
bool frmPaintLvlUp::cnvSkip_MouseDown(int, int) { return buttonDown(cnvSkip, imgPntButWtDn()); }
void frmPaintLvlUp::cnvSkip_MouseUp(int x, int y) {
    if (buttonUp(cnvSkip, imgPntButWtUp(), x, y)) SkipDemo();
}

void frmPaintLvlUp::ButGo() {
    iConveyCyc = 0;
    cnvPushIt->Visible = false;
    tmrPushIt->Mode = 0;
    if (bGameOver) {
        plat::MsgBox(QStringLiteral("Click the red button to exit."), 64, kTitle);
        return;
    }
    if (!bInstruxTime) {
        lblInstrux->Text = QString();
        EggConvey();
    } else {
        iPushCyc = 0;
        GiveInstrux();
    }
}

// ---- the belt

std::array<int, 2> frmPaintLvlUp::beltStop() const {
    return {recMid->Left - kStopBeforeMid, cnvSlider->Top - kRideAbove};
}

void frmPaintLvlUp::EggConvey() {
    tmrEggConvey->Mode = kRepeating;
    plat::Canvas* egg = nullptr;
    if (iConveyCyc == 0) {
        plat::ControlArray<plat::Canvas>& eggs = bInstruxTime ? cnvEggDemo : cnvEggTwin;
        const int cyc = bInstruxTime ? iDemoCyc : iTestCyc;
        egg = cyc == 0 ? eggs(0) : eggs.New(this);
    } else {
        egg = GiveEgg();
    }
    egg->Backdrop = imgPEggTwin0();
    if (iConveyCyc == 0) {
        egg->Top = beltStop()[1];
        egg->Left = -egg->Width;
        iConveyRate = kBeltStep;
        egg->Visible = true;
    }
    cnvSlider->Backdrop = iConveyCyc % 2 ? imgConveyor1() : imgConveyor2();
    const int stop = beltStop()[0];
    if (stop - egg->Left <= kSlowDownWithin) iConveyRate -= 2;
    if (iConveyRate <= 0) iConveyRate = 1;
    egg->Left = egg->Left + iConveyRate;
    if (egg->Left >= stop) {
        egg->Left = stop;
        tmrEggConvey->Mode = 0;
        iPlayCyc = 0;
        PlayTwins();
    }
    ++iConveyCyc;
}

// ---- the two tones: phase 0 the first sounds, 2 the second, 3 the pair waits for its answer

void frmPaintLvlUp::PlayTwins() {
    tmrPlayTwins->Mode = kRepeating;
    int first = 0, second = 0;
    if (bInstruxTime) {
        first = iDemoTwins[iDemoCyc].first;
        second = iDemoTwins[iDemoCyc].second;
    } else {
        first = iTestTwins[iTestCyc].first;
        second = iTestTwins[iTestCyc].second;
    }
    plat::Canvas* egg = GiveEgg();
    switch (iPlayCyc) {
    case 0:
        modActions::PlayMicro(first);
        egg->Backdrop = imgPEggTwin1();
        break;
    case 2:
        modActions::PlayMicro(second);
        egg->Backdrop = imgPEggTwin2();
        break;
    default: egg->Backdrop = imgPEggTwin0(); break;
    }
    if (iPlayCyc < 3) {
        ++iPlayCyc;
        return;
    }
    tmrPlayTwins->Mode = 0;
    bDragTime = true;
    if (bInstruxTime && iDemoCyc < 2) GiveInstrux();
}

// ---- the hint: hidden for 19 ticks, then blinking until the green button is used

void frmPaintLvlUp::PushIt() {
    tmrPushIt->Mode = kRepeating;
    ++iPushCyc;
    if (iPushCyc > kHintHiddenTicks) cnvPushIt->Visible = !cnvPushIt->Visible;
}

// ---- keys: Return the green button; A and L answer SAME and DIFFERENT; G replays a practice pair

void frmPaintLvlUp::KeePress(const QString& key) {
    if (bGameOver) return;
    const QString k = key.toLower();
    const bool answerOrGo = k == kReturn || k == QStringLiteral("a") || k == QStringLiteral("l");
    const bool replay = k == QStringLiteral("g") && bInstruxTime;
    if (!CheqTrial() || !(answerOrGo || replay)) return;
    if (iHeldTrial >= 0) return; // an egg is held by the mouse: its release answers
    if (!bDragTime) {
        if (k == kReturn) ButGo();
        return;
    }
    if (k == QStringLiteral("a")) DropTwin(0, 0, lvlup::kSameNest);
    else if (k == QStringLiteral("l")) DropTwin(0, 0, lvlup::kDiffNest);
    else if (k == QStringLiteral("g") && iDemoCyc > 1) {
        iPlayCyc = 0;
        PlayTwins();
    }
}

// ---- the eggs: every member of both arrays, eggs already in a nest included

bool frmPaintLvlUp::eggDown(int x, int y) {
    if (!bDragTime || !CheqTrial()) return false;
    iPrev = {x, y};
    iHeldTrial = currentTrial();
    return true;
}

void frmPaintLvlUp::eggUp(int x, int y) {
    // A release whose press was taken for another trial (it came late, after a lost release)
    // answers nothing.
    const bool forThisTrial = iHeldTrial == currentTrial();
    iHeldTrial = -1;
    if (forThisTrial) DropTwin(x, y, lvlup::kNoNest);
}

void frmPaintLvlUp::eggEnter(plat::Canvas* egg) {
    if (bDragTime) egg->MouseCursor = kFinger;
}

bool frmPaintLvlUp::cnvEggDemo_MouseDown(int, int x, int y) { return eggDown(x, y); }
void frmPaintLvlUp::cnvEggDemo_MouseUp(int, int x, int y) { eggUp(x, y); }
void frmPaintLvlUp::cnvEggDemo_MouseEnter(int index) { eggEnter(cnvEggDemo(index)); }
void frmPaintLvlUp::cnvEggDemo_MouseExit(int index) { cnvEggDemo(index)->MouseCursor = kArrow; }
void frmPaintLvlUp::cnvEggDemo_MouseDrag(int index, int x, int y) { DragTwin(x, y, cnvEggDemo(index)); }
bool frmPaintLvlUp::cnvEggTwin_MouseDown(int, int x, int y) { return eggDown(x, y); }
void frmPaintLvlUp::cnvEggTwin_MouseUp(int, int x, int y) { eggUp(x, y); }
void frmPaintLvlUp::cnvEggTwin_MouseEnter(int index) { eggEnter(cnvEggTwin(index)); }
void frmPaintLvlUp::cnvEggTwin_MouseExit(int index) { cnvEggTwin(index)->MouseCursor = kArrow; }
void frmPaintLvlUp::cnvEggTwin_MouseDrag(int index, int x, int y) { DragTwin(x, y, cnvEggTwin(index)); }

void frmPaintLvlUp::tmrEggConvey_Action() { EggConvey(); }
void frmPaintLvlUp::tmrPlayTwins_Action() { PlayTwins(); }
void frmPaintLvlUp::tmrPushIt_Action() { PushIt(); }

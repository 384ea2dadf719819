// Keyboard play: every key reaches SwyPressKey through the window's KeyDown, which answers
// False. Escape cuts the hand flash short, Return is GO, W the melody, 1 to 5 click the eggs,
// Tab and Shift-Tab move the selection without playing, Space replays the selected egg (and
// the melody until it has been heard), and any other key with an arrow held paints, once per
// press. Each key is refused by the same test as its picture button.
#include "platform/Format.h"
#include "platform/Keyboard.h"
#include "shared/modVars.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"

using namespace strollway;

namespace {
constexpr int kEscape = 27, kReturn = 13, kTab = 9, kSpace = 32;

bool anArrowHeld() {
    using namespace plat::Keyboard;
    return AsyncKeyDown(Left) || AsyncKeyDown(Right) || AsyncKeyDown(Down) || AsyncKeyDown(Up);
}
} // namespace

bool frmStrollway::Event_KeyDown(const QString& key) {
    SwyPressKey(key);
    return false;
}

void frmStrollway::SwyPressKey(const QString& key) {
    const int code = plat::Asc(key);
    const int sel = iNumLit;
    if (code == kEscape && tmrHandFlash->Mode.get() != 0) {
        iFlashCycle = 8;
        HandFlash();
    }
    if (code == kReturn && VerifyGoBut()) GoButton();
    if ((key == QLatin1String("W") || key == QLatin1String("w")) && VerifyEggBut(kTargetEgg)) PlayMelody();

    const int n = int(plat::Val(key));
    if (n >= 1 && n <= kEggCount) {
        if (VerifyEggBut(n - 1)) EggClick(n - 1);
    } else if (code == kTab) {
        int next = sel + (plat::Keyboard::ShiftKey() ? -1 : 1);
        if (next < 0) next = kEggCount - 1;
        if (next >= kEggCount) next = 0;
        if (sel >= 0) cnvNumBlue(sel)->Backdrop = welNumBlueUnlit(sel)->Image.get();
        if (VerifyEggBut(next)) selectEgg(next);
    } else if (code == kSpace) {
        if (VerifyEggBut(sel)) EggClick(sel);
        // The melody waits for the egg's sound to end: one sound is never joined half-way.
        if (bSwyGameOn && !bTargPlayed) PlayMelody();
    } else if (anArrowHeld() && !plat::Keyboard::AutoRepeat() && VerifyEggBut(sel)) {
        EggPaint(); // once per press: a held key's repeats paint nothing
    }
}

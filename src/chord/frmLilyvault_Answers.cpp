// Answers: a click on a chord tile (released strictly inside it) or the chord's key, judged
// by CheckAnswer, which shows and sounds what the player chose and starts the frog's leap.
// Return stands for Next or Repeat. Between games the answer tile (and the wheel's centre
// tile) opens and closes the starting-distance arrows.
#include "chord/frmLilyvault.h"
#include "platform/Format.h"
#include "platform/Keyboard.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

bool frmLilyvault::cnvChord_MouseDown(int index, int, int) {
    if (!Aktive() || cnvChord(index)->Backdrop == imgTileBlank()) return false;
    cnvTileGlow->Visible = false;
    return true;
}

void frmLilyvault::cnvChord_MouseUp(int index, int x, int y) {
    plat::Canvas* tile = cnvChord(index);
    const bool inside = modLookups::CheckMouseUp(tile->Height, tile->Width, x, y);
    cnvTileGlow->Visible = false;
    if (inside) {
        iGuessNum = index;
        CheckAnswer();
    } else {
        PitchSwap(false, true);
    }
}

bool frmLilyvault::Event_KeyDown(const QString& key) {
    PressKey(key);
    return false;
}

void frmLilyvault::PressKey(const QString& key) {
    if (plat::Keyboard::ControlKey() || plat::Keyboard::OptionKey()) return;
    if (key == plat::Chr(13)) {
        if (VerifyNextButton()) {
            if (!bGameOn) NewChordGame();
            else NextChord();
        } else if (cnvRepeat->Backdrop != imgCheckOff()) {
            RepeatChord();
        }
        return;
    }
    if (PitchOn()) {
        PressPitchKey(key);
        return;
    }
    if (!Aktive()) return;
    std::vector<QString> keys;
    keys.reserve(75);
    for (int i = 0; i <= chord::kLastChord; ++i) keys.push_back(modVars::sChordKeys(i));
    const int id = chord::chordForKey(key, keys, ActualLevel());
    if (id < 0) return;
    if (id == 0 && tmrFlash->Mode == 2) TileFlash(true);
    iGuessNum = id;
    CheckAnswer();
}

void frmLilyvault::CheckAnswer() {
    const int guess = iGuessNum;
    if (bChallengeOn) ChordPlay(true);
    else StopAllNotes();
    PitchSwap(false, true);
    bHopOff = true;
    bFrogHop = true;
    const int played = KordPlaying[4];
    plat::PicturePtr pic = welChord(played)->Image;
    iErrKord = played;
    bool right = played == guess;
    BadAnswer = !right;
    if (bChallengeOn) pic = imgTileBlank();
    else if (right) ChordComponentShow(played);
    if (!right) {
        if (bChallengeOn) {
            // The player cannot tell from the leap whether the answer was right; on the first
            // and the last pad the frog always leaps on into the pond.
            right = draw::drawInt(0, 1) == 0;
            if (iFrogPosition == chord::kFirstPad || iFrogPosition == chord::kLastPad) right = true;
        } else {
            // The chord named sounds for comparison; the chord asked stays in element 4.
            pic = welChord(guess)->Image;
            ChordComponentShow(guess);
            for (int i = 0; i < 4; ++i) KordPlaying[size_t(i)] = modVars::KordTones(guess, i);
            ChordPlay(false);
        }
    }
    cnvAnswer->Backdrop = pic;
    if (!bChallengeOn) ShowNotes(true);
    if (right) FrogJump();
    else FrogSwap(true);
}

bool frmLilyvault::cnvAnswer_MouseDown(int, int) { return !bGameOn; }

void frmLilyvault::cnvAnswer_MouseUp(int x, int y) { answerTileReleased(x, y); }

bool frmLilyvault::cnvPitchAnswer_MouseDown(int, int) { return !bGameOn; }

void frmLilyvault::cnvPitchAnswer_MouseUp(int x, int y) { answerTileReleased(x, y); }

void frmLilyvault::answerTileReleased(int x, int y) {
    const bool shown = cnvLevelArrow(0)->Visible;
    if (!modLookups::CheckMouseUp(cnvAnswer->Height, cnvAnswer->Width, x, y)) return;
    if (shown) {
        cnvLevelArrow(0)->Visible = false;
        cnvLevelArrow(1)->Visible = false;
    } else if (modVars::iChordLevel > 0) {
        ChordLevelSet(0);
    }
}

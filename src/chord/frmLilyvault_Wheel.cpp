// The pitch wheel and the answers on it: the twelve slots around the frame, the Pitch Circle
// commands that turn and reverse it, presses on the wheel's tiles and the pitch keys, and
// PitchSelect, which sounds each tone named, judges each try, scores and records the chord,
// and ends the stage after its last chord.
#include "chord/frmLilyvault.h"
#include "chord/mnuChords.h"
#include "platform/Menu.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

void frmLilyvault::PopPoz() { iTilePoz = chord::kWheelSlots; }

void frmLilyvault::PopWheel() {
    const int left = ovlPitchFrame->Left, top = ovlPitchFrame->Top;
    for (int slot = 0; slot < 12; ++slot) {
        plat::Canvas* tile =
            cnvTilePitchBig(chord::wheelPitch(slot, modVars::iChordWheelTop, modVars::bChordClockwise));
        tile->Left = left + iTilePoz[size_t(slot)].x;
        tile->Top = top + iTilePoz[size_t(slot)].y;
    }
}

bool frmLilyvault::_mnuWheelClockwise_Action(int index) {
    plat::MenuBar* bar = mnuChords();
    plat::MenuItem* chosen = bar->item(QStringLiteral("mnuWheelClockwise"), index);
    plat::MenuItem* other = bar->item(QStringLiteral("mnuWheelClockwise"), 1 - index);
    if (!chosen || !other) return false;
    // Either item swaps the direction, the one already marked too.
    const bool marked = chosen->Checked();
    chosen->setChecked(!marked);
    other->setChecked(marked);
    modVars::bChordClockwise = bar->item(QStringLiteral("mnuWheelClockwise"), 1)->Checked();
    PopWheel();
    return false;
}

bool frmLilyvault::_mnuWheelTop_Action(int index) {
    plat::MenuBar* bar = mnuChords();
    if (plat::MenuItem* old = bar->item(QStringLiteral("mnuWheelTop"), modVars::iChordWheelTop)) old->setChecked(false);
    if (plat::MenuItem* chosen = bar->item(QStringLiteral("mnuWheelTop"), index)) chosen->setChecked(true);
    modVars::iChordWheelTop = index;
    PopWheel();
    return false;
}

bool frmLilyvault::PitchTileDown(int p) {
    // Only a normal tile of a still wheel counts, and only while a chord waits for its tones.
    if (!PitchOn() || tmrPitchRaise->Mode == 2 || !bPitchGuessTime) return false;
    if (pitchState(p) != chord::PitchState::Normal) return false;
    PitchPlay(false);
    return true;
}

void frmLilyvault::PitchTileUp(int p, int height, int width, int x, int y) {
    if (modLookups::CheckMouseUp(height, width, x, y)) PitchSelect(p);
}

bool frmLilyvault::cnvTilePitchBig_MouseDown(int index, int, int) { return PitchTileDown(index); }

void frmLilyvault::cnvTilePitchBig_MouseUp(int index, int x, int y) {
    plat::Canvas* tile = cnvTilePitchBig(index);
    PitchTileUp(index, tile->Height, tile->Width, x, y);
}

void frmLilyvault::PressPitchKey(const QString& key) {
    std::vector<QString> keys;
    for (int p = 0; p < 12; ++p) keys.push_back(modVars::sPitchKeys(p));
    for (int p : chord::pitchesForKey(key, keys))
        if (PitchTileDown(p) && bPitchGuessTime) PitchSelect(p);
}

void frmLilyvault::PitchSelect(int p) {
    const int cycle = iPitchGuessCycle;
    iPitchGuess[size_t(cycle)] = p;
    ChordPlay(true);
    PitchPlay(false);
    iPitchPlaying = p;
    const int last = chord::lastTone(KordPlaying);
    iPitchOctave = chord::pitchOctave(p, KordPlaying);
    PitchSwap(true, false);
    PitchPlay(true);
    if (cycle < last) {
        iPitchGuessCycle = cycle + 1;
        return;
    }
    // The try is complete: in a challenge every try finishes its chord.
    const bool right = chord::pitchTryRight(iPitchGuess, KordPlaying);
    bool stageOver = false;
    if (right || bChallengeOn) {
        if (!bChallengeOn) iPitchSkorHolder += chord::pitchPoints(iCurrentDistance, iPitchGuessCount);
        iPitchGuessCount = 1;
        const int n = int(iPitchPlayers.size()) - 1;
        if (n >= 1) iPitchPlayers.pop_back();
        else stageOver = true;
        if (n >= 0 && n < int(bPitchAnswers.size())) bPitchAnswers[size_t(n)] = right;
        cnvAnswer->Backdrop = imgTileBlank();
        bPitchGuessTime = false;
    } else {
        ++iPitchGuessCount;
    }
    iPitchGuessCycle = 0;
    PitchSwap(true, true);
    iPitchGuess.fill(-1);
    if (!stageOver) {
        tmrPitchDelay->Mode = 2;
        return;
    }
    PitchPlay(false);
    iPitchPlayers.assign(1, -1);
    iPitchPlaying = -1;
    // The stage's last chord awaits no chord answer: the game asks its own next chord.
    KordPlaying[4] = -1;
    // A challenge gathers no points in its stage; its score panel keeps "Challenge".
    if (!bChallengeOn) ScoreAdd(iPitchSkorHolder);
    PitchFrameDrop();
    if (!bChallengeOn) {
        bFrogHop = true;
        FrogJump();
    } else {
        NextChord();
    }
}

// The pitch stage: the wheel slides down onto the board, a queue of chords below the newest is
// asked one by one, each sounding while the player names its tones, a pause after every try,
// and the wheel slides back up. The judging of a try is PitchSelect's (the wheel's file).
#include "chord/frmLilyvault.h"
#include "shell/Resources.h"

void frmLilyvault::PitchFrameDrop() {
    ShowNotes(false);
    const int target =
        bPitchRaise ? chord::frameUpTop(ovlPitchFrame->Height) : chord::frameDownTop(Height(), ovlPitchFrame->Height);
    const chord::FrameStep step = chord::frameStep(ovlPitchFrame->Top, target, !bPitchRaise);
    ovlPitchFrame->Top = step.top; // the wheel's tiles and centre tile follow
    if (!step.arrived) {
        if (tmrPitchRaise->Mode == 0) tmrPitchRaise->Mode = 2;
        return;
    }
    tmrPitchRaise->Mode = 0;
    bPitchRaise = !bPitchRaise;
    if (bPitchRaise) PitchChoose();
    Refresh();
}

void frmLilyvault::tmrPitchRaise_Action() { PitchFrameDrop(); }

void frmLilyvault::PitchChoose() {
    // A pitch still sounding first gets its pause.
    if (tmrPitchDelay->Mode == 0 && iPitchPlaying >= 0) {
        tmrPitchDelay->Mode = 2;
        return;
    }
    tmrPitchDelay->Mode = 0;
    PitchPlay(false);
    ChordPlay(true);
    if (iPitchPlayers.empty() || iPitchPlayers[0] == -1)
        iPitchPlayers = chord::drawPitchQueue(ActualLevel(), bChallengeOn, draw::drawInt);
    const int id = iPitchPlayers.back();
    setChordInPlay(id);
    iPitchGuess.fill(-1);
    cnvAnswer->Backdrop = welChord(id)->Image.get();
    cnvPitchAnswer->Backdrop = welChord(id)->Image.get();
    PitchSwap(true, true);
    iPitchGuessCount = 1;
    iPitchGuessCycle = 0;
    ChordPlay(false);
    NextSwap(false);
    bPitchGuessTime = true;
}

void frmLilyvault::PitchPlay(bool play) {
    if (tmrPitchRaise->Mode != 0 || !PitchOn()) play = false;
    notChords->PlayNote(iPitchOctave + iPitchPlaying, play ? 127 : 0);
    tmrPitches->Mode = play ? 2 : 0;
}

void frmLilyvault::tmrPitches_Action() { PitchPlay(false); }

void frmLilyvault::tmrPitchDelay_Action() {
    PitchPlay(false);
    if (iPitchGuessCount < 2) PitchChoose();
    else RepeatChord();
}

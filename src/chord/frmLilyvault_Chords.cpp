// Chord choice and playback: a new game, the next chord with its weighted draw, sounding,
// silencing and repeating it, and the Next and Repeat buttons that drive the play. A chord
// sounds on notChords at velocity 127 until tmrChords ends it.
#include "chord/frmLilyvault.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <algorithm>

int frmLilyvault::ActualLevel() const { return chord::actualLevel(iCurrentDistance); }

chord::AnswerGate frmLilyvault::gate() const {
    return {.gameOn = bGameOn,
            .frogPosition = iFrogPosition,
            .challenge = bChallengeOn,
            .frogHop = bFrogHop,
            .chordAsked = KordPlaying[4],
            .frogInAir = tmrFrog->Mode == 2,
            .pitchOn = PitchOn()};
}

bool frmLilyvault::Aktive() const { return chord::answersOpen(gate()); }

bool frmLilyvault::VerifyNextButton() const {
    return chord::nextButtonActs(gate(), cnvNext->Backdrop == imgNoteButOff());
}

// A game replaces whatever runs: the big bug's question waits in a nested loop in which the
// timers go on, so a leap, a pause or a stage may have started under it.
void frmLilyvault::cleanStart() {
    for (plat::Timer* t : {tmrFrog, tmrNextDelay, tmrPitchDelay, tmrPitches}) t->Mode = 0;
    StopAllNotes();
    iFrogCycle = 0;
    bFrogHop = false;
    bHopOff = false;
    cnvFrog->Top = chord::kFrogTop;
    iPitchPlayers.assign(1, -1);
    iPitchPlaying = -1;
    bPitchGuessTime = false;
    if (ovlPitchFrame->Top != chord::frameUpTop(ovlPitchFrame->Height) || bPitchRaise) {
        tmrPitchRaise->Mode = 0;
        bPitchRaise = false;
        ovlPitchFrame->Top = chord::frameUpTop(ovlPitchFrame->Height);
        iPitchGuessCount = 1;
    }
}

void frmLilyvault::NewChordGame() {
    cleanStart();
    const int hops = chord::gameHops(bChallengeOn);
    iHopsToGo = hops;
    lblHops->Text = QString::number(hops);
    lblHopsText->Text = QStringLiteral("hops");
    iPlayerScore = 0;
    lblScore->Text = bChallengeOn ? QStringLiteral("Challenge") : QStringLiteral("0");
    iPadRotation = 0;
    iPitchSkorHolder = 0;
    KordAnswers.assign(size_t(hops), {});
    cnvLevelArrow(0)->Visible = false;
    cnvLevelArrow(1)->Visible = false;
    cnvAnswer->Backdrop = imgTileBlank();
    // A stored pick above the earned level would start games out of reach; it is held to it.
    modVars::iChordLevelChoice = std::clamp(modVars::iChordLevelChoice, 0, std::max(modVars::iChordLevel, 0));
    const int level = chord::startingLevel(bChallengeOn, modVars::ChordRememberLevel, modVars::iChordLevelChoice,
                                           modVars::iChordLevel);
    iCurrentDistance = 2 * level;
    lblDistance->Text = QString::number(iCurrentDistance);
    bGameOn = true;
    PadRotate();
    TileReset();
    FrogReset();
    bFrogHop = true;
    FrogJump();
    SetFocus();
    lblPlay(1)->Text = QStringLiteral("to play");
    NextChord();
}

void frmLilyvault::NextChord() {
    tmrNextDelay->Mode = 0;
    ChordChoose();
    PitchSwap(false, true);
    NextSwap(false);
    ChordPlay(false);
    ShowNotes(false);
    cnvAnswer->Backdrop = imgTileQuestion();
}

void frmLilyvault::ChordChoose() {
    const chord::DrawState s{.distance = iCurrentDistance,
                             .hopsToGo = iHopsToGo,
                             .frogPosition = iFrogPosition,
                             .challenge = bChallengeOn,
                             .badAnswer = BadAnswer,
                             .missedChord = iErrKord};
    const chord::ChordPick pick = chord::chooseChord(s, draw::drawInt);
    if (pick.missConsumed) {
        BadAnswer = false;
        StopAllNotes();
    }
    setChordInPlay(pick.chord);
}

void frmLilyvault::setChordInPlay(int id) {
    for (int i = 0; i < 4; ++i) KordPlaying[size_t(i)] = modVars::KordTones(id, i);
    KordPlaying[4] = id;
}

void frmLilyvault::ChordPlay(bool stop) {
    const int velocity = stop ? 0 : 127;
    for (int i = 0; i <= chord::lastTone(KordPlaying); ++i) notChords->PlayNote(KordPlaying[size_t(i)], velocity);
    tmrChords->Mode = stop ? 0 : 2;
}

void frmLilyvault::RepeatChord() {
    const bool sounding = tmrChords->Mode == 2;
    // After a finished pitch-stage chord the pause that brings the next one stays pending.
    if (bPitchGuessTime) tmrPitchDelay->Mode = 0;
    if (sounding) ChordPlay(true);
    ChordPlay(false);
}

void frmLilyvault::StopAllNotes() {
    for (int note = 36; note <= 84; ++note) notChords->PlayNote(note, 0);
}

bool frmLilyvault::cnvNext_MouseDown(int, int) {
    if (!VerifyNextButton()) return false;
    cnvNext->Backdrop = imgNoteButDn();
    return true;
}

void frmLilyvault::cnvNext_MouseUp(int, int) {
    cnvNext->Backdrop = imgNoteButUp();
    if (!bGameOn) NewChordGame();
    else NextChord();
}

bool frmLilyvault::cnvRepeat_MouseDown(int, int) {
    if (cnvRepeat->Backdrop == imgCheckOff()) return false;
    cnvRepeat->Backdrop = imgCheckDn();
    return true;
}

void frmLilyvault::cnvRepeat_MouseUp(int, int) {
    cnvRepeat->Backdrop = imgCheckUp();
    RepeatChord();
}

void frmLilyvault::tmrChords_Action() {
    ChordPlay(true);
    if (ActualLevel() == 0) {
        iFlashTile = -1;
        TileFlash(false);
    }
}

void frmLilyvault::tmrNextDelay_Action() { NextChord(); }

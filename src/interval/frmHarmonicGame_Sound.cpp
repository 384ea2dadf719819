// What a box sounds on the window's note player, the cadence chords on the launcher's, the
// repeat of a box, and the instrument of the game.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/dlgInstrumentSelect.h"
#include "shell/frmMain.h"

namespace {
// Sounds the interval of a box, plays the cadence chords around it and sets the instrument.
// PlayInterval sounds the first note, in some modes with the second; PlaySecondNote adds a later
// one, and StopIntervals silences the pair kept in iNowPlaying. ChordBox steps through the cadence
// on the launcher's player, belt by belt for an arriving box or on tmrRepeatChord for a repeat,
// which ends in BounceBox. Repeats clear bLabelReady, and PlaySecondNote sets it again at the
// station.
const QString kLabelPrompt = QStringLiteral("Click the label that matches the interval.");
}

// Called twice per sounding: the first call plays and starts tmrPlayInterval, the timer's tick
// comes back here and only clears it. The notes themselves ring on until StopIntervals.
void frmHarmonicGame::PlayInterval() {
    const bool atStation = cnvBoxMain->Top == LocationTops[3];
    const harmonic::Offsets off = harmonic::soundingOffsets(atStation, question(), answer());
    // A sounding is still marked: this call only ends the mark.
    if (tmrPlayInterval->Mode != 0) {
        tmrPlayInterval->Mode = 0;
        return;
    }
    frmMain* launcher = frmMain::instance();
    if (launcher->NotesInPlay[0] > -1) launcher->StopMainNotes();

    const int key = iHarmonicKey;
    if (harmonic::soundsSecondTogether(atStation, iLevCycle)) {
        iNowPlaying[1] = key + off.second;
        notIntervals->PlayNote(iNowPlaying[1], 127);
    }
    int octave = 0;
    // A drawn octave stays in BoxOct, so later soundings reuse it instead of drawing again. When
    // none is drawn, the shift is 0 and BoxOct is left alone.
    if (BoxOct > harmonic::kNoOctave) {
        octave = BoxOct;
    } else {
        const int newest = harmonic::newestInterval(modVars::HarmonyGameLevel, harmonic::levelOrder());
        const int drawn = harmonic::drawOctaveShift(iLevCycle, LoadCycle, off.first, newest, draw::drawInt);
        if (drawn != harmonic::kNoOctave) octave = BoxOct = drawn;
    }
    // Only this note takes the octave shift: key 60, offset 7 and octave 1 give 79.
    iNowPlaying[0] = key + off.first + 12 * octave;
    notIntervals->PlayNote(iNowPlaying[0], 127);
    tmrPlayInterval->Mode = 2;
}

void frmHarmonicGame::PlaySecondNote() {
    if (!harmonic::secondNoteFollows(iLevCycle)) return;
    const bool atStation = cnvBoxMain->Top == LocationTops[3];
    // Away from the station the note comes from the moved label, whose index counts from 0: index
    // 6 is interval 7.
    const int interval = atStation ? iIntervalTest : iLabelMoved + 1;
    int note;
    if (harmonic::isMelodicMode(iLevCycle)) {
        // With key 60 and interval 7 the second note is 67 ascending, otherwise 53.
        note = iLevCycle == harmonic::kAscending ? iHarmonicKey + interval : iHarmonicKey - interval;
        if (atStation) txtMessage->Text = kLabelPrompt;
    } else {
        note = iHarmonicKey + iIntervalTest2;
        txtMessage->Text = iLevCycle == harmonic::kDoubleNotes
                               ? QStringLiteral("Click the cargo which matches the tones.")
                               : QString();
        // The box opens for its cargo.
        cnvBoxMain->Backdrop = imgBoxCut();
        cnvLid->Visible = true;
    }
    iNowPlaying[1] = note;
    notIntervals->PlayNote(note, 127);
    if (atStation) bLabelReady = true;
}

// Clears the timers as well as the notes, so that no pending tick sounds a second note after the
// silence. Velocity 0 ends a note.
void frmHarmonicGame::StopIntervals() {
    tmrPlayInterval->Mode = 0;
    tmrPlaySecondNote->Mode = 0;
    notIntervals->PlayNote(iNowPlaying[0], 0);
    notIntervals->PlayNote(iNowPlaying[1], 0);
    tmrShutUp->Mode = 0;
}

void frmHarmonicGame::ChordBox(bool start) {
    frmMain* launcher = frmMain::instance();
    // A repeat counts -1, 0, 1, 2, 3: it plays cadence entries 0, 1, 2 and 0 again, then step 3
    // only ends it. An arriving box takes its step from its belt.
    const int step = start ? WhichConveyor() : iRepeatCycle;
    if (step < 3) launcher->StopMainNotes();
    bLabelReady = false;
    if (step == 0 || (!start && tmrRepeatChord->Mode == 0)) CadencePicker();
    int chord = 0;
    if (step == 0) chord = iCadence[1];
    else if (step == 1) chord = iCadence[2];
    else if (step == 2 || step == -1) chord = iCadence[0];
    // Zero means no chord, as at step 3.
    if (chord) launcher->PlayMainChord(chord, iHarmonicKey);

    if (start) {
        // On the first two belts the chord sounds while the box slides on; the tonic on the
        // third sounds a moment before the box goes on.
        if (step == 0 || step == 1) SlideBox();
        else tmrOneNoteDelay->Mode = 1;
        return;
    }
    if (tmrRepeatChord->Mode == 0) tmrRepeatChord->Mode = 2;
    ++iRepeatCycle;
    if (step == 3) {
        launcher->StopMainNotes();
        // The bounce waits for this timer, whose action silences the last chord and closes the box
        // first.
        tmrBounceDelay->Mode = 1;
        iRepeatCycle = -1;
        tmrRepeatChord->Mode = 0;
    }
}

void frmHarmonicGame::RepeatSound() {
    bLabelReady = false;
    // PlaySecondNote may have left the box open for its cargo, so it is closed before the sound is
    // repeated.
    cnvBoxMain->Backdrop = imgBox();
    cnvLid->Visible = false;
    if (harmonic::isClawMode(iLevCycle)) ChordBox(false);
    else BounceBox();
}

void frmHarmonicGame::ChangeHInstrument(int choice) {
    mnuInstPiano()->setChecked(false);
    mnuInstGuitar()->setChecked(false);
    mnuInstOther()->setChecked(false);
    // The text may still carry the name of an earlier choice.
    mnuInstOther()->setText(QStringLiteral("Other instrument..."));
    auto valid = [](int p) { return p >= 1 && p <= 76; };
    if (choice == harmonic::kAskForInstrument) {
        // The dialog stores its choice; OK with no row chosen keeps the instrument we had.
        const int before = valid(modVars::HarmonyInst) ? modVars::HarmonyInst : harmonic::kPiano;
        modVars::iInstrumentChoice = 1;
        dlgInstrumentSelect::instance()->ShowModal();
        if (!valid(modVars::HarmonyInst)) modVars::HarmonyInst = before;
    } else {
        // A stored 0 (never chosen) is the piano, and so is anything outside the 76 programs.
        modVars::HarmonyInst = valid(choice) ? choice : harmonic::kPiano;
    }
    if (modVars::HarmonyInst == harmonic::kPiano) {
        mnuInstPiano()->setChecked(true);
    } else if (modVars::HarmonyInst == harmonic::kGuitar) {
        mnuInstGuitar()->setChecked(true);
    } else {
        // Instruments count from 1 and the list from 0, so instrument 76 reads entry 75.
        mnuInstOther()->setText(modVars::sInstrumentList(modVars::HarmonyInst - 1) + QStringLiteral("..."));
        mnuInstOther()->setChecked(true);
    }
}

// ---- timers of the sounding and the cadence

void frmHarmonicGame::tmrPlayInterval_Action(plat::Timer*) { PlayInterval(); }
void frmHarmonicGame::tmrPlaySecondNote_Action(plat::Timer*) { PlaySecondNote(); }
void frmHarmonicGame::tmrShutUp_Action(plat::Timer*) { StopIntervals(); }
void frmHarmonicGame::tmrFrequency_Action(plat::Timer*) {}

void frmHarmonicGame::tmrOctBeep_Action(plat::Timer*) {
    // Silences seven notes an octave apart: 24, 36, 48, 60, 72, 84 and 96.
    for (int note = 24; note <= 96; note += 12) notIntervals->PlayNote(note, 0);
}

void frmHarmonicGame::tmrMainChord_Action(plat::Timer*) {
    // Stopped before the drop, so one chord leads to one DropBox.
    tmrMainChord->Mode = 0;
    DropBox();
}

void frmHarmonicGame::tmrOneNoteDelay_Action(plat::Timer*) {
    // Ends the third belt's chord before the box moves on.
    frmMain::instance()->StopMainNotes();
    SlideBox();
}

void frmHarmonicGame::tmrRepeatChord_Action(plat::Timer*) { ChordBox(false); }

void frmHarmonicGame::tmrBounceDelay_Action(plat::Timer*) {
    frmMain::instance()->StopMainNotes();
    cnvLid->Visible = false;
    cnvBoxMain->Backdrop = imgBox();
    BounceBox();
}

// The run of a benchmark: the draw of each item, the cadence and the test notes, the Play Next
// button and the keys that press it, the scoring, and the end and restart of a run. An item is
// idle, presenting (cadence or notes under way), answering, ready, or putting back (the
// labels' put-back, frmHarmonicTest_Labels.cpp). The timers' ticks are at the foot.
#include "interval/frmHarmonicTest.h"
#include "platform/MsgBox.h"
#include "shared/Counters.h"
#include "shared/modHTestVars.h"
#include "shared/modLookupsMusic.h"
#include "shared/modTestActions.h"
#include "shared/modVars.h"
#include <QColor>

namespace {
constexpr int kOn = 127, kOff = 0;
constexpr int kBoxLeftSingle = 313; // the one choice box of the single kinds
constexpr int kBoxLeftFirst = 287;  // box 0 of the double kinds (box 1 stays at 339)
const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);
} // namespace

void frmHarmonicTest::PickRandomNotes() {
    const int kind = modHTestVars::iWhichTest;
    htest::Pool pool{};
    for (int r = 0; r < 12; ++r) pool[size_t(r)] = modHTestVars::iPitchesAvailable(r);
    if (pool == htest::Pool{}) pool = htest::fullPool(kind); // never met: a reset refills it
    const htest::Item item = htest::pickItem(kind, pool, iPreviousTest, draw::drawInt);
    for (int r = 0; r < 12; ++r) modHTestVars::iPitchesAvailable(r) = pool[size_t(r)];
    iKeySignature = item.key;
    iTestNotes = item.notes;
    iChordCycle = 0;
}

void frmHarmonicTest::StartNotes() {
    iNoteGuess = {-1, -1};
    PickRandomNotes();
    if (htest::playsCadence(modHTestVars::iWhichTest)) {
        txtMessage->Text = htest::message(3);
        PlayChords();
    } else {
        PlayNotes();
    }
    txtPlayNext->Text = QStringLiteral("Submit");
}

// One step of the cadence per call: the first call starts the timer, each tick releases the
// chord before and sounds the next; the sixth step hands over to the test notes.
void frmHarmonicTest::PlayChords() {
    const htest::CadenceStep step = htest::cadenceStep(iChordCycle);
    auto chord = [this](int c, int velocity) {
        for (int offset : htest::cadenceChord(c)) notIntervals->PlayNote(iKeySignature + offset, velocity);
    };
    if (tmrPlayChord->Mode == 0) {
        tmrPlayChord->Mode = 2;
    } else {
        if (step.release >= 0) chord(step.release, kOff);
        if (step.testNotes) {
            PlayNotes();
            tmrPlayChord->Mode = 0;
        }
    }
    if (step.sound >= 0) chord(step.sound, kOn);
    ++iChordCycle;
}

// The key note (in the kinds without a cadence) and the test note sound together; the double
// kinds sound the second note 2,000 ms after the first. Everything sounds until the submission.
void frmHarmonicTest::PlayNotes() {
    const int kind = modHTestVars::iWhichTest;
    const int k = iKeySignature;
    if (!htest::asksTwoNotes(kind)) {
        if (!htest::playsCadence(kind)) notIntervals->PlayNote(k, kOn);
        txtMessage->Text = htest::message(4);
        notIntervals->PlayNote(k + iTestNotes[0] + 1, kOn);
        bNotesPlayed = true;
    } else if (tmrPlayNotes->Mode == 0) {
        txtMessage->Text = htest::message(5);
        tmrPlayNotes->Mode = 2;
        notIntervals->PlayNote(k + iTestNotes[0] + 1, kOn);
    } else {
        tmrPlayNotes->Mode = 0;
        bNotesPlayed = true;
        notIntervals->PlayNote(k + iTestNotes[1] + 1, kOn);
    }
}

// Play Next, Return and the apostrophe: opens the next item, or submits the answer once every
// wanted label is placed; while the item is presented or a label moves it does nothing (a
// kind command's labels may still be flying home from the item it closed).
void frmHarmonicTest::PressSubmit() {
    FlipPlayRec(false);
    if (LabelWanted()) return;
    if (!bNotesPlayed) {
        if (tmrPlayChord->Mode == 0 && tmrPlayNotes->Mode == 0 && !IsMoving()) StartNotes();
    } else if (!IsMoving()) {
        SubmitNotes();
    }
}

void frmHarmonicTest::releaseTestNotes() {
    const int k = iKeySignature;
    notIntervals->PlayNote(k, kOff);
    notIntervals->PlayNote(k + iTestNotes[0] + 1, kOff);
    if (iTestNotes[1] >= 0) notIntervals->PlayNote(k + iTestNotes[1] + 1, kOff);
}

void frmHarmonicTest::SubmitNotes() {
    const int kind = modHTestVars::iWhichTest;
    FlipPlayRec(false);
    if (!bNotesPlayed || LabelWanted() || tmrPlayChord->Mode != 0) return;
    tmrPlayNotes->Mode = 0;
    releaseTestNotes();
    for (int r : htest::rightClasses({iKeySignature, iTestNotes}, iNoteGuess)) modVars::iTestCorrectH(kind, r) += 1;
    ReplaceLabels();
    modHTestVars::iTestItems -= 1;
    txtItems->Text = QString::number(modHTestVars::iTestItems);
    if (modHTestVars::iTestItems == 0) {
        mark("mnuAutoPlayH")->setChecked(false);
        mark("mnuAutoDrop")->setChecked(false);
        ResetHTest(true);
    }
    txtPlayNext->Text = QStringLiteral("Play Next");
}

// A kind command (or the opening) during an open item ends it: nothing sounds or waits any
// more, and its placed or flying labels go home. A running put-back ends by itself.
void frmHarmonicTest::closeOpenItem() {
    tmrPlayChord->Mode = 0;
    tmrPlayNotes->Mode = 0;
    notIntervals->AllNotesOff();
    if (tmrReplaceLabels->Mode != 0) return;
    bNotesPlayed = false;
    tmrMoveLabel->Mode = 0;
    sendLabelsHome();
}

void frmHarmonicTest::sendLabelsHome() {
    if (cnvMover(0)->Visible || cnvMover(1)->Visible) {
        bResettingNow = true;
        MoveLabel(cnvMover(0)->Visible ? -1 : -2);
    } else {
        iNoteGuess = {-1, -1};
    }
}

void frmHarmonicTest::ResetHTest(bool bSave) {
    const int kind = modHTestVars::iWhichTest;
    bool saveFailed = false;
    if (!bSave) {
        closeOpenItem();
        txtMessage->Text = htest::message(1);
    } else {
        modVars::iNumBenchH(kind) = counters::countAdd(modVars::iNumBenchH(kind));
        if (modTestActions::FinishHScoring()) {
            txtMessage->Text = htest::savedMessage();
        } else {
            modVars::iNumBenchH(kind) = counters::countAdd(modVars::iNumBenchH(kind), -1);
            txtMessage->Text = htest::message(1);
            saveFailed = true;
        }
    }
    ChangeFormTitle();
    modHTestVars::iTestItems = htest::kItemsPerRun;
    txtItems->Text = QString::number(htest::kItemsPerRun);
    txtPlayNext->Text = QStringLiteral("Play Next");
    FlipSolfege(htest::showsSolfege(kind));
    const bool two = htest::asksTwoNotes(kind);
    recChoix(0)->Left = two ? kBoxLeftFirst : kBoxLeftSingle;
    recChoix(1)->Visible = two;
    const htest::Pool pool = htest::fullPool(kind);
    for (int r = 0; r < 12; ++r) {
        modHTestVars::iPitchesAvailable(r) = pool[size_t(r)];
        modVars::iTestCorrectH(kind, r) = 0;
    }
    if (saveFailed) plat::MsgBox(htest::notSavedMessage());
}

void frmHarmonicTest::ChangeFormTitle() {
    const int kind = modHTestVars::iWhichTest;
    setTitle(htest::title(kind, modVars::iNumBenchH(kind)));
}

// Pressed: the face's bevel turns round and the caption moves 2 px right and down; raised: back.
// Each look is taken only from the other, so the caption never drifts.
void frmHarmonicTest::FlipPlayRec(bool bDown) {
    const bool pressed = recPlayNext->TopLeftColor.get() != kWhite;
    if (bDown != pressed) {
        const int d = bDown ? 2 : -2;
        txtPlayNext->Left = txtPlayNext->Left + d;
        txtPlayNext->Top = txtPlayNext->Top + d;
    }
    recPlayNext->TopLeftColor = bDown ? kBlack : kWhite;
    recPlayNext->BottomRightColor = bDown ? kWhite : kBlack;
}

void frmHarmonicTest::FlipSolfege(bool bSolfege) {
    for (int i = 0; i < 12; ++i) txtDegree(i)->Text = modLookups::DegreeLabel(i, bSolfege, false);
}

void frmHarmonicTest::tmrPlayChord_Action() { PlayChords(); }
void frmHarmonicTest::tmrPlayNotes_Action() { PlayNotes(); }

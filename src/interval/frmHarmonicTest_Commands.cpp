// How the player drives the benchmark window: its opening, the keys, the clicks on the tiles,
// the placed labels and Play Next, the kind commands and the ways out (See Results, Quit
// Benchmarks, a close request). The handlers hold little logic: they pass on to the run
// (frmHarmonicTest_Run.cpp) and the labels (frmHarmonicTest_Labels.cpp).
#include "interval/HarmonicRules.h"
#include "interval/frmHTestScores.h"
#include "interval/frmHarmonicTest.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "shared/Settings.h"
#include "shared/modHTestVars.h"
#include "shared/modVars.h"
#include "shell/dlgAbout.h"
#include "shell/modActions.h"

void frmHarmonicTest::Event_Open() {
    modHTestVars::iWhichTest = htest::kTwoNotes;
    setBackColor(modVars::BC);
    ResetHTest(false);
    if (modHTestVars::sUserNameH.isEmpty()) modHTestVars::sUserNameH = QStringLiteral("Somebody");
    // The cadence keeps its designed period until a speed is chosen.
    mark("mnuChordsSlow")->setChecked(true);
    mark("mnuChordsFast")->setChecked(false);
    mark("mnuHint")->setChecked(true);
}

// Letter case is ignored. Nothing answers while a label flies or the labels are put back.
bool frmHarmonicTest::Event_KeyDown(const QString& key) {
    if (IsMoving()) return false;
    if (LabelWanted()) {
        const int tile = htest::tileForKey(key);
        if (tile >= 0) MoveLabel(tile);
    }
    if (key == QLatin1String("\b")) {
        if (iNoteGuess[1] >= 0) MoveLabel(-2);
        else if (iNoteGuess[0] >= 0) MoveLabel(-1);
    } else if (key == QLatin1String("\r") || key == QLatin1String("'")) {
        FlipPlayRec(true);
        PressSubmit();
    }
    return false;
}

// A tile takes a press only while a label is wanted; its release inside chooses it, also
// during a flight, which it then only steps (MoveLabel decides).
bool frmHarmonicTest::cnvLabel_MouseDown(int, int, int) { return LabelWanted(); }

void frmHarmonicTest::cnvLabel_MouseUp(int index, int x, int y) {
    const plat::Canvas* tile = cnvLabel(index);
    if (tile && htest::releasedInside(tile->Width, tile->Height, x, y)) MoveLabel(index);
}

bool frmHarmonicTest::cnvMover_MouseDown(int, int, int) { return true; }

// A placed label goes home on a click; the first one only once the second is home.
void frmHarmonicTest::cnvMover_MouseUp(int index, int x, int y) {
    const plat::Canvas* label = cnvMover(index);
    if (!label || !htest::releasedInside(label->Width, label->Height, x, y)) return;
    if (index == 1) {
        MoveLabel(-2);
    } else if (cnvMover(1)->Visible) {
        plat::MsgBox(QStringLiteral("You must undo your second choice before you can undo this one."));
    } else {
        MoveLabel(-1);
    }
}

bool frmHarmonicTest::PlayNext_MouseDown(plat::Control*, int, int) {
    FlipPlayRec(true);
    return true;
}

void frmHarmonicTest::PlayNext_MouseUp(plat::Control* c, int x, int y) {
    if (htest::releasedInside(c->Width, c->Height, x, y)) PressSubmit();
    else FlipPlayRec(false);
}

// A kind command drops the run in progress, also of the kind already in force.
bool frmHarmonicTest::_mnuKind_Action(int kind) {
    modHTestVars::iWhichTest = kind;
    ResetHTest(false);
    return true;
}

// The results compare later benchmarks with the first one of Two Notes, so they wait for it.
bool frmHarmonicTest::_mnuScores_Action() {
    if (modVars::iNumBenchH(htest::kTwoNotes) < 1) {
        plat::MsgBox(QStringLiteral("Please complete the initial benchmark\nin order to view the results."));
        return true;
    }
    frmHTestScores::instance()->Show();
    Close();
    return true;
}

bool frmHarmonicTest::_mnuQuit_Action() {
    modActions::ShowGame(harmonic::kGameNumber);
    Close();
    return true;
}

void frmHarmonicTest::Event_CloseRequest() { _mnuQuit_Action(); }

bool frmHarmonicTest::_mnuIBenchHelp_Action() {
    plat::ShowURL(settings::kBenchmarkHelpPage);
    return true;
}

bool frmHarmonicTest::_mnuAbout_Action() {
    dlgAbout::instance()->Show();
    return true;
}

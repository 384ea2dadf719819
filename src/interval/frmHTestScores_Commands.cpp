// The results window's opening, the choice of kind and view, its title and column captions,
// and its two ways out. Nothing here writes a file.
#include "interval/HarmonicRules.h"
#include "interval/frmHTestScores.h"
#include "interval/frmHarmonicTest.h"
#include "platform/MsgBox.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/modActions.h"

void frmHTestScores::Event_Open() {
    setBackColor(modVars::BC);
    iReportType = 0;
    // Counts down so that the lowest kind with a benchmark is the last to be stored: with kinds 2
    // and 4 on file, the window opens on 2. With none, the view stays 0 and ChangeReportType
    // answers with its message.
    for (int kind = htest::kKinds - 1; kind >= 0; --kind)
        if (modLookups::CheckForBenchesH(kind)) iReportType = kind;
    // The marks are set before the first drawing because ResizeBars reads mnuCume to choose
    // between the two views.
    mark("mnuSnap")->setChecked(true);
    mark("mnuCume")->setChecked(false);
    ChangeReportType(iReportType);
}

// A kind without a whole benchmark is refused, and the view on show stays as it was.
void frmHTestScores::ChangeReportType(int view) {
    if (view < htest::kEverything && !modLookups::CheckForBenchesH(view)) {
        plat::MsgBox(QStringLiteral("You have not completed any benchmarks for that game."));
        return;
    }
    // Stored before anything is drawn: FillDropDown, ResizeBars and ChangeFormTitle all read the
    // view from here.
    iReportType = view;
    if (view == htest::kEverything) {
        // These marks outlast the view: going from Everything to a single kind leaves it
        // cumulative until Snapshot is chosen.
        mark("mnuSnap")->setChecked(false);
        mark("mnuCume")->setChecked(true);
        drpPostDate->Visible = false;
        ResizeBars();
    } else {
        // No ResizeBars is needed here, as FillDropDown ends by redrawing, either directly or
        // through the drop-down's Change.
        FillDropDown();
    }
    ChangeFormTitle();
}

void frmHTestScores::ChangeFormTitle() {
    setTitle(QString::fromLatin1(harmonic::kGameName) + QStringLiteral(" Results - ") + htest::kindName(iReportType));
    const bool solfege = htest::showsSolfege(iReportType);
    for (int i = 0; i < 12; ++i) txtNoteName(i)->Text = modLookups::DegreeLabel(i, solfege, true);
}

// Everything is always cumulative: there the marks stay.
void frmHTestScores::FlipSnap() {
    if (iReportType == htest::kEverything) return;
    // Both marks are set from this one reading, so they come out opposite.
    const bool wasCumulative = mark("mnuCume")->Checked();
    mark("mnuCume")->setChecked(!wasCumulative);
    mark("mnuSnap")->setChecked(wasCumulative);
}

bool frmHTestScores::_mnuKind_Action(int view) {
    ChangeReportType(view);
    return true;
}

bool frmHTestScores::_mnuSnap_Action() {
    if (mark("mnuCume")->Checked()) {
        FlipSnap();
        ResizeBars();
    }
    return true;
}

bool frmHTestScores::_mnuCume_Action() {
    // Choosing Cumulative when a single kind already shows it falls through both branches and does
    // nothing.
    if (!mark("mnuCume")->Checked() && iReportType < htest::kEverything) {
        FlipSnap();
        ResizeBars();
    } else if (iReportType == htest::kEverything) {
        plat::MsgBox(QStringLiteral("Showing everything is automatically cumulative."));
    }
    return true;
}

bool frmHTestScores::_mnuQuit_Action() {
    frmHarmonicTest::instance()->Show();
    Close();
    return true;
}

bool frmHTestScores::_mnuQuitGame_Action() {
    modActions::ShowGame(harmonic::kGameNumber);
    Close();
    return true;
}

void frmHTestScores::Event_CloseRequest() { _mnuQuit_Action(); }

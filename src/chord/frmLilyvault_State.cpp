// The chord window itself: its attributes, what it does when it opens and closes, and where
// its keys go.
#include "chord/ChordRules.h"
#include "chord/frmLilyvault.h"
#include "chord/mnuChords.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/frmMain.h"

void frmLilyvault::Layout() {
    installMenuBar(mnuChords());
    setSize(775, 595);
    frame = plat::Frame::Document;
    setTitle(QStringLiteral("Sonovell - ") + QString::fromLatin1(chord::kGameName));
    designedVisible = true;
    MenuBarVisible = true;
    MinimizeButton = false;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

void frmLilyvault::Event_Open() {
    setBackColor(modVars::BC);
    modInputOutput::IOChordScores(false, false);
    FlyChange(0);
    FrogReset();
    PopPoz();
    PopWheel();
    iPitchPlaying = -1;
    iPitchPlayers[0] = -1;
    cnvBigBug->Top = 66;
    cnvBigBug->Left = 246;
    // The wheel waits above the window, centred across it.
    ovlPitchFrame->Top = chord::frameUpTop(ovlPitchFrame->Height);
    ovlPitchFrame->Left = Width() / 2 - ovlPitchFrame->Height / 2;
    PitchSwap(false, true);
    modLookups::MakeChords();
    frmMain::instance()->Hide();
    ChordMenuSet();
    if (modVars::iChordHeightTolerance == 0) modVars::iChordHeightTolerance = 150;
}

void frmLilyvault::Event_Close() { saves::SaveSettings(); }

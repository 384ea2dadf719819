// The window's start-up and its bookkeeping: InitPitchSwy in its fifteen steps, the pitch drawn
// for each chick in Random Pitches mode, the count of pitches in play, the instrument item, the
// five statistics records of a set at its first GO, and their export.
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/frmMain.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

using namespace strollway;

void frmStrollway::Event_Open() { InitPitchSwy(); }

void frmStrollway::InitPitchSwy() {
    setBackColor(modVars::BC);
    modInputOutput::IOPitchScores(false);
    mnuSwyAnim()->setChecked(modVars::bSwyAnimOff);
    PlaySpeedChg(modVars::iSwySpeed);
    modVars::iSwyCurrentLevel = startLevel(modVars::iSwyCurrentLevel, modScores::iSwyLevels(modVars::iSwyCurrentPitch));
    InstrumentPick(instrumentItem(modVars::iSwyInstrument, modVars::bSwyInstRand));
    SwyImgReset();
    Refresh();
    if (modScores::iSwyLevels(0) < 1) modScores::iSwyLevels(0) = 1;
    MakeStreetNum(modVars::iSwyCurrentLevel);
    EggReset();
    ScoreShow();
    buildSoundTables();
    PitchCount();
    frmMain::instance()->Hide();
    SetFocus();
}

void frmStrollway::GiveRandPitch() {
    const std::vector<int> pool = pitchesInPlay(modScores::iSwyLevels);
    const int p = pool[size_t(draw::drawInt(0, int(pool.size()) - 1))];
    if (!randomPitches()) return;
    modVars::iSwyCurrentLevel = modScores::iSwyLevels(p);
    modVars::iSwyCurrentPitch = p;
}

void frmStrollway::PitchCount() { iTotPitches = pitchCount(modScores::iSwyLevels); }

void frmStrollway::InstrumentPick(int item) {
    for (int i = 0; i < 4; ++i) mnuSwyInst(i)->setChecked(false);
    if (item == 0) modVars::iSwyInstrument = 1;
    if (item == 1) modVars::iSwyInstrument = 25;
    if (item == 2) {
        const int program = qBound(1, modVars::iSwyInstrument, modVars::sInstrumentList.UBound() + 1);
        mnuSwyInst(2)->setText(modVars::sInstrumentList(program - 1) + QStringLiteral("..."));
    }
    mnuSwyInst(item)->setChecked(true);
    if (item < 3) {
        notStrollway->setInstrument(modVars::iSwyInstrument);
        modVars::bSwyInstRand = false;
    } else {
        modVars::bSwyInstRand = true;
    }
    saves::SaveSettings();
}

void frmStrollway::StatSaveSubmit() {
    const double when = plat::Date().TotalSeconds();
    const int p = modVars::iSwyCurrentPitch;
    const int randInst = modVars::iInstrumentChoice == 3 ? 1 : 0;
    const int randPitch = randomPitches() ? 1 : 0;
    std::vector<modInputOutput::PitchStatRecord> records(kEggCount);
    for (int e = 0; e < kEggCount; ++e) {
        const size_t i = size_t(e);
        auto inClass = [](int v) { return v >= 0 && v <= 11 ? 1 : 0; };
        records[i] = {when,
                      {p, e, modScores::iSwyLevels(p), iEggLevels[i], iEggClicker[i], inClass(iEggAnswers[i]),
                       inClass(iEggColor[i]), iMelodyClickCt, randInst, randPitch, iTotPitches}};
    }
    // A set the disk refuses waits for the next one, and the player is told; the game goes on.
    saves::Moment m;
    m.records(modInputOutput::AppendPitchStats(records));
}

void frmStrollway::ExportSwyStats() {
    const QString title = QStringLiteral("Pitch stats export");
    switch (modInputOutput::IOPitchStats(true)) {
    case modInputOutput::PitchStatsResult::Exported: {
        // Where there is no desktop folder the file went to the home folder, and the player is told so.
        const QString path = modInputOutput::LastPitchExportPath();
        if (plat::Folders::onDesktop(path))
            plat::MsgBox(QStringLiteral("The statistics have been exported."), 64, title);
        else
            plat::MsgBox(QStringLiteral("The statistics have been exported to the folder ") +
                             QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QStringLiteral(".\n") +
                             QStringLiteral("The file is named ") + QFileInfo(path).fileName() + QStringLiteral("."),
                         64, title);
        break;
    }
    case modInputOutput::PitchStatsResult::ExportFailed:
        plat::MsgBox(QString::fromUtf8(modInputOutput::kPitchExportFailedMessage), 16, title);
        break;
    case modInputOutput::PitchStatsResult::Stopped: break; // the program is quitting
    default: plat::MsgBox(QStringLiteral("There are no statistics to export."), 16, title); break;
    }
}

bool frmStrollway::_mnuPitchStatExport_Action() {
    ExportSwyStats();
    return true;
}

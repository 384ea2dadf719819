// The menu commands and their enabling. Commands that open a window or a box wait while an egg
// is held: their box or window would take the egg's release. Quit first puts the held egg down.
// The research export is here too: it writes the whole file beside the old one and replaces it
// only when all was written, and says so when it could not.
#include "eggs/PaintExport.h"
#include "eggs/PaintHooks.h"
#include "eggs/dlgPaintShorties.h"
#include "eggs/frmPaintGame.h"
#include "eggs/frmPaintLvlUp.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "shared/SaveNotice.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include "shell/dlgAbout.h"
#include "shell/modActions.h"
#include <QDir>
#include <QFileInfo>

namespace {
const QString kTitle = QString::fromLatin1(paint::kGameName);
} // namespace

void frmPaintGame::AddMenuHandlers() {
    bindMenuHandlers<frmPaintGame>({
        {"mnuPntQuit", &frmPaintGame::_mnuPntQuit_Action},
        {"mnuPntAbout", &frmPaintGame::_mnuPntAbout_Action},
        {"mnuPntForum", &frmPaintGame::_mnuPntForum_Action},
        {"mnuPntAnim", &frmPaintGame::_mnuPntAnim_Action},
        {"mnuPaintShorties", &frmPaintGame::_mnuPaintShorties_Action},
        {"mnuPaintShortiesShow", &frmPaintGame::_mnuPaintShortiesShow_Action},
        {"mnuPntScores", &frmPaintGame::_mnuPntScores_Action},
        {"mnuPntStats", &frmPaintGame::_mnuPntStats_Action},
        {"mnuPntStatExport", &frmPaintGame::_mnuPntStatExport_Action},
        {"mnuPntRestart", &frmPaintGame::_mnuPntRestart_Action},
        {"mnuPntLvlUp", &frmPaintGame::_mnuPntLvlUp_Action},
        {"mnuPntSnapStat", &frmPaintGame::_mnuPntSnapStat_Action},
        {"mnuPntLvl", &frmPaintGame::_mnuPntLvl_Action},
        {"mnuPntInstrux", &frmPaintGame::_mnuPntInstrux_Action},
        {"mnuPaintHelpStats", &frmPaintGame::_mnuPaintHelpStats_Action},
    });
    bindMenuHandlers<frmPaintGame>({
        {"mnuPntGameSwitch", &frmPaintGame::_mnuPntGameSwitch_Action},
        {"mnuPntGameSz", &frmPaintGame::_mnuPntGameSz_Action},
    });
}

void frmPaintGame::Event_EnableMenuItems() {
    const bool game = bGameOn;
    mnuPaintShorties()->setEnabled(!game);
    mnuPaintShortiesShow()->setEnabled(game);
    mnuPntRestart()->setEnabled(game);
    // A restart's end slide leads into the new game at the same level and size: the level and
    // the size wait until then (the level chooser, waiting, would stay open into that game).
    const bool between = !game && !bRestarter;
    mnuPntLvl()->setEnabled(between && modInputOutput::PaintUnlockedLevel() > 0);
    const int open = modVars::iPaintSnapLvl(modVars::iPaintCurLevel);
    const int current = modVars::iPaintCurSize;
    for (int i = 0; i < paint::kSizes; ++i) {
        mnuPntGameSz(i)->setChecked(i == current);
        mnuPntGameSz(i)->setEnabled(i <= open && between);
    }
    mnuPntLvlUp()->setEnabled(CheqLvlUp());
    mnuPntSnapStat()->setEnabled(modVars::iPaintSnapLvl(0) > 0);
}

void frmPaintGame::Event_CloseRequest() { _mnuPntQuit_Action(); }

// The quit adds the game's tallies to the statistics (QuitSaves), as a quit from outside does.
bool frmPaintGame::_mnuPntQuit_Action() {
    if (bDragger) cnvEgg_PressLost(iEggDrag);
    if (modActions::QuitEverything(bGameOn)) modActions::Quit();
    return true;
}

void frmPaintGame::QuitSaves() {
    if (frmPaintGame* w = existing(); w && !w->isClosed() && w->bGameOn) w->StatsAdd();
    if (frmPaintLvlUp* t = frmPaintLvlUp::existing(); t && !t->isClosed()) t->SaveUnkeptEnd();
}

bool frmPaintGame::_mnuPntAbout_Action() {
    if (bDragger) return true;
    dlgAbout::instance()->Show();
    return true;
}

bool frmPaintGame::_mnuPntForum_Action() {
    plat::ShowURL(settings::kForumPage);
    return true;
}

bool frmPaintGame::_mnuPaintHelpStats_Action() {
    plat::ShowURL(settings::kPaintStatsHelpPage);
    return true;
}

bool frmPaintGame::_mnuPntGameSwitch_Action(int index) {
    if (bDragger) return false;
    modActions::SwitchToGame(paint::kGameNumber, index);
    return false;
}

bool frmPaintGame::_mnuPntGameSz_Action(int index) {
    for (int i = 0; i < paint::kSizes; ++i) mnuPntGameSz(i)->setChecked(i == index);
    modVars::iPaintCurSize = index;
    saves::Moment m; // the size is kept with the scores
    m.settings(modInputOutput::IOPaintScores(true));
    return true;
}

bool frmPaintGame::_mnuPntAnim_Action() {
    if (!CheckAnim()) return false;
    modVars::bPntAnimOff = !modVars::bPntAnimOff;
    mnuPntAnim()->setChecked(modVars::bPntAnimOff);
    return true;
}

bool frmPaintGame::_mnuPntInstrux_Action() {
    modVars::bPntInstruxOff = !modVars::bPntInstruxOff;
    mnuPntInstrux()->setChecked(modVars::bPntInstruxOff);
    lblInstruxP->Visible = !modVars::bPntInstruxOff;
    saves::SaveSettings();
    return true;
}

bool frmPaintGame::_mnuPaintShorties_Action() {
    dlgPaintShorties::instance()->ShowModal();
    return true;
}

bool frmPaintGame::_mnuPaintShortiesShow_Action() {
    const bool shown = !lblShorty(0)->Visible;
    for (int i = 0; i <= iVatQty; ++i) lblShorty(i)->Visible = shown;
    mnuPaintShortiesShow()->setChecked(shown);
    modVars::bPntShowShorties = shown;
    return true;
}

bool frmPaintGame::_mnuPntScores_Action() {
    if (bDragger) return true;
    bScoreNew = false;
    paint::ShowHighScores();
    return true;
}

bool frmPaintGame::_mnuPntStats_Action() {
    if (bDragger) return false;
    if (modVars::iPaintGamesPlayed(0, 0) == 0) {
        plat::MsgBox(QStringLiteral("You have not yet played any games."), 64, kTitle);
        return false;
    }
    paint::ShowPitchStats();
    Hide();
    return true;
}

bool frmPaintGame::_mnuPntSnapStat_Action() {
    if (bDragger) return true;
    paint::ShowLevelUpStats();
    Hide();
    return true;
}

bool frmPaintGame::_mnuPntStatExport_Action() {
    if (bDragger) return true;
    StatExport();
    return true;
}

bool frmPaintGame::_mnuPntRestart_Action() {
    if (bDragger) return true;
    GameRestart();
    return true;
}

bool frmPaintGame::_mnuPntLvlUp_Action() {
    if (bDragger) return true;
    if (bGameOn && plat::MsgBox(QStringLiteral("Abandon your current game?"), 33, kTitle) != 1) return true;
    // The test's opening saves its comparison step and the close saves the settings: one box.
    saves::Moment m;
    paint::ShowLevelUpTest();
    Close();
    return true;
}

bool frmPaintGame::_mnuPntLvl_Action() {
    GameLevelChange();
    return true;
}

// ---- the research export

void frmPaintGame::StatExport() {
    if (modVars::iPaintGamesPlayed(0, 0) == 0) {
        plat::MsgBox(QStringLiteral("You have not yet played any games."), 32, kTitle);
        return;
    }
    const QString path = QDir(plat::Folders::desktop()).filePath(paint::kExportFileName);
    auto fail = [&](const QString& reason) {
        plat::MsgBox(QStringLiteral("The stats file could not be written.") + QStringLiteral("\n") +
                         QDir::toNativeSeparators(path) + QStringLiteral("\n") + reason,
                     16, kTitle);
    };
    if (QFileInfo(path).isDir()) {
        fail(QStringLiteral("A folder of that name is in the way."));
        return;
    }
    const bool onDesktop = plat::Folders::onDesktop(path);
    auto out = plat::TextOutputStream::create(path);
    if (!out) {
        fail(onDesktop ? QStringLiteral("The desktop folder cannot be written to.")
                       : QStringLiteral("The folder cannot be written to."));
        return;
    }
    for (const QString& line : paint::exportLines()) out->WriteLine(line);
    if (!out->Close()) {
        fail(QStringLiteral("The disk refused the file (it may be full or read-only)."));
        return;
    }
    // Where there is no desktop folder the file went to the home folder, and the player is told so.
    const QString where =
        onDesktop ? QStringLiteral("on your desktop")
                  : QStringLiteral("in the folder ") + QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    plat::MsgBox(QStringLiteral("The stats file has been created ") + where + QStringLiteral(".\n") +
                     QStringLiteral("It is named ") + paint::kExportFileName + QStringLiteral("."),
                 64, kTitle);
}

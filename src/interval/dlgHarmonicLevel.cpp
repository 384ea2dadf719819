#include "interval/dlgHarmonicLevel.h"
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/Keyboard.h"
#include "shared/Counters.h"
#include "shared/modScoring.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include <algorithm>

void dlgHarmonicLevel::Layout() {
    setTitle(QStringLiteral("Choose Level"));
    setSize(203, 172);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
    designedVisible = false; // shown by ShowModal
}

void dlgHarmonicLevel::CreateControls() {
    Rectangle1 = make<plat::Rectangle>(QStringLiteral("Rectangle1"));
    design::place(Rectangle1, 62, 26, 60, 60);
    Rectangle1->FillColor = QColor(255, 255, 255);
    Rectangle1->BorderColor = QColor(0, 0, 0);
    Rectangle1->BorderWidth = 1;
    cnvLevelBox = design::canvas(this, QStringLiteral("cnvLevelBox"), -1, 63, 27, 58, 58, imgBox());
    cnvLevelBox->setParent(Rectangle1);
    cnvLevelLabel = design::canvas(this, QStringLiteral("cnvLevelLabel"), -1, 77, 40, 32, 32, imgInt05());
    cnvLevelLabel->setParent(cnvLevelBox);

    spnChordLevel = make<plat::UpDownArrows>(QStringLiteral("spnChordLevel"));
    design::place(spnChordLevel, 27, 40, 13, 23);
    spnChordLevel->Up = [this] { spnChordLevel_Up(); };
    spnChordLevel->Down = [this] { spnChordLevel_Down(); };

    txtLevel = design::label(this, QStringLiteral("txtLevel"), 133, 40, 55, 31, QStringLiteral("1"),
                             design::LabelStyle{QStringLiteral("Arial Black"), 36, false, 2, false, false});
    lblLevelType = design::label(this, QStringLiteral("lblLevelType"), 11, 98, 164, 22, QStringLiteral("Two Notes"),
                                 design::LabelStyle{QStringLiteral("System"), 12, false, 2});

    cmdCancel = design::button(this, QStringLiteral("cmdCancel"), 11, 132, 69, 20, QStringLiteral("Cancel"));
    cmdCancel->Cancel = true;
    cmdCancel->Action = [this] { cmdCancel_Action(); };
    cmdSetLevel = design::button(this, QStringLiteral("cmdSetLevel"), 101, 132, 87, 20, QStringLiteral("Set Level"));
    cmdSetLevel->Default = true;
    cmdSetLevel->Action = [this] { cmdSetLevel_Action(); };
}

void dlgHarmonicLevel::Event_Open() {
    StartingLevel = modVars::HarmonyGameLevel;
    ChangeImage();
}

bool dlgHarmonicLevel::Event_KeyDown(const QString&) {
    // Any key counts while an arrow key is held, so a held arrow keeps stepping.
    if (plat::Keyboard::AsyncKeyDown(plat::Keyboard::Up)) LevelIncrement(1);
    else if (plat::Keyboard::AsyncKeyDown(plat::Keyboard::Down)) LevelIncrement(-1);
    return false;
}

void dlgHarmonicLevel::LevelIncrement(int n) {
    int next = counters::countAdd(modVars::HarmonyGameLevel, n);
    if (next == 0) next = 1;
    frmHarmonicGame* game = frmHarmonicGame::instance();
    const int top = std::max(game->TopHLevel(), 1);
    if (next <= 1 || next <= top) {
        // Nothing below the first level.
        modVars::HarmonyGameLevel = std::max(next, 1);
        ChangeImage();
        return;
    }
    modScoring::LockedLevel();
}

void dlgHarmonicLevel::ChangeImage() {
    const int level = modVars::HarmonyGameLevel;
    const int interval = harmonic::newestInterval(level, harmonic::levelOrder());
    frmHarmonicGame* game = frmHarmonicGame::instance();
    if (plat::ImageWell* well = game->welTiles(interval - 1)) cnvLevelLabel->Backdrop = well->Image.get();
    txtLevel->Text = QString::number(level);
    lblLevelType->Text = harmonic::levelTypeName(level);
}

void dlgHarmonicLevel::cmdSetLevel_Action() {
    if (modVars::HarmonyGameLevel != StartingLevel) frmHarmonicGame::instance()->RestartGame(false);
    Close();
}

void dlgHarmonicLevel::cmdCancel_Action() {
    modVars::HarmonyGameLevel = StartingLevel;
    Close();
}

void dlgHarmonicLevel::Event_CloseRequest() { cmdCancel_Action(); }

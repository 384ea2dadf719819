/*
 * Lays out a fixed-size modal window holding one label and an OK button. A release on OK, the
 * Return key and a close request all lead to BackToTheGame, which brings up the chord window
 * before it closes this one.
 */
#include "chord/placeholders/frmChordStats.h"
#include "chord/frmLilyvault.h"
#include "platform/Format.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"

void frmChordStats::Layout() {
    setSize(775, 484);
    frame = plat::Frame::MovableModal;
    setTitle(QStringLiteral("Lilyvault Statistics"));
    MenuBarVisible = false;
    HasBackColor = true;
    BackColor = modVars::BC;
}

void frmChordStats::CreateControls() {
    lblStandIn = design::label(this, QStringLiteral("lblStandIn"), 40, 40, 695, 60,
                               QStringLiteral("Lilyvault Statistics\nThese statistics are on their way."),
                               design::LabelStyle{QStringLiteral("Arial Black"), 20, false, 2, true});
    cnvOK = make<plat::Canvas>(QStringLiteral("cnvOK"));
    // The button fills the bottom right corner: 426 + 58 is the window height of 484, and 716 + 58
    // stops one short of its width of 775.
    cnvOK->Left = 716;
    cnvOK->Top = 426;
    cnvOK->Width = 58;
    cnvOK->Height = 58;
    cnvOK->Backdrop = imgCheckUp();
    cnvOK->MouseDown = [](int, int) { return true; };
    cnvOK->MouseUp = [this](int x, int y) {
        if (modLookups::CheckMouseUp(cnvOK->Height, cnvOK->Width, x, y)) BackToTheGame();
    };
}

bool frmChordStats::Event_KeyDown(const QString& key) {
    if (key == plat::Chr(13)) BackToTheGame();
    return false;
}

void frmChordStats::Event_CloseRequest() { BackToTheGame(); }

void frmChordStats::BackToTheGame() {
    frmLilyvault::instance()->Show();
    Close();
}

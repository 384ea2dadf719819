/*
 * Shows a question taken from modVars and leaves the answer there, written before Close so that it
 * is in place when a modal caller goes on.
 */
#include "shell/dlgGenericOK.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"

void dlgGenericOK::Layout() {
    setTitle(QStringLiteral("QRV"));
    setSize(300, 136);
    frame = plat::Frame::Modal;
}

void dlgGenericOK::CreateControls() {
    cnvBug = design::canvas(this, QStringLiteral("cnvBug"), -1, 15, 14, 58, 58, imgChordPitchBig00());
    txtWarning = design::label(this, QStringLiteral("txtWarning"), 85, 14, 201, 73, QStringLiteral("Label:"),
                               design::LabelStyle{.font = "Arial", .size = 12, .multiline = true});
    cmdCancel = design::button(this, QStringLiteral("cmdCancel"), 53, 99, 69, 20, QStringLiteral("Cancel"));
    cmdCancel->Cancel = true;
    cmdCancel->Action = [this] { cmdCancel_Action(); };
    cmdOK = design::button(this, QStringLiteral("cmdOK"), 179, 99, 69, 20, QStringLiteral("OK"));
    cmdOK->Default = true;
    cmdOK->Action = [this] { cmdOK_Action(); };
}

void dlgGenericOK::Event_Open() {
    setBackColor(modVars::BC);
    // Values other than 1 and 2 leave the picture as it is, which on a new dialog is the one from
    // CreateControls.
    if (modVars::iGenericOKCancelBug == 1) cnvBug->Backdrop = imgChord101();
    else if (modVars::iGenericOKCancelBug == 2) cnvBug->Backdrop = imgBox();
    txtWarning->Text = modVars::sGenericOKCancel;
}

void dlgGenericOK::cmdOK_Action() {
    modVars::bGenericOKCancel = true;
    Close();
}

void dlgGenericOK::cmdCancel_Action() {
    modVars::bGenericOKCancel = false;
    Close();
}

// Going through Cancel writes false, so a true left by an earlier question cannot be read as the
// answer to this one.
void dlgGenericOK::Event_CloseRequest() { cmdCancel_Action(); }

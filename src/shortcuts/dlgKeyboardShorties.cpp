#include "shortcuts/dlgKeyboardShorties.h"
#include "shared/modVars.h"
#include "shell/Design.h"

void dlgKeyboardShorties::Layout()
{
    setTitle(QStringLiteral("Keyboard Shortcuts"));
    setSize(360, 300);
    frame = plat::Frame::MovableModal;
}

void dlgKeyboardShorties::CreateControls()
{
    lblStandIn = design::label(this, QStringLiteral("lblStandIn"), 20, 14, 320, 40,
                               QStringLiteral("The shortcut editor is on its way."),
                               design::LabelStyle{QStringLiteral("Arial Black"), 14, false, 2, true});
    for (int j = 0; j < 12; ++j) {
        auto* l = make<plat::Label>(QStringLiteral("lblPitchKey"), j);
        design::place(l, 24 + 166 * (j / 6), 64 + 28 * (j % 6), 160, 22);
        l->TextFont = QStringLiteral("Arial");
        l->TextSize = 14;
        lblPitchKey.add(l);
    }
    cmdOK = design::button(this, QStringLiteral("cmdOK"), 145, 260, 69, 20, QStringLiteral("OK"));
    cmdOK->Default = true;
    cmdOK->Action = [this] { Close(); };
}

void dlgKeyboardShorties::Event_Open()
{
    HasBackColor = true;
    BackColor = modVars::BC;
    applyBackColor();
    bShowsChords = modVars::iKeyboardShorties == 2;
    for (int j = 0; j < 12; ++j) {
        const QString k = j <= modVars::sPitchKeys.UBound() ? modVars::sPitchKeys(j) : QString();
        const int semitones = j == 0 ? 12 : j;
        lblPitchKey(j)->Text = QString::number(semitones) + (semitones == 1 ? QStringLiteral(" semitone: ") : QStringLiteral(" semitones: ")) +
                               (k == QLatin1String(" ") ? QStringLiteral("(spacebar)") : k);
    }
}

bool dlgKeyboardShorties::Event_KeyDown(const QString& key)
{
    // Only Return closes; Escape is not a way out of this dialog.
    return key == QString(QChar(27));
}

void dlgKeyboardShorties::Event_CloseRequest() { Close(); }

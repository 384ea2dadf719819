#include "interval/dlgHarmonicScores.h"
#include "platform/Format.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Design.h"

dlgHarmonicScores* dlgHarmonicScores::OpenAfresh() {
    if (dlgHarmonicScores* old = existing()) old->Close();
    dlgHarmonicScores* d = instance();
    d->Show();
    return d;
}

void dlgHarmonicScores::Layout() {
    setTitle(QStringLiteral("Interval Boxlift High Scores"));
    setSize(359, 411);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
    HasBackColor = true;
    BackColor = QColor(99, 165, 226);
}

void dlgHarmonicScores::CreateControls() {
    auto* heading = make<plat::Label>(QStringLiteral("txtGame"), 0);
    design::place(heading, 20, 14, 318, 51);
    heading->TextFont = QStringLiteral("Arial Black");
    heading->TextSize = 36;
    heading->TextAlign = 2;
    txtGame.add(heading);
    linLevel = make<plat::Separator>(QStringLiteral("linLevel"));
    design::place(linLevel, 20, 61, 317, 2);

    struct Column {
        plat::ControlArray<plat::Label>* array;
        int left, width;
    };
    const Column columns[] = {{&txtDate, 20, 80}, {&txtLevel, 106, 30}, {&txtName, 136, 130}, {&txtScore, 275, 62}};
    for (const Column& c : columns) {
        for (int i = 0; i <= 9; ++i) {
            auto* l = make<plat::Label>(c.array->name(), i);
            design::place(l, c.left, 94 + 25 * i, c.width, 20);
            l->TextFont = QStringLiteral("Arial");
            l->TextSize = 12;
            l->TextAlign = 1;
            c.array->add(l);
        }
    }

    cmdOK = design::button(this, QStringLiteral("cmdOK"), 145, 370, 69, 20, QStringLiteral("OK"));
    cmdOK->Default = true;
    cmdOK->Cancel = true;
    cmdOK->Action = [this] { cmdOK_Action(); };
}

void dlgHarmonicScores::Event_Open() {
    const int t = modVars::HarmonyGameType;
    // Anything but the listening game reads as the second table, as the score file keeps two.
    const int table = t == 0 ? 0 : 1;
    txtGame(0)->Text = t == 0 ? QStringLiteral("Listening") : QStringLiteral("Singing");
    for (int i = 0; i <= 9; ++i) {
        const int score = modScores::iHarmonicScores(table, i);
        // The mask leaves 0 empty; a reset row shows its 0.
        txtScore(i)->Text = score == 0 ? QStringLiteral("0") : plat::Format(score, QStringLiteral("#,###,###"));
        txtDate(i)->Text = modScores::sHarmonicDates(table, i);
        txtLevel(i)->Text = QString::number(modScores::iHarmonicLevels(table, i));
        txtName(i)->Text = modScores::sHarmonicScores(table, i);
    }
}

void dlgHarmonicScores::cmdOK_Action() { Close(); }

void dlgHarmonicScores::Event_CloseRequest() { cmdOK_Action(); }

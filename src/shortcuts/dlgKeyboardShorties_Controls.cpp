// The shortcut editor's construction: its attributes and its 302 controls in creation order,
// which is also the stacking order: each chord label above its tile, the pitch tiles above
// their frame, the hover glow above every chord tile and label.
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shortcuts/ChordGrid.h"
#include "shortcuts/ShortcutRules.h"
#include "shortcuts/dlgKeyboardShorties.h"

using namespace shortcuts;

namespace {
constexpr int kTileSize = 46, kPitchSize = 58;
constexpr int kGlowRestTop = 443;
constexpr int kPitchTop = 22, kPitchLabelTop = 91;
const QString kFont = QStringLiteral("Arial Black");

int pitchLeft(int i) { return i == 0 ? 35 : 34 + 58 * i; }

void place(plat::Control* c, int left, int top, int width, int height)
{
    c->Left = left;
    c->Top = top;
    c->Width = width;
    c->Height = height;
}

void style(plat::Label* l, int size, int align, bool transparent = true)
{
    l->TextFont = kFont;
    l->TextSize = size;
    l->TextAlign = align;
    l->Transparent = transparent;
}
} // namespace

void dlgKeyboardShorties::Layout()
{
    setTitle(QStringLiteral("Keyboard Shortcuts"));
    setSize(775, 485);
    frame = plat::Frame::MovableModal;
    MenuBarVisible = false;
}

void dlgKeyboardShorties::CreateControls()
{
    auto chordTile = [this](int i) {
        const ChordPlace& p = chordPlace(i);
        auto* t = make<plat::Canvas>(cnvKord.name(), i);
        place(t, p.tileLeft, p.tileTop, kTileSize, kTileSize);
        t->Backdrop = imgTileBlank0();
        t->Visible = false;
        t->MouseUp = [this, i](int x, int y) { cnvKord_MouseUp(i, x, y); };
        t->MouseDown = [this, i](int x, int y) { return cnvKord_MouseDown(i, x, y); };
        t->MouseEnter = [this, i] { cnvKord_MouseEnter(i); };
        cnvKord.add(t);
    };
    auto chordLabel = [this](int i) {
        const ChordPlace& p = chordPlace(i);
        auto* l = make<plat::Label>(lblChord.name(), i);
        place(l, p.labelLeft, p.labelTop, p.labelWidth, 25);
        l->Text = QString::fromUtf8(p.text);
        style(l, p.textSize, 2);
        l->Visible = false;
        if (p.labelOnTile) l->setParent(cnvKord(i));
        lblChord.add(l);
    };
    auto held = [](int i) { return !chordPlace(i).labelOnTile; };

    for (int i : kChordTileOrder) {
        chordTile(i);
        if (!held(i)) chordLabel(i);
    }

    cnvOK = make<plat::Canvas>(QStringLiteral("cnvOK"));
    place(cnvOK, 581, 249, 58, 58);
    cnvOK->Backdrop = imgCheckUp();
    cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
    cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };

    cnvPitchFrame1 = make<plat::Canvas>(QStringLiteral("cnvPitchFrame1"));
    place(cnvPitchFrame1, 20, 14, 727, 76);
    cnvPitchFrame1->Backdrop = imgChordPitchFrame();
    for (int i = 0; i < kPitchTiles; ++i) {
        auto* t = make<plat::Canvas>(cnvPitch.name(), i);
        place(t, pitchLeft(i), kPitchTop, kPitchSize, kPitchSize);
        t->Backdrop = pictureByName(pitchPictureName(QStringLiteral("imgChordPitchBigOff"), i));
        t->setParent(cnvPitchFrame1);
        t->MouseDown = [this, i](int x, int y) { return cnvPitch_MouseDown(i, x, y); };
        t->MouseEnter = [this, i] { cnvPitch_MouseEnter(i); };
        t->MouseExit = [this, i] { cnvPitch_MouseExit(i); };
        t->MouseUp = [this, i](int x, int y) { cnvPitch_MouseUp(i, x, y); };
        cnvPitch.add(t);
    }
    static const char* const kPitchLabelTexts[kPitchTiles] = {"SPACE", "u", "j", "i", "k", "l", "o", ";", "e", "d", "r", "f"};
    for (int i = 0; i < kPitchTiles; ++i) {
        auto* l = make<plat::Label>(lblPitch.name(), i);
        place(l, pitchLeft(i), kPitchLabelTop, kPitchSize, 20);
        l->Text = QString::fromLatin1(kPitchLabelTexts[i]);
        style(l, 14, 2);
        lblPitch.add(l);
    }
    for (int i : kHeldBackLabels) chordLabel(i);

    StaticText1 = make<plat::Label>(QStringLiteral("StaticText1"));
    place(StaticText1, 185, 239, 93, 87);
    StaticText1->Text = QStringLiteral("Keyboard shortcuts are case sensitive.");
    style(StaticText1, 14, 2, false);
    StaticText1->Multiline = true;
    StaticText1->BackColor = modVars::BC;

    txtShortcut = make<plat::TextField>(QStringLiteral("txtShortcut"));
    place(txtShortcut, 527, 443, 55, 34);
    txtShortcut->TextFont = kFont;
    txtShortcut->TextSize = 16;
    txtShortcut->LimitText = 1;
    txtShortcut->setText(QStringLiteral("X"));
    txtShortcut->Visible = false;
    txtShortcut->KeyDown = [this](const QString& key) { return txtShortcut_KeyDown(key); };
    txtShortcut->TextChange = [this] { txtShortcut_TextChange(); };

    lblNewCut = make<plat::Label>(QStringLiteral("lblNewCut"));
    place(lblNewCut, 177, 448, 344, 22);
    lblNewCut->Text = QStringLiteral("Enter the new keyboard shortcut:");
    style(lblNewCut, 18, 1);
    lblNewCut->Visible = false;

    for (int i : {0, 1, 2}) {
        chordTile(i);
        chordLabel(i);
    }

    // The picture stores, below the window where nobody sees them.
    auto well = [this](plat::ControlArray<plat::ImageWell>& bank, int i, int left, int top, int size, const QString& picture) {
        auto* w = make<plat::ImageWell>(bank.name(), i);
        place(w, left, top, size, size);
        w->Image = pictureByName(picture);
        w->Visible = false;
        bank.add(w);
    };
    for (int i = 0; i < kPitchTiles; ++i) {
        well(welPitchLit, i, 20 + 62 * i, 597, 62, pitchPictureName(QStringLiteral("imgChordPitchBigLit"), i));
        well(welPitchUnlit, i, 20 + 62 * i, 671, 62, pitchPictureName(QStringLiteral("imgChordPitchBig"), i));
        well(welPitchOff, i, 20 + 62 * i, 764, 62, pitchPictureName(QStringLiteral("imgChordPitchBigOff"), i));
    }
    for (int k = 0; k < kChordTiles; ++k) {
        const PicturePlace at = chordPicturePlace(k);
        well(welKord, k, at.group == 1 ? -25 : 50 * (at.group - 1), 838 + 26 * (at.place - 1), 46, chordPictureName(k));
    }
    for (int c = 0; c < kPositionCodes; ++c) well(welKordGlow, c, 20 + 40 * c, 538, 32, glowPictureName(c));

    cnvKordGlow = make<plat::Canvas>(QStringLiteral("cnvKordGlow"));
    place(cnvKordGlow, 0, kGlowRestTop, kTileSize, kTileSize);
    cnvKordGlow->Visible = false;
    cnvKordGlow->MouseExit = [this] { cnvKordGlow_MouseExit(); };
}

// The shortcut editor's behaviour: opening with the current keys, choosing a tile, taking the
// key typed into the field, and closing. Keys live in the shared tables only; every label
// holds its key's shown form ("SP" for a space), and a tile's current key is read back from it.
#include "shortcuts/dlgKeyboardShorties.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shortcuts/ShortcutRules.h"

using namespace shortcuts;

// ---------------------------------------------------------------- opening and closing

void dlgKeyboardShorties::Event_Open() {
    setBackColor(modVars::BC);
    for (int i = 0; i < kPitchTiles; ++i) lblPitch(i)->Text = shownForm(modVars::sPitchKeys(i));
    if (modVars::iKeyboardShorties != 2) return;
    const int last = lastChordTileShown(modVars::iChordLevel);
    for (int i = 0; i <= last; ++i) {
        cnvKord(i)->Backdrop = welKord(i)->Image.get();
        cnvKord(i)->Visible = true;
        lblChord(i)->Text = shownForm(modVars::sChordKeys(i));
        lblChord(i)->Visible = true;
    }
}

bool dlgKeyboardShorties::Event_KeyDown(const QString& key) {
    if (key == QLatin1String("\r")) CloseEditor();
    return false;
}

void dlgKeyboardShorties::Event_CloseRequest() { CloseEditor(); }

bool dlgKeyboardShorties::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

void dlgKeyboardShorties::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) CloseEditor();
}

void dlgKeyboardShorties::CloseEditor() {
    if (auto* w = existing()) w->Close();
}

// ---------------------------------------------------------------- choosing a tile

void dlgKeyboardShorties::openKeyField() {
    lblNewCut->Visible = true;
    txtShortcut->Visible = true;
    txtShortcut->SetFocus();
    txtShortcut->SelectAll();
}

void dlgKeyboardShorties::closeKeyField() {
    txtShortcut->Visible = false;
    lblNewCut->Visible = false;
}

void dlgKeyboardShorties::cnvPitch_MouseEnter(int index) {
    // While the field is open it keeps what it shows.
    if (!txtShortcut->Visible) txtShortcut->setText(lblPitch(index)->Text);
    cnvPitch(index)->Backdrop = welPitchLit(index)->Image.get();
}

void dlgKeyboardShorties::cnvPitch_MouseExit(int index) { cnvPitch(index)->Backdrop = welPitchOff(index)->Image.get(); }

bool dlgKeyboardShorties::cnvPitch_MouseDown(int index, int, int) {
    // While a key is being entered a pitch tile refuses the press and keeps its picture, so
    // that it does not look chosen.
    if (txtShortcut->Visible) return false;
    cnvPitch(index)->Backdrop = welPitchUnlit(index)->Image.get();
    return true;
}

void dlgKeyboardShorties::cnvPitch_MouseUp(int index, int x, int y) {
    plat::Canvas* tile = cnvPitch(index);
    if (modLookups::CheckMouseUp(tile->Height, tile->Width, x, y)) {
        iChordChange = editCode({Group::Pitch, index});
        openKeyField();
    }
    tile->Backdrop = welPitchUnlit(index)->Image.get();
}

void dlgKeyboardShorties::cnvKord_MouseEnter(int index) {
    cnvKordGlow->Left = cnvKord(index)->Left.get();
    cnvKordGlow->Top = cnvKord(index)->Top.get();
    cnvKordGlow->Backdrop = welKordGlow(modVars::KordProperties(index, 3))->Image.get();
    cnvKordGlow->Visible = true;
}

void dlgKeyboardShorties::cnvKordGlow_MouseExit() { cnvKordGlow->Visible = false; }

bool dlgKeyboardShorties::cnvKord_MouseDown(int, int, int) {
    // A press on a chord tile abandons an entry in progress.
    if (txtShortcut->Visible) {
        closeKeyField();
        bChangeMe = false;
    }
    return true;
}

void dlgKeyboardShorties::cnvKord_MouseUp(int index, int x, int y) {
    plat::Canvas* tile = cnvKord(index);
    if (!modLookups::CheckMouseUp(tile->Height, tile->Width, x, y)) return;
    txtShortcut->setText(lblChord(index)->Text);
    openKeyField();
    iChordChange = editCode({Group::Chord, index});
}

// ---------------------------------------------------------------- entering a new key

bool dlgKeyboardShorties::txtShortcut_KeyDown(const QString&) {
    bChangeMe = true;
    return false;
}

void dlgKeyboardShorties::txtShortcut_TextChange() { SetNewText(); }

plat::Label* dlgKeyboardShorties::keyLabel(const Tile& t) const {
    return t.group == Group::Pitch ? lblPitch(t.index) : lblChord(t.index);
}

void dlgKeyboardShorties::SetNewText() {
    if (!bChangeMe) return;
    const Tile tile = tileFromCode(iChordChange);
    plat::Label* own = keyLabel(tile);
    if (!own) return;
    QString text = txtShortcut->Text();
    if (text.isEmpty()) {
        // An emptied field keeps the tile's key. Writing it back re-enters here, and that
        // inner run reaches the same end state as this one.
        text = own->Text;
        txtShortcut->setText(text);
    }
    const QString key = keyFromShown(text);
    for (int j : takeKey(tile.group, keyTable(tile.group), tile.index, key))
        if (plat::Label* other = keyLabel({tile.group, j})) other->Text = QString();
    own->Text = shownForm(key);
    closeKeyField();
    bChangeMe = false;
}

/*
 * Edits the player names in a working copy, sTempNames, and passes them to the shared list only
 * when the choice is kept. The current index is not copied: modVars::iCurrentPlayer itself moves
 * with each step, which is why the old value is held in iOrigPlayer. The text field shows one name
 * at a time, so stepping, adding and leaving all call SaveName first to put the field back into
 * the copy. Event_Open must have filled the copy before any of these run.
 */
#include "shell/dlgSelectPlayer.h"
#include "platform/Files.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutput.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"

namespace {
// A stored name holds at most 255 bytes.
constexpr int kNameBytes = 255;

// Turns an index from 0 into a number from 1: index 0 gives "Player 1".
QString numberedName(int index) { return QStringLiteral("Player ") + QString::number(index + 1); }
} // namespace

void dlgSelectPlayer::Layout() {
    setTitle(QStringLiteral("Select Player"));
    setSize(342, 178);
    frame = plat::Frame::MovableModal;
    HasBackColor = true;
    BackColor = QColor(0, 0, 0);
}

void dlgSelectPlayer::CreateControls() {
    txtPlayerName = make<plat::TextField>(QStringLiteral("txtPlayerName"));
    design::place(txtPlayerName, 15, 14, 307, 37);
    txtPlayerName->TextFont = QStringLiteral("Arial Black");
    txtPlayerName->TextSize = 24;
    txtPlayerName->TextColor = QColor(255, 255, 255);
    txtPlayerName->BackColor = QColor(0, 0, 0);
    txtPlayerName->HasBorder = false;
    txtPlayerName->LimitText = kNameBytes;
    txtPlayerName->setText(QStringLiteral("Player 1"));
    txtPlayerName->TextAlign = plat::Align::Center;
    txtPlayerName->TabIndex = 1; // tab order: Add New Player, then the name

    cmdAdd = design::button(this, QStringLiteral("cmdAdd"), 106, 79, 125, 20, QStringLiteral("Add New Player"));
    cmdAdd->Action = [this] { PlayerAdd(); };

    auto arrow = [this](int i, int left) {
        auto* c = design::canvas(this, QStringLiteral("cnvArrow"), i, left, 79, 41, 25, nullptr);
        c->MouseDown = [this, i](int x, int y) { return cnvArrow_MouseDown(i, x, y); };
        c->MouseUp = [this, i](int x, int y) { cnvArrow_MouseUp(i, x, y); };
        c->MouseExit = [this, i] { cnvArrow_MouseExit(i); };
        cnvArrow.add(c);
    };
    auto cloze = [this](int i, int left) {
        auto* c = design::canvas(this, QStringLiteral("cnvCloze"), i, left, 132, 40, 26, nullptr);
        c->MouseDown = [this, i](int x, int y) { return cnvCloze_MouseDown(i, x, y); };
        c->MouseUp = [this, i](int x, int y) { cnvCloze_MouseUp(i, x, y); };
        c->MouseExit = [this, i] { cnvCloze_MouseExit(i); };
        cnvCloze.add(c);
    };
    arrow(0, 53);
    arrow(1, 243);
    cloze(0, 27);
    cloze(1, 276);
}

// Rebuilds the copy at each opening, so edits dropped last time do not return. The list is given
// at least one name and the index is brought into range, because the other methods use both
// unchecked.
void dlgSelectPlayer::Event_Open() {
    iPlayerCount = modVars::sPlayerNames.UBound();
    iOrigPlayer = modVars::iCurrentPlayer;
    sTempNames.clear();
    for (int i = 0; i <= iPlayerCount; ++i) sTempNames.append(modVars::sPlayerNames(i));
    if (sTempNames.isEmpty()) sTempNames.append(numberedName(0));
    if (modVars::iCurrentPlayer < 0 || modVars::iCurrentPlayer >= sTempNames.size()) modVars::iCurrentPlayer = 0;
    txtPlayerName->setText(sTempNames.at(modVars::iCurrentPlayer));
    ButtonUps();
}

void dlgSelectPlayer::ButtonUps() {
    const int current = modVars::iCurrentPlayer;
    cnvCloze(0)->Backdrop = imgButtonRedUp();
    cnvCloze(1)->Backdrop = imgButtonGreenUp();
    // An arrow is dark when there is no name on its side; with a single name both are dark.
    cnvArrow(0)->Backdrop = current == 0 ? imgArrowPushLeftDk() : imgArrowPushLeftUp();
    cnvArrow(1)->Backdrop = current == sTempNames.size() - 1 ? imgArrowPushRightDk() : imgArrowPushRightUp();
}

// A name of blanks only becomes the numbered default; otherwise the text is kept with its outer
// spaces. The cut counts UTF-8 bytes, not letters: 200 letters of two bytes each make 400 bytes
// and are cut to fit 255.
void dlgSelectPlayer::SaveName() {
    const QString typed = txtPlayerName->Text();
    sTempNames[modVars::iCurrentPlayer] = typed.trimmed().isEmpty()
                                              ? numberedName(modVars::iCurrentPlayer)
                                              : QString::fromUtf8(plat::clipUtf8(typed, kNameBytes));
}

// At either end the index stays put, but the field is still set again from the copy, so a name
// left blank shows up as its default.
void dlgSelectPlayer::PlayerSwap(int iDir) {
    SaveName();
    const int next = modVars::iCurrentPlayer + iDir;
    if (next >= 0 && next < sTempNames.size()) modVars::iCurrentPlayer = next;
    txtPlayerName->setText(sTempNames.at(modVars::iCurrentPlayer));
    ButtonUps();
}

// The new player goes last and becomes the current one: with two names n is 2 and the new name is
// "Player 3". An earlier name always exists, so the left arrow is lit and the right one dark.
void dlgSelectPlayer::PlayerAdd() {
    SaveName();
    const int n = int(sTempNames.size());
    sTempNames.append(numberedName(n));
    txtPlayerName->setText(sTempNames.at(n));
    modVars::iCurrentPlayer = n;
    cnvArrow(0)->Backdrop = imgArrowPushLeftUp();
    cnvArrow(1)->Backdrop = imgArrowPushRightDk();
}

void dlgSelectPlayer::ClozeWindow(int iChoice) {
    SaveName();
    if (iChoice == 1) {
        // The size is given as the last index: three names need resize(2) for indices 0 to 2.
        modVars::sPlayerNames.resize(int(sTempNames.size()) - 1);
        for (int i = 0; i < sTempNames.size(); ++i) modVars::sPlayerNames(i) = sTempNames.at(i);
        {
            saves::Moment m(saves::kPlayersLost);
            m.progress(modInputOutput::IOPlayers(true));
        }
        // The chosen player's settings and random pool take effect at once.
        modInputOutput::ReadPlayerPrefs(false);
        // The launcher sets its label in its own opening, so a changed name has to be put there by
        // hand.
        frmMain* launcher = frmMain::instance();
        launcher->lblPlayerName->Text = modVars::sPlayerNames(modVars::iCurrentPlayer);
        launcher->Refresh();
    } else {
        // Undoes the steps made with the arrows and any added player; the names need no undoing,
        // as only the copy was changed.
        modVars::iCurrentPlayer = iOrigPlayer;
    }
    Close();
}

// True only if there is a name to step to: with three names the right arrow refuses at index 2.
bool dlgSelectPlayer::cnvArrow_MouseDown(int index, int, int) {
    if (index == 0) return modVars::iCurrentPlayer > 0;
    return modVars::iCurrentPlayer < sTempNames.size() - 1;
}

void dlgSelectPlayer::cnvArrow_MouseUp(int index, int x, int y) {
    if (design::releasedInside(cnvArrow(index), x, y)) PlayerSwap(index == 0 ? -1 : 1);
}

void dlgSelectPlayer::cnvArrow_MouseExit(int) { ButtonUps(); }

bool dlgSelectPlayer::cnvCloze_MouseDown(int index, int, int) {
    cnvCloze(index)->Backdrop = index == 0 ? imgButtonRedDn() : imgButtonGreenDn();
    return true;
}

// The pictures are reset first, as ClozeWindow closes the dialog. A release outside the button
// leaves the dialog open with nothing decided.
void dlgSelectPlayer::cnvCloze_MouseUp(int index, int x, int y) {
    ButtonUps();
    if (design::releasedInside(cnvCloze(index), x, y)) ClozeWindow(index);
}

void dlgSelectPlayer::cnvCloze_MouseExit(int) { ButtonUps(); }

void dlgSelectPlayer::Event_CloseRequest() { ClozeWindow(0); }

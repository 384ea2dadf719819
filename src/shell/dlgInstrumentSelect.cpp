#include "shell/dlgInstrumentSelect.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Design.h"

namespace {

plat::ListBox* instrumentList(plat::Window* w, const QString& name, int left, int top, bool multiple) {
    auto* l = w->make<plat::ListBox>(name);
    design::place(l, left, top, 228, 202);
    l->setMultipleSelection(multiple);
    l->TextFont = QStringLiteral("System");
    l->TextSize = 12;
    return l;
}

// The rows that the pool always holds: programs 1 (piano) and 25 (guitar).
constexpr int kPianoRow = 0;
constexpr int kGuitarRow = 24;

int& chosenProgram() { return modVars::iInstrumentChoice == 0 ? modVars::iSwyInstrument : modVars::HarmonyInst; }

} // namespace

void dlgInstrumentSelect::Layout() {
    setTitle(QStringLiteral("Select Instrument"));
    setSize(270, 302);
    frame = plat::Frame::MovableModal;
}

void dlgInstrumentSelect::CreateControls() {
    lstInstruments = instrumentList(this, QStringLiteral("lstInstruments"), 20, 26, false);
    cmdOK = design::button(this, QStringLiteral("cmdOK"), 102, 262, 69, 20, QStringLiteral("OK"));
    cmdOK->Default = true;
    cmdOK->Action = [this] { cmdOK_Action(); };
    lstInstrumentsRand = instrumentList(this, QStringLiteral("lstInstrumentsRand"), 25, 31, true);
    lstInstrumentsRand->Visible = false;
    lstInstrumentsRand->CellClick = [this](int row, int column) { return lstInstrumentsRand_CellClick(row, column); };
}

void dlgInstrumentSelect::Event_Open() {
    const int last = modVars::sInstrumentList.UBound();
    for (int i = 0; i <= last; ++i) {
        lstInstruments->AddRow(modVars::sInstrumentList(i));
        lstInstrumentsRand->AddRow(modVars::sInstrumentList(i));
    }
    lstInstrumentsRand->Left = lstInstruments->Left;
    lstInstrumentsRand->Top = lstInstruments->Top;

    if (modVars::iInstrumentChoice == 3) {
        lstInstruments->Visible = false;
        lstInstrumentsRand->Visible = true;
        lstInstrumentsRand->SetFocus(); // in the single list's place, first for the keys
        const int flags = modVars::bInstrumentRandom.UBound();
        for (int r = 0; r < lstInstrumentsRand->ListCount() && r <= flags; ++r)
            if (modVars::bInstrumentRandom(r)) lstInstrumentsRand->setSelected(r, true);
        return;
    }
    // A program outside the list (0 for a new player) shows as the first row, so OK always
    // stores a program of the list.
    const int row = chosenProgram() - 1;
    lstInstruments->setListIndex(row >= 0 && row < lstInstruments->ListCount() ? row : 0);
}

void dlgInstrumentSelect::cmdOK_Action() {
    storeChoice();
    Close();
}

// A quit with the dialog up keeps the rows chosen, as every way out of it does; the quit then
// writes the preferences.
void dlgInstrumentSelect::QuitKeeps() { storeChoice(); }

void dlgInstrumentSelect::storeChoice() {
    if (modVars::iInstrumentChoice == 3) {
        const int flags = modVars::bInstrumentRandom.UBound();
        for (int r = 0; r < lstInstrumentsRand->ListCount() && r <= flags; ++r)
            modVars::bInstrumentRandom(r) = lstInstrumentsRand->Selected(r);
        if (kGuitarRow <= flags) {
            modVars::bInstrumentRandom(kPianoRow) = true;
            modVars::bInstrumentRandom(kGuitarRow) = true;
        }
        modLookups::RefreshRandInst();
    } else if (modVars::iInstrumentChoice == 0 || modVars::iInstrumentChoice == 1) {
        chosenProgram() = std::max(lstInstruments->ListIndex(), 0) + 1;
    }
}

bool dlgInstrumentSelect::lstInstrumentsRand_CellClick(int, int) {
    lstInstrumentsRand->setSelected(kPianoRow, true);
    lstInstrumentsRand->setSelected(kGuitarRow, true);
    return false;
}

void dlgInstrumentSelect::Event_CloseRequest() { cmdOK_Action(); }

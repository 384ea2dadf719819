#include "interval/dlgHarmonicScoreNew.h"
#include "interval/dlgHarmonicScores.h"
#include "interval/frmHarmonicGame.h"
#include "platform/DateTime.h"
#include "platform/DesignTable.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"

namespace {

// The score file keeps each text in at most 255 bytes.
constexpr int kNameBytes = 255;

using Win = dlgHarmonicScoreNew;
enum class Events { None, OK };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// In tab order: the button, the field, then the labels.
// clang-format off
const Row kDesign[] = {
    {NAMED(cmdOK), .geometry = {116, 190, 69, 20}, .events = Events::OK, .text = "OK", .isDefault = true, .isCancel = true},
    {NAMED(txtName), .geometry = {149, 129, 127, 22}, .textSize = 12},
    {NAMED(StaticText1), .geometry = {20, 14, 260, 20}, .text = "You've made a new high score!", .font = "Arial Black", .textSize = 14, .align = plat::Align::Center},
    {NAMED(txtSkor), .geometry = {20, 54, 260, 48}, .text = "1,000,000", .font = "Arial Black", .textSize = 36, .align = plat::Align::Center},
    {NAMED(StaticText2), .geometry = {24, 130, 137, 20}, .text = "Enter your name:", .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
};
// clang-format on

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    if (e == Events::OK) b.action(&Win::cmdOK_Action);
}

} // namespace

void dlgHarmonicScoreNew::Layout() {
    setTitle(QStringLiteral("Congratulations!"));
    setSize(300, 250);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
}

void dlgHarmonicScoreNew::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgHarmonicScoreNew::Event_Open() {
    const frmHarmonicGame* game = frmHarmonicGame::existing();
    const int score = game ? game->HarmonicScore : 0;
    txtSkor->Text = plat::Format(score, QStringLiteral("#,###,###"));
    txtName->SetFocus();
    const int player = modVars::iCurrentPlayer;
    txtName->setText(player >= 0 && player <= modVars::sPlayerNames.UBound() ? modVars::sPlayerNames(player)
                                                                             : QString());
    // The offered name is selected, so a player who types files the entry under a new name.
    txtName->SelectAll();
}

void dlgHarmonicScoreNew::cmdOK_Action() {
    SaveHarmonicScore();
    // A quit served while the save's box was up has closed this dialog with every window.
    if (isClosed()) return;
    dlgHarmonicScores::OpenAfresh();
    Close();
}

void dlgHarmonicScoreNew::QuitKeeps() { SaveHarmonicScore(); }

void dlgHarmonicScoreNew::SaveHarmonicScore() {
    if (bStored) return; // OK under way (its box up) when the program quits
    bStored = true;
    const int t =
        modVars::HarmonyGameType == harmonic::kListeningGame ? harmonic::kListeningGame : harmonic::kSingingGame;
    const QString date = modLookups::DateBreak(plat::Date());
    QString name = txtName->Text().trimmed();
    if (name.isEmpty()) name = QStringLiteral("Mr. Nobody");
    // The table holds what the file will hold, cut at a character boundary.
    name = QString::fromUtf8(plat::clipUtf8(name, kNameBytes));
    const frmHarmonicGame* game = frmHarmonicGame::existing();
    const int s = game ? game->HarmonicScore : 0;

    // The highest rank whose score is lower; equal scores stay above the new one.
    int p = -1;
    for (int r = 9; r >= 0; --r)
        if (modScores::iHarmonicScores(t, r) < s) p = r;
    if (p < 0) return;
    for (int i = 9; i > p; --i) {
        modScores::iHarmonicScores(t, i) = modScores::iHarmonicScores(t, i - 1);
        modScores::iHarmonicLevels(t, i) = modScores::iHarmonicLevels(t, i - 1);
        modScores::sHarmonicDates(t, i) = modScores::sHarmonicDates(t, i - 1);
        modScores::sHarmonicScores(t, i) = modScores::sHarmonicScores(t, i - 1);
    }
    modScores::iHarmonicScores(t, p) = s;
    modScores::iHarmonicLevels(t, p) = modVars::HarmonyGameLevel;
    modScores::sHarmonicDates(t, p) = date;
    modScores::sHarmonicScores(t, p) = name;
    // A file that cannot be written leaves the entry in the tables for the rest of the run;
    // the window writes them again when it closes.
    saves::Moment m(saves::kHighScoreLost);
    m.progress(modInputOutput::IOHarmonicScores(true));
}

void dlgHarmonicScoreNew::Event_CloseRequest() { cmdOK_Action(); }

/*
 * Shows which chords were answered in place of the current chord, reading the counts from the
 * statistics window. A fixed table makes the first entry, the rule, the captions, the chord's own
 * tile and OK. Each opening then resizes the window to the number of entries, adds and places the
 * further ones, and lays out the bottom row last, since that measures from the new size. OK,
 * Return and a close request all leave through backToStats.
 */
#include "chord/dlgChordConfusions.h"
#include "chord/ChordStatsRules.h"
#include "chord/frmChordStats.h"
#include "platform/DesignTable.h"
#include "platform/Format.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"

namespace {

using Win = dlgChordConfusions;
enum class Events { None, OK };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// The designed texts of the counts and shares are placeholders; the opening replaces them.
// clang-format off
const Row kDesign[] = {
    {NAMED(cnvOK1), .geometry = {91, 180, 58, 58}, .picture = &imgCheckUp, .events = Events::OK},
    {NAMED(cnvNowTile), .geometry = {27, 189, 46, 46}, .picture = &imgTileBlank},
    {NAMED(cnvGuess), .index = 0, .geometry = {20, 20, 46, 46}, .picture = &imgTileBlank},
    {NAMED(lblGuessNum), .index = 0, .geometry = {70, 25, 50, 20}, .text = "99.9%", .font = "Arial Black", .textSize = 12},
    {NAMED(lblGuessPer), .index = 0, .geometry = {70, 45, 50, 20}, .text = "10000", .font = "Arial Black", .textSize = 12},
    {NAMED(sepSeppy), .geometry = {10, 165, 170, 4}},
    {NAMED(lblPlayed), .geometry = {17, 170, 76, 20}, .text = "Instead of:", .font = "Arial Black", .textSize = 12},
    {NAMED(lblAnswered), .geometry = {10, 0, 110, 20}, .text = "You Answered:", .font = "Arial Black", .textSize = 12},
};
// clang-format on

#undef NAMED

// Only the OK row carries an event, so no other row is given mouse handlers here.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    if (e == Events::OK) b.mouse(&Win::cnvOK1_MouseDown, &Win::cnvOK1_MouseUp);
}

} // namespace

void dlgChordConfusions::Layout() {
    setTitle(QStringLiteral("Chord Confusions"));
    setSize(188, 239);
    frame = plat::Frame::MovableModal;
    MenuBarVisible = false;
}

void dlgChordConfusions::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgChordConfusions::Event_Open() {
    setBackColor(modVars::BC);

    // The pointer is tested because the statistics may not exist: the chord is then 0 and row
    // stays all zeros.
    const frmChordStats* stats = frmChordStats::existing();
    const int c = stats ? stats->CurrentChord : 0;
    cnvNowTile->Backdrop = frmChordStats::ChordTile(c);
    std::array<int, chordstats::kChords> row{};
    // ChordConfusions only reaches as far as the last calculation's range, so a chord beyond it
    // keeps the zeros instead of reading past the end.
    if (stats && c >= 0 && c < int(stats->ChordConfusions.size())) row = stats->ChordConfusions[size_t(c)];
    const std::vector<chordstats::Confusion> list = chordstats::confusionList(row);
    // Only listed entries are summed, so each share below is a part of these confusions, not of
    // all answers.
    int total = 0;
    for (const auto& e : list) total += e.count;
    const int n = int(list.size());

    const chordstats::ConfusionLayout size = chordstats::confusionLayout(n);
    setSize(size.width, size.height);
    sepSeppy->Width = size.width - 20;
    // The design already made member 0: three entries add members 1 and 2, a single entry adds
    // none.
    for (int i = 1; i < n; ++i) {
        cnvGuess.New(this);
        lblGuessPer.New(this);
        lblGuessNum.New(this);
    }
    for (int i = 0; i < n; ++i) {
        const chordstats::Place tile = chordstats::guessTilePlace(i), count = chordstats::guessCountPlace(i),
                                share = chordstats::guessSharePlace(i);
        cnvGuess(i)->Left = tile.left;
        cnvGuess(i)->Top = tile.top;
        lblGuessNum(i)->Left = count.left;
        lblGuessNum(i)->Top = count.top;
        lblGuessPer(i)->Left = share.left;
        lblGuessPer(i)->Top = share.top;
        cnvGuess(i)->Backdrop = frmChordStats::ChordTile(list[size_t(i)].chord);
        lblGuessNum(i)->Text = QString::number(list[size_t(i)].count);
        // The cast prevents a whole-number division: 3 of 12 gives 0.25, shown as 25.0%, not 0.
        // With an empty list the loop does not run, so a total of 0 is not divided by.
        lblGuessPer(i)->Text = plat::Format(double(list[size_t(i)].count) / total, QStringLiteral("#.0%"));
    }
    // With no entry (a chord confused with none) the designed entry shows nothing.
    cnvGuess(0)->Visible = lblGuessNum(0)->Visible = lblGuessPer(0)->Visible = n > 0;
    placeBottomRow();
}

// The chord's own tile and OK centred along the bottom edge, the rule and caption above them.
void dlgChordConfusions::placeBottomRow() {
    // OK is 58 high, so it ends exactly on the bottom edge.
    const int y = Height() - 58;
    cnvOK1->Top = y;
    sepSeppy->Top = y - 15;
    cnvNowTile->Top = y + 10;
    lblPlayed->Top = y - 10;
    // In a window 188 wide this is 94 - 59 = 35 (119 / 2 drops the half): the caption starts at
    // 35, the tile spans 45 to 91 and OK 106 to 164.
    const int x = Width() / 2 - (cnvOK1->Width + cnvNowTile->Width + 15) / 2;
    lblPlayed->Left = x;
    cnvNowTile->Left = x + 10;
    cnvOK1->Left = x + cnvNowTile->Width + 25;
}

void dlgChordConfusions::backToStats() {
    frmChordStats::instance()->Show();
    Close();
}

bool dlgChordConfusions::cnvOK1_MouseDown(int, int) { return design::pressCheckButton(cnvOK1); }

void dlgChordConfusions::cnvOK1_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK1, x, y)) backToStats();
}

bool dlgChordConfusions::Event_KeyDown(const QString& key) {
    if (key == plat::Chr(13)) backToStats();
    return false;
}

void dlgChordConfusions::Event_CloseRequest() { backToStats(); }

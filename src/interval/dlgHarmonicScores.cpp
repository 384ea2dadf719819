/*
 * Builds the high-score window from rows made in code and fills it once, at opening. The four
 * columns differ only in member, left edge and width, so makeTable generates them through cell,
 * and CreateControls turns the rows into labels. Event_Open then copies the current game type's
 * table into them. Nothing refreshes the labels later, which is why OpenAfresh replaces a window
 * that is already open.
 */
#include "interval/dlgHarmonicScores.h"
#include "interval/HarmonicRules.h"
#include "platform/DesignTable.h"
#include "platform/Format.h"
#include "shared/modScores.h"
#include "shared/modVars.h"

namespace {

using Win = dlgHarmonicScores;
enum class Events { None, OK };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

constexpr int kRanks = 10;

// The rank's cell of a column: Arial 12 from the left, one row every 25 pixels.
Row cell(Row r, int rank, int left, int width) {
    // The rank is both the control's index and its place down the window: rank 0 starts at y 94
    // and rank 9 at 94 + 225 = 319, which ends at 339 and clears the OK button at 370.
    r.index = rank;
    r.geometry = {left, 94 + 25 * rank, width, 20};
    r.font = "Arial";
    r.textSize = 12;
    r.align = plat::Align::Left;
    return r;
}

// The heading and its rule, the columns of dates, levels, names and scores, then OK.
using Table = plat::DesignRows<Row, 2 + 4 * kRanks + 1>;

// The row count in Table's type has to follow what is added here: heading and rule, four columns
// of ten, and OK make 43.
Table makeTable() {
    Table t;
    t.add({NAMED(txtGame), .index = 0, .geometry = {20, 14, 318, 51}, .font = "Arial Black", .textSize = 36,
           .align = plat::Align::Center});
    t.add({NAMED(linLevel), .geometry = {20, 61, 317, 2}});
    for (int i = 0; i < kRanks; ++i) t.add(cell({NAMED(txtDate)}, i, 20, 80));
    for (int i = 0; i < kRanks; ++i) t.add(cell({NAMED(txtLevel)}, i, 106, 30));
    for (int i = 0; i < kRanks; ++i) t.add(cell({NAMED(txtName)}, i, 136, 130));
    for (int i = 0; i < kRanks; ++i) t.add(cell({NAMED(txtScore)}, i, 275, 62));
    t.add({NAMED(cmdOK), .geometry = {145, 370, 69, 20}, .events = Events::OK, .text = "OK", .isDefault = true,
           .isCancel = true});
    return t;
}

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    if (e == Events::OK) b.action(&Win::cmdOK_Action);
}

} // namespace

dlgHarmonicScores* dlgHarmonicScores::OpenAfresh() {
    // The old window goes before instance() is asked, so that a new one opens and reads the tables
    // again.
    if (dlgHarmonicScores* old = existing()) old->Close();
    dlgHarmonicScores* d = instance();
    d->Show();
    return d;
}

void dlgHarmonicScores::Layout() {
    setTitle(QString::fromLatin1(harmonic::kGameName) + QStringLiteral(" High Scores"));
    setSize(359, 411);
    frame = plat::Frame::MovableModal;
    MinimizeButton = true;
    HasBackColor = true;
    BackColor = QColor(99, 165, 226);
}

void dlgHarmonicScores::CreateControls() {
    // Made at the first opening and shared by later windows, as the rows hold no scores.
    static const Table kTable = makeTable();
    plat::buildDesign(*this, kTable, bindEvents);
}

void dlgHarmonicScores::Event_Open() {
    const int t = modVars::HarmonyGameType;
    // Anything but the listening game reads as the second table, as the score file keeps two.
    const int table = t == 0 ? 0 : 1;
    txtGame(0)->Text = t == 0 ? QStringLiteral("Listening") : QStringLiteral("Singing");
    for (int i = 0; i < kRanks; ++i) {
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

/*
 * Builds the progress window and turns an amount of work done into the width of its bar. The bar's
 * designed width of 77 lasts only until a caller sets another.
 */
#include "chord/dlgChordStatsLoading.h"
#include "chord/ChordStatsRules.h"
#include "platform/DesignTable.h"
#include "shared/modVars.h"

namespace {

using Win = dlgChordStatsLoading;
using Row = plat::DesignRow<Win>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    {NAMED(lblAnswered), .geometry = {10, 8, 183, 20}, .text = "Now Calculating Statistics:", .font = "Arial Black", .textSize = 12},
    {NAMED(recProgress), .geometry = {10, 40, 77, 32}, .fill = qRgb(0, 128, 128), .borderWidth = 0},
};
// clang-format on

#undef NAMED

} // namespace

void dlgChordStatsLoading::Layout() {
    setTitle(QStringLiteral("Loading Stats"));
    setSize(301, 92);
    frame = plat::Frame::Document;
    MenuBarVisible = false;
    // Comes after setSize because centring depends on the window's size.
    centerOnScreen();
}

void dlgChordStatsLoading::CreateControls() { plat::buildDesign(*this, kDesign); }

void dlgChordStatsLoading::Event_Open() { setBackColor(modVars::BC); }

// With the designed left edge of 10 this is 301 - 10 - 10 = 281; half the work then gives a bar of
// 140.
int dlgChordStatsLoading::fullWidth() const { return Width() - 10 - recProgress->Left; }

void dlgChordStatsLoading::setProgress(qint64 done, qint64 total) {
    recProgress->Width = chordstats::progressWidth(fullWidth(), done, total);
}

// The street statistics dialog's construction: its attributes and its 27 designed controls as
// rows, in creation order (a later control lies above an earlier one). The bars and their value
// labels stand at full height until the opening draws them; bars 3 and 2 stand in the third
// and fourth columns, under the captions "All errors" and "Correct".
#include "platform/DesignTable.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include "street/StrollwayRules.h"
#include "street/dlgStrollwayStats.h"

namespace {

using Win = dlgStrollwayStats;
enum class Events { None, Day, Arrow, Cancel };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

constexpr const char* kAB = "Arial Black";
// Bars at full height fill the space between the two dividing lines: 147 is the lower edge of
// recDiv(1), 145 + 2, and 147 + 200 = 347 is the top of recDiv(0). PitchStatCalc hands that top to
// statBar, so moving the line means adjusting these too.
constexpr int kBarTop = 147, kBarHeight = 200, kBarWidth = 71;
constexpr int kColumn[] = {64, 155, 292, 383}; // lefts, left to right
// Bar numbers follow the order of the shares in PitchStatCalc, not the screen. Bar 2 goes to
// column 3, left 383, and bar 3 to column 2, left 292.
constexpr int kBarColumn[] = {0, 1, 3, 2};     // the column of bar 0..3

struct BarColours {
    QRgb fill, topLeft, bottomRight;
};
// Indexed by bar number, not by column: the green third entry stands under "Correct", the red
// fourth under "All errors".
constexpr BarColours kBarColours[] = {
    {qRgb(128, 0, 64), qRgb(255, 145, 200), qRgb(81, 0, 40)},
    {qRgb(128, 0, 255), qRgb(192, 130, 255), qRgb(61, 0, 121)},
    {qRgb(0, 213, 53), qRgb(145, 255, 172), qRgb(0, 106, 27)},
    {qRgb(213, 0, 0), qRgb(255, 149, 149), qRgb(132, 0, 0)},
};

Row bar(int i) {
    return {NAMED(recStat),
            .index = i,
            .geometry = {kColumn[kBarColumn[i]], kBarTop, kBarWidth, kBarHeight},
            .fill = kBarColours[i].fill,
            .topLeft = kBarColours[i].topLeft,
            .bottomRight = kBarColours[i].bottomRight,
            .borderWidth = 4};
}
// Uses the same column lookup as bar(), because PitchStatCalc later changes only the label's text
// and top; the left set here is final.
Row value(int i) {
    return {NAMED(lblStat),
            .index = i,
            .geometry = {kColumn[kBarColumn[i]], 123, kBarWidth, 20},
            .text = "100%",
            .font = kAB,
            .textSize = 12,
            .align = plat::Align::Center};
}
// Unlike bar() and value(), takes i as the column itself. Caption 2 therefore belongs to bar 3,
// and caption 3 to bar 2.
Row caption(int i, const char* text) {
    return {NAMED(lblStatTag),
            .index = i,
            .geometry = {kColumn[i], 351, kBarWidth, 20},
            .text = text,
            .font = kAB,
            .textSize = 12,
            .align = plat::Align::Center};
}
// Hidden picture holders for the arrow buttons, in pairs: arrow k shows store 2 * k at rest and 2
// * k + 1 while pressed. The right arrow, 1, uses stores 2 and 3, so the index order must hold.
Row arrowStore(int i, int left, int top, plat::PictureFn picture) {
    return {NAMED(welArrow), .index = i, .geometry = {left, top, 32, 32}, .picture = picture, .visible = false};
}
Row bigLabel(Row r) {
    r.font = kAB;
    r.textSize = 18;
    r.align = plat::Align::Center;
    return r;
}

// The order of the rows decides stacking, and the index decides which control the code reaches, so
// rows may stand out of index order. The last caption is written out in full because it spans the
// first two columns, which caption() cannot do.
const Row kDesign[] = {
    {NAMED(recDiv), .index = 1, .geometry = {20, 145, 463, 2}, .fill = qRgb(255, 255, 255), .borderWidth = 0},
    {NAMED(lstDait), .index = 0, .geometry = {20, 24, 98, 20}, .events = Events::Day},
    {NAMED(lstDait), .index = 1, .geometry = {20, 69, 98, 20}, .events = Events::Day},
    {NAMED(cnvEgg), .geometry = {185, 19, 40, 60}, .picture = &imgEgg00Up},
    arrowStore(0, 604, 203, &imgArrowLeftYUp),
    arrowStore(1, 603, 170, &imgArrowLeftYDn),
    arrowStore(2, 661, 203, &imgArrowRightYUp),
    arrowStore(3, 661, 170, &imgArrowRightYDn),
    {NAMED(cnvArrow), .index = 0, .geometry = {155, 78, 42, 26}, .picture = &imgArrowLeftYUp, .events = Events::Arrow},
    {NAMED(cnvArrow), .index = 1, .geometry = {208, 78, 42, 26}, .picture = &imgArrowRightYUp, .events = Events::Arrow},
    {NAMED(cnvCancel), .geometry = {438, 24, 40, 60}, .picture = &imgEggOff, .events = Events::Cancel},
    bar(3),
    value(0),
    {NAMED(recDiv), .index = 0, .geometry = {20, 347, 463, 2}, .fill = qRgb(0, 0, 0), .borderWidth = 0},
    caption(0, "No target"),
    bar(1),
    value(1),
    caption(1, "Had target"),
    bar(0),
    value(3),
    caption(2, "All errors"),
    bar(2),
    value(2),
    caption(3, "Correct"),
    bigLabel({NAMED(lblGameQtyTag), .geometry = {261, 29, 152, 26}, .text = "Eggs colored"}),
    bigLabel({NAMED(lblGameQty), .geometry = {261, 58, 152, 26}, .text = "9999"}),
    {NAMED(lblStatTag), .index = 4, .geometry = {64, 370, 161, 20}, .text = "Percent correct", .font = kAB,
     .textSize = 12, .align = plat::Align::Center},
};

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    // The handler is bound from creation on, before the pop-ups have rows. PitchStatInit keeps
    // bSwapper false while it fills them, so that a change in between does not recalculate.
    case Events::Day: b.change(&Win::lstDait_Change); break;
    case Events::Arrow: b.mouse(&Win::cnvArrow_MouseDown, &Win::cnvArrow_MouseUp); break;
    case Events::Cancel: b.mouse(&Win::cnvCancel_MouseDown, &Win::cnvCancel_MouseUp); break;
    }
}

} // namespace

// The width of 503 leaves the arrow stores, at 603 and beyond, outside the window as well as
// hidden.
void dlgStrollwayStats::Layout() {
    strollway::layoutStreetDialog(*this, QString::fromLatin1(strollway::kGameName) + QStringLiteral(" Statistics"), 503,
                                  401);
}

void dlgStrollwayStats::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

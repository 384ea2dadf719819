// The pitch statistics' construction: its attributes and its 218 designed controls as rows, in
// creation order (a later control lies above an earlier one). The bars, eggs and dividers are
// designed below the window's bottom edge or hidden, so none shows until the chart is drawn;
// the radio buttons' Action is bound after the designed selection is applied.
#include "eggs/PaintRules.h"
#include "eggs/dlgPaintStats.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

namespace {

using Win = dlgPaintStats;
// Names the handler set a row asks for; bindEvents holds the matching case for each tag.
enum class Events { None, Size, OK, Arrow, Display };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// The size of Table, which must agree with what makeTable adds: 180 bars, 12 eggs, 11 dividers and
// 15 single rows. Adding or dropping a row there means changing it here.
constexpr int kControls = 218;
constexpr int kBars = pstats::kPitches;
constexpr int kEggs = 12, kDividers = 11;
const char* const kFont = "Arial Black";

// A bar's designed place, in columns of 20 running down and (from the third) back up.
plat::Geometry barPlace(int i) {
    // Column 0 and the odd columns run down, the even ones from 2 on run up. Bar 45 has c = 2 and
    // r = 5, so its left is 53 + 40 = 93 and its top 986 + 20 * (2 - 5) = 926.
    const int c = i / 20, r = i % 20;
    const int top = c == 0 || c % 2 == 1 ? 606 + 20 * (c + r) : 986 + 20 * (c - r);
    return {53 + 20 * c, top, 4, 100};
}

// Unlike the eggs, a bar is not designed invisible: only its place below the window keeps it out
// of sight until it is drawn.
Row bar(int i) {
    return {NAMED(recPitch),
            .index = i,
            .geometry = barPlace(i),
            .fill = qRgb(255, 255, 0),
            .topLeft = qRgb(128, 255, 255),
            .bottomRight = qRgb(0, 64, 128),
            .borderWidth = 1};
}

// Takes its place from the caller because egg 0 does not lie on the diagonal of the other eleven.
Row egg(int n, int left, int top) {
    return {NAMED(cnvEggz), .index = n, .geometry = {left, top, 22, 29}, .picture = &imgPEgg00, .visible = false};
}

// Keeps the four buttons on one set of handlers. Each place passed in ends at 124, such as 51 + 73
// for button 2, so they stand level on the upper axis line.
Row sizeButton(int i, plat::Geometry g, plat::PictureFn picture) {
    return {NAMED(cnvSnap), .index = i, .geometry = g, .picture = picture, .events = Events::Size};
}

using Table = plat::DesignRows<Row, kControls>;

Table makeTable() {
    Table t;
    // Added first, so it lies beneath all the bars; the other three size buttons come after the
    // dividers and lie above them.
    t.add(sizeButton(0, {395, 95, 14, 29}, &imgPntScr0));
    // The bars precede the axis lines, so a bar that reaches an axis is covered by it.
    for (int i = 0; i < kBars; ++i) t.add(bar(i));
    t.add({NAMED(sepAxis), .index = 0, .geometry = {27, 446, 720, 4}});
    t.add({NAMED(sepAxis), .index = 1, .geometry = {27, 122, 720, 4}});
    t.add({NAMED(cnvOK), .geometry = {676, 26, 58, 58}, .picture = &imgCheckUp, .events = Events::OK});
    for (int n = 1; n < kEggs; ++n) t.add(egg(n, 287 + 20 * n, 662 + 20 * n));
    t.add(egg(0, 280, 661));
    for (int n = 0; n < kDividers; ++n)
        t.add({NAMED(recDiv), .index = n, .geometry = {487 + 20 * n, 625 + 20 * n, 4, 100}, .fill = qRgb(192, 192, 192),
               .borderWidth = 0});
    // The designed captions, 100% and 0%, fit the Percent Correct button, which is the one
    // designed as selected.
    t.add({NAMED(lblAxis), .index = 1, .geometry = {19, 102, 130, 24}, .text = "100%", .font = kFont, .textSize = 14,
           .align = plat::Align::Left});
    t.add({NAMED(lblAxis), .index = 0, .geometry = {19, 451, 130, 24}, .text = "0%", .font = kFont, .textSize = 14,
           .align = plat::Align::Left});
    t.add(sizeButton(3, {586, 27, 44, 97}, &imgPntScrBk3));
    t.add(sizeButton(2, {511, 51, 33, 73}, &imgPntScrBk2));
    t.add(sizeButton(1, {450, 82, 20, 42}, &imgPntScrBk1));
    // Added ahead of the caption and the arrows, which name it as their parent.
    t.add({NAMED(recLvlBox), .geometry = {27, 15, 170, 75}, .fill = qRgb(87, 151, 184), .topLeft = qRgb(25, 81, 127),
           .bottomRight = qRgb(204, 232, 255), .borderWidth = 4});
    t.add({NAMED(lblLevel), .geometry = {39, 19, 146, 35}, .parent = {"recLvlBox"}, .text = "Level 11", .font = kFont,
           .textSize = 24, .align = plat::Align::Center});
    t.add({NAMED(cnvArr), .index = 1, .geometry = {118, 55, 41, 25}, .picture = &imgCArrowRtUp, .parent = {"recLvlBox"},
           .events = Events::Arrow});
    t.add({NAMED(cnvArr), .index = 0, .geometry = {62, 55, 41, 25}, .picture = &imgCArrowLtUp, .parent = {"recLvlBox"},
           .events = Events::Arrow});
    t.add({NAMED(optDisplay), .index = 1, .geometry = {233, 30, 168, 20}, .events = Events::Display,
           .text = "Percent Correct", .font = kFont, .textSize = 14, .value = true});
    t.add({NAMED(optDisplay), .index = 0, .geometry = {233, 55, 168, 20}, .events = Events::Display,
           .text = "Pitches Played", .font = kFont, .textSize = 14});
    return t;
}

#undef NAMED

// Runs on a row's tag alone; a row tagged None gets no handlers.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::Size:
        b.mouseEnter(&Win::cnvSnap_MouseEnter);
        b.mouseExit(&Win::cnvSnap_MouseExit);
        b.mouse(&Win::cnvSnap_MouseDown, &Win::cnvSnap_MouseUp);
        break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Arrow:
        b.mouseDown(&Win::cnvArr_MouseDown);
        b.mouseExit(&Win::cnvArr_MouseExit);
        b.mouseUp(&Win::cnvArr_MouseUp);
        break;
    case Events::Display: b.action(&Win::optDisplay_Action); break;
    }
}

} // namespace

// The height matters to the table: the highest parked control is bar 0 with its top at 606, so a
// window taller than that would show bars before any chart is drawn.
void dlgPaintStats::Layout() {
    setTitle(QString::fromLatin1(paint::kGameName) + QStringLiteral(" Pitch Statistics"));
    setSize(775, 500);
    frame = plat::Frame::Document;
    standsIn = true; // over its game each time, until the player moves it
    MenuBarVisible = false;
}

void dlgPaintStats::CreateControls() {
    // Built on the first call and then shared by every later window of this class. That works
    // because the rows depend on no particular window: they hold members, constants and the
    // addresses of picture functions.
    static const Table kTable = makeTable();
    plat::buildDesign(*this, kTable, bindEvents);
}

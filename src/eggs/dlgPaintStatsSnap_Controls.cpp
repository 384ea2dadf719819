// The level-up statistics window's construction: its attributes and its 172 designed controls
// in creation order, which is also the stacking order (a later control lies above an earlier
// one). The chart's pools (60 dots, 59 segments, the three total dots and their two segments)
// and the egg row are designed below the window's bottom edge; the chart places them. The
// pools come in runs, so segments 0..23 lie beneath every dot and 24..58 above them.
#include "eggs/PaintRules.h"
#include "eggs/dlgPaintStatsSnap.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

// Fixes the window's size and colours, then builds its controls from tables of rows, each holding
// the member it fills, its index, its designed look and place, and an Events tag. The pools' rows
// are worked out from an index by dot, segment, egg and divider and strung together by run; the
// other rows are written out. CreateControls hands the tables in turn to buildDesign, with
// bindEvents to turn a row's tag into handlers. The order of those calls, and of the rows inside a
// table, decides which control covers which.
void dlgPaintStatsSnap::Layout() {
    setTitle(QString::fromLatin1(paint::kGameName) + QStringLiteral(" Level-Up Statistics"));
    setSize(775, 500);
    frame = plat::Frame::Document;
    standsIn = true; // over its game each time, until the player moves it
    MenuBarVisible = false;
    HasBackColor = true;
    // The same colour as kBlue, which fills the level box, so that box stands out by its border
    // alone; change the two together.
    BackColor = QColor(87, 151, 184);
}

namespace {

using Win = dlgPaintStatsSnap;
// Tags a row with the set of handlers it needs, so the tables stay plain data. None is the zero
// value, and a new tag needs its case in bindEvents.
enum class Events { None, View, Size, OK, Arrow };
using Row = plat::DesignRow<Win, Events>;
// Opens a row with the member it fills. The fields after it are designated initialisers, so they
// must follow the order in which DesignRow declares them.
#define NAMED(member) PLAT_MEMBER(Row, member)

constexpr QRgb kEdge = qRgb(25, 81, 127), kLight = qRgb(204, 232, 255);
constexpr QRgb kGreen = qRgb(0, 255, 0), kYellow = qRgb(255, 255, 0), kRed = qRgb(255, 0, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0), kGrey = qRgb(192, 192, 192), kBlue = qRgb(87, 151, 184);

// N must equal the number of rows written: the compiler refuses a surplus, but a shortfall would
// leave default rows at the end of the table.
template <int N>
struct Rows {
    Row rows[N];
};

// A run of members `from` to `to` (either way) of one pool, each made by `make`.
template <int From, int To, class Make>
constexpr auto run(Make make) {
    // Both ends count: run<59, 48> gives 59 - 48 + 1 = 12 rows, with dot 59 made first and dot 48
    // last.
    constexpr int n = (From > To ? From - To : To - From) + 1;
    Rows<n> r{};
    for (int k = 0; k < n; ++k) r.rows[k] = make(From > To ? From - k : From + k);
    return r;
}

// The dots lie in five columns of twelve, 20 px apart, some columns counting upwards.
constexpr Row dot(int i) {
    struct Column {
        int first, left, top, step;
    };
    constexpr Column cols[] = {
        {0, 5, 573, 20}, {12, 25, 593, 20}, {24, 45, 833, -20}, {36, 83, 653, 20}, {48, 63, 853, -20}};
    // Dot 30 falls in column 30 / 12 = 2, whose first is 24, so its top is 833 - 20 * 6 = 713. The
    // tops run from 573 to 873, all below the 500 px window.
    const Column& c = cols[i / 12];
    return {NAMED(dotD),    .index = i,      .geometry = {c.left, c.top + c.step * (i - c.first), 6, 6},
            .color = kEdge, .fill = kYellow, .borderWidth = 1};
}

constexpr Row segment(int i) {
    struct Column {
        int first, x1, y1;
    };
    constexpr Column cols[] = {{0, 3, 890}, {12, 115, 910}, {24, 11, 1172}, {36, 123, 1192}, {48, 239, 1204}};
    const Column& c = cols[std::min(i / 12, 4)];
    // Segment 30 belongs to the column starting at 24, so it begins at (11, 1172 + 20 * 6 = 1292)
    // and ends at (111, 1342).
    const int y1 = c.y1 + 20 * (i - c.first);
    return {NAMED(linDot), .index = i, .color = kBlack, .line = {c.x1, y1, c.x1 + 100, y1 + 50, 3}};
}

constexpr Row egg(int i) {
    // Egg 0 stands off the diagonal of the others, which the formula would put at (287, 662); egg
    // 1 is at (307, 682).
    const plat::Geometry g =
        i == 0 ? plat::Geometry{280, 661, 22, 29} : plat::Geometry{287 + 20 * i, 662 + 20 * i, 22, 29};
    return {NAMED(cnvEggz), .index = i, .geometry = g, .picture = &imgPEgg00, .visible = false};
}

constexpr Row divider(int i) {
    return {NAMED(recDiv), .index = i, .geometry = {487 + 20 * i, 625 + 20 * i, 4, 100}, .fill = kGrey,
            .borderWidth = 0};
}

// The index ties a control to its slot in the pool and the row's position only sets the stacking,
// so indexes may come in any order. The third view button is in kTotalDots, made after dots 35 to
// 0.
const Rows<10> kViewsAndLegend = {{
    {NAMED(optCum), .index = 1, .geometry = {215, 42, 184, 20}, .events = Events::View, .text = "View by category",
     .font = "Arial Black", .textSize = 14},
    {NAMED(optCum), .index = 0, .geometry = {215, 17, 158, 20}, .events = Events::View, .text = "Total Small",
     .font = "Arial Black", .textSize = 14, .value = true},
    {NAMED(dotLeg), .index = 2, .geometry = {557, 84, 15, 15}, .color = kEdge, .fill = kRed, .borderWidth = 2},
    {NAMED(dotLeg), .index = 0, .geometry = {557, 34, 15, 15}, .color = kEdge, .fill = kGreen, .borderWidth = 2},
    {NAMED(lblLeg), .index = 0, .geometry = {580, 32, 112, 20}, .text = "Category center", .align = plat::Align::Left},
    {NAMED(lblLeg), .index = 1, .geometry = {580, 57, 112, 20}, .text = "Within-category", .align = plat::Align::Left},
    {NAMED(lblLeg), .index = 2, .geometry = {580, 82, 112, 20}, .text = "Cross-category", .align = plat::Align::Left},
    {NAMED(dotLeg), .index = 1, .geometry = {557, 59, 15, 15}, .color = kEdge, .fill = kYellow, .borderWidth = 2},
    {NAMED(linCum), .index = 0, .color = kBlack, .line = {491, 1116, 591, 1166, 5}},
    {NAMED(linCum), .index = 1, .color = kBlack, .line = {511, 1136, 611, 1186, 5}},
}};

// The four size buttons differ in height but share a bottom edge at 124 (95 + 29 here, 27 + 97 for
// button 3), the middle of the upper axis line at 122 to 126. A resized picture needs its top
// moved to match.
const Rows<4> kFrame = {{
    {NAMED(cnvSnap), .index = 0, .geometry = {367, 95, 14, 29}, .picture = &imgPntScr0, .events = Events::Size},
    {NAMED(sepAxis), .index = 0, .geometry = {27, 446, 720, 4}},
    {NAMED(sepAxis), .index = 1, .geometry = {27, 122, 720, 4}},
    {NAMED(cnvOK), .geometry = {693, 31, 58, 58}, .picture = &imgCheckUp, .events = Events::OK},
}};

// The level box comes before the three rows that name it as parent. Their places are still counted
// from the window: the caption spans 39 to 185, 12 px inside the box's 27 to 197 on either side.
// linZero lies at 286, halfway between the middles of the axis lines, (124 + 448) / 2, so moving
// an axis line means moving it too.
const Rows<11> kLevelBox = {{
    {NAMED(lblAxis), .index = 1, .geometry = {11, 102, 130, 24}, .text = "3.2", .font = "Arial Black", .textSize = 14,
     .align = plat::Align::Left},
    {NAMED(lblAxis), .index = 2, .geometry = {11, 274, 24, 24}, .text = "d'", .font = "Arial Black", .textSize = 14,
     .italic = true, .align = plat::Align::Left},
    {NAMED(cnvSnap), .index = 3, .geometry = {481, 27, 44, 97}, .picture = &imgPntScrBk3, .events = Events::Size},
    {NAMED(cnvSnap), .index = 2, .geometry = {432, 51, 33, 73}, .picture = &imgPntScrBk2, .events = Events::Size},
    {NAMED(cnvSnap), .index = 1, .geometry = {396, 82, 20, 42}, .picture = &imgPntScrBk1, .events = Events::Size},
    {NAMED(recLvlBox), .geometry = {27, 15, 170, 75}, .fill = kBlue, .topLeft = kEdge, .bottomRight = kLight,
     .borderWidth = 4},
    {NAMED(lblLevel), .geometry = {39, 19, 146, 35}, .parent = {"recLvlBox"}, .text = "Level 11", .font = "Arial Black",
     .textSize = 24, .align = plat::Align::Center},
    {NAMED(cnvArr), .index = 1, .geometry = {123, 55, 41, 25}, .picture = &imgCArrowRtUp, .parent = {"recLvlBox"},
     .events = Events::Arrow},
    {NAMED(cnvArr), .index = 0, .geometry = {58, 55, 41, 25}, .picture = &imgCArrowLtUp, .parent = {"recLvlBox"},
     .events = Events::Arrow},
    {NAMED(linZero), .color = kEdge, .line = {50, 286, 747, 286, 1}},
    {NAMED(lblAxis), .index = 0, .geometry = {11, 447, 130, 24}, .text = "-3.2", .font = "Arial Black", .textSize = 14,
     .align = plat::Align::Left},
}};

// The total dots take their fills by index from the same colours as dotLeg: 0 green, 1 yellow, 2
// red. Recolour both, or the legend no longer matches the chart. Made from 2 to 0, so the green
// one lies on top where they overlap.
const Rows<5> kTotalDots = {{
    {NAMED(dotCum), .index = 2, .geometry = {531, 1068, 20, 20}, .color = kEdge, .fill = kRed, .borderWidth = 4},
    {NAMED(dotCum), .index = 1, .geometry = {511, 1048, 20, 20}, .color = kEdge, .fill = kYellow, .borderWidth = 4},
    {NAMED(dotCum), .index = 0, .geometry = {491, 1028, 20, 20}, .color = kEdge, .fill = kGreen, .borderWidth = 4},
    {NAMED(lblAxis), .index = 3, .geometry = {27, 274, 14, 24}, .text = "0", .font = "Arial Black", .textSize = 14,
     .align = plat::Align::Right},
    {NAMED(optCum), .index = 2, .geometry = {215, 67, 184, 20}, .events = Events::View, .text = "View by range",
     .font = "Arial Black", .textSize = 14},
}};

#undef NAMED

constexpr auto kSegmentsBelow = run<0, 23>(segment);
constexpr auto kEggsAfterTheFirst = run<1, 11>(egg);
// Has a run of its own so that egg 0 can be made after eggs 1 to 11 and lie above them.
constexpr auto kFirstEgg = run<0, 0>(egg);
constexpr auto kDividers = run<0, 10>(divider);
// Counting down makes the lower index the later control: where dots 3 and 4 overlap, 3 covers 4.
// Dots 36 to 47 count up, so there the higher index covers the lower.
constexpr auto kDotsDown = run<35, 0>(dot);
constexpr auto kDotsUp = run<36, 47>(dot);
constexpr auto kLastDotsDown = run<59, 48>(dot);
constexpr auto kSegmentsAbove = run<24, 58>(segment);

// Has no default case, so a compiler can warn when a new tag is left unhandled.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::View: b.action(&Win::optCum_Action); break;
    case Events::Size:
        b.mouse(&Win::cnvSnap_MouseDown, &Win::cnvSnap_MouseUp);
        b.mouseEnter(&Win::cnvSnap_MouseEnter);
        b.mouseExit(&Win::cnvSnap_MouseExit);
        break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Arrow:
        b.mouse(&Win::cnvArr_MouseDown, &Win::cnvArr_MouseUp);
        b.mouseExit(&Win::cnvArr_MouseExit);
        break;
    }
}

} // namespace

// The twelve tables add up to the full set: 10 + 24 + 4 + 11 + 1 + 11 + 11 + 36 + 5 + 12 + 12 + 35
// = 172. Moving a call changes what covers what, even though every control keeps its place.
void dlgPaintStatsSnap::CreateControls() {
    plat::buildDesign(*this, kViewsAndLegend.rows, bindEvents);
    plat::buildDesign(*this, kSegmentsBelow.rows, bindEvents);
    plat::buildDesign(*this, kFrame.rows, bindEvents);
    plat::buildDesign(*this, kEggsAfterTheFirst.rows, bindEvents);
    plat::buildDesign(*this, kFirstEgg.rows, bindEvents);
    plat::buildDesign(*this, kDividers.rows, bindEvents);
    plat::buildDesign(*this, kLevelBox.rows, bindEvents);
    plat::buildDesign(*this, kDotsDown.rows, bindEvents);
    plat::buildDesign(*this, kTotalDots.rows, bindEvents);
    plat::buildDesign(*this, kDotsUp.rows, bindEvents);
    plat::buildDesign(*this, kLastDotsDown.rows, bindEvents);
    plat::buildDesign(*this, kSegmentsAbove.rows, bindEvents);
}

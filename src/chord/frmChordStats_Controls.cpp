// The statistics window's construction: its attributes and its 46 designed controls as rows,
// in creation order (a later control lies above an earlier one). The six bar arrays have one
// designed member each, hidden: the "Total" bar's segments and the design of every bar added
// at run time. Labels that draw their background take the window's colour when it opens.
#include "chord/ChordRules.h"
#include "chord/frmChordStats.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

namespace {

using Win = frmChordStats;
// The six entries from Correct to Wrong must stay together and in response-code order, because
// segment() reaches them by adding a code to Correct. A new event belongs before or after that
// run, never inside it, and needs its own case in bindEvents.
enum class Events {
    None,
    DateBound,
    Correct,
    Chroma,
    Height,
    Structure,
    HSCombo,
    Wrong,
    OK,
    Sample,
    BarWidth,
    ShowCorrect,
    Arrow,
    Export
};
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// Must equal the rows makeTable adds: 28 single ones and 18 from the three loops over the six
// codes. Change it together with any row added or removed there.
constexpr int kControls = 46;
const char* const kHeavy = "Arial Black";
constexpr QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

// The response codes' colours, in code order: bars and legend swatches alike.
constexpr QRgb kCodeColours[chordstats::kCodes] = {qRgb(0, 255, 0),   qRgb(128, 0, 255), qRgb(255, 255, 0),
                                                   qRgb(255, 128, 0), qRgb(0, 128, 64),  qRgb(255, 128, 255)};
// The legend line, one column per code.
constexpr int kLegendLefts[chordstats::kCodes] = {44, 155, 265, 369, 489, 628};
constexpr int kLegendWidths[chordstats::kCodes] = {88, 83, 77, 97, 121, 67};
// Each swatch is 18 wide and ends 4 to 6 pixels before its caption: the first covers 20 to 38 and
// its caption starts at 44. Moving a column means changing this array and kLegendLefts together.
constexpr int kSwatchLefts[chordstats::kCodes] = {20, 133, 243, 347, 467, 606};

// Completes a row that arrives with only its member named. The code picks both the colour and the
// handlers, so a bar part cannot be coloured as one answer and react as another; top and height
// are the design values only.
Row segment(Row r, int code, int top, int height) {
    r.index = 0;
    r.geometry = {20, top, 25, height};
    r.visible = false;
    r.fill = kCodeColours[code];
    r.topLeft = kWhite;
    r.bottomRight = kBlack;
    r.borderWidth = 1;
    // Correct has the value 2, so code 2 gives 4, which is Height. The cast is unchecked: a code
    // outside the run would silently pick an unrelated event.
    r.events = Events(int(Events::Correct) + code);
    return r;
}

// The array index is the code plus 6, so the swatches occupy recLegend 6 to 11. Code that looks a
// swatch up by response code has to add the same 6.
Row swatch(int code) {
    return {NAMED(recLegend),
            .index = code + 6,
            .geometry = {kSwatchLefts[code], 446, 18, 30},
            .fill = kCodeColours[code],
            .topLeft = kWhite,
            .bottomRight = kBlack,
            .borderWidth = 2};
}

Row heavyLabel(Row r, plat::Geometry g, const char* text) {
    r.geometry = g;
    r.text = text;
    r.font = kHeavy;
    r.textSize = 14;
    return r;
}

using Table = plat::DesignRows<Row, kControls>;

Table makeTable() {
    Table t;
    t.add(heavyLabel({NAMED(lblHighestScoreText)}, {178, 41, 117, 20}, "Highest Score"));
    t.add(heavyLabel({NAMED(lblHighestScore)}, {331, 41, 73, 20}, "0"));
    t.add(heavyLabel({NAMED(lblDistanceText)}, {178, 71, 147, 20}, "Distance Traveled"));
    t.add(heavyLabel({NAMED(lblDistance)}, {331, 71, 73, 20}, "0"));
    // Index 0 is the start of the range and 1 its end, 32 pixels lower (tops 15 and 47).
    // drpDateBound_Change relies on this numbering to decide which pop-up follows the other.
    auto dateBound = [&](int i) {
        t.add({NAMED(drpDateBound), .index = i, .geometry = {64, 15 + 32 * i, 102, 20}, .events = Events::DateBound});
    };
    auto from = [&](int i, const char* text) {
        t.add({NAMED(lblFrom), .index = i, .geometry = {20, 15 + 32 * i, 44, 20}, .text = text, .font = kHeavy,
               .textSize = 12, .transparent = false});
    };
    dateBound(0);
    from(0, "From");
    from(1, "To");
    dateBound(1);
    t.add({NAMED(sepAxis), .index = 0, .geometry = {20, 411, 735, 4}});
    t.add(segment({NAMED(recCorrect)}, chordstats::Exact, 324, 56));
    t.add({NAMED(sepAxis), .index = 1, .geometry = {20, 103, 735, 4}});
    t.add(segment({NAMED(recChroma)}, chordstats::ChromaOnly, 289, 38));
    t.add(segment({NAMED(recHeight)}, chordstats::HeightOnly, 252, 38));
    t.add(segment({NAMED(recStructure)}, chordstats::StructureOnly, 211, 38));
    t.add(segment({NAMED(recWrong)}, chordstats::NoMatch, 137, 38));
    t.add({NAMED(lblChord), .geometry = {4, 417, 60, 17}, .text = "Total", .font = "Arial", .textSize = 10,
           .align = plat::Align::Center, .transparent = false});
    t.add({NAMED(cnvOK), .geometry = {716, 429, 58, 58}, .picture = &imgCheckUp, .events = Events::OK});
    t.add(heavyLabel({NAMED(lblNumGamesText)}, {178, 11, 141, 20}, "Number of Games"));
    t.add(heavyLabel({NAMED(lblNumGames)}, {331, 11, 58, 20}, "0"));
    t.add(segment({NAMED(recHSCombo)}, chordstats::HeightAndStructure, 172, 38));
    for (int k = 0; k < chordstats::kCodes; ++k)
        t.add({NAMED(lblLegend), .index = k, .geometry = {kLegendLefts[k], 444, kLegendWidths[k], 20},
               .text = chordstats::kLegendCaptions[k], .font = kHeavy, .textSize = 12, .transparent = false});
    // Code 5 is created before code 4. Position, colour and index all come from the code and not
    // from the place in this list, and the swatches do not overlap, so only the creation order
    // differs.
    for (int k : {0, 1, 2, 3, 5, 4}) t.add(swatch(k));
    // The text is a placeholder that ShowPercents overwrites when the window opens. These labels
    // start at 460 while the captions above end at 464, so being created later puts them on top in
    // the shared 4 pixels.
    for (int k = 0; k < chordstats::kCodes; ++k)
        t.add({NAMED(lblStat), .index = k, .geometry = {kLegendLefts[k], 460, 88, 20}, .text = "99.99%",
               .font = "Arial", .textSize = 11, .bold = true, .align = plat::Align::Center, .transparent = false});
    // Starts blank, matching the "Total" bar the window opens on. ShowChordID swaps in a chord's
    // tile, and a press is accepted only while such a bar is shown.
    t.add({NAMED(cnvSample), .geometry = {411, 21, 46, 46}, .picture = &imgTileBlank, .events = Events::Sample});
    t.add(heavyLabel({NAMED(lblBarWidth)}, {505, 12, 85, 20}, "Bars"));
    t.add({NAMED(optBarWidth), .index = 0, .geometry = {505, 32, 104, 20}, .events = Events::BarWidth,
           .text = "Proportional", .font = kHeavy, .textSize = 12, .value = true});
    t.add({NAMED(optBarWidth), .index = 1, .geometry = {505, 51, 104, 20}, .events = Events::BarWidth, .text = "Fixed",
           .font = kHeavy, .textSize = 12});
    // Starts checked, and ShowPercents reads this value for the legend texts, so the design value
    // decides what the first display contains.
    t.add({NAMED(chkShowCorrect), .geometry = {636, 32, 116, 20}, .events = Events::ShowCorrect, .text = "Show exact",
           .font = kHeavy, .textSize = 12, .value = true});
    // Both arrows start with their off picture, which is also their disabled state:
    // cnvArrow_MouseDown compares the picture and refuses the press. showArrows replaces it once
    // the range is known. The index doubles as the direction handed to StatPeriodChange, 0 being
    // back.
    t.add({NAMED(cnvArrow), .index = 0, .geometry = {64, 77, 41, 25}, .picture = &imgCArrowLtOff,
           .events = Events::Arrow});
    t.add({NAMED(cnvArrow), .index = 1, .geometry = {117, 77, 41, 25}, .picture = &imgCArrowRtOff,
           .events = Events::Arrow});
    t.add({NAMED(cmdExport), .geometry = {636, 64, 101, 22}, .events = Events::Export, .text = "Export Stats"});
    return t;
}

#undef NAMED

// Entering and pressing need only the bar number, so all codes share those handlers. The release
// handler is instantiated per code, which tells it the segment's array without a lookup at run
// time.
template <int Code>
void segmentEvents(plat::DesignBinder<Win>& b) {
    b.mouseEnter(&Win::recSegment_MouseEnter);
    b.mouse(&Win::recSegment_MouseDown, &Win::recSegment_MouseUp<Code>);
}

// Turns a row's event tag into handler connections; buildDesign receives it as a callback. Rows
// without a tag carry None and connect nothing.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::DateBound: b.change(&Win::drpDateBound_Change); break;
    case Events::Correct: segmentEvents<chordstats::Exact>(b); break;
    case Events::Chroma: segmentEvents<chordstats::ChromaOnly>(b); break;
    case Events::Height: segmentEvents<chordstats::HeightOnly>(b); break;
    case Events::Structure: segmentEvents<chordstats::StructureOnly>(b); break;
    case Events::HSCombo: segmentEvents<chordstats::HeightAndStructure>(b); break;
    case Events::Wrong: segmentEvents<chordstats::NoMatch>(b); break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Sample: b.mouse(&Win::cnvSample_MouseDown, &Win::cnvSample_MouseUp); break;
    case Events::BarWidth: b.action(&Win::optBarWidth_Action); break;
    case Events::ShowCorrect: b.action(&Win::chkShowCorrect_Action); break;
    case Events::Arrow: b.mouse(&Win::cnvArrow_MouseDown, &Win::cnvArrow_MouseUp); break;
    case Events::Export: b.action(&Win::cmdExport_Action); break;
    }
}

} // namespace

void frmChordStats::Layout() {
    setTitle(QString::fromLatin1(chord::kGameName) + QStringLiteral(" Statistics"));
    setSize(775, 484);
    frame = plat::Frame::MovableModal;
    MenuBarVisible = false;
}

void frmChordStats::CreateControls() {
    // Built once, on the first opening, and reused by every later window. It can be shared because
    // the window to fill is passed separately as *this.
    static const Table kTable = makeTable();
    plat::buildDesign(*this, kTable, bindEvents);
}

// Returns the window's own array by reference, so changes made through it reach the real bars.
// Besides NoMatch, any unknown code also ends up at recWrong instead of failing.
plat::ControlArray<plat::Rectangle>& frmChordStats::segments(int code) {
    switch (code) {
    case chordstats::Exact: return recCorrect;
    case chordstats::ChromaOnly: return recChroma;
    case chordstats::HeightOnly: return recHeight;
    case chordstats::StructureOnly: return recStructure;
    case chordstats::HeightAndStructure: return recHSCombo;
    default: return recWrong;
    }
}

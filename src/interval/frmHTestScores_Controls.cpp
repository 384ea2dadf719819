// The results window's construction: its attributes and its 72 designed controls as rows in
// the order of their creation, which is also their stacking order: the bars lie on the grid
// lines and the scale labels on the grid lines' left ends. Bar, tile and caption of interval
// class i stand in column (i + 1) mod 12, so the octave is at the left; the bars are black for
// the black keys of a keyboard from C sharp up to C.
#include "interval/HarmonicRules.h"
#include "interval/frmHTestScores.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

namespace {

using Win = frmHTestScores;
// Marks which handler a row needs, so that the table stays plain data and bindEvents does the
// connecting. The date drop-down is the one control here with a handler. Another would need a
// value here, the mark on its row and a case in bindEvents.
enum class Events { None, PostDate };
using Row = plat::DesignRow<Win, Events>;
// Rows that share a member are told apart by their index, not by their place in the table: the
// linLine rows run from 3 down to 0, and the captions start at 2. Bars and tiles are indexed by
// interval class, but a caption's index is its column. Bar 4 at x 438 and tile 4 at x 437
// therefore belong with caption 5, "P4", at x 432, and bar 11 belongs with caption 0, "P8".
// ChangeFormTitle passes the caption's index to DegreeLabel, so renumbering captions to match the
// bars would shift every name by one column.
#define NAMED(member) PLAT_MEMBER(Row, member)

// White serves the grid lines, the white-key bars and the upper left edge of every bar; black
// serves the black-key bars and every lower right edge. The paired edges make the bars look raised
// and keep a white bar's outline visible. The two base lines name no colour of their own.
constexpr QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

// clang-format off
const Row kDesign[] = {
    {NAMED(txtTitle), .index = 0, .geometry = {12, 14, 148, 68}, .text = "Initial Benchmark", .font = "Arial Black", .textSize = 22, .align = plat::Align::Center, .multiline = true},
    {NAMED(txtTitle), .index = 1, .geometry = {12, 341, 154, 53}, .text = "Other Benchmarks", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center, .multiline = true},
    {NAMED(drpPostDate), .geometry = {33, 401, 106, 20}, .events = Events::PostDate, .textSize = 12},
    {NAMED(txtNoteName), .index = 2, .geometry = {306, 268, 40, 20}, .text = "M2", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 3, .geometry = {346, 268, 44, 20}, .text = "m3", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 4, .geometry = {390, 268, 40, 20}, .text = "M3", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 5, .geometry = {432, 268, 40, 20}, .text = "P4", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 6, .geometry = {475, 268, 40, 20}, .text = "TT", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 7, .geometry = {516, 268, 40, 20}, .text = "P5", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 8, .geometry = {558, 268, 40, 20}, .text = "m6", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 9, .geometry = {600, 268, 40, 20}, .text = "M6", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 10, .geometry = {643, 268, 40, 20}, .text = "m7", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 11, .geometry = {684, 268, 40, 20}, .text = "M7", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 0, .geometry = {222, 268, 40, 20}, .text = "P8", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(txtNoteName), .index = 1, .geometry = {264, 268, 40, 20}, .text = "m2", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(linBot), .index = 0, .line = {171, 226, 729, 226, 1}},
    {NAMED(linBot), .index = 1, .line = {171, 499, 729, 499, 1}},
    {NAMED(linLine), .index = 3, .color = kWhite, .line = {189, 173, 729, 173, 1}},
    {NAMED(linLine), .index = 2, .color = kWhite, .line = {189, 120, 729, 120, 1}},
    {NAMED(linLine), .index = 1, .color = kWhite, .line = {189, 67, 729, 67, 1}},
    {NAMED(linLine), .index = 0, .color = kWhite, .line = {189, 14, 729, 14, 1}},
    {NAMED(linPost), .index = 3, .color = kWhite, .line = {189, 447, 729, 447, 1}},
    {NAMED(linPost), .index = 2, .color = kWhite, .line = {189, 394, 729, 394, 1}},
    {NAMED(linPost), .index = 1, .color = kWhite, .line = {189, 341, 729, 341, 1}},
    {NAMED(linPost), .index = 0, .color = kWhite, .line = {189, 288, 729, 288, 1}},
    {NAMED(txtScaleTop), .index = 1, .geometry = {178, 67, 30, 20}, .text = "20", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScaleTop), .index = 0, .geometry = {178, 14, 30, 20}, .text = "40", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScaleBot), .index = 3, .geometry = {178, 447, 30, 20}, .text = "10", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScaleBot), .index = 2, .geometry = {178, 394, 30, 20}, .text = "20", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScaleBot), .index = 1, .geometry = {178, 341, 30, 20}, .text = "30", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScaleBot), .index = 0, .geometry = {178, 288, 30, 20}, .text = "40", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtPretestDate), .geometry = {14, 81, 140, 31}, .text = "Dait", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(recBotBar), .index = 0, .geometry = {270, 288, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 1, .geometry = {312, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 2, .geometry = {354, 288, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 3, .geometry = {396, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 4, .geometry = {438, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 5, .geometry = {480, 288, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 6, .geometry = {522, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 7, .geometry = {564, 288, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 8, .geometry = {606, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 9, .geometry = {648, 288, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 10, .geometry = {690, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recBotBar), .index = 11, .geometry = {228, 288, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 0, .geometry = {270, 14, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 1, .geometry = {312, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 2, .geometry = {354, 14, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 3, .geometry = {396, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 4, .geometry = {438, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 5, .geometry = {480, 14, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 6, .geometry = {522, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 7, .geometry = {564, 14, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 8, .geometry = {606, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 9, .geometry = {648, 14, 30, 212}, .fill = kBlack, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 10, .geometry = {690, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(recPreBar), .index = 11, .geometry = {228, 14, 30, 212}, .fill = kWhite, .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 3},
    {NAMED(cnvLabels), .index = 0, .geometry = {269, 235, 32, 32}, .picture = &imgInt00},
    {NAMED(cnvLabels), .index = 1, .geometry = {311, 235, 32, 32}, .picture = &imgInt01},
    {NAMED(cnvLabels), .index = 2, .geometry = {353, 235, 32, 32}, .picture = &imgInt02},
    {NAMED(cnvLabels), .index = 3, .geometry = {395, 235, 32, 32}, .picture = &imgInt03},
    {NAMED(cnvLabels), .index = 4, .geometry = {437, 235, 32, 32}, .picture = &imgInt04},
    {NAMED(cnvLabels), .index = 5, .geometry = {479, 235, 32, 32}, .picture = &imgInt05},
    {NAMED(cnvLabels), .index = 6, .geometry = {521, 235, 32, 32}, .picture = &imgInt06},
    {NAMED(cnvLabels), .index = 7, .geometry = {563, 235, 32, 32}, .picture = &imgInt07},
    {NAMED(cnvLabels), .index = 8, .geometry = {605, 235, 32, 32}, .picture = &imgInt08},
    {NAMED(cnvLabels), .index = 9, .geometry = {647, 235, 32, 32}, .picture = &imgInt09},
    {NAMED(cnvLabels), .index = 10, .geometry = {689, 235, 32, 32}, .picture = &imgInt10},
    {NAMED(cnvLabels), .index = 11, .geometry = {227, 235, 32, 32}, .picture = &imgInt11},
    {NAMED(txtTitle), .index = 2, .geometry = {16, 440, 88, 51}, .text = "Number of Games Played at Benchmark", .font = "Arial", .textSize = 12, .align = plat::Align::Left, .multiline = true},
    {NAMED(txtGamesPlayed), .geometry = {106, 438, 48, 44}, .text = "0", .font = "Arial Black", .textSize = 24, .align = plat::Align::Right},
    {NAMED(txtScaleTop), .index = 2, .geometry = {178, 120, 30, 20}, .text = "20", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScaleTop), .index = 3, .geometry = {178, 173, 30, 20}, .text = "20", .textSize = 12, .align = plat::Align::Left},
};
// clang-format on

#undef NAMED

// Receives the mark of a row and connects the matching handler of the window through the binder.
// It works on member functions, so one table and one function serve each window that is built.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    // Labels, lines, bars and tiles end up here. Naming the case instead of using a default lets a
    // compiler warn when a new value of Events is left unhandled.
    case Events::None: break;
    // The drawing depends on this binding, not just the player's choice of date: FillDropDown
    // selects the latest date in code and relies on Change to reach ResizeBars. Without it, a kind
    // with two or more benchmarks would keep the bars of the view before.
    case Events::PostDate: b.change(&Win::drpPostDate_Change); break;
    }
}

} // namespace

void frmHTestScores::Layout() {
    // The ticks for Snapshot and Cumulative live in this bar, and mark() asks mnuHTestScores() for
    // it again at each use. Both calls must therefore reach the same bar, or the ticks that steer
    // the drawing would not be the ones on show.
    installMenuBar(mnuHTestScores());
    // Leaves a margin around the charts: the grid lines end at x 729 and the lower bars at y 500.
    // Widening a chart or adding a column means checking this size too.
    setSize(750, 520);
    frame = plat::Frame::Document;
    standsIn = true; // over the benchmark window each time, until the player moves it
    // Holds until ChangeFormTitle adds the name of the kind on show. It stays if the opening finds
    // no benchmark, because ChangeReportType then returns before it reaches the title.
    setTitle(QString::fromLatin1(harmonic::kGameName) + QStringLiteral(" Results"));
    MinimizeButton = true;
    HasBackColor = true;
    // A starting colour only: Event_Open replaces it with modVars::BC.
    BackColor = QColor(58, 160, 238);
}

// The controls must exist before Event_Open, which fills and moves them. Much of what the rows say
// is a starting state: scale numbers, captions, the first date and the games number are replaced,
// and the bars get a new Top and Height at each drawing. Left edges and widths stay as designed,
// with bars 42 pixels apart: column 0 at 228, column 1 at 270. ResizeBars stands the bars on the
// Y1 of the two linBot lines, so moving a base line moves its bars, but its grid lines and scale
// labels must be moved by hand. The upper grid has a line every 53 pixels, from 14 to the base at
// 226.
void frmHTestScores::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

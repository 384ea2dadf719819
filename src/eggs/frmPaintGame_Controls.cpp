// The egg-dyeing window's construction: its attributes and its designed controls as data, in
// creation order, which is also the stacking order (a later control lies above an earlier
// one). The eggs made during play are copies of egg 0's row with its bindings, on top of all.
#include "eggs/frmPaintGame.h"
#include "eggs/mnuPaintGame.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

namespace {

using Win = frmPaintGame;

// The handlers a control reports to.
enum class Events { None, Start, Egg, Vat };
using Row = plat::DesignRow<Win, Events>;

// Every row of the table opens with this macro, and it is undefined straight after the table so
// the short name stays local to it. The fields after it are designated initialisers, which C++
// requires in the order the row type declares them: a new field goes in its declared place, as
// index comes before geometry and picture before events. A field left out keeps its default, so
// the timer rows simply carry no geometry.
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    // _CreateControls0
    {NAMED(lblInstruxP), .geometry = {565, 61, 190, 177}, .text = "Click START to begin a new game.", .font = "Arial Black", .textSize = 18, .align = plat::Align::Left, .multiline = true},
    {NAMED(cnvMultShelf), .geometry = {16, 98, 282, 47}, .picture = &imgMultShelf},
    {NAMED(cnvChicken), .geometry = {319, 16, 122, 191}, .picture = &imgChicken},
    {NAMED(cnvStart), .geometry = {445, 60, 91, 53}, .picture = &imgPokeFinger, .events = Events::Start},
    {NAMED(lblStart), .geometry = {441, 28, 100, 30}, .text = "START", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblNewEggs), .geometry = {365, 10, 67, 30}, .visible = false, .text = "576", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(cnvSlider), .geometry = {578, 505, 390, 40}, .picture = &imgConveyor1},
    {NAMED(cnvCartonOpen), .geometry = {600, 417, 155, 99}, .picture = &imgEggCartonOpen, .visible = false},
    {NAMED(welVat), .index = 0, .geometry = {106, 657, 42, 50}, .picture = &imgVat0000},
    {NAMED(welVat), .index = 1, .geometry = {106, 681, 42, 50}, .picture = &imgVat0001},
    {NAMED(welVat), .index = 100, .geometry = {149, 657, 42, 50}, .picture = &imgVat0100},
    {NAMED(welVat), .index = 101, .geometry = {149, 695, 42, 50}, .picture = &imgVat0101},
    {NAMED(welVat), .index = 102, .geometry = {149, 719, 42, 50}, .picture = &imgVat0102},
    {NAMED(welVat), .index = 200, .geometry = {196, 657, 42, 50}, .picture = &imgVat0200},
    {NAMED(welVat), .index = 201, .geometry = {196, 675, 42, 50}, .picture = &imgVat0201},
    {NAMED(welVat), .index = 202, .geometry = {196, 695, 42, 50}, .picture = &imgVat0202},
    {NAMED(welVat), .index = 203, .geometry = {196, 719, 42, 50}, .picture = &imgVat0203},
    {NAMED(welVat), .index = 300, .geometry = {240, 657, 42, 50}, .picture = &imgVat0300},
    {NAMED(welVat), .index = 301, .geometry = {240, 675, 42, 50}, .picture = &imgVat0301},
    {NAMED(welVat), .index = 302, .geometry = {240, 695, 42, 50}, .picture = &imgVat0302},
    {NAMED(welVat), .index = 303, .geometry = {240, 712, 42, 50}, .picture = &imgVat0303},
    {NAMED(welVat), .index = 304, .geometry = {240, 728, 42, 50}, .picture = &imgVat0304},
    {NAMED(welVat), .index = 400, .geometry = {286, 657, 42, 50}, .picture = &imgVat0400},
    {NAMED(welVat), .index = 401, .geometry = {286, 677, 42, 50}, .picture = &imgVat0401},
    {NAMED(welVat), .index = 402, .geometry = {286, 697, 42, 50}, .picture = &imgVat0402},
    {NAMED(welVat), .index = 403, .geometry = {286, 717, 42, 50}, .picture = &imgVat0403},
    {NAMED(welVat), .index = 404, .geometry = {286, 737, 42, 50}, .picture = &imgVat0404},
    {NAMED(welVat), .index = 405, .geometry = {286, 757, 42, 50}, .picture = &imgVat0405},
    {NAMED(welVat), .index = 500, .geometry = {329, 657, 42, 50}, .picture = &imgVat0500},
    // _CreateControls1
    {NAMED(welVat), .index = 501, .geometry = {329, 677, 42, 50}, .picture = &imgVat0501},
    {NAMED(welVat), .index = 502, .geometry = {329, 697, 42, 50}, .picture = &imgVat0502},
    {NAMED(welVat), .index = 503, .geometry = {329, 717, 42, 50}, .picture = &imgVat0503},
    {NAMED(welVat), .index = 504, .geometry = {329, 737, 42, 50}, .picture = &imgVat0504},
    {NAMED(welVat), .index = 505, .geometry = {329, 757, 42, 50}, .picture = &imgVat0505},
    {NAMED(welVat), .index = 506, .geometry = {329, 777, 42, 50}, .picture = &imgVat0506},
    {NAMED(welVat), .index = 600, .geometry = {372, 657, 42, 50}, .picture = &imgVat0600},
    {NAMED(welVat), .index = 601, .geometry = {372, 677, 42, 50}, .picture = &imgVat0601},
    {NAMED(welVat), .index = 602, .geometry = {372, 697, 42, 50}, .picture = &imgVat0602},
    {NAMED(welVat), .index = 603, .geometry = {372, 717, 42, 50}, .picture = &imgVat0603},
    {NAMED(welVat), .index = 604, .geometry = {372, 737, 42, 50}, .picture = &imgVat0604},
    {NAMED(welVat), .index = 605, .geometry = {372, 757, 42, 50}, .picture = &imgVat0605},
    {NAMED(welVat), .index = 606, .geometry = {372, 777, 42, 50}, .picture = &imgVat0606},
    {NAMED(welVat), .index = 607, .geometry = {372, 797, 42, 50}, .picture = &imgVat0607},
    {NAMED(welVat), .index = 700, .geometry = {413, 657, 42, 50}, .picture = &imgVat0700},
    {NAMED(welVat), .index = 701, .geometry = {413, 677, 42, 50}, .picture = &imgVat0701},
    {NAMED(welVat), .index = 702, .geometry = {413, 697, 42, 50}, .picture = &imgVat0702},
    {NAMED(welVat), .index = 703, .geometry = {413, 719, 42, 50}, .picture = &imgVat0703},
    {NAMED(welVat), .index = 704, .geometry = {413, 737, 42, 50}, .picture = &imgVat0704},
    {NAMED(welVat), .index = 705, .geometry = {413, 757, 42, 50}, .picture = &imgVat0705},
    {NAMED(welVat), .index = 706, .geometry = {413, 777, 42, 50}, .picture = &imgVat0706},
    {NAMED(welVat), .index = 707, .geometry = {413, 797, 42, 50}, .picture = &imgVat0707},
    {NAMED(welVat), .index = 708, .geometry = {413, 817, 42, 50}, .picture = &imgVat0708},
    {NAMED(welVat), .index = 800, .geometry = {458, 657, 42, 50}, .picture = &imgVat0800},
    {NAMED(welVat), .index = 801, .geometry = {458, 677, 42, 50}, .picture = &imgVat0801},
    {NAMED(welVat), .index = 802, .geometry = {458, 697, 42, 50}, .picture = &imgVat0802},
    {NAMED(welVat), .index = 803, .geometry = {458, 717, 42, 50}, .picture = &imgVat0803},
    {NAMED(welVat), .index = 804, .geometry = {458, 737, 42, 50}, .picture = &imgVat0804},
    {NAMED(welVat), .index = 805, .geometry = {458, 757, 42, 50}, .picture = &imgVat0805},
    {NAMED(welVat), .index = 806, .geometry = {458, 777, 42, 50}, .picture = &imgVat0806},
    // _CreateControls2
    {NAMED(welVat), .index = 807, .geometry = {458, 797, 42, 50}, .picture = &imgVat0807},
    {NAMED(welVat), .index = 808, .geometry = {458, 817, 42, 50}, .picture = &imgVat0808},
    {NAMED(welVat), .index = 809, .geometry = {458, 837, 42, 50}, .picture = &imgVat0809},
    {NAMED(welVat), .index = 900, .geometry = {499, 657, 42, 50}, .picture = &imgVat0900},
    {NAMED(welVat), .index = 901, .geometry = {499, 677, 42, 50}, .picture = &imgVat0901},
    {NAMED(welVat), .index = 902, .geometry = {499, 697, 42, 50}, .picture = &imgVat0902},
    {NAMED(welVat), .index = 903, .geometry = {499, 717, 42, 50}, .picture = &imgVat0903},
    {NAMED(welVat), .index = 904, .geometry = {499, 737, 42, 50}, .picture = &imgVat0904},
    {NAMED(welVat), .index = 905, .geometry = {499, 757, 42, 50}, .picture = &imgVat0905},
    {NAMED(welVat), .index = 906, .geometry = {499, 777, 42, 50}, .picture = &imgVat0906},
    {NAMED(welVat), .index = 907, .geometry = {499, 797, 42, 50}, .picture = &imgVat0907},
    {NAMED(welVat), .index = 908, .geometry = {499, 817, 42, 50}, .picture = &imgVat0908},
    {NAMED(welVat), .index = 909, .geometry = {499, 837, 42, 50}, .picture = &imgVat0909},
    {NAMED(welVat), .index = 910, .geometry = {499, 857, 42, 50}, .picture = &imgVat0910},
    {NAMED(welVat), .index = 1000, .geometry = {543, 657, 42, 50}, .picture = &imgVat1000},
    {NAMED(welVat), .index = 1001, .geometry = {543, 677, 42, 50}, .picture = &imgVat1001},
    {NAMED(welVat), .index = 1002, .geometry = {543, 697, 42, 50}, .picture = &imgVat1002},
    {NAMED(welVat), .index = 1003, .geometry = {543, 717, 42, 50}, .picture = &imgVat1003},
    {NAMED(welVat), .index = 1004, .geometry = {543, 737, 42, 50}, .picture = &imgVat1004},
    {NAMED(welVat), .index = 1005, .geometry = {543, 757, 42, 50}, .picture = &imgVat1005},
    {NAMED(welVat), .index = 1006, .geometry = {543, 777, 42, 50}, .picture = &imgVat1006},
    {NAMED(welVat), .index = 1007, .geometry = {543, 797, 42, 50}, .picture = &imgVat1007},
    {NAMED(welVat), .index = 1008, .geometry = {543, 817, 42, 50}, .picture = &imgVat1008},
    {NAMED(welVat), .index = 1009, .geometry = {543, 837, 42, 50}, .picture = &imgVat1009},
    {NAMED(welVat), .index = 1010, .geometry = {543, 857, 42, 50}, .picture = &imgVat1010},
    {NAMED(welVat), .index = 1011, .geometry = {543, 877, 42, 50}, .picture = &imgVat1011},
    {NAMED(tmrEggMove), .period = 10, .action = &Win::tmrEggMove_Action},
    {NAMED(cnvEggBack), .index = 1, .geometry = {628, 743, 20, 26}, .picture = &imgPBEgg01, .visible = false},
    {NAMED(cnvEggBack), .index = 2, .geometry = {628, 768, 20, 26}, .picture = &imgPBEgg01, .visible = false},
    {NAMED(cnvEggBack), .index = 3, .geometry = {628, 797, 20, 26}, .picture = &imgPBEgg01, .visible = false},
    // _CreateControls3
    {NAMED(cnvEggBack), .index = 4, .geometry = {628, 817, 20, 26}, .picture = &imgPBEgg01, .visible = false},
    {NAMED(cnvEggBack), .index = 5, .geometry = {628, 839, 20, 26}, .picture = &imgPBEgg01, .visible = false},
    {NAMED(cnvEggFront), .index = 5, .geometry = {708, 839, 20, 23}, .picture = &imgPFEgg01, .visible = false},
    {NAMED(cnvEggFront), .index = 4, .geometry = {708, 817, 20, 23}, .picture = &imgPFEgg01, .visible = false},
    {NAMED(cnvEggFront), .index = 3, .geometry = {710, 797, 20, 23}, .picture = &imgPFEgg01, .visible = false},
    {NAMED(cnvEggFront), .index = 2, .geometry = {708, 777, 20, 23}, .picture = &imgPFEgg01, .visible = false},
    {NAMED(cnvEggFront), .index = 1, .geometry = {708, 755, 20, 23}, .picture = &imgPFEgg01, .visible = false},
    {NAMED(cnvEggFront), .index = 0, .geometry = {708, 733, 20, 23}, .picture = &imgPFEgg01, .visible = false},
    {NAMED(cnvEggBack), .index = 0, .geometry = {628, 719, 20, 26}, .picture = &imgPBEgg01, .visible = false},
    {NAMED(cnvCartonClosed), .index = 0, .geometry = {218, 857, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonDrop), .geometry = {365, 574, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(lblTone), .geometry = {218, 574, 100, 20}, .visible = false, .text = "Untitled", .align = plat::Align::Left},
    {NAMED(cnvCartonClosed), .index = 1, .geometry = {238, 877, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 2, .geometry = {258, 897, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 3, .geometry = {278, 917, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 4, .geometry = {298, 937, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 5, .geometry = {318, 957, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 6, .geometry = {338, 977, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 7, .geometry = {358, 997, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 8, .geometry = {378, 1017, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(cnvCartonClosed), .index = 9, .geometry = {396, 1035, 155, 43}, .picture = &imgEggCartonClsd, .visible = false},
    {NAMED(tmrCartonSlide), .period = 60, .action = &Win::tmrCartonSlide_Action},
    {NAMED(tmrCartonDrop), .period = 20, .action = &Win::tmrCartonDrop_Action},
    {NAMED(tmrCartonBounce), .period = 20, .action = &Win::tmrCartonBounce_Action},
    {NAMED(welEgg), .index = 0, .geometry = {116, 935, 32, 32}, .picture = &imgPEgg00},
    {NAMED(welEgg), .index = 1, .geometry = {136, 955, 32, 32}, .picture = &imgPEgg01},
    {NAMED(welEgg), .index = 2, .geometry = {156, 975, 32, 32}, .picture = &imgPEgg02},
    {NAMED(welEgg), .index = 3, .geometry = {176, 995, 32, 32}, .picture = &imgPEgg03},
    {NAMED(welEgg), .index = 4, .geometry = {196, 1015, 32, 32}, .picture = &imgPEgg04},
    {NAMED(welEgg), .index = 5, .geometry = {216, 1035, 32, 32}, .picture = &imgPEgg05},
    // _CreateControls4
    {NAMED(welEgg), .index = 6, .geometry = {236, 1055, 32, 32}, .picture = &imgPEgg06},
    {NAMED(welEgg), .index = 7, .geometry = {256, 1075, 32, 32}, .picture = &imgPEgg07},
    {NAMED(welEgg), .index = 8, .geometry = {276, 1095, 32, 32}, .picture = &imgPEgg08},
    {NAMED(welEgg), .index = 9, .geometry = {296, 1115, 32, 32}, .picture = &imgPEgg09},
    {NAMED(welEgg), .index = 10, .geometry = {316, 1135, 32, 32}, .picture = &imgPEgg10},
    {NAMED(welEgg), .index = 11, .geometry = {336, 1155, 32, 32}, .picture = &imgPEgg11},
    {NAMED(welEgg), .index = 12, .geometry = {356, 1175, 32, 32}, .picture = &imgPEgg12},
    {NAMED(welEgg), .index = 13, .geometry = {376, 1195, 32, 32}, .picture = &imgPEgg13},
    {NAMED(welEgg), .index = 14, .geometry = {396, 1215, 32, 32}, .picture = &imgPEgg14},
    {NAMED(welEgg), .index = 15, .geometry = {416, 1235, 32, 32}, .picture = &imgPEgg15},
    {NAMED(recScore), .geometry = {61, 119, 194, 88}, .fill = qRgb(153, 209, 255), .topLeft = qRgb(204, 232, 255), .bottomRight = qRgb(25, 81, 127), .borderWidth = 4},
    {NAMED(lblTitle), .geometry = {84, 129, 51, 20}, .parent = {"recScore"}, .text = "Score", .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(Line2), .parent = {"recScore"}, .line = {84, 148, 231, 148, 1}},
    {NAMED(lblScore), .geometry = {85, 153, 148, 48}, .parent = {"recScore"}, .text = "0", .font = "Arial Black", .textSize = 32, .align = plat::Align::Right, .multiline = true},
    {NAMED(lblWinner), .geometry = {120, 288, 298, 58}, .visible = false, .text = "Well done!", .font = "Arial Black", .textSize = 36, .align = plat::Align::Center, .multiline = true},
    {NAMED(cnvEgg), .index = 0, .geometry = {760, 656, 22, 29}, .picture = &imgPEgg00, .visible = false, .events = Events::Egg},
    {NAMED(tmrFingerMove), .period = 50, .action = &Win::tmrFingerMove_Action},
    {NAMED(cnvMultTick), .index = 0, .geometry = {68, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 1, .geometry = {88, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 2, .geometry = {108, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 3, .geometry = {128, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 4, .geometry = {148, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 5, .geometry = {168, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 6, .geometry = {188, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 7, .geometry = {208, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 8, .geometry = {228, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 9, .geometry = {248, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(cnvMultTick), .index = 10, .geometry = {268, 61, 18, 38}, .picture = &imgMultCup},
    {NAMED(welMult), .index = 1, .geometry = {40, 1095, 48, 54}, .picture = &imgMult01},
    {NAMED(welMult), .index = 2, .geometry = {60, 1115, 48, 54}, .picture = &imgMult02},
    // _CreateControls5
    {NAMED(welMult), .index = 3, .geometry = {80, 1135, 48, 54}, .picture = &imgMult03},
    {NAMED(welMult), .index = 4, .geometry = {100, 1155, 48, 54}, .picture = &imgMult04},
    {NAMED(welMult), .index = 5, .geometry = {120, 1175, 48, 54}, .picture = &imgMult05},
    {NAMED(welMult), .index = 6, .geometry = {140, 1195, 48, 54}, .picture = &imgMult06},
    {NAMED(welMult), .index = 7, .geometry = {160, 1215, 48, 54}, .picture = &imgMult07},
    {NAMED(welMult), .index = 8, .geometry = {180, 1235, 48, 54}, .picture = &imgMult08},
    {NAMED(welMult), .index = 9, .geometry = {200, 1255, 48, 54}, .picture = &imgMult09},
    {NAMED(welMult), .index = 10, .geometry = {220, 1275, 48, 54}, .picture = &imgMult10},
    {NAMED(welMult), .index = 11, .geometry = {240, 1295, 48, 54}, .picture = &imgMult11},
    {NAMED(welMult), .index = 12, .geometry = {260, 1315, 48, 54}, .picture = &imgMult12},
    {NAMED(cnvMultEgg), .geometry = {29, 21, 37, 78}, .picture = &imgMult00},
    {NAMED(welMult), .index = 0, .geometry = {280, 1335, 48, 54}, .picture = &imgMult00},
    {NAMED(lblLevel), .geometry = {97, 15, 178, 32}, .text = "Level 1", .font = "Arial Black", .textSize = 32, .align = plat::Align::Center},
    {NAMED(cnvVat), .index = 11, .geometry = {6, 945, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 10, .geometry = {6, 913, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 9, .geometry = {6, 889, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 8, .geometry = {6, 855, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 7, .geometry = {6, 824, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 6, .geometry = {6, 795, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 5, .geometry = {6, 764, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 4, .geometry = {6, 744, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 3, .geometry = {6, 713, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 2, .geometry = {6, 684, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 1, .geometry = {6, 644, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(cnvVat), .index = 0, .geometry = {6, 613, 40, 99}, .picture = &imgVat0000, .events = Events::Vat},
    {NAMED(tmrInstrux), .period = 5000, .action = &Win::tmrInstrux_Action},
    {NAMED(cnvSpit), .geometry = {573, 0, 202, 52}, .picture = &imgCartonSpit},
    {NAMED(lblShorty), .index = 11, .geometry = {738, 1177, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 10, .geometry = {718, 1157, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 9, .geometry = {698, 1137, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    // _CreateControls6
    {NAMED(lblShorty), .index = 8, .geometry = {678, 1117, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 7, .geometry = {658, 1097, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 6, .geometry = {638, 1077, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 5, .geometry = {618, 1057, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 4, .geometry = {598, 1037, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 3, .geometry = {578, 1017, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 2, .geometry = {558, 997, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 1, .geometry = {538, 977, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblShorty), .index = 0, .geometry = {518, 957, 67, 20}, .visible = false, .text = "..", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
};
// clang-format on

#undef NAMED

// Turns the tag in a row's events field into handler registrations on the binder. It is passed to
// buildDesign together with the table, so the rows stay plain data and the member function
// pointers are gathered here. To give a control a new set of handlers, add an enumerator to
// Events, a case here and the tag in the row. Control arrays share handlers: the twelve cnvVat
// rows, index 0 to 11, all carry Events::Vat and so report to the same function.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    // The switch has no default on purpose of use: with each enumerator spelled out, a compiler
    // that warns about unhandled enumerators can point here when Events grows. A default would
    // silence that, and the new control would be drawn but answer to nothing.
    switch (e) {
    // None is the first enumerator and so has the value zero, the natural tag for a row that names
    // no events. Pictures, labels and the score box bind nothing here. The timers don't pass
    // through this function for their work either: their rows name the callback directly in the
    // action field.
    case Events::None: break;
    // Used by the cnvStart row alone. The START caption above it, lblStart, is a separate control
    // with no events tag, so a click on the caption does not reach these handlers through this
    // table.
    case Events::Start:
        b.mouse(&Win::cnvStart_MouseDown, &Win::cnvStart_MouseUp);
        b.mouseEnter(&Win::cnvStart_MouseEnter);
        b.mouseExit(&Win::cnvStart_MouseExit);
        // Both controls that register a down and up pair, the start picture and the egg, also
        // register a press-lost handler. Keep the three together when changing one: the up handler
        // and this one belong to the same press that the down handler began.
        b.pressLost(&Win::cnvStart_PressLost);
        break;
    // In the table only cnvEgg index 0 has this tag. EggMake gets further eggs from cnvEgg.New
    // when its loop index passes iEggsCreated, and those copies take over the bindings of egg 0,
    // so a handler added to this case reaches the whole field. Eggs outlive a game: a later
    // EggMake blanks and reuses those already created, so the bindings are made once per egg and
    // not once per game.
    case Events::Egg:
        b.mouse(&Win::cnvEgg_MouseDown, &Win::cnvEgg_MouseUp);
        // Eggs are the only controls here with a drag handler. GameStart sets iEggDrag and
        // iVatDrop to -1 before the eggs are made, so no egg or vat index is carried over from the
        // previous game, index 0 being a real egg and a real vat.
        b.mouseDrag(&Win::cnvEgg_MouseDrag);
        b.mouseEnter(&Win::cnvEgg_MouseEnter);
        b.mouseExit(&Win::cnvEgg_MouseExit);
        b.pressLost(&Win::cnvEgg_PressLost);
        break;
    // A vat binds the press alone, with no release, drag, hover or press-lost handler. Vats still
    // exist between games: VatHide moves them below the window instead of making them invisible,
    // and it is that position which keeps them out of reach of the mouse.
    case Events::Vat: b.mouseDown(&Win::cnvVat_MouseDown); break;
    }
}

} // namespace

// Sets the attributes of the window itself; the controls inside it come from CreateControls. The
// design table is laid out against the size given here, with geometry written as left, top, width,
// height in window coordinates. That holds for children of recScore too: lblTitle at top 129 would
// fall outside the box, which is 88 high, if it were measured from the box's own corner at 61,
// 119.
void frmPaintGame::Layout() {
    installMenuBar(mnuPaintGame());
    // Other numbers depend on this size. cnvSpit starts at 573 and is 202 wide, so it ends exactly
    // at the right edge, 775. Controls that only store pictures, such as welVat, welEgg and
    // welMult, are left visible but placed below 550. The highest visible control down there is
    // cnvVat 0 at top 613, so a window taller than that would start to show them. VatHide follows
    // the height by itself: with Height() at 550 it parks the vats at 750.
    setSize(775, 550);
    frame = plat::Frame::Document;
    // The same constant supplies the title of the restart question in GameRestart, so the window
    // and its box show one name. fromLatin1 turns each byte into one character, so the constant
    // has to stay within Latin-1; a UTF-8 accent would come out as two characters.
    setTitle(QString::fromLatin1(paint::kGameName));
    designedVisible = true;
    // Installing the menu bar above and showing it are separate settings, and this window uses
    // both. The state of the menus during play is kept up to date elsewhere, through refreshMenus,
    // which GameStart, GameEnd and GameLevelChange call.
    MenuBarVisible = true;
    MinimizeButton = false;
    // The flag and the colour below are set as a pair; change or remove them together. The three
    // numbers are red, green and blue from 0 to 255, and QColor makes the colour opaque when no
    // alpha is given.
    HasBackColor = true;
    BackColor = QColor(87, 151, 184);
}

// Must run before any code that touches the controls, such as GameStart. Indices in the table are
// an addressing scheme, not just labels: VatPop reads welVat(100 * level + v) for v from 0 to
// iVatQty, which is level + 1. Level 1 has iVatQty 2 and takes pictures 100, 101 and 102; level 10
// takes 1000 to 1011 and uses the last vat and key label, index 11. A further level would need
// more rows in all three arrays. Row order matters as well: lblShorty follows cnvVat because
// VatPlace lays each label over its vat.
void frmPaintGame::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

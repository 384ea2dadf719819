// The interval game window's construction: its attributes, and its designed controls as one
// table in creation order, which is also the stacking order (a later control lies above an
// earlier one). The platform's design builder makes them; this file keeps the rows and the
// switch from a row's event group to the window's handlers.
#include "interval/frmHarmonicGame.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"
#include <map>

namespace {

using Win = frmHarmonicGame;

// The handlers a canvas reports its presses to.
enum class Events { None, Switch, BoxMain, XMover, Label, LabelX };

using Row = plat::DesignRow<Win, Events>;

// Each row starts with this macro, which ties it to a window member and gives it the name that
// DesignedPeriod later reads as row.name. The index picks the element of a control array, while
// the row's place picks its layer, so the two may differ: welTilesOff 10 stands before 9, and
// cnvLabelX 0 and 1 come after the punch tube so that they lie above it. Do not sort rows by
// index. A parent is given as a string, so renaming recScore, for example, means changing that
// string in each of its child rows as well.
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    {NAMED(welTilesXOff), .index = 0, .geometry = {788, 195, 32, 32}, .picture = &imgInt00xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 1, .geometry = {824, 195, 32, 32}, .picture = &imgInt01xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 2, .geometry = {860, 195, 32, 32}, .picture = &imgInt02xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 3, .geometry = {894, 195, 32, 32}, .picture = &imgInt03xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 4, .geometry = {932, 195, 32, 32}, .picture = &imgInt04xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 5, .geometry = {968, 195, 32, 32}, .picture = &imgInt05xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 6, .geometry = {1004, 195, 32, 32}, .picture = &imgInt06xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 7, .geometry = {1038, 195, 32, 32}, .picture = &imgInt07xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 8, .geometry = {1074, 195, 32, 32}, .picture = &imgInt08xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 9, .geometry = {1110, 195, 32, 32}, .picture = &imgInt09xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 10, .geometry = {1144, 195, 32, 32}, .picture = &imgInt10xoff, .visible = false},
    {NAMED(welTilesXOff), .index = 11, .geometry = {1181, 195, 32, 32}, .picture = &imgInt11xoff, .visible = false},
    {NAMED(welTilesX), .index = 0, .geometry = {788, 242, 32, 32}, .picture = &imgInt00x, .visible = false},
    {NAMED(welTilesX), .index = 1, .geometry = {824, 242, 32, 32}, .picture = &imgInt01x, .visible = false},
    {NAMED(welTilesX), .index = 2, .geometry = {860, 242, 32, 32}, .picture = &imgInt02x, .visible = false},
    {NAMED(welTilesX), .index = 3, .geometry = {894, 242, 32, 32}, .picture = &imgInt03x, .visible = false},
    {NAMED(welTilesX), .index = 4, .geometry = {932, 242, 32, 32}, .picture = &imgInt04x, .visible = false},
    {NAMED(welTilesX), .index = 5, .geometry = {968, 242, 32, 32}, .picture = &imgInt05x, .visible = false},
    {NAMED(welTilesX), .index = 6, .geometry = {1004, 242, 32, 32}, .picture = &imgInt06x, .visible = false},
    {NAMED(welTilesX), .index = 7, .geometry = {1038, 242, 32, 32}, .picture = &imgInt07x, .visible = false},
    {NAMED(welTilesX), .index = 8, .geometry = {1074, 242, 32, 32}, .picture = &imgInt08x, .visible = false},
    {NAMED(welTilesX), .index = 9, .geometry = {1110, 242, 32, 32}, .picture = &imgInt09x, .visible = false},
    {NAMED(welTilesX), .index = 10, .geometry = {1144, 242, 32, 32}, .picture = &imgInt10x, .visible = false},
    {NAMED(welTilesOff), .index = 0, .geometry = {788, 326, 32, 32}, .picture = &imgInt00off, .visible = false},
    {NAMED(welTilesOff), .index = 1, .geometry = {824, 326, 32, 32}, .picture = &imgInt01off, .visible = false},
    {NAMED(welTilesOff), .index = 2, .geometry = {860, 326, 32, 32}, .picture = &imgInt02off, .visible = false},
    {NAMED(welTilesOff), .index = 3, .geometry = {894, 326, 32, 32}, .picture = &imgInt03off, .visible = false},
    {NAMED(welTilesOff), .index = 4, .geometry = {932, 326, 32, 32}, .picture = &imgInt04off, .visible = false},
    {NAMED(welTilesOff), .index = 5, .geometry = {968, 326, 32, 32}, .picture = &imgInt05off, .visible = false},
    {NAMED(welTilesOff), .index = 6, .geometry = {1004, 326, 32, 32}, .picture = &imgInt06off, .visible = false},
    {NAMED(welTilesOff), .index = 7, .geometry = {1038, 326, 32, 32}, .picture = &imgInt07off, .visible = false},
    {NAMED(welTilesOff), .index = 8, .geometry = {1076, 326, 32, 32}, .picture = &imgInt08off, .visible = false},
    {NAMED(welTilesOff), .index = 10, .geometry = {1144, 326, 32, 32}, .picture = &imgInt10off, .visible = false},
    {NAMED(welTilesOff), .index = 9, .geometry = {1110, 326, 32, 32}, .picture = &imgInt09off, .visible = false},
    {NAMED(welTiles), .index = 0, .geometry = {788, 282, 32, 32}, .picture = &imgInt00, .visible = false},
    {NAMED(welTiles), .index = 1, .geometry = {824, 282, 32, 32}, .picture = &imgInt01, .visible = false},
    {NAMED(welTiles), .index = 2, .geometry = {860, 282, 32, 32}, .picture = &imgInt02, .visible = false},
    {NAMED(welTiles), .index = 3, .geometry = {894, 282, 32, 32}, .picture = &imgInt03, .visible = false},
    {NAMED(welTiles), .index = 4, .geometry = {932, 282, 32, 32}, .picture = &imgInt04, .visible = false},
    {NAMED(welTiles), .index = 5, .geometry = {968, 282, 32, 32}, .picture = &imgInt05, .visible = false},
    {NAMED(welTiles), .index = 6, .geometry = {1004, 282, 32, 32}, .picture = &imgInt06, .visible = false},
    {NAMED(welTiles), .index = 7, .geometry = {1038, 282, 32, 32}, .picture = &imgInt07, .visible = false},
    {NAMED(welTiles), .index = 8, .geometry = {1074, 282, 32, 32}, .picture = &imgInt08, .visible = false},
    {NAMED(welTiles), .index = 9, .geometry = {1110, 282, 32, 32}, .picture = &imgInt09, .visible = false},
    {NAMED(welTiles), .index = 10, .geometry = {1144, 282, 32, 32}, .picture = &imgInt10, .visible = false},
    {NAMED(recMikeLabel), .geometry = {341, 106, 41, 41}, .visible = false, .fill = qRgb(153, 209, 255), .topLeft = qRgb(25, 81, 127), .bottomRight = qRgb(204, 232, 255), .borderWidth = 4},
    {NAMED(cnvMikeLabel), .geometry = {346, 111, 32, 32}, .picture = &imgInt05x, .parent = {"recMikeLabel"}},
    {NAMED(cnvSwitch), .geometry = {97, 294, 94, 88}, .picture = &imgSwitchOff, .events = Events::Switch},
    {NAMED(notIntervals)},
    {NAMED(cnvConveyor), .index = 2, .geometry = {204, 139, 130, 40}, .picture = &imgConveyor5},
    {NAMED(cnvConveyor), .index = 1, .geometry = {104, 101, 130, 40}, .picture = &imgConveyor5},
    {NAMED(cnvConveyor), .index = 3, .geometry = {251, 248, 215, 40}, .picture = &imgConveyor3},
    {NAMED(cnvSign), .index = 0, .geometry = {186, 184, 56, 60}, .picture = &imgSign1},
    {NAMED(cnvXMover), .index = 0, .geometry = {153, 9, 32, 32}, .visible = false, .events = Events::XMover},
    {NAMED(cnvXMover), .index = 1, .geometry = {133, 9, 32, 32}, .visible = false, .events = Events::XMover},
    {NAMED(linBox), .index = 1, .line = {5, 109, 5, 550, 3}},
    {NAMED(linBox), .index = 0, .line = {5, 109, 50, 109, 3}},
    {NAMED(linBox), .index = 4, .color = qRgb(255, 255, 255), .line = {50, 109, 50, 550, 3}},
    {NAMED(linBox), .index = 3, .color = qRgb(255, 255, 255), .line = {5, 550, 50, 550, 3}},
    {NAMED(linBox), .index = 2, .visible = false, .line = {50, 109, 93, 109, 3}},
    {NAMED(linBox), .index = 6, .visible = false, .color = qRgb(255, 255, 255), .line = {95, 109, 95, 550, 3}},
    {NAMED(txtDouble2), .geometry = {472, 391, 270, 29}, .visible = false, .text = "Double Score!", .font = "Arial Black", .textSize = 24, .align = plat::Align::Center},
    {NAMED(txtDouble), .geometry = {469, 388, 270, 29}, .visible = false, .text = "Double Score!", .font = "Arial Black", .textSize = 24, .align = plat::Align::Center, .color = qRgb(204, 232, 255)},
    {NAMED(recScore), .geometry = {545, 11, 210, 156}, .fill = qRgb(153, 209, 255), .topLeft = qRgb(204, 232, 255), .bottomRight = qRgb(25, 81, 127), .borderWidth = 4},
    {NAMED(StaticText1), .geometry = {574, 83, 51, 20}, .parent = {"recScore"}, .text = "Score", .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtScore), .geometry = {590, 107, 133, 34}, .parent = {"recScore"}, .text = "0", .font = "Arial Black", .textSize = 24, .align = plat::Align::Right, .multiline = true},
    {NAMED(Line5), .parent = {"recScore"}, .line = {574, 102, 721, 102, 1}},
    {NAMED(txtLevel), .geometry = {555, 23, 190, 32}, .parent = {"recScore"}, .text = "Level 1", .font = "Arial Black", .textSize = 32, .align = plat::Align::Center},
    {NAMED(Separator1), .geometry = {555, 63, 190, 4}, .parent = {"recScore"}},
    {NAMED(cnvClaw), .index = 1, .geometry = {221, -11, 36, 64}, .picture = &imgClaw2},
    {NAMED(cnvConveyor), .index = 0, .geometry = {4, 64, 130, 40}, .picture = &imgConveyor5},
    {NAMED(cnvConveyor), .index = 5, .geometry = {430, 507, 390, 40}, .picture = &imgConveyor1},
    {NAMED(cnvConveyor), .index = 4, .geometry = {160, 507, 130, 40}, .picture = &imgConveyor5},
    {NAMED(cnvSign), .index = 1, .geometry = {475, 184, 56, 60}, .picture = &imgSign2},
    {NAMED(cnvBoxMain), .geometry = {195, 9, 58, 58}, .picture = &imgBox, .visible = false, .events = Events::BoxMain},
    {NAMED(tmrMoveLabel), .period = 10, .action = &frmHarmonicGame::tmrMoveLabel_Action},
    {NAMED(cnvBox), .index = 0, .geometry = {287, 490, 58, 58}, .picture = &imgBoxCut, .visible = false},
    {NAMED(tmrBounceBox), .period = 30, .action = &frmHarmonicGame::tmrBounceBox_Action},
    {NAMED(tmrDropBox), .period = 30, .action = &frmHarmonicGame::tmrDropBox_Action},
    {NAMED(tmrPlayInterval), .period = 1000, .action = &frmHarmonicGame::tmrPlayInterval_Action},
    {NAMED(tmrSlideBox), .period = 60, .action = &frmHarmonicGame::tmrSlideBox_Action},
    {NAMED(tmrMainChord), .period = 750, .action = &frmHarmonicGame::tmrMainChord_Action},
    {NAMED(tmrReplaceLabel), .period = 10, .action = &frmHarmonicGame::tmrReplaceLabel_Action},
    {NAMED(tmrMoveLoaded), .period = 60, .action = &frmHarmonicGame::tmrMoveLoaded_Action},
    {NAMED(cnvClaw), .index = 0, .geometry = {197, -11, 35, 66}, .picture = &imgClaw1},
    {NAMED(tmrClawReturn), .period = 50, .action = &frmHarmonicGame::tmrClawReturn_Action},
    {NAMED(txtBonus), .geometry = {480, 253, 284, 35}, .text = "100 point bonus for full load!", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(txtBonus2), .geometry = {545, 207, 210, 20}, .visible = false, .text = "5 point bonus for full stack!", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center},
    {NAMED(tmrTubeSpit), .period = 30, .action = &frmHarmonicGame::tmrTubeSpit_Action},
    {NAMED(tmrTubeYank), .period = 20, .action = &frmHarmonicGame::tmrTubeYank_Action},
    {NAMED(txtMessage), .geometry = {269, 326, 177, 213}, .text = "Click the ON switch to begin.", .font = "Arial Black", .textSize = 18, .align = plat::Align::Center, .multiline = true},
    {NAMED(tmrDumpTrash), .period = 60, .action = &frmHarmonicGame::tmrDumpTrash_Action},
    {NAMED(txtGameOver), .geometry = {405, 38, 145, 94}, .visible = false, .text = "Game\rOver", .font = "Arial Black", .textSize = 30, .align = plat::Align::Center, .multiline = true},
    {NAMED(linBox), .index = 5, .visible = false, .color = qRgb(255, 255, 255), .line = {50, 550, 93, 550, 3}},
    {NAMED(tmrPlaySecondNote), .period = 750, .action = &frmHarmonicGame::tmrPlaySecondNote_Action},
    {NAMED(cnvLid), .geometry = {370, 159, 23, 56}, .picture = &imgBoxLid, .visible = false},
    {NAMED(tmrMoveCargo), .period = 10, .action = &frmHarmonicGame::tmrMoveCargo_Action},
    {NAMED(tmrReplaceCargo), .period = 10, .action = &frmHarmonicGame::tmrReplaceCargo_Action},
    {NAMED(tmrLoadCargo), .period = 10, .action = &frmHarmonicGame::tmrLoadCargo_Action},
    {NAMED(cnvLabelBox), .index = 0, .geometry = {118, 21, 32, 32}, .visible = false},
    {NAMED(tmrSpitLabel), .period = 10, .action = &frmHarmonicGame::tmrSpitLabel_Action},
    {NAMED(cnvLabelMain), .geometry = {118, 9, 32, 32}, .visible = false},
    {NAMED(cnvLabelSpit), .geometry = {499, 129, 32, 32}, .visible = false},
    {NAMED(cnvDropTube), .geometry = {317, -35, 88, 90}, .picture = &imgDropTube},
    {NAMED(tmrCheckBox), .period = 750, .action = &frmHarmonicGame::tmrCheckBox_Action},
    {NAMED(tmrPunchOut), .period = 1000, .action = &frmHarmonicGame::tmrPunchOut_Action},
    {NAMED(tmrPunchBack), .period = 1000, .action = &frmHarmonicGame::tmrPunchBack_Action},
    {NAMED(tmrTrashPlop), .period = 1000, .action = &frmHarmonicGame::tmrTrashPlop_Action},
    {NAMED(cnvLabel), .index = 0, .geometry = {12, 511, 32, 32}, .picture = &imgInt00off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 1, .geometry = {12, 475, 32, 32}, .picture = &imgInt01off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 2, .geometry = {12, 439, 32, 32}, .picture = &imgInt02off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 3, .geometry = {12, 403, 32, 32}, .picture = &imgInt03off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 4, .geometry = {12, 367, 32, 32}, .picture = &imgInt04off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 5, .geometry = {12, 331, 32, 32}, .picture = &imgInt05, .events = Events::Label},
    {NAMED(cnvLabel), .index = 6, .geometry = {12, 295, 32, 32}, .picture = &imgInt06off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 7, .geometry = {12, 259, 32, 32}, .picture = &imgInt07off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 8, .geometry = {12, 223, 32, 32}, .picture = &imgInt08off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 9, .geometry = {12, 187, 32, 32}, .picture = &imgInt09off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 10, .geometry = {12, 151, 32, 32}, .picture = &imgInt10off, .enabled = false, .events = Events::Label},
    {NAMED(cnvLabel), .index = 11, .geometry = {12, 115, 32, 32}, .picture = &imgInt11, .events = Events::Label},
    {NAMED(cnvLabelX), .index = 2, .geometry = {56, 439, 32, 32}, .picture = &imgInt02xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 3, .geometry = {56, 403, 32, 32}, .picture = &imgInt03xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 4, .geometry = {56, 367, 32, 32}, .picture = &imgInt04xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 5, .geometry = {56, 331, 32, 32}, .picture = &imgInt05x, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 6, .geometry = {56, 295, 32, 32}, .picture = &imgInt06xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 7, .geometry = {56, 259, 32, 32}, .picture = &imgInt07xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 8, .geometry = {56, 223, 32, 32}, .picture = &imgInt08xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 9, .geometry = {56, 187, 32, 32}, .picture = &imgInt09xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 10, .geometry = {56, 151, 32, 32}, .picture = &imgInt10xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 11, .geometry = {56, 115, 32, 32}, .picture = &imgInt11x, .visible = false, .events = Events::LabelX},
    {NAMED(cnvPunchTube), .geometry = {97, 454, 87, 55}, .picture = &imgPunchTube},
    {NAMED(cnvPunchGlove), .geometry = {100, 462, 83, 42}, .picture = &imgPunchGlove, .visible = false, .parent = {"cnvPunchTube"}},
    {NAMED(cnvLabelX), .index = 0, .geometry = {56, 511, 32, 32}, .picture = &imgInt00xoff, .visible = false, .events = Events::LabelX},
    {NAMED(cnvLabelX), .index = 1, .geometry = {56, 475, 32, 32}, .picture = &imgInt01xoff, .visible = false, .events = Events::LabelX},
    {NAMED(tmrFrequency), .period = 350, .action = &frmHarmonicGame::tmrFrequency_Action},
    {NAMED(txtTestMike), .geometry = {605, 175, 100, 20}, .visible = false, .text = "", .textSize = 12, .align = plat::Align::Center, .transparent = false},
    {NAMED(tmrOctBeep), .period = 250, .action = &frmHarmonicGame::tmrOctBeep_Action},
    {NAMED(tmrOneNoteDelay), .period = 500, .action = &frmHarmonicGame::tmrOneNoteDelay_Action},
    {NAMED(cnvCheat), .index = 0, .geometry = {574, 175, 32, 32}, .picture = &imgInt11, .visible = false},
    {NAMED(cnvCheat), .index = 1, .geometry = {618, 175, 32, 32}, .picture = &imgInt11, .visible = false},
    {NAMED(cnvCheat), .index = 2, .geometry = {662, 175, 32, 32}, .picture = &imgInt11, .visible = false},
    {NAMED(tmrShutUp), .period = 3000, .action = &frmHarmonicGame::tmrShutUp_Action},
    {NAMED(tmrBounceDelay), .period = 500, .action = &frmHarmonicGame::tmrBounceDelay_Action},
    {NAMED(tmrRepeatChord), .period = 300, .action = &frmHarmonicGame::tmrRepeatChord_Action},
    {NAMED(tmrCargoUndo), .period = 10, .action = &frmHarmonicGame::tmrCargoUndo_Action},
    {NAMED(welTilesX), .index = 11, .geometry = {1181, 242, 32, 32}, .picture = &imgInt11x, .visible = false},
    {NAMED(welTilesOff), .index = 11, .geometry = {1181, 326, 32, 32}, .picture = &imgInt11off, .visible = false},
    {NAMED(welTiles), .index = 11, .geometry = {1181, 282, 32, 32}, .picture = &imgInt11, .visible = false},
};
// clang-format on

#undef NAMED

// buildDesign receives this function along with the table, so the rows can hold a plain group
// value instead of pairs of member pointers. Each group stands for one press handler and one
// release handler, and all the rows of a control array share the same pair. To make another canvas
// react to the mouse, give its row a group; a new kind of canvas also needs an enumerator and a
// case here.
void bindEvents(plat::DesignBinder<Win>& b, Events events) {
    // There is no default branch. A group value without a case of its own falls through the switch
    // and binds nothing, so its canvas would be drawn but would not answer the mouse.
    switch (events) {
    // None is the first enumerator and so has the value zero. It suits rows that only show
    // something or only tick, such as the signs, the belts and the timers.
    case Events::None: break;
    // The switch is a single canvas. Its row starts it with the off picture, and NextBox swaps the
    // backdrop for the on or automatic picture when a box starts.
    case Events::Switch: b.mouse(&Win::cnvSwitch_MouseDown, &Win::cnvSwitch_MouseUp); break;
    // The box canvas is hidden by its row until SetBoxDrop shows it at top -60. Being 58 high, it
    // then ends at -2, just above the window. The movement code keeps a label 13 pixels in from
    // the box's left and top, which centres a 32-pixel tile on it: (58 - 32) / 2 = 13. A change of
    // either size in the table needs that offset changed too.
    case Events::BoxMain: b.mouse(&Win::cnvBoxMain_MouseDown, &Win::cnvBoxMain_MouseUp); break;
    // Two canvases share this pair, and the handlers take an index of 0 or 1 to tell them apart.
    // Both start hidden and without a picture in the table.
    case Events::XMover: b.mouse(&Win::cnvXMover_MouseDown, &Win::cnvXMover_MouseUp); break;
    // Twelve tiles share this pair. They climb the left column in steps of 36 pixels, so the top
    // is 511 - 36 * index: tile 5 is at 511 - 180 = 331 and tile 11 at 115. Only tiles 5 and 11
    // start enabled, with their lit pictures; ChangeLevel then sets the enabled state and the
    // picture of all twelve for the level.
    case Events::Label: b.mouse(&Win::cnvLabel_MouseDown, &Win::cnvLabel_MouseUp); break;
    // These twelve use the same tops as the cnvLabel tiles but stand at left 56 instead of 12, so
    // equal indexes lie side by side. All start hidden. Unlike the cnvLabel rows, none of these
    // rows switches its canvas off; their enabled state is set from the cargo half of the tile
    // states in ChangeLevel.
    case Events::LabelX: b.mouse(&Win::cnvLabelX_MouseDown, &Win::cnvLabelX_MouseUp); break;
    }
}

} // namespace

// Construction makes no controls and sets no window attributes; that is the work of CreateControls
// and Layout. Code that touches a control, such as txtLevel or a timer, therefore must not be
// moved into the constructor.
frmHarmonicGame::frmHarmonicGame() = default;
// Nothing is stopped or released by hand here; whatever the members own goes with their own
// destructors.
frmHarmonicGame::~frmHarmonicGame() = default;

// Sets the attributes of the window itself and touches none of the controls from the table, so it
// does not depend on any of them having been built.
void frmHarmonicGame::Layout() {
    installMenuBar(mnuHarmonicGame());
    // The movement code counts on this width. NextBox hides the bonus text by moving it to left
    // 780, which is past the right edge at 771, and the four picture sets of tiles start at left
    // 788, also outside. A window made wider than 780 would bring the parked bonus text into view.
    // The last belt, from 430 to 820, runs over the edge as well, so it seems to continue out of
    // the plant.
    setSize(771, 555);
    frame = plat::Frame::Document;
    // This is the bare game name, used until ChangeLevel is called with an ordinary level;
    // ChangeCaption then replaces it with a caption made for that level.
    setTitle(QString::fromLatin1(harmonic::kGameName));
    designedVisible = true;
    MenuBarVisible = true;
    MinimizeButton = true;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

// Has to run before anything that reads a control, such as ChangeLevel or NextBox. Child rows give
// their position in window coordinates, not relative to the parent: StaticText1 has left 574
// although recScore is only 210 wide. No timer row sets a mode, since each movement switches its
// own timer on by setting Mode to 2. Some positions are shared with the movement code: cnvDropTube
// starts at top -35, the same value at which TubeSpit ends the way back up, so the two must change
// together.
void frmHarmonicGame::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

// Gives the period written in the table, whatever the timer has been set to since. SlideBox needs
// this because it overwrites Period with a scaled value: for tmrSlideBox it starts from 60, or
// from 60 / 2 = 30 at the label station. Scaling the current Period instead would build on the
// last result, and the box would drift faster or slower with every slide. The timer must not be
// null, as its name is read without a check.
int frmHarmonicGame::DesignedPeriod(const plat::Timer* t) {
    // Read at every speed change: the timers' rows by name, looked up once.
    static const std::map<QString, const Row*> timers = [] {
        // The map stores pointers to rows rather than copies. They stay valid because kDesign is a
        // constant with static storage and lives as long as the program. Since the key is a name
        // and not a timer, the map does not depend on which window object made the first call.
        std::map<QString, const Row*> m;
        // A row counts as a timer when it has an action in either of its two forms, with or
        // without a sender argument; canvases, texts and lines are left out. Emplace keeps the
        // first row for a name and ignores later ones, so timers in a control array would all get
        // the period of their first row. The timer names in the table are all different, so this
        // does not arise now.
        for (const Row& row : kDesign)
            if (row.action.withSender || row.action.plain) m.emplace(QString::fromLatin1(row.name), &row);
        return m;
    }();
    // The lookup works only while the timer's Name() equals the name in its row, letter for
    // letter. A timer renamed at run time would no longer be found.
    const auto it = timers.find(t->Name());
    // A timer without a row gets its current Period back instead of an error. For such a timer the
    // answer changes once a caller overwrites Period, so repeated scaling would add up.
    return it != timers.end() ? it->second->period : t->Period;
}

// The level-up window's construction: its attributes and its 31 designed controls in creation
// order, which is also the stacking order (a later control lies above an earlier one; the eggs
// made at run time lie above all of them).
#include "eggs/PaintRules.h"
#include "eggs/frmPaintLvlUp.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

void frmPaintLvlUp::Layout() {
    setTitle(QString::fromLatin1(paint::kGameName) + QStringLiteral(" Level Up"));
    // The table below places every control by fixed coordinates, so the size and the geometries
    // must change together: the progress bar ends at 15 + 629 = 644, which leaves the same 15 px
    // on the right as on the left, and the red button ends at 379 + 38 = 417 of 425.
    setSize(659, 425);
    frame = plat::Frame::Document;
    standsIn = true; // over its game each time, until the player moves it
    MenuBarVisible = false;
    // White is only the designed value: Event_Open passes modVars::BC to setBackColor before it
    // calls InitLevelUp.
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

namespace {

using Win = frmPaintLvlUp;
// Tags a row of the table with the group of mouse handlers its control needs. A new value needs
// its own case in bindEvents, which has no default, or the control stays without handlers. Timers
// don't use it; their rows give an action instead.
enum class Events { None, OK, Nok, Skip, EggDemo, EggTwin };
using Row = plat::DesignRow<Win, Events>;
// Hands the row type to PLAT_MEMBER so that a row names just the window's member; it is undefined
// again right after the table.
#define NAMED(member) PLAT_MEMBER(Row, member)

constexpr QRgb kWhite = qRgb(255, 255, 255);

// clang-format off
const Row kDesign[] = {
    {NAMED(cnvNest), .index = 0, .geometry = {137, 14, 187, 182}, .picture = &imgNest1},
    {NAMED(recMid), .geometry = {328, 6, 4, 249}, .fill = kWhite, .topLeft = qRgb(25, 81, 127),
     .bottomRight = qRgb(204, 232, 255), .borderWidth = 2},
    {NAMED(cnvHen), .index = 0, .geometry = {15, 14, 123, 110}, .picture = &imgChkWhite},
    {NAMED(cnvHen), .index = 1, .geometry = {521, 14, 123, 110}, .picture = &imgChkRed},
    {NAMED(cnvChkSame), .index = 0, .geometry = {188, 203, 39, 41}, .picture = &imgChkSm2, .visible = false},
    {NAMED(cnvChkDiff), .index = 0, .geometry = {382, 203, 39, 41}, .picture = &imgChkSm1, .visible = false},
    {NAMED(cnvChkSame), .index = 1, .geometry = {239, 203, 39, 41}, .picture = &imgChkSm2, .visible = false},
    {NAMED(cnvChkDiff), .index = 1, .geometry = {433, 203, 39, 41}, .picture = &imgChkSm2, .visible = false},
    {NAMED(cnvSlider), .geometry = {-25, 317, 390, 40}, .picture = &imgConveyor1},
    {NAMED(lblSame), .index = 0, .geometry = {15, 121, 123, 31}, .visible = false, .text = "SAME", .font = "Arial Black",
     .textSize = 18, .align = plat::Align::Center},
    {NAMED(lblDiff), .index = 0, .geometry = {521, 121, 123, 31}, .visible = false, .text = "DIFFERENT",
     .font = "Arial Black", .textSize = 18, .align = plat::Align::Center},
    {NAMED(cnvNest), .index = 1, .geometry = {334, 14, 187, 182}, .picture = &imgNest2},
    {NAMED(cnvOK), .geometry = {381, 317, 55, 35}, .picture = &imgPntStartButUp, .events = Events::OK},
    {NAMED(cnvNok), .geometry = {15, 379, 57, 38}, .picture = &imgPntButUp, .events = Events::Nok},
    {NAMED(lblRedBut), .geometry = {84, 379, 165, 31}, .text = "\u25C4 Do not level up now", .font = "Arial Black",
     .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblInstrux), .geometry = {450, 288, 189, 122}, .text = "\r\rClick the green\rbutton to begin.",
     .font = "Arial Black", .textSize = 12, .align = plat::Align::Left, .multiline = true},
    {NAMED(lblSame), .index = 1, .geometry = {20, 203, 123, 31}, .visible = false, .text = "press A", .font = "Arial Black",
     .textSize = 18, .align = plat::Align::Center, .transparent = false},
    {NAMED(lblDiff), .index = 1, .geometry = {516, 203, 123, 31}, .visible = false, .text = "press L",
     .font = "Arial Black", .textSize = 18, .align = plat::Align::Center, .transparent = false},
    {NAMED(Separator2), .geometry = {15, 366, 428, 4}},
    {NAMED(tmrEggConvey), .period = 10, .action = &Win::tmrEggConvey_Action},
    {NAMED(tmrPlayTwins), .period = 1000, .action = &Win::tmrPlayTwins_Action},
    {NAMED(prgEgg), .geometry = {15, 270, 629, 6}},
    {NAMED(chkAnim), .geometry = {283, 376, 156, 20}, .enabled = false, .text = "Animation off", .font = "Arial Black",
     .textSize = 12},
    {NAMED(cnvPushIt), .geometry = {384, 284, 48, 32}, .picture = &imgPushIt, .visible = false},
    {NAMED(tmrPushIt), .period = 500, .action = &Win::tmrPushIt_Action},
    {NAMED(cnvEggDemo), .index = 0, .geometry = {300, 616, 42, 29}, .picture = &imgPEggTwin0, .visible = false,
     .events = Events::EggDemo},
    {NAMED(tmrNestConvey), .period = 10, .action = &Win::tmrNestConvey_Action},
    {NAMED(cnvSkip), .geometry = {584, 379, 55, 35}, .picture = &imgPntButWtUp, .visible = false, .events = Events::Skip},
    {NAMED(lblSkip), .geometry = {415, 379, 157, 31}, .visible = false, .text = "Skip instructions \u25BA",
     .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(chkAutoPlay), .geometry = {283, 396, 156, 20}, .enabled = false, .text = "Auto-play On", .font = "Arial Black",
     .textSize = 12},
    {NAMED(cnvEggTwin), .index = 0, .geometry = {282, 519, 42, 29}, .picture = &imgPEggTwin0, .visible = false,
     .events = Events::EggTwin},
};
// clang-format on

#undef NAMED

// Passed to buildDesign as a callback, it turns a row's tag into handlers. The three buttons get
// press and release only; the eggs also need drag, enter and exit, and their handlers take the
// index of the egg within its array.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    // Press and release belong together: the press swaps in the pressed picture, and only the
    // release puts the normal one back.
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Nok: b.mouse(&Win::cnvNok_MouseDown, &Win::cnvNok_MouseUp); break;
    // This button starts hidden; InitLevelUp shows it when the level or the size of the test is
    // above 0, and the last step or SkipDemo hides it again.
    case Events::Skip: b.mouse(&Win::cnvSkip_MouseDown, &Win::cnvSkip_MouseUp); break;
    case Events::EggDemo:
        // The press stores the grabbed point in iPrev and the trial in iHeldTrial. The drag moves
        // the egg by the offset from that point, so a grab at x 10 dragged to x 15 shifts it 5 px
        // right, and the release answers only if the trial is still the same.
        b.mouse(&Win::cnvEggDemo_MouseDown, &Win::cnvEggDemo_MouseUp);
        b.mouseDrag(&Win::cnvEggDemo_MouseDrag);
        b.mouseEnter(&Win::cnvEggDemo_MouseEnter);
        // Exit restores the arrow; without it the finger set on entering would stay on the egg
        // after its pair is answered.
        b.mouseExit(&Win::cnvEggDemo_MouseExit);
        break;
    // Same behaviour as the demonstration eggs, through the same eggDown, eggUp, eggEnter and
    // DragTwin; only the array differs, so keep the two groups alike.
    case Events::EggTwin:
        b.mouse(&Win::cnvEggTwin_MouseDown, &Win::cnvEggTwin_MouseUp);
        b.mouseDrag(&Win::cnvEggTwin_MouseDrag);
        b.mouseEnter(&Win::cnvEggTwin_MouseEnter);
        b.mouseExit(&Win::cnvEggTwin_MouseExit);
        break;
    }
}

} // namespace

// Must run before InitLevelUp, which uses the controls. Some geometries steer the run as well:
// beltStop takes the divider's left edge and the belt's top, so the egg stops at 328 - 18 = 310
// and rides at 317 - 18 = 299. The two egg rows lie below the window's 425 px and hidden;
// EggConvey uses them for the first pair of each array and makes the later eggs with New.
void frmPaintLvlUp::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

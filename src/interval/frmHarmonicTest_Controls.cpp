// The benchmark window's construction: its attributes and its 65 designed controls as rows in
// creation order, which is also their stacking order: the tiles lie above their key letters and
// names, the flying labels above the column and the boxes, the Play Next caption on its face
// and the face on its picture.
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicTest.h"
#include "platform/DesignTable.h"
#include "shell/Resources.h"

namespace {

using Win = frmHarmonicTest;
// The value in a row's .events column chooses the mouse handlers that bindEvents attaches to that
// control. None stands first and so has the value 0, which is what a value-initialized Events
// holds. The timers don't use this column: their rows name the tick method under .action.
enum class Events { None, Tile, Mover, PlayNext };
using Row = plat::DesignRow<Win, Events>;
// Keeps the rows short by fixing the row type, so it works only below the alias Row, and it is
// undefined again right after the table. For a control array the member alone isn't enough: the
// row also needs .index, as in NAMED(cnvLabel) with .index = 3.
#define NAMED(member) PLAT_MEMBER(Row, member)

// Both choice boxes share these three colours. The dark edge at the top left and the light one at
// the bottom right make a box look sunken, the reverse of the raised Play Next face.
constexpr QRgb kBoxFill = qRgb(100, 160, 200), kBoxDark = qRgb(0, 0, 100), kBoxLight = qRgb(216, 229, 237);
// Eleven lines part the twelve rows, 45 px apart. The tile of row r has its top at 9 + 45r and is
// 32 px high, the line below it lies at 47 + 45r. For row 0 the tile ends at 41, the line is at 47
// and the next tile starts at 54. A changed row pitch has to go into tiles, names, key letters and
// lines alike.
constexpr QRgb kRowLine = qRgb(0, 0, 96);
// The Play Next face must start with white at its top left. FlipPlayRec reads that colour to tell
// raised from pressed, so with another colour here the first release would shift the caption 2 px
// left and up from its designed place at 302, 383.
constexpr QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

// Row r of the answer column (0 at the top) holds tile 11 - r, the name of degree (12 - r) mod
// 12 and key letter r.
// clang-format off
const Row kDesign[] = {
    {NAMED(recChoix), .index = 1, .geometry = {339, 156, 40, 40}, .visible = false, .fill = kBoxFill, .topLeft = kBoxDark, .bottomRight = kBoxLight},
    {NAMED(recChoix), .index = 0, .geometry = {313, 156, 40, 40}, .fill = kBoxFill, .topLeft = kBoxDark, .bottomRight = kBoxLight},
    {NAMED(txtDegree), .index = 0, .geometry = {115, 16, 85, 20}, .text = "Octave (Tonic)", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 11, .geometry = {115, 60, 85, 20}, .text = "Major 7th", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 10, .geometry = {115, 105, 85, 20}, .text = "Minor 7th", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 9, .geometry = {115, 150, 85, 20}, .text = "Major 6th", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 8, .geometry = {115, 195, 85, 20}, .text = "Minor 6th", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 7, .geometry = {115, 240, 85, 20}, .text = "Perfect 5th", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 6, .geometry = {115, 285, 85, 20}, .text = "Tritone", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 5, .geometry = {115, 330, 85, 20}, .text = "Perfect 4th", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 4, .geometry = {115, 375, 85, 20}, .text = "Major 3rd", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 3, .geometry = {115, 420, 85, 20}, .text = "Minor 3rd", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 2, .geometry = {115, 465, 85, 20}, .text = "Major 2nd", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(txtDegree), .index = 1, .geometry = {115, 510, 85, 20}, .text = "Minor 2nd", .font = "Arial", .textSize = 12, .align = plat::Align::Left},
    {NAMED(linLine), .index = 0, .color = kRowLine, .line = {0, 47, 204, 47, 1}},
    {NAMED(linLine), .index = 1, .color = kRowLine, .line = {0, 92, 204, 92, 1}},
    {NAMED(linLine), .index = 2, .color = kRowLine, .line = {0, 137, 204, 137, 1}},
    {NAMED(linLine), .index = 3, .color = kRowLine, .line = {0, 182, 204, 182, 1}},
    {NAMED(linLine), .index = 4, .color = kRowLine, .line = {0, 227, 204, 227, 1}},
    {NAMED(linLine), .index = 5, .color = kRowLine, .line = {0, 272, 204, 272, 1}},
    {NAMED(linLine), .index = 6, .color = kRowLine, .line = {0, 317, 204, 317, 1}},
    {NAMED(linLine), .index = 7, .color = kRowLine, .line = {0, 362, 204, 362, 1}},
    {NAMED(linLine), .index = 8, .color = kRowLine, .line = {0, 407, 204, 407, 1}},
    {NAMED(linLine), .index = 9, .color = kRowLine, .line = {0, 452, 204, 452, 1}},
    {NAMED(linLine), .index = 10, .color = kRowLine, .line = {0, 497, 204, 497, 1}},
    {NAMED(txtShortcut), .index = 0, .geometry = {15, 15, 40, 20}, .text = "Space", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 1, .geometry = {15, 60, 40, 20}, .text = "F", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 2, .geometry = {15, 105, 40, 20}, .text = "R", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 3, .geometry = {15, 150, 40, 20}, .text = "D", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 4, .geometry = {15, 195, 40, 20}, .text = "E", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 5, .geometry = {15, 240, 40, 20}, .text = "; or S", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 6, .geometry = {15, 285, 40, 20}, .text = "O or W", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 7, .geometry = {15, 330, 40, 20}, .text = "L or A", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 8, .geometry = {15, 375, 40, 20}, .text = "K", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 9, .geometry = {15, 420, 40, 20}, .text = "I", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 10, .geometry = {15, 465, 40, 20}, .text = "J", .font = "Arial", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtShortcut), .index = 11, .geometry = {15, 510, 40, 20}, .text = "U", .font = "Arial", .textSize = 12, .align = plat::Align::Center},

    {NAMED(txtItems), .geometry = {271, Win::kItemsTop, 63, 40}, .text = "60", .font = "Arial Black", .textSize = 36, .align = plat::Align::Center},
    {NAMED(txtRemaining), .geometry = {335, Win::kRemainingTop, 72, 20}, .text = "remaining", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center},
    {NAMED(txtMessage), .geometry = {232, 9, 213, 146}, .text = "Please click the label which matches the interval.\r\rPress Backspace\rto undo.", .font = "Arial Black", .textSize = 16, .align = plat::Align::Center, .multiline = true},
    {NAMED(notIntervals), .instrument = 1},
    {NAMED(tmrMoveLabel), .period = 10, .action = &Win::tmrMoveLabel_Action},
    {NAMED(tmrPlayChord), .period = Win::kChordPeriodMs, .action = &Win::tmrPlayChord_Action},
    {NAMED(tmrReplaceLabels), .period = 10, .action = &Win::tmrReplaceLabels_Action},
    {NAMED(tmrPlayNotes), .period = 2000, .action = &Win::tmrPlayNotes_Action},
    {NAMED(recHint), .geometry = {214, 471, 248, 64}, .fill = qRgb(191, 255, 191), .topLeft = kBlack, .bottomRight = kWhite},
    {NAMED(StaticText1), .geometry = {223, 477, 231, 54}, .parent = {"recHint"},
     .text = "It's okay to make plenty of wild guesses.\rThe initial benchmark is the \"before\" snapshot.  "
             "After playing Interval Boxlift, you can make new benchmarks and see your progress!",
     .font = "Arial", .textSize = 11, .align = plat::Align::Left, .multiline = true},
    {NAMED(cnvLabel), .index = 0, .geometry = {htest::kTileLeft, 504, 32, 32}, .picture = &imgInt00, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 1, .geometry = {htest::kTileLeft, 459, 32, 32}, .picture = &imgInt01, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 2, .geometry = {htest::kTileLeft, 414, 32, 32}, .picture = &imgInt02, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 3, .geometry = {htest::kTileLeft, 369, 32, 32}, .picture = &imgInt03, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 4, .geometry = {htest::kTileLeft, 324, 32, 32}, .picture = &imgInt04, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 5, .geometry = {htest::kTileLeft, 279, 32, 32}, .picture = &imgInt05, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 6, .geometry = {htest::kTileLeft, 234, 32, 32}, .picture = &imgInt06, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 7, .geometry = {htest::kTileLeft, 189, 32, 32}, .picture = &imgInt07, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 8, .geometry = {htest::kTileLeft, 144, 32, 32}, .picture = &imgInt08, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 9, .geometry = {htest::kTileLeft, 99, 32, 32}, .picture = &imgInt09, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 10, .geometry = {htest::kTileLeft, 54, 32, 32}, .picture = &imgInt10, .events = Events::Tile},
    {NAMED(cnvLabel), .index = 11, .geometry = {htest::kTileLeft, 9, 32, 32}, .picture = &imgInt11, .events = Events::Tile},
    {NAMED(cnvMover), .index = 0, .geometry = {212, 99, 32, 32}, .visible = false, .events = Events::Mover},
    {NAMED(cnvMover), .index = 1, .geometry = {212, 66, 32, 32}, .visible = false, .events = Events::Mover},
    {NAMED(cnvBasket), .geometry = {277, 234, 137, 137}, .picture = &imgBasket},
    {NAMED(cnvPlayNext), .geometry = {280, 368, 110, 50}, .picture = &imgPlayNext, .events = Events::PlayNext},
    {NAMED(recPlayNext), .geometry = {297, 378, 77, 30}, .parent = {"cnvPlayNext"}, .events = Events::PlayNext,
     .fill = qRgb(195, 255, 191), .topLeft = kWhite, .bottomRight = kBlack, .borderWidth = 2},
    {NAMED(txtPlayNext), .geometry = {302, 383, 67, 20}, .parent = {"recPlayNext"}, .events = Events::PlayNext,
     .text = "Play Next", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center},
};
// clang-format on

#undef NAMED

// Turns a row's Events value into handlers on the control that the binder currently holds. Tiles
// and placed labels belong to control arrays and are told apart by index, so plain member pointers
// do. The Play Next parts are single controls, and their shared handlers need the control itself,
// hence the lambdas.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    // There is no default branch, so a compiler that checks switches over enums can report a new
    // Events value without a case. Without one, its rows would get no mouse handlers here.
    switch (e) {
    case Events::None: break;
    // The index handed on is the answer itself: MoveLabel stores it in iNoteGuess. A tile's .index
    // must therefore match the name beside it. Tile 4 at top 324, for example, stands next to
    // "Perfect 4th" and the keys "L or A", both at top 330.
    case Events::Tile: b.mouse(&Win::cnvLabel_MouseDown, &Win::cnvLabel_MouseUp); break;
    // Here the index is the answer slot, not an interval class: a click on label 1 becomes
    // MoveLabel(-2), a click on label 0 becomes MoveLabel(-1), or a message while label 1 is still
    // placed.
    case Events::Mover: b.mouse(&Win::cnvMover_MouseDown, &Win::cnvMover_MouseUp); break;
    // The caption lies on the face and the face on the picture, so a press can land on any of the
    // three. The release is tested against the pressed control's size: 67 x 20 for the caption, 77
    // x 30 for the face, 110 x 50 for the picture.
    case Events::PlayNext: {
        // The button's picture, face and caption act alike; each tells its own size.
        Win* w = &b.window();
        // The lambdas run long after this function has returned, so they copy the two plain
        // pointers and keep no reference to the binder b.
        plat::Control* c = b.control();
        c->MouseDown = [w, c](int x, int y) { return w->PlayNext_MouseDown(c, x, y); };
        // Both outcomes raise the face again: inside, PressSubmit does so before anything else;
        // outside, the handler does it and nothing is submitted.
        c->MouseUp = [w, c](int x, int y) { w->PlayNext_MouseUp(c, x, y); };
        break;
    }
    }
}

} // namespace

void frmHarmonicTest::Layout() {
    // The marks that mark() reads sit on this same menu bar. Event_Open sets the speed and hint
    // marks anew but leaves mnuAutoPlayH and mnuAutoDrop alone, so those two can carry over from
    // an earlier showing. SubmitNotes clears them when a run ends.
    installMenuBar(mnuHarmonicTest());
    // The design coordinates are fixed and fill this size closely: the lowest tile ends at 504 +
    // 32 = 536 and the hint's right edge is at 214 + 248 = 462.
    setSize(472, 550);
    frame = plat::Frame::Document;
    standsIn = true; // over the game or the results each time, until the player moves it
    // Stands only until Event_Open, where ResetHTest calls ChangeFormTitle and builds the title
    // from the kind and its benchmark count.
    setTitle(QString::fromLatin1(harmonic::kGameName) + QStringLiteral(" Benchmark #2 - Double Notes Advanced"));
    MinimizeButton = true;
    HasBackColor = true;
    // Event_Open replaces this colour with the shared modVars::BC.
    BackColor = QColor(87, 151, 184);
}

// The control pointers are null until this has run, and Event_Open uses them unchecked, so it must
// come first. Row order matters too. Box 1 is listed before box 0 and lies under it: as designed
// they overlap, 313 + 40 = 353 against 339, but box 1 is hidden then. For two notes ResetHTest
// moves box 0 to 287, so it ends at 327, clear of box 1. Parents are named as text, so renaming
// such a member means changing its string as well.
void frmHarmonicTest::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

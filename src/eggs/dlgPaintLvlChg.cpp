// The level chooser's rows in creation order and its behaviour: arrows and arrow keys step
// between level index 0 and the highest level reached, each step applied at once; every way
// out writes the score file, also when nothing moved, and so does a quit with the dialog up.
#include "eggs/dlgPaintLvlChg.h"
#include "eggs/PaintPictures.h"
#include "eggs/PaintRules.h"
#include "eggs/frmPaintGame.h"
#include "platform/DesignTable.h"
#include "platform/Keyboard.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"

namespace {

using Win = dlgPaintLvlChg;
enum class Events { None, Arrow, OK };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)
// Egg canvases are created hidden at provisional places; ShowLvlEgs passes the whole array to
// placeEggRow for the current level.
#define EGG(i, l, t) \
    { NAMED(cnvEgLvl), .index = i, .geometry = {l, t, 22, 29}, .picture = &imgPEgg00, .visible = false }

// clang-format off
const Row kDesign[] = {
    {NAMED(lblLevel), .geometry = {156, 14, 146, 35}, .text = "Level 11", .font = "Arial Black", .textSize = 24,
     .align = plat::Align::Center},
    {NAMED(cnvArroh), .index = 0, .geometry = {117, 22, 41, 25}, .picture = &imgCArrowLtUp, .events = Events::Arrow},
    {NAMED(cnvArroh), .index = 1, .geometry = {301, 22, 41, 25}, .picture = &imgCArrowRtUp, .events = Events::Arrow},
    EGG(0, 27, 84), EGG(1, 67, 84), EGG(2, 108, 84), EGG(3, 151, 84), EGG(4, 185, 84), EGG(5, 224, 84),
    EGG(6, 258, 84), EGG(7, 294, 84), EGG(8, 334, 84), EGG(9, 374, 84), EGG(10, 416, 84),
    {NAMED(cnvOK), .geometry = {204, 135, 58, 58}, .picture = &imgCheckUp, .events = Events::OK},
    {NAMED(sepLvl), .geometry = {20, 68, 418, 4}},
    {NAMED(Separator2), .geometry = {20, 121, 418, 4}},
    EGG(11, 436, 104),
};
// clang-format on

#undef EGG
#undef NAMED

// Turns a row's tag into handlers. A control that needs a new set of handlers needs both a tag in
// Events and a case here.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::Arrow:
        b.mouse(&Win::cnvArroh_MouseDown, &Win::cnvArroh_MouseUp);
        b.mouseExit(&Win::cnvArroh_MouseExit);
        break;
    case Events::OK:
        b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp);
        b.mouseExit(&Win::cnvOK_MouseExit);
        break;
    }
}

const QString kReturn = QString(QChar(13)), kEscape = QString(QChar(27));

// Asked afresh at each use, so the arrows and keys compare against the present state rather than a
// copy taken at opening.
int highestReached() { return modInputOutput::PaintUnlockedLevel(); }

} // namespace

void dlgPaintLvlChg::Layout() {
    setTitle(QString::fromLatin1(paint::kGameName));
    setSize(458, 197);
    frame = plat::Frame::Document;
    MenuBarVisible = false;
    designedVisible = true;
    HasBackColor = true;
    BackColor = QColor(87, 151, 184);
}

void dlgPaintLvlChg::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgPaintLvlChg::Event_Open() {
    setBackColor(modVars::BC);
    InitLevelChanger();
}

// A step of 0 draws the label, arrows and eggs for the current level; as long as that level is
// within the table, neither it nor the size is changed.
void dlgPaintLvlChg::InitLevelChanger() { ChangePaintLevel(0); }

void dlgPaintLvlChg::ChangePaintLevel(int delta) {
    // The clamp keeps to the level table, not to the levels reached. That lower limit is kept by
    // cnvArroh_MouseDown and KeePretz, so a new caller must test highestReached itself before
    // stepping up.
    const int n = std::clamp(modVars::iPaintCurLevel + delta, 0, paint::kLevels - 1);
    lblLevel->Text = QStringLiteral("Level ") + QString::number(n + 1);
    cnvArroh(0)->Backdrop = n == 0 ? imgCArrowLtOff() : imgCArrowLtUp();
    cnvArroh(1)->Backdrop = n == highestReached() ? imgCArrowRtOff() : imgCArrowRtUp();
    // A real step also replaces the size: moving to a level whose highest open size is 2 makes the
    // current size 2, whatever it was before.
    if (n != modVars::iPaintCurLevel) {
        modVars::iPaintCurLevel = n;
        // A damaged file may leave a level below the highest unreached: never a size below 0.
        modVars::iPaintCurSize = std::max(0, modVars::iPaintSnapLvl(n));
        // Uses existing rather than instance because the label needs updating just when a game
        // window is there.
        if (frmPaintGame* game = frmPaintGame::existing())
            game->lblLevel->Text = QStringLiteral("Level ") + QString::number(n + 1);
    }
    // Comes after the assignment above, since ShowLvlEgs reads the current level from modVars and
    // not from n.
    ShowLvlEgs();
}

void dlgPaintLvlChg::ShowLvlEgs() {
    paint::placeEggRow(cnvEgLvl, sepLvl->Left, sepLvl->Top + 6, sepLvl->Width, modVars::iPaintCurLevel);
}

// True is returned just when the arrow can step; otherwise its off picture is left as it is.
bool dlgPaintLvlChg::cnvArroh_MouseDown(int index, int, int) {
    if (index == 0 && modVars::iPaintCurLevel > 0) {
        cnvArroh(0)->Backdrop = imgCArrowLtDn();
        return true;
    }
    if (index == 1 && modVars::iPaintCurLevel < highestReached()) {
        cnvArroh(1)->Backdrop = imgCArrowRtDn();
        return true;
    }
    return false;
}

// Repeats the tests of the press, so that leaving an arrow at the end of its range does not turn
// its off picture into the up one.
void dlgPaintLvlChg::cnvArroh_MouseExit(int index) {
    if (index == 0 && modVars::iPaintCurLevel > 0) cnvArroh(0)->Backdrop = imgCArrowLtUp();
    if (index == 1 && modVars::iPaintCurLevel < highestReached()) cnvArroh(1)->Backdrop = imgCArrowRtUp();
}

// The up picture is set before the step, because ChangePaintLevel may then replace it with the off
// picture on reaching an end. The other order would leave a spent arrow looking usable.
void dlgPaintLvlChg::cnvArroh_MouseUp(int index, int x, int y) {
    plat::Canvas* arrow = cnvArroh(index);
    arrow->Backdrop = index == 0 ? imgCArrowLtUp() : imgCArrowRtUp();
    if (modLookups::CheckMouseUp(arrow->Height, arrow->Width, x, y)) ChangePaintLevel(index == 0 ? -1 : 1);
}

bool dlgPaintLvlChg::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

void dlgPaintLvlChg::cnvOK_MouseExit() { cnvOK->Backdrop = imgCheckUp(); }

void dlgPaintLvlChg::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) saveAndClose();
}

bool dlgPaintLvlChg::Event_KeyDown(const QString& key) {
    KeePretz(key);
    return false;
}

// Arrow keys are polled for their present state, while Return and Escape are read from the key
// passed in. Down or Left is tested last and so wins over Up or Right held at the same time.
void dlgPaintLvlChg::KeePretz(const QString& key) {
    using plat::Keyboard::AsyncKeyDown;
    int delta = 0;
    if (AsyncKeyDown(plat::Keyboard::Up) || AsyncKeyDown(plat::Keyboard::Right)) delta = 1;
    if (AsyncKeyDown(plat::Keyboard::Down) || AsyncKeyDown(plat::Keyboard::Left)) delta = -1;
    if (delta == -1 && modVars::iPaintCurLevel == 0) delta = 0;
    // Needed because ChangePaintLevel would go on past the highest level reached, up to the end of
    // the table.
    if (delta == 1 && modVars::iPaintCurLevel >= highestReached()) delta = 0;
    if (delta != 0) ChangePaintLevel(delta);
    // Handled after the step, so a level changed in the same call is already current when the file
    // is written.
    if (key == kReturn || key == kEscape) saveAndClose();
}

void dlgPaintLvlChg::Event_CloseRequest() { saveAndClose(); }

void dlgPaintLvlChg::saveAndClose() {
    keepLevel();
    Close();
}

// Saves without closing. It shares keepLevel with saveAndClose, so a quit during a close does not
// write a second time.
void dlgPaintLvlChg::QuitKeeps() { keepLevel(); }

void dlgPaintLvlChg::keepLevel() {
    if (bLevelKept) return; // a close under way (its box up) when the program quits
    // Set before the write, so that a second call arriving while the save is still busy returns at
    // the test above.
    bLevelKept = true;
    saves::Moment m; // the level is kept with the scores
    m.settings(modInputOutput::IOPaintScores(true));
}

// The egg game's shortcut dialog: its rows in creation order, the layout of a level, the level
// arrows, the one-keystroke edit and the key check. Keys are compared through the game's one
// key form (letter case ignored, " " and "(spacebar)" the space bar); a typed space is stored
// as "(spacebar)", letter case as typed. The random egg's wide field shows the space bar as
// "(spacebar)", a dye key's narrow one as "SP".
#include "eggs/dlgPaintShorties.h"
#include "eggs/PaintPictures.h"
#include "eggs/PaintRules.h"
#include "platform/DesignTable.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"

namespace {

using Win = dlgPaintShorties;
// Names the group of handlers a design row wants. bindEvents turns the name into method pointers,
// so kDesign can stay a plain table.
enum class Events { None, OK, Arrow, Egg, RandomKey, DyeKey };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)
// Index 0 is the random egg and keeps the place given here. Eggs 1 to 15 are moved by SpreadEggs
// whenever a level is laid out, so their places here don't last.
#define EGG(n, l, t, pic) \
    { NAMED(cnvEgg), .index = n, .geometry = {l, t, 22, 29}, .picture = &pic, .events = Events::Egg }
// A field starts disabled because a click on its egg is what opens it (cnvEgg_MouseUp). The limit
// of one character makes the first keystroke the whole edit.
#define FIELD(n, l, t)                                                                                    \
    {                                                                                                     \
        NAMED(txtEg), .index = n, .geometry = {l, t, 22, 22}, .enabled = false, .events = Events::DyeKey, \
                      .align = plat::Align::Center, .limitText = 1                                        \
    }
// Steps the spare fields down a diagonal below the window, which is 227 high: FIELDN(1) lands at
// left 94, top 302. SpreadEggs later brings up those a level needs.
#define FIELDN(n) FIELD(n, 74 + 20 * (n), 282 + 20 * (n))
// The wells are a picture store, not something to look at: WELL(1) sits at top 572, far below the
// window's edge. SpreadEggs copies their images to the eggs by picture number, so a well's index
// must match the number EggArray gives.
#define WELL(n, pic)                                                                                     \
    {                                                                                                    \
        NAMED(welEgs), .index = n, .geometry = {18 + 20 * (n), 552 + 20 * (n), 32, 32}, .picture = &pic, \
                       .enabled = false                                                                  \
    }

// clang-format off
const Row kDesign[] = {
    {NAMED(cnvOK), .geometry = {504, 15, 58, 58}, .picture = &imgCheckUp, .events = Events::OK},
    {NAMED(cnvArrow), .index = 0, .geometry = {259, 56, 41, 25}, .picture = &imgCArrowLtOff, .events = Events::Arrow},
    {NAMED(cnvArrow), .index = 1, .geometry = {312, 56, 41, 25}, .picture = &imgCArrowRtUp, .events = Events::Arrow},
    EGG(0, 30, 20, imgPEgg00), EGG(1, 30, 135, imgPEgg01),
    EGG(2, 38, 261, imgPEgg02), EGG(3, 79, 261, imgPEgg03), EGG(4, 109, 261, imgPEgg04), EGG(5, 141, 261, imgPEgg05),
    EGG(6, 181, 261, imgPEgg06), EGG(7, 221, 261, imgPEgg07), EGG(8, 261, 261, imgPEgg08), EGG(9, 301, 261, imgPEgg09),
    EGG(10, 335, 261, imgPEgg10), EGG(11, 369, 261, imgPEgg11), EGG(12, 403, 261, imgPEgg12),
    EGG(13, 437, 261, imgPEgg13), EGG(14, 471, 261, imgPEgg14), EGG(15, 511, 261, imgPEgg15),
    {NAMED(lblLevel), .geometry = {231, 19, 149, 34}, .text = "Level 1", .font = "Arial Black", .textSize = 24,
     .align = plat::Align::Center},
    {NAMED(Label2), .geometry = {60, 20, 100, 42}, .text = "Choose random egg", .font = "Arial Black", .textSize = 12,
     .align = plat::Align::Left, .multiline = true},
    {NAMED(txtEgRnd), .geometry = {30, 59, 104, 22}, .enabled = false, .events = Events::RandomKey, .text = "(spacebar)",
     .font = "Arial Black", .textSize = 12, .align = plat::Align::Center, .limitText = 1},
    FIELD(0, 30, 175), FIELDN(1), FIELDN(2), FIELDN(3), FIELDN(4), FIELDN(5), FIELDN(6), FIELDN(7), FIELDN(8),
    FIELDN(9), FIELDN(10), FIELDN(11), FIELDN(12), FIELDN(13), FIELDN(14), FIELDN(15),
    WELL(1, imgPEgg01), WELL(2, imgPEgg02), WELL(3, imgPEgg03), WELL(4, imgPEgg04), WELL(5, imgPEgg05),
    WELL(6, imgPEgg06), WELL(7, imgPEgg07), WELL(8, imgPEgg08), WELL(9, imgPEgg09), WELL(10, imgPEgg10),
    WELL(11, imgPEgg11), WELL(12, imgPEgg12), WELL(13, imgPEgg13), WELL(14, imgPEgg14), WELL(15, imgPEgg15),
    {NAMED(Label1), .geometry = {38, 101, 534, 25}, .text = "Click the egg whose shortcut you want to change.",
     .font = "Arial Black", .textSize = 13, .align = plat::Align::Center},
};
// clang-format on

#undef WELL
#undef FIELDN
#undef FIELD
#undef EGG
#undef NAMED

// Called with each row's Events value while the design is built. The arrows are the one group that
// also needs the mouse exit, to take back their pressed picture.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Arrow:
        b.mouse(&Win::cnvArrow_MouseDown, &Win::cnvArrow_MouseUp);
        b.mouseExit(&Win::cnvArrow_MouseExit);
        break;
    case Events::Egg: b.mouse(&Win::cnvEgg_MouseDown, &Win::cnvEgg_MouseUp); break;
    case Events::RandomKey: b.textChange(&Win::txtEgRnd_TextChange); break;
    case Events::DyeKey: b.textChange(&Win::txtEg_TextChange); break;
    }
}

constexpr int kTopLevel = 11; // level numbers 1..11
// Lies outside the category numbers, which start at 0, so the "i != slot" test in AssignKey leaves
// out no category when the random egg's key is checked.
constexpr int kRandomSlot = -1;
const QString kTitle = QString::fromLatin1(paint::kGameName);

} // namespace

void dlgPaintShorties::Layout() {
    setTitle(QStringLiteral("Keyboard Shortcuts"));
    setSize(600, 227);
    frame = plat::Frame::MovableModal;
    MenuBarVisible = false;
    designedVisible = true;
}

void dlgPaintShorties::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgPaintShorties::Event_Open() {
    setBackColor(modVars::BC);
    // Cleared before the fields are filled, so that a text change raised by the filling is ignored
    // by endEdit. The arrows and the level label need no update here: their design rows already
    // show Level 1.
    bChanger = false;
    iCurLvl = 1;
    SpreadEggs();
    txtEgRnd->setText(paint::dialogKeyText(modVars::sPaintKeys(0, 0)));
}

// Lays out the level's eggs and fields from iCurLvl, which must be set first. Level n has n + 1
// categories, spaced by 510 / (n + 2) in whole pixels. Level 1 has step 170 and eggs at 200 and
// 370; Level 11 has step 39 and twelve eggs from 69 to 498.
void dlgPaintShorties::SpreadEggs() {
    const int level = iCurLvl;
    const int step = 510 / (level + 2);
    // Everything is first parked below the window's edge, since the level shown before may have
    // had more eggs. Egg n belongs to field n - 1, because egg 0 is the random egg. Visible also
    // matters to AssignKey, which takes the visible fields as the level's categories.
    for (int n = 1; n <= 15; ++n) {
        cnvEgg(n)->Top = Height() + 10;
        txtEg(n - 1)->Top = Height() + 30;
        txtEg(n - 1)->Visible = false;
    }
    const std::vector<int> pictures = modLookups::EggArray(level);
    // The second bound stops the loop if the picture list is shorter than the level's category
    // count.
    for (int i = 0; i <= level && i < int(pictures.size()); ++i) {
        const int x = 30 + (i + 1) * step;
        plat::Canvas* egg = cnvEgg(i + 1);
        egg->Top = 135;
        egg->Left = x;
        egg->Backdrop = welEgs(pictures[i])->Image;
        plat::TextField* field = txtEg(i);
        field->Top = 175;
        field->Left = x;
        field->Visible = true;
    }
    // Row "level" of the key table holds this level's dye keys, one column per category; row 0
    // holds the random egg's key in column 0.
    for (int i = 0; i <= level; ++i) txtEg(i)->setText(paint::dyeFieldText(modVars::sPaintKeys(level, i)));
}

// Closes an open edit before moving on: bChanger must be false by the time SpreadEggs rewrites the
// fields, or endEdit would take the new texts for typed keys. The level isn't checked against
// 1..11 here; that rests on the arrows' off pictures, which make cnvArrow_MouseDown refuse the
// press.
void dlgPaintShorties::LevelChange(int direction) {
    for (int i = 0; i <= 14; ++i) txtEg(i)->Enabled = false;
    txtEgRnd->Enabled = false;
    bChanger = false;
    iCurLvl += direction == 0 ? -1 : direction;
    SpreadEggs();
    // These pictures are also the arrows' state: the off picture set at Level 1 or 11 is what
    // cnvArrow_MouseDown tests.
    cnvArrow(0)->Backdrop = iCurLvl == 1 ? imgCArrowLtOff() : imgCArrowLtUp();
    cnvArrow(1)->Backdrop = iCurLvl == kTopLevel ? imgCArrowRtOff() : imgCArrowRtUp();
    lblLevel->Text = QStringLiteral("Level ") + QString::number(iCurLvl);
}

// ---- the picture buttons

bool dlgPaintShorties::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

// Nothing is left to save on closing, as AssignKey stores each accepted key at once.
void dlgPaintShorties::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) Close();
}

bool dlgPaintShorties::cnvArrow_MouseDown(int index, int, int) {
    plat::Canvas* arrow = cnvArrow(index);
    if (arrow->Backdrop == imgCArrowLtOff() || arrow->Backdrop == imgCArrowRtOff()) return false;
    arrow->Backdrop = index == 0 ? imgCArrowLtDn() : imgCArrowRtDn();
    return true;
}

// Changes a pressed picture and no other, so an arrow that LevelChange has just switched off stays
// off when cnvArrow_MouseUp calls this afterwards.
void dlgPaintShorties::cnvArrow_MouseExit(int index) {
    plat::Canvas* arrow = cnvArrow(index);
    if (arrow->Backdrop == imgCArrowLtDn()) arrow->Backdrop = imgCArrowLtUp();
    if (arrow->Backdrop == imgCArrowRtDn()) arrow->Backdrop = imgCArrowRtUp();
}

void dlgPaintShorties::cnvArrow_MouseUp(int index, int x, int y) {
    plat::Canvas* arrow = cnvArrow(index);
    if (modLookups::CheckMouseUp(arrow->Height, arrow->Width, x, y)) LevelChange(index);
    cnvArrow_MouseExit(index); // a pressed arrow still at its place goes back up
}

bool dlgPaintShorties::Event_KeyDown(const QString& key) {
    if (key == QString(QChar(13))) Close();
    return false;
}

void dlgPaintShorties::Event_CloseRequest() { Close(); }

// ---- one key edit

bool dlgPaintShorties::cnvEgg_MouseDown(int, int, int) {
    // Shuts whichever field an earlier click opened, so that no two fields are enabled together.
    txtEgRnd->Enabled = false;
    for (int i = 0; i <= 14; ++i) txtEg(i)->Enabled = false;
    return true;
}

void dlgPaintShorties::cnvEgg_MouseUp(int index, int x, int y) {
    plat::Canvas* egg = cnvEgg(index);
    if (!modLookups::CheckMouseUp(egg->Height, egg->Width, x, y)) return;
    bChanger = true;
    // Egg 0 opens the random egg's field and egg 3 opens txtEg(2).
    plat::TextField* field = index == 0 ? txtEgRnd : txtEg(index - 1);
    field->Enabled = true;
    field->SetFocus();
    // Kept so that AssignKey can put it back after a refused or empty entry. Selecting the text
    // then lets the keystroke replace it.
    sOldText = field->Text();
    field->SelectAll();
}

void dlgPaintShorties::txtEgRnd_TextChange() { endEdit(txtEgRnd, kRandomSlot); }

void dlgPaintShorties::txtEg_TextChange(int index) { endEdit(txtEg(index), index); }

// Ends the edit on the first text change. AssignKey clears bChanger before it returns, so the
// setText here can't start a second check through the text change handlers.
void dlgPaintShorties::endEdit(plat::TextField* field, int slot) {
    if (!bChanger) return;
    field->setText(AssignKey(field->Text(), slot));
    SetFocus(); // the eggs take no focus: the window has it
    field->Enabled = false;
}

// Gives back sOldText unless the key passes the checks. The field's own stored key isn't among
// those compared, so typing the same key again is accepted.
QString dlgPaintShorties::AssignKey(const QString& typed, int slot) {
    QString result = sOldText;
    bool accepted = true;
    const QString text = typed == QLatin1String(" ") ? QString::fromLatin1(paint::kSpaceBarText) : typed;
    if (text.isEmpty()) {
        bChanger = false;
        return result;
    }
    // The random egg's key is shared by all levels, so no dye key may equal it. Dye keys of
    // different levels aren't compared with each other: the same letter may serve on Level 2 and
    // Level 5.
    if (slot >= 0 && paint::sameKey(text, txtEgRnd->Text())) accepted = false;
    // The visible fields are the level shown; each shows its stored key, the space bar shortened.
    for (int i = 0; i <= 14; ++i)
        if (txtEg(i)->Visible && i != slot && paint::sameKey(text, modVars::sPaintKeys(iCurLvl, i))) accepted = false;
    // A new random key must also be free on the levels not shown. The level shown was checked just
    // above and is skipped. Columns 0 to 11 cover the twelve categories of Level 11, and empty
    // cells are passed over.
    if (slot == kRandomSlot) {
        bool found = false;
        for (int r = 1; r <= kTopLevel && !found; ++r) {
            if (r == iCurLvl) continue;
            for (int c = 0; c <= 11 && !found; ++c)
                if (!modVars::sPaintKeys(r, c).isEmpty() && paint::sameKey(text, modVars::sPaintKeys(r, c))) {
                    found = true;
                    accepted = false;
                    // The clash is on a level the player can't see, so it is named; a clash on the
                    // level shown is refused without a message. The search ends at the first
                    // match, which gives one message at most.
                    plat::MsgBox(QStringLiteral("That key is currently assigned \nto a Level ") + QString::number(r) +
                                     QStringLiteral(" category."),
                                 64, kTitle);
                }
        }
    }
    if (accepted) {
        if (slot == kRandomSlot) modVars::sPaintKeys(0, 0) = text;
        else modVars::sPaintKeys(iCurLvl, slot) = text;
        // The table keeps the long form and a dye field shows the short one: a typed space is
        // stored as "(spacebar)" and comes back as "SP".
        result = slot == kRandomSlot ? text : paint::dyeFieldText(text);
    }
    bChanger = false;
    return result;
}

// The pitch statistics' behaviour: the opening choice, level and size steps with their two
// refusals, the size buttons, level arrows, views, keys and closing back to the game, and the
// drawing of the bars and the egg row from the rules' geometry.
#include "eggs/dlgPaintStats.h"
#include "eggs/PaintPictures.h"
#include "eggs/PaintRules.h"
#include "platform/Keyboard.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shell/modActions.h"
#include <algorithm>

using namespace pstats;

namespace {
const QString kTitle = QString::fromLatin1(paint::kGameName);
constexpr int kNote = 64; // OK button, note icon

// The score file's view of the player's progress, as the rules read it.
Progress progress() {
    // Filled anew on each call, so the rules judge by the current counts and not by those from
    // when the window opened.
    Progress p;
    for (int l = 0; l < kLevels; ++l) {
        p.openSize[l] = modVars::iPaintSnapLvl(l);
        for (int s = 0; s < kSizes; ++s) p.games[l][s] = modVars::iPaintGamesPlayed(l, s);
    }
    return p;
}

// Level and size are indexes from 0, as in iStatLvl and iStatSnap. Both stored counts of each
// pitch are copied; barChart chooses between the two views.
Tallies talliesOf(int level, int size) {
    Tallies t;
    for (int k = 0; k < kPitches; ++k)
        t[k] = {modVars::iPaintStatsPitch(level, size, k, 0), modVars::iPaintStatsPitch(level, size, k, 1)};
    return t;
}
} // namespace

// ---------------------------------------------------------------- opening and closing

void dlgPaintStats::Event_Open() {
    setBackColor(modVars::BC);
    InitPaintStats();
}

// The level and size must be stored before SwapSnap, which reads iStatLvl. For a played level the
// drawing runs from SwapSnap through ChangeStatLvl(0) to showLevel.
void dlgPaintStats::InitPaintStats() {
    const Progress p = progress();
    const Shown first = openingChoice(p, modVars::iPaintCurLevel);
    iStatLvl = first.level;
    iStatSnap = first.size;
    if (levelPlayed(p, iStatLvl)) {
        SwapSnap(iStatSnap, true);
        return;
    }
    // Nothing that counts as played (a damaged score file): an empty chart, still drawn.
    showSizePictures(iStatSnap);
    // Called directly, because ChangeStatLvl(0) would show its "No games" message and return
    // before drawing anything.
    showLevel();
}

void dlgPaintStats::CloseToGame() {
    modActions::ShowGame(paint::kGameNumber);
    Close();
}

void dlgPaintStats::Event_CloseRequest() { CloseToGame(); }

bool dlgPaintStats::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

void dlgPaintStats::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) CloseToGame();
}

// ---------------------------------------------------------------- levels and sizes

void dlgPaintStats::ChangeStatLvl(int delta) {
    const Progress p = progress();
    // A step past either end stays on the end level. The refusal below comes before any field
    // changes, so the chart on show remains as it was.
    const int level = std::clamp(iStatLvl + delta, 0, kTopLevel);
    if (!levelPlayed(p, level)) {
        plat::MsgBox(QStringLiteral("No games have yet been played on Level %1.").arg(level + 1), kNote, kTitle);
        return;
    }
    iStatLvl = level;
    // A real step moves to the new level's open size; a delta of 0 is a plain redraw and keeps the
    // size. SwapSnap is told not to redraw, since showLevel follows and the chart would otherwise
    // be drawn twice.
    if (delta != 0) {
        iStatSnap = openSizeOf(p, level);
        SwapSnap(iStatSnap, false);
    }
    showLevel();
}

// walkSize decides what becomes of the size asked for: a refusal message, a move to the previous
// level, or the size in w.size, which is the one to use from here on.
void dlgPaintStats::SwapSnap(int size, bool redraw) {
    const SizeWalk w = walkSize(progress(), iStatLvl, size);
    if (w.refused)
        plat::MsgBox(
            QStringLiteral("You have not yet played any \n%1 games on Level %2.").arg(sizeName(size)).arg(iStatLvl + 1),
            kNote, kTitle);
    // ChangeStatLvl settles level, size and drawing by itself, so nothing may follow it here: the
    // lines below would put w.size over its choice.
    if (w.toPreviousLevel) {
        ChangeStatLvl(-1);
        return;
    }
    showSizePictures(w.size);
    iStatSnap = w.size;
    // With a delta of 0 ChangeStatLvl doesn't call back into SwapSnap, so the two can't loop.
    if (redraw) ChangeStatLvl(0);
}

void dlgPaintStats::showSizePictures(int size) {
    for (int s = 0; s < kSizes; ++s) cnvSnap(s)->Backdrop = paint::sizeButtonPicture(s, s == size);
}

void dlgPaintStats::showLevel() {
    cnvArr(0)->Backdrop = iStatLvl == 0 ? imgCArrowLtOff() : imgCArrowLtUp();
    cnvArr(1)->Backdrop = iStatLvl == kTopLevel ? imgCArrowRtOff() : imgCArrowRtUp();
    lblLevel->Text = QStringLiteral("Level %1").arg(iStatLvl + 1);
    // A bar width picked with the keys 1 to 6 lasts until the next call of this method, so a new
    // level or size starts from the level's default. It must be set before PlaceBars reads it.
    iGran = defaultGran(iStatLvl);
    PlaceBars();
    PlaceEggs();
}

// ---------------------------------------------------------------- buttons, views and keys

void dlgPaintStats::cnvSnap_MouseEnter(int index) { cnvSnap(index)->MouseCursor = 1; }
void dlgPaintStats::cnvSnap_MouseExit(int index) { cnvSnap(index)->MouseCursor = 0; }
bool dlgPaintStats::cnvSnap_MouseDown(int, int, int) { return true; }

void dlgPaintStats::cnvSnap_MouseUp(int index, int x, int y) {
    plat::Canvas* b = cnvSnap(index);
    if (modLookups::CheckMouseUp(b->Height, b->Width, x, y)) SwapSnap(index, true);
}

bool dlgPaintStats::arrowActive(int index) const { return index == 0 ? iStatLvl > 0 : iStatLvl < kTopLevel; }

void dlgPaintStats::restArrow(int index) { cnvArr(index)->Backdrop = index == 0 ? imgCArrowLtUp() : imgCArrowRtUp(); }

bool dlgPaintStats::cnvArr_MouseDown(int index, int, int) {
    if (!arrowActive(index)) return false;
    cnvArr(index)->Backdrop = index == 0 ? imgCArrowLtDn() : imgCArrowRtDn();
    return true;
}

// The test keeps the off picture on an arrow that can't step any further.
void dlgPaintStats::cnvArr_MouseExit(int index) {
    if (arrowActive(index)) restArrow(index);
}

void dlgPaintStats::cnvArr_MouseUp(int index, int x, int y) {
    // Released before the step, because showLevel may then give the arrow its off picture. The
    // other order would cover that with the up picture.
    restArrow(index);
    plat::Canvas* a = cnvArr(index);
    if (modLookups::CheckMouseUp(a->Height, a->Width, x, y)) ChangeStatLvl(index == 0 ? -1 : 1);
}

// Button 0 alone decides the view, so the index isn't needed. PlaceBars is called without
// showLevel, which keeps the chosen bar width.
void dlgPaintStats::optDisplay_Action(int) {
    bTotalPres = optDisplay(0)->Value();
    PlaceBars();
}

bool dlgPaintStats::Event_KeyDown(const QString& key) {
    namespace kb = plat::Keyboard;
    // The result can lie one step outside the sizes: above kTopSize means the next level and below
    // 0 the previous one. An unchanged size means no step.
    const int size = arrowStep(kb::AsyncKeyDown(kb::Left), kb::AsyncKeyDown(kb::Right), iStatLvl, iStatSnap);
    // Read once before either key is handled, so that Down and Up both judge the view as it was
    // and can't undo each other.
    const bool played = optDisplay(0)->Value();
    if (kb::AsyncKeyDown(kb::Down) && !played) optDisplay(0)->setValue(true);
    if (kb::AsyncKeyDown(kb::Up) && played) optDisplay(1)->setValue(true);
    if (key.size() == 1 && key[0] >= QLatin1Char('1') && key[0] <= QLatin1Char('6')) {
        // The key "3" gives iGran 2, which means three pitches per bar.
        iGran = key[0].digitValue() - 1;
        PlaceBars();
    }
    if (size != iStatSnap) {
        if (size > kTopSize) ChangeStatLvl(1);
        else if (size < 0) ChangeStatLvl(-1);
        else SwapSnap(size, true);
    }
    if (key == QLatin1String("\r") || key == QString(QChar(27))) CloseToGame();
    return false;
}

// ---------------------------------------------------------------- the chart and the eggs

pstats::Frame dlgPaintStats::chartFrame() const {
    // Separator 0 is the base line and separator 1 the top line. Reading them from the window
    // keeps the chart in line with the design.
    const plat::Separator* base = sepAxis(0);
    const plat::Separator* top = sepAxis(1);
    return {base->Left, base->Top, base->Width, top->Top, top->Height};
}

// Takes its bars from a fixed pool: all are hidden and given the common width, then those in the
// chart are placed and shown. A bar uses the rectangle numbered by its pitch, so with wider groups
// the rest of the pool stays hidden.
void dlgPaintStats::PlaceBars() {
    const BarChart chart = barChart(talliesOf(iStatLvl, iStatSnap), bTotalPres, iGran, chartFrame());
    lblAxis(1)->Text = chart.topLabel;
    lblAxis(0)->Text = chart.bottomLabel;
    for (auto& [k, bar] : recPitch) {
        bar->Visible = false;
        bar->Width = chart.width;
    }
    for (const Bar& b : chart.bars) {
        plat::Rectangle* r = recPitch(b.pitch);
        r->Height = b.height;
        r->Top = b.top;
        r->Left = b.left;
        r->Visible = true;
    }
}

// The first egg and divider of each pool supply the sizes for the row. All are hidden first, as
// the level shown before may have used more of them.
void dlgPaintStats::PlaceEggs() {
    const EggRow row =
        eggRow(iStatLvl, chartFrame(), sepAxis(0)->Height, cnvEggz(0)->Width, cnvEggz(0)->Height, recDiv(0)->Width);
    for (auto& [k, egg] : cnvEggz) egg->Visible = false;
    for (auto& [k, div] : recDiv) div->Visible = false;
    for (size_t i = 0; i < row.eggLefts.size(); ++i) {
        plat::Canvas* egg = cnvEggz(int(i));
        egg->Left = row.eggLefts[i];
        egg->Top = row.eggTop;
        // Dividers have a list of their own, which may be shorter than the eggs'.
        if (i < row.dividerLefts.size()) {
            plat::Rectangle* div = recDiv(int(i));
            div->Left = row.dividerLefts[i];
            div->Top = row.dividerTop;
            div->Height = row.dividerHeight;
            div->Visible = true;
        }
        egg->Backdrop = paint::eggPicture(row.eggPictures[i]); // as the game window stores it
        egg->Visible = true;
    }
}

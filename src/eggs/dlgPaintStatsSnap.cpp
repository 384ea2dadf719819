// The level-up statistics window's behaviour: the session it opens on, the level arrows, the
// size buttons and the keys that choose another session (refused with a message when that
// session was not completed or holds no written records), the view buttons, closing back to
// the game, and the drawing of the scores, the chart and the egg row from PaintDStatsRules.
#include "eggs/dlgPaintStatsSnap.h"
#include "eggs/PaintLvlUpTables.h"
#include "eggs/PaintPictures.h"
#include "eggs/PaintRules.h"
#include "eggs/PaintStatsRules.h"
#include "platform/Keyboard.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shell/modActions.h"

namespace {
constexpr int kNote = 64;
constexpr int kArrow = 0, kFinger = 1;
const QString kTitle = QString::fromLatin1(paint::kGameName);
const QString kEol = QStringLiteral("\n");
using lvlup::progressNow;
using lvlup::recordsOf;

// One written record is enough; an empty list gives false.
bool hasWrittenRecords(dstats::Slot s) {
    const std::vector<lvlup::TrialRecord> r = recordsOf(s);
    return std::any_of(r.begin(), r.end(), dstats::isWritten);
}

// The arrows' pictures: released, pressed and inactive.
plat::PicturePtr arrowPicture(int index, int state) {
    // Holds functions rather than pictures, so a picture is fetched when it is asked for. The
    // columns must keep the order of kReleased, kPressed and kInactive.
    static plat::PicturePtr (*const pictures[2][3])() = {{&imgCArrowLtUp, &imgCArrowLtDn, &imgCArrowLtOff},
                                                         {&imgCArrowRtUp, &imgCArrowRtDn, &imgCArrowRtOff}};
    return pictures[index][state]();
}
constexpr int kReleased = 0, kPressed = 1, kInactive = 2;
} // namespace

// ---- opening and closing

void dlgPaintStatsSnap::Event_Open() {
    setBackColor(modVars::BC);
    InitPaintDStats();
}

// The fields are set first because ChangeDLvl(0) draws from them. A step of 0 passes over the
// session check, so the window opens without a refusal message.
void dlgPaintStatsSnap::InitPaintDStats() {
    const dstats::Slot s = dstats::openingSession(progressNow(), modVars::iPaintCurLevel);
    iDStatLvl = s.level;
    iDStatSnap = s.size;
    iCum = dstats::Total;
    ChangeDLvl(0);
}

void dlgPaintStatsSnap::closeToGame() {
    modActions::ShowGame(paint::kGameNumber);
    Close();
}

void dlgPaintStatsSnap::Event_CloseRequest() { closeToGame(); }

bool dlgPaintStatsSnap::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

void dlgPaintStatsSnap::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) closeToGame();
}

// ---- choosing the level and the session

bool dlgPaintStatsSnap::canShow(dstats::Slot session) const {
    // The records are read only for a session that was passed, since the second test is skipped
    // when the first fails.
    return dstats::isPassed(progressNow(), session) && hasWrittenRecords(session);
}

// A step past the first or last level is ignored without a message. Otherwise the target session
// is checked before any field changes, so a refusal leaves the window as it was.
void dlgPaintStatsSnap::ChangeDLvl(int step) {
    const int n = iDStatLvl + step;
    if (n < 0 || n > lvlup::kTopLevel) return;
    if (step != 0) {
        // The rules pick the session on the new level, so its size may differ from the one shown.
        // An empty result means there is none to go to, and it must be tested before the target is
        // used.
        const auto target = dstats::sessionForLevelStep(progressNow(), {iDStatLvl, iDStatSnap}, step);
        if (!target || !hasWrittenRecords(*target)) {
            plat::MsgBox(QStringLiteral("No level-up sessions have yet") + kEol +
                             QStringLiteral("been completed on Level ") + QString::number(n + 1) + QStringLiteral("."),
                         kNote, kTitle);
            return;
        }
        iDStatLvl = target->level;
        iDStatSnap = target->size;
    }
    showArrows();
    lblLevel->Text = QStringLiteral("Level ") + QString::number(iDStatLvl + 1);
    // The egg row depends on the level and the view but not on the size, which is why it is drawn
    // here and not in showSession.
    PlaceDEggs();
    // A level step checked its session above; the opening's is shown even without records,
    // every score 0.
    showSession(iDStatSnap);
}

// Refuses a session that canShow rejects and keeps the present one on show. The level is shown
// counted from 1, so index 0 reads "Level 1".
void dlgPaintStatsSnap::ChangeDSnap(int size) {
    if (size < 0 || size > lvlup::kTopSize) return;
    if (!canShow({iDStatLvl, size})) {
        plat::MsgBox(QStringLiteral("You have not yet completed the") + kEol + pstats::sizeName(size) +
                         QStringLiteral(" level-up session on Level ") + QString::number(iDStatLvl + 1) +
                         QStringLiteral("."),
                     kNote, kTitle);
        return;
    }
    showSession(size);
}

// The order matters: GetDScores reads iDStatSnap, and PlaceDots draws from the scores it leaves.
// No check is made here; the callers decide whether the session may be shown.
void dlgPaintStatsSnap::showSession(int size) {
    for (int k = 0; k <= lvlup::kTopSize; ++k) cnvSnap(k)->Backdrop = paint::sizeButtonPicture(k, k == size);
    iDStatSnap = size;
    optCum(0)->Caption = QStringLiteral("Total ") + pstats::sizeName(size);
    GetDScores();
    PlaceDots();
}

bool dlgPaintStatsSnap::arrowActive(int index) const {
    return index == 0 ? iDStatLvl > 0 : iDStatLvl < lvlup::kTopLevel;
}

// Sets both arrows, since a step away from an end level must also wake the arrow that was inactive
// there.
void dlgPaintStatsSnap::showArrows() {
    for (int i = 0; i < 2; ++i) cnvArr(i)->Backdrop = arrowPicture(i, arrowActive(i) ? kReleased : kInactive);
}

bool dlgPaintStatsSnap::cnvArr_MouseDown(int index, int, int) {
    if (!arrowActive(index)) return false;
    cnvArr(index)->Backdrop = arrowPicture(index, kPressed);
    return true;
}

void dlgPaintStatsSnap::cnvArr_MouseExit(int index) {
    if (arrowActive(index)) cnvArr(index)->Backdrop = arrowPicture(index, kReleased);
}

void dlgPaintStatsSnap::cnvArr_MouseUp(int index, int x, int y) {
    plat::Canvas* a = cnvArr(index);
    // Done before the step, so that showArrows has the last word and can leave the arrow inactive
    // at an end level.
    a->Backdrop = arrowPicture(index, kReleased);
    if (modLookups::CheckMouseUp(a->Height, a->Width, x, y)) ChangeDLvl(index == 0 ? -1 : +1);
}

void dlgPaintStatsSnap::cnvSnap_MouseEnter(int index) { cnvSnap(index)->MouseCursor = kFinger; }
void dlgPaintStatsSnap::cnvSnap_MouseExit(int index) { cnvSnap(index)->MouseCursor = kArrow; }
bool dlgPaintStatsSnap::cnvSnap_MouseDown(int, int, int) { return true; }

void dlgPaintStatsSnap::cnvSnap_MouseUp(int index, int x, int y) {
    const plat::Canvas* b = cnvSnap(index);
    // A click on the size already shown does nothing. This also spares the opening session a
    // refusal when it has no records.
    if (modLookups::CheckMouseUp(b->Height, b->Width, x, y) && index != iDStatSnap) ChangeDSnap(index);
}

// ---- views and keys

void dlgPaintStatsSnap::optCum_Action(int) {
    // The third button gives the pooled range view; the separate one is reached with the S key.
    // The eggs are redrawn too, because their row is laid out by view.
    iCum = optCum(0)->Value() ? dstats::Total : optCum(1)->Value() ? dstats::ByCategory : dstats::ByRangePooled;
    PlaceDEggs();
    PlaceDots();
}

bool dlgPaintStatsSnap::Event_KeyDown(const QString& key) {
    using plat::Keyboard::AsyncKeyDown;
    int d = 0;
    // Left is tested last and wins if both keys are down. At the first or last size the step is
    // dropped and the level stays.
    if (AsyncKeyDown(plat::Keyboard::Right)) d = +1;
    if (AsyncKeyDown(plat::Keyboard::Left)) d = -1;
    if (d != 0 && iDStatSnap + d >= 0 && iDStatSnap + d <= lvlup::kTopSize) ChangeDSnap(iDStatSnap + d);
    // Read before Down is handled, so Up judges the view as it was. Down selects the second button
    // from any view, and Up returns to the total.
    const bool totalSelected = optCum(0)->Value();
    if (AsyncKeyDown(plat::Keyboard::Down)) optCum(1)->setValue(true);
    if (AsyncKeyDown(plat::Keyboard::Up) && !totalSelected) optCum(0)->setValue(true);
    // S switches between the pooled and the separate range view. The test relies on both being
    // numbered above the other views. The egg row is left as it is.
    if (iCum >= dstats::ByRangePooled && (key == QStringLiteral("S") || key == QStringLiteral("s"))) {
        iCum = iCum == dstats::ByRangePooled ? dstats::ByRange : dstats::ByRangePooled;
        PlaceDots();
    }
    if (key == QStringLiteral("\r") || key == QString(QChar(27))) closeToGame();
    return false;
}

// ---- scores and drawing

void dlgPaintStatsSnap::GetDScores() { scores = dstats::scoresOf(recordsOf({iDStatLvl, iDStatSnap}), iDStatLvl); }

// The sizes come from the first member of each pool. For dots that is dotCum(0), which PlaceDots
// moves but doesn't resize; the dotD ovals get new sizes with each chart and would not do as a
// measure.
dstats::Frame dlgPaintStatsSnap::chartFrame() const {
    const plat::Separator* base = sepAxis(0);
    const plat::Separator* top = sepAxis(1);
    return {.axisLeft = base->Left,
            .axisWidth = base->Width,
            .axisTop = base->Top,
            .axisHeight = base->Height,
            .topLineTop = top->Top,
            .topLineHeight = top->Height,
            .zeroTop = linZero->Top,
            .totalDotSize = dotCum(0)->Width,
            .totalDotBorder = dotCum(0)->BorderWidth,
            .eggWidth = cnvEggz(0)->Width,
            .eggHeight = cnvEggz(0)->Height};
}

// Draws from two sets of controls: dotCum and linCum for the total view, dotD and linDot for the
// others. All four pools are hidden first, so nothing from the view before remains.
void dlgPaintStatsSnap::PlaceDots() {
    for (auto& [i, c] : dotD) c->Visible = false;
    for (auto& [i, c] : linDot) c->Visible = false;
    for (auto& [i, c] : dotCum) c->Visible = false;
    for (auto& [i, c] : linCum) c->Visible = false;
    const auto view = dstats::View(iCum);
    const dstats::Chart chart = dstats::chartOf(scores, view, iDStatLvl, chartFrame());
    dMaxD = chart.maxD;
    lblAxis(1)->Text = chart.topLabel;
    lblAxis(0)->Text = chart.bottomLabel;
    const bool total = view == dstats::Total;
    for (int p = 0; p < int(chart.dots.size()); ++p) {
        const dstats::Dot& d = chart.dots[p];
        plat::Oval* o = total ? dotCum(p) : dotD(p);
        // Stops at the first number for which the pool gives no oval, so a longer chart is cut
        // short.
        if (!o) break;
        if (!total) {
            o->Width = d.size;
            o->Height = d.size;
            o->BorderWidth = d.border;
            // The colour is taken from the legend's dot, which keeps chart and legend alike. The
            // total view's dots skip this block and keep their designed look.
            o->FillColor = dotLeg(d.colour)->FillColor;
        }
        o->Left = d.left;
        o->Top = d.top;
        o->Visible = true;
    }
    for (int q = 0; q < int(chart.segments.size()); ++q) {
        const dstats::Segment& s = chart.segments[q];
        plat::Line* l = total ? linCum(q) : linDot(q);
        if (!l) break;
        // Line width is set for the detailed views; the total line keeps the one it was designed
        // with.
        if (!total) l->BorderWidth = chart.segmentWidth;
        l->X1 = s.x1;
        l->Y1 = s.y1;
        l->X2 = s.x2;
        l->Y2 = s.y2;
        l->Visible = true;
    }
}

void dlgPaintStatsSnap::PlaceDEggs() {
    for (auto& [i, c] : cnvEggz) c->Visible = false;
    for (auto& [i, c] : recDiv) c->Visible = false;
    // EggArray counts levels from 1 and iDStatLvl from 0, so index 0 asks for Level 1.
    const std::vector<int> pictures = modLookups::EggArray(iDStatLvl + 1);
    const dstats::EggRow row = dstats::eggRowOf(dstats::View(iCum), iDStatLvl, chartFrame());
    // Dividers and eggs have separate loops because their numbers may differ.
    for (int j = 0; j < int(row.dividerLefts.size()); ++j) {
        plat::Rectangle* r = recDiv(j);
        r->Top = row.dividerTop;
        r->Height = row.dividerHeight;
        r->Left = row.dividerLefts[j];
        r->Visible = true;
    }
    // Runs to the shorter of the two lists, so each egg shown has both a place and a picture.
    for (int j = 0; j < int(row.eggLefts.size()) && j < int(pictures.size()); ++j) {
        plat::Canvas* e = cnvEggz(j);
        e->Top = row.eggTop;
        e->Left = row.eggLefts[j];
        e->Backdrop = paint::eggPicture(pictures[j]);
        e->Visible = true;
    }
}

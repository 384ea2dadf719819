// The statistics window's opening, its date range and the way back. Both pop-ups list every
// play day once, oldest first, in the user's short date form; the days themselves stay in
// dayList, row for row, and the calculation takes its range from there, never from the text.
// Every change of a pop-up's selection (the program's own too) sets the arrows; it
// recalculates unless NoCalq says the change is one step of a larger one.
#include "chord/ChordRules.h"
#include "chord/frmChordStats.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shell/modActions.h"

namespace {
constexpr int kBack = 0;

chordstats::Range selectedRange(const frmChordStats& w) {
    return {w.drpDateBound(0)->ListIndex(), w.drpDateBound(1)->ListIndex()};
}
} // namespace

// ---------------------------------------------------------------- opening

void frmChordStats::Event_Open() {
    setBackColor(modVars::BC);
    for (plat::Control* c : controls())
        if (auto* l = dynamic_cast<plat::Label*>(c); l && !l->Transparent) l->BackColor = modVars::BC;
    NoCalq = true;
    fillDateBounds();
    const chordstats::Range r = chordstats::defaultRange(drpDateBound(0)->ListCount());
    if (drpDateBound(0)->ListCount() > 0) {
        drpDateBound(0)->setListIndex(r.from);
        drpDateBound(1)->setListIndex(r.to);
    }
    // A request to quit during the first counting: the window shows nothing and the quit follows.
    if (!StatCalc(true)) {
        Close();
        return;
    }
    ShowPercents(0);
    NoCalq = false;
}

void frmChordStats::fillDateBounds() {
    dayList = chordstats::playDays(modScores::dChordStats);
    for (double day : dayList) {
        const QString text = plat::Date(day).LocaleShortDate();
        drpDateBound(0)->AddRow(text);
        drpDateBound(1)->AddRow(text);
    }
}

// ---------------------------------------------------------------- the range

void frmChordStats::drpDateBound_Change(int index) {
    const chordstats::Range r = selectedRange(*this);
    if (r.to < r.from) {
        // The pop-up that changed wins; the other one follows it, which runs this again.
        if (index == 0) drpDateBound(1)->setListIndex(r.from);
        else drpDateBound(0)->setListIndex(r.to);
    }
    showArrows();
    if (!NoCalq) StatCalc(false);
}

void frmChordStats::showArrows() {
    const chordstats::Range r = selectedRange(*this);
    const int days = drpDateBound(0)->ListCount();
    cnvArrow(0)->Backdrop = chordstats::backArrowOff(r, days) ? imgCArrowLtOff() : imgCArrowLtUp();
    cnvArrow(1)->Backdrop = chordstats::forwardArrowOff(r, days) ? imgCArrowRtOff() : imgCArrowRtUp();
}

void frmChordStats::StatPeriodChange(int direction) {
    const chordstats::Range r = chordstats::stepRange(selectedRange(*this), direction);
    NoCalq = true;
    drpDateBound(0)->setListIndex(r.from);
    drpDateBound(1)->setListIndex(r.to);
    NoCalq = false;
    StatCalc(false);
}

// ---------------------------------------------------------------- the arrows

bool frmChordStats::cnvArrow_MouseDown(int index, int, int) {
    plat::Canvas* a = cnvArrow(index);
    const bool back = index == kBack;
    if (a->Backdrop.get() == (back ? imgCArrowLtOff() : imgCArrowRtOff())) return false;
    a->Backdrop = back ? imgCArrowLtDn() : imgCArrowRtDn();
    return true;
}

void frmChordStats::cnvArrow_MouseUp(int index, int x, int y) {
    plat::Canvas* a = cnvArrow(index);
    a->Backdrop = index == kBack ? imgCArrowLtUp() : imgCArrowRtUp();
    if (modLookups::CheckMouseUp(a->Height, a->Width, x, y)) StatPeriodChange(index);
}

// ---------------------------------------------------------------- leaving

void frmChordStats::backToGame() {
    modActions::ShowGame(chord::kGameNumber);
    Close();
}

bool frmChordStats::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

void frmChordStats::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) backToGame();
}

bool frmChordStats::Event_KeyDown(const QString& key) {
    if (key == plat::Chr(13)) backToGame();
    return false;
}

void frmChordStats::Event_CloseRequest() { backToGame(); }

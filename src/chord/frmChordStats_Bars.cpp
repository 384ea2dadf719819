// The statistics window's calculation over the chosen range and its stacked bars. Bar 0 is the
// "Total" bar over all chords, bar b from 1 up the bar of chord b - 1; each bar is the members
// of index b of the six segment arrays. Every calculation first makes the bars its range needs
// that do not exist yet (a later range can reach higher chords than the first one), so iRecQty
// is always the highest bar in existence. Every calculation after the first shows its progress.
#include "chord/dlgChordStatsLoading.h"
#include "chord/frmChordStats.h"
#include "platform/Format.h"
#include "shared/modScores.h"
#include <cmath>

namespace {
const QString kCountMask = QStringLiteral("###,###,###");
constexpr qint64 kNoDay = -1; // a range that selects nothing: no play day is listed

qint64 dayAt(const std::vector<double>& days, int row) {
    if (row < 0 || row >= int(days.size())) return kNoDay;
    return qint64(std::floor(days[size_t(row)] / chordstats::kSecondsPerDay));
}
} // namespace

bool frmChordStats::StatCalc(bool bFirst) {
    qint64 fromDay = dayAt(dayList, drpDateBound(0)->ListIndex());
    qint64 toDay = dayAt(dayList, drpDateBound(1)->ListIndex());
    if (fromDay == kNoDay || toDay == kNoDay) fromDay = 1, toDay = 0;

    // The first calculation only reads the dialog's bar; the dialog is made if need be.
    dlgChordStatsLoading* progress = dlgChordStatsLoading::instance();
    const qint64 total = qint64(chordstats::kSlots) * chordstats::recordCount(modScores::dChordStats);
    std::function<void(int)> answer;
    std::function<void()> record;
    if (!bFirst) {
        progress->Show();
        progress->setLeft(Left());
        progress->setTop(Top());
        progress->recProgress->Width = 0;
        answer = [progress, total](int done) { progress->setProgress(done, total); };
        record = [progress] { progress->Refresh(); };
    }
    std::optional<chordstats::Calculation> counted =
        chordstats::calculate(modScores::dChordStats, fromDay, toDay, answer, record);
    if (!counted) {
        // A request to quit stopped the counting: the window keeps what it showed.
        progress->Hide();
        return false;
    }
    chordstats::Calculation& c = *counted;

    makeBars(c.highest + 1, bFirst);
    labelCounts(c);
    ChordErrors = std::move(c.errors);
    ChordConfusions = std::move(c.confusions);
    SizeTangles();
    sizeBars(c);
    progress->Hide();
    // The legend and the chord display show the new counts of the bar they showed; a chord
    // this range does not reach gives way to "Total", so its tile can open no confusions of a
    // chord without counts.
    ShowPercents(shownBar_ <= int(ChordErrors.size()) ? shownBar_ : 0);
    Refresh();
    return true;
}

void frmChordStats::makeBars(int highestBar, bool first) {
    for (int b = 0; b <= highestBar; ++b) {
        const bool made = recCorrect.has(b);
        if (made && !first) continue;
        for (int k = 0; k < chordstats::kCodes; ++k) {
            plat::Rectangle* s = made ? segments(k)(b) : segments(k).New(this);
            s->Visible = true;
        }
    }
    iRecQty = recCorrect.highest();
}

void frmChordStats::labelCounts(const chordstats::Calculation& c) {
    lblDistance->Text = plat::Format(double(c.distance), kCountMask) + QStringLiteral(" m");
    lblHighestScore->Text = plat::Format(c.highestScore, kCountMask);
    lblNumGames->Text = plat::Format(c.games(), kCountMask);
}

// Tops and heights, the segments of codes 5 down to 0 stacked from the top of the bar area to
// the baseline.
void frmChordStats::sizeBars(const chordstats::Calculation& c) {
    const int top = sepAxis(1)->Top + 2, base = sepAxis(0)->Top + 2;
    const bool exact = chkShowCorrect->Value();
    for (int b = 0; b <= int(ChordErrors.size()); ++b) {
        std::array<int, chordstats::kCodes> count = b == 0 ? c.all : ChordErrors[size_t(b - 1)];
        int total = c.answers;
        if (b > 0) {
            total = 0;
            for (int n : count) total += n;
        }
        const auto stack = chordstats::stackBar(count, total, exact, top, base);
        for (int k = 0; k < chordstats::kCodes; ++k) {
            plat::Rectangle* s = segments(k)(b);
            s->Top = stack[size_t(k)].top;
            s->Height = stack[size_t(k)].height;
        }
    }
}

// Left edges and widths along the axis; bars beyond the range's highest chord are hidden.
void frmChordStats::SizeTangles() {
    const int n = int(ChordErrors.size()) - 1;
    const chordstats::BarPlace place = chordstats::barPlace(optBarWidth(0)->Value(), sepAxis(0)->Width, n, iRecQty);
    int x = sepAxis(0)->Left;
    for (int b = 0; b <= n + 1; ++b) {
        if (b >= 1) x += place.step;
        for (int k = chordstats::kCodes - 1; k >= 0; --k) {
            plat::Rectangle* s = segments(k)(b);
            s->Width = place.width;
            s->Left = x;
        }
    }
    for (int b = 0; b <= iRecQty; ++b)
        for (int k = 0; k < chordstats::kCodes; ++k) segments(k)(b)->Visible = b <= n + 1;
    centreChordLabel();
}

void frmChordStats::optBarWidth_Action(int index) {
    // Exactly one box stays ticked, whichever is clicked; ticking the other raises its Action,
    // which finds the pair settled.
    optBarWidth(1 - index)->setValue(!optBarWidth(index)->Value());
    SizeTangles();
}

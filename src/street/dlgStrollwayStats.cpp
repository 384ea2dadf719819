// The street statistics dialog's behaviour: the records split once per opening, the pitch's
// egg and play days, the counts and bars of the chosen range, the pitch steps by arrows and
// keys, and closing. Each pop-up row's day is kept in dDayStarts beside it; the row texts are
// for the player only.
#include "street/dlgStrollwayStats.h"
#include "platform/DateTime.h"
#include "platform/Keyboard.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include <QStringList>
#include <algorithm>

namespace {
const QString kEscape = QString(QChar(27));
}

void dlgStrollwayStats::Event_Open() {
    bSwapper = false;
    iPitchShowing = 0;
    // A request to quit during the counting: the dialog shows nothing and the quit follows.
    if (!PitchStatFill() || !PitchStatInit()) {
        Close();
        return;
    }
    PitchStatCalc();
}

bool dlgStrollwayStats::PitchStatFill() {
    std::optional<strollway::PitchEntries> split = strollway::splitByPitch(modScores::dSwyStats);
    if (!split) return false;
    dPitchStats = std::move(*split);
    return true;
}

bool dlgStrollwayStats::PitchStatInit() {
    std::optional<std::vector<double>> days = strollway::playDays(dPitchStats[iPitchShowing]);
    if (!days) return false;
    bSwapper = false;
    cnvEgg->Backdrop = strollway::gameEggPicture(iPitchShowing);
    // A pitch without records keeps one empty row.
    dDayStarts = std::move(*days);
    QStringList texts;
    for (double day : dDayStarts) texts << plat::Date(day).LocaleShortDate();
    if (dDayStarts.empty()) {
        dDayStarts.push_back(0);
        texts << QString();
    }
    for (int m = 0; m < 2; ++m) {
        lstDait(m)->DeleteAllRows();
        for (const QString& t : texts) lstDait(m)->AddRow(t);
    }
    lstDait(0)->setListIndex(0);
    lstDait(1)->setListIndex(int(dDayStarts.size()) - 1);
    bSwapper = true;
    return true;
}

void dlgStrollwayStats::PitchStatCalc() {
    const int last = int(dDayStarts.size()) - 1;
    const int from = std::clamp(lstDait(0)->ListIndex(), 0, last);
    const int to = std::clamp(lstDait(1)->ListIndex(), 0, last);
    const strollway::StatCounts counts =
        strollway::countRange(dPitchStats[iPitchShowing], dDayStarts[from], dDayStarts[to]);
    lblGameQty->Text = QString::number(counts.total());
    const auto shares = counts.shares();
    for (int i = 0; i < 4; ++i) {
        const strollway::StatBar b = strollway::statBar(shares[i], recDiv(0)->Top, lblStat(i)->Height);
        recStat(i)->Top = b.top;
        recStat(i)->Height = b.height;
        lblStat(i)->Text = b.label;
        lblStat(i)->Top = b.labelTop;
    }
}

void dlgStrollwayStats::IncrementPitch(int step) {
    const int shown = iPitchShowing;
    iPitchShowing = strollway::incrementPitch(iPitchShowing, step, modScores::iSwyLevels);
    // Stopped by a request to quit, the dialog keeps showing the pitch it showed.
    if (!PitchStatInit()) {
        iPitchShowing = shown;
        return;
    }
    PitchStatCalc();
}

void dlgStrollwayStats::lstDait_Change(int index) {
    const int from = lstDait(0)->ListIndex(), to = lstDait(1)->ListIndex();
    if (to < from) {
        if (index == 0) lstDait(1)->setListIndex(from);
        else lstDait(0)->setListIndex(to);
    }
    if (bSwapper) PitchStatCalc();
}

bool dlgStrollwayStats::cnvArrow_MouseDown(int index, int, int) {
    cnvArrow(index)->Backdrop = welArrow(2 * index + 1)->Image.get();
    return true;
}

void dlgStrollwayStats::cnvArrow_MouseUp(int index, int x, int y) {
    plat::Canvas* arrow = cnvArrow(index);
    arrow->Backdrop = welArrow(2 * index)->Image.get();
    if (modLookups::CheckMouseUp(arrow->Height, arrow->Width, x, y)) IncrementPitch(index == 0 ? -1 : 1);
}

bool dlgStrollwayStats::cnvCancel_MouseDown(int, int) {
    cnvCancel->Backdrop = imgEggOffDn();
    return true;
}

void dlgStrollwayStats::cnvCancel_MouseUp(int x, int y) {
    strollway::closeOnReleaseInside(*this, cnvCancel, x, y, imgEggOff());
}

// The arrows are asked of the keyboard, not read from the key: any key pressed while an arrow
// is held steps as well, and with both held the right arrow wins.
bool dlgStrollwayStats::Event_KeyDown(const QString& key) {
    if (key == kEscape) {
        Close();
        return false;
    }
    int step = 0;
    if (plat::Keyboard::AsyncKeyDown(plat::Keyboard::Left)) step = -1;
    if (plat::Keyboard::AsyncKeyDown(plat::Keyboard::Right)) step = 1;
    if (step != 0) IncrementPitch(step);
    return false;
}

void dlgStrollwayStats::Event_CloseRequest() { Close(); }

// The legend line and the chord display for the bar under the pointer, and the way into the
// confusions. The pointer entering a segment chooses the bar they show; every calculation
// shows that bar's new counts again, and every bar layout puts the chord label back under it.
// Whether a chord was confused is read from the latest counts, never from the legend's text.
#include "chord/dlgChordConfusions.h"
#include "chord/frmChordStats.h"
#include "chord/frmLilyvault.h"
#include "platform/MsgBox.h"
#include "shared/modLookups.h"
#include "shell/Resources.h"
#include <algorithm>

void frmChordStats::ShowPercents(int bar) {
    std::array<int, chordstats::kCodes> count{};
    if (bar == 0) {
        for (const auto& row : ChordErrors)
            for (int k = 0; k < chordstats::kCodes; ++k) count[size_t(k)] += row[size_t(k)];
    } else if (bar - 1 < int(ChordErrors.size())) {
        count = ChordErrors[size_t(bar - 1)];
    }
    const auto texts = chordstats::legendTexts(count, chkShowCorrect->Value());
    for (int k = 0; k < chordstats::kCodes; ++k) lblStat(k)->Text = texts[size_t(k)];
    ShowChordID(bar);
}

void frmChordStats::ShowChordID(int bar) {
    if (bar == 0) {
        cnvSample->Backdrop = imgTileBlank();
        lblChord->Text = QStringLiteral("Total");
    } else {
        CurrentChord = bar - 1;
        cnvSample->Backdrop = ChordTile(CurrentChord);
        lblChord->Text = chordstats::displayName(CurrentChord);
    }
    shownBar_ = bar;
    centreChordLabel();
}

void frmChordStats::centreChordLabel() {
    if (const plat::Rectangle* s = recCorrect(shownBar_))
        lblChord->Left = chordstats::centredLeft(s->Left, s->Width, lblChord->Width);
}

plat::PicturePtr frmChordStats::ChordTile(int chord) {
    const frmLilyvault* game = frmLilyvault::existing();
    const plat::ImageWell* well = game ? game->welChord(chord) : nullptr;
    return well && well->Image.get() ? well->Image.get() : imgTileBlank();
}

void frmChordStats::ShowConfusions() {
    const bool hasRow = CurrentChord >= 0 && CurrentChord < int(ChordConfusions.size());
    const auto& row = hasRow ? ChordConfusions[size_t(CurrentChord)] : std::array<int, chordstats::kChords>{};
    if (std::all_of(row.begin(), row.end(), [](int n) { return n <= 0; })) {
        plat::MsgBox(QString::fromLatin1(chordstats::kNoConfusions));
        return;
    }
    dlgChordConfusions::instance()->Show();
    Hide();
}

// ---------------------------------------------------------------- segments and the tile

void frmChordStats::recSegment_MouseEnter(int bar) { ShowPercents(bar); }

bool frmChordStats::recSegment_MouseDown(int bar, int, int) { return bar > 0; }

void frmChordStats::segmentReleased(const plat::Rectangle* segment, int x, int y) {
    if (segment && modLookups::CheckMouseUp(segment->Height, segment->Width, x, y)) ShowConfusions();
}

bool frmChordStats::cnvSample_MouseDown(int, int) { return shownBar_ > 0; }

void frmChordStats::cnvSample_MouseUp(int x, int y) {
    if (modLookups::CheckMouseUp(cnvSample->Height, cnvSample->Width, x, y)) ShowConfusions();
}

void frmChordStats::chkShowCorrect_Action() { StatCalc(false); }

// The two charts of the results window, drawn from the benchmark files as they are now: the
// dates of the kind on show in the drop-down (the latest selected), the bars and their scales,
// the games number, and whether the lower chart shows. The arithmetic is htest::chartsFor's.
#include "interval/frmHTestScores.h"
#include "shared/modInputOutputGames.h"

void frmHTestScores::FillDropDown() {
    drpPostDate->DeleteAllRows();
    const auto records = modInputOutput::ReadBenchFile(iReportType).records;
    for (size_t r = 0; r < records.size(); ++r) {
        if (r == 0) txtPretestDate->Text = records[r].date;
        else drpPostDate->AddRow(records[r].date);
    }
    // Selecting the latest later benchmark redraws through the drop-down's Change.
    if (records.size() < 2) ResizeBars();
    else drpPostDate->setListIndex(drpPostDate->ListCount() - 1);
}

void frmHTestScores::drpPostDate_Change() { ResizeBars(); }

void frmHTestScores::ResizeBars() {
    const bool everything = iReportType == htest::kEverything;
    htest::RecordsByKind records;
    for (int kind = 0; kind < htest::kKinds; ++kind)
        if (everything || kind == iReportType) records[size_t(kind)] = modInputOutput::ReadBenchFile(kind).records;
    const htest::Charts ch =
        htest::chartsFor(iReportType, mark("mnuCume")->Checked(), drpPostDate->ListIndex(), records);

    txtGamesPlayed->Text = htest::gamesText(ch.games);
    const auto top = htest::scaleLabels(ch.upperMax), bottom = htest::scaleLabels(ch.lowerMax);
    for (int i = 0; i < 4; ++i) {
        txtScaleTop(i)->Text = QString::number(top[size_t(i)]);
        txtScaleBot(i)->Text = QString::number(bottom[size_t(i)]);
    }
    const int base0 = linBot(0)->Y1, base1 = linBot(1)->Y1;
    for (int k = 0; k < 12; ++k) {
        const int h = htest::barHeight(ch.upper[size_t(k)], ch.upperMax);
        recPreBar(k)->Height = h;
        recPreBar(k)->Top = base0 - h;
        if (ch.lowerShown) {
            const int hl = htest::barHeight(ch.lower[size_t(k)], ch.lowerMax);
            recBotBar(k)->Height = hl;
            recBotBar(k)->Top = base1 - hl;
            recBotBar(k)->Visible = true;
        }
    }
    VizStuff(ch.lowerShown);
}

void frmHTestScores::VizStuff(bool show) {
    drpPostDate->Visible = show && iReportType != htest::kEverything;
    for (int i = 0; i < 4; ++i) {
        txtScaleBot(i)->Visible = show;
        linPost(i)->Visible = show;
    }
    for (int k = 0; k < 12; ++k) recBotBar(k)->Visible = show;
}

#pragma once
// The benchmark results window "Interval Boxlift Results": for one benchmark kind, or for all of
// them together (Everything), the right answers per interval of the first benchmark (upper
// chart) against a later benchmark chosen by its date (Snapshot) or the later ones summed up
// to it (Cumulative). Every drawing reads the benchmark files afresh; the window writes none.
//
// Reached from the benchmark window's See Results; left only for a fresh benchmark window or
// for the interval game. Built afresh at every showing; the view marks live in its menu bar.
#include "interval/HarmonicTestRules.h"
#include "interval/mnuHTestScores.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class frmHTestScores : public plat::Window {
public:
    static frmHTestScores* instance() { return plat::Window::instance<frmHTestScores>(); }
    static frmHTestScores* existing() { return plat::Window::existing<frmHTestScores>(); }

    // The view on show: a benchmark kind 0..5, or htest::kEverything.
    int ReportType() const { return iReportType; }

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls, in the order of their first creation
    plat::ControlArray<plat::Label> txtTitle{QStringLiteral("txtTitle")};
    plat::PopupMenu* drpPostDate = nullptr;
    plat::ControlArray<plat::Label> txtNoteName{QStringLiteral("txtNoteName")};
    plat::ControlArray<plat::Line> linBot{QStringLiteral("linBot")};
    plat::ControlArray<plat::Line> linLine{QStringLiteral("linLine")};
    plat::ControlArray<plat::Line> linPost{QStringLiteral("linPost")};
    plat::ControlArray<plat::Label> txtScaleTop{QStringLiteral("txtScaleTop")};
    plat::ControlArray<plat::Label> txtScaleBot{QStringLiteral("txtScaleBot")};
    plat::Label* txtPretestDate = nullptr;
    plat::ControlArray<plat::Rectangle> recBotBar{QStringLiteral("recBotBar")};
    plat::ControlArray<plat::Rectangle> recPreBar{QStringLiteral("recPreBar")};
    plat::ControlArray<plat::Canvas> cnvLabels{QStringLiteral("cnvLabels")};
    plat::Label* txtGamesPlayed = nullptr;

    void drpPostDate_Change();

    // ---- window events and menu handlers
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as Quit to Benchmarking
    bool _mnuKind_Action(int view);     // the six kinds and Show Everything
    bool _mnuSnap_Action();
    bool _mnuCume_Action();
    bool _mnuQuit_Action();
    bool _mnuQuitGame_Action();

    // ---- methods
    void FillDropDown();
    void ResizeBars();
    void VizStuff(bool show);
    void ChangeReportType(int view);
    void ChangeFormTitle();
    void FlipSnap();

protected:
    int iReportType = 0;

private:
    static plat::MenuItem* mark(const char* item) { return mnuHTestScores()->item(QString::fromLatin1(item)); }
};

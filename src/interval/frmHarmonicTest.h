#pragma once
// The benchmark window "Interval Boxlift Benchmark": a fixed 472 x 550 window in which the
// player hears 60 interval items of one of six kinds and answers each by flying one or two of
// twelve label tiles into the choice boxes. Nothing tells whether an answer was right; the
// right answers are counted per interval class and the 60th submission stores the run.
//
// The window is reached through frmHarmonicTest::instance() and is built afresh at every
// showing; only the shared state (modHTestVars, modVars) and the check marks of its menu bar
// outlive it. The run, the labels and the commands live in the window's other source files.
#include "interval/HarmonicTestRules.h"
#include "interval/mnuHarmonicTest.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QString>
#include <array>

class frmHarmonicTest : public plat::Window {
public:
    static frmHarmonicTest* instance() { return plat::Window::instance<frmHarmonicTest>(); }
    static frmHarmonicTest* existing() { return plat::Window::existing<frmHarmonicTest>(); }

    // Design values the code moves controls to.
    static constexpr int kChordPeriodMs = 1250; // the cadence as designed
    static constexpr int kSlowerChordsMs = 1200, kFasterChordsMs = 800;
    static constexpr int kItemsTop = 421, kRemainingTop = 433; // the counter over the hint
    static constexpr int kHintHeight = 36;                     // the counter drops by this without the hint

    // ---- properties (every one starts at 0 or false)
    bool bNotesPlayed = false;       // the open item's test notes have all sounded
    std::array<int, 2> iNoteGuess{}; // the class placed in answer slot 0 and 1; -1 empty
    std::array<int, 2> iTestNotes{}; // the classes asked; -1: no second note
    int iPreviousTest = 0;           // the class drawn last (also across runs)
    int iKeySignature = 0;           // the open item's key note
    int iChordCycle = 0;             // cadence steps taken
    int iReplaceCycle = 0;           // put-back ticks taken
    int iMover = 0;                  // the running flight: a tile, or -1 / -2 undo slot 0 / 1
    bool bResettingNow = false;      // a reset sends the placed labels home

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls, in creation order
    plat::ControlArray<plat::Rectangle> recChoix{QStringLiteral("recChoix")};
    plat::ControlArray<plat::Label> txtDegree{QStringLiteral("txtDegree")};
    plat::ControlArray<plat::Line> linLine{QStringLiteral("linLine")};
    plat::ControlArray<plat::Label> txtShortcut{QStringLiteral("txtShortcut")};
    plat::Label* txtItems = nullptr;
    plat::Label* txtRemaining = nullptr;
    plat::Label* txtMessage = nullptr;
    plat::NotePlayer* notIntervals = nullptr;
    plat::Timer* tmrMoveLabel = nullptr;
    plat::Timer* tmrPlayChord = nullptr;
    plat::Timer* tmrReplaceLabels = nullptr;
    plat::Timer* tmrPlayNotes = nullptr;
    plat::Rectangle* recHint = nullptr;
    plat::Label* StaticText1 = nullptr;
    plat::ControlArray<plat::Canvas> cnvLabel{QStringLiteral("cnvLabel")};
    plat::ControlArray<plat::Canvas> cnvMover{QStringLiteral("cnvMover")};
    plat::Canvas* cnvBasket = nullptr;
    plat::Canvas* cnvPlayNext = nullptr;
    plat::Rectangle* recPlayNext = nullptr;
    plat::Label* txtPlayNext = nullptr;

    // ---- control event handlers
    bool cnvLabel_MouseDown(int index, int x, int y);
    void cnvLabel_MouseUp(int index, int x, int y);
    bool cnvMover_MouseDown(int index, int x, int y);
    void cnvMover_MouseUp(int index, int x, int y);
    // The three stacked controls of the Play Next button share one pair of handlers.
    bool PlayNext_MouseDown(plat::Control* c, int x, int y);
    void PlayNext_MouseUp(plat::Control* c, int x, int y);
    void tmrMoveLabel_Action();
    void tmrPlayChord_Action();
    void tmrReplaceLabels_Action();
    void tmrPlayNotes_Action();

    // ---- window events and menu handlers
    void AddMenuHandlers() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as Quit Benchmarks
    bool _mnuKind_Action(int kind);     // the six kind commands
    bool _mnuScores_Action();
    bool _mnuQuit_Action();
    bool _mnuAutoPlayH_Action();
    bool _mnuAutoDrop_Action();
    bool _mnuChordsSlow_Action();
    bool _mnuChordsFast_Action();
    bool _mnuHint_Action();
    bool _mnuIBenchHelp_Action();
    bool _mnuAbout_Action();

    // ---- the run
    void PickRandomNotes();
    void StartNotes();
    void PlayChords();
    void PlayNotes();
    void PressSubmit();
    void SubmitNotes();
    void ResetHTest(bool bSave);
    void ChangeFormTitle();
    void FlipPlayRec(bool bDown);
    void FlipSolfege(bool bSolfege);

    // ---- the answer labels
    void MoveLabel(int iWhich);
    void ReplaceLabels();
    bool LabelWanted() const;
    bool IsMoving() const;

private:
    // The check marks that are the only record of their option.
    static plat::MenuItem* mark(const char* item) { return mnuHarmonicTest()->item(QString::fromLatin1(item)); }
    void closeOpenItem();
    void sendLabelsHome();
    void landFlight(int slot);
    void releaseTestNotes();
};

#pragma once
// The interval game window "Interval Boxlift": a fixed 771 x 555 loading plant with its belts,
// claw, tubes, switch, box in play, answer tile column and score panel, plus hidden tile
// picture stores, 28 timers and one note player.
//
// The window is reached through frmHarmonicGame::instance(), which builds it when none is open.
// Building runs Layout (menu bar, attributes), CreateControls (the designed controls, in their
// creation order, which is also their stacking order) and AddMenuHandlers, then Event_Open.
// The play code lives in the window's other source files.
#include "interval/HarmonicRules.h"
#include "interval/mnuHarmonicGame.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QString>
#include <array>

class frmHarmonicGame : public plat::Window {
public:
    frmHarmonicGame();
    ~frmHarmonicGame() override;

    // The one window of this class: the open one, or a new one.
    static frmHarmonicGame* instance() { return plat::Window::instance<frmHarmonicGame>(); }
    // The open window, or nullptr; never builds one.
    static frmHarmonicGame* existing() { return plat::Window::existing<frmHarmonicGame>(); }

    // ---- properties (every one starts at 0 or false)
    int iLabelMoved = 0;                    // the answer tile chosen for the current box
    int iCycleMove = 0;                     // step counter of the running box animation
    int BoxDestinationTop = 0;              // top at which a dropping box stops
    int BoxDestinationLeft = 0;             // left at which a sliding box stops
    int iIntervalTest = 0;                  // interval of the current box, in semitones
    int iHarmonicKey = 0;                   // root note of the current box (60 is middle C)
    std::array<int, 7> LocationLefts{};     // left edge of the seven box positions
    std::array<int, 7> LocationTops{};      // top edge of the seven box positions
    bool bLabelReady = false;               // the game waits for the player's answer
    int PileRejected = 0;                   // boxes in the trash
    int PileLoaded = 0;                     // boxes in the loaded stack being built
    int PileLoadedRows = 0;                 // full stacks loaded
    std::array<int, 2> iNowPlaying{};       // the two notes now sounding
    int CountBox = 0;                       // highest index of the box canvases made so far
    int LoadCycle = 0;                      // the level's phase (harmonic::kFirstPhase, kDoublePhase)
    bool BoxInPlay = false;                 // a box is on its way through the plant
    bool bHGameOn = false;                  // a game is running
    std::array<int, 5> TrashBoxes{};        // box canvas index in each trash place
    int TrashDropCycle = 0;                 // step counter of the trash dump
    int HarmonicScore = 0;                  // score of the running game
    int iIntervalTest2 = 0;                 // second interval of a two-interval box
    std::array<int, 2> NoteGuess{};         // the answers given for the current box
    int iPlopCycle = 0;                     // step counter of a box dropping into the trash
    bool PunchTwo = false;                  // two boxes are to be punched out of the trash
    int iInstrument = 0;                    // instrument program of the current box
    int BoxOct = 0;                         // octave shift of the current box
    int iLevCycle = 0;                      // mode of the current box (harmonic::Mode)
    int iRepeatCycle = 0;                   // cadence chords played for the current box
    std::array<int, 4> iCadence{};          // chords of the current cadence, in 0 to 2
    std::array<bool, 12> bIntervalCustom{}; // the custom game's intervals, by tile index

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls
    plat::ControlArray<plat::ImageWell> welTilesXOff{QStringLiteral("welTilesXOff")};
    plat::ControlArray<plat::ImageWell> welTilesX{QStringLiteral("welTilesX")};
    plat::ControlArray<plat::ImageWell> welTilesOff{QStringLiteral("welTilesOff")};
    plat::ControlArray<plat::ImageWell> welTiles{QStringLiteral("welTiles")};
    plat::Rectangle* recMikeLabel = nullptr;
    plat::Canvas* cnvMikeLabel = nullptr;
    plat::Canvas* cnvSwitch = nullptr;
    plat::NotePlayer* notIntervals = nullptr;
    plat::ControlArray<plat::Canvas> cnvConveyor{QStringLiteral("cnvConveyor")};
    plat::ControlArray<plat::Canvas> cnvSign{QStringLiteral("cnvSign")};
    plat::ControlArray<plat::Canvas> cnvXMover{QStringLiteral("cnvXMover")};
    plat::ControlArray<plat::Line> linBox{QStringLiteral("linBox")};
    plat::Label* txtDouble2 = nullptr;
    plat::Label* txtDouble = nullptr;
    plat::Rectangle* recScore = nullptr;
    plat::Label* StaticText1 = nullptr;
    plat::Label* txtScore = nullptr;
    plat::Line* Line5 = nullptr;
    plat::Label* txtLevel = nullptr;
    plat::Separator* Separator1 = nullptr;
    plat::ControlArray<plat::Canvas> cnvClaw{QStringLiteral("cnvClaw")};
    plat::Canvas* cnvBoxMain = nullptr;
    plat::Timer* tmrMoveLabel = nullptr;
    plat::ControlArray<plat::Canvas> cnvBox{QStringLiteral("cnvBox")};
    plat::Timer* tmrBounceBox = nullptr;
    plat::Timer* tmrDropBox = nullptr;
    plat::Timer* tmrPlayInterval = nullptr;
    plat::Timer* tmrSlideBox = nullptr;
    plat::Timer* tmrMainChord = nullptr;
    plat::Timer* tmrReplaceLabel = nullptr;
    plat::Timer* tmrMoveLoaded = nullptr;
    plat::Timer* tmrClawReturn = nullptr;
    plat::Label* txtBonus = nullptr;
    plat::Label* txtBonus2 = nullptr;
    plat::Timer* tmrTubeSpit = nullptr;
    plat::Timer* tmrTubeYank = nullptr;
    plat::Label* txtMessage = nullptr;
    plat::Timer* tmrDumpTrash = nullptr;
    plat::Label* txtGameOver = nullptr;
    plat::Timer* tmrPlaySecondNote = nullptr;
    plat::Canvas* cnvLid = nullptr;
    plat::Timer* tmrMoveCargo = nullptr;
    plat::Timer* tmrReplaceCargo = nullptr;
    plat::Timer* tmrLoadCargo = nullptr;
    plat::ControlArray<plat::Canvas> cnvLabelBox{QStringLiteral("cnvLabelBox")};
    plat::Timer* tmrSpitLabel = nullptr;
    plat::Canvas* cnvLabelMain = nullptr;
    plat::Canvas* cnvLabelSpit = nullptr;
    plat::Canvas* cnvDropTube = nullptr;
    plat::Timer* tmrCheckBox = nullptr;
    plat::Timer* tmrPunchOut = nullptr;
    plat::Timer* tmrPunchBack = nullptr;
    plat::Timer* tmrTrashPlop = nullptr;
    plat::ControlArray<plat::Canvas> cnvLabel{QStringLiteral("cnvLabel")};
    plat::ControlArray<plat::Canvas> cnvLabelX{QStringLiteral("cnvLabelX")};
    plat::Canvas* cnvPunchTube = nullptr;
    plat::Canvas* cnvPunchGlove = nullptr;
    plat::Timer* tmrFrequency = nullptr;
    plat::Label* txtTestMike = nullptr;
    plat::Timer* tmrOctBeep = nullptr;
    plat::Timer* tmrOneNoteDelay = nullptr;
    plat::ControlArray<plat::Canvas> cnvCheat{QStringLiteral("cnvCheat")};
    plat::Timer* tmrShutUp = nullptr;
    plat::Timer* tmrBounceDelay = nullptr;
    plat::Timer* tmrRepeatChord = nullptr;
    plat::Timer* tmrCargoUndo = nullptr;

    // ---- control event handlers
    void cnvSwitch_MouseUp(int x, int y);
    bool cnvSwitch_MouseDown(int x, int y);
    void cnvXMover_MouseUp(int index, int x, int y);
    bool cnvXMover_MouseDown(int index, int x, int y);
    void cnvBoxMain_MouseUp(int x, int y);
    bool cnvBoxMain_MouseDown(int x, int y);
    void tmrMoveLabel_Action(plat::Timer* sender);
    void tmrBounceBox_Action(plat::Timer* sender);
    void tmrDropBox_Action(plat::Timer* sender);
    void tmrPlayInterval_Action(plat::Timer* sender);
    void tmrSlideBox_Action(plat::Timer* sender);
    void tmrMainChord_Action(plat::Timer* sender);
    void tmrReplaceLabel_Action(plat::Timer* sender);
    void tmrMoveLoaded_Action(plat::Timer* sender);
    void tmrClawReturn_Action(plat::Timer* sender);
    void tmrTubeSpit_Action(plat::Timer* sender);
    void tmrTubeYank_Action(plat::Timer* sender);
    void tmrDumpTrash_Action(plat::Timer* sender);
    void tmrPlaySecondNote_Action(plat::Timer* sender);
    void tmrMoveCargo_Action(plat::Timer* sender);
    void tmrReplaceCargo_Action(plat::Timer* sender);
    void tmrLoadCargo_Action(plat::Timer* sender);
    void tmrSpitLabel_Action(plat::Timer* sender);
    void tmrCheckBox_Action(plat::Timer* sender);
    void tmrPunchOut_Action(plat::Timer* sender);
    void tmrPunchBack_Action(plat::Timer* sender);
    void tmrTrashPlop_Action(plat::Timer* sender);
    void cnvLabel_MouseUp(int index, int x, int y);
    bool cnvLabel_MouseDown(int index, int x, int y);
    void cnvLabelX_MouseUp(int index, int x, int y);
    bool cnvLabelX_MouseDown(int index, int x, int y);
    void tmrFrequency_Action(plat::Timer* sender);
    void tmrOctBeep_Action(plat::Timer* sender);
    void tmrOneNoteDelay_Action(plat::Timer* sender);
    void tmrShutUp_Action(plat::Timer* sender);
    void tmrBounceDelay_Action(plat::Timer* sender);
    void tmrRepeatChord_Action(plat::Timer* sender);
    void tmrCargoUndo_Action(plat::Timer* sender);

    // ---- menu items the game code reads and marks (in the shared menu bar)
    plat::MenuItem* mnuMessages() const { return menuItem("mnuMessages"); }
    plat::MenuItem* mnuHSpeed() const { return menuItem("mnuHSpeed"); }
    plat::MenuItem* mnuAnimRuf() const { return menuItem("mnuAnimRuf"); }
    plat::MenuItem* mnuAnimSmooth() const { return menuItem("mnuAnimSmooth"); }
    plat::MenuItem* mnuSlow() const { return menuItem("mnuSlow"); }
    plat::MenuItem* mnuFast() const { return menuItem("mnuFast"); }
    plat::MenuItem* mnuHInstRandy() const { return menuItem("mnuHInstRandy"); }
    plat::MenuItem* mnuInstOther() const { return menuItem("mnuInstOther"); }
    plat::MenuItem* mnuInstGuitar() const { return menuItem("mnuInstGuitar"); }
    plat::MenuItem* mnuInstPiano() const { return menuItem("mnuInstPiano"); }
    plat::MenuItem* mnuAutoInterval() const { return menuItem("mnuAutoInterval"); }
    plat::MenuItem* mnuTest() const { return menuItem("mnuTest"); }
    plat::MenuItem* mnuHRemember() const { return menuItem("mnuHRemember"); }

    // Registers each menu item's handler on this window.
    void AddMenuHandlers() override;

    // ---- window events
    bool Event_KeyDown(const QString& key) override;
    void Event_EnableMenuItems() override;
    void Event_Close() override;
    void Event_Open() override;
    void Event_CloseRequest() override;

    // ---- menu handlers
    bool _mnuAbout_Action();
    bool _mnuAutoInterval_Action();
    bool _mnuHelpLaunch_Action();
    bool _mnuMessages_Action();
    bool _mnuRestartGame_Action();
    bool _mnuHarmonicScores_Action();
    bool _mnuHarmonyLevel_Action();
    bool _mnuSlow_Action();
    bool _mnuFast_Action();
    bool _mnuGameSlower_Action();
    bool _mnuGameFaster_Action();
    bool _mnuAnimSmooth_Action();
    bool _mnuAnimRuf_Action();
    bool _mnuTest_Action();
    bool _mnuRepeatInterval_Action();
    bool _mnuInstPiano_Action();
    bool _mnuInstGuitar_Action();
    bool _mnuHForum_Action();
    bool _mnuHRemember_Action();
    bool _mnuInstOther_Action();
    bool _mnuHRandSelect_Action();
    bool _mnuHInstRandy_Action();
    bool _mnuHGameSwitch_Action(int index);
    bool _mnuHQuit_Action();
    bool _mnuHKeyboard_Action();

    // ---- methods
    void BounceBox();
    void DropBox();
    // Where a new box starts its fall: held by the claw, or below the drop tube.
    enum class BoxDrop { Claw, Tube };
    void SetBoxDrop(BoxDrop from);
    void ChangeGame(int gameType);
    void NextBox();
    void PlayInterval();
    void ChangeLevel(int level);
    void SlideBox();
    void ChordBox(bool start);
    void FlipConveyor(int belt);
    int WhichConveyor();
    void LabelMover();
    // A label or cargo tile picked up: the sounds stop, the flying copy `mover` takes the tile's
    // place and picture, the tile leaves its column and `flight` starts the copy's flight.
    void PickUpTile(plat::Canvas* tile, plat::Canvas* mover, plat::Timer* flight);
    void LabelReplace();
    void StopIntervals();
    void MoveLoaded();
    void LabelOnOff(int tile, bool on);
    void ClawReturn();
    void ScoreAdd(int what);
    void TubeSpit();
    void CheckBoxInPlay();
    void GameOver();
    void RestartGame(bool fromMenu);
    void ResetVars();
    void DumpTrash();
    void ReplaceBox();
    // Lays the play notices (bonuses, Double Score, the message, Game Over) above the boxes and
    // their labels, the ones made during play included.
    void RaiseNotices();
    void NoBoxlift();
    void ChangeChordSpeed(bool faster);
    bool CheckGuess();
    void PlaySecondNote();
    void CargoMover();
    void CargoReplace();
    void CargoOnOff(int tile, bool on);
    void PickRandomNotes();
    void SelectLabel(int tile);
    void SelectCargo(int tile);
    void CheckAnswer();
    void LoadCargo();
    void SpitLabel();
    void ChangeSpeed();
    double GetSpeed();
    void PunchOut();
    void TrashPlop();
    void ChangeRuf(int factor);
    int Mov(int pixels);
    void ChangeHInstrument(int choice);
    void ChangeCaption();
    int TopHLevel();
    void ShowCargo();
    bool JustWaiting();
    void RepeatSound();
    void CadencePicker();
    void CargoUndo();

    // The current box's question and the answer given to it so far.
    harmonic::Question question() const { return {iLevCycle, iIntervalTest, iIntervalTest2, iHarmonicKey}; }
    harmonic::Answer answer() const { return {iLabelMoved, NoteGuess[0], NoteGuess[1]}; }
    // The period a timer's design row gives it.
    static int DesignedPeriod(const plat::Timer* t);

    // The chord tempo the two chord-paced timers run at now (the speed resets it to slow).
    bool chordTempoFast = false;

private:
    static plat::MenuItem* menuItem(const char* name, int index = -1) {
        return mnuHarmonicGame()->item(QString::fromLatin1(name), index);
    }
};

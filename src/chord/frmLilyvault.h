#pragma once
// The chord game window "Lilyvault": a fixed 775 x 595 board with the pond, six lily pads and
// the frog, the fly slots and the big bug, 75 chord tiles with the answer tile and the hover
// glow, the score panels, the Next and Repeat buttons, and the pitch wheel waiting above the
// window; hidden picture banks hold every chord, glow, pad, frog and pitch picture.
//
// The window is reached through frmLilyvault::instance(), which builds it when none is open.
// Building runs Layout (menu bar, attributes), CreateControls (the designed controls, in their
// creation order, which is also their stacking order) and AddMenuHandlers, then Event_Open.
// The play lives in the window's other source files, one concern each.
#include "chord/ChordRules.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QString>
#include <array>
#include <vector>

class frmLilyvault : public plat::Window {
public:
    // The one window of this class: the open one, or a new one.
    static frmLilyvault* instance() { return plat::Window::instance<frmLilyvault>(); }
    // The open window, or nullptr; never builds one.
    static frmLilyvault* existing() { return plat::Window::existing<frmLilyvault>(); }

    // ---- properties (every one starts at 0 or false)
    std::array<int, 5> KordPlaying{}; // the chord's notes (3 is 0 for a triad), 4 its id or -1
    bool bFrogDir = false;            // the frog faces back
    int iFrogCycle = 0;               // frame 0..5 of the leap under way
    bool bFrogHop = false;            // a leap is ordered, its first frame not yet drawn
    int iFrogPosition = 0;            // -1 near bank, 0..5 the pads, 6 far bank
    int iHopsToGo = 0;
    bool bHopOff = false; // the leap answers a chord: its landing records a hop
    bool bGameOn = false;
    int iPlayerScore = 0;
    int iCurrentDistance = 0; // metres
    int iFlashTile = 0;       // -1 while the glow over tile 0 may blink
    std::vector<chord::Hop> KordAnswers = std::vector<chord::Hop>(chord::kGameHops); // by hops left after it
    int iGuessNum = 0;    // the chord answered; -1 once the hop is recorded
    int iPadRotation = 0; // the pad picture the next redraw takes
    bool bChallengeOn = false;
    bool bPitchRaise = false; // the wheel is down: its next slide goes up
    int iPitchPlaying = 0;    // the pitch class last entered, -1 none
    std::array<bool, 25> bPitchAnswers{};
    std::vector<int> iPitchPlayers = std::vector<int>(24); // the stage's queue; -1 first: none
    int iPitchOctave = 0;
    int iPitchSkorHolder = 0;
    bool BadAnswer = false;
    bool bPitchGuessTime = false;
    std::array<int, 4> iPitchGuess{};
    int iPitchGuessCount = 0;
    int iPitchGuessCycle = 0;
    std::array<chord::Offset, 12> iTilePoz{}; // the wheel's slots from the frame's corner
    int iErrKord = 0;                         // the chord asked at the last answer

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls, in the order the passes first create each name
    plat::ControlArray<plat::ImageWell> welBigPitchOff{QStringLiteral("welBigPitchOff")};
    plat::ControlArray<plat::ImageWell> welBigPitchLit{QStringLiteral("welBigPitchLit")};
    plat::ControlArray<plat::ImageWell> welBigPitch{QStringLiteral("welBigPitch")};
    plat::ControlArray<plat::Canvas> cnvNote{QStringLiteral("cnvNote")};
    plat::Canvas* cnvBigBug = nullptr;
    plat::Canvas* cnvPond = nullptr;
    plat::ControlArray<plat::Canvas> cnvPad{QStringLiteral("cnvPad")};
    plat::ControlArray<plat::Rectangle> recInfo{QStringLiteral("recInfo")};
    plat::ControlArray<plat::Label> lblDistanceText{QStringLiteral("lblDistanceText")};
    plat::Label* lblDistance = nullptr;
    plat::Label* lblHopsText = nullptr;
    plat::Label* lblHops = nullptr;
    plat::Separator* Separator1 = nullptr;
    plat::Canvas* cnvNext = nullptr;
    plat::ControlArray<plat::Canvas> cnvChord{QStringLiteral("cnvChord")};
    plat::NotePlayer* notChords = nullptr;
    plat::Timer* tmrChords = nullptr;
    plat::ControlArray<plat::Canvas> cnvTilePitch{QStringLiteral("cnvTilePitch")};
    plat::ControlArray<plat::ImageWell> welPitchLit{QStringLiteral("welPitchLit")};
    plat::ControlArray<plat::ImageWell> welPitchOff{QStringLiteral("welPitchOff")};
    plat::Canvas* cnvAnswer = nullptr;
    plat::Separator* Separator2 = nullptr;
    plat::Label* lblScore = nullptr;
    plat::Label* lblScoreText = nullptr;
    plat::Canvas* cnvTileGlow = nullptr;
    plat::Canvas* cnvRepeat = nullptr;
    plat::ControlArray<plat::Label> lblPlay{QStringLiteral("lblPlay")};
    plat::ControlArray<plat::Label> lblRepeat{QStringLiteral("lblRepeat")};
    plat::ControlArray<plat::ImageWell> welFrogBack{QStringLiteral("welFrogBack")};
    plat::ControlArray<plat::ImageWell> welFrogFront{QStringLiteral("welFrogFront")};
    plat::Timer* tmrFrog = nullptr;
    plat::ControlArray<plat::Canvas> cnvFly{QStringLiteral("cnvFly")};
    plat::Timer* tmrFlash = nullptr;
    plat::ControlArray<plat::ImageWell> welPads{QStringLiteral("welPads")};
    plat::ControlArray<plat::Canvas> cnvLevelArrow{QStringLiteral("cnvLevelArrow")};
    plat::Timer* tmrPitchRaise = nullptr;
    plat::Timer* tmrPitches = nullptr;
    plat::Timer* tmrPitchDelay = nullptr;
    plat::Label* lblCheer = nullptr;
    plat::Canvas* cnvFrog = nullptr;
    plat::Timer* tmrNextDelay = nullptr;
    plat::Oval* ovlPitchFrame = nullptr;
    plat::ControlArray<plat::Canvas> cnvTilePitchBig{QStringLiteral("cnvTilePitchBig")};
    plat::Canvas* cnvPitchAnswer = nullptr;
    plat::ControlArray<plat::ImageWell> welChord{QStringLiteral("welChord")};
    plat::ControlArray<plat::ImageWell> welTileGlow{QStringLiteral("welTileGlow")};
    plat::ControlArray<plat::ImageWell> welPitch{QStringLiteral("welPitch")};

    // ---- control event handlers
    bool cnvBigBug_MouseDown(int x, int y);
    void cnvBigBug_MouseUp(int x, int y);
    bool cnvNext_MouseDown(int x, int y);
    void cnvNext_MouseUp(int x, int y);
    void cnvChord_MouseEnter(int index);
    void cnvChord_MouseExit(int index);
    void cnvChord_MouseUp(int index, int x, int y);
    bool cnvChord_MouseDown(int index, int x, int y);
    void tmrChords_Action();
    bool cnvAnswer_MouseDown(int x, int y);
    void cnvAnswer_MouseUp(int x, int y);
    bool cnvRepeat_MouseDown(int x, int y);
    void cnvRepeat_MouseUp(int x, int y);
    void tmrFrog_Action();
    void tmrFlash_Action();
    bool cnvLevelArrow_MouseDown(int index, int x, int y);
    void cnvLevelArrow_MouseUp(int index, int x, int y);
    void tmrPitchRaise_Action();
    void tmrPitches_Action();
    void tmrPitchDelay_Action();
    void tmrNextDelay_Action();
    void cnvTilePitchBig_MouseUp(int index, int x, int y);
    bool cnvTilePitchBig_MouseDown(int index, int x, int y);
    bool cnvPitchAnswer_MouseDown(int x, int y);
    void cnvPitchAnswer_MouseUp(int x, int y);

    // ---- window events
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as Quit

    // ---- menu handlers
    bool _mnuChordQuit_Action();
    bool _mnuChordAuto_Action();
    bool _mnuChordForum_Action();
    bool _mnuChordInstructions_Action();
    bool _mnuChordAbout_Action();
    bool _mnuChordLevel_Action();
    bool _mnuLevelRecall_Action();
    bool _mnuChordScores_Action();
    bool _mnuChordStats_Action();
    bool _mnuChordKeyboard_Action();
    bool _mnuWheelClockwise_Action(int index);
    bool _mnuWheelTop_Action(int index);
    bool _mnuCGameSwitch_Action(int index);

    // ---- play methods (the others call them; tests drive them too)
    int ActualLevel() const;       // the newest chord in play
    bool Aktive() const;           // an answer is taken now
    bool VerifyNextButton() const; // the Next button acts now
    void NewChordGame();
    void NextChord();
    void ChordChoose();
    void ChordPlay(bool stop);
    void RepeatChord();
    void StopAllNotes();
    void PressKey(const QString& key);
    void CheckAnswer();
    void FrogJump();
    void FrogSwap(bool hop);
    void FrogReset();
    void FrogLand(int dir);
    void PadRotate();
    void ScoreAdd(int points);
    void TileReset();
    void TileFlash(bool stop);
    void NextSwap(bool nextOn);
    void ChordLevelSet(int step);
    void ChordLevelUp();
    void ChordMenuSet(); // the menu's check marks from the shared settings
    void ChordGameOver();
    void ChordStatsAdd();
    void CheckNewHigh();
    void SaveScores(); // the newest game's records and the levels, as one moment
    void HighScoreShow();
    void FlyCheck();
    void FlyChange(int flies);
    void ChallengeBegin();
    void ChallengeFinish();
    void PitchFrameDrop(); // one step of the wheel's slide
    void PitchChoose();    // the stage's next chord
    void PitchPlay(bool play);
    bool PitchTileDown(int p); // a press on pitch p counts now
    void PitchTileUp(int p, int height, int width, int x, int y);
    void PitchSelect(int p);
    void PopPoz();
    void PopWheel();
    bool PitchOn() const; // the wheel stands in the window
    void PitchSwap(bool on, bool all);
    void ShowNotes(bool show);
    void ChordComponentShow(int id);

private:
    chord::AnswerGate gate() const;
    void setChordInPlay(int id);
    void answerTileReleased(int x, int y);
    void PressPitchKey(const QString& key);
    void cleanStart();
    void afterLanding(int dir);
    void leapHome();
    chord::PitchState pitchState(int p) const;
    void showPitchState(int p, chord::PitchState s);
};

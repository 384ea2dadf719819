#pragma once
// The egg-dyeing game's level-up test, "Dirivide Rozuz Tintsmith Level Up": pairs of recorded
// tones ride in on eggs along a conveyor, sound one after the other, and are sorted into the
// white hen's SAME nest or the red hen's DIFFERENT nest. A passed test opens the next size or
// level of the egg game.
//
// The egg game's Level Up command shows frmPaintLvlUp::instance() and closes the game window;
// the test's way out shows the game window again (a fresh one) and closes the test. Building
// runs Layout and CreateControls (the designed controls in creation order, which is also their
// stacking order), then Event_Open, which plans the test. The rules live in PaintLvlUpRules.h;
// the window's concerns in frmPaintLvlUp_*.cpp.
#include "eggs/PaintLvlUpRules.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QString>
#include <array>
#include <vector>

class frmPaintLvlUp : public plat::Window {
public:
    frmPaintLvlUp();

    static frmPaintLvlUp* instance() { return plat::Window::instance<frmPaintLvlUp>(); }
    static frmPaintLvlUp* existing() { return plat::Window::existing<frmPaintLvlUp>(); }

    // ---- the test's state (every value starts at 0, false or empty)
    int iTestLvl = 0;           // level index of the test
    lvlup::Plan iTestTwins;     // the trial plan, in presentation order
    std::vector<int> iBounds;   // 0 and the level's boundaries, ascending
    int iInstruxCyc = 0;        // the instruction step shown next
    int iTestCyc = 0;           // the trial presented or answered
    int iConveyCyc = 0;         // conveyor steps of the current egg; 0 brings a new egg
    int iConveyRate = 0;        // the current egg's step in pixels
    int iPlayCyc = 0;           // phase 0..3 of the pair's playback
    lvlup::Demos iDemoTwins{};  // the eight demonstration pairs
    int iDemoCyc = 0;           // the demonstration pair in play
    bool bInstruxTime = false;  // the instructions and demonstration run
    int iPushCyc = 0;           // hint ticks since the green button was last used
    bool bDragTime = false;     // the current pair waits for its answer
    std::array<int, 2> iPrev{}; // grab point of a dragged egg, egg-relative
    std::array<int, 2> iNest{}; // where the flying egg is heading (left, top)
    bool bGameOver = false;     // the test is complete
    bool bEndUnkept = false;    // the disk refused the end's files: leaving saves them again
    bool bEggUp = false;        // the flying egg carries an accepted answer
    int iTestSnap = 0;          // game size of the test
    // An egg is held by the mouse for this trial (see heldTrial()); -1 when none is.
    int iHeldTrial = -1;

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls
    plat::ControlArray<plat::Canvas> cnvNest{QStringLiteral("cnvNest")};
    plat::Rectangle* recMid = nullptr;
    plat::ControlArray<plat::Canvas> cnvHen{QStringLiteral("cnvHen")};
    plat::ControlArray<plat::Canvas> cnvChkSame{QStringLiteral("cnvChkSame")};
    plat::ControlArray<plat::Canvas> cnvChkDiff{QStringLiteral("cnvChkDiff")};
    plat::Canvas* cnvSlider = nullptr;
    plat::ControlArray<plat::Label> lblSame{QStringLiteral("lblSame")};
    plat::ControlArray<plat::Label> lblDiff{QStringLiteral("lblDiff")};
    plat::Canvas* cnvOK = nullptr;
    plat::Canvas* cnvNok = nullptr;
    plat::Label* lblRedBut = nullptr;
    plat::Label* lblInstrux = nullptr;
    plat::Separator* Separator2 = nullptr;
    plat::Timer* tmrEggConvey = nullptr;
    plat::Timer* tmrPlayTwins = nullptr;
    plat::ProgressBar* prgEgg = nullptr;
    plat::CheckBox* chkAnim = nullptr;
    plat::Canvas* cnvPushIt = nullptr;
    plat::Timer* tmrPushIt = nullptr;
    plat::ControlArray<plat::Canvas> cnvEggDemo{QStringLiteral("cnvEggDemo")};
    plat::Timer* tmrNestConvey = nullptr;
    plat::Canvas* cnvSkip = nullptr;
    plat::Label* lblSkip = nullptr;
    plat::CheckBox* chkAutoPlay = nullptr;
    plat::ControlArray<plat::Canvas> cnvEggTwin{QStringLiteral("cnvEggTwin")};

    // ---- control handlers
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    bool cnvNok_MouseDown(int x, int y);
    void cnvNok_MouseUp(int x, int y);
    bool cnvSkip_MouseDown(int x, int y);
    void cnvSkip_MouseUp(int x, int y);
    bool cnvEggDemo_MouseDown(int index, int x, int y);
    void cnvEggDemo_MouseUp(int index, int x, int y);
    void cnvEggDemo_MouseEnter(int index);
    void cnvEggDemo_MouseExit(int index);
    void cnvEggDemo_MouseDrag(int index, int x, int y);
    bool cnvEggTwin_MouseDown(int index, int x, int y);
    void cnvEggTwin_MouseUp(int index, int x, int y);
    void cnvEggTwin_MouseEnter(int index);
    void cnvEggTwin_MouseExit(int index);
    void cnvEggTwin_MouseDrag(int index, int x, int y);
    void tmrEggConvey_Action();
    void tmrPlayTwins_Action();
    void tmrPushIt_Action();
    void tmrNestConvey_Action();

    // ---- window events
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as the red button

    // ---- the plan (frmPaintLvlUp_Plan.cpp)
    void InitLevelUp();
    void CheqSensitive();
    void MakeTwins();

    // ---- the presentation (frmPaintLvlUp_Trial.cpp)
    bool CheqTrial() const; // nothing moves or sounds
    void ButGo();
    void EggConvey();
    void PlayTwins();
    void PushIt();
    void KeePress(const QString& key);

    // ---- answers and the end (frmPaintLvlUp_Answers.cpp)
    plat::Canvas* GiveEgg() const;
    void DragTwin(int x, int y, plat::Canvas* egg);
    int DropArea(const plat::Canvas* egg) const;
    void DropTwin(int x, int y, int nest);
    void NestConvey();
    void StatPoke(int nest);
    void GameEndCP();
    bool SaveTestEnd(); // both egg files and the settings, one box at most; all kept
    // A passed test whose end the disk refused saves it once more, as the window is left or
    // the program quits; nothing otherwise.
    void SaveUnkeptEnd();
    void ButStop();

    // ---- the demonstration (frmPaintLvlUp_Demo.cpp)
    void MakeDemos();
    void GiveInstrux();
    void SkipDemo();

    // The number of the trial in play, counted over the demonstration and the test, so a
    // press taken for one trial is known to be stale once another is in play.
    int currentTrial() const;

private:
    plat::Random shuffle_; // the plan's permutation; seeded by the hooks in tests
    // Where an egg stops on the belt and waits for its answer (left, top).
    std::array<int, 2> beltStop() const;
    // The three picture buttons: the pressed picture when the press is taken; the up picture
    // again on release, true when released strictly inside.
    bool buttonDown(plat::Canvas* button, const plat::PicturePtr& pressed);
    bool buttonUp(plat::Canvas* button, const plat::PicturePtr& up, int x, int y);
    // The egg handlers of both arrays.
    bool eggDown(int x, int y);
    void eggUp(int x, int y);
    void eggEnter(plat::Canvas* egg);
};

#pragma once
// The egg-dyeing game window "Dirivide Rozuz Tintsmith": a fixed 775 x 550 dye shop with the
// hen that lays the eggs, the START finger, the egg field, a row of dye vats, the carton on
// its conveyor, the multiplier sign with its streak cups and the score box, plus hidden
// picture stores of every vat, egg and multiplier picture and six timers.
//
// The window is reached through frmPaintGame::instance(), which builds it when none is open.
// Building runs Layout (menu bar, attributes), CreateControls (the designed controls in their
// creation order) and AddMenuHandlers, then Event_Open. The play lives in the window's other
// source files, one concern each; the rules that need no window are in PaintRules.h.
#include "eggs/PaintRules.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <QString>
#include <array>
#include <vector>

class frmPaintGame : public plat::Window {
public:
    frmPaintGame();
    ~frmPaintGame() override;

    // The one window of this class: the open one, or a new one.
    static frmPaintGame* instance() { return plat::Window::instance<frmPaintGame>(); }
    // The open window, or nullptr; never builds one.
    static frmPaintGame* existing() { return plat::Window::existing<frmPaintGame>(); }
    // What every quit keeps, the player's and one from outside the program alike, before the
    // windows close: the tallies of the game under way, and the end of a passed level-up test
    // that the disk refused. The game's entry in the shell's registry.
    static void QuitSaves();

    // ---- the game's state (every value starts at 0, false or empty unless given)
    int iSavX = 0, iSavY = 0;  // grab point inside the egg being dragged
    bool bDragFresh = false;   // the resting dragged egg has been redrawn once
    int iVatDrop = 0;          // vat under the selected egg; -1 none
    int iVatQty = 1;           // highest vat index in play: level index + 1
    int iEggDrag = 0;          // the selected egg; -1 none
    std::vector<int> iEggs{0}; // hidden pitch 0..179 of each egg
    int iEggsInPlay = 0;       // eggs still to be boxed minus one; -1 after the last
    std::vector<int> iRgns;    // the game's category boundaries, ascending
    int iCartonEggCyc = 0;     // carton place of the next boxed egg, 0..12
    bool bGameOn = false;
    int iMovX = 0, iMovY = 0;        // target of the egg's flight; a falling carton's top
    bool bCorrect = false;           // the flying egg was right: it goes into the carton
    std::array<int, 6> iEggsRow{};   // left offsets of a carton row's six places
    int iCartonCt = 0;               // closed cartons on the belt, 0..9
    int iDropCyc = 0;                // step of a carton fall; 0 none
    int iBounceCyc = 0;              // step of the landing bounce
    int iVatTop = 0;                 // top of the vat row
    int iEgBoxRight = 0;             // egg field: lefts 10..iEgBoxRight,
    int iEgBoxBot = 0;               //   tops iEgBoxTop..iEgBoxBot
    int iCartLeft = 0, iCartTop = 0; // the open carton standing on the belt
    bool bDragger = false;           // an egg is held by the mouse
    int iEgBoxTop = 0;
    int iNewEggCyc = 0;                      // the egg now laid
    std::vector<std::array<int, 2>> iNewEgg; // each egg's field spot: left, top
    bool bNewEggs = false;                   // the hen is laying
    int iNewEggSpd = 0;                      // divisor of the laid egg's next step, 5 down to 1
    int iScoreTotal = 0;
    int iScoreMult = 0;                                          // 1..12 in a game
    int iScoreTick = 0;                                          // right answers in a row toward the next multiplier
    bool bPreDone = false;                                       // the end slide has booked the game
    std::array<std::array<int, 2>, paint::kPitches> iStatsCur{}; // first drops: judged, right
    std::vector<bool> bStatsTried;                               // per egg: its first drop has been tallied
    bool bRestarter = false;                                     // the running end slide ends a restarted game
    bool bScoreNew = false;                                      // the game just ended reached the top five
    int iEggsCreated = 0;                                        // highest egg control made so far

    // The shuffle of the egg pitches; never the shared generator. Tests seed it.
    plat::Random shuffle;

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls, in creation order
    plat::Label* lblInstruxP = nullptr;
    plat::Canvas* cnvMultShelf = nullptr;
    plat::Canvas* cnvChicken = nullptr;
    plat::Canvas* cnvStart = nullptr;
    plat::Label* lblStart = nullptr;
    plat::Label* lblNewEggs = nullptr;
    plat::Canvas* cnvSlider = nullptr;
    plat::Canvas* cnvCartonOpen = nullptr;
    plat::ControlArray<plat::ImageWell> welVat{QStringLiteral("welVat")};
    plat::Timer* tmrEggMove = nullptr;
    plat::ControlArray<plat::Canvas> cnvEggBack{QStringLiteral("cnvEggBack")};
    plat::ControlArray<plat::Canvas> cnvEggFront{QStringLiteral("cnvEggFront")};
    plat::ControlArray<plat::Canvas> cnvCartonClosed{QStringLiteral("cnvCartonClosed")};
    plat::Canvas* cnvCartonDrop = nullptr;
    plat::Label* lblTone = nullptr;
    plat::Timer* tmrCartonSlide = nullptr;
    plat::Timer* tmrCartonDrop = nullptr;
    plat::Timer* tmrCartonBounce = nullptr;
    plat::ControlArray<plat::ImageWell> welEgg{QStringLiteral("welEgg")};
    plat::Rectangle* recScore = nullptr;
    plat::Label* lblTitle = nullptr;
    plat::Line* Line2 = nullptr;
    plat::Label* lblScore = nullptr;
    plat::Label* lblWinner = nullptr;
    plat::ControlArray<plat::Canvas> cnvEgg{QStringLiteral("cnvEgg")};
    plat::Timer* tmrFingerMove = nullptr;
    plat::ControlArray<plat::Canvas> cnvMultTick{QStringLiteral("cnvMultTick")};
    plat::ControlArray<plat::ImageWell> welMult{QStringLiteral("welMult")};
    plat::Canvas* cnvMultEgg = nullptr;
    plat::Label* lblLevel = nullptr;
    plat::ControlArray<plat::Canvas> cnvVat{QStringLiteral("cnvVat")};
    plat::Timer* tmrInstrux = nullptr;
    plat::Canvas* cnvSpit = nullptr;
    plat::ControlArray<plat::Label> lblShorty{QStringLiteral("lblShorty")};

    // ---- control event handlers
    void cnvStart_MouseEnter();
    void cnvStart_MouseExit();
    bool cnvStart_MouseDown(int x, int y);
    void cnvStart_MouseUp(int x, int y);
    void cnvStart_PressLost();
    bool cnvEgg_MouseDown(int index, int x, int y);
    void cnvEgg_MouseDrag(int index, int x, int y);
    void cnvEgg_MouseUp(int index, int x, int y);
    void cnvEgg_MouseEnter(int index);
    void cnvEgg_MouseExit(int index);
    void cnvEgg_PressLost(int index);
    bool cnvVat_MouseDown(int index, int x, int y);
    void tmrEggMove_Action(plat::Timer* sender);
    void tmrCartonSlide_Action(plat::Timer* sender);
    void tmrCartonDrop_Action(plat::Timer* sender);
    void tmrCartonBounce_Action(plat::Timer* sender);
    void tmrFingerMove_Action(plat::Timer* sender);
    void tmrInstrux_Action(plat::Timer* sender);

    // ---- menu items (in the shared menu bar) the window uses
    plat::MenuItem* mnuDiv(int index) const { return menuItem("mnuDiv", index); }
    plat::MenuItem* mnuPntGameSz(int index) const { return menuItem("mnuPntGameSz", index); }
    plat::MenuItem* mnuPntAnim() const { return menuItem("mnuPntAnim"); }
    plat::MenuItem* mnuPntInstrux() const { return menuItem("mnuPntInstrux"); }
    plat::MenuItem* mnuPaintShorties() const { return menuItem("mnuPaintShorties"); }
    plat::MenuItem* mnuPaintShortiesShow() const { return menuItem("mnuPaintShortiesShow"); }
    plat::MenuItem* mnuPntRestart() const { return menuItem("mnuPntRestart"); }
    plat::MenuItem* mnuPntLvl() const { return menuItem("mnuPntLvl"); }
    plat::MenuItem* mnuPntLvlUp() const { return menuItem("mnuPntLvlUp"); }
    plat::MenuItem* mnuPntSnapStat() const { return menuItem("mnuPntSnapStat"); }

    void AddMenuHandlers() override;

    // ---- window events
    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_EnableMenuItems() override;
    void Event_CloseRequest() override; // as Quit

    // ---- menu handlers
    bool _mnuPntQuit_Action();
    bool _mnuPntAbout_Action();
    bool _mnuPntForum_Action();
    bool _mnuPntGameSwitch_Action(int index);
    bool _mnuPntGameSz_Action(int index);
    bool _mnuPntAnim_Action();
    bool _mnuPaintShorties_Action();
    bool _mnuPaintShortiesShow_Action();
    bool _mnuPntScores_Action();
    bool _mnuPntStats_Action();
    bool _mnuPntStatExport_Action();
    bool _mnuPntRestart_Action();
    bool _mnuPntLvlUp_Action();
    bool _mnuPntSnapStat_Action();
    bool _mnuPntLvl_Action();
    bool _mnuPntInstrux_Action();
    bool _mnuPaintHelpStats_Action();

    // ---- methods
    void InitPitchGame();
    void CheqCollision(int top, int left, int height, int width);
    plat::PicturePtr GiveEggPic(int category);
    void VatPlace();
    void VatPop();
    void EggMake();
    void GameStart();
    void GameEnd();
    void EggAssign();
    void VatHide();
    void EggDrop();
    void EggMove();
    int GiveVatCat(int pitch) const;
    plat::PicturePtr GiveCartonPic(const plat::PicturePtr& egg) const;
    void CartonPlace();
    void CartonClose();
    void CartonSlide();
    bool CheckAnim() const;
    void CartonDrop();
    void CartonBounce();
    void KeePress(const QString& key);
    void EggPlay(int egg);
    void FingerMove();
    void ScoreAdd(bool right);
    void GameEndPre();
    bool CheqNewHigh() const;
    void StatsAdd();
    void StatExport();
    void GameRestart();
    bool CheqLvlUp() const;
    void CliqEgg(int egg, int x, int y);
    void GameLevelChange();

private:
    plat::MenuItem* menuItem(const char* name, int index = -1) const;
    void setInstruction(const QString& text);
    void showMultiplier();                 // the sign and the streak cups from the score
    void restFinger();                     // the START finger back at its place beside the hen
    plat::Canvas* nextCartonPlace() const; // the carton place of the next boxed egg
    void endDrag();                        // the pointer back, no egg held
    void loadFiles();
    void applyOptionsToMenus();
};

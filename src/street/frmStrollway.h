#pragma once
// The street game window "Dirivide Rozuz Strollway": a fixed 775 x 550 night street with chicks
// waiting at the curb, a street light carrying the walk signs and GO, an egg box with five eggs,
// their number plates and the brush, a melody sign holding the target egg, and a street sign
// naming the level and the target pitch; 97 hidden picture stores, three timers, a note player
// and a movie player.
//
// Reached through frmStrollway::instance(), which builds it when none is open: Layout (menu bar,
// attributes), CreateControls (the designed controls in creation order, which is also their
// stacking order), AddMenuHandlers, then Event_Open. The play lives in the other source files.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "street/StrollwayRules.h"
#include "street/StrollwaySound.h"
#include "street/mnuStrollway.h"
#include <QString>
#include <array>

namespace strollway {
// The instruction line's hints that the crossing and the eggs both show.
inline const QString kListenHint = QStringLiteral("Click the eggs to hear their sounds.");
inline const QString kColorHint = QStringLiteral("Color the eggs that play the target pitch.");
} // namespace strollway

class frmStrollway : public plat::Window {
public:
    frmStrollway();
    ~frmStrollway() override;

    // The one window of this class: the open one, or a new one.
    static frmStrollway* instance() { return plat::Window::instance<frmStrollway>(); }
    // The open window, or nullptr; never builds one.
    static frmStrollway* existing() { return plat::Window::existing<frmStrollway>(); }

    // ---- properties (every one starts at 0, false or empty)
    std::array<int, 6> iEggColor{};   // colour of eggs 0..4 and of the target egg 5
    int iNumLit = 0;                  // the selected egg 0..4, -1 none
    bool bSwyGameOn = false;          // a game runs
    int iFlashCycle = 0;              // toggles of the walk sign's blink
    int iChickWalkCycle = 0;          // frame 0..3 of the current step
    int iCurrentChick = 0;            // the chick crossing now, 6 when all are across
    int iChickPosition = 0;           // 0 curb .. 5 across
    int iChickWalkDir = 0;            // +1 forward, -1 back
    int iChickWalkSpc = 0;            // positions still to walk
    std::array<int, 5> iEggAnswers{}; // the right colour of each egg
    int iGameScore = 0;
    int iTriesLeft = 0;
    bool bStatShot = false;           // the set's statistics are recorded
    bool bTargPlayed = false;         // the target melody has been heard in this window
    int iChikTryCount = 0;            // presses of GO spent on the chick crossing now
    std::array<bool, 5> bOneEgg{};    // egg i heard in this set
    std::array<int, 5> iEggClicker{}; // plays of egg i in this set
    int iMelodyClickCt = 0;           // plays of the target melody in this window
    std::array<int, 5> iEggLevels{};  // the query each egg plays
    int iTotPitches = 0;              // pitches in play, as last counted
    int iOneBeat = 0;                 // ticks per beat
    int iSwyLvlRelease = 0;           // the level that opens the next pitch (119)
    // The sound part: query and melody tables, egg sounds, the sequencer, melody files.
    StrollwaySound snd;
    // Random Pitches as it was when the game started; it holds until the game ends.
    bool bGamePitchRand = false;

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls, in the order of their accessors
    plat::ControlArray<plat::ImageWell> welEggDn{QStringLiteral("welEggDn")};
    plat::Rectangle* recStreet = nullptr;
    plat::ControlArray<plat::Rectangle> recShoulder{QStringLiteral("recShoulder")};
    plat::ControlArray<plat::Canvas> cnvStrip{QStringLiteral("cnvStrip")};
    plat::Canvas* cnvLight = nullptr;
    plat::Canvas* cnvGo = nullptr;
    plat::ControlArray<plat::Canvas> cnvWalk{QStringLiteral("cnvWalk")};
    plat::ControlArray<plat::Canvas> cnvStand{QStringLiteral("cnvStand")};
    plat::Canvas* cnvPlug = nullptr;
    plat::Rectangle* recEggBox = nullptr;
    plat::Canvas* cnvSign = nullptr;
    plat::Canvas* cnvSwy = nullptr;
    plat::Canvas* cnvThs = nullptr;
    plat::ControlArray<plat::Canvas> cnvNumGn{QStringLiteral("cnvNumGn")};
    plat::ControlArray<plat::ImageWell> welChik{QStringLiteral("welChik")};
    plat::ControlArray<plat::Canvas> cnvChik{QStringLiteral("cnvChik")};
    plat::ControlArray<plat::Canvas> cnvEggBut{QStringLiteral("cnvEggBut")};
    plat::ControlArray<plat::Canvas> cnvNumBlue{QStringLiteral("cnvNumBlue")};
    plat::ControlArray<plat::ImageWell> welEggUp{QStringLiteral("welEggUp")};
    plat::ControlArray<plat::ImageWell> welNumBlueLit{QStringLiteral("welNumBlueLit")};
    plat::ControlArray<plat::ImageWell> welNumBlueUnlit{QStringLiteral("welNumBlueUnlit")};
    plat::ControlArray<plat::ImageWell> welNumGn{QStringLiteral("welNumGn")};
    plat::ControlArray<plat::ImageWell> welThs{QStringLiteral("welThs")};
    plat::ControlArray<plat::ImageWell> welSwy{QStringLiteral("welSwy")};
    plat::Canvas* cnvMelodySign = nullptr;
    plat::ControlArray<plat::Label> lblSkorTag{QStringLiteral("lblSkorTag")};
    plat::Label* lblMessages = nullptr;
    plat::ControlArray<plat::Label> lblSkor{QStringLiteral("lblSkor")};
    plat::Timer* tmrHandFlash = nullptr;
    plat::ControlArray<plat::ImageWell> welChikWalk{QStringLiteral("welChikWalk")};
    plat::Canvas* cnvChikWalk = nullptr;
    plat::Timer* tmrWalk = nullptr;
    plat::ControlArray<plat::ImageWell> welChikWalkBak{QStringLiteral("welChikWalkBak")};
    plat::Label* lblCheat = nullptr;
    plat::Canvas* cnvBrush = nullptr;
    plat::NotePlayer* notStrollway = nullptr;
    plat::MoviePlayer* movMelodies = nullptr;
    plat::Timer* tmrSwyPlayer = nullptr;
    plat::ControlArray<plat::ImageWell> welPurpNumLit{QStringLiteral("welPurpNumLit")};
    plat::ControlArray<plat::ImageWell> welPurpNumUnlit{QStringLiteral("welPurpNumUnlit")};
    plat::Label* lblCheatTone = nullptr;

    // ---- control event handlers
    bool cnvGo_MouseDown(int x, int y);
    void cnvGo_MouseUp(int x, int y);
    bool cnvEggBut_MouseDown(int index, int x, int y);
    void cnvEggBut_MouseUp(int index, int x, int y);
    void tmrHandFlash_Action(plat::Timer* sender);
    void tmrWalk_Action(plat::Timer* sender);
    bool cnvBrush_MouseDown(int x, int y);
    void cnvBrush_MouseUp(int x, int y);
    void tmrSwyPlayer_Action(plat::Timer* sender);

    // ---- menu items (in the shared menu bar)
    plat::MenuItem* mnuSwyHelp() const { return menuItem("mnuSwyHelp"); }
    plat::MenuItem* mnuSwyAbout() const { return menuItem("mnuSwyAbout"); }
    plat::MenuItem* mnuSwyForum() const { return menuItem("mnuSwyForum"); }
    plat::MenuItem* mnuDiv(int index) const { return menuItem("mnuDiv", index); }
    plat::MenuItem* mnuSwyInstrux() const { return menuItem("mnuSwyInstrux"); }
    plat::MenuItem* mnuSwyScores() const { return menuItem("mnuSwyScores"); }
    plat::MenuItem* mnuSwyOpts() const { return menuItem("mnuSwyOpts"); }
    plat::MenuItem* mnuSwyInstRandCx() const { return menuItem("mnuSwyInstRandCx"); }
    plat::MenuItem* mnuSwyInst(int index) const { return menuItem("mnuSwyInst", index); }
    plat::MenuItem* mnuSwySpeed(int index) const { return menuItem("mnuSwySpeed", index); }
    plat::MenuItem* mnuSwyAnim() const { return menuItem("mnuSwyAnim"); }
    plat::MenuItem* mnuSwyGame() const { return menuItem("mnuSwyGame"); }
    plat::MenuItem* mnuSwyQuit() const { return menuItem("mnuSwyQuit"); }
    plat::MenuItem* mnuSwyGameEnd() const { return menuItem("mnuSwyGameEnd"); }
    plat::MenuItem* mnuSwyGameSwitch(int index) const { return menuItem("mnuSwyGameSwitch", index); }
    plat::MenuItem* mnuSwyPitchRand() const { return menuItem("mnuSwyPitchRand"); }
    plat::MenuItem* mnuSwyLvl() const { return menuItem("mnuSwyLvl"); }
    plat::MenuItem* mnuSwyPitchCx() const { return menuItem("mnuSwyPitchCx"); }
    plat::MenuItem* mnuPitchStatExport() const { return menuItem("mnuPitchStatExport"); }
    plat::MenuItem* mnuSwyStats() const { return menuItem("mnuSwyStats"); }

    // Registers each menu item's handler on this window.
    void AddMenuHandlers() override;

    // ---- window events
    bool Event_KeyDown(const QString& key) override;
    void Event_Close() override;
    void Event_Open() override;
    void Event_CloseRequest() override;

    // ---- menu handlers
    bool _mnuSwyQuit_Action();
    bool _mnuSwyAbout_Action();
    bool _mnuSwyForum_Action();
    bool _mnuSwyAnim_Action();
    bool _mnuSwyInst_Action(int index);
    bool _mnuSwyInstrux_Action();
    bool _mnuSwyScores_Action();
    bool _mnuSwyInstRandCx_Action();
    bool _mnuSwyPitchCx_Action();
    bool _mnuSwyLvl_Action();
    bool _mnuSwyGameEnd_Action();
    bool _mnuSwyGameSwitch_Action(int index);
    bool _mnuSwyStats_Action();
    bool _mnuSwySpeed_Action(int index);
    bool _mnuSwyPitchRand_Action();
    bool _mnuPitchStatExport_Action();

    // ---- methods
    // The pieces of a street sign: its board, four digit places, the suffix and the name plate.
    struct SignPieces {
        plat::Canvas* board;
        std::array<plat::Canvas*, 4> digits;
        plat::Canvas* suffix;
        plat::Canvas* plate;
    };
    // Draws `level` on the pieces of a sign, with this window's digit, suffix and plate stores
    // and the plate of the current pitch; the starting-level dialog draws its own sign so.
    void drawSign(const SignPieces& pieces, int level) const;
    void MakeStreetNum(int level);
    void EggReset();
    void SwyImgReset();
    void EggClick(int egg);
    void ChickReset();
    void HandFlash();
    void GoButton();
    void ChickWalk();
    void InstrumentPick(int item);
    void PitchSwitch();
    bool VerifyGoBut();
    bool AnyTimersOn();
    void GameStart();
    void EggPop();
    void GameZap(bool resetAll);
    void ScoreReset();
    void ScoreShow();
    void ChickZap();
    void EggSubmit();
    void ChickUp();
    void ScoreAdd(int n);
    void GameEnd(bool won);
    void ScoreTopCheck();
    void SwyPressKey(const QString& key);
    void PlayMelody();
    bool VerifyEggBut(int egg);
    void EggPaint();
    void InstrumentPickRandom();
    void PlaySpeedChg(int speed);
    void InitPitchSwy();
    void GiveRandPitch();
    void PitchCount();
    void StatSaveSubmit();
    void ExportSwyStats();
    // The sound tables the window builds once when it opens: melody files, chord templates,
    // the query catalogue and its note rows, the built-in melodies.
    void buildSoundTables();
    // Random Pitches as the running game took it (the setting itself outside a game).
    bool randomPitches() const;
    // The edges of the street that place a chick at each position.
    strollway::StreetEdges streetEdges() const;
    // Egg i's number plate, lit or not, purple for a chord progression.
    void lightPlate(int egg, bool lit);
    // Selects egg i for the brush: its plate lit, the brush raised, the painting hint shown.
    void selectEgg(int egg);

private:
    static plat::MenuItem* menuItem(const char* name, int index = -1) {
        return mnuStrollway()->item(QString::fromLatin1(name), index);
    }
};

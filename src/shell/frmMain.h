#pragma once
// The launcher: the player's name, the player button and one picture band per game. It is
// shown when the splash first closes, hidden by the first game window that opens, and then
// lives on hidden for the rest of the run, because its note player sounds the interval
// game's cadence chords.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include <array>

class frmMain : public plat::Window {
public:
    // The one launcher, built (and shown) on first use.
    static frmMain* instance() { return plat::Window::instance<frmMain>(); }
    static frmMain* existing() { return plat::Window::existing<frmMain>(); }

    // ---- controls
    plat::ControlArray<plat::Canvas> cnvLaunch{QStringLiteral("cnvLaunch")}; // 0 street .. 3 eggs
    plat::Label* StaticText4 = nullptr;
    plat::Line* Line2 = nullptr;
    plat::Label* StaticText5 = nullptr;
    plat::NotePlayer* notMain = nullptr; // the cadence chords' note player
    plat::Line* Line1 = nullptr;
    plat::Label* StaticText2 = nullptr;
    plat::Label* StaticText1 = nullptr;
    plat::Timer* tmrMain = nullptr;
    plat::Line* Line3 = nullptr;
    plat::Label* StaticText3 = nullptr;
    plat::Label* StaticText6 = nullptr;
    plat::Canvas* cnvPlayerSelect = nullptr;
    plat::Label* lblPlayerName = nullptr;
    plat::Separator* Separator1 = nullptr;
    plat::Label* StaticText7 = nullptr;
    plat::Line* Line4 = nullptr;
    plat::Label* StaticText8 = nullptr;
    plat::Canvas* cnvFox = nullptr;

    // The notes the last cadence chord started, slot by slot; -1 for none. All 0 on a fresh
    // launcher. The interval game reads slot 0: 0 or more means a cadence may still sound.
    std::array<int, 4> NotesInPlay{0, 0, 0, 0};

    // Sounds cadence chord n (1..5) on `root` (the interval game's key note) at velocity 127
    // and records its notes; a chord still sounding is ended first. Any other n sounds nothing.
    void PlayMainChord(int n, int root);
    // Ends every recorded cadence note (note off for each slot above 0) and empties the record.
    void StopMainNotes();
    // Opens game n: 0 street, 1 interval, 2 chord, 3 egg-dyeing. The game hides the launcher.
    void LaunchGame(int n);
    void StopChordTimer();
    // Shows the player dialog and returns at once.
    void PlayerChange();

    // ---- handlers
    bool cnvLaunch_MouseDown(int index, int x, int y);
    void cnvLaunch_MouseUp(int index, int x, int y);
    bool cnvPlayerSelect_MouseDown(int x, int y);
    void cnvPlayerSelect_MouseUp(int x, int y);
    void cnvPlayerSelect_MouseExit();
    void tmrMain_Action();

    bool _mnuAbout_Action();
    bool _mnuWeb_Action();
    bool _mnuMainQuit_Action();
    bool _mnuPlayerSelect_Action();
    bool _mnuGameSelect_Action(int index);

    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    // Alt+F4 or the panel: what Quit does.
    void Event_CloseRequest() override;
};

#pragma once
// A small stand-in for a game window, for the tests of the shell (StandInGames.h): its title and
// size, the files it reads when it opens and the preferences it writes when it closes, and a
// menu with the switch items and Quit, so the road from the launcher through every game can be
// walked.
#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include <functional>

class GameStandIn : public plat::Window {
public:
    struct Design {
        int game; // its game number
        const char* title;
        int width, height;
        const char* menuBar;    // the menu bar class name
        const char* switchItem; // the switch item array's name
        const char* quitItem;
        const char* aboutItem;
    };
    explicit GameStandIn(const Design& d) : design_(d) {}

    bool bGameOn = false;          // a game is in progress: Quit asks first
    std::function<void()> onClose; // runs in the close event, before the preferences are written

    plat::Label* lblStandIn = nullptr;

    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;         // reads the files, hides the launcher
    void Event_Close() override;        // writes the preferences
    void Event_CloseRequest() override; // as Quit

    bool QuitAction();
    bool SwitchAction(int index); // items list the other three games in ascending order
    bool AboutAction();

protected:
    // The game's own start-up: read its files. The stand-in then hides the launcher.
    virtual void ReadFiles() = 0;
    void HideLauncher();

private:
    Design design_;
    plat::MenuBar* sharedMenuBar();
};

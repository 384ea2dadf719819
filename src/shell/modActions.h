#pragma once
// Handing the program from one game window to another, and quitting.
// Game numbers: 0 street game, 1 interval game, 2 chord game, 3 egg-dyeing game; the games
// themselves are found in the game registry (GameRegistry.h), where each one registers.
#include <QString>

namespace plat {
class Window;
}

namespace modActions {

// The name a game goes by in the switch question ("Lilyvault"); "" for a number no game has.
QString GameName(int game);
// The window of game n, created (and opened) when none exists; nullptr for a number no game has.
plat::Window* GameWindow(int game);
// Shows game n's window, built when none is open: the launcher, the switch and every window a
// game opens (statistics, benchmarks, level-up) go back to a game this way. Nothing for a
// number no game has.
void ShowGame(int game);
// The window of game n when it exists, never creating one.
plat::Window* ExistingGameWindow(int game);

// From the Game menu of game `iFrom`: silences the launcher's cadence, asks "Quit to <name>?"
// and on OK shows game `iTo` before it closes game `iFrom`.
void SwitchToGame(int iFrom, int iTo);

// Asks "Abandon your current game?" when bAsk is True; True when the program is to quit.
// It quits nothing itself.
bool QuitEverything(bool bAsk);

// Ends the program, for the player's Quit and for a request from outside alike: keeps what each
// game keeps of a game under way at a quit (the registry's quitSaves) and what each open window
// keeps at a quit (its QuitKeeps: a dialog's choice that every close of it keeps), then closes
// every open window, hidden ones too, so that their close events write their files, and ends
// the event loop with exit code 0. It asks nothing: a game's Quit asks first (QuitEverything).
void Quit();
// How often Quit ran in this run (tests).
int quitCount();

} // namespace modActions

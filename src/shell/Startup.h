#pragma once

namespace shell {
// Runs the whole program: the application object, start-up, the event loop. Returns the exit code.
int sonovellMain(int argc, char** argv);
// Logout, kill, Ctrl+C and a closed terminal (SIGTERM, SIGINT, SIGHUP) take the way of the
// launcher's Quit, modActions::Quit, from the event loop: a game under way keeps what its own
// Quit keeps, an open dialog what its every close keeps, and every open window's close writes
// its files, with no question asked, whatever dialog is up. Further requests while that quit is
// due or runs belong to it (plat::Signals). Needs the application object.
void quitOnSignals();
// The end of the desktop's session (its session manager's Die) is one more request from outside,
// one with the signals' (a session's end sends SIGTERM too: whichever comes first, one quit
// runs); a save of the session that does not end it changes nothing (plat::Session). Needs the
// application object.
void quitAtSessionEnd();
} // namespace shell

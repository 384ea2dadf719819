#pragma once
// The desktop's session (X11 session management, which Qt speaks when SESSION_MANAGER is set).
//
// The session's end is a request from outside to end the program, as a signal is. Qt brings the
// session manager's Die to the application as a Quit event, and would answer it by closing every
// window, which is a player's leave command in each (a game's Quit asks "Abandon your current
// game?", and nobody is there to answer: the session manager does not wait, the display goes
// and the game with it). The event is taken here, before Qt closes anything, and `ended` runs.
//
// A save of the session that does not end it (a checkpoint, and the save a session manager asks
// for as the program joins) keeps nothing, asks nothing and leaves every window as it is: the
// player's files are written as they change, and a game under way is kept when the program
// ends, once. The session manager is told never to start the program again with a later
// session (see Session.cpp).
#include <functional>

namespace plat::Session {

// Needs the application object. Installing again replaces `ended`.
void install(std::function<void()> ended);
// No handling of the session's end again (tests).
void uninstall();

} // namespace plat::Session

#pragma once
// Requests from outside the program to end it: SIGTERM (kill, a desktop's logout), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal closed), and those that come another way
// (request(): the end of the desktop's session). The handler only notes the request;
// `quit` runs from the event loop, nested loops of modal dialogs included, so it may do
// everything an ordinary Quit does. Requests that come after the first, while its quit is
// due or under way (a desktop's logout sends SIGTERM and at once SIGHUP), belong to that quit:
// it is served once and ends as it would. Only a request that comes kQuitPatienceMs or more
// after the first (on the monotonic clock) ends the program at once, by the signal's default
// action, so that a quit stuck on something can still be ended from a terminal.
// SIGXFSZ is ignored: a write past a file-size limit then fails as a write does (EFBIG) and
// the failed-write path runs, instead of the program dying mid-write.
#include <functional>

namespace plat::Signals {

// How long the quit of a request has to end before a further request ends the program at once.
inline constexpr int kQuitPatienceMs = 5000;

// First thing in main, before the application object: a request that comes before install()
// waits for it, instead of ending the program by the signal's default action.
void hold();
// Needs the application object. Installing again replaces `quit`. A request held since hold()
// is served as soon as the event loop runs.
void install(std::function<void()> quit);
// A request from outside that comes another way than a signal (the desktop session's end):
// served as a signal's is, from the event loop, and one with the signals' requests: it belongs
// to a quit already due or under way, and a signal after it belongs to its quit. It never ends
// the program at once.
void request();
// True once a request has come (and its quit is due or under way): a long piece of work on
// the event loop's thread stops early on it, so the quit is served.
bool quitRequested();
// The default handling of all four signals again, no request pending, no probe and the standard
// patience (tests).
void uninstall();
// Tests: a further request ends the program once `ms` have passed since the first (0: any
// further request does); negative for kQuitPatienceMs again.
void setQuitPatience(int ms);
// Tests: `probe` runs at every quitRequested(), before it answers, so a test can make a
// request come at any point of a long piece of work; nullptr for none.
void setProbe(std::function<void()> probe);

} // namespace plat::Signals

#pragma once
// One copy of the program per data folder. Each copy holds the player's whole state in memory
// and writes whole files from it, so a second copy on the same folder would overwrite what the
// first saved. claim() decides at start-up, before anything is written to the data folder:
// - A copy already running on the folder, on this computer, is asked over a local socket to
//   bring its front window forward; once it has said so, this copy ends.
// - A copy that answers that it is quitting is waited for, a few seconds at most, and this copy
//   runs once it has ended. A copy that does not answer (busy, hung, or on another computer
//   sharing the folder) is waited for a short time, during which its end lets this copy run.
// - Past those waits, while the folder's lock is held, the player is told once that Sonovell is
//   already running. When the box is answered this copy looks once more: it runs when the other
//   copy has ended meanwhile, hands over when the copy answers now, and ends otherwise.
// - Otherwise this copy takes the lock and answers later starts until it ends. Once it has
//   begun to quit (beginQuit(), or a request to quit is pending) it answers that it is quitting
//   and comes forward no more.
// The lock is the file ".Sonovell.lock" in the data folder, beside the player's files; no data
// file has that name. It names the copy's process and computer, so a copy killed or crashed on
// this computer leaves a lock the next start sees is stale and takes. The running copy renews
// the file's time now and then; a lock left by a copy on another computer counts as stale once
// it has not been renewed for a few minutes. A file there that names no copy at all (empty, or
// cut short by a crash) was left behind: once it has named nobody for a moment (a start that is
// making its lock writes its name at once) and no copy holds it, it is taken over. What cannot
// be taken over (a folder, anything but a plain file, a file that cannot be removed) is told
// once, with its path, and this copy ends.
// The socket lies in the user's runtime folder, open to the user only, and is named after the
// data folder's canonical path, so copies on different folders run side by side. What comes
// over it is one fixed request; anything else is dropped unanswered.
#include <QString>

namespace plat::SingleCopy {

// True when this copy runs on (it holds the lock, or no file can be made in the folder at all:
// then there is no lock to take). False when it is to end: it handed over, it told the player,
// or a request to quit came while it waited; it has written nothing then.
bool claim();
// The running copy has begun to quit: later starts are told so and wait for it to end.
void beginQuit();
// What the running copy does every minute: renews its lock's time (tests).
void renewLock();
// Tests: lets the lock and the socket go, as the end of the process does.
void release();

QString lockFileName();                    // the lock's name in the data folder
QString serverName(const QString& folder); // the socket a copy on `folder` answers on
QByteArray request();                      // what a start sends to the running copy
QByteArray answer();                       // what the running copy answers once it came forward
QByteArray quittingAnswer();               // what it answers once it has begun to quit
int patienceMs();                          // how long a start tries to reach the running copy
int quitWaitMs();                          // how long a start waits for a quitting copy to end
int graceMs();                             // how long a lock must name nobody to be taken over

} // namespace plat::SingleCopy

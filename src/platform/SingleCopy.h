#pragma once
// One copy of the program per data folder. Each copy holds the player's whole state in memory
// and writes whole files from it, so a second copy on the same folder would overwrite what the
// first saved. claim() decides at start-up, before anything is written to the data folder:
// - A copy already running on the folder, on this computer, is asked over a local socket to
//   bring its front window forward; once it has said so, this copy ends.
// - Where no copy answers in a short time but the folder's lock is held (a copy on another
//   computer sharing the folder, a copy that does not answer), the player is told once that
//   Sonovell is already running, and this copy ends.
// - Otherwise this copy takes the lock and answers later starts until it ends.
// The lock is the file ".Sonovell.lock" in the data folder, beside the player's files; no data
// file has that name. It names the copy's process and computer, so a copy killed or crashed on
// this computer leaves a lock the next start sees is stale and takes. The running copy renews
// the file's time now and then; a lock left by a copy on another computer counts as stale once
// it has not been renewed for a few minutes.
// The socket lies in the user's runtime folder, open to the user only, and is named after the
// data folder's canonical path, so copies on different folders run side by side. What comes
// over it is one fixed request; anything else is dropped unanswered.
#include <QString>

namespace plat::SingleCopy {

// True when this copy runs on (it holds the lock, or the folder takes no lock at all: then no
// file can be written in it either). False when it is to end: it handed over, it told the
// player, or a request to quit came while it waited.
bool claim();
// What the running copy does every minute: renews its lock's time (tests).
void renewLock();
// Tests: lets the lock and the socket go, as the end of the process does.
void release();

QString lockFileName();                    // the lock's name in the data folder
QString serverName(const QString& folder); // the socket a copy on `folder` answers on
QByteArray request();                      // what a start sends to the running copy
QByteArray answer();                       // what the running copy answers once it came forward
int patienceMs();                          // how long a start tries to reach the running copy

} // namespace plat::SingleCopy

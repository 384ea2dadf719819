#pragma once
// What the player hears of a save that was not kept. Every write of a player's progress or
// settings says whether it was kept; the caller hands that on to the moment it belongs to (a
// game's end, a level-up, a change of options, a quit), and the moment tells the player once,
// as it ends, in the words of what was lost. The game goes on with what it holds in memory,
// and the next save tries again.
//
//     {
//         saves::Moment m;                        // "Your game could not be saved to disk."
//         m.progress(modInputOutput::IOPaintStats(true));
//         m.progress(modInputOutput::IOPaintScores(true));
//         m.settings(modInputOutput::IOPrefs(true));
//     }                                           // one box at most, here
//
// - Progress (a game, a high score, the list of players) is told every time it is lost.
// - Appended records (statistics) that the disk refuses (full, or its lock held by another copy
//   past the wait) wait in memory and go with the next append to their file: the player is told
//   at the first refusal that the game is not saved yet and will be with the next one, and not
//   again while they wait. A quit tries them once more and tells them lost when they are still
//   refused; so are records refused once a quit has begun, which no later save takes. A moment
//   that loses something for good and leaves records waiting tells the loss.
// - Settings are told once, then not again until a save of them is kept, so that a full disk
//   does not bring a box at every option. A quit the player asks for tells again: the changes
//   are gone for good then.
// - A moment begun while another is open is part of it: a game's end that writes its files and
//   then takes a high score gives one box.
// - During a quit from outside (a signal, the end of the desktop's session) nobody is there to
//   answer a box: the loss is a line on the error output.
#include "shared/GameFileIO.h"
#include <optional>

namespace saves {

inline constexpr const char* kGameLost = "Your game could not be saved to disk.";
inline constexpr const char* kGameWaits =
    "Your game could not be saved to disk yet. It will be saved with your next game.";
inline constexpr const char* kHighScoreLost = "Your high score could not be saved to disk.";
inline constexpr const char* kSettingsLost = "Your settings could not be saved to disk.";
inline constexpr const char* kPlayersLost = "The list of players could not be saved to disk.";

class Moment {
public:
    // `lostText`: what the box says when progress was lost.
    explicit Moment(const char* lostText = kGameLost);
    ~Moment(); // tells the player, unless this moment is part of an open one
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;
    // Each returns `kept`.
    bool progress(bool kept);
    bool settings(bool kept);
    // An append of progress: a refusal is told, as records that wait for the next save (as a
    // loss once a quit has begun), but not again while the file's earlier refused records still
    // wait to be written. True when kept.
    bool records(modInputOutput::gamefiles::Appended appended);

private:
    friend void beginQuit();
    const char* text_;
    Moment* outer_;
    bool progressLost_ = false, settingsLost_ = false;
    bool recordsWait_ = false; // refused records wait for the next save
    bool final_ = false;       // the settings are told even if told before
};

// The settings written now, as a moment of their own.
bool SaveSettings();

// A quit begins: every save from here to endQuit() is one moment, and lost settings are told
// again. From here on the saves' waits for locks another copy holds share the quit's one limit
// (plat::beginQuitWaits), so the quit ends in time. Nothing when a quit has begun already.
void beginQuit();
// The quit's moment ends and tells. When it told the player, the saves made after it, as the
// windows close, go to the error output: the player knows the disk refuses them.
void endQuit();
// The quit comes from outside the program: losses go to the error output from now on.
void quitFromOutside();

// Tests: no moment open, nothing told yet, boxes again.
void reset();

} // namespace saves

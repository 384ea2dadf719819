#pragma once
// The games the shell can open, by game number (0 street, 1 interval, 2 chord, 3 egg dyeing).
// The shell knows no game's window class: each game registers itself from its own folder with
// one line in one of its source files, with the number and the name that stand beside its
// rules,
//
//     const bool registered = shell::registerGame<frmLilyvault>(chord::kGameNumber, chord::kGameName);
//
// and the launcher, the game switch and Quit reach it through this table. A game whose own Quit
// keeps something of a game under way names it as a third argument, so that every quit, the
// player's or one from outside the program, keeps it the same way:
//
//     shell::registerGame<frmPaintGame>(paint::kGameNumber, paint::kGameName, &frmPaintGame::QuitSaves);
//
// A game number registered twice stops the program at start-up with a message naming it.
#include <QString>
#include <vector>

namespace plat {
class Window;
}

namespace shell {

struct GameEntry {
    int number = -1;
    QString name;                          // as the switch question names it: "Quit to <name>?"
    plat::Window* (*instance)() = nullptr; // the open window of the game, else a new one
    plat::Window* (*existing)() = nullptr; // the open window, or nullptr; never builds one
    // What a quit keeps of the game under way in any of the game's windows, beyond what their
    // closes write; nothing when no game is under way. Quit runs it once, before any window
    // closes, in the quit's moment. Null when the closes keep everything.
    void (*quitSaves)() = nullptr;
};

void addGame(const GameEntry& entry);
// The entry of game `number`, or nullptr when no game has that number.
const GameEntry* findGame(int number);
// Every entry, by game number.
std::vector<GameEntry> games();

// The entry for window class W (with the usual static instance() and existing()) as game `number`.
template <class W>
GameEntry gameEntry(int number, const char* name, void (*quitSaves)() = nullptr) {
    return {number, QString::fromUtf8(name), [] { return static_cast<plat::Window*>(W::instance()); },
            [] { return static_cast<plat::Window*>(W::existing()); }, quitSaves};
}

// Registers window class W as game `number`; answers true, for a static initialiser.
template <class W>
bool registerGame(int number, const char* name, void (*quitSaves)() = nullptr) {
    addGame(gameEntry<W>(number, name, quitSaves));
    return true;
}

// Tests: while it lives, the shell sees only the given games in place of the registered ones.
class ScopedGames {
public:
    explicit ScopedGames(std::vector<GameEntry> entries);
    ~ScopedGames();
    ScopedGames(const ScopedGames&) = delete;
    ScopedGames& operator=(const ScopedGames&) = delete;
private:
    std::vector<GameEntry> saved_;
};

} // namespace shell

/*
 * Keeps the games in one table sorted by number, filled through addGame and read by findGame and
 * games().
 */
#include "shell/GameRegistry.h"
#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace shell {

namespace {
// Filled by the games' static initialisers, before main: a function-local table, so it exists
// whichever initialiser runs first.
std::vector<GameEntry>& table() {
    static std::vector<GameEntry> t;
    return t;
}
} // namespace

void addGame(const GameEntry& entry) {
    if (findGame(entry.number))
        qFatal("two games are registered as game number %d (\"%s\" and \"%s\")", entry.number,
               qPrintable(findGame(entry.number)->name), qPrintable(entry.name));
    auto& t = table();
    t.push_back(entry);
    // Appending and sorting move entries, so a pointer from findGame must not be kept across the
    // next addGame.
    std::sort(t.begin(), t.end(), [](const GameEntry& a, const GameEntry& b) { return a.number < b.number; });
}

const GameEntry* findGame(int number) {
    for (const GameEntry& e : table())
        if (e.number == number) return &e;
    return nullptr;
}

std::vector<GameEntry> games() { return table(); }

// The exchange empties the table first, so the given entries can clash only with each other, not
// with the registered games.
ScopedGames::ScopedGames(std::vector<GameEntry> entries) : saved_(std::exchange(table(), {})) {
    for (const GameEntry& e : entries) addGame(e);
}

ScopedGames::~ScopedGames() { table() = std::move(saved_); }

} // namespace shell

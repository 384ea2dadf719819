#pragma once
// Games for the tests of the shell and of one game's road to the others: small stand-in
// windows put in the game registry in place of the real games for a test's scope, so those
// tests do not depend on which games are built. Each has the real game's number, name, title,
// size and menu item names (its menu bar is its own), reads no files and counts its openings.
#include "GameStandIn.h"
#include "shell/GameRegistry.h"
#include <vector>

namespace testsupport {

inline constexpr GameStandIn::Design kStandInDesigns[4] = {
    {0, "Dirivide Rozuz Strollway", 775, 550, "mnuTestStrollway", "mnuSwyGameSwitch", "mnuSwyQuit", "mnuSwyAbout"},
    {1, "Interval Boxlift", 771, 555, "mnuTestHarmonic", "mnuHGameSwitch", "mnuHQuit", "mnuAbout"},
    {2, "Sonovell - Lilyvault", 775, 595, "mnuTestChords", "mnuCGameSwitch", "mnuChordQuit", "mnuChordAbout"},
    {3, "Dirivide Rozuz Tintsmith", 775, 550, "mnuTestPaint", "mnuPntGameSwitch", "mnuPntQuit", "mnuPntAbout"},
};
inline constexpr const char* kGameNames[4] = {"Dirivide Rozuz Strollway", "Interval Boxlift", "Lilyvault",
                                              "Dirivide Rozuz Tintsmith"};

template <int N>
class StandInGame : public GameStandIn {
public:
    StandInGame() : GameStandIn(kStandInDesigns[N]) {}
    static StandInGame* instance() { return plat::Window::instance<StandInGame>(); }
    static StandInGame* existing() { return plat::Window::existing<StandInGame>(); }
    int openings = 0; // how often its open event read its files
protected:
    void ReadFiles() override { ++openings; }
};

// While it lives, games 0 to 3 are stand-ins, except game `keep`, which stays the real one.
class StandInGames {
public:
    explicit StandInGames(int keep = -1) : scope_(entries(keep)) {}
private:
    static std::vector<shell::GameEntry> entries(int keep) {
        std::vector<shell::GameEntry> e{
            shell::gameEntry<StandInGame<0>>(0, kGameNames[0]), shell::gameEntry<StandInGame<1>>(1, kGameNames[1]),
            shell::gameEntry<StandInGame<2>>(2, kGameNames[2]), shell::gameEntry<StandInGame<3>>(3, kGameNames[3])};
        if (const shell::GameEntry* real = shell::findGame(keep)) e[size_t(keep)] = *real;
        return e;
    }
    shell::ScopedGames scope_;
};

} // namespace testsupport

#pragma once
// A fresh shared state as start-up leaves it, scripted draws, the recording note players and
// the manual clock, with the game's other windows replaced by a hook that counts them, and
// helpers to open the interval window and to watch what it sounds.
#include "PlayFixture.h"
#include "ScriptedDraws.h"
#include "TestSupport.h"
#include "interval/HarmonicHooks.h"
#include "interval/HarmonicRules.h"
#include "interval/frmHarmonicGame.h"
#include "platform/Keyboard.h"
#include "platform/Timer.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLists.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

class HarmonicPlay : public AppTest {
protected:
    ScriptedDraws draws;
    frmHarmonicGame* w = nullptr;
    std::map<harmonic::Handover, int> handovers;

    void SetUp() override {
        AppTest::SetUp();
        startPlay(12345, handovers);
        modVars::HarmonyPretestShown = true;
        draw::setDrawSource(std::ref(draws));
    }
    void TearDown() override {
        AppTest::TearDown();
        draw::setDrawSource({});
        harmonic::setHandoverHook({});
        EXPECT_TRUE(draws.empty()) << "scripted draws left: " << draws.left();
    }

    frmHarmonicGame* open() {
        w = frmHarmonicGame::instance();
        return w;
    }

    // Presses and releases the mouse in the middle of a control.
    void click(plat::Control* c) {
        const int x = c->Left + c->Width / 2, y = c->Top + c->Height / 2;
        w->mousePress(x, y);
        w->mouseRelease(x, y);
    }

    // Notes started (velocity above 0) on one note player, as "note@ms" from `since` on.
    std::vector<std::string> notesOn(const QString& player, int64_t since = 0) const {
        std::vector<std::string> out;
        for (const auto& e : sound->events)
            if (e.type == plat::SoundEvent::NoteOn && e.velocity > 0 && e.player == player && e.time >= since)
                out.push_back(std::to_string(e.note) + "@" + std::to_string(e.time - since));
        return out;
    }
    // Notes still sounding on a player: started and not yet ended.
    std::vector<int> held(const QString& player) const {
        std::vector<int> on;
        for (const auto& e : sound->events) {
            if (e.player != player) continue;
            const bool start = e.type == plat::SoundEvent::NoteOn && e.velocity > 0;
            const bool stop =
                e.type == plat::SoundEvent::NoteOff || (e.type == plat::SoundEvent::NoteOn && e.velocity == 0);
            if (start) on.push_back(e.note);
            if (stop) std::erase(on, e.note);
        }
        return on;
    }
};

} // namespace testsupport

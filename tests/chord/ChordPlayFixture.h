#pragma once
// A fresh shared state as start-up leaves it, scripted draws, the recording note player and
// the manual clock, with the game's other windows replaced by a hook that counts them, and
// helpers to open the chord window, press its controls and watch what it sounds.
#include "PlayFixture.h"
#include "ScriptedDraws.h"
#include "TestSupport.h"
#include "chord/ChordHooks.h"
#include "chord/ChordRules.h"
#include "chord/frmLilyvault.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "platform/Timer.h"
#include "shared/GameFileIO.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <QtEndian>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

class ChordPlay : public AppTest {
protected:
    ScriptedDraws draws;
    frmLilyvault* w = nullptr;
    std::map<chord::Handover, int> handovers;

    void SetUp() override {
        AppTest::SetUp();
        startPlay(4242, handovers);
        draw::setDrawSource(std::ref(draws));
    }
    void TearDown() override {
        AppTest::TearDown();
        draw::setDrawSource({});
        chord::setHandoverHook({});
        EXPECT_TRUE(draws.empty()) << "scripted draws left: " << draws.left();
    }

    frmLilyvault* open() {
        w = frmLilyvault::instance();
        return w;
    }
    // Closes the window for good: its close event runs and it is destroyed.
    void closeWindow() {
        w->Close();
        plat::flushClosedWindows();
        w = nullptr;
    }
    bool menu(const char* item, int index = -1) { return w->triggerMenu(QString::fromLatin1(item), index); }

    // The pointer moved to a control-relative point and pressed there, and a release, through
    // the window's mouse router.
    void pressAt(plat::Control* c, int x, int y) {
        w->mouseMove(c->Left + x, c->Top + y);
        w->mousePress(c->Left + x, c->Top + y);
    }
    void releaseAt(plat::Control* c, int x, int y) {
        w->mouseMove(c->Left + x, c->Top + y);
        w->mouseRelease(c->Left + x, c->Top + y);
    }
    void click(plat::Control* c) {
        pressAt(c, c->Width / 2, c->Height / 2);
        releaseAt(c, c->Width / 2, c->Height / 2);
    }

    // The i-th big-endian Double of a file's bytes.
    static double dblAt(const QByteArray& b, int i) {
        return modInputOutput::gamefiles::beDouble(b.constData() + 8 * i);
    }

    // Notes started (velocity above 0) on the chord window's note player, as "note@ms".
    std::vector<std::string> notesOn(int64_t since = 0) const {
        std::vector<std::string> out;
        for (const auto& e : sound->events)
            if (e.type == plat::SoundEvent::NoteOn && e.velocity > 0 && e.player == QLatin1String("notChords") &&
                e.time >= since)
                out.push_back(std::to_string(e.note) + "@" + std::to_string(e.time - since));
        return out;
    }
    // Notes still sounding on the chord window's player.
    std::vector<int> held() const {
        std::vector<int> on;
        for (const auto& e : sound->events) {
            if (e.player != QLatin1String("notChords")) continue;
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

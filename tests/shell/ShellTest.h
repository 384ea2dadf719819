#pragma once
// What the shell's tests share: a fresh shared state and the start-up run as the program runs
// it, against the recording note player and the message-box responder.
#include "TestSupport.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "shell/dlgAbout.h"
#include "shell/frmMain.h"
#include <memory>
#include <vector>

namespace shelltest {

struct Note {
    int note, velocity;
    bool operator==(const Note& o) const { return note == o.note && velocity == o.velocity; }
};

class ShellTest : public testsupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        modVars::ResetAll();
    }
    void TearDown() override {
        modVars::bStarter = true; // closing a splash left open shows no launcher
        AppTest::TearDown();
        app.reset();
    }
    // The open event of the application object, then the splash.
    void startUp() {
        app = std::make_unique<QRV>();
        app->Event_Open();
        dlgAbout::instance();
    }
    // The launcher as the splash's first closing leaves it.
    frmMain* launcher() {
        startUp();
        dlgAbout::instance()->Close();
        plat::Clock::runUntilIdle(0);
        return frmMain::existing();
    }
    // Notes sent by one note player since the last call: velocity 0 for a note off.
    std::vector<Note> notesOf(const QString& player) {
        std::vector<Note> out;
        for (size_t i = seen; i < sound->events.size(); ++i) {
            const plat::SoundEvent& e = sound->events[i];
            if (e.player != player) continue;
            if (e.type == plat::SoundEvent::NoteOn) out.push_back({e.note, e.velocity});
            if (e.type == plat::SoundEvent::NoteOff) out.push_back({e.note, 0});
        }
        seen = sound->events.size();
        return out;
    }
    std::unique_ptr<QRV> app;
    size_t seen = 0;
};

} // namespace shelltest

#pragma once
// The shortcut editor on a fresh shared state as start-up leaves it (default keys, the chord
// table's position codes filled as the chord game fills them), with helpers that press,
// release, point and type as a player does, through the window's mouse router and the field.
#include "PlayFixture.h"
#include "TestSupport.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "shared/modLists.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shortcuts/dlgKeyboardShorties.h"
#include <QLineEdit>
#include <QTest>

namespace testsupport {

class ShortcutEditor : public AppTest {
protected:
    dlgKeyboardShorties* d = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        startUp();
        modLookups::MakeChordProps();
    }

    // Opens the editor as a game's menu does: 1 the interval game, 2 the chord game.
    dlgKeyboardShorties* open(int from, int chordLevel = 0) {
        modVars::iKeyboardShorties = from;
        modVars::iChordLevel = chordLevel;
        d = dlgKeyboardShorties::instance();
        d->Show();
        return d;
    }
    void reopen() {
        d->Close();
        plat::flushClosedWindows();
        d = dlgKeyboardShorties::instance();
        d->Show();
    }

    // A press and a release at points relative to `c` (the release may lie elsewhere).
    void press(plat::Control* c, int x, int y) { d->mousePress(c->Left + x, c->Top + y); }
    void release(plat::Control* c, int x, int y) { d->mouseRelease(c->Left + x, c->Top + y); }
    void clickAt(plat::Control* c, int x, int y) {
        press(c, x, y);
        release(c, x, y);
    }
    // Points at a control's middle (entering it, as a player's pointer would), then clicks.
    void choose(plat::Control* c) {
        pointAt(c);
        clickAt(c, c->Width / 2, c->Height / 2);
    }
    void pointAt(plat::Control* c) { d->mouseMove(c->Left + c->Width / 2, c->Top + c->Height / 2); }
    void pointAway() { d->mouseMove(5, 470); }

    // A key typed into the key field as a keyboard gives it.
    void type(Qt::Key k) { QTest::keyClick(d->txtShortcut->widget(), k); }
    void typeChar(char c) { QTest::keyClick(d->txtShortcut->widget(), c); }
    QLineEdit* field() const { return static_cast<QLineEdit*>(d->txtShortcut->widget()); }
    bool fieldOpen() const { return d->txtShortcut->Visible && d->lblNewCut->Visible; }
};

} // namespace testsupport

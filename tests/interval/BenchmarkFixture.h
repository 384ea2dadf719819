#pragma once
// The benchmark window on the manual clock: a fresh shared state as start-up leaves it (six
// placeholder benchmark files in the private preferences folder), scripted draws, a fixed
// "today", and helpers to open the window, choose a kind, open and answer items.
#include "HarmonicPlayFixture.h"
#include "interval/frmHarmonicTest.h"
#include "interval/mnuHarmonicTest.h"
#include "platform/DateTime.h"
#include "shared/ByteBuilder.h"
#include "shared/modHTestVars.h"
#include "shared/modInputOutputGames.h"
#include <QDateTime>

namespace testsupport {

class BenchmarkPlay : public HarmonicPlay {
protected:
    frmHarmonicTest* win = nullptr;

    void SetUp() override {
        modHTestVars::ResetAll();
        HarmonicPlay::SetUp();
        plat::Date::setNowSource([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 15)); });
    }
    void TearDown() override {
        plat::Date::setNowSource(nullptr);
        HarmonicPlay::TearDown();
    }

    frmHarmonicTest* openBench() {
        win = frmHarmonicTest::instance();
        return win;
    }
    static plat::MenuItem* item(const char* name) { return mnuHarmonicTest()->item(QString::fromLatin1(name)); }
    bool menu(const char* name) { return win->triggerMenu(QString::fromLatin1(name)); }
    void chooseKind(int kind) {
        static const char* const items[6] = {"mnuTwo", "mnuOne", "mnuTwoA", "mnuOneA", "mnuDouble", "mnuDoubleA"};
        menu(items[kind]);
    }
    void press(const char* keyText) { key(win, QString::fromLatin1(keyText)); }
    // Presses and releases the mouse at a control-relative point of a control of this window.
    void clickAt(plat::Control* c, int x, int y) { testsupport::click(win, c, x, y); }
    void clickMiddle(plat::Control* c) { clickAt(c, c->Width / 2, c->Height / 2); }

    // The draws of one item: the key in the kinds that draw one, then the classes.
    void script(int kind, int key, std::initializer_list<int> classes) {
        if (htest::drawsKey(kind)) draws.push({key});
        draws.push(classes);
    }
    // Opens the next item with Return and runs the clock until its labels are wanted.
    void openItem() {
        press("\r");
        runUntil([&] { return win->LabelWanted(); }, 20000);
    }
    // Lets the running flight or put-back finish.
    void settle() {
        runUntil([&] { return !win->IsMoving(); }, 5000);
    }
    static QString keyFor(int tile) {
        static const char* const keys[12] = {"u", "j", "i", "k", "l", "o", ";", "e", "d", "r", "f", " "};
        return QString::fromLatin1(keys[tile]);
    }
    // Places the tiles given by their keys, each flight landing before the next key.
    void place(std::initializer_list<int> tiles) {
        for (int t : tiles) {
            key(win, keyFor(t));
            settle();
        }
    }
    int correct(int kind, int cls) const { return modVars::iTestCorrectH(kind, cls); }
    // One stored benchmark of the kind, in its file and in memory, as start-up reads it.
    void storeOne(int kind) {
        ByteBuilder b;
        b.str("Somebody").i32(1).str("01/01/26").i32(0);
        for (int k = 0; k < 12; ++k) b.i32(1);
        writeAll(prefs() + "/QRVHarmonyBench" + QString::number(kind), b);
        modVars::iNumBenchH(kind) = 1;
    }
};

} // namespace testsupport

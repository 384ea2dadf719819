// The egg game's shortcut dialog: its level layout and arrows, closing, and one-keystroke
// edits checked against the other keys, from the default keys.
#include "PaintFixture.h"
#include "eggs/dlgPaintShorties.h"
#include "shared/modInputOutput.h"
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

using testsupport::PaintTest;

namespace {

// Tests reach the dialog through this one pointer. Closing the dialog ends its use, so a test that
// closes it fetches the instance again before touching its fields.
class PaintShorties : public PaintTest {
protected:
    dlgPaintShorties* d = nullptr;
    void SetUp() override {
        PaintTest::SetUp();
        // The default keys go in before the dialog is fetched, as its fields are filled from the
        // key table.
        modLists::MakePaintKeys();
        open();
        d = dlgPaintShorties::instance();
    }
    void clickOn(plat::Control* c, int x = 5, int y = 5) {
        // The point is given within the control and shifted by the control's own corner, since the
        // dialog takes window coordinates. Press and release fall on the same spot, which is what
        // makes it a click.
        d->mousePress(c->Left + x, c->Top + y);
        d->mouseRelease(c->Left + x, c->Top + y);
    }
    // Opens the field of egg n (0 the random egg) and types `text` into it.
    void edit(int egg, const QString& text) {
        // Eggs are counted from 1 on the canvases but from 0 in the fields, because egg 0 is the
        // random one with a field of its own: egg 3 is typed into txtEg(2).
        clickOn(d->cnvEgg(egg));
        plat::TextField* f = egg == 0 ? d->txtEgRnd : d->txtEg(egg - 1);
        EXPECT_TRUE(f->Enabled) << "open for one keystroke";
        // Setting the text stands for the keystroke. The key is checked within this call, so on
        // return the field is closed and shows either the new key or the old one put back.
        f->setText(text);
        EXPECT_FALSE(f->Enabled) << "closed again";
    }
    // Clicks one arrow until the level is reached. The level must lie from 1 to 11: the arrows are
    // dead at both ends, so asking for 12 would loop forever.
    void toLevel(int n) {
        while (d->levelShown() < n) clickOn(d->cnvArrow(1));
        while (d->levelShown() > n) clickOn(d->cnvArrow(0));
    }
};

TEST_F(PaintShorties, OpensAtLevelOneWithTheStoredKeys) {
    modVars::iPaintCurLevel = 6; // whatever level the game is at
    EXPECT_EQ(d->Title(), QStringLiteral("Keyboard Shortcuts"));
    EXPECT_EQ(d->levelShown(), 1);
    EXPECT_EQ(d->lblLevel->Text.get(), QStringLiteral("Level 1"));
    EXPECT_EQ(d->txtEgRnd->Text(), QStringLiteral("(spacebar)"));
    // Level 1 shows two eggs, so the step is 510 / 3 = 170, giving 30 + 170 = 200 and 30 + 340 =
    // 370.
    EXPECT_EQ(d->cnvEgg(1)->Left.get(), 200);
    EXPECT_EQ(d->cnvEgg(2)->Left.get(), 370);
    EXPECT_EQ(d->txtEg(0)->Left.get(), 200);
    EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("s"));
    EXPECT_EQ(d->txtEg(1)->Text(), QStringLiteral(";"));
    EXPECT_FALSE(d->txtEg(2)->Visible);
    EXPECT_EQ(d->cnvEgg(1)->Backdrop.get(), imgPEgg01());
    EXPECT_EQ(d->cnvEgg(2)->Backdrop.get(), imgPEgg02());
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(d->txtEg(i)->Enabled);
    EXPECT_EQ(d->cnvArrow(0)->Backdrop.get(), imgCArrowLtOff());
    EXPECT_FALSE(d->cnvArrow(0)->MouseDown(5, 5)) << "no level below 1";
}

TEST_F(PaintShorties, SteppingThroughTheLevels) {
    for (int level = 2; level <= 11; ++level) {
        clickOn(d->cnvArrow(1));
        ASSERT_EQ(d->levelShown(), level);
        EXPECT_EQ(d->lblLevel->Text.get(), QStringLiteral("Level %1").arg(level));
        // A level shows one egg more than its number, and the width is split into one part more
        // than that. The division drops the remainder: level 2 gives 510 / 4 = 127, with eggs at
        // 157, 284 and 411.
        const int step = 510 / (level + 2);
        for (int i = 0; i < 15; ++i) {
            // Indices 0 to level are in use. The fields beyond them are hidden, while the egg
            // canvases beyond them are told by their lower position, 237 instead of 135.
            const bool shown = i <= level;
            EXPECT_EQ(d->txtEg(i)->Visible.get(), shown) << level << "/" << i;
            EXPECT_EQ(d->cnvEgg(i + 1)->Top.get(), shown ? 135 : 237);
            if (shown) {
                EXPECT_EQ(d->cnvEgg(i + 1)->Left.get(), 30 + (i + 1) * step);
                EXPECT_EQ(d->txtEg(i)->Text(), modVars::sPaintKeys(level, i));
            }
        }
    }
    // The last egg of level 11: 510 / 13 = 39, and 30 + 12 * 39 = 498.
    EXPECT_EQ(d->cnvEgg(12)->Left.get(), 498);
    EXPECT_EQ(d->cnvArrow(1)->Backdrop.get(), imgCArrowRtOff());
    EXPECT_FALSE(d->cnvArrow(1)->MouseDown(5, 5));
    for (int level = 10; level >= 1; --level) {
        clickOn(d->cnvArrow(0));
        // On arriving at a level its last index is the level itself, so the next one is the egg
        // that just dropped out: index 11 on going from 11 to 10.
        EXPECT_FALSE(d->txtEg(level + 1)->Visible) << "the eggs of the level before are gone";
    }
    // Pressed and left: the arrow goes back up and nothing changes.
    d->mousePress(d->cnvArrow(1)->Left + 5, d->cnvArrow(1)->Top + 5);
    EXPECT_EQ(d->cnvArrow(1)->Backdrop.get(), imgCArrowRtDn());
    d->mouseMove(10, 200);
    EXPECT_EQ(d->cnvArrow(1)->Backdrop.get(), imgCArrowRtUp());
    d->mouseRelease(10, 200);
    EXPECT_EQ(d->levelShown(), 1);
}

TEST_F(PaintShorties, KeyEdits) {
    // The random egg's key is kept in row 0, slot 0, whatever level is shown. A dye key is kept in
    // the row of its level at slot egg - 1, so level 5, egg 3 goes to row 5, slot 2.
    struct Case {
        const char* what;
        int level, egg;       // egg 0 the random egg, else category egg - 1
        QString typed, shown; // what the field shows after the check
        int row, slot;        // where it is stored; row -1: nothing stored
        QString message;      // "" no message
    };
    const QString level2 = QStringLiteral("That key is currently assigned \nto a Level 2 category.");
    // clang-format off
    const Case cases[] = {
        {"a dye key of higher levels only", 1, 1, "j", "j", 1, 0, ""},
        {"the other category's key", 1, 1, ";", "s", -1, 0, ""},
        {"letter case ignored", 1, 2, "S", ";", -1, 0, ""},
        {"case kept as typed", 1, 1, "K", "K", 1, 0, ""},
        {"the random egg's key as a dye key", 1, 1, " ", "s", -1, 0, ""},
        {"a random key used at level 2", 1, 0, "s", "(spacebar)", -1, 0, level2},
        {"a random key used here and elsewhere: the message names the lowest other", 1, 0, ";", "(spacebar)", -1, 0, level2},
        {"a random key used at level 1 only, shown from level 2", 2, 0, "x", "x", 0, 0, ""},
        {"a space for the random egg", 1, 0, " ", "(spacebar)", 0, 0, ""},
        {"the character deleted", 1, 1, "", "s", -1, 0, ""},
        {"a dye key at level 5", 5, 3, "q", "q", 5, 2, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the default keys and a dialog opened afresh, so a key stored by
        // one case can't decide the next.
        modLists::MakePaintKeys();
        d->Close();
        plat::Clock::advance(1);
        d = dlgPaintShorties::instance();
        toLevel(c.level);
        // A copy of the whole table, taken before the edit, so that a refused key is shown to have
        // changed no slot at all, not just the one on show.
        const auto before = modVars::sPaintKeys;
        // The answer has to be ready before the edit, because the message comes up while the key
        // is being checked.
        if (!c.message.isEmpty()) answer(1);
        edit(c.egg, c.typed);
        plat::TextField* f = c.egg == 0 ? d->txtEgRnd : d->txtEg(c.egg - 1);
        EXPECT_EQ(f->Text(), c.shown);
        if (c.row < 0) {
            EXPECT_TRUE(modVars::sPaintKeys == before) << "nothing stored";
        } else {
            // A typed space is stored as the word "(spacebar)"; other keys are stored as typed, so
            // "K" stays "K".
            EXPECT_EQ(modVars::sPaintKeys(c.row, c.slot), c.shown == "(spacebar)" ? "(spacebar)" : c.typed);
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            expectBox(c.message, 64, QStringLiteral("Dirivide Rozuz Tintsmith"));
        }
        // The list keeps growing otherwise, and the next case without a message would fail on this
        // one's box.
        boxes.clear();
    }
}

TEST_F(PaintShorties, ANewRandomKeyIsRefusedAsADyeKeyEverywhere) {
    edit(0, QStringLiteral("x"));
    ASSERT_EQ(modVars::sPaintKeys(0, 0), QStringLiteral("x"));
    for (int level : {1, 4, 11}) {
        toLevel(level);
        // The capital is refused too, since letter case is ignored when keys are compared. The
        // random key counts on every level, while the first egg's default "s" is the same on the
        // three tried here.
        edit(1, QStringLiteral("X"));
        EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("s")) << level;
    }
    // With the space bar free, a dye key may take it, and the vat label and play agree.
    toLevel(1);
    // The same edit is refused while the random egg holds the space bar; here that egg has moved
    // to "x".
    edit(2, QStringLiteral(" "));
    EXPECT_EQ(modVars::sPaintKeys(1, 1), QStringLiteral("(spacebar)"));
    EXPECT_EQ(d->txtEg(1)->Text(), QStringLiteral("SP"));
}

TEST_F(PaintShorties, ADyeKeyOnTheSpaceBarShowsWholeInItsField) {
    // Written straight to the table, past the key check, and before the dialog is reopened so that
    // its fields pick the keys up.
    modVars::sPaintKeys(0, 0) = QStringLiteral("x");
    modVars::sPaintKeys(1, 1) = QStringLiteral("(spacebar)");
    d->Close();
    plat::Clock::advance(1);
    d = dlgPaintShorties::instance();
    // Compares the text's width in the field's own font with the room inside the frame. The cast
    // isn't checked at run time, so the field's widget must be a QLineEdit.
    auto shownWhole = [](plat::TextField* field) {
        auto* e = static_cast<QLineEdit*>(field->widget());
        QStyleOptionFrame opt;
        opt.initFrom(e);
        // initFrom fills only the general options, so the frame's width is set by hand; without it
        // the contents would be measured too wide.
        opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - 4;
        return e->fontMetrics().horizontalAdvance(e->text()) <= room;
    };
    EXPECT_EQ(d->txtEg(1)->Text(), QStringLiteral("SP"));
    EXPECT_TRUE(shownWhole(d->txtEg(1)));
    EXPECT_TRUE(shownWhole(d->txtEgRnd)) << "the random egg's wide field keeps the word";
    // The key shown so is still the space bar to the key check, and only the space bar.
    edit(1, QStringLiteral(" "));
    EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("s")) << "refused: the other egg has it";
    edit(1, QStringLiteral("_"));
    EXPECT_EQ(modVars::sPaintKeys(1, 0), QStringLiteral("_"));
    // Moving the second egg to "k" gives up the space bar, which is why the first egg may take it
    // next.
    edit(2, QStringLiteral("k"));
    EXPECT_EQ(d->txtEg(1)->Text(), QStringLiteral("k"));
    edit(1, QStringLiteral(" "));
    EXPECT_EQ(modVars::sPaintKeys(1, 0), QStringLiteral("(spacebar)"));
    EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("SP"));
    EXPECT_TRUE(shownWhole(d->txtEg(0)));
    edit(2, QStringLiteral(" "));
    EXPECT_EQ(d->txtEg(1)->Text(), QStringLiteral("k")) << "the space bar is the other egg's";
    edit(1, QStringLiteral("k"));
    EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("SP")) << "a refused key puts the shown form back";
    EXPECT_EQ(modVars::sPaintKeys(1, 0), QStringLiteral("(spacebar)"));
}

TEST_F(PaintShorties, ALevelChangeEndsAnOpenEditUnstored) {
    clickOn(d->cnvEgg(1));
    ASSERT_TRUE(d->txtEg(0)->Enabled);
    clickOn(d->cnvArrow(1));
    EXPECT_FALSE(d->txtEg(0)->Enabled);
    d->txtEg(0)->setText(QStringLiteral("z")); // a later change is no keystroke of an edit
    // Level 2 is on show by now, so a "z" wrongly taken as an edit would land in row 2.
    EXPECT_EQ(modVars::sPaintKeys(2, 0), QStringLiteral("s"));
    // Returning to level 1 fills the field from the table again, which drops the stray "z".
    clickOn(d->cnvArrow(0));
    EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("s"));
    // Another egg moves the open field there.
    clickOn(d->cnvEgg(1));
    clickOn(d->cnvEgg(2));
    EXPECT_FALSE(d->txtEg(0)->Enabled);
    EXPECT_TRUE(d->txtEg(1)->Enabled);
}

TEST_F(PaintShorties, ATypedSpaceThroughTheKeyboard) {
    // The random egg must give up the space bar first, or the typed space would be refused.
    modVars::sPaintKeys(0, 0) = QStringLiteral("x");
    d->Close();
    plat::Clock::advance(1);
    d = dlgPaintShorties::instance();
    clickOn(d->cnvEgg(1));
    testsupport::typeKey(d, Qt::Key_Space);
    EXPECT_EQ(modVars::sPaintKeys(1, 0), QStringLiteral("(spacebar)"));
    EXPECT_EQ(d->txtEg(0)->Text(), QStringLiteral("SP"));
    EXPECT_FALSE(d->txtEg(0)->Enabled);
}

TEST_F(PaintShorties, ReturnAndTheCheckMarkCloseEscapeDoesNot) {
    d->keyDown(QStringLiteral("\x1b"));
    EXPECT_FALSE(d->isClosed());
    d->keyDown(QStringLiteral("\r"));
    EXPECT_TRUE(d->isClosed());
    plat::Clock::advance(1);
    d = dlgPaintShorties::instance();
    d->mousePress(d->cnvOK->Left + 5, d->cnvOK->Top + 5);
    EXPECT_EQ(d->cnvOK->Backdrop.get(), imgCheckDn());
    // The press alone closes nothing: the release decides, and 58 to the right of the corner is
    // already off the button.
    d->mouseRelease(d->cnvOK->Left + 58, d->cnvOK->Top + 5);
    EXPECT_FALSE(d->isClosed()) << "released outside";
    EXPECT_EQ(d->cnvOK->Backdrop.get(), imgCheckUp());
    clickOn(d->cnvOK);
    EXPECT_TRUE(d->isClosed());
}

TEST_F(PaintShorties, AnEditedKeyPlaysAtOnceAndIsKeptInThePreferences) {
    d->Close();
    plat::Clock::advance(1);
    // The responder plays the user while the menu's dialog is up. It points the fixture at that
    // dialog first, because edit() works through the fixture's pointer, and ends with Return.
    plat::Window::setModalResponder([this](plat::Window* win) {
        d = static_cast<dlgPaintShorties*>(win);
        edit(1, QStringLiteral("a")); // Level 1, vat 0
        d->keyDown(QStringLiteral("\r"));
    });
    EXPECT_TRUE(w->triggerMenu(QStringLiteral("mnuPaintShorties")));
    // The responder holds this fixture, so it is taken out before it could outlive the test.
    plat::Window::setModalResponder(nullptr);
    EXPECT_EQ(modVars::sPaintKeys(1, 0), QStringLiteral("a"));
    startGame(0, paint::Small);
    EXPECT_EQ(w->lblShorty(0)->Text.get(), QStringLiteral("a"));
    testsupport::key(w, QStringLiteral(" "));
    const int e = w->iEggDrag;
    // Stops here if no egg was picked up, as the number is used as an index below.
    ASSERT_GE(e, 0);
    // The key was stored as "a", so this also shows that play ignores letter case.
    testsupport::key(w, QStringLiteral("A"));
    EXPECT_EQ(w->iStatsCur[w->iEggs[e]][0], 1) << "judged in vat 0";
    w->Close(); // writes the preferences
    // Puts the default back in memory, so that the "a" found afterwards can only have come from
    // the saved preferences.
    modVars::sPaintKeys(1, 0) = QStringLiteral("s");
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(modVars::sPaintKeys(1, 0), QStringLiteral("a"));
}

} // namespace

// The shortcut editor's window: what it shows when each game opens it and at each chord level,
// its controls and their stacking, one instance, and the ways it closes (and does not).
#include "ShortcutEditorFixture.h"
#include "shell/Resources.h"
#include "shortcuts/ShortcutRules.h"
#include <climits>
#include <functional>
#include <set>

using testsupport::ShortcutEditor;

namespace {

// Every control of one kind, in creation order.
int countOf(plat::Window* w, plat::Kind k) {
    int n = 0;
    // The comparison is a bool, so it adds 1 for a control of kind k and 0 for another.
    for (auto* c : w->controls()) n += c->kind() == k;
    return n;
}

// The editor reads its labels from the shared key tables as it opens. Three entries are changed
// before the loop and stay changed for each case, so a cleared key and a two-character key are
// looked for in every opening.
TEST_F(ShortcutEditor, OpensWithTheKeysOfTheGameThatOpenedIt) {
    modVars::sPitchKeys(3) = QString();            // a cleared key
    modVars::sPitchKeys(5) = QStringLiteral("ab"); // kept as it is, even when longer
    modVars::sChordKeys(2) = QString();
    // from: 1 interval game, 2 chord game; last: the last chord tile shown (-1 none).
    struct {
        const char* what;
        int from, level, last;
    } cases[] = {
        {"interval game, any level", 1, 80, -1},
        {"no game recorded", 0, 5, -1},
        {"chord level 0", 2, 0, 4},
        {"chord level 69", 2, 69, 73},
        {"chord level 70: all", 2, 70, 74},
        {"a huge damaged level", 2, INT_MAX, 74},
        {"a negative damaged level", 2, -7, 4},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.from, c.level);
        EXPECT_EQ(d->lblPitch(0)->Text, QStringLiteral("SP"));
        EXPECT_EQ(d->lblPitch(1)->Text, QStringLiteral("U"));
        EXPECT_EQ(d->lblPitch(3)->Text, QString());
        EXPECT_EQ(d->lblPitch(5)->Text, QStringLiteral("ab"));
        for (int i = 0; i < shortcuts::kChordTiles; ++i) {
            // With last at -1 no index passes, so an interval game or an unrecorded game shows no
            // chord tile. Level 69 gives 73, which hides tile 74 alone.
            const bool shown = i <= c.last;
            ASSERT_EQ(d->cnvKord(i)->Visible, shown) << "tile " << i;
            ASSERT_EQ(d->lblChord(i)->Visible, shown) << "label " << i;
            if (shown) {
                EXPECT_EQ(d->cnvKord(i)->Backdrop, d->welKord(i)->Image) << i;
                EXPECT_EQ(d->lblChord(i)->Text, shortcuts::shownForm(modVars::sChordKeys(i))) << i;
            } else {
                // A hidden tile has to carry the blank picture as well as being invisible, so
                // nothing of its chord is left on it.
                EXPECT_EQ(d->cnvKord(i)->Backdrop, imgTileBlank0()) << i;
            }
        }
        // The loop above compares with shownForm, the function the tests also cover on its own.
        // These two literals, an empty text for the cleared key and "SP" for a space, fail even if
        // shownForm itself goes wrong. The guards skip the openings in which those tiles are
        // hidden.
        if (c.last >= 2) { EXPECT_EQ(d->lblChord(2)->Text, QString()); }
        if (c.last == 74) { EXPECT_EQ(d->lblChord(74)->Text, QStringLiteral("SP")); }
        EXPECT_FALSE(d->cnvKordGlow->Visible);
        EXPECT_FALSE(d->txtShortcut->Visible);
        EXPECT_FALSE(d->lblNewCut->Visible);
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral("X"));
        for (auto* c2 : d->controls()) {
            // The wells are just stores of pictures for the canvases to take from, so none may
            // show.
            if (c2->kind() == plat::Kind::ImageWell) { EXPECT_FALSE(c2->Visible) << c2->Name().toStdString(); }
        }
        // An editor left open would be found again by the next case instead of a new one being
        // built, so it is closed and flushed first.
        d->Close();
        plat::flushClosedWindows();
    }
}

TEST_F(ShortcutEditor, OneMovableModalWindowOfItsControls) {
    // The chord game at level 70 is the lowest level that shows all 75 chord tiles.
    open(2, 70);
    EXPECT_EQ(dlgKeyboardShorties::instance(), d) << "a second call finds the open editor";
    EXPECT_EQ(plat::Window::openWindows().size(), 1u);
    EXPECT_EQ(d->Title(), QStringLiteral("Keyboard Shortcuts"));
    EXPECT_EQ(d->frame, plat::Frame::MovableModal);
    EXPECT_EQ(d->controlCount(), 302);
    // The sum is 75 chord wells, 11 glow wells and three sets of 12 pitch wells (lit, unlit, off):
    // 75 + 11 + 36 = 122. A new picture family changes this number and the picture count below.
    EXPECT_EQ(countOf(d, plat::Kind::ImageWell), 122);
    EXPECT_EQ(countOf(d, plat::Kind::TextField), 1) << "the only control that takes the focus";
    EXPECT_EQ(d->BackColor, modVars::BC);
    EXPECT_TRUE(d->HasBackColor);
    // Asking for an index outside a control array gives null. The last valid ones are 11 for
    // pitches, 74 for chords and 10 for glows, and a negative index is refused in the same way.
    EXPECT_EQ(d->cnvPitch(12), nullptr);
    EXPECT_EQ(d->lblChord(75), nullptr);
    EXPECT_EQ(d->welKordGlow(11), nullptr);
    EXPECT_EQ(d->cnvKord(-1), nullptr);
    // What lies above what: a label over its tile, the glow over every chord control, the
    // pitch tiles over their frame.
    for (int i = 0; i < shortcuts::kChordTiles; ++i) {
        // A control created later lies above one created earlier, so the order in which the editor
        // builds its controls is part of its look. Building a label before its tile would hide the
        // text.
        EXPECT_GT(d->lblChord(i)->creationOrder(), d->cnvKord(i)->creationOrder()) << i;
        EXPECT_GT(d->cnvKordGlow->creationOrder(), d->lblChord(i)->creationOrder()) << i;
    }
    for (int i = 0; i < shortcuts::kPitchTiles; ++i)
        EXPECT_GT(d->cnvPitch(i)->creationOrder(), d->cnvPitchFrame1->creationOrder()) << i;
    // Every picture the tiles and the glow change to is a well's, and each is its own.
    std::set<plat::Picture*> pictures;
    for (auto* c : d->controls())
        if (auto* w = dynamic_cast<plat::ImageWell*>(c)) {
            EXPECT_NE(w->Image, nullptr) << w->Name().toStdString() << w->Index;
            // The set holds the addresses of the pictures, so two wells sharing one picture would
            // bring its size below the number of wells.
            pictures.insert(w->Image.get().get());
        }
    EXPECT_EQ(pictures.size(), 122u);
    // The 400 series starts at chord 25 with 01, so chord 44, 19 places on, is number 20.
    EXPECT_EQ(d->welKord(44)->Image, pictureByName(QStringLiteral("imgChord420")));
    EXPECT_EQ(d->welKordGlow(10)->Image, imgTileGlow10());
    EXPECT_EQ(d->welPitchLit(0)->Image, imgChordPitchBigLit00());
    EXPECT_EQ(d->welPitchUnlit(0)->Image, imgChordPitchBig00());
    EXPECT_EQ(d->welPitchOff(11)->Image, imgChordPitchBigOff11());
    EXPECT_EQ(d->cnvPitch(4)->Backdrop, d->welPitchOff(4)->Image) << "built with its off picture";
}

// Opening with every chord tile shown makes the check meet the chord pictures themselves and not
// the blank that hidden tiles carry.
TEST_F(ShortcutEditor, EveryCanvasShowsAPictureOfItsSize) {
    open(2, 70);
    for (auto* c : d->controls()) {
        auto* cv = dynamic_cast<plat::Canvas*>(c);
        // The cast gives null for labels, wells and the field, and a canvas without a picture has
        // no size to compare.
        if (!cv || !cv->Backdrop.get()) continue;
        EXPECT_EQ(cv->Backdrop->Width(), cv->Width) << cv->Name().toStdString() << cv->Index;
        EXPECT_EQ(cv->Backdrop->Height(), cv->Height) << cv->Name().toStdString() << cv->Index;
    }
}

TEST_F(ShortcutEditor, OkClosesOnAReleaseInsideOnly) {
    open(1);
    // The edges count as outside: x or y of 0 or 58 leaves the editor open, while (1, 1) closes
    // it. The closing release has to stay last, since the earlier rows need an open editor to
    // press on.
    struct {
        int x, y;
        bool closes;
    } releases[] = {
        {0, 29, false}, {29, 0, false}, {58, 29, false}, {29, 58, false}, {-5, 29, false}, {1, 1, true},
    };
    for (auto& r : releases) {
        SCOPED_TRACE(testing::Message() << "release at " << r.x << "," << r.y);
        press(d->cnvOK, 29, 29);
        EXPECT_EQ(d->cnvOK->Backdrop, imgCheckDn());
        release(d->cnvOK, r.x, r.y);
        // The button goes back to its up picture wherever the mouse is released, also when that
        // release closes the editor.
        EXPECT_EQ(d->cnvOK->Backdrop, imgCheckUp());
        EXPECT_EQ(d->isClosed(), r.closes);
    }
}

TEST_F(ShortcutEditor, ReturnAndACloseRequestCloseButEscapeDoesNot) {
    // The actions capture the fixture and not the editor, so each one reads d when it runs and
    // works on the editor that the loop has just opened.
    struct {
        const char* what;
        std::function<void()> act;
        bool closes;
    } cases[] = {
        {"Escape to the window", [this] { EXPECT_FALSE(d->keyDown(QString(QChar(27)))); }, false},
        {"Escape typed in the field",
         [this] {
             // Choosing a tile opens the text field, so this Escape goes through the field and not
             // straight to the window.
             choose(d->cnvPitch(2));
             type(Qt::Key_Escape);
         },
         false},
        {"keypad Enter", [this] { d->keyDown(QString(QChar(3))); }, false},
        {"Return to the window", [this] { EXPECT_FALSE(d->keyDown(QStringLiteral("\r"))); }, true},
        {"Return typed in the open field",
         [this] {
             choose(d->cnvPitch(2));
             // Without the focus in the field this case would only repeat the one before it. A
             // failed ASSERT leaves the lambda alone, and the loop goes on to its own check.
             ASSERT_EQ(d->widget()->focusWidget(), d->txtShortcut->widget());
             type(Qt::Key_Return);
         },
         true},
        {"Return after a key was taken",
         [this] {
             choose(d->cnvPitch(2));
             typeChar('z');
             testsupport::typeKey(d, Qt::Key_Return);
         },
         true},
        {"the window manager's close", [this] { d->widget()->close(); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(2, 3);
        c.act();
        EXPECT_EQ(d->isClosed(), c.closes);
        // The cases that must not close the editor leave it open, so it is closed here before the
        // next case opens another.
        if (!d->isClosed()) d->Close();
        plat::flushClosedWindows();
    }
}

TEST_F(ShortcutEditor, ReopeningStartsAfreshFromTheSharedTables) {
    open(2, 0);
    choose(d->cnvKord(1));
    typeChar('9');         // taken from chord 36
    choose(d->cnvKord(0)); // chosen, no key typed
    ASSERT_TRUE(fieldOpen());
    // The open editor is not told of this change. It shows up after reopening because the labels
    // are filled from the table then.
    modVars::sPitchKeys(4) = QStringLiteral("!"); // changed elsewhere meanwhile
    reopen();
    EXPECT_EQ(d->iChordChange, 0);
    EXPECT_FALSE(d->bChangeMe);
    EXPECT_FALSE(fieldOpen());
    EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral("X"));
    EXPECT_EQ(d->lblChord(0)->Text, QStringLiteral("q")) << "closing with the field open stores nothing";
    EXPECT_EQ(d->lblChord(1)->Text, QStringLiteral("9"));
    // A taken key is written to the shared table as it is typed, not on closing, so chord 36 is
    // still empty in the next editor.
    EXPECT_EQ(modVars::sChordKeys(36), QString());
    EXPECT_EQ(d->lblPitch(4)->Text, QStringLiteral("!"));
    {
        SCOPED_TRACE("a later opening by the other game while open changes nothing until reopened");
        // The value 1 is the interval game, for which a fresh opening would show no chord tile.
        // Finding the open editor must not apply it, so tile 0 stays visible.
        modVars::iKeyboardShorties = 1;
        EXPECT_EQ(dlgKeyboardShorties::instance(), d);
        EXPECT_TRUE(d->cnvKord(0)->Visible);
    }
}

} // namespace

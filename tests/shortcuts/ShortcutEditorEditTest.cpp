// Choosing a tile and entering its key, as a player does it: which presses and releases choose
// a tile (through its label and the glow too), the pictures under the pointer, the key field,
// and the keys taken, with their clashes, case rules and the ways an entry ends without a key.
#include "ShortcutEditorFixture.h"
#include "shortcuts/ShortcutRules.h"

using testsupport::ShortcutEditor;

namespace {

// The cases differ in where the release lands; the press is held at 20,20. A release counts when
// both coordinates are above 0 and below the tile's size. On a 58-wide pitch tile 1 and 57 choose,
// while 0 and 58 do not; on a 46-wide chord tile 45 chooses and 46 does not.
TEST_F(ShortcutEditor, APressAndAReleaseStrictlyInsideChooseATile) {
    struct {
        const char* what;
        bool pitch;
        int tile, x, y;
        bool chosen;
    } cases[] = {
        {"pitch: just inside", true, 4, 1, 1, true},    {"pitch: far corner inside", true, 4, 57, 57, true},
        {"pitch: left column", true, 4, 0, 20, false},  {"pitch: top row", true, 4, 20, 0, false},
        {"pitch: x = width", true, 4, 58, 20, false},   {"pitch: y = height", true, 4, 20, 58, false},
        {"chord: inside", false, 30, 45, 45, true},     {"chord: left column", false, 30, 0, 20, false},
        {"chord: x = width", false, 30, 46, 20, false}, {"chord: y = height", false, 30, 20, 46, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(2, 70);
        plat::Canvas* tile = c.pitch ? d->cnvPitch(c.tile) : d->cnvKord(c.tile);
        press(tile, 20, 20);
        release(tile, c.x, c.y);
        EXPECT_EQ(fieldOpen(), c.chosen);
        // Chord tiles and pitch tiles share one edit code, told apart by sign: chord 20 is 20,
        // while pitch 7 is -8, one further from zero so that pitch 0 cannot be mistaken for chord
        // 0.
        const int code = shortcuts::editCode({c.pitch ? shortcuts::Group::Pitch : shortcuts::Group::Chord, c.tile});
        // Compared as a truth value, so a refused release must leave the code at something other
        // than this tile's, whatever that is.
        EXPECT_EQ(d->iChordChange == code, c.chosen);
        d->Close();
        // The close is completed here, as in reopen(), so the next case does not start from an
        // editor with an open field or a tile already chosen.
        plat::flushClosedWindows();
    }
}

// The blocks run on one editor and build on each other: each choice leaves the field open for the
// next, and the last tile chosen, chord 9, is what the pitch label block compares against.
TEST_F(ShortcutEditor, ChoosingThroughTheLabelsAndTheGlow) {
    open(2, 70);
    {
        SCOPED_TRACE("a chord label passes the press to its tile, in the tile's coordinates");
        plat::Label* l = d->lblChord(20);
        d->mousePress(l->Left + 2, l->Top + 2);
        EXPECT_EQ(d->pressed(), d->cnvKord(20));
        d->mouseRelease(l->Left + 2, l->Top + 2);
        EXPECT_EQ(d->iChordChange, 20);
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral("!"));
    }
    {
        SCOPED_TRACE("a held-back label (not its tile's child) passes it on too");
        d->mousePress(d->lblChord(41)->Left + 3, d->lblChord(41)->Top + 3);
        d->mouseRelease(d->lblChord(41)->Left + 3, d->lblChord(41)->Top + 3);
        EXPECT_EQ(d->iChordChange, 41);
    }
    {
        SCOPED_TRACE("the glow over a tile");
        // Pointing first brings the glow up over tile 9, so the click that follows lands on the
        // glow and has to reach the tile beneath it.
        pointAt(d->cnvKord(9));
        ASSERT_TRUE(d->cnvKordGlow->Visible);
        clickAt(d->cnvKord(9), 10, 10);
        EXPECT_EQ(d->iChordChange, 9);
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral("r"));
        EXPECT_TRUE(d->cnvKordGlow->Visible);
    }
    {
        SCOPED_TRACE("the pitch labels below the tiles take nothing");
        pointAway();
        d->mousePress(d->lblPitch(3)->Left + 20, d->lblPitch(3)->Top + 10);
        EXPECT_EQ(d->pressed(), nullptr);
        d->mouseRelease(d->lblPitch(3)->Left + 20, d->lblPitch(3)->Top + 10);
        // Still chord 9 from the block before, so the press and release on the label chose
        // nothing.
        EXPECT_EQ(d->iChordChange, 9);
    }
    {
        SCOPED_TRACE("x = 92 on the pitch row is tile 1's left column");
        // Hovering is wider than choosing: column 0 of a tile lights it, although a release there
        // would not choose it.
        d->mouseMove(92, 40);
        EXPECT_EQ(d->cnvPitch(1)->Backdrop, d->welPitchLit(1)->Image);
        EXPECT_EQ(d->cnvPitch(0)->Backdrop, d->welPitchOff(0)->Image);
    }
}

TEST_F(ShortcutEditor, TheFieldOpensPrefilledFocusedAndSelected) {
    // Emptied before the editor opens, to give the third case a tile without a key.
    modVars::sChordKeys(6) = QString();
    open(2, 70);
    struct {
        const char* what;
        bool pitch;
        int tile;
        const char* text;
    } cases[] = {
        {"a chord key", false, 3, "a"},         {"a space shows as SP", false, 74, "SP"},
        {"a cleared key: empty", false, 6, ""}, {"a pitch key", true, 2, "J"},
        {"a pitch space", true, 0, "SP"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Entering a tile is what fills the field with its key, so the pointer leaves the tiles
        // first to make choose() a real entry.
        pointAway();
        choose(c.pitch ? d->cnvPitch(c.tile) : d->cnvKord(c.tile));
        EXPECT_TRUE(fieldOpen());
        EXPECT_EQ(d->txtShortcut->Text(), QString::fromUtf8(c.text));
        // The whole text must be selected, because that lets the first typed character replace the
        // old key instead of standing as a second one, which the field refuses.
        EXPECT_EQ(field()->selectedText(), QString::fromUtf8(c.text));
        EXPECT_EQ(d->widget()->focusWidget(), d->txtShortcut->widget());
        EXPECT_FALSE(d->bChangeMe) << "prefilling is no entry";
        press(d->cnvKord(45), 5, 5); // closes the field, chooses nothing
        // x = 60 is beyond the 46-wide chord tile, so this release chooses nothing. The field has
        // to be closed before the next case, since a pitch tile refuses a press while it is open.
        release(d->cnvKord(45), 60, 5);
        EXPECT_FALSE(fieldOpen());
    }
}

TEST_F(ShortcutEditor, PitchTilesShowOffLitAndUnlit) {
    open(1);
    plat::Canvas* t = d->cnvPitch(7);
    // Asks whether tile 7 now shows the very picture held at index 7 of the given bank, so a
    // look-alike from another bank would not pass.
    auto is = [&](plat::ControlArray<plat::ImageWell>& bank) { return t->Backdrop.get() == bank(7)->Image.get(); };
    EXPECT_TRUE(is(d->welPitchOff));
    pointAt(t);
    EXPECT_TRUE(is(d->welPitchLit));
    press(t, 10, 10);
    EXPECT_TRUE(is(d->welPitchUnlit));
    release(t, 10, 10);
    EXPECT_TRUE(is(d->welPitchUnlit)) << "a tile just chosen looks pressed until left";
    {
        SCOPED_TRACE("a press while the field is open is refused and leaves the tile as it was");
        pointAt(d->cnvPitch(8));
        // Pitch and chord tiles differ here: a chord press during an entry drops that entry and
        // can choose the new tile, while a pitch press is ignored and the entry goes on.
        press(d->cnvPitch(8), 10, 10);
        EXPECT_EQ(d->pressed(), nullptr);
        // A release without an accepted press must not choose tile 8 either; the code stays -8,
        // which is pitch tile 7.
        d->mouseRelease(d->cnvPitch(8)->Left + 10, d->cnvPitch(8)->Top + 10);
        EXPECT_EQ(d->cnvPitch(8)->Backdrop, d->welPitchLit(8)->Image) << "not shown as chosen";
        EXPECT_EQ(d->iChordChange, -8);
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral(";")) << "keeps its text";
        EXPECT_EQ(d->widget()->focusWidget(), d->txtShortcut->widget());
        typeChar('q');
        EXPECT_EQ(modVars::sPitchKeys(7), QStringLiteral("q")) << "the key goes to the tile being edited";
        EXPECT_EQ(d->lblPitch(8)->Text.get(), QStringLiteral("E"));
        // The pointer still rests on tile 8, so it stays lit after the entry for tile 7 ends.
        EXPECT_EQ(d->cnvPitch(8)->Backdrop, d->welPitchLit(8)->Image);
    }
    pointAway();
    EXPECT_TRUE(is(d->welPitchOff));
    EXPECT_FALSE(d->cnvKordGlow->Visible) << "never shown from the interval game";
}

TEST_F(ShortcutEditor, EveryChordTileUnderThePointerGlowsOutToItsCorners) {
    // The glow over the tile as the dialog paints them: at each corner of the tile a grab shows
    // the glow's edge, as along the tile's sides, and none of the tile's dark frame.
    open(2, 70);
    for (int i = 0; i < shortcuts::kChordTiles; ++i) {
        SCOPED_TRACE(i);
        plat::Canvas* tile = d->cnvKord(i);
        // Level 70 shows every chord tile. A hidden one would leave nothing to measure, so the
        // test stops there.
        ASSERT_TRUE(tile->Visible);
        pointAt(tile);
        ASSERT_TRUE(d->cnvKordGlow->Visible);
        EXPECT_EQ(testsupport::strayCornerPixels(d->grab(), QRect(tile->Left, tile->Top, tile->Width, tile->Height),
                                                 d->BackColor),
                  std::vector<QPoint>{});
    }
}

// The pitch tiles stand on their frame: whichever tile is lit, pressed or just chosen, a grab
// of the frame matches the grab with every tile off, except where the tile's own picture (off
// or as now shown) draws the tile rather than its ground or see-through white.
TEST_F(ShortcutEditor, TheFrameLooksTheSameWhicheverTileIsLitOrPressed) {
    open(1);
    const plat::Canvas* f = d->cnvPitchFrame1;
    // The rectangle and the plain grab are copies, so they stay usable after reopen() replaces the
    // window that f belongs to.
    const QRect frame(f->Left, f->Top, f->Width, f->Height);
    // Taken before the pointer touches a tile, so it holds every tile in its off look.
    const QImage plain = d->grab().copy(frame);
    for (int i = 0; i < shortcuts::kPitchTiles; ++i) {
        plat::Canvas* t = d->cnvPitch(i);
        const QRect tile(t->Left, t->Top, t->Width, t->Height);
        // Takes a point in window coordinates and looks it up in the picture: for a tile whose
        // left is 92, window x 100 is picture column 8. The point must lie inside the tile, or the
        // pixel read would be out of range.
        auto draws = [&](const plat::Picture& picture, QPoint at) {
            const QRgb c = picture.image().pixel(at - tile.topLeft());
            // Fully transparent pixels are ground whatever colour they carry; the others are
            // compared with the background by colour alone, with alpha left out.
            return qAlpha(c) != 0 && QColor(c).rgb() != modVars::BC.rgb();
        };
        auto expectFrameAsPlain = [&](const char* look) {
            SCOPED_TRACE(testing::Message() << look << " tile " << i);
            const QImage shot = d->grab().copy(frame);
            // Looked up again on each call, because the tile's backdrop changes between lit,
            // pressed and chosen.
            const plat::Picture &off = *d->welPitchOff(i)->Image.get(), &shown = *t->Backdrop.get();
            int changed = 0;
            QPoint first;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const QPoint at = frame.topLeft() + QPoint(x, y);
                    // Both pictures count: the off picture drew this point in the plain grab, and
                    // the shown one may draw it now. The tile test comes first to keep draws()
                    // within the picture.
                    if (tile.contains(at) && (draws(off, at) || draws(shown, at))) continue;
                    if (shot.pixel(x, y) == plain.pixel(x, y)) continue;
                    // Differences are counted and the first one kept, so a bad look gives one
                    // message with a place to start rather than one per pixel.
                    if (changed++ == 0) first = at;
                }
            EXPECT_EQ(changed, 0) << "the frame changes, first at " << first.x() << "," << first.y();
        };
        pointAt(t);
        expectFrameAsPlain("lit");
        press(t, 20, 20);
        expectFrameAsPlain("pressed");
        release(t, 20, 20);
        expectFrameAsPlain("chosen");
        // The choice left the field open, which would make the next pitch tile refuse its press.
        // The next round fetches its tile from the new window.
        reopen();
    }
}

TEST_F(ShortcutEditor, TheGlowFollowsThePointerByPositionCode) {
    open(2, 70);
    struct {
        // The code picks the glow's picture and the tile gives its place: chords 28 and 40 share
        // code 10, hence one picture shown at two tiles.
        int chord, code;
    } cases[] = {{9, 3}, {0, 0}, {28, 10}, {40, 10}, {25, 7}, {74, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.chord);
        // Checks the table first, so a wrong picture below points to the editor and not to the
        // chord properties.
        ASSERT_EQ(modVars::KordProperties(c.chord, 3), c.code);
        pointAt(d->cnvKord(c.chord));
        EXPECT_TRUE(d->cnvKordGlow->Visible);
        EXPECT_EQ(d->cnvKordGlow->Left, d->cnvKord(c.chord)->Left);
        EXPECT_EQ(d->cnvKordGlow->Top, d->cnvKord(c.chord)->Top);
        EXPECT_EQ(d->cnvKordGlow->Backdrop, d->welKordGlow(c.code)->Image);
    }
    {
        SCOPED_TRACE("straight to the neighbouring tile");
        pointAt(d->cnvKord(45));
        // Moves from tile to tile with no point between them, so the glow lying over tile 45 must
        // give way and follow.
        d->mouseMove(d->cnvKord(46)->Left + 1, d->cnvKord(46)->Top + 20);
        EXPECT_TRUE(d->cnvKordGlow->Visible);
        EXPECT_EQ(d->cnvKordGlow->Left, d->cnvKord(46)->Left);
    }
    pointAway();
    EXPECT_FALSE(d->cnvKordGlow->Visible);
    EXPECT_EQ(modVars::sChordKeys(46), QStringLiteral("u")) << "hovering changes no key";
}

// One entry after another on one editor: choose a tile, type, and compare the tables.
TEST_F(ShortcutEditor, KeysTakenWithTheirClashes) {
    open(2, 0); // tiles 0..4 shown, all 75 keys in play
    struct Step {
        const char* what;
        bool pitch;
        int tile;
        Qt::Key key;
        // A character to type, or 0 to send the key instead.
        char ch;
        // What differs from the tables just before the step. Some pairs name a key that must stay:
        // in the first step pitch 3 takes "e" and pitch 8 loses its "E", while chord 2 keeps "e"
        // because the two tables do not clash with each other.
        std::vector<std::pair<int, const char*>> pitchAfter, chordAfter;
    } steps[] = {
        {"a pitch key taken from another pitch", true, 3, Qt::Key_unknown, 'e', {{3, "e"}, {8, ""}}, {{2, "e"}}},
        {"pitch keys ignore case", true, 5, Qt::Key_unknown, 'u', {{5, "u"}, {1, ""}}, {{46, "u"}, {64, "U"}}},
        {"the same key again", true, 5, Qt::Key_unknown, 'u', {{5, "u"}}, {}},
        {"chord keys keep case", false, 0, Qt::Key_unknown, 'A', {}, {{0, "A"}, {3, "a"}, {57, ""}}},
        {"a hidden tile loses its key", false, 1, Qt::Key_unknown, 'b', {}, {{1, "b"}, {73, ""}}},
        {"a chord key may equal a pitch key", false, 2, Qt::Key_unknown, 'J', {{2, "J"}}, {{2, "J"}, {67, ""}}},
        {"a space", false, 4, Qt::Key_Space, 0, {{0, " "}}, {{4, " "}, {74, ""}}},
        {"a pitch space from pitch 0", true, 1, Qt::Key_Space, 0, {{1, " "}, {0, ""}}, {{4, " "}}},
        {"a space deleted keeps its key", false, 4, Qt::Key_Backspace, 0, {}, {{4, " "}}},
        {"a key deleted keeps its key", true, 2, Qt::Key_Delete, 0, {{2, "J"}}, {}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        pointAway();
        choose(s.pitch ? d->cnvPitch(s.tile) : d->cnvKord(s.tile));
        ASSERT_TRUE(fieldOpen());
        // Copied after the tile is chosen and before the key is typed, so the comparison shows
        // what the key alone did. The steps build on one another, so the defaults would not serve
        // as a base.
        const modVars::StrArray1 pitchBefore = modVars::sPitchKeys, chordBefore = modVars::sChordKeys;
        if (s.ch) typeChar(s.ch);
        else type(s.key);
        // One accepted character ends the entry without Enter; so does emptying the field, which
        // leaves the key as it was.
        EXPECT_FALSE(fieldOpen());
        EXPECT_FALSE(d->bChangeMe);
        auto check = [&](const modVars::StrArray1& before, const modVars::StrArray1& now,
                         const std::vector<std::pair<int, const char*>>& changes,
                         plat::ControlArray<plat::Label>& labels, int n) {
            for (int i = 0; i < n; ++i) {
                QString want = before(i);
                // An index that is not listed must keep its former key, so a step also fails when
                // it changes a key nobody expected.
                for (auto& [j, k] : changes)
                    if (j == i) want = QString::fromUtf8(k);
                EXPECT_EQ(now(i), want) << i;
                // Labels show the readable form, "SP" for a space. Hidden tiles have their keys
                // checked but not their labels: at level 0 that leaves chord labels 0 to 4.
                if (labels(i)->Visible) { EXPECT_EQ(labels(i)->Text, shortcuts::shownForm(now(i))) << "label " << i; }
            }
        };
        check(pitchBefore, modVars::sPitchKeys, s.pitchAfter, d->lblPitch, 12);
        check(chordBefore, modVars::sChordKeys, s.chordAfter, d->lblChord, 75);
    }
}

// Each block starts from the field as the block before left it, so their order matters: the second
// one goes on with the entry for chord 3 that the first one opened.
TEST_F(ShortcutEditor, EntriesThatEndWithoutAKey) {
    open(2, 3);
    {
        SCOPED_TRACE("an arrow key leaves the field open and pending; a chord press then drops it");
        choose(d->cnvKord(2));
        type(Qt::Key_Left);
        EXPECT_TRUE(fieldOpen());
        EXPECT_TRUE(d->bChangeMe);
        // The press alone drops the pending entry, and the release inside the same tile then
        // chooses it. Chord 2 keeps "e" because no character was taken.
        press(d->cnvKord(3), 5, 5);
        EXPECT_FALSE(fieldOpen());
        EXPECT_FALSE(d->bChangeMe);
        release(d->cnvKord(3), 5, 5);
        EXPECT_EQ(d->iChordChange, 3);
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral("a"));
        EXPECT_EQ(modVars::sChordKeys(2), QStringLiteral("e"));
        EXPECT_EQ(modVars::sChordKeys(3), QStringLiteral("a"));
    }
    {
        SCOPED_TRACE("a second character is refused while the first is not selected");
        field()->deselect();
        // With nothing selected and the cursor at the end, "m" would make the text "am". It is
        // refused, so chord 52 keeps its "m" and the entry stays open.
        field()->end(false);
        typeChar('m');
        EXPECT_TRUE(fieldOpen());
        EXPECT_EQ(modVars::sChordKeys(3), QStringLiteral("a"));
        EXPECT_EQ(modVars::sChordKeys(52), QStringLiteral("m"));
        type(Qt::Key_Backspace);
        ASSERT_FALSE(fieldOpen()) << "the emptied field ends the entry";
        EXPECT_EQ(modVars::sChordKeys(3), QStringLiteral("a"));
        EXPECT_EQ(d->lblChord(3)->Text, QStringLiteral("a"));
    }
    {
        SCOPED_TRACE("the editor's own writes into the hidden field take no key");
        const modVars::StrArray1 before = modVars::sPitchKeys;
        // The field is hidden by now, and entering each tile writes that tile's key into it. Were
        // such a write taken for typing, keys would move between tiles by hovering alone.
        pointAt(d->cnvPitch(6));
        pointAt(d->cnvPitch(7));
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral(";"));
        for (int i = 0; i < 12; ++i) EXPECT_EQ(modVars::sPitchKeys(i), before(i));
    }
    {
        SCOPED_TRACE("a cleared key's empty field: Delete changes nothing and the field stays open");
        modVars::sPitchKeys(11) = QString();
        // The key was emptied in the table itself, so the editor is opened anew before its field
        // and label are compared with it.
        reopen();
        choose(d->cnvPitch(11));
        // There is nothing to remove, so unlike the Backspace above this does not count as
        // emptying the field, and the entry goes on.
        type(Qt::Key_Delete);
        EXPECT_TRUE(fieldOpen());
        EXPECT_EQ(modVars::sPitchKeys(11), QString());
        EXPECT_EQ(d->lblPitch(11)->Text, QString());
    }
    {
        SCOPED_TRACE("a pitch tile entered while the field was open opens with the field's last text");
        pointAway();
        choose(d->cnvPitch(9));   // "D"
        pointAt(d->cnvPitch(10)); // the field is open: no prefill with "R"
        typeChar('y');            // pitch 9 takes "y"
        ASSERT_FALSE(fieldOpen());
        // clickAt() sends no pointer move, so tile 10 is not entered again and nothing puts its
        // own key in the field.
        clickAt(d->cnvPitch(10), 5, 5); // chosen without leaving it
        EXPECT_EQ(d->iChordChange, -11);
        EXPECT_EQ(d->txtShortcut->Text(), QStringLiteral("y"));
        // The text shown and the key held differ here: opening the field takes nothing, so the
        // table keeps "R" although the field reads "y".
        EXPECT_EQ(modVars::sPitchKeys(10), QStringLiteral("R"));
    }
}

} // namespace

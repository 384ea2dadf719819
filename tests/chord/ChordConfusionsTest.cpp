// The way from a chord's bar or tile into its confusions, the dialog's list, size and places,
// and the ways back.
#include "ChordStatsFixture.h"
#include "platform/Format.h"

using namespace chordtest;

namespace {

// Feeds made-up play records to the statistics window, clicks a chord's bar or its sample tile and
// checks what opens: the confusion dialog, or a message when the chord has no confusions. The
// dialog lists the wrong answers and sizes itself to them, while the statistics window stays
// hidden and reappears once the dialog closes. Records have to be set before the window opens, and
// a test that opens it repeatedly flushes the closed dialog and closes the window between rounds.
class ChordConfusions : public ChordStatsTest {
protected:
    dlgChordConfusions* d() const { return dlgChordConfusions::existing(); }
    // Chord 74, in play at level 74, answered once as each of the first `entries` other chords
    // and exactly otherwise, over two games.
    void confusedWith(int entries) {
        // Each game gets exactly 50 hops, written as count, then chord played, chord answered and
        // level. With 12 entries the first game holds 12 wrong and 38 exact hops and the second 50
        // exact ones; with 74 the split is 50 and 0, then 24 and 26. More than 74 entries would
        // make chord 74 answer itself.
        std::vector<Hops> first, second;
        for (int a = 0; a < entries; ++a) (a < 50 ? first : second).push_back({1, {74, a, 74}});
        first.push_back({50 - std::min(entries, 50), {74, 74, 74}});
        second.push_back({50 - std::max(entries - 50, 0), {74, 74, 74}});
        setRecords({{kPlayDay, 10, 0, 148, first}, {kPlayDay, 11, 0, 148, second}});
    }
};

TEST_F(ChordConfusions, TheListRunsMostOftenFirstTiesByChord) {
    // The wrong answers add up to 7 + 3 + 3 + 1 = 14 and the 36 exact ones fill the game to 50.
    // Shares are taken of the 14, so 3 gives 21.4%.
    const int p = 20;
    setRecords({{kPlayDay,
                 12,
                 0,
                 0,
                 {{7, {p, 9, 30}}, {3, {p, 40, 30}}, {3, {p, 2, 30}}, {1, {p, 70, 30}}, {36, {p, p, 30}}}}});
    open();
    // Bar 0 is the total, so a chord's bar is its number plus one.
    clickBar(p + 1);
    ASSERT_NE(d(), nullptr);
    EXPECT_FALSE(w->Visible()) << "the statistics hide behind the dialog";
    EXPECT_EQ(d()->cnvNowTile->Backdrop.get(), testTile(p));
    // Chords 40 and 2 tie at 3, and 40 comes first in the records, so an order by first appearance
    // would fail here.
    const int chords[] = {9, 2, 40, 70};
    const char* counts[] = {"7", "3", "3", "1"};
    const char* shares[] = {"50.0%", "21.4%", "21.4%", "7.1%"};
    ASSERT_EQ(d()->cnvGuess.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d()->cnvGuess(i)->Backdrop.get(), testTile(chords[i])) << i;
        EXPECT_EQ(d()->lblGuessNum(i)->Text.get(), counts[i]) << i;
        EXPECT_EQ(d()->lblGuessPer(i)->Text.get(), shares[i]) << i;
    }
    EXPECT_EQ(frmChordStats::instance(), w) << "the hidden window is the one window";
}

TEST_F(ChordConfusions, TheDialogGrowsByColumnsOfEleven) {
    struct {
        // Height is 108 plus 46 for each row, up to 11 rows: 154 for one, 614 for eleven. Several
        // columns make the width 40 plus 105 each, so 74 entries in 7 columns give 775; a single
        // column is 140 wide.
        int entries, width, height;
    } cases[] = {{1, 140, 154}, {11, 140, 614}, {12, 250, 614}, {74, 775, 614}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        confusedWith(c.entries);
        open();
        clickBar(75);
        ASSERT_NE(d(), nullptr);
        EXPECT_EQ(d()->Width(), c.width);
        EXPECT_EQ(d()->Height(), c.height);
        EXPECT_EQ(d()->sepSeppy->Width.get(), c.width - 20);
        // Entries fill a column downwards before the next begins. For 74 entries the last index is
        // 73, column 6 and row 7, so its tile stands at 645, 342.
        const int last = c.entries - 1;
        EXPECT_EQ(d()->cnvGuess.highest(), last);
        EXPECT_EQ(d()->cnvGuess(last)->Left.get(), 15 + 105 * (last / 11));
        EXPECT_EQ(d()->cnvGuess(last)->Top.get(), 20 + 46 * (last % 11));
        EXPECT_EQ(d()->lblGuessPer(last)->Top.get(), 45 + 46 * (last % 11));
        EXPECT_EQ(d()->cnvOK1->Top.get() + 58, c.height) << "OK stands on the bottom edge";
        testsupport::key(d(), plat::Chr(13));
        plat::flushClosedWindows();
        closeAndFlush();
    }
}

TEST_F(ChordConfusions, OneEntryAndTheBottomRow) {
    confusedWith(1);
    open();
    clickBar(75);
    ASSERT_NE(d(), nullptr);
    // The 99 exact answers do not enter the share; one confusion out of one is 100%.
    EXPECT_EQ(d()->lblGuessPer(0)->Text.get(), "100.0%");
    EXPECT_EQ(d()->lblGuessNum(0)->Text.get(), "1");
    auto at = [](const plat::Control* c) { return std::pair(c->Left.get(), c->Top.get()); };
    EXPECT_EQ(at(d()->lblPlayed), std::pair(11, 86));
    EXPECT_EQ(at(d()->cnvNowTile), std::pair(21, 106));
    EXPECT_EQ(at(d()->cnvOK1), std::pair(82, 96));
    EXPECT_EQ(at(d()->sepSeppy), std::pair(10, 81));
    EXPECT_EQ(at(d()->lblAnswered), std::pair(10, 0)) << "never moved";
}

TEST_F(ChordConfusions, OnlyOkReleasedInsideReturnOrACloseRequestGoBack) {
    confusedWith(3);
    for (const char* way : {"ok", "return", "close request"}) {
        SCOPED_TRACE(way);
        open();
        clickBar(75);
        dlgChordConfusions* dialog = d();
        ASSERT_NE(dialog, nullptr);
        // A QString compares the text; comparing the char pointers would compare addresses.
        const QString w0 = way;
        if (w0 == "ok") {
            dialog->mousePress(dialog->cnvOK1->Left + 10, dialog->cnvOK1->Top + 10);
            EXPECT_EQ(dialog->cnvOK1->Backdrop.get(), imgCheckDn());
            // The release lands 90 pixels from the button's left edge, past its right side. The
            // picture must still go back up although nothing closes.
            dialog->mouseRelease(dialog->cnvOK1->Left + 90, dialog->cnvOK1->Top + 10);
            EXPECT_EQ(dialog->cnvOK1->Backdrop.get(), imgCheckUp());
            EXPECT_FALSE(dialog->isClosed()) << "released outside";
            testsupport::click(dialog, dialog->cnvOK1, 10, 10);
        } else if (w0 == "return") {
            for (int k : {3, 27, int(' ')}) testsupport::key(dialog, plat::Chr(k));
            EXPECT_FALSE(dialog->isClosed()) << "no other key closes it";
            testsupport::key(dialog, plat::Chr(13));
        } else {
            dialog->Event_CloseRequest();
        }
        // The dialog is asked through its raw pointer, so this has to come before the closed
        // windows are flushed.
        EXPECT_TRUE(dialog->isClosed());
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->drpDateBound(0)->ListIndex(), 0) << "the window kept its range";
        plat::flushClosedWindows();
        closeAndFlush();
    }
}

TEST_F(ChordConfusions, AChordNeverConfusedSaysSoInsteadOfAnEmptyDialog) {
    // Chord 6 confused on the first day, answered only exactly on the second.
    setRecords({{kPlayDay, 12, 0, 0, {{10, {6, 1, 9}}, {40, {6, 6, 9}}}}, {kPlayDay + 1, 12, 0, 0, {{50, {6, 6, 9}}}}});
    open();
    auto expectMessage = [&](const char* what) {
        SCOPED_TRACE(what);
        expectBox("You did not confuse this chord\rwith any other chords.", 0, "");
        EXPECT_EQ(dlgChordConfusions::existing(), nullptr);
        EXPECT_TRUE(w->Visible());
        boxes.clear();
    };
    // Only the second day counts now, so chord 6's ten confusions of the first day must not open a
    // dialog.
    range(1, 1);
    pointAt(7);
    EXPECT_EQ(w->lblStat(0)->Text.get(), "100.0% (50)");
    // The reply is set before the click because the message box comes up during it.
    answer(1);
    clickBar(7);
    expectMessage("its bar");
    answer(1);
    testsupport::click(w, w->cnvSample, 20, 20);
    expectMessage("its tile");

    // Without exact answers the legend reads N/A: shown on the day with confusions, then the
    // range moves to the day without; the tile still shows chord 6.
    w->chkShowCorrect->setValue(false);
    range(0, 0);
    pointAt(7);
    EXPECT_EQ(w->lblStat(0)->Text.get(), "N/A");
    range(1, 1);
    EXPECT_EQ(w->lblChord->Text.get(), chordstats::displayName(6));
    answer(1);
    testsupport::click(w, w->cnvSample, 20, 20);
    expectMessage("its tile, exact answers left out");
}

TEST_F(ChordConfusions, TheTotalBarAndReleasesOutsideOpenNothing) {
    // Chord 6 does have confusions, so a release inside its bar would open the dialog; the test
    // would prove nothing otherwise.
    setRecords({{kPlayDay, 12, 0, 0, {{40, {5, 5, 9}}, {10, {6, 1, 9}}}}});
    open();
    clickBar(0);
    testsupport::click(w, w->cnvSample, 20, 20); // still the blank tile
    pointAt(7);
    plat::Rectangle* s = tallest(7);
    w->mousePress(s->Left + 2, s->Top + 2);
    w->mouseRelease(s->Left + 200, s->Top + 2);
    EXPECT_EQ(dlgChordConfusions::existing(), nullptr);
    EXPECT_TRUE(boxes.empty());
}

} // namespace

// The instrument chooser, the generic question and the player dialog.
#include "ShellTest.h"
#include "platform/Files.h"
#include "shared/modInputOutput.h"
#include "shell/Resources.h"
#include "shell/dlgGenericOK.h"
#include "shell/dlgInstrumentSelect.h"
#include "shell/dlgSelectPlayer.h"
#include <QDir>
#include <optional>

using shelltest::ShellTest;

namespace {

// Drives the launcher's dialogs as a player would and checks what they leave behind. A test opens
// a dialog with instance(), works its controls or calls its handlers, and then reads back the
// modVars globals or the saved player list. An answer closes the dialog, so a null existing()
// shows that it is gone, and the old pointer is not used after that. The globals outlast the
// dialog, so tests set the ones they depend on before opening it. The player dialog's tests add
// helpers of their own on top of this fixture.
class DialogsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startUp();
        // Start-up leaves the about window open, and existing() is used here without a null check,
        // so this has to come after startUp().
        dlgAbout::existing()->Close();
    }
};

// ---- instrument chooser

struct SingleCase {
    const char* name;
    // Goes into iInstrumentChoice: 0 makes the dialog work on iSwyInstrument, 1 on HarmonyInst.
    int code;
    int stored;   // the program before the dialog
    // Rows count from 0 and programs from 1, so program 25 is row 24 and the last program, 76, is
    // row 75.
    int shownRow; // the row selected at open
    int clickRow; // -1: OK without a change
    int result;   // the program stored by OK
};

// Each case stores a program, opens the single-choice list, may select another row, and presses
// OK. A stored value with no row of its own (0 or 200) opens on row 0, and OK then stores program
// 1 in its place.
TEST_F(DialogsTest, SingleInstrumentCodes) {
    const SingleCase table[] = {
        {"interval, guitar kept", 1, 25, 24, -1, 25},
        {"interval, a new choice", 1, 1, 0, 40, 41},
        {"street, last program", 0, 76, 75, -1, 76},
        {"street, a new player's 0 shows the piano and stores 1", 0, 0, 0, -1, 1},
        {"interval, a damaged 200 shows the piano", 1, 200, 0, -1, 1},
    };
    for (const SingleCase& c : table) {
        SCOPED_TRACE(c.name);
        modVars::iInstrumentChoice = c.code;
        // References to the variable the code selects and to the one it must leave alone, so that
        // one loop body serves both codes.
        int& program = c.code == 0 ? modVars::iSwyInstrument : modVars::HarmonyInst;
        int& other = c.code == 0 ? modVars::HarmonyInst : modVars::iSwyInstrument;
        program = c.stored;
        // A marker value: a dialog that wrote to the wrong variable would replace the 7.
        other = 7;
        // Flag 3 is not one of the two that the pool always keeps (0 and 24), so a dialog that
        // rebuilt the pool by mistake would show here.
        modVars::bInstrumentRandom(3) = true;
        dlgInstrumentSelect* d = dlgInstrumentSelect::instance();
        EXPECT_EQ(d->lstInstruments->ListCount(), 76);
        EXPECT_TRUE(d->lstInstruments->Visible);
        EXPECT_FALSE(d->lstInstrumentsRand->Visible);
        EXPECT_EQ(d->lstInstruments->ListIndex(), c.shownRow);
        // Selecting row 40 makes OK store 40 + 1 = 41; with -1 the row selected at open is what OK
        // stores.
        if (c.clickRow >= 0) d->lstInstruments->setListIndex(c.clickRow);
        d->cmdOK->Push();
        EXPECT_EQ(dlgInstrumentSelect::existing(), nullptr);
        EXPECT_EQ(program, c.result);
        EXPECT_EQ(other, 7);
        EXPECT_TRUE(modVars::bInstrumentRandom(3)); // the pool untouched
        modVars::bInstrumentRandom(3) = false;
    }
}

// With no row selected the index is -1, and adding one would give program 0. The old value is 5 so
// that the expected 1 can come neither from that sum nor from a value left as it was.
TEST_F(DialogsTest, SingleInstrumentNeverStoresZeroEvenWithNothingSelected) {
    modVars::iInstrumentChoice = 1;
    modVars::HarmonyInst = 5;
    dlgInstrumentSelect* d = dlgInstrumentSelect::instance();
    d->lstInstruments->setListIndex(-1);
    d->cmdOK->Push();
    EXPECT_EQ(modVars::HarmonyInst, 1);
}

// Code 3 shows the many-choice list in the same place as the single one. Rows 0 and 24 are
// deselected before OK, yet both must come back in the flags and in the pool, while the two single
// programs stay as they were.
TEST_F(DialogsTest, PoolKeepsPianoAndGuitar) {
    modVars::iInstrumentChoice = 3;
    modVars::HarmonyInst = 9;
    modVars::iSwyInstrument = 10;
    dlgInstrumentSelect* d = dlgInstrumentSelect::instance();
    plat::ListBox* list = d->lstInstrumentsRand;
    EXPECT_TRUE(list->Visible);
    EXPECT_FALSE(d->lstInstruments->Visible);
    EXPECT_EQ(list->Left, d->lstInstruments->Left);
    EXPECT_EQ(list->Top, d->lstInstruments->Top);
    // The pool at start-up holds just programs 1 and 25, which are rows 0 and 24.
    for (int r = 0; r < 76; ++r) EXPECT_EQ(list->Selected(r), r == 0 || r == 24) << r;

    for (int r : {2, 40, 75}) list->setSelected(r, true);
    list->setSelected(0, false);
    list->setSelected(24, false);
    d->cmdOK->Push();
    std::vector<int> flags, pool(modVars::iRandomInstruments.begin(), modVars::iRandomInstruments.end());
    // UBound() is the last valid index, not a count, hence the <=.
    for (int r = 0; r <= modVars::bInstrumentRandom.UBound(); ++r)
        if (modVars::bInstrumentRandom(r)) flags.push_back(r);
    EXPECT_EQ(flags, (std::vector<int>{0, 2, 24, 40, 75}));
    // The flags are numbered by row and the pool by program, so each pool entry is its flag plus
    // one: row 2 gives program 3, row 75 gives program 76.
    EXPECT_EQ(pool, (std::vector<int>{1, 3, 25, 41, 76}));
    EXPECT_EQ(modVars::HarmonyInst, 9);
    EXPECT_EQ(modVars::iSwyInstrument, 10);
}

TEST_F(DialogsTest, PoolClickReselectsPianoAndGuitarAndLetsTheListGoOn) {
    modVars::iInstrumentChoice = 3;
    dlgInstrumentSelect* d = dlgInstrumentSelect::instance();
    d->lstInstrumentsRand->setSelected(24, false);
    // The handler is called directly so that its return value can be checked: false lets the list
    // go on with its own handling of the click. The clicked row is 5, so row 24 comes back because
    // the handler reselects it, not because it was clicked.
    EXPECT_FALSE(d->lstInstrumentsRand_CellClick(5, 0));
    EXPECT_TRUE(d->lstInstrumentsRand->Selected(24));
    EXPECT_TRUE(d->lstInstrumentsRand->Selected(0));
    d->cmdOK->Push();
}

TEST_F(DialogsTest, InstrumentChosenByKeysAlone) {
    modVars::iInstrumentChoice = 1;
    modVars::HarmonyInst = 1;
    // The responder stands in for the player while ShowModal() runs, so it must be set before that
    // call. Program 1 opens on row 0, two Down keys move to row 2, and Return stores program 3.
    plat::Window::setModalResponder([](plat::Window* w) {
        auto* d = static_cast<dlgInstrumentSelect*>(w);
        EXPECT_EQ(d->focusedControl(), d->lstInstruments);
        for (int k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) testsupport::typeKey(d, k);
    });
    dlgInstrumentSelect::instance()->ShowModal();
    EXPECT_EQ(dlgInstrumentSelect::existing(), nullptr);
    EXPECT_EQ(modVars::HarmonyInst, 3);
}

// The list and OK are the two Tab stops in this mode: a second Tab comes round to the list again.
TEST_F(DialogsTest, PoolListHasTheFocusAndTabGoesToOkAndBack) {
    modVars::iInstrumentChoice = 3;
    dlgInstrumentSelect* d = dlgInstrumentSelect::instance();
    EXPECT_EQ(d->focusedControl(), d->lstInstrumentsRand);
    testsupport::typeKey(d, Qt::Key_Tab);
    EXPECT_EQ(d->focusedControl(), d->cmdOK);
    testsupport::typeKey(d, Qt::Key_Tab);
    EXPECT_EQ(d->focusedControl(), d->lstInstrumentsRand);
    d->cmdOK->Push();
}

// ---- generic question

TEST_F(DialogsTest, GenericQuestionPictureTextAndAnswers) {
    // Choices 1 and 2 have pictures of their own; 0 and 3 both show the big pitch picture.
    const std::pair<int, plat::PicturePtr (*)()> pictures[] = {
        {1, &imgChord101}, {2, &imgBox}, {0, &imgChordPitchBig00}, {3, &imgChordPitchBig00}};
    for (auto [choice, picture] : pictures) {
        modVars::iGenericOKCancelBug = choice;
        modVars::sGenericOKCancel = QStringLiteral("First line\rSecond line");
        dlgGenericOK* d = dlgGenericOK::instance();
        EXPECT_EQ(d->cnvBug->Backdrop, picture()) << choice;
        EXPECT_EQ(d->txtWarning->Text, QStringLiteral("First line\rSecond line"));
        EXPECT_EQ(d->txtWarning->Width, 201);
        d->cmdOK->Push();
        EXPECT_TRUE(modVars::bGenericOKCancel);
        EXPECT_EQ(dlgGenericOK::existing(), nullptr);
    }
}

TEST_F(DialogsTest, GenericQuestionKeysAndWindowClose) {
    struct Way {
        const char* name;
        // Works on a freshly opened dialog and must close it.
        std::function<void(dlgGenericOK*)> act;
        bool answer;
    };
    // clang-format off
    const Way ways[] = {
        {"Return", [](dlgGenericOK* d) { d->keyDown(QString(QChar(13))); }, true},
        {"Escape", [](dlgGenericOK* d) { d->keyDown(QString(QChar(27))); }, false},
        {"Cancel", [](dlgGenericOK* d) { d->cmdCancel->Push(); }, false},
        {"window manager", [](dlgGenericOK* d) { d->widget()->close(); }, false},
        // Cancel has the focus at open: Space presses it, Return still presses OK.
        {"typed Return", [](dlgGenericOK* d) { testsupport::typeKey(d, Qt::Key_Return); }, true},
        {"Space on the focused Cancel", [](dlgGenericOK* d) { testsupport::typeKey(d, Qt::Key_Space); }, false},
        {"Tab, Space on OK", [](dlgGenericOK* d) {
             // Tab moves the focus from Cancel to OK, so the same Space that declines in the case
             // before accepts here.
             testsupport::typeKey(d, Qt::Key_Tab);
             testsupport::typeKey(d, Qt::Key_Space);
         }, true},
    };
    // clang-format on
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Starts from the opposite answer, so that a way of closing that stored nothing would
        // fail.
        modVars::bGenericOKCancel = !w.answer;
        w.act(dlgGenericOK::instance());
        EXPECT_EQ(modVars::bGenericOKCancel, w.answer);
        EXPECT_EQ(dlgGenericOK::existing(), nullptr);
    }
}

// ---- player dialog

class PlayerDialogTest : public DialogsTest {
protected:
    QString playersFile() const { return plat::Folders::prefFile(QStringLiteral("QRVPlayers")); }
    dlgSelectPlayer* open() { return dlgSelectPlayer::instance(); }
    // Replaces the whole text without key events; the test of the tab order is the one that really
    // types.
    void type(dlgSelectPlayer* d, const QString& text) { d->txtPlayerName->setText(text); }
    // Index 0 is the left arrow, towards the earlier player, and 1 the right.
    void arrow(dlgSelectPlayer* d, int i) { testsupport::click(d, d->cnvArrow(i), 5, 5); }
    // Green accepts the changes and writes the list; red drops them.
    void green(dlgSelectPlayer* d) { testsupport::click(d, d->cnvCloze(1), 5, 5); }
    void red(dlgSelectPlayer* d) { testsupport::click(d, d->cnvCloze(0), 5, 5); }
    // The bytes of a player list: current index, last index, the names.
    static QByteArray players(int current, const QStringList& names) {
        // Built by hand, so that the expected bytes do not depend on the code under test. For
        // current 0 and the names "A" and "B" it gives 00 00 00 00, 00 00 00 01, 01 41, 01 42:
        // twelve bytes.
        QByteArray b;
        auto int32 = [&](int v) {
            // The highest byte goes first, whatever the byte order of the machine.
            for (int s = 24; s >= 0; s -= 8) b.append(char((v >> s) & 0xff));
        };
        int32(current);
        int32(int(names.size()) - 1);
        for (const QString& n : names) {
            // The length counts UTF-8 bytes, not characters, and has a single byte to fit in, so a
            // name given here may have at most 255.
            b.append(char(n.toUtf8().size()));
            b.append(n.toUtf8());
        }
        return b;
    }
};

// An arrow is lit only when there is a player on its side. With one player both are dark and their
// mouse handler returns false; adding a second moves to it, the last one, so just the left arrow
// lights up.
TEST_F(PlayerDialogTest, SinglePlayerArrowsAreDarkAndDeclineAddLightsTheLeftOne) {
    dlgSelectPlayer* d = open();
    EXPECT_EQ(d->txtPlayerName->Text(), QStringLiteral("Player 1"));
    EXPECT_EQ(d->cnvArrow(0)->Backdrop, imgArrowPushLeftDk());
    EXPECT_EQ(d->cnvArrow(1)->Backdrop, imgArrowPushRightDk());
    EXPECT_FALSE(d->cnvArrow_MouseDown(0, 5, 5));
    EXPECT_FALSE(d->cnvArrow_MouseDown(1, 5, 5));
    d->cmdAdd->Push();
    EXPECT_EQ(d->txtPlayerName->Text(), QStringLiteral("Player 2"));
    EXPECT_EQ(modVars::iCurrentPlayer, 1);
    EXPECT_EQ(d->cnvArrow(0)->Backdrop, imgArrowPushLeftUp());
    EXPECT_EQ(d->cnvArrow(1)->Backdrop, imgArrowPushRightDk());
    red(d);
}

// The new name and the added player are in the dialog when red is pressed; neither may reach the
// globals or the file.
TEST_F(PlayerDialogTest, AddThenRedDropsEverything) {
    const QByteArray before = testsupport::readAll(playersFile());
    dlgSelectPlayer* d = open();
    type(d, QStringLiteral("Renamed"));
    d->cmdAdd->Push();
    red(d);
    EXPECT_EQ(dlgSelectPlayer::existing(), nullptr);
    EXPECT_EQ(modVars::iCurrentPlayer, 0);
    EXPECT_EQ(modVars::sPlayerNames.UBound(), 0);
    EXPECT_EQ(modVars::sPlayerNames(0), QStringLiteral("Player 1"));
    EXPECT_EQ(testsupport::readAll(playersFile()), before);
}

// Add keeps the name typed so far and moves on to the new player, so the three names belong to
// players 0, 1 and 2. The left arrow then steps from 2 back to 1, which has a neighbour on both
// sides and is the player that green makes current.
TEST_F(PlayerDialogTest, AddRenameStepAndGreenWriteTheListAndLoadThatPlayer) {
    dlgSelectPlayer* d = open();
    type(d, QStringLiteral("  Ann ")); // spaces kept
    d->cmdAdd->Push();
    type(d, QStringLiteral("Bob"));
    d->cmdAdd->Push();
    type(d, QStringLiteral("   ")); // blank: the numbered name
    arrow(d, 0);
    EXPECT_EQ(d->txtPlayerName->Text(), QStringLiteral("Bob"));
    EXPECT_EQ(modVars::iCurrentPlayer, 1);
    EXPECT_EQ(d->cnvArrow(0)->Backdrop, imgArrowPushLeftUp());
    EXPECT_EQ(d->cnvArrow(1)->Backdrop, imgArrowPushRightUp());
    green(d);

    EXPECT_EQ(testsupport::readAll(playersFile()), players(1, {"  Ann ", "Bob", "Player 3"}));
    EXPECT_TRUE(plat::fileExists(plat::Folders::prefFile(QStringLiteral("QRVPrefs71"))));
    frmMain* m = frmMain::existing();
    EXPECT_EQ(m->lblPlayerName->Text, QStringLiteral("Bob"));
}

TEST_F(PlayerDialogTest, NamesNeedNotBeUnique) {
    dlgSelectPlayer* d = open();
    // This is the name that Add gives the second player by itself, so the two come out the same
    // and both are kept.
    type(d, QStringLiteral("Player 2"));
    d->cmdAdd->Push();
    green(d);
    EXPECT_EQ(testsupport::readAll(playersFile()), players(1, {"Player 2", "Player 2"}));
}

TEST_F(PlayerDialogTest, GreenWithNoChangeWritesTheSameListAgain) {
    const QByteArray before = testsupport::readAll(playersFile());
    // With the file gone, finding the same bytes again proves that green wrote them even though
    // nothing had changed.
    plat::deleteFile(playersFile());
    green(open());
    EXPECT_EQ(testsupport::readAll(playersFile()), before);
}

// The cases build on each other: the first ends with "Ann" and "Player 2" saved and player 1
// current, and the second opens on that player and renames it "Bob". Their order in the table
// therefore matters.
TEST_F(PlayerDialogTest, AListThatCannotBeWrittenIsToldOnceAndTheNextGreenWritesIt) {
    struct Case {
        const char* what;
        const char* folder; // nullptr: a full disk; else the folder at the list's temporary name
        std::function<void(dlgSelectPlayer*)> change;
        int current;
        QStringList names;
    };
    const Case table[] = {
        {"a new player on a full disk",
         nullptr,
         [this](dlgSelectPlayer* d) {
             type(d, QStringLiteral("Ann"));
             d->cmdAdd->Push();
         },
         1,
         {"Ann", "Player 2"}},
        {"a renamed player, a folder at the temporary name",
         ".QRVPlayers.new",
         [this](dlgSelectPlayer* d) { type(d, QStringLiteral("Bob")); },
         1,
         {"Ann", "Bob"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        const QByteArray before = testsupport::readAll(playersFile());
        const QString folder = c.folder ? plat::Folders::prefFile(QString::fromLatin1(c.folder)) : QString();
        {
            // The full disk lasts until the end of this block, so the later green finds room
            // again.
            std::optional<testsupport::FullDisk> full;
            if (c.folder) {
                // A folder that already has the temporary file's name keeps that file from being
                // created, which makes the save fail without a full disk.
                ASSERT_TRUE(QDir().mkpath(folder));
            } else {
                full.emplace();
            }
            dlgSelectPlayer* d = open();
            c.change(d);
            // The answer has to be queued first, because the box comes up while green is still
            // being handled.
            answer(1);
            green(d);
        }
        if (c.folder) { ASSERT_TRUE(QDir(folder).removeRecursively()); }
        expectBox(QStringLiteral("The list of players could not be saved to disk."), 0, QString());
        EXPECT_EQ(testsupport::readAll(playersFile()), before);
        // The launcher goes on with the list in memory.
        EXPECT_EQ(frmMain::existing()->lblPlayerName->Text, c.names.at(c.current));
        EXPECT_EQ(modVars::iCurrentPlayer, c.current);
        ASSERT_EQ(modVars::sPlayerNames.UBound(), c.names.size() - 1);
        for (int i = 0; i < c.names.size(); ++i) EXPECT_EQ(modVars::sPlayerNames(i), c.names.at(i));
        // Nothing is changed in the dialog this time: green writes the list held in memory, and
        // the count of boxes staying at 1 shows that no second message came.
        green(open());
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(testsupport::readAll(playersFile()), players(c.current, c.names));
    }
}

TEST_F(PlayerDialogTest, ChangeOfPlayerRebuildsThePool) {
    // Player 1 keeps programs 1, 6 and 25 in the pool; player 0 only 1 and 25.
    testsupport::writeAll(playersFile(), players(0, {"A", "B"}));
    modInputOutput::IOPlayers(false);
    // The current player decides whose preferences are saved, so it is set before IOPrefs(true).
    // Flag 5 is program 6.
    modVars::iCurrentPlayer = 1;
    modVars::bInstrumentRandom(5) = true;
    modInputOutput::IOPrefs(true);
    modVars::iCurrentPlayer = 0;
    // Cleared before player 0's preferences are read, so that program 6 can come back only through
    // the change to player 1.
    modVars::bInstrumentRandom(5) = false;
    modInputOutput::ReadPlayerPrefs(false);

    dlgSelectPlayer* d = open();
    arrow(d, 1);
    green(d);
    EXPECT_EQ(std::vector<int>(modVars::iRandomInstruments.begin(), modVars::iRandomInstruments.end()),
              (std::vector<int>{1, 6, 25}));
}

TEST_F(PlayerDialogTest, ReleaseOffAButtonRestoresItAndDoesNothing) {
    dlgSelectPlayer* d = open();
    plat::Canvas* g = d->cnvCloze(1);
    // The press and the release are given in the window's coordinates, so the button's own
    // position is added. The release lands 100 to the right of its left edge, off the button, and
    // must not count as a click.
    d->mousePress(g->Left + 5, g->Top + 5);
    EXPECT_EQ(g->Backdrop, imgButtonGreenDn());
    d->mouseRelease(g->Left + 100, g->Top + 5);
    EXPECT_EQ(g->Backdrop, imgButtonGreenUp());
    EXPECT_NE(dlgSelectPlayer::existing(), nullptr);
    d->Event_CloseRequest(); // the window manager: as the red button
    EXPECT_EQ(dlgSelectPlayer::existing(), nullptr);
}

TEST_F(PlayerDialogTest, KeysAloneRenameAndAddInTheDesignedTabOrder) {
    dlgSelectPlayer* d = open();
    EXPECT_EQ(d->focusedControl(), d->cmdAdd);
    testsupport::typeKey(d, Qt::Key_Tab);
    EXPECT_EQ(d->focusedControl(), d->txtPlayerName);
    for (int k : {Qt::Key_A, Qt::Key_D, Qt::Key_A}) testsupport::typeKey(d, k); // replaces the selected name
    testsupport::typeKey(d, Qt::Key_Tab);
    EXPECT_EQ(d->focusedControl(), d->cmdAdd);
    testsupport::typeKey(d, Qt::Key_Space); // Add New Player
    EXPECT_EQ(d->txtPlayerName->Text(), QStringLiteral("Player 2"));
    green(d);
    // The name typed in the field is stored for player 0 when Add is pressed, in lower case as the
    // keys were sent without Shift.
    EXPECT_EQ(modVars::sPlayerNames(0), QStringLiteral("ada"));
    EXPECT_EQ(modVars::sPlayerNames(1), QStringLiteral("Player 2"));
}

TEST_F(PlayerDialogTest, LongNamesAreClippedTo255Bytes) {
    dlgSelectPlayer* d = open();
    type(d, QString(200, QChar(0x00e9))); // 400 bytes of UTF-8
    green(d);
    // Each character takes two bytes, so 255 bytes have room for 127 of them (254 bytes); the odd
    // byte left over is not filled with half a character.
    EXPECT_EQ(modVars::sPlayerNames(0), QString(127, QChar(0x00e9)));
}

} // namespace

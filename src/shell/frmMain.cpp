/*
 * Lays out the launcher and leads pictures, keys and menu items to the same few actions. Games are
 * known by one number, 0 to 3, which travels unchanged from the picture, key or menu item through
 * LaunchGame to modActions::ShowGame. The player button and menu item both open the player dialog,
 * which sets the name label itself when a choice is kept. Apart from that, the window plays
 * cadence chords: PlayMainChord records the notes it starts in NotesInPlay, and StopMainNotes
 * relies on that record to end them.
 */
#include "shell/frmMain.h"
#include "platform/Files.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shell/dlgAbout.h"
#include "shell/dlgSelectPlayer.h"
#include "shell/mnuMain.h"
#include "shell/modActions.h"

using design::LabelStyle;

namespace {

// The four game titles: right-aligned italic 18 px, each ending in one space.
plat::Label* gameTitle(frmMain* w, const char* name, int left, int top, int width, const char* text) {
    return design::label(w, QString::fromLatin1(name), left, top, width, 24, QString::fromLatin1(text),
                         LabelStyle{.font = "Arial Black", .size = 18, .italic = true, .align = plat::Align::Right});
}

plat::Label* clickToPlay(frmMain* w, const char* name, int left, int top, int width) {
    return design::label(w, QString::fromLatin1(name), left, top, width, 20, QStringLiteral("click to play!"),
                         LabelStyle{.font = "Arial Black", .size = 12});
}

plat::Line* bandLine(frmMain* w, const char* name, int y) {
    return design::line(w, QString::fromLatin1(name), 93, y, 340, y);
}

} // namespace

void frmMain::Layout() {
    installMenuBar(mnuMain::instance());
    setTitle(QStringLiteral("Sonovell v7.0"));
    setSize(377, 454);
    frame = plat::Frame::Document;
    MinimizeButton = true;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

void frmMain::CreateControls() {
    // The handlers capture the index by value, so each picture reports its own game whatever the
    // order of the calls below.
    auto launch = [this](int index, int left, int top, int width, int height, const plat::PicturePtr& pic) {
        auto* c = design::canvas(this, QStringLiteral("cnvLaunch"), index, left, top, width, height, pic);
        c->MouseDown = [this, index](int x, int y) { return cnvLaunch_MouseDown(index, x, y); };
        c->MouseUp = [this, index](int x, int y) { cnvLaunch_MouseUp(index, x, y); };
        cnvLaunch.add(c);
    };

    launch(2, 26, 303, 56, 56, imgChordShow1());
    StaticText4 = gameTitle(this, "StaticText4", 182, 303, 156, "Lilyvault ");
    Line2 = bandLine(this, "Line2", 240);
    StaticText5 = gameTitle(this, "StaticText5", 121, 212, 219, "Interval Boxlift ");
    notMain = make<plat::NotePlayer>(QStringLiteral("notMain"));
    notMain->setInstrument(1);
    Line1 = bandLine(this, "Line1", 329);
    StaticText2 = clickToPlay(this, "StaticText2", 97, 334, 100);
    launch(1, 26, 212, 58, 58, imgBox());
    StaticText1 = clickToPlay(this, "StaticText1", 96, 248, 100);
    // Made stopped. When it fires, it ends the chord. PlayMainChord does not start it and, through
    // StopMainNotes, even stops it, so the timer has to be started after the chord, not before.
    tmrMain = make<plat::Timer>(QStringLiteral("tmrMain"));
    tmrMain->Period = 3000;
    tmrMain->Mode = 0;
    tmrMain->Action = [this] { tmrMain_Action(); };
    Line3 = bandLine(this, "Line3", 154);
    StaticText3 = gameTitle(this, "StaticText3", 93, 126, 247, "Dirivide Rozuz Strollway ");
    StaticText6 = clickToPlay(this, "StaticText6", 97, 162, 100);
    launch(0, 30, 118, 58, 67, imgChik4());
    cnvPlayerSelect =
        design::canvas(this, QStringLiteral("cnvPlayerSelect"), -1, 279, 19, 59, 57, imgButtonMultiPlayerUp());
    cnvPlayerSelect->MouseDown = [this](int x, int y) { return cnvPlayerSelect_MouseDown(x, y); };
    cnvPlayerSelect->MouseUp = [this](int x, int y) { cnvPlayerSelect_MouseUp(x, y); };
    cnvPlayerSelect->MouseExit = [this] { cnvPlayerSelect_MouseExit(); };
    lblPlayerName = design::label(this, QStringLiteral("lblPlayerName"), 39, 35, 238, 34, QStringLiteral("Player 1"),
                                  LabelStyle{.font = "Arial Black", .size = 24, .transparent = false});
    Separator1 = make<plat::Separator>(QStringLiteral("Separator1"));
    design::place(Separator1, 24, 81, 317, 4);
    launch(3, 26, 384, 54, 52, imgPaintMain());
    StaticText7 = gameTitle(this, "StaticText7", 97, 387, 241, "Dirivide Rozuz Tintsmith ");
    Line4 = bandLine(this, "Line4", 413);
    StaticText8 = clickToPlay(this, "StaticText8", 97, 418, 231);
    cnvFox = design::canvas(this, QStringLiteral("cnvFox"), -1, 20, 225, 32, 32, imgInt04());
}

void frmMain::AddMenuHandlers() {
    bindMenuHandlers<frmMain>({
        {"mnuAbout", &frmMain::_mnuAbout_Action},
        {"mnuWeb", &frmMain::_mnuWeb_Action},
        {"mnuMainQuit", &frmMain::_mnuMainQuit_Action},
        {"mnuPlayerSelect", &frmMain::_mnuPlayerSelect_Action},
    });
    // Bound in a call of its own because this handler takes the item's index, while those above
    // take no argument.
    bindMenuHandlers<frmMain>({{"mnuGameSelect", &frmMain::_mnuGameSelect_Action}});
}

void frmMain::Event_Open() {
    setBackColor(modVars::BC);
    const int player = modVars::iCurrentPlayer;
    // With an index outside the list the label keeps the text it has, "Player 1" on a new window.
    if (player >= 0 && player <= modVars::sPlayerNames.UBound()) lblPlayerName->Text = modVars::sPlayerNames(player);
    // Sets the small picture over the box of the interval band: the box covers x 26 to 83, the
    // picture now 40 to 71.
    cnvFox->Left = 40;
}

// The whole key text is compared, without regard to case, so at most one of the four tests can
// match.
bool frmMain::Event_KeyDown(const QString& key) {
    if (key.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) LaunchGame(2);
    if (key.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0) LaunchGame(1);
    if (key.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) LaunchGame(0);
    if (key.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) LaunchGame(3);
    return false;
}

void frmMain::Event_CloseRequest() { _mnuMainQuit_Action(); }

bool frmMain::cnvLaunch_MouseDown(int, int, int) { return true; }

// A press that is dragged off the picture before the release starts nothing.
void frmMain::cnvLaunch_MouseUp(int index, int x, int y) {
    if (plat::Canvas* c = cnvLaunch(index); c && design::releasedInside(c, x, y)) LaunchGame(index);
}

bool frmMain::cnvPlayerSelect_MouseDown(int, int) {
    cnvPlayerSelect->Backdrop = imgButtonMultiPlayerDn();
    return true;
}

void frmMain::cnvPlayerSelect_MouseUp(int x, int y) {
    if (design::releasedInside(cnvPlayerSelect, x, y)) PlayerChange();
}

void frmMain::cnvPlayerSelect_MouseExit() { cnvPlayerSelect->Backdrop = imgButtonMultiPlayerUp(); }

void frmMain::tmrMain_Action() { StopChordTimer(); }

void frmMain::StopChordTimer() { StopMainNotes(); }

// Each row holds semitone steps from the root. With root 60 (middle C), chord 1 is 60, 64, 67,
// chord 2 is 60, 65, 69 and chord 3 is 59, 62, 67, its lowest note lying below the root. A number
// outside 1 to 5 returns before anything is stopped, so a chord already held sounds on.
void frmMain::PlayMainChord(int n, int root) {
    static const int chords[5][3] = {{0, 4, 7}, {0, 5, 9}, {-1, 2, 7}, {0, 3, 7}, {0, 5, 8}};
    if (n < 1 || n > 5) return;
    // A chord still held would sound on for good once its notes left the record.
    StopMainNotes();
    for (int i = 0; i < 3; ++i) NotesInPlay[i] = root + chords[n - 1][i];
    NotesInPlay[3] = -1; // a cadence chord has three notes
    for (int i = 0; i < 3; ++i) notMain->PlayNote(NotesInPlay[i], 127);
}

// Velocity 0 ends a note. The test skips both the zeros of a new launcher and the -1 of an emptied
// slot, so a second call sends nothing. The loop variable is a reference, so setting it to -1
// clears the slot itself.
void frmMain::StopMainNotes() {
    for (int& note : NotesInPlay) {
        if (note > 0) notMain->PlayNote(note, 0);
        note = -1;
    }
    tmrMain->Mode = 0;
}

void frmMain::LaunchGame(int n) {
    // The game's own opening hides the launcher.
    modActions::ShowGame(n);
}

// Nothing is read back here, as the dialog is still open when Show returns; ClozeWindow applies
// the choice later.
void frmMain::PlayerChange() { dlgSelectPlayer::instance()->Show(); }

bool frmMain::_mnuAbout_Action() {
    dlgAbout::instance()->Show();
    return false;
}

bool frmMain::_mnuWeb_Action() {
    plat::ShowURL(settings::kMakerPage);
    return false;
}

// Also reached from Event_CloseRequest. Quit runs only if QuitEverything returns true; otherwise
// the program goes on.
bool frmMain::_mnuMainQuit_Action() {
    // The quit writes the settings, as it does for a request from outside with the launcher up.
    if (modActions::QuitEverything(false)) modActions::Quit();
    return false;
}

bool frmMain::_mnuPlayerSelect_Action() {
    PlayerChange();
    return false;
}

// The item's index is used as the game number, so the menu's items must keep the order of the
// games, 0 to 3.
bool frmMain::_mnuGameSelect_Action(int index) {
    LaunchGame(index);
    return true;
}

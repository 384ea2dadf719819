#include "shell/frmMain.h"
#include "shell/mnuMain.h"
#if __has_include("interval/frmHarmonicGame.h")
#include "interval/frmHarmonicGame.h"
#define SONOVELL_HAVE_INTERVAL 1
#endif

namespace {

void place(plat::Control* c, int left, int top, int width, int height) {
    c->Left = left;
    c->Top = top;
    c->Width = width;
    c->Height = height;
}

void placeLine(plat::Line* l, int x1, int y1, int x2, int y2) {
    l->X1 = x1; l->Y1 = y1; l->X2 = x2; l->Y2 = y2;
}

// Labels of the launcher: every one black "Arial Black" on a transparent background.
plat::Label* label(frmMain* w, const char* name, int left, int top, int width, int height,
                   const char* text, int size, bool italic, int align) {
    auto* l = w->make<plat::Label>(QString::fromLatin1(name));
    place(l, left, top, width, height);
    l->Text = QString::fromLatin1(text);
    l->TextFont = QStringLiteral("Arial Black");
    l->TextSize = size;
    l->Italic = italic;
    l->TextAlign = align;
    l->TextColor = QColor(0, 0, 0);
    l->Transparent = true;
    return l;
}

plat::Label* gameTitle(frmMain* w, const char* name, int left, int top, int width, const char* text) {
    return label(w, name, left, top, width, 24, text, 18, true, 3);
}

plat::Label* clickToPlay(frmMain* w, const char* name, int left, int top, int width) {
    return label(w, name, left, top, width, 20, "click to play!", 12, false, 1);
}

plat::Line* blackLine(frmMain* w, const char* name, int y) {
    auto* l = w->make<plat::Line>(QString::fromLatin1(name));
    placeLine(l, 93, y, 340, y);
    return l;
}

// The root of the cadence: the interval game's current box.
int cadenceRoot() {
#ifdef SONOVELL_HAVE_INTERVAL
    return frmHarmonicGame::instance()->iHarmonicKey;
#else
    return 60;
#endif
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
    auto launch = [this](int index, int left, int top, int width, int height) {
        auto* c = make<plat::Canvas>(QStringLiteral("cnvLaunch"), index);
        place(c, left, top, width, height);
        c->MouseDown = [this, index](int x, int y) { return cnvLaunch_MouseDown(index, x, y); };
        c->MouseUp = [this, index](int x, int y) { cnvLaunch_MouseUp(index, x, y); };
        cnvLaunch.add(c);
        return c;
    };

    launch(2, 26, 303, 56, 56);
    StaticText4 = gameTitle(this, "StaticText4", 182, 303, 156, "Lilyvault ");
    Line2 = blackLine(this, "Line2", 240);
    StaticText5 = gameTitle(this, "StaticText5", 121, 212, 219, "Interval Boxlift ");
    notMain = make<plat::NotePlayer>(QStringLiteral("notMain"));
    notMain->setInstrument(1);
    Line1 = blackLine(this, "Line1", 329);
    StaticText2 = clickToPlay(this, "StaticText2", 97, 334, 100);
    launch(1, 26, 212, 58, 58);
    StaticText1 = clickToPlay(this, "StaticText1", 96, 248, 100);
    tmrMain = make<plat::Timer>(QStringLiteral("tmrMain"));
    tmrMain->Period = 3000;
    tmrMain->Mode = 0;
    tmrMain->Action = [this] { tmrMain_Action(); };
    Line3 = blackLine(this, "Line3", 154);
    StaticText3 = gameTitle(this, "StaticText3", 93, 126, 247, "Dirivide Rozuz Strollway ");
    StaticText6 = clickToPlay(this, "StaticText6", 97, 162, 100);
    launch(0, 30, 118, 58, 67);
    cnvPlayerSelect = make<plat::Canvas>(QStringLiteral("cnvPlayerSelect"));
    place(cnvPlayerSelect, 279, 19, 59, 57);
    cnvPlayerSelect->MouseDown = [this](int x, int y) { return cnvPlayerSelect_MouseDown(x, y); };
    cnvPlayerSelect->MouseUp = [this](int x, int y) { cnvPlayerSelect_MouseUp(x, y); };
    cnvPlayerSelect->MouseExit = [this] { cnvPlayerSelect_MouseExit(); };
    lblPlayerName = label(this, "lblPlayerName", 39, 35, 238, 34, "Player 1", 24, false, 1);
    lblPlayerName->Transparent = false;
    Separator1 = make<plat::Separator>(QStringLiteral("Separator1"));
    place(Separator1, 24, 81, 317, 4);
    launch(3, 26, 384, 54, 52);
    StaticText7 = gameTitle(this, "StaticText7", 97, 387, 241, "Dirivide Rozuz Tintsmith ");
    Line4 = blackLine(this, "Line4", 413);
    StaticText8 = clickToPlay(this, "StaticText8", 97, 418, 231);
    cnvFox = make<plat::Canvas>(QStringLiteral("cnvFox"));
    place(cnvFox, 20, 225, 32, 32);
}

void frmMain::AddMenuHandlers() {
    AddMenuHandler(QStringLiteral("mnuAbout"), std::function<bool()>([this] { return _mnuAbout_Action(); }));
    AddMenuHandler(QStringLiteral("mnuWeb"), std::function<bool()>([this] { return _mnuWeb_Action(); }));
    AddMenuHandler(QStringLiteral("mnuMainQuit"), std::function<bool()>([this] { return _mnuMainQuit_Action(); }));
    AddMenuHandler(QStringLiteral("mnuPlayerSelect"), std::function<bool()>([this] { return _mnuPlayerSelect_Action(); }));
    AddMenuHandler(QStringLiteral("mnuGameSelect"),
                   std::function<bool(int)>([this](int i) { return _mnuGameSelect_Action(i); }));
}

void frmMain::Event_Open() {
    cnvFox->Left = 40;
}

bool frmMain::Event_KeyDown(const QString& key) {
    if (key.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) LaunchGame(2);
    if (key.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0) LaunchGame(1);
    if (key.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) LaunchGame(0);
    if (key.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) LaunchGame(3);
    return false;
}

void frmMain::Event_CloseRequest() { _mnuMainQuit_Action(); }

bool frmMain::cnvLaunch_MouseDown(int, int, int) { return true; }

void frmMain::cnvLaunch_MouseUp(int index, int x, int y) {
    plat::Canvas* c = cnvLaunch(index);
    if (c && x > 0 && y > 0 && x < c->Width && y < c->Height) LaunchGame(index);
}

bool frmMain::cnvPlayerSelect_MouseDown(int, int) { return true; }

void frmMain::cnvPlayerSelect_MouseUp(int x, int y) {
    if (x > 0 && y > 0 && x < cnvPlayerSelect->Width && y < cnvPlayerSelect->Height) PlayerChange();
}

void frmMain::cnvPlayerSelect_MouseExit() {}

void frmMain::tmrMain_Action() { StopChordTimer(); }

void frmMain::StopChordTimer() { StopMainNotes(); }

void frmMain::PlayMainChord(int n) {
    static const int chords[5][3] = {{0, 4, 7}, {0, 5, 9}, {-1, 2, 7}, {0, 3, 7}, {0, 5, 8}};
    if (n < 1 || n > 5) return;
    const int k = cadenceRoot();
    // A chord still held would go on sounding once its notes leave the record.
    StopMainNotes();
    for (int i = 0; i < 3; ++i) NotesInPlay[i] = k + chords[n - 1][i];
    NotesInPlay[3] = -1;
    for (int i = 0; i < 3; ++i) notMain->PlayNote(NotesInPlay[i], 127);
    if (NotesInPlay[3] > 0) notMain->PlayNote(NotesInPlay[3], 127);
}

void frmMain::StopMainNotes() {
    for (int& note : NotesInPlay) {
        if (note > 0) notMain->PlayNote(note, 0);
        note = -1;
    }
    tmrMain->Mode = 0;
}

void frmMain::LaunchGame(int) {}
void frmMain::PlayerChange() {}
bool frmMain::_mnuAbout_Action() { return false; }
bool frmMain::_mnuWeb_Action() { return false; }
bool frmMain::_mnuMainQuit_Action() { return false; }
bool frmMain::_mnuPlayerSelect_Action() { PlayerChange(); return false; }
bool frmMain::_mnuGameSelect_Action(int index) { LaunchGame(index); return true; }

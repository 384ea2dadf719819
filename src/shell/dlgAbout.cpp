/*
 * Builds a fixed 532 by 238 box of pictures and labels that a click, a key or a timer can close.
 * CreateControls makes the parts with the timer stopped, and Event_Open then applies the shared
 * colour and decides whether the timer runs. The timer, key and mouse handlers all end in Close.
 * The shared flag modVars::bStarter links opening and closing: while it is false the timer is
 * started, and Event_Close sets it and brings up the launcher.
 */
#include "shell/dlgAbout.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include "shell/frmMain.h"

using design::LabelStyle;

void dlgAbout::Layout() {
    setTitle(QStringLiteral("Sonovell"));
    setSize(532, 238);
    frame = plat::Frame::PlainBox;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

void dlgAbout::CreateControls() {
    // Under everything: a press anywhere in the box, pictures included, reaches it.
    cnvClick = design::canvas(this, QStringLiteral("cnvClick"), -1, 0, 0, 532, 238, nullptr);
    cnvClick->MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    cnvClick->MouseUp = [this](int x, int y) { Event_MouseUp(x, y); };

    // The index given here is the one Event_Open uses to look the picture up again, so 3 to 5 must
    // stay the boxes on the right.
    auto show = [this](int i, int left, int top, int size, const plat::PicturePtr& pic) {
        cnvShow.add(design::canvas(this, QStringLiteral("cnvShow"), i, left, top, size, size, pic));
    };
    auto tile = [this](int i, int left, int top, const plat::PicturePtr& pic) {
        cnvInt.add(design::canvas(this, QStringLiteral("cnvInt"), i, left, top, 32, 32, pic));
    };

    cnvPad = design::canvas(this, QStringLiteral("cnvPad"), -1, 370, 138, 55, 27, imgChordPad());
    const LabelStyle title{.font = "Arial Black", .size = 20, .italic = true, .multiline = true};
    StaticText1 =
        design::label(this, QStringLiteral("StaticText1"), 106, 27, 299, 38, QStringLiteral("Sonovell\u2122"), title);
    show(0, 18, 158, 56, imgChordShow2());
    show(1, 18, 86, 56, imgChordShow3());
    show(2, 18, 14, 56, imgChordShow4());
    Line1 = design::line(this, QStringLiteral("Line1"), 90, 224, 90, 10);
    lblVersion = design::label(this, QStringLiteral("lblVersion"), 391, 37, 41, 40, QStringLiteral("v7.0"),
                               LabelStyle{.font = "Arial Black", .size = 12});
    StaticText4 = design::label(this, QStringLiteral("StaticText4"), 112, 91, 264, 23,
                                QStringLiteral("by the Sonovell team"), LabelStyle{.font = "Arial Black", .size = 14});
    Line2 = design::line(this, QStringLiteral("Line2"), 445, 224, 445, 10);
    show(3, 458, 14, 58, imgBox());
    show(4, 458, 86, 58, imgBox());
    show(5, 458, 158, 58, imgBox());
    // Made stopped (Mode 0); Event_Open sets Mode 1 when the box should close itself after 5000
    // ms.
    tmrClose = make<plat::Timer>(QStringLiteral("tmrClose"));
    tmrClose->Period = 5000;
    tmrClose->Mode = 0;
    tmrClose->Action = [this] { tmrClose_Action(); };
    const QColor dark(30, 60, 75), light(200, 255, 255);
    // The box draws its own edge: dark along the bottom and right, light along the top and left.
    // Row 237 and column 531 are the last ones inside 532 by 238, so a change of size must move
    // these lines too.
    Line3 = design::line(this, QStringLiteral("Line3"), 0, 237, 532, 237, dark);
    Line4 = design::line(this, QStringLiteral("Line4"), 531, 0, 531, 238, dark);
    Line5 = design::line(this, QStringLiteral("Line5"), 0, 0, 532, 0, light);
    Line6 = design::line(this, QStringLiteral("Line6"), 0, 0, 0, 238, light);
    StaticText5 = design::label(this, QStringLiteral("StaticText5"), 117, 126, 252, 43,
                                QStringLiteral("Ear training for every day\nBrindlewave"),
                                LabelStyle{.font = "Arial", .size = 14, .multiline = true});
    StaticText3 =
        design::label(this, QStringLiteral("StaticText3"), 107, 199, 319, 28,
                      QStringLiteral("Pictures and sounds made for this program.\nAll rights reserved."),
                      LabelStyle{.font = "Arial", .size = 10, .align = plat::Align::Center, .multiline = true});
    cnvForg = design::canvas(this, QStringLiteral("cnvForg"), -1, 331, 102, 84, 60, imgFrog0());
    // Each tile lies 13 below the top of its box, for example 27 against 14 for tile 0. The left
    // positions given here last only until Event_Open.
    tile(1, 501, 99, imgInt11());
    tile(2, 502, 171, imgInt00());
    tile(0, 502, 27, imgInt07());
}

void dlgAbout::Event_Open() {
    // Centres tile i across box i + 3: a 32 wide tile in a 58 wide box leaves 13 on each side, so
    // Left becomes 458 + 13 = 471.
    for (int i = 0; i < 3; ++i) cnvInt(i)->Left = cnvShow(i + 3)->Left + 13;
    setBackColor(modVars::BC);
    if (!modVars::bStarter) tmrClose->Mode = 1;
}

void dlgAbout::tmrClose_Action() { Close(); }

// Character 27 is Escape and 13 is Return; other keys do nothing here.
bool dlgAbout::Event_KeyDown(const QString& key) {
    if (key == QString(QChar(27)) || key == QString(QChar(13))) Close();
    return false;
}

bool dlgAbout::Event_MouseDown(int, int) { return true; }

// The box closes on the release, wherever the pointer is by then, as the position is not looked
// at.
void dlgAbout::Event_MouseUp(int, int) { Close(); }

void dlgAbout::Event_CloseRequest() { Close(); }

// Only the first close gets past the test. The flag is set before the launcher is shown, so code
// run by that showing already finds the start-up marked as done.
void dlgAbout::Event_Close() {
    if (modVars::bStarter) return;
    modVars::bStarter = true;
    frmMain::instance()->Show();
}

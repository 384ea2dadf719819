// The level-up window's construction: its attributes and its 31 designed controls in creation
// order, which is also the stacking order (a later control lies above an earlier one; the eggs
// made at run time lie above all of them).
#include "eggs/frmPaintLvlUp.h"
#include "shell/Design.h"
#include "shell/Resources.h"

void frmPaintLvlUp::Layout()
{
    setTitle(QStringLiteral("Dirivide Rozuz Tintsmith Level Up"));
    setSize(659, 425);
    frame = plat::Frame::Document;
    MenuBarVisible = false;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

namespace {
using Win = frmPaintLvlUp;

plat::Canvas* canvas(Win* w, plat::ControlArray<plat::Canvas>* arr, const char* name, int index, int l, int t, int wd,
                     int h, plat::PicturePtr (*pic)(), bool visible = true)
{
    plat::Canvas* c = design::canvas(w, QString::fromLatin1(name), index, l, t, wd, h, pic());
    c->Visible = visible;
    if (arr) arr->add(c);
    return c;
}

plat::Label* label(Win* w, plat::ControlArray<plat::Label>* arr, const char* name, int index, int l, int t, int wd,
                   int h, const QString& text, int size, int align, bool transparent, bool visible)
{
    auto* c = w->make<plat::Label>(QString::fromLatin1(name), index);
    design::place(c, l, t, wd, h);
    c->Text = text;
    c->TextFont = QStringLiteral("Arial Black");
    c->TextSize = size;
    c->TextAlign = align;
    c->Multiline = text.contains(QChar(13));
    c->Transparent = transparent;
    c->Visible = visible;
    if (arr) arr->add(c);
    return c;
}

plat::Timer* timer(Win* w, const char* name, int period, void (Win::*action)())
{
    auto* t = w->make<plat::Timer>(QString::fromLatin1(name));
    t->Period = period;
    t->Action = [w, action] { (w->*action)(); };
    return t;
}

plat::CheckBox* check(Win* w, const char* name, int top, const char* caption)
{
    auto* c = w->make<plat::CheckBox>(QString::fromLatin1(name));
    design::place(c, 283, top, 156, 20);
    c->Caption = QString::fromLatin1(caption);
    c->TextFont = QStringLiteral("Arial Black");
    c->TextSize = 12;
    c->Enabled = false;
    return c;
}

using EggHandlers = struct {
    bool (Win::*down)(int, int, int);
    void (Win::*up)(int, int, int);
    void (Win::*enter)(int);
    void (Win::*exit)(int);
    void (Win::*drag)(int, int, int);
};

// An egg of an array: member 0 designed below the window, later members made from the same
// design with the same handlers.
plat::Canvas* egg(Win* w, plat::ControlArray<plat::Canvas>& arr, int index, int left, int top, const EggHandlers& h)
{
    auto* c = w->make<plat::Canvas>(arr.name(), index);
    design::place(c, left, top, 42, 29);
    c->Backdrop = imgPEggTwin0();
    c->Visible = false;
    c->MouseDown = [w, c, h](int x, int y) { return (w->*h.down)(c->Index, x, y); };
    c->MouseUp = [w, c, h](int x, int y) { (w->*h.up)(c->Index, x, y); };
    c->MouseEnter = [w, c, h] { (w->*h.enter)(c->Index); };
    c->MouseExit = [w, c, h] { (w->*h.exit)(c->Index); };
    c->MouseDrag = [w, c, h](int x, int y) { (w->*h.drag)(c->Index, x, y); };
    arr.add(c);
    arr.setDesign([&arr, left, top, h](plat::Window* win, int i) {
        return egg(static_cast<Win*>(win), arr, i, left, top, h);
    });
    return c;
}
} // namespace

void frmPaintLvlUp::CreateControls()
{
    const QString cr = QString(QChar(13));
    canvas(this, &cnvNest, "cnvNest", 0, 137, 14, 187, 182, imgNest1);
    recMid = make<plat::Rectangle>(QStringLiteral("recMid"));
    design::place(recMid, 328, 6, 4, 249);
    recMid->FillColor = QColor(255, 255, 255);
    recMid->BorderWidth = 2;
    recMid->TopLeftColor = QColor(25, 81, 127);
    recMid->BottomRightColor = QColor(204, 232, 255);
    canvas(this, &cnvHen, "cnvHen", 0, 15, 14, 123, 110, imgChkWhite);
    canvas(this, &cnvHen, "cnvHen", 1, 521, 14, 123, 110, imgChkRed);
    canvas(this, &cnvChkSame, "cnvChkSame", 0, 188, 203, 39, 41, imgChkSm2, false);
    canvas(this, &cnvChkDiff, "cnvChkDiff", 0, 382, 203, 39, 41, imgChkSm1, false);
    canvas(this, &cnvChkSame, "cnvChkSame", 1, 239, 203, 39, 41, imgChkSm2, false);
    canvas(this, &cnvChkDiff, "cnvChkDiff", 1, 433, 203, 39, 41, imgChkSm2, false);
    cnvSlider = canvas(this, nullptr, "cnvSlider", -1, -25, 317, 390, 40, imgConveyor1);
    label(this, &lblSame, "lblSame", 0, 15, 121, 123, 31, QStringLiteral("SAME"), 18, 2, true, false);
    label(this, &lblDiff, "lblDiff", 0, 521, 121, 123, 31, QStringLiteral("DIFFERENT"), 18, 2, true, false);
    canvas(this, &cnvNest, "cnvNest", 1, 334, 14, 187, 182, imgNest2);
    cnvOK = canvas(this, nullptr, "cnvOK", -1, 381, 317, 55, 35, imgPntStartButUp);
    cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
    cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };
    cnvNok = canvas(this, nullptr, "cnvNok", -1, 15, 379, 57, 38, imgPntButUp);
    cnvNok->MouseDown = [this](int x, int y) { return cnvNok_MouseDown(x, y); };
    cnvNok->MouseUp = [this](int x, int y) { cnvNok_MouseUp(x, y); };
    lblRedBut = label(this, nullptr, "lblRedBut", -1, 84, 379, 165, 31, QStringLiteral("\u25C4 Do not level up now"), 12, 1,
                      true, true);
    lblInstrux = label(this, nullptr, "lblInstrux", -1, 450, 288, 189, 122,
                       cr + cr + QStringLiteral("Click the green") + cr + QStringLiteral("button to begin."), 12, 1, true, true);
    label(this, &lblSame, "lblSame", 1, 20, 203, 123, 31, QStringLiteral("press A"), 18, 2, false, false);
    label(this, &lblDiff, "lblDiff", 1, 516, 203, 123, 31, QStringLiteral("press L"), 18, 2, false, false);
    Separator2 = make<plat::Separator>(QStringLiteral("Separator2"));
    design::place(Separator2, 15, 366, 428, 4);
    tmrEggConvey = timer(this, "tmrEggConvey", 10, &Win::tmrEggConvey_Action);
    tmrPlayTwins = timer(this, "tmrPlayTwins", 1000, &Win::tmrPlayTwins_Action);
    prgEgg = make<plat::ProgressBar>(QStringLiteral("prgEgg"));
    design::place(prgEgg, 15, 270, 629, 6);
    chkAnim = check(this, "chkAnim", 376, "Animation off");
    cnvPushIt = canvas(this, nullptr, "cnvPushIt", -1, 384, 284, 48, 32, imgPushIt, false);
    tmrPushIt = timer(this, "tmrPushIt", 500, &Win::tmrPushIt_Action);
    egg(this, cnvEggDemo, 0, 300, 616,
        {&Win::cnvEggDemo_MouseDown, &Win::cnvEggDemo_MouseUp, &Win::cnvEggDemo_MouseEnter, &Win::cnvEggDemo_MouseExit,
         &Win::cnvEggDemo_MouseDrag});
    tmrNestConvey = timer(this, "tmrNestConvey", 10, &Win::tmrNestConvey_Action);
    cnvSkip = canvas(this, nullptr, "cnvSkip", -1, 584, 379, 55, 35, imgPntButWtUp, false);
    cnvSkip->MouseDown = [this](int x, int y) { return cnvSkip_MouseDown(x, y); };
    cnvSkip->MouseUp = [this](int x, int y) { cnvSkip_MouseUp(x, y); };
    lblSkip = label(this, nullptr, "lblSkip", -1, 415, 379, 157, 31, QStringLiteral("Skip instructions \u25BA"), 12, 3, true,
                    false);
    chkAutoPlay = check(this, "chkAutoPlay", 396, "Auto-play On");
    egg(this, cnvEggTwin, 0, 282, 519,
        {&Win::cnvEggTwin_MouseDown, &Win::cnvEggTwin_MouseUp, &Win::cnvEggTwin_MouseEnter, &Win::cnvEggTwin_MouseExit,
         &Win::cnvEggTwin_MouseDrag});
}

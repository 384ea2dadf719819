// The interval game window's construction: its attributes and its designed controls.
#include "interval/frmHarmonicGame.h"

frmHarmonicGame::frmHarmonicGame() = default;
frmHarmonicGame::~frmHarmonicGame() = default;

frmHarmonicGame::HarmonicTimer::HarmonicTimer(plat::Window* w, const QString& name)
    : plat::Timer(w, name) {}

frmHarmonicGame::HarmonicTimer::~HarmonicTimer() { ownerWindow_ = nullptr; }

void frmHarmonicGame::Layout()
{
    installMenuBar(mnuHarmonicGame());
    setSize(771, 555);
    frame = plat::Frame::Document;
    setTitle(QStringLiteral("Interval Boxlift"));
    designedVisible = true;
    MenuBarVisible = true;
    MinimizeButton = true;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

void frmHarmonicGame::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
}

void frmHarmonicGame::_CreateControls0() {}
void frmHarmonicGame::_CreateControls1() {}
void frmHarmonicGame::_CreateControls2() {}
void frmHarmonicGame::_CreateControls3() {}
void frmHarmonicGame::_CreateControls4() {}

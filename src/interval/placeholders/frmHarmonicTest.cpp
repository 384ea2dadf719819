/*
 * Puts up a benchmark window that holds a single message and leads back to the interval game. Its
 * menu bar has one command, which AddMenuHandlers ties to _mnuQuit_Action; a close request calls
 * the same method, so both ways of leaving bring the game window up.
 */
#include "interval/placeholders/frmHarmonicTest.h"
#include "interval/frmHarmonicGame.h"
#include "shared/modVars.h"
#include "shell/Design.h"

plat::MenuBar* mnuHarmonicTest()
{
    return plat::MenuBar::shared(QStringLiteral("mnuHarmonicTest"), [](plat::MenuBar& bar) {
        plat::MenuItem* m = bar.addMenu(QStringLiteral("Untitled1"), QStringLiteral("&Benchmarks"));
        m->add(QStringLiteral("mnuQuit"), QStringLiteral("&Quit Benchmarks"), QStringLiteral("Cmd+Q"));
    });
}

void frmHarmonicTest::Layout()
{
    installMenuBar(mnuHarmonicTest());
    setTitle(QStringLiteral("Interval Benchmarks"));
    setSize(472, 550);
    frame = plat::Frame::Document;
    MinimizeButton = true;
}

void frmHarmonicTest::CreateControls()
{
    lblStandIn = design::label(this, QStringLiteral("lblStandIn"), 40, 200, 392, 120,
                               QStringLiteral("Interval Benchmarks\nThe benchmarks are on their way."),
                               design::LabelStyle{QStringLiteral("Arial Black"), 20, false, 2, true});
}

void frmHarmonicTest::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("mnuQuit"), std::function<bool()>([this] { return _mnuQuit_Action(); }));
}

void frmHarmonicTest::Event_Open()
{
    // Both fields have to be set before applyBackColor, which is given no colour of its own.
    HasBackColor = true;
    BackColor = modVars::BC;
    applyBackColor();
}

bool frmHarmonicTest::_mnuQuit_Action()
{
    // The game is shown before this window closes, so one of the two stays up.
    frmHarmonicGame::instance()->Show();
    Close();
    return true;
}

void frmHarmonicTest::Event_CloseRequest() { _mnuQuit_Action(); }

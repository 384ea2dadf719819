/*
 * Puts up a results window that holds a single message and offers two ways out, to the benchmark
 * window or to the interval game. The menu bar carries both commands and AddMenuHandlers ties them
 * to this window. Either command shows the next window first and then closes this one, and a close
 * request takes the same way as mnuQuit.
 */
#include "interval/placeholders/frmHTestScores.h"
#include "interval/frmHarmonicGame.h"
#include "interval/frmHarmonicTest.h"
#include "shared/modVars.h"
#include "shell/Design.h"

plat::MenuBar* mnuHTestScores()
{
    return plat::MenuBar::shared(QStringLiteral("mnuHTestScores"), [](plat::MenuBar& bar) {
        plat::MenuItem* m = bar.addMenu(QStringLiteral("FileMenu"), QStringLiteral("&Categories"));
        m->add(QStringLiteral("mnuQuit"), QStringLiteral("&Quit to Benchmarking"), QStringLiteral("Cmd+Q"));
        m->add(QStringLiteral("mnuQuitGame"), QStringLiteral("Quit to &Interval Boxlift"), QStringLiteral("Cmd+I"));
    });
}

void frmHTestScores::Layout()
{
    installMenuBar(mnuHTestScores());
    setTitle(QStringLiteral("Interval Boxlift Results"));
    setSize(750, 520);
    frame = plat::Frame::Document;
    MinimizeButton = true;
}

void frmHTestScores::CreateControls()
{
    lblStandIn = design::label(this, QStringLiteral("lblStandIn"), 75, 200, 600, 120,
                               QStringLiteral("Interval Boxlift Results\nThe charts are on their way."),
                               design::LabelStyle{QStringLiteral("Arial Black"), 20, false, 2, true});
}

void frmHTestScores::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("mnuQuit"), std::function<bool()>([this] { return _mnuQuit_Action(); }));
    AddMenuHandler(QStringLiteral("mnuQuitGame"), std::function<bool()>([this] { return _mnuQuitGame_Action(); }));
}

void frmHTestScores::Event_Open()
{
    // The flag and the colour are set first because applyBackColor takes no arguments.
    HasBackColor = true;
    BackColor = modVars::BC;
    applyBackColor();
}

bool frmHTestScores::_mnuQuit_Action()
{
    // Showing comes before closing, so there is no moment with neither window up.
    frmHarmonicTest::instance()->Show();
    Close();
    return true;
}

bool frmHTestScores::_mnuQuitGame_Action()
{
    frmHarmonicGame::instance()->Show();
    Close();
    return true;
}

void frmHTestScores::Event_CloseRequest() { _mnuQuit_Action(); }

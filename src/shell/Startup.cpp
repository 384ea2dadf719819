#include "shell/Startup.h"
#include "platform/Keyboard.h"
#include "platform/Session.h"
#include "platform/Signals.h"
#include "platform/SingleCopy.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/SaveNotice.h"
#include "shell/QRV.h"
#include "shell/dlgAbout.h"
#include "shell/modActions.h"
#include <QApplication>

namespace shell {

void quitOnSignals() {
    plat::Signals::install([] {
        saves::quitFromOutside();
        modActions::Quit();
    });
}

void quitAtSessionEnd() { plat::Session::install(&plat::Signals::request); }

int sonovellMain(int argc, char** argv) {
    plat::Signals::hold();
    QApplication app(argc, argv);
    // Message boxes without a title of their own carry the program's name.
    QApplication::setApplicationName(QStringLiteral("Sonovell"));
    // The launcher stays alive hidden while the games come and go; only Quit ends the run.
    app.setQuitOnLastWindowClosed(false);
    plat::Keyboard::install();
    // One copy per data folder: a start that finds a copy running on it hands over to that
    // copy, or tells the player it runs, and ends here, before anything is written. A request
    // to quit meanwhile only ends it: this copy has nothing of the player's to keep.
    plat::Signals::install([] { QCoreApplication::exit(0); });
    quitAtSessionEnd();
    if (!plat::SingleCopy::claim()) return 0;
    quitOnSignals();

    QRV qrv;
    qrv.Event_Open();
    // A request to quit served during the open event (from the version message's own loop)
    // had no event loop to end: the program ends here, before the splash.
    if (modActions::quitCount() == 0) {
        dlgAbout::instance(); // the splash
        // The synthesiser starts once the splash is up; nothing sounds before the launcher.
        plat::Clock::after(200, [] { plat::Audio::startReal(); });
        app.exec();
    }
    plat::Audio::shutdown();
    return 0;
}

} // namespace shell

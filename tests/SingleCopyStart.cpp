// A start of the program as far as its data folder is concerned: claims FOLDER as the
// program's start does and tells on its output how that went, one line each:
//
//     single_copy_start FOLDER
//
// "box: <text>" for a message box the start showed (answered at once), then "ends" when the
// start is to end, or "runs" when it holds the folder; it then stays until a request to quit.
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Signals.h"
#include "platform/SingleCopy.h"
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: single_copy_start FOLDER\n");
        return 2;
    }
    plat::Signals::hold();
    QApplication app(argc, argv);
    plat::Folders::setPreferences(QString::fromLocal8Bit(argv[1]));
    plat::Signals::install([] { QCoreApplication::exit(0); });
    plat::setMsgBoxResponder([](const plat::MsgBoxCall& c) {
        std::printf("box: %s\n", qPrintable(c.text));
        return 1;
    });
    const bool runs = plat::SingleCopy::claim();
    std::printf(runs ? "runs\n" : "ends\n");
    std::fflush(stdout);
    return runs ? app.exec() : 0;
}

// A start of the program as far as its data folder is concerned: claims FOLDER as the
// program's start does and tells on its output how that went, one line each:
//
//     single_copy_start FOLDER [ANSWER-FILE]
//
// "box: <text>" for a message box the start showed, then "ends" when the start is to end, or
// "runs" when it holds the folder; it then stays until a request to quit. A box is answered at
// once, or, with ANSWER-FILE, once that file exists (as a player answers it later), or when a
// request to quit comes.
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Signals.h"
#include "platform/SingleCopy.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: single_copy_start FOLDER [ANSWER-FILE]\n");
        return 2;
    }
    plat::Signals::hold();
    QApplication app(argc, argv);
    plat::Folders::setPreferences(QString::fromLocal8Bit(argv[1]));
    const QString answerFile = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    plat::Signals::install([] { QCoreApplication::exit(0); });
    plat::setMsgBoxResponder([&](const plat::MsgBoxCall& c) {
        std::printf("box: %s\n", qPrintable(c.text));
        std::fflush(stdout);
        // Not for ever: a test that never answers fails instead of hanging.
        const QDeadlineTimer limit(60000);
        while (!answerFile.isEmpty() && !QFileInfo::exists(answerFile) && !plat::Signals::quitRequested() &&
               !limit.hasExpired())
            QThread::msleep(5);
        return 1;
    });
    const bool runs = plat::SingleCopy::claim();
    std::printf(runs ? "runs\n" : "ends\n");
    std::fflush(stdout);
    return runs ? app.exec() : 0;
}

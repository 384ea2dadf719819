#include "shell/Startup.h"
#include <QApplication>

namespace shell {
int sonovellMain(int argc, char** argv) {
    QApplication app(argc, argv);
    return 0;
}
}

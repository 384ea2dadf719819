// The yardstick for start-up: the smallest Qt Widgets program that puts a window of the
// splash's size on screen. bench_startup times it against the suite.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.setFixedSize(532, 238);
    w.show();
    return app.exec();
}

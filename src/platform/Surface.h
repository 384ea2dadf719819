#pragma once
// The content widget of a window: draws the painted controls in creation order, routes the
// mouse to the window and hands typed keys to it. Native controls are its child widgets.
#include <QWidget>

namespace plat {

class Window;

class Surface : public QWidget {
public:
    Surface(Window* w, QWidget* parent);
    Window* window() const { return win_; }
    void detach() { win_ = nullptr; } // its window is being destroyed

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Window* win_;
};

} // namespace plat

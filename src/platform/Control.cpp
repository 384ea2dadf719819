#include "Control.h"
#include "Window.h"

namespace plat {

Control::Control(Window* w, Kind kind, const QString& name, int index)
    : Index(index), win_(w), kind_(kind), name_(name) {}
Control::~Control() = default;
void Control::setParent(Control* parent) { parent_ = parent; }
bool Control::contains(int wx, int wy) const {
    return wx >= Left && wy >= Top && wx < Left + Width && wy < Top + Height;
}
void Control::Refresh() {}
void Control::onGeom(void*, const int&) {}
void Control::onVisual(void*, const bool&) {}
void Control::moveChildren(int, int) {}

Canvas::Canvas(Window* w, const QString& name, int index) : Control(w, Kind::Canvas, name, index) {}
void Canvas::paint(QPainter&) {}
ImageWell::ImageWell(Window* w, const QString& name, int index) : Control(w, Kind::ImageWell, name, index) {}
Label::Label(Window* w, const QString& name, int index) : Control(w, Kind::Label, name, index) {}
void Label::paint(QPainter&) {}
Line::Line(Window* w, const QString& name, int index) : Control(w, Kind::Line, name, index) {}
void Line::paint(QPainter&) {}
Rectangle::Rectangle(Window* w, const QString& name, int index) : Control(w, Kind::Rectangle, name, index) {}
void Rectangle::paint(QPainter&) {}
Oval::Oval(Window* w, const QString& name, int index) : Control(w, Kind::Oval, name, index) {}
void Oval::paint(QPainter&) {}
Separator::Separator(Window* w, const QString& name, int index) : Control(w, Kind::Separator, name, index) {}
void Separator::paint(QPainter&) {}

} // namespace plat

#include "Window.h"
#include "NativeControls.h"
#include <QImage>

namespace plat {

static std::vector<Window*>& registry() { static std::vector<Window*> r; return r; }
Window::Window() = default;
Window::~Window() { std::erase(registry(), this); }
Window* Window::find(std::type_index t) {
    for (auto* w : registry()) if (w->type_ == t && !w->closed_) return w;
    return nullptr;
}
std::vector<Window*> Window::openWindows() { return registry(); }
QString Window::Title() const { return {}; }
void Window::setTitle(const QString&) {}
int Window::Left() const { return 0; }
int Window::Top() const { return 0; }
int Window::Width() const { return 0; }
int Window::Height() const { return 0; }
void Window::setLeft(int) {}
void Window::setTop(int) {}
void Window::setSize(int, int) {}
void Window::applyBackColor() {}
void Window::centerOnScreen() {}
void Window::Show() {}
void Window::ShowModal() {}
void Window::setModalResponder(std::function<void(Window*)>) {}
void Window::Hide() {}
void Window::Close() { if (closed_) return; closed_ = true; Event_Close(); std::erase(registry(), this); }
bool Window::Visible() const { return false; }
void Window::SetFocus() {}
void Window::Refresh() {}
void Window::update() {}
void Window::adopt(Control* c) { controls_.push_back(c); }
void Window::forget(Control*) {}
Control* Window::controlByName(const QString&, int) const { return nullptr; }
void Window::installMenuBar(MenuBar* bar) { menu_ = bar; }
void Window::AddMenuHandler(const QString& item, std::function<bool()> fn) {
    handlers_[item] = [fn](int) { return fn(); };
}
void Window::AddMenuHandler(const QString& item, std::function<bool(int)> fn) { handlers_[item] = std::move(fn); }
bool Window::hasMenuHandler(const QString& item) const { return handlers_.count(item) != 0; }
bool Window::triggerMenu(const QString&, int) { return false; }
void Window::refreshMenus() {}
bool Window::keyDown(const QString& key) { return Event_KeyDown(key); }
void Window::mousePress(int, int) {}
void Window::mouseMove(int, int) {}
void Window::mouseRelease(int, int) {}
QWidget* Window::widget() const { return top_; }
QImage Window::grab() { return {}; }
PushButton* Window::defaultButton() const { return nullptr; }
PushButton* Window::cancelButton() const { return nullptr; }
void Window::registerAs(std::type_index t) { type_ = t; registry().push_back(this); }
void Window::construct() { Layout(); CreateControls(); AddMenuHandlers(); Event_Open(); }
void Window::rebuildQtMenu() {}

} // namespace plat

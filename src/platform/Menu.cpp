#include "Menu.h"

namespace plat {

MenuItem::MenuItem(MenuBar* bar, const QString& name, const QString& caption, int index)
    : Index(index), bar_(bar), name_(name), text_(caption) {}
void MenuItem::setText(const QString& t) { text_ = t; }
void MenuItem::setKeyboardShortcut(const QString& s) { shortcut_ = s; }
void MenuItem::setChecked(bool c) { checked_ = c; }
void MenuItem::setEnabled(bool e) { enabled_ = e; }
MenuItem* MenuItem::add(const QString& name, const QString& caption, const QString& shortcut, int index) {
    auto* it = new MenuItem(bar_, name, caption, index);
    it->parent_ = this;
    it->shortcut_ = shortcut;
    children_.emplace_back(it);
    return it;
}
MenuItem* MenuItem::addSeparator(const QString& name, int index) { return add(name, QStringLiteral("-"), {}, index); }
void MenuItem::changed() {}

MenuBar::MenuBar(const QString& className) : class_(className) {}
MenuBar* MenuBar::shared(const QString& className, const std::function<void(MenuBar&)>& build) {
    auto* b = new MenuBar(className);
    if (build) build(*b);
    return b;
}
void MenuBar::resetAll() {}
MenuItem* MenuBar::addMenu(const QString& name, const QString& caption) {
    menus_.emplace_back(new MenuItem(this, name, caption));
    return menus_.back().get();
}
MenuItem* MenuBar::item(const QString&, int) const { return nullptr; }
std::vector<MenuItem*> MenuBar::items(const QString&) const { return {}; }
int MenuBar::addObserver(std::function<void(MenuItem*)> fn) {
    observers_.emplace_back(nextObserver_, std::move(fn));
    return nextObserver_++;
}
void MenuBar::removeObserver(int) {}
void MenuBar::notify(MenuItem*) {}

QString toQtShortcut(const QString& cmd) { return cmd; }

} // namespace plat

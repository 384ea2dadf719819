/*
 * Keeps one menu tree per class name, shared by all who ask for that name, and tells observers
 * when it changes. A bar owns its menus and each item its children; items also point back to their
 * bar, so that a setter can pass its change through changed() to MenuBar::notify(), which calls
 * the observers. Items are looked up by name and index, depth first. Bars live until resetAll().
 */
#include "Menu.h"
#include "Window.h"
#include <QStringList>
#include <map>

namespace plat {

// ---------------------------------------------------------------- MenuItem

MenuItem::MenuItem(MenuBar* bar, const QString& name, const QString& caption, int index)
    : Index(index), bar_(bar), name_(name), text_(caption) {}

// An item without a bar changes silently; children take the bar of the item they are added to.
void MenuItem::changed() {
    if (bar_) bar_->notify(this);
}

void MenuItem::setText(const QString& t) {
    // An equal value stops here, as in the other setters, so an observer that sets the same value
    // again starts no endless round of notifications.
    if (t == text_) return;
    text_ = t;
    changed();
}

void MenuItem::setKeyboardShortcut(const QString& s) {
    if (s == shortcut_) return;
    shortcut_ = s;
    changed();
}

void MenuItem::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    changed();
}

void MenuItem::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed();
}

MenuItem* MenuItem::add(const QString& name, const QString& caption, const QString& shortcut, int index) {
    auto* it = new MenuItem(bar_, name, caption, index);
    it->parent_ = this;
    // Set directly rather than through setKeyboardShortcut(), so observers hear of the new item
    // once, when it is complete and already among its parent's children.
    it->shortcut_ = shortcut;
    children_.emplace_back(it);
    it->changed();
    return it;
}

MenuItem* MenuItem::addSeparator(const QString& name, int index) { return add(name, QStringLiteral("-"), {}, index); }

// ---------------------------------------------------------------- MenuBar

namespace {
std::map<QString, std::unique_ptr<MenuBar>>& sharedBars() {
    static std::map<QString, std::unique_ptr<MenuBar>> bars;
    return bars;
}

// Name and index must both match. A parent is tested before its children and each subtree before
// the next sibling, so of duplicates the first in menu order wins.
MenuItem* findIn(const std::vector<std::unique_ptr<MenuItem>>& list, const QString& name, int index) {
    for (auto& it : list) {
        if (it->Name() == name && it->Index == index) return it.get();
        if (MenuItem* f = findIn(it->children(), name, index)) return f;
    }
    return nullptr;
}

void collect(const std::vector<std::unique_ptr<MenuItem>>& list, const QString& name, std::vector<MenuItem*>& out) {
    for (auto& it : list) {
        if (it->Name() == name) out.push_back(it.get());
        collect(it->children(), name, out);
    }
}
} // namespace

MenuBar::MenuBar(const QString& className) : class_(className) {}

MenuBar* MenuBar::shared(const QString& className, const std::function<void(MenuBar&)>& build) {
    auto& bars = sharedBars();
    auto it = bars.find(className);
    if (it != bars.end()) return it->second.get();
    auto* bar = new MenuBar(className);
    // Entered before build runs, so a call for the same name from within build finds this bar
    // instead of making a second. Later calls return it as it stands and ignore their build.
    bars.emplace(className, std::unique_ptr<MenuBar>(bar));
    if (build) build(*bar);
    return bar;
}

void MenuBar::resetAll() {
    // No window may keep showing or observing a bar that goes.
    for (Window* w : Window::openWindows())
        if (w->menuBar()) w->installMenuBar(nullptr);
    // Destroys the bars with their items: pointers got earlier from shared(), item() or items()
    // must not be used after this. The next shared() builds afresh.
    sharedBars().clear();
}

MenuItem* MenuBar::addMenu(const QString& name, const QString& caption) {
    menus_.emplace_back(new MenuItem(this, name, caption));
    notify(menus_.back().get());
    return menus_.back().get();
}

MenuItem* MenuBar::item(const QString& name, int index) const {
    if (MenuItem* f = findIn(menus_, name, index)) return f;
    // An item array's handler may be asked for by name alone: the lowest index then.
    if (index == -1) {
        auto all = items(name);
        if (!all.empty()) return all.front();
    }
    return nullptr;
}

// Gives the matches in menu order, whatever their index, and an empty list when there are none.
std::vector<MenuItem*> MenuBar::items(const QString& name) const {
    std::vector<MenuItem*> out;
    collect(menus_, name, out);
    return out;
}

// The number returned is the key for removeObserver(). The counter moves on with each call, so a
// removed observer's number is not handed out again here.
int MenuBar::addObserver(std::function<void(MenuItem*)> fn) {
    observers_.emplace_back(nextObserver_, std::move(fn));
    return nextObserver_++;
}

void MenuBar::removeObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void MenuBar::notify(MenuItem* item) {
    // Copy: an observer may remove itself.
    auto list = observers_;
    // The copy also fixes who is called: an observer added during this round waits for the next,
    // and one removed during it is still called if its turn had not come.
    for (auto& [id, fn] : list)
        if (fn) fn(item);
}

// "Cmd+X" -> "Ctrl+X", "Cmd+Shift+X" -> "Ctrl+Shift+X", "Option" -> "Alt".
QString toQtShortcut(const QString& cmd) {
    if (cmd.trimmed().isEmpty()) return {};
    QString s = cmd.trimmed();
    QStringList parts;
    // The key itself may be "+": split only on the plus signs that end a modifier.
    static const char* const mods[][2] = {{"Cmd", "Ctrl"},     {"Command", "Ctrl"}, {"Ctrl", "Ctrl"},
                                          {"Control", "Ctrl"}, {"Shift", "Shift"},  {"Option", "Alt"},
                                          {"Alt", "Alt"}};
    bool more = true;
    while (more) {
        more = false;
        for (auto& m : mods) {
            const QString prefix = QLatin1String(m[0]) + QLatin1Char('+');
            // Something must remain after the prefix to serve as the key. "Cmd+Shift++" loses
            // "Cmd+", then "Shift+", and the "+" left over is the key, giving "Ctrl+Shift++".
            if (s.size() > prefix.size() && s.startsWith(prefix, Qt::CaseInsensitive)) {
                parts << QLatin1String(m[1]);
                s = s.mid(prefix.size());
                more = true;
                break;
            }
        }
    }
    parts << s;
    return parts.join(QLatin1Char('+'));
}

} // namespace plat

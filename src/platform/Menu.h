#pragma once
// Menu bars as run-long models: one shared instance per menu-bar class, installed in every
// window of that class, so check marks, captions and enabled states outlive the window.
// Handlers are bound per window by item name; shortcuts ("Cmd+X" = Ctrl+X) act only while
// their window is in front and are taken before the window's KeyDown.
#include "Prop.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

class MenuBar;

class MenuItem {
public:
    MenuItem(MenuBar* bar, const QString& name, const QString& caption, int index = -1);
    const QString& Name() const { return name_; }
    int Index = -1;                        // -1 outside an item array
    QString Text() const { return text_; } // caption with "&"; "-" is a divider
    void setText(const QString& t);
    QString KeyboardShortcut() const { return shortcut_; } // "Cmd+X", "Cmd+[" or ""
    void setKeyboardShortcut(const QString& s);
    bool Checked() const { return checked_; }
    void setChecked(bool c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool AutoEnable = true; // enabled while the window has a handler for it
    bool isSeparator() const { return text_ == QLatin1String("-"); }

    MenuItem* add(const QString& name, const QString& caption, const QString& shortcut = {}, int index = -1);
    MenuItem* addSeparator(const QString& name, int index = -1);
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    MenuItem* parentItem() const { return parent_; }
    MenuBar* bar() const { return bar_; }
private:
    MenuBar* bar_;
    MenuItem* parent_ = nullptr;
    QString name_, text_, shortcut_;
    bool checked_ = false, enabled_ = true;
    std::vector<std::unique_ptr<MenuItem>> children_;
    void changed();
};

class MenuBar {
public:
    explicit MenuBar(const QString& className);
    // The one shared instance of a menu-bar class; `build` fills it on first use in the run.
    static MenuBar* shared(const QString& className, const std::function<void(MenuBar&)>& build);
    static void resetAll(); // tests: forget every shared menu bar

    const QString& className() const { return class_; }
    MenuItem* addMenu(const QString& name, const QString& caption); // a top-level title
    const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
    // Finds an item anywhere in the bar by name (and index for item arrays); nullptr if none.
    MenuItem* item(const QString& name, int index = -1) const;
    std::vector<MenuItem*> items(const QString& name) const; // every member of an item array

    // Observers (the Qt menu bars built from this model) are told of every change.
    int addObserver(std::function<void(MenuItem*)> fn);
    void removeObserver(int id);
    void notify(MenuItem* item);
private:
    QString class_;
    std::vector<std::unique_ptr<MenuItem>> menus_;
    std::vector<std::pair<int, std::function<void(MenuItem*)>>> observers_;
    int nextObserver_ = 1;
};

// Translates "Cmd+X" / "Cmd+Shift+X" into a Qt key sequence text ("Ctrl+X").
QString toQtShortcut(const QString& cmd);

} // namespace plat

#include "MenuBarKeys.h"
#include <QActionEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace plat {

namespace {

class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QMenuBar* bar, QWidget* surface) : QObject(bar), bar_(bar), surface_(surface) {
        for (QAction* a : bar->actions()) watchMenu(a);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == bar_) return barEvent(e);
        // A title's menu: Escape in a menu the mouse opened. The menu handles it first, as
        // ever: it closes and sets the bar walking its titles. Then the keys go back.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && byMouse_) {
            o->event(e);
            handBack();
            return true;
        }
        return false;
    }

private:
    QMenuBar* bar_;
    QWidget* surface_;
    bool byMouse_ = false;       // the menus were last opened with the mouse
    QPointer<QWidget> keysBack_; // the window's widget with the keys as the mouse opened them

    bool barEvent(QEvent* e) {
        switch (e->type()) {
        case QEvent::ActionAdded: watchMenu(static_cast<QActionEvent*>(e)->action()); return false;
        case QEvent::MouseButtonPress: {
            byMouse_ = true;
            QWidget* had = bar_->window()->focusWidget();
            keysBack_ = had && had != bar_ && had != bar_->window() ? had : surface_;
            return false;
        }
        case QEvent::Shortcut: byMouse_ = false; return false; // Alt and a title's letter
        case QEvent::KeyPress:
            // With a menu up the keys go to it; it passes on those it has no use for (Left and
            // Right to the next title, from a submenu too). The walk stays as it began.
            if (QApplication::activePopupWidget()) return false;
            if (bar_->activeAction()) { // the player walks the bar with the keys
                byMouse_ = false;
                return false;
            }
            // The bar kept the keyboard with no title lit: the key is the window's.
            surface_->setFocus();
            QCoreApplication::sendEvent(surface_, e);
            return true;
        default: return false;
        }
    }

    void watchMenu(QAction* a) {
        if (QMenu* m = QMenu::menuInAction(a)) m->installEventFilter(this);
    }

    // Leaving the bar ends its keyboard walk (QMenuBar::focusOutEvent) and unlights the title.
    void handBack() {
        byMouse_ = false;
        if (!bar_->hasFocus()) return; // the style keeps no keyboard walk
        QWidget* to = keysBack_ && keysBack_->isVisible() && keysBack_->isEnabled() ? keysBack_.data() : surface_;
        to->setFocus(Qt::MenuBarFocusReason);
    }
};

} // namespace

void installMenuBarKeys(QMenuBar* bar, QWidget* surface) { bar->installEventFilter(new MenuBarKeys(bar, surface)); }

} // namespace plat

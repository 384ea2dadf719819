#include "Keyboard.h"
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <set>

namespace plat {
namespace Keyboard {

namespace {
std::set<int> held_;
bool shift_ = false, control_ = false, option_ = false;
bool repeat_ = false;

// The held-key code of a Qt key, or -1 for keys nobody asks about.
int codeOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left: return Left;
    case Qt::Key_Right: return Right;
    case Qt::Key_Up: return Up;
    case Qt::Key_Down: return Down;
    case Qt::Key_Return: return Return;
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Space: return Space;
    default: return -1;
    }
}

void takeModifiers(const QKeyEvent* e) {
    const auto m = e->modifiers();
    shift_ = m & Qt::ShiftModifier;
    control_ = m & (Qt::ControlModifier | Qt::MetaModifier);
    option_ = m & Qt::AltModifier;
    // A lone modifier's own press or release is not yet in its event's modifiers.
    const bool down = e->type() == QEvent::KeyPress;
    switch (e->key()) {
    case Qt::Key_Shift: shift_ = down; break;
    case Qt::Key_Control:
    case Qt::Key_Meta: control_ = down; break;
    case Qt::Key_Alt: option_ = down; break;
    default: break;
    }
}

// Fed before any widget sees the key, so KeyDown handlers read the key as held.
class Tracker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) {
            // Seen again for each widget up the parent chain; taking it twice changes nothing.
            auto* e = static_cast<QKeyEvent*>(ev);
            takeModifiers(e);
            // A press tells its own; the last release of a held key ends the repeats.
            if (e->type() == QEvent::KeyPress) repeat_ = e->isAutoRepeat();
            else if (!e->isAutoRepeat()) repeat_ = false;
            const int code = codeOf(e);
            if (code >= 0) {
                if (e->type() == QEvent::KeyPress) held_.insert(code);
                else if (!e->isAutoRepeat()) held_.erase(code);
            }
        } else if (ev->type() == QEvent::ApplicationDeactivate) {
            clear();
        }
        return false;
    }
};
} // namespace

bool AsyncKeyDown(int code) { return held_.count(code) != 0; }
bool ShiftKey() { return shift_; }
bool ControlKey() { return control_; }
bool OptionKey() { return option_; }
bool AsyncShiftKey() { return shift_; }
bool AutoRepeat() { return repeat_; }

QString keyText(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    // Dead keys without an input method: their spacing character.
    case Qt::Key_Dead_Grave: return QStringLiteral("`");
    case Qt::Key_Dead_Tilde: return QStringLiteral("~");
    case Qt::Key_Dead_Circumflex: return QStringLiteral("^");
    case Qt::Key_Dead_Acute: return QStringLiteral("'");
    case Qt::Key_Dead_Diaeresis: return QStringLiteral("\"");
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return {};
    default: break;
    }
    QString t = e->text();
    if (!t.isEmpty()) return t;
    // With Ctrl held some platforms give no text: fall back to the key's own character.
    const int k = e->key();
    if (k >= 0x20 && k < 0x7F) {
        QChar c(k);
        return QString(e->modifiers() & Qt::ShiftModifier ? c.toUpper() : c.toLower());
    }
    return {};
}

void install() {
    static bool done = false;
    if (done || !QCoreApplication::instance()) return;
    done = true;
    QCoreApplication::instance()->installEventFilter(new Tracker(QCoreApplication::instance()));
}

void clear() {
    held_.clear();
    shift_ = control_ = option_ = false;
    repeat_ = false;
}

void setHeld(int code, bool down) {
    if (down) held_.insert(code);
    else held_.erase(code);
}

void setModifiers(bool shift, bool control, bool option) {
    shift_ = shift;
    control_ = control;
    option_ = option;
}

} // namespace Keyboard
} // namespace plat

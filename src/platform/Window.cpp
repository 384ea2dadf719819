#include "Window.h"
#include "Dispatch.h"
#include "Keyboard.h"
#include "MenuBarKeys.h"
#include "MsgBox.h"
#include "NativeControls.h"
#include "Surface.h"
#include "Timer.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace plat {

// ---------------------------------------------------------------- dispatch and deferred deletion

namespace {
int depth_ = 0;
bool flushPosted_ = false;
std::vector<Window*>& registry() {
    static std::vector<Window*> r;
    return r;
}
std::vector<Window*>& doomed() {
    static std::vector<Window*> d;
    return d;
}
std::function<void(Window*)>& modalResponder() {
    static std::function<void(Window*)> f;
    return f;
}
bool modalResponderRan_ = false;
// Windows whose controls appeared, vanished or moved while a handler ran: their enter and exit
// events follow once the handler has returned, never in the middle of it.
std::vector<Window*>& pendingHover() {
    static std::vector<Window*> p;
    return p;
}
bool hoverRunning_ = false;
int showings_ = 0; // Show calls so far: which shown window is the newest
// The window of ours the keyboard was last given to, by the program or by the player.
Window* active_ = nullptr;
// Where the player left the last window of each class this run: the top-left of its frame, and
// where its content lay inside the frame. Of a window that stands in for another, only a place
// the player gave it: one the program gave it would keep it away from the window it follows.
struct Place {
    QPoint frame, inset;
};
std::map<std::type_index, Place>& lastPlaces() {
    static std::map<std::type_index, Place> m;
    return m;
}

void postFlush() {
    if (flushPosted_ || doomed().empty() || !QCoreApplication::instance()) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            flushPosted_ = false;
            flushClosedWindows();
        },
        Qt::QueuedConnection);
}
} // namespace

Dispatch::Dispatch() { ++depth_; }
Dispatch::~Dispatch() {
    if (--depth_ != 0) return;
    if (!hoverRunning_ && !pendingHover().empty()) {
        hoverRunning_ = true;
        while (!pendingHover().empty()) {
            Window* w = pendingHover().front();
            pendingHover().erase(pendingHover().begin());
            w->recheckHover();
        }
        hoverRunning_ = false;
    }
    postFlush();
}
int Dispatch::depth() { return depth_; }

void flushClosedWindows() {
    if (depth_ > 0) return;
    while (!doomed().empty()) {
        auto list = std::exchange(doomed(), {});
        for (Window* w : list) delete w;
    }
}

// ---------------------------------------------------------------- Qt widgets of a window

namespace {
// What the window manager puts around a window, as it framed a window of ours last: a window not
// yet mapped has no frame in Qt, so its frame is taken to be like the others'.
QMargins& framesSeen() {
    static QMargins m;
    return m;
}
QMargins ownFrame(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}
void noteFrame(const QWidget* w) {
    if (w->isVisible() && !(w->windowFlags() & Qt::FramelessWindowHint))
        if (const QMargins m = ownFrame(w); !m.isNull()) framesSeen() = m;
}
} // namespace

struct WindowPrivate {
    std::unordered_map<MenuItem*, QAction*> actions;
    QEventLoop* loop = nullptr;
    int lastX = INT_MIN, lastY = INT_MIN; // the pointer, while it is over the surface
    bool hoverBusy = false;
    bool activateWhenExposed = false; // asked for the keyboard before the window was mapped
    bool watchingExposure = false;
};

class TopWidget : public QWidget {
public:
    explicit TopWidget(Window* w) : win_(w) {}
    Window* win_;
protected:
    void closeEvent(QCloseEvent* e) override {
        // No close box: a close request goes to the window's own way out.
        e->ignore();
        if (win_ && !win_->isClosed()) {
            Dispatch d;
            win_->Event_CloseRequest();
        }
    }
    bool focusNextPrevChild(bool) override { return false; } // Tab reaches KeyDown
    void moveEvent(QMoveEvent* e) override {
        noteFrame(this); // framed as it is mapped, and moved again by the window manager
        QWidget::moveEvent(e);
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
            Keyboard::clear();
            if (win_ && !win_->isClosed()) win_->dropPress();
        }
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && win_ && win_->Visible()) {
            noteFrame(this);
            win_->activated();
        }
        QWidget::changeEvent(e);
    }
};

namespace {
// Runs a function each time a native window is exposed (mapped and shown on the screen).
class ExposureWatch : public QObject {
public:
    ExposureWatch(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) fn_();
        return false;
    }
private:
    std::function<void()> fn_;
};

// Refreshes a window's menus just before Qt matches a shortcut, so enabled states are current.
class ShortcutRefresher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && o->isWidgetType()) {
            if (auto* top = dynamic_cast<TopWidget*>(static_cast<QWidget*>(o)->window()))
                if (top->win_ && !top->win_->isClosed()) top->win_->refreshMenus();
        }
        return false;
    }
};

void installShortcutRefresher() {
    static bool done = false;
    if (done || !QCoreApplication::instance()) return;
    done = true;
    QCoreApplication::instance()->installEventFilter(new ShortcutRefresher(QCoreApplication::instance()));
}
} // namespace

Surface::Surface(Window* w, QWidget* parent) : QWidget(parent), win_(w) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* e) {
    if (!win_) return;
    QPainter p(this);
    const QRect dirty = e->rect();
    p.fillRect(dirty, win_->HasBackColor ? win_->BackColor : palette().color(QPalette::Window));
    for (Control* c : win_->controls()) {
        if (!c->isPainted() || !c->Visible) continue;
        if (!dirty.intersects(QRect(c->Left, c->Top, std::max(1, c->Width.get()), std::max(1, c->Height.get()))))
            continue;
        p.save();
        c->paint(p);
        p.restore();
    }
}

void Surface::mousePressEvent(QMouseEvent* e) {
    if (win_ && e->button() == Qt::LeftButton)
        win_->mousePress(e->position().toPoint().x(), e->position().toPoint().y());
}
void Surface::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }
void Surface::mouseMoveEvent(QMouseEvent* e) {
    if (win_) win_->mouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}
void Surface::mouseReleaseEvent(QMouseEvent* e) {
    if (win_ && e->button() == Qt::LeftButton)
        win_->mouseRelease(e->position().toPoint().x(), e->position().toPoint().y());
}
void Surface::leaveEvent(QEvent*) {
    if (win_) win_->pointerLeft();
}

void Surface::keyPressEvent(QKeyEvent* e) {
    const QString key = Keyboard::keyText(e);
    if (!win_ || key.isEmpty()) {
        e->ignore();
        return;
    }
    win_->keyDown(key);
    e->accept();
}

// ---------------------------------------------------------------- Window

Window::Window() : d_(std::make_unique<WindowPrivate>()) {
    Keyboard::install();
    installShortcutRefresher();
    auto* top = new TopWidget(this);
    top_ = top;
    auto* lay = new QVBoxLayout(top_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    qbar_ = new QMenuBar(top_);
    qbar_->setNativeMenuBar(false);
    qbar_->hide();
    lay->setMenuBar(qbar_);
    surface_ = new Surface(this, top_);
    surface_->setFixedSize(100, 100);
    lay->addWidget(surface_);
    installMenuBarKeys(qbar_, surface_);
}

Window::~Window() {
    tearingDown_ = true;
    setPointerHidden(false);
    std::erase(registry(), this);
    std::erase(pendingHover(), this);
    std::erase(doomed(), this);
    for (Window* w : registry())
        if (w->cameOver_ == this) w->cameOver_ = nullptr;
    if (active_ == this) active_ = nullptr;
    if (menu_ && menuObserver_) menu_->removeObserver(menuObserver_);
    auto list = controls_;
    for (auto it = list.rbegin(); it != list.rend(); ++it) delete *it;
    controls_.clear();
    if (auto* top = static_cast<TopWidget*>(top_)) top->win_ = nullptr;
    surface_->detach();
    delete top_;
}

Window* Window::find(std::type_index t) {
    for (auto* w : registry())
        if (w->type_ == t && !w->closed_) return w;
    return nullptr;
}

std::vector<Window*> Window::openWindows() { return registry(); }

void Window::forgetPlaces() { lastPlaces().clear(); }

void Window::registerAs(std::type_index t) {
    type_ = t;
    registry().push_back(this);
}

void Window::construct() {
    Dispatch d;
    Layout();
    switch (frame) {
    case Frame::Document:
        top_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             (MinimizeButton ? Qt::WindowMinimizeButtonHint : Qt::WindowType(0)));
        break;
    case Frame::MovableModal:
    case Frame::Modal:
        top_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        top_->setWindowModality(Qt::ApplicationModal);
        break;
    case Frame::PlainBox: top_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint); break;
    }
    qbar_->setVisible(MenuBarVisible && menu_ && !menu_->menus().empty());
    applyKeyRule();
    opening_ = true;
    CreateControls();
    if (closed_) return;
    // Designs may have been applied quietly: bring every native widget to its control.
    for (Control* c : controls_) c->geometryChanged(), c->visibilityChanged();
    AddMenuHandlers();
    if (designedVisible && !closed_) Show();
    if (!closed_) Event_Open();
    opening_ = false;
    // The open event has shown and hidden what it needs (and may have focused a field).
    if (!closed_ && top_->isVisible()) settleFocus();
}

QString Window::Title() const { return top_->windowTitle(); }
void Window::setTitle(const QString& t) { top_->setWindowTitle(t); }
int Window::Left() const { return top_->x(); }
int Window::Top() const { return top_->y(); }
int Window::Width() const { return surface_->width(); }
int Window::Height() const { return surface_->height(); }
void Window::setLeft(int x) {
    placedByCode_ = true;
    top_->move(x, top_->y());
}
void Window::setTop(int y) {
    placedByCode_ = true;
    top_->move(top_->x(), y);
}
void Window::setSize(int w, int h) {
    surface_->setFixedSize(std::max(1, w), std::max(1, h));
    top_->adjustSize();
}
void Window::applyBackColor() { surface_->update(); }
void Window::setBackColor(const QColor& c) {
    HasBackColor = true;
    BackColor = c;
    applyBackColor();
}

namespace {
// What a window manager adds around a window: the window's own frame once it has been framed,
// else the frame it gave a window of ours (the frame of a window not yet mapped is not known
// until it is). A frameless window has none.
QMargins margins(const QWidget* top) {
    if (top->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const QMargins m = ownFrame(top); !m.isNull()) return m;
    for (const QWidget* w : QApplication::topLevelWidgets()) noteFrame(w);
    return framesSeen();
}

// The whole frame of a top-level window, title bar included, where it stands or is to stand.
QRect wholeFrame(const QWidget* top) {
    if (top->frameGeometry() != top->geometry()) return top->frameGeometry();
    // Not framed yet: its place is that of the frame to come.
    return QRect(top->pos(), top->size().grownBy(margins(top)));
}

// Moves a top-level window so that its whole frame has this top-left corner, kept whole on
// the screen's free area; gives the corner it was given.
QPoint moveFrame(QWidget* top, QPoint at, const QScreen* screen) {
    const QSize size = wholeFrame(top).size();
    if (screen) {
        const QRect a = screen->availableGeometry();
        at.setX(std::clamp(at.x(), a.left(), std::max(a.left(), a.left() + a.width() - size.width())));
        at.setY(std::clamp(at.y(), a.top(), std::max(a.top(), a.top() + a.height() - size.height())));
    }
    if (top->isVisible() && top->frameGeometry() == top->geometry()) {
        // Being shown and not framed yet (a message box places itself as it shows, once its
        // size is known): Qt now takes any place for the content's.
        const QMargins m = margins(top);
        top->move(at + QPoint(m.left(), m.top()));
        return at;
    }
    // Before it shows, the native window is told where its frame goes: Qt would take the place
    // for the content's, or skip a move to where it thinks the window already is.
    top->move(at);
    if (QWindow* h = top->windowHandle()) h->setFramePosition(at);
    return at;
}
} // namespace

void Window::centerOnScreen() {
    placedByCode_ = true;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    top_->adjustSize();
    top_->winId();
    const QRect avail = s->availableGeometry();
    const QSize sz = wholeFrame(top_).size();
    moveFrame(top_, {avail.x() + (avail.width() - sz.width()) / 2, avail.y() + (avail.height() - sz.height()) / 2}, s);
}

Window* Window::front(const Window* except) {
    auto usable = [except](const Window* w) { return w != except && !w->closed_ && w->top_->isVisible(); };
    // The one last given the keyboard is fresher than what Qt knows: a window that opens has
    // asked for the keyboard before the window manager has given it.
    if (active_ && usable(active_)) return active_;
    if (const QWidget* modal = QApplication::activeModalWidget())
        for (Window* w : registry())
            if (w->top_ == modal && usable(w)) return w;
    Window* newest = nullptr;
    for (Window* w : registry())
        if (usable(w) && (!newest || w->shownAt_ > newest->shownAt_)) newest = w;
    return newest;
}

QPoint Window::placeOver(QWidget* other) const {
    other->adjustSize();
    other->winId(); // the native window knows what it knows of its frame
    const QRect o = wholeFrame(top_);
    const QSize sz = wholeFrame(other).size();
    return moveFrame(other, {o.x() + (o.width() - sz.width()) / 2, o.y() + (o.height() - sz.height()) / 2},
                     top_->screen());
}

void Window::placeOverOwner() {
    if (const Window* owner = front(this)) owner->placeOver(top_);
}

bool Window::placedAsDialog() const { return frame != Frame::Document || inModal_; }

void Window::rememberPlace() {
    if (!top_->isVisible() || placedAsDialog() || type_ == std::type_index(typeid(void))) return;
    if (standsIn && !movedByPlayer()) return;
    lastPlaces()[type_] = {top_->pos(), top_->geometry().topLeft() - top_->pos()};
}

// The frame no longer stands where Show put it: the window manager moved it, as the player
// asked, or a test did. A window not framed yet has not been seen, so not moved either.
bool Window::movedByPlayer() const {
    const bool framed = (top_->windowFlags() & Qt::FramelessWindowHint) || top_->frameGeometry() != top_->geometry();
    return framed && givenPlace_ && top_->pos() != *givenPlace_;
}

void Window::Show() {
    if (closed_) return;
    if (!top_->isVisible() && !placedByCode_) {
        givenPlace_.reset();
        const auto last = lastPlaces().find(type_);
        if (placedAsDialog()) {
            if (!shownOnce_) placeOverOwner();
        } else if (last != lastPlaces().end()) {
            // Placed by the program, the window is mapped there, not where the window manager
            // would put a new window.
            const Place& to = last->second;
            givenPlace_ = to.frame;
            top_->winId(); // the native window knows what it knows of its frame
            const QPoint inset = top_->geometry().topLeft() - top_->pos();
            if (inset == to.inset) {
                // Qt skips a move to where it thinks the window still is, which would leave the
                // place to the window manager: the window is told as well.
                top_->move(to.frame);
                if (QWindow* h = top_->windowHandle()) h->setFramePosition(to.frame);
            } else {
                // Not framed yet (built again): its content goes where the last one's was.
                top_->move(to.frame + to.inset - inset);
            }
        } else if (!shownOnce_ || standsIn) {
            // The first of its class, or one that stands in, shown in place of a window of ours
            // (a game switched to, the benchmarks or statistics the game gives way to): it opens
            // over that one.
            if (const Window* replaced = front(this); replaced && !replaced->placedAsDialog())
                givenPlace_ = replaced->placeOver(top_);
            if (opening_) builtPlace_ = top_->pos();
        }
    }
    shownOnce_ = true;
    shownAt_ = ++showings_;
    if (!top_->isVisible()) cameOver_ = front(this);
    // A modal frame takes the mouse from every other window.
    if (top_->windowModality() == Qt::ApplicationModal) dropPresses(this);
    // Shown while a modal window is up (a progress box over a modal statistics window), a
    // window stays in front of it instead of being stacked behind.
    if (top_->windowModality() == Qt::NonModal) {
        QWidget* modal = QApplication::activeModalWidget();
        top_->winId();
        if (QWindow* h = top_->windowHandle())
            h->setTransientParent(modal && modal != top_ ? modal->windowHandle() : nullptr);
    }
    top_->show();
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise) top_->raise();
    activate();
    settleFocus();
}

Window* Window::active() { return active_; }

void Window::activate() {
    active_ = this;
    // Asked before the window manager has mapped the window, Qt would ask again once it is,
    // even when it has been hidden meanwhile (a progress box shown for a moment), and the
    // keyboard would go to a window that is gone: the request waits for the window here.
    top_->winId();
    QWindow* h = top_->windowHandle();
    if (!h || h->isExposed()) {
        d_->activateWhenExposed = false;
        top_->activateWindow();
        return;
    }
    d_->activateWhenExposed = true;
    if (d_->watchingExposure) return;
    d_->watchingExposure = true;
    h->installEventFilter(new ExposureWatch(h, [this] {
        if (!d_->activateWhenExposed || closed_ || !top_->isVisible()) return;
        d_->activateWhenExposed = false;
        if (active_ == this) top_->activateWindow();
    }));
}

void Window::activated() { active_ = this; }

// A window that had the keyboard gives it back as it goes to the window it was shown over (a
// progress box to its statistics window), else to the one in front: a window manager may leave
// it nowhere, or with the window that went.
void Window::handBackKeys() {
    if (active_ != this) return;
    active_ = nullptr;
    Window* to = cameOver_ && !cameOver_->closed_ && cameOver_->top_->isVisible() ? cameOver_ : front(this);
    if (to) to->activate();
}

void Window::setModalResponder(std::function<void(Window*)> fn) {
    // A responder put aside before any modal wait ran it held checks that never ran.
    if (modalResponder() && !modalResponderRan_) reportUnanswered(QStringLiteral("modal responder set and never run"));
    modalResponder() = std::move(fn);
    modalResponderRan_ = false;
}

void Window::ShowModal() {
    if (closed_) return;
    Dispatch d; // the window outlives the wait
    // Shown by its build where the window manager puts windows and not moved since, the window
    // opens as a dialog does.
    const bool placeAsDialog = builtPlace_ && !placedByCode_ && top_->pos() == *builtPlace_;
    builtPlace_.reset();
    inModal_ = true;
    applyKeyRule(); // a modal window now: its controls take the focus
    dropPresses(this);
    if (testMode()) {
        if (placeAsDialog) placeOverOwner();
        Show();
        if (auto fn = modalResponder()) {
            modalResponderRan_ = true;
            fn(this);
        } else reportUnanswered(QStringLiteral("modal window \"%1\" with no responder").arg(Title()));
        if (!closed_) {
            reportUnanswered(QStringLiteral("modal window \"%1\" left open").arg(Title()));
            Close();
        }
        inModal_ = false;
        return;
    }
    if (top_->windowModality() != Qt::ApplicationModal) {
        const bool shown = top_->isVisible();
        if (shown) top_->hide(); // modality changes only while hidden
        top_->setWindowModality(Qt::ApplicationModal);
    }
    if (placeAsDialog) {
        if (top_->isVisible()) top_->hide(); // moved while hidden: it shows only in its place
        placeOverOwner();
    }
    Show();
    QEventLoop loop;
    d_->loop = &loop;
    if (!closed_) loop.exec();
    d_->loop = nullptr;
    inModal_ = false;
}

void Window::Hide() {
    if (closed_) return;
    d_->activateWhenExposed = false;
    dropPress();
    rememberPlace();
    top_->hide();
    pointerLeft();
    handBackKeys();
}

void Window::Close() {
    if (closed_ || closing_) return;
    closing_ = true;
    Dispatch d;
    Event_Close(); // the accessor still finds this window here
    closed_ = true;
    for (Control* c : std::vector<Control*>(controls_)) c->windowClosing();
    if (d_->loop) d_->loop->quit();
    if (menu_ && menuObserver_) menu_->removeObserver(menuObserver_);
    menuObserver_ = 0;
    setPointerHidden(false);
    pressed_ = hovered_ = nullptr;
    rememberPlace();
    top_->hide();
    std::erase(registry(), this);
    doomed().push_back(this);
    handBackKeys();
}

bool Window::Visible() const { return !closed_ && top_->isVisible(); }

void Window::SetFocus() {
    if (closed_) return;
    activate();
    surface_->setFocus();
}

namespace {
// Out of the task bar and above the other windows; the keyboard stays where it is.
void lift(QWidget* top) {
    if (top->isMinimized()) top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    top->raise();
}
} // namespace

Window* Window::belongsTo() const {
    if (!placedAsDialog() || !cameOver_ || cameOver_->closed_ || !cameOver_->top_->isVisible()) return nullptr;
    return cameOver_;
}

Window* Window::ofTop(const QWidget* top) {
    for (Window* w : registry())
        if (w->top_ == top && !w->closed_) return w;
    return nullptr;
}

// The window it belongs to first, and that one's before it: a minimised game window under its
// About box comes back, and the box stays above it.
void Window::liftWithOwners() {
    std::vector<Window*> chain;
    for (Window* w = this; w && std::find(chain.begin(), chain.end(), w) == chain.end(); w = w->belongsTo())
        chain.push_back(w);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) lift((*it)->top_);
}

void Window::bringForward() {
    if (closed_ || !top_->isVisible()) return;
    liftWithOwners();
    // Given the keyboard once the window manager has it on screen again.
    activate();
}

void Window::bringFrontForward() {
    Dispatch d;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !ofTop(modal)) {
        // A box of the toolkit's own, over the window of ours it was given.
        QWidget* parent = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
        if (Window* over = parent ? ofTop(parent) : nullptr; over && parent->isVisible()) over->liftWithOwners();
        lift(modal);
        modal->activateWindow();
        return;
    }
    if (Window* w = front()) w->bringForward();
}

void Window::Refresh() { surface_->repaint(); }
void Window::update() {
    if (!tearingDown_) surface_->update();
}

// ---- controls

void Window::adopt(Control* c) {
    c->order_ = nextOrder_++;
    controls_.push_back(c);
}

void Window::bringToFront(Control* c) {
    if (tearingDown_ || std::find(controls_.begin(), controls_.end(), c) == controls_.end()) return;
    std::erase(controls_, c);
    adopt(c);
    // Native controls are widgets on the surface: their own order follows the list's.
    if (auto* n = dynamic_cast<NativeControl*>(c); n && n->widget()) n->widget()->raise();
    std::vector<Control*> children = c->children_;
    std::sort(children.begin(), children.end(),
              [](const Control* a, const Control* b) { return a->order_ < b->order_; });
    for (Control* child : children) bringToFront(child);
    if (c->Visible) c->Refresh();
    recheckHover();
}

void Window::forget(Control* c) {
    if (pressed_ == c) pressed_ = nullptr;
    if (hovered_ == c) hovered_ = nullptr;
    if (openFocus_ && static_cast<Control*>(openFocus_) == c) openFocus_ = nullptr;
    if (tearingDown_) return;
    std::erase(controls_, c);
}

Control* Window::controlByName(const QString& name, int index) const {
    for (Control* c : controls_)
        if (c->Index == index && c->Name() == name) return c;
    return nullptr;
}

// ---- menus

void Window::installMenuBar(MenuBar* bar) {
    if (menu_ && menuObserver_) menu_->removeObserver(menuObserver_);
    menu_ = bar;
    menuObserver_ = 0;
    if (bar) menuObserver_ = bar->addObserver([this](MenuItem* it) { syncMenuItem(it); });
    rebuildQtMenu();
}

void Window::rebuildQtMenu() {
    qbar_->clear();
    d_->actions.clear();
    if (!menu_) {
        qbar_->hide();
        return;
    }
    std::function<void(QMenu*, MenuItem*)> fill = [&](QMenu* m, MenuItem* parent) {
        for (auto& up : parent->children()) {
            MenuItem* it = up.get();
            if (it->isSeparator()) {
                d_->actions[it] = m->addSeparator();
            } else if (!it->children().empty()) {
                QMenu* sub = m->addMenu(it->Text());
                QObject::connect(sub, &QMenu::aboutToShow, sub, [this] { refreshMenus(); });
                d_->actions[it] = sub->menuAction();
                fill(sub, it);
            } else {
                QAction* a = m->addAction(it->Text());
                a->setShortcutContext(Qt::WindowShortcut);
                QObject::connect(a, &QAction::triggered, a, [this, it, a] {
                    a->setChecked(it->Checked()); // check marks change only from code
                    triggerMenu(it->Name(), it->Index);
                });
                d_->actions[it] = a;
            }
            syncMenuItem(it);
        }
    };
    for (auto& up : menu_->menus()) {
        MenuItem* title = up.get();
        QMenu* m = qbar_->addMenu(title->Text());
        QObject::connect(m, &QMenu::aboutToShow, m, [this] { refreshMenus(); });
        d_->actions[title] = m->menuAction();
        fill(m, title);
        syncMenuItem(title);
    }
    if (!closed_ && top_->isVisible()) qbar_->setVisible(MenuBarVisible && !menu_->menus().empty());
}

void Window::syncMenuItem(MenuItem* item) {
    auto found = d_->actions.find(item);
    if (found == d_->actions.end()) {
        rebuildQtMenu();
        return;
    } // an item added later
    QAction* a = found->second;
    if (!item->isSeparator()) a->setText(item->Text());
    a->setEnabled(item->Enabled());
    if (!item->isSeparator() && item->children().empty() && item->parentItem()) {
        a->setCheckable(item->Checked());
        a->setChecked(item->Checked());
        a->setShortcut(QKeySequence(toQtShortcut(item->KeyboardShortcut())));
    }
}

void Window::AddMenuHandler(const QString& item, std::function<bool()> fn) {
    handlers_[item] = [fn = std::move(fn)](int) { return fn ? fn() : false; };
}

void Window::AddMenuHandler(const QString& item, std::function<bool(int index)> fn) { handlers_[item] = std::move(fn); }

bool Window::hasMenuHandler(const QString& item) const { return handlers_.count(item) != 0; }

void Window::refreshMenus() {
    if (closed_ || !menu_) return;
    Dispatch d;
    std::function<void(MenuItem*)> walk = [&](MenuItem* it) {
        for (auto& ch : it->children()) {
            if (ch->children().empty() && !ch->isSeparator() && ch->AutoEnable)
                ch->setEnabled(hasMenuHandler(ch->Name()));
            walk(ch.get());
        }
    };
    for (auto& m : menu_->menus()) walk(m.get());
    Event_EnableMenuItems();
}

bool Window::triggerMenu(const QString& item, int index) {
    if (closed_) return false;
    Dispatch d;
    refreshMenus();
    if (closed_) return false;
    if (menu_) {
        if (MenuItem* it = menu_->item(item, index)) {
            for (MenuItem* p = it; p; p = p->parentItem())
                if (!p->Enabled()) return false;
        }
    }
    auto h = handlers_.find(item);
    if (h == handlers_.end() || !h->second) return false;
    auto fn = h->second; // the handler may replace itself or close the window
    return fn(index);
}

// ---- keyboard

namespace {
const QString kTab(QChar(9));
} // namespace

bool Window::keysToControls() const {
    return frame == Frame::MovableModal || frame == Frame::Modal || inModal_ || !readsKeys_;
}

void Window::applyKeyRule() {
    // Where controls take the focus a click on the window's background leaves it where it is;
    // in a game window the surface takes it back from a text field.
    surface_->setFocusPolicy(keysToControls() ? Qt::TabFocus : Qt::StrongFocus);
    for (Control* c : controls_)
        if (auto* n = dynamic_cast<NativeControl*>(c)) n->applyFocusPolicy();
}

std::vector<NativeControl*> Window::tabOrder() const {
    std::vector<NativeControl*> order;
    for (Control* c : controls_) {
        auto* n = dynamic_cast<NativeControl*>(c);
        if (n && n->canTakeFocus()) order.push_back(n);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const NativeControl* a, const NativeControl* b) { return a->TabIndex < b->TabIndex; });
    return order;
}

NativeControl* Window::focusedControl() const {
    QWidget* fw = top_->focusWidget();
    if (!fw || fw == surface_) return nullptr;
    for (Control* c : controls_) {
        auto* n = dynamic_cast<NativeControl*>(c);
        if (n && n->widget() && (n->widget() == fw || n->widget()->isAncestorOf(fw))) return n;
    }
    return nullptr;
}

bool Window::focusNext(bool forward) {
    const auto order = tabOrder();
    if (order.empty()) return false;
    const auto at = std::find(order.begin(), order.end(), focusedControl());
    const int n = int(order.size());
    int i = forward ? 0 : n - 1;
    if (at != order.end()) i = (int(at - order.begin()) + (forward ? 1 : n - 1)) % n;
    // Moved by the keyboard: the control shows the style's focus frame.
    top_->setAttribute(Qt::WA_KeyboardFocusChange);
    order[size_t(i)]->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Window::settleFocus() {
    if (opening_ || closed_) return;
    if (keysToControls()) {
        // The first time, the control the open event focused, else the first in tab order
        // (whatever Qt chose as the window appeared); later, the focused control keeps it.
        NativeControl* keep = focusSettled_ ? focusedControl() : openFocus_;
        focusSettled_ = true;
        if (!keep || !keep->canTakeFocus()) {
            const auto order = tabOrder();
            keep = order.empty() ? nullptr : order.front();
        }
        if (!keep) {
            surface_->setFocus();
            return;
        }
        top_->setAttribute(Qt::WA_KeyboardFocusChange);
        if (keep != focusedControl()) keep->widget()->setFocus(Qt::TabFocusReason);
        return;
    }
    // Keys go to the window itself unless a field already holds the focus: activation may come
    // later, so ask the window, not the application.
    QWidget* own = top_->focusWidget();
    if (!own || own == top_ || own == qbar_) surface_->setFocus();
}

void Window::focusLost(NativeControl* c) {
    if (closed_ || tearingDown_ || opening_) return; // the open event's end settles it
    if (keysToControls()) {
        // The next control in tab order after the one that went.
        const auto order = tabOrder();
        for (NativeControl* n : order)
            if (n->TabIndex > c->TabIndex || (n->TabIndex == c->TabIndex && n->creationOrder() > c->creationOrder())) {
                n->widget()->setFocus(Qt::TabFocusReason);
                return;
            }
        if (!order.empty()) {
            order.front()->widget()->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    surface_->setFocus();
}

bool Window::ordinaryKey(const QString& key) {
    if (key == QLatin1String("\r") || key == QString(QChar(3))) {
        if (PushButton* b = defaultButton()) {
            b->Push();
            return true;
        }
    } else if (key == QString(QChar(27))) {
        if (PushButton* b = cancelButton()) {
            b->Push();
            return true;
        }
    }
    return false;
}

bool Window::keyDown(const QString& key) {
    if (closed_ || key.isEmpty()) return false;
    Dispatch d;
    bool handled = Event_KeyDown(key);
    if (handled || closed_) return handled;
    if (key == kTab && keysToControls()) return focusNext(!Keyboard::ShiftKey());
    return ordinaryKey(key);
}

bool Window::controlKeyPress(NativeControl* c, QKeyEvent* e) {
    const QString key = Keyboard::keyText(e);
    if (closed_ || key.isEmpty()) return false; // a lone modifier: the widget's own
    Dispatch d;
    if (!Event_KeyDown(key) && !closed_) {
        if (key == kTab) {
            focusNext(e->key() != Qt::Key_Backtab && !(e->modifiers() & Qt::ShiftModifier));
        } else {
            // The control's own keys. The event goes to the widget here, past this filter, so
            // that what it leaves is handled once, below.
            e->accept();
            static_cast<QObject*>(c->widget())->event(e);
            if (!e->isAccepted() && !closed_) ordinaryKey(key);
        }
    }
    e->accept(); // an ignored key would go on to the surface: a second key
    return true;
}

// ---- mouse

namespace {
bool usable(const Control* c) { return c->isPainted() && c->Visible && c->Enabled; }
} // namespace

void Window::mousePress(int x, int y) {
    if (closed_) return;
    Dispatch d;
    if (pressed_) return; // one press at a time
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (!usable(c) || !c->MouseDown || !c->contains(x, y)) continue;
        auto fn = c->MouseDown;
        const bool took = fn(x - c->Left, y - c->Top);
        if (took && !closed_ && std::find(controls_.begin(), controls_.end(), c) != controls_.end()) pressed_ = c;
        break;
    }
    if (!closed_) updateHover(x, y);
}

void Window::mouseMove(int x, int y) {
    if (closed_) return;
    Dispatch d;
    if (pressed_ && pressed_->MouseDrag) {
        Control* c = pressed_;
        auto fn = c->MouseDrag;
        fn(x - c->Left, y - c->Top);
    }
    if (!closed_) updateHover(x, y);
}

void Window::mouseRelease(int x, int y) {
    if (closed_) return;
    Dispatch d;
    if (Control* c = std::exchange(pressed_, nullptr)) {
        if (c->MouseUp) {
            auto fn = c->MouseUp;
            fn(x - c->Left, y - c->Top);
        }
    }
    if (!closed_) updateHover(x, y);
}

void Window::dropPress() {
    if (!pressed_ || !pressed_->PressLost) return;
    Dispatch d;
    Control* c = std::exchange(pressed_, nullptr);
    auto fn = c->PressLost;
    fn();
}

void Window::dropPresses(const Window* except) {
    for (Window* w : openWindows())
        if (w != except && !w->isClosed()) w->dropPress();
}

void Window::updateHover(int x, int y) {
    d_->lastX = x;
    d_->lastY = y;
    if (d_->hoverBusy) return;
    d_->hoverBusy = true;
    Dispatch d;
    // Enter and exit handlers may show or hide controls: settle until nothing changes.
    for (int round = 0; round < 4 && !closed_; ++round) {
        Control* target = nullptr;
        if (d_->lastX != INT_MIN) {
            for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
                Control* c = *it;
                if (!usable(c) || !c->contains(d_->lastX, d_->lastY)) continue;
                if (c->MouseEnter || c->MouseExit) {
                    target = c;
                    break;
                }
            }
        }
        if (target == hovered_) break;
        Control* old = std::exchange(hovered_, target);
        if (old && old->MouseExit) {
            auto fn = old->MouseExit;
            fn();
        }
        if (closed_) break;
        if (target && hovered_ == target && target->MouseEnter) {
            auto fn = target->MouseEnter;
            fn();
        }
    }
    // The cursor of the topmost control under the pointer, as the handlers above left it.
    Control* under = nullptr;
    if (!closed_ && d_->lastX != INT_MIN) {
        for (auto it = controls_.rbegin(); it != controls_.rend() && !under; ++it)
            if (usable(*it) && (*it)->contains(d_->lastX, d_->lastY)) under = *it;
    }
    if (!closed_) surface_->setCursor(under && under->MouseCursor == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    d_->hoverBusy = false;
}

void Window::recheckHover() {
    if (closed_ || tearingDown_ || d_->lastX == INT_MIN) return;
    if (Dispatch::depth() > 0) {
        if (std::find(pendingHover().begin(), pendingHover().end(), this) == pendingHover().end())
            pendingHover().push_back(this);
        return;
    }
    updateHover(d_->lastX, d_->lastY);
}

void Window::pointerLeft() {
    if (pressed_) return; // the press keeps the pointer's place until its release
    d_->lastX = d_->lastY = INT_MIN;
    if (!closed_) updateHover(INT_MIN, INT_MIN);
}

void Window::setPointerHidden(bool hidden) {
    if (hidden == pointerHidden_ || (hidden && closed_)) return;
    pointerHidden_ = hidden;
    if (hidden) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else QGuiApplication::restoreOverrideCursor();
}

QWidget* Window::widget() const { return top_; }

QImage Window::grab() {
    top_->ensurePolished();
    return surface_->grab().toImage();
}

PushButton* Window::defaultButton() const {
    for (Control* c : controls_)
        if (c->kind() == Kind::PushButton && c->Visible && c->Enabled && static_cast<PushButton*>(c)->Default)
            return static_cast<PushButton*>(c);
    return nullptr;
}

PushButton* Window::cancelButton() const {
    for (Control* c : controls_)
        if (c->kind() == Kind::PushButton && c->Visible && c->Enabled && static_cast<PushButton*>(c)->Cancel)
            return static_cast<PushButton*>(c);
    return nullptr;
}

} // namespace plat

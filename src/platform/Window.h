#pragma once
// Top-level windows reached by class: `frmX::instance()` finds the open window of the class or
// builds one. Building runs Layout, CreateControls and AddMenuHandlers once, in this order, then
// shows the window when its design says Visible and raises Event_Open; inside Open the accessor
// already returns the half-built window. Close raises Event_Close (during which the accessor
// still returns this window), then stops the window's timers,
// ends its notes and destroys it later; the next instance() builds a fresh one. Close is safe
// from the window's own handlers and timers. "Later" is once no handler runs: from the event
// loop in the program, at the start of the next Clock::advance/runUntilIdle in tests, so a
// test may still read a window that closed during the last advance.
#include "Control.h"
#include "ControlArray.h"
#include "Menu.h"
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class QKeyEvent;
class QMenuBar;

namespace plat {

class Surface;
class PushButton;
class NativeControl;

enum class Frame { Document = 0, MovableModal = 1, Modal = 2, PlainBox = 3 };

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- class registry
    template <class W>
    static W* instance() {
        if (auto* w = find(typeid(W))) return static_cast<W*>(w);
        W* w = new W();
        w->registerAs(typeid(W));
        // A window class that declares its own Event_KeyDown reads keys itself (see the
        // keyboard rule below). Declare it public, as every window event is.
        w->readsKeys_ = !std::is_same_v<decltype(&W::Event_KeyDown), bool (Window::*)(const QString&)>;
        w->construct();
        return w; // closed again by its own Open: still the one built
    }
    template <class W>
    static W* existing() {
        return static_cast<W*>(find(typeid(W)));
    }
    static Window* find(std::type_index t);
    static std::vector<Window*> openWindows(); // in opening order, hidden ones too
    static void forgetPlaces();                // tests: no window comes back where another test left it

    // ---- designed attributes (apply in Layout)
    QString Title() const;
    void setTitle(const QString& t);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int x);
    void setTop(int y);
    void setSize(int w, int h); // the content size (menu bar not included)
    Frame frame = Frame::Document;
    bool MenuBarVisible = true;
    bool HasBackColor = false;
    QColor BackColor{255, 255, 255};
    void applyBackColor();              // call after changing HasBackColor/BackColor
    void setBackColor(const QColor& c); // all three at once: a back colour, shown now
    bool designedVisible = true;        // shown the moment it is built
    bool MinimizeButton = false;
    // Shown in place of the window in front while it is up (the statistics or the test a game
    // gives way to): it opens over that window each time, until the player moves it.
    bool standsIn = false;
    void centerOnScreen();

    // ---- operations
    // Where a window opens, unless its code placed it: a dialog (a modal or movable-modal
    // frame, or a window shown with ShowModal) opens centred over the window it came from; any
    // other window comes back where the player left the last window of its class this run
    // (remembered when it hides or closes, so also once it is built again); the first of its
    // class opens centred over the document window in front, the one it takes the place of;
    // with none, where the window manager puts new windows. A window that stands in (standsIn)
    // opens over the window it takes the place of every time, until the player moves a window
    // of its class: from then on it comes back where the player left it. Centred means the
    // whole frame, title bar included, and whole on the screen.
    void Show();
    void ShowModal(); // the caller waits until the window closes
    // The window of ours in front: the one last given the keyboard (active()), else the modal
    // one, else the one shown last. Qt's own active window is none while a window opens and
    // just after a box closed. Message boxes and dialogs open over it.
    static Window* front(const Window* except = nullptr);
    // Moves another top-level window (a dialog, a message box) so that its whole frame stands
    // centred over this window's, kept whole on the screen; gives the frame's top-left corner.
    QPoint placeOver(QWidget* other) const;
    // The window of ours the keyboard was last given to: by Show or SetFocus, or by the player
    // activating it. A window that hides or closes while it has it hands it back to the window
    // it was shown over (or the one in front), so keys never stay with a window that went.
    static Window* active();
    // Tests: runs when a window starts a modal wait, so the test can act on it (and Close it)
    // while the caller waits. In test mode a modal wait left open by the responder is a failure,
    // and so is a responder replaced or cleared before any modal wait ran it.
    static void setModalResponder(std::function<void(Window*)> fn);
    void Hide();
    void Close();
    bool Visible() const;
    bool isClosed() const { return closed_; }
    void SetFocus();
    // What a second start of the program brings forward, as the player's own click brings a
    // window: the window in front (front()), or a box that is no window of ours (a message box,
    // the save dialog) with the window it stands over. Out of the task bar when minimised, above
    // the other windows, and given the keyboard. A box or dialog comes with the window it was
    // shown over (and that one with its own): each is restored and raised before the box, so the
    // box stands above the window it belongs to.
    static void bringFrontForward();
    void Refresh(); // repaint now
    void update();  // repaint soon

    // ---- events (override)
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual bool Event_KeyDown(const QString& key) {
        (void)key;
        return false;
    }
    virtual void Event_EnableMenuItems() {}
    // A close request from the window manager (Alt+F4): by default what Close does; games
    // route it to their Quit, dialogs to their cancel.
    virtual void Event_CloseRequest() { Close(); }
    // What a quit that ends the program with this window open keeps of it, beyond what its
    // Event_Close writes: a dialog whose every way out keeps the player's choice (OK, Return,
    // Escape and the frame's close alike) keeps it here too, as its own close would, but opens
    // and closes nothing. A dialog with a way out that drops the choice keeps nothing: the
    // default. Runs at most once, before any window closes; a close of its own already under
    // way (a box of it up) has kept it, and this keeps nothing twice.
    virtual void QuitKeeps() {}

    // ---- controls
    template <class T, class... A>
    T* make(A&&... a) {
        T* c = new T(this, std::forward<A>(a)...);
        return c;
    }
    void adopt(Control* c); // called by Control's constructor: creation order
    void forget(Control* c);
    void bringToFront(Control* c); // Control::BringToFront
    const std::vector<Control*>& controls() const { return controls_; }
    Control* controlByName(const QString& name, int index = -1) const;
    int controlCount() const { return int(controls_.size()); }

    // ---- menus
    void installMenuBar(MenuBar* bar);
    MenuBar* menuBar() const { return menu_; }
    void AddMenuHandler(const QString& item, std::function<bool()> fn);
    void AddMenuHandler(const QString& item, std::function<bool(int index)> fn);
    // A table of items and the handlers of the window's own class that serve them:
    // bindMenuHandlers<frmX>({{"mnuQuit", &frmX::_mnuQuit_Action}, ...}). The items of an
    // array take handlers with the item's index.
    template <class W>
    void bindMenuHandlers(std::initializer_list<std::pair<const char*, bool (W::*)()>> rows) {
        W* w = static_cast<W*>(this);
        for (const auto& row : rows) {
            auto fn = row.second;
            AddMenuHandler(QString::fromLatin1(row.first), std::function<bool()>([w, fn] { return (w->*fn)(); }));
        }
    }
    template <class W>
    void bindMenuHandlers(std::initializer_list<std::pair<const char*, bool (W::*)(int)>> rows) {
        W* w = static_cast<W*>(this);
        for (const auto& row : rows) {
            auto fn = row.second;
            AddMenuHandler(QString::fromLatin1(row.first),
                           std::function<bool(int)>([w, fn](int index) { return (w->*fn)(index); }));
        }
    }
    bool hasMenuHandler(const QString& item) const;
    // Refreshes enabled states (auto-enable, then Event_EnableMenuItems), then runs the item's
    // handler if the item is enabled. Used by the Qt actions and by tests.
    bool triggerMenu(const QString& item, int index = -1);
    void refreshMenus();

    // ---- keyboard
    // The rule, the same for every window:
    // - Event_KeyDown sees every key typed while the window is in front, before any control
    //   but a text field (which takes what it types; the keys it leaves come to the window).
    //   Answering true ends the key there.
    // - In a modal window, and in a window whose class has no Event_KeyDown of its own, the
    //   native controls take the focus (keysToControls()): the first in tab order when the
    //   window opens, the next or previous on Tab and Shift+Tab. Tab order is NativeControl::
    //   TabIndex, then creation order. A key the window declined goes to the focused control
    //   (arrows move a list's or a pop-up's selection, Space toggles a check box or a radio
    //   button and presses a push button); what the control leaves, Return/Enter presses the
    //   default button and Escape the cancel button.
    // - Any other window (a game window) keeps its keys: only its text fields take the focus,
    //   Tab and the arrows reach Event_KeyDown, and Return/Escape press the default/cancel
    //   button after it.
    bool keysToControls() const;
    // The control holding the window's focus (also while the window is not active), or none.
    NativeControl* focusedControl() const;
    // Raises Event_KeyDown for a key that no control took; when it answers false, Tab moves the
    // focus (where controls take it), Return/Enter press the default button and Escape the
    // cancel button. The surface calls it; tests may.
    bool keyDown(const QString& key);

    // ---- mouse (the surface calls these; tests may too)
    // Window-coordinate mouse routing to the topmost visible, enabled control that takes it.
    void mousePress(int x, int y);
    void mouseMove(int x, int y);
    void mouseRelease(int x, int y);
    Control* pressed() const { return pressed_; }
    // Drops a taken press whose control listens for PressLost, and tells it; in every open
    // window but `except` for the second form (a modal window or box comes up).
    void dropPress();
    static void dropPresses(const Window* except = nullptr);
    // Hides the pointer (a dragged egg) until shown again or the window closes.
    void setPointerHidden(bool hidden);

    QWidget* widget() const; // the top-level Qt widget
    Surface* surface() const { return surface_; }
    QImage grab(); // a screenshot of the content

protected:
    PushButton* defaultButton() const;
    PushButton* cancelButton() const;

private:
    friend class Surface;
    friend class Control;
    friend class NativeControl;
    friend class TopWidget;
    void registerAs(std::type_index t);
    void construct();
    std::type_index type_{typeid(void)};
    QWidget* top_ = nullptr;
    QMenuBar* qbar_ = nullptr;
    Surface* surface_ = nullptr;
    MenuBar* menu_ = nullptr;
    int menuObserver_ = 0;
    std::vector<Control*> controls_;
    std::map<QString, std::function<bool(int)>> handlers_;
    Control* pressed_ = nullptr;
    Control* hovered_ = nullptr;
    bool closed_ = false;
    bool inModal_ = false;
    bool tearingDown_ = false;
    bool closing_ = false; // Event_Close runs: still found by class
    bool pointerHidden_ = false;
    bool readsKeys_ = false;    // the class has its own Event_KeyDown
    bool opening_ = false;      // construct() runs: the focus settles after Event_Open
    bool focusSettled_ = false; // the focus was placed once, when the window first showed
    bool placedByCode_ = false; // setLeft, setTop or centerOnScreen chose its place
    bool shownOnce_ = false;
    int shownAt_ = 0;                    // when Show last ran, in Show calls
    Window* cameOver_ = nullptr;         // the window in front when it was shown
    std::optional<QPoint> builtPlace_;   // shown by its build where the window manager puts it
    std::optional<QPoint> givenPlace_;   // where Show put its frame (none: the window manager chose)
    NativeControl* openFocus_ = nullptr; // the control the open event focused
    int nextOrder_ = 0;
    // The keyboard rule's parts (see keysToControls).
    std::vector<NativeControl*> tabOrder() const;
    bool focusNext(bool forward);
    void settleFocus();
    void placeOverOwner();
    Window* belongsTo() const; // the window a box or dialog was shown over, still up
    void liftWithOwners();     // restored and raised, over the windows it belongs to
    void bringForward();       // that, and given the keyboard
    static Window* ofTop(const QWidget* top);
    void activate();
    void activated(); // Qt made it the active window
    void handBackKeys();
    bool placedAsDialog() const;
    void rememberPlace();
    bool movedByPlayer() const;
    void applyKeyRule();
    bool ordinaryKey(const QString& key);
    bool controlKeyPress(NativeControl* c, QKeyEvent* e); // a key typed into a focused control
    void focusLost(NativeControl* c);                     // the focused control was hidden or disabled
    void rebuildQtMenu();
    void pointerLeft();
    void updateHover(int x, int y);
public:
    // A control appeared, vanished or moved: enter and exit events for a still pointer, at
    // once outside handlers, else when the running handler has returned.
    void recheckHover();
private:
    void syncMenuItem(MenuItem* item);
    std::unique_ptr<struct WindowPrivate> d_;
};

} // namespace plat

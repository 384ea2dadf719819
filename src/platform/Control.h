#pragma once
// Controls drawn and hit-tested by their window. Every control lives in its window's flat
// creation-order list: later controls lie above earlier ones. Geometry is in window
// (content) coordinates; a child set with setParent() moves with its parent but is not clipped.
#include "Picture.h"
#include "Prop.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace plat {

class Window;

enum class Kind {
    Canvas,
    ImageWell,
    Label,
    Line,
    Rectangle,
    Oval,
    Separator,
    Timer,
    NotePlayer,
    TextField,
    PushButton,
    CheckBox,
    RadioButton,
    PopupMenu,
    ListBox,
    ProgressBar,
    UpDownArrows,
    MoviePlayer
};

class Control {
public:
    Control(Window* w, Kind kind, const QString& name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window* window() const { return win_; }
    Kind kind() const { return kind_; }
    const QString& Name() const { return name_; }
    int Index = -1; // -1 for a control outside any array
    // Its place in the stacking order: the order of creation, or of the last BringToFront.
    int creationOrder() const { return order_; }

    Prop<int> Left, Top, Width, Height;
    Prop<bool> Visible{true}, Enabled{true};
    int MouseCursor = 0; // 0 arrow, 1 pointing finger

    // Mouse events, control-relative. MouseDown answers whether it takes the press; only a
    // taken press gets MouseDrag and MouseUp. A control with no MouseDown lets presses through.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    // A taken press that will get no release: its window hid or lost the focus, or a modal
    // window or message box came up while the button was held. The press is dropped (no
    // MouseDrag or MouseUp follows) and this runs. A control without it keeps its press until
    // a release comes, as it always did.
    std::function<void()> PressLost;

    // A child follows its parent's moves; nullptr detaches.
    void setParent(Control* parent);
    Control* parent() const { return parent_; }

    // Lays the control above every other control of its window (a dragged egg, a notice over
    // boxes made at run time); its children come with it, above it in their own order.
    // Controls made later lie above it again.
    void BringToFront();

    bool contains(int wx, int wy) const; // window coordinates
    virtual void paint(QPainter&) {}     // painted kinds draw themselves at their place
    virtual bool isPainted() const { return true; }
    void Refresh(); // repaint the window (cheap; coalesced)
    // Runs when the window closes, before anything is destroyed: timers stop, note players
    // end their notes.
    virtual void windowClosing() {}

protected:
    virtual void geometryChanged() {} // native kinds move their widget
    virtual void visibilityChanged() {}
    static void onGeom(void* self, const int& old);
    static void onVisual(void* self, const bool& old);
    friend class Window;

private:
    Window* win_;
    Kind kind_;
    QString name_;
    int order_ = 0;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    void moveChildren(int dx, int dy);
};

// A canvas shows its backdrop picture at (0,0), unscaled and clipped to its size.
class Canvas : public Control {
public:
    Canvas(Window* w, const QString& name, int index = -1);
    Prop<PicturePtr> Backdrop;
    std::function<void(QPainter&)> Paint; // optional extra drawing, canvas-relative
    void paint(QPainter&) override;
};

// A hidden picture store.
class ImageWell : public Control {
public:
    ImageWell(Window* w, const QString& name, int index = -1);
    Prop<PicturePtr> Image;
    bool isPainted() const override { return false; }
};

enum class Align { Default = 0, Left = 1, Center = 2, Right = 3 };

// Static text. Sizes are pixel sizes; 0 is the default size. CR (13) and "\n" break lines.
class Label : public Control {
public:
    Label(Window* w, const QString& name, int index = -1);
    Prop<QString> Text;
    Prop<QString> TextFont{QStringLiteral("System")};
    Prop<int> TextSize;
    Prop<bool> Bold, Italic, Underline;
    Prop<QColor> TextColor{QColor(0, 0, 0)};
    Prop<int> TextAlign; // 0 default (left), 1 left, 2 centre, 3 right
    Prop<bool> Multiline, Transparent{true};
    Prop<QColor> BackColor{QColor(255, 255, 255)};
    void paint(QPainter&) override;
};

class Line : public Control {
public:
    Line(Window* w, const QString& name, int index = -1);
    Prop<int> X1, Y1, X2, Y2; // window coordinates, any direction
    Prop<int> BorderWidth{1};
    Prop<QColor> BorderColor{QColor(0, 0, 0)};
    void paint(QPainter&) override;
private:
    int syncedLeft_ = 0, syncedTop_ = 0;
    void geometryChanged() override; // moving Left/Top moves both ends
    static void onEnd(void* self, const int& old);
    void syncBounds();
};

class Rectangle : public Control {
public:
    Rectangle(Window* w, const QString& name, int index = -1);
    Prop<QColor> FillColor{QColor(255, 255, 255)};
    Prop<int> BorderWidth{1};                  // 0..4, drawn as a bevel
    Prop<QColor> BorderColor{QColor(0, 0, 0)}; // setting it gives both bevel edges that colour
    Prop<QColor> TopLeftColor{QColor(0, 0, 0)}, BottomRightColor{QColor(0, 0, 0)};
    void paint(QPainter&) override;
};

class Oval : public Control {
public:
    Oval(Window* w, const QString& name, int index = -1);
    Prop<QColor> FillColor{QColor(255, 255, 255)};
    Prop<QColor> BorderColor{QColor(0, 0, 0)};
    Prop<int> BorderWidth{1};
    void paint(QPainter&) override;
};

class Separator : public Control {
public:
    Separator(Window* w, const QString& name, int index = -1);
    void paint(QPainter&) override;
};

// The font for a designed family ("Arial", "Arial Black", "System"), a pixel size (0 default)
// and styles.
QFont makeFont(const QString& family, int pixelSize, bool bold, bool italic = false, bool underline = false);

} // namespace plat

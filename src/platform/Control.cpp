/*
 * Gives controls their shared geometry, parenting and repaint behaviour, and draws the painted
 * kinds with QPainter. Constructors bind hooks to properties, so assigning one runs a handler that
 * may shift children, let the subclass react and ask the window for a repaint. Nothing is drawn at
 * that moment: paint() reads the current property values when it is called. A control joins its
 * window's list on construction and leaves it on destruction. Line keeps two descriptions of its
 * place, its ends and its box, and has to hold them in step.
 */
#include "Control.h"
#include "Window.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace plat {

namespace {
// Repaints the window when a painted, visible control changes how it looks.
template <class T>
void repaintHook(void* self, const T&) {
    auto* c = static_cast<Control*>(self);
    // A hidden control can skip this: showing it later repaints through onVisual.
    if (c->Visible) c->Refresh();
}
} // namespace

// Starts from the application font, so an empty family or "System" keeps that font's family.
QFont makeFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline) {
    QFont f = QGuiApplication::font();
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        f.setFamily(QStringLiteral("Liberation Sans"));
    } else if (family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        bold = true;
        f.setWeight(QFont::Black);
    } else if (!family.isEmpty() && family.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        f.setFamily(family);
    }
    // Qt ignores a pixel size of zero or less, so those become 12.
    f.setPixelSize(pixelSize > 0 ? pixelSize : 12);
    // Only ever raises the weight: the Black set for Arial Black must not drop back to Bold.
    if (bold && f.weight() < QFont::Bold) f.setWeight(QFont::Bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// ---------------------------------------------------------------- Control

Control::Control(Window* w, Kind kind, const QString& name, int index)
    : Index(index), win_(w), kind_(kind), name_(name) {
    // The hook gets the old value, so the difference is the distance moved. Left going from 10 to
    // 25 shifts each child by 15.
    Left.bind(this, [](void* s, const int& old) {
        auto* c = static_cast<Control*>(s);
        c->moveChildren(c->Left - old, 0);
        onGeom(s, old);
    });
    Top.bind(this, [](void* s, const int& old) {
        auto* c = static_cast<Control*>(s);
        c->moveChildren(0, c->Top - old);
        onGeom(s, old);
    });
    Width.bind(this, &Control::onGeom);
    Height.bind(this, &Control::onGeom);
    Visible.bind(this, &Control::onVisual);
    Enabled.bind(this, &Control::onVisual);
    // Only the Control part exists yet, so a virtual call made on this control from adopt() would
    // not reach the derived class.
    if (win_) win_->adopt(this);
}

// Children are detached, not destroyed, and stay where they are. Both directions of the parent
// link are cleared so neither side keeps a dangling pointer.
Control::~Control() {
    if (parent_) std::erase(parent_->children_, this);
    for (Control* ch : children_) ch->parent_ = nullptr;
    if (win_) win_->forget(this);
}

void Control::BringToFront() {
    if (win_) win_->bringToFront(this);
}

// Changes no positions; only later moves of the parent carry over. A parent that is this control
// or one of its descendants is refused silently and the old parent stays, since moveChildren would
// otherwise recurse without end.
void Control::setParent(Control* parent) {
    if (parent == this || parent == parent_) return;
    for (Control* p = parent; p; p = p->parent_)
        if (p == this) return; // no cycles
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

bool Control::contains(int wx, int wy) const {
    // The right and bottom edges are exclusive: Left 10 and Width 5 cover 10 to 14, and a zero
    // size contains nothing.
    return wx >= Left && wy >= Top && wx < Left + Width && wy < Top + Height;
}

void Control::Refresh() {
    if (win_ && isPainted()) win_->update();
}

void Control::onGeom(void* self, const int&) {
    auto* c = static_cast<Control*>(self);
    // Runs first, and for hidden controls too, so a Line has moved its ends before any repaint
    // reads them.
    c->geometryChanged();
    if (c->Visible && c->isPainted()) {
        c->Refresh();
        // The control may have moved under or away from a resting mouse, which matters only if it
        // has a hover handler.
        if (c->MouseEnter || c->MouseExit) c->win_->recheckHover();
    }
}

// Serves both Visible and Enabled, so visibilityChanged() runs for either one.
void Control::onVisual(void* self, const bool&) {
    auto* c = static_cast<Control*>(self);
    c->visibilityChanged();
    if (c->win_) {
        // Asks the window directly, without testing Visible: a control just hidden must still be
        // erased from its old place.
        c->win_->update();
        c->win_->recheckHover();
    }
}

void Control::moveChildren(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // Copy: a child's handlers cannot run here, but moving may re-enter for grandchildren.
    auto kids = children_;
    for (Control* ch : kids) {
        // Assigning Left runs the child's own hook, which moves the grandchildren in turn, so no
        // explicit recursion is needed.
        if (dx) ch->Left = ch->Left + dx;
        if (dy) ch->Top = ch->Top + dy;
    }
}

// ---------------------------------------------------------------- Canvas, ImageWell

Canvas::Canvas(Window* w, const QString& name, int index) : Control(w, Kind::Canvas, name, index) {
    Backdrop.bind(this, &repaintHook<PicturePtr>);
}

void Canvas::paint(QPainter& p) {
    const QRect r(Left, Top, Width, Height);
    // Intersecting keeps any clip already set on the painter. Neither the clip nor the translation
    // below is undone here.
    p.setClipRect(r, Qt::IntersectClip);
    if (const PicturePtr& pic = Backdrop.get()) {
        if (pic->isLoaded()) {
            p.drawPixmap(r.topLeft(), pic->pixmap());
        } else {
            // A picture that failed to load: a visible placeholder, never blank.
            p.fillRect(r, QColor(255, 0, 255));
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        }
    }
    // Runs after the backdrop, so it draws on top, with (0,0) at the canvas corner.
    if (Paint) {
        p.translate(r.topLeft());
        Paint(p);
    }
}

// Image gets no repaint hook because a well is never painted.
ImageWell::ImageWell(Window* w, const QString& name, int index) : Control(w, Kind::ImageWell, name, index) {}

// ---------------------------------------------------------------- Label

Label::Label(Window* w, const QString& name, int index) : Control(w, Kind::Label, name, index) {
    Text.bind(this, &repaintHook<QString>);
    TextFont.bind(this, &repaintHook<QString>);
    TextSize.bind(this, &repaintHook<int>);
    Bold.bind(this, &repaintHook<bool>);
    Italic.bind(this, &repaintHook<bool>);
    Underline.bind(this, &repaintHook<bool>);
    TextColor.bind(this, &repaintHook<QColor>);
    TextAlign.bind(this, &repaintHook<int>);
    Multiline.bind(this, &repaintHook<bool>);
    Transparent.bind(this, &repaintHook<bool>);
    BackColor.bind(this, &repaintHook<QColor>);
}

void Label::paint(QPainter& p) {
    const QRect r(Left, Top, Width, Height);
    p.setClipRect(r, Qt::IntersectClip);
    if (!Transparent) p.fillRect(r, BackColor.get());
    QString t = Text.get();
    // Pairs go first; otherwise each CR LF would turn into two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int flags = Qt::AlignTop | Qt::TextExpandTabs;
    switch (TextAlign.get()) {
    case 2: flags |= Qt::AlignHCenter; break;
    case 3: flags |= Qt::AlignRight; break;
    default: flags |= Qt::AlignLeft; break;
    }
    if (Multiline) flags |= Qt::TextWordWrap;
    p.setFont(makeFont(TextFont, TextSize, Bold, Italic, Underline));
    p.setPen(TextColor.get());
    p.drawText(r, flags, t);
}

// ---------------------------------------------------------------- Line

Line::Line(Window* w, const QString& name, int index) : Control(w, Kind::Line, name, index) {
    X1.bind(this, &Line::onEnd);
    Y1.bind(this, &Line::onEnd);
    X2.bind(this, &Line::onEnd);
    Y2.bind(this, &Line::onEnd);
    BorderWidth.bind(this, &Line::onEnd);
    BorderColor.bind(this, &repaintHook<QColor>);
    // Gives the box its first value from the default ends: 1 by 1 at (0,0).
    syncBounds();
}

void Line::onEnd(void* self, const int&) {
    auto* l = static_cast<Line*>(self);
    l->syncBounds();
    if (l->Visible) l->Refresh();
}

// Derives the box from the ends, whichever way they run: X1 40, X2 10 and a border of 2 give Left
// 10 and Width 32. The synced corner is remembered so geometryChanged can tell how far a later
// move went.
void Line::syncBounds() {
    const int bw = std::max(1, BorderWidth.get());
    Left.setQuiet(std::min(X1, X2));
    Top.setQuiet(std::min(Y1, Y2));
    Width.setQuiet(std::abs(X2 - X1) + bw);
    Height.setQuiet(std::abs(Y2 - Y1) + bw);
    syncedLeft_ = Left;
    syncedTop_ = Top;
}

// Turns a move of the box into a move of both ends. With ends at X 10 and 40, setting Left to 15
// gives a dx of 5 and ends at 15 and 45. A change of Width or Height alone leaves the corner in
// place and returns early.
void Line::geometryChanged() {
    const int dx = Left - syncedLeft_, dy = Top - syncedTop_;
    if (dx == 0 && dy == 0) return;
    X1.setQuiet(X1 + dx);
    X2.setQuiet(X2 + dx);
    Y1.setQuiet(Y1 + dy);
    Y2.setQuiet(Y2 + dy);
    syncBounds();
}

void Line::paint(QPainter& p) {
    const int bw = std::max(1, BorderWidth.get());
    // Both ends are included: X 10 to 40 with a border of 3 fills 31 by 3 pixels.
    if (X1 == X2 || Y1 == Y2) {
        // Axis-parallel lines as exact pixel rows, the pen's width going right and down.
        p.fillRect(QRect(std::min(X1, X2), std::min(Y1, Y2), std::abs(X2 - X1) + (X1 == X2 ? bw : 1),
                         std::abs(Y2 - Y1) + (Y1 == Y2 ? bw : 1)),
                   BorderColor.get());
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(BorderColor.get(), bw, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(X1, Y1, X2, Y2);
}

// ---------------------------------------------------------------- Rectangle, Oval, Separator

Rectangle::Rectangle(Window* w, const QString& name, int index) : Control(w, Kind::Rectangle, name, index) {
    FillColor.bind(this, &repaintHook<QColor>);
    BorderWidth.bind(this, &repaintHook<int>);
    // Needs no repaint call, as the two edge colours have their own hooks. It overwrites both, so
    // a bevel's separate colours must be set after BorderColor.
    BorderColor.bind(this, [](void* s, const QColor&) {
        auto* r = static_cast<Rectangle*>(s);
        r->TopLeftColor = r->BorderColor.get();
        r->BottomRightColor = r->BorderColor.get();
    });
    TopLeftColor.bind(this, &repaintHook<QColor>);
    BottomRightColor.bind(this, &repaintHook<QColor>);
}

void Rectangle::paint(QPainter& p) {
    const QRect r(Left, Top, Width, Height);
    // Also keeps the clamp below valid, since a negative size would put its upper limit under 0.
    if (r.isEmpty()) return;
    p.fillRect(r, FillColor.get());
    // At most half the shorter side, so opposite edges never cross: a 10 by 6 box allows 3.
    const int bw = std::clamp(BorderWidth.get(), 0, std::min(r.width(), r.height()) / 2);
    for (int i = 0; i < bw; ++i) {
        const int l = r.left() + i, t = r.top() + i, rt = r.right() - i, b = r.bottom() - i;
        // Top and left edges, then bottom and right, each edge one pixel row per step.
        p.fillRect(QRect(l, t, rt - l + 1, 1), TopLeftColor.get());
        p.fillRect(QRect(l, t, 1, b - t + 1), TopLeftColor.get());
        // Starts one pixel in, leaving the bottom-left corner to the top-left colour; the right
        // edge likewise leaves it the top-right corner.
        p.fillRect(QRect(l + 1, b, rt - l, 1), BottomRightColor.get());
        p.fillRect(QRect(rt, t + 1, 1, b - t), BottomRightColor.get());
    }
}

Oval::Oval(Window* w, const QString& name, int index) : Control(w, Kind::Oval, name, index) {
    FillColor.bind(this, &repaintHook<QColor>);
    BorderColor.bind(this, &repaintHook<QColor>);
    BorderWidth.bind(this, &repaintHook<int>);
}

void Oval::paint(QPainter& p) {
    const int bw = std::max(0, BorderWidth.get());
    QRectF r(Left, Top, Width, Height);
    // The pen straddles the outline, so insetting by half its width keeps the border inside the
    // box: 20 wide with a border of 2 gives an 18 wide ellipse.
    r.adjust(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(FillColor.get());
    if (bw > 0) p.setPen(QPen(BorderColor.get(), bw));
    else p.setPen(Qt::NoPen);
    p.drawEllipse(r);
}

Separator::Separator(Window* w, const QString& name, int index) : Control(w, Kind::Separator, name, index) {}

// Ignores Height: rows Top and Top + 1 are painted whatever it is.
void Separator::paint(QPainter& p) {
    // An etched rule across the width, at the top of the control.
    p.fillRect(QRect(Left, Top, Width, 1), QColor(128, 128, 128));
    p.fillRect(QRect(Left, Top + 1, Width, 1), QColor(255, 255, 255));
}

} // namespace plat

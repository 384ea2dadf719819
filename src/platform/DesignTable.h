#pragma once
// Designed windows as data. A window lists its designed controls as rows of a table, in
// creation order (which is also the stacking order: a later control lies above an earlier one),
// and its CreateControls() hands the table to buildDesign(), which makes every control, applies
// its row and binds its events. The window keeps only its rows and one switch from a row's
// event group to its handlers:
//
//     enum class Events { None, Next };
//     using Row = plat::DesignRow<frmX, Events>;
//     const Row kDesign[] = {
//         {PLAT_MEMBER(Row, cnvNext), .geometry = {203, 388, 58, 58}, .picture = &imgNoteButUp,
//          .events = Events::Next},
//         {PLAT_MEMBER(Row, tmrFrog), .period = 100, .action = &frmX::tmrFrog_Action},
//     };
//     void bindEvents(plat::DesignBinder<frmX>& b, Events e) {
//         switch (e) {
//         case Events::None: break;
//         case Events::Next: b.mouse(&frmX::cnvNext_MouseDown, &frmX::cnvNext_MouseUp); break;
//         }
//     }
//     void frmX::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }
//
// The member named by a row decides the kind: a `plat::Label*` member gets a label, a
// `plat::ControlArray<plat::Canvas>` member gets a canvas at the row's index. The first row of
// an array becomes the array's design: New() builds further members from that row (not from
// the member's current state) at the highest index + 1, on top of everything, with the same
// bindings. A class derived from a platform control works the same way, given the platform
// control's constructor (window, name, index).
//
// A row sets only what its kind has; every field left out keeps the platform's default.
#include "Control.h"
#include "ControlArray.h"
#include "NativeControls.h"
#include "Sound.h"
#include "Timer.h"
#include "Window.h"
#include <QColor>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace plat {

using PictureFn = PicturePtr (*)();

struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};
// A line's ends in window coordinates, and its width.
struct LineEnds {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
};
// A parent control by name, and its index when it is an array member. Children move with
// their parent; their positions stay window positions.
struct ParentRef {
    const char* name = nullptr;
    int index = -1;
};

// Binds one created control's events to the window's handlers. A handler with an index
// parameter first (`cnvTile_MouseDown(int index, int x, int y)`) receives the member's index
// as it is when the event comes.
template <class W>
class DesignBinder {
public:
    DesignBinder(W& w, Control* c) : w_(&w), c_(c) {}
    W& window() const { return *w_; }
    Control* control() const { return c_; }

    void mouseDown(bool (W::*fn)(int, int)) {
        W* w = w_;
        c_->MouseDown = [w, fn](int x, int y) { return (w->*fn)(x, y); };
    }
    void mouseDown(bool (W::*fn)(int, int, int)) {
        W* w = w_;
        Control* c = c_;
        c_->MouseDown = [w, c, fn](int x, int y) { return (w->*fn)(c->Index, x, y); };
    }
    void mouseUp(void (W::*fn)(int, int)) { c_->MouseUp = xy(fn); }
    void mouseUp(void (W::*fn)(int, int, int)) { c_->MouseUp = xy(fn); }
    void mouseDrag(void (W::*fn)(int, int)) { c_->MouseDrag = xy(fn); }
    void mouseDrag(void (W::*fn)(int, int, int)) { c_->MouseDrag = xy(fn); }
    void mouseEnter(void (W::*fn)()) { c_->MouseEnter = plain(fn); }
    void mouseEnter(void (W::*fn)(int)) { c_->MouseEnter = plain(fn); }
    void mouseExit(void (W::*fn)()) { c_->MouseExit = plain(fn); }
    void mouseExit(void (W::*fn)(int)) { c_->MouseExit = plain(fn); }
    // A taken press that loses its release (Control::PressLost).
    void pressLost(void (W::*fn)()) { c_->PressLost = plain(fn); }
    void pressLost(void (W::*fn)(int)) { c_->PressLost = plain(fn); }
    // MouseDown and MouseUp together, the usual picture button.
    template <class D, class U>
    void mouse(D down, U up) {
        mouseDown(down);
        mouseUp(up);
    }

    // Action of a push button, check box, radio button or timer.
    template <class F>
    void action(F fn) {
        if (auto* b = as<PushButton>()) b->Action = plain(fn);
        else if (auto* k = as<CheckBox>()) k->Action = plain(fn);
        else if (auto* r = as<RadioButton>()) r->Action = plain(fn);
        else if (auto* t = as<Timer>()) t->Action = plain(fn);
    }
    // Change of a pop-up menu or a list box.
    template <class F>
    void change(F fn) {
        if (auto* p = as<PopupMenu>()) p->Change = plain(fn);
        else if (auto* l = as<ListBox>()) l->Change = plain(fn);
    }
    template <class F>
    void textChange(F fn) {
        if (auto* t = as<TextField>()) t->TextChange = plain(fn);
    }
    void keyDown(bool (W::*fn)(const QString&)) {
        if (auto* t = as<TextField>()) {
            W* w = w_;
            t->KeyDown = [w, fn](const QString& k) { return (w->*fn)(k); };
        }
    }
    void keyDown(bool (W::*fn)(int, const QString&)) {
        if (auto* t = as<TextField>()) {
            W* w = w_;
            Control* c = c_;
            t->KeyDown = [w, c, fn](const QString& k) { return (w->*fn)(c->Index, k); };
        }
    }
    void cellClick(bool (W::*fn)(int, int)) {
        if (auto* l = as<ListBox>()) {
            W* w = w_;
            l->CellClick = [w, fn](int r, int col) { return (w->*fn)(r, col); };
        }
    }
    template <class U, class D>
    void upDown(U up, D down) {
        if (auto* a = as<UpDownArrows>()) {
            a->Up = plain(up);
            a->Down = plain(down);
        }
    }

private:
    W* w_;
    Control* c_;
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(c_);
    }
    std::function<void(int, int)> xy(void (W::*fn)(int, int)) const {
        W* w = w_;
        return [w, fn](int x, int y) { (w->*fn)(x, y); };
    }
    std::function<void(int, int)> xy(void (W::*fn)(int, int, int)) const {
        W* w = w_;
        Control* c = c_;
        return [w, c, fn](int x, int y) { (w->*fn)(c->Index, x, y); };
    }
    std::function<void()> plain(void (W::*fn)()) const {
        W* w = w_;
        return [w, fn] { (w->*fn)(); };
    }
    std::function<void()> plain(void (W::*fn)(int)) const {
        W* w = w_;
        Control* c = c_;
        return [w, c, fn] { (w->*fn)(c->Index); };
    }
};

// A timer's handler, with the timer as its argument or with none.
template <class W>
struct TimerHandler {
    void (W::*withSender)(Timer*) = nullptr;
    void (W::*plain)() = nullptr;
    constexpr TimerHandler() = default;
    constexpr TimerHandler(void (W::*fn)(Timer*)) : withSender(fn) {}
    constexpr TimerHandler(void (W::*fn)()) : plain(fn) {}
    std::function<void()> bound(W& w, Timer* t) const {
        if (withSender) return [&w, t, fn = withSender] { (w.*fn)(t); };
        if (plain) return [&w, fn = plain] { (w.*fn)(); };
        return {};
    }
};

// One designed control. E is the window's own enum of event groups.
template <class W, class E = int>
struct DesignRow {
    using Window = W;
    using Create = void (*)(W&, const DesignRow&, void (*)(DesignBinder<W>&, E));

    Create create = nullptr; // set by PLAT_MEMBER: makes the control into its member
    const char* name = nullptr;
    int index = -1; // -1 outside an array
    Geometry geometry{};
    PictureFn picture = nullptr; // a canvas's backdrop, a well's image
    bool visible = true;
    bool enabled = true;
    ParentRef parent{};
    E events{}; // handed to the window's switch once the control is made
    // Text: a label's text, a button's or box's caption, a field's text.
    const char* text = nullptr;
    const char* font = "System"; // "Arial", "Arial Black" or "System"
    int textSize = 0;            // pixels; 0 the default size
    bool bold = false, italic = false, underline = false;
    Align align = Align::Default;
    bool multiline = false;
    bool transparent = true;                                   // labels: opaque ones fill with `fill`
    QRgb color = qRgb(0, 0, 0);                                // text, a line, an oval's border
    QRgb fill = qRgb(255, 255, 255);                           // rectangles, ovals, opaque labels, field backgrounds
    QRgb topLeft = qRgb(0, 0, 0), bottomRight = qRgb(0, 0, 0); // a rectangle's bevel
    int borderWidth = 1;                                       // rectangles and ovals
    LineEnds line{};                                           // lines
    int period = 1000;                                         // timers: every designed timer starts off
    TimerHandler<W> action{};                 // timers: `&frmX::tmrX_Action`, taking the timer or nothing
    int instrument = 1;                       // note players: GM program from 1
    bool value = false;                       // check boxes, radio buttons
    int maximum = 100;                        // progress bars
    bool isDefault = false, isCancel = false; // push buttons
    int limitText = 0;                        // text fields: typing limit, 0 none
    bool hasBorder = true;                    // text fields
    bool multipleSelection = false;           // list boxes
    int tabIndex = 0;                         // native controls: tab order by this, then creation order

    template <auto Member>
    static void slot(W& w, const DesignRow& row, void (*bind)(DesignBinder<W>&, E));
};

// The row's first two fields for the window member `member`.
#define PLAT_MEMBER(Row, member) .create = &Row::template slot<&Row::Window::member>, .name = #member

namespace designdetail {

template <class>
struct MemberType;
template <class C, class T>
struct MemberType<T C::*> {
    using type = T;
};
template <class>
struct ArrayOf {
    using type = void;
};
template <class T>
struct ArrayOf<ControlArray<T>> {
    using type = T;
};

inline QColor colour(QRgb c) { return QColor(c); }

// Makes a control of kind T from the row: its own properties, then the common ones (place,
// visibility, parent), then its events.
template <class T, class W, class E>
T* build(W& w, const DesignRow<W, E>& d, int index, void (*bind)(DesignBinder<W>&, E)) {
    T* c = w.template make<T>(QString::fromLatin1(d.name), index);
    const QString text = d.text ? QString::fromUtf8(d.text) : QString();
    if constexpr (std::is_base_of_v<Timer, T>) {
        c->Period = d.period;
        c->Mode = 0;
        c->Action = d.action.bound(w, c);
    } else if constexpr (std::is_base_of_v<NotePlayer, T>) {
        c->setInstrument(d.instrument);
    } else {
        if constexpr (std::is_base_of_v<Canvas, T>) {
            if (d.picture) c->Backdrop = d.picture();
        } else if constexpr (std::is_base_of_v<ImageWell, T>) {
            if (d.picture) c->Image = d.picture();
        } else if constexpr (std::is_base_of_v<Label, T>) {
            c->Text = text;
            c->TextFont = QString::fromLatin1(d.font);
            c->TextSize = d.textSize;
            c->Bold = d.bold;
            c->Italic = d.italic;
            c->Underline = d.underline;
            c->TextColor = colour(d.color);
            c->TextAlign = int(d.align);
            c->Multiline = d.multiline;
            c->Transparent = d.transparent;
            c->BackColor = colour(d.fill);
        } else if constexpr (std::is_base_of_v<Line, T>) {
            c->X1 = d.line.x1;
            c->Y1 = d.line.y1;
            c->X2 = d.line.x2;
            c->Y2 = d.line.y2;
            c->BorderWidth = d.line.width;
            c->BorderColor = colour(d.color);
        } else if constexpr (std::is_base_of_v<Rectangle, T>) {
            c->FillColor = colour(d.fill);
            c->TopLeftColor = colour(d.topLeft);
            c->BottomRightColor = colour(d.bottomRight);
            c->BorderWidth = d.borderWidth;
        } else if constexpr (std::is_base_of_v<Oval, T>) {
            c->FillColor = colour(d.fill);
            c->BorderColor = colour(d.color);
            c->BorderWidth = d.borderWidth;
        } else if constexpr (std::is_base_of_v<NativeControl, T>) {
            c->TextFont = QString::fromLatin1(d.font);
            c->TextSize = d.textSize;
            c->Bold = d.bold;
            c->TabIndex = d.tabIndex;
            if constexpr (std::is_base_of_v<TextField, T>) {
                c->setText(text);
                c->TextColor = colour(d.color);
                c->BackColor = colour(d.fill);
                c->HasBorder = d.hasBorder;
                c->LimitText = d.limitText;
                c->TextAlign = d.align;
            } else if constexpr (std::is_base_of_v<PushButton, T>) {
                c->Caption = text;
                c->Default = d.isDefault;
                c->Cancel = d.isCancel;
            } else if constexpr (std::is_base_of_v<CheckBox, T> || std::is_base_of_v<RadioButton, T>) {
                c->Caption = text;
                c->setValue(d.value);
            } else if constexpr (std::is_base_of_v<ListBox, T>) {
                c->setMultipleSelection(d.multipleSelection);
            } else if constexpr (std::is_base_of_v<ProgressBar, T>) {
                c->Maximum = d.maximum;
            }
        }
        // A line's box follows from its ends; every other control is placed by its geometry.
        if constexpr (!std::is_base_of_v<Line, T>) {
            c->Left = d.geometry.left;
            c->Top = d.geometry.top;
            c->Width = d.geometry.width;
            c->Height = d.geometry.height;
        }
        c->Visible = d.visible;
        c->Enabled = d.enabled;
        if (d.parent.name) c->setParent(w.controlByName(QString::fromLatin1(d.parent.name), d.parent.index));
    }
    if (bind) {
        DesignBinder<W> binder(w, c);
        bind(binder, d.events);
    }
    return c;
}

} // namespace designdetail

template <class W, class E>
template <auto Member>
void DesignRow<W, E>::slot(W& w, const DesignRow& row, void (*bind)(DesignBinder<W>&, E)) {
    using M = typename designdetail::MemberType<decltype(Member)>::type;
    using Element = typename designdetail::ArrayOf<M>::type;
    if constexpr (!std::is_void_v<Element>) {
        ControlArray<Element>& array = w.*Member;
        const bool first = !array.hasDesign();
        array.add(designdetail::build<Element>(w, row, row.index, bind));
        if (first)
            array.setDesign([&row, bind](plat::Window* win, int index) {
                return designdetail::build<Element>(static_cast<W&>(*win), row, index, bind);
            });
    } else {
        static_assert(std::is_pointer_v<M>, "a designed member is a control pointer or a ControlArray");
        w.*Member = designdetail::build<std::remove_pointer_t<M>>(w, row, -1, bind);
    }
}

// Makes every row's control in table order.
template <class W, class E, size_t N>
void buildDesign(W& w, const DesignRow<W, E> (&rows)[N], void (*bind)(DesignBinder<W>&, E) = nullptr) {
    for (const DesignRow<W, E>& row : rows) row.create(w, row, bind);
}

// Rows made by code where a design is a grid or a pool (a row per chart bar), added in creation
// order. N is the number of controls the design holds; building an incomplete table, or adding
// past N, stops the program, as a wrong design would. Keep the table static: arrays keep their
// first row as the design for New().
template <class Row, size_t N>
struct DesignRows {
    Row rows[N];
    size_t count = 0;
    void add(const Row& r) {
        if (count == N) std::abort();
        rows[count++] = r;
    }
};

template <class W, class E, size_t N>
void buildDesign(W& w, const DesignRows<DesignRow<W, E>, N>& table, void (*bind)(DesignBinder<W>&, E) = nullptr) {
    if (table.count != N) std::abort();
    buildDesign(w, table.rows, bind);
}

} // namespace plat

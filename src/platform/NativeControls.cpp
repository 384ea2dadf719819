/*
 * Wraps Qt widgets as the controls game code sees. A constructor creates its widget, connects the
 * signals, binds property hooks that copy changes into the widget, and ends with setWidget(),
 * which adds the shared event filters, puts the widget on the window's surface and applies place,
 * state and font. Events travel the other way through raise(), which runs the handler game code
 * has set. Text, check marks, rows and selection are kept in the Qt widgets alone, so the
 * accessors read and write them there.
 */
#include "NativeControls.h"
#include "Dispatch.h"
#include "Keyboard.h"
#include "Surface.h"
#include "Window.h"
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace plat {

namespace {

// Runs an event handler of game code.
template <class F, class... A>
auto raise(const F& fn, A&&... a) {
    // The Dispatch object lives until the handler has returned. The handler runs from a copy
    // because it may replace or clear the very member it was called through, which would destroy a
    // callable still running.
    Dispatch d;
    auto copy = fn;
    return copy(std::forward<A>(a)...);
}

// Calls `fn` on an event of a watched object; `fn` answers whether to eat the event.
class Filter : public QObject {
public:
    // The watched object owns the filter, so the two go together and nobody else deletes it. Where
    // one object has several filters, Qt runs the one installed last first.
    Filter(QObject* watched, std::function<bool(QEvent*)> fn) : QObject(watched), fn_(std::move(fn)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }
private:
    std::function<bool(QEvent*)> fn_;
};

void applyFontHook(void* self, const QString&);
void applyFontHookI(void* self, const int&);
void applyFontHookB(void* self, const bool&);

} // namespace

// ---------------------------------------------------------------- NativeControl

NativeControl::NativeControl(Window* w, Kind k, const QString& name, int index) : Control(w, k, name, index) {
    TextFont.bind(this, &applyFontHook);
    TextSize.bind(this, &applyFontHookI);
    Bold.bind(this, &applyFontHookB);
}

// Disconnecting the widget cuts only its own signals. The children are silenced as well because
// some carry connections of their own, such as the two buttons inside UpDownArrows.
NativeControl::~NativeControl() {
    QPointer<QWidget> guard(widget_);
    if (!guard) return;
    // No event of a control that is going may reach game code.
    QObject::disconnect(guard.data(), nullptr, nullptr, nullptr);
    for (QObject* o : guard->findChildren<QObject*>()) o->blockSignals(true);
    guard->blockSignals(true);
    delete guard.data();
}

namespace {
// The plain system font at size 0 is set as an empty QFont, which drops the widget's own font and
// lets it follow the style again. Other choices go through makeFont(), where size 0 still means
// the application's default size: bold "System" at size 0 is the default size in bold.
void applyFont(NativeControl* c) {
    if (!c->widget()) return;
    const bool system = c->TextFont.get().compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
    if (system && c->TextSize == 0 && !c->Bold) {
        c->widget()->setFont(QFont());
        return;
    }
    QFont f = makeFont(c->TextFont, c->TextSize, c->Bold);
    if (c->TextSize == 0) f.setPointSizeF(QFont().pointSizeF());
    c->widget()->setFont(f);
}
void applyFontHook(void* self, const QString&) { applyFont(static_cast<NativeControl*>(self)); }
void applyFontHookI(void* self, const int&) { applyFont(static_cast<NativeControl*>(self)); }
void applyFontHookB(void* self, const bool&) { applyFont(static_cast<NativeControl*>(self)); }
} // namespace

// A control that takes no keys, such as a push button while the window's keysToControls() is off,
// passes the focus to the window. One that takes it while the window is opening is also noted in
// openFocus_.
void NativeControl::SetFocus() {
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus) {
        widget_->setFocus();
        if (window() && window()->opening_) window()->openFocus_ = this;
    } else if (window()) {
        window()->SetFocus();
    }
}

// The closing step of each constructor here, since the hooks and accessors need the widget it
// stores. Mouse events of a scroll area arrive at its viewport, so for a list the press filter has
// to sit there.
void NativeControl::setWidget(QWidget* w) {
    widget_ = w;
    QWidget* pressTarget = w;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) pressTarget = area->viewport();
    // The flag remembers that MouseDown answered true, and only then does the release raise
    // MouseUp. It is cleared before MouseUp runs, so one press gives at most one MouseUp. The
    // filter eats nothing: the widget still handles its press.
    new Filter(pressTarget, [this, taken = false](QEvent* e) mutable {
        if (e->type() == QEvent::MouseButtonPress && MouseDown) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            taken = raise(MouseDown, p.x(), p.y());
        } else if (e->type() == QEvent::MouseButtonRelease && taken) {
            taken = false;
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (MouseUp) raise(MouseUp, p.x(), p.y());
        }
        return false;
    });
    // A key typed into a focused control goes to its window first (the keyboard rule in
    // Window.h); text fields raise their own KeyDown and pass on what they leave.
    if (kind() != Kind::TextField) {
        new Filter(w, [this](QEvent* e) {
            if (e->type() != QEvent::KeyPress || !window()) return false;
            return window()->controlKeyPress(this, static_cast<QKeyEvent*>(e));
        });
    }
    // The order matters: setParent() hides a widget, so visibilityChanged() must come after it,
    // and with the geometry set before that the control first appears in its right place.
    applyFocusPolicy();
    if (window()) w->setParent(window()->surface());
    geometryChanged();
    visibilityChanged();
    applyFont(this);
}

void NativeControl::geometryChanged() {
    if (widget_) widget_->setGeometry(Left, Top, std::max(0, Width.get()), std::max(0, Height.get()));
}

// Whether the control holds the focus is read before anything changes, because Qt moves the focus
// away as a widget is disabled or hidden. A child with the focus counts too. The window is told
// only when a control that held the keys can no longer keep them.
void NativeControl::visibilityChanged() {
    if (!widget_) return;
    QWidget* focus = widget_->window()->focusWidget();
    const bool held = focus && (focus == widget_ || widget_->isAncestorOf(focus));
    widget_->setEnabled(Enabled);
    widget_->setVisible(Visible);
    if (held && !(Visible && Enabled) && window()) window()->focusLost(this);
}

// Text fields take keys in any window, buttons and lists only where the window's keysToControls()
// says so, progress bars and arrows not at all. The window is asked only during this call, so a
// change of its answer needs another call.
void NativeControl::applyFocusPolicy() {
    if (!widget_) return;
    switch (kind()) {
    case Kind::TextField: widget_->setFocusPolicy(Qt::StrongFocus); break;
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::PopupMenu:
    case Kind::ListBox:
        widget_->setFocusPolicy(window() && window()->keysToControls() ? Qt::StrongFocus : Qt::NoFocus);
        break;
    default: widget_->setFocusPolicy(Qt::NoFocus); break;
    }
}

// StrongFocus contains the TabFocus bit, so the controls given StrongFocus above pass this test
// and those with NoFocus fail it.
bool NativeControl::canTakeFocus() const {
    return widget_ && (widget_->focusPolicy() & Qt::TabFocus) && Visible && Enabled;
}

// ---------------------------------------------------------------- TextField

namespace {
// Limits typing and pasting; text set by code is not validated.
class LimitValidator : public QValidator {
public:
    explicit LimitValidator(TextField* f, QObject* parent) : QValidator(parent), f_(f) {}
    // The limit is read from the field at each edit, so a new LimitText counts from the next key
    // on. Zero or less means no limit. With a limit of 5, a paste that would make 6 characters is
    // refused whole, not cut short.
    State validate(QString& input, int&) const override {
        return f_->LimitText > 0 && input.size() > f_->LimitText ? Invalid : Acceptable;
    }
private:
    TextField* f_;
};

// Sets the whole look whichever of the four bound properties changed. It does nothing while the
// field has no widget, which is why the constructor calls it once more after setWidget().
void applyFieldLook(TextField* f) {
    auto* e = static_cast<QLineEdit*>(f->widget());
    if (!e) return;
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, f->TextColor.get());
    pal.setColor(QPalette::Base, f->BackColor.get());
    e->setPalette(pal);
    e->setFrame(f->HasBorder);
    const Align a = f->TextAlign;
    e->setAlignment((a == Align::Center  ? Qt::AlignHCenter
                     : a == Align::Right ? Qt::AlignRight
                                         : Qt::AlignLeft) |
                    Qt::AlignVCenter);
}
} // namespace

TextField::TextField(Window* w, const QString& name, int index) : NativeControl(w, Kind::TextField, name, index) {
    auto* e = new QLineEdit;
    e->setFocusPolicy(Qt::StrongFocus);
    e->setValidator(new LimitValidator(this, e));
    // Qt sends this for typing and for setText() alike, but only when the text really differs, so
    // code that sets a new text raises TextChange too.
    QObject::connect(e, &QLineEdit::textChanged, e, [this] {
        if (TextChange) raise(TextChange);
    });
    // A KeyDown that answers true eats the key before the line edit sees it. Keys without a key
    // text skip the handler and go straight to the edit.
    new Filter(e, [this](QEvent* ev) {
        if (!KeyDown) return false;
        if (ev->type() == QEvent::KeyPress) {
            const QString key = Keyboard::keyText(static_cast<QKeyEvent*>(ev));
            return !key.isEmpty() && raise(KeyDown, key);
        }
        // Dead keys and input methods commit text with no key press: one KeyDown per character.
        if (ev->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(ev);
            const QString commit = im->commitString();
            if (commit.isEmpty()) return false;
            bool eaten = false;
            // raise() stands left of the || so that each character reaches the handler even after
            // one was eaten. The commit is a single event: if "ab" arrives and only "a" is eaten,
            // neither is inserted.
            for (QChar ch : commit) eaten = raise(KeyDown, QString(ch)) || eaten;
            return eaten;
        }
        return false;
    });
    auto look = [](void* s, const QColor&) { applyFieldLook(static_cast<TextField*>(s)); };
    TextColor.bind(this, look);
    BackColor.bind(this, look);
    HasBorder.bind(this, [](void* s, const bool&) { applyFieldLook(static_cast<TextField*>(s)); });
    TextAlign.bind(this, [](void* s, const Align&) { applyFieldLook(static_cast<TextField*>(s)); });
    setWidget(e);
    applyFieldLook(this);
}

QString TextField::Text() const { return static_cast<QLineEdit*>(widget_)->text(); }
void TextField::setText(const QString& t) { static_cast<QLineEdit*>(widget_)->setText(t); }
void TextField::SelectAll() { static_cast<QLineEdit*>(widget_)->selectAll(); }

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(Window* w, const QString& name, int index) : NativeControl(w, Kind::PushButton, name, index) {
    auto* b = new QPushButton;
    // In a dialog a push button is otherwise an auto-default one and would answer Return.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { Push(); });
    Caption.bind(this, [](void* s, const QString&) {
        auto* p = static_cast<PushButton*>(s);
        static_cast<QPushButton*>(p->widget())->setText(p->Caption);
    });
    setWidget(b);
}

// The player's click and a call from code both end here, so Action runs the same way for either.
void PushButton::Push() {
    if (Action) raise(Action);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Window* w, const QString& name, int index) : NativeControl(w, Kind::CheckBox, name, index) {
    auto* b = new QCheckBox;
    // Comes only when the state changes, by click or by setValue(): setting true on a box already
    // checked raises no Action.
    QObject::connect(b, &QCheckBox::toggled, b, [this] {
        if (Action) raise(Action);
    });
    Caption.bind(this, [](void* s, const QString&) {
        auto* p = static_cast<CheckBox*>(s);
        static_cast<QCheckBox*>(p->widget())->setText(p->Caption);
    });
    setWidget(b);
}

bool CheckBox::Value() const { return static_cast<QCheckBox*>(widget_)->isChecked(); }
void CheckBox::setValue(bool v) { static_cast<QCheckBox*>(widget_)->setChecked(v); }

// ---------------------------------------------------------------- RadioButton

namespace {
// A radio that a click can select but never deselect.
class Radio : public QRadioButton {
protected:
    // With auto-exclusive off, the base class would flip a checked radio back to unchecked on a
    // second click.
    void nextCheckState() override {
        if (!isChecked()) setChecked(true);
    }
};
} // namespace

RadioButton::RadioButton(Window* w, const QString& name, int index) : NativeControl(w, Kind::RadioButton, name, index) {
    auto* b = new Radio;
    b->setAutoExclusive(false); // grouped by name below, not by parent widget
    // Radios of one window with the same name form a group, whatever their index. The one turned
    // on switches the others off silently and only then raises Action, so the handler finds the
    // group settled. Being turned off raises nothing.
    QObject::connect(b, &QRadioButton::toggled, b, [this](bool on) {
        if (!on) return;
        if (Window* win = window()) {
            for (Control* c : win->controls()) {
                if (c == this || c->kind() != Kind::RadioButton || c->Name() != Name()) continue;
                auto* other = static_cast<QRadioButton*>(static_cast<RadioButton*>(c)->widget());
                QSignalBlocker block(other);
                other->setChecked(false);
            }
        }
        if (Action) raise(Action);
    });
    Caption.bind(this, [](void* s, const QString&) {
        auto* p = static_cast<RadioButton*>(s);
        static_cast<QRadioButton*>(p->widget())->setText(p->Caption);
    });
    setWidget(b);
}

bool RadioButton::Value() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

// Turning a radio on goes through the toggled handler, with the group and Action. Turning it off
// is silent and may leave the group with none chosen.
void RadioButton::setValue(bool v) {
    auto* b = static_cast<QRadioButton*>(widget_);
    if (v) {
        b->setChecked(true);
        return;
    }
    QSignalBlocker block(b);
    b->setChecked(false);
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(Window* w, const QString& name, int index) : NativeControl(w, Kind::PopupMenu, name, index) {
    auto* c = new QComboBox;
    // Only the player's choices arrive here: changes by code block the signal and raise Change.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this] {
        if (Change) raise(Change);
    });
    setWidget(c);
}

void PopupMenu::DeleteAllRows() {
    auto* c = static_cast<QComboBox*>(widget_);
    QSignalBlocker block(c);
    c->clear();
}

void PopupMenu::AddRow(const QString& text) {
    auto* c = static_cast<QComboBox*>(widget_);
    QSignalBlocker block(c);
    // A combo box selects the first row added to an empty list by itself. Putting the old index
    // back, here -1, keeps the menu without a choice until one is made.
    const int before = c->currentIndex();
    c->addItem(text);
    c->setCurrentIndex(before);
}

int PopupMenu::ListCount() const { return static_cast<QComboBox*>(widget_)->count(); }
int PopupMenu::ListIndex() const { return static_cast<QComboBox*>(widget_)->currentIndex(); }

// -1 is valid and means no choice. With 3 rows, 3 is ignored, and so is the row already chosen, so
// neither raises Change. The block ends with the inner scope, so the combo's signals work again
// while the handler runs.
void PopupMenu::setListIndex(int i) {
    auto* c = static_cast<QComboBox*>(widget_);
    if (i < -1 || i >= c->count() || i == c->currentIndex()) return;
    {
        QSignalBlocker block(c);
        c->setCurrentIndex(i);
    }
    if (Change) raise(Change);
}

QString PopupMenu::Text() const { return static_cast<QComboBox*>(widget_)->currentText(); }
QString PopupMenu::List(int row) const { return static_cast<QComboBox*>(widget_)->itemText(row); }

// ---------------------------------------------------------------- ListBox

namespace {
// A list that shows whole rows only: its rows are the style's height for its font, stretched by
// the few pixels that make its height hold a whole number of them; the pixels still left over
// lie below the rows, outside the part that scrolls, so no row is ever cut at the bottom.
// Focused, it shows the frame the style gives a focused text field (the style draws none
// around a list of its own).
class WholeRowList : public QListWidget {
public:
    WholeRowList() {
        setItemDelegate(new Rows(this));
        setVerticalScrollMode(ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // it would take height
        setBackgroundRole(QPalette::Base);                    // the pixels below the rows
        setAutoFillBackground(true);
    }
    int rowHeight() const { return rowHeight_; }

protected:
    // fit() measures the frame's contents and not the viewport, so the margin it sets does not
    // alter its next measurement, and a resize caused by that margin comes out the same.
    void resizeEvent(QResizeEvent* e) override {
        fit();
        QListWidget::resizeEvent(e);
    }
    void changeEvent(QEvent* e) override {
        QListWidget::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fit();
    }
    // The area's own paint event draws the frame, while the rows are painted in the viewport, so
    // the focus frame goes over the base class's drawing here. A focus change asks for a repaint
    // so that the frame comes and goes with it.
    bool event(QEvent* e) override {
        const bool done = QListWidget::event(e);
        if (e->type() == QEvent::Paint && hasFocus()) {
            QPainter p(this);
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.lineWidth = frameWidth();
            frame.state |= QStyle::State_Sunken | QStyle::State_HasFocus;
            style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &p, this);
        } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            update();
        }
        return done;
    }

private:
    class Rows : public QStyledItemDelegate {
    public:
        explicit Rows(WholeRowList* list) : QStyledItemDelegate(list), list_(list) {}
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
            QSize s = QStyledItemDelegate::sizeHint(option, index);
            // Until fit() has found room for at least one row, the style's own height stands.
            if (list_->rowHeight_ > 0) s.setHeight(list_->rowHeight_);
            return s;
        }
    private:
        WholeRowList* list_;
    };

    // With a natural row of 17 and a space of 98, 5 rows fit, each becomes 98 / 5 = 19 high, and
    // the 3 pixels left become the bottom margin. If not even one row fits, both the height and
    // the margin are 0.
    void fit() {
        QStyleOptionViewItem sample;
        initViewItemOption(&sample);
        sample.text = QStringLiteral("Ag");
        sample.features |= QStyleOptionViewItem::HasDisplay;
        const int natural = style()->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), this).height();
        const int space = contentsRect().height();
        const int rows = natural > 0 ? space / natural : 0;
        const int height = rows > 0 ? space / rows : 0;
        setViewportMargins(0, 0, 0, rows > 0 ? space - rows * height : 0);
        // The new height is stored before the signal, because the view lays its rows out again on
        // it and asks Rows::sizeHint(), which reads the field. An unchanged height spares that
        // layout.
        if (height != rowHeight_) {
            rowHeight_ = height;
            emit itemDelegate()->sizeHintChanged(QModelIndex());
        }
    }
    int rowHeight_ = 0;
};
} // namespace

ListBox::ListBox(Window* w, const QString& name, int index) : NativeControl(w, Kind::ListBox, name, index) {
    auto* l = new WholeRowList;
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // Selections made by code arrive here as well as the player's, unlike in PopupMenu, so
    // setListIndex() and setSelected() raise Change through this signal.
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this] {
        if (Change) raise(Change);
    });
    // Installed before setWidget() adds its press filter to the same viewport, so MouseDown runs
    // first and CellClick second. The second press of a double click comes as its own event type
    // and counts as a click too. A click below the rows gives row -1, the column is always 0, and
    // answering true keeps the list from selecting.
    new Filter(l->viewport(), [this, l](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        if (!CellClick) return false;
        const QModelIndex at = l->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        return raise(CellClick, at.isValid() ? at.row() : -1, 0);
    });
    setWidget(l);
}

// setSelected() reads the flag, so flag and widget mode have to change together.
void ListBox::setMultipleSelection(bool m) {
    MultipleSelection = m;
    static_cast<QListWidget*>(widget_)->setSelectionMode(m ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
}

void ListBox::DeleteAllRows() {
    auto* l = static_cast<QListWidget*>(widget_);
    // Silences the list widget only. Its model is a separate object and still tells the view that
    // the rows are gone.
    QSignalBlocker block(l);
    l->clear();
}

void ListBox::AddRow(const QString& text) {
    auto* l = static_cast<QListWidget*>(widget_);
    QSignalBlocker block(l);
    l->addItem(text);
}

int ListBox::ListCount() const { return static_cast<QListWidget*>(widget_)->count(); }

// Looks for the selection and not the current row, which may be unselected. With rows 2 and 5
// selected the answer is 2.
int ListBox::ListIndex() const {
    auto* l = static_cast<QListWidget*>(widget_);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) return i;
    return -1;
}

// An index out of range, -1 included, clears the selection, where PopupMenu ignores one past the
// end. A valid one replaces the selected rows, also in a list that allows several.
void ListBox::setListIndex(int i) {
    auto* l = static_cast<QListWidget*>(widget_);
    if (i < 0 || i >= l->count()) {
        l->clearSelection();
        return;
    }
    l->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}

bool ListBox::Selected(int row) const {
    auto* l = static_cast<QListWidget*>(widget_);
    return row >= 0 && row < l->count() && l->item(row)->isSelected();
}

void ListBox::setSelected(int row, bool on) {
    auto* l = static_cast<QListWidget*>(widget_);
    if (row < 0 || row >= l->count()) return;
    // In a single-selection list this goes through setListIndex(), which also moves the current
    // row, so the arrow keys go on from there.
    if (!MultipleSelection && on) {
        setListIndex(row);
        return;
    }
    l->item(row)->setSelected(on);
}

QString ListBox::List(int row) const {
    auto* l = static_cast<QListWidget*>(widget_);
    return row >= 0 && row < l->count() ? l->item(row)->text() : QString();
}

// ---------------------------------------------------------------- ProgressBar, UpDownArrows

ProgressBar::ProgressBar(Window* w, const QString& name, int index) : NativeControl(w, Kind::ProgressBar, name, index) {
    auto* b = new QProgressBar;
    b->setTextVisible(false);
    b->setRange(0, 100);
    // Value and Maximum share this hook because the shown value depends on both. The maximum goes
    // first, since QProgressBar ignores a value outside its range: going from 100 to 200, a value
    // of 150 would be lost the other way round. Only the bar is clamped, so Value keeps 150 under
    // a Maximum of 100 and shows in full once that rises. A Maximum of 0 or less makes Qt's busy
    // bar.
    auto sync = [](void* s, const int&) {
        auto* p = static_cast<ProgressBar*>(s);
        auto* bar = static_cast<QProgressBar*>(p->widget());
        bar->setMaximum(std::max(0, p->Maximum.get()));
        bar->setValue(std::clamp(p->Value.get(), 0, std::max(0, p->Maximum.get())));
    };
    Value.bind(this, sync);
    Maximum.bind(this, sync);
    setWidget(b);
}

UpDownArrows::UpDownArrows(Window* w, const QString& name, int index)
    : NativeControl(w, Kind::UpDownArrows, name, index) {
    auto* box = new QWidget;
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* up = new QToolButton(box);
    auto* down = new QToolButton(box);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (auto* b : {up, down}) {
        // applyFocusPolicy() reaches only the outer box, so the buttons are kept from the keys
        // here. The expanding policy makes them fill the box in equal halves.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        lay->addWidget(b);
    }
    QObject::connect(up, &QToolButton::clicked, up, [this] {
        if (Up) raise(Up);
    });
    QObject::connect(down, &QToolButton::clicked, down, [this] {
        if (Down) raise(Down);
    });
    setWidget(box);
}

} // namespace plat

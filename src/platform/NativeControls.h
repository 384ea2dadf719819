#pragma once
// Controls backed by real Qt widgets. Text fields always take the focus; the other kinds take it
// only where the window's keyboard rule gives it to controls (Window::keysToControls: modal
// windows and windows with no Event_KeyDown of their own), so in a game window Tab, Space and
// the arrow keys reach its KeyDown. Progress bars and up/down arrows never take it. Every
// "changed" event is raised for changes made by code too (the game code relies on that), but
// not while a design is applied.
#include "Control.h"
#include <QStringList>

class QWidget;

namespace plat {

// A native control's own MouseDown (and MouseUp after a taken press) see the presses on its
// widget first; the widget keeps its own behaviour whatever they answer.
class NativeControl : public Control {
public:
    NativeControl(Window* w, Kind k, const QString& name, int index);
    ~NativeControl() override;
    bool isPainted() const override { return false; }
    QWidget* widget() const { return widget_; }
    void SetFocus();
    Prop<QString> TextFont{QStringLiteral("System")};
    Prop<int> TextSize;
    Prop<bool> Bold;
    // Tab order: controls with a lower TabIndex come first; equal ones in creation order, so
    // leaving every TabIndex at 0 follows the creation order.
    int TabIndex = 0;
    bool canTakeFocus() const; // in its window's tab order now: visible, enabled, focusable
protected:
    void setWidget(QWidget* w); // parents it to the window surface, in creation order
    void geometryChanged() override;
    void visibilityChanged() override;
    QWidget* widget_ = nullptr;
private:
    friend class Window;
    void applyFocusPolicy(); // by kind and by the window's keyboard rule
};

class TextField : public NativeControl {
public:
    TextField(Window* w, const QString& name, int index = -1);
    QString Text() const;
    void setText(const QString& t); // raises TextChange
    void SelectAll();
    int LimitText = 0; // typing limit in characters (0 none); code writes bypass it
    Prop<QColor> TextColor{QColor(0, 0, 0)}, BackColor{QColor(255, 255, 255)};
    Prop<bool> HasBorder{true};
    Prop<Align> TextAlign{Align::Default}; // Default and Left: from the left
    std::function<void()> TextChange;
    std::function<bool(const QString& key)> KeyDown; // before the field takes the key; true eats it
};

class PushButton : public NativeControl {
public:
    PushButton(Window* w, const QString& name, int index = -1);
    Prop<QString> Caption;
    bool Default = false; // Return presses it (after the window's KeyDown said false)
    bool Cancel = false;  // Escape presses it
    std::function<void()> Action;
    void Push(); // as a click
};

class CheckBox : public NativeControl {
public:
    CheckBox(Window* w, const QString& name, int index = -1);
    Prop<QString> Caption;
    bool Value() const;
    void setValue(bool v); // raises Action when it changes
    std::function<void()> Action;
};

// Radio buttons with the same name form one exclusive group in their window.
class RadioButton : public NativeControl {
public:
    RadioButton(Window* w, const QString& name, int index = -1);
    Prop<QString> Caption;
    bool Value() const;
    void setValue(bool v); // selecting raises Action on this button only
    std::function<void()> Action;
};

class PopupMenu : public NativeControl {
public:
    PopupMenu(Window* w, const QString& name, int index = -1);
    void DeleteAllRows();             // no Change
    void AddRow(const QString& text); // no Change, selects nothing
    int ListCount() const;
    int ListIndex() const;    // -1 when nothing is selected
    void setListIndex(int i); // raises Change when the index changes
    QString Text() const;     // the selected row's text
    QString List(int row) const;
    std::function<void()> Change;
};

// Shows whole rows only: its rows grow a little, so that its height holds a whole number of them.
class ListBox : public NativeControl {
public:
    ListBox(Window* w, const QString& name, int index = -1);
    bool MultipleSelection = false; // Ctrl/Shift extend the selection when true
    void setMultipleSelection(bool m);
    void DeleteAllRows();
    void AddRow(const QString& text);
    int ListCount() const;
    int ListIndex() const;    // first selected row or -1
    void setListIndex(int i); // single selection of row i (-1 clears)
    bool Selected(int row) const;
    void setSelected(int row, bool on);
    QString List(int row) const;
    // Runs on a press before the list's own selection handling; answer true to stop it.
    std::function<bool(int row, int column)> CellClick;
    std::function<void()> Change;
};

class ProgressBar : public NativeControl {
public:
    ProgressBar(Window* w, const QString& name, int index = -1);
    Prop<int> Value, Maximum{100};
};

// Two small arrow buttons; Up and Down events, no focus.
class UpDownArrows : public NativeControl {
public:
    UpDownArrows(Window* w, const QString& name, int index = -1);
    std::function<void()> Up;
    std::function<void()> Down;
};

} // namespace plat

#include "NativeControls.h"
#include "Window.h"

namespace plat {

NativeControl::NativeControl(Window* w, Kind k, const QString& name, int index) : Control(w, k, name, index) {}
NativeControl::~NativeControl() = default;
void NativeControl::SetFocus() {}
void NativeControl::setWidget(QWidget* w) { widget_ = w; }
void NativeControl::geometryChanged() {}
void NativeControl::visibilityChanged() {}

TextField::TextField(Window* w, const QString& name, int index) : NativeControl(w, Kind::TextField, name, index) {}
QString TextField::Text() const { return {}; }
void TextField::setText(const QString&) {}
void TextField::SelectAll() {}

PushButton::PushButton(Window* w, const QString& name, int index) : NativeControl(w, Kind::PushButton, name, index) {}
void PushButton::Push() { if (Action) Action(); }

CheckBox::CheckBox(Window* w, const QString& name, int index) : NativeControl(w, Kind::CheckBox, name, index) {}
bool CheckBox::Value() const { return false; }
void CheckBox::setValue(bool) {}

RadioButton::RadioButton(Window* w, const QString& name, int index) : NativeControl(w, Kind::RadioButton, name, index) {}
bool RadioButton::Value() const { return false; }
void RadioButton::setValue(bool) {}

PopupMenu::PopupMenu(Window* w, const QString& name, int index) : NativeControl(w, Kind::PopupMenu, name, index) {}
void PopupMenu::DeleteAllRows() {}
void PopupMenu::AddRow(const QString&) {}
int PopupMenu::ListCount() const { return 0; }
int PopupMenu::ListIndex() const { return -1; }
void PopupMenu::setListIndex(int) {}
QString PopupMenu::Text() const { return {}; }
QString PopupMenu::List(int) const { return {}; }

ListBox::ListBox(Window* w, const QString& name, int index) : NativeControl(w, Kind::ListBox, name, index) {}
void ListBox::setMultipleSelection(bool m) { MultipleSelection = m; }
void ListBox::DeleteAllRows() {}
void ListBox::AddRow(const QString&) {}
int ListBox::ListCount() const { return 0; }
int ListBox::ListIndex() const { return -1; }
void ListBox::setListIndex(int) {}
bool ListBox::Selected(int) const { return false; }
void ListBox::setSelected(int, bool) {}
QString ListBox::List(int) const { return {}; }

ProgressBar::ProgressBar(Window* w, const QString& name, int index) : NativeControl(w, Kind::ProgressBar, name, index) {}
UpDownArrows::UpDownArrows(Window* w, const QString& name, int index) : NativeControl(w, Kind::UpDownArrows, name, index) {}

} // namespace plat

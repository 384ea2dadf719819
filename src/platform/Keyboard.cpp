#include "Keyboard.h"

namespace plat {
namespace Keyboard {
bool AsyncKeyDown(int) { return false; }
bool ShiftKey() { return false; }
bool ControlKey() { return false; }
bool OptionKey() { return false; }
bool AsyncShiftKey() { return false; }
QString keyText(const QKeyEvent*) { return {}; }
void install() {}
void clear() {}
void setHeld(int, bool) {}
void setModifiers(bool, bool, bool) {}
} // namespace Keyboard
} // namespace plat

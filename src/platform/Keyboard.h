#pragma once
// The live keyboard: a held-key set fed by an application event filter (pressed before the
// window's KeyDown runs, cleared when a window deactivates), whether the key press being
// handled is the window system's auto-repeat of a held key, plus the key texts we hand to
// KeyDown: Return chr(13), keypad Enter chr(3), Escape 27, Tab 9, Backspace 8, Delete 127,
// Space 32, arrows chr(28) left, 29 right, 30 up, 31 down. Dead keys give their spacing character.
#include <QString>

class QKeyEvent;

namespace plat {
namespace Keyboard {
enum Code {
    Left = 0x7B,
    Right = 0x7C,
    Down = 0x7D,
    Up = 0x7E,
    Return = 0x24,
    Enter = 0x4C,
    Escape = 0x35,
    Delete = 0x75,
    Backspace = 0x33,
    Tab = 0x30,
    Space = 0x31
};
bool AsyncKeyDown(int code); // a key of the list above is held now
bool ShiftKey();
bool ControlKey(); // Ctrl (and Command on a Mac)
bool OptionKey();  // Alt (AltGr is not Alt)
bool AsyncShiftKey();
bool AutoRepeat();                   // the key being handled repeats a key held down
QString keyText(const QKeyEvent* e); // "" for a lone modifier
void install();                      // once, after QApplication exists
void clear();
// Tests: simulate held keys and modifiers.
void setHeld(int code, bool down);
void setModifiers(bool shift, bool control, bool option);
} // namespace Keyboard
} // namespace plat

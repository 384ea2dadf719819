#pragma once
// How a window's menu bar shares the keyboard with the window under it. The games are played
// from the keyboard, so the bar holds the keys only while the player walks it with them:
// - A walk of the menus begun with the mouse (a click on a title) stays the mouse's, whatever
//   the keys do in it: Up and Down over the items, Right into a submenu and Left out of it,
//   Left and Right to the other titles. Closed without a choice (Escape from a title's menu, a
//   click elsewhere) it gives the keys straight back to the window, to the widget that had
//   them as the walk began. (Qt would leave the bar walking its titles, its letters and Return
//   opening menus again, until a second Escape.)
// - A walk begun from the keyboard (Alt and a title's letter; Alt, then Down) keeps Qt's walk:
//   Escape goes back to the bar with the title lit, a second Escape gives the keys back.
// - A walk becomes the keyboard's only by Alt and a title's letter, or by a key the bar gets
//   with no menu open (Alt, then Down). The keys a menu has no use for, Left and Right among
//   them, reach the bar from the menu while it is still open: they leave the walk as it began.
// - A bar left with the keyboard and no title lit (its window was not active as a menu opened)
//   hands every key to the window.
// A choice from a menu leaves the keys with the window either way.

class QMenuBar;
class QWidget;

namespace plat {

// `surface` takes the keys when no other widget of the window had them. The behaviour lives
// as long as the bar and follows the menus added to it later.
void installMenuBarKeys(QMenuBar* bar, QWidget* surface);

} // namespace plat

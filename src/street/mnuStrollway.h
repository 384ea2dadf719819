#pragma once
// The street game's menu bar: one instance for the whole run (menus Game, Options and Help),
// built on the first call and installed in every street game window.
#include "platform/Menu.h"

plat::MenuBar* mnuStrollway();

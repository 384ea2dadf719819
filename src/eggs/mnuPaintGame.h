#pragma once
// The egg-dyeing game's menu bar: one instance for the whole run (menus Game, Options and
// Help), built on the first call and installed in every egg-dyeing window.
#include "platform/Menu.h"

plat::MenuBar* mnuPaintGame();

#pragma once
// The interval game's menu bar: one instance for the whole run (menus Game, Options, Speed and
// Help), built on the first call and installed in every interval game window.
#include "platform/Menu.h"

plat::MenuBar* mnuHarmonicGame();

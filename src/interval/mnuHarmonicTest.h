#pragma once
// The benchmark window's menu bar: one instance for the whole run (menus Benchmarks, Options
// and Help), built on the first call and installed in every benchmark window. The check marks
// of Auto Play and Auto Drop are the only record of those options, so they outlive the window.
#include "platform/Menu.h"

plat::MenuBar* mnuHarmonicTest();

#pragma once
// The benchmark results window's menu bar: one instance for the whole run (menus Categories and
// Options), built on the first call and installed in every results window. The check marks of
// Snapshot and Cumulative are the view's only record.
#include "platform/Menu.h"

plat::MenuBar* mnuHTestScores();

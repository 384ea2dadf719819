#pragma once
// The launcher's menu bar, also the application's default menu bar: the Game menu (the four
// games, Select Player, Quit) and the Help menu (the maker's page, About).
#include "platform/Menu.h"

class mnuMain {
public:
    // The one run-long menu bar, built on first use.
    static plat::MenuBar* instance();
    static void build(plat::MenuBar& bar);
};

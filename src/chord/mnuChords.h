#pragma once
// The chord game's menu bar: one model for the whole run, installed in every chord window.
namespace plat {
class MenuBar;
}

plat::MenuBar* mnuChords();

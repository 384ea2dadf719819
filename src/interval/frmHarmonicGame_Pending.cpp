// Members of the interval game window that the game play has still to fill in. Each body
// moves to its own source file as it is written.
#include "interval/frmHarmonicGame.h"


void frmHarmonicGame::cnvXMover_MouseUp(int index, int x, int y) { (void)index; (void)x; (void)y; }
// Paired with the release handler for both movers by bindEvents. It returns false for either index
// and changes no state.
bool frmHarmonicGame::cnvXMover_MouseDown(int index, int x, int y) { (void)index; (void)x; (void)y; return false; }
// The design table gives this timer a period of 10. A tick leaves the timer's mode alone, so the
// timer is not stopped from here.
void frmHarmonicGame::tmrMoveCargo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrReplaceCargo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrLoadCargo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::cnvLabelX_MouseUp(int index, int x, int y) { (void)index; (void)x; (void)y; }
// Serves all twelve cnvLabelX canvases; the index tells which one was pressed, and the result is
// false for each.
bool frmHarmonicGame::cnvLabelX_MouseDown(int index, int x, int y) { (void)index; (void)x; (void)y; return false; }
// Bound through the timer's row in the design table, also with a period of 10.
void frmHarmonicGame::tmrCargoUndo_Action(plat::Timer* sender) { (void)sender; }
// A close request from the window manager leaves the game as Quit does.
void frmHarmonicGame::Event_CloseRequest() { _mnuHQuit_Action(); }
bool frmHarmonicGame::_mnuAbout_Action() { return false; }
bool frmHarmonicGame::_mnuHelpLaunch_Action() { return false; }
bool frmHarmonicGame::_mnuRestartGame_Action() { return false; }
bool frmHarmonicGame::_mnuHarmonicScores_Action() { return false; }
bool frmHarmonicGame::_mnuHarmonyLevel_Action() { return false; }
bool frmHarmonicGame::_mnuTest_Action() { return false; }
bool frmHarmonicGame::_mnuRepeatInterval_Action() { return false; }
bool frmHarmonicGame::_mnuHForum_Action() { return false; }
bool frmHarmonicGame::_mnuHRemember_Action() { return false; }
bool frmHarmonicGame::_mnuHRandSelect_Action() { return false; }
bool frmHarmonicGame::_mnuHInstRandy_Action() { return false; }
bool frmHarmonicGame::_mnuHGameSwitch_Action(int index) { (void)index; return false; }
bool frmHarmonicGame::_mnuHQuit_Action() { return false; }
bool frmHarmonicGame::_mnuHKeyboard_Action() { return false; }
void frmHarmonicGame::CargoMover() {}
void frmHarmonicGame::CargoReplace() {}
// ChangeLevel calls this once for each tile from 0 to 11, right after LabelOnOff, with the cargo
// state of the same index.
void frmHarmonicGame::CargoOnOff(int tile, bool on) { (void)tile; (void)on; }
void frmHarmonicGame::SelectCargo(int tile) { (void)tile; }
void frmHarmonicGame::LoadCargo() {}
// ChangeLevel calls this once, after its loop has gone through all twelve tiles and before it
// renews the caption and the menus.
void frmHarmonicGame::ShowCargo() {}
void frmHarmonicGame::CargoUndo() {}

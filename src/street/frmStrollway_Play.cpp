// The play of the street game: filled in by the game's own files as they come.
#include "street/frmStrollway.h"

bool frmStrollway::cnvGo_MouseDown(int, int) { return false; }
void frmStrollway::cnvGo_MouseUp(int, int) {}
bool frmStrollway::cnvEggBut_MouseDown(int, int, int) { return false; }
void frmStrollway::cnvEggBut_MouseUp(int, int, int) {}
void frmStrollway::tmrHandFlash_Action(plat::Timer*) {}
void frmStrollway::tmrWalk_Action(plat::Timer*) {}
bool frmStrollway::cnvBrush_MouseDown(int, int) { return false; }
void frmStrollway::cnvBrush_MouseUp(int, int) {}

bool frmStrollway::Event_KeyDown(const QString&) { return false; }

bool frmStrollway::_mnuSwyForum_Action() { return true; }
bool frmStrollway::_mnuSwyAnim_Action() { return true; }
bool frmStrollway::_mnuSwyInst_Action(int) { return true; }
bool frmStrollway::_mnuSwyInstrux_Action() { return true; }
bool frmStrollway::_mnuSwyScores_Action() { return true; }
bool frmStrollway::_mnuSwyInstRandCx_Action() { return true; }
bool frmStrollway::_mnuSwyPitchCx_Action() { return true; }
bool frmStrollway::_mnuSwyLvl_Action() { return true; }
bool frmStrollway::_mnuSwyGameEnd_Action() { return true; }
bool frmStrollway::_mnuSwyStats_Action() { return true; }
bool frmStrollway::_mnuSwyPitchRand_Action() { return true; }
bool frmStrollway::_mnuPitchStatExport_Action() { return true; }

void frmStrollway::EggReset() {}
void frmStrollway::EggClick(int) {}
void frmStrollway::ChickReset() {}
void frmStrollway::HandFlash() {}
void frmStrollway::GoButton() {}
void frmStrollway::ChickWalk() {}
void frmStrollway::InstrumentPick(int) {}
void frmStrollway::PitchSwitch() {}
bool frmStrollway::VerifyGoBut() { return false; }
bool frmStrollway::AnyTimersOn() { return false; }
void frmStrollway::GameStart() {}
void frmStrollway::EggPop() {}
void frmStrollway::GameZap(bool) {}
void frmStrollway::ScoreReset() {}
void frmStrollway::ScoreShow() {}
void frmStrollway::ChickZap() {}
void frmStrollway::EggSubmit() {}
void frmStrollway::ChickUp() {}
void frmStrollway::ScoreAdd(int) {}
void frmStrollway::GameEnd(bool) {}
void frmStrollway::ScoreTopCheck() {}
void frmStrollway::SwyPressKey(const QString&) {}
bool frmStrollway::VerifyEggBut(int) { return false; }
void frmStrollway::EggPaint() {}
void frmStrollway::InitPitchSwy() {}
void frmStrollway::GiveRandPitch() {}
void frmStrollway::PitchCount() {}
void frmStrollway::StatSaveSubmit() {}
void frmStrollway::ExportSwyStats() {}

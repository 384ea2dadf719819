// Members of the interval game window that the game play has still to fill in. Each body
// moves to its own source file as it is written.
#include "interval/frmHarmonicGame.h"

plat::MenuBar* mnuHarmonicGame()
{
    return plat::MenuBar::shared(QStringLiteral("mnuHarmonicGame"), [](plat::MenuBar&) {});
}

void frmHarmonicGame::cnvSwitch_MouseUp(int x, int y) { (void)x; (void)y; }
bool frmHarmonicGame::cnvSwitch_MouseDown(int x, int y) { (void)x; (void)y; return false; }
void frmHarmonicGame::cnvXMover_MouseUp(int index, int x, int y) { (void)index; (void)x; (void)y; }
bool frmHarmonicGame::cnvXMover_MouseDown(int index, int x, int y) { (void)index; (void)x; (void)y; return false; }
void frmHarmonicGame::cnvBoxMain_MouseUp(int x, int y) { (void)x; (void)y; }
bool frmHarmonicGame::cnvBoxMain_MouseDown(int x, int y) { (void)x; (void)y; return false; }
void frmHarmonicGame::tmrMoveLabel_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrBounceBox_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrDropBox_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrPlayInterval_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrSlideBox_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrMainChord_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrReplaceLabel_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrMoveLoaded_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrClawReturn_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrTubeSpit_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrTubeYank_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrDumpTrash_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrPlaySecondNote_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrMoveCargo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrReplaceCargo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrLoadCargo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrSpitLabel_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrCheckBox_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrPunchOut_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrPunchBack_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrTrashPlop_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::cnvLabel_MouseUp(int index, int x, int y) { (void)index; (void)x; (void)y; }
bool frmHarmonicGame::cnvLabel_MouseDown(int index, int x, int y) { (void)index; (void)x; (void)y; return false; }
void frmHarmonicGame::cnvLabelX_MouseUp(int index, int x, int y) { (void)index; (void)x; (void)y; }
bool frmHarmonicGame::cnvLabelX_MouseDown(int index, int x, int y) { (void)index; (void)x; (void)y; return false; }
void frmHarmonicGame::tmrFrequency_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrOctBeep_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrOneNoteDelay_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrShutUp_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrBounceDelay_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrRepeatChord_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::tmrCargoUndo_Action(plat::Timer* sender) { (void)sender; }
void frmHarmonicGame::AddMenuHandlers() {}
bool frmHarmonicGame::Event_KeyDown(const QString& key) { (void)key; return false; }
void frmHarmonicGame::Event_EnableMenuItems() {}
void frmHarmonicGame::Event_Close() {}
void frmHarmonicGame::Event_Open() {}
// A close request from the window manager leaves the game as Quit does.
void frmHarmonicGame::Event_CloseRequest() { _mnuHQuit_Action(); }
bool frmHarmonicGame::_mnuAbout_Action() { return false; }
bool frmHarmonicGame::_mnuAutoInterval_Action() { return false; }
bool frmHarmonicGame::_mnuHelpLaunch_Action() { return false; }
bool frmHarmonicGame::_mnuMessages_Action() { return false; }
bool frmHarmonicGame::_mnuRestartGame_Action() { return false; }
bool frmHarmonicGame::_mnuHarmonicScores_Action() { return false; }
bool frmHarmonicGame::_mnuHarmonyLevel_Action() { return false; }
bool frmHarmonicGame::_mnuSlow_Action() { return false; }
bool frmHarmonicGame::_mnuFast_Action() { return false; }
bool frmHarmonicGame::_mnuGameSlower_Action() { return false; }
bool frmHarmonicGame::_mnuGameFaster_Action() { return false; }
bool frmHarmonicGame::_mnuAnimSmooth_Action() { return false; }
bool frmHarmonicGame::_mnuAnimRuf_Action() { return false; }
bool frmHarmonicGame::_mnuTest_Action() { return false; }
bool frmHarmonicGame::_mnuRepeatInterval_Action() { return false; }
bool frmHarmonicGame::_mnuInstPiano_Action() { return false; }
bool frmHarmonicGame::_mnuInstGuitar_Action() { return false; }
bool frmHarmonicGame::_mnuHForum_Action() { return false; }
bool frmHarmonicGame::_mnuHRemember_Action() { return false; }
bool frmHarmonicGame::_mnuInstOther_Action() { return false; }
bool frmHarmonicGame::_mnuHRandSelect_Action() { return false; }
bool frmHarmonicGame::_mnuHInstRandy_Action() { return false; }
bool frmHarmonicGame::_mnuHGameSwitch_Action(int index) { (void)index; return false; }
bool frmHarmonicGame::_mnuHQuit_Action() { return false; }
bool frmHarmonicGame::_mnuHKeyboard_Action() { return false; }
void frmHarmonicGame::BounceBox() {}
void frmHarmonicGame::DropBox() {}
void frmHarmonicGame::SetBoxDrop(int position) { (void)position; }
void frmHarmonicGame::ChangeGame(int gameType) { (void)gameType; }
void frmHarmonicGame::NextBox() {}
void frmHarmonicGame::PlayInterval() {}
void frmHarmonicGame::ChangeLevel(int level) { (void)level; }
void frmHarmonicGame::SlideBox() {}
void frmHarmonicGame::ChordBox(bool start) { (void)start; }
void frmHarmonicGame::FlipConveyor(int belt) { (void)belt; }
int frmHarmonicGame::WhichConveyor() { return 0; }
void frmHarmonicGame::LabelMover() {}
void frmHarmonicGame::LabelReplace() {}
void frmHarmonicGame::StopIntervals() {}
void frmHarmonicGame::MoveLoaded() {}
void frmHarmonicGame::LabelOnOff(int tile, bool on) { (void)tile; (void)on; }
void frmHarmonicGame::ClawReturn() {}
void frmHarmonicGame::ScoreAdd(int what) { (void)what; }
void frmHarmonicGame::TubeSpit() {}
void frmHarmonicGame::CheckBoxInPlay() {}
void frmHarmonicGame::GameOver() {}
void frmHarmonicGame::RestartGame(bool fromMenu) { (void)fromMenu; }
void frmHarmonicGame::ResetVars() {}
void frmHarmonicGame::DumpTrash() {}
void frmHarmonicGame::ReplaceBox() {}
void frmHarmonicGame::NoBoxlift() {}
void frmHarmonicGame::ChangeChordSpeed(bool faster) { (void)faster; }
bool frmHarmonicGame::CheckGuess() { return false; }
void frmHarmonicGame::PlaySecondNote() {}
void frmHarmonicGame::CargoMover() {}
void frmHarmonicGame::CargoReplace() {}
void frmHarmonicGame::CargoOnOff(int tile, bool on) { (void)tile; (void)on; }
void frmHarmonicGame::PickRandomNotes() {}
void frmHarmonicGame::SelectLabel(int tile) { (void)tile; }
void frmHarmonicGame::SelectCargo(int tile) { (void)tile; }
void frmHarmonicGame::CheckAnswer() {}
void frmHarmonicGame::LoadCargo() {}
void frmHarmonicGame::SpitLabel() {}
void frmHarmonicGame::ChangeSpeed() {}
double frmHarmonicGame::GetSpeed() { return 1.0; }
void frmHarmonicGame::PunchOut() {}
void frmHarmonicGame::TrashPlop() {}
void frmHarmonicGame::ChangeRuf(int factor) { (void)factor; }
int frmHarmonicGame::Mov(int pixels) { (void)pixels; return 0; }
void frmHarmonicGame::ChangeHInstrument(int choice) { (void)choice; }
void frmHarmonicGame::ChangeCaption() {}
int frmHarmonicGame::TopHLevel() { return 0; }
void frmHarmonicGame::ShowCargo() {}
bool frmHarmonicGame::JustWaiting() { return false; }
void frmHarmonicGame::RepeatSound() {}
void frmHarmonicGame::CadencePicker() {}
void frmHarmonicGame::CargoUndo() {}

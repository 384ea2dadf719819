// The play of the street game: filled in by the game's own files as they come.
#include "street/frmStrollway.h"


// Answers false and passes the key on to nothing.
bool frmStrollway::Event_KeyDown(const QString&) { return false; }

// The menu actions from here to _mnuSwyPitchRand_Action answer true and change no state; the index
// given to _mnuSwyInst_Action goes unused.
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

// This body and the next are empty, so a call leaves pitch, selection and score alone.
void frmStrollway::PitchSwitch() {}
void frmStrollway::SwyPressKey(const QString&) {}

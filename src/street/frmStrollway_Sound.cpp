// The street window's sound: the tables built when it opens, the playback tick, the three
// speeds, the random instrument of a sound and the target melody (the player's melody file,
// else the built-in one). The work itself is the sound part's (StrollwaySound); sounds asked
// for while another plays wait for it, so a sound is never joined half-way.
#include "shared/Draw.h"
#include "shared/modVars.h"
#include "street/StrollwayQueries.h"
#include "street/frmStrollway.h"

void frmStrollway::buildSoundTables() {
    iOneBeat = strollway::kBeat;
    snd.BuildTables();
    iSwyLvlRelease = snd.catalogue.release;
}

void frmStrollway::tmrSwyPlayer_Action(plat::Timer*) { snd.PlayTones(); }

void frmStrollway::PlaySpeedChg(int speed) {
    for (int i = 0; i < 3; ++i) mnuSwySpeed(i)->setChecked(i == speed);
    tmrSwyPlayer->Period = StrollwaySound::periodFor(speed);
    modVars::iSwySpeed = speed;
}

void frmStrollway::InstrumentPickRandom() {
    const int k = draw::drawInt(0, modVars::iRandomInstruments.UBound());
    modVars::iSwyInstrument = modVars::iRandomInstruments(k);
    notStrollway->setInstrument(modVars::iSwyInstrument);
}

void frmStrollway::PlayMelody() {
    const int p = modVars::iSwyCurrentPitch;
    bTargPlayed = true;
    ++iMelodyClickCt;
    if (!snd.PlayMelodyMIDI(p)) snd.Play(p, true);
}

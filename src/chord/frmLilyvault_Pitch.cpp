// The pitch tiles' display states: each pitch class is normal, lit or dimmed, shown as a pair
// of pictures on its hidden small tile (which records the state) and its wheel tile; the note
// boxes copy the small tiles of a chord's tones.
#include "chord/frmLilyvault.h"
#include "shared/modVars.h"

// Keeps no separate field for a pitch's state: pitchState reads it back from the small tile's
// picture, and showPitchState writes both tiles together. PitchSwap passes all twelve states to
// the rules and redraws only those marked as updated. ShowNotes copies whatever the small tiles
// show at that moment, so they must be set first.
bool frmLilyvault::PitchOn() const { return ovlPitchFrame->Top > 0; }

chord::PitchState frmLilyvault::pitchState(int p) const {
    const plat::PicturePtr shown = cnvTilePitch(p)->Backdrop;
    if (shown == welPitchLit(p)->Image) return chord::PitchState::Lit;
    if (shown == welPitchOff(p)->Image) return chord::PitchState::Off;
    // Any picture other than the lit or dimmed one counts as normal.
    return chord::PitchState::Normal;
}

void frmLilyvault::showPitchState(int p, chord::PitchState s) {
    using chord::PitchState;
    cnvTilePitch(p)->Backdrop = (s == PitchState::Lit   ? welPitchLit(p)
                                 : s == PitchState::Off ? welPitchOff(p)
                                                        : welPitch(p))
                                    ->Image;
    cnvTilePitchBig(p)->Backdrop = (s == PitchState::Lit   ? welBigPitchLit(p)
                                    : s == PitchState::Off ? welBigPitchOff(p)
                                                           : welBigPitch(p))
                                       ->Image;
}

void frmLilyvault::PitchSwap(bool on, bool all) {
    std::array<chord::PitchState, 12> now{};
    for (int p = 0; p < 12; ++p) now[size_t(p)] = pitchState(p);
    const chord::PitchSwap r = chord::pitchSwap(on, all, iPitchGuessCount, iPitchPlaying, KordPlaying, now);
    for (int p = 0; p < 12; ++p)
        if (r.updated[size_t(p)]) showPitchState(p, r.state[size_t(p)]);
    // The try count comes back from the rules too, so PitchChoose sets it to 1 after its swap, not
    // before.
    iPitchGuessCount = r.tries;
}

void frmLilyvault::ShowNotes(bool show) {
    for (int i = 0; i < 4; ++i) cnvNote(i)->Backdrop = cnvTilePitch(12)->Backdrop.get();
    if (!show) return;
    // A fourth tone below 30 means a three-note chord, whose last box keeps tile 12's picture.
    const int last = KordPlaying[3] >= 30 ? 3 : 2;
    for (int i = 0; i <= last; ++i) {
        // Adding 12 before the second remainder keeps the index in 0 to 11 even for a negative
        // tone: -1 gives 11, and 67 gives 7.
        const int p = ((KordPlaying[size_t(i)] % 12) + 12) % 12;
        cnvNote(i)->Backdrop = cnvTilePitch(p)->Backdrop.get();
    }
}

// Changes the small tiles alone, leaving the wheel and KordPlaying untouched; leaving the chord
// tile restores them through PitchSwap. Tones 60, 64 and 67 would light tile 0 and show 4 and 7 as
// normal.
void frmLilyvault::ChordComponentShow(int id) {
    for (int p = 0; p < 12; ++p) cnvTilePitch(p)->Backdrop = welPitchOff(p)->Image.get();
    for (int j = 0; j < 4; ++j) {
        const int tone = modVars::KordTones(id, j);
        if (tone <= 20) continue;
        const int p = tone % 12;
        cnvTilePitch(p)->Backdrop = (j == 0 ? welPitchLit(p) : welPitch(p))->Image.get();
    }
}

/*
 * Turns a tone number into a sound and starts it.
 */
#include "shell/modActionsMicro.h"
#include "shell/Resources.h"

namespace modActions {

void PlayMicro(int n) {
    if (n < 0 || n > 178) n = 179;
    if (plat::SoundPtr s = toneByNumber(n)) s->Play();
}

} // namespace modActions

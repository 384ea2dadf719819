// The entry points by which the program starts and stops its sound output when it loads it as
// a module (the program's own start-up does; tests link the output in directly).
#include "Sound.h"

extern "C" __attribute__((visibility("default"))) void sonovell_audio_start() { plat::Audio::startReal(); }
extern "C" __attribute__((visibility("default"))) void sonovell_audio_stop() { plat::Audio::shutdown(); }

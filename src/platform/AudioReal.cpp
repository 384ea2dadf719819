#include "Sound.h"
#include <QDebug>

namespace plat::Audio {

std::unique_ptr<SoundBackend> makeSilent();

void startReal() {
    qWarning("sound: no audio device; the program runs silent");
    install(makeSilent());
}

void shutdown() { install(makeSilent()); }

} // namespace plat::Audio

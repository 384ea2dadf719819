// The program's sound output lives in a module beside the executable ("libsonovell_audio.so"):
// FluidSynth, SDL_mixer and the libraries they pull in are loaded only when the sound starts,
// after the splash is on screen. Without the module the program runs silent, with one warning.
#include "platform/Sound.h"
#include <QCoreApplication>
#include <QDebug>
#include <dlfcn.h>

namespace plat {
namespace Audio {

std::unique_ptr<SoundBackend> makeSilent();

namespace {
void (*moduleStop)() = nullptr;
}

void startReal() {
    const QByteArray path =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/libsonovell_audio.so")).toLocal8Bit();
    // The module stays loaded for the rest of the run: the backend it installs is its code.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    auto start = module ? reinterpret_cast<void (*)()>(dlsym(module, "sonovell_audio_start")) : nullptr;
    moduleStop = module ? reinterpret_cast<void (*)()>(dlsym(module, "sonovell_audio_stop")) : nullptr;
    if (!start || !moduleStop) {
        qWarning("sound: no sound output (%s); the program runs silent", module ? "incomplete module" : dlerror());
        moduleStop = nullptr;
        install(makeSilent());
        return;
    }
    start();
}

void shutdown() {
    if (moduleStop) moduleStop();
    else install(makeSilent());
}

} // namespace Audio
} // namespace plat

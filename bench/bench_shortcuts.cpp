// Opening the keyboard shortcut editor from the chord game with every chord tile shown: its 302
// controls built, its 122 picture stores filled, the keys put on the labels and the window
// drawn once. The first opening of a run reads the pictures; later ones find them held.
#include "BenchMain.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "shortcuts/dlgKeyboardShorties.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void openAndDraw() {
    modVars::iKeyboardShorties = 2;
    modVars::iChordLevel = 70;
    auto* d = dlgKeyboardShorties::instance();
    d->Show();
    benchmark::DoNotOptimize(d->grab());
}

void closeIt() {
    if (auto* d = dlgKeyboardShorties::existing()) d->Close();
    plat::flushClosedWindows();
}

const bool openingsRegistered = benchsupport::registerOpenings(openAndDraw, closeIt);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [](plat::RecordingBackend&) {
        modVars::ResetAll();
        QRV().Event_Open();
        modLookups::MakeChordProps();
    });
}

// Draws every picture of the catalogue and synthesises the recorded tones into one folder.
//   resgen <folder>                          everything
//   resgen --pictures <folder>               pictures only
//   resgen --contact-sheet <folder> <png> [name prefixes, comma-separated] [scale]
//                                            one sheet of the pictures in <folder>
//   resgen --help-pictures <folder> <help folder> <page>...
//                                            the pictures the pages show, as the game shows them
#include "families.h"
#include "kit.h"
#include "tones.h"
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <thread>

namespace {

// Anything the families missed still gets a labelled picture, and a warning.
int fillMissing() {
    // Depends on the families having drawn already: a name absent from the store by now counts as
    // undrawn.
    int missing = 0;
    for (const kit::CatalogueEntry& e : kit::catalogueEntries()) {
        const QString name = QString::fromLatin1(e.name);
        if (kit::store().count(name)) continue;
        ++missing;
        // The canvas hands its picture to the store when it goes out of scope at the end of this
        // pass, so savePictures finds it there.
        kit::Canvas c(name, 40, 40);
        kit::button(c.p, c.rect(), QColor(200, 120, 200), 0, 4);
        // The label drops the name's first three characters: "imgFly" is written as "Fly".
        kit::text(c.p, c.rect().adjusted(2, 2, -2, -2), name.mid(3), 9, kit::kInk);
    }
    if (missing) std::fprintf(stderr, "resgen: %d pictures have no drawing yet (labelled stand-ins)\n", missing);
    return missing;
}

// Carries on past a failure so that one run reports each bad picture; a single failure makes the
// result false.
bool savePictures(const QString& dir) {
    bool ok = true;
    for (const auto& [name, img] : kit::store()) {
        const QString file = kit::fileNameOf(name);
        if (file.isEmpty()) {
            std::fprintf(stderr, "resgen: %s is not in the catalogue\n", qPrintable(name));
            ok = false;
            continue;
        }
        // The test is case-sensitive, and any name without a lower-case ".bmp" ending is written
        // as PNG.
        const char* format = file.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG";
        if (!img.save(dir + "/" + file, format)) {
            std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin while being
    // constructed. "offscreen" lets the tool run without a display; a platform already set in the
    // environment is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == "--contact-sheet")
        return writeContactSheet(args[1], args[2], args.value(3), args.value(4, "1").toInt()) ? 0 : 1;
    if (args.size() >= 3 && args[0] == "--help-pictures")
        return writeHelpPictures(args[1], args[2], args.mid(3)) ? 0 : 1;
    const bool picturesOnly = args.size() == 2 && args[0] == "--pictures";
    if (args.size() != 1 && !picturesOnly) {
        std::fprintf(stderr,
                     "usage: resgen [--pictures] <folder> | resgen --contact-sheet <folder> <png> | "
                     "resgen --help-pictures <folder> <help folder> <page>...\n");
        return 2;
    }
    const QString dir = args.last();
    // Made before the tone thread starts, since both it and savePictures write here. An existing
    // folder counts as success.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "resgen: cannot make %s\n", qPrintable(dir));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    // The tone thread writes this through a reference, so read it only after the join.
    bool tonesOk = true;
    std::thread tones;
    // With --pictures the thread object stays empty, so the join below is skipped and tonesOk
    // remains true. Once it is started, each way out of main must join it first, because
    // destroying a joinable std::thread ends the program.
    if (!picturesOnly) tones = std::thread([&] { tonesOk = generateTones(dir); });

    drawShellPictures();
    drawIntervalPictures();
    drawChordPictures();
    drawStreetPictures();
    drawEggPictures();
    const int missing = fillMissing();
    const bool saved = savePictures(dir);
    // Read before the join, so it leaves out any further wait for the tones.
    const qint64 pictureMs = clock.elapsed();
    if (tones.joinable()) tones.join();
    std::printf("resgen: %zu pictures (%d undrawn) in %lld ms; all done in %lld ms\n", kit::store().size(), missing,
                (long long)pictureMs, (long long)clock.elapsed());
    // Undrawn pictures only warn; they don't change the exit code.
    return (saved && tonesOk) ? 0 : 1;
}

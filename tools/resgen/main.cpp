// The resource generator: draws every picture and synthesises every recorded tone into the
// folder named on the command line (the build's "Resources").
#include "tones.h"
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: resgen <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> generators = {
        {"tones", generateTones},
    };
    int failures = 0;
    for (const auto& [what, generate] : generators) {
        if (!generate(out)) {
            std::fprintf(stderr, "resgen: %s failed\n", what);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

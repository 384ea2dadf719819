// The pictures of the How to play pages: each page names its pictures as "<name>.png" beside
// it, by their catalogue names, and each copy is the picture file read as the game reads it,
// with the see-through white of a white-transparent picture cut out as real transparency.
// An opaque picture drawn on the ground it stands on in its window (the windows' blue, the
// street's yellow) shows that ground at its corners; on the pale pages it stands on a panel
// of that ground, written into pictures.css beside them, so that it looks as in the game.
#include "families.h"
#include "kit.h"
#include "platform/Picture.h"
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// The picture names every src="<name>.png" of a page gives; an address with a folder in it is
// not a copy of ours.
bool namedPictures(const QString& page, QSet<QString>& names) {
    QFile f(page);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "resgen: cannot read %s\n", qPrintable(page));
        return false;
    }
    static const QRegularExpression src(QStringLiteral(R"re(\bsrc\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression copy(QStringLiteral(R"re(^(\w+)\.png$)re"));
    bool ok = true;
    const QString text = QString::fromUtf8(f.readAll());
    for (auto it = src.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString address = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        const auto c = copy.match(address);
        if (!c.hasMatch() || kit::fileNameOf(c.captured(1)).isEmpty()) {
            std::fprintf(stderr, "resgen: %s shows %s, which is no picture of the catalogue as <name>.png\n",
                         qPrintable(page), qPrintable(address));
            ok = false;
            continue;
        }
        names.insert(c.captured(1));
    }
    return ok;
}

// The grounds the game's windows show around their opaque pictures: the blue of every game
// window, and the yellow of the street's egg box and its dialogs.
const QColor kGrounds[] = {kit::kWindowBlue, kit::kEggBox};
constexpr int kPanelMargin = 8, kPanelRadius = 6;

// The window's ground an opaque picture shows at its corners (a cup standing on the bottom
// edge shows it at the top ones only), or none when no corner shows one ground alone.
std::optional<QColor> groundOf(const QImage& picture) {
    const int r = picture.width() - 1, b = picture.height() - 1;
    std::optional<QColor> found;
    for (QRgb c : {picture.pixel(0, 0), picture.pixel(r, 0), picture.pixel(0, b), picture.pixel(r, b)})
        for (const QColor& g : kGrounds) {
            if (g.rgb() != (c | 0xff000000u)) continue;
            if (found && *found != g) return std::nullopt;
            found = g;
        }
    return found;
}

bool writePanels(const QString& helpDir, const std::map<QString, QColor>& panels) {
    QString css = QStringLiteral(
        "/* Written by the build with the pages' pictures: each opaque picture that shows the\n"
        "   ground it stands on in the game stands on a panel of that ground. */\n");
    for (const auto& [name, ground] : panels)
        css += QStringLiteral("img[src=\"%1.png\"] { background-color: %2; padding: %3px; border-radius: %4px; }\n")
                   .arg(name, ground.name())
                   .arg(kPanelMargin)
                   .arg(kPanelRadius);
    QFile f(helpDir + QStringLiteral("/pictures.css"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(css.toUtf8()) == css.toUtf8().size()) return true;
    std::fprintf(stderr, "resgen: cannot write pictures.css in %s\n", qPrintable(helpDir));
    return false;
}

} // namespace

bool writeHelpPictures(const QString& resourceDir, const QString& helpDir, const QStringList& pages) {
    QSet<QString> names;
    std::map<QString, QColor> panels; // by name, so the file reads the same on every build
    bool ok = true;
    for (const QString& page : pages) ok = namedPictures(page, names) && ok;
    for (const QString& name : names) {
        const QString file = resourceDir + "/" + kit::fileNameOf(name);
        const plat::PicturePtr picture = plat::Picture::load(file, kit::isTransparentName(name));
        if (!picture->isLoaded()) {
            std::fprintf(stderr, "resgen: cannot read %s\n", qPrintable(file));
            ok = false;
            continue;
        }
        if (!picture->image().save(helpDir + "/" + name + ".png", "PNG")) {
            std::fprintf(stderr, "resgen: cannot write %s.png in %s\n", qPrintable(name), qPrintable(helpDir));
            ok = false;
        }
        if (picture->whiteTransparent()) continue;
        if (const auto ground = groundOf(picture->image())) panels.emplace(name, *ground);
    }
    return writePanels(helpDir, panels) && ok;
}

// The pictures of the How to play pages: each page names its pictures as "<name>.png" beside
// it, by their catalogue names, and each copy is the picture file read as the game reads it,
// with the see-through white of a white-transparent picture cut out as real transparency.
#include "families.h"
#include "kit.h"
#include "platform/Picture.h"
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>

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

} // namespace

bool writeHelpPictures(const QString& resourceDir, const QString& helpDir, const QStringList& pages) {
    QSet<QString> names;
    bool ok = true;
    for (const QString& page : pages) ok = namedPictures(page, names) && ok;
    for (const QString& name : names) {
        const QString file = resourceDir + "/" + kit::fileNameOf(name);
        const plat::PicturePtr picture = plat::Picture::load(file, kit::isTransparentName(name));
        if (!picture->isLoaded()) {
            std::fprintf(stderr, "resgen: cannot read %s\n", qPrintable(file));
            ok = false;
        } else if (!picture->image().save(helpDir + "/" + name + ".png", "PNG")) {
            std::fprintf(stderr, "resgen: cannot write %s.png in %s\n", qPrintable(name), qPrintable(helpDir));
            ok = false;
        }
    }
    return ok;
}

// A contact sheet: every catalogue picture as read back from its file, with its name, family
// by family in catalogue order, on a checker ground so transparent white shows as such.
#include "families.h"
#include "kit.h"
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

// The work goes in three passes: gather the pictures, place them, draw them. Placing comes before
// the sheet is made because its height is known only then. The result tells whether the PNG was
// saved; an unreadable picture does not make it false.
bool writeContactSheet(const QString& dir, const QString& outPng, const QString& prefix, int scale) {
    struct Item {
        QString name;
        QImage img;
        bool transparent;
    };
    std::vector<Item> items;
    int unreadable = 0;
    // Several prefixes may be given with commas between them, as in "imgEgg,imgGn"; an empty
    // string picks all pictures.
    const QStringList prefixes = prefix.split(',', Qt::SkipEmptyParts);
    auto wanted = [&](const QString& n) {
        if (prefixes.isEmpty()) return true;
        for (const QString& pre : prefixes)
            if (n.startsWith(pre)) return true;
        return false;
    };
    for (const kit::CatalogueEntry& e : kit::catalogueEntries()) {
        const QString name = QString::fromLatin1(e.name);
        QImage img(dir + "/" + QString::fromLatin1(e.file));
        if (img.isNull()) ++unreadable;
        if (wanted(name)) items.push_back({name, img, e.transparent});
    }
    // An enlarged sheet is laid out narrower since it is multiplied at the end: at scale 3 it
    // comes out 1920 pixels wide.
    const int sheetW = scale > 1 ? 640 : 1800, cellPad = 6, labelH = 12;
    // Shelf packing, in catalogue order.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = cellPad, y = cellPad, rowH = 0;
    for (const Item& it : items) {
        const int w = std::max(it.img.width(), 60), h = it.img.height() + labelH;
        // On the 1800 pixel sheet, pictures 100 wide start at 6, 112, 218 and so on; the
        // seventeenth would end at 1802, past 1794, and opens a new row.
        if (x + w > sheetW - cellPad) {
            x = cellPad;
            y += rowH + cellPad;
            rowH = 0;
        }
        places.push_back({x, y});
        x += w + cellPad;
        rowH = std::max(rowH, h);
    }
    QImage sheet(sheetW, y + rowH + cellPad, QImage::Format_RGB32);
    sheet.fill(QColor(87, 151, 184));
    QPainter p(&sheet);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        const Place pl = places[i];
        if (it.img.isNull()) {
            p.fillRect(pl.x, pl.y, 60, 20, Qt::red);
        } else {
            // Only exact white gives way to the checker, whose squares are 4 pixels wide.
            QImage shown = it.img.convertToFormat(QImage::Format_ARGB32);
            if (it.transparent)
                for (int yy = 0; yy < shown.height(); ++yy)
                    for (int xx = 0; xx < shown.width(); ++xx)
                        if (shown.pixel(xx, yy) == qRgb(255, 255, 255))
                            shown.setPixel(xx, yy, ((xx / 4 + yy / 4) % 2) ? qRgb(150, 200, 150) : qRgb(120, 170, 120));
            p.drawImage(pl.x, pl.y, shown);
        }
        p.setPen(Qt::white);
        // The first three letters are dropped, so imgGn1 is labelled Gn1.
        p.drawText(pl.x, pl.y + it.img.height() + labelH - 2, it.name.mid(3));
    }
    p.end();
    if (scale > 1) sheet = sheet.scaled(sheet.size() * scale);
    const bool ok = sheet.save(outPng, "PNG");
    std::printf("contact sheet: %zu pictures (%d unreadable, shown red) -> %s\n", items.size(), unreadable,
                qPrintable(outPng));
    return ok;
}

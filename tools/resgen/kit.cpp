/*
 * Gives the picture families their canvas, colours and drawing helpers, and collects what they
 * draw. A Canvas is painted through its painter, and when it is destroyed it flattens its pixels
 * and files the result by name in one shared store, under a mutex. The resource list, read into a
 * table here, decides by that name whether white in the picture means transparent. Most shapes go
 * through outline(), which leaves its own pen and brush set on the painter, so the helpers set
 * theirs before they draw.
 */
#include "kit.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {
// A table of plain data, read by loops: expanding the catalogue into code (one block per
// picture) makes a function the optimiser takes many minutes over.
constexpr CatalogueEntry kCatalogue[] = {
#define RES_PICTURE(name, file, transparent) {#name, file, transparent},
#define RES_TONE(name, number)
#include "shell/ResourceList.h"
#undef RES_PICTURE
#undef RES_TONE
};

struct Entry {
    QString file;
    bool transparent;
};
// The lookup by name is built once, at the first call. It has no useful order, so whoever needs
// the catalogue's order takes catalogueEntries() instead.
const QHash<QString, Entry>& catalogue() {
    static const QHash<QString, Entry> table = [] {
        QHash<QString, Entry> t;
        for (const CatalogueEntry& e : kCatalogue)
            t.insert(QString::fromLatin1(e.name), Entry{QString::fromLatin1(e.file), e.transparent});
        return t;
    }();
    return table;
}
} // namespace

std::span<const CatalogueEntry> catalogueEntries() { return kCatalogue; }

// A name that is not in the catalogue counts as opaque, and its file name below comes back empty,
// which callers can use to tell that it is unknown.
bool isTransparentName(const QString& name) { return catalogue().value(name).transparent; }
QString fileNameOf(const QString& name) { return catalogue().value(name).file; }

// The map is handed out without locking. Canvas takes storeMutex() around its write, and other
// threads touching the map at that time must do the same.
std::map<QString, QImage>& store() {
    static std::map<QString, QImage> s;
    return s;
}
std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}

// A new QImage holds arbitrary pixels, so it is cleared before the painter begins on it.
Canvas::Canvas(const QString& name, int w_, int h_) : w(w_), h(h_), name_(name), img_(w_, h_, QImage::Format_ARGB32) {
    img_.fill(Qt::transparent);
    p.begin(&img_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// The picture reaches the store only here, so a Canvas must go out of scope before its picture can
// be read. The painter is ended first, as the pixels are read directly. A second canvas of the
// same name replaces the first one's picture.
Canvas::~Canvas() {
    p.end();
    const bool t = isTransparentName(name_);
    // Flatten: a transparent picture keeps a hard edge (half-covered pixels decide), so no pale
    // fringe shows around it; an opaque one is laid over its ground.
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img_.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb s = src[x];
            const int a = qAlpha(s);
            QRgb o;
            if (t) {
                // Alpha 127 turns to white and so to nothing, while 128 keeps the full colour.
                // White that was really painted becomes 254, 254, 254, or it would be taken for
                // transparent.
                o = a < 128 ? qRgb(255, 255, 255) : qRgb(qRed(s), qGreen(s), qBlue(s));
                if (a >= 128 && o == qRgb(255, 255, 255)) o = qRgb(254, 254, 254);
            } else {
                // Black at alpha 128 over a ground of 248 gives 248 * 127 / 255, which is 123.
                auto ch = [&](int c, int bg) { return (c * a + bg * (255 - a)) / 255; };
                o = qRgb(ch(qRed(s), ground.red()), ch(qGreen(s), ground.green()), ch(qBlue(s), ground.blue()));
                if (o == qRgb(255, 255, 255)) o = qRgb(254, 254, 254);
            }
            dst[x] = o;
        }
    }
    std::lock_guard<std::mutex> lock(storeMutex());
    store()[name_] = out;
}

const QColor kInk(40, 36, 44);
const QColor kWindowBlue(87, 151, 184);
// The egg box the five eggs stand in (and the target egg's panel on the melody sign).
const QColor kEggBox(248, 195, 0);

// Up to 1 the factor darkens by scaling. Above 1 the excess is the share of the way to a near
// white, at most all of it: a channel of 100 at 1.45 goes to 167 on its way to 250.
QColor shade(const QColor& c, double f) {
    if (f <= 1.0) return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
    const double t = std::min(1.0, f - 1.0);
    return mix(c, QColor(250, 250, 248), t);
}

// A t of 0 gives a and 1 gives b. It is not clamped here, so callers keep it in that range.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// The grey weighs green most and is then drawn halfway to 170, which also flattens contrast: the
// window blue has grey 135 and ends at 152.
QColor greyed(const QColor& c) {
    const int g = (c.red() * 3 + c.green() * 6 + c.blue()) / 10;
    return mix(QColor(g, g, g), QColor(170, 170, 170), 0.5);
}

const char* const kPitchNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// Pitch 7 gets hue 210, and 12 comes round to the red of 0. The argument must not be negative,
// since the remainder would then be no valid hue.
QColor pitchColour(int pc) {
    // Round the colour wheel once per octave, C red.
    return QColor::fromHsv((pc * 30) % 360, 190, 235);
}

QColor eggColour(int i) {
    static const QColor table[16] = {QColor(246, 240, 226),                                              // 0 undyed
                                     QColor(226, 62, 58),   QColor(58, 110, 222), QColor(246, 206, 40),  // 1..3
                                     QColor(200, 30, 40),   QColor(240, 96, 36),  QColor(250, 150, 30),  // 4..6
                                     QColor(246, 214, 40),  QColor(170, 210, 40), QColor(60, 176, 70),   // 7..9
                                     QColor(30, 170, 160),  QColor(40, 170, 230), QColor(40, 90, 210),   // 10..12
                                     QColor(110, 60, 200),  QColor(176, 60, 190), QColor(236, 90, 170)}; // 13..15
    return (i >= 0 && i < 16) ? table[i] : table[0];
}

// A pen of 0 or less fills the shape without an ink line.
void outline(QPainter& p, const QPainterPath& path, const QColor& fill, double pen) {
    p.setBrush(fill);
    p.setPen(pen > 0 ? QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPath(path);
}

void ellipse(QPainter& p, const QRectF& r, const QColor& fill, double pen) {
    QPainterPath path;
    path.addEllipse(r);
    outline(p, path, fill, pen);
}

void polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill, double pen) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        first ? path.moveTo(pt) : path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    outline(p, path, fill, pen);
}

// The widest point lies 58 percent down, so at 58 in an egg 100 high. The curves meet there with
// upright tangents, which keeps the sides free of a kink.
QPainterPath eggPath(const QRectF& r) {
    // Two half-ellipses: a narrow top and a broad bottom.
    QPainterPath path;
    const double cx = r.center().x(), w = r.width() / 2, top = r.top(), bot = r.bottom();
    const double mid = top + r.height() * 0.58;
    path.moveTo(cx, top);
    path.cubicTo(cx + w * 0.72, top, cx + w, mid - r.height() * 0.22, cx + w, mid);
    path.cubicTo(cx + w, bot - r.height() * 0.12, cx + w * 0.6, bot, cx, bot);
    path.cubicTo(cx - w * 0.6, bot, cx - w, bot - r.height() * 0.12, cx - w, mid);
    path.cubicTo(cx - w, mid - r.height() * 0.22, cx - w * 0.72, top, cx, top);
    path.closeSubpath();
    return path;
}

void egg(QPainter& p, const QRectF& r, const QColor& fill, double pen) {
    outline(p, eggPath(r), fill, pen);
    // A highlight on the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(shade(fill, 1.45));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.2, r.width() * 0.18, r.height() * 0.22));
}

namespace {
// State 1 is pressed and 2 is greyed; other values give the plain raised button.
QColor buttonFaceColour(const QColor& base, int state) {
    return state == 2 ? greyed(base) : state == 1 ? shade(base, 0.72) : base;
}

// Where the face of a button standing on its lip `body` lies: raised, it leaves a dark lip
// below; pressed, it sits down on it. Its corners are a pixel tighter than the lip's.
RoundedRect faceOf(const QRectF& body, int state, double radius) {
    // For a body from 0 to 30 the raised face runs from 1 to 26 and the pressed one from 3 to 29.
    return {state == 1 ? body.adjusted(1, 3, -1, -1) : body.adjusted(1, 1, -1, -4), radius - 1};
}

void buttonFace(QPainter& p, const QRectF& body, const QColor& face, int state, double radius) {
    const RoundedRect top = faceOf(body, state, radius);
    QPainterPath f;
    f.addRoundedRect(top.rect, top.radius, top.radius);
    QLinearGradient g(top.rect.topLeft(), top.rect.bottomLeft());
    g.setColorAt(0, shade(face, state == 1 ? 0.95 : 1.35));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawPath(f);
}
} // namespace

void button(QPainter& p, const QRectF& r, const QColor& base, int state, double radius) {
    const QColor face = buttonFaceColour(base, state);
    // The inset of one pixel leaves room for the outer half of the 1.2 wide ink line, which would
    // otherwise be cut off at the picture's edge.
    const QRectF body = r.adjusted(1, 1, -1, -1);
    QPainterPath lip;
    lip.addRoundedRect(body, radius, radius);
    outline(p, lip, shade(face, 0.55), 1.2);
    buttonFace(p, body, face, state, radius);
}

void edgeButton(QPainter& p, const QRectF& r, const QColor& base, int state, double radius) {
    const QColor face = buttonFaceColour(base, state);
    // A whole-pixel ink border round the picture, the lip filling it out to square corners.
    p.fillRect(r, kInk);
    const QRectF body = r.adjusted(1, 1, -1, -1);
    QPainterPath lip;
    lip.addRect(body);
    outline(p, lip, shade(face, 0.55), 1.2);
    buttonFace(p, body, face, state, radius);
}

// The inset has to stay the same as in edgeButton(), so that the shape returned is the face drawn
// there.
RoundedRect edgeButtonFace(const QRectF& r, int state, double radius) {
    return faceOf(r.adjusted(1, 1, -1, -1), state, radius);
}

// The depth is positive inside the rounded shape, 0 on its edge and negative outside. In a 40 by
// 20 rectangle with radius 5 the centre gives 10, the distance to the nearest side, and the middle
// of the right side gives 0.
double insideDepth(const RoundedRect& s, const QPointF& at) {
    const QPointF c = s.rect.center();
    const double qx = std::fabs(at.x() - c.x()) - (s.rect.width() / 2 - s.radius),
                 qy = std::fabs(at.y() - c.y()) - (s.rect.height() / 2 - s.radius);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return s.radius - std::sqrt(ox * ox + oy * oy) - std::min(std::max(qx, qy), 0.0);
}

// Sizes are tried from px downwards and the first that fits is kept. If none fits, the size stays
// at 5 and the text may run over its rectangle.
static QFont fitted(QPainter& p, const QRectF& r, const QString& s, int px, bool bold, const QString& family) {
    QFont f(family.isEmpty() ? QStringLiteral("DejaVu Sans") : family);
    f.setBold(bold);
    for (int size = px; size >= 5; --size) {
        f.setPixelSize(size);
        const QRectF b = QFontMetricsF(f).boundingRect(r, Qt::AlignCenter | Qt::TextDontClip, s);
        if (b.width() <= r.width() + 0.5 && b.height() <= r.height() + 2) break;
    }
    (void)p;
    return f;
}

void text(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& c, bool bold, int align,
          const QString& family) {
    p.setFont(fitted(p, r, s, px, bold, family));
    p.setPen(c);
    p.drawText(r, align, s);
}

// The text is turned into a path so that it can be stroked and filled. The rim goes first and the
// fill covers its inner half; at 18 pixels the pen is 3 wide, so about 1.5 shows.
void rimText(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& c, const QColor& rim, int align) {
    const QFont f = fitted(p, r.adjusted(1, 1, -1, -1), s, px, true, QString());
    QPainterPath path;
    const QFontMetricsF fm(f);
    const QRectF b = fm.boundingRect(r, align, s);
    // addText() wants the baseline, hence the ascent added to the top of the box.
    path.addText(b.left(), b.top() + fm.ascent(), f, s);
    p.setPen(QPen(rim, std::max(1.5, f.pixelSize() / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void arrow(QPainter& p, const QRectF& r, bool left, const QColor& fill) {
    QPainterPath a;
    const double x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom(), ym = r.center().y();
    // The head takes 45 percent of the length, and the shaft reaches 22 percent of the height to
    // either side of the middle line.
    const double head = r.width() * 0.45, shaft = r.height() * 0.22;
    if (left) {
        a.moveTo(x0, ym);
        a.lineTo(x0 + head, y0);
        a.lineTo(x0 + head, ym - shaft);
        a.lineTo(x1, ym - shaft);
        a.lineTo(x1, ym + shaft);
        a.lineTo(x0 + head, ym + shaft);
        a.lineTo(x0 + head, y1);
    } else {
        a.moveTo(x1, ym);
        a.lineTo(x1 - head, y0);
        a.lineTo(x1 - head, ym - shaft);
        a.lineTo(x0, ym - shaft);
        a.lineTo(x0, ym + shaft);
        a.lineTo(x1 - head, ym + shaft);
        a.lineTo(x1 - head, y1);
    }
    a.closeSubpath();
    outline(p, a, fill, 1.2);
}

void check(QPainter& p, const QRectF& r, const QColor& c, double width) {
    QPainterPath m;
    m.moveTo(r.left(), r.top() + r.height() * 0.55);
    m.lineTo(r.left() + r.width() * 0.38, r.bottom());
    m.lineTo(r.right(), r.top());
    p.setBrush(Qt::NoBrush);
    // The ink stroke is 2.5 wider than the coloured one laid over it, which leaves a rim of 1.25
    // on each side.
    p.setPen(QPen(kInk, width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(m);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(m);
}

void star(QPainter& p, const QPointF& c, double r, const QColor& fill) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        // The ten points are 36 degrees apart, tips and notches in turn. Since y grows downwards,
        // starting at minus a quarter turn puts the first tip at the top.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? r * 0.45 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i == 0 ? s.moveTo(pt) : s.lineTo(pt);
    }
    s.closeSubpath();
    outline(p, s, fill, 1.0);
}

} // namespace kit

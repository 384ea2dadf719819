// Launcher, About box and the player dialogs.
#include "families.h"
#include "kit.h"
#include <cmath>

using namespace kit;

namespace {

// Paints a set of small named pictures: four chord scenes, a dye vat with eggs, a lone lily pad
// and the faces of several buttons. drawShellPictures is the entry point; each painter it calls
// opens its own Canvas with a name and pixel size and draws through that canvas's QPainter.
// lilyPad, note and smallFrog instead draw on a painter handed to them and leave its pen changed,
// so callers set their own pen before drawing on.
const QColor kWater(70, 140, 200), kPad(90, 176, 70), kFrogGreen(96, 190, 60);
// The player dialog is black, not the suite's blue: its buttons stand on black.
const QColor kPlayerDialog(0, 0, 0);

void lilyPad(QPainter& p, const QRectF& r, const QColor& c, double notchAngle = 30) {
    QPainterPath pad;
    pad.addEllipse(r);
    QPainterPath notch;
    const QPointF ctr = r.center();
    // The notch is a wedge 0.28 radians to each side of the angle. Its far corners lie a full
    // longer side from the centre, well outside the ellipse, so the cut reaches the rim. Sines are
    // negated because y grows downwards: 90 degrees points up.
    const double a = notchAngle * M_PI / 180, rr = std::max(r.width(), r.height());
    notch.moveTo(ctr);
    notch.lineTo(ctr + QPointF(std::cos(a - 0.28) * rr, -std::sin(a - 0.28) * rr));
    notch.lineTo(ctr + QPointF(std::cos(a + 0.28) * rr, -std::sin(a + 0.28) * rr));
    notch.closeSubpath();
    outline(p, pad.subtracted(notch), c, 1.3);
    // Veins.
    p.setPen(QPen(shade(c, 0.75), 1));
    for (int i = 0; i < 6; ++i) {
        const double b = a + 0.6 + i * 0.85;
        // The ellipse's radius is 0.5 of each side, so at 0.38 a vein stops 76% of the way to the
        // rim.
        p.drawLine(ctr, ctr + QPointF(std::cos(b) * r.width() * 0.38, -std::sin(b) * r.height() * 0.38));
    }
}

void note(QPainter& p, const QPointF& head, double size, const QColor& c) {
    // The pen never gets thinner than one pixel: size 4 would give 0.8, size 6 gives 1.2.
    p.setPen(QPen(c, std::max(1.0, size / 5)));
    p.drawLine(head + QPointF(size * 0.45, 0), head + QPointF(size * 0.45, -size * 2.2));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.save();
    // Tilts the head about its own centre, right end up towards the stem; the restore below keeps
    // the rotation off later drawing.
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QRectF(-size * 0.55, -size * 0.38, size * 1.1, size * 0.76));
    p.restore();
}

void smallFrog(QPainter& p, const QPointF& at, double s) {
    ellipse(p, QRectF(at.x() - s, at.y() - s * 0.6, s * 2, s * 1.3), kFrogGreen);
    ellipse(p, QRectF(at.x() - s * 0.9, at.y() - s * 1.05, s * 0.7, s * 0.7), kFrogGreen, 1.0);
    ellipse(p, QRectF(at.x() + s * 0.2, at.y() - s * 1.05, s * 0.7, s * 0.7), kFrogGreen, 1.0);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(at.x() - s * 0.55, at.y() - s * 0.7), s * 0.14, s * 0.14);
    p.drawEllipse(QPointF(at.x() + s * 0.55, at.y() - s * 0.7), s * 0.14, s * 0.14);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from the right: 200 to 340
    // degrees passes the bottom, which makes a smile.
    p.drawArc(QRectF(at.x() - s * 0.6, at.y() - s * 0.5, s * 1.2, s * 0.7), 200 * 16, 140 * 16);
}

// i must be 1 to 4, since i - 1 indexes the four-entry tables: 2 gives "F", 4 gives "Am". Picture
// 1 gets the frog instead of a tile.
void chordShow(int i) {
    Canvas c(QString("imgChordShow%1").arg(i), 56, 56);
    QPainter& p = c.p;
    QLinearGradient sky(0, 0, 0, 56);
    sky.setColorAt(0, shade(kWater, 1.3));
    sky.setColorAt(1, kWater);
    p.fillRect(c.rect(), sky);
    // Ripples.
    p.setPen(QPen(shade(kWater, 1.5), 1));
    for (int k = 0; k < 4; ++k) p.drawArc(QRectF(4 + k * 11, 8 + (k % 2) * 30, 14, 5), 0, 180 * 16);
    lilyPad(p, QRectF(6, 34, 44, 18), kPad, 60 + i * 40);
    static const char* const names[4] = {"C", "F", "G", "Am"};
    static const QColor tiles[4] = {QColor(250, 210, 60), QColor(240, 120, 90), QColor(120, 200, 240),
                                    QColor(190, 140, 230)};
    if (i == 1) {
        smallFrog(p, QPointF(28, 40), 9);
        note(p, QPointF(12, 20), 6, kInk);
        note(p, QPointF(42, 16), 6, kInk);
    } else {
        QRectF tile(14, 6, 28, 28);
        button(p, tile, tiles[i - 1], 0, 5);
        text(p, tile.adjusted(2, 1, -2, -4), names[i - 1], 16, kInk);
        note(p, QPointF(8 + i * 2, 46), 4, kInk);
    }
    // The frame comes last to cover ripples and pad at the edge. Inset by one, its 2-pixel pen
    // fills just the outermost two pixels.
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(c.rect().adjusted(1, 1, -1, -1));
}

void paintMain() {
    Canvas c("imgPaintMain", 54, 52);
    QPainter& p = c.p;
    p.fillRect(c.rect(), QColor(250, 236, 200));
    // A vat of dye with eggs beside it.
    QPainterPath vat;
    vat.addRoundedRect(QRectF(4, 24, 26, 24), 4, 4);
    outline(p, vat, QColor(150, 150, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(eggColour(2));
    // The dye goes on after the vat, leaving two pixels of wall at either side.
    p.drawRect(QRectF(6, 27, 22, 6));
    egg(p, QRectF(32, 10, 14, 19), eggColour(1));
    egg(p, QRectF(38, 28, 14, 19), eggColour(9));
    egg(p, QRectF(12, 4, 12, 16), eggColour(3));
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(c.rect().adjusted(1, 1, -1, -1));
}

void playerButton(bool down) {
    Canvas c(down ? "imgButtonMultiPlayerDn" : "imgButtonMultiPlayerUp", 59, 57);
    QPainter& p = c.p;
    button(p, c.rect(), QColor(240, 170, 60), down ? 1 : 0, 10);
    const double dy = down ? 2 : 0;
    // Two players, the second a little behind the first.
    for (int k = 1; k >= 0; --k) {
        const double x = k ? 37 : 24, s = k ? 0.85 : 1.0, top = (k ? 12 : 14) + dy;
        const QColor shirt = k ? QColor(80, 130, 220) : QColor(220, 70, 70);
        const double head = 13 * s;
        QPainterPath body;
        body.addRoundedRect(QRectF(x - 11 * s, top + head - 1, 22 * s, 24 * s), 9 * s, 9 * s);
        p.save();
        // The clip trims the front body, which would run from 26 to 50, at 49. It moves with dy,
        // so a pressed button shows the same figure two pixels lower.
        p.setClipRect(QRectF(0, 0, 59, 49 + dy));
        outline(p, body, shirt, 1.4);
        p.restore();
        // Drawn after the body, which starts one pixel above the chin, so the head hides the join.
        ellipse(p, QRectF(x - head / 2, top, head, head), QColor(250, 210, 170), 1.4);
    }
}

void roundButton(const QString& name, const QColor& base, bool down, bool tick) {
    Canvas c(name, 40, 26);
    c.ground = kPlayerDialog;
    QPainter& p = c.p;
    button(p, c.rect(), base, down ? 1 : 0, 9);
    // The mark moves down two pixels with the pressed face.
    const double dy = down ? 2 : 0;
    if (tick) {
        check(p, QRectF(13, 6 + dy, 14, 10), QColor(250, 250, 240), 2.5);
    } else {
        p.setPen(QPen(QColor(250, 250, 240), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 7 + dy), QPointF(25, 16 + dy));
        p.drawLine(QPointF(25, 7 + dy), QPointF(15, 16 + dy));
    }
}

void pushArrow(bool left, bool dark) {
    Canvas c(QString("imgArrowPush%1%2").arg(left ? "Left" : "Right", dark ? "Dk" : "Up"), 41, 25);
    c.ground = kPlayerDialog;
    QPainter& p = c.p;
    // State 2 is neither the raised 0 nor the pressed 1, so the arrow keeps its place and only
    // turns grey.
    button(p, c.rect(), QColor(90, 160, 220), dark ? 2 : 0, 7);
    arrow(p, QRectF(9, 4, 23, 14), left, dark ? QColor(150, 150, 150) : QColor(255, 230, 90));
}

void chordPad() {
    Canvas c("imgChordPad", 55, 27);
    lilyPad(c.p, QRectF(2, 2, 51, 23), kPad, 70);
}

} // namespace

// Makes sixteen pictures in all. An Up and Dn pair must get the same colour and mark, differing
// only in the down flag.
void drawShellPictures() {
    for (int i = 1; i <= 4; ++i) chordShow(i);
    paintMain();
    playerButton(false);
    playerButton(true);
    chordPad();
    roundButton("imgButtonGreenUp", QColor(70, 180, 70), false, true);
    roundButton("imgButtonGreenDn", QColor(70, 180, 70), true, true);
    roundButton("imgButtonRedUp", QColor(210, 60, 50), false, false);
    roundButton("imgButtonRedDn", QColor(210, 60, 50), true, false);
    for (bool left : {true, false})
        for (bool dark : {false, true}) pushArrow(left, dark);
}

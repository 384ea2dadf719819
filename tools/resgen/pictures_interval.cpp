// The interval game's loading plant: boxes, belts, tiles, claw, tubes, switch and signs.
#include "families.h"
#include "kit.h"
#include <cmath>

using namespace kit;

namespace {

// Paints a fixed set of named pictures in code, with QPainter shapes and text.
// drawIntervalPictures is the only way in: it calls the painters, once per variant where there are
// several, and the variant's number or flags settle both the picture's name and its shape, colours
// or lettering. A painter opens a Canvas with a name and a pixel size and draws through its
// QPainter from back to front, so later shapes cover the edges of earlier ones. The painters share
// only constants, so their order among themselves does not matter, while the order of steps inside
// one does.
const QColor kCardboard(205, 150, 90), kTape(235, 205, 140), kSteel(150, 160, 172), kTile(250, 214, 90);
// Ordered by size, with index i standing for i + 1 semitones: index 0 is m2 (1 semitone), index 6
// is P5 (7), index 11 is P8 (12). The same index goes into the picture's name, so reordering this
// table would put the wrong label under a name.
const char* const kShortNames[12] = {"m2", "M2", "m3", "M3", "P4", "TT", "P5", "m6", "M6", "m7", "M7", "P8"};

// Scales with r only in part: the seam and the tape's length are fractions of the height, while
// the tape's width and the short strokes at lower left are fixed in pixels. For the 56-pixel
// square that box() passes, the seam lies about 15.7 below the top and the tape is 25.2 long.
void cardboard(QPainter& p, const QRectF& r) {
    QPainterPath b;
    b.addRect(r);
    outline(p, b, kCardboard, 2);
    // Flap seam and a strip of tape down the middle.
    p.setPen(QPen(shade(kCardboard, 0.7), 1.2));
    p.drawLine(QPointF(r.left() + 2, r.top() + r.height() * 0.28), QPointF(r.right() - 2, r.top() + r.height() * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(kTape);
    p.drawRect(QRectF(r.center().x() - 5, r.top() + 1, 10, r.height() * 0.45));
    p.setPen(QPen(shade(kCardboard, 0.8), 1));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(r.left() + 5, r.bottom() - 6 - k * 4), QPointF(r.left() + 15, r.bottom() - 6 - k * 4));
}

void box() {
    Canvas c("imgBox", 58, 58);
    c.p.fillRect(c.rect(), shade(kCardboard, 0.8));
    // The one-pixel inset leaves room for the outer half of the two-pixel outline, which would
    // otherwise be cut off at the canvas edge.
    cardboard(c.p, c.rect().adjusted(1, 1, -1, -1));
}

void boxCut() {
    // The box opened: flaps folded out, the dark inside showing.
    Canvas c("imgBoxCut", 58, 58);
    QPainter& p = c.p;
    // The two flaps mirror each other about x = 29, the middle of the 58-pixel picture (8 pairs
    // with 50, 24 with 34), so a change to one needs the same change to the other.
    polygon(p, {{8, 20}, {1, 6}, {20, 10}, {24, 20}}, shade(kCardboard, 1.1));
    polygon(p, {{50, 20}, {57, 6}, {38, 10}, {34, 20}}, shade(kCardboard, 1.1));
    QPainterPath inside;
    inside.addRect(QRectF(8, 16, 42, 8));
    outline(p, inside, QColor(90, 60, 34));
    // Drawn after the flaps and the dark opening, because its top edge at 22 has to cover the
    // opening's lower edge at 24.
    QPainterPath front;
    front.addRect(QRectF(6, 22, 46, 35));
    outline(p, front, kCardboard, 2);
    p.setPen(QPen(shade(kCardboard, 0.75), 1.2, Qt::DashLine));
    p.drawLine(QPointF(8, 30), QPointF(50, 30));
}

void boxLid() {
    Canvas c("imgBoxLid", 23, 56);
    QPainterPath lid;
    lid.addRoundedRect(QRectF(3, 1, 17, 54), 2, 2);
    outline(c.p, lid, shade(kCardboard, 1.08));
    c.p.setPen(QPen(shade(kCardboard, 0.7), 1));
    c.p.drawLine(QPointF(11.5, 4), QPointF(11.5, 52));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kTape);
    c.p.drawRect(QRectF(4, 22, 15, 8));
}

// Frames of one width come in pairs, an odd and an even one, that differ only in the positions of
// the moving parts. Showing the two in turn makes the belt appear to run, so whatever stands still
// must be drawn alike in both.
void conveyor(int frame, int w) {
    Canvas c(QString("imgConveyor%1").arg(frame), w, 40);
    QPainter& p = c.p;
    p.fillRect(c.rect(), QColor(96, 104, 112));
    // Frame rails, then the belt running over rollers.
    QPainterPath belt;
    belt.addRoundedRect(QRectF(1, 6, w - 2, 24), 12, 12);
    outline(p, belt, QColor(58, 58, 64), 1.5);
    const bool odd = frame % 2;
    // Half the 12-pixel spacing of the belt's slanted lines, so the lines of one frame fall midway
    // between those of the other.
    const double phase = odd ? 6 : 0;
    // The slanted lines start and end beyond the canvas and are trimmed to the belt's rounded ends
    // by the clip. It must be lifted again before the rail is drawn, since the rail at 32 lies
    // below the belt, which ends at 30.
    p.save();
    p.setClipPath(belt);
    p.setPen(QPen(QColor(110, 110, 118), 2));
    for (double x = -12 + phase; x < w + 12; x += 12) p.drawLine(QPointF(x, 7), QPointF(x + 6, 29));
    p.restore();
    // Stopping at w - 6 keeps the last roller, 6 in radius, inside the picture: at width 130 the
    // centres are 12, 44, 76 and 108.
    for (double x = 12; x < w - 6; x += 32) {
        ellipse(p, QRectF(x - 6, 12, 12, 12), kSteel, 1.2);
        const double a = (odd ? 45 : 0) * M_PI / 180;
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(QPointF(x - 5 * std::cos(a), 18 - 5 * std::sin(a)),
                   QPointF(x + 5 * std::cos(a), 18 + 5 * std::sin(a)));
    }
    // Legs and the rail underneath.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 40));
    p.drawRect(QRectF(0, 32, w, 4));
    p.setBrush(kInk);
    // Black blocks 8 wide on a 16-pixel pitch over the yellow bar; the odd frame moves them by
    // half a pitch, so black and yellow change places.
    for (double x = 0; x < w; x += 16) p.drawRect(QRectF(x + (odd ? 8 : 0), 32, 8, 4));
}

// i must be 0 to 11, as it indexes kShortNames. The name takes i in two digits, then "x" for
// cargo, then "off": i = 6 gives imgInt06, imgInt06off, imgInt06x and imgInt06xoff, all lettered
// P5.
void tile(int i, bool off, bool cargo) {
    QString name = QString("imgInt%1").arg(i, 2, 10, QChar('0')) + (cargo ? "x" : "") + (off ? "off" : "");
    Canvas c(name, 32, 32);
    QPainter& p = c.p;
    const QColor base = off ? greyed(kTile) : kTile;
    if (cargo) {
        // The label stuck on a box: a rounded sticker, corners transparent.
        QPainterPath s;
        s.addRoundedRect(QRectF(1, 4, 30, 24), 6, 6);
        outline(p, s, off ? greyed(QColor(255, 236, 160)) : QColor(255, 236, 160), 1.5);
    } else {
        // The tile stands on the game window and on its dialogs' box colour alike.
        edgeButton(p, c.rect(), base, 0, 5);
    }
    text(p, QRectF(2, 5, 28, 20), kShortNames[i], 15, off ? QColor(110, 110, 110) : kInk);
}

void sign(int n) {
    // Sign 1 stands at the left end of the answer belt, where wrong boxes leave for the trash;
    // sign 2 at the right end, towards the loaded stacks.
    const bool load = n == 2;
    Canvas c(QString("imgSign%1").arg(n), 56, 60);
    QPainter& p = c.p;
    // It stands on the window, beside the belt.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 76));
    p.drawRect(QRectF(25, 36, 6, 24));
    QPainterPath board;
    board.addRoundedRect(QRectF(3, 3, 50, 36), 5, 5);
    outline(p, board, load ? QColor(90, 190, 90) : QColor(220, 80, 60), 2);
    if (load) {
        check(p, QRectF(10, 9, 16, 13), QColor(250, 250, 240), 3);
    } else {
        p.setPen(QPen(QColor(250, 250, 240), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 9), QPointF(24, 22));
        p.drawLine(QPointF(24, 9), QPointF(10, 22));
    }
    arrow(p, QRectF(29, 11, 19, 10), !load, QColor(250, 240, 150));
    text(p, QRectF(5, 24, 46, 13), load ? "LOAD" : "TRASH", 10, QColor(250, 250, 240));
}

// state must be 0 to 2: it picks the name, the lever's angle and the lamp's colour, so the tables
// here have to stay in the same order.
void switchPanel(int state) { // 0 off, 1 on, 2 auto
    static const char* const names[3] = {"imgSwitchOff", "imgSwitchOn", "imgSwitchAuto"};
    Canvas c(names[state], 94, 88);
    QPainter& p = c.p;
    QPainterPath plate;
    plate.addRoundedRect(QRectF(1, 1, 92, 86), 8, 8);
    outline(p, plate, QColor(200, 200, 190), 2);
    // Labels on an arc, the lever pointing at the chosen one.
    const double angles[3] = {150, 90, 30};
    static const char* const labels[3] = {"OFF", "ON", "AUTO"};
    const QColor lamps[3] = {QColor(220, 60, 50), QColor(70, 200, 70), QColor(250, 180, 40)};
    const QPointF hub(47, 58);
    for (int k = 0; k < 3; ++k) {
        const double a = angles[k] * M_PI / 180;
        // The sine is negated because angles are measured counterclockwise while y grows downwards
        // on the canvas. ON, at 90 degrees, lands at (47, 24), straight above the hub; OFF, at
        // 150, at about (17.6, 41).
        const QPointF at = hub + QPointF(std::cos(a) * 34, -std::sin(a) * 34);
        text(p, QRectF(at.x() - 16, at.y() - 8, 32, 14), labels[k], 11, k == state ? kInk : QColor(130, 130, 130));
    }
    const double a = angles[state] * M_PI / 180;
    // The lever is drawn twice, a wide dark stroke and then a narrower, slightly shorter grey one,
    // which leaves a dark edge around it. The hub and the knob follow to cover its two ends.
    p.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hub, hub + QPointF(std::cos(a) * 22, -std::sin(a) * 22));
    p.setPen(QPen(QColor(60, 60, 70), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hub, hub + QPointF(std::cos(a) * 21, -std::sin(a) * 21));
    ellipse(p, QRectF(hub.x() - 8, hub.y() - 8, 16, 16), kSteel, 1.5);
    ellipse(p, QRectF(hub.x() + std::cos(a) * 22 - 6, hub.y() - std::sin(a) * 22 - 6, 12, 12), QColor(40, 40, 40), 1.2);
    ellipse(p, QRectF(76, 72, 11, 11), lamps[state], 1.2);
}

void dropTube() {
    Canvas c("imgDropTube", 88, 90);
    QPainter& p = c.p;
    // It hangs from the top of the window.
    QLinearGradient g(0, 0, 88, 0);
    // Shading across the width, brightest left of the middle and dark at both sides, makes the
    // flat rectangle look round.
    g.setColorAt(0, shade(kSteel, 0.7));
    g.setColorAt(0.4, shade(kSteel, 1.3));
    g.setColorAt(1, shade(kSteel, 0.6));
    QPainterPath tube;
    tube.addRect(QRectF(8, 0, 72, 84));
    p.setBrush(g);
    p.setPen(QPen(kInk, 2));
    p.drawPath(tube);
    for (int y : {12, 40, 68}) {
        QPainterPath ring;
        ring.addRoundedRect(QRectF(4, y, 80, 8), 3, 3);
        outline(p, ring, shade(kSteel, 0.85), 1.5);
    }
    // The dark mouth straddles the tube's lower edge at 84 and so hides that straight line; the
    // lowest ring ends at 76, clear of it.
    ellipse(p, QRectF(10, 80, 68, 9), QColor(30, 30, 34), 1.5);
}

void claw(int n) {
    const int w = n == 1 ? 35 : 36, h = n == 1 ? 66 : 64;
    Canvas c(QString("imgClaw%1").arg(n), w, h);
    QPainter& p = c.p;
    // One jaw: an arm coming down and a hooked finger turning inwards.
    const bool left = n == 1;
    QPainterPath jaw;
    // x0 is the arm's reference line and dir points inwards, so one set of offsets serves both
    // jaws. The left jaw runs from x = 2 to its tip at 32, the right one from 34 to its tip at 4.
    // Offsets from h keep the finger at the bottom although the two heights differ.
    const double x0 = left ? 6 : w - 6, dir = left ? 1 : -1;
    jaw.moveTo(x0 - 4 * dir, 0);
    jaw.lineTo(x0 + 6 * dir, 0);
    jaw.lineTo(x0 + 6 * dir, h - 26);
    jaw.quadTo(x0 + 8 * dir, h - 10, x0 + 26 * dir, h - 6);
    jaw.lineTo(x0 + 24 * dir, h - 1);
    jaw.quadTo(x0 - 6 * dir, h - 2, x0 - 4 * dir, h - 24);
    jaw.closeSubpath();
    outline(p, jaw, kSteel, 1.8);
    ellipse(p, QRectF(x0 - 4, 8, 8, 8), shade(kSteel, 0.7), 1.2);
    p.setPen(QPen(shade(kSteel, 1.4), 1.5));
    // The highlight runs down the middle of the arm, which reaches from 4 outside x0 to 6 inside
    // it, and stops 2 pixels above the start of the finger's curve.
    p.drawLine(QPointF(x0 + 1 * dir, 20), QPointF(x0 + 1 * dir, h - 28));
}

void punchTube() {
    Canvas c("imgPunchTube", 87, 55);
    QPainter& p = c.p;
    // It lies on the window below the plant.
    QLinearGradient g(0, 0, 0, 55);
    g.setColorAt(0, shade(kSteel, 1.3));
    g.setColorAt(1, shade(kSteel, 0.6));
    QPainterPath t;
    t.addRect(QRectF(0, 6, 80, 43));
    p.setBrush(g);
    p.setPen(QPen(kInk, 2));
    p.drawPath(t);
    ellipse(p, QRectF(72, 4, 14, 47), QColor(30, 30, 34), 1.8);
    p.setPen(QPen(QColor(230, 180, 40), 5));
    for (int x = 10; x < 64; x += 18) p.drawLine(QPointF(x, 8), QPointF(x + 8, 47));
}

void punchGlove() {
    Canvas c("imgPunchGlove", 83, 42);
    QPainter& p = c.p;
    // It shoots out of the tube's mouth over the window.
    // A spring arm and a red boxing glove, punching to the right.
    p.setBrush(Qt::NoBrush);
    QPainterPath spring;
    spring.moveTo(0, 21);
    // Zigzag of eight points from x = 4 to 39, alternating between y = 29 and 13. The last stretch
    // to 44 runs under the glove and cuff, which are drawn later and hide the joint.
    for (int k = 0; k < 8; ++k) spring.lineTo(4 + k * 5, k % 2 ? 13 : 29);
    spring.lineTo(44, 21);
    p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    p.setPen(QPen(shade(kSteel, 1.2), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    QPainterPath glove;
    glove.addRoundedRect(QRectF(42, 3, 39, 36), 15, 15);
    outline(p, glove, QColor(220, 40, 40), 2);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(50, 1, 18, 12), 6, 6);
    outline(p, thumb, QColor(235, 70, 60), 1.5);
    QPainterPath cuff;
    cuff.addRect(QRectF(40, 9, 8, 24));
    outline(p, cuff, QColor(250, 240, 230), 1.5);
    p.setPen(QPen(shade(QColor(220, 40, 40), 0.7), 1.2));
    // Qt counts arc angles in sixteenths of a degree, and a negative span runs clockwise: this
    // crease starts at the top and sweeps 140 degrees down the right side.
    p.drawArc(QRectF(58, 14, 18, 18), 90 * 16, -140 * 16);
}

void basket() {
    Canvas c("imgBasket", 137, 137);
    QPainter& p = c.p;
    p.fillRect(c.rect(), QColor(87, 151, 184));
    QPainterPath handle;
    handle.addEllipse(QRectF(22, 6, 93, 100));
    QPainterPath inner;
    inner.addEllipse(QRectF(32, 16, 73, 84));
    // Taking the inner ellipse from the outer leaves a ring as one outlined shape. Its lower part
    // is then covered by the body, so only the arch above shows.
    outline(p, handle.subtracted(inner), QColor(180, 120, 60), 2);
    QPainterPath body;
    body.addPolygon(QPolygonF({QPointF(8, 56), QPointF(129, 56), QPointF(112, 132), QPointF(25, 132)}));
    body.closeSubpath();
    outline(p, body, QColor(200, 140, 70), 2.5);
    // The weave overshoots the body and is trimmed to it. The clip has to end before the rim,
    // which is wider than the body and starts above it.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(150, 96, 44), 2));
    for (int y = 62; y < 134; y += 10) p.drawLine(0, y, 137, y);
    // Each upright leans towards the centre line at 68 by a fifth of its distance from it,
    // following the taper of the body: one starting at 18 ends at 28.
    for (int x = -10; x < 150; x += 14) p.drawLine(QPointF(x, 56), QPointF(68 + (x - 68) * 0.8, 134));
    p.restore();
    QPainterPath rim;
    rim.addRoundedRect(QRectF(4, 50, 129, 12), 6, 6);
    outline(p, rim, QColor(170, 110, 50), 2);
}

// The benchmark window lays its own face and caption on this picture at (17, 10), 77 x 30, so
// the picture keeps that place plain: a recess for the face, a play arrow beside it.
void playNext() {
    Canvas c("imgPlayNext", 110, 50);
    QPainter& p = c.p;
    button(p, c.rect(), QColor(70, 170, 90), 0, 10);
    QPainterPath recess;
    // Leaves a margin of 2.5 to 3.5 pixels around the window's 77 x 30 face and ends at 97.5, just
    // short of the arrow at 99. Moving the face means moving this too.
    recess.addRoundedRect(QRectF(14.5, 7.5, 83, 36), 4, 4);
    outline(p, recess, QColor(40, 110, 60), 1);
    polygon(p, {{99, 17}, {106, 23}, {99, 29}}, QColor(250, 240, 150), 1);
}

} // namespace

void drawIntervalPictures() {
    box();
    boxCut();
    boxLid();
    // One width per conveyor frame, in equal pairs so that the two frames of a belt match in size.
    // Frames are numbered from 1, hence the f - 1 below.
    const int widths[6] = {390, 390, 215, 215, 130, 130};
    for (int f = 1; f <= 6; ++f) conveyor(f, widths[f - 1]);
    // Draws 48 tiles: the 12 intervals, each plain and as cargo, and each of those normal and
    // greyed.
    for (bool cargo : {false, true})
        for (bool off : {false, true})
            for (int i = 0; i < 12; ++i) tile(i, off, cargo);
    sign(1);
    sign(2);
    for (int s = 0; s < 3; ++s) switchPanel(s);
    dropTube();
    claw(1);
    claw(2);
    punchGlove();
    punchTube();
    basket();
    playNext();
}

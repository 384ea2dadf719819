// The street game: eggs of every pitch, the street sign and its plates, chicks, lights, buttons.
#include "families.h"
#include "kit.h"
#include <cmath>

using namespace kit;

namespace {

const QColor kSignGreen(30, 120, 70), kSignYellow(240, 200, 40), kPavement(170, 170, 164), kChick(252, 220, 70),
    kBeak(240, 140, 30);
// The dark windows of the signal housing, which the walk signs fill.
const QColor kSignalWindow(30, 30, 34);

QString pitchLabel(int pc) { return QString(kPitchNames[pc]).replace("b", "\u266D").replace("#", "\u266F"); }

// pc 0..11 a pitch egg, 13 the blank egg, -1 the egg in its off form.
void streetEgg(const QString& name, int pc, bool down) {
    Canvas c(name, 40, 60);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kEggBox);
    const double dy = down ? 3 : 0;
    ellipse(p, QRectF(6, 52, 28, 6), shade(kEggBox, 0.75), 0);
    QColor fill = pc < 0 ? QColor(150, 150, 150) : pc == 13 ? QColor(246, 240, 226) : pitchColour(pc);
    if (down) fill = shade(fill, 0.8);
    egg(p, QRectF(4, 3 + dy, 32, 50), fill, 1.8);
    if (pc >= 0 && pc < 12) rimText(p, QRectF(6, 20 + dy, 28, 22), pitchLabel(pc), 15, QColor(250, 250, 240));
}

void swy(int pc) {
    Canvas c(QString("imgSwy%1").arg(pc), 83, 27);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kSignGreen);
    text(p, QRectF(2, 1, 79, 25), pc < 12 ? pitchLabel(pc) + " Street" : QString("Street"), 16, QColor(250, 250, 240));
}

void ths(int k) {
    static const char* const suffix[4] = {"st", "nd", "rd", "th"};
    Canvas c(QString("imgThs%1").arg(k), 41, 24);
    c.p.fillRect(c.rect(), kSignGreen);
    text(c.p, QRectF(1, 0, 39, 24), suffix[k], 17, QColor(250, 250, 240), true, Qt::AlignLeft | Qt::AlignVCenter);
}

void digit(const QString& name, int d, const QColor& bg, const QColor& fg, bool narrowOne) {
    Canvas c(name, 22, 24);
    c.p.fillRect(c.rect(), bg);
    // A "1" keeps to the left half, so it also reads in the sign's narrow first place.
    const QRectF r = (narrowOne && d == 1) ? QRectF(0, 0, 11, 24) : QRectF(0, 0, 22, 24);
    text(c.p, r, QString::number(d), 20, fg);
}

void chickBody(QPainter& p, const QPointF& at, double s, int pose, bool facingLeft) {
    p.save();
    p.translate(at);
    if (facingLeft) p.scale(-1, 1);
    p.scale(s, s);
    // Feet, body, wing, head, eye, beak. Poses: 0 stand, 1 peck, 2 flap, 3 chirp, 4 hop, 5 sit.
    const double headDrop = pose == 1 ? 10 : pose == 5 ? 6 : 0, hop = pose == 4 ? -6 : 0;
    p.setPen(QPen(kBeak, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (pose != 5) {
        p.drawLine(QPointF(-6, 14 + hop), QPointF(-7, 24 + hop));
        p.drawLine(QPointF(5, 14 + hop), QPointF(6, 24 + hop));
        p.drawLine(QPointF(-7, 24 + hop), QPointF(-2, 24 + hop));
        p.drawLine(QPointF(6, 24 + hop), QPointF(11, 24 + hop));
    }
    ellipse(p, QRectF(-17, -6 + hop + (pose == 5 ? 6 : 0), 32, 26), kChick, 1.8);
    QPainterPath wing;
    if (pose == 2) {
        wing.moveTo(-8, 2 + hop);
        wing.quadTo(-24, -14 + hop, -22, -2 + hop);
        wing.quadTo(-18, 6 + hop, -8, 8 + hop);
    } else {
        wing.moveTo(-10, 4 + hop);
        wing.quadTo(-2, 0 + hop, 4, 8 + hop);
        wing.quadTo(-4, 16 + hop, -12, 10 + hop);
    }
    wing.closeSubpath();
    outline(p, wing, shade(kChick, 0.88), 1.4);
    const QPointF head(8, -14 + headDrop + hop);
    ellipse(p, QRectF(head.x() - 11, head.y() - 11, 22, 21), kChick, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(head + QPointF(3, -3), 2.3, 2.3);
    QPainterPath beak;
    beak.moveTo(head + QPointF(9, -3));
    if (pose == 3) {
        beak.lineTo(head + QPointF(17, -6));
        beak.lineTo(head + QPointF(11, 0));
        beak.lineTo(head + QPointF(17, 4));
        beak.lineTo(head + QPointF(9, 2));
    } else {
        beak.lineTo(head + QPointF(17, 0));
        beak.lineTo(head + QPointF(9, 3));
    }
    beak.closeSubpath();
    outline(p, beak, kBeak, 1.2);
    // A tuft on top.
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(head + QPointF(-2, -10), head + QPointF(-4, -15));
    p.drawLine(head + QPointF(1, -10), head + QPointF(2, -16));
    p.restore();
}

void chick(int k) {
    Canvas c(QString("imgChik%1").arg(k), 58, 67);
    chickBody(c.p, QPointF(26, 40), 1.05, k, false);
    if (k == 3) { // a note for the chirp
        c.p.setPen(QPen(kInk, 1.6));
        c.p.drawLine(QPointF(53, 6), QPointF(53, 18));
        c.p.setBrush(kInk);
        c.p.drawEllipse(QPointF(50.5, 18), 3, 2.2);
    }
}

void polygonTuft(QPainter& p, const QPointF& at) {
    QPainterPath t;
    t.moveTo(at);
    t.lineTo(at + QPointF(-7, -6));
    t.lineTo(at + QPointF(-3, 0));
    t.lineTo(at + QPointF(-8, 3));
    t.lineTo(at + QPointF(1, 5));
    t.closeSubpath();
    outline(p, t, kChick, 1.4);
}

// One step of a walking chick, in four frames: the legs swing through (near leg bright, far leg
// darker so the swap shows), the body rises as a leg passes, the head nods forward on each
// footfall and the wing flaps up and down. back faces the chick the other way.
void chickWalk(int f, bool back) {
    Canvas c(QString(back ? "imgChikWalkBak%1" : "imgChikWalk%1").arg(f), 81, 70);
    QPainter& p = c.p;
    p.translate(40, 0);
    if (back) p.scale(-1, 1);
    // Frame 0 and 2: both feet down, legs spread; 1 and 3: one foot lifted, passing.
    const bool passing = f % 2 == 1;
    const double rise = passing ? -3 : 0, nod = passing ? 0 : 3, lean = passing ? 4 : 8;
    const double hipY = 50 + rise;
    struct Leg {
        double footX, footY;
    };
    // Near leg forward in frame 0, far leg forward in frame 2.
    const Leg nearLeg = f == 0 ? Leg{12, 66} : f == 1 ? Leg{6, 58} : f == 2 ? Leg{-10, 66} : Leg{-3, 66};
    const Leg farLeg = f == 0 ? Leg{-10, 66} : f == 1 ? Leg{-3, 66} : f == 2 ? Leg{12, 66} : Leg{6, 58};
    auto leg = [&](double hipX, const Leg& l, const QColor& col) {
        p.setPen(QPen(col, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF hip(hipX, hipY), foot(l.footX, l.footY);
        const QPointF knee = (hip + foot) / 2 + QPointF(l.footY < 64 ? 4 : 0, 0);
        p.drawPolyline(QPolygonF({hip, knee, foot}));
        // Three toes pointing the way the chick walks.
        p.drawLine(foot, foot + QPointF(6, 0));
        p.drawLine(foot, foot + QPointF(4, 3));
        p.drawLine(foot, foot + QPointF(-3, 0));
    };
    leg(-2, farLeg, shade(kBeak, 0.7));
    // Body, leaning into the step.
    p.save();
    p.translate(0, 38 + rise);
    p.rotate(lean * 0.6);
    ellipse(p, QRectF(-19, -14, 36, 28), kChick, 1.8);
    p.restore();
    leg(3, nearLeg, kBeak);
    // Tail tuft.
    polygonTuft(p, QPointF(-18, 34 + rise));
    // Head, overlapping the body so it reads as one chick.
    const QPointF head(11 + nod, 20 + rise + nod);
    ellipse(p, QRectF(head.x() - 11, head.y() - 11, 22, 21), kChick, 1.8);
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(head + QPointF(-2, -10), head + QPointF(-4, -15));
    p.drawLine(head + QPointF(1, -10), head + QPointF(2, -16));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(head + QPointF(4, -3), 2.3, 2.3);
    QPainterPath beak;
    beak.moveTo(head + QPointF(9, -4));
    beak.lineTo(head + QPointF(18, -1 + (passing ? 0 : 1)));
    beak.lineTo(head + QPointF(9, 3));
    beak.closeSubpath();
    outline(p, beak, kBeak, 1.2);
    // The wing: raised while a leg passes, down on the footfall.
    QPainterPath wing;
    const QPointF w0(-8, 34 + rise);
    wing.moveTo(w0);
    if (passing) {
        wing.quadTo(w0 + QPointF(-6, -16), w0 + QPointF(-16, -12));
        wing.quadTo(w0 + QPointF(-6, -4), w0 + QPointF(6, 4));
    } else {
        wing.quadTo(w0 + QPointF(10, -6), w0 + QPointF(14, 4));
        wing.quadTo(w0 + QPointF(4, 12), w0 + QPointF(-4, 8));
    }
    wing.closeSubpath();
    outline(p, wing, shade(kChick, 0.86), 1.4);
}

// bg: the colour round the board, that of the window the sign hangs in.
void sign(const QString& name, int w, int h, const QColor& c, const QColor& rim, const QColor& bg) {
    Canvas cv(name, w, h);
    QPainter& p = cv.p;
    p.fillRect(cv.rect(), bg);
    QPainterPath b;
    b.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 12, 12);
    outline(p, b, c, 2);
    // The inner frame: a 3-pixel line whose inside edge runs 8.5 pixels in from every side.
    p.setPen(QPen(rim, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, w - 14, h - 14), 8, 8);
    p.setBrush(shade(c, 0.7));
    p.setPen(Qt::NoPen);
    for (QPointF s : {QPointF(16, 16), QPointF(w - 16, 16), QPointF(16, h - 16), QPointF(w - 16, h - 16)})
        p.drawEllipse(s, 3, 3);
    // The digits, suffix and name plate are green tiles laid in a row across the lower half; a
    // sign of another colour carries a green band for them: centred in the frame, clear of it
    // all round, its lower edge just below the name plate's.
    if (c != kSignGreen) {
        QPainterPath band;
        band.addRoundedRect(QRectF(12, 93, w - 24, h - 104), 5, 5);
        outline(p, band, kSignGreen, 1.6);
    }
}

void walkSign(int k) {
    Canvas c(QString("imgWalkSign%1").arg(k), 47, 70);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kSignalWindow);
    QPainterPath box;
    box.addRoundedRect(QRectF(1, 1, 45, 68), 6, 6);
    outline(p, box, QColor(40, 40, 44), 2);
    QPainterPath face;
    face.addRoundedRect(QRectF(6, 6, 35, 58), 4, 4);
    outline(p, face, QColor(20, 20, 22), 1);
    if (k == 0) {
        // The raised hand: stop.
        const QColor hand(240, 90, 40);
        QPainterPath palm;
        palm.addRoundedRect(QRectF(14, 30, 19, 20), 6, 6);
        outline(p, palm, hand, 0);
        p.setPen(QPen(hand, 4, Qt::SolidLine, Qt::RoundCap));
        for (int f = 0; f < 4; ++f)
            p.drawLine(QPointF(16 + f * 5, 32), QPointF(16 + f * 5, 18 + (f == 0 || f == 3 ? 4 : 0)));
        p.drawLine(QPointF(14, 42), QPointF(9, 35));
    } else {
        // The walker: go.
        const QColor man(240, 240, 236);
        p.setPen(Qt::NoPen);
        p.setBrush(man);
        p.drawEllipse(QPointF(24, 17), 4.5, 4.5);
        p.setPen(QPen(man, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 24), QPointF(22, 40));
        p.drawLine(QPointF(22, 40), QPointF(15, 56));
        p.drawLine(QPointF(22, 40), QPointF(30, 55));
        p.drawLine(QPointF(24, 27), QPointF(16, 36));
        p.drawLine(QPointF(24, 27), QPointF(32, 34));
    }
}

void goButton(bool down) {
    Canvas c(down ? "imgButGoDn" : "imgButGoUp", 62, 60);
    QPainter& p = c.p;
    // It sits on the post's push-button box, and on the golden dialogs as their OK button.
    p.fillRect(c.rect(), kEggBox);
    const QColor face = down ? QColor(40, 140, 50) : QColor(70, 190, 70);
    ellipse(p, QRectF(2, 4, 58, 54), shade(face, 0.55), 1.5);
    ellipse(p, QRectF(3, down ? 5 : 2, 56, 50), face, 1.5);
    rimText(p, QRectF(8, down ? 14 : 11, 46, 30), "GO", 24, QColor(250, 250, 240));
}

// The sidewalk along the bottom of the window (14 pixels high), with its curb and joints; the
// joints are placed by window column so neighbouring pictures line up.
void sidewalk(QPainter& p, const QRectF& r, int windowLeft) {
    p.fillRect(r, kPavement);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), shade(kPavement, 1.2));
    p.setPen(QPen(shade(kPavement, 0.7), 1));
    for (int x = 40 - windowLeft % 40; x < r.width() + 6; x += 40)
        p.drawLine(QPointF(r.left() + x, r.top() + 3), QPointF(r.left() + x - 6, r.bottom()));
}

void streetlight() {
    // The corner post: a street lamp on top, the crossing signal's housing on the left (the
    // walk signs sit in it) and the push-button box lower down (the GO button sits on it).
    Canvas c("imgStreetlight", 256, 536);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    const QColor pole(80, 86, 96);
    QPainterPath post;
    post.addRect(QRectF(196, 6, 16, 530));
    outline(p, post, pole, 2);
    QPainterPath arm;
    arm.moveTo(204, 10);
    arm.quadTo(204, 2, 190, 2);
    arm.lineTo(120, 2);
    arm.lineTo(120, 9);
    arm.lineTo(190, 9);
    arm.quadTo(197, 9, 197, 14);
    arm.closeSubpath();
    outline(p, arm, pole, 1.5);
    polygon(p, {{96, 6}, {144, 6}, {136, 18}, {104, 18}}, QColor(60, 64, 72));
    ellipse(p, QRectF(106, 14, 28, 8), QColor(255, 240, 160), 1.0);
    // Signal housing with two windows for the walk signs, and its bracket to the post.
    QPainterPath bracket;
    bracket.addRect(QRectF(126, 56, 72, 10));
    outline(p, bracket, pole, 1.5);
    QPainterPath housing;
    housing.addRoundedRect(QRectF(16, 20, 112, 84), 8, 8);
    outline(p, housing, kSignYellow, 2.5);
    for (double x : {21.0, 72.0}) {
        QPainterPath win;
        win.addRoundedRect(QRectF(x, 24, 51, 74), 5, 5);
        outline(p, win, kSignalWindow, 1.5);
    }
    // Push-button box.
    QPainterPath box;
    box.addRoundedRect(QRectF(172, 236, 80, 96), 8, 8);
    outline(p, box, kEggBox, 2.5);
    text(p, QRectF(174, 314, 76, 16), "PUSH", 12, kInk);
    QPainterPath base;
    base.addRoundedRect(QRectF(184, 506, 40, 30), 4, 4);
    outline(p, base, shade(pole, 0.8), 2);
    sidewalk(p, QRectF(0, 522, 256, 14), 516); // the post stands at the window's right edge
}

void strip(const QString& name, int h) {
    Canvas c(name, 18, h);
    QPainter& p = c.p;
    p.fillRect(c.rect(), QColor(70, 70, 76));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 240));
    for (int y = 6; y < h; y += 30) p.drawRect(QRectF(6, y, 6, 18));
    p.fillRect(QRectF(0, 0, 2, h), kPavement);
    p.fillRect(QRectF(16, 0, 2, h), kPavement);
}

void standSmall() {
    Canvas c("imgStandSmall", 37, 56);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    // Its foot stands on the sidewalk that runs along the bottom of the window.
    sidewalk(p, QRectF(0, 42, 37, 14), 562); // under the egg box
    QPainterPath post;
    post.addRect(QRectF(15, 14, 7, 36));
    outline(p, post, QColor(120, 90, 60), 1.5);
    QPainterPath top;
    top.addRoundedRect(QRectF(3, 4, 31, 14), 4, 4);
    outline(p, top, QColor(200, 150, 90), 1.5);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(6, 48, 25, 7), 3, 3);
    outline(p, foot, QColor(120, 90, 60), 1.5);
}

void plug() {
    Canvas c("imgPlug", 90, 46);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    // From the egg box below, up and over into the plug; its pins meet the push-button box.
    cord.moveTo(8, 46);
    cord.cubicTo(6, 20, 30, 12, 46, 23);
    p.drawPath(cord);
    QPainterPath body;
    body.addRoundedRect(QRectF(44, 10, 30, 26), 6, 6);
    outline(p, body, QColor(240, 240, 236), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 60));
    p.drawRect(QRectF(74, 14, 14, 5));
    p.drawRect(QRectF(74, 27, 14, 5));
}

void melodySign() {
    // A purple board on a short post; the target egg stands on its yellow panel, so only the
    // frame with its notes shows around the egg.
    Canvas c("imgMelodySign", 55, 74);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    QPainterPath board;
    board.addRoundedRect(QRectF(1, 1, 53, 72), 6, 6);
    outline(p, board, QColor(150, 70, 170), 2);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(7, 8, 41, 62), 4, 4);
    outline(p, panel, kEggBox, 1.2);
    // Two small notes in the frame's top corners.
    p.setPen(QPen(QColor(250, 250, 240), 1.3));
    p.setBrush(QColor(250, 250, 240));
    for (double x : {5.0, 46.0}) {
        p.drawLine(QPointF(x + 2, 1.5), QPointF(x + 2, 5.5));
        p.drawEllipse(QPointF(x, 5.5), 2.0, 1.4);
    }
}

void brush(int state) {
    static const char* const st[3] = {"Up", "Dn", "Off"};
    Canvas c(QString("imgBrush") + st[state], 44, 70);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kEggBox); // it lies in the egg box
    button(p, c.rect(), QColor(90, 160, 220), state, 8);
    const double dy = state == 1 ? 2 : 0;
    const bool off = state == 2;
    QPainterPath handle;
    handle.addRoundedRect(QRectF(18, 8 + dy, 8, 30), 3, 3);
    outline(p, handle, off ? QColor(160, 150, 140) : QColor(180, 110, 50), 1.4);
    QPainterPath ferrule;
    ferrule.addRect(QRectF(16, 36 + dy, 12, 7));
    outline(p, ferrule, QColor(190, 195, 200), 1.4);
    QPainterPath bristles;
    bristles.moveTo(16, 43 + dy);
    bristles.lineTo(28, 43 + dy);
    bristles.quadTo(30, 55 + dy, 22, 60 + dy);
    bristles.quadTo(14, 55 + dy, 16, 43 + dy);
    outline(p, bristles, off ? QColor(150, 150, 150) : QColor(230, 60, 120), 1.4);
}

void yArrow(bool left, int state) {
    static const char* const st[3] = {"Up", "Dn", "Off"};
    Canvas c(QString("imgArrow%1Y%2").arg(left ? "Left" : "Right", st[state]), 42, 26);
    c.p.fillRect(c.rect(), kEggBox); // the street dialogs' golden background
    button(c.p, c.rect(), kSignYellow, state, 7);
    const double dy = state == 1 ? 2 : 0;
    arrow(c.p, QRectF(9, 4 + dy, 24, 15), left, state == 2 ? QColor(170, 170, 170) : kSignGreen);
}

} // namespace

void drawStreetPictures() {
    for (int pc : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
        const QString n = QString("%1").arg(pc, 2, 10, QChar('0'));
        streetEgg("imgEgg" + n + "Up", pc, false);
        streetEgg("imgEgg" + n + "Dn", pc, true);
        swy(pc);
    }
    streetEgg("imgEggOff", -1, false);
    streetEgg("imgEggOffDn", -1, true);
    for (int k = 0; k < 4; ++k) ths(k);
    for (int d = 0; d <= 9; ++d) {
        digit(QString("imgGn%1").arg(d), d, kSignGreen, QColor(250, 250, 240), true);
        // Purple plate i stands in for blue plate i, so it carries the same egg number, i + 1.
        digit(QString("imgPurp%1Lit").arg(d), d + 1, QColor(150, 60, 190), QColor(255, 240, 120), false);
        digit(QString("imgPurp%1Unlit").arg(d), d + 1, QColor(80, 50, 96), QColor(150, 120, 160), false);
    }
    for (int d = 1; d <= 5; ++d) {
        digit(QString("imgBlue%1Lit").arg(d), d, QColor(40, 110, 220), QColor(255, 240, 120), false);
        digit(QString("imgBlue%1Unlit").arg(d), d, QColor(40, 60, 100), QColor(110, 130, 170), false);
    }
    for (int k = 0; k < 6; ++k) chick(k);
    for (int f = 0; f < 4; ++f) {
        chickWalk(f, false);
        chickWalk(f, true);
    }
    sign("imgStreetSign", 266, 138, kSignGreen, QColor(250, 250, 240), kWindowBlue);
    sign("imgStreetSignY", 264, 136, kSignYellow, kInk, kEggBox);
    walkSign(0);
    walkSign(1);
    goButton(false);
    goButton(true);
    streetlight();
    strip("imgStreetStrip", 473);
    strip("imgStreetStrip2", 504);
    standSmall();
    plug();
    melodySign();
    for (int s = 0; s < 3; ++s) brush(s);
    for (bool left : {true, false})
        for (int s = 0; s < 3; ++s) yArrow(left, s);
}

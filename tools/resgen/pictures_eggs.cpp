// The egg-dyeing game: dyed eggs, the dye vats in the same colours, cartons, the multiplier,
// the level-up test's hens, nests and buttons, the game-size cups.
#include "families.h"
#include "kit.h"
#include "shared/EggCategories.h"
#include <cmath>

using namespace kit;

namespace {

// The game's windows and dialogs all take the suite's blue (kWindowBlue); the opaque pictures stand on it.
const QColor kCarton(196, 170, 130), kWood(170, 120, 70), kSteelVat(170, 178, 188), kHenRed(200, 70, 50);

void pEgg(const QString& name, int colour, const QString& mark = QString()) {
    Canvas c(name, 22, 29);
    egg(c.p, QRectF(2, 1, 18, 26), eggColour(colour), 1.4);
    if (!mark.isEmpty()) text(c.p, QRectF(3, 7, 16, 18), mark, 14, kInk);
}

// Vat of level index level (0..10), number k (0..level+1), in the colour of that category's
// egg. The game stands the level's vats side by side across 572 pixels with 2-pixel gaps, so a
// vat is as wide as its canvas then is; its key label lies over the plain band at 50.
int vatWidth(int level) { return (572 - (level + 1)) / (level + 2); }

void vat(int level, int k) {
    const QString name = QString("imgVat%1%2").arg(level, 2, 10, QChar('0')).arg(k, 2, 10, QChar('0'));
    const int w = vatWidth(level);
    Canvas c(name, w, 99);
    QPainter& p = c.p;
    const QColor dye = eggColour(modLookups::categoryEgg(level + 1, k));
    // A tub: metal body, the dye's surface at the rim, a band of the dye round the body and
    // the egg it dyes on the front.
    QPainterPath body;
    body.addPolygon(QPolygonF({QPointF(2, 24), QPointF(w - 2, 24), QPointF(w - 5, 97), QPointF(5, 97)}));
    body.closeSubpath();
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, shade(kSteelVat, 0.75));
    g.setColorAt(0.35, shade(kSteelVat, 1.3));
    g.setColorAt(1, shade(kSteelVat, 0.7));
    p.setBrush(g);
    p.setPen(QPen(kInk, 1.6));
    p.drawPath(body);
    ellipse(p, QRectF(1, 16, w - 2, 18), dye, 1.6);
    ellipse(p, QRectF(w * 0.2, 20, w * 0.3, 6), shade(dye, 1.35), 0);
    p.fillRect(QRectF(4, 80, w - 8, 8), dye);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(4, 80), QPointF(w - 4, 80));
    p.drawLine(QPointF(4.5, 88), QPointF(w - 4.5, 88));
    const double ew = std::min(14.0, w * 0.35);
    egg(p, QRectF(w / 2.0 - ew / 2, 29, ew, 20), dye, 1.2);
}

// The open carton's twelve places: six across (left edges as the game places the eggs), a back
// row whose eggs stand 45 pixels below the carton's top and a front row at 69.
const double kSlotLeft[6] = {6, 32, 56, 80, 104, 128};
const double kBackRowTop = 45, kFrontRowTop = 69;
// Where the front of a cup begins, from the top of the egg picture of each row: low enough that
// most of the egg shows above it.
const double kBackCupTop = 18, kFrontCupTop = 14;

// The cardboard front of one cup, 20 wide, from y top to y bottom; the egg in it shows above.
void cupFront(QPainter& p, double x, double top, double bottom) {
    polygon(p, {{x, top}, {x + 20, top}, {x + 17, bottom}, {x + 3, bottom}}, kCarton, 1.3);
    p.setPen(QPen(shade(kCarton, 0.75), 1));
    p.drawLine(QPointF(x + 10, top + 3), QPointF(x + 10, bottom - 2));
}

// An egg of the back row: the whole egg, its foot in its cup.
void cartonEggBack(int i) {
    Canvas c(QString("imgPBEgg%1").arg(i, 2, 10, QChar('0')), 20, 26);
    egg(c.p, QRectF(1, 0.5, 18, 24), eggColour(i), 1.3);
    cupFront(c.p, 0, kBackCupTop, 25.5);
}

// An egg of the front row: its dome above the rim of its cup.
void cartonEggFront(int i) {
    Canvas c(QString("imgPFEgg%1").arg(i, 2, 10, QChar('0')), 20, 23);
    QPainter& p = c.p;
    p.save();
    p.setClipRect(QRectF(0, 0, 20, kFrontCupTop + 2));
    egg(p, QRectF(1, 0.5, 18, 24), eggColour(i), 1.3);
    p.restore();
    cupFront(p, 0, kFrontCupTop, 22.5);
}

void cartonOpen() {
    Canvas c("imgEggCartonOpen", 155, 99);
    QPainter& p = c.p;
    // Lid standing open behind, the tray with its two rows of empty cups in front.
    polygon(p, {{8, 54}, {20, 4}, {135, 4}, {147, 54}}, shade(kCarton, 1.1), 1.8);
    text(p, QRectF(30, 10, 95, 22), "EGGS", 18, shade(kCarton, 0.55));
    QPainterPath tray;
    tray.addRoundedRect(QRectF(2, 54, 151, 42), 6, 6);
    outline(p, tray, kCarton, 1.8);
    for (const double x : kSlotLeft) {
        // The hollow of each cup, then its front; the two rows sit one behind the other.
        ellipse(p, QRectF(x + 1, kBackRowTop + kBackCupTop - 4, 18, 7), shade(kCarton, 0.6), 1.0);
        cupFront(p, x, kBackRowTop + kBackCupTop, kBackRowTop + 25.5);
        ellipse(p, QRectF(x + 1, kFrontRowTop + kFrontCupTop - 4, 18, 7), shade(kCarton, 0.6), 1.0);
        cupFront(p, x, kFrontRowTop + kFrontCupTop, kFrontRowTop + 22.5);
    }
}

void cartonClosed() {
    Canvas c("imgEggCartonClsd", 155, 43);
    QPainter& p = c.p;
    QPainterPath box;
    box.addRoundedRect(QRectF(2, 2, 151, 39), 8, 8);
    outline(p, box, kCarton, 1.8);
    p.setPen(QPen(shade(kCarton, 0.7), 1.2));
    p.drawLine(QPointF(4, 16), QPointF(151, 16));
    for (int k = 1; k < 6; ++k) p.drawLine(QPointF(2 + k * 25.2, 18), QPointF(2 + k * 25.2, 39));
    text(p, QRectF(40, 2, 75, 14), "EGGS", 11, shade(kCarton, 0.5));
}

void cartonSpit() {
    Canvas c("imgCartonSpit", 202, 52);
    QPainter& p = c.p;
    p.fillRect(c.rect(), QColor(120, 128, 140));
    // The machine's mouth: a dark slot with a hazard band above it.
    QPainterPath slot;
    slot.addRoundedRect(QRectF(10, 16, 182, 30), 8, 8);
    outline(p, slot, QColor(30, 30, 36), 2);
    p.fillRect(QRectF(0, 0, 202, 10), QColor(240, 200, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int x = -10; x < 210; x += 20) {
        QPainterPath band;
        band.moveTo(x, 10);
        band.lineTo(x + 10, 0);
        band.lineTo(x + 18, 0);
        band.lineTo(x + 8, 10);
        band.closeSubpath();
        p.drawPath(band);
    }
    p.setPen(QPen(QColor(90, 90, 100), 2));
    for (int x = 30; x < 190; x += 24) p.drawLine(QPointF(x, 18), QPointF(x, 44));
}

void pokeFinger() {
    Canvas c("imgPokeFinger", 91, 53);
    QPainter& p = c.p;
    const QColor skin(250, 205, 165);
    // A hand pointing left, index finger out.
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(66, 12, 24, 30), 4, 4);
    outline(p, sleeve, QColor(70, 110, 200), 1.6);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(38, 12, 32, 30), 10, 10);
    outline(p, fist, skin, 1.6);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(3, 14, 44, 11), 5.5, 5.5);
    outline(p, finger, skin, 1.6);
    p.setPen(QPen(shade(skin, 0.7), 1.2));
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(44, 28 + k * 4.5), QPointF(60, 28 + k * 4.5));
    p.drawArc(QRectF(6, 16, 6, 7), 90 * 16, 180 * 16);
}

void hen(QPainter& p, const QRectF& r, const QColor& body, bool facingLeft) {
    p.save();
    p.translate(r.center());
    p.scale((facingLeft ? -1 : 1) * r.width() / 120.0, r.height() / 110.0);
    // Drawn on a 120 x 110 frame centred at 0, facing right.
    p.setPen(QPen(QColor(230, 150, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-10, 30), QPointF(-12, 50));
    p.drawLine(QPointF(10, 30), QPointF(12, 50));
    QPainterPath tail;
    tail.moveTo(-30, 0);
    tail.quadTo(-60, -30, -52, -44);
    tail.quadTo(-40, -20, -20, -10);
    tail.closeSubpath();
    outline(p, tail, shade(body, 0.85), 2);
    ellipse(p, QRectF(-44, -22, 80, 58), body, 2.2);
    QPainterPath wing;
    wing.moveTo(-24, 0);
    wing.quadTo(0, -6, 12, 10);
    wing.quadTo(-6, 30, -26, 16);
    wing.closeSubpath();
    outline(p, wing, shade(body, 0.88), 1.8);
    ellipse(p, QRectF(14, -48, 34, 34), body, 2.2);
    // Comb, wattle, beak, eye.
    QPainterPath comb;
    comb.moveTo(20, -44);
    comb.quadTo(24, -58, 30, -48);
    comb.quadTo(34, -60, 40, -46);
    comb.closeSubpath();
    outline(p, comb, QColor(220, 30, 40), 1.6);
    ellipse(p, QRectF(40, -26, 8, 12), QColor(220, 30, 40), 1.4);
    polygon(p, {{46, -36}, {58, -31}, {46, -26}}, QColor(240, 170, 40), 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(36, -34), 3, 3);
    p.restore();
}

void chicken() {
    Canvas c("imgChicken", 122, 191);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    p.fillRect(QRectF(0, 160, 122, 31), QColor(190, 160, 90));
    hen(p, QRectF(2, 60, 118, 110), QColor(250, 246, 236), false);
    // A few eggs she has laid.
    egg(p, QRectF(14, 164, 16, 22), eggColour(0), 1.3);
    egg(p, QRectF(90, 166, 15, 20), eggColour(0), 1.3);
}

void mult(int m) {
    Canvas c(QString("imgMult%1").arg(m, 2, 10, QChar('0')), 37, 78);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    // A golden egg on a stand, the multiplier written on it.
    QPainterPath stand;
    stand.addRoundedRect(QRectF(6, 66, 25, 10), 3, 3);
    outline(p, stand, kWood, 1.4);
    const QColor gold = m == 0 ? QColor(230, 220, 200) : QColor::fromHsv((50 - m * 4 + 360) % 360, 200, 250);
    egg(p, QRectF(3, 6, 31, 60), gold, 1.8);
    if (m > 0) {
        text(p, QRectF(4, 26, 29, 14), "x", 12, kInk);
        text(p, QRectF(4, 38, 29, 20), QString::number(m), 18, kInk);
    }
}

// The streak boxes: 0 a box in use, still to fill; 1 filled by the streak (ticked);
// 2 not in use at the current multiplier.
void cup(const QString& name, int kind) {
    Canvas c(name, 18, 38);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    const QColor body = kind == 2 ? QColor(200, 196, 186) : kind == 1 ? QColor(240, 196, 50) : QColor(255, 248, 220);
    QPainterPath cupPath;
    cupPath.moveTo(2, 10);
    cupPath.lineTo(16, 10);
    cupPath.quadTo(16, 26, 9, 27);
    cupPath.quadTo(2, 26, 2, 10);
    cupPath.closeSubpath();
    outline(p, cupPath, body, kind == 2 ? 1.0 : 1.6);
    p.setPen(QPen(kind == 2 ? QColor(160, 156, 150) : kInk, 1.4));
    p.drawLine(QPointF(9, 27), QPointF(9, 33));
    p.drawLine(QPointF(4, 34), QPointF(14, 34));
    if (kind == 1) check(p, QRectF(5, 12, 8, 8), QColor(60, 170, 60), 2);
}

void shelf() {
    Canvas c("imgMultShelf", 282, 47);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    QPainterPath board;
    board.addRect(QRectF(1, 4, 280, 14));
    outline(p, board, kWood, 1.8);
    p.setPen(QPen(shade(kWood, 0.75), 1));
    for (int x = 20; x < 280; x += 47) p.drawArc(QRectF(x, 7, 20, 8), 0, 180 * 16);
    for (double x : {24.0, 250.0}) {
        QPainterPath bracket;
        bracket.moveTo(x, 18);
        bracket.lineTo(x + 8, 18);
        bracket.lineTo(x + 8, 44);
        bracket.closeSubpath();
        outline(p, bracket, shade(kWood, 0.8), 1.4);
    }
}

void twin(int k) { // 0 both plain, 1 the first sounding, 2 the second sounding
    Canvas c(QString("imgPEggTwin%1").arg(k), 42, 29);
    QPainter& p = c.p;
    const QColor lit(250, 210, 60);
    egg(p, QRectF(1, 1, 19, 27), k == 1 ? lit : eggColour(0), 1.4);
    egg(p, QRectF(22, 1, 19, 27), k == 2 ? lit : eggColour(0), 1.4);
}

void pntButton(const QString& name, int w, int h, const QColor& c, bool down, const QString& label, const QColor& ink) {
    Canvas cv(name, w, h);
    cv.p.fillRect(cv.rect(), kWindowBlue);
    button(cv.p, cv.rect(), c, down ? 1 : 0, 8);
    text(cv.p, QRectF(3, down ? 4 : 2, w - 6, h - 9), label, 15, ink);
}

void smallChick(int k) {
    Canvas c(QString("imgChkSm%1").arg(k), 39, 41);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    hen(p, QRectF(1, 4, 37, 34), k == 1 ? kHenRed : QColor(250, 246, 236), k == 2);
}

void nest(int k) {
    Canvas c(QString("imgNest%1").arg(k), 187, 182);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    // A wide straw nest filling the picture, so an egg put anywhere in it lies on straw; a
    // feather of its hen's colour on the rim tells the two apart.
    const QColor straw(206, 166, 86), dark(128, 92, 44), light(236, 204, 120);
    ellipse(p, QRectF(3, 8, 181, 170), straw, 2.5);
    p.setPen(QPen(light, 2));
    for (int s = 0; s < 36; ++s) {
        const double a = s * M_PI / 18;
        p.drawLine(QPointF(93 + std::cos(a) * 70, 93 + std::sin(a) * 64),
                   QPointF(93 + std::cos(a + 0.35) * 88, 93 + std::sin(a + 0.35) * 82));
    }
    ellipse(p, QRectF(22, 26, 143, 134), dark, 1.5);
    // Loose straws in the hollow, short and every way.
    unsigned seed = 1234u + unsigned(k);
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 1000) / 1000.0;
    };
    for (int s = 0; s < 70; ++s) {
        const double a = next() * 2 * M_PI, r = std::sqrt(next());
        const QPointF at(93 + std::cos(a) * r * 62, 93 + std::sin(a) * r * 58);
        const double d = next() * M_PI, len = 8 + next() * 12;
        p.setPen(QPen(s % 3 ? shade(dark, 1.45) : shade(straw, 0.9), 1.6));
        p.drawLine(at, at + QPointF(std::cos(d) * len, std::sin(d) * len * 0.8));
    }
    QPainterPath feather;
    feather.moveTo(20, 160);
    feather.quadTo(6, 128, 34, 112);
    feather.quadTo(40, 140, 20, 160);
    outline(p, feather, k == 1 ? QColor(250, 246, 236) : kHenRed, 1.2);
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(20, 160), QPointF(33, 116));
}

void pushIt() {
    Canvas c("imgPushIt", 48, 32);
    QPainter& p = c.p;
    p.fillRect(c.rect(), kWindowBlue);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1, 1, 46, 24), 8, 8);
    bubble.moveTo(14, 24);
    bubble.lineTo(10, 31);
    bubble.lineTo(22, 24);
    outline(p, bubble.simplified(), QColor(255, 250, 190), 1.5);
    text(p, QRectF(3, 3, 42, 20), "Push!", 13, QColor(200, 40, 40));
}

void sizeCup(int size, bool shown) {
    static const QSize sizes[4] = {QSize(14, 29), QSize(20, 42), QSize(33, 73), QSize(44, 97)};
    const QSize s = sizes[size];
    Canvas c(QString(shown ? "imgPntScr%1" : "imgPntScrBk%1").arg(size), s.width(), s.height());
    QPainter& p = c.p;
    const double w = s.width(), h = s.height();
    // The cup of the size shown stands gold on the window's own blue (the high-score dialog shows
    // only these); the other sizes' cups are greyed, on a grey button of their own. The foot
    // widens to the picture's bottom corners: in the statistics window the buttons stand on the
    // chart's top line, and the foot stands in for the stretch of it a button covers.
    if (!shown) p.fillRect(c.rect(), QColor(200, 200, 196));
    const QColor gold = shown ? QColor(240, 190, 40) : QColor(160, 160, 160);
    QPainterPath bowl;
    bowl.moveTo(w * 0.08, h * 0.12);
    bowl.lineTo(w * 0.92, h * 0.12);
    bowl.quadTo(w * 0.92, h * 0.58, w * 0.5, h * 0.62);
    bowl.quadTo(w * 0.08, h * 0.58, w * 0.08, h * 0.12);
    bowl.closeSubpath();
    outline(p, bowl, gold, std::max(1.0, w / 18));
    QPainterPath stem;
    stem.addRect(QRectF(w * 0.42, h * 0.6, w * 0.16, h * 0.26));
    outline(p, stem, gold, std::max(1.0, w / 22));
    const double pen = std::max(1.0, w / 22), half = pen / 2;
    polygon(p, {{w * 0.24, h * 0.85}, {w * 0.76, h * 0.85}, {w - half, h - half}, {half, h - half}}, shade(gold, 0.85),
            pen);
    if (w >= 20) star(p, QPointF(w * 0.5, h * 0.3), w * 0.16, shown ? QColor(255, 250, 200) : QColor(210, 210, 210));
}

} // namespace

void drawEggPictures() {
    for (int i = 0; i <= 15; ++i) pEgg(QString("imgPEgg%1").arg(i, 2, 10, QChar('0')), i);
    pEgg("imgPEggQst", 0, "?");
    for (int level = 0; level <= 10; ++level)
        for (int k = 0; k <= level + 1; ++k) vat(level, k);
    for (int i = 1; i <= 15; ++i) {
        cartonEggBack(i);
        cartonEggFront(i);
    }
    cartonOpen();
    cartonClosed();
    cartonSpit();
    pokeFinger();
    chicken();
    for (int m = 0; m <= 12; ++m) mult(m);
    cup("imgMultBlk", 0);
    cup("imgMultChk", 1);
    cup("imgMultCup", 2);
    shelf();
    for (int k = 0; k < 3; ++k) twin(k);
    pntButton("imgPntStartButUp", 55, 35, QColor(70, 180, 70), false, "OK", QColor(250, 250, 240));
    pntButton("imgPntStartButDn", 55, 35, QColor(70, 180, 70), true, "OK", QColor(250, 250, 240));
    pntButton("imgPntButUp", 57, 38, QColor(210, 60, 50), false, "Stop", QColor(250, 250, 240));
    pntButton("imgPntButDn", 57, 38, QColor(210, 60, 50), true, "Stop", QColor(250, 250, 240));
    pntButton("imgPntButWtUp", 55, 35, QColor(240, 240, 232), false, "Skip", kInk);
    pntButton("imgPntButWtDn", 55, 35, QColor(240, 240, 232), true, "Skip", kInk);
    {
        Canvas c("imgChkRed", 123, 110);
        c.p.fillRect(c.rect(), kWindowBlue);
        hen(c.p, QRectF(2, 2, 119, 106), kHenRed, true);
    }
    {
        Canvas c("imgChkWhite", 123, 110);
        c.p.fillRect(c.rect(), kWindowBlue);
        hen(c.p, QRectF(2, 2, 119, 106), QColor(250, 246, 236), false);
    }
    smallChick(1);
    smallChick(2);
    nest(1);
    nest(2);
    pushIt();
    for (int s = 0; s < 4; ++s) {
        sizeCup(s, true);
        sizeCup(s, false);
    }
}

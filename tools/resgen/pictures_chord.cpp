// The chord game's pond: chord and pitch tiles, glows, buttons, flies, lily pads and the frog.
#include "families.h"
#include "kit.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

using namespace kit;

namespace {

const QColor kWater(60, 130, 190), kPadGreen(90, 176, 70), kFrog(100, 196, 64), kFrogBelly(210, 236, 150);

// Chord 0..74 as the tiles name them, each group from a new line: the chord, and for an
// inversion the bass note after a slash ("C/E" is C major over its third).
// clang-format off
const char* const kChordNames[75] = {
    "C", "F/C", "G/B", "F/A", "G/D", "C/E", "F", "G", "C/G",
    "G7", "G7/B", "G7/D", "G7/F",
    "Am", "Am/C", "Am/E", "Bdim", "Bdim/D", "Bdim/F", "Dm", "Dm/F", "Dm/A", "Em", "Em/G", "Em/B",
    "Cmaj7", "Cmaj7/E", "Cmaj7/G", "Cmaj7/B", "Dm7", "Dm7/F", "Dm7/A", "Dm7/C",
    "Em7", "Em7/G", "Em7/B", "Em7/D", "Fmaj7", "Fmaj7/A", "Fmaj7/C", "Fmaj7/E",
    "Bm7b5", "Bm7b5/D", "Bm7b5/F", "Bm7b5/A",
    "A", "A/C#", "A/E", "D", "D/F#", "D/A", "E", "E/G#", "E/B", "Bb", "Bb/D", "Bb/F",
    "Ab", "Ab/C", "Ab/Eb", "Db", "Db/F", "Db/Ab", "Eb", "Eb/G", "Eb/Bb", "B", "B/D#", "B/F#",
    "F#", "F#/A#", "F#/C#", "Gb", "Gb/Bb", "Gb/Db"
};
// clang-format on
const int kGroupStart[8] = {0, 9, 13, 25, 45, 57, 69, 75};
const QColor kGroupColour[7] = {QColor(250, 214, 90),  QColor(246, 150, 80),  QColor(150, 200, 250),
                                QColor(190, 150, 240), QColor(130, 220, 140), QColor(246, 140, 170),
                                QColor(120, 220, 220)};
// The board's wood round an empty tile slot.
const QColor kTileFrame(120, 84, 40);
// Where a chord tile's name stands, along the top of its face inside the rounded corners; the
// glow leaves it clear.
const QRect kNameBand(4, 2, 38, 10);

// Tiles and note boxes are drawn out to their corners: the same picture lies on the pond, on
// the board and on the blue of the game's dialogs.
constexpr double kTileRadius = 6;
void tileFace(QPainter& p, const QRectF& r, const QColor& c) { edgeButton(p, r, c, 0, kTileRadius); }

// A chord symbol as a lead sheet writes it: the root and a minor "m" on the line, the rest of
// the quality smaller and raised to the top of the capitals, then for an inversion a slash and
// the bass; "b" and "#" after a letter are the flat and sharp signs.
//
// The names are small (capitals 8 pixels high) and the longest must fit the face's width,
// where outlines, scaled and narrowed to that size, blur into grey. So they are written in a pixel
// font of their own, every stroke on whole pixels: capitals with stems two pixels wide, the
// raised part in single strokes, 6 pixels high with a 4-pixel x-height and the "j" reaching
// two rows below. Rows list the glyph from the capitals' top; '#' is ink.
struct Glyph {
    std::vector<const char*> rows;
    int top = 0; // rows left clear above the glyph
};
const Glyph* glyphOf(QChar ch, bool raised) {
    static const std::map<QChar, Glyph> line = {
        {'A', {{".###.", "##.##", "##.##", "##.##", "#####", "##.##", "##.##", "##.##"}}},
        {'B', {{"####.", "##.##", "##.##", "####.", "##.##", "##.##", "##.##", "####."}}},
        {'C', {{".###.", "##.##", "##...", "##...", "##...", "##...", "##.##", ".###."}}},
        {'D', {{"####.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "####."}}},
        {'E', {{"#####", "##...", "##...", "####.", "##...", "##...", "##...", "#####"}}},
        {'F', {{"#####", "##...", "##...", "####.", "##...", "##...", "##...", "##..."}}},
        {'G', {{".####.", "##..##", "##....", "##.###", "##..##", "##..##", "##..##", ".####."}}},
        {'m', {{"######.", "##.#.##", "##.#.##", "##.#.##", "##.#.##", "##.#.##"}, 2}},
        {'/', {{"...#", "...#", "..#.", "..#.", ".#..", ".#..", "#...", "#..."}}},
        {'b', {{"##...", "##...", "##...", "####.", "##.##", "##.##", "##.#.", "###.."}}}, // flat
        {'#', {{".#.#.", ".#.#.", "#####", ".#.#.", ".#.#.", "#####", ".#.#.", ".#.#."}}}, // sharp
    };
    static const std::map<QChar, Glyph> small = {
        {'7', {{"###", "..#", "..#", ".#.", ".#.", ".#."}}},
        {'5', {{"###", "#..", "##.", "..#", "..#", "##."}}},
        {'b', {{"#..", "#..", "##.", "#.#", "#.#", "##."}}}, // flat
        {'m', {{"####.", "#.#.#", "#.#.#", "#.#.#"}, 2}},
        {'a', {{"###", "..#", "#.#", "###"}, 2}},
        {'j', {{".#", "..", ".#", ".#", ".#", ".#", ".#", "#."}}},
        {'d', {{"...#", "...#", ".###", "#..#", "#..#", ".###"}}},
        {'i', {{"#", ".", "#", "#", "#", "#"}}},
    };
    const auto& table = raised ? small : line;
    const auto it = table.find(ch);
    return it == table.end() ? nullptr : &it->second;
}

// Writes the symbol with the capitals' top at `top`, centred on x = 23 (`p` null: only
// measures); returns its width. One pixel stands between neighbouring glyphs.
int writeChordSymbol(QPainter* p, const QString& symbol, int top) {
    const int slash = symbol.indexOf('/');
    const int rootLength = symbol.size() > 1 && (symbol[1] == 'b' || symbol[1] == '#') ? 2 : 1;
    const QString quality = symbol.mid(rootLength, slash < 0 ? -1 : slash - rootLength);
    const int minor = quality.startsWith('m') && !quality.startsWith(QLatin1String("maj")) ? 1 : 0;
    const std::pair<QString, bool> runs[] = {{symbol.left(rootLength) + quality.left(minor), false},
                                             {quality.mid(minor), true},
                                             {slash < 0 ? QString() : symbol.mid(slash), false}};
    const int left = p ? 23 - writeChordSymbol(nullptr, symbol, top) / 2 : 0;
    int x = left;
    for (const auto& [text, raised] : runs)
        for (const QChar ch : text) {
            const Glyph* g = glyphOf(ch, raised);
            if (!g) {
                std::fprintf(stderr, "resgen: no glyph for '%c' in %s\n", ch.toLatin1(), qPrintable(symbol));
                continue;
            }
            if (x > left) ++x;
            int y = top + g->top;
            for (const char* row : g->rows) {
                for (int col = 0; p && row[col]; ++col)
                    if (row[col] == '#') p->fillRect(x + col, y, 1, 1, kInk);
                ++y;
            }
            x += int(std::strlen(g->rows.front()));
        }
    return x - left;
}

// The tile of a chord: its symbol along the top, the rest of the face left plain, because the
// shortcut editor writes each chord's key large across the middle.
void chordTile(int id) {
    int g = 0;
    while (id >= kGroupStart[g + 1]) ++g;
    const QString name = QString("imgChord%1%2").arg(g + 1).arg(id - kGroupStart[g] + 1, 2, 10, QChar('0'));
    Canvas c(name, 46, 46);
    tileFace(c.p, c.rect(), kGroupColour[g]);
    // The capitals stand on pixels 2 to 9, on the line of pixel 10 (the keys' brackets and
    // braces reach up to pixel 10).
    const int width = writeChordSymbol(&c.p, QString::fromLatin1(kChordNames[id]), kNameBand.top());
    if (width > kNameBand.width() - 2) std::fprintf(stderr, "resgen: %s is too long for its tile\n", kChordNames[id]);
}

// Position codes: 0..2 the triads, 3..6 the chords with a minor seventh, 7..10 the major
// sevenths. The family sets the colour of the glow, the inversion the number of pips.
QColor codeColour(int code) {
    if (code < 0) return QColor(255, 226, 80);
    if (code <= 2) return QColor(255, 204, 50);
    if (code <= 6) return QColor(60, 222, 170);
    return QColor(236, 110, 236);
}
int inversionOf(int code) { return code <= 2 ? code : code <= 6 ? code - 3 : code - 7; }

// The inversion as pips centred in the bottom band, one for root position.
void pips(QPainter& p, int code, const QColor& fill, double y) {
    const int n = inversionOf(code) + 1;
    for (int k = 0; k < n; ++k) {
        const double x = 23 + (k - (n - 1) / 2.0) * 5.5;
        ellipse(p, QRectF(x - 2, y - 2, 4, 4), fill, 0.9);
    }
}

// A lit rim laid over a chord tile: a hot edge that fades inwards. It covers the tile's whole
// frame, the square border out to the corners and the lip round the rounded face, so none of
// the tile's dark edge shows beside it, and fades onto the face. The picture keeps only a hard
// edge when flattened, so the fade is an ordered dither that lets the face show between dots.
// The player looks at a tile while pointing at it, so the rim leaves the chord's name whole:
// across the top only the outermost two pixels are lit, and beside the name the rim is narrow,
// widening below it.
void glow(const QString& name, int code) {
    Canvas cv(name, 46, 46);
    QPainter& p = cv.p;
    const QColor c = codeColour(code), hot = mix(c, QColor(255, 252, 230), 0.65);
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const QRectF band(kNameBand);
    const RoundedRect tile{cv.rect(), 0}, face = edgeButtonFace(cv.rect(), 0, kTileRadius);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x) {
            const double px = x + 0.5, py = y + 0.5, d = insideDepth(tile, {px, py});
            // No name stands on the tile's frame, outside its face: the band leaves that lit.
            const double inFace = insideDepth(face, {px, py});
            if (band.contains(px, py) && inFace >= 0) continue;
            // How far the rim still reaches inwards: to its inner edge, or to the name band.
            const double toBand = std::hypot(std::max({band.left() - px, 0.0, px - band.right()}),
                                             std::max({band.top() - py, 0.0, py - band.bottom()}));
            const double reach = std::min(6.5 - d, toBand);
            QColor col;
            if (d < 1.2) col = shade(c, 0.72);
            // The frame is lit whole, and so are the pixels the face's rounded corners share
            // with it.
            else if (d < 2 || inFace < 0.4 || reach >= 2.5) col = mix(c, hot, std::min(1.0, (d - 1.2) / 2.8));
            else if (reach > 0) {
                const double density = 0.7 * reach / 2.5;
                if ((bayer[y % 4][x % 4] + 0.5) / 16 >= density) continue;
                col = hot;
            } else continue;
            p.fillRect(QRectF(x, y, 1, 1), col);
        }
    // Sparkles on the rim, one low on the left, one on the right below the name.
    for (const QPointF& at : {QPointF(40, 18), QPointF(7, 40)}) {
        QPainterPath s;
        const double r = 4.5, w = 1.1;
        s.moveTo(at.x(), at.y() - r);
        s.lineTo(at.x() + w, at.y() - w);
        s.lineTo(at.x() + r, at.y());
        s.lineTo(at.x() + w, at.y() + w);
        s.lineTo(at.x(), at.y() + r);
        s.lineTo(at.x() - w, at.y() + w);
        s.lineTo(at.x() - r, at.y());
        s.lineTo(at.x() - w, at.y() - w);
        s.closeSubpath();
        outline(p, s, QColor(255, 255, 250), 0);
    }
    // The pips stand inside the outermost ring, which stays one colour all round.
    if (code >= 0) pips(p, code, QColor(255, 255, 250), 42);
}

// An empty place for a tile: a sunken slot in the board, tinted by its position code.
void tileSlot(const QString& name, int code) {
    Canvas cv(name, 46, 46);
    QPainter& p = cv.p;
    p.fillRect(cv.rect(), kTileFrame);
    const QColor floor = code < 0 ? QColor(150, 118, 76) : mix(QColor(150, 118, 76), codeColour(code), 0.3);
    QPainterPath well;
    well.addRoundedRect(QRectF(2, 2, 42, 42), 6, 6);
    QLinearGradient g(0, 2, 0, 44);
    g.setColorAt(0, shade(floor, 0.6));
    g.setColorAt(0.3, floor);
    g.setColorAt(1, shade(floor, 1.2));
    p.setBrush(g);
    p.setPen(QPen(shade(kTileFrame, 0.6), 1.2));
    p.drawPath(well);
    // The inner shadow under the upper lip, and a pale lower lip where the light falls.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(floor, 0.5), 2));
    p.drawLine(QPointF(7, 4.5), QPointF(39, 4.5));
    p.setPen(QPen(shade(floor, 1.35), 1.2));
    p.drawLine(QPointF(7, 42.5), QPointF(39, 42.5));
    // Where a tile would go, dashed.
    p.setPen(QPen(shade(floor, 1.3), 1, Qt::DashLine));
    p.drawRoundedRect(QRectF(8.5, 9.5, 29, 27), 4, 4);
    if (code >= 0) pips(p, code, shade(floor, 1.4), 39);
}

void blankTile(const QString& name, const QColor& c, const QString& label) {
    Canvas cv(name, 46, 46);
    tileFace(cv.p, cv.rect(), c);
    if (!label.isEmpty()) text(cv.p, QRectF(3, 3, 40, 34), label, 22, kInk);
}

QString pitchLabel(int pc) { return QString(kPitchNames[pc]).replace("b", "\u266D").replace("#", "\u266F"); }

void pitchTile(const QString& name, int pc, int look) { // look 0 normal, 1 lit, 2 off
    Canvas c(name, 38, 38);
    QPainter& p = c.p;
    if (pc > 11) {
        // The empty note box.
        tileFace(p, c.rect(), QColor(210, 200, 180));
        return;
    }
    const QColor base = pitchColour(pc);
    const QColor face = look == 1 ? shade(base, 1.35) : look == 2 ? greyed(base) : base;
    tileFace(p, c.rect(), face);
    if (look == 1) {
        p.setPen(QPen(QColor(255, 250, 170), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 2, 34, 34), 6, 6);
    }
    text(p, QRectF(2, 4, 34, 26), pitchLabel(pc), 18, look == 2 ? QColor(120, 120, 120) : kInk);
}

void bigPitch(const QString& name, int pc, int look) {
    Canvas c(name, 58, 58);
    QPainter& p = c.p;
    // The wheel's tiles stand on the pitch frame, which is filled with the window's blue.
    const QColor base = pitchColour(pc);
    const QColor face = look == 1 ? shade(base, 1.35) : look == 2 ? greyed(base) : base;
    if (look == 1) ellipse(p, QRectF(1, 1, 56, 56), QColor(255, 246, 150), 1.0);
    QRadialGradient g(QPointF(22, 20), 32);
    g.setColorAt(0, shade(face, 1.4));
    g.setColorAt(1, face);
    QPainterPath disc;
    disc.addEllipse(QRectF(5, 5, 48, 48));
    p.setBrush(g);
    p.setPen(QPen(kInk, 2));
    p.drawPath(disc);
    text(p, QRectF(9, 11, 40, 34), pitchLabel(pc), 23, look == 2 ? QColor(110, 110, 110) : kInk);
}

void pitchFrame() {
    Canvas c("imgChordPitchFrame", 727, 76);
    QPainter& p = c.p;
    QPainterPath outer, inner;
    outer.addRoundedRect(QRectF(1, 1, 725, 74), 14, 14);
    // The pitch tiles stand from row 8 to row 65 and column 15 to column 710: the band and its
    // outline keep clear of them, so a see-through tile shows the window's blue as an opaque
    // one shows its ground.
    inner.addRoundedRect(QRectF(7, 7, 713, 62), 9, 9);
    outline(p, outer.subtracted(inner), QColor(150, 100, 50), 1.5);
    p.setPen(QPen(QColor(200, 150, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 719, 68), 11, 11);
}

void noteButton(const QString& name, int state) {
    Canvas c(name, 58, 58);
    QPainter& p = c.p;
    button(p, c.rect(), QColor(80, 160, 230), state, 12);
    const double dy = state == 1 ? 2 : 0;
    const QColor ink = state == 2 ? QColor(140, 140, 140) : QColor(250, 250, 240);
    p.setPen(QPen(ink, 3));
    p.drawLine(QPointF(32, 14 + dy), QPointF(32, 38 + dy));
    p.drawLine(QPointF(32, 14 + dy), QPointF(42, 20 + dy));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.save();
    p.translate(26, 38 + dy);
    p.rotate(-20);
    p.drawEllipse(QRectF(-7, -5, 14, 10));
    p.restore();
    arrow(p, QRectF(40, 34 + dy, 12, 10), false, state == 2 ? QColor(160, 160, 160) : QColor(255, 220, 80));
}

void checkButton(const QString& name, int state) {
    Canvas c(name, 58, 58);
    QPainter& p = c.p;
    button(p, c.rect(), QColor(80, 180, 80), state, 12);
    const double dy = state == 1 ? 2 : 0;
    check(p, QRectF(14, 16 + dy, 30, 20), state == 2 ? QColor(170, 170, 170) : QColor(250, 250, 240), 5);
}

void cArrow(bool left, int state) {
    static const char* const st[3] = {"Up", "Dn", "Off"};
    Canvas c(QString("imgCArrow%1%2").arg(left ? "Lt" : "Rt", st[state]), 41, 25);
    button(c.p, c.rect(), QColor(90, 176, 70), state, 7);
    const double dy = state == 1 ? 2 : 0;
    arrow(c.p, QRectF(9, 4 + dy, 23, 14), left, state == 2 ? QColor(170, 170, 170) : QColor(255, 230, 90));
}

void fly() {
    Canvas c("imgFly", 22, 23);
    QPainter& p = c.p;
    ellipse(p, QRectF(2, 1, 9, 12), QColor(200, 230, 250, 255), 1.0);
    ellipse(p, QRectF(11, 1, 9, 12), QColor(200, 230, 250, 255), 1.0);
    ellipse(p, QRectF(6, 8, 10, 13), QColor(50, 50, 60), 1.0);
    ellipse(p, QRectF(7, 5, 8, 6), QColor(60, 60, 70), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(9, 7), 1.6, 1.6);
    p.drawEllipse(QPointF(13, 7), 1.6, 1.6);
}

void pond() {
    Canvas c("imgPond", 800, 92);
    QPainter& p = c.p;
    QPainterPath water;
    water.moveTo(0, 30);
    for (int x = 0; x <= 800; x += 40) water.quadTo(x + 20, 24 + (x / 40 % 2) * 8, x + 40, 30);
    water.lineTo(800, 92);
    water.lineTo(0, 92);
    water.closeSubpath();
    QLinearGradient g(0, 24, 0, 92);
    g.setColorAt(0, shade(kWater, 1.3));
    g.setColorAt(1, shade(kWater, 0.8));
    p.setBrush(g);
    p.setPen(QPen(kInk, 1.5));
    p.drawPath(water);
    p.setPen(QPen(shade(kWater, 1.5), 1.2));
    for (int k = 0; k < 24; ++k) p.drawArc(QRectF(15 + k * 33, 44 + (k % 3) * 14, 18, 5), 0, 180 * 16);
    // Reeds at both ends.
    for (int k = 0; k < 6; ++k) {
        const double x = k < 3 ? 6 + k * 7 : 770 + (k - 3) * 8;
        p.setPen(QPen(QColor(70, 140, 50), 2.5));
        p.drawLine(QPointF(x, 90), QPointF(x + 2, 6 + k * 3));
        QPainterPath cat;
        cat.addRoundedRect(QRectF(x - 1, 4 + k * 3, 5, 14), 2, 2);
        outline(p, cat, QColor(130, 80, 40), 1.0);
    }
}

void lilyPad(QPainter& p, const QRectF& r, double notchDeg, const QColor& c) {
    QPainterPath pad;
    pad.addEllipse(r);
    const QPointF ctr = r.center();
    const double a = notchDeg * M_PI / 180, rr = r.width();
    QPainterPath notch;
    notch.moveTo(ctr);
    notch.lineTo(ctr + QPointF(std::cos(a - 0.3) * rr, -std::sin(a - 0.3) * rr));
    notch.lineTo(ctr + QPointF(std::cos(a + 0.3) * rr, -std::sin(a + 0.3) * rr));
    notch.closeSubpath();
    outline(p, pad.subtracted(notch), c, 1.3);
    p.setPen(QPen(shade(c, 0.72), 1));
    for (int i = 1; i < 6; ++i) {
        const double b = a + i * 2 * M_PI / 6;
        p.drawLine(ctr, ctr + QPointF(std::cos(b) * r.width() * 0.4, -std::sin(b) * r.height() * 0.4));
    }
}

void padFrame(int f) {
    // A pad floating flat, seen from the side: a wide ellipse turning its notch round.
    Canvas c(QString("imgPadRotate%1").arg(f, 2, 10, QChar('0')), 55, 27);
    QPainter& p = c.p;
    p.save();
    p.translate(27.5, 13.5);
    p.scale(1.0, 0.46);
    lilyPad(p, QRectF(-26, -26, 52, 52), 90 - f * 36, kPadGreen);
    p.restore();
}

void bigBug(bool down) {
    Canvas c(down ? "imgBigBugDn" : "imgBigBugUp", 77, 82);
    QPainter& p = c.p; // on the window above the pond
    const double dy = down ? 3 : 0;
    const QColor shell = down ? QColor(170, 40, 40) : QColor(226, 60, 50);
    // Legs, body, head, spots.
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        const double y = 34 + k * 14 + dy;
        p.drawLine(QPointF(20, y), QPointF(6, y + (k - 1) * 6));
        p.drawLine(QPointF(57, y), QPointF(71, y + (k - 1) * 6));
    }
    ellipse(p, QRectF(16, 22 + dy, 45, 54), shell, 2);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(38.5, 24 + dy), QPointF(38.5, 75 + dy));
    ellipse(p, QRectF(25, 6 + dy, 27, 22), QColor(40, 40, 46), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (QPointF s : {QPointF(28, 40), QPointF(49, 40), QPointF(26, 58), QPointF(51, 58), QPointF(38, 68)})
        p.drawEllipse(s + QPointF(0, dy), 4.5, 4.5);
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(QPointF(33, 14 + dy), 3.5, 3.5);
    p.drawEllipse(QPointF(44, 14 + dy), 3.5, 3.5);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(32, 8 + dy), QPointF(26, 1 + dy));
    p.drawLine(QPointF(45, 8 + dy), QPointF(51, 1 + dy));
}

// The frog in six frames of a leap, seen from the side: 0 sitting, 1 crouching, 2 taking off,
// 3 stretched out in the air, 4 coming down, 5 landing. `forward` faces right (the way the
// pads are taken), otherwise left.
void frog(bool forward, int f) {
    Canvas c(QString(forward ? "imgFroga%1" : "imgFrog%1").arg(f), 84, 60);
    QPainter& p = c.p;
    static const double lift[6] = {0, -3, 8, 16, 10, 1};       // body above its sitting place
    static const double tilt[6] = {0, 6, -22, -8, 14, 4};      // body angle, nose up is negative
    static const double reach[6] = {0, 0, 0.8, 1.0, 0.5, 0.1}; // hind legs: folded 0 .. stretched 1
    p.save();
    if (!forward) {
        p.translate(84, 0);
        p.scale(-1, 1);
    }
    p.translate(40, 40 - lift[f]);
    p.rotate(tilt[f]);
    const double r = reach[f];
    // Hind leg: hip, knee, ankle and toes, folded under the body (r 0) or stretched out behind
    // (r 1). Thigh and shin are thick strokes, the foot a webbed fan.
    auto at = [r](QPointF folded, QPointF stretched) { return folded + (stretched - folded) * r; };
    const QPointF hip(-9, 3), knee = at({-1, 11}, {-20, 11}), ankle = at({-15, 15}, {-30, 14}),
                              toe = at({-3, 17}, {-37, 15});
    auto limb = [&p](QPointF a, QPointF b, double width, const QColor& col) {
        p.setPen(QPen(kInk, width + 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    auto hindLeg = [&] {
        const QColor skin = shade(kFrog, 0.88);
        // The webbed foot: three toes spread about the line from ankle to toe.
        const QPointF dir = (toe - ankle) / std::hypot(toe.x() - ankle.x(), toe.y() - ankle.y());
        const QPointF side(-dir.y(), dir.x());
        const QPointF t1 = toe + side * 3.5, t3 = toe - side * 3.5;
        polygon(p, {ankle + side * 1.5, t1, toe + dir * 1.5, t3, ankle - side * 1.5}, skin, 1.3);
        limb(ankle, toe, 3.2, skin);
        limb(knee, ankle, 5.0, skin);
        limb(hip, knee, 8.5, skin);
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(hip, 4.2, 4.2);
    };
    if (r > 0.3) hindLeg(); // in the air the leg trails behind the body
    // Body and belly.
    QPainterPath body;
    body.moveTo(-16, 8);
    body.cubicTo(-20, -8, 4, -18, 18, -10);
    body.cubicTo(26, -6, 26, 4, 20, 8);
    body.cubicTo(8, 14, -8, 14, -16, 8);
    outline(p, body, kFrog, 1.8);
    QPainterPath belly;
    belly.moveTo(-10, 9);
    belly.cubicTo(0, 14, 12, 12, 19, 7);
    belly.cubicTo(10, 6, 0, 6, -10, 9);
    outline(p, belly, kFrogBelly, 1.0);
    if (r <= 0.3) hindLeg(); // sitting, the folded haunch lies on the flank
    // Front leg: down to the ground when sitting, forward in the air.
    p.setPen(QPen(kInk, 4.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF hand = f == 3 || f == 2 ? QPointF(26, 8) : f == 4 ? QPointF(24, 14) : QPointF(14, 18);
    p.drawLine(QPointF(10, 6), hand);
    p.setPen(QPen(kFrog, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 6), hand);
    // Eye on top of the head, mouth along the snout, spots on the back.
    ellipse(p, QRectF(9, -20, 11, 11), kFrog, 1.6);
    ellipse(p, QRectF(11.5, -17.5, 6, 6), QColor(250, 250, 240), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(15.5, -14.5), 1.7, 1.7);
    p.setBrush(shade(kFrog, 0.72));
    p.drawEllipse(QPointF(-6, -6), 3, 2.2);
    p.drawEllipse(QPointF(2, -10), 2.4, 1.8);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12, 0), QPointF(23, -2));
    p.restore();
    if (f == 0 || f == 5) {
        // Ripples where it sits.
        p.setPen(QPen(QColor(80, 150, 210), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(14, 52, 56, 6), 0, -180 * 16);
    }
}

} // namespace

void drawChordPictures() {
    for (int id = 0; id < 75; ++id) chordTile(id);
    tileSlot("imgTileBlank", -1);
    blankTile("imgTileQuestion", QColor(250, 240, 200), "?");
    glow("imgTileGlow", -1);
    for (int k = 0; k <= 10; ++k) {
        glow(QString("imgTileGlow%1").arg(k), k);
        tileSlot(QString("imgTileBlank%1").arg(k), k);
    }
    for (int pc = 0; pc <= 12; ++pc) pitchTile(QString("imgChordPitch%1").arg(pc, 2, 10, QChar('0')), pc, 0);
    for (int pc = 0; pc < 12; ++pc) {
        const QString n = QString("%1").arg(pc, 2, 10, QChar('0'));
        pitchTile("imgChordPitchLit" + n, pc, 1);
        pitchTile("imgChordPitchOff" + n, pc, 2);
        bigPitch("imgChordPitchBig" + n, pc, 0);
        bigPitch("imgChordPitchBigLit" + n, pc, 1);
        bigPitch("imgChordPitchBigOff" + n, pc, 2);
    }
    pitchFrame();
    static const char* const st[3] = {"Up", "Dn", "Off"};
    for (int s = 0; s < 3; ++s) {
        noteButton(QString("imgNoteBut") + st[s], s);
        checkButton(QString("imgCheck") + st[s], s);
    }
    for (bool left : {true, false})
        for (int s = 0; s < 3; ++s) cArrow(left, s);
    fly();
    pond();
    for (int f = 0; f < 10; ++f) padFrame(f);
    bigBug(false);
    bigBug(true);
    for (int f = 0; f < 6; ++f) {
        frog(true, f);
        frog(false, f);
    }
}

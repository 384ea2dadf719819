#pragma once
// The drawing kit every picture family shares: a canvas per picture, cartoon outlines, bevelled
// buttons, fitted text and the colour schemes that several families must agree on.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <initializer_list>
#include <map>
#include <mutex>
#include <span>

namespace kit {

extern const QColor kWindowBlue; // the shared window background every game window uses
extern const QColor kEggBox;     // the street's egg box the five eggs stand in, and its panels

// One picture being drawn. Draw with `p` on a transparent canvas; pixels left (mostly)
// transparent become pure white in the file when the catalogue marks the picture
// white-transparent, and are never pure white otherwise.
class Canvas {
public:
    Canvas(const QString& name, int w, int h);
    ~Canvas(); // hands the finished picture to the store
    QPainter p;
    int w, h;
    QRectF rect() const { return QRectF(0, 0, w, h); }
    // What an opaque picture is laid over where nothing is drawn (its rounded corners, soft
    // edges): the colour of whatever it sits on in its window.
    QColor ground = kWindowBlue;
private:
    QString name_;
    QImage img_;
};

// Every finished picture, by name (filled by the families, saved by main).
std::map<QString, QImage>& store();
std::mutex& storeMutex();
bool isTransparentName(const QString& name); // from the catalogue
QString fileNameOf(const QString& name);     // "" when not in the catalogue

// The catalogue's pictures as plain data, in catalogue order.
struct CatalogueEntry {
    const char* name;
    const char* file;
    bool transparent;
};
std::span<const CatalogueEntry> catalogueEntries();

// Colours.
extern const QColor kInk;                // outlines
QColor shade(const QColor& c, double f); // f < 1 darker, f > 1 lighter (towards white, never 255)
QColor mix(const QColor& a, const QColor& b, double t);
QColor greyed(const QColor& c); // the "off" look of a colour

// Pitch classes 0..11: names and the colour every game paints a pitch with.
extern const char* const kPitchNames[12]; // C, C#, D, Eb, ...
QColor pitchColour(int pc);
// Egg-dyeing game: dye colour of egg picture 1..15 (0: the undyed egg). The egg picture of each
// category is the game's own table, modLookups::categoryEgg (shared/EggCategories.h).
QColor eggColour(int i);

// Shapes.
void outline(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 1.5);
void ellipse(QPainter& p, const QRectF& r, const QColor& fill, double pen = 1.5);
// A closed polygon through the points, outlined.
void polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill, double pen = 1.5);
QPainterPath eggPath(const QRectF& r); // an egg standing up, broad end down
void egg(QPainter& p, const QRectF& r, const QColor& fill, double pen = 1.5);
// A rounded, bevelled button face. state 0 up, 1 pressed, 2 off.
void button(QPainter& p, const QRectF& r, const QColor& base, int state, double radius = 6);
// The same face drawn out to the edge of `r` (on whole pixels), a tile rather than a button:
// square corners in the colour of its border, so it fits any ground it is laid on.
void edgeButton(QPainter& p, const QRectF& r, const QColor& base, int state, double radius = 6);
// A rounded rectangle, to measure by.
struct RoundedRect {
    QRectF rect;
    double radius;
};
// Where that face lies; the rest of `r` is the tile's frame, its border and lip.
RoundedRect edgeButtonFace(const QRectF& r, int state, double radius = 6);
// How far a point lies inside the shape from its edge; < 0 outside.
double insideDepth(const RoundedRect& s, const QPointF& at);
// Text centred in r, shrunk until it fits.
void text(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& c, bool bold = true,
          int align = Qt::AlignCenter, const QString& family = QString());
// Text with a dark rim so it reads on any background.
void rimText(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& c, const QColor& rim = kInk,
             int align = Qt::AlignCenter);
void arrow(QPainter& p, const QRectF& r, bool left, const QColor& fill);
void check(QPainter& p, const QRectF& r, const QColor& c, double width);
void star(QPainter& p, const QPointF& c, double r, const QColor& fill);

} // namespace kit

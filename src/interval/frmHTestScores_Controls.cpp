// The results window's construction: its attributes and its 72 designed controls in the order
// of their creation, which is also their stacking order (the bars lie on the grid lines, the
// scale labels on the grid lines' left ends).
#include "interval/frmHTestScores.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include <QColor>

namespace {

using Win = frmHTestScores;

// The interval tile of class i: "imgInt00" (one semitone) to "imgInt11" (the octave).
plat::PicturePtr tilePicture(int i) { return pictureByName(QStringLiteral("imgInt%1").arg(i, 2, 10, QLatin1Char('0'))); }

// The chart's columns run from the octave (interval class 11) at the left to the major seventh.
constexpr int columnOf(int cls) { return (cls + 1) % 12; }

struct Box {
    int left, top, width, height;
};
struct Text {
    const char* font;
    int size;
    plat::Align align;
    bool multiline = false;
    bool transparent = true;
};

plat::Label* label(Win& w, plat::ControlArray<plat::Label>* array, const char* name, int index, Box b,
                   const QString& text, const Text& t)
{
    auto* c = w.make<plat::Label>(QString::fromLatin1(name), index);
    c->TextSize = t.size;
    design::place(c, b.left, b.top, b.width, b.height);
    c->Text = text;
    c->TextFont = QString::fromLatin1(t.font);
    c->TextAlign = int(t.align);
    c->Multiline = t.multiline;
    c->Transparent = t.transparent;
    if (array) array->add(c);
    return c;
}

void line(Win& w, plat::ControlArray<plat::Line>& array, int index, int x1, int y, int x2, const QColor& colour)
{
    auto* l = design::line(&w, array.name(), x1, y, x2, y, colour);
    l->Index = index;
    array.add(l);
}

void bar(Win& w, plat::ControlArray<plat::Rectangle>& array, int cls, int top)
{
    auto* r = w.make<plat::Rectangle>(array.name(), cls);
    design::place(r, 228 + 42 * columnOf(cls), top, 30, htest::kFullBar);
    // Black and white as the keys of a keyboard from C sharp up to C.
    const bool black = cls == 0 || cls == 2 || cls == 5 || cls == 7 || cls == 9;
    r->FillColor = black ? QColor(0, 0, 0) : QColor(255, 255, 255);
    r->BorderWidth = 3;
    r->TopLeftColor = QColor(255, 255, 255);
    r->BottomRightColor = QColor(0, 0, 0);
    array.add(r);
}

const char* const kShortNames[12] = {"P8", "m2", "M2", "m3", "M3", "P4", "TT", "P5", "m6", "M6", "m7", "M7"};
const Text kScale{"System", 12, plat::Align::Left};

} // namespace

void frmHTestScores::Layout()
{
    installMenuBar(mnuHTestScores());
    setSize(750, 520);
    frame = plat::Frame::Document;
    setTitle(QStringLiteral("Interval Boxlift Results"));
    MinimizeButton = true;
    HasBackColor = true;
    BackColor = QColor(58, 160, 238);
}

void frmHTestScores::CreateControls()
{
    label(*this, &txtTitle, "txtTitle", 0, {12, 14, 148, 68}, QStringLiteral("Initial Benchmark"),
          {"Arial Black", 22, plat::Align::Center, true});
    label(*this, &txtTitle, "txtTitle", 1, {12, 341, 154, 53}, QStringLiteral("Other Benchmarks"),
          {"Arial Black", 18, plat::Align::Center, true});
    drpPostDate = make<plat::PopupMenu>(QStringLiteral("drpPostDate"));
    drpPostDate->TextSize = 12;
    design::place(drpPostDate, 33, 401, 106, 20);
    drpPostDate->Change = [this] { drpPostDate_Change(); };
    for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}) {
        const int left = i == 3 ? 346 : i == 6 ? 475 : i == 10 ? 643 : 222 + 42 * i;
        label(*this, &txtNoteName, "txtNoteName", i, {left, 268, i == 3 ? 44 : 40, 20}, QString::fromLatin1(kShortNames[i]),
              {"Arial Black", 12, plat::Align::Center, false, false});
    }
    line(*this, linBot, 0, 171, 226, 729, QColor(0, 0, 0));
    line(*this, linBot, 1, 171, 499, 729, QColor(0, 0, 0));
    for (int i : {3, 2, 1, 0}) line(*this, linLine, i, 189, 14 + 53 * i, 729, QColor(255, 255, 255));
    for (int i : {3, 2, 1, 0}) line(*this, linPost, i, 189, 288 + 53 * i, 729, QColor(255, 255, 255));
    const char* const topScale[4] = {"40", "20", "20", "20"};
    const char* const bottomScale[4] = {"40", "30", "20", "10"};
    for (int i : {1, 0})
        label(*this, &txtScaleTop, "txtScaleTop", i, {178, 14 + 53 * i, 30, 20}, QString::fromLatin1(topScale[i]), kScale);
    for (int i : {3, 2, 1, 0})
        label(*this, &txtScaleBot, "txtScaleBot", i, {178, 288 + 53 * i, 30, 20}, QString::fromLatin1(bottomScale[i]), kScale);
    txtPretestDate = label(*this, nullptr, "txtPretestDate", -1, {14, 81, 140, 31}, QStringLiteral("Dait"),
                           {"Arial Black", 18, plat::Align::Center});
    for (int i = 0; i < 12; ++i) bar(*this, recBotBar, i, 288);
    for (int i = 0; i < 12; ++i) bar(*this, recPreBar, i, 14);
    for (int i = 0; i < 12; ++i)
        cnvLabels.add(design::canvas(this, cnvLabels.name(), i, 227 + 42 * columnOf(i), 235, 32, 32, tilePicture(i)));
    label(*this, &txtTitle, "txtTitle", 2, {16, 440, 88, 51}, QStringLiteral("Number of Games Played at Benchmark"),
          {"Arial", 12, plat::Align::Left, true});
    txtGamesPlayed = label(*this, nullptr, "txtGamesPlayed", -1, {106, 438, 48, 44}, QStringLiteral("0"),
                           {"Arial Black", 24, plat::Align::Right});
    for (int i : {2, 3})
        label(*this, &txtScaleTop, "txtScaleTop", i, {178, 14 + 53 * i, 30, 20}, QString::fromLatin1(topScale[i]), kScale);
}

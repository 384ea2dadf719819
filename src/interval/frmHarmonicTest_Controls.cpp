// The benchmark window's construction: its attributes and its 65 designed controls in creation
// order, which is also their stacking order (the Play Next caption lies on its face, the face
// on its picture; the flying labels above the column and the boxes).
#include "interval/frmHarmonicTest.h"
#include "shared/modLookupsMusic.h"
#include "shell/Design.h"
#include "shell/Resources.h"
#include <QColor>

namespace {

using Win = frmHarmonicTest;

// The interval tile of class i: "imgInt00" (one semitone) to "imgInt11" (the octave).
plat::PicturePtr tilePicture(int i) { return pictureByName(QStringLiteral("imgInt%1").arg(i, 2, 10, QLatin1Char('0'))); }

// Row r of the answer column (0 at the top) holds tile 11 - r, the caption of degree
// (12 - r) mod 12 and key letter r.
constexpr int rowTop(int r) { return 9 + 45 * r; }
const char* const kShortcuts[12] = {"Space", "F", "R", "D", "E", "; or S", "O or W", "L or A", "K", "I", "J", "U"};

struct Box {
    int left, top, width, height;
};

struct Text {
    const char* font;
    int size;
    plat::Align align;
    bool multiline = false;
};

plat::Label* label(Win& w, const char* name, int index, Box box, const QString& text, const Text& t)
{
    auto* c = w.make<plat::Label>(QString::fromLatin1(name), index);
    c->TextSize = t.size;
    design::place(c, box.left, box.top, box.width, box.height);
    c->Text = text;
    c->TextFont = QString::fromLatin1(t.font);
    c->TextAlign = int(t.align);
    c->Multiline = t.multiline;
    return c;
}

struct Bevel {
    QColor fill;
    int width;
    QColor topLeft, bottomRight;
};

plat::Rectangle* rect(Win& w, const char* name, int index, Box box, const Bevel& b)
{
    auto* c = w.make<plat::Rectangle>(QString::fromLatin1(name), index);
    design::place(c, box.left, box.top, box.width, box.height);
    c->FillColor = b.fill;
    c->BorderWidth = b.width;
    c->TopLeftColor = b.topLeft;
    c->BottomRightColor = b.bottomRight;
    return c;
}

plat::Canvas* canvas(Win& w, const char* name, int index, Box box, const plat::PicturePtr& picture)
{
    return design::canvas(&w, QString::fromLatin1(name), index, box.left, box.top, box.width, box.height, picture);
}

plat::Timer* timer(Win& w, const char* name, int period, void (Win::*action)())
{
    auto* t = w.make<plat::Timer>(QString::fromLatin1(name));
    t->Period = period;
    t->Mode = 0;
    t->Action = [&w, action] { (w.*action)(); };
    return t;
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);
const Bevel kChoiceBox{QColor(100, 160, 200), 1, QColor(0, 0, 100), QColor(216, 229, 237)};
const Text kRowText{"Arial", 12, plat::Align::Left};
const Text kKeyText{"Arial", 12, plat::Align::Center};

} // namespace

void frmHarmonicTest::Layout()
{
    installMenuBar(mnuHarmonicTest());
    setSize(472, 550);
    frame = plat::Frame::Document;
    setTitle(QStringLiteral("Interval Boxlift Benchmark #2 - Double Notes Advanced"));
    MinimizeButton = true;
    HasBackColor = true;
    BackColor = QColor(87, 151, 184);
}

void frmHarmonicTest::CreateControls()
{
    recChoix.add(rect(*this, "recChoix", 1, {339, 156, 40, 40}, kChoiceBox));
    recChoix.add(rect(*this, "recChoix", 0, {313, 156, 40, 40}, kChoiceBox));
    recChoix(1)->Visible = false;
    for (int i : {0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
        const int row = (12 - i) % 12;
        // The octave's caption stands a pixel lower than its key letter.
        const int top = rowTop(row) + (i == 0 ? 7 : 6);
        txtDegree.add(label(*this, "txtDegree", i, {115, top, 85, 20}, modLookups::DegreeLabel(i, false, false), kRowText));
    }
    for (int j = 0; j <= 10; ++j) {
        auto* l = design::line(this, QStringLiteral("linLine"), 0, 47 + 45 * j, 204, 47 + 45 * j, QColor(0, 0, 96));
        l->Index = j;
        linLine.add(l);
    }
    for (int r = 0; r < 12; ++r)
        txtShortcut.add(label(*this, "txtShortcut", r, {15, rowTop(r) + 6, 40, 20}, QString::fromLatin1(kShortcuts[r]), kKeyText));
    txtItems = label(*this, "txtItems", -1, {271, kItemsTop, 63, 40}, QStringLiteral("60"), {"Arial Black", 36, plat::Align::Center});
    txtRemaining = label(*this, "txtRemaining", -1, {335, kRemainingTop, 72, 20}, QStringLiteral("remaining"),
                         {"Arial Black", 12, plat::Align::Center});
    txtMessage = label(*this, "txtMessage", -1, {232, 9, 213, 146},
                       QStringLiteral("Please click the label which matches the interval.\r\rPress Backspace\rto undo."),
                       {"Arial Black", 16, plat::Align::Center, true});
    notIntervals = make<plat::NotePlayer>(QStringLiteral("notIntervals"));
    notIntervals->setInstrument(1);
    tmrMoveLabel = timer(*this, "tmrMoveLabel", 10, &Win::tmrMoveLabel_Action);
    tmrPlayChord = timer(*this, "tmrPlayChord", kChordPeriodMs, &Win::tmrPlayChord_Action);
    tmrReplaceLabels = timer(*this, "tmrReplaceLabels", 10, &Win::tmrReplaceLabels_Action);
    tmrPlayNotes = timer(*this, "tmrPlayNotes", 2000, &Win::tmrPlayNotes_Action);
    recHint = rect(*this, "recHint", -1, {214, 471, 248, 64}, {QColor(191, 255, 191), 1, kBlack, kWhite});
    StaticText1 = label(*this, "StaticText1", -1, {223, 477, 231, 54},
                        QStringLiteral("It's okay to make plenty of wild guesses.\rThe initial benchmark is the \"before\" "
                                       "snapshot.  After playing Interval Boxlift, you can make new benchmarks and see "
                                       "your progress!"),
                        {"Arial", 11, plat::Align::Left, true});
    StaticText1->setParent(recHint);
    for (int i = 0; i < 12; ++i) {
        plat::Canvas* c = canvas(*this, "cnvLabel", i, {htest::kTileLeft, 504 - 45 * i, 32, 32}, tilePicture(i));
        c->MouseDown = [this, c](int x, int y) { return cnvLabel_MouseDown(c->Index, x, y); };
        c->MouseUp = [this, c](int x, int y) { cnvLabel_MouseUp(c->Index, x, y); };
        cnvLabel.add(c);
    }
    for (int m = 0; m < 2; ++m) {
        plat::Canvas* c = canvas(*this, "cnvMover", m, {212, m == 0 ? 99 : 66, 32, 32}, nullptr);
        c->Visible = false;
        c->MouseDown = [this, c](int x, int y) { return cnvMover_MouseDown(c->Index, x, y); };
        c->MouseUp = [this, c](int x, int y) { cnvMover_MouseUp(c->Index, x, y); };
        cnvMover.add(c);
    }
    cnvBasket = canvas(*this, "cnvBasket", -1, {277, 234, 137, 137}, imgBasket());
    cnvPlayNext = canvas(*this, "cnvPlayNext", -1, {280, 368, 110, 50}, imgPlayNext());
    recPlayNext = rect(*this, "recPlayNext", -1, {297, 378, 77, 30}, {QColor(195, 255, 191), 2, kWhite, kBlack});
    recPlayNext->setParent(cnvPlayNext);
    txtPlayNext = label(*this, "txtPlayNext", -1, {302, 383, 67, 20}, QStringLiteral("Play Next"),
                        {"Arial Black", 12, plat::Align::Center});
    txtPlayNext->setParent(recPlayNext);
    for (plat::Control* c : std::initializer_list<plat::Control*>{cnvPlayNext, recPlayNext, txtPlayNext}) {
        c->MouseDown = [this, c](int x, int y) { return PlayNext_MouseDown(c, x, y); };
        c->MouseUp = [this, c](int x, int y) { PlayNext_MouseUp(c, x, y); };
    }
}

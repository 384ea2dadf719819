// Painting order, transparency, the mouse router, parents and control arrays.
#include "TestSupport.h"
#include "platform/ControlArray.h"
#include "platform/Surface.h"
#include "platform/Window.h"
#include <QImage>
#include <QPainter>

using namespace plat;
using testsupport::click;

namespace {

// Places controls at known pixel positions in small windows and checks what comes out: the colour
// grabbed at a point, the log of mouse events a canvas received, or the order numbers of the
// controls. Tests feed the mouse router window coordinates, while handlers receive coordinates
// relative to their own control. Creation order ties painting and routing together: a control made
// later is painted over earlier ones and is considered first for a press. Most tests share this 60
// by 40 window with its blue background; the array growth test uses a larger one that builds its
// own controls.
struct Board : Window {
    void Layout() override {
        setSize(60, 40);
        HasBackColor = true;
        BackColor = QColor(0, 0, 255);
        designedVisible = false;
    }
};

// RGB32 carries no alpha, so transparency in these tests comes from how Picture treats white, not
// from the image itself.
QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

struct ControlsTest : testsupport::AppTest {
    Board* w = nullptr;
    void SetUp() override {
        AppTest::SetUp();
        w = Window::instance<Board>();
    }
    // Grabs the window anew on each call, so a probe sees property changes made since the previous
    // one. The mask drops the alpha byte, which lets expected colours be written as 0xRRGGBB.
    QRgb px(int x, int y) { return w->grab().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(ControlsTest, LaterControlsLieAboveAndWhiteShowsWhatIsBeneath) {
    auto* under = w->make<Canvas>("cnvUnder");
    under->Left = 0;
    under->Top = 0;
    under->Width = 30;
    under->Height = 40;
    under->Backdrop = Picture::fromImage(solid(30, 40, Qt::red));
    // Over it: left half exact white, then one column of near-white, then green.
    QImage img = solid(20, 40, Qt::green);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before setPixel writes to the same image.
    QPainter(&img).fillRect(0, 0, 10, 40, Qt::white);
    for (int y = 0; y < 40; ++y) img.setPixel(10, y, qRgb(254, 255, 255));
    auto* over = w->make<Canvas>("cnvOver");
    over->Left = 20;
    over->Top = 0;
    over->Width = 20;
    over->Height = 40;
    // The second argument turns on the white rule for this picture. Image column 10 lands at
    // window x 20 + 10 = 30, the first column past the lower canvas, which covers x 0 to 29.
    over->Backdrop = Picture::fromImage(img, true);

    EXPECT_EQ(px(5, 5), 0xFF0000u);  // only the lower canvas
    EXPECT_EQ(px(25, 5), 0xFF0000u); // white of the upper one is transparent
    EXPECT_EQ(px(30, 5), 0xFEFFFFu); // near-white is not
    EXPECT_EQ(px(35, 5), 0x00FF00u); // upper canvas's own colour
    EXPECT_EQ(px(50, 5), 0x0000FFu); // window background
    // A transparent label shows both canvases beneath; a filled one hides them.
    auto* lbl = w->make<Label>("lblNote");
    lbl->Left = 0;
    lbl->Top = 30;
    lbl->Width = 60;
    lbl->Height = 10;
    // The label is transparent by default and has no text yet, so the red beneath it comes through
    // at this point.
    EXPECT_EQ(px(5, 35), 0xFF0000u);
    lbl->Transparent = false;
    lbl->BackColor = QColor(255, 255, 0);
    EXPECT_EQ(px(5, 35), 0xFFFF00u);
    // A hidden control draws nothing.
    over->Visible = false;
    // x 35 lies beyond the lower canvas, so with the upper one hidden the window's blue remains.
    EXPECT_EQ(px(35, 5), 0x0000FFu);
}

TEST_F(ControlsTest, ShapesDrawTheirBevelFillAndLines) {
    auto* rec = w->make<plat::Rectangle>("recPanel");
    rec->Left = 0;
    rec->Top = 0;
    rec->Width = 20;
    rec->Height = 20;
    rec->FillColor = QColor(10, 20, 30);
    // On a panel 20 wide, a bevel of 2 takes columns 0 and 1 on the left and 18 and 19 on the
    // right. The probes at x 1 and x 18 hit its innermost columns and would catch a bevel drawn
    // too thin.
    rec->BorderWidth = 2;
    rec->TopLeftColor = QColor(200, 0, 0);
    rec->BottomRightColor = QColor(0, 200, 0);
    auto* lin = w->make<Line>("linRule");
    lin->X1 = 40;
    lin->Y1 = 30;
    lin->X2 = 40;
    lin->Y2 = 5; // drawn upwards, 3 wide
    lin->BorderWidth = 3;
    EXPECT_EQ(px(1, 10), 0xC80000u);  // left edge
    EXPECT_EQ(px(10, 1), 0xC80000u);  // top edge
    EXPECT_EQ(px(18, 10), 0x00C800u); // right edge
    EXPECT_EQ(px(10, 19), 0x00C800u); // bottom edge
    EXPECT_EQ(px(10, 10), 0x0A141Eu); // fill
    // Thickness grows rightwards from X1: columns 40 to 42 are black, the default colour, and 43
    // is background again.
    EXPECT_EQ(px(42, 20), 0x000000u);
    EXPECT_EQ(px(43, 20), 0x0000FFu);
    // Top is the smaller Y whichever way the line runs. Height is the distance plus the thickness:
    // 30 - 5 + 3 = 28.
    EXPECT_EQ(lin->Top, 5);
    EXPECT_EQ(lin->Height, 28);
}

TEST_F(ControlsTest, PictureThatFailedToLoadShowsPlaceholderAndReloadFillsSameObject) {
    const QString path = prefs() + "/imgLate.png";
    // A failed load still returns an object, not null, so a canvas can hold the handle before the
    // file exists.
    PicturePtr pic = Picture::load(path, false);
    EXPECT_FALSE(pic->isLoaded());
    auto* cnv = w->make<Canvas>("cnvLate");
    cnv->Width = 10;
    cnv->Height = 10;
    cnv->Backdrop = pic;
    EXPECT_EQ(px(5, 2), 0xFF00FFu); // the placeholder, not the background
    ASSERT_TRUE(solid(10, 10, Qt::green).save(path));
    EXPECT_TRUE(pic->reload());
    EXPECT_EQ(cnv->Backdrop, pic); // same handle
    // reload changes the pixels behind a handle the canvas already holds. No property is assigned,
    // so the repaint is requested explicitly.
    cnv->Refresh();
    EXPECT_EQ(px(5, 2), 0x00FF00u);
}

// Records what the router delivers to one canvas.
struct Probe {
    Canvas* c;
    std::vector<QString> log;
    // The handlers capture this, so a Probe must stay where it was constructed: a copy would leave
    // them writing to the original's log. It must also outlive the last event sent to its canvas.
    Probe(Window* w, const QString& name, int left, bool takes) {
        c = w->make<Canvas>(name);
        c->Left = left;
        c->Top = 0;
        c->Width = 20;
        c->Height = 20;
        // The return value decides what follows: true claims the drag and the release, false
        // declines them.
        c->MouseDown = [this, takes](int x, int y) {
            log.push_back(QString("down %1,%2").arg(x).arg(y));
            return takes;
        };
        c->MouseDrag = [this](int x, int y) { log.push_back(QString("drag %1,%2").arg(x).arg(y)); };
        c->MouseUp = [this](int x, int y) { log.push_back(QString("up %1,%2").arg(x).arg(y)); };
        c->MouseEnter = [this] { log.push_back("enter"); };
        c->MouseExit = [this] { log.push_back("exit"); };
    }
};

TEST_F(ControlsTest, TakenPressGetsDragAndReleaseWhereverThePointerGoes) {
    Probe low(w, "cnvLow", 0, true), high(w, "cnvHigh", 10, true);
    w->mousePress(15, 5); // both contain it: the later one gets it
    w->mouseMove(45, 30); // far outside: still its drag, and it is left
    w->mouseRelease(50, 35);
    EXPECT_TRUE(low.log.empty());
    // The canvas starts at x 10, so window (15, 5) arrives as 5,5, (45, 30) as 35,30 and (50, 35)
    // as 40,35. The hover is updated after the press or drag is delivered, hence "enter" after
    // "down" and "exit" after "drag".
    EXPECT_EQ(high.log, (std::vector<QString>{"down 5,5", "enter", "drag 35,30", "exit", "up 40,35"}));
    EXPECT_EQ(w->pressed(), nullptr);
}

TEST_F(ControlsTest, RefusedPressGetsNoDragNorReleaseAndDoesNotFallThrough) {
    Probe low(w, "cnvLow", 0, true), high(w, "cnvHigh", 10, false);
    w->mousePress(15, 5);
    w->mouseMove(16, 6);
    w->mouseRelease(16, 6);
    // Refusing ends the search for a taker: the lower canvas also contains the point and would
    // accept, yet hears nothing. The move stays inside the same canvas, so it adds no hover event
    // either.
    EXPECT_EQ(high.log, (std::vector<QString>{"down 5,5", "enter"}));
    EXPECT_TRUE(low.log.empty());
}

TEST_F(ControlsTest, PressesPassThroughControlsThatCannotTakeThem) {
    Probe low(w, "cnvLow", 0, true);
    auto* deco = w->make<Canvas>("cnvDeco"); // no MouseDown
    deco->Width = 60;
    deco->Height = 40;
    Probe hidden(w, "cnvHidden", 0, true), disabled(w, "cnvDisabled", 0, true);
    hidden.c->Visible = false;
    disabled.c->Enabled = false;
    // Three canvases lie above the target at this point: one without a handler, one hidden and one
    // disabled. The empty logs below also rule out hover events for the last two.
    click(w, low.c, 3, 4);
    ASSERT_FALSE(low.log.empty());
    EXPECT_EQ(low.log.front(), "down 3,4");
    EXPECT_EQ(low.log.back(), "up 3,4");
    EXPECT_TRUE(hidden.log.empty());
    EXPECT_TRUE(disabled.log.empty());
}

TEST_F(ControlsTest, HoverFollowsThePointerAndControlsAppearingUnderIt) {
    Probe a(w, "cnvA", 0, true);
    w->mouseMove(5, 5);
    Probe b(w, "cnvB", 0, true);
    b.c->Visible = false;
    b.c->Visible = true; // appears under a still pointer
    b.c->Visible = false;
    // The pointer moved once, but the logs show a full round trip: showing the upper canvas takes
    // the hover from the lower one, and hiding it gives the hover back.
    EXPECT_EQ(a.log, (std::vector<QString>{"enter", "exit", "enter"}));
    EXPECT_EQ(b.log, (std::vector<QString>{"enter", "exit"}));
    // A cursor set by the enter handler shows at once.
    a.c->MouseEnter = [&a] { a.c->MouseCursor = 1; };
    // The pointer has to leave first, because staying inside the canvas would not run the newly
    // assigned enter handler.
    w->mouseMove(50, 30);
    w->mouseMove(5, 5);
    EXPECT_EQ(w->surface()->cursor().shape(), Qt::PointingHandCursor);
    w->mouseMove(50, 30);
    EXPECT_EQ(w->surface()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ControlsTest, ExitOfAControlHiddenByAHandlerComesAfterTheHandler) {
    Probe a(w, "cnvA", 0, true);
    a.c->MouseDown = [&a](int, int) {
        a.log.push_back("down");
        // Hiding the hovered canvas makes an exit due at once, but the router holds it until this
        // handler has returned. The two markers around the assignment prove it: "hidden" is logged
        // before "exit".
        a.c->Visible = false;
        a.log.push_back("hidden");
        return false;
    };
    w->mouseMove(5, 5);
    w->mousePress(5, 5);
    EXPECT_EQ(a.log, (std::vector<QString>{"enter", "down", "hidden", "exit"}));
}

TEST_F(ControlsTest, ChildrenFollowTheirParentUnclipped) {
    auto* tube = w->make<Canvas>("cnvTube");
    tube->Left = 10;
    tube->Top = 10;
    tube->Width = 10;
    tube->Height = 10;
    auto* glove = w->make<Canvas>("cnvGlove");
    glove->Left = 15;
    glove->Top = 25;
    glove->Width = 5;
    glove->Height = 5; // outside its parent
    auto* rule = w->make<Line>("linRule");
    rule->X1 = 10;
    rule->Y1 = 30;
    rule->X2 = 20;
    rule->Y2 = 30;
    // Attaching moves nothing; later moves of the parent are passed on as differences. Left goes
    // from 10 to 17 (+7) and Top from 10 to 4 (-6), so the glove ends at 15 + 7 = 22 and 25 - 6 =
    // 19, and both ends of the line shift alike.
    glove->setParent(tube);
    rule->setParent(tube);
    tube->Left = tube->Left + 7;
    tube->Top = 4;
    EXPECT_EQ(glove->Left, 22);
    EXPECT_EQ(glove->Top, 19);
    EXPECT_EQ(rule->X1, 17);
    EXPECT_EQ(rule->X2, 27);
    EXPECT_EQ(rule->Y1, 24);
    delete tube; // the children stay, detached
    EXPECT_EQ(glove->parent(), nullptr);
    EXPECT_EQ(w->controlByName("cnvTube"), nullptr);
}

// An array whose first-created member is member 2, built from its design at run time.
struct Belt : Window {
    ControlArray<Canvas> cnvBox{"cnvBox"};
    std::vector<int> downs;
    PicturePtr pic = Picture::fromImage(solid(8, 8, Qt::red));
    void Layout() override {
        setSize(100, 100);
        designedVisible = false;
    }
    // Sets fixed values and reads nothing from existing members, which is why a grown member
    // starts from the design. The handler looks up Index when pressed, so one function serves all
    // members.
    Canvas* makeBox(Window* win, int index) {
        auto* c = win->make<Canvas>("cnvBox", index);
        c->Backdrop = pic;
        c->Left = 30;
        c->Top = 40;
        c->Width = 8;
        c->Height = 8;
        c->MouseDown = [this, c](int, int) {
            downs.push_back(c->Index);
            return true;
        };
        return c;
    }
    void CreateControls() override {
        // New calls this function with the next index and registers the result itself. A member
        // made directly, like the one below, has to be passed to add.
        cnvBox.setDesign([this](Window* win, int i) { return makeBox(win, i); });
        cnvBox.add(makeBox(this, 0));
        auto* cover = make<Canvas>("cnvCover"); // lies above the designed box
        cover->Width = 100;
        cover->Height = 100;
    }
};

TEST_F(ControlsTest, ArrayGrowsFromItsDesignAtHighestPlusOneOnTop) {
    auto* belt = Window::instance<Belt>();
    belt->cnvBox(0)->Left = 70; // the current state must not be copied
    belt->cnvBox(0)->Visible = false;
    Canvas* one = belt->cnvBox.New(belt);
    Canvas* two = belt->cnvBox.New(belt);
    EXPECT_EQ(belt->cnvBox.count(), 3);
    EXPECT_EQ(belt->cnvBox(1), one);
    EXPECT_EQ(belt->cnvBox(2), two);
    EXPECT_EQ(belt->cnvBox(3), nullptr);
    EXPECT_EQ(one->Left, 30);
    EXPECT_TRUE(one->Visible);
    EXPECT_EQ(one->Backdrop, belt->pic);
    EXPECT_GT(two->creationOrder(), belt->controlByName("cnvCover")->creationOrder());
    // Both new boxes sit at the designed position (30, 40), so the press at window (31, 41) also
    // tests that the second lies above the first.
    click(belt, two, 1, 1); // on top of the cover, with the design's binding
    EXPECT_EQ(belt->downs, std::vector<int>{2});
}

TEST_F(ControlsTest, SparseArraysNumberNewMembersAboveTheHighest) {
    ControlArray<Label> lbl("lblTag");
    lbl.setDesign([](Window* win, int i) { return win->make<Label>("lblTag", i); });
    // With members 3, 0 and 2, the next index is 4: neither the gap at 1 nor the count of 3 is
    // used.
    for (int i : {3, 0, 2}) lbl.add(w->make<Label>("lblTag", i));
    EXPECT_FALSE(lbl.has(1));
    EXPECT_EQ(lbl.New(w)->Index, 4);
}

} // namespace

namespace {

TEST_F(ControlsTest, GlowLaidOverTheHoveredTileFollowsThePointer) {
    // Tiles show the glow on entering; the glow, above them, hides itself on its exit.
    PicturePtr glowPic = Picture::fromImage(solid(20, 20, Qt::yellow));
    std::vector<Canvas*> tiles;
    for (int i = 0; i < 2; ++i) tiles.push_back(w->make<Canvas>("cnvKord", i));
    auto* glow = w->make<Canvas>("cnvKordGlow");
    glow->Width = 20;
    glow->Height = 20;
    glow->Visible = false;
    glow->Backdrop = glowPic;
    std::vector<int> enters;
    for (int i = 0; i < 2; ++i) {
        Canvas* t = tiles[i];
        t->Left = i * 20;
        t->Width = 20;
        t->Height = 20;
        // The tile pointer is captured by value because it is local to one pass of the loop; the
        // glow and the list outlive the loop and are captured by reference.
        t->MouseEnter = [&, t] {
            enters.push_back(t->Index);
            glow->Left = t->Left;
            glow->Visible = true;
        };
        t->MouseDown = [](int, int) { return true; };
    }
    glow->MouseExit = [&] { glow->Visible = false; };
    w->mouseMove(5, 5);
    EXPECT_TRUE(glow->Visible);
    EXPECT_EQ(glow->Left, 0);
    // Leaving the glow hides it, then entering the second tile shows it again at x 20. The exit
    // has to run before the enter, or the glow would end up hidden.
    w->mouseMove(25, 5);
    EXPECT_TRUE(glow->Visible);
    EXPECT_EQ(glow->Left, 20);
    w->mouseMove(50, 5);
    EXPECT_FALSE(glow->Visible);
    // Checked before the press below, since a press updates the hover too and could add another
    // entry.
    EXPECT_EQ(enters, (std::vector<int>{0, 1}));
    w->mousePress(25, 5); // the glow has no MouseDown: the tile takes it
    EXPECT_EQ(w->pressed(), tiles[1]);
}

} // namespace

namespace {

TEST_F(ControlsTest, ACopiedPropertyIsAPlainValue) {
    auto* cnv = w->make<Canvas>("cnvBox");
    cnv->Left = 10;
    // auto deduces the property's own type here, not int, so this tests that a copy is cut off
    // from the control.
    auto left = cnv->Left;
    left = 99;
    EXPECT_EQ(cnv->Left, 10);
    cnv->Left = left; // assigning a copy back does move it
    EXPECT_EQ(cnv->Left, 99);
}

} // namespace

namespace {

TEST_F(ControlsTest, BroughtToFrontAControlLiesAboveAllThenLaterControlsAboveIt) {
    auto canvas = [&](const char* name, QColor colour, int left) {
        auto* c = w->make<Canvas>(name);
        c->Left = left;
        c->Top = 0;
        c->Width = 30;
        c->Height = 40;
        c->Backdrop = Picture::fromImage(solid(30, 40, colour));
        return c;
    };
    Canvas* egg = canvas("cnvEgg", Qt::red, 0);
    auto* spot = w->make<Canvas>("cnvSpot"); // the egg's child
    spot->Left = 5;
    spot->Top = 5;
    spot->Width = 4;
    spot->Height = 4;
    spot->Backdrop = Picture::fromImage(solid(4, 4, Qt::yellow));
    spot->setParent(egg);
    Canvas* vat = canvas("cnvVat", Qt::green, 10); // over the egg at first
    std::vector<QString> presses;
    for (Canvas* c : {egg, vat})
        c->MouseDown = [&presses, c](int, int) {
            presses.push_back(c->Name());
            return true;
        };
    EXPECT_EQ(px(15, 20), 0x00FF00u);
    EXPECT_EQ(px(6, 6), 0xFFFF00u); // no part of the vat there

    // Renumbers the egg above the vat and then its child above the egg. Without the second step
    // the egg would cover its own spot.
    egg->BringToFront();
    EXPECT_EQ(px(15, 20), 0xFF0000u); // painted above the vat now
    EXPECT_GT(egg->creationOrder(), vat->creationOrder());
    EXPECT_GT(spot->creationOrder(), egg->creationOrder()); // its child comes along, above it
    EXPECT_EQ(w->controls().back(), spot);
    click(w, vat, 10, 20); // window (20, 20): the egg takes the press
    EXPECT_EQ(presses, std::vector<QString>{"cnvEgg"});

    Canvas* later = canvas("cnvLater", Qt::blue, 0); // made afterwards: above the egg again
    EXPECT_EQ(px(15, 20), 0x0000FFu);
    EXPECT_GT(later->creationOrder(), spot->creationOrder());
}

} // namespace

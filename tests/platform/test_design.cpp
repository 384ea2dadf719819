// The design builder: controls made in table order, each row's properties applied to its kind,
// parents, arrays growing from their first row, and events reaching the window's handlers.
#include "TestSupport.h"
#include "platform/DesignTable.h"
#include <QImage>

using namespace plat;

namespace {

// Builds one window from a table of rows and checks the controls that result. CreateControls hands
// the table to buildDesign, which makes a control per row, stores it in the window member the row
// names, applies the row's values and has bindEvents connect the handlers for the row's event
// value. The handlers append to the calls list, which tests compare to see what ran and in which
// order. The table stays the source for array growth, so later changes to a control do not affect
// new members.
PicturePtr imgRed() {
    // Initialised once, on the first call, so later calls return the same handle and tests can
    // compare a Backdrop with imgRed() by identity. Rows store the function's address, which
    // delays making the image until it is needed.
    static PicturePtr p = [] {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        return Picture::fromImage(img);
    }();
    return p;
}

// A per-control class that adds something to the platform's canvas.
struct EggCanvas : Canvas {
    using Canvas::Canvas;
    // Tells an EggCanvas from a plain Canvas: reading -1 through the array shows that the builder
    // made the derived type.
    int pitch = -1;
};

struct frmDesigned : Window {
    Rectangle* recPanel = nullptr;
    Label* lblScore = nullptr;
    ControlArray<Canvas> cnvTile{"cnvTile"};
    ControlArray<Line> linRule{"linRule"};
    Timer* tmrStep = nullptr;
    Timer* tmrBlink = nullptr;
    NotePlayer* notPlay = nullptr;
    PushButton* cmdOK = nullptr;
    CheckBox* chkSound = nullptr;
    TextField* txtName = nullptr;
    ImageWell* welRed = nullptr;
    ControlArray<EggCanvas> cnvEgg{"cnvEgg"};

    std::vector<std::string> calls;
    // Handlers of an array take the member's index first, then coordinates relative to that
    // member. Returning true takes the press, which is what lets the release handler run.
    bool cnvTile_MouseDown(int index, int x, int y) {
        calls.push_back("down " + std::to_string(index) + " " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
    void cnvTile_MouseUp(int index, int, int) { calls.push_back("up " + std::to_string(index)); }
    // This action receives its timer while the blink action below takes no argument; the table
    // accepts both forms.
    void tmrStep_Action(Timer* t) { calls.push_back("tick " + t->Name().toStdString()); }
    void tmrBlink_Action() { calls.push_back("blink"); }
    void cmdOK_Action() { calls.push_back("ok"); }
    void chkSound_Action() { calls.push_back(chkSound->Value() ? "sound on" : "sound off"); }

    void Layout() override {
        setSize(200, 100);
        designedVisible = false;
    }
    void CreateControls() override;
};

// Each value stands for one set of handlers. A new value needs its own case in bindEvents,
// otherwise rows using it stay unbound.
enum class Events { None, Tile, OK, Sound };
using Row = DesignRow<frmDesigned, Events>;

// clang-format off
const Row kDesign[] = {
    {PLAT_MEMBER(Row, recPanel), .geometry = {10, 10, 100, 50}, .fill = qRgb(153, 209, 255),
     .topLeft = qRgb(25, 81, 127), .bottomRight = qRgb(204, 232, 255), .borderWidth = 4},
    {PLAT_MEMBER(Row, lblScore), .geometry = {20, 20, 80, 20}, .parent = {"recPanel"}, .text = "Score",
     .font = "Arial Black", .textSize = 18, .italic = true, .align = Align::Right, .color = qRgb(0, 128, 64)},
    {PLAT_MEMBER(Row, cnvTile), .index = 2, .geometry = {120, 10, 20, 10}, .picture = &imgRed,
     .visible = false, .parent = {"recPanel"}, .events = Events::Tile},
    {PLAT_MEMBER(Row, cnvTile), .index = 0, .geometry = {150, 10, 20, 10}, .events = Events::Tile},
    {PLAT_MEMBER(Row, linRule), .index = 1, .color = qRgb(255, 255, 255), .line = {5, 90, 5, 60, 3}},
    {PLAT_MEMBER(Row, tmrStep), .period = 30, .action = &frmDesigned::tmrStep_Action},
    {PLAT_MEMBER(Row, tmrBlink), .period = 350, .action = &frmDesigned::tmrBlink_Action},
    {PLAT_MEMBER(Row, notPlay), .instrument = 25},
    {PLAT_MEMBER(Row, cmdOK), .geometry = {120, 60, 60, 20}, .events = Events::OK, .text = "OK", .textSize = 12,
     .isDefault = true},
    {PLAT_MEMBER(Row, chkSound), .geometry = {120, 30, 70, 20}, .events = Events::Sound, .text = "Sound",
     .value = true},
    {PLAT_MEMBER(Row, txtName), .geometry = {10, 70, 100, 20}, .text = "Player 1", .limitText = 12},
    {PLAT_MEMBER(Row, welRed), .picture = &imgRed, .visible = false},
    {PLAT_MEMBER(Row, cnvEgg), .index = 0, .geometry = {0, 0, 20, 10}, .picture = &imgRed},
};
// clang-format on

void bindEvents(DesignBinder<frmDesigned>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::Tile: b.mouse(&frmDesigned::cnvTile_MouseDown, &frmDesigned::cnvTile_MouseUp); break;
    case Events::OK: b.action(&frmDesigned::cmdOK_Action); break;
    case Events::Sound: b.action(&frmDesigned::chkSound_Action); break;
    }
}

// Defined after the table and the switch because it names both, and they in turn refer to members
// of the window.
void frmDesigned::CreateControls() { buildDesign(*this, kDesign, bindEvents); }

struct DesignTest : testsupport::AppTest {
    frmDesigned* w = nullptr;
    void SetUp() override {
        AppTest::SetUp();
        w = Window::instance<frmDesigned>();
    }
    // An Index below zero marks a control outside an array, so it is shown by name alone; array
    // members read like cnvTile(2).
    static QString id(const Control* c) {
        return c->Index < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index);
    }
};

TEST_F(DesignTest, ControlsAreMadeInTableOrderIntoTheirMembers) {
    QStringList order;
    for (const Control* c : w->controls()) order << id(c);
    // Table order decides, not index order: cnvTile(2) comes before cnvTile(0) because its row
    // does.
    EXPECT_EQ(order, QStringList({"recPanel", "lblScore", "cnvTile(2)", "cnvTile(0)", "linRule(1)", "tmrStep",
                                  "tmrBlink", "notPlay", "cmdOK", "chkSound", "txtName", "welRed", "cnvEgg(0)"}));
    EXPECT_EQ(w->controlByName("lblScore"), w->lblScore);
    EXPECT_EQ(w->controlByName("cnvTile", 2), w->cnvTile(2));
    EXPECT_EQ(w->cnvTile.count(), 2);
    EXPECT_EQ(w->linRule(1)->Index, 1);
    EXPECT_EQ(w->cnvEgg(0)->pitch, -1);
    EXPECT_EQ(w->cnvEgg.New(w)->Backdrop, imgRed());
}

TEST_F(DesignTest, EachKindGetsWhatItsRowSays) {
    const Rectangle* r = w->recPanel;
    // Collecting the properties in a QList of int turns them into plain numbers, so one comparison
    // covers the whole box.
    EXPECT_EQ(QList<int>({r->Left, r->Top, r->Width, r->Height, r->BorderWidth}), QList<int>({10, 10, 100, 50, 4}));
    EXPECT_EQ(r->FillColor, QColor(153, 209, 255));
    EXPECT_EQ(r->TopLeftColor, QColor(25, 81, 127));
    EXPECT_EQ(r->BottomRightColor, QColor(204, 232, 255));

    const Label* l = w->lblScore;
    EXPECT_EQ(l->Text, QStringLiteral("Score"));
    EXPECT_EQ(l->TextFont, QStringLiteral("Arial Black"));
    EXPECT_EQ(l->TextSize, 18);
    EXPECT_TRUE(l->Italic);
    EXPECT_FALSE(l->Bold);
    EXPECT_EQ(l->TextAlign, int(Align::Right));
    EXPECT_EQ(l->TextColor, QColor(0, 128, 64));
    // The row does not mention transparency, so this checks that the control's default survives.
    EXPECT_TRUE(l->Transparent);

    EXPECT_EQ(w->cnvTile(2)->Backdrop, imgRed());
    EXPECT_FALSE(w->cnvTile(2)->Visible);
    EXPECT_EQ(w->cnvTile(0)->Backdrop, nullptr);
    EXPECT_TRUE(w->cnvTile(0)->Visible);
    EXPECT_EQ(w->welRed->Image, imgRed());

    // A line's box comes from its ends, whichever way it runs.
    const Line* line = w->linRule(1);
    EXPECT_EQ(QList<int>({line->X1, line->Y1, line->X2, line->Y2}), QList<int>({5, 90, 5, 60}));
    // The line runs upwards from y 90 to y 60, so Top is 60, the smaller end.
    EXPECT_EQ(QList<int>({line->Left, line->Top}), QList<int>({5, 60}));
    EXPECT_EQ(line->BorderWidth, 3);
    EXPECT_EQ(line->BorderColor, QColor(255, 255, 255));

    EXPECT_EQ(w->tmrStep->Period, 30);
    // A period alone does not start the timer; Mode stays 0 until a test sets it.
    EXPECT_EQ(w->tmrStep->Mode, 0);
    EXPECT_EQ(w->notPlay->Instrument(), 25);
    EXPECT_EQ(w->cmdOK->Caption, QStringLiteral("OK"));
    EXPECT_TRUE(w->cmdOK->Default);
    EXPECT_FALSE(w->cmdOK->Cancel);
    EXPECT_TRUE(w->chkSound->Value());
    EXPECT_EQ(w->txtName->Text(), QStringLiteral("Player 1"));
    EXPECT_EQ(w->txtName->LimitText, 12);
}

TEST_F(DesignTest, ChildrenMoveWithTheParentTheirRowNames) {
    EXPECT_EQ(w->lblScore->parent(), w->recPanel);
    EXPECT_EQ(w->cnvTile(2)->parent(), w->recPanel);
    EXPECT_EQ(w->cnvTile(0)->parent(), nullptr);
    // Row geometry is in window coordinates even for children, so the label goes from 20 to 27 and
    // the tile from 120 to 127. The tile without a parent stays at 150.
    w->recPanel->Left = w->recPanel->Left + 7;
    EXPECT_EQ(w->lblScore->Left, 27);
    EXPECT_EQ(w->cnvTile(2)->Left, 127);
    EXPECT_EQ(w->cnvTile(0)->Left, 150);
}

TEST_F(DesignTest, ArraysGrowFromTheirFirstRowNotFromAMembersState) {
    Canvas* first = w->cnvTile(2);
    // These changes make the live member differ from its row, so a copy of its state would fail
    // the checks below.
    first->Left = 0;
    first->Backdrop = nullptr;
    w->recPanel->Left = 40; // the designed parent moved since
    Canvas* added = w->cnvTile.New(w);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Index, 3);
    EXPECT_EQ(w->cnvTile(3), added);
    EXPECT_EQ(w->controls().back(), added); // on top of everything
    // The panel has moved by 30, yet the new member sits at the row's 120: joining a parent adds
    // no offset for earlier moves.
    EXPECT_EQ(QList<int>({added->Left, added->Top, added->Width, added->Height}), QList<int>({120, 10, 20, 10}));
    EXPECT_EQ(added->Backdrop, imgRed());
    EXPECT_FALSE(added->Visible);
    EXPECT_EQ(added->parent(), w->recPanel);
    // It reports its own index to the array's handlers.
    added->Visible = true;
    testsupport::click(w, added, 3, 4);
    EXPECT_EQ(w->calls, (std::vector<std::string>{"down 3 3,4", "up 3"}));
    EXPECT_EQ(w->linRule.New(w)->Index, 2);
}

TEST_F(DesignTest, EventsReachTheHandlersTheSwitchNames) {
    testsupport::click(w, w->cnvTile(0), 5, 6);
    // Setting Mode starts the timer, and advancing the clock by exactly one period of 30 gives a
    // single tick. The blink timer is not started; its action is called directly.
    w->tmrStep->Mode = 1;
    Clock::advance(30);
    w->tmrBlink->Action();
    w->cmdOK->Push();
    // Changing the value from code also runs the action, and the new value is already in place by
    // then, hence "sound off".
    w->chkSound->setValue(false);
    EXPECT_EQ(w->calls, (std::vector<std::string>{"down 0 5,6", "up 0", "tick tmrStep", "blink", "ok", "sound off"}));
    // A control whose row has no events lets presses through and has no handlers.
    EXPECT_FALSE(w->recPanel->MouseDown);
    EXPECT_FALSE(w->txtName->TextChange);
}

// The check box row has both a value of true and an action. Binding before applying the value
// would leave "sound on" in the list before a test begins.
TEST_F(DesignTest, NoChangeEventRunsWhileTheDesignIsApplied) {
    // The check box was designed on: its Action was bound after its value was set.
    EXPECT_TRUE(w->calls.empty());
}

} // namespace

// Native controls: which changes raise their events.
#include "TestSupport.h"
#include "platform/NativeControls.h"
#include "platform/Surface.h"
#include "platform/Window.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace plat;

namespace {

// A bare window to hold the controls; each test makes its own on it.
struct frmForm : Window {
    void Layout() override { setSize(300, 200); }
};

struct NativeTest : testsupport::AppTest {
    frmForm* w = nullptr;
    void SetUp() override {
        AppTest::SetUp();
        // The base SetUp runs first, so the application fixture is ready before a window is made.
        w = Window::instance<frmForm>();
    }
};

TEST_F(NativeTest, PopupFillingIsSilentAndEveryIndexChangeRaisesChange) {
    auto* pop = w->make<PopupMenu>("popLevel");
    int changes = 0;
    // Hooked up before the rows are added, so an event raised by the filling would be counted. A
    // QComboBox selects its first row by itself when filled, which is why the index is also
    // checked to be still -1.
    pop->Change = [&] { ++changes; };
    pop->AddRow("One");
    pop->AddRow("Two");
    EXPECT_EQ(pop->ListIndex(), -1);
    EXPECT_EQ(changes, 0);
    pop->setListIndex(1);
    pop->setListIndex(1); // the same index: no change
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pop->Text(), "Two");
    // Goes past setListIndex straight to the Qt widget, so Change has to follow the widget's own
    // index: 1 to 0 makes the second change.
    static_cast<QComboBox*>(pop->widget())->setCurrentIndex(0); // as the player picks it
    EXPECT_EQ(changes, 2);
    // Clearing takes away the selected row 0, yet it counts as filling does, and raises nothing.
    pop->DeleteAllRows();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(pop->ListCount(), 0);
}

TEST_F(NativeTest, TextFieldAlignsItsTextAsToldFromTheLeftByDefault) {
    auto* field = w->make<TextField>("txtName");
    auto* edit = static_cast<QLineEdit*>(field->widget());
    // The mask leaves out the vertical bits, which alignment() returns along with the horizontal
    // ones.
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Left comes last, so it is set from Right and not merely found as the default.
    const std::pair<Align, Qt::Alignment> cases[] = {
        {Align::Center, Qt::AlignHCenter}, {Align::Right, Qt::AlignRight}, {Align::Left, Qt::AlignLeft}};
    for (auto [align, qt] : cases) {
        field->TextAlign = align;
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, qt) << int(align);
    }
    // A new look keeps the alignment.
    field->TextAlign = Align::Center;
    field->TextColor = QColor(255, 255, 255);
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(NativeTest, RadiosOfOneNameAreExclusiveAndOnlyTheSelectedOneActs) {
    std::vector<QString> acted;
    auto radio = [&](const QString& name, int i) {
        auto* r = w->make<RadioButton>(name, i);
        // The pointer r is captured by value because the lambda outlives this call; acted belongs
        // to the test and is shared by all three radios.
        r->Action = [&acted, r] { acted.push_back(QString("%1(%2)").arg(r->Name()).arg(r->Index)); };
        return r;
    };
    RadioButton* a0 = radio("radSpeed", 0);
    RadioButton* a1 = radio("radSpeed", 1);
    RadioButton* b0 = radio("radSize", 0);
    // Set first, so that the two radSpeed changes after it would show if the groups were mixed.
    b0->setValue(true);
    a0->setValue(true);
    a1->setValue(true);
    EXPECT_FALSE(a0->Value());
    EXPECT_TRUE(b0->Value());                                                    // another name, another group
    QTest::mouseClick(static_cast<QRadioButton*>(a1->widget()), Qt::LeftButton); // already on
    EXPECT_TRUE(a1->Value());
    // One entry for each radio turned on. a0 going off when a1 goes on adds none, nor does the
    // click on a1, which is already on.
    EXPECT_EQ(acted, (std::vector<QString>{"radSize(0)", "radSpeed(0)", "radSpeed(1)"}));
}

TEST_F(NativeTest, CheckBoxActsOnEveryChangeOfValue) {
    auto* chk = w->make<CheckBox>("chkSound");
    int acts = 0;
    chk->Action = [&] { ++acts; };
    chk->setValue(true);
    chk->setValue(true);
    chk->setValue(false);
    // Off to on and on to off count; setting true a second time does not.
    EXPECT_EQ(acts, 2);
}

TEST_F(NativeTest, ListCellClickRunsBeforeTheSelectionAndMayStopIt) {
    auto* lst = w->make<ListBox>("lstInstruments");
    // The list needs a real size, since the clicks below are aimed at the places where its rows
    // are laid out.
    lst->Left = 0;
    lst->Top = 0;
    lst->Width = 200;
    lst->Height = 150;
    for (const char* t : {"Piano", "Guitar", "Violin"}) lst->AddRow(t);
    lst->setMultipleSelection(true);
    std::vector<int> clicked;
    // Neither a row nor the -1 for no selection, so a handler that never ran would show.
    int selectedAtClick = -2;
    // Returning true stops the selection, false lets it go on. ListIndex is read inside the
    // handler to show what was selected at that moment.
    lst->CellClick = [&](int row, int) {
        clicked.push_back(row);
        selectedAtClick = lst->ListIndex();
        return row == 2; // row 2 refuses
    };
    auto* view = static_cast<QListWidget*>(lst->widget());
    // visualItemRect is in viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    auto rowPoint = [&](int row) { return view->visualItemRect(view->item(row)).center(); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(1));
    // Row 1 was clicked but not yet selected when CellClick ran.
    EXPECT_EQ(selectedAtClick, -1);
    EXPECT_TRUE(lst->Selected(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(2));
    EXPECT_FALSE(lst->Selected(2));
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    // With multiple selection on, selecting row 0 from code adds to row 1 instead of replacing it,
    // and ListIndex then gives 0.
    lst->setSelected(0, true);
    EXPECT_TRUE(lst->Selected(0));
    EXPECT_TRUE(lst->Selected(1));
    EXPECT_EQ(lst->ListIndex(), 0);
}

TEST_F(NativeTest, NativeWidgetsFollowTheirControl) {
    auto* cmd = w->make<PushButton>("cmdOK");
    cmd->Left = 20;
    cmd->Top = 30;
    cmd->Width = 80;
    cmd->Height = 24;
    cmd->Caption = "OK";
    cmd->Visible = false;
    EXPECT_EQ(cmd->widget()->geometry(), QRect(20, 30, 80, 24));
    // isVisibleTo asks about the widget relative to the surface, so the answer does not depend on
    // the window being on screen.
    EXPECT_FALSE(cmd->widget()->isVisibleTo(w->surface()));
    EXPECT_EQ(cmd->widget()->parentWidget(), static_cast<QWidget*>(w->surface()));
    int pushes = 0;
    cmd->Action = [&] { ++pushes; };
    cmd->Visible = true;
    testsupport::click(w, cmd, 5, 5);
    EXPECT_EQ(pushes, 1);
}

} // namespace

namespace {

TEST_F(NativeTest, NativeMouseDownSeesThePressAndTheWidgetStillActs) {
    auto* lst = w->make<ListBox>("lstDait");
    lst->Width = 200;
    lst->Height = 100;
    lst->AddRow("Today");
    std::vector<QString> seen;
    // Here false refuses the press, the opposite sense to CellClick, where true does. Refusing
    // holds back only the control's MouseUp; the Qt list still gets the click and selects its row.
    lst->MouseDown = [&](int, int) {
        seen.push_back("down");
        return false;
    };
    lst->MouseUp = [&](int, int) { seen.push_back("up"); };
    auto* view = static_cast<QListWidget*>(lst->widget());
    // Sends both a press and a release, so MouseUp would have had its chance to be recorded.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(0)).center());
    EXPECT_EQ(seen, std::vector<QString>{"down"}); // refused: no release follows
    EXPECT_EQ(lst->ListIndex(), 0);                // the list chose the row all the same
}

} // namespace

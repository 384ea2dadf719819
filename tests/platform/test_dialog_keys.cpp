// The keyboard rule: which windows give the focus to their native controls, the tab order, the
// order in which the window, the focused control and the default/cancel buttons see a key, and
// lists that show whole rows.
#include "TestSupport.h"
#include "platform/DesignTable.h"
#include "platform/Keyboard.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>

using namespace plat;
using testsupport::typeKey;

namespace {

// A dialog of every native kind, built by the design table. The name field comes last in tab
// order by its TabIndex; a hidden button, a disabled check box, the progress bar and the arrows
// are never visited.
struct dlgKeys : Window {
    ListBox* lstPick = nullptr;
    PopupMenu* drpWhen = nullptr;
    CheckBox* chkSound = nullptr;
    CheckBox* chkOff = nullptr;
    ControlArray<RadioButton> optSize{QStringLiteral("optSize")};
    TextField* txtName = nullptr;
    PushButton* cmdHidden = nullptr;
    ProgressBar* prgDone = nullptr;
    UpDownArrows* spnLevel = nullptr;
    PushButton* cmdCancel = nullptr;
    PushButton* cmdOK = nullptr;

    std::vector<QString> keys; // every key Event_KeyDown saw
    QString claimed;           // the keys it answers true to
    std::vector<QString> acts; // the controls' events, in order

    void Layout() override {
        frame = Frame::MovableModal;
        setSize(320, 260);
    }
    void CreateControls() override;
    bool Event_KeyDown(const QString& key) override {
        keys.push_back(key);
        return claimed.contains(key);
    }
    void lstPick_Change() { acts.push_back(QStringLiteral("list %1").arg(lstPick->ListIndex())); }
    void drpWhen_Change() { acts.push_back(QStringLiteral("popup %1").arg(drpWhen->ListIndex())); }
    void chkSound_Action() { acts.push_back(QStringLiteral("check %1").arg(chkSound->Value())); }
    void optSize_Action(int index) { acts.push_back(QStringLiteral("radio %1").arg(index)); }
    void cmdCancel_Action() { acts.push_back(QStringLiteral("cancel")); }
    void cmdOK_Action() { acts.push_back(QStringLiteral("ok")); }

    std::vector<QString> focusWalk(int tabs, int qtKey = Qt::Key_Tab, int mods = 0) {
        std::vector<QString> seen;
        for (int i = 0; i < tabs; ++i) {
            typeKey(this, qtKey, mods);
            NativeControl* f = focusedControl();
            seen.push_back(f ? f->Name() + (f->Index >= 0 ? QString::number(f->Index) : QString()) : QString());
        }
        return seen;
    }
};

enum class KeyEvents { None, List, Popup, Check, Radio, Cancel, OK };
using KeyRow = DesignRow<dlgKeys, KeyEvents>;
#define NAMED(member) PLAT_MEMBER(KeyRow, member)
// clang-format off
const KeyRow kKeyDesign[] = {
    {NAMED(lstPick), .geometry = {10, 10, 120, 100}, .events = KeyEvents::List},
    {NAMED(drpWhen), .geometry = {140, 10, 120, 22}, .events = KeyEvents::Popup},
    {NAMED(chkSound), .geometry = {140, 40, 120, 20}, .events = KeyEvents::Check, .text = "Sound"},
    {NAMED(chkOff), .geometry = {140, 60, 120, 20}, .enabled = false, .text = "Off"},
    {NAMED(optSize), .index = 0, .geometry = {140, 80, 120, 20}, .events = KeyEvents::Radio, .text = "Small", .value = true},
    {NAMED(optSize), .index = 1, .geometry = {140, 100, 120, 20}, .events = KeyEvents::Radio, .text = "Large"},
    {NAMED(txtName), .geometry = {10, 120, 120, 22}, .tabIndex = 1},
    {NAMED(cmdHidden), .geometry = {140, 130, 60, 20}, .visible = false, .text = "Hidden"},
    {NAMED(prgDone), .geometry = {10, 150, 120, 10}},
    {NAMED(spnLevel), .geometry = {140, 150, 13, 23}},
    {NAMED(cmdCancel), .geometry = {140, 220, 69, 20}, .events = KeyEvents::Cancel, .text = "Cancel", .isCancel = true},
    {NAMED(cmdOK), .geometry = {230, 220, 69, 20}, .events = KeyEvents::OK, .text = "OK", .isDefault = true},
};
// clang-format on
#undef NAMED

void bindKeyEvents(DesignBinder<dlgKeys>& b, KeyEvents e) {
    switch (e) {
    case KeyEvents::None: break;
    case KeyEvents::List: b.change(&dlgKeys::lstPick_Change); break;
    case KeyEvents::Popup: b.change(&dlgKeys::drpWhen_Change); break;
    case KeyEvents::Check: b.action(&dlgKeys::chkSound_Action); break;
    case KeyEvents::Radio: b.action(&dlgKeys::optSize_Action); break;
    case KeyEvents::Cancel: b.action(&dlgKeys::cmdCancel_Action); break;
    case KeyEvents::OK: b.action(&dlgKeys::cmdOK_Action); break;
    }
}

void dlgKeys::CreateControls() {
    buildDesign(*this, kKeyDesign, bindKeyEvents);
    for (const char* r : {"One", "Two", "Three"}) lstPick->AddRow(QString::fromLatin1(r));
    lstPick->setListIndex(0);
    for (const char* r : {"Today", "Yesterday"}) drpWhen->AddRow(QString::fromLatin1(r));
}

// A game window: it reads its keys itself and is no modal dialog.
struct frmPlay : Window {
    std::vector<QString> keys;
    PushButton* cmdGo = nullptr;
    ListBox* lstTracks = nullptr;
    int pushes = 0;
    void Layout() override { setSize(200, 160); }
    void CreateControls() override {
        cmdGo = make<PushButton>(QStringLiteral("cmdGo"));
        cmdGo->Left = 10;
        cmdGo->Top = 10;
        cmdGo->Width = 60;
        cmdGo->Height = 20;
        cmdGo->Action = [this] { ++pushes; };
        lstTracks = make<ListBox>(QStringLiteral("lstTracks"));
        lstTracks->Left = 10;
        lstTracks->Top = 40;
        lstTracks->Width = 100;
        lstTracks->Height = 100;
        lstTracks->AddRow(QStringLiteral("A"));
        lstTracks->AddRow(QStringLiteral("B"));
        lstTracks->setListIndex(0);
    }
    bool Event_KeyDown(const QString& key) override {
        keys.push_back(key);
        return false;
    }
};

// A window with no Event_KeyDown of its own (a results window), and a modal one that has one.
struct frmResults : Window {
    void Layout() override { setSize(100, 60); }
    void CreateControls() override { make<PushButton>(QStringLiteral("cmdA")); }
};
struct dlgStepper : Window {
    void Layout() override {
        frame = Frame::Modal;
        setSize(100, 60);
    }
    void CreateControls() override { make<PushButton>(QStringLiteral("cmdA")); }
    bool Event_KeyDown(const QString&) override { return false; }
};

using DialogKeys = testsupport::AppTest;

TEST_F(DialogKeys, ModalWindowsAndWindowsWithoutTheirOwnKeyDownGiveTheFocusToControls) {
    auto takes = [](Window* w) {
        auto* b = static_cast<NativeControl*>(w->controlByName(QStringLiteral("cmdA")));
        if (!b) b = static_cast<NativeControl*>(w->controlByName(QStringLiteral("cmdGo")));
        EXPECT_EQ(w->keysToControls(), b->canTakeFocus());
        return w->keysToControls();
    };
    EXPECT_FALSE(takes(Window::instance<frmPlay>()));
    EXPECT_TRUE(takes(Window::instance<frmResults>()));
    EXPECT_TRUE(takes(Window::instance<dlgStepper>()));
    // A game window shown modally is a modal window while it waits.
    bool during = false;
    Window::setModalResponder([&](Window* w) {
        during = takes(w);
        w->Close();
    });
    Window::instance<frmPlay>()->ShowModal();
    EXPECT_TRUE(during);
    // Text fields take it everywhere; progress bars and arrows nowhere.
    frmPlay* game = Window::instance<frmPlay>();
    EXPECT_TRUE(game->make<TextField>(QStringLiteral("txtX"))->canTakeFocus());
    dlgKeys* d = Window::instance<dlgKeys>();
    EXPECT_FALSE(d->prgDone->canTakeFocus());
    EXPECT_FALSE(d->spnLevel->canTakeFocus());
}

TEST_F(DialogKeys, TabWalksTheTabOrderBothWaysAndTheFirstControlHasTheFocusAtOpen) {
    dlgKeys* d = Window::instance<dlgKeys>();
    EXPECT_EQ(d->focusedControl(), d->lstPick);
    EXPECT_EQ(d->focusWalk(8), (std::vector<QString>{"drpWhen", "chkSound", "optSize0", "optSize1", "cmdCancel",
                                                     "cmdOK", "txtName", "lstPick"}));
    // Backwards with Shift+Tab, also out of the text field.
    EXPECT_EQ(d->focusWalk(2, Qt::Key_Backtab, Qt::ShiftModifier), (std::vector<QString>{"txtName", "cmdOK"}));
    EXPECT_EQ(d->focusWalk(1), (std::vector<QString>{"txtName"}));
    EXPECT_EQ(d->focusWalk(1), (std::vector<QString>{"lstPick"}));
    // The window saw each Tab first, once.
    EXPECT_EQ(d->keys, std::vector<QString>(12, QString(QChar(9))));
    // A Tab the window claims moves nothing.
    d->claimed = QString(QChar(9));
    EXPECT_EQ(d->focusWalk(1), (std::vector<QString>{"lstPick"}));
}

TEST_F(DialogKeys, TheWindowSeesEachKeyFirstThenTheFocusedControlThenTheDefaultAndCancelButtons) {
    dlgKeys* d = Window::instance<dlgKeys>();
    d->lstPick->setListIndex(0);
    d->acts.clear();
    typeKey(d, Qt::Key_Down); // the list moves
    d->claimed = QString(QChar(31));
    typeKey(d, Qt::Key_Down);   // claimed: it stays
    typeKey(d, Qt::Key_Return); // the list leaves Return: OK
    d->focusWalk(1);
    typeKey(d, Qt::Key_Up);     // the pop-up: Up is not claimed
    typeKey(d, Qt::Key_Escape); // the pop-up leaves Escape: Cancel
    d->focusWalk(1);
    typeKey(d, Qt::Key_Space); // the check box
    d->focusWalk(2);
    typeKey(d, Qt::Key_Space); // the second radio
    d->focusWalk(1);
    typeKey(d, Qt::Key_Space); // the focused Cancel button
    d->focusWalk(2);
    typeKey(d, Qt::Key_Space); // the field takes a typed space
    EXPECT_EQ(d->acts, (std::vector<QString>{"list 1", "ok", "cancel", "check 1", "radio 1", "cancel"}));
    EXPECT_EQ(d->drpWhen->ListIndex(), -1) << "nothing above no row";
    EXPECT_EQ(d->txtName->Text(), QStringLiteral(" "));
    const QString tab(QChar(9)), down(QChar(31)), up(QChar(30)), ret(QChar(13)), esc(QChar(27)), sp(" ");
    EXPECT_EQ(d->keys, (std::vector<QString>{down, down, ret, tab, up, esc, tab, sp, tab, tab, sp, tab, sp, tab, tab}))
        << "each key once, and a space typed into the field is the field's";
}

TEST_F(DialogKeys, AFocusedControlThatGoesAwayPassesTheFocusOn) {
    dlgKeys* d = Window::instance<dlgKeys>();
    d->drpWhen->SetFocus();
    d->drpWhen->Visible = false;
    EXPECT_EQ(d->focusedControl(), d->chkSound);
    d->chkSound->Enabled = false;
    EXPECT_EQ(d->focusedControl(), d->optSize(0));
    d->txtName->SetFocus();
    d->txtName->Enabled = false; // the last in tab order: round to the first
    EXPECT_EQ(d->focusedControl(), d->lstPick);
}

TEST_F(DialogKeys, TheFocusedControlShowsAFocusFrameFromTheOpeningOn) {
    dlgKeys* d = Window::instance<dlgKeys>();
    ASSERT_EQ(d->focusedControl(), d->lstPick);
    QApplication::setActiveWindow(d->widget()); // as the window manager does
    const QImage focused = d->lstPick->widget()->grab().toImage();
    d->focusWalk(1);
    const QImage plain = d->lstPick->widget()->grab().toImage();
    // The frame: the list's left edge, below its rows.
    const QPoint edge(0, plain.height() - 10);
    EXPECT_NE(focused.pixelColor(edge), plain.pixelColor(edge));
    // A check box reached by Tab: the style's focus rectangle around its caption.
    d->focusWalk(1);
    const QImage checkFocused = d->chkSound->widget()->grab().toImage();
    d->focusWalk(1);
    EXPECT_NE(d->chkSound->widget()->grab().toImage(), checkFocused);
}

TEST_F(DialogKeys, GameWindowKeepsEveryKeyWithNativeControlsOnScreen) {
    frmPlay* w = Window::instance<frmPlay>();
    testsupport::click(w, w->cmdGo, 5, 5); // a click acts but takes no focus
    EXPECT_EQ(w->pushes, 1);
    EXPECT_EQ(w->focusedControl(), nullptr);
    for (int k : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return}) typeKey(w, k);
    EXPECT_EQ(w->keys, (std::vector<QString>{QString(QChar(9)), QString(QChar(31)), " ", QString(QChar(13))}));
    EXPECT_EQ(w->lstTracks->ListIndex(), 0);
    EXPECT_EQ(w->pushes, 1);
}

TEST_F(DialogKeys, ListsShowWholeRowsAtTheirHeight) {
    struct Case {
        int height, textSize;
    };
    const Case table[] = {{202, 12}, {100, 12}, {57, 12}, {23, 12}, {202, 20}, {150, 0}};
    dlgKeys* d = Window::instance<dlgKeys>();
    ListBox* l = d->lstPick;
    for (int i = 0; i < 60; ++i) l->AddRow(QStringLiteral("Instrument %1").arg(i));
    auto* view = static_cast<QListWidget*>(l->widget());
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.height << " px, text " << c.textSize);
        l->TextSize = c.textSize;
        l->Height = c.height;
        QApplication::processEvents();
        EXPECT_EQ(view->height(), c.height) << "the designed height stays";
        for (bool bottom : {false, true}) {
            if (bottom) view->scrollToBottom();
            else view->scrollToTop();
            const QRect shown = view->viewport()->rect();
            int whole = 0;
            for (int r = 0; r < view->count(); ++r) {
                const QRect row = view->visualItemRect(view->item(r));
                if (row.bottom() < shown.top() || row.top() > shown.bottom()) continue;
                EXPECT_TRUE(row.top() >= shown.top() && row.bottom() <= shown.bottom()) << "row " << r << " is cut";
                ++whole;
            }
            EXPECT_GE(whole, 1);
            EXPECT_LT(shown.height() - whole * view->visualItemRect(view->item(0)).height(), whole)
                << "a few pixels at most are left below the last row";
        }
    }
}

} // namespace

// The benchmark window's menu bar, the registration of its handlers on each new window, and
// the commands that only set an option: auto play, auto drop, the cadence speed, the hint.
#include "interval/mnuHarmonicTest.h"
#include "interval/frmHarmonicTest.h"
#include "shared/modVars.h"
#include "shell/dlgGenericOK.h"

namespace {

// The first six names are spelled again in kKindItems, and the position there, not here, decides
// which kind a command starts. Moving an item in this menu alone changes the display; renaming it
// breaks the link to its handler.
void buildBenchmarksMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuGame"), QStringLiteral("&Benchmarks"));
    m->add(QStringLiteral("mnuTwo"), QStringLiteral("&Two Note"), QStringLiteral("Cmd+1"));
    m->add(QStringLiteral("mnuOne"), QStringLiteral("&One Note"), QStringLiteral("Cmd+2"));
    m->add(QStringLiteral("mnuTwoA"), QStringLiteral("T&wo Note Advanced"), QStringLiteral("Cmd+3"));
    m->add(QStringLiteral("mnuOneA"), QStringLiteral("O&ne Note Advanced"), QStringLiteral("Cmd+4"));
    m->add(QStringLiteral("mnuDouble"), QStringLiteral("&Double Notes"), QStringLiteral("Cmd+5"));
    m->add(QStringLiteral("mnuDoubleA"), QStringLiteral("Double &Notes Advanced"), QStringLiteral("Cmd+6"));
    m->addSeparator(QStringLiteral("mnuDiv"), 0);
    m->add(QStringLiteral("mnuScores"), QStringLiteral("See &Results..."), QStringLiteral("Cmd+R"));
    m->addSeparator(QStringLiteral("mnuDiv"), 1);
    m->add(QStringLiteral("mnuQuit"), QStringLiteral("&Quit Benchmarks"), QStringLiteral("Cmd+Q"));
}

void buildOptionsMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    m->add(QStringLiteral("mnuAutoPlayH"), QStringLiteral("&Auto Play"), QStringLiteral("Cmd+A"));
    m->add(QStringLiteral("mnuAutoDrop"), QStringLiteral("Auto &Drop"), QStringLiteral("Cmd+D"));
    m->addSeparator(QStringLiteral("mnuDiv"), 3);
    // The next two items work as a pair: after either command has run, its own mark is set and the
    // other one is cleared.
    m->add(QStringLiteral("mnuChordsSlow"), QStringLiteral("&Slower Chords"), QStringLiteral("Cmd+S"));
    m->add(QStringLiteral("mnuChordsFast"), QStringLiteral("&Faster Chords"), QStringLiteral("Cmd+F"));
}

void buildHelpMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuHelpIB"), QStringLiteral("&Help"));
    m->add(QStringLiteral("mnuHint"), QStringLiteral("Sho&w Hint"), QStringLiteral("Cmd+H"));
    m->add(QStringLiteral("mnuIBenchHelp"), QStringLiteral("&How to Benchmark..."));
    m->add(QStringLiteral("mnuAbout"), QStringLiteral("About QRV..."));
}

// The kind commands in menu order: the item of kind k is the k-th.
const char* const kKindItems[htest::kKinds] = {"mnuTwo", "mnuOne", "mnuTwoA", "mnuOneA", "mnuDouble", "mnuDoubleA"};

} // namespace

plat::MenuBar* mnuHarmonicTest() {
    return plat::MenuBar::shared(QStringLiteral("mnuHarmonicTest"), [](plat::MenuBar& bar) {
        buildBenchmarksMenu(bar);
        buildOptionsMenu(bar);
        buildHelpMenu(bar);
    });
}

void frmHarmonicTest::AddMenuHandlers() {
    // Only the six kinds are bound here, so the bound is exclusive. Each lambda holds its own copy
    // of kind: pass 4 reads "mnuDouble", and that command calls _mnuKind_Action(4).
    for (int kind = 0; kind < htest::kKinds; ++kind)
        AddMenuHandler(QString::fromLatin1(kKindItems[kind]),
                       std::function<bool()>([this, kind] { return _mnuKind_Action(kind); }));
    // The remaining commands carry no kind and map straight to member functions of this window.
    bindMenuHandlers<frmHarmonicTest>({
        {"mnuScores", &frmHarmonicTest::_mnuScores_Action},
        {"mnuAbout", &frmHarmonicTest::_mnuAbout_Action},
        {"mnuChordsSlow", &frmHarmonicTest::_mnuChordsSlow_Action},
        {"mnuChordsFast", &frmHarmonicTest::_mnuChordsFast_Action},
        {"mnuQuit", &frmHarmonicTest::_mnuQuit_Action},
        {"mnuHint", &frmHarmonicTest::_mnuHint_Action},
        {"mnuAutoPlayH", &frmHarmonicTest::_mnuAutoPlayH_Action},
        {"mnuAutoDrop", &frmHarmonicTest::_mnuAutoDrop_Action},
        {"mnuIBenchHelp", &frmHarmonicTest::_mnuIBenchHelp_Action},
    });
}

bool frmHarmonicTest::_mnuAutoPlayH_Action() {
    mark("mnuAutoPlayH")->setChecked(!mark("mnuAutoPlayH")->Checked());
    return true;
}

// Turning Auto Drop on asks first, since placed labels can then no longer be taken back.
bool frmHarmonicTest::_mnuAutoDrop_Action() {
    // Switching the option off takes nothing away from the user, so it happens at once and returns
    // before the question is set up.
    if (mark("mnuAutoDrop")->Checked()) {
        mark("mnuAutoDrop")->setChecked(false);
        return true;
    }
    // The dialog gets its question through modVars, not through arguments. The text and the number
    // below have to be in place before ShowModal, or the dialog would work with whatever an
    // earlier question left there.
    modVars::sGenericOKCancel = QStringLiteral(
        "Are you sure you want to enable autodrop?\n"
        "This means you will not be able to undo your selections.");
    modVars::iGenericOKCancelBug = 2;
    // The call is modal, so the answer can be read on the next line.
    dlgGenericOK::instance()->ShowModal();
    // The answer becomes the mark directly. The mark was off on this path, so a refusal leaves it
    // off and only a true bGenericOKCancel turns the option on.
    mark("mnuAutoDrop")->setChecked(modVars::bGenericOKCancel);
    return true;
}

bool frmHarmonicTest::_mnuChordsSlow_Action() {
    // Both marks are written outright instead of being flipped, so choosing the same speed twice
    // leaves the same result.
    mark("mnuChordsSlow")->setChecked(true);
    mark("mnuChordsFast")->setChecked(false);
    // The speed is the timer's period in milliseconds, so slower chords need the longer one. The
    // timer belongs to this window, while the marks sit on the shared bar.
    tmrPlayChord->Period = kSlowerChordsMs;
    return true;
}

bool frmHarmonicTest::_mnuChordsFast_Action() {
    mark("mnuChordsSlow")->setChecked(false);
    mark("mnuChordsFast")->setChecked(true);
    tmrPlayChord->Period = kFasterChordsMs;
    return true;
}

// The hint panel, its text and the item counter under it move together.
bool frmHarmonicTest::_mnuHint_Action() {
    const bool on = !mark("mnuHint")->Checked();
    mark("mnuHint")->setChecked(on);
    recHint->Visible = on;
    StaticText1->Visible = on;
    // Hiding the hint frees its height, and both texts move down by kHintHeight to use it; showing
    // it puts them back. The positions are computed from constants, not from the current Top, so
    // repeated switching cannot make them drift.
    txtItems->Top = on ? kItemsTop : kItemsTop + kHintHeight;
    txtRemaining->Top = on ? kRemainingTop : kRemainingTop + kHintHeight;
    return true;
}

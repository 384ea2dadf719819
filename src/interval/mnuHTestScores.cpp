// The results window's menu bar and the registration of its handlers on each new window.
#include "interval/mnuHTestScores.h"
#include "interval/frmHTestScores.h"

namespace {

// The item names are the keys under which AddMenuHandlers attaches the commands, so a name changed
// here has to change in kViewItems or in the handler table too; the compiler cannot notice two
// strings that no longer match. Each caption in this menu has its own letter after the &, such as
// T for mnuTwo and w for mnuTwoA.
void buildCategoriesMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("FileMenu"), QStringLiteral("&Categories"));
    m->add(QStringLiteral("mnuTwo"), QStringLiteral("&Two Notes"), QStringLiteral("Cmd+1"));
    m->add(QStringLiteral("mnuOne"), QStringLiteral("&One Note"), QStringLiteral("Cmd+2"));
    m->add(QStringLiteral("mnuTwoA"), QStringLiteral("T&wo Notes Advanced"), QStringLiteral("Cmd+3"));
    m->add(QStringLiteral("mnuOneA"), QStringLiteral("O&ne Note Advanced"), QStringLiteral("Cmd+4"));
    m->add(QStringLiteral("mnuDouble"), QStringLiteral("&Double Notes"), QStringLiteral("Cmd+5"));
    m->add(QStringLiteral("mnuDoubleA"), QStringLiteral("Do&uble Notes Advanced"), QStringLiteral("Cmd+6"));
    // The separators share the name mnuDiv and differ only in their number.
    m->addSeparator(QStringLiteral("mnuDiv"), 2);
    m->add(QStringLiteral("mnuEverything"), QStringLiteral("Show &Everything"), QStringLiteral("Cmd+E"));
    m->addSeparator(QStringLiteral("mnuDiv"), 0);
    m->add(QStringLiteral("mnuQuit"), QStringLiteral("&Quit to Benchmarking"), QStringLiteral("Cmd+Q"));
    m->add(QStringLiteral("mnuQuitGame"), QStringLiteral("Quit to &Interval Boxlift"), QStringLiteral("Cmd+I"));
}

void buildOptionsMenu(plat::MenuBar& bar) {
    plat::MenuItem* m = bar.addMenu(QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    m->add(QStringLiteral("mnuSnap"), QStringLiteral("&Snapshot"), QStringLiteral("Cmd+S"));
    m->add(QStringLiteral("mnuCume"), QStringLiteral("&Cumulative"), QStringLiteral("Cmd+C"));
}

// The views in menu order: kinds 0..5, then Everything.
const char* const kViewItems[htest::kKinds + 1] = {"mnuTwo",    "mnuOne",     "mnuTwoA",      "mnuOneA",
                                                   "mnuDouble", "mnuDoubleA", "mnuEverything"};

} // namespace

plat::MenuBar* mnuHTestScores() {
    return plat::MenuBar::shared(QStringLiteral("mnuHTestScores"), [](plat::MenuBar& bar) {
        buildCategoriesMenu(bar);
        buildOptionsMenu(bar);
    });
}

void frmHTestScores::AddMenuHandlers() {
    // The bound is inclusive because Everything is a view as well, so kEverything has to stay a
    // valid index into kViewItems. The lambda copies view, which gives each item its own number:
    // pass 2 reads "mnuTwoA", and that command calls _mnuKind_Action(2). A capture by reference
    // would dangle once the loop ends.
    for (int view = 0; view <= htest::kEverything; ++view)
        AddMenuHandler(QString::fromLatin1(kViewItems[view]),
                       std::function<bool()>([this, view] { return _mnuKind_Action(view); }));
    // These commands need no view number, so each name maps straight to a member function.
    bindMenuHandlers<frmHTestScores>({
        {"mnuQuit", &frmHTestScores::_mnuQuit_Action},
        {"mnuQuitGame", &frmHTestScores::_mnuQuitGame_Action},
        {"mnuSnap", &frmHTestScores::_mnuSnap_Action},
        {"mnuCume", &frmHTestScores::_mnuCume_Action},
    });
}

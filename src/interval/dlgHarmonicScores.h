#pragma once
// The interval game's high-score table: the ten best games of the current game type, one row
// each with its date, level, player name and score, under the game type's name. It only reads
// the top-ten tables. Callers always open it afresh, so it shows the tables as they are now.
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgHarmonicScores : public plat::Window {
public:
    static dlgHarmonicScores* instance() { return plat::Window::instance<dlgHarmonicScores>(); }
    static dlgHarmonicScores* existing() { return plat::Window::existing<dlgHarmonicScores>(); }
    // Closes an open table and shows a new one; the caller does not wait for it.
    static dlgHarmonicScores* OpenAfresh();

    plat::ControlArray<plat::Label> txtGame{QStringLiteral("txtGame")};
    plat::Separator* linLevel = nullptr;
    plat::ControlArray<plat::Label> txtDate{QStringLiteral("txtDate")};
    plat::ControlArray<plat::Label> txtLevel{QStringLiteral("txtLevel")};
    plat::ControlArray<plat::Label> txtName{QStringLiteral("txtName")};
    plat::ControlArray<plat::Label> txtScore{QStringLiteral("txtScore")};
    plat::PushButton* cmdOK = nullptr;

    void cmdOK_Action();

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as OK
};

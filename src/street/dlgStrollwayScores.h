#pragma once
// "Dirivide Rozuz Strollway High Scores": the ten best games of the street game's current target
// pitch, or of the games played with random target pitches, each with its date, score and road,
// two eggs of the pitch's colour and the GO picture as OK. It only reads the table: built afresh
// at each opening, filled once, and closed by a release inside OK (or a close request). Keys do
// nothing here.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"

class dlgStrollwayScores : public plat::Window {
public:
    static dlgStrollwayScores* instance() { return plat::Window::instance<dlgStrollwayScores>(); }
    static dlgStrollwayScores* existing() { return plat::Window::existing<dlgStrollwayScores>(); }

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as OK

    plat::Canvas* cnvOK = nullptr;
    plat::ControlArray<plat::Label> lblHeading{QStringLiteral("lblHeading")};
    plat::Separator* Separator1 = nullptr;
    plat::ControlArray<plat::Label> lblDates{QStringLiteral("lblDates")};
    plat::ControlArray<plat::Label> lblSkor{QStringLiteral("lblSkor")};
    plat::ControlArray<plat::Label> lblDistance{QStringLiteral("lblDistance")};
    plat::Separator* Separator2 = nullptr;
    plat::ControlArray<plat::Canvas> cnvShowy{QStringLiteral("cnvShowy")};

    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
};

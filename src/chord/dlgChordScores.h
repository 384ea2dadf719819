#pragma once
// The chord game's high-score dialog "Lilyvault High Scores" (300 x 375, movable modal).
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"
#include <QString>

class dlgChordScores : public plat::Window {
public:
    static dlgChordScores* instance() { return plat::Window::instance<dlgChordScores>(); }
    static dlgChordScores* existing() { return plat::Window::existing<dlgChordScores>(); }

    plat::ControlArray<plat::Label> lblHeading{QStringLiteral("lblHeading")};
    plat::Separator* Separator1 = nullptr;
    plat::ControlArray<plat::Label> lblDates{QStringLiteral("lblDates")};
    plat::ControlArray<plat::Label> lblSkor{QStringLiteral("lblSkor")};
    plat::ControlArray<plat::Label> lblDistance{QStringLiteral("lblDistance")};
    plat::Separator* Separator2 = nullptr;
    plat::ControlArray<plat::Canvas> cnvShowy{QStringLiteral("cnvShowy")};
    plat::Canvas* cnvOK = nullptr;

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as OK
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);

    // The three cells of a rank: empty for a rank without a game (dated 0, or a score below 0),
    // as a fresh table's ranks are.
    struct RankTexts {
        QString date, score, distance;
    };
    static RankTexts rankTexts(double date, double score, double distance);
};
